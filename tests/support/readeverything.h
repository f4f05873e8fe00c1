#pragma once

#include "records/durationtext.h"
#include "records/entry.h"
#include "records/inifile.h"
#include "records/listtext.h"
#include "records/moneytext.h"
#include "records/stamp.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

// Runs every reader over every value of the file, as the program's handlers
// would: names, numbers, flags, list texts, entry fields, stamps, durations
// and amounts. False when a section lists a different number of keys than
// of key=value lines. Used by the robustness test and the fuzz harness.
inline bool readEverything(const records::IniFile &ini)
{
    using namespace records;
    const QDateTime now(QDate(2024, 3, 11), QTime(12, 0));
    bool consistent = true;
    for (const QString &section : ini.sections()) {
        const QStringList keys = ini.readSection(section);
        if (keys.size() != ini.readSectionValues(section).size())
            consistent = false;
        for (const QString &key : keys) {
            const QString value = ini.readString(section, key, QString());
            ini.readInteger(section, key, 0);
            ini.readBool(section, key, false);
            ini.readFloat(section, key, 0);
            const QStringList fields = decodeListText(value);
            entryFlagSet(entryField(fields, FieldFlag));
            moneytext(entryField(fields, FieldCost));
            entryParagraphs(fields);
            stampcheck(key);
            stamptext(key);
            durationtext(double(stampminutes(key, entryField(fields, FieldStop), now)));
        }
    }
    return consistent;
}
