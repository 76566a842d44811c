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
#include "chart/bereichs_raster.h"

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

// The font of the size, one pixel smaller at a time while the text is wider than the room, but not
// below the smallest readable size.
QFont passendeSchrift(const QString& text, double groesse, double raum) {
    QFont schrift = Ui::schrift(groesse);
    while (schrift.pixelSize() > Ui::kleinsteSchrift && QFontMetricsF(schrift).horizontalAdvance(text) > raum)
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

    // x axis: centred under the tick, its top 15 pixels below the axis. A number too wide for the
    // room at the edge takes a smaller font (not below 9 pixels), then moves inwards; numbers that
    // would run into each other (a narrow window, a wide font) all take a smaller font, and where even
    // the smallest one does not part them, every other number is left out, so that none lies on its
    // neighbour.
    constexpr double luecke = 4.0;
    const QList<double> werte = tickWerte();
    QList<Beschriftung> xZahlen;
    for (int px = qMax(qRound(m_state.fontSize18), Ui::kleinsteSchrift); px >= Ui::kleinsteSchrift; --px) {
        xZahlen.clear();
        for (double v : werte) {
            const QPointF p = diagrammA(v, 0.1);
            const QString text = tickText(v);
            const QFont schrift = passendeSchrift(text, px, 2 * std::min(p.x() - links, rechts - p.x()));
            const double w = QFontMetricsF(schrift).horizontalAdvance(text);
            const double x = std::max(links, std::min(p.x() - w / 2, rechts - w));
            xZahlen.append({Art::xZahl, text, schrift, QPointF(x, p.y() + 15)});
        }
        bool frei = true;
        for (qsizetype i = 1; i < xZahlen.size() && frei; ++i)
            frei = xZahlen.at(i - 1).rechteck().right() + luecke <= xZahlen.at(i).rechteck().left();
        if (frei)
            break;
        if (px == Ui::kleinsteSchrift) {
            // Every other number, from the first, and the last where it keeps its distance.
            QList<Beschriftung> jedeZweite;
            for (qsizetype i = 0; i < xZahlen.size(); i += 2)
                jedeZweite.append(xZahlen.at(i));
            if (xZahlen.size() % 2 == 0 &&
                jedeZweite.last().rechteck().right() + luecke <= xZahlen.last().rechteck().left())
                jedeZweite.append(xZahlen.last());
            xZahlen = jedeZweite;
        }
    }
    double zahlenUnten = -unendlich;
    for (const Beschriftung& b : std::as_const(xZahlen)) {
        liste.append(b);
        zahlenUnten = std::max(zahlenUnten, b.rechteck().bottom());
    }
    // y axis: ending 10 pixels left of the axis, centred on the tick.
    for (double v : tickWerte()) {
        const QPointF p = diagrammA(0.1, v);
        const QString text = tickText(v);
        const QFont schrift = passendeSchrift(text, m_state.fontSize18, p.x() - 10 - links);
        const QFontMetricsF masse(schrift);
        liste.append({Art::yZahl, text, schrift,
                      QPointF(std::max(links, p.x() - 10 - masse.horizontalAdvance(text)),
                              p.y() - masse.height() / 2)});
    }
    liste.append({Art::yTitel, e.yAxisTitle, Ui::schrift(m_state.fontSize16), QPointF(0, 0)});

    // The x-axis title starts at the middle of the canvas, 5 pixels above its bottom edge; where
    // the bottom margin is too small for that to clear the numbers, it goes just below them.
    // A title that would run past the room's right edge ("DN (mm)" in a narrow window) moves left,
    // and takes a smaller font where the room is narrower than it.
    Beschriftung xTitel{Art::xTitel, e.xAxisTitle,
                        passendeSchrift(e.xAxisTitle, m_state.fontSize16, rechts - links),
                        QPointF(e.width / 2, e.height - 5)};
    xTitel.obenLinks.setX(
        std::max(links, std::min(xTitel.obenLinks.x(), rechts - xTitel.rechteck().width())));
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
