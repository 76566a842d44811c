#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "results/ausgabe_zeile.h"

struct AppContext;

// The PDF report of the result table: laid out, written, saved in the documents folder and opened
// with the system's default application. A failure is written to the console and shown in a
// message box in the current language (path and reason); the program carries on.
namespace PdfReport {

// Lays out and writes the report of the calculation in ctx.state with these result rows (dated
// today), then saves and opens the file. True when the file was saved and handed to the default
// application. A file of that name that this run did not write for the same calculation (same
// answers and sizes, same register line) may be another calculation's report: it is replaced only
// when the user confirms it in a question box (false meanwhile).
// geraet names an item of a register in the header; empty for a calculation of its own.
bool createPdf(AppContext& ctx, const QString& projektName, const QString& dateiName,
               const QList<AusgabeZeile>& rows, const QString& geraet = QString());

// Saves the bytes as documents folder + "/" + dateiName, replacing an existing file only once the new
// one is completely written, then opens it. True when both steps succeeded.
bool saveAndLaunchFile(AppContext& ctx, const QByteArray& bytes, const QString& dateiName);

// The message that a saved PDF file could not be opened (no viewer installed): it names the file's path
// and offers to open its folder.
void oeffnenFehlgeschlagen(AppContext& ctx, const QString& pfad);

// Whether a report this run wrote holds the examination dates of the calculation in ctx.state as they
// stand now (the same calculation, the same dates).
bool termineImBericht(AppContext& ctx);

// The object name of the message box that reports a failure (for finding it in tests).
inline constexpr const char* meldungsName = "pdfFehlerMeldung";
// The object name of the question whether to replace another report.
inline constexpr const char* ersetzenName = "pdfErsetzenFrage";
// The object name of the button that opens the report's folder when no viewer opened the report.
inline constexpr const char* ordnerOeffnenName = "ordnerOeffnenButton";

} // namespace PdfReport
