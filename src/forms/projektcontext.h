#pragma once

#include "platform/platform.h"
#include "projektform.h"
#include "records/datafolder.h"

namespace forms {

// What every part of the main window's logic works on: the form state, the
// window state, the platform and the data folder.
struct ProjektContext final
{
    ProjektContext(platform::Platform &p, const records::DataFolder &f) : platform(p), folder(f) {}

    ProjektForm form;
    ProjektState state;
    platform::Platform &platform;
    records::DataFolder folder;
};

} // namespace forms
