/*
 * Writes an invoice through the PDF canvas and checks the finished file with outside tools, for
 * its metadata, fonts, validity, word positions and a rendered page. initTestCase() does the work
 * once: it builds settings from an INI text, lays out fifty entries in two passes, saves the
 * result and keeps its path, page total and words in members. Most later slots only read these
 * members, so they depend on that setup but not on each other. The tests of measuring and word
 * placement use canvases of their own, the latter against a reference drawn with QPainter.
 */
#include "documents/documentpages.h"
#include "documents/framesettings.h"
#include "documents/letterhead.h"
#include "documents/outputfile.h"
#include "documents/positionstable.h"
#include "documents/twopasses.h"
#include "pdfwords.h"
#include "platform/pdfcanvas.h"
#include "records/inifile.h"
#include "records/listtext.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using documents::Alignment;

namespace {

using pdfwords::Word;

// Builds one time entry as encoded list text. The minutes are a field of their own and are not
// derived from the two times, which lie an hour apart whatever `minutes` says.
QString entry(int minutes, const QString &text)
{
    return records::encodeListText({QString(), QStringLiteral("20240301090000"), QStringLiteral("20240301100000"),
                                    QString::number(minutes), QStringLiteral("0"), QString(), QString(),
                                    QStringLiteral("0,00"), text});
}

const QString kPreflightClass = QStringLiteral("org.apache.pdfbox.preflight.Validator_A1b");

// Returns the Java class path, or an empty string as soon as one of the jars is missing, because
// the validator cannot run with a part of them. preflight_validPdfA1b() takes the empty string as
// a reason to skip.
QString preflightClassPath()
{
    const QStringList jars{QStringLiteral("preflight"),       QStringLiteral("pdfbox2"),
                           QStringLiteral("fontbox2"),        QStringLiteral("xmpbox"),
                           QStringLiteral("commons-logging"), QStringLiteral("javax.activation"),
                           QStringLiteral("jaxb-api")};
    QStringList paths;
    for (const QString &jar : jars) {
        const QString path = QStringLiteral("/usr/share/java/") + jar + QStringLiteral(".jar");
        if (!QFile::exists(path))
            return QString();
        paths.append(path);
    }
    // The colon is the class path separator on Unix, in line with the fixed folder above.
    return paths.join(QLatin1Char(':'));
}

} // namespace

