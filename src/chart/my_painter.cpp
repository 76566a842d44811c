#include "chart/my_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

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
    if (bereich < 0 || bereich >= Bereich::anzahl)
        return QColor();
    return QColor::fromRgba(bereichsFarbwert(bereich));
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

    for (const Koordinaten& label : labels)
        _drawTextCentered(canvas, label.text, diagrammA(label.x, label.y), label.fontSize);
    canvas.restore();
}

namespace {
// Draws the text in one line with its top-left corner at the point.
void textZeichnen(QPainter& canvas, const QString& text, const QFont& schrift, QPointF obenLinks) {
    canvas.setFont(schrift);
    canvas.setPen(Qt::black);
    canvas.drawText(QPointF(obenLinks.x(), obenLinks.y() + QFontMetricsF(schrift).ascent()), text);
}

// The font of the size, one pixel smaller at a time while the text is wider than the room.
QFont passendeSchrift(const QString& text, double groesse, double raum) {
    QFont schrift = Ui::schrift(groesse);
    while (schrift.pixelSize() > 6 && QFontMetricsF(schrift).horizontalAdvance(text) > raum)
        schrift.setPixelSize(schrift.pixelSize() - 1);
    return schrift;
}
} // namespace

QRectF MyPainter::Beschriftung::rechteck() const {
    const QFontMetricsF masse(schrift);
    return {obenLinks, QSizeF(masse.horizontalAdvance(text), masse.height())};
}

QList<MyPainter::Beschriftung> MyPainter::achsenBeschriftungen() const {
    const Tabelleneigenschaften& e = eigenschaften;
    const double unendlich = std::numeric_limits<double>::infinity();
    const double links = m_platz.isValid() ? m_platz.left() : -unendlich;
    const double rechts = m_platz.isValid() ? m_platz.right() : unendlich;
    using Art = Beschriftung::Art;
    QList<Beschriftung> liste;

    // x axis: centred under the tick, its top 15 pixels below the axis.
    double zahlenUnten = -unendlich;
    for (double v : tickWerte()) {
        const QPointF p = diagrammA(v, 0.1);
        const QString text = tickText(v);
        const QFont schrift =
            passendeSchrift(text, m_state.fontSize18, 2 * std::min(p.x() - links, rechts - p.x()));
        const QFontMetricsF masse(schrift);
        liste.append(
            {Art::xZahl, text, schrift, QPointF(p.x() - masse.horizontalAdvance(text) / 2, p.y() + 15)});
        zahlenUnten = std::max(zahlenUnten, p.y() + 15 + masse.height());
    }
    // y axis: ending 10 pixels left of the axis, centred on the tick.
    for (double v : tickWerte()) {
        const QPointF p = diagrammA(0.1, v);
        const QString text = tickText(v);
        const QFont schrift = passendeSchrift(text, m_state.fontSize18, p.x() - 10 - links);
        const QFontMetricsF masse(schrift);
        liste.append({Art::yZahl, text, schrift,
                      QPointF(p.x() - 10 - masse.horizontalAdvance(text), p.y() - masse.height() / 2)});
    }
    liste.append({Art::yTitel, e.yAxisTitle, Ui::schrift(m_state.fontSize16), QPointF(0, 0)});

    // The x-axis title starts at the middle of the canvas, 5 pixels above its bottom edge; where
    // the bottom margin is too small for that to clear the numbers, it goes just below them.
    Beschriftung xTitel{Art::xTitel, e.xAxisTitle, Ui::schrift(m_state.fontSize16),
                        QPointF(e.width / 2, e.height - 5)};
    const QRectF titelRechteck = xTitel.rechteck();
    for (const Beschriftung& b : std::as_const(liste)) {
        if (b.art == Art::xZahl && b.rechteck().intersects(titelRechteck)) {
            xTitel.obenLinks.setY(zahlenUnten + 2);
            break;
        }
    }
    liste.append(xTitel);
    return liste;
}

void MyPainter::_drawAxisLabels(QPainter& canvas) const {
    // Ticks first, then the numbers and the axis titles.
    canvas.setPen(tickPaint);
    for (double v : tickWerte()) {
        const QPointF p = diagrammA(v, 0.1);
        canvas.drawLine(p, QPointF(p.x(), p.y() - 5));
    }
    for (double v : tickWerte()) {
        const QPointF p = diagrammA(0.1, v);
        canvas.drawLine(p, QPointF(p.x() + 7, p.y()));
    }
    for (const Beschriftung& b : achsenBeschriftungen())
        textZeichnen(canvas, b.text, b.schrift, b.obenLinks);
}

void MyPainter::_drawTextCentered(QPainter& canvas, const QString& text, QPointF offset,
                                  double fontSize) const {
    const QFont schrift = Ui::schrift(fontSize);
    const double breite = QFontMetricsF(schrift).horizontalAdvance(text);
    textZeichnen(canvas, text, schrift, QPointF(offset.x() - breite / 2, offset.y()));
}
