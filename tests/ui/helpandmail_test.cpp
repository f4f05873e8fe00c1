// F1, the contact label and the e-mail field's menu, through the real
// window (offscreen) with a scripted platform.

#include "windowfixture.h"

#include <memory>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class HelpAndMailTest : public QObject
{
    Q_OBJECT

private:
    // Stands in for the system's temporary folder, apart from the data folder. It belongs to the
    // test object, so the tests of one run share it, while m_window is built anew for each.
    QTemporaryDir m_runtime;
    std::unique_ptr<WindowFixture> m_window;

private Q_SLOTS:
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        m_window->write(QStringLiteral("Projekte/Alpha.ini"),
                        QStringLiteral("[Projektdaten]\nProjektname=Alpha\nEMail=k@x.de\n"
                                       "Auftrag=A&B\nAnrede=Hallo\n\n[Status]\nlast=1\n\n"));
        // Has to be set before F1 is pressed, as the platform's tempFolder() returns this path.
        m_window->platform.temp = m_runtime.path();
        QVERIFY(m_window->open());
    }

    void cleanup() { m_window.reset(); }

    void f1_opensTheManualFromAnyField()
    {
        auto *email = m_window->view->findChild<QLineEdit *>(QStringLiteral("edEMailAdresse"));
        email->setFocus();
        QTest::keyClick(email, Qt::Key_F1);
        QCOMPARE(m_window->platform.openedFiles.size(), 1);
        QVERIFY(m_window->platform.openedFiles.first().endsWith(QStringLiteral("/Horalis.html")));
        // The platform only records the path, so this check shows that the manual is really on
        // disk.
        QVERIFY(QFileInfo::exists(m_window->platform.openedFiles.first()));
    }

    void copyURL_hoverBoldHandCursorHintAndClick()
    {
        m_window->view->findChild<QTabWidget *>(QStringLiteral("pcProjekt"))->setCurrentIndex(forms::TabKonfiguration);
        auto *label = m_window->view->findChild<QLabel *>(QStringLiteral("copyURL"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->toolTip(), QStringLiteral("E-Mail an den Programm-Autor"));

        // Enter and leave events are sent straight to the label, so the result doesn't depend on
        // where the real pointer is.
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->font().bold());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(!label->font().bold());

        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(m_window->platform.openedUrls.size(), 1);
        QVERIFY(m_window->platform.openedUrls.first().startsWith(QStringLiteral("mailto:")));
    }

    void emailMenu_writesToTheCustomer()
    {
        auto *email = m_window->view->findChild<QLineEdit *>(QStringLiteral("edEMailAdresse"));
        QVERIFY(email->isVisible());
        // Qt emits this signal on a right click when the field has a custom menu. The test goes on
        // only because the handler opens the menu without waiting for a choice.
        Q_EMIT email->customContextMenuRequested(QPoint(4, 4));
        auto *menu = m_window->view->findChild<QMenu *>(QStringLiteral("pmEMailAdresse"));
        QVERIFY(menu);
        QAction *send = menu->actions().value(0);
        QCOMPARE(send->text(), QStringLiteral("E-Mail schreiben"));
        send->trigger();
        menu->close();
        // The order "A&B" becomes the subject and the salutation the body. The "&" has to be
        // written as %26, or it would end the subject and start another field of the address.
        QCOMPARE(m_window->platform.openedUrls, QStringList{QStringLiteral("mailto:k@x.de?subject=A%26B&body=Hallo")});
    }
};

QTEST_MAIN(HelpAndMailTest)
#include "helpandmail_test.moc"
