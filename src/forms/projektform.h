#pragma once

#include "controls.h"

#include <QString>
#include <QStringList>

namespace forms {

// Tabs of the main window's page control, by index.
enum ProjektTab : int { TabProjektdaten = 0, TabErfassung, TabStatus, TabBerichte, TabKonfiguration, TabAuto };

// Every control value of the main window that a handler reads or writes,
// named after the controls.
struct ProjektForm final
{
    QString caption = QStringLiteral("Horalis");
    int activeTab = TabProjektdaten;

    // The control that should have the keyboard focus after the handler, by
    // its member name ("mErfassung", "cbProjekt" …); empty leaves the focus.
    QString focusControl;
    // Put the caret at the end of the focused text.
    bool caretAtEnd = false;

    // project selector above the tabs ("Projektwahl:")
    ComboBox cbProjekt{{}, -1, QStringLiteral("Projektwahl:")};

    // tab "Projektdaten"
    Memo mAnschrift;
    Edit edTelefon{{}, QStringLiteral("Telef&on")};
    Edit edEMailAdresse{{}, QStringLiteral("E-&Mail-Adresse")};
    Edit edBriefanrede{{}, QStringLiteral("Briefanrede")};
    Edit edProjektname{{}, QStringLiteral("Projekt&name")};
    Edit edAuftrag{{}, QStringLiteral("Auftrags&kennzeichen")};
    Edit edSatz{{}, QStringLiteral("Stundensat&z")};
    Edit edBudget{{}, QStringLiteral("Projektb&udget")};
    CheckBox cbFestpreis{QStringLiteral("Festpre&is")};
    CheckBox cbBudgetTimeOnly{QStringLiteral("nur Zeit")};
    CheckBox cbBudgetFloat{QStringLiteral("nur Erfassung")};
    // values 1, 5, 15, 30, 60 minutes; -1 shows "kein"
    ComboBox cbTeiler{{QStringLiteral("1 Minute"), QStringLiteral("5 Minuten"), QStringLiteral("15 Minuten"),
                       QStringLiteral("30 Minuten"), QStringLiteral("60 Minuten")},
                      0,
                      QStringLiteral("auf&runden")};
    Memo mNotizen;
    Button btDatenSichern{QStringLiteral("&Speichern")};

    // tab "Erfassung"
    Edit edStart{{}, QStringLiteral("St&art")};
    Edit edStopp{{}, QStringLiteral("St&opp")};
    Memo mErfassung;
    ComboBox cbCategory{{}, -1, QStringLiteral("Kate&gorie")};
    Edit edAufwand{{}, QStringLiteral("&Kosten (€)")};
    Edit edStk{{}, QStringLiteral("Stk.")};
    CheckBox cbOhneBerechnung{QStringLiteral("Ohne &Berechnung")};
    Button btGo{QStringLiteral("S&tart")};
    Button btErfassungSpeichern{QStringLiteral("&Speichern")};
    Label lbSumTime{QStringLiteral("00:00 h")};
    // the product items of the text field's context menu (in file order),
    // followed by a separator and "Bearbeiten…" when the list was built
    QStringList pmProdukte;

    // tab "Status"
    Edit edVerbleibendesBudget;
    Meter BudgetMeter;

    // tab "Berichte"
    Edit edTitel{QStringLiteral("ReNr. @"), QStringLiteral("Titel")};
    CheckBox cbDruckProjektNotizen{QStringLiteral("Projektbeschreibung drucken")};
    CheckBox cbTestrechnung{QStringLiteral("Testdruck"), true};
    CheckBox cbSummiert{QStringLiteral("Summiert")};
    CheckBox cbAngebot{QStringLiteral("Angebot")};
    ComboBox cbAbgerechnet{{QStringLiteral("Neue")}, 0};
    Label lbRechnungen{QStringLiteral("&Dokument")};

    // tab "Konfiguration"
    RadioGroup rgAussehen{QStringLiteral("&Erscheinungsbild des Programms"),
                          {QStringLiteral("System"), QStringLiteral("Hell"), QStringLiteral("Dunkel")},
                          0};
    Label lbVersion;
    Label copyURL;
    Button btBasisconfig{QStringLiteral("Basis-&Konfigruation öffnen")};

    // tab "Auto"
    CheckBox cbAutolog{QStringLiteral("Automatische &Erfassung aktivieren")};
    CheckBox cbAutologToggle{QStringLiteral("&Unterbrechungsfrei erfassen")};
    Edit edAutoProjekt{{}, QStringLiteral("Erfassen auf &Projekt")};
    Edit edAutoMinEintrag{QStringLiteral("Automatisch erfasster Zeiteintrag."), QStringLiteral("Auf&wandstext")};
};

// State of the main window that is not a control value.
struct ProjektState final
{
    // the recording tab shows the selected project's running recording
    bool recordingShown = false;
    // a manual extra entry (Ctrl+N) is in progress
    bool manualEntry = false;
    // start stamp of the stored entry the recording tab was filled from
    QString loadedEntryKey;
    // number of projects with a running recording
    int runningCount = 0;
    // automatic recording was on at start-up and its entry is not yet closed
    bool autoRecording = false;
    // the entry review runs
    bool reviewMode = false;
};

} // namespace forms
