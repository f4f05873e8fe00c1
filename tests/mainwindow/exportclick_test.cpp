// The button "&Export" of the tab "Berichte": the project data as shown go
// into the file, which is written and opened; every run that ends at a
// message or question writes nothing.

#include "forms/projektcontext.h"
#include "mainwindow/berichtetab.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using testfiles::readBytes;

namespace {

// Two entries of 20 and 40 minutes at a stored rate of 85,00; the tests build on these figures.
const QString kProject = QStringLiteral("[Projektdaten]\nProjektname=Projekt A\nSatz=85,00\nTeiler=2\n\n"
                                        "[Erfasst]\n"
                                        "20240305100000=20240305102000,,0,,,Entwurf\n"
                                        "20240306100000=20240306104000,,0,,,Umsetzung\n");

// Sets up the form and the output folder but no project file: each test writes its own, so that it
// can vary the content first.
class Env final
{
public:
    Env() : ctx(platform, records::DataFolder(dir.path())), tab(ctx, canvases)
    {
        platform.setNow(QStringLiteral("20240312091500"));
        forms::ProjektForm &form = ctx.form;
        form.cbProjekt.items = {QStringLiteral("Projekt A")};
        form.cbProjekt.itemIndex = 0;
        form.edProjektname.text = QStringLiteral("Projekt A");
        form.edSatz.text = QStringLiteral("85,00");
        form.cbTeiler.itemIndex = 2;
        QVERIFY(QDir().mkpath(ctx.folder.outputFolder()));
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    // The blank in the project name becomes an underscore here but stays in the name of the export
    // file.
    QString projectPath() const { return ctx.folder.projectsFolder() + QStringLiteral("Projekt_A.ini"); }
    QString exportPath() const { return ctx.folder.outputFolder() + QStringLiteral("Status-Projekt A.xml"); }
    // Hidden files are included, so that a leftover temporary file with a leading dot would show
    // up as well.
    QStringList outputFiles() const { return QDir(ctx.folder.outputFolder()).entryList(QDir::Files | QDir::Hidden); }

    // ctx is built from dir and platform, tab from ctx and canvases, so this order of members has
    // to stay.
    QTemporaryDir dir;
    ScriptedPlatform platform;
    RecordingCanvases canvases;
    forms::ProjektContext ctx;
    mainwindow::BerichteTab tab;
};

} // namespace

class ExportClickTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rate as shown, not as stored, goes into the formulas; the file is
    // opened and its path returned.
    void btExcelClick_writesTheShownDataAndOpensTheFile()
    {
        Env env;
        testfiles::writeProject(env.projectPath(), kProject);
        // Differs from the 85,00 in the project file, so the result shows which of the two was
        // used.
        env.ctx.form.edSatz.text = QStringLiteral("92,50");
        env.ctx.form.ckGruppieren.checked = true;

        QCOMPARE(env.tab.btExcelClick(), env.exportPath());
        QCOMPARE(env.platform.openedFiles, QStringList{env.exportPath()});
        QVERIFY(env.platform.messages.isEmpty());
        const QString text = QString::fromUtf8(readBytes(env.exportPath()));
        // A spreadsheet stores a duration as a fraction of a day, so the cell to the left times 24
        // gives hours. The rate 92,50 appears as 92.5, since the formula takes a decimal point.
        QVERIFY(text.contains(QStringLiteral("ss:Formula=\"=RC[-1]*24*92.5\"")));
        // 1:15h fits 20 and 40 minutes each rounded up to a quarter of an hour, 30 + 45. 1.25
        // hours at 92,50 make 115,625, shown as 115,63.
        QVERIFY(text.contains(QStringLiteral("Abschnittssumme: 1:15h, 115,63€")));
    }

    // No rate: the field takes the internal rate and "Uups…" says so; the
    // export goes on with it.
    void btExcelClick_withoutRate_fillsTheFieldAndWarns()
    {
        Env env;
        testfiles::writeProject(env.projectPath(), kProject);
        env.ctx.form.edSatz.text = QString();
        env.platform.answer(platform::mrOk);

        QCOMPARE(env.tab.btExcelClick(), env.exportPath());
        QCOMPARE(env.ctx.form.edSatz.text, QStringLiteral("1,00"));
        QCOMPARE(env.platform.messages.size(), 1);
        QCOMPARE(env.platform.messages.first().caption, QStringLiteral("Uups…"));
        // The closing quote belongs to the search text: it makes sure that the rate is exactly 1
        // and not merely begins with it.
        QVERIFY(QString::fromUtf8(readBytes(env.exportPath())).contains(QStringLiteral("=RC[-1]*24*1\"")));
    }

    void btExcelClick_endsWithoutWriting_data()
    {
        // A keyword that the test below turns into a change of form, folder or project; the second
        // column is the beginning of the expected message.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("output folder missing")
            << QStringLiteral("nofolder") << QStringLiteral("Der in der Konfigration eingestellte Ausgabepfad");
        QTest::newRow("nothing up to the date limit")
            << QStringLiteral("limit") << QStringLiteral("Es gibt keine Daten für diesen Bericht.");
        QTest::newRow("running recording, Abbruch")
            << QStringLiteral("running") << QStringLiteral("Es gibt eine ungespeicherte Erfassung.");
        QTest::newRow("file cannot be written")
            << QStringLiteral("longname") << QStringLiteral("Das Dokument konnte nicht gespeichert werden:");
    }
    void btExcelClick_endsWithoutWriting()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        // A copy, because the row with the running recording changes the text before it is written
        // further down.
        QString project = kProject;
        // Env has already created the folder, so it is taken away again. The final check holds
        // here too, as a missing folder lists no files.
        if (setup == QLatin1String("nofolder"))
            QVERIFY(QDir(env.ctx.folder.outputFolder()).removeRecursively());
        // One day before the first entry of 05.03, so neither entry remains.
        if (setup == QLatin1String("limit")) {
            form.ckDateLimit.checked = true;
            form.DatePicker.date = QDate(2024, 3, 4);
        }
        // Adds a recording started on 11.03 at 09:00, and the question about it is answered with
        // no.
        if (setup == QLatin1String("running")) {
            project.replace(QStringLiteral("[Erfasst]"),
                            QStringLiteral("[Status]\nActive=20240311090000\n\n[Erfasst]"));
            env.platform.answer(platform::mrNo);
        }
        // "Status-", 236 letters and ".xml" make 247 characters. Common file systems allow 255 per
        // name, so the temporary name fails once it adds more than 8.
        if (setup == QLatin1String("longname")) {
            // the file's name fits, the temporary file's beside it does not
            form.edProjektname.text = QString(236, QLatin1Char('N'));
        }
        testfiles::writeProject(env.projectPath(), project);
        const QByteArray before = readBytes(env.projectPath());

        QCOMPARE(env.tab.btExcelClick(), QString());
        const ScriptedPlatform::Message *last = env.platform.lastMessage();
        // Without any message the pointer is null, so this check has to precede the access to the
        // text.
        QVERIFY(last);
        // Compares only the beginning, as the message may go on with details; on failure the
        // actual text is printed.
        QVERIFY2(last->text.startsWith(message), qPrintable(last->text));
        QVERIFY(env.platform.openedFiles.isEmpty());
        QCOMPARE(readBytes(env.projectPath()), before);
        // Not even a partly written or temporary file may remain in the output folder.
        QCOMPARE(env.outputFiles(), QStringList());
    }
};

QTEST_GUILESS_MAIN(ExportClickTest)
#include "exportclick_test.moc"
