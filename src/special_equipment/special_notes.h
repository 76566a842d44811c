#pragma once

#include <QString>

#include "app/sprach_text.h"

// The notes of the special pressure equipment: the provisions of BetrSichV Annex 2, Section 4,
// Table 12 (and of §§ 16 to 18 BetrSichV) that explain or qualify an item's intervals and remarks.
// Every note exists in German and English; the one for 7.26 exists in German only.
namespace Besonders {

// The part shared by the notes of 7.14: the provisions on the examination before commissioning.
QString noteDb14(qint64 sprache);

// The note of a catalogue row and sub-item index, with pD the examiner of the pressure equipment as it
// stood when the rule started. Empty for rows without a note and for sub-items that have none.
QString anmerkung(int row, int unterpunkt, qint64 pD, qint64 sprache);

// The note of 7.3 c) for heat-transfer media that are hazardous under CLP (BetrSichV fluid group 1).
QString anmerkungWaermetraegerGefaehrlich(qint64 sprache);

// The permit note for steam boiler plants of category IV.
SprachText hinweisErlaubnisDampfkessel();

// The note for stone hardening kettles with quick-release closures.
SprachText hinweisSteinhaertekessel();

} // namespace Besonders
