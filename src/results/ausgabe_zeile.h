#pragma once

#include <QString>

// One row of the result table, shown by the result screen and printed by the PDF report.
struct AusgabeZeile {
    static constexpr int normal = 400;
    static constexpr int fett = 800;

    QString bezeichnung;         // label (left column)
    QString wert;                // value (right column); may hold "\n"
    quint32 farbe = 0xFF000000;  // ARGB; always black
    double schriftgroesse = 0.0; // font size of the value, already scaled to the window
    int schriftstaerke = normal; // normal (400) or heavy (800)

    bool operator==(const AusgabeZeile&) const = default;
};
