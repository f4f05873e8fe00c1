/*
 * Checks what choosing a catalogue product does to the recording tab. Each test builds an Env,
 * whose constructor writes the catalogue and gives the form a known content, queues answers for
 * the questions that may come up, and calls fill.pmgeneralclick() with the product name. The call
 * returns whether the product was filled in. The rest is read from the form, from the messages the
 * platform recorded and, in the test with a running recording, from the project file, which must
 * stay as it was.
 */
#include "forms/projektcontext.h"
#include "recording/productfill.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>

using platform::mrCancel;
using platform::mrNo;
using platform::mrYes;

namespace {

// The texts are compared whole with the messages, including the \r line breaks, so a new wording
// in the program has to be repeated here.
const QString kReplace = QStringLiteral("Soll der aktuelle Inhalt ersetzt werden?");
const QString kDiscard = QStringLiteral("Soll der Zeiteintrag verworfen werden\r(lt. Artikel-Einstellung)?");
const QString kCategoryWarning =
    QStringLiteral("Die vorgeschlagene Kategorie fehlt in der Liste.\r\rDer Wert wurde ignoriert.");

// A catalogue with one product for each pair of flags, two lines of text each.
const QString kCatalogue = QStringLiteral("[Rechnung]\n"
                                          "mwstsatz=19,0\n"
                                          "\n"
                                          "[Produkte]\n"
                                          "Ersetzen=\"S\",\"21,04\",\"2\",\"0\",\"0\",Zeile1,\"Zeile 2\"\n"
                                          "Anhängen=\"S\",\"21,04\",\"2\",\"-1\",\"0\",Zeile1,\"Zeile 2\"\n"
                                          "Ersetzen ohne Zeit=\"S\",\"21,04\",\"2\",\"0\",\"-1\",Zeile1,\"Zeile 2\"\n"
                                          "Anhängen ohne Zeit=\"S\",\"21,04\",\"2\",\"-1\",\"-1\",Zeile1,\"Zeile 2\"\n"
                                          "Kaffee & Kuchen=\"s\",\"3,50\",\"1\",\"-1\",\"0\",Kuchen\n"
                                          "Ohne Kategorie=\"\",\"1,00\",\"1\",\"-1\",\"0\",Text\n"
                                          "Fremde Kategorie=\"X\",\"1,00\",\"1\",\"-1\",\"0\",Text\n"
                                          "Langer Buchstabe=\"SW\",\"1,00\",\"1\",\"-1\",\"0\",Text\n"
                                          "Nur Name=\n");

// Active holds the same start time as the form, so the file fits the recording that the running
// rows show.
const QString kProject = QStringLiteral("[Projektdaten]\nProjektname=Projekt A\n\n[Status]\nActive=20240311091500\n");

// A fresh folder, platform, form and filler for one test or table row. Members are initialised in
// the order of their declaration: dir and platform must stand before ctx, which is built from
// them, and ctx before fill.
class Env final
{
public:
    Env() : ctx(platform, records::DataFolder(dir.path())), fill(ctx)
    {
        testfiles::writeBytes(ctx.folder.configPath(), kCatalogue.toUtf8());
        forms::ProjektForm &form = ctx.form;
        form.cbCategory.items = {QString(), QStringLiteral("A: Allgemeines"), QStringLiteral("S: Software")};
        // Index 1 selects A, a category that none of the products names, so a kept choice and a
        // changed one can be told apart.
        form.cbCategory.itemIndex = 1;
        form.edStart.text = QStringLiteral("20240311091500");
        form.edStopp.text = QStringLiteral("20240311101500");
        form.mErfassung.text = QStringLiteral("Vorher");
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    QTemporaryDir dir;
    ScriptedPlatform platform;
    forms::ProjektContext ctx;
    recording::ProductFill fill;
};

} // namespace

// A click on a product of the text field's menu fills the recording tab as
// the product's append and discard-time flags say.
class ProductFillTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fill_flagsAndRecording_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("questions");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("timesKept");

