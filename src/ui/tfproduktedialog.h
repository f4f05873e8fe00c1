#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace recording {
class TfProdukte;
}

namespace ui {

class FormBinder;

// The products editor "Produkte": its controls bound one way to the editor's
// form state. Closing by "Konfig&uration aktualisieren" accepts the dialog
// once the editor wrote the file; any other close discards the changes.
class TfProdukteDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit TfProdukteDialog(recording::TfProdukte &logic, QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TfProdukteDialog)

    void render();
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void renderNow();

    recording::TfProdukte &m_logic;
    FormBinder *m_binder = nullptr;
    bool m_shown = false;
    bool m_closed = false;
    QLabel *m_menuNameLabel = nullptr;
    QLineEdit *m_menuName = nullptr;
    QLabel *m_anzahlLabel = nullptr;
    QLineEdit *m_anzahl = nullptr;
    QLabel *m_preisLabel = nullptr;
    QLineEdit *m_preis = nullptr;
    QLabel *m_kategorieLabel = nullptr;
    QLineEdit *m_kategorie = nullptr;
    QCheckBox *m_append = nullptr;
    QCheckBox *m_keepTime = nullptr;
    QLabel *m_label1 = nullptr;
    QPlainTextEdit *m_beschreibung = nullptr;
    QPushButton *m_neu = nullptr;
    QPushButton *m_runter = nullptr;
    QPushButton *m_hoch = nullptr;
    QPushButton *m_speichern = nullptr;
    QPushButton *m_loeschen = nullptr;
    QPushButton *m_close = nullptr;
};

} // namespace ui
