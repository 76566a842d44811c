#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Writing workbooks.
namespace Xlsx {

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

} // namespace Xlsx
