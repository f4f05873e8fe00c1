#include "configfile.h"

#include "configdefaults.h"

namespace records {

namespace {

// Adds the keys of `section` that it lacks (compared without regard to
// case) at its end; a key that is present keeps its value, also when empty.
void addmissing(IniFile &ini, const QString &section)
{
    for (const ConfigDefault &entry : configdefaults(section)) {
        if (!ini.valueExists(section, entry.key))
            ini.writeString(section, entry.key, entry.value);
    }
}

} // namespace

IniFile openconfig(const DataFolder &folder)
{
    return IniFile::openConfig(folder.configPath());
}

void completeconfig(IniFile &ini)
{
    addmissing(ini, QStringLiteral("Aussehen"));
    addmissing(ini, QStringLiteral("Allgemein"));
    // An empty [Kategorien] is the user's way of working without categories,
    // and [Automatik] gets its other keys when the Auto tab saves.
    if (!ini.sectionExists(QStringLiteral("Kategorien")))
        addmissing(ini, QStringLiteral("Kategorien"));
    if (!ini.sectionExists(QStringLiteral("Automatik")))
        addmissing(ini, QStringLiteral("Automatik"));
    addmissing(ini, QStringLiteral("Status"));
    addmissing(ini, QStringLiteral("Rechnung"));
    // Only a new file shows the example; a user who deleted it keeps it deleted.
    const QString produkte = QStringLiteral("Produkte");
    if (!ini.existed() && !ini.valueExists(produkte, defaults::exampleproduct))
        ini.writeString(produkte, defaults::exampleproduct, exampleproductline());
}

} // namespace records
