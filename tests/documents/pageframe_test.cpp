/*
 * Tests what surrounds a document's contents: fold marks, letterhead, page changes, footers with
 * the page total, and the path and saving of the finished file. The drawing tests write onto a
 * RecordingCanvas through a PageWriter or a page object and then compare the recorded lines,
 * images and texts, so positions are checked as numbers and not as pixels. The file tests work in
 * a temporary folder of their own. The class has no fields, so no test depends on another having
 * run. A slot ending in _data fills the table for the slot of the same name, which Qt Test then
 * runs once per row.
 */
#include "documents/documentfailure.h"
#include "documents/documentpages.h"
#include "documents/foldmarks.h"
#include "documents/framesettings.h"
#include "documents/letterhead.h"
#include "documents/outputfile.h"
#include "documents/pagewriter.h"
#include "documents/recordingcanvas.h"
#include "documents/twopasses.h"
#include "records/inifile.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/file.h>

using documents::Alignment;
using documents::RecordingCanvas;

namespace {

// Without an argument the settings hold no keys at all, so a test that calls config() or frame()
// bare checks the built-in defaults.
records::IniFile config(const QString &text = QString())
{
    return records::IniFile::fromText(text, records::TextEncoding::Utf8Bom);
}

// The third argument is the owner in parts separated by a bar. The tests below expect the same
// parts in two shapes: as three lines in the letterhead and joined by bullets into one line in the
// footer.
documents::FrameSettings frame(const QString &configText = QString())
{
    return documents::frameSettings(config(configText), QStringLiteral("Segoe UI"),
                                    QStringLiteral("Erika Muster|Hauptstr. 1|12345 Ort"));
}

// The millimetre of a pixel, as the documents convert it.
int mm(int pixels)
{
    // At 96 pixels per inch a millimetre is about 3.78 pixels. A mark meant for 99 mm lands on the
    // whole pixel 374, and 374 / 3.78 = 98.95 comes back as 99, so the tests can compare whole
    // millimetres although the pixel position was rounded.
    return documents::roundHalfEven(pixels / (96 / 25.4));
}

// Keeps every canvas it makes, so a test can look at both passes.
class KeepingMaker final : public documents::CanvasMaker
{
public:
    // The int argument is left unnamed because every call gets the same kind of canvas. What sets
    // the canvases apart is their order in the list.
    std::unique_ptr<documents::Canvas> makeCanvas(int) override
    {
        auto canvas = std::make_unique<RecordingCanvas>();
        // Only the raw pointer is noted here, since ownership goes to the caller with the return.
        // An entry may be dereferenced only as long as that caller still holds its canvas.
        made.append(canvas.get());
        return canvas;
    }
    QList<RecordingCanvas *> made;
};

// Collects the page number texts in the order they were drawn, which is also page order.
QStringList footers(const RecordingCanvas &canvas)
{
    QStringList texts;
    for (const RecordingCanvas::Text &text : canvas.texts()) {
        // Both conditions are needed: the owner line stands at the same height of 280 mm but
        // begins at 20 mm, so the left edge of 100 mm keeps it out of the list.
        if (text.top == 280 && text.left == 100)
            texts.append(text.text);
    }
    return texts;
}

// A tiny valid PNG (one white pixel).
const QByteArray kPng = QByteArray::fromBase64(
    "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4//8/AAX+Av4N70a4AAAAAElFTkSuQmCC");

} // namespace

class PageFrameTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void foldMarks_data()
    {
        QTest::addColumn<QString>("configText");
        QTest::addColumn<QList<int>>("heights");
        // A missing key and an explicit 0 must give the same marks, the folds at a third and two
        // thirds of the 297 mm page: 99 and 198. Only the folds move with the setting; the middle
        // mark stays at 149 in all three rows.
        QTest::newRow("dinfalz missing: thirds") << QString() << QList<int>{99, 149, 198};
        QTest::newRow("dinfalz 0: thirds") << QStringLiteral("[Allgemein]\ndinfalz=0\n") << QList<int>{99, 149, 198};
        QTest::newRow("dinfalz 1: DIN 5008") << QStringLiteral("[Allgemein]\ndinfalz=1\n") << QList<int>{105, 149, 210};
    }
    void foldMarks()
    {
        QFETCH(QString, configText);
        QFETCH(QList<int>, heights);
        RecordingCanvas canvas;
        documents::PageWriter writer(canvas);
        // The setting travels the whole way here, from the text of the row through the frame
        // settings to the flag that picks the heights.
        documents::foldMarks(writer, frame(configText).dinFolds);
        QCOMPARE(canvas.lines().size(), 3);
        const QList<int> ends{7, 9, 7}; // the hole mark is the longer one
        // Lines are compared by index, so the marks have to be drawn from top to bottom: fold,
        // hole, fold. Each begins at 3 mm, which makes the folds 4 mm and the hole mark 6 mm long.
        for (int i = 0; i < 3; ++i) {
            const RecordingCanvas::Line line = canvas.lines().at(i);
            QCOMPARE(line.colour, documents::kLightGrey);
            QCOMPARE(mm(line.from.y()), heights.at(i));
            // Both ends are compared in raw pixels, because a slope of one pixel could vanish in
            // the rounding to millimetres.
            QCOMPARE(line.to.y(), line.from.y());
            QCOMPARE(mm(line.from.x()), 3);
            QCOMPARE(mm(line.to.x()), ends.at(i));
        }
    }

    void letterhead_drawsEveryPartInItsPlace()
    {
        QTemporaryDir dir;
        // The file is written with a forward slash while the setting below names it with
        // backslashes and a leading one. The letterhead has to resolve that spelling against the
        // folder it was given.
        testfiles::writeBytes(dir.filePath(QStringLiteral("bilder/logo.png")), kPng);
        const records::IniFile settings = config(QStringLiteral("[Rechnung]\nlogopng=\\bilder\\logo.png\n"
                                                                "fensterbrief=Erika Muster|Hauptstr. 1\n"
                                                                "briefkopf=|Hauptstr. 1|12345 Ort\n"));
        RecordingCanvas canvas;
        documents::PageWriter writer(canvas);
        const auto failure =
            documents::letterhead(writer, frame(), documents::letterheadSettings(settings, dir.path()));
        QVERIFY(!failure);

        // the logo stretched into 120/10 mm, 15 × 45 mm, in pixels
        QCOMPARE(canvas.images().size(), 1);
        // At 96 / 25.4 pixels per millimetre, 120 mm is 453.5, 10 mm is 37.8, 15 mm is 56.7 and 45
        // mm is 170.1; each rounded to the nearest pixel gives this box. The one-pixel source
        // image has no say in the size.
        QCOMPARE(canvas.images().first().box, QRect(454, 38, 57, 170));
        // Canonical paths are compared so that another spelling of the same file, through a
        // symbolic link or a doubled slash, does not fail the test.
        QCOMPARE(QFileInfo(canvas.images().first().path).canonicalFilePath(),
                 QFileInfo(dir.filePath(QStringLiteral("bilder/logo.png"))).canonicalFilePath());

        const QList<RecordingCanvas::Text> texts = canvas.texts();
        // The order of the three texts is fixed as sender line, owner, then letterhead lines. The
        // indices below rely on it.
        QCOMPARE(texts.size(), 3);
        const RecordingCanvas::Text sender = texts.at(0);
        // Each bar becomes a bullet between two non-breaking spaces, so the line cannot be broken
        // beside a bullet.
        QCOMPARE(sender.text, QStringLiteral("Erika Muster\u00a0\u2022\u00a0Hauptstr. 1"));
        QCOMPARE(sender.points, 6.0);
        QCOMPARE(sender.alignment, Alignment::Centre);
        QCOMPARE((QList<int>{sender.left, sender.top, sender.width}), (QList<int>{20, 45, 75}));

        // the rule at whole pixels per millimetre (4): about 48.7 mm from the top
        QCOMPARE(canvas.lines().size(), 1);
        // With 4 pixels per millimetre, 20, 46 and 90 mm become 80, 184 and 360 pixels. The finer
        // factor of 3.78 used for the logo would give 76, 174 and 340, so the two conversions must
        // not be exchanged.
        QCOMPARE(canvas.lines().first().from, QPoint(80, 184));
        QCOMPARE(canvas.lines().first().to, QPoint(360, 184));

        const RecordingCanvas::Text owner = texts.at(1);
        QCOMPARE(owner.text, QStringLiteral("Erika Muster\nHauptstr. 1\n12345 Ort"));
        QVERIFY(owner.bold);
        QCOMPARE(owner.points, 14.0);
        QCOMPARE((QList<int>{owner.left, owner.top, owner.width}), (QList<int>{100, 10, 91}));
        QCOMPARE(owner.alignment, Alignment::Right);
        // three 14 pt lines of 23.3 px from pixel 38 end at 108 px = 28.5 mm
        QCOMPARE(owner.lowerEdge, 29);

        const RecordingCanvas::Text head = texts.at(2);
        // The setting begins with a bar, so its first part is empty and stays as a blank first
        // line instead of being dropped.
        QCOMPARE(head.text, QStringLiteral("\nHauptstr. 1\n12345 Ort"));
        QVERIFY(!head.bold);
        QCOMPARE(head.points, 10.0);
        // The block starts where the owner's text ended, at 29 mm here. A longer owner text
        // therefore pushes it down.
        QCOMPARE((QList<int>{head.left, head.top, head.width}), (QList<int>{100, owner.lowerEdge, 91}));
        QCOMPARE(head.family, QStringLiteral("Segoe UI"));
    }

    void letterhead_logo_data()
    {
        QTest::addColumn<QString>("logo");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("fails");
        // An empty setting means a letterhead without a logo and is no error. A logo that is named
        // but cannot be loaded is one.
        QTest::newRow("no logo configured") << QString() << QByteArray() << false;
        QTest::newRow("a missing file") << QStringLiteral("fehlt.png") << QByteArray() << true;
        QTest::newRow("not a PNG file") << QStringLiteral("logo.png") << QByteArray("GIF89a....") << true;
    }
    void letterhead_logo()
    {
        QFETCH(QString, logo);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, fails);
        QTemporaryDir dir;
        // The row with a missing file has no bytes, so nothing is written and the configured name
        // points nowhere.
        if (!bytes.isEmpty())
            testfiles::writeBytes(dir.filePath(logo), bytes);
        RecordingCanvas canvas;
        documents::PageWriter writer(canvas);
        const auto failure = documents::letterhead(
            writer, frame(),
            documents::letterheadSettings(config(QStringLiteral("[Rechnung]\nlogopng=") + logo), dir.path()));
        QCOMPARE(bool(failure), fails);
        // This holds for the failing rows as well: a logo that cannot be loaded must not leave an
        // image on the canvas.
        QVERIFY(canvas.images().isEmpty());
        if (fails) {
            QCOMPARE(failure->caption, QStringLiteral("Generelles Problem"));
            QCOMPARE(failure->message, QStringLiteral("Das Laden des als Logo angegebene Bildes ist gescheitert.\r\r"
                                                      "Konfigurationsdatei („logopng“) prüfen und ob das\r"
                                                      "dort angegebene Bild existiert.\r\rDruckvorgang abgebrochen."));
        }
    }

    void roomCheck_data()
    {
        QTest::addColumn<int>("lowerEdge");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("top");
        // The limit is inclusive: a block whose lower edge is exactly 270 mm stays on the page,
        // and one millimetre more moves it to the next.
        QTest::newRow("270 still fits") << 270 << 1 << 100;
        // the 7 pt running header at 10 mm ends at 13 mm; 4 mm below it
        QTest::newRow("271 needs a new page") << 271 << 2 << 17;
    }
    void roomCheck()
    {
        QFETCH(int, lowerEdge);
        QFETCH(int, pages);
        QFETCH(int, top);
        RecordingCanvas canvas;
        documents::PageWriter writer(canvas);
        // The object is built by hand as the first, measuring pass, with a page total of 0 because
        // none is known yet. In a real run runTwoPasses makes these objects.
        documents::DocumentPages invoice(writer, frame(), 1, 0);
        // The running header is set before the first page starts, yet it is expected only on page
        // 2; the first page has the letterhead in its place.
        invoice.setRunningHeader(QStringLiteral("Rechnung 2024035 vom 12.03.2024"));
        invoice.startFirstPage();
        int next = 100;
        // The call reports whether it changed the page and moves the position through its
        // argument. When the block still fits, next keeps its 100; after a change it becomes 13 +
        // 4 = 17, just below the running header.
        QCOMPARE(invoice.roomCheck(lowerEdge, next), pages == 2);
        QCOMPARE(next, top);
        QCOMPARE(canvas.pageCount(), pages);
        QCOMPARE(invoice.pageNumber(), pages);
        // every page gets its fold marks
        QCOMPARE(canvas.lines().size(), 3 * pages);
        if (pages == 2) {
            const RecordingCanvas::Text header = canvas.find(QStringLiteral("Rechnung 2024035 vom 12.03.2024"));
            QCOMPARE(header.page, 2);
            QCOMPARE((QList<int>{header.left, header.top, header.width, header.lowerEdge}),
                     (QList<int>{20, 10, 171, 13}));
            QCOMPARE(header.points, 7.0);
            QCOMPARE(header.alignment, Alignment::Right);
            // the footer of the page that was left; the measuring pass counts
            // the pages so far
            QCOMPARE(canvas.find(QStringLiteral("Seite 1 von 1")).page, 1);
            QCOMPARE(invoice.pageTotal(), 2);
        }
    }

    void twopasses_footersShowThePageTotal_data()
    {
        QTest::addColumn<int>("changes");
        QTest::addColumn<QStringList>("footers");
        QTest::newRow("one page") << 0 << QStringList{QStringLiteral("Seite 1 von 1")};
        // Two page changes make three pages. All three footers must name the final total, which is
        // not known while page 1 is being drawn; that is the reason for the second pass.
        QTest::newRow("three pages") << 2
                                     << QStringList{QStringLiteral("Seite 1 von 3"), QStringLiteral("Seite 2 von 3"),
                                                    QStringLiteral("Seite 3 von 3")};
    }
    void twopasses_footersShowThePageTotal()
    {
        QFETCH(int, changes);
        QFETCH(QStringList, footers);
        KeepingMaker maker;
        QList<int> passes;
        // The callback only changes pages. Starting the first page and writing the last footer is
        // left to runTwoPasses, otherwise the row without a change would have no footer at all.
        const documents::TwoPasses result =
            documents::runTwoPasses(maker, frame(QStringLiteral("[Status]\nseite=Seite\nvon=von\n")),
                                    [&](documents::DocumentPages &pages) -> std::optional<documents::DocumentFailure> {
                                        passes.append(pages.pass());
                                        for (int i = 0; i < changes; ++i)
                                            pages.pageChange();
                                        return std::nullopt;
                                    });
        QCOMPARE(passes, (QList<int>{1, 2}));
        QVERIFY(!result.failure);
        QCOMPARE(result.pageTotal, changes + 1);
        // The cast gives both sides the base class pointer that the result holds. Since result
        // owns this canvas, the pointer in the list stays usable for the checks that follow.
        QCOMPARE(maker.made.size(), 2);
        // the printing pass's document is the one kept
        QCOMPARE(result.canvas.get(), static_cast<documents::Canvas *>(maker.made.at(1)));
        // The leading colons reach the helper function, because the fetched column of the same
        // name hides it inside this slot.
        QCOMPARE(::footers(*maker.made.at(1)), footers);
        const RecordingCanvas::Text first = maker.made.at(1)->find(footers.first());
        QCOMPARE((QList<int>{first.left, first.top, first.width}), (QList<int>{100, 280, 91}));
        QCOMPARE(first.alignment, Alignment::Right);
        QCOMPARE(first.points, 9.0);
        // the owner line on one line beside it
        const RecordingCanvas::Text owner = maker.made.at(1)->find(
            QStringLiteral("Erika Muster\u00a0\u2022\u00a0Hauptstr. 1\u00a0\u2022\u00a012345 Ort"));
        QCOMPARE((QList<int>{owner.left, owner.top, owner.width}), (QList<int>{20, 280, 150}));
        QCOMPARE(owner.alignment, Alignment::Left);
    }

    void twopasses_failureEndsWithoutDocument()
    {
        KeepingMaker maker;
        int calls = 0;
        const documents::TwoPasses result = documents::runTwoPasses(maker, frame(), [&](documents::DocumentPages &) {
            ++calls;
            return std::optional<documents::DocumentFailure>(documents::logoNotLoadable());
        });
        // One call means that a failure in the measuring pass ends the run: the printing pass is
        // not started and no canvas is handed back.
        QCOMPARE(calls, 1);
        QVERIFY(!result.canvas);
        QCOMPARE(result.failure, documents::logoNotLoadable());
    }

    void outputFolder_data()
    {
        QTest::addColumn<QString>("configText");
        QTest::addColumn<QString>("folder");
        // An expected folder is written relative to the temporary folder. An empty one marks a row
        // that has to fail.
        QTest::newRow("default with backslashes") << QString() << QStringLiteral("Ausgabe/");
        QTest::newRow("backslashes of a nested folder")
            << QStringLiteral("[Allgemein]\ndruckpfad=\\Ausgabe\\Rechnungen\\\n")
            << QStringLiteral("Ausgabe/Rechnungen/");
        QTest::newRow("forward slashes") << QStringLiteral("[Allgemein]\ndruckpfad=/Ausgabe/\n")
                                         << QStringLiteral("Ausgabe/");
        QTest::newRow("a missing folder") << QStringLiteral("[Allgemein]\ndruckpfad=\\Fehlt\\\n") << QString();
        QTest::newRow("a file instead of a folder")
            << QStringLiteral("[Allgemein]\ndruckpfad=\\hrconfig.ini\n") << QString();
    }
    void outputFolder()
    {
        QFETCH(QString, configText);
        QFETCH(QString, folder);
        QTemporaryDir dir;
        // Creates the parent as well, so the one call serves both the default folder and the
        // nested one.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("Ausgabe/Rechnungen")));
        // The file named by the last row has to exist, so that the row fails because it is not a
        // folder and not because nothing is there.
        testfiles::writeBytes(dir.filePath(QStringLiteral("hrconfig.ini")), "[Allgemein]\r\n");
        const documents::OutputPath result = documents::outputFolder(dir.path(), config(configText));
        if (folder.isEmpty()) {
            QVERIFY(result.path.isEmpty());
            QCOMPARE(result.failure, documents::outputFolderMissing());
            QCOMPARE(result.failure->message,
                     QStringLiteral("Der in der Konfigration eingestellte Ausgabepfad ist ungültig.\r"
                                    "Bitte Pfad korrigieren.\r\rAktion abgebrochen."));
        } else {
            QVERIFY(!result.failure);
            // The result always uses forward slashes and ends with one, whichever slashes the
            // setting had. The file name can then be appended directly.
            QCOMPARE(result.path, dir.path() + QLatin1Char('/') + folder);
        }
    }

    void outputFile_namesTheDocumentInTheFolder()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        // Title and project are joined by a hyphen. The folder is passed with its closing slash,
        // the form in which outputFolder returns it.
        const documents::OutputPath file =
            documents::outputFile(folder, QStringLiteral("Rechnung 2024035"), QStringLiteral("Mein Projekt"));
        QVERIFY(!file.failure);
        QCOMPARE(file.path, folder + QStringLiteral("Rechnung 2024035-Mein Projekt.pdf"));
    }

    void outputFile_nameThatLeavesTheFolder_failsAsTheSave_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("project");
        QTest::newRow("a slash in the project name") << QStringLiteral("Status") << QStringLiteral("../../etc/x");
        QTest::newRow("a backslash in the title") << QStringLiteral("..\\..\\x") << QStringLiteral("Projekt");
        // An empty project is refused like a name with a slash or backslash in it, so no file
        // called Status-.pdf comes about.
        QTest::newRow("an empty project name") << QStringLiteral("Status") << QString();
    }
    void outputFile_nameThatLeavesTheFolder_failsAsTheSave()
    {
        QFETCH(QString, title);
        QFETCH(QString, project);
        QTemporaryDir dir;
        const documents::OutputPath file = documents::outputFile(dir.path() + QLatin1Char('/'), title, project);
        // Path and failure exclude each other: a refused name leaves no path a caller could go on
        // to write to.
        QVERIFY(file.path.isEmpty());
        QVERIFY(file.failure);
        QVERIFY(file.failure->message.startsWith(QStringLiteral("Das Dokument konnte nicht gespeichert werden:\r")));
        QVERIFY(file.failure->message.endsWith(QStringLiteral("Aktion abgebrochen.")));
    }

    void outputFile_lockedFile_isReported()
    {
        QTemporaryDir dir;
        const QString folder = dir.path() + QLatin1Char('/');
        const QString path = folder + QStringLiteral("Status-Projekt.pdf");
        testfiles::writeBytes(path, "%PDF-1.4\n");
        QFile held(path);
        QVERIFY(held.open(QIODevice::ReadOnly));
        // An flock lock belongs to the open file, not to the process, so a second open of the same
        // path conflicts with it even within this test. LOCK_NB makes the call return at once
        // instead of waiting, and 0 confirms that the lock is held.
        QCOMPARE(::flock(held.handle(), LOCK_EX | LOCK_NB), 0);
        const documents::OutputPath file =
            documents::outputFile(folder, QStringLiteral("Status"), QStringLiteral("Projekt"));
        QCOMPARE(file.failure, documents::documentFileLocked());
        QCOMPARE(file.failure->message, QStringLiteral("Die bereits vorhandene Dateiversion ist schreibgeschützt.\r\r"
                                                       "Womöglich ist sie mit einem PDF-Betrachter geöffnet,\r"
                                                       "der die Datei sperrt.\r\rAktion abgebrochen."));
        ::flock(held.handle(), LOCK_UN);
        // The same call succeeds once the lock is gone. An existing file alone is therefore no
        // obstacle, only a locked one.
        QVERIFY(!documents::outputFile(folder, QStringLiteral("Status"), QStringLiteral("Projekt")).failure);
    }

    void saveDocument_failure_isAMessageAndLeavesTheOldFile()
    {
        QTemporaryDir dir;
        RecordingCanvas canvas;
        // a folder that does not exist
        const QString missing = dir.filePath(QStringLiteral("fehlt/Status-Projekt.pdf"));
        // Saving does not create the missing folder. The failure names the full path in the
        // platform's own spelling, so the user can see where it went wrong.
        const auto failure = documents::saveDocument(canvas, missing);
        QVERIFY(failure);
        QCOMPARE(failure->caption, QStringLiteral("Generelles Problem"));
        QVERIFY(failure->message.contains(QDir::toNativeSeparators(missing)));
        QVERIFY(!QFile::exists(missing));

        const QString path = dir.filePath(QStringLiteral("Status-Projekt.pdf"));
        testfiles::writeBytes(path, "alt");
        // The canvas that just failed to save is used again, so a failed attempt must not use it
        // up. This time the file exists and its old contents have to be replaced.
        QVERIFY(!documents::saveDocument(canvas, path));
        QVERIFY(testfiles::readBytes(path) != "alt");
    }
};

// Nothing here needs a window system, so a core application is enough. The moc include after it is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(PageFrameTest)
#include "pageframe_test.moc"
