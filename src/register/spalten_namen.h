#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// The names of a register's columns: the English ones (the command-line options, "id" and the
// free-text columns of an examination), a German header for each of them, and the headers that look
// like one of them without being one, which would otherwise be taken for the operator's own columns.
namespace SpaltenNamen {

// A known column and its German header.
struct Deutsch {
    QString spalte;  // the English name
    QString deutsch; // as the README lists it
};
const QList<Deutsch>& deutscheNamen();

// The column a header cell names, as the register compares names: a known column by its English
// name (for its English or German header, in any case, with or without umlauts), any other header
// trimmed, in lower case and without leading dashes (so "--ps" written as an option is the column ps).
QString schluessel(QStringView kopfZelle);

// Whether a column name (as schluessel gives it) is a column Kesvano reads.
bool bekannt(const QString& schluessel);

// A known column that an unknown header resembles: its name as it resembles it (English or German)
// and its English name. Empty when it resembles none.
struct Aehnlich {
    QString name;
    QString spalte;
    bool isEmpty() const { return spalte.isEmpty(); }
};
// A header resembles a known name when, compared in lower case with umlauts spelled out and
// without blanks, dashes, dots and a trailing unit in brackets ("PS [bar]"), it is the name or
// differs from it by at most two edits (inserted, removed or replaced characters) — one when the
// shorter of the two has four or five characters and none when it has fewer, so that "Ort", "Nr",
// "Typ" or "Lage" stay the operator's own columns and are not taken for "Art", "ps", "ts" or
// "Anlage". The free-text columns of an
// examination answer no question and are not compared. deutsch: the German names too (not for the
// command line's options).
Aehnlich aehnlich(QStringView kopfZelle, bool deutsch = true);

} // namespace SpaltenNamen
