#include "app/number_format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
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

// The magnitude of wert times 10^n, rounded half away from zero, without the exact decimal text:
// with |wert| = m * 2^e (m an integer below 2^53), |wert| * 10^n = m * 5^n * 2^(e + n), so shifting
// m * 5^n by e + n bits gives the integer, and the bits shifted out say whether the rest is at least
// one half. Empty when the numbers do not fit in 64 bits; the exact text decides then. The result
// rows are built for every register line, and the exact text of 1100 digits cost more than the rest.
std::optional<quint64> gerundetMalZehnHoch(double betrag, int n) {
    static constexpr quint64 fuenfHoch[] = {1, 5, 25, 125, 625};
    if (n < 0 || n >= int(std::size(fuenfHoch)))
        return std::nullopt;
    int exponent = 0;
    const double bruch = std::frexp(betrag, &exponent); // betrag = bruch * 2^exponent, bruch in [0.5, 1)
    const quint64 m = quint64(std::ldexp(bruch, 53));   // exact: a double has 53 significant bits
    const quint64 produkt = m * fuenfHoch[n];           // below 2^63
    const int schieben = exponent - 53 + n;
    if (produkt == 0)
        return 0;
    if (schieben >= 0) {
        if (schieben >= 63 || (produkt >> (63 - schieben)) != 0)
            return std::nullopt;
        return produkt << schieben;
    }
    const int rechts = -schieben;
    if (rechts >= 64)
        return 0; // below 2^63 >> 64: less than one half
    const quint64 ganz = produkt >> rechts;
    const quint64 rest = produkt & ((quint64(1) << rechts) - 1);
    return rest >= (quint64(1) << (rechts - 1)) ? ganz + 1 : ganz;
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
    if (const std::optional<quint64> gerundet = gerundetMalZehnHoch(std::fabs(wert), nachkommastellen)) {
        // The digits, with leading zeros up to one digit before the point ("0.05" for 5 and two decimals).
        std::array<char, 32> ziffern;
        ziffern.fill('0');
        char* const anfang = ziffern.data() + nachkommastellen + 1;
        const char* const ende = std::to_chars(anfang, ziffern.data() + ziffern.size(), *gerundet).ptr;
        const char* const erste = std::min<const char*>(ende - (nachkommastellen + 1), anfang);
        const qsizetype ganzLaenge = (ende - erste) - nachkommastellen;
        QString text;
        text.reserve(ende - erste + 2);
        if (std::signbit(wert) && *gerundet != 0)
            text += QLatin1Char('-');
        text += QLatin1StringView(erste, ganzLaenge);
        if (nachkommastellen > 0) {
            text += QLatin1Char('.');
            text += QLatin1StringView(erste + ganzLaenge, nachkommastellen);
        }
        return text;
    }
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
