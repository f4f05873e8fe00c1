#include "projectdata.h"

#include "autoproject.h"
#include "keyfilters.h"
#include "records/configdefaults.h"
#include "records/configfile.h"
#include "records/inifile.h"
#include "records/memotext.h"
#include "records/moneytext.h"
#include "records/projectfile.h"
#include "records/projectkeys.h"
#include "records/projectpath.h"
#include "writeback.h"

#include <optional>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace recording {

namespace {

// The file's reader drops blanks at both ends of a value, so a name stored
// with them would no longer lead to its own file.
QString withoutOuterBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin).unicode() <= 0x20)
        ++begin;
    while (end > begin && text.at(end - 1).unicode() <= 0x20)
        --end;
    return text.mid(begin, end - begin);
}

// Moves a project file without ever replacing another one. A change of case
// alone goes through a temporary name, so it works on file systems with and
// without regard to case.
bool moveProjectFile(const QString &from, const QString &to)
{
    if (from.isEmpty() || to.isEmpty())
        return false;
    if (from.compare(to, Qt::CaseInsensitive) != 0)
        return QFile::rename(from, to);
    QString temp = from + QStringLiteral(".umbenennen");
    for (int n = 1; QFileInfo::exists(temp); ++n)
        temp = from + QStringLiteral(".umbenennen") + QString::number(n);
    if (!QFile::rename(from, temp))
        return false;
    if (QFile::rename(temp, to))
        return true;
    QFile::rename(temp, from);
    return false;
}

} // namespace

ProjectData::ProjectData(forms::ProjektContext &context, Recording &recording, ReportBoxes &reportBoxes)
    : m_ctx(context), m_recording(recording), m_reportBoxes(reportBoxes)
{
}

void ProjectData::renameSelectedItem(const QString &name)
{
    forms::ComboBox &selector = m_ctx.form.cbProjekt;
    if (selector.itemIndex < 0 || selector.itemIndex >= selector.items.size())
        return;
    QString &item = selector.items[selector.itemIndex];
    item = (item.startsWith(records::runningmark) ? records::runningmark : QString()) + name;
}

bool ProjectData::btdatensichernclick()
{
    forms::ProjektForm &form = m_ctx.form;
    form.edProjektname.text = withoutOuterBlanks(form.edProjektname.text);
    const QString name = form.edProjektname.text;
    const QString selected = m_recording.selectedName();

    if (selected.isEmpty() && name.isEmpty()) {
        platform::generalProblem(m_ctx.platform, QStringLiteral("Es ist kein Projekt ausgewählt!"));
        return false;
    }
    const QString path = records::namefilepath(m_ctx.folder, name);
    if (path.isEmpty()) {
        platform::generalProblem(m_ctx.platform,
                                 QStringLiteral("Der Projektname fehlt oder kann nicht als Dateiname dienen.\r\r"
                                                "Erlaubt sind Buchstaben, Ziffern, Leerzeichen und „-“.\r"
                                                "Es wurde nichts gespeichert."));
        return false;
    }

    if (name.compare(selected, Qt::CaseInsensitive) != 0) {
        for (const QString &item : std::as_const(form.cbProjekt.items)) {
            if (records::withoutRunningMark(item).compare(name, Qt::CaseInsensitive) == 0) {
                platform::generalProblem(
                    m_ctx.platform,
                    QStringLiteral("Dieser Projektname ist bereits vergeben.\rBitte einen anderen wählen."));
                return false;
            }
        }
        const int answer = m_ctx.platform.mymessagedlg(
            QStringLiteral("Der Projektname ist unbekannt.\r\rSoll ein neues Projekt  angelegt\r"
                           "oder der Projektname geändert werden?"),
            platform::MsgType::Confirmation,
            platform::MsgButton::Yes | platform::MsgButton::No | platform::MsgButton::Abort,
            {QStringLiteral("&Neues Projekt"), QStringLiteral("Nur &Projektname"), QStringLiteral("&Abbruch!")},
            QStringLiteral("Entscheidung erforderlich"));
        if (answer == platform::mrYes) {
            if (!createProject(selected, name))
                return false;
            m_recording.reselectproject();
            // The tabs show the new project's file, so nothing of the project
            // left stays behind: above all not its document list, which
            // the status and the next invoice would take as the new one's.
            m_recording.reloadProject();
            return true;
        } else if (answer == platform::mrNo) {
            if (!renameProject(selected, name))
                return false;
        } else {
            // "&Abbruch!", and the window closed without a button
            form.edProjektname.text = selected;
            return false;
        }
    } else if (name != selected) {
        if (!changeNameCase(selected, name))
            return false;
    } else if (!writeProjectData(path, name)) {
        return false;
    }
    m_recording.reselectproject();
    return true;
}

