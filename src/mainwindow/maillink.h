#pragma once

#include <QString>

namespace mainwindow {

// The "mailto:" link for a mail to `address` with a subject and a body. The
// three are percent-encoded as UTF-8, so that a "&", "?" or "#" in them stays
// part of its text instead of starting a field of its own; the address keeps
// its "@". Blanks around the address are dropped.
QString mailLink(const QString &address, const QString &subject, const QString &body);

} // namespace mainwindow
