#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

#include "cli/anfrage.h"
#include "cli/klassifizierung.h"

// Reads a register (one equipment per CSV line, the header names the columns with the option
// names) and classifies every line with the window's flow. The command line's batch output and the
// window's register screen both read registers through this, so a line means the same in both.
namespace RegisterLeser {

// The columns of a register, named once by its header.
struct Spalten {
    QStringList namen;
    QList<AngabeArt> arten;
};

// Reads the header. Returns an error ("unknown column 'x'") or an empty text.
QString kopfLesen(const QList<QStringView>& felder, Spalten& spalten);

// Fills the answers of one line from its fields. Returns an error or an empty text; *fehlerSpalte
// receives the column of the field that was refused.
QString anfrageLesen(const Spalten& spalten, const QList<QStringView>& felder, GeraetAnfrage& anfrage,
                     qsizetype* fehlerSpalte = nullptr);

// Whether the bytes are an Excel workbook (or an encrypted one / an old .xls file, which the
// workbook reader refuses with its own message) rather than CSV text.
bool istMappe(const QByteArray& eingabe);

// One line as read and classified.
struct Zeile {
    int nr = 0; // line of the file on which the record starts
    GeraetAnfrage anfrage;
    QString fehler;                     // empty when the line was classified
    const Klassifizierung* k = nullptr; // valid during the call; null when fehler is set
};

struct Ergebnis {
    QStringList fehler;       // "line N: …" for errors of the file itself (header, broken quoting)
    bool kopfGelesen = false; // the header named known columns, so lines could be read
    bool abgebrochen = false; // the caller stopped the reading
};

// Reads the register (CSV, or the first sheet of an .xlsx workbook) record by record and hands each
// classified and planned line to zeile (which returns false to stop). With a language, every line is
// classified in that language whatever its "lang" column says.
Ergebnis lesen(const QByteArray& eingabe, const std::function<bool(const Zeile&)>& zeile,
               std::optional<int> sprache, const Pruefplan::Lauf& lauf);

// Lines of the file (line breaks, plus one for a last line without one), for a progress bar; 0 for a
// workbook, whose rows are known only once it is unpacked.
int zeilenAnzahl(const QByteArray& eingabe);

} // namespace RegisterLeser
