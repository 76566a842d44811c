#pragma once

#include <QList>

#include "results/ausgabe_zeile.h"

struct CalculationState;

// The reasoning as a last section of the report: a heading "Begründung" / "Reasoning" in the look
// of the other headings, then one row per step, labelled with its number, in the current language.
// The steps under BetrSichV only when BetrSichV is included. The arrow of the steps is written
// "->", which the report's font can print.
QList<AusgabeZeile> begruendungsZeilen(const CalculationState& st);
