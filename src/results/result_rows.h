#pragma once

#include <QList>

#include "results/ausgabe_zeile.h"

struct CalculationState;

// The rows of the result table, built from the calculation state in the current language. The same
// rows go to the screen and to the PDF report, so both show exactly the same.
//
// Writes one field: for a vessel examined under BetrSichV without special pressure equipment,
// bemerkungWaep becomes the heated-vessels remark and keeps it (the report and later builds read it).
// Value font sizes are the state's fontSize14 (rows) and fontSize16 (headings).
QList<AusgabeZeile> generateAusgabeDaten(CalculationState& st);

// Whether a special pressure equipment item was chosen and is shown: only with BetrSichV included.
// Decides whether the notes entry appears in the result menu.
bool mitBesonderemDruckgeraet(const CalculationState& st);

class ListProvider;

// Leaving the result screen by "Startseite" or "neue Kalkulation": the PDF header has to be confirmed
// again, the entered examination dates are dropped, the history is emptied and the next
// questionnaire starts a new calculation.
void ergebnisVerlassen(CalculationState& st, ListProvider& historie);
