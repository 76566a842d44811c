#include "special_equipment/tabelle12_zeilen.h"

std::optional<Tabelle12Zeilen> tabelle12Zeilen(QStringView nr, QChar unterpunkt) {
    struct Eintrag {
        QStringView nr;
        char16_t unterpunkt; // 0: the item has no sub-items
        int erste;
        int letzte;
    };
    // The rows of the official Table 12 (Zeile 1 to 184), item by item; the rows that only carry an
    // item's title (7.14 row 84, …) belong to none of its sub-items.
    // clang-format off
    static constexpr Eintrag eintraege[] = {
        {u"7.1", 0, 1, 2},
        // 7.2 is chosen without its sub-item: a) or b) follows from the fluid group.
        {u"7.2", 0, 3, 8},
        {u"7.2", u'a', 4, 6},
        {u"7.2", u'b', 7, 8},
        {u"7.3", u'a', 10, 10},
        {u"7.3", u'b', 11, 11},
        {u"7.3", u'c', 12, 14},
        {u"7.4", u'a', 16, 18},
        {u"7.4", u'b', 19, 21},
        {u"7.4", u'c', 22, 24},
        {u"7.5", 0, 25, 27},
        {u"7.6", u'a', 29, 29},
        {u"7.6", u'b', 30, 31},
        {u"7.7", u'a', 33, 35},
        {u"7.7", u'b', 36, 36},
        {u"7.8", u'a', 38, 41},
        {u"7.8", u'b', 42, 42},
        {u"7.9", 0, 43, 47},
        {u"7.10", 0, 48, 52},
        {u"7.11", u'a', 54, 57},
        {u"7.11", u'b', 58, 61},
        {u"7.11", u'c', 62, 65},
        {u"7.11", u'd', 66, 69},
        {u"7.12", 0, 70, 74},
        {u"7.13", u'a', 76, 79},
        {u"7.13", u'b', 80, 83},
        {u"7.14", u'a', 85, 85},
        {u"7.14", u'b', 86, 86},
        {u"7.14", u'c', 87, 90},
        {u"7.14", u'd', 91, 94},
        {u"7.14", u'e', 95, 97},
        {u"7.14", u'f', 98, 101},
        {u"7.14", u'g', 102, 105},
        {u"7.14", u'h', 106, 109},
        {u"7.15", 0, 110, 113},
        {u"7.16", 0, 114, 118},
        {u"7.17", 0, 119, 121},
        {u"7.18", 0, 122, 125},
        {u"7.19", 0, 126, 131},
        {u"7.20", 0, 132, 136},
        {u"7.21", 0, 137, 141},
        {u"7.22", 0, 142, 146},
        {u"7.23", 0, 147, 148},
        {u"7.24", u'a', 150, 153},
        {u"7.24", u'b', 154, 155},
        {u"7.25", u'a', 157, 160},
        {u"7.25", u'b', 161, 162},
        {u"7.26", 0, 163, 165},
        {u"7.27", u'a', 167, 168},
        {u"7.27", u'b', 169, 170},
        {u"7.27", u'c', 171, 171},
        {u"7.28", 0, 172, 175},
        {u"7.29", u'a', 177, 177},
        {u"7.29", u'b', 178, 179},
        {u"7.30", 0, 180, 184},
    };
    // clang-format on
    for (const Eintrag& e : eintraege)
        if (e.nr == nr && e.unterpunkt == unterpunkt.toLower().unicode())
            return Tabelle12Zeilen{e.erste, e.letzte};
    return std::nullopt;
}
