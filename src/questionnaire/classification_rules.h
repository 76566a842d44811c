#pragma once

#include "app/calculation_state.h"

// Classifies a pressure vessel (kind 0) or piping (kind 2) from the answers and the two sizing values:
// category under the Pressure Equipment Directive (Annex II, Tables 1 to 4 and 6 to 9), the chart that
// applies, and the examinations under BetrSichV Annex 2 Section 4 (table, examiners, maximum intervals,
// remarks). Notes go to the state through newNote. Equipment at risk of overheating is classified by
// calculationResult5 instead; for it, and for any incomplete set of answers, only the reset runs.
void calculationResult(CalculationState& st);
