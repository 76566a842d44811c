#include "chart/diagramm_bild.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

#include "chart/my_painter.h"

namespace DiagrammBlock {

QPointF ursprung(double blockBreite, const Tabelleneigenschaften& e) {
    const double innenBreite = blockBreite - 20;
    const double innenHoehe = e.height + 30 - 20;
    return {10 + (innenBreite - e.width) / 2, 10 + (innenHoehe - e.height) / 2};
}

QRectF platz(double blockBreite, const Tabelleneigenschaften& e) {
    const QPointF o = ursprung(blockBreite, e);
    // Below, the block grows with the x-axis title; only the sides bound the texts.
    return {-o.x(), -o.y(), blockBreite, e.height + 30 + 1e6};
}

int blockHoehe(double blockBreite, const Tabelleneigenschaften& e, const CalculationState& st) {
    MyPainter maler(e, {}, {}, st);
    maler.setPlatz(platz(blockBreite, e));
    double titelUnten = 0;
    for (const MyPainter::Beschriftung& b : maler.achsenBeschriftungen())
        titelUnten = std::max(titelUnten, b.rechteck().bottom());
    return std::max(qRound(e.height + 30),
                    static_cast<int>(std::ceil(ursprung(blockBreite, e).y() + titelUnten)));
}

} // namespace DiagrammBlock

DiagrammBildAufbau diagrammBildAufbau(const CalculationState& st, int breite, int hoehe) {
    DiagrammBildAufbau aufbau{st, {}, {}, {}};
    CalculationState& z = aufbau.zustand;
    // What the start screen and the questionnaire would have recorded in a window of this size.
    z.fontSizesSetzen(breite);
    z.fensterHoehe = hoehe;
    diagrammVorbereiten(aufbau.eigenschaften, z, breite);
    aufbau.ursprung = DiagrammBlock::ursprung(breite, aufbau.eigenschaften);
    aufbau.groesse =
        QSize(std::max(1, breite), DiagrammBlock::blockHoehe(breite, aufbau.eigenschaften, aufbau.zustand));
    return aufbau;
}

QImage renderDiagrammBild(const CalculationState& st, int breite, int hoehe) {
    const DiagrammBildAufbau aufbau = diagrammBildAufbau(st, breite, hoehe);
    const Tabelleneigenschaften& e = aufbau.eigenschaften;
    const DiagramDataDTO daten = DiagrammDataFactory::getData(e.tableNumber, aufbau.zustand);
    QImage bild(aufbau.groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.translate(aufbau.ursprung);
    MyPainter maler(e, daten.labels, daten.polygons, aufbau.zustand);
    maler.setPlatz(DiagrammBlock::platz(breite, e));
    maler.paint(p, QSizeF(e.width, e.height));
    p.end();
    return bild;
}