// A three-page document written with the PDF canvas and read back with
// poppler, qpdf and PDFBox Preflight.
class PdfCanvasTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A missing tool fails the setup, and with it the whole run, instead of skipping single
        // tests. Only Java with PDFBox is treated as optional.
        for (const char *tool : {"pdftotext", "pdffonts", "pdfinfo", "qpdf", "pdftoppm"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty(), tool);
        QVERIFY(m_dir.isValid());

        // The logo is partly transparent on purpose of the checks: PDF/A-1 forbids transparency,
        // so the canvas has to bring it into the file without any for the Preflight test to pass.
        // Its blue is what renders_firstPage() looks for.
        QImage logo(40, 120, QImage::Format_ARGB32);
        logo.fill(QColor(30, 90, 160, 200));
        QVERIFY(logo.save(m_dir.filePath(QStringLiteral("logo.png")), "PNG"));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("Ausgabe")));

        const records::IniFile config = records::IniFile::fromText(
            QStringLiteral("[Allgemein]\ndruckpfad=\\Ausgabe\\\n"
                           "[Rechnung]\nfont=Arial\nlogopng=logo.png\nbriefkopf=|Hauptstraße 1|12345 Musterstadt\n"
                           "fensterbrief=Erika Muster|Hauptstraße 1|12345 Musterstadt\n"),
            records::TextEncoding::Utf8Bom);
        const documents::FrameSettings frame =
            documents::frameSettings(config, QStringLiteral("Segoe UI"), QStringLiteral("Erika Muster|Beratung"));
        const documents::LetterheadSettings letterhead = documents::letterheadSettings(config, m_dir.path());
        const documents::PositionsTexts texts = documents::positionsTexts(config);

        QStringList entries;
        // The minutes run through seven values: i = 1 gives 30, i = 6 gives 105 and i = 7 gives
        // 15. Fifty entries carry the table on to page 3, which the checks of the carry-over line,
        // the running header and the page total rely on. Changing the number or the text length
        // can change the page count.
        for (int i = 1; i <= 50; ++i) {
            entries.append(entry(15 * (i % 7 + 1), QStringLiteral("Arbeitspaket %1: Anforderungen abgestimmt und "
                                                                  "umgesetzt, Ergebnis vorgestellt")
                                                       .arg(i)));
        }

        platform::PdfCanvasMaker maker;
        // The lambda keeps no state between calls and only reads what it captures, so each call
        // lays out the same content. The page total in the footers depends on that: it is known
        // only once the whole document has been laid out.
        documents::TwoPasses passes = documents::runTwoPasses(
            maker, frame, [&](documents::DocumentPages &pages) -> std::optional<documents::DocumentFailure> {
                documents::PageWriter &writer = pages.writer();
                pages.setRunningHeader(QStringLiteral("Rechnung 2024035 vom 12.03.2024"));
                // A failure ends the content early and comes out in passes.failure, which is
                // checked below; nullopt at the end means success.
                if (auto failure = documents::letterhead(writer, frame, letterhead))
                    return failure;
                writer.setFont(frame.family, 10, false);
                writer.textBox(25, 52, 80, Alignment::Left,
                               QStringLiteral("Firma Beispiel\nHerrn Max Kunde\nWeg 2\n54321 Kundenort"));
                writer.setFont(frame.family, 9, false);
                // Left edge 100 plus width 91 gives the right edge 191 mm that positions_data()
                // expects for the date. The numbers in the other boxes reappear there in the same
                // way, so both places have to change together.
                writer.textBox(100, 80, 91, Alignment::Right, QStringLiteral("Ort, den 12.03.2024"));
                writer.setFont(frame.family, 9, true);
                writer.textBox(20, 90, 140, Alignment::Left, QStringLiteral("Rechnung 2024035"));
                writer.setFont(frame.family, 9, false);
                // The value textBox() returns places the headings, and what headings() returns
                // places the first position. The vertical flow of the page hangs on this chain.
                const int salutation =
                    writer.textBox(20, 102, 150, Alignment::Left, QStringLiteral("Sehr geehrte Damen und Herren,"));
                documents::PositionsOptions options;
                options.rate = 95;
                documents::PositionsTable table(pages, texts, options);
                table.positions(entries, table.headings(salutation));
                return std::nullopt;
            });
        QVERIFY(!passes.failure);
        QVERIFY(passes.canvas);
        // Has to happen before saving, as the information goes into the file. The time has a fixed
        // offset of 3600 seconds, so the date in the file does not depend on the time zone of the
        // machine.
        passes.canvas->setDocumentInfo(documents::DocumentInfo{
            QStringLiteral("Mein Projekt"), QStringLiteral("horalis"), QStringLiteral("horalis"),
            QStringLiteral("Rechnung 2024035"), QDateTime(QDate(2024, 3, 12), QTime(10, 30), QTimeZone(3600))});
        const documents::OutputPath file =
            documents::outputFile(m_dir.filePath(QStringLiteral("Ausgabe/")), QStringLiteral("Rechnung 2024035"),
                                  QStringLiteral("Mein Projekt"));
        QVERIFY(!file.failure);
        m_pdf = file.path;
        // saveDocument() returns a failure or nothing, hence the negation: an empty result is
        // success.
        QVERIFY(!documents::saveDocument(*passes.canvas, m_pdf));
        m_pages = passes.pageTotal;
        m_words = pdfwords::read(m_pdf);
        // An empty list would mean that the text cannot be read back, and the position tests would
        // then all fail for this one reason.
        QVERIFY(!m_words.isEmpty());
    }

    void info_titleAuthorSubjectPagesA4()
    {
        // The option -isodates makes pdfinfo print the creation date in the ISO form that the last
        // check matches, independent of the locale.
        const pdfwords::ToolRun info =
            pdfwords::runTool(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), m_pdf});
        QCOMPARE(info.exitCode, 0);
        // With MultilineOption ^ and $ match at each line of the output, so the title has to be
        // the whole value and not just a part of it.
        QVERIFY2(info.out.contains(
                     QRegularExpression(QStringLiteral("^Title: +Mein Projekt$"), QRegularExpression::MultilineOption)),
                 qPrintable(info.out));
        QVERIFY(info.out.contains(
            QRegularExpression(QStringLiteral("^Author: +horalis$"), QRegularExpression::MultilineOption)));
        QVERIFY(info.out.contains(
            QRegularExpression(QStringLiteral("^Subject: +Rechnung 2024035$"), QRegularExpression::MultilineOption)));
        QVERIFY(info.out.contains(
            QRegularExpression(QStringLiteral("^Creator: +horalis$"), QRegularExpression::MultilineOption)));
        QVERIFY(
            info.out.contains(QRegularExpression(QStringLiteral("^Pages: +3$"), QRegularExpression::MultilineOption)));
        QCOMPARE(m_pages, 3);
        QVERIFY(info.out.contains(QStringLiteral("(A4)")));
        // PDF/A-1 is based on PDF 1.4, so the version in the file has to stay at that.
        QVERIFY(info.out.contains(
            QRegularExpression(QStringLiteral("^PDF version: +1\\.4$"), QRegularExpression::MultilineOption)));
        // the creation date as given, in its own time zone
        QVERIFY2(info.out.contains(QRegularExpression(QStringLiteral("^CreationDate: +2024-03-12T10:30:00\\+01"),
                                                      QRegularExpression::MultilineOption)),
                 qPrintable(info.out));
    }

    void fonts_embeddedAsSubsets()
    {
        const pdfwords::ToolRun fonts = pdfwords::runTool(QStringLiteral("pdffonts"), {m_pdf});
        QCOMPARE(fonts.exitCode, 0);
        // The first two lines are the column titles and the dashes below them.
        const QStringList lines = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY(lines.size() >= 2); // regular and bold
        bool regular = false;
        for (const QString &line : lines) {
            const QStringList columns = line.simplified().split(QLatin1Char(' '));
            // name, type (two words), encoding, emb, sub, uni, object, generation
            QVERIFY2(columns.first().contains(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+LiberationSans"))),
                     qPrintable(line));
            // Counted from the end because the type takes several words. "CID TrueType" with one
            // encoding word makes nine columns: size - 5 is index 4, embedded, and size - 4 is
            // index 5, subset.
            QCOMPARE(columns.at(columns.size() - 5), QStringLiteral("yes")); // embedded
            QCOMPARE(columns.at(columns.size() - 4), QStringLiteral("yes")); // subset
            // The settings ask for Arial, and the system's font substitution supplies Liberation
            // Sans. The bold face carries a suffix after that name, so only the regular one ends
            // exactly here; one such line is enough.
            regular = regular || columns.first().endsWith(QLatin1String("+LiberationSans"));
        }
        QVERIFY(regular);
    }

    void qpdf_check()
    {
        const pdfwords::ToolRun check = pdfwords::runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), m_pdf});
        // qpdf returns a status other than 0 for warnings too, so a file that is merely repairable
        // fails as well.
        QVERIFY2(check.exitCode == 0, qPrintable(check.out));
    }

    void preflight_validPdfA1b()
    {
        const QString classpath = preflightClassPath();
        // Either one missing, the Java runtime or the jars, skips the test instead of failing it.
        if (QStandardPaths::findExecutable(QStringLiteral("java")).isEmpty() || classpath.isEmpty())
            QSKIP("PDFBox Preflight is not installed");
        const pdfwords::ToolRun check =
            pdfwords::runTool(QStringLiteral("java"), {QStringLiteral("-cp"), classpath, kPreflightClass, m_pdf});
        // The verdict is read from the validator's text; on failure the whole output is shown,
        // with the rules that were broken.
        QVERIFY2(check.out.contains(QStringLiteral("is a valid PDF/A-1b file")), qPrintable(check.out));
    }

    // Where the blocks stand, to half a millimetre.
    void positions_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("word");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("right");
        QTest::addColumn<double>("top");
        // Stands for an edge that is not checked. Real edges are 0 or more, so positions() tells
        // the two apart by the sign.
        const double none = -1;
        QTest::newRow("address, left at 25") << 1 << QStringLiteral("Firma") << 25.0 << none << 52.0;
        QTest::newRow("date, right at 191") << 1 << QStringLiteral("12.03.2024") << none << 191.0 << 80.0;
        QTest::newRow("title, left at 20") << 1 << QStringLiteral("Rechnung") << 20.0 << none << 90.0;
        QTest::newRow("salutation at 102") << 1 << QStringLiteral("Sehr") << 20.0 << none << 102.0;
        QTest::newRow("owner line, right at 191") << 1 << QStringLiteral("Muster") << none << 191.0 << 10.0;
        QTest::newRow("value heading, right at 191") << 1 << QStringLiteral("Positionswert") << none << 191.0 << 110.0;
        QTest::newRow("description heading, left at 27") << 1 << QStringLiteral("Leistung") << 27.0 << none << 110.0;
        QTest::newRow("footer, page total right at 191") << 1 << QStringLiteral("3") << none << 191.0 << 280.0;
        QTest::newRow("footer, owner line left at 20") << 1 << QStringLiteral("Erika") << 20.0 << none << 280.0;
        QTest::newRow("running header on page 2") << 2 << QStringLiteral("12.03.2024") << none << 191.0 << 10.0;
        QTest::newRow("headings on page 2 at 20") << 2 << QStringLiteral("Positionswert") << none << 191.0 << 20.0;
        QTest::newRow("Übertrag on page 2 at 26") << 2 << QStringLiteral("Übertrag:") << none << 127.0 << 26.0;
        QTest::newRow("footer of page 3") << 3 << QStringLiteral("Seite") << none << none << 280.0;
    }
    void positions()
    {
        QFETCH(int, page);
        QFETCH(QString, word);
        QFETCH(double, left);
        QFETCH(double, right);
        QFETCH(double, top);
        // The expected top is passed along because a word can occur several times on a page; the
        // search is meant to settle on the one near it. The page is compared first, so coordinates
        // are only judged for a word on the right page.
        const Word found = pdfwords::findNear(m_words, page, word, top);
        QVERIFY2(found.page == page, qPrintable(word));
        if (left >= 0)
            QVERIFY2(qAbs(found.left - left) <= 0.5, qPrintable(QString::number(found.left)));
        if (right >= 0)
            QVERIFY2(qAbs(found.right - right) <= 0.5, qPrintable(QString::number(found.right)));
        QVERIFY2(qAbs(found.top - top) <= 0.5, qPrintable(QString::number(found.top)));
    }

    void footers_showSeiteNVon3()
    {
        for (int page = 1; page <= 3; ++page) {
            const Word seite = pdfwords::findNear(m_words, page, QStringLiteral("Seite"), 280);
            QCOMPARE(seite.page, page);
            QVERIFY(qAbs(seite.top - 280) <= 0.5);
            QList<Word> line;
            for (const Word &word : m_words) {
                // Collects the rest of the line from "Seite" to the right. The owner line stands
                // at the same height but begins at 20 mm, further left, and is kept out by the
                // comparison of the left edges.
                if (word.page == page && qAbs(word.top - seite.top) < 0.1 && word.left >= seite.left)
                    line.append(word);
            }
            QStringList texts;
            for (const Word &word : line)
                texts.append(word.text);
            // The words are joined in the order in which they were read, without sorting, so this
            // also expects the reader to deliver a line from left to right.
            QCOMPARE(texts.join(QLatin1Char(' ')), QStringLiteral("Seite %1 von 3").arg(page));
        }
    }

    // A text measured again in another font or width is laid out anew, also
    // right after it was measured in the first; then the first comes back.
    void measure_followsFontAndWidth()
    {
        platform::PdfCanvas canvas(platform::PdfCanvas::Mode::Measuring);
        const QString text = QStringLiteral("Besprechung mit dem Kunden, Änderungen eingearbeitet");
        canvas.setFont(QStringLiteral("Arial"), 9, false);
        const QSizeF regular = canvas.measureText(1000, text);
        // At a width of 100 the text has to wrap, which makes it higher; 1000 leaves it on one
        // line.
        const QSizeF narrow = canvas.measureText(100, text);
        canvas.setFont(QStringLiteral("Arial"), 11, true);
        const QSizeF bold = canvas.measureText(1000, text);
        QVERIFY(narrow.height() > regular.height());
        QVERIFY(bold.width() > regular.width());
        QVERIFY(bold.height() > regular.height());
        canvas.setFont(QStringLiteral("Arial"), 9, false);
        // Repeats the first two measurements after the bold one. A layout kept from the earlier
        // call and not renewed would give the bold size here, or the wrong width.
        QCOMPARE(canvas.measureText(1000, text), regular);
        QCOMPARE(canvas.measureText(100, text), narrow);
    }

    // The canvas draws a line word by word: each word as the painter shapes
    // it (umlauts, kerning and ligatures within the word, a character the
    // font lacks from a font that has it), each where the measure puts it,
    // also after blanks in a row. The painter's own drawing of the whole line
    // is the reference for the words; it also kerns a few capitals against
    // the blank before them (" T", " A"), which the measure, and so the
    // layout, does not. A right-to-left line is drawn by the painter itself.
    void drawText_placesTheWordsAsMeasured()
    {
        const QStringList lines{
            QStringLiteral("Tests ergänzt, Änderungen im Team vorgestellt"),
            QStringLiteral("Offizielle Effekte: fi fl AVATAR Tokyo, Wayfarer"),
            QStringLiteral("Preis  12,50 €   ¤ ¤ (netto)"),
            QStringLiteral("Geprüft ✓ erledigt → weiter"),
            QStringLiteral("Kunde שלום עולם 2024"),
        };
        // The index of the Hebrew line in the list above; it has to move along when lines are
        // added before it or reordered.
        const qsizetype rightToLeft = 4;
        const auto top = [](qsizetype line) { return double(80 + 20 * line); };
        // The canvas measures in pixels of 1/96 inch and the words read back are in millimetres:
        // 80 pixels are 80 * 25.4 / 96, about 21.17 mm.
        const auto millimetres = [](double pixels) { return pixels * 25.4 / 96; };

        const QString ours = m_dir.filePath(QStringLiteral("woerter.pdf"));
        // where the measure puts each word: the width of the line before it
        QList<QList<double>> measuredLefts;
        {
            platform::PdfCanvas canvas;
            canvas.setFont(QStringLiteral("Arial"), 9, false);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const QString &line = lines.at(i);
                QList<double> lefts;
                for (qsizetype pos = 0; pos < line.size(); ++pos) {
                    // A word starts at a character that is not a blank and stands first or after a
                    // blank. In "Preis  12,50" the second word starts at position 7, and the text
                    // measured before it is "Preis" with both blanks. The measure therefore has to
                    // count trailing blanks, or the words after them would be expected too far
                    // left.
                    if (line.at(pos) != QLatin1Char(' ') && (pos == 0 || line.at(pos - 1) == QLatin1Char(' ')))
                        lefts.append(millimetres(80 + canvas.measureText(700, line.left(pos)).width()));
                }
                measuredLefts.append(lefts);
                const QSizeF size = canvas.measureText(700, line);
                // The size comes from measuring the same text at the same width of 700, so drawing
                // and measuring work from one layout.
                canvas.drawText(documents::TextPlacement{QRect(80, int(top(i)), 700, 20), QPointF(80, top(i)), size,
                                                         Alignment::Left, line});
            }
            QVERIFY(canvas.save(ours).ok);
        }
        const QString painters = m_dir.filePath(QStringLiteral("zeilen.pdf"));
        {
            QPdfWriter writer(painters);
            writer.setPageSize(QPageSize(QPageSize::A4));
            writer.setPageMargins(QMarginsF(0, 0, 0, 0));
            // At 720 dots per inch one canvas pixel of 1/96 inch is 7.5 units, which is the factor
            // in the drawing loop below: the left edge 80 becomes 600.
            writer.setResolution(720);
            QFont font(QStringLiteral("Arial"));
            font.setPointSizeF(9);
            font.setHintingPreference(QFont::PreferNoHinting);
            // Declared after the writer, so it is destroyed before it. The end of the block
            // finishes the file, which has to be complete before it is read below.
            QPainter painter(&writer);
            painter.setFont(font);
            // drawText() with a point takes the baseline, while the canvas is given the top of the
            // line; adding the ascent brings both to the same height. The metrics are made for the
            // writer, because the ascent has to be in its units.
            const double ascent = QFontMetricsF(font, &writer).ascent();
            for (qsizetype i = 0; i < lines.size(); ++i)
                painter.drawText(QPointF(80 * 7.5, top(i) * 7.5 + ascent), lines.at(i));
        }

        const QList<Word> drawn = pdfwords::read(ours);
        const QList<Word> expected = pdfwords::read(painters);
        QStringList drawnTexts;
        QStringList expectedTexts;
        for (const Word &word : drawn)
            drawnTexts.append(word.text);
        for (const Word &word : expected)
            expectedTexts.append(word.text);
        // Equal lists also make the loop below possible: it uses one index for both, so word n
        // here has to be word n there.
        QCOMPARE(drawnTexts, expectedTexts);

        qsizetype index = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            qsizetype inLine = 0;
            // Assigns words to a line by height. The lines are 20 pixels, about 5.3 mm, apart, so
            // a tolerance of 2 mm cannot reach into the next one.
            while (index < drawn.size() && qAbs(drawn.at(index).top - millimetres(top(i))) < 2) {
                const Word &word = drawn.at(index);
                const Word &painted = expected.at(index);
                const QString where = word.text + QStringLiteral(" at ") + QString::number(word.left);
                // Compares widths and not both edges, because the painter may shift a whole word
                // by kerning it against the blank before it.
                QVERIFY2(qAbs((word.right - word.left) - (painted.right - painted.left)) <= 0.01, qPrintable(where));
                QVERIFY2(qAbs(word.top - painted.top) <= 0.01, qPrintable(where));
                // The measured lefts follow the order of the characters, which is not the order on
                // the page in a right-to-left line, so that line is compared with the painter. For
                // the others value() yields -1 when there are more words than measured starts, and
                // the comparison then fails.
                if (i == rightToLeft)
                    QVERIFY2(qAbs(word.left - painted.left) <= 0.01, qPrintable(where));
                else
                    QVERIFY2(qAbs(word.left - measuredLefts.at(i).value(inLine, -1)) <= 0.01, qPrintable(where));
                ++index;
                ++inLine;
            }
            // A line without a word near its height would otherwise pass unnoticed, because the
            // loop above would simply not run.
            QVERIFY2(inLine > 0, qPrintable(lines.at(i)));
        }
        // A word left over stands at none of the expected heights.
        QCOMPARE(index, drawn.size());
        // the arrow and the check mark come from a font beside Arial's
        const pdfwords::ToolRun fonts = pdfwords::runTool(QStringLiteral("pdffonts"), {ours});
        const QStringList embedded = fonts.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
        QVERIFY2(embedded.size() >= 2, qPrintable(fonts.out));
    }

    void renders_firstPage()
    {
        const QString prefix = m_dir.filePath(QStringLiteral("seite"));
        const pdfwords::ToolRun render =
            pdfwords::runTool(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"),
                               QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), m_pdf, prefix});
        QCOMPARE(render.exitCode, 0);
        // pdftoppm adds the page number and the ending to the prefix itself, so the name is looked
        // up by pattern. The options -f 1 and -l 1 limit it to the first page, hence exactly one
        // image.
        const QStringList images = QDir(m_dir.path()).entryList({QStringLiteral("seite*.png")});
        QCOMPARE(images.size(), 1);
        // 210 mm at 60 dpi are 496.06 pixels and 297 mm are 701.57, which gives the 496 by 702
        // expected below.
        QImage page(m_dir.filePath(images.first()));
        // A4 at 60 dpi
        QCOMPARE(page.size(), QSize(496, 702));
        // the logo's blue at 120 + 7 mm, 10 + 22 mm
        const QColor logo = page.pixelColor(int(127 / 25.4 * 60), int(32 / 25.4 * 60));
        // The pixel is at x = 127 / 25.4 * 60 = 300 and y = 75. On white the logo's alpha of 200
        // leaves red at about 79 and blue at about 180, so the margin of 40 allows for resampling
        // but not for an empty or grey spot.
        QVERIFY2(logo.blue() > logo.red() + 40, qPrintable(logo.name()));
        const QString keep = qEnvironmentVariable("HORALIS_KEEP_PDF");
        if (!keep.isEmpty()) {
            // QFile::copy() does not overwrite, so files of an earlier run have to go first. The
            // variable holds a path without ending; the copies are made only when the checks above
            // have passed.
            QFile::remove(keep + QStringLiteral(".pdf"));
            QFile::remove(keep + QStringLiteral(".png"));
            QFile::copy(m_pdf, keep + QStringLiteral(".pdf"));
            QFile::copy(m_dir.filePath(images.first()), keep + QStringLiteral(".png"));
        }
    }

private:
    // Removes the folder when the test object is destroyed, and with it the PDF that m_pdf names.
    // Files meant to outlast the run have to be copied out before.
    QTemporaryDir m_dir;
    QString m_pdf;
    int m_pages = 0;
    // Words of the saved invoice with page and edges in millimetres, filled once by initTestCase()
    // and only read afterwards.
    QList<Word> m_words;
};

// Fonts and painting need a GUI application object, which this macro creates before the slots run.
QTEST_MAIN(PdfCanvasTest)
#include "pdfcanvas_test.moc"
