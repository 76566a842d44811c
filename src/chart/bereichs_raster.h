#pragma once

#include <QRectF>

#include <vector>

#include "chart/chart_data.h"

// Which region shows at each cell of a grid over the chart (cells of zelle pixels or points), and per region
// the summed cell counts, so that whether a rectangle lies wholly in one region is one lookup.
class BereichsRaster {
public:
    BereichsRaster(const Tabelleneigenschaften& e, const DiagramDataDTO& daten, double zelle);

    // Whether every cell the rectangle touches shows the region.
    bool ganzIn(const QRectF& rechteck, int bereich) const;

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