bool ProjectData::createProject(const QString &selected, const QString &name)
{
    forms::ProjektForm &form = m_ctx.form;
    forms::ProjektState &state = m_ctx.state;

    // a file under the new name that is not listed under that name belongs
    // to another project (or to none): its master data would be replaced
    const QFileInfo existing(records::namefilepath(m_ctx.folder, name));
    if (existing.isFile()) {
        platform::generalProblem(
            m_ctx.platform, QStringLiteral("Die Projektdatei „") + existing.fileName() +
                                QStringLiteral("“ gibt es schon, sie gehört aber zu keinem Projekt dieses Namens.\r\r"
                                               "Bitte die Datei prüfen oder einen anderen Namen wählen."));
        return false;
    }

    // park the running recording of the project being left; the tab is
    // emptied below, so a recording that could not be parked stops here
    if (state.recordingShown && !m_recording.bufferrecording(selected))
        return false;

    if (!writeProjectData(records::namefilepath(m_ctx.folder, name), name))
        return false;

    // a manual entry's draft is dropped with the tab; its recording stays parked
    if (state.manualEntry) {
        state.manualEntry = false;
        form.cbProjekt.enabled = true;
    }
    state.recordingShown = false;
    form.btGo.caption = QStringLiteral("S&tart");
    m_recording.clearrecording();
    form.edVerbleibendesBudget.visible = false;
    form.BudgetMeter.visible = false;
    form.cbDruckProjektNotizen.enabled = true;
    form.cbTestrechnung.enabled = true;
    m_reportBoxes.setTestrechnung(true);
    form.cbProjekt.items.append(name);
    state.loadedProject = name;
    return true;
}

bool ProjectData::renameProject(const QString &selected, const QString &name)
{
    const QString from = records::namefilepath(m_ctx.folder, selected);
    const QString to = records::namefilepath(m_ctx.folder, name);
    if (!moveProjectFile(from, to)) {
        m_ctx.form.edProjektname.text = selected;
        platform::generalProblem(m_ctx.platform,
                                 QStringLiteral("Umbemennung der Projektdatei ist gescheitert.\r\rPRFÜFEN!"));
        return false;
    }
    if (!writeProjectData(to, name)) {
        // the stored name would no longer match the file's name
        moveProjectFile(to, from);
        return false;
    }
    renameSelectedItem(name);
    m_ctx.state.loadedProject = name;
    followAutoProject(m_ctx, selected, name);
    return true;
}

bool ProjectData::changeNameCase(const QString &selected, const QString &name)
{
    const QString from = records::namefilepath(m_ctx.folder, selected);
    const QString to = records::namefilepath(m_ctx.folder, name);
    // where file names keep their case, the file follows the name's new case
    const bool move = from != to && QFileInfo::exists(from);
    if (move && !moveProjectFile(from, to)) {
        m_ctx.form.edProjektname.text = selected;
        platform::generalProblem(m_ctx.platform,
                                 QStringLiteral("Umbemennung der Projektdatei ist gescheitert.\r\rPRFÜFEN!"));
        return false;
    }
    if (!writeProjectData(to, name)) {
        if (move)
            moveProjectFile(to, from);
        return false;
    }
    renameSelectedItem(name);
    m_ctx.state.loadedProject = name;
    followAutoProject(m_ctx, selected, name);
    return true;
}

bool ProjectData::writeProjectData(const QString &path, const QString &name)
{
    forms::ProjektForm &form = m_ctx.form;
    records::ProjectMasterData data;
    data.address = records::splitMemoLines(form.mAnschrift.text);
    data.email = form.edEMailAdresse.text;
    data.phone = form.edTelefon.text;
    data.salutation = form.edBriefanrede.text;
    data.order = form.edAuftrag.text;
    // the budget as it stood before the rate check below may change it
    data.budget = form.edBudget.text;
    data.timeOnly = form.cbBudgetTimeOnly.checked;
    data.recordedOnly = form.cbBudgetFloat.checked;
    // a project without rate becomes a fixed-price project
    if (form.edSatz.text.isEmpty()) {
        form.edSatz.text = QStringLiteral("1,00");
        setFestpreis(true);
    }
    data.rate = form.edSatz.text;
    data.unitIndex = form.cbTeiler.itemIndex;
    data.fixedPrice = form.cbFestpreis.checked;
    data.name = name;
    data.description = records::splitMemoLines(form.mNotizen.text);
    records::ProjectFile file = records::ProjectFile::open(path);
    file.setMasterData(data);
    return writeBack(file.ini(), m_ctx);
}

