#pragma once

#include "records/inifile.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace recording {

// One product of the catalogue in [Produkte] of the configuration file: the
// key is the name in the text field's menu, the value a list text of
// category, price, count, append flag, discard-time flag and text lines.
struct Product final
{
    QString name;
    // the value as stored, split as list text; a hand-edited line may have
    // fewer fields than a saved one
    QStringList fields;

    QString category() const { return field(0); }
    QString price() const { return field(1); }
    QString count() const { return field(2); }
    // the flags read as truth values: "-1" (or another number but 0, or
    // "true") is on, anything else off
    bool append() const { return truthValue(field(3)); }
    bool discardTime() const { return truthValue(field(4)); }
    // the text lines; empty when the line has five fields or fewer
    QStringList lines() const { return fields.mid(5); }
    // A line the editor can load as saved: at least five fields, the
    // discard-time flag "-1" or "0".
    bool wellFormed() const;

    static bool truthValue(const QString &text);

private:
    QString field(qsizetype index) const { return index < fields.size() ? fields.at(index) : QString(); }
};

// The section of the catalogue.
inline const QString produktesection = QStringLiteral("Produkte");

// Every product of the catalogue in file order; a key given twice is listed
// as often as it stands in the file.
QList<Product> readProducts(const records::IniFile &config);

// The value of the product `name` split as list text; empty when absent.
QStringList productFields(const records::IniFile &config, const QString &name);

// The product line as the editor writes it: category, price, count and the
// two flags each in double quotes (inner quotes doubled), a comma, then the
// list text of the text lines.
QString productLine(const QString &category, const QString &price, const QString &count, bool append, bool discardTime,
                    const QStringList &lines);

// Whether `name` can be stored as a key and read back as the same name: no
// "=", no line break or other control character, no "[" or ";" at its start
// and no blank at either end.
bool storableName(const QString &name);

// The items of the text field's product menu: one per product, then "-" (a
// separator) and "Bearbeiten…".
QStringList productMenu(const records::IniFile &config);

// The caption of the menu's last item, which opens the products editor.
inline const QString productmenuedit = QStringLiteral("Bearbeiten…");

} // namespace recording
