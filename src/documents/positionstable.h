#pragma once

#include "documentpages.h"
#include "records/inifile.h"

#include <QString>
#include <QStringList>

namespace documents {

// The texts of the positions table: the four column headings and the lines
// it writes itself ([Rechnung] `spaltepos`, `spalteleistung`,
// `spalteaufwand`, `spaltesumme`, `zwischensumme`, `uebertrag`,
// `abschnittsumme`, `pauschkurz`, `auslagennote`).
struct PositionsTexts final
{
    QString pos;
    QString leistung;
    QString aufwand;
    QString summe;
    QString zwischensumme;
    QString uebertrag;
    QString abschnittsumme;
    QString pauschkurz;
    QString auslagennote;
};

PositionsTexts positionsTexts(const records::IniFile &config);

// How the document bills its positions.
struct PositionsOptions final
{
    // the hourly rate, or the fixed price
    double rate = 0;
    // the fixed price flag of the document (stored for a reprint)
    bool fixedPrice = false;
    // "Festpre&is" as checked now: no value per position, no value in the Zwischensumme line
    bool festpreisShown = false;
    // "nur Zeit": costs are billed on top of a fixed price
    bool timeOnly = false;
    // "&Gruppieren nach Kategorien": a heading and a section sum per category
    bool grouped = false;
    // "Su&mmiert": one summed position (and one for the costs) instead of a row per entry
    bool summed = false;
    // the project description, printed in the summed position
    QStringList descriptionLines;
};

// What the positions collected for the totals. Every position value is
// rounded to the cent as it is printed, and the sums are sums of the printed
// values, so the printed positions add up to the net.
struct PositionSums final
{
    double timeValue = 0;
    int totalMinutes = 0;
    double billedCosts = 0;
};

// The table of positions between the introduction and the totals: column
// headings, a row per evaluated entry (grouped by category with headings and
// section sums on request) or the summed position, and the carry-over break
// that continues the table on the next page with Zwischensumme, repeated
// headings and Übertrag. Draws in 9 pt of the frame's family; all tops and
// lower edges are whole millimetres.
class PositionsTable final
{
public:
    PositionsTable(DocumentPages &pages, const PositionsTexts &texts, const PositionsOptions &options);

    // The column headings 4 mm below the introduction's lower edge, moved to
    // the next page when less than 45 mm would be left below them; returns
    // the lower edge the positions start from.
    int headings(int introductionLowerEdge);
    // The positions of the evaluated entries (list texts of evaluateentries)
    // from the lower edge `top`; returns the table's lower edge.
    int positions(const QStringList &entries, int top);
    // Continues the table on the next page when `lowerEdge` is beyond 270 mm:
    // the Zwischensumme line below `rowTop`, a page change, the headings and
    // the Übertrag line. Returns the top for what the caller places next
    // (`rowTop` when the page did not change).
    int carryOverBreak(int lowerEdge, int rowTop);

    const PositionSums &sums() const { return m_sums; }

private:
    // the four headings at `top`, bold 9 pt; returns the value heading's lower edge
    int columnHeadings(int top);
    int rows(const QStringList &entries, int top);
    int summedPosition(const QStringList &entries, int top);
    int sectionSumLine(int top);
    void font(double points, bool bold);

    DocumentPages &m_pages;
    PageWriter &m_writer;
    PositionsTexts m_texts;
    PositionsOptions m_options;
    PositionSums m_sums;
    double m_sectionSum = 0;
    QString m_groupName;
};

} // namespace documents
