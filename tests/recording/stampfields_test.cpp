/*
 * Calls the handlers of the Start and Stopp fields directly, without a window, and checks the
 * field texts, captions and duration label they leave in the form. The fields object and the test
 * share the form through one context. A test presets stamps there, calls a handler and reads the
 * result back. Dialogs run through the scripted platform, where a callback plays the user, and
 * queued answers settle questions. Assigning a text does not refresh the duration by itself, so
 * the label changes only when a handler has run.
 */
#include "forms/projektcontext.h"
#include "recording/stampfields.h"
#include "recording/tfzeitstellen.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"

#include <QTest>

using recording::StampField;
using recording::StampFields;
using recording::StampKey;

namespace {

// Stamps are fourteen digits, year to second, so this one is 11.03.2024, 09:00:00. The pair lies
// exactly one hour apart.
const QString kNine = QStringLiteral("20240311090000");
const QString kTen = QStringLiteral("20240311100000");

struct Env final
{
    // These tests read and write no project file, so the data folder need not exist. The platform
    // is declared before ctx and ctx before fields, because each is constructed from the one
    // before it.
    Env() : ctx(platform, records::DataFolder(QStringLiteral("/nonexistent"))), fields(ctx) {}
    ScriptedPlatform platform;
    forms::ProjektContext ctx;
    StampFields fields;
};

} // namespace

