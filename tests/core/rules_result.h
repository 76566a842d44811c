#pragma once

// The rules' outputs as one comparable value, shared by the tests of the classification rules.
#include <QString>
#include <QStringList>
#include <QTest>

#include "app/calculation_state.h"

namespace RegelErgebnis {

using namespace Qt::StringLiterals;

// Everything the rules write, so that each row is checked as a whole.
struct Ergebnis {
    qint64 kategorie = 0;
    qint64 diagrammNr = 0;
    qint64 tabelleBetrSichV = 0;
    qint64 prueferAnlage = 0;
    qint64 prueferDruckgeraet = 0;
    QString fristen; // Wap/Waep/Wip/Wfp
    QStringList bemerkungen;
    QStringList notizen;
    QString besondersNr;
    QString besondersName;
    friend bool operator==(const Ergebnis&, const Ergebnis&) = default;
};

inline char* toString(const Ergebnis& e) {
    const QString text =
        u"kategorie %1, diagramm %2, tabelle %3, pruefer %4/%5, fristen %6, "
        u"bemerkungen [%7], notizen [%8], besonders '%9' '%10'"_s.arg(e.kategorie)
            .arg(e.diagrammNr)
            .arg(e.tabelleBetrSichV)
            .arg(e.prueferAnlage)
            .arg(e.prueferDruckgeraet)
            .arg(e.fristen, e.bemerkungen.join(u'|'), e.notizen.join(u'|'), e.besondersNr, e.besondersName);
    return qstrdup(text.toUtf8().constData());
}

inline Ergebnis ablesen(const CalculationState& st) {
    return {st.kategorie,
            st.diagrammNr,
            st.tabelleBetrSichV,
            st.prueferAnlage,
            st.prueferDruckgeraet,
            u"%1/%2/%3/%4"_s.arg(st.fristWap).arg(st.fristWaep).arg(st.fristWip).arg(st.fristWfp),
            {st.bemerkungWap, st.bemerkungWaep, st.bemerkungWip, st.bemerkungWfp},
            st.datanote1,
            st.besondersNr,
            st.besondersName};
}

constexpr int keiner = 0;
constexpr int bP = 1;
constexpr int zues = 2;

} // namespace RegelErgebnis