void ProjectData::keyNeuesProjektExecute()
{
    forms::ProjektForm &form = m_ctx.form;
    form.activeTab = forms::TabProjektdaten;
    form.mAnschrift.text.clear();
    form.edEMailAdresse.text.clear();
    form.edTelefon.text.clear();
    form.edSatz.text.clear();
    form.edProjektname.text.clear();
    form.edBriefanrede.text.clear();
    form.edAuftrag.text.clear();
    form.edBudget.text.clear();
    loadFestpreis(false);
    form.cbBudgetTimeOnly.checked = false;
    form.cbBudgetFloat.checked = false;
    form.cbTeiler.itemIndex = 0;

    const records::IniFile config = records::openFolderConfig(m_ctx.folder);
    form.edSatz.text =
        config.readString(QStringLiteral("Allgemein"), QStringLiteral("internersatz"), records::defaults::internersatz);
    form.edBudget.text = config.readString(QStringLiteral("Allgemein"), QStringLiteral("mindestbudget"),
                                           records::defaults::mindestbudget);
    form.focusControl = QStringLiteral("mAnschrift");
}

void ProjectData::cbfestpreisclick()
{
    forms::ProjektForm &form = m_ctx.form;
    const bool fixedPrice = form.cbFestpreis.checked;

    // an amount typed without its money form gets it; an empty field stays
    // empty, so a project without budget keeps none
    const auto moneyfield = [this](forms::Edit &field) {
        if (field.text.isEmpty())
            return std::optional<double>();
        const records::Money money = records::moneytext(field.text);
        field.text = money.text;
        if (!money.ok)
            m_ctx.platform.beep();
        return std::optional<double>(money.number);
    };
    const std::optional<double> rate = moneyfield(form.edSatz);
    const std::optional<double> budget = moneyfield(form.edBudget);

    // Switching back with the amounts as the last switch left them undoes
    // that switch, so on and off again gives back what the user had.
    // Otherwise the fixed price is never below the internal rate, and the
    // budget never below the hourly rate.
    bool swap = false;
    if (m_lastSwitch.fixedPrice != fixedPrice && m_lastSwitch.satz == form.edSatz.text &&
        m_lastSwitch.budget == form.edBudget.text)
        swap = m_lastSwitch.swapped;
    else if (rate && budget)
        swap = fixedPrice ? *rate < *budget : *budget < *rate;
    if (swap)
        std::swap(form.edSatz.text, form.edBudget.text);
    m_lastSwitch = LastSwitch{fixedPrice, swap, form.edSatz.text, form.edBudget.text};

    showFestpreis();
}

void ProjectData::showFestpreis()
{
    forms::ProjektForm &form = m_ctx.form;
    if (form.cbFestpreis.checked) {
        form.edSatz.caption = QStringLiteral("Festpre&is");
        form.edBudget.caption = QStringLiteral("Interner Sat&z");
        m_reportBoxes.setSummiert(true);
        form.cbSummiert.enabled = false;
    } else {
        form.edSatz.caption = QStringLiteral("Stundensat&z");
        form.edBudget.caption = QStringLiteral("Projektb&udget");
        m_reportBoxes.setSummiert(false);
        form.cbSummiert.enabled = true;
    }
}

void ProjectData::setFestpreis(bool checked)
{
    if (m_ctx.form.cbFestpreis.checked == checked)
        return;
    m_ctx.form.cbFestpreis.checked = checked;
    cbfestpreisclick();
}

void ProjectData::loadFestpreis(bool checked)
{
    m_ctx.form.cbFestpreis.checked = checked;
    m_lastSwitch = LastSwitch();
    showFestpreis();
}

void ProjectData::AmEndeGeld(forms::Edit &field)
{
    const records::Money money = records::moneytext(field.text);
    field.text = money.text;
    if (!money.ok)
        m_ctx.platform.beep();
}

void ProjectData::edProjektnameChange()
{
    bool removed = false;
    const QString kept = filterProjectName(m_ctx.form.edProjektname.text, &removed);
    if (!removed)
        return;
    m_ctx.form.edProjektname.text = kept;
    m_ctx.platform.beep();
}

} // namespace recording
