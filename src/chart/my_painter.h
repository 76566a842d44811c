#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include "chart/chart_data.h"

class QPainter;
struct CalculationState;

// Draws one conformity assessment chart: the regions from 5 down to 0, the frame, the equipment's
// dot, the ticks and numbers of both logarithmic axes, the axis titles and the region labels.
// All positions come from the properties record, which the chart screen owns and fills; the painter
// reads it at paint time. The shared scaled font sizes (axis titles, numbers) come from the state.
class MyPainter {
public:
    MyPainter(const Tabelleneigenschaften& eigenschaften, QList<Koordinaten> labels,
              QList<QList<PointInDiagramm>> polygons, const CalculationState& st);

    // Draws onto the canvas with (0, 0) at the top-left of the painting area. The size is not
    // used: the area is eigenschaften.width x eigenschaften.height.
    void paint(QPainter& canvas, QSizeF size) const;

    QPointF diagrammA(double x, double y) const { return ::diagrammA(eigenschaften, x, y); }

    // Fill colour of a region: white outside the scope, then amber 50, 100, 300, 500 and 600.
    static QColor bereichsFarbe(int bereich);

    // The room the painter may draw its axis texts into, in canvas coordinates (the widget around
    // the painting area). Without it the room is unbounded.
    void setPlatz(const QRectF& platz) { m_platz = platz; }

    // One tick number or axis title as it is drawn: the text, its font and its top-left corner in
    // canvas coordinates.
    struct Beschriftung {
        enum class Art { xZahl, yZahl, yTitel, xTitel };
        Art art;
        QString text;
        QFont schrift;
        QPointF obenLinks;
        QRectF rechteck() const;
    };
    // Where the tick numbers and the axis titles go. The positions follow the placement rules
    // relative to the measured text; a number too wide for the room left to it at the edge of the
    // widget is drawn a few pixels smaller, and an x-axis title that would lie on the numbers of
    // the x axis (narrow windows, where the bottom margin is small) moves down below them.
    QList<Beschriftung> achsenBeschriftungen() const;

    // One region label as it is drawn, in chart coordinates. It stands inside the region it names:
    // where the region leaves no room at its own place and size, it takes a smaller font (down to
    // 9 pixels), then the nearest place inside the region. passt is false when the region has no
    // room for it even so (it is then drawn at its own place in the smallest font).
    struct BereichsText {
        QString text;
        QFont schrift;
        QRectF rechteck;
        int bereich = -1;
        bool passt = true;
    };
    QList<BereichsText> bereichsBeschriftungen() const;

private:
    void _drawAxisLabels(QPainter& canvas) const;

    const Tabelleneigenschaften& eigenschaften;
    QList<QList<PointInDiagramm>> polygons;
    QList<Koordinaten> labels;
    const CalculationState& m_state;
    QRectF m_platz;
    // The placed region labels of the last size they were worked out for.
    mutable QList<BereichsText> m_bereichsTexte;
    mutable QSizeF m_bereichsTexteFuer;

    QBrush fillPaint;
    QPen outlinePaint;
    QPen framePaint;
    QPen pointPaint;
    QPen tickPaint;
};
