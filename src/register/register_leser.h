#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

#include "app/meldung.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"

class QIODevice;

// Reads a register: one equipment per CSV line or per row of the first sheet of an .xlsx workbook,
// the header naming the columns with the option names (plus "id") or their German names. Columns
// Kesvano does not know are the operator's own: kept, handed on, and never read as an answer. The
// command line's batch run
// and the window's register screen both read registers through this, so a line means the same in
// both: same header rules, same answers, same messages.
namespace RegisterLeser {

// The columns of a register, named once by its header, and where they were read from.
struct Spalten {
    QStringList namen; // as SpaltenNamen::schluessel gives them (a known column by its English name)
    QList<AngabeArt> arten;
    QStringList kopf;        // the header cells as written, trimmed
    QList<qsizetype> eigene; // the columns Kesvano does not know, in the file's order
    // The unknown headers that resemble a known column the header lacks: every line refuses with
    // this message (Meldung::Code::spalteAehnlich), so that no answer is silently left out.
    Meldung aehnlich;
    QList<qsizetype> aehnlicheSpalten; // those columns
    QChar trenner = QLatin1Char(',');  // the separator of a CSV register
    bool mappe = false;                // read from a workbook: errors name the cell
    QString blatt;                     // the workbook's sheet
};

// Reads the header into the columns. Returns why it cannot be used (a column without a name or
// named twice), or no message.
Meldung kopfLesen(const QList<QStringView>& felder, Spalten& spalten);
// A header cell as the column's name (SpaltenNamen::schluessel).
QString spaltenName(QStringView kopfZelle);
// The headers of the operator's own columns, as written: all of them, or those Kesvano ignores
// (not those that resemble a known column, which are reported as such).
QStringList eigeneSpalten(const Spalten& spalten);
QStringList ignorierteSpalten(const Spalten& spalten);
// The message naming the ignored columns, or none when there are none.
Meldung ignorierteSpaltenMeldung(const Spalten& spalten);
// The same for a header given as its cells (none when the header cannot be read).
Meldung ignorierteSpaltenMeldung(const QStringList& kopf);
// The line's cells of the own columns, in their order (empty for a cell the line lacks).
QStringList eigeneWerte(const Spalten& spalten, const QList<QStringView>& felder);
QStringList eigeneWerte(const Spalten& spalten, const QStringList& felder);

// Fills the answers of the line nr from its fields. Returns the error (in a workbook inside the
// cell's, "Tabelle1!G5: column 'ps': …") or no message.
Meldung anfrageLesen(const Spalten& spalten, int nr, const QList<QStringView>& felder,
                     GeraetAnfrage& anfrage);
Meldung anfrageLesen(const Spalten& spalten, int nr, const QStringList& felder, GeraetAnfrage& anfrage);

// The column a line's error asks to be filled in when the header lacks it, else an empty text: every
// line asking it fails alike, which the file reports once.
QString fehlendeSpalte(const Spalten& spalten, const Meldung& fehler);
// The file's one message for a column that its lines need and its header lacks, named with the first
// line that failed for it (zeile) and that line's error.
Meldung fehlendeSpalteMeldung(const QString& spalte, int zeile, const Meldung& fehler);

// Whether the bytes (the first eight suffice) are an Excel workbook, or an encrypted one or an old
// .xls file (which the workbook reader refuses with its own message), rather than CSV text.
bool istMappe(const QByteArray& anfang);

// What the reading hands on. Each returns false to stop the reading.
struct Empfaenger {
    std::function<bool(int nr)> kopf; // the header was read into the columns (optional)
    std::function<bool(int nr, const QList<QStringView>& felder)> satz;
    // A line that is not text (invalid UTF-8, a NUL byte): an error of that line.
    std::function<bool(int nr, const Meldung& problem)> unlesbar;
};
struct Stand {
    Meldung fehler;           // the file's own error, with its line: header refused, broken quoting, …
    bool kopfGelesen = false; // the header was accepted, so lines were read
    bool angehalten = false;  // a receiver stopped the reading
    bool windows1252 = false; // CSV text read as Windows-1252 (see CsvText)
};
// Reads the register from the device: CSV text block by block (only the record being read is
// kept), a workbook whole. spalten receives the header.
Stand saetzeLesen(QIODevice& eingabe, Spalten& spalten, const Empfaenger& empfaenger);

// One line as read and classified.
struct Zeile {
    int nr = 0; // line of the file on which the record starts (the row of a workbook)
    GeraetAnfrage anfrage;
    Meldung fehler;                     // none when the line was classified
    QString fehlendeSpalte;             // the header lacks the column the error asks for
    const Klassifizierung* k = nullptr; // valid during the call; null when fehler is set
    QStringList eigene;                 // the cells of the own columns (eigeneSpalten)
};

struct Ergebnis {
    QList<Meldung> fehler;     // the errors of the file itself (header, broken quoting), each with its
                               // line, and one per column its lines need and its header lacks
    bool kopfGelesen = false;  // the header named known columns, so lines could be read
    bool abgebrochen = false;  // the caller stopped the reading
    bool windows1252 = false;  // CSV text read as Windows-1252 (see CsvText)
    QStringList eigeneSpalten; // the own columns' headers (eigeneSpalten)
    Meldung ignoriert;         // ignorierteSpaltenMeldung, or none
};

// Reads the register record by record and hands each classified and planned line to zeile (which
// returns false to stop). With a language, every line is classified in that language whatever its
// "lang" column says.
Ergebnis lesen(const QByteArray& eingabe, const std::function<bool(const Zeile&)>& zeile,
               std::optional<int> sprache, const Pruefplan::Lauf& lauf);
// The same from a device (CSV text block by block, so that only the record being read is kept).
Ergebnis lesen(QIODevice& eingabe, const std::function<bool(const Zeile&)>& zeile, std::optional<int> sprache,
               const Pruefplan::Lauf& lauf);

// Lines of the file (line breaks, plus one for a last line without one), for a progress bar; 0 for a
// workbook, whose rows are known only once it is unpacked.
int zeilenAnzahl(const QByteArray& eingabe);

} // namespace RegisterLeser
