/*
 * Stops the program when a canvas is requested; qFatal does not return, so no value is needed.
 */
#include "headlesscanvasmaker.h"

#include <QtGlobal>

namespace app {

std::unique_ptr<documents::Canvas> HeadlessCanvasMaker::makeCanvas(int /*pass*/)
{
    qFatal("Interner Fehler: Ein Befehl ohne das Fenstermodul wollte ein PDF-Dokument zeichnen. "
           "Dokumente zeichnen nur „invoice“, „report“ und „expenses“ über das Fenstermodul.");
}

} // namespace app
