#include "sizing/overheating_rules.h"

#include "app/pruef_codes.h"
#include "questionnaire/classification_rules.h"

using namespace Qt::StringLiterals;

// The category and examiner tables are read top down and the first line that applies wins.
// Comparisons are exact comparisons of doubles; a boundary value belongs to the side written with <=.

void calculationResult5(CalculationState& st) {
    using Int = CalculationState::Int;
    // The examiner codes by the abbreviations of the table.
    constexpr Int keiner = PrueferCode::keiner;
    constexpr Int bP = PrueferCode::befaehigtePerson;
    constexpr Int zues = PrueferCode::zues;

    regelErgebnisseZuruecksetzen(st);
    // Unlike calculationResult, this also drops the notes of earlier steps: the sizing screen runs it
    // each time it is left forward, and the notes that follow it (the geometry of V, the permit of
    // 7.4 c)) are added again each time.
    st.datanote1.clear();

    if (st.listenFeld[1] != 1)
        return;

    using Teil = Begruendung::Teil;
    namespace Text = BegruendungText;
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{Groesse::Art::ps, ps}, V{Groesse::Art::v, v}, P{Groesse::Art::psv, p};

    const bool aufzeichnen = st.begruendung.aufzeichnen();
    if (aufzeichnen)
        st.begruendung.schritt(
            Teil::dgrl,
            Text::diagramm({u"Überhitzungsgefährdetes Druckgerät (Dampf oder Heißwasser über 110 °C)"_s,
                            u"Pressure equipment at risk of overheating (steam or hot water above 110 °C)"_s},
                           5));
    // Each line names the quantities its condition compares; the band they lie in follows from every
    // comparison made on the way down the table.
    Vergleiche c;
    QVarLengthArray<Groesse, 3> groessen;
    bool unterHalbemBar = false;
    if (c.le(PS, 0.5)) {
        st.kategorie = -1;
        groessen = {PS};
        unterHalbemBar = true;
    } else if (c.le(V, 2)) {
        st.kategorie = 0;
        groessen = {V};
    } else if (c.le(P, 50)) {
        st.kategorie = 1;
        groessen = {P};
    } else if (c.le(P, 200) && c.le(PS, 32)) {
        st.kategorie = 2;
        groessen = {P, PS};
    } else if (c.le(P, 3000) && c.le(PS, 32) && c.le(V, 1000)) {
        st.kategorie = 3;
        groessen = {P, PS, V};
    } else {
        st.kategorie = 4;
        groessen = {P, PS, V};
    }
    if (aufzeichnen) {
        BegruendungsSchritt kat = Text::folgt(c.band(groessen), Text::kategorie(st.kategorie));
        if (unterHalbemBar) {
            kat.de += u" (die Richtlinie gilt erst über 0,5 bar)"_s;
            kat.en += u" (the directive applies only above 0.5 bar)"_s;
        } else if (st.kategorie == 4) {
            kat.de += u" (keine der Zeilen bis Kategorie III trifft zu)"_s;
            kat.en += u" (none of the lines up to category III applies)"_s;
        }
        st.begruendung.schritt(Teil::dgrl, kat);
    }
    st.diagrammNr = 5;
    st.tabelleBetrSichV = 2;
    betriebsdruckBegruenden(st);
    if (aufzeichnen)
        st.begruendung.schritt(Teil::betrSichV, Text::betrSichVTabelle(2));

    if (st.kategorie == -1 || st.kategorie == 0) {
        st.prueferAnlage = keiner;
        st.prueferDruckgeraet = keiner;
        st.prueferAnlageWiederkehrend = keiner;
        st.zeileBetrSichV = -1;
        if (!aufzeichnen)
            return;
        const BegruendungsSchritt k = Text::kategorie(st.kategorie);
        st.begruendung.schritt(Teil::betrSichV, Text::folgt({k.de + u", keine Kategorie der DGRL"_s,
                                                             k.en + u", no category of the PED"_s},
                                                            Text::prueferPaar(keiner, keiner)));
        return;
    }

    // The lines of Table 2 read P_B where the employer set one below PS (Nr. 2.4); the category
    // above stays on PS. With PS every category above 0 meets one of the lines; with P_B none may.
    // M, 0.5 < PS <= 32, is part of the conditions so that it shows in the reason.
    const bool pb = st.mitPB();
    const double druck = st.druckBetrSichV();
    const Groesse D{pb ? Groesse::Art::pb : Groesse::Art::ps, druck},
        DV{pb ? Groesse::Art::pbv : Groesse::Art::psv, druck * v};
    const auto m = [&D](Vergleiche& r) { return r.gt(D, 0.5) && r.le(D, 32); };
    BegruendungsSchritt grund;
    auto setze = [&st, &grund, aufzeichnen](Int anlage, Int druckgeraet, const Vergleiche& r, int zeile) {
        st.prueferAnlage = anlage;
        st.prueferDruckgeraet = druckgeraet;
        // The recurring plant examination goes to the Nr. 5 examiner (Nr. 6 Satz 3).
        st.prueferAnlageWiederkehrend = druckgeraet;
        st.zeileBetrSichV = zeile;
        if (aufzeichnen)
            grund = Text::folgt(r.erfuellt(), Text::tabellenZeile(2, zeile));
    };
    st.prueferAnlage = keiner;
    st.prueferDruckgeraet = keiner;
    st.prueferAnlageWiederkehrend = keiner;
    st.zeileBetrSichV = -1;
    if (Vergleiche a; a.gt(V, 2) && m(a) && a.le(DV, 200))
        setze(bP, bP, a, 1);
    else if (Vergleiche b; b.le(V, 1000) && m(b) && b.gt(DV, 200) && b.le(DV, 1000))
        setze(zues, bP, b, 2);
    else if (Vergleiche c3; c3.gt(V, 1000) && m(c3))
        setze(zues, zues, c3, 3);
    else if (Vergleiche d; d.le(V, 1000) && m(d) && d.gt(DV, 1000))
        setze(zues, zues, d, 4);
    else if (Vergleiche e; e.gt(V, 2) && e.gt(D, 32))
        setze(zues, zues, e, 5);
    // With P_B no line may apply; the steam generator stays a part of the plant (Nr. 6 Satz 1).
    if (st.prueferAnlage == keiner) {
        nachNr6Satz1(st, 2);
        if (aufzeichnen)
            grund = grundNr6Satz1(2);
    }
    if (aufzeichnen)
        st.begruendung.schritt(
            Teil::betrSichV, Text::folgt(grund, Text::prueferPaar(st.prueferAnlage, st.prueferDruckgeraet)));

    // The intervals of steam boilers: Table 1, row 1 for the ZÜS.
    fristenNachTabelle1(st, 1);
    betriebsdruckHinweise(st);
}
