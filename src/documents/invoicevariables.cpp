/*
 * Reads the invoice texts from the configuration and prepares them for drawing. The running header
 * shows the usual order: read the setting, turn its breaks, then insert the values.
 */
#include "invoicevariables.h"

#include "configtext.h"

namespace documents {

namespace {

const QString kRechnung = QStringLiteral("Rechnung");

} // namespace

QString invoiceSetting(const records::IniFile &config, const QString &key)
{
    return configText(config, kRechnung, key);
}

QString lineFeeds(const QString &text)
{
    return QString(text).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

QString replaceVariables(const QString &text, const QList<TextVariable> &variables)
{
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const TextVariable *match = nullptr;
        for (const TextVariable &variable : variables) {
            // The first match in list order wins. An empty name would match everywhere without
            // moving `at`, and the loop would never end.
            if (!variable.first.isEmpty() && QStringView(text).mid(at).startsWith(variable.first)) {
                match = &variable;
                break;
            }
        }
        if (match) {
            result += match->second;
            // Moves on in the source text only. With %a% standing for "%b%" and %b% for "x",
            // "%a%%b%" becomes "%b%x".
            at += match->first.size();
        } else {
            result += text.at(at);
            ++at;
        }
    }
    return result;
}

QString runningHeader(const records::IniFile &config, const QString &titleLine, const QString &invoiceDate)
{
    return replaceVariables(lineFeeds(invoiceSetting(config, QStringLiteral("seite2"))),
                            {{QStringLiteral("%renr%"), titleLine}, {QStringLiteral("%rdat%"), invoiceDate}});
}

} // namespace documents
