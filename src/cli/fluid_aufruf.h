#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "fluid/fluid_liste.h"

// "kesvano-cli fluid": a fluid of the list and the answers derived from it.
namespace FluidAufruf {

struct Aufruf {
    QString anfrage;
    std::optional<double> ts;
    QString format = QStringLiteral("text");
    int sprache = 1;
    bool hilfe = false;
    QString fehler;
};

Aufruf lies(const QStringList& argumente);
QString hilfe();

struct Ergebnis {
    QString ausgabe; // standard output
    QString fehler;  // standard error
    int code = 0;    // 0, or 2 for no match, several matches or a usage error
};
Ergebnis fuehreAus(const Aufruf& aufruf, const FluidListe& liste);

} // namespace FluidAufruf
