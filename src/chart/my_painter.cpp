#include "chart/my_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

#include "app/calculation_state.h"
#include "ui/widgets.h"

MyPainter::MyPainter(const Tabelleneigenschaften& eigenschaften, QList<Koordinaten> labels,
                     QList<QList<PointInDiagramm>> polygons, const CalculationState& st)
    : eigenschaften(eigenschaften), polygons(std::move(polygons)), labels(std::move(labels)), m_state(st),
      fillPaint(Qt::SolidPattern), outlinePaint(Qt::black, 1.0, Qt::SolidLine, Qt::RoundCap),
      framePaint(Qt::black, 4.0, Qt::SolidLine, Qt::RoundCap),
      pointPaint(Ui::blau500, 20.0, Qt::SolidLine, Qt::RoundCap),
      tickPaint(Qt::black, 3.0, Qt::SolidLine, Qt::RoundCap) {}

QColor MyPainter::bereichsFarbe(int bereich) {
    static const std::array<QRgb, Bereich::anzahl> farben = {
        0xFFFFFFFF, // outside the scope: white
        0xFFFFF8E1, // Art. 4(3): amber 50
        0xFFFFECB3, // I: amber 100
        0xFFFFD54F, // II: amber 300
        0xFFFFC107, // III: amber 500
        0xFFFFB300, // IV: amber 600
    };
    if (bereich < 0 || bereich >= Bereich::anzahl)
        return QColor();
    return QColor::fromRgba(farben[static_cast<std::size_t>(bereich)]);
}

void MyPainter::paint(QPainter& canvas, QSizeF) const {
    const Tabelleneigenschaften& e = eigenschaften;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, true);
    canvas.setRenderHint(QPainter::TextAntialiasing, true);

    // Regions from 5 down to 0: each lower region is painted over the higher ones.
    for (int i = static_cast<int>(polygons.size()) - 1; i >= 0; --i) {
        const QList<PointInDiagramm>& umriss = polygons[i];
        if (umriss.isEmpty())
            continue;
        QPainterPath pfad;
        pfad.moveTo(diagrammA(umriss[0].x, umriss[0].y));
        for (qsizetype k = 1; k < umriss.size(); ++k)
            pfad.lineTo(diagrammA(umriss[k].x, umriss[k].y));
        pfad.closeSubpath();
        QBrush fuellung = fillPaint;
        fuellung.setColor(bereichsFarbe(i));
        canvas.fillPath(pfad, fuellung);
        canvas.strokePath(pfad, outlinePaint);
    }

    // Frame
    const QPointF obenLinks(e.marginLeft, e.marginTop);
    const QPointF obenRechts(e.width - e.marginRight, e.marginTop);
    const QPointF untenRechts(e.width - e.marginRight, e.height - e.marginBottom);
    const QPointF untenLinks(e.marginLeft, e.height - e.marginBottom);
    canvas.setPen(framePaint);
    canvas.drawLine(obenLinks, obenRechts);
    canvas.drawLine(obenRechts, untenRechts);
    canvas.drawLine(untenRechts, untenLinks);
    canvas.drawLine(untenLinks, obenLinks);

    // The equipment's dot; drawn before the numbers and labels, which may cover it.
    if (const std::optional<QPointF> punkt = punktPosition(e)) {
        canvas.setPen(pointPaint);
        canvas.drawPoint(*punkt);
    }

    _drawAxisLabels(canvas);
    _drawText(canvas, e.yAxisTitle, QPointF(0, 0), m_state.fontSize16);
    _drawText(canvas, e.xAxisTitle, QPointF(e.width / 2, e.height - 5), m_state.fontSize16);

    for (const Koordinaten& label : labels)
        _drawTextCentered(canvas, label.text, diagrammA(label.x, label.y), label.fontSize);
    canvas.restore();
}

void MyPainter::_drawAxisLabels(QPainter& canvas) const {
    const double groesse = m_state.fontSize18;
    for (double v : tickWerte()) {
        const QPointF p = diagrammA(v, 0.1);
        _drawTextCentered(canvas, tickText(v), QPointF(p.x(), p.y() + 15), groesse);
        canvas.setPen(tickPaint);
        canvas.drawLine(p, QPointF(p.x(), p.y() - 5));
    }
    for (double v : tickWerte()) {
        const QPointF p = diagrammA(0.1, v);
        _drawTextRightAligned(canvas, tickText(v), QPointF(p.x() - 10, p.y()), groesse);
        canvas.setPen(tickPaint);
        canvas.drawLine(p, QPointF(p.x() + 7, p.y()));
    }
}

namespace {
// Draws the text in one line with its top-left corner at the point.
void textZeichnen(QPainter& canvas, const QString& text, const QFont& schrift, QPointF obenLinks) {
    canvas.setFont(schrift);
    canvas.setPen(Qt::black);
    canvas.drawText(QPointF(obenLinks.x(), obenLinks.y() + QFontMetricsF(schrift).ascent()), text);
}
} // namespace

void MyPainter::_drawText(QPainter& canvas, const QString& text, QPointF offset, double fontSize) const {
    textZeichnen(canvas, text, Ui::schrift(fontSize), offset);
}

void MyPainter::_drawTextCentered(QPainter& canvas, const QString& text, QPointF offset,
                                  double fontSize) const {
    const QFont schrift = Ui::schrift(fontSize);
    const double breite = QFontMetricsF(schrift).horizontalAdvance(text);
    textZeichnen(canvas, text, schrift, QPointF(offset.x() - breite / 2, offset.y()));
}

void MyPainter::_drawTextRightAligned(QPainter& canvas, const QString& text, QPointF offset,
                                      double fontSize) const {
    const QFont schrift = Ui::schrift(fontSize);
    const QFontMetricsF masse(schrift);
    textZeichnen(canvas, text, schrift,
                 QPointF(offset.x() - masse.horizontalAdvance(text), offset.y() - masse.height() / 2));
}
