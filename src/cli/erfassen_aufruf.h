#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "planner/pruefplan.h"
#include "register/pruefung_erfassen.h"

// The command line of "kesvano-cli record" read into what it asks for, without reading or writing
// the register, so that the tests run the very parser the tool runs.
namespace ErfassenAufruf {

struct Aufruf {
    QString registerPfad;
    QString id; // as given; the register is searched for it trimmed
    // --plant instead of --id: the plant examination of that plant, on every line of the plant
    QString anlage;
    Pruefplan::Pruefung pruefung = Pruefplan::Pruefung::aeussere;
    int durchgefuehrt = 0;
    std::optional<int> faellig;
    PruefungErfassen::Vermerk vermerk;
    bool hilfe = false; // --help: the help is printed and nothing else done
    QString fehler;     // a usage error; empty when the arguments are good
};

// Reads the arguments after "record"; the first --help or error ends the reading.
Aufruf lies(const QStringList& argumente);

} // namespace ErfassenAufruf
