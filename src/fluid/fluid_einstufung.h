#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/sprach_text.h"
#include "fluid/fluid_liste.h"

// The fluid answers of the questionnaire derived from a fluid's H-statements, its flash point, the
// temperature at which its vapour pressure reaches 1.513 bar absolute and the maximum allowable
// temperature TS. Each answer comes with its reason in one line; an answer that the data cannot
// decide stays empty, with the reason saying what is missing.
// A reason is a text in both languages.
using FluidGrund = SprachText;

struct FluidAbleitung {
    // Option indices of the questionnaire: state 0 gas / 1 liquid (question 2); the directive's
    // fluid group 0 = group 1 / 1 = group 2 (question 3); the BetrSichV group likewise (question 4);
    // the danger characteristics of piping for gases (question 5: 0..3) and liquids (question 6: 0..2).
    std::optional<int> zustand;
    std::optional<int> gruppe;
    std::optional<int> betrSichVGruppe;
    std::optional<int> gasGefahr;
    std::optional<int> fluessigGefahr;
    std::optional<bool> instabil;
    FluidGrund zustandGrund;
    FluidGrund gruppeGrund;
    FluidGrund betrSichVGrund;
    FluidGrund gasGefahrGrund;
    FluidGrund fluessigGefahrGrund;
    FluidGrund instabilGrund;
    // Where the classification comes from, in one line.
    FluidGrund quelle;

    QList<FluidGrund> gruende() const;
};

namespace FluidEinstufung {

// The derivation for a fluid of the list (or one the user described by its H-statements); ts in °C
// when known.
FluidAbleitung leite(const FluidEintrag& fluid, std::optional<double> ts);

// A fluid described by the H-statements of its safety data sheet ("H220", "H226", …). The category
// of H300, H310 and H330 is not known from the statement alone and is taken as category 1.
FluidEintrag ausHinweisen(const QStringList& hinweise, std::optional<double> flammpunkt, bool ohneFlammpunkt,
                          std::optional<double> t1513);

// The H-statements the derivation reads, for the H-statement mode of the window.
const QStringList& bekannteHinweise();
// The German and English text of a known H-statement.
FluidGrund hinweisText(const QString& h);

// A temperature as the reasons write it: "48,3 °C" / "48.3 °C".
QString temperatur(double grad, int sprache);

} // namespace FluidEinstufung
