#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/meldung.h"
#include "planner/kalender.h"
#include "planner/pruefplan.h"

// Registers written in CSV, JSON or as a workbook: the options of a run and the register in memory.
namespace RegisterAusgabe {

// A register: one equipment per CSV line or per row of the first sheet of an .xlsx workbook
// (header names = option names, plus "id"). Every good line is classified and written; every bad
// line is reported with its line number (and, in a workbook, its cell).
struct Register {
    QString ausgabe;               // the whole output file (CSV and JSON)
    QByteArray arbeitsmappe;       // the whole output file (xlsx)
    QList<Meldung> fehler;         // one with its line for every line that failed, and the file's
    int gut = 0;                   // lines classified
    QString ausgabeFehler;         // why the output could not be made (the workbook), else empty
    QList<KalenderTermin> termine; // the planned examinations of every good line, when asked for
    bool windows1252 = false;      // the CSV register was read as Windows-1252
    QStringList eigeneSpalten;     // the operator's own columns written after the id, as named
    Meldung ignoriert;             // the columns Kesvano ignored, or none
    // The bytes to write: the workbook, or the text in UTF-8.
    QByteArray bytes() const { return arbeitsmappe.isEmpty() ? ausgabe.toUtf8() : arbeitsmappe; }
};
enum class Format { csv, json, xlsx };
// How CSV output is written. Unset, it follows a CSV input: its separator, and a byte order mark
// when the input had one or was Windows-1252 text, so that Excel reads the UTF-8 output right
// (comma and no mark for a workbook).
struct CsvDialekt {
    std::optional<QChar> trenner;
    std::optional<bool> bom;
};

// How a register is run: the output format (CSV or JSON; a workbook is made from the CSV text), the
// month the examinations are planned as of, whether the examinations are collected for a calendar,
// how many worker threads classify its lines, and the CSV dialect (unset: as the input's) with the
// register text guarded against formulas when schutz.
struct RegisterOptionen {
    Format format = Format::csv;
    Pruefplan::Lauf lauf = Pruefplan::Lauf::heute();
    bool mitTerminen = false;
    int jobs = 1; // 1: everything on the calling thread
    std::optional<QChar> trenner;
    std::optional<bool> bom;
    bool schutz = true;
    bool eigeneSpalten = true; // the operator's own columns go through to the output, after the id
    // Only these lines of the file, in this order (the register window's view); unset: every line
    // in file order.
    std::optional<QList<int>> zeilen;
};
// What a streamed register run did, besides the output it wrote.
struct RegisterLauf {
    QList<Meldung> fehler;         // as Register::fehler, unless they were handed to a callback
    int gut = 0;                   // lines classified
    QList<KalenderTermin> termine; // as Register::termine
    int sprache = 0;               // the language of the first line classified
    bool geschrieben = false;      // false: the register had no usable header, nothing was written
    QString schreibFehler;         // why writing the output failed, else empty
    bool windows1252 = false;      // the CSV register was read as Windows-1252
    QStringList eigeneSpalten;     // the own columns written after the id (none without them)
    Meldung ignoriert;             // the columns Kesvano ignored (RegisterLeser::ignorierteSpaltenMeldung)
    QString ausgabeFehler;         // why the workbook could not be made, else empty
};

// The examinations are planned as of the run's month.
// eigeneSpalten: the operator's own columns go through to the output. With zeilen, only those lines of
// the file are written, in that order, each with its own line number.
Register register_(const QByteArray& eingabe, Format format, const Pruefplan::Lauf& lauf,
                   bool mitTerminen = false, const CsvDialekt& dialekt = {}, bool eigeneSpalten = true,
                   const std::optional<QList<int>>& zeilen = std::nullopt);
Register register_(const QByteArray& eingabe, Format format); // as of the current month

} // namespace RegisterAusgabe
