#pragma once

#include <QList>
#include <QString>

#include <optional>

#include "classify/klassifizierung.h"
#include "planner/pruef_termin_eingaben.h"
#include "planner/pruefplan.h"
#include "register/register_dokument.h"

// Recording in a register that an examination was performed: the line's due-K and done-K cells
// are set, so that the planner counts the next period from them. The window and the command line
// both record through this, so they write the same file.
namespace PruefungErfassen {

// A line of the register read and classified as the register reader does it.
struct Posten {
    int index = -1; // the record in the document
    GeraetAnfrage anfrage;
    Meldung fehler; // why the line cannot be classified or planned; none when k holds it
    Klassifizierung k;
    QStringList eigene; // the cells of the operator's own columns (RegisterLeser::eigeneSpalten)
};
// With a language, the line is classified in it whatever its "lang" column says (as the window does).
Posten lesen(const RegisterDokument& d, int index, const Pruefplan::Lauf& lauf,
             std::optional<int> sprache = std::nullopt);

// A cell of a line that is refused as it stands: its column, its text and why.
struct AbgelehnteZelle {
    QString spalte;
    QString text;
    Meldung grund;
};
// For mending a line: each cell read on its own into anfrage, so that a refused cell does not hide
// the answers after it; returns the refused cells. Empty for an unreadable line.
QList<AbgelehnteZelle> zellenEinzelnLesen(const RegisterDokument& d, int index, GeraetAnfrage& anfrage);

// The examinations that can be recorded for the line: those the classification requires, without
// an external examination that is not required because the vessel is not heated.
QList<Pruefplan::Pruefung> erfassbar(const Posten& p);

// "plant", "external", "internal", "strength" (as in --due-K), or nullopt.
std::optional<Pruefplan::Pruefung> pruefungVon(const QString& name);

// What the operator notes of the examination besides its months, each in a free-text column of its
// kind ("certificate-external", "examiner-external"). The register reader accepts these columns and
// leaves them out of the classification.
struct Vermerk {
    QString bescheinigung; // the certificate's reference
    QString pruefer;       // the examiner's name
};
QString bescheinigungSpalte(Pruefplan::Pruefung p);
QString prueferSpalte(Pruefplan::Pruefung p);
// Whether a column name (as the register reader writes it: trimmed, lower case, no leading dashes)
// is one of these free-text columns.
bool istVermerkSpalte(const QString& name);

struct Auftrag {
    int index = -1;
    Pruefplan::Pruefung pruefung = Pruefplan::Pruefung::aeussere;
    int durchgefuehrt = 0;      // the month it was performed
    std::optional<int> faellig; // the due month it fulfilled; default: the line's next due month
    // Written to the kind's free-text columns. A text replaces what the column held for the
    // examination before (an empty one empties it), as the months do; an empty text adds no column.
    Vermerk vermerk;
};
struct Ergebnis {
    Meldung fehler; // nothing was changed when it is set
    int faellig = 0;
    int durchgefuehrt = 0;
    std::optional<Pruefplan::Eintrag> neu; // the examination's plan after the record
    Posten posten;                         // the line as it reads now
};
// Records the examination; the changes go into schritte (for undo). heute is the current month: a
// month performed after it is refused.
Ergebnis erfassen(RegisterDokument& d, const Auftrag& auftrag, const Pruefplan::Lauf& lauf, int heute,
                  QList<RegisterDokument::Schritt>* schritte = nullptr);

// Appends a line for an item with the id and the cells (column, text; months in any form the
// planner reads), adding the columns the register lacks at the end of its header. Months are
// written in the style of the register's months. Refused (nothing changed) for an empty id, an id
// already in the register, or a line that would not classify; the reason is in the user's terms.
struct Angehaengt {
    Meldung fehler;
    int index = -1; // the new record
};
Angehaengt anhaengen(RegisterDokument& d, const QString& id, const QList<std::pair<QString, QString>>& zellen,
                     const Pruefplan::Lauf& lauf, QList<RegisterDokument::Schritt>* schritte = nullptr);

// Replaces the classification's answers of a line by those of a calculation (the cells of
// RegisterAngaben::aus; its other cells, such as the months, are not written here). Each answer
// the calculation gives is written; P_B, the heat-transfer medium and "no-betrsichv" are emptied
// when it gives none; a question it did not ask keeps the line's answer. A cell
// that already says the same (" Gas" for "gas", "16,0" for "16"), or an empty one whose answer the
// line's fluid gives, stays as it is, byte for byte; a column the register lacks is added at the end
// of its header. The fluid, its TS, the id and the dates are kept. Refused (nothing changed) when the
// line would then not classify and plan, or would not give the calculation's result.
// With dates, the dates entered for the calculation go to the line too, each one that differs
// from what the line held when it was opened (commissioning, heated, out of service, due and
// performed months and own intervals; months in the form the register writes them), and the line
// is checked with answers and dates together.
struct Ersetzt {
    Meldung fehler;
    int geaendert = 0; // cells written; 0: the line already held these answers
};
struct Termine {
    PruefTerminEingaben neu;    // as entered on the examination-dates screen
    PruefTerminEingaben bisher; // the line's, as it was opened
};
Ersetzt angabenErsetzen(RegisterDokument& d, int index, const QList<std::pair<QString, QString>>& zellen,
                        const Pruefplan::Lauf& lauf, QList<RegisterDokument::Schritt>* schritte = nullptr,
                        const std::optional<Termine>& termine = std::nullopt);

// The month written in the style of the column's other months ("11.2026", "11/2026", "2026-11", …),
// so that a register kept in one form stays in it; ISO when the column has none.
QString monatImStil(int monat, const QString& vorbild);

} // namespace PruefungErfassen