// The protected Start and Stopp fields: keys, context menu, the dialog
// opened from it, hints, checks on leaving and the duration label.
class StampFieldsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<bool>("alt");
        QTest::addColumn<StampKey>("verdict");
        // Even digits are refused. A stamp gets into the field through the menu and its dialog,
        // not by typing.
        QTest::newRow("digit typed") << int(Qt::Key_5) << false << false << false << StampKey::Swallow;
        QTest::newRow("letter typed") << int(Qt::Key_A) << false << false << false << StampKey::Swallow;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << false << false << false << StampKey::Swallow;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << false << false << false << StampKey::Swallow;
        QTest::newRow("Space opens the menu") << int(Qt::Key_Space) << false << false << false << StampKey::ShowMenu;
        QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << false << false << false << StampKey::MoveNext;
        QTest::newRow("Return moves on") << int(Qt::Key_Return) << false << false << false << StampKey::MoveNext;
        QTest::newRow("keypad Enter moves on") << int(Qt::Key_Enter) << false << false << false << StampKey::MoveNext;
        // Modifiers count as well as the key. Tab alone moves on and Space alone opens the menu,
        // but with Shift or Alt held the same keys are swallowed.
        QTest::newRow("Shift+Tab") << int(Qt::Key_Tab) << true << false << false << StampKey::Swallow;
        QTest::newRow("Ctrl+V pastes nothing") << int(Qt::Key_V) << false << true << false << StampKey::Swallow;
        QTest::newRow("Alt+Space") << int(Qt::Key_Space) << false << false << true << StampKey::Swallow;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, shift);
        QFETCH(bool, ctrl);
        QFETCH(bool, alt);
        QFETCH(StampKey, verdict);
        // The verdict depends on nothing but the key and its modifiers, so the function is called
        // without an object. The braces fill the modifiers in the order Shift, Ctrl, Alt.
        QCOMPARE(StampFields::edstartkeydown(key, {shift, ctrl, alt}), verdict);
    }

    void menu_loeschenAndJetzt_setTheFieldAndTheDuration()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        form.edStart.text = kNine;
        form.edStopp.text = kTen;
        // The two texts were assigned directly, so the label has to be brought up to date by hand
        // once. The menu handlers below do it themselves.
        env.fields.erfchangetime();
        QCOMPARE(form.lbSumTime.caption, QStringLiteral("1:00 h"));

        env.fields.pmZLeerenClick(StampField::Start);
        QVERIFY(form.edStart.text.isEmpty());
        QCOMPARE(form.edStopp.text, kTen);
        // "00:00 h" with two leading digits is shown when a stamp is missing. A real duration of
        // zero reads "0:00 h", so the two cases can be told apart.
        QCOMPARE(form.lbSumTime.caption, QStringLiteral("00:00 h"));

        env.fields.pmzJetztClick(StampField::Start);
        QCOMPARE(form.edStart.text, QStringLiteral("20240311091500"));
        // The scripted clock stands at 09:15, which leaves 45 minutes until the Stopp at 10:00.
        QCOMPARE(form.lbSumTime.caption, QStringLiteral("0:45 h"));
    }

    // "&Bearbeiten" on an empty Stopp opens the dialog at the current time;
    // "&Setzen" with an empty Start fills both with the same value.
    void bearbeiten_emptyStopp_setsStartAndStopp()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        QDateTime shown;
        // The callback runs while pmzBearbeitenClick is still on the stack, so capturing the local
        // variable by reference is valid. It notes the preset date and time before it confirms
        // them unchanged.
        env.platform.zeitstellen([&shown](recording::TfZeitstellen &dialog) {
            shown = QDateTime(dialog.form().t1.date, dialog.form().t2.time);
            dialog.btOKClick();
        });

        env.fields.pmzBearbeitenClick(StampField::Stopp);

        QCOMPARE(env.platform.dialogCaptions, QStringList(QStringLiteral("Stopp einstellen")));
        QCOMPARE(shown, env.platform.clock);
        QCOMPARE(form.edStart.text, QStringLiteral("20240311091500"));
        QCOMPARE(form.edStopp.text, QStringLiteral("20240311091500"));
        QCOMPARE(form.lbSumTime.caption, QStringLiteral("0:00 h"));
    }

    void bearbeiten_stopBeforeStart_answers_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("stopp");
        QTest::addColumn<QString>("duration");
        QTest::newRow("Stopp=Start") << int(platform::mrYes) << kTen << QStringLiteral("0:00 h");
        // The inverted pair 10:00 to 09:00 still shows one hour, so the label gives the distance
        // between the stamps without a sign.
        QTest::newRow("Ignorieren keeps the inverted pair")
            << int(platform::mrIgnore) << kNine << QStringLiteral("1:00 h");
        // the user corrects nothing and leaves with "&Abbruch"
        QTest::newRow("Korrigieren, then Abbruch") << int(platform::mrNo) << QString() << QStringLiteral("00:00 h");
    }
    void bearbeiten_stopBeforeStart_answers()
    {
        QFETCH(int, answer);
        QFETCH(QString, stopp);
        QFETCH(QString, duration);
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        form.edStart.text = kTen;
        env.platform.answer(answer);
        env.platform.zeitstellen([](recording::TfZeitstellen &dialog) {
            // Date and time sit in separate controls. Together they give 11.03.2024, 09:00, one
            // hour before the Start, and btOKClick therefore has to ask.
            dialog.form().t2.time = QTime(9, 0);
            dialog.form().t1.date = QDate(2024, 3, 11);
            dialog.btOKClick();
            // A modal result of zero means the dialog is still open, which happens after
            // "Korrigieren". Cancelling then ends it and leaves Stopp empty, as it was before. The
            // other two answers have already closed the dialog.
            if (dialog.modalResult() == 0)
                dialog.btCancelClick();
        });

        env.fields.pmzBearbeitenClick(StampField::Stopp);

        QCOMPARE(form.edStart.text, kTen);
        QCOMPARE(form.edStopp.text, stopp);
        QCOMPARE(form.lbSumTime.caption, duration);
    }

    void hint_showsTheStampWhileTheMouseRests()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        form.edStart.text = kNine;

        env.fields.edStartMouseEnter();
        env.fields.edStoppMouseEnter();
        QCOMPARE(form.edStart.caption, QStringLiteral("11.03.2024, 09:00:00"));
        QCOMPARE(form.edStopp.caption, QStringLiteral("St&opp")); // empty: no hint

        // the dialog opened meanwhile is named after the shown time
        env.fields.pmzBearbeitenClick(StampField::Start);
        // The title is built from the field's current caption, so the hint appears in it. Without
        // a hint the same dialog is called "Stopp einstellen", with the ampersand removed.
        QCOMPARE(env.platform.dialogCaptions, QStringList(QStringLiteral("11.03.2024, 09:00:00 einstellen")));

        env.fields.edStartMouseLeave();
        // Leaving must bring back the original caption including its ampersand, which marks the
        // keyboard shortcut.
        QCOMPARE(form.edStart.caption, QStringLiteral("St&art"));
    }

    void leaving_invalidStamp_warnsAndKeepsTheFocus_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        // An empty field is accepted, so a user can pass through it without entering a time.
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("valid") << kNine << false;
        // Ten digits reach only to the hour.
        QTest::newRow("too short") << QStringLiteral("2024031109") << true;
        // This one has the full fourteen digits but names 30 February, so checking the length
        // alone would let it through.
        QTest::newRow("no such date") << QStringLiteral("20240230090000") << true;
    }
    void leaving_invalidStamp_warnsAndKeepsTheFocus()
    {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        Env env;
        env.ctx.form.edStopp.text = text;

        // One exit handler serves both fields, and the argument tells it which one to check and to
        // send the focus back to.
        env.fields.edstartexit(StampField::Stopp);

        QCOMPARE(env.platform.beeps, refused ? 1 : 0);
        QCOMPARE(env.ctx.form.focusControl, refused ? QStringLiteral("edStopp") : QString());
        if (refused) {
            const ScriptedPlatform::Message &warning = env.platform.messages.first();
            QCOMPARE(warning.text, QStringLiteral("Ungültige(r) Zeitstempel.\rBitte prüfen."));
            QCOMPARE(warning.caption, QStringLiteral("Generelles Problem"));
        }
        // The refused text is not cleared or corrected, so the user can see what was wrong.
        QCOMPARE(env.ctx.form.edStopp.text, text);
    }

    void entering_copiesStartIntoEmptyStoppAndKeepsTheLoadedKey()
    {
        Env env;
        forms::ProjektForm &form = env.ctx.form;
        form.edStart.text = kNine;

        // Start is entered first, as a user tabbing through would do. Afterwards its stamp is held
        // as the key of the loaded entry.
        env.fields.edstartenter();
        env.fields.edstoppenter();

        QCOMPARE(env.ctx.state.loadedEntryKey, kNine);
        QCOMPARE(form.edStopp.text, kNine);
        // Start and Stopp are now equal, which is a real duration of zero and not a missing stamp.
        QCOMPARE(form.lbSumTime.caption, QStringLiteral("0:00 h"));

        // Entering again with 10:00 in the field must not copy 09:00 over it. Only an empty Stopp
        // is filled.
        form.edStopp.text = kTen;
        env.fields.edstoppenter();
        QCOMPARE(form.edStopp.text, kTen);
    }
};

// The main function starts without a graphical interface, which is enough because the form is
// plain state. The moc include below is needed since the test class is declared in a source file
// and not in a header.
QTEST_GUILESS_MAIN(StampFieldsTest)
#include "stampfields_test.moc"
