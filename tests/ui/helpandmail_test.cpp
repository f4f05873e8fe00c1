// F1, the contact label and the e-mail field's menu, through the real
// window (offscreen) with a scripted platform.

#include "mainwindow/tfprojekt.h"
#include "recordingcanvases.h"
#include "records/datafolder.h"
#include "scriptedplatform.h"
#include "testfiles.h"
#include "ui/mainwindowview.h"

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
    QTemporaryDir m_dir;
    QTemporaryDir m_runtime;
    ScriptedPlatform m_platform;
    RecordingCanvases m_canvases;
    std::unique_ptr<mainwindow::tfprojekt> m_logic;
    std::unique_ptr<ui::MainWindowView> m_view;

private Q_SLOTS:
    void init()
    {
        testfiles::writeproject(m_dir.filePath(QStringLiteral("Projekte/Alpha.ini")),
                                QStringLiteral("[Projektdaten]\nProjektname=Alpha\nEMail=k@x.de\n"
                                               "Auftrag=A&B\nAnrede=Hallo\n\n[Status]\nlast=1\n\n"));
        m_platform.temp = m_runtime.path();
        m_platform.openedFiles.clear();
        m_platform.openedUrls.clear();
        m_logic = std::make_unique<mainwindow::tfprojekt>(m_platform, records::DataFolder(m_dir.path()),
                                                          QStringLiteral("1.0"), m_canvases);
        m_view = std::make_unique<ui::MainWindowView>(*m_logic);
        m_platform.visible = true;
        m_view->start();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    }

    void cleanup()
    {
        m_view.reset();
        m_logic.reset();
    }

    void f1_opensTheManualFromAnyField()
    {
        auto *email = m_view->findChild<QLineEdit *>(QStringLiteral("edEMailAdresse"));
        email->setFocus();
        QTest::keyClick(email, Qt::Key_F1);
        QCOMPARE(m_platform.openedFiles.size(), 1);
        QVERIFY(m_platform.openedFiles.first().endsWith(QStringLiteral("/Horalis.html")));
        QVERIFY(QFileInfo::exists(m_platform.openedFiles.first()));
    }

    void copyURL_hoverBoldHandCursorHintAndClick()
    {
        m_view->findChild<QTabWidget *>(QStringLiteral("pcProjekt"))->setCurrentIndex(forms::TabKonfiguration);
        auto *label = m_view->findChild<QLabel *>(QStringLiteral("copyURL"));
        QVERIFY(label->isVisible());
        QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label->toolTip(), QStringLiteral("E-Mail an den Programm-Autor"));

        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), label->mapToGlobal(QPointF(2, 2)));
        QApplication::sendEvent(label, &enter);
        QVERIFY(label->font().bold());
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
        QVERIFY(!label->font().bold());

        QTest::mouseClick(label, Qt::LeftButton);
        QCOMPARE(m_platform.openedUrls.size(), 1);
        QVERIFY(m_platform.openedUrls.first().startsWith(QStringLiteral("mailto:")));
    }

    void emailMenu_writesToTheCustomer()
    {
        auto *email = m_view->findChild<QLineEdit *>(QStringLiteral("edEMailAdresse"));
        QVERIFY(email->isVisible());
        Q_EMIT email->customContextMenuRequested(QPoint(4, 4));
        auto *menu = m_view->findChild<QMenu *>(QStringLiteral("pmEMailAdresse"));
        QVERIFY(menu);
        QAction *send = menu->actions().value(0);
        QCOMPARE(send->text(), QStringLiteral("E-Mail schreiben"));
        send->trigger();
        menu->close();
        QCOMPARE(m_platform.openedUrls, QStringList{QStringLiteral("mailto:k@x.de?subject=A%26B&body=Hallo")});
    }
};

QTEST_MAIN(HelpAndMailTest)
#include "helpandmail_test.moc"
