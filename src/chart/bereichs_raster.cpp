#include "chart/bereichs_raster.h"

#include <algorithm>
#include <cmath>

BereichsRaster::BereichsRaster(const Tabelleneigenschaften& e, const DiagramDataDTO& daten, double zelle)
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
            if (innenBreite > 0 && innenHoehe > 0 && px >= e.marginLeft && px <= e.width - e.marginRight &&
                py >= e.marginTop && py <= e.height - e.marginBottom) {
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

bool BereichsRaster::ganzIn(const QRectF& rechteck, int bereich) const {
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
