#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"

class QIODevice;

// Reads a register: one equipment per CSV line or per row of the first sheet of an .xlsx workbook,
// the header naming the columns with the option names (plus "id"). The command line's batch run
// and the window's register screen both read registers through this, so a line means the same in
// both: same header rules, same answers, same messages.
namespace RegisterLeser {

// The columns of a register, named once by its header, and where they were read from.
struct Spalten {
    QStringList namen;
    QList<AngabeArt> arten;
    QChar trenner = QLatin1Char(','); // the separator of a CSV register
    bool mappe = false;               // read from a workbook: errors name the cell
    QString blatt;                    // the workbook's sheet
};

// Reads the header into namen and arten. Returns why it cannot be used ("unknown column 'x'", a
// column without a name or named twice), or an empty text.
QString kopfLesen(const QList<QStringView>& felder, Spalten& spalten);

// Fills the answers of the line nr from its fields. Returns the error (in a workbook headed by the
// cell, "Tabelle1!G5: --ps: …") or an empty text.
QString anfrageLesen(const Spalten& spalten, int nr, const QList<QStringView>& felder,
                     GeraetAnfrage& anfrage);
QString anfrageLesen(const Spalten& spalten, int nr, const QStringList& felder, GeraetAnfrage& anfrage);

// A line's error in a register's terms: the options it names are the register's columns
// ("--ps: …" becomes "column 'ps': …", "give --group 1|2" becomes "fill in column 'group' (1|2)").
// When the error asks for an answer whose column the header lacks, fehlendeSpalte receives that
// column's name (else it is emptied): every line asking it fails alike, which the file reports once.
QString zeilenFehler(const Spalten& spalten, const QString& fehler, QString* fehlendeSpalte = nullptr);
// The file's one message for a column that its lines need and its header lacks, named with the first
// line that failed for it (zeile) and that line's error.
QString fehlendeSpalteMeldung(const QString& spalte, int zeile, const QString& fehler);

// Whether the bytes (the first eight suffice) are an Excel workbook, or an encrypted one or an old
// .xls file (which the workbook reader refuses with its own message), rather than CSV text.
bool istMappe(const QByteArray& anfang);

// What the reading hands on. Each returns false to stop the reading.
struct Empfaenger {
    std::function<bool(int nr)> kopf; // the header was read into the columns (optional)
    std::function<bool(int nr, const QList<QStringView>& felder)> satz;
    // A line that is not text (invalid UTF-8, a NUL byte): an error of that line.
    std::function<bool(int nr, const QString& problem)> unlesbar;
};
struct Stand {
    QString fehler;           // the file's own error ("line N: …"): header refused, broken quoting, …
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
    QString fehler;                     // empty when the line was classified
    QString fehlendeSpalte;             // the header lacks the column the error asks for
    const Klassifizierung* k = nullptr; // valid during the call; null when fehler is set
};

struct Ergebnis {
    QStringList fehler;       // "line N: …" for errors of the file itself (header, broken quoting),
                              // and one message per column its lines need and its header lacks
    bool kopfGelesen = false; // the header named known columns, so lines could be read
    bool abgebrochen = false; // the caller stopped the reading
    bool windows1252 = false; // CSV text read as Windows-1252 (see CsvText)
};

// Reads the register record by record and hands each classified and planned line to zeile (which
// returns false to stop). With a language, every line is classified in that language whatever its
// "lang" column says.
Ergebnis lesen(const QByteArray& eingabe, const std::function<bool(const Zeile&)>& zeile,
               std::optional<int> sprache, const Pruefplan::Lauf& lauf);

// Lines of the file (line breaks, plus one for a last line without one), for a progress bar; 0 for a
// workbook, whose rows are known only once it is unpacked.
int zeilenAnzahl(const QByteArray& eingabe);

} // namespace RegisterLeser
