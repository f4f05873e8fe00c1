#pragma once

#include "forms/produkteform.h"
#include "platform/platform.h"
#include "records/datafolder.h"
#include "records/inifile.h"

#include <QString>
#include <QStringList>

namespace recording {

// The products editor's logic, free of widgets: it owns its form state and
// an in-memory copy of the configuration file, edits [Produkte] in the copy
// and writes the copy back only with "Konfig&uration aktualisieren".
class TfProdukte final
{
public:
    TfProdukte(platform::Platform &platform, const records::DataFolder &folder);

    forms::ProdukteForm &form() { return m_form; }
    const forms::ProdukteForm &form() const { return m_form; }
    // The product names of the copy, in file order.
    const QStringList &keys() const { return m_keys; }
    // The name of the product last loaded into the fields; empty after
    // "&Neu" or before the first load.
    const QString &loadedName() const { return m_loadedName; }
    // The copy as it would be written.
    QString copyText() const { return m_copy.toText(); }
    // True once "Konfig&uration aktualisieren" wrote the file: the dialog
    // closes with the result OK.
    bool accepted() const { return m_accepted; }

    void FormShow();
    // Sets the hidden index field; its change event loads that product.
    void setCounter(const QString &text);
    void CounterChange();
    void btNeuClick();
    void btSpeichernClick();
    void btLoeschenClick();
    void bthochClick();
    void btrunterClick();
    // Writes the copy to the configuration file; true when the dialog may
    // close (with the result OK). A file that cannot be written is reported
    // and the dialog stays open with its changes.
    bool btCloseClick();
    // The dialog closes, by "Konfig&uration aktualisieren" or otherwise:
    // the copy is dropped.
    void FormClose();

private:
    int counterIndex() const;
    void reloadKeys();
    // The fields as after "&Neu", with the index field left as it is.
    void emptyFields();
    void systemMessage(const QString &text);

    platform::Platform &m_platform;
    records::DataFolder m_folder;
    forms::ProdukteForm m_form;
    records::IniFile m_copy;
    QStringList m_keys;
    QString m_loadedName;
    bool m_accepted = false;
};

} // namespace recording
