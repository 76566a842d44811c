#pragma once

#include <QString>

struct CalculationState;

// The examination rules of the special pressure equipment of BetrSichV Annex 2, Section 4, Table 12:
// a chosen item overwrites part of the examination data that the general tables set.
namespace Besonders {

// Applies the rule of catalogue row `row` (1..30, item 7.row) with sub-item index `unterpunkt` (the
// position in the item's sub-item list; not read for items without sub-items): resets the note, the
// four remarks and the external interval, then sets examiners, intervals, remarks, the item's note and
// the further notes. Conditions on the examiners read the values as they stood before the rule.
// `noteDb14`, if given, receives the 7.14 note prefix when row 14 is applied.
// Returns false, changing nothing, for a row outside 1..30.
bool besondereDruckgerateAbschluss(CalculationState& st, int row, int unterpunkt,
                                   QString* noteDb14 = nullptr);

// Table 12, 7.14 c) and d): decides the external examination again from the heated answer
// (pruefTermine.beheizt) after it changed: heated by the ZÜS (FristCode::zues24Monate), otherwise by a
// bP (FristCode::bp24Monate), and its reasoning step. Returns false, changing nothing, for any other
// item.
bool beheiztEntscheiden(CalculationState& st);

// Adds the steam boiler permit note to datanote1 in category IV; otherwise nothing.
void erlaubnispflichtDampfessel(CalculationState& st);

} // namespace Besonders
