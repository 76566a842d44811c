#pragma once

#include <QString>
#include <QStringList>

#include "planner/anlagen_pruefung.h"

class JsonText;
class TextPuffer;

// The plant of each line beside the line's own results in a register's output, and the plants
// list of the JSON output. Written only for a register with a plant column, so that the output of
// every other register stays as it was.
namespace AnlagenAusgabe {

// The CSV columns after the line's own: anlageId, anlagePrueferNr4, anlagePrueferNr5 (examiner
// codes as prueferAnlage: 0 none, 1 bP, 2 ZÜS), anlageFrist (months), anlageNaechsteFaelligkeit
// ("2031-05"), anlageStatus and anlageBegruendung.
QStringList spalten();
// The values of a line of the plant anlage (nullptr: none known) named name, in the language sprache.
QStringList werte(const AnlagenPruefung::Anlage* anlage, const QString& name, int sprache);
// The same as members of the line's JSON object.
void jsonFelder(JsonText& j, const AnlagenPruefung::Anlage* anlage, const QString& name, int sprache);
// One object per named plant: its id, parts, examiners with their reasons, interval and plan.
void jsonAnlagen(JsonText& j, const AnlagenPruefung::Sammlung& anlagen);

} // namespace AnlagenAusgabe
