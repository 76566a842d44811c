#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/meldung.h"

// A register file as the user keeps it, open for editing: the lines as they were read, so that a
// line nobody changed is written back byte for byte — separator, quoting, byte order mark, line
// ends, column order, columns Kesvano does not know and lines it could not read. Only the cells
// that are set are written anew, in the file's own style; new columns go at the end of the header.
//
// A workbook is kept as the texts of its first sheet's cells and written as a new workbook; whether
// that may replace the file it came from is told by mappeErsetzbar.
class RegisterDokument {
public:
    enum class Format { csv, xlsx };

    // One record: for CSV its bytes without the line end and the line end ("\n", "\r\n", "\r" or
    // nothing at the file's end); for a workbook its row and cells.
    struct Satz {
        QByteArray roh;
        QByteArray ende;
        int zeile = 0; // workbook only: the row of the sheet
        QStringList zellen;
        bool operator==(const Satz&) const = default;
    };
    // One change: the records [von, von + alt.size()) were replaced by neu. Undoing it puts alt back.
    struct Schritt {
        int von = 0;
        QList<Satz> alt;
        QList<Satz> neu;
    };

    // Reads the bytes of a CSV file or a workbook (by its content). A workbook that cannot be read
    // yields nullopt and the reason; CSV text always opens.
    static std::optional<RegisterDokument> lesen(const QByteArray& bytes, QString* fehler = nullptr);

    Format format() const { return m_format; }
    QChar trenner() const { return m_trenner; }
    bool bom() const { return m_bom; }
    QByteArray zeilenEnde() const { return m_zeilenEnde; }
    const QString& blatt() const { return m_blatt; }

    // The file as it now stands. For a workbook a new workbook (sprache decides how months are
    // shown); empty with the reason when it cannot be written.
    QByteArray bytes(QString* fehler = nullptr, int sprache = 0) const;
    // A register workbook as Kesvano writes one: the rows (the header first) on its first sheet,
    // numbers as numbers and months as dates in the columns that take them. An empty row stays empty.
    static QByteArray mappeAus(const QList<QStringList>& zeilen, QString* fehler, int sprache,
                               const QString& blatt = QString());

    // --- columns (from the header, the first record) ---
    QStringList spalten() const; // as written in the header
    // The column whose header names it as the register reader does (blanks, case and leading
    // dashes aside), or -1.
    int spalte(const QString& name) const;
    // A column name as the register reader compares it: trimmed, lower case, no leading dashes.
    static QString spaltenSchluessel(QStringView name);
    // Appends a column (named by its English name) to the header and returns it; an existing one is
    // returned as it is. A register that heads its known columns in German mostly gets the column's
    // German header (SpaltenNamen::deutscheNamen).
    int spalteAnhaengen(const QString& englisch, QList<Schritt>* schritte = nullptr);

    // --- lines ---
    int satzAnzahl() const { return int(m_saetze.size()); }
    const Satz& satz(int index) const { return m_saetze.at(index); }
    // The line of the file a record starts on (1-based), as the register reader numbers it.
    int zeileVon(int index) const;
    // The record that starts on the line, or -1.
    int indexVon(int zeile) const;
    // Whether the record's cells can be read and changed: not the header, not a line that is not
    // UTF-8 text, not a quoted field left open at the end.
    bool lesbar(int index) const;
    // The cells of a readable record (a record shorter than the header has fewer).
    QStringList zellen(int index) const;
    QString zelle(int index, int spalte) const;
    // The records whose id column holds id (blanks around ignored).
    QList<int> mitId(const QString& id) const;

    // Sets a cell of a readable record, padding it with empty cells to the column; a cell that
    // already holds the value is not touched. False for a record that cannot be read.
    bool zelleSetzen(int index, int spalte, const QString& wert, QList<Schritt>* schritte = nullptr);
    // Appends a record with the cells; returns its index, or -1 after a last line whose quoted field
    // is never closed (the new record would land inside that field).
    int satzAnhaengen(const QStringList& zellen, QList<Schritt>* schritte = nullptr);
    // Whether the last line leaves a quoted field open to the file's end.
    bool letzteZeileOffen() const;
    // Why the file as it now stands would be read otherwise than the file that was opened (another
    // character set or separator), or no message. Only a file that holds bytes that are not UTF-8,
    // or whose header runs over several lines, can come to that by an edit.
    Meldung andereLesart() const;
    // Removes a record (not the header).
    void satzEntfernen(int index, QList<Schritt>* schritte = nullptr);

    // Applies a change again, or takes it back.
    void anwenden(const Schritt& s);
    void zuruecknehmen(const Schritt& s);

    // --- saving a workbook back ---
    // Empty when the workbook may be replaced by what Kesvano writes; otherwise why not, in the
    // language sprache (0 German, other English).
    static QString mappeErsetzbar(const QByteArray& bytes, int sprache);

private:
    QString neuerKopf(const QString& englisch) const;
    void ersetzen(int von, int anzahl, const QList<Satz>& neu, QList<Schritt>* schritte);
    void zeilenNeuZaehlen() const;
    QByteArray feldText(const QString& wert) const;

    Format m_format = Format::csv;
    QChar m_trenner = QLatin1Char(',');
    bool m_bom = false;
    QByteArray m_zeilenEnde = "\n";
    bool m_allesZitiert = false;  // every header field is quoted: new fields are quoted too
    bool m_lesartPruefen = false; // an edit may change the character set or separator read
    QString m_blatt;
    QList<Satz> m_saetze;
    QList<int> m_unlesbareZeilen; // lines that are not UTF-8 text, as read
    mutable QList<int> m_zeilen;  // start line per record, empty when it must be counted again
};

// Opens a register for editing and saves it back: remembers what the file held when it was read,
// so that a save can tell whether someone changed it on disk meanwhile.
namespace RegisterDatei {

struct Geoeffnet {
    QString pfad;
    QByteArray gelesen; // the bytes as they were read
};

// Whether the file on disk still holds the bytes that were read (a file that cannot be read any
// more counts as changed).
bool unveraendert(const QString& pfad, const QByteArray& gelesen);

// Writes the bytes atomically (temporary file and rename): on any failure the file is untouched.
// Returns why it failed, or an empty text.
QString speichern(const QString& pfad, const QByteArray& bytes);

} // namespace RegisterDatei
