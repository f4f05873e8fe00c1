/*
 * Takes the main window from empty controls to a loaded project: formcreate makes the folders,
 * copies the configuration into the form, scans the project files, fills the selector and leaves
 * the loading to ProjectSelection. The order matters, because the scan is given the automatic
 * recording's switch and project from the form fields that readConfiguration fills. The window
 * position is restored at the very end. loadHeadless is the shorter path for commands: it fills
 * the project and category selectors but loads no project and applies no style.
 */
#include "startup.h"

#include "appearance.h"
#include "categories.h"
#include "projectselection.h"
#include "recording/products.h"
#include "records/configdefaults.h"
#include "records/configfile.h"
#include "records/projectitems.h"
#include "records/projectpath.h"
#include "records/projectscan.h"
#include "windowposition.h"

#include <QDir>

namespace mainwindow {

namespace {

const QString understood = QStringLiteral("&Verstanden");

// The configuration file counts when it is there and readable; a file that
// cannot be read gives no settings, as if it were missing.
bool configurationFound(const records::IniFile &config)
{
    return config.existed() && !config.readFailed();
}

} // namespace

Startup::Startup(forms::ProjektContext &context, ProjectSelection &selection, WindowPosition &windowPosition)
    : m_ctx(context), m_selection(selection), m_windowPosition(windowPosition)
{
}

bool Startup::createFolder(const QString &path)
{
    // mkpath also creates missing parent folders and succeeds when the folder is already there.
    if (QDir().mkpath(path))
        return true;
    platform::generalProblem(
        m_ctx.platform, QStringLiteral("Der Ordner konnte nicht angelegt werden:\r") + QDir::toNativeSeparators(path),
        platform::MsgType::Error);
    return false;
}

bool Startup::createFolders()
{
    if (QDir(m_ctx.folder.projectsFolder()).exists())
        return false;
    const bool created = createFolder(m_ctx.folder.projectsFolder());
    if (!QDir(m_ctx.folder.outputFolder()).exists())
        createFolder(m_ctx.folder.outputFolder());
    // Only the projects folder decides the result. A failure with the output folder is reported by
    // createFolder, yet the start still counts as the first one and the greeting appears.
    return created;
}

void Startup::readConfiguration(const records::IniFile &config)
{
    forms::ProjektForm &form = m_ctx.form;

    // appearance; a hand-edited mode the selector does not offer is "System"
    int mode = config.readInteger(QStringLiteral("Aussehen"), QStringLiteral("mode"), AppearanceSystem);
    if (!isAppearance(mode))
        mode = AppearanceSystem;
    // The selector and the style both use the checked mode, so the form cannot show one appearance
    // while another is applied.
    form.rgAussehen.itemIndex = mode;
    m_ctx.platform.applyStyle(appearanceStyle(mode, config));

    form.edTitel.text =
        config.readString(QStringLiteral("Rechnung"), QStringLiteral("ersatztitel"), records::defaults::ersatztitel);

    // automatic recording: the controls only; the Auto tab's handlers do not run
    const QString automatik = QStringLiteral("Automatik");
    form.cbAutolog.checked = config.readBool(automatik, QStringLiteral("activ"), false);
    form.cbAutologToggle.checked = config.readBool(automatik, QStringLiteral("toggle"), false);
    form.edAutoProjekt.text = config.readString(automatik, QStringLiteral("projekt"), QString());
    form.edAutoMinEintrag.text = config.readString(automatik, QStringLiteral("eintrag"), records::defaults::eintrag);

    // the text field's product menu
    form.pmProdukte = recording::productMenu(config);

    fillCategories(config, true);
}

void Startup::fillCategories(const records::IniFile &config, bool warn)
{
    forms::ComboBox &selector = m_ctx.form.cbCategory;
    const Categories categories = readCategories(config);
    selector.items = categories.items;
    selector.itemIndex = selector.items.isEmpty() ? -1 : 0;
    selector.enabled = categories.enabled;
    selector.labelEnabled = categories.enabled;
    // loadHeadless passes false because a command must not stop at a dialog; the selector is
    // filled the same way in both cases.
    if (warn && categories.ambiguous) {
        m_ctx.platform.beep();
        m_ctx.platform.mymessagedlg(QStringLiteral("Die Zuordnung der Kategorien ist mehrdeutig\r(mehrfach gleicher "
                                                   "Buchstabe).\r\rBitte die Konfiguration prüfen!"),
                                    platform::MsgType::Warning, platform::MsgButton::Yes, {understood},
                                    QStringLiteral("Uups…"));
    }
}

void Startup::formcreate(const QString &version)
{
    forms::ProjektForm &form = m_ctx.form;
    platform::Platform &platform = m_ctx.platform;

    // the data folder is absolute, so the current folder does not matter
    form.lbVersion.caption = QStringLiteral("Programmversion ") + version;

    if (createFolders()) {
        platform.mymessagedlg(QStringLiteral("Was ist zu tun:\r\r• F1 für HILE drücken\r• Abschnitt „Der erste "
                                             "Start“ durchlesen.\r\rBei Fragen:\rIm Reiter „Konfiguration“ auf "
                                             "„Fragen“ klicken.\r\rViel Spaß beim Erkunden der Anwendung!"),
                              platform::MsgType::Information, platform::MsgButton::OK, {understood},
                              QStringLiteral("Willkommen!"));
    }

    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    const bool withConfig = configurationFound(config);
    if (withConfig)
        readConfiguration(config);
    // Taken from the form, not the configuration, so without a readable configuration the
    // control's initial state applies.
    const bool autoRecording = form.cbAutolog.checked;

    // This scan is more than a listing: it takes the "last" marks out of the files and may start
    // the automatic recording. It therefore has to follow readConfiguration.
    const records::ProjectScan scan =
        records::scanProjects(m_ctx.folder, autoRecording, form.edAutoProjekt.text, platform.now());
    form.cbProjekt.items = scan.items;
    // The -1 also serves as a marker: if it is still there after the last project has been looked
    // up, the fallback further down picks the first item.
    form.cbProjekt.itemIndex = -1;
    m_ctx.state.runningCount = scan.runningCount;

    if (!scan.unwritableFiles.isEmpty()) {
        QStringList files;
        // value() gives an empty text when no reason exists for a file, where at() would require a
        // valid index.
        for (qsizetype i = 0; i < scan.unwritableFiles.size(); ++i)
            files.append(QDir::toNativeSeparators(scan.unwritableFiles.at(i)) + QStringLiteral(" – ") +
                         scan.unwritableReasons.value(i));
        platform::generalProblem(platform,
                                 QStringLiteral("Folgende Projektdateien konnten nicht gespeichert werden:\r") +
                                     files.join(QLatin1Char('\r')),
                                 platform::MsgType::Error);
    }

    // Set before the project is loaded, since cbprojektchange looks at the active tab to decide
    // whether the status must be calculated.
    form.activeTab = forms::TabProjektdaten;
    m_ctx.state.autoRecording = autoRecording;
    // A copy, because the field can be edited later; Shutdown closes the automatic recording under
    // the name kept here.
    m_ctx.state.autoProject = form.edAutoProjekt.text;

    if (!scan.startedProjects.isEmpty()) {
        platform.mymessagedlg(QStringLiteral("Es gibt gestartete Projekte:\r\r") + scan.startedProjects
                                  + QStringLiteral("\rDurch Anwahl des Projetks wird das Beenden angeboten."),
                              platform::MsgType::Confirmation, platform::MsgButton::OK, {understood},
                              QStringLiteral("PRÜFEN!"));
    }

    // selectItem also accepts the name behind the running mark, so a last project that is still
    // running is found too.
    if (!scan.lastProject.isEmpty())
        m_selection.selectItem(scan.lastProject);

    if (m_ctx.state.runningCount > 0)
        platform.setRunningIndicator(true);

    form.copyURL.caption = QStringLiteral("© ") + platform.now().toString(QStringLiteral("yyyy"))
        + QStringLiteral(" Horalis · Fragen und Anregungen sind jederzeit willkommen.");

    // With three items and no usable last project the index goes from -1 to 0; an empty list keeps
    // -1.
    if (!form.cbProjekt.items.isEmpty() && form.cbProjekt.itemIndex < 0)
        form.cbProjekt.itemIndex = 0;

    // Setting itemIndex in code loads nothing, so the load is called here, once, when the
    // selection is final.
    m_selection.cbprojektchange();

    if (autoRecording && !scan.autoProjectFound) {
        platform.mymessagedlg(QStringLiteral("Bitte das Projekt für die automatische Zeiterfassung prüfen.\rDer "
                                             "aktuelle Eintrag ist ungültig.\r\rEs findet keine automatische "
                                             "Zeiterfassung statt."),
                              platform::MsgType::Warning, platform::MsgButton::OK, {understood},
                              QStringLiteral("PRÜFEN!"));
    }

    if (withConfig)
        m_windowPosition.restore();
}

void Startup::loadHeadless()
{
    loadHeadless(QString());
}

void Startup::loadHeadless(const QString &name)
{
    forms::ProjektForm &form = m_ctx.form;
    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    // Only the categories are taken over. readConfiguration would also apply a style and could
    // show the warning about repeated letters.
    if (configurationFound(config))
        fillCategories(config, false);

    // The start-up scan takes the "last" marks out of the files and may start
    // the automatic recording; a command must leave both to the window.
    const std::optional<records::ProjectScan> named = records::listNamedProject(m_ctx.folder, name);
    // When the name leads to no single project, the whole folder is listed instead.
    const records::ProjectScan scan = named ? *named : records::listProjects(m_ctx.folder);
    form.cbProjekt.items = scan.items;
    // Nothing is selected or loaded at this point; that takes a later call such as selectProject.
    form.cbProjekt.itemIndex = -1;
    m_ctx.state.runningCount = scan.runningCount;
    // With the flag off, formclose and queryendsession skip endautorecording, so a command that
    // ends through them does not close a recording started by the window.
    m_ctx.state.autoRecording = false;
}

} // namespace mainwindow
