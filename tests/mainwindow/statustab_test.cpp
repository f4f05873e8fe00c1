// The status tab's handler on real project files: what it shows, that it
// takes the project data tab's values as shown, and that it writes nothing.

#include "mainwindow/statustab.h"
#include "windowfixture.h"

#include <QDir>
#include <QtTest>

namespace {

// Puts `data` into the same section as the project name, so it must be plain key lines without a
// section header of its own. `more` follows after a line end and has to open its own section, as
// the callers do with [Erfasst] or [Status].
QString project(const QString &name, const QString &data, const QString &more = QString())
{
    return QStringLiteral("[Projektdaten]\nProjektname=") + name + QStringLiteral("\n") + data + QStringLiteral("\n") +
           more;
}

} // namespace

// Each test builds a local WindowFixture with its own temporary folder, then sets up files and
// fields before calling the handler. The handler is run on the same form that the window filled at
// its start, so what it reads and what it writes can both be checked there.
class StatusTabTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void noProjectSelected_warnsAndLeavesTheFieldsEmpty()
    {
        // With no project file written before the start, the selector has nothing to pick and its
        // index stays at -1, which is the case under test.
        WindowFixture f;
        f.start();
        forms::ProjektForm &form = f.form();
        QCOMPARE(form.cbProjekt.itemIndex, -1);
        // what an earlier showing left behind
        form.edAnzahlAlle.text = QStringLiteral("3");
        form.edVerbleibendesBudget.text = QStringLiteral("12,00 €");
        form.lbProjektstatus.caption = QStringLiteral("Freies Projekt, Kosten/Zeit  (Insgesamt): 50,00 €");
        form.BudgetMeter.visible = true;
        form.lbOverBudget.caption = QStringLiteral("150% »");
        form.lbOverBudget.visible = true;
        // Drops whatever the start itself reported, so the count of 1 below belongs to the handler
        // alone.
        f.platform.messages.clear();

        mainwindow::StatusTab(f.window->context()).tsStatusShow();

        // Checked before first() is called: a failing QCOMPARE leaves the test function, so an
        // empty list is not accessed.
        QCOMPARE(f.platform.messages.size(), 1);
        const ScriptedPlatform::Message &m = f.platform.messages.first();
        QCOMPARE(m.text, QStringLiteral("Es ist kein Projekt ausgewählt!"));
        QCOMPARE(m.caption, QStringLiteral("Uups…"));
        QCOMPARE(m.captions, QStringList{QStringLiteral("Ich wähle eins aus")});
        QCOMPARE(form.edAnzahlAlle.text, QString());
        QCOMPARE(form.edVerbleibendesBudget.text, QString());
        QCOMPARE(form.lbProjektstatus.caption, QStringLiteral("Projektstatus"));
        QVERIFY(!form.BudgetMeter.visible);
        QVERIFY(!form.lbOverBudget.visible);
        // The way without a selection must not create a project file under an empty name either.
        QVERIFY(QDir(f.folder.projectsFolder()).entryList(QDir::Files).isEmpty());
    }

    void rateCheck_fillsTheFieldOnlyInMemory_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("work");
        // Here the missing value is the rate: Satz is empty and takes internersatz, 75,00. One
        // hour of work then comes to 75,00 €, while the budget stays at 1.000,00.
        QTest::newRow("normal project without rate")
            << QStringLiteral("Satz=\nBudget=1.000,00\nFest=0") << QStringLiteral("75,00") << QStringLiteral("1.000,00")
            << QStringLiteral("75,00 €");
        // With Fest=1 the hour is valued by the budget field: 0,00 there is replaced by
        // mindestbudget, 40,00, so one hour gives 40,00 €. Satz keeps its 2.000,00 and does not
        // enter the sum of work.
        QTest::newRow("fixed price with internal rate 0,00")
            << QStringLiteral("Satz=2.000,00\nBudget=0,00\nFest=1") << QStringLiteral("2.000,00")
            << QStringLiteral("40,00") << QStringLiteral("40,00 €");
    }

    void rateCheck_fillsTheFieldOnlyInMemory()
    {
        QFETCH(QString, data);
        QFETCH(QString, rate);
        QFETCH(QString, budget);
        QFETCH(QString, work);
        WindowFixture f;
        f.writeConfig(QStringLiteral("[Allgemein]\ninternersatz=75,00\nmindestbudget=40,00\n"));
        // The one entry runs from 08:00 to 09:00. A full hour makes the expected sum of work equal
        // to the rate that was filled in.
        f.writeProject(QStringLiteral("Alpha"),
                       project(QStringLiteral("Alpha"), data,
                               QStringLiteral("[Erfasst]\n20240311080000=20240311090000,,0,,,Arbeit\n")));
        f.start();
        // Read after the start, so that anything the start may write to either file is not counted
        // against the handler.
        const QByteArray before = testfiles::readBytes(f.projectPath(QStringLiteral("Alpha")));
        const QByteArray config = testfiles::readBytes(f.folder.configPath());
        f.platform.messages.clear();

        mainwindow::StatusTab(f.window->context()).tsStatusShow();

        const forms::ProjektForm &form = f.form();
        QCOMPARE(form.edSatz.text, rate);
        QCOMPARE(form.edBudget.text, budget);
        QCOMPARE(form.edSummeArbeit.text, work);
        // Comparing the whole list also proves that the message comes once. The line breaks inside
        // it are bare carriage returns.
        QCOMPARE(f.platform.messageTexts(),
                 QStringList{QStringLiteral("Im Projekt ist kein Stundensatz festgelegt.\r\rTemporär wird der "
                                            "festgelegte Mindestsatz verwendet.")});
        QCOMPARE(f.platform.messages.first().caption, QStringLiteral("Uups…"));
        QCOMPARE(f.platform.messages.first().captions, QStringList{QStringLiteral("&Verstanden")});
        // The substituted rate stands in the form but must reach neither the project file nor the
        // configuration, which is why raw bytes are compared and not parsed values.
        QCOMPARE(testfiles::readBytes(f.projectPath(QStringLiteral("Alpha"))), before);
        QCOMPARE(testfiles::readBytes(f.folder.configPath()), config);
    }

    void runningRecording_bufferIsCounted()
    {
        WindowFixture f;
        // Active holds the start stamp of the second entry, which marks that entry as the running
        // one. Its start and end are equal, so it has no length yet.
        f.writeProject(QStringLiteral("Alpha"),
                       project(QStringLiteral("Alpha"), QStringLiteral("Satz=60,00\nTeiler=0"),
                               QStringLiteral("[Status]\nActive=20240311090000\n\n"
                                              "[Erfasst]\n20240311080000=20240311083000,,0,,,fertig\n"
                                              "20240311090000=20240311090000,,0,,,läuft\n")));
        f.start();
        // Precondition: the start has to have recognised the running recording, or the counts
        // below would test an ordinary project.
        QVERIFY(f.window->state().recordingShown);

        mainwindow::StatusTab(f.window->context()).tsStatusShow();

        const forms::ProjektForm &form = f.form();
        // The running entry counts as an entry, 2 in both fields, but adds no time: 0:30 comes
        // from the first entry, 08:00 to 08:30.
        QCOMPARE(form.edAnzahlAlle.text, QStringLiteral("2"));
        QCOMPARE(form.edAnzahlAbrechnen.text, QStringLiteral("2"));
        QCOMPARE(form.edZeitAbrechnen.text, QStringLiteral("0:30"));
    }

    void shownValues_areUsedInsteadOfTheStoredOnes()
    {
        WindowFixture f;
        // The stored values are chosen to give other results than the shown ones: 20 minutes at
        // 60,00 without rounding would be 20,00 € of work. The second entry has no length but an
        // amount of 100,00, so it counts as expense and not as work.
        f.writeProject(QStringLiteral("Alpha"),
                       project(QStringLiteral("Alpha"),
                               QStringLiteral("Satz=60,00\nBudget=1.000,00\nTeiler=0\nNurZeit=0\nFest=0"),
                               QStringLiteral("[Erfasst]\n20240311080000=20240311082000,,0,,,Arbeit\n"
                                              "20240311090000=20240311090000,,0,\"100,00\",,Material\n")));
        f.start();
        const QByteArray before = testfiles::readBytes(f.projectPath(QStringLiteral("Alpha")));
        forms::ProjektForm &form = f.form();
        // These fields are changed after the start has loaded the file, and nothing is saved, so
        // form and file now disagree in four values.
        form.edSatz.text = QStringLiteral("120,00");
        form.edBudget.text = QStringLiteral("500,00");
        form.cbTeiler.itemIndex = 3; // 30 minutes
        form.cbBudgetTimeOnly.checked = true;
        f.platform.messages.clear();

        mainwindow::StatusTab(f.window->context()).tsStatusShow();

        // 20 minutes are rounded up to the shown step of 30. Half an hour at the shown 120,00
        // gives 60,00 € of work, and the 100,00 € of expense bring the project to 160,00 €.
        QCOMPARE(form.edZeitAbrechnen.text, QStringLiteral("0:30"));
        QCOMPARE(form.edSummeArbeit.text, QStringLiteral("60,00 €"));
        QCOMPARE(form.edSummeAufwand.text, QStringLiteral("100,00 €"));
        QCOMPARE(form.edSummeProjekt.text, QStringLiteral("160,00 €"));
        QCOMPARE(form.lbProjektstatus.caption, QStringLiteral("Freies Projekt, nur Zeit  (Insgesamt): 500,00 €"));
        QCOMPARE(form.edVerbleibendesBudget.caption, QStringLiteral("Restbuget (Zeit)"));
        // The checked box lets work alone use up the budget: 500,00 - 60,00 = 440,00. If the
        // expense counted as well, 340,00 would remain.
        QCOMPARE(form.edVerbleibendesBudget.text, QStringLiteral("440,00 €"));
        QVERIFY(form.edVerbleibendesBudget.visible);
        QVERIFY(form.BudgetMeter.visible);
        // The meter runs in whole units of money up to the shown budget and stands at what
        // remains, not at what is used.
        QCOMPARE(form.BudgetMeter.maximum, 500);
        QCOMPARE(form.BudgetMeter.value, 440);
        QCOMPARE(form.BudgetMeter.colour, QStringLiteral("#008000"));
        QVERIFY(!form.lbOverBudget.visible);
        // The handler must leave the user's unsaved input as it is, and a rate that is present
        // must not bring up the warning about a missing one.
        QCOMPARE(form.edSatz.text, QStringLiteral("120,00"));
        QVERIFY(f.platform.messages.isEmpty());
        QCOMPARE(testfiles::readBytes(f.projectPath(QStringLiteral("Alpha"))), before);
    }

    void overrunThenProjectWithoutBudget_leavesNoMeterBehind()
    {
        WindowFixture f;
        // The open entry lasts from 08:00 to 12:10. The invoice is spread over three places: its
        // title in the Rechnung list, its own rate and Teiler in [Rechnung 1], and its entries in
        // the section named by the full title.
        f.writeProject(QStringLiteral("Alpha"),
                       project(QStringLiteral("Alpha"),
                               QStringLiteral("Satz=60,00\nBudget=100,00\nTeiler=0\n"
                                              "Rechnung=Neue,\"Rechnung 1 vom 01.03.2024\""),
                               QStringLiteral("[Erfasst]\n20240311080000=20240311121000,,0,,,Arbeit\n\n"
                                              "[Rechnung 1]\nSatz=60,00\nTeiler=1\n\n"
                                              "[Rechnung 1 vom 01.03.2024]\n"
                                              "20240301080000=20240301083000,,0,,,alt\n")));
        // Beta has neither budget nor entries, so whatever the meter or the fields still show
        // after the change would stem from Alpha.
        f.writeProject(QStringLiteral("Beta"), project(QStringLiteral("Beta"), QStringLiteral("Satz=60,00")));
        f.start();
        f.choose(QStringLiteral("Alpha"));
        // One handler object and one form serve both projects. A fresh pair for Beta would hide
        // values left behind by the first call.
        mainwindow::StatusTab tab(f.window->context());
        forms::ProjektForm &form = f.form();

        tab.tsStatusShow();

        // 250 minutes open and 30 invoiced against 100,00
        QCOMPARE(form.edBereitsAbgerechnet.text, QStringLiteral("30,00 €"));
        // 100,00 - 250,00 - 30,00 = -180,00: invoiced work uses up the budget just as open work
        // does.
        QCOMPARE(form.edVerbleibendesBudget.text, QStringLiteral("-180,00 €"));
        // Below zero the meter does not follow the remainder: it is shown full and red without its
        // own percentage, and the label beside it carries the number.
        QCOMPARE(form.BudgetMeter.value, 100);
        QCOMPARE(form.BudgetMeter.percent, 100);
        QVERIFY(!form.BudgetMeter.percentShown);
        QCOMPARE(form.BudgetMeter.colour, QStringLiteral("#FF0000"));
        // The percentage is the overrun measured against the budget, 180,00 of 100,00, and not the
        // 280% that were used in total.
        QCOMPARE(form.lbOverBudget.caption, QStringLiteral("180% »"));
        QVERIFY(form.lbOverBudget.visible);

        f.choose(QStringLiteral("Beta"));
        tab.tsStatusShow();

        // A project without invoices shows a dash here and not 0,00 €.
        QCOMPARE(form.edBereitsAbgerechnet.text, QStringLiteral("–"));
        QCOMPARE(form.lbProjektstatus.caption, QStringLiteral("Projekt ohne Budget"));
        // The text is emptied as well as hidden, so Alpha's -180,00 € cannot reappear when the
        // field is next made visible.
        QCOMPARE(form.edVerbleibendesBudget.text, QString());
        QVERIFY(!form.edVerbleibendesBudget.visible);
        QVERIFY(!form.BudgetMeter.visible);
        QVERIFY(!form.lbOverBudget.visible);
    }
};

// No GUI application is created: the form is read and set through plain members, with the scripted
// platform in place of real windows.
QTEST_GUILESS_MAIN(StatusTabTest)
#include "statustab_test.moc"
