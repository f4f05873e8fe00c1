#include "invoicearchive.h"

#include "evaluation/entryselection.h"
#include "evaluation/projectstatus.h"
#include "invoicedates.h"
#include "platform/platform.h"
#include "records/decimal.h"
#include "records/listtext.h"
#include "records/memotext.h"
#include "records/moneytext.h"
#include "records/projectkeys.h"

#include <algorithm>
#include <QDir>
#include <QHash>
#include <utility>

namespace documents {

namespace {

const QString kVom = QStringLiteral(" vom ");

QString lineKey(const QString &line)
{
    return line.left(line.indexOf(QLatin1Char('=')));
}

bool samename(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

bool invoicetitleused(const records::IniFile &project, const QStringList &documentList, const QString &title)
{
    const QString archivePrefix = title + kVom;
    auto used = [&](const QString &name) {
        return samename(name, title) || name.startsWith(archivePrefix, Qt::CaseInsensitive);
    };
    const QStringList sections = project.sections();
    return std::any_of(sections.cbegin(), sections.cend(), used) ||
           std::any_of(documentList.cbegin(), documentList.cend(), used);
}

bool archiveinvoice(records::IniFile &project, const DocumentTitle &title, const QDate &invoiceDate,
                    forms::ProjektContext &ctx, ReportOptions &options)
{
    forms::ProjektForm &form = ctx.form;
    const QString date = invoicedatetext(invoiceDate);
    const QString item = title.title + kVom + date;

    if (invoicetitleused(project, form.cbAbgerechnet.items, title.title)) {
        platform::generalproblem(ctx.platform,
                                 QStringLiteral("Die Rechnung „%1“ ist erstellt, ihre Einträge wurden aber nicht "
                                                "abgerechnet:\rDiesen Titel gibt es in diesem Projekt bereits.\r\r"
                                                "Bitte den Rechnungszähler [Rechnung] „letzterenr“ oder\rdas Format "
                                                "„prequel“ in der Konfiguration prüfen.\r\rDie Einträge bleiben offen.")
                                     .arg(title.title));
        return false;
    }

    // the entries that the invoice settles, in the order of their start
    const QStringList entries = project.readSectionValues(records::keys::erfasst);
    QStringList archived = entries;
    std::stable_sort(archived.begin(), archived.end(),
                     [](const QString &a, const QString &b) { return lineKey(a) < lineKey(b); });
    if (form.ckDateLimit.checked)
        evaluation::applydatelimit(archived, form.DatePicker.date);
    const QString active = project.readString(records::keys::status, records::keys::active, QString());
    if (!active.isEmpty())
        archived.removeIf([&active](const QString &line) { return samename(lineKey(line), active); });

    // every other line stays open where it stood; a line that appears twice
    // stays as often as it was not moved
    QHash<QString, int> moving;
    for (const QString &line : std::as_const(archived))
        ++moving[line];
    QStringList open;
    for (const QString &line : entries) {
        auto it = moving.find(line);
        if (it != moving.end() && *it > 0)
            --*it;
        else
            open.append(line);
    }

    // the entries move as lines, so keys a hand-edited file holds twice move
    // or stay together; the archive section goes to the end of the file
    records::IniFile written = project;
    if (written.sectionExists(records::keys::erfasst))
        written.writeSectionValues(records::keys::erfasst, open);
    written.writeSectionValues(item, archived);
    const bool fixedPrice = form.cbFestpreis.checked;
    written.writeString(title.title, QStringLiteral("Satz"), form.edSatz.text);
    // the evaluation counts a missing unit as one minute
    written.writeInteger(title.title, QStringLiteral("Teiler"), evaluation::teilerminutes(form.cbTeiler.itemIndex));
    written.writeBool(title.title, QStringLiteral("Fest"), fixedPrice);
    if (fixedPrice) {
        written.writeString(title.title, QStringLiteral("Summe"),
                            records::plaindecimal(records::moneytext(form.edSatz.text).number));
        written.writeBool(title.title, QStringLiteral("NurZeit"), form.cbBudgetTimeOnly.checked);
    }
    written.writeString(title.title, QStringLiteral("Datum"), date);
    written.writeString(title.title, QStringLiteral("Ersatztitel"), title.titleTextOn ? title.titleText : QString());
    written.writeString(title.title, QStringLiteral("Kommentar"),
                        records::encodelisttext(records::memolines(form.mNotizen.text)));

    // the list always begins with "Neue", which selects a new document
    QStringList documents = form.cbAbgerechnet.items;
    if (documents.isEmpty())
        documents.append(QStringLiteral("Neue"));
    documents.append(item);
    written.writeString(records::keys::projektdaten, QStringLiteral("Rechnung"), records::encodelisttext(documents));

    QString reason;
    if (!written.updateFile(&reason)) {
        platform::generalproblem(
            ctx.platform,
            QStringLiteral("Die Projektdatei konnte nicht gespeichert werden:\r") +
                QDir::toNativeSeparators(project.path()) + QStringLiteral("\r\r") + reason +
                QStringLiteral("\r\rDie Rechnung „%1“ ist erstellt, ihre Einträge bleiben aber\roffen "
                               "und sie fehlt in der Dokumentliste.")
                    .arg(title.title),
            platform::MsgType::Error);
        return false;
    }
    project = written;

    form.cbAbgerechnet.items = documents;
    // a list with stored invoices shows its label in bold, as on loading
    form.lbRechnungen.bold = true;
    options.setTestrechnung(true);
    return true;
}

} // namespace documents
