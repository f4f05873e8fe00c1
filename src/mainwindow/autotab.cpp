/*
 * Connects the controls of the tab "Auto" with two stores: the [Automatik] section of the
 * configuration file and the desktop's autostart entry. Handlers that need settings open the
 * configuration afresh, and those that save change it and pass it to recording::writeBack.
 * Controls are read and set through the shared context, so the form holds edits that are not yet
 * stored. The check box for automatic recording is stored as soon as it changes, while the other
 * settings wait for btAutologKonfClick. The autostart entry is handled apart from these settings,
 * through the platform.
 */
#include "autotab.h"

#include "recording/writeback.h"
#include "records/configdefaults.h"
#include "records/configfile.h"
#include "records/projectpath.h"

#include <QDir>
#include <QFileInfo>

namespace mainwindow {

namespace {

// Section and key as they stand in the file: with another spelling, stored settings would no
// longer be found and the defaults would apply.
const QString kAutomatik = QStringLiteral("Automatik");
const QString kActiv = QStringLiteral("activ");
const QString kSuccess = QStringLiteral("Erfolgreiche Aktion");

} // namespace

// Keeps a reference, so the context must outlive the tab object.
AutoTab::AutoTab(forms::ProjektContext &context) : m_ctx(context) {}

// Changes visibility and no values: text typed before the box is unticked is back when it is
// ticked again.
void AutoTab::showDependent()
{
    forms::ProjektForm &form = m_ctx.form;
    const bool on = form.cbAutolog.checked;
    form.cbAutologToggle.visible = on;
    form.edAutoProjekt.visible = on;
    form.btAutolog.visible = on;
    form.edAutoMinEintrag.visible = on;
    form.btAutologKonf.visible = on;
}

// Sets the box directly instead of through setAutolog, so loading writes nothing back to the file.
void AutoTab::loadSettings()
{
    forms::ProjektForm &form = m_ctx.form;
    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    form.cbAutolog.checked = config.readBool(kAutomatik, kActiv, false);
    form.cbAutologToggle.checked = config.readBool(kAutomatik, QStringLiteral("toggle"), false);
    form.edAutoProjekt.text = config.readString(kAutomatik, QStringLiteral("projekt"), QString());
    form.edAutoMinEintrag.text = config.readString(kAutomatik, QStringLiteral("eintrag"), records::defaults::eintrag);
    showDependent();
}

void AutoTab::tsAutoShow()
{
    forms::ProjektForm &form = m_ctx.form;
    switch (m_ctx.platform.autostart().state()) {
    case platform::AutostartState::Present:
        form.ckAutoStartAktiv.checked = true;
        break;
    case platform::AutostartState::Missing:
        form.ckAutoStartAktiv.checked = false;
        break;
    case platform::AutostartState::AccessFailed:
        // The box keeps its former value here, and the settings below are still loaded.
        platform::generalProblem(m_ctx.platform,
                                 QStringLiteral("Das Auslesen des Autostart-Status ist gescheitert.\rWomöglich fehlen "
                                                "erforderliche Rechte.\r\rEintrags-/Löschversuche werden "
                                                "voraussichtlich scheitern."));
        break;
    }

    // the uninterrupted recording keeps the state read at start-up
    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    const bool activ = config.readBool(kAutomatik, kActiv, false);
    form.edAutoProjekt.text = config.readString(kAutomatik, QStringLiteral("projekt"), QString());
    form.edAutoMinEintrag.text = config.readString(kAutomatik, QStringLiteral("eintrag"), records::defaults::eintrag);
    // If the box differs from the file, this runs cbAutologClick, which writes the value just read
    // back to the file.
    setAutolog(activ);
    // Needed although cbAutologClick does the same: setAutolog returns early when the box already
    // matches.
    showDependent();
}

void AutoTab::cbAutologClick()
{
    // Starts from the stored file and changes one key, so unsaved edits in the other controls stay
    // out of it.
    records::IniFile config = records::openFolderConfig(m_ctx.folder);
    config.writeBool(kAutomatik, kActiv, m_ctx.form.cbAutolog.checked);
    recording::writeBack(config, m_ctx);
    showDependent();
}

void AutoTab::setAutolog(bool checked)
{
    // Without this check, every showing of the tab would write the configuration file.
    if (m_ctx.form.cbAutolog.checked == checked)
        return;
    m_ctx.form.cbAutolog.checked = checked;
    cbAutologClick();
}

void AutoTab::btAutologClick()
{
    const forms::ComboBox &selector = m_ctx.form.cbProjekt;
    // With no valid selection the project field keeps its text.
    if (selector.itemIndex < 0 || selector.itemIndex >= selector.items.size())
        return;
    // Changes the field alone; until btAutologKonfClick stores it, tsAutoShow replaces it with the
    // stored name.
    m_ctx.form.edAutoProjekt.text = records::withoutRunningMark(selector.selectedText()).trimmed();
}

bool AutoTab::btAutologKonfClick()
{
    forms::ProjektForm &form = m_ctx.form;
    records::IniFile config = records::openFolderConfig(m_ctx.folder);
    config.writeBool(kAutomatik, kActiv, form.cbAutolog.checked);
    config.writeBool(kAutomatik, QStringLiteral("toggle"), form.cbAutologToggle.checked);
    config.writeString(kAutomatik, QStringLiteral("projekt"), form.edAutoProjekt.text);
    // an empty field or a single blank is no text
    if (form.edAutoMinEintrag.text < QStringLiteral("  "))
        form.edAutoMinEintrag.text = records::defaults::eintrag;
    // The comparison above is by character code: "" and " " sort before two blanks and become the
    // default, while two blanks or " x" are kept. The default goes into the field first, so form
    // and file agree.
    config.writeString(kAutomatik, QStringLiteral("eintrag"), form.edAutoMinEintrag.text);
    return recording::writeBack(config, m_ctx);
}

QStringList AutoTab::autostartArguments()
{
    const QString programFolder = QFileInfo(m_ctx.platform.autostart().programFile()).absolutePath();
    const QString dataFolder = QDir::cleanPath(m_ctx.folder.root());
    // Both paths are cleaned before the text comparison: a data folder "/opt/app/" equals the
    // program folder "/opt/app" and needs no arguments, while "/home/data" gives "--data" and
    // "/home/data" as two list items.
    if (dataFolder == QDir::cleanPath(programFolder))
        return {};
    return {QStringLiteral("--data"), dataFolder};
}

AutoTab::AutostartOutcome AutoTab::btAutostartClick()
{
    platform::Platform &platform = m_ctx.platform;
    platform::Autostart &autostart = platform.autostart();
    const QString understood = QStringLiteral("&Verstanden");

    // The desktop's current state decides between removing and setting, not the check box, which
    // may be out of date.
    if (autostart.state() == platform::AutostartState::Present) {
        if (autostart.remove() != platform::AutostartResult::Ok) {
            platform::generalProblem(platform, QStringLiteral("Der Eintrag ist vorhanden, löschen scheitert "
                                                              "allerdings.\r\rWahrscheinlich fehlen die "
                                                              "erforderlichen Rechte."));
            return AutostartOutcome::Failed;
        }
        // Reached after a successful removal; on failure the box stays as it was.
        m_ctx.form.ckAutoStartAktiv.checked = false;
        platform.mymessagedlg(QStringLiteral("„Autostart“ wurde gefunden und entfernt.\r\rAktivieren durch "
                                             "Wiederholen der Aktion."),
                              platform::MsgType::Information, platform::MsgButton::OK, {understood}, kSuccess);
        return AutostartOutcome::Removed;
    }

    // a state that could not be read is tried as missing: the write tells
    if (autostart.set(autostartArguments()) != platform::AutostartResult::Ok) {
        platform::generalProblem(platform, QStringLiteral("Eintrag als Autostart-Programm gescheitert.\r\r"
                                                          "Wahrscheinlich fehlen die erforderlichen Rechte."));
        return AutostartOutcome::Failed;
    }
    platform.mymessagedlg(QStringLiteral("Autostart wurde gesetzt.\r\rZum Entfernen Aktion wiederholen."),
                          platform::MsgType::Information, platform::MsgButton::OK, {understood}, kSuccess);
    m_ctx.form.ckAutoStartAktiv.checked = true;
    return AutostartOutcome::Set;
}

} // namespace mainwindow
