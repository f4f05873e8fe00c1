/*
 * Checks how the report form's check boxes, captions and date picker react to the date limit, the
 * offer, the test print and the choice of an invoice. Each test builds its own Env, whose options
 * and document list work on the one form inside ctx. A test changes that form through a setter, a
 * selection or a direct write to a field, then reads the fields back. The clock comes from the
 * scripted platform, so the proposed dates do not depend on the day of the run.
 */
#include "documents/documentlist.h"
#include "documents/reportoptions.h"
#include "forms/projektcontext.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kUntil = QStringLiteral(" bis…");

class Env final
{
public:
    // Members are built in the order of their declaration below: dir and platform come before ctx,
    // which takes both, and ctx comes before options and list. Reordering the declarations would
    // hand over objects that are not built yet.
    Env() : ctx(platform, records::DataFolder(dir.path())), options(ctx), list(ctx, options)
    {
        ctx.form.cbAbgerechnet.items = {QStringLiteral("Neue"), QStringLiteral("Rechnung 2024035 vom 12.03.2024")};
        ctx.form.cbAbgerechnet.itemIndex = 0;
    }
    Env(const Env &) = delete;
    Env &operator=(const Env &) = delete;

    // Sets the index first and then calls the handler, which takes no argument and so has to find
    // the new choice in the form.
    void select(int index)
    {
        ctx.form.cbAbgerechnet.itemIndex = index;
        list.cbabgerechnetchange();
    }
    QStringList captions() const
    {
        const forms::ProjektForm &form = ctx.form;
        return {form.btReport.caption, form.btInvoice.caption, form.btAuslagen.caption, form.btExcel.caption};
    }

    QTemporaryDir dir;
    ScriptedPlatform platform;
    forms::ProjektContext ctx;
    documents::ReportOptions options;
    documents::DocumentList list;
};

// Same order as captions(). The first three gain kUntil under a date limit, the export at index 3
// does not.
const QStringList kPlainCaptions = {QStringLiteral("&Statusbericht"), QStringLiteral("&Rechnung erzeugen"),
                                    QStringLiteral("&Auslagen"), QStringLiteral("&Export")};

} // namespace

class ReportOptionsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Index 0 is "Neue", 1 the stored invoice and -1 no selection, which must give the same result
    // as 0.
    void cbabgerechnetchange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("dateLimitEnabled");
        QTest::addColumn<bool>("testChecked");
        QTest::addColumn<bool>("newOptionsEnabled");
        QTest::addColumn<bool>("updateShown");
        QTest::newRow("Neue after a stored invoice") << 1 << 0 << true << true << true << false;
        QTest::newRow("no item counts as Neue") << 1 << -1 << true << true << true << false;
        QTest::newRow("a stored invoice after Neue") << 0 << 1 << false << false << false << true;
    }
    void cbabgerechnetchange()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, dateLimitEnabled);
        QFETCH(bool, testChecked);
        QFETCH(bool, newOptionsEnabled);
        QFETCH(bool, updateShown);
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        env.select(from);
        // what the user may have set on the earlier selection
        if (from == 0) {
            // Changes captions, picker and offer beforehand, so that the move to the stored
            // invoice has something to take back.
            env.options.setDateLimit(true);
            env.options.setAngebot(true);
        } else {
            form.cbBeschreibungUpdate.checked = true;
        }

        env.select(to);
        QVERIFY(!form.ckDateLimit.checked);
        QCOMPARE(form.ckDateLimit.enabled, dateLimitEnabled);
        QVERIFY(!form.DatePicker.visible);
        QCOMPARE(env.captions(), kPlainCaptions);
        QCOMPARE(form.cbTestrechnung.checked, testChecked);
        QCOMPARE(form.cbTestrechnung.enabled, newOptionsEnabled);
        QVERIFY(!form.cbAngebot.checked);
        QCOMPARE(form.cbAngebot.enabled, newOptionsEnabled);
        // In the row that starts at "Neue" the offer had disabled this box, so the change of
        // selection must enable it again.
        QVERIFY(form.cbPaid.enabled);
        // "&Update" is offered unchecked; "Neue" takes back a check
        QVERIFY(!form.cbBeschreibungUpdate.checked);
        QCOMPARE(form.cbBeschreibungUpdate.enabled, updateShown);
        QCOMPARE(form.cbBeschreibungUpdate.visible, updateShown);
    }

    void ckDateLimitClick_proposesLastDayOfPreviousMonth_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("proposed");
        // The proposal equals today minus its day of the month: 14 March 2024 less 14 days is 29
        // February.
        QTest::newRow("leap year") << QDate(2024, 3, 14) << QDate(2024, 2, 29);
        QTest::newRow("common year") << QDate(2023, 3, 14) << QDate(2023, 2, 28);
        QTest::newRow("1 January") << QDate(2024, 1, 1) << QDate(2023, 12, 31);
        // Going back one month by date alone would give 30 March here, not the month's last day.
        QTest::newRow("last day of a month") << QDate(2024, 4, 30) << QDate(2024, 3, 31);
    }
    void ckDateLimitClick_proposesLastDayOfPreviousMonth()
    {
        QFETCH(QDate, today);
        QFETCH(QDate, proposed);
        Env env;
        // The clock has to be set before the limit is switched on, because that call fills in the
        // date.
        env.platform.setNow(QDateTime(today, QTime(9, 15)));
        env.options.setDateLimit(true);
        QCOMPARE(env.ctx.form.DatePicker.date, proposed);
        QVERIFY(env.ctx.form.DatePicker.enabled);
        QVERIFY(env.ctx.form.DatePicker.visible);
    }

    void ckDateLimitClick_onOffOn_restoresCaptionsAndProposesAgain()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        QCOMPARE(env.captions(), kPlainCaptions);

        env.options.setDateLimit(true);
        QCOMPARE(env.captions(), (QStringList{kPlainCaptions.at(0) + kUntil, kPlainCaptions.at(1) + kUntil,
                                              kPlainCaptions.at(2) + kUntil, kPlainCaptions.at(3)}));
        // Stands for a date picked by the user; switching the limit off and on must replace it
        // with the proposal.
        form.DatePicker.date = QDate(2024, 1, 15);

        env.options.setDateLimit(false);
        QCOMPARE(env.captions(), kPlainCaptions);
        QVERIFY(!form.DatePicker.enabled);
        QVERIFY(!form.DatePicker.visible);

        env.options.setDateLimit(true);
        QCOMPARE(form.btInvoice.caption, kPlainCaptions.at(1) + kUntil);
        // Relies on the scripted platform's initial clock lying in March 2024, as this test sets
        // no time.
        QCOMPARE(form.DatePicker.date, QDate(2024, 2, 29));
    }

    void offer_isNoTestPrintAndCannotBePaid()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        form.cbPaid.checked = true;
        // The test print is already checked in a fresh Env, before any selection or setter has
        // run.
        QVERIFY(form.cbTestrechnung.checked);

        env.options.setAngebot(true);
        QVERIFY(!form.cbTestrechnung.checked);
        QVERIFY(!form.cbPaid.checked);
        QVERIFY(!form.cbPaid.enabled);

        // choosing the test print again drops the offer
        env.options.setTestrechnung(true);
        QVERIFY(!form.cbAngebot.checked);
        QVERIFY(form.cbPaid.enabled);

        // Switching the offer on and off again must lead back to the test print, not leave both
        // boxes unchecked.
        env.options.setAngebot(true);
        env.options.setAngebot(false);
        QVERIFY(form.cbTestrechnung.checked);
        QVERIFY(form.cbPaid.enabled);
    }
};

// No GUI application is needed, since the form's controls are read and written as plain fields.
QTEST_GUILESS_MAIN(ReportOptionsTest)
#include "reportoptions_test.moc"
