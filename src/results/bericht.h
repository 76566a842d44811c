#pragma once

#include <QDate>
#include <QList>
#include <QRectF>
#include <QString>

#include "results/ausgabe_zeile.h"
#include "results/pdf_layout.h"

struct CalculationState;

// The PDF report of one calculation as a document for the plant file: the title, the header lines
// and the result rows as the result table shows them; then the examination dates (when any were
// entered), the reasoning, the chart of the applicable table with the equipment's point, the
// modules of the category and the start screen's disclaimer. Every page has a footer with the date
// it was made, its number and the program's name and version, and a header with the project name
// and the item's register id.
namespace Bericht {

struct Angaben {
    QString projektName;
    QString dateiName;
    QString kennung;            // the item's id in its register; empty for a calculation of its own
    QDate erstellt;             // the day the report is made; the dates' status is as of its month
    QList<AusgabeZeile> zeilen; // the result rows of the screen's build
};

QList<PdfSeite> seiten(const CalculationState& st, const Angaben& angaben,
                       const PdfLayout::ZeilenUmbruch& umbruch = {});

// "Kesvano 1.4.0": the program's name and version, as the footer writes it.
QString programm();

// The start screen's disclaimer, in the language sprache.
QString haftungsausschluss(qint64 sprache);

// The chart of st's table with the point of the equipment, drawn into the rectangle bereich of the
// page (the canvas of the chart: axes, numbers and titles inside it), from the chart data the
// painter draws. Nothing is drawn for a chart number outside 1 to 9. Returns the rectangle of the
// plotting area (the frame), for callers that place texts around it. Each region's label goes where
// it lies wholly inside its region (at its own place, a little smaller, or at the nearest place that
// holds it), measured with the writer's line breaker when one is given.
QRectF diagrammZeichnen(PdfSeite& seite, const QRectF& bereich, const CalculationState& st,
                        const PdfLayout::ZeilenUmbruch& umbruch = {});

// The chart's point colour (material blue 500) and the dot's radius in points.
inline constexpr quint32 punktFarbe = 0x2196F3;
inline constexpr double punktRadius = 5.0;

} // namespace Bericht
