// The console platform: what it prints, how it answers, and when it counts
// an action as ended at a message.

#include "platform/consoleplatform.h"

#include <QTest>

using platform::ConsolePlatform;
using platform::MsgButton;
using platform::MsgType;

// Drives a ConsolePlatform that prints into a local QString, so the notice and question tests can
// compare the exact text, the returned button and the failed() flag. A one-button notice returns
// that button, and its type alone decides whether the action failed. A question is matched by its
// text against rules given earlier through answer(); without a match it is cancelled. Each test
// builds its own console, so rules and the failed flag do not carry over.
class ConsolePlatformTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void notice_printedAndJudgedByType_data()
    {
        QTest::addColumn<MsgType>("type");
        QTest::addColumn<bool>("failed");
        QTest::newRow("warning ends the action") << MsgType::Warning << true;
        QTest::newRow("error ends the action") << MsgType::Error << true;
        QTest::newRow("information does not") << MsgType::Information << false;
        QTest::newRow("confirmation does not") << MsgType::Confirmation << false;
    }

    void notice_printedAndJudgedByType()
    {
        QFETCH(MsgType, type);
        QFETCH(bool, failed);
        QString printed;
        QTextStream stream(&printed);
        ConsolePlatform console(stream);

        // Mixed line ends go in: each lone \r becomes one newline, so \r\r leaves a blank line,
        // while \r\n counts as a single break. The title and the caption "Verstanden" are passed
        // but must not be printed.
        const int result = console.mymessagedlg(QStringLiteral("Erste Zeile\r\rDritte\r\nVierte"), type, MsgButton::Yes,
                                                {QStringLiteral("&Verstanden")}, QStringLiteral("Generelles Problem"));

        QCOMPARE(result, int(platform::mrYes));
        QCOMPARE(printed, QStringLiteral("Erste Zeile\n\nDritte\nVierte\n"));
        QCOMPARE(console.failed(), failed);
    }

    void question_answeredByRule()
    {
        QString printed;
        QTextStream stream(&printed);
        ConsolePlatform console(stream);
        console.answer(QStringLiteral("Frage?"), platform::mrNo);

        const int result = console.mymessagedlg(QStringLiteral("Frage?"), MsgType::Confirmation,
                                                MsgButton::Yes | MsgButton::No | MsgButton::Abort, {},
                                                QStringLiteral("Entscheidung erforderlich"));

        QCOMPARE(result, int(platform::mrNo));
        QVERIFY(printed.isEmpty());
        QVERIFY(!console.failed());
    }

    void question_withoutRule_closedAndFailed()
    {
        QString printed;
        QTextStream stream(&printed);
        ConsolePlatform console(stream);
        // A rule exists, but for another text, so having some rule is not enough to answer this
        // question.
        console.answer(QStringLiteral("Eine andere Frage?"), platform::mrYes);

        const int result =
            console.mymessagedlg(QStringLiteral("Als Notiz speichern?\r(Zeit fehlt)"), MsgType::Confirmation,
                                 MsgButton::Yes | MsgButton::No, {}, QStringLiteral("Wie ablegen"));

        // The result is mrCancel although only Yes and No were offered, so callers must cope with
        // an answer outside their own button set.
        QCOMPARE(result, int(platform::mrCancel));
        QCOMPARE(printed, QStringLiteral("Unerwartete Rückfrage, abgebrochen:\nAls Notiz speichern?\n(Zeit fehlt)\n"));
        QVERIFY(console.failed());
    }

    void clock_pinned()
    {
        QString printed;
        QTextStream stream(&printed);
        ConsolePlatform console(stream);
        const QDateTime moment(QDate(2024, 3, 11), QTime(9, 15, 0));

        console.setNow(moment);

        QCOMPARE(console.now(), moment);
    }
};

QTEST_GUILESS_MAIN(ConsolePlatformTest)
#include "consoleplatform_test.moc"
