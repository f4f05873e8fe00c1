/*
 * Drives the window through its widgets and compares what they show with the form held by the
 * logic and with hrconfig.ini on disk. Each test starts with a fresh window over one project and
 * two products, already switched to recording. Menus are opened by emitting the context menu
 * signal, and their actions are then triggered directly. The editor blocks the call that opens it,
 * so a test must first leave a timed action that operates and closes the dialog, and it checks the
 * outcome once the trigger has returned.
 */
#include "testfiles.h"
#include "windowfixture.h"

#include <functional>
#include <memory>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace Qt::StringLiterals;

// The main window's product menu, cost menu and products editor: each item
// and button reaches its handler and the result shows in the widgets. With
// HORALIS_SCREENSHOTS set to a folder, the menu and the editor are saved
// there as pictures.
class ProductMenusTest : public QObject
{
    Q_OBJECT

private:
    // Set by init and released by cleanup, so the helpers may use it only while a test is running.
    std::unique_ptr<WindowFixture> m_window;

    // Emits the signal a right click would lead to, then looks for the popup by object name among
    // the owner's children. Returns null if no menu appeared.
    QMenu *openMenu(const QString &owner, const QString &menu)
    {
        auto *control = m_window->widget<QWidget>(owner);
        Q_EMIT control->customContextMenuRequested(QPoint(10, 10));
        // the newest: a closed menu is deleted later
        const QList<QMenu *> popups = control->findChildren<QMenu *>(menu);
        if (popups.isEmpty())
            return nullptr;
        // Waiting runs the event loop, in which the menu may be deleted. The QPointer then turns
        // null, so the caller gets null and not a dangling pointer.
        QPointer<QMenu> popup = popups.last();
        (void)QTest::qWaitForWindowExposed(popup);
        return popup;
    }

    static void grab(QWidget *widget, const QString &file)
    {
        // Without the variable this does nothing. The result of the save is not checked, so a
        // picture that fails to save does not fail the test.
        const QString folder = qEnvironmentVariable("HORALIS_SCREENSHOTS");
        if (!folder.isEmpty())
            widget->grab().save(folder + u"/"_s + file);
    }

    // Runs `action` on the products editor once it shows.
    void whenEditorShows(const std::function<void(QDialog *)> &action)
    {
        // Looks again every 10 ms until the dialog is visible, each miss arming a new single shot.
        // The action is captured by copy because it runs after this call has returned. Call this
        // before triggering the menu item, since the timer has to fire inside the dialog's own
        // event loop.
        QTimer::singleShot(10, this, [this, action] {
            auto *dialog = m_window->view->findChild<QDialog *>(u"TfProdukte"_s);
            if (dialog && dialog->isVisible())
                action(dialog);
            else
                whenEditorShows(action);
        });
    }

