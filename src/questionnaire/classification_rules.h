#pragma once

#include <utility>

#include "app/calculation_state.h"

// Classifies a pressure vessel (kind 0) or piping (kind 2) from the answers and the two sizing values:
// category under the Pressure Equipment Directive (Annex II, Tables 1 to 4 and 6 to 9), the chart that
// applies, and the examinations under BetrSichV Annex 2 Section 4 (table, examiners, maximum intervals,
// remarks). Notes go to the state through newNote. Equipment at risk of overheating is classified by
// calculationResult5 instead; for it, and for any incomplete set of answers, only the reset runs.
// A simple pressure vessel (kind 3) by Directive 2014/29/EU and BetrSichV Table 7, transportable pressure
// equipment (kind 4) by BetrSichV Tables 3 to 6; neither has a category of 2014/68/EU (kategorie -1).
void calculationResult(CalculationState& st);

// Whether the item is a part of a pressure plant (BetrSichV Annex 2 Section 4 Nr. 2.2): for the kinds of
// Directive 2014/68/EU a category I to IV (Nr. 2.1 Satz 2 a), for a simple pressure vessel one within
// Directive 2014/29/EU above PS·V 50 bar·L (Nr. 2.1 Satz 2 c), transportable equipment always (b).
bool istAnlagenteil(const CalculationState& st);

// What both classifications (calculationResult and calculationResult5) start from: no intervals, no
// remarks, no special item and no reasoning. The notes stay: the questionnaire's notes on the fluid
// and on raises belong to the calculation the rules run in; calculationResult5 drops them itself.
void regelErgebnisseZuruecksetzen(CalculationState& st);

// The maximum intervals by the examiner of the pressure equipment (BetrSichV Annex 2 Section 4): the
// plant ten years (No. 5.3); a qualified person ten years for each examination (No. 5.9), the ZÜS
// those of Table 1 row zeile (1 steam boilers, 2 vessels, 4 piping). Without an examiner the intervals
// stay as they are. begruenden: the step of the reasoning that says where they come from.
void fristenNachTabelle1(CalculationState& st, int zeile, bool begruenden = true);

// The remark a vessel's external examination carries under the general tables, where an examiner of
// the vessel is set: by No. 5.6 a) it may be omitted unless the vessel is heated.
SprachText bemerkungNurBeheizt();

// The examiners of BetrSichV Annex 2 Section 4, Table 4 (vessels for gases of fluid group 2) for PS in
// bar and V in litres: {Nr. 4 examiner, Nr. 5 examiner} as PrueferCode. Table 12 points to it for
// other equipment (7.4 a) and b)). Where no row applies, the ZÜS for both by Nr. 6 Satz 1, and
// *ohneZeile (if given) says so, so that the caller can add the note (nachNr6Satz1).
std::pair<CalculationState::Int, CalculationState::Int> prueferTabelle4(double ps, double v,
                                                                        bool* ohneZeile = nullptr);

// BetrSichV Annex 2 Section 4 Nr. 6 Satz 1 for a part of a pressure plant (category I to IV) that the
// table tabelle has no row for: the ZÜS does the examinations under Nr. 4 and Nr. 5, recurring ones
// included, and the note says so (with P_B, that it is P_B which finds no row). The intervals follow
// from the examiner as for every row (Nr. 5.8 Table 1, Nr. 5.3).
void nachNr6Satz1(CalculationState& st, CalculationState::Int tabelle);
// The reason for that assignment, for the reasoning.
BegruendungsSchritt grundNr6Satz1(CalculationState::Int tabelle);

// With a permissible operating pressure P_B below PS (BetrSichV Annex 2 Section 4 Nr. 2.4): the step
// of the reasoning that says the BetrSichV assignment reads P_B and the directive PS. Does nothing
// without P_B.
void betriebsdruckBegruenden(CalculationState& st);
// With P_B below PS and BetrSichV included: the note on the duties that come with P_B. Adds it once,
// however often the rules run.
void betriebsdruckHinweise(CalculationState& st);

// Whether the rules give the item an examiner of the pressure plant by its PS: with P_B below PS
// the rules are run once more without it. An item in a category whose P_B falls below every row has
// the ZÜS by Nr. 6 Satz 1 already; the second run only confirms it.
bool prueferAnlageNachPS(const CalculationState& st);
