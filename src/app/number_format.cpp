#include "app/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace {

QString fromChars(const char* first, const char* last) {
    return QString::fromLatin1(first, static_cast<qsizetype>(last - first));
}

// "1e-07" -> "1e-7", "1e+21" stays: the exponent keeps its sign but loses leading zeros.
QString trimExponent(QString text) {
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    if (e < 0 || e + 2 >= text.size())
        return text;
    qsizetype digits = e + 2;
    while (digits < text.size() - 1 && text.at(digits) == QLatin1Char('0'))
        text.remove(digits, 1);
    return text;
}

} // namespace

QString formatShortest(double wert) {
    if (std::isnan(wert))
        return QStringLiteral("NaN");
    if (std::isinf(wert))
        return wert > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    std::array<char, 64> buf{};
    const double betrag = std::fabs(wert);
    if (betrag >= 1e21 || (betrag != 0.0 && betrag < 1e-6)) {
        const auto res =
            std::to_chars(buf.data(), buf.data() + buf.size(), wert, std::chars_format::scientific);
        return trimExponent(fromChars(buf.data(), res.ptr));
    }
    const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), wert, std::chars_format::fixed);
    QString text = fromChars(buf.data(), res.ptr);
    if (!text.contains(QLatin1Char('.')))
        text += QStringLiteral(".0");
    return text;
}

QString formatFixed(double wert, int nachkommastellen) {
    if (nachkommastellen < 0)
        nachkommastellen = 0;
    if (!std::isfinite(wert) || std::fabs(wert) >= 1e21)
        return formatShortest(wert);
    // The exact decimal expansion of a double below 1e21 has at most 1074 fractional digits, so
    // this text is exact and the tie can be decided on its digits.
    std::string exakt(1500, '\0');
    const auto res = std::to_chars(exakt.data(), exakt.data() + exakt.size(), std::fabs(wert),
                                   std::chars_format::fixed, 1100);
    exakt.resize(static_cast<std::size_t>(res.ptr - exakt.data()));
    const std::size_t punkt = exakt.find('.');
    std::string ganz = exakt.substr(0, punkt);
    std::string rest = exakt.substr(punkt + 1);
    std::string behalten = ganz + rest.substr(0, static_cast<std::size_t>(nachkommastellen));
    const bool aufrunden = rest.at(static_cast<std::size_t>(nachkommastellen)) >= '5';
    if (aufrunden) {
        int i = static_cast<int>(behalten.size()) - 1;
        for (; i >= 0; --i) {
            if (behalten[static_cast<std::size_t>(i)] == '9') {
                behalten[static_cast<std::size_t>(i)] = '0';
            } else {
                ++behalten[static_cast<std::size_t>(i)];
                break;
            }
        }
        if (i < 0)
            behalten.insert(behalten.begin(), '1');
    }
    const std::size_t ganzLaenge = behalten.size() - static_cast<std::size_t>(nachkommastellen);
    std::string text = behalten.substr(0, ganzLaenge);
    if (nachkommastellen > 0)
        text += '.' + behalten.substr(ganzLaenge);
    bool nurNullen = true;
    for (char c : behalten)
        nurNullen = nurNullen && c == '0';
    if (std::signbit(wert) && !nurNullen)
        text.insert(text.begin(), '-');
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
