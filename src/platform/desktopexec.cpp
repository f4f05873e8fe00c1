/*
 * Builds one command line in three steps: each word is quoted on its own, the joined line gets its
 * '%' doubled, and the result is escaped as a string value. The escaping comes last because a
 * reader of the entry undoes it first; it must also cover the backslashes that quoting added.
 */
#include "desktopexec.h"

namespace platform {

namespace {

// A word holding one of these must be quoted.
bool needsQuotes(const QString &word)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // An empty argument has to become a pair of quotes, or the joined line would lose it as a
    // word.
    if (word.isEmpty())
        return true;
    for (const QChar ch : word) {
        if (reserved.contains(ch) || ch.unicode() < 0x20 || ch.unicode() == 0x7f)
            return true;
    }
    return false;
}

QString quoteWord(const QString &word)
{
    if (!needsQuotes(word))
        return word;
    QString quoted = QStringLiteral("\"");
    for (const QChar ch : word) {
        if (ch == QLatin1Char('"') || ch == QLatin1Char('`') || ch == QLatin1Char('$') || ch == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += ch;
    }
    return quoted + QLatin1Char('"');
}

// The escapes of a string value in a desktop entry file.
QString escapeString(const QString &text)
{
    QString escaped;
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '\\':
            escaped += QStringLiteral("\\\\");
            break;
        case '\n':
            escaped += QStringLiteral("\\n");
            break;
        case '\t':
            escaped += QStringLiteral("\\t");
            break;
        case '\r':
            escaped += QStringLiteral("\\r");
            break;
        default:
            escaped += ch;
        }
    }
    return escaped;
}

} // namespace

QString desktopExec(const QString &program, const QStringList &arguments)
{
    QStringList words{quoteWord(program)};
    for (const QString &argument : arguments)
        words.append(quoteWord(argument));
    // The program `/opt/a$b` is `"/opt/a\$b"` at this point and `"/opt/a\\$b"` once escapeString
    // has doubled the backslash.
    QString line = words.join(QLatin1Char(' '));
    line.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return escapeString(line);
}

} // namespace platform
