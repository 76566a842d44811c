#pragma once

#include <QColor>
#include <QFont>

// The program's look, shared by the screens and by what is drawn without a window (the chart
// image of the command line): the colours of its Material palette and its font. Qt Gui only, so
// that drawing a chart loads no Qt Widgets.
namespace Ui {

// Colours of the program's Material palette.
const QColor amber = QColor(0xFF, 0xC1, 0x07);
const QColor hellgelb = QColor(0xFF, 0xF9, 0xC4); // light yellow (yellow 100)
const QColor braun = QColor(0x79, 0x55, 0x48);
const QColor blau500 = QColor(0x21, 0x96, 0xF3);
const QColor hellblau = QColor(0x90, 0xCA, 0xF9);
const QColor dunkelgrau = QColor(0x61, 0x61, 0x61);
const QColor hellgrau = QColor(0xE0, 0xE0, 0xE0);
const QColor rot = QColor(0xF4, 0x43, 0x36);

// The smallest text the program draws, in logical pixels: smaller is not readable.
constexpr int kleinsteSchrift = 9;

// A font with the size in logical pixels, at least kleinsteSchrift.
QFont schrift(double groesse, bool fett = false, int gewicht = -1);

} // namespace Ui
