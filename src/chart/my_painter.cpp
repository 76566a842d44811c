#include "chart/my_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "app/calculation_state.h"
#include "app/gestaltung.h"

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

namespace {
void textZeichnen(QPainter& canvas, const QString& text, const QFont& schrift, QPointF obenLinks);
} // namespace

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

    for (const BereichsText& b : bereichsBeschriftungen())
        textZeichnen(canvas, b.text, b.schrift, b.rechteck.topLeft());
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

namespace {

// Which region shows at each cell of a grid over the chart (cells of zelle pixels), and per region
// the summed cell counts, so that whether a rectangle lies wholly in one region is one lookup.
class BereichsRaster {
public:
    BereichsRaster(const Tabelleneigenschaften& e, const DiagramDataDTO& daten, double zelle)
        : m_zelle(zelle), m_spalten(std::max(1, int(std::ceil(e.width / zelle)))),
          m_zeilen(std::max(1, int(std::ceil(e.height / zelle)))) {
        const double innenBreite = e.width - e.marginLeft - e.marginRight;
        const double innenHoehe = e.height - e.marginTop - e.marginBottom;
        const double lx = std::log(e.xMin), ly = std::log(e.yMin);
        const double sx = std::log(e.xMax) - lx, sy = std::log(e.yMax) - ly;
        m_summen.assign(Bereich::anzahl, std::vector<int>(std::size_t(m_spalten + 1) * (m_zeilen + 1), 0));
        for (int r = 0; r < m_zeilen; ++r) {
            for (int c = 0; c < m_spalten; ++c) {
                const double px = (c + 0.5) * zelle;
                const double py = (r + 0.5) * zelle;
                int bereich = -1;
                if (innenBreite > 0 && innenHoehe > 0 && px >= e.marginLeft &&
                    px <= e.width - e.marginRight && py >= e.marginTop && py <= e.height - e.marginBottom) {
                    const double x = std::exp(lx + (px - e.marginLeft) / innenBreite * sx);
                    const double y = std::exp(ly + (e.height - e.marginBottom - py) / innenHoehe * sy);
                    bereich = sichtbarerBereich(daten, x, y);
                }
                for (int b = 0; b < Bereich::anzahl; ++b)
                    summe(b, r + 1, c + 1) =
                        (bereich == b ? 1 : 0) + summe(b, r, c + 1) + summe(b, r + 1, c) - summe(b, r, c);
            }
        }
    }

    // Whether every cell the rectangle touches shows the region.
    bool ganzIn(const QRectF& rechteck, int bereich) const {
        if (bereich < 0 || bereich >= Bereich::anzahl)
            return false;
        const int c0 = int(std::floor(rechteck.left() / m_zelle));
        const int r0 = int(std::floor(rechteck.top() / m_zelle));
        const int c1 = int(std::ceil(rechteck.right() / m_zelle));
        const int r1 = int(std::ceil(rechteck.bottom() / m_zelle));
        if (c0 < 0 || r0 < 0 || c1 > m_spalten || r1 > m_zeilen || c1 <= c0 || r1 <= r0)
            return false;
        const int anzahl =
            summe(bereich, r1, c1) - summe(bereich, r0, c1) - summe(bereich, r1, c0) + summe(bereich, r0, c0);
        return anzahl == (r1 - r0) * (c1 - c0);
    }

    double zelle() const { return m_zelle; }
    int spalten() const { return m_spalten; }
    int zeilen() const { return m_zeilen; }

private:
    int& summe(int b, int r, int c) { return m_summen[std::size_t(b)][std::size_t(r) * (m_spalten + 1) + c]; }
    int summe(int b, int r, int c) const {
        return m_summen[std::size_t(b)][std::size_t(r) * (m_spalten + 1) + c];
    }

    double m_zelle;
    int m_spalten;
    int m_zeilen;
    std::vector<std::vector<int>> m_summen;
};

} // namespace

QList<MyPainter::BereichsText> MyPainter::bereichsBeschriftungen() const {
    const Tabelleneigenschaften& e = eigenschaften;
    const QSizeF groesse(e.width, e.height);
    if (m_bereichsTexteFuer == groesse && m_bereichsTexte.size() == labels.size())
        return m_bereichsTexte;
    // A label keeps a little air to the region's edges.
    constexpr double rand = 2.0;
    constexpr double kleinste = 9.0;
    const BereichsRaster raster(e, DiagramDataDTO{polygons, {}}, 2.0);
    QList<BereichsText> liste;
    for (const Koordinaten& label : labels) {
        const QPointF anker = diagrammA(label.x, label.y);
        BereichsText b{label.text, Ui::schrift(label.fontSize), QRectF(), label.bereich, false};
        const auto rechteckBei = [&](const QFont& schrift, QPointF mitteOben) {
            const QFontMetricsF masse(schrift);
            const double w = masse.horizontalAdvance(label.text);
            return QRectF(mitteOben.x() - w / 2, mitteOben.y(), w, masse.height());
        };
        const auto verschoben = [](const QRectF& r, QPointF mitteOben) {
            return QRectF(mitteOben.x() - r.width() / 2, mitteOben.y(), r.width(), r.height());
        };
        const auto passt = [&](const QRectF& r) {
            return label.bereich < 0 || raster.ganzIn(r.adjusted(-rand, -rand, rand, rand), label.bereich);
        };
        QFont schrift = b.schrift;
        const int start = schrift.pixelSize();
        const int ende = std::min(start, int(kleinste));
        // First smaller at its own place (down to two thirds of its size), then the nearest place
        // in its region that holds it, at the largest size for which there is one.
        for (int px = start; px >= ende && px * 3 >= start * 2 && !b.passt; --px) {
            schrift.setPixelSize(px);
            const QRectF r = rechteckBei(schrift, anker);
            if (passt(r))
                b = {label.text, schrift, r, label.bereich, true};
        }
        for (int px = start; px >= ende && !b.passt; --px) {
            schrift.setPixelSize(px);
            const QRectF form = rechteckBei(schrift, anker);
            double bester = std::numeric_limits<double>::infinity();
            for (int zeile = 0; zeile < raster.zeilen(); ++zeile) {
                for (int spalte = 0; spalte < raster.spalten(); ++spalte) {
                    const QPointF mitteOben((spalte + 0.5) * raster.zelle(), zeile * raster.zelle());
                    const QPointF d = mitteOben - anker;
                    const double abstand = d.x() * d.x() + d.y() * d.y();
                    if (abstand >= bester)
                        continue;
                    const QRectF kandidat = verschoben(form, mitteOben);
                    if (passt(kandidat)) {
                        bester = abstand;
                        b = {label.text, schrift, kandidat, label.bereich, true};
                    }
                }
            }
        }
        if (!b.passt) {
            schrift.setPixelSize(ende);
            b = {label.text, schrift, rechteckBei(schrift, anker), label.bereich, false};
        }
        liste.append(b);
    }
    m_bereichsTexte = liste;
    m_bereichsTexteFuer = groesse;
    return liste;
}
