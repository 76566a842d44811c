#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <utility>

// Excel workbooks (.xlsx) as registers: read record by record like a CSV file, and written as a
// formatted table.
namespace Xlsx {

// Whether the bytes are a ZIP package (as every .xlsx workbook is), or an OLE compound file (an
// encrypted workbook or an old .xls file).
bool istZipPaket(const QByteArray& inhalt);
bool istOleDatei(const QByteArray& inhalt);

// The first worksheet of a workbook, record by record as leseCsvSaetze hands them: the row number
// (1-based, as the sheet numbers it) and the cells from column A on, empty cells as empty texts.
// A shared or inline string is its text, a number the text of the number as Excel stores it
// ("10", "12.5"), a boolean "yes" or "no". A number in a column for which datumsSpalte(column)
// returns true is an Excel date and reads as "YYYY-MM-DD"; datumsSpalte is asked only after the
// first record (the header) was handed on. Empty rows are skipped, and empty cells after the last
// value of a row (Excel keeps formatted ones) are dropped. *blatt receives the sheet's
// name. Returns the error of the workbook and the row it was met on (0 for the package).
std::pair<QString, int>
leseSaetze(const QByteArray& inhalt,
           const std::function<bool(int zeile, const QList<QStringView>& felder)>& satz,
           const std::function<bool(qsizetype spalte)>& datumsSpalte, QString* blatt);

// The name of a cell as Excel writes it in a formula: "Tabelle1!C7", "'Plant register'!C7".
QString zellName(const QString& blatt, qsizetype spalte, int zeile);

// A sheet to write: named columns with how their values are written, and rows of texts.
enum class Art {
    text,   // a string cell, never a formula
    zahl,   // a number when the text is one, else a string cell
    monat,  // "2031-03": the first day of the month as a date, shown as month and year
    status, // a planner status code, filled in its colour
};
struct Spalte {
    QString name;
    Art art = Art::text;
};
struct Blatt {
    QString name;
    QList<Spalte> spalten;
    QList<QStringList> zeilen;
};

// Writes the sheets as one workbook: header row bold and frozen, an autofilter over the table,
// column widths after their contents, long and multi-line texts wrapped. sprache (0 German, other
// English) decides how months are shown ("MM.YYYY" or "YYYY-MM"). Returns the bytes of the file,
// or an empty array and the reason.
// With a kennung, the workbook carries it as the custom document property "Kesvano", so that
// Kesvano knows it wrote the file (see Inhalt::kennung).
std::pair<QByteArray, QString> schreibe(const QList<Blatt>& blaetter, int sprache,
                                        const QString& kennung = QString());

// What a workbook holds besides the cell values of its first sheet: what is lost when Kesvano
// writes the workbook anew from those values.
struct Inhalt {
    bool lesbar = false; // an .xlsx package with a workbook part
    int blaetter = 0;
    bool formeln = false;
    bool verbundeneZellen = false;
    bool formate = false;  // fonts, fills, borders or alignment below the header row
    bool weiteres = false; // charts, pictures, comments, tables, validation, links, macros, names
    QString kennung;       // the custom document property "Kesvano", when Kesvano wrote the file
};
Inhalt untersuche(const QByteArray& inhalt);

} // namespace Xlsx
