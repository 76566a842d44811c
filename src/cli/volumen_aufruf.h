#pragma once

#include <QString>
#include <QStringList>

#include "sizing/behaelter_volumen.h"

// "kesvano-cli volume": the vessel's volume from its dimensions.
namespace VolumenAufruf {

struct Aufruf {
    BehaelterVolumen::Geometrie geometrie;
    QString format = QStringLiteral("text");
    int sprache = 1; // the text output is English unless --lang de
    bool hilfe = false;
    QString fehler; // a usage error or a bad dimension, naming the field
};

// Reads the arguments after "volume".
Aufruf lies(const QStringList& argumente);

// The help of the command.
QString hilfe();

// The output for good arguments, or the error; code 0 or 2.
struct Ergebnis {
    QString ausgabe;
    QString fehler;
    int code = 0;
};
Ergebnis fuehreAus(const Aufruf& aufruf);

} // namespace VolumenAufruf
