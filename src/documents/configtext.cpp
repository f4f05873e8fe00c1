#include "configtext.h"

#include "records/configdefaults.h"

namespace documents {

namespace {

// the section the completion writes a key to that the documents look up in
// `section`; `section` itself for all other keys
QString writtenIn(const QString &section, const QString &key)
{
    const QString rechnung = QStringLiteral("Rechnung");
    const QString status = QStringLiteral("Status");
    if (section.compare(rechnung, Qt::CaseInsensitive) == 0) {
        for (const char16_t *moved : {u"unberechnet", u"kosten", u"nettozeit", u"festpreis"}) {
            if (key.compare(QStringView(moved), Qt::CaseInsensitive) == 0)
                return status;
        }
    } else if (section.compare(status, Qt::CaseInsensitive) == 0 &&
               key.compare(u"zusammenfassung", Qt::CaseInsensitive) == 0) {
        return rechnung;
    }
    return section;
}

} // namespace

QString configText(const records::IniFile &config, const QString &section, const QString &key)
{
    return config.readString(section, key, records::configDefault(writtenIn(section, key), key));
}

} // namespace documents
