#pragma once

#include "commandsession.h"
#include "mainwindow/tfprojekt.h"

#include <optional>
#include <QString>

namespace app {

// Sets the options of the tab "Berichte" that the status report and the
// export read, as clicks would: --group, --with-unbilled, --head and --until
// with its date. The exit status when an option is refused.
std::optional<int> setReportOptions(CommandSession &session);

// Selects a stored invoice in the document list ("&Dokument") as the user
// would, which switches the options of new documents off. The exit status
// when the project has no such item.
std::optional<int> selectDocument(CommandSession &session, const QString &item);

// Presses a document button of the tab "Berichte" (`button`, a handler that
// returns the written file's path) and prints that file's full path. With
// --yes the running-recording question is answered "&Fortsetzen"; without
// it the question ends the run, with a hint that names `what` ("der
// Bericht"). Any other end leaves the handler's message on stderr, exit 1.
int pressDocumentButton(CommandSession &session, QString (mainwindow::tfprojekt::*button)(), const QString &what);

} // namespace app