        const QStringList replace{kReplace};
        // The order counts: the question about the text comes before the one about the times.
        const QStringList both{kReplace, kDiscard};
        const QStringList discard{kDiscard};
        const QString replaced = QStringLiteral("Zeile1\nZeile 2");
        const QString appended = QStringLiteral("Vorher\nZeile1\nZeile 2");
        // The four pairs of flags run with and without a recording, eight rows in all, and expect
        // the same result: a running recording must not change what is filled in.
        for (const bool running : {false, true}) {
            const QByteArray suffix = running ? " beside a running recording" : " without recording";
            const auto row = [&suffix](const char *name) -> QTestData & {
                return QTest::newRow(QByteArray(name + suffix).constData());
            };
            row("replace, keep time") << QStringLiteral("Ersetzen") << running << replace << replaced << true;
            row("append, keep time") << QStringLiteral("Anhängen") << running << QStringList() << appended << true;
            row("replace, discard time") << QStringLiteral("Ersetzen ohne Zeit") << running << both << replaced
                                         << false;
            row("append, discard time") << QStringLiteral("Anhängen ohne Zeit") << running << discard << appended
                                        << false;
        }
    }
    void fill_flagsAndRecording()
    {
        QFETCH(QString, product);
        QFETCH(bool, running);
        QFETCH(QStringList, questions);
        QFETCH(QString, text);
        QFETCH(bool, timesKept);

        Env env;
        const QString projectPath = env.ctx.folder.projectsFolder() + QStringLiteral("Projekt_A.ini");
        testfiles::writeProject(projectPath, kProject);
        const QByteArray projectBefore = testfiles::readBytes(projectPath);
        // A running recording has a start but no stop time yet, so the stop time that is kept is
        // an empty one in these rows.
        if (running) {
            env.ctx.state.recordingShown = true;
            env.ctx.form.edStopp.text.clear();
        }
        const QString stoppBefore = env.ctx.form.edStopp.text;
        // Two answers are queued whatever the row. "append, discard time" spends the first on the
        // discard question and "append, keep time" uses none; which questions really came up is
        // checked through messageTexts().
        env.platform.answer(mrYes); // "&Ersetzen"
        env.platform.answer(mrYes); // "Ja"

        QVERIFY(env.fill.pmgeneralclick(product));

        const forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(env.platform.messageTexts(), questions);
        QCOMPARE(form.mErfassung.text, text);
        QCOMPARE(form.edAufwand.text, QStringLiteral("21,04"));
        QCOMPARE(form.edStk.text, QStringLiteral("2"));
        QCOMPARE(form.cbCategory.selectedText(), QStringLiteral("S: Software"));
        QCOMPARE(form.edStart.text, timesKept ? QStringLiteral("20240311091500") : QString());
        QCOMPARE(form.edStopp.text, timesKept ? stoppBefore : QString());
        // The tick follows the times: it is set when they are discarded and stays off when they
        // are kept.
        QCOMPARE(form.cbOhneBerechnung.checked, !timesKept);
        // the running recording lives on in its file and in the window
        QCOMPARE(env.ctx.state.recordingShown, running);
        QCOMPARE(testfiles::readBytes(projectPath), projectBefore);
    }

    void fill_questionCancelled_changesNothing_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QList<int>>("answers");
        QTest::newRow("replace cancelled") << QStringLiteral("Ersetzen") << QList<int>{mrCancel};
        // Without a queued answer the question counts as closed, which must have the same effect
        // as Cancel.
        QTest::newRow("replace closed without button") << QStringLiteral("Ersetzen") << QList<int>{};
        // The first question is confirmed and the second cancelled. The old text must still be
        // there, so nothing may be written before both answers are in.
        QTest::newRow("discard cancelled after replace")
            << QStringLiteral("Ersetzen ohne Zeit") << QList<int>{mrYes, mrCancel};
    }
    void fill_questionCancelled_changesNothing()
    {
        QFETCH(QString, product);
        QFETCH(QList<int>, answers);
        Env env;
        env.platform.answers = answers;
        // A copy, not a reference: the comparison needs the values from before the click.
        const forms::ProjektForm before = env.ctx.form;

        QVERIFY(!env.fill.pmgeneralclick(product));

        const forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(form.mErfassung.text, before.mErfassung.text);
        QCOMPARE(form.edStart.text, before.edStart.text);
        QCOMPARE(form.edStopp.text, before.edStopp.text);
        QCOMPARE(form.edAufwand.text, before.edAufwand.text);
        QCOMPARE(form.cbCategory.itemIndex, before.cbCategory.itemIndex);
        QCOMPARE(form.cbOhneBerechnung.checked, false);
    }

    void fill_discardAnsweredNo_keepsTimes()
    {
        Env env;
        // One answer is enough, since appending doesn't ask about replacing. No refuses the
        // discard alone: the call still succeeds, and the times stay.
        env.platform.answer(mrNo);
        QVERIFY(env.fill.pmgeneralclick(QStringLiteral("Anhängen ohne Zeit")));
        QCOMPARE(env.ctx.form.edStart.text, QStringLiteral("20240311091500"));
        QCOMPARE(env.ctx.form.edStopp.text, QStringLiteral("20240311101500"));
        QVERIFY(!env.ctx.form.cbOhneBerechnung.checked);
    }

    void fill_appendTwice_addsFourLinesWithoutQuestion()
    {
        Env env;
        env.ctx.form.mErfassung.text = QStringLiteral("Vorher\n"); // a final line break starts no line
        QVERIFY(env.fill.pmgeneralclick(QStringLiteral("Anhängen")));
        QVERIFY(env.fill.pmgeneralclick(QStringLiteral("Anhängen")));
        // Each append adds two lines at the end. The break after Vorher isn't doubled, so no blank
        // line stands between old and new text.
        QCOMPARE(env.ctx.form.mErfassung.text, QStringLiteral("Vorher\nZeile1\nZeile 2\nZeile1\nZeile 2"));
        QVERIFY(env.platform.messages.isEmpty());
    }

    void fill_category_data()
    {
        QTest::addColumn<QString>("product");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<bool>("warned");
        // The product gives a small s and the list item starts with a capital S, so case must not
        // matter; the name is looked up with its plain &.
        QTest::newRow("lower-case letter, name with &")
            << QStringLiteral("Kaffee & Kuchen") << true << QStringLiteral("S: Software") << false;
        QTest::newRow("no category keeps the choice")
            << QStringLiteral("Ohne Kategorie") << true << QStringLiteral("A: Allgemeines") << false;
        // X is a single letter without a list entry: the product is filled in, but the choice A
        // gives way to an empty one.
        QTest::newRow("letter without category")
            << QStringLiteral("Fremde Kategorie") << true << QStringLiteral("") << true;
        // SW is no single letter, so unlike X it leaves the choice at A; both bring up the
        // warning.
        QTest::newRow("two letters keep the choice")
            << QStringLiteral("Langer Buchstabe") << true << QStringLiteral("A: Allgemeines") << true;
        // A product that can't be filled in gives the same warning as an unusable category, but
        // here the call returns false.
        QTest::newRow("product without fields")
            << QStringLiteral("Nur Name") << false << QStringLiteral("A: Allgemeines") << true;
        QTest::newRow("unknown product") << QStringLiteral("Gibt es nicht") << false << QStringLiteral("A: Allgemeines")
                                         << true;
    }
    void fill_category()
    {
        QFETCH(QString, product);
        QFETCH(bool, filled);
        QFETCH(QString, selected);
        QFETCH(bool, warned);
        Env env;

        QCOMPARE(env.fill.pmgeneralclick(product), filled);

        QCOMPARE(env.ctx.form.cbCategory.selectedText(), selected);
        QCOMPARE(env.platform.messageTexts(), warned ? QStringList{kCategoryWarning} : QStringList());
        if (warned)
            QCOMPARE(env.platform.lastMessage()->caption, QStringLiteral("Generelles Problem"));
        // Ties the return value to its effect: the text differs from the old one exactly when the
        // call reports success.
        QCOMPARE(env.ctx.form.mErfassung.text != QStringLiteral("Vorher"), filled);
    }
};

QTEST_GUILESS_MAIN(ProductFillTest)
#include "productfill_test.moc"
