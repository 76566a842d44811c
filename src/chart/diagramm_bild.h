#pragma once

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

#include "app/calculation_state.h"
#include "chart/chart_data.h"

// The chart block: as wide as the screen and 30 pixels higher than the painting area, which sits
// centred in it with a 10-pixel inset. The painter may draw beyond the painting area (the x-axis
// title reaches below it, the y-axis numbers to its left); the block leaves room for that.
// The chart screen and the chart image without a window share these measures.
namespace DiagrammBlock {

// Top-left corner of the painting area inside a block of the given width.
QPointF ursprung(double blockBreite, const Tabelleneigenschaften& e);
// Height of the block: the painting area + 30, or more where the x-axis title would not fit
// into that (a widget cannot paint beyond its own rectangle).
int blockHoehe(double blockBreite, const Tabelleneigenschaften& e, const CalculationState& st);
// The room of a block of that width for the painter's texts, in canvas coordinates.
QRectF platz(double blockBreite, const Tabelleneigenschaften& e);

} // namespace DiagrammBlock

// How a chart is drawn into an image of a window's size, without a window.
struct DiagrammBildAufbau {
    // The state as a window of that size holds it: shared font sizes for that width, the
    // window height recorded.
    CalculationState zustand;
    Tabelleneigenschaften eigenschaften;
    QPointF ursprung; // top-left of the painting area in the image
    QSize groesse;    // the chart block: window width x block height
};
DiagrammBildAufbau diagrammBildAufbau(const CalculationState& st, int breite, int hoehe);

// Draws the chart of st.diagrammNr as the chart screen draws it in a window of breite x hoehe: regions,
// frame, ticks and numbers, axis titles, labels and the dot, on white.
QImage renderDiagrammBild(const CalculationState& st, int breite, int hoehe);