    // Separators become "-", the same notation the form's pmProdukte list uses, so both can be
    // compared with similar lists.
    static QStringList captions(const QMenu *menu)
    {
        QStringList texts;
        for (const QAction *action : menu->actions())
            texts.append(action->isSeparator() ? u"-"_s : action->text());
        return texts;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function, and a failed QVERIFY here skips that function.
    // Both files are written before open() so that the window starts with them.
    void init()
    {
        m_window = std::make_unique<WindowFixture>();
        m_window->write(u"Projekte/Alpha.ini"_s, u"[Projektdaten]\nProjektname=Alpha\n\n"_s);
        // The fields the tests rely on are the category, the cost, the pieces and, at the end, the
        // text. The first name contains an ampersand on purpose, to test how the menu caption
        // handles it.
        m_window->write(u"hrconfig.ini"_s, u"[Kategorien]\nS=Software\n\n[Produkte]\n"
                                           u"Kaffee & Kuchen=\"S\",\"3,50\",\"2\",\"-1\",\"0\",\"Kaffee und Kuchen\"\n"
                                           u"Abo=\"\",\"9,90\",\"1\",\"0\",\"0\",Jahresabo\n\n"_s);
        QVERIFY(m_window->open());
        // Called on the logic directly and not through a widget, so render() follows to bring the
        // widgets up to date.
        m_window->logic->keyErfassungExecute();
        m_window->view->render();
    }

    // Runs after failed tests too, so no window is left over for the next one.
    void cleanup() { m_window.reset(); }

    void productMenu_itemFillsTheRecordingTab()
    {
        QMenu *menu = openMenu(u"mErfassung"_s, u"pmProdukte"_s);
        QVERIFY(menu);
        grab(menu, u"produktmenue.png"_s);
        // A single & in a menu caption marks the shortcut letter, so the product "Kaffee & Kuchen"
        // has to appear with the sign doubled.
        QCOMPARE(captions(menu), (QStringList{u"Kaffee && Kuchen"_s, u"Abo"_s, u"-"_s, u"Bearbeiten…"_s}));

        menu->actions().first()->trigger();

        QCOMPARE(m_window->widget<QPlainTextEdit>(u"mErfassung"_s)->toPlainText(), u"Kaffee und Kuchen"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edAufwand"_s)->text(), u"3,50"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edStk"_s)->text(), u"2"_s);
        QCOMPARE(m_window->widget<QComboBox>(u"cbCategory"_s)->currentText(), u"S: Software"_s);
    }

    void costMenu_itemsReachTheirCalculators()
    {
        QMenu *menu = openMenu(u"edAufwand"_s, u"pmKosten"_s);
        QVERIFY(menu);
        QCOMPARE(captions(menu), (QStringList{u"Brutto → &Netto"_s, u"Kosten / &Stück"_s, u"&Kosten x Stück"_s}));
        menu->close();

        // The three calculations build on each other. Here 12,50 times 3 gives 37,50, and the
        // piece count drops to 1 because the cost now covers the whole lot.
        m_window->logic->form().edAufwand.text = u"12,50"_s;
        m_window->logic->form().edStk.text = u"3"_s;
        m_window->view->render();
        // Found by object name, since the captions carry & marks and may be reworded.
        openMenu(u"edAufwand"_s, u"pmKosten"_s)->findChild<QAction *>(u"pmkGesamtpreis"_s)->trigger();
        QCOMPARE(m_window->widget<QLineEdit>(u"edAufwand"_s)->text(), u"37,50"_s);
        QCOMPARE(m_window->widget<QLineEdit>(u"edStk"_s)->text(), u"1"_s);

        // Set in the form without a render, while the field still shows 37,50. The result 100,00
        // is 119,00 divided by 1,19, so the calculation starts from the form's text.
        m_window->logic->form().edAufwand.text = u"119,00"_s;
        openMenu(u"edAufwand"_s, u"pmKosten"_s)->findChild<QAction *>(u"pmkBruttoNetto"_s)->trigger();
        QCOMPARE(m_window->widget<QLineEdit>(u"edAufwand"_s)->text(), u"100,00"_s);

        // Continues with the 100,00 left by the step before: divided by 4 pieces it gives 25,00.
        m_window->logic->form().edStk.text = u"4"_s;
        openMenu(u"edAufwand"_s, u"pmKosten"_s)->findChild<QAction *>(u"pmkStueckpreis"_s)->trigger();
        QCOMPARE(m_window->widget<QLineEdit>(u"edAufwand"_s)->text(), u"25,00"_s);
    }

