#include "app/calculation_state.h"

#include "app/font_size.h"

void CalculationState::newNote(const QString& deutsch, const QString& englisch) {
    if (datanote1.isEmpty()) {
        datanote1 = {deutsch, englisch};
        return;
    }
    // The list holds exactly two texts once it is not empty.
    while (datanote1.size() < 2)
        datanote1.append(QString());
    datanote1[0] += QLatin1Char('\n') + deutsch;
    datanote1[1] += QLatin1Char('\n') + englisch;
}

void CalculationState::fontSizesSetzen(double fensterBreite) {
    fontSize12 = getFontSize(fensterBreite, 12);
    fontSize14 = getFontSize(fensterBreite, 14);
    fontSize16 = getFontSize(fensterBreite, 16);
    fontSize18 = getFontSize(fensterBreite, 18);
    fontSize20 = getFontSize(fensterBreite, 20);
    fontSize22 = getFontSize(fensterBreite, 22);
    fontSize24 = getFontSize(fensterBreite, 24);
    fontSize30 = getFontSize(fensterBreite, 30);
}
