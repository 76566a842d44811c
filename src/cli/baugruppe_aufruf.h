#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "planner/pruefplan.h"

// The command line of "kesvano-cli assembly" read into what it asks for, without reading the
// register, so that the tests run the very parser the tool runs.
namespace BaugruppeAufruf {

struct Aufruf {
    QString registerPfad;        // "-" is standard input
    std::optional<QString> name; // --assembly; unset: every assembly of the register
    QString format = QStringLiteral("text");
    std::optional<int> sprache; // --lang; unset: German
    QString pdf;                // --pdf: also write the assembly report there
    QString projekt;            // --project: the project name in the report's header
    bool hilfe = false;         // --help: the help is printed and nothing else done
    QString fehler;             // a usage error; empty when the arguments are good
};

// Reads the arguments after "assembly"; the first --help or error ends the reading.
Aufruf lies(const QStringList& argumente);

// The command's help text.
QString hilfe();

} // namespace BaugruppeAufruf
