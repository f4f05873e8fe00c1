/*
 * Makes the folder absolute on construction, so a later change of the working directory doesn't
 * move it.
 */
#include "datafolder.h"

#include <QDir>
#include <QFileInfo>

namespace records {

DataFolder::DataFolder(const QString &root)
    : m_root(QDir::cleanPath(QFileInfo(root.isEmpty() ? QDir::currentPath() : root).absoluteFilePath()))
{
    // cleanPath leaves a trailing slash only on a root such as "/".
    if (!m_root.endsWith(QLatin1Char('/')))
        m_root += QLatin1Char('/');
}

} // namespace records
