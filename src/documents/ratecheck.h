#pragma once

#include "records/inifile.h"
#include "records/projectfile.h"

#include <optional>
#include <QString>

namespace documents {

// A project without a rate: the field a document fills on the screen (and
// takes as its rate), and the "Uups…" warning that is due.
struct RateFill final
{
    enum class Field
    {
        // edSatz, with [Allgemein] `internersatz`
        Rate,
        // edBudget of a fixed-price project, with [Allgemein] `mindestbudget`
        Budget
    };
    Field field = Field::Rate;
    QString text;
};

// The rate check of the documents: an hourly rate (or, for a fixed-price
// project, an internal rate) whose text compares as "0,00" or less, empty
// included, is filled from the configuration. Nothing is saved.
std::optional<RateFill> rateCheck(const records::ProjectMasterData &shown, const records::IniFile &config);

// The "Uups…" warning of the rate check.
QString rateWarning();

} // namespace documents
