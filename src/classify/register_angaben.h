#pragma once

#include <QList>
#include <QString>

#include <utility>

struct CalculationState;

// A calculation of the window as the cells of a register line: the register columns (named like
// the options) with the answers the flow asked, PS, P_B, V or DN, the special equipment and the
// examination dates entered for it. Only the answers the classification needs are written, and the
// line is classified once more to make sure it gives the calculation's own result.
namespace RegisterAngaben {

using Zellen = QList<std::pair<QString, QString>>; // column, text; months as YYYY-MM

struct Ergebnis {
    QString fehler; // in English, as a register line's error reads; the cells are empty then
    Zellen zellen;
};
Ergebnis aus(const CalculationState& st);

} // namespace RegisterAngaben
