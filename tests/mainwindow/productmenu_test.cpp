#include "recording/tfprodukte.h"
#include "windowfixture.h"

#include <QTest>

namespace {

// Stands for the dialog: fills in a product and closes with OK or by the
// title bar.
class ScriptedEditor final : public recording::ProductEditorHost
{
public:
    explicit ScriptedEditor(bool update) : m_update(update) {}
    bool showProductEditor(recording::TfProdukte &editor) override
    {
        editor.FormShow();
        editor.btNeuClick();
        editor.form().edMenuName.text = QStringLiteral("Tee");
        editor.btSpeichernClick();
        const bool ok = m_update && editor.btCloseClick();
        editor.FormClose();
        return ok;
    }

private:
    bool m_update;
};

} // namespace

// The text field's product menu of the main window: built at the start, and
// again from the file only when the editor closes with OK.
class ProductMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void start_withoutConfiguration_offersTheEditor()
    {
        WindowFixture fixture;
        fixture.start();
        QCOMPARE(fixture.form().pmProdukte, (QStringList{QStringLiteral("-"), QStringLiteral("Bearbeiten…")}));
    }

    void editor_rebuildsMenuOnlyWhenUpdated_data()
    {
        QTest::addColumn<bool>("update");
        QTest::addColumn<QStringList>("menu");
        QTest::newRow("closed with update") << true
                                            << QStringList{QStringLiteral("Abo"), QStringLiteral("Tee"),
                                                           QStringLiteral("-"), QStringLiteral("Bearbeiten…")};
        QTest::newRow("closed by the title bar")
            << false << QStringList{QStringLiteral("Abo"), QStringLiteral("-"), QStringLiteral("Bearbeiten…")};
    }
    void editor_rebuildsMenuOnlyWhenUpdated()
    {
        QFETCH(bool, update);
        QFETCH(QStringList, menu);
        WindowFixture fixture;
        fixture.writeConfig(QStringLiteral("[Produkte]\nAbo=\"\",\"9,90\",\"1\",\"0\",\"0\",Jahresabo\n"));
        fixture.start();
        ScriptedEditor editor(update);
        fixture.window->pmeditclick(editor);
        QCOMPARE(fixture.form().pmProdukte, menu);
        QCOMPARE(fixture.readConfig().contains(QStringLiteral("Tee=")), update);
    }
};

QTEST_GUILESS_MAIN(ProductMenuTest)
#include "productmenu_test.moc"
