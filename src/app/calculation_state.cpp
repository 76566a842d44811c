#include "app/calculation_state.h"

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
