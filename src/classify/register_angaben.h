#pragma once

#include <QList>
#include <QString>

#include <utility>

#include "classify/anfrage.h"
#include "planner/pruef_termin_eingaben.h"

struct CalculationState;

// A calculation of the window as the cells of a register line: the register columns (named like
// the options) with the answers the flow asked, PS, P_B, V or DN, the special equipment and the
// examination dates entered for it. Only the answers the classification needs are written, and the
// line is classified once more to make sure it gives the calculation's own result.
namespace RegisterAngaben {

using Zellen = QList<std::pair<QString, QString>>; // column, text; months as YYYY-MM

struct Ergebnis {
    Meldung fehler; // why it cannot be written; the cells are empty then
    Zellen zellen;
};
Ergebnis aus(const CalculationState& st);

// A register line whose answers are edited in the window: its answers (with those its fluid gives
// filled in), which the questionnaire, sizing and special-equipment screens mark, and its dates.
struct Vorgabe {
    GeraetAnfrage antworten;
    PruefTerminEingaben termine;
    // The cells the line holds that are refused as they stand (not in antworten): the column, the
    // text and why, in the window's language; the screens show them marked, so nothing is hidden.
    struct Abgelehnt {
        QString spalte;
        QString text;
        QString grund;
    };
    QList<Abgelehnt> abgelehnt;
    const Abgelehnt* abgelehntIn(const QString& spalte) const {
        for (const Abgelehnt& a : abgelehnt)
            if (a.spalte == spalte)
                return &a;
        return nullptr;
    }
};

// Whether two classifications give the same result: category, chart, BetrSichV table, examiners,
// intervals, special equipment and the sizes; what a register line must give to stand for a
// calculation.
bool gleichesErgebnis(const CalculationState& a, const CalculationState& b);

// Whether the column (named as the register reader compares names: lower case, no dashes) holds an
// answer of the classification (kind, state, … PS, P_B, V, DN, the
// special equipment, "no-betrsichv"); not the id, the language, the fluid and its TS, or the dates.
bool istAntwortSpalte(const QString& spalte);

} // namespace RegisterAngaben
