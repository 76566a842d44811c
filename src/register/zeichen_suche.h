#pragma once

#include <QtGlobal>

#include <cstring>

// Looking at four UTF-16 code units at once, for the writers of registers, which test every
// character of a few megabytes of output for the few that need quoting or escaping. The usual bit
// tricks, per 16-bit lane: each answer is exact for the four lanes together (a borrow can only mark
// lanes above a lane that really matches).
namespace ZeichenSuche {

constexpr quint64 eins = 0x0001000100010001ull;
constexpr quint64 hoch = 0x8000800080008000ull;

// Four code units from p.
inline quint64 vier(const char16_t* p) {
    quint64 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Whether one of the four code units is below n (n at most 0x8000).
constexpr bool einerKleiner(quint64 v, char16_t n) {
    return ((v - eins * n) & ~v & hoch) != 0;
}

// Whether one of the four code units is c.
constexpr bool einerGleich(quint64 v, char16_t c) {
    const quint64 x = v ^ (eins * c);
    return ((x - eins) & ~x & hoch) != 0;
}

} // namespace ZeichenSuche
