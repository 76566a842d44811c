#include "sizing/overheating_rules.h"

using namespace Qt::StringLiterals;

// The category and examiner tables are read top down and the first line that applies wins.
// Comparisons are exact comparisons of doubles; a boundary value belongs to the side written with <=.

void calculationResult5(CalculationState& st) {
    using Int = CalculationState::Int;
    constexpr Int bP = 1;
    constexpr Int zues = 2;

    st.datanote1.clear();
    st.fristWap = 0;
    st.fristWaep = 0;
    st.fristWip = 0;
    st.fristWfp = 0;
    st.bemerkungWap.clear();
    st.bemerkungWaep.clear();
    st.bemerkungWip.clear();
    st.bemerkungWfp.clear();
    st.besondersNr = u"0"_s;
    st.besondersName = u"--"_s;

    if (st.listenFeld[1] != 1)
        return;

    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;

    if (ps <= 0.5)
        st.kategorie = -1;
    else if (v <= 2)
        st.kategorie = 0;
    else if (p <= 50)
        st.kategorie = 1;
    else if (p <= 200 && ps <= 32)
        st.kategorie = 2;
    else if (p <= 3000 && ps <= 32 && v <= 1000)
        st.kategorie = 3;
    else
        st.kategorie = 4;
    st.diagrammNr = 5;
    st.tabelleBetrSichV = 2;

    if (st.kategorie == -1 || st.kategorie == 0) {
        st.prueferAnlage = 0;
        st.prueferDruckgeraet = 0;
        return;
    }

    // For every category above 0 one of the lines applies.
    const bool m = 0.5 < ps && ps <= 32;
    auto setze = [&st](Int anlage, Int druckgeraet) {
        st.prueferAnlage = anlage;
        st.prueferDruckgeraet = druckgeraet;
    };
    if (v > 2 && m && p <= 200)
        setze(bP, bP);
    else if (v <= 1000 && m && 200 < p && p <= 1000)
        setze(zues, bP);
    else if (v > 1000 && m)
        setze(zues, zues);
    else if (v <= 1000 && m && p > 1000)
        setze(zues, zues);
    else if (v > 2 && ps > 32)
        setze(zues, zues);

    // A qualified person may set at most ten years; the ZÜS intervals of steam boilers are those of
    // BetrSichV Annex 2 Section 4, Table 1, row 1 (one, three and nine years).
    if (st.prueferDruckgeraet == bP) {
        st.fristWap = 120;
        st.fristWaep = 120;
        st.fristWip = 120;
        st.fristWfp = 120;
    } else if (st.prueferDruckgeraet == zues) {
        st.fristWap = 120;
        st.fristWaep = 12;
        st.fristWip = 36;
        st.fristWfp = 108;
    }
}
