/*
 * Joins separately encoded parts with literal separators into one mailto link.
 */
#include "maillink.h"

#include <QByteArray>
#include <QUrl>

namespace mainwindow {

namespace {

QString encoded(const QString &text, const QByteArray &keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

} // namespace

QString mailLink(const QString &address, const QString &subject, const QString &body)
{
    // The subject "A & B" becomes "A%20%26%20B", so its ampersand cannot end the subject early.
    return QStringLiteral("mailto:") + encoded(address.trimmed(), QByteArrayLiteral("@")) +
           QStringLiteral("?subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(body);
}

} // namespace mainwindow
