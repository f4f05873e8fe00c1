/*
 * Replaces a project's name in the form's field, the state in memory and the folder's
 * configuration file, each checked separately because they can hold different names.
 */
#include "autoproject.h"

#include "records/configfile.h"
#include "writeback.h"

namespace recording {

bool followAutoProject(forms::ProjektContext &ctx, const QString &from, const QString &to)
{
    // an empty name names no automatic project
    if (from.isEmpty())
        return true;
    if (ctx.form.edAutoProjekt.text == from)
        ctx.form.edAutoProjekt.text = to;
    if (ctx.state.autoProject == from)
        ctx.state.autoProject = to;

    const QString section = QStringLiteral("Automatik");
    const QString key = QStringLiteral("projekt");
    records::IniFile config = records::openFolderConfig(ctx.folder);
    // A missing or unreadable file, or one naming another project, stays unwritten and counts as
    // success.
    if (!config.existed() || config.readFailed() || config.readString(section, key, QString()) != from)
        return true;
    config.writeString(section, key, to);
    return writeBack(config, ctx);
}

} // namespace recording
