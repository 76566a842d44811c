#pragma once

#include <QString>
#include <QStringList>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "planner/pruefplan.h"

// The command line of kesvano-cli read into what it asks for, without printing or writing files, so
// that the tests and the fuzzer run the very parser the tool runs.
namespace CliAufruf {

// The run's planning options --as-of and --soon, shared by classify and batch. Returns true when
// name is one of them; problem then holds the error, if any.
bool planOption(const QString& name, const QString& wert, Pruefplan::Lauf& lauf, QString& problem);
// --remind-days, shared by classify and batch: days from 0 to 3650 into tage, or problem.
bool erinnerungOption(const QString& wert, int& tage, QString& problem);

// The options of "classify".
struct Classify {
    GeraetAnfrage anfrage;
    Pruefplan::Lauf lauf;
    QString format = QStringLiteral("text");
    QString pdf;
    QString projekt;
    QString chart;
    QString ics;             // the calendar file to write, if any
    int erinnerungTage = 30; // --remind-days
    int breite = 1000;
    int hoehe = 1000;
    bool hilfe = false; // --help: the help is printed and nothing else done
    QString fehler;     // a usage error; empty when the arguments are good
};
// Reads the arguments after "classify" in order; the first --help or error ends the reading.
// lauf is the run's month, taken once when the tool starts.
Classify classify(const QStringList& argumente, const Pruefplan::Lauf& lauf);

// What classify prints on standard output for good arguments: the result in the chosen format, or
// the classification's error, with the exit code (0, or 2 for an error). The report and the chart
// are written by the caller from k.
struct Ergebnis {
    Klassifizierung k;
    QString ausgabe;
    QString fehler;
    int code = 0;
};
Ergebnis fuehreAus(const Classify& aufruf);

} // namespace CliAufruf
