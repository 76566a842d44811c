#pragma once

// The report targets' input: project and file name, language and up to so many rows of any
// Unicode, line breaks and long words, taken from the fuzzer's bytes the same way by both, so that
// their corpora serve each other.
#include <QList>
#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <string>

#include "results/ausgabe_zeile.h"

namespace ReportEingabe {

struct Bericht {
    QString projekt;
    QString datei;
    qint64 sprache = 0;
    QList<AusgabeZeile> zeilen;
};

inline QString text(FuzzedDataProvider& eingabe, size_t hoechstens) {
    const std::string bytes = eingabe.ConsumeRandomLengthString(hoechstens);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

inline Bericht lesen(FuzzedDataProvider& eingabe, qsizetype hoechstensZeilen) {
    Bericht b;
    b.projekt = text(eingabe, 200);
    b.datei = text(eingabe, 100);
    b.sprache = eingabe.ConsumeIntegralInRange<qint64>(0, 1);
    while (eingabe.remaining_bytes() > 0 && b.zeilen.size() < hoechstensZeilen) {
        AusgabeZeile z;
        z.bezeichnung = text(eingabe, 300);
        z.wert = text(eingabe, 3000);
        z.schriftgroesse = eingabe.ConsumeBool() ? 18.2 : 14.0;
        b.zeilen.append(z);
    }
    return b;
}

} // namespace ReportEingabe
