#include "documentpath.h"

namespace documents {

bool isfilenamepart(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x20 || u == 0x7F || u == u'/' || u == u'\\' || u == u':')
            return false;
    }
    return true;
}

QString documentfilepath(const QString &outputFolder, const QString &title, const QString &projectName)
{
    if (outputFolder.isEmpty() || !isfilenamepart(title) || !isfilenamepart(projectName))
        return QString();
    return outputFolder + title + QLatin1Char('-') + projectName + QLatin1String(".pdf");
}

} // namespace documents
