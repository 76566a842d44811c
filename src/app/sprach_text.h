#pragma once

#include <QString>

// A text in both of the program's languages, chosen at the moment of use: the German text while
// sprache is 0, the English text for any other value (as CalculationState::textSprache chooses).
struct SprachText {
    QString de;
    QString en;
    QString in(qint64 sprache) const { return sprache == 0 ? de : en; }
    bool operator==(const SprachText&) const = default;
};

// The same choice for two texts at hand.
inline QString sprachText(qint64 sprache, const QString& deutsch, const QString& englisch) {
    return sprache == 0 ? deutsch : englisch;
}
