#pragma once

#include "reportrequest.h"

#include <QDateTime>
#include <QString>

namespace documents {

// Everything a document's button takes besides the files: the tab's choice
// and the project data as shown, the project selector's text, the program's
// folder and title, and the moment of the click.
struct DocumentInput final
{
    ReportRequest request;
    // the project selector's text: the document's Title
    QString selectorText;
    // the folder the output folder and the logo are relative to
    QString programFolder;
    // Author and Creator of the document
    QString appTitle;
    QDateTime now;
};

} // namespace documents
