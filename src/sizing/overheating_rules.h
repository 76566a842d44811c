#pragma once

#include "app/calculation_state.h"

// Classifies fired or otherwise heated equipment at risk of overheating (kind 1): category under the
// Pressure Equipment Directive (Annex II, Table 5) and the examinations under BetrSichV Annex 2
// Section 4, Table 2. Drops the notes of earlier steps first; adds none of its own.
void calculationResult5(CalculationState& st);
