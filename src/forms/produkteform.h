#pragma once

#include "controls.h"

#include <QString>

namespace forms {

// Every control value of the products editor ("Produkte"), named after the
// controls.
struct ProdukteForm final
{
    QString caption = QStringLiteral("Produkte");

    // The control that should have the keyboard focus after the handler, by
    // its member name; empty leaves the focus.
    QString focusControl;

    Edit edMenuName{{}, QStringLiteral("&Name im Kontext-Menü")};
    Edit edAnzahl{QStringLiteral("1"), QStringLiteral("&Anzahl")};
    Edit edPreis{{}, QStringLiteral("&Preis (€):")};
    Edit edKategorie{{}, QStringLiteral("&Kategorie")};
    CheckBox cbAppend{QStringLiteral("An&hängen")};
    CheckBox cbKeepTime{QStringLiteral("&Zeit verwerfen")};
    Label Label1{QStringLiteral("&Positionstext")};
    Memo edBeschreibung;
    Button btNeu{QStringLiteral("&Neu")};
    Button btrunter{QStringLiteral("↓")};
    Button bthoch{QStringLiteral("↑")};
    Button btSpeichern{QStringLiteral("&Speichern")};
    Button btLoeschen{QStringLiteral("&Löschen")};
    Button btClose{QStringLiteral("Konfig&uration aktualisieren")};
    // the index of the product shown, as text; never shown
    Edit Counter{QStringLiteral("-1"), {}, {}, true, false};
};

} // namespace forms
