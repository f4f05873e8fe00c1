// The mail links: the encoded mailto text, the customer's mail from the
// project data tab and the contact label.

#include "mainwindow/maillink.h"
#include "windowfixture.h"

#include <QtTest>

// mailLink() is checked alone, as a function from three texts to one link, without a window. The
// other two tests go through the window and compare the list of opened links, so a missing, an
// extra or a reordered link fails.
class MailLinksTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void mailLink_data();
    void mailLink();
    void pmEMailSendenClick_data();
    void pmEMailSendenClick();
    void copyURL_hoverAndClick();
};

// The links are compared literally: upper case hex digits, subject before body, and both fields
// present even when their text is empty.
void MailLinksTest::mailLink_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("link");

    QTest::newRow("plain") << QStringLiteral("kunde@example.com") << QStringLiteral("Auftrag42")
                           << QStringLiteral("Hallo")
                           << QStringLiteral("mailto:kunde@example.com?subject=Auftrag42&body=Hallo");
    // A bare & would end the subject and begin another field, so it has to become %26.
    QTest::newRow("ampersand stays in the subject")
        << QStringLiteral("a@b.de") << QStringLiteral("A&B") << QStringLiteral("x")
        << QStringLiteral("mailto:a@b.de?subject=A%26B&body=x");
    // The percent sign is encoded too (100% becomes 100%25), or a mail program would read it as
    // the start of an escape. Blanks become %20, not a plus sign.
    QTest::newRow("question mark, hash, percent")
        << QStringLiteral("a@b.de") << QStringLiteral("Was? #3 zu 100%") << QStringLiteral("a=b")
        << QStringLiteral("mailto:a@b.de?subject=Was%3F%20%233%20zu%20100%25&body=a%3Db");
    // Each byte of the UTF-8 form gets its own escape: ö is the two bytes C3 B6, the low opening
    // quote the three bytes E2 80 9E.
    QTest::newRow("quotes and umlauts as UTF-8")
        << QStringLiteral("a@b.de") << QStringLiteral("„Größe“ \"x\"") << QStringLiteral("Sehr geehrte Frau Müller,")
        << QStringLiteral("mailto:a@b.de?subject=%E2%80%9EGr%C3%B6%C3%9Fe%E2%80%9C%20%22x%22"
                          "&body=Sehr%20geehrte%20Frau%20M%C3%BCller%2C");
    // The outer blanks are trimmed and ?, = and & are encoded while @ stays, so the cc part
    // remains text of the address and the only fields are subject and body.
    QTest::newRow("address cannot add fields")
        << QStringLiteral(" a@b.de?cc=c@d.de&x ") << QStringLiteral("S") << QString()
        << QStringLiteral("mailto:a@b.de%3Fcc%3Dc@d.de%26x?subject=S&body=");
    // The line feed becomes a single %0A with no carriage return added, and the empty subject
    // still leaves "subject=" in the link.
    QTest::newRow("line break in the body")
        << QStringLiteral("a@b.de") << QString() << QStringLiteral("Zeile 1\nZeile 2")
        << QStringLiteral("mailto:a@b.de?subject=&body=Zeile%201%0AZeile%202");
}

void MailLinksTest::mailLink()
{
    QFETCH(QString, address);
    QFETCH(QString, subject);
    QFETCH(QString, body);
    QFETCH(QString, link);
    QCOMPARE(mainwindow::mailLink(address, subject, body), link);
}

void MailLinksTest::pmEMailSendenClick_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("link"); // empty: no mail

    QTest::newRow("order reference is the subject")
        << QStringLiteral("k@x.de") << QStringLiteral("A&B 7")
        << QStringLiteral("mailto:k@x.de?subject=A%26B%207&body=Hallo%20Frau%20K%C3%B6nig");
    // An order of one blank counts as empty, so the subject falls back to the project name set in
    // the test, "Alpha & Co", encoded as Alpha%20%26%20Co.
    QTest::newRow("blank order: the project name")
        << QStringLiteral("k@x.de") << QStringLiteral(" ")
        << QStringLiteral("mailto:k@x.de?subject=Alpha%20%26%20Co&body=Hallo%20Frau%20K%C3%B6nig");
    QTest::newRow("no address") << QString() << QStringLiteral("X") << QString();
    QTest::newRow("blank address") << QStringLiteral(" ") << QStringLiteral("X") << QString();
}

void MailLinksTest::pmEMailSendenClick()
{
    QFETCH(QString, address);
    QFETCH(QString, order);
    QFETCH(QString, link);

    WindowFixture f;
    f.start();
    // The fields are set on the form after start() and never saved, so the link has to come from
    // what the form shows and not from a project file.
    f.form().edEMailAdresse.text = address;
    f.form().edAuftrag.text = order;
    f.form().edProjektname.text = QStringLiteral("Alpha & Co");
    f.form().edBriefanrede.text = QStringLiteral("Hallo Frau König");
    f.window->pmEMailSendenClick();

    // Without an address the list must be empty: no link is opened, not even one without a
    // recipient.
    QCOMPARE(f.platform.openedUrls, link.isEmpty() ? QStringList() : QStringList{link});
}

void MailLinksTest::copyURL_hoverAndClick()
{
    WindowFixture f;
    f.start();
    f.window->copyURLMouseEnter();
    QVERIFY(f.form().copyURL.bold);
    f.window->copyURLMouseLeave();
    QVERIFY(!f.form().copyURL.bold);

    // This click comes before a support address is configured and gives the built-in one. The
    // address written next takes effect at the second click without a restart, so it has to be
    // read at the click and not kept from the start.
    f.window->copyURLClick();
    f.writeConfig(QStringLiteral("[Allgemein]\nsupportadresse=fragen@beispiel.de\n"));
    f.window->copyURLClick();
    const QString mail = QStringLiteral("?subject=Frage%20zur%20Horalis&body=Ihre%20Frage%2FAnmerkung%3F");
    QCOMPARE(f.platform.openedUrls, QStringList({QStringLiteral("mailto:hilfe@horalis.example") + mail,
                                                 QStringLiteral("mailto:fragen@beispiel.de") + mail}));
}

QTEST_GUILESS_MAIN(MailLinksTest)
#include "maillinks_test.moc"
