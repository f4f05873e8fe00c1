#pragma once

#include "records/datafolder.h"

#include <QApplication>
#include <QString>

namespace ui {

// Sets up the German texts and the Qt platform, creates the main window over
// the data folder, shows it and runs the event loop; returns its exit code.
int runWindow(QApplication &app, const records::DataFolder &folder, const QString &version);

} // namespace ui
