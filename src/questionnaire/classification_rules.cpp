#include "questionnaire/classification_rules.h"

using namespace Qt::StringLiterals;

// The rules are ordered lists of assignments: each later rule that applies overwrites what an earlier
// one set, so they are written as a sequence of plain ifs in the order of the tables. Comparisons are
// exact comparisons of doubles; a boundary value belongs to the side written with <= or >=.

namespace {

using Int = CalculationState::Int;

constexpr Int bP = 1;   // qualified person ("befähigte Person")
constexpr Int zues = 2; // approved inspection body (ZÜS)

void setzePruefer(CalculationState& st, Int anlage, Int druckgeraet) {
    st.prueferAnlage = anlage;
    st.prueferDruckgeraet = druckgeraet;
}

void notizLeitlinieA05(CalculationState& st) {
    st.newNote(u"Einstufung  der Kategorie siehe Leitlinie A-05 zur PED 2014/68/EU"_s,
               u"Classification of the category see guide line A-05 - PED 2014/68/EU"_s);
}

// BetrSichV Annex 2 Section 4: a qualified person may set at most ten years; the ZÜS intervals of
// vessels are those of its Table 1, row 2.
void behaelterFristen(CalculationState& st) {
    if (st.prueferDruckgeraet == bP) {
        st.fristWap = 120;
        st.fristWaep = 120;
        st.fristWip = 120;
        st.fristWfp = 120;
    } else if (st.prueferDruckgeraet == zues) {
        st.fristWap = 120;
        st.fristWaep = 24;
        st.fristWip = 60;
        st.fristWfp = 120;
    }
}

// Piping has no internal examination; the ZÜS intervals are those of Table 1, row 4.
void rohrleitungsFristen(CalculationState& st) {
    if (st.prueferDruckgeraet == bP) {
        st.fristWap = 120;
        st.fristWaep = 120;
        st.fristWip = 0;
        st.fristWfp = 120;
    } else if (st.prueferDruckgeraet == zues) {
        st.fristWap = 120;
        st.fristWaep = 60;
        st.fristWip = 0;
        st.fristWfp = 60;
    }
}

// Vessels, gases of fluid group 1.
void tabelle1(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    Int& k = st.kategorie;

    if (v > 1) {
        if (p <= 1000)
            k = 3;
        if (p <= 200)
            k = 2;
        if (p <= 50)
            k = 1;
        if (p > 1000)
            k = 4;
        if (ps > 1000)
            k = 4;
        if (p <= 25)
            k = 0;
    } else {
        if (ps <= 200)
            k = 0;
        if (200 < ps && ps <= 1000)
            k = 3;
        if (ps > 1000)
            k = 4;
    }
    if (v <= 0.1) {
        if (ps > 200) {
            k = 0;
            notizLeitlinieA05(st);
        } else {
            k = -1;
        }
    }
    if (ps <= 0.5)
        k = -1;
    st.diagrammNr = 1;
    st.tabelleBetrSichV = 3;

    setzePruefer(st, 0, 0);
    if (k <= 0)
        return;
    if (1 < v && v <= 200 && ps > 0.5 && 25 < p && p <= 200)
        setzePruefer(st, bP, bP);
    if (v > 200 && 0.5 < ps && ps <= 1)
        setzePruefer(st, bP, bP);
    if (v <= 1 && 200 < ps && ps <= 1000)
        setzePruefer(st, zues, bP);
    if (v > 1 && 1 < ps && ps <= 1000 && 200 < p && p <= 1000)
        setzePruefer(st, zues, bP);
    if (v <= 1 && ps > 1000)
        setzePruefer(st, zues, zues);
    if (v > 1 && ps > 1 && p > 1000)
        setzePruefer(st, zues, zues);
    behaelterFristen(st);
    // Stored in the language of the calculation, like every stored text.
    st.bemerkungWaep = st.textSprache(u" nur beheizte Druckbehälter"_s, u" only heated vessels"_s);
}

// Vessels, gases of fluid group 2.
void tabelle2(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    Int& k = st.kategorie;

    if (v > 1) {
        if (p > 3000)
            k = 4;
        // Large low-pressure vessels stay in category III above PS·V = 3000.
        if (ps <= 4 && v >= 750)
            k = 3;
        if (p <= 3000) {
            k = 3;
            if (p <= 1000)
                k = 2;
            if (p <= 200)
                k = 1;
            if (p <= 50)
                k = 0;
        }
    } else {
        if (ps <= 1000)
            k = 0;
        if (1000 < ps && ps <= 3000)
            k = 3;
        if (ps > 3000)
            k = 4;
    }
    if (v <= 0.1) {
        if (ps > 1000) {
            k = 0;
            notizLeitlinieA05(st);
        } else {
            k = -1;
        }
    }
    if (ps <= 0.5)
        k = -1;
    st.diagrammNr = 2;
    st.tabelleBetrSichV = 4;

    setzePruefer(st, 0, 0);
    if (k <= 0)
        return;
    if (1 < v && v <= 200 && ps > 0.5 && 50 < p && p <= 200)
        setzePruefer(st, bP, bP);
    if (v > 200 && 0.5 < ps && ps <= 1)
        setzePruefer(st, bP, bP);
    if (v > 1 && ps > 1 && 200 < p && p <= 1000)
        setzePruefer(st, zues, bP);
    if (v <= 1 && ps > 1000)
        setzePruefer(st, zues, zues);
    if (v > 1 && ps > 1 && p > 1000)
        setzePruefer(st, zues, zues);
    behaelterFristen(st);
}

// Vessels, liquids of fluid group 1.
void tabelle3(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    Int& k = st.kategorie;

    k = 0;
    if (ps > 500)
        k = v > 1 ? 3 : 2;
    if (10 < ps && ps <= 500)
        k = (v > 1 && p > 200) ? 2 : 0;
    if (0.5 < ps && ps <= 10)
        k = p > 200 ? 1 : 0;
    if (ps <= 0.5)
        k = -1;
    if (v <= 0.1) {
        if (ps > 500) {
            k = 0;
            notizLeitlinieA05(st);
        } else {
            k = -1;
        }
    }
    st.diagrammNr = 3;
    st.tabelleBetrSichV = 5;

    // The examination rules run whatever the category: a very small vessel at more than 500 bar keeps
    // its examinations although it is classified under Article 4(3). With a category above 0 one of
    // the rules always applies.
    if (k <= 0)
        setzePruefer(st, 0, 0);
    if (0.5 < ps && ps <= 10 && p > 200)
        setzePruefer(st, bP, bP);
    if (v <= 1 && ps > 500 && p <= 1000)
        setzePruefer(st, bP, bP);
    if (v <= 1 && ps > 500 && 1000 < p && p <= 10000)
        setzePruefer(st, zues, bP);
    if (v > 1 && ps > 500 && p <= 10000)
        setzePruefer(st, zues, bP);
    if (v > 1 && 10 < ps && ps <= 500 && p > 200)
        setzePruefer(st, zues, bP);
    if (ps > 500 && p > 10000)
        setzePruefer(st, zues, zues);
    behaelterFristen(st);
}

// Vessels, liquids of fluid group 2.
void tabelle4(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    Int& k = st.kategorie;

    k = 0;
    if (p > 10000 && ps > 500 && v > 10)
        k = 2;
    if (ps > 1000 && v <= 10)
        k = 1;
    if (p > 10000 && 10 < ps && ps <= 500)
        k = 1;
    if (ps <= 0.5)
        k = -1;
    if (v <= 0.1) {
        if (ps > 1000) {
            k = 0;
            notizLeitlinieA05(st);
        } else {
            k = -1;
        }
    }
    st.diagrammNr = 4;
    st.tabelleBetrSichV = 6;

    setzePruefer(st, 0, 0);
    if (v <= 1 && ps > 1000 && p <= 1000)
        setzePruefer(st, bP, bP);
    if (10 < ps && ps <= 500 && p > 10000)
        setzePruefer(st, zues, bP);
    if (ps > 500 && p > 10000)
        setzePruefer(st, zues, zues);
    // Small vessels above 1000 bar between PS·V 1000 and 10000 (BetrSichV Annex 2 Section 4,
    // Table 6, row 2): the ZÜS examines the plant, a qualified person the vessel.
    if (v <= 10 && ps > 1000 && 1000 < p && p <= 10000)
        setzePruefer(st, zues, bP);
    if (k <= 0)
        setzePruefer(st, 0, 0);
    behaelterFristen(st);
}

// Piping, gases of fluid group 1.
void tabelle6(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    Int& k = st.kategorie;

    k = 3;
    if (dn <= 100)
        k = 2;
    else if (ps <= 10 && dn <= 350)
        k = 2;
    else if (10 <= ps && ps <= 35 && p <= 3500)
        k = 2;
    if (p <= 1000 && dn <= 100)
        k = 1;
    if (dn <= 25)
        k = 0;
    if (ps <= 0.5)
        k = -1;
    st.diagrammNr = 6;
}

// Piping, gases of fluid group 2.
void tabelle7(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    Int& k = st.kategorie;

    k = 3;
    if (dn <= 250 || p <= 5000)
        k = 2;
    if (dn <= 100 || p <= 3500)
        k = 1;
    if (dn <= 32 || p <= 1000)
        k = 0;
    if (ps <= 0.5)
        k = -1;
    st.diagrammNr = 7;
}

// Piping, liquids of fluid group 1.
void tabelle8(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    Int& k = st.kategorie;

    k = 3;
    if (ps <= 500)
        k = 2;
    if (ps <= 10)
        k = 1;
    if (dn <= 25 || p <= 2000)
        k = 0;
    if (ps <= 0.5)
        k = -1;
    st.diagrammNr = 8;
}

// Piping, liquids of fluid group 2.
void tabelle9(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    Int& k = st.kategorie;

    k = 2;
    if (ps <= 500)
        k = 1;
    if (dn <= 200 || ps <= 10 || p <= 5000)
        k = 0;
    if (ps <= 0.5)
        k = -1;
    st.diagrammNr = 9;
}

// BetrSichV Annex 2 Section 4, Tables 8 and 9: piping for gases, vapours and superheated liquids,
// keyed by the danger characteristics of the fluid. Each answered case starts from no examiner, so that
// examiners of an earlier classification or special item in the same run never carry over to piping
// that no rule of its table covers.
void pruefungRohrleitungGas(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;

    switch (st.listenFeld[5]) {
    case 0: // flammable, or acutely toxic category 2
        st.tabelleBetrSichV = 8;
        setzePruefer(st, 0, 0);
        if (dn > 25 && ps > 0.5 && p <= 2000)
            setzePruefer(st, bP, bP);
        if (dn > 25 && ps > 0.5 && p > 2000)
            setzePruefer(st, zues, zues);
        break;
    case 1: // flammable or corrosive liquid above 0.5 bar vapour pressure
        st.tabelleBetrSichV = 9;
        setzePruefer(st, 0, 0);
        if (dn > 32 && ps > 0.5 && 1000 < p && p <= 2000)
            setzePruefer(st, bP, bP);
        if (dn > 32 && ps > 0.5 && p > 2000)
            setzePruefer(st, zues, zues);
        break;
    case 2: // acutely toxic category 1: always the ZÜS, once the piping is in a category at all
        st.tabelleBetrSichV = 8;
        setzePruefer(st, 0, 0);
        if (dn > 25 && ps > 0.5 && st.kategorie > 0) {
            setzePruefer(st, zues, zues);
            st.newNote(u"Höherstufung, weil Fluid akut toxisch "_s,
                       u"Upgrading because fluid is acutely toxic"_s);
        }
        break;
    case 3: // none of the danger characteristics that BetrSichV names
        st.tabelleBetrSichV = 0;
        setzePruefer(st, 0, 0);
        st.newNote(u"Die Rohrleitung mit dem Fluid ist nicht überwachungsbedürftig, da das Fluid keine "
                   u"Gefährlichkeitsmerkmale nach der CLP-Verordnung aufweist, die in der BetrSichV "
                   u"aufgeführt sind."_s,
                   u"The pipeline with the fluid does not need to be specially monitored  because the fluid "
                   u"has no hazardous characteristics according to the CLP regulation, which are mentioned "
                   u"in the BetrSichV."_s);
        break;
    default: // not asked (BetrSichV switched off)
        break;
    }
}

// BetrSichV Annex 2 Section 4, Tables 10 and 11: piping for liquids that are not superheated.
void pruefungRohrleitungFluessigkeit(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;

    switch (st.listenFeld[6]) {
    case 0: // flammable above the flash point, pyrophoric, acutely toxic
        st.tabelleBetrSichV = 10;
        setzePruefer(st, 0, 0);
        if (dn > 25 && ps > 0.5 && p > 2000)
            setzePruefer(st, zues, zues);
        break;
    case 1: // flammable up to the flash point, or corrosive
        st.tabelleBetrSichV = 11;
        setzePruefer(st, 0, 0);
        if (dn > 200 && ps > 10 && p > 5000)
            setzePruefer(st, zues, zues);
        break;
    case 2: // other liquids
        st.tabelleBetrSichV = 0;
        setzePruefer(st, 0, 0);
        st.newNote(u"Die Rohrleitung mit dem Fluid ist nicht überwachungsbedürftig, da das Fluid keine "
                   u"Gefährlichkeitsmerkmale nach der CLP-Verordnung aufweist, die in der BetrSichV "
                   u"aufgeführt sind."_s,
                   u"The piping with this fluid does not need to be monitored because the fluid has no "
                   u"hazardous characteristics according to the CLP regulation, which are mentioned in der "
                   u"BetrSichV."_s);
        break;
    default: // not asked (BetrSichV switched off)
        break;
    }
}

void rohrleitung(CalculationState& st) {
    const Int zustand = st.listenFeld[2];
    const Int gruppe = st.listenFeld[3];
    if ((zustand != 0 && zustand != 1) || (gruppe != 0 && gruppe != 1))
        return;

    if (zustand == 0) {
        if (gruppe == 0)
            tabelle6(st);
        else
            tabelle7(st);
        pruefungRohrleitungGas(st);
    } else {
        if (gruppe == 0)
            tabelle8(st);
        else
            tabelle9(st);
        pruefungRohrleitungFluessigkeit(st);
    }
    rohrleitungsFristen(st);
    // Outside the directive or under Article 4(3) nobody examines; the intervals just set stay, and
    // with no examiner no interval is shown.
    if (st.kategorie <= 0)
        setzePruefer(st, 0, 0);
}

} // namespace

void calculationResult(CalculationState& st) {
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

    const Int art = st.listenFeld[1];
    const Int zustand = st.listenFeld[2];
    const Int gruppe = st.listenFeld[3];

    if (art == 0 && zustand == 0 && gruppe == 0)
        tabelle1(st);
    else if (art == 0 && zustand == 0 && gruppe == 1)
        tabelle2(st);
    else if (art == 0 && zustand == 1 && gruppe == 0)
        tabelle3(st);
    else if (art == 0 && zustand == 1 && gruppe == 1)
        tabelle4(st);
    else if (art == 2)
        rohrleitung(st);
}
