#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <utility>

// Reading a workbook's first sheet.
namespace Xlsx {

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

} // namespace Xlsx
