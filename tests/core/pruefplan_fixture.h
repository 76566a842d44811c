#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include "classify/klassifizierung.h"
#include "planner/pruefplan.h"

// What the planner and calendar tests share: a month as a number and a vessel of Table 1,
// category III (ZÜS for the plant before commissioning, a qualified person for the equipment and the
// recurring plant examination (Table 3 row 4), 120 months each,
// external examination only for heated vessels), with the given answers on top.
namespace PruefplanFixture {

constexpr int ym(int jahr, int monat) {
    return jahr * 12 + monat - 1;
}

inline GeraetAnfrage behaelter(const QList<QPair<QString, QString>>& angaben) {
    GeraetAnfrage a;
    for (const auto& [name, wert] :
         QList<QPair<QString, QString>>{{QStringLiteral("kind"), QStringLiteral("vessel")},
                                        {QStringLiteral("state"), QStringLiteral("gas")},
                                        {QStringLiteral("group"), QStringLiteral("1")},
                                        {QStringLiteral("betrsichv-group"), QStringLiteral("1")},
                                        {QStringLiteral("ps"), QStringLiteral("10")},
                                        {QStringLiteral("volume"), QStringLiteral("50")},
                                        {QStringLiteral("special"), QStringLiteral("none")}} +
             angaben) {
        const Meldung problem = setzeAngabe(a, name, wert);
        if (!problem.isEmpty())
            qFatal("%s", qPrintable(problem.befehlszeilenText()));
    }
    return a;
}

inline const Pruefplan::Lauf maerz2030{ym(2030, 3), 3};

} // namespace PruefplanFixture
