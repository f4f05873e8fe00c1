#include "invoicevariables.h"

#include "configtext.h"

namespace documents {

namespace {

const QString kRechnung = QStringLiteral("Rechnung");

} // namespace

QString invoicesetting(const records::IniFile &config, const QString &key)
{
    return configtext(config, kRechnung, key);
}

QString linefeeds(const QString &text)
{
    return QString(text).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

QString replacevariables(const QString &text, const QList<TextVariable> &variables)
{
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const TextVariable *match = nullptr;
        for (const TextVariable &variable : variables) {
            if (!variable.first.isEmpty() && QStringView(text).mid(at).startsWith(variable.first)) {
                match = &variable;
                break;
            }
        }
        if (match) {
            result += match->second;
            at += match->first.size();
        } else {
            result += text.at(at);
            ++at;
        }
    }
    return result;
}

QString runningheader(const records::IniFile &config, const QString &titleLine, const QString &invoiceDate)
{
    return replacevariables(linefeeds(invoicesetting(config, QStringLiteral("seite2"))),
                            {{QStringLiteral("%renr%"), titleLine}, {QStringLiteral("%rdat%"), invoiceDate}});
}

} // namespace documents
