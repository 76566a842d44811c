#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "app/meldung.h"
#include "planner/anlagen_pruefung.h"
#include "planner/pruefplan.h"
#include "register/pruefung_erfassen.h"
#include "register/register_dokument.h"

// A plant in a register document: which records are its parts, recording its plant examination on
// all of them at once, and moving a part to another plant. The plant's dates (due-plant,
// done-plant) stand on every line of the plant alike, so that the file reads right in a
// spreadsheet too.
namespace AnlageErfassen {

// The plant column of the document (the header named "plant" or "Anlage"), or -1.
int anlageSpalte(const RegisterDokument& d);
// The records whose plant cell names the plant (blanks around ignored); none for an empty name.
QList<int> saetze(const RegisterDokument& d, const QString& anlage);
// The plant as its records now give it, planned as of the run's month.
AnlagenPruefung::Anlage anlage(const RegisterDokument& d, const QString& anlage, const Pruefplan::Lauf& lauf);

struct Ergebnis {
    Meldung fehler; // nothing was changed when it is set
    int faellig = 0;
    int durchgefuehrt = 0;
    QList<int> saetze;              // the plant's records, each written
    AnlagenPruefung::Anlage anlage; // the plant after the record
};
// Records the plant examination of the plant: due-plant (the due month it fulfilled, by default the
// plant's next due month) and done-plant on every line of the plant, in the form of the column's
// months, and the notes in certificate-plant and examiner-plant as a part's record writes them.
// Refused when a part cannot be classified (the plant's examiner and due month are not known then),
// for a month after heute, or without a due month. The changes go into schritte (for undo).
Ergebnis erfassen(RegisterDokument& d, const QString& anlage, int durchgefuehrt, std::optional<int> faellig,
                  const PruefungErfassen::Vermerk& vermerk, const Pruefplan::Lauf& lauf, int heute,
                  QList<RegisterDokument::Schritt>* schritte = nullptr);

// Sets the record's plant cell, moving the part to that plant (adding a "plant" column when the
// register has none; an empty name makes it a plant of its own). Refused for a record that cannot
// be read.
Meldung anlageSetzen(RegisterDokument& d, int index, const QString& anlage,
                     QList<RegisterDokument::Schritt>* schritte = nullptr);

} // namespace AnlageErfassen
