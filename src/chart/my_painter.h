#pragma once

#include <QBrush>
#include <QColor>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QSizeF>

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

private:
    void _drawAxisLabels(QPainter& canvas) const;
    void _drawText(QPainter& canvas, const QString& text, QPointF offset, double fontSize) const;
    void _drawTextCentered(QPainter& canvas, const QString& text, QPointF offset, double fontSize) const;
    void _drawTextRightAligned(QPainter& canvas, const QString& text, QPointF offset, double fontSize) const;

    const Tabelleneigenschaften& eigenschaften;
    QList<QList<PointInDiagramm>> polygons;
    QList<Koordinaten> labels;
    const CalculationState& m_state;

    QBrush fillPaint;
    QPen outlinePaint;
    QPen framePaint;
    QPen pointPaint;
    QPen tickPaint;
};
