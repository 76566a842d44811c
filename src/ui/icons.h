#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>

// Material Icons code points the program uses.
namespace MaterialIcon {
constexpr char32_t close = 0xe5cd;
constexpr char32_t cancel = 0xe5c9;
constexpr char32_t fastRewind = 0xe020;
constexpr char32_t help = 0xe887;
constexpr char32_t adsClick = 0xe762;
constexpr char32_t arrowBack = 0xe5c4;
constexpr char32_t arrowForward = 0xe5c8;
constexpr char32_t home = 0xe88a;
constexpr char32_t assignment = 0xe85d;
constexpr char32_t waterfallChart = 0xea00;
constexpr char32_t addChart = 0xe97b;
constexpr char32_t pictureAsPdf = 0xe415;
constexpr char32_t fileOpen = 0xeaf3;
constexpr char32_t radioButtonChecked = 0xe837;
constexpr char32_t radioButtonUnchecked = 0xe836;
constexpr char32_t backspace = 0xe14a;
constexpr char32_t factCheck = 0xf0c5;
constexpr char32_t event = 0xe878;
} // namespace MaterialIcon

// The family name of the compiled-in Material Icons font (loaded on first use).
QString materialIconFamily();
// One icon of the font, drawn at the size (logical pixels) in the colour.
QPixmap materialPixmap(char32_t codePoint, double groesse, const QColor& farbe);
QIcon materialIcon(char32_t codePoint, double groesse, const QColor& farbe);
