#pragma once

#include <QMap>
#include <QString>

#include <optional>

#include "fluid/fluid_einstufung.h"

// The answers a chosen fluid suggests for the questions of the questionnaire, keyed by question
// number (2 state, 3 and 4 the fluid groups, 5 and 6 the danger characteristics of piping, 9 and 11
// unstable gas), each with its reason. The questionnaire marks the suggested option; the user
// still chooses.
struct FluidVorschlag {
    bool aktiv = false;
    QString id; // the fluid list's id
    QString nameDe;
    QString nameEn;
    std::optional<double> ts;
    QMap<int, int> antwort;
    QMap<int, FluidGrund> grund;
    FluidGrund notiz; // the note for the result and the report: fluid, TS, source, the SDS check

    static FluidVorschlag aus(const FluidEintrag& f, const FluidAbleitung& a, std::optional<double> ts);
};
