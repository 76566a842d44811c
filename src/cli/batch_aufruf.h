#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "planner/pruefplan.h"
#include "register/register_ausgabe.h"

// The command line of "kesvano-cli batch" read into what it asks for, without reading or writing a
// file, so that the tests run the very parser the tool runs.
namespace BatchAufruf {

struct Aufruf {
    QString eingabe; // the register; "-" is standard input
    QString ausgabe; // -o; empty: standard output
    std::optional<RegisterAusgabe::Format> format;
    RegisterAusgabe::CsvDialekt dialekt;
    Pruefplan::Lauf lauf;
    QString ics;
    QString pdf; // --pdf: the register report, plant by plant
    int erinnerungTage = 30;
    int jobs = 1;
    bool eigeneSpalten = true; // --keep-columns: the operator's own columns go through to the output
    bool hilfe = false;        // --help: the help is printed and nothing else done
    QString fehler;            // a usage error; empty when the arguments are good
};

// Reads the arguments after "batch" in order; the first --help or error ends the reading. lauf is
// the run's month, jobs the number of threads unless --jobs sets it.
Aufruf lies(const QStringList& argumente, const Pruefplan::Lauf& lauf, int jobs);

} // namespace BatchAufruf
