#pragma once

#include "records/inifile.h"

#include <QStringList>

namespace mainwindow {

// The category selector as the configuration's [Kategorien] fills it.
struct Categories final
{
    // an empty item, then "A: Name" per line, sorted; none without lines
    QStringList items;
    // false when [Kategorien] has no lines: the program works without categories
    bool enabled = true;
    // two lines share a letter (case does not count), so an entry's stored
    // letter would not say which category was meant
    bool ambiguous = false;
};

// Reads the lines of [Kategorien] (letter=name), sorted without regard to case.
Categories readCategories(const records::IniFile &config);

} // namespace mainwindow
