#pragma once

#include <QString>

// The choice of the program's language (as CalculationState::textSprache makes it): the German text
// while sprache is 0, the English text for any other value.
inline QString sprachText(qint64 sprache, const QString& deutsch, const QString& englisch) {
    return sprache == 0 ? deutsch : englisch;
}

// A text in both of the program's languages, chosen at the moment of use.
struct SprachText {
    QString de;
    QString en;
    QString in(qint64 sprache) const { return sprachText(sprache, de, en); }
    bool istLeer() const { return de.isEmpty() && en.isEmpty(); }
    bool operator==(const SprachText&) const = default;
};
