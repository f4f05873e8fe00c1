/*
 * Changes the configuration file on request from a form. Both handlers open the file anew, alter
 * the object in memory and hand it to recording::writeBack.
 */
#include "configurationtab.h"

#include "appearance.h"
#include "recording/writeback.h"
#include "records/configfile.h"

namespace mainwindow {

ConfigurationTab::ConfigurationTab(forms::ProjektContext &context) : m_ctx(context) {}

void ConfigurationTab::btBasisconfigClick()
{
    records::IniFile config = records::openFolderConfig(m_ctx.folder);
    records::completeConfig(config);
    // an editor over a file that was not written would show the old state
    if (!recording::writeBack(config, m_ctx))
        return;
    m_ctx.platform.openInTextEditor(config.path());
}

void ConfigurationTab::rgAussehenClick()
{
    const int mode = m_ctx.form.rgAussehen.itemIndex;
    if (!isAppearance(mode))
        return;
    records::IniFile config = records::openFolderConfig(m_ctx.folder);
    // Applied before the write, so the new look shows even when the choice cannot be stored.
    m_ctx.platform.applyStyle(appearanceStyle(mode, config));
    config.writeInteger(QStringLiteral("Aussehen"), QStringLiteral("mode"), mode);
    recording::writeBack(config, m_ctx);
}

} // namespace mainwindow
