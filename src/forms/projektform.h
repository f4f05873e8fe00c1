#pragma once

#include "controls.h"
#include "records/projectfile.h"

#include <QString>
#include <QStringList>

namespace forms {

// Tabs of the main window's page control, by index.
enum ProjektTab : int
{
    TabProjektdaten = 0,
    TabErfassung,
    TabStatus,
    TabBerichte,
    TabKonfiguration,
    TabAuto
};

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
    ComboBox cbTeiler{records::unitItems(), 0, QStringLiteral("auf&runden")};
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
    // resume
    Button btContinue{QStringLiteral("&Wiederaufnahme")};

    // tab "Status": read-only figures, recomputed each time the tab shows
    Label lbStatus{QStringLiteral("Summe der offenen Posten:"), true};
    Edit edAnzahlAlle{{}, QStringLiteral("Anzahl Einträge")};
    Edit edAnzahlAbrechnen{{}, QStringLiteral("Abrechenbar")};
    Edit edZeitUnberechnet{{}, QStringLiteral("Zeit unberechnet")};
    Edit edZeitAbrechnen{{}, QStringLiteral("Zeit berechenbar")};
    Edit edGesamtdauer{{}, QStringLiteral("Zeit insgesamt")};
    Edit edSummeAufwand{{}, QStringLiteral("Aufwände")};
    Edit edSummeArbeit{{}, QStringLiteral("Arbeitszeit")};
    Label lbProjektstatus{QStringLiteral("Projektstatus"), true};
    Edit edBereitsAbgerechnet{{}, QStringLiteral("schon abgerechnet")};
    Edit edSummeProjekt{{}, QStringLiteral("Noch abrechenbar")};
    Edit edProjektAlles{{}, QStringLiteral("Insgesamt")};
    Edit edGesamtZeitUnberechnet{{}, QStringLiteral("Zeit unberechnet")};
    Edit edGesamtzeit{{}, QStringLiteral("abgerechnete Zeit")};
    Edit edVerbleibendesBudget{{}, QStringLiteral("Restbudget")};
    Meter BudgetMeter;
    Label lbOverBudget{{}, false, true, false};

    // tab "Berichte": document selector and invoice options
    ComboBox cbAbgerechnet{{QStringLiteral("Neue")}, 0};
    Label lbRechnungen{QStringLiteral("&Dokument")};
    Button btInvoice{QStringLiteral("&Rechnung erzeugen")};
    CheckBox cbTestrechnung{QStringLiteral("Testdruc&k"), true};
    CheckBox cbPaid{QStringLiteral("Be&zahlt")};
    CheckBox cbSummiert{QStringLiteral("Su&mmiert")};
    CheckBox cbKeinStundensatz{QStringLiteral("kein Std.&-Satz")};
    CheckBox cbAngebot{QStringLiteral("als Angeb&ot")};
    CheckBox cbohneMwst{QStringLiteral("Netto-Rec&hnung")};
    CheckBox cbDruckProjektNotizen{QStringLiteral("&Projektbeschreibung drucken")};
    CheckBox cbDruckKeinStandardtext{QStringLiteral("Standard-Text &weglassen"), false, false};
    CheckBox cbTitel{QStringLiteral("Titelte&xt")};
    Edit edTitel{QStringLiteral("ReNr. @"), {}, {}, false, false};
    CheckBox cbBeschreibungUpdate{QStringLiteral("&Update"), false, false, false};
    // report options, unchecked at every start and never stored
    CheckBox ckDateLimit{QStringLiteral("&Nur bis einschließlich")};
    DateField DatePicker{{}, false, false};
    CheckBox cbStatusAll{QStringLiteral("mit &unberechneter Zeit")};
    CheckBox cbStatusKopf{QStringLiteral("m&it Kopfdaten")};
    CheckBox ckGruppieren{QStringLiteral("&Gruppieren nach Kategorien")};
    Button btReport{QStringLiteral("&Statusbericht")};
    Button btAuslagen{QStringLiteral("&Auslagen")};
    Button btExcel{QStringLiteral("&Export")};
    Button btOpenReportDir{QStringLiteral("Berichts&verzeichnis öffnen")};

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

    // entry review on the tab "Erfassung": the caption of btPruefen is bold
    // while it runs; the four review controls show only then
    Button btPruefen{QStringLiteral("&Prüfen")};
    Button btCheckDown{QStringLiteral("r&unter"), true, false};
    Button btCheckUp{QStringLiteral("&hoch"), false, false};
    Button btCheckWeg{QStringLiteral("&Löschen"), true, false};
    CheckBox cbTestEntry{QStringLiteral("Prü&feintrag"), true, true, false};
    // the tab "Berichte": disabled, its texts struck out, during a review
    bool tsBerichteEnabled = true;
    // tab "Auto": the autostart entry and the buttons
    Button btAutostart{QStringLiteral("&Mit dem System starten")};
    CheckBox ckAutoStartAktiv{QStringLiteral("aktiviert"), false, false};
    Button btAutolog{QStringLiteral("&Aktuelles übernehmen")};
    Button btAutologKonf{QStringLiteral("Änderungen &speichern")};
};

// State of the main window that is not a control value.
struct ProjektState final
{
    // the recording tab shows the selected project's running recording
    bool recordingShown = false;
    // the name of the project the tabs were loaded from; the recording shown
    // is parked under it, whatever the name field holds meanwhile
    QString loadedProject;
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
    // the project whose recording the automatic recording started at
    // start-up; what the tab "Auto" shows may since have been edited
    QString autoProject;
};

} // namespace forms
