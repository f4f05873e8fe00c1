#pragma once

#include "commandsession.h"

namespace app {

// `documents NAME`: the document list of the project, one item per line,
// "Neue" first.
int runDocuments(CommandSession &session);

// `invoice NAME [options]`: sets the tab "Berichte" as the options say and
// presses "&Rechnung erzeugen"; prints the saved document's full path. The
// running-recording question is answered "&Fortsetzen" with --yes (else the
// run ends there), the reprint question "&Ersetzen" with --replace (else
// "&Öffnen", which prints the existing file's path). Opens no viewer.
int runInvoice(CommandSession &session);

} // namespace app
