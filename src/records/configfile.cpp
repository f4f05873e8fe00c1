#include "configfile.h"

#include "configdefaults.h"

namespace records {

namespace {

// Adds the keys of `section` that it lacks (compared without regard to
// case) at its end; a key that is present keeps its value, also when empty.
void addMissing(IniFile &ini, const QString &section)
{
    for (const ConfigDefault &entry : configDefaults(section)) {
        if (!ini.valueExists(section, entry.key))
            ini.writeString(section, entry.key, entry.value);
    }
}

} // namespace

IniFile openFolderConfig(const DataFolder &folder)
{
    return IniFile::openConfig(folder.configPath());
}

void completeConfig(IniFile &ini)
{
    addMissing(ini, QStringLiteral("Aussehen"));
    addMissing(ini, QStringLiteral("Allgemein"));
    // An empty [Kategorien] is the user's way of working without categories,
    // and [Automatik] gets its other keys when the Auto tab saves.
    if (!ini.sectionExists(QStringLiteral("Kategorien")))
        addMissing(ini, QStringLiteral("Kategorien"));
    if (!ini.sectionExists(QStringLiteral("Automatik")))
        addMissing(ini, QStringLiteral("Automatik"));
    addMissing(ini, QStringLiteral("Status"));
    addMissing(ini, QStringLiteral("Rechnung"));
    // Only a new file shows the example; a user who deleted it keeps it deleted.
    const QString produkte = QStringLiteral("Produkte");
    if (!ini.existed() && !ini.valueExists(produkte, defaults::exampleproduct))
        ini.writeString(produkte, defaults::exampleproduct, exampleProductLine());
}

} // namespace records