    void editor_buttonsReachTheirHandlers_andOkRebuildsTheMenu()
    {
        // Collects the name field when the editor opens and after each of four clicks. It is
        // compared after the dialog has closed, because a failing check inside the lambda leaves
        // only the lambda and not the test function.
        QStringList seen;
        whenEditorShows([&seen](QDialog *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            grab(dialog, u"produkte.png"_s);
            QCOMPARE(dialog->windowTitle(), u"Produkte"_s);
            const auto button = [dialog](const QString &name) { return dialog->findChild<QPushButton *>(name); };
            auto *name = dialog->findChild<QLineEdit *>(u"edMenuName"_s);
            seen << name->text();
            QTest::mouseClick(button(u"btrunter"_s), Qt::LeftButton);
            seen << name->text();
            QTest::mouseClick(button(u"bthoch"_s), Qt::LeftButton);
            seen << name->text();
            // Deletes the first product, after which the field shows the remaining one, Abo. The
            // new product that follows starts with an empty name.
            QTest::mouseClick(button(u"btLoeschen"_s), Qt::LeftButton);
            seen << name->text();
            QTest::mouseClick(button(u"btNeu"_s), Qt::LeftButton);
            seen << name->text();
            name->setFocus();
            QTest::keyClicks(name, u"Tee"_s);
            QTest::mouseClick(dialog->findChild<QCheckBox *>(u"cbAppend"_s), Qt::LeftButton);
            QTest::mouseClick(button(u"btSpeichern"_s), Qt::LeftButton);
            // This button ends the editor with the changes kept, unlike dialog->close() in the
            // next test.
            QTest::mouseClick(button(u"btClose"_s), Qt::LeftButton);
        });
        // The last action is "Bearbeiten…". trigger() returns only when the editor has closed, so
        // the checks below see the final state.
        openMenu(u"mErfassung"_s, u"pmProdukte"_s)->actions().last()->trigger();

        QCOMPARE(seen, (QStringList{u"Kaffee & Kuchen"_s, u"Abo"_s, u"Kaffee & Kuchen"_s, u"Abo"_s, QString()}));
        QCOMPARE(m_window->logic->form().pmProdukte, (QStringList{u"Abo"_s, u"Tee"_s, u"-"_s, u"Bearbeiten…"_s}));
        // The replace turns the literal's line end into a plain \n before the search. Including
        // the line end proves that the last field, the text, is empty.
        QVERIFY(testfiles::readProject(m_window->filePath(u"hrconfig.ini"_s))
                    .contains(u"Tee=\"\",\"\",\"1\",\"-1\",\"0\",\r\n"_s.replace(u"\r\n"_s, u"\n"_s)));
    }

    // Deletes a product without saving, then closes the dialog as the title bar would. The menu
    // must keep its four items, two products, the separator and the edit item, and the file must
    // stay the same byte for byte.
    void editor_closedByTitleBar_keepsMenuAndFile()
    {
        const QByteArray before = testfiles::readBytes(m_window->filePath(u"hrconfig.ini"_s));
        whenEditorShows([](QDialog *dialog) {
            QTest::mouseClick(dialog->findChild<QPushButton *>(u"btLoeschen"_s), Qt::LeftButton);
            dialog->close();
        });
        openMenu(u"mErfassung"_s, u"pmProdukte"_s)->actions().last()->trigger();

        QCOMPARE(m_window->logic->form().pmProdukte.size(), 4);
        QCOMPARE(testfiles::readBytes(m_window->filePath(u"hrconfig.ini"_s)), before);
    }

    void keys_ctrlASelectsText_enterLeavesCategory()
    {
        auto *text = m_window->widget<QPlainTextEdit>(u"mErfassung"_s);
        text->setFocus();
        QTest::keyClicks(text, u"eins zwei"_s);
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(text->textCursor().selectedText(), u"eins zwei"_s);

        auto *category = m_window->widget<QComboBox>(u"cbCategory"_s);
        category->setFocus();
        // Ensures the box really had the focus, otherwise the check after Return would pass
        // without proving anything.
        QVERIFY(category->hasFocus());
        QTest::keyClick(category, Qt::Key_Return);
        QVERIFY(!category->hasFocus());
        // The focus must have moved to another widget, not just been dropped.
        QVERIFY(QApplication::focusWidget());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(ProductMenusTest)
#include "productmenus_test.moc"
