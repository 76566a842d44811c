#include "questionnaire/classification_rules.h"

#include <array>

#include "app/geraete_art.h"
#include "app/pruef_codes.h"
#include "questionnaire/einfacher_druckbehaelter.h"
#include "questionnaire/question_catalogue.h"

using namespace Qt::StringLiterals;

// The rules are ordered lists of assignments: each later rule that applies overwrites what an earlier
// one set, so they are written as a sequence of plain ifs in the order of the tables. Comparisons are
// exact comparisons of doubles; a boundary value belongs to the side written with <= or >=.

namespace {

using Int = CalculationState::Int;
using Teil = Begruendung::Teil;
using Art = Groesse::Art;
namespace Text = BegruendungText;

// The examiner codes by the abbreviations of the tables.
constexpr Int keiner = PrueferCode::keiner;
constexpr Int bP = PrueferCode::befaehigtePerson;
constexpr Int zues = PrueferCode::zues;

// Tables 2 to 11 name the examiner of the Nr. 4 examinations (before commissioning, after changes)
// and of the Nr. 5 ones (recurring); for the one item classified, the recurring plant examination
// goes to the Nr. 5 examiner (Nr. 6 Satz 3).
void setzePruefer(CalculationState& st, Int anlage, Int druckgeraet) {
    st.prueferAnlage = anlage;
    st.prueferDruckgeraet = druckgeraet;
    st.prueferAnlageWiederkehrend = druckgeraet;
    st.zeileBetrSichV = -1;
}

// The BetrSichV assignment compares P_B where the employer set one below PS (Nr. 2.4); the reasoning
// names the quantity it compared.
Art druckArt(const CalculationState& st) {
    return st.mitPB() ? Art::pb : Art::ps;
}
Art produktArt(const CalculationState& st, Art produkt) {
    if (!st.mitPB())
        return produkt;
    return produkt == Art::psdn ? Art::pbdn : Art::pbv;
}

// The special bands of the charts, said as such in the reasoning.
const BegruendungsSchritt unterHalbemBar = {u"die Richtlinie gilt erst über 0,5 bar"_s,
                                            u"the directive applies only above 0.5 bar"_s};
const BegruendungsSchritt kleinstvolumenA05 = {
    u"sehr kleines Volumen: Einstufung nach Leitlinie A-05, siehe Bemerkungen"_s,
    u"very small volume: classification by guideline A-05, see remarks"_s};
const BegruendungsSchritt kleinstvolumen = {u"sehr kleines Volumen"_s, u"very small volume"_s};
const BegruendungsSchritt grosserBehaelter = {
    u"großer Behälter mit niedrigem Druck: Kategorie III auch über PS·V = 3000"_s,
    u"large low-pressure vessel: category III also above PS·V = 3000"_s};
const BegruendungsSchritt ohneZusatz;

// The category as the ordered assignments leave it: each assignment that is made also names the
// quantities its condition compares, and a later one replaces both. At the end the step says in
// which band of the chart those quantities lie, by every comparison the section made.
class KategorieGrund {
public:
    explicit KategorieGrund(CalculationState& st) : m_st(st) {}

    void setze(Int wert, std::initializer_list<Groesse> groessen,
               const BegruendungsSchritt& zusatz = ohneZusatz) {
        m_st.kategorie = wert;
        m_groessen.clear();
        m_groessen.append(groessen.begin(), qsizetype(groessen.size()));
        m_zusatz = &zusatz;
    }

    void begruenden(const Vergleiche& c) const {
        if (!m_st.begruendung.aufzeichnen())
            return;
        BegruendungsSchritt s = Text::folgt(c.band(m_groessen), Text::kategorie(m_st.kategorie));
        if (m_zusatz && !m_zusatz->istLeer()) {
            s.de += u" ("_s + m_zusatz->de + u")"_s;
            s.en += u" ("_s + m_zusatz->en + u")"_s;
        }
        m_st.begruendung.schritt(Teil::dgrl, s);
    }

private:
    CalculationState& m_st;
    QVarLengthArray<Groesse, 3> m_groessen;
    // One of the special bands below, which outlive every rule.
    const BegruendungsSchritt* m_zusatz = nullptr;
};

// The examiner rules of a table: the last rule that applies decides, and its condition (the
// comparisons that held) is the reason.
class PrueferGrund {
public:
    explicit PrueferGrund(CalculationState& st) : m_st(st) {}

    // zeile is the row of the table (st.tabelleBetrSichV) the rule stands for; 0 the sentence below it.
    void setze(Int anlage, Int druckgeraet, const Vergleiche& c, int zeile,
               const BegruendungsSchritt& zusatz = {}) {
        setzePruefer(m_st, anlage, druckgeraet);
        m_st.zeileBetrSichV = zeile;
        if (!m_st.begruendung.aufzeichnen())
            return;
        m_grund = Text::folgt(c.erfuellt(), Text::tabellenZeile(m_st.tabelleBetrSichV, zeile));
        m_zusatz = zusatz;
    }
    // No row of the table applies to a part of a pressure plant: Nr. 6 Satz 1.
    void ohneZeile() {
        nachNr6Satz1(m_st, m_st.tabelleBetrSichV);
        if (!m_st.begruendung.aufzeichnen())
            return;
        m_grund = grundNr6Satz1(m_st.tabelleBetrSichV);
        m_zusatz = {};
    }
    // Both examiners 0 because the equipment is in no category.
    void ohneKategorie() {
        setzePruefer(m_st, keiner, keiner);
        if (!m_st.begruendung.aufzeichnen())
            return;
        const BegruendungsSchritt k = Text::kategorie(m_st.kategorie);
        m_grund = {k.de + u", keine Kategorie der DGRL"_s, k.en + u", no category of the PED"_s};
        m_zusatz = {};
    }

    void begruenden() const {
        if (!m_st.begruendung.aufzeichnen())
            return;
        BegruendungsSchritt grund = m_grund;
        if (grund.istLeer())
            grund = {u"keine Regel der Tabelle trifft zu"_s, u"no rule of the table applies"_s};
        BegruendungsSchritt s =
            Text::folgt(grund, Text::prueferPaar(m_st.prueferAnlage, m_st.prueferDruckgeraet));
        if (!m_zusatz.istLeer()) {
            s.de += u" ("_s + m_zusatz.de + u")"_s;
            s.en += u" ("_s + m_zusatz.en + u")"_s;
        }
        m_st.begruendung.schritt(Teil::betrSichV, s);
    }

private:
    CalculationState& m_st;
    BegruendungsSchritt m_grund;
    BegruendungsSchritt m_zusatz;
};

void tabelleBetrSichV(CalculationState& st, Int tabelle) {
    st.tabelleBetrSichV = tabelle;
    if (st.begruendung.aufzeichnen())
        st.begruendung.schritt(Teil::betrSichV, Text::betrSichVTabelle(tabelle));
}

void notizLeitlinieA05(CalculationState& st) {
    st.newNote(u"Einstufung  der Kategorie siehe Leitlinie A-05 zur PED 2014/68/EU"_s,
               u"Classification of the category see guide line A-05 - PED 2014/68/EU"_s);
}

// Vessels, gases of fluid group 1.
void tabelle1(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{Art::ps, ps}, V{Art::v, v}, P{Art::psv, p};
    Vergleiche c;
    KategorieGrund k(st);

    if (c.gt(V, 1)) {
        if (c.le(P, 1000))
            k.setze(3, {P});
        if (c.le(P, 200))
            k.setze(2, {P});
        if (c.le(P, 50))
            k.setze(1, {P});
        if (c.gt(P, 1000))
            k.setze(4, {P});
        if (c.gt(PS, 1000))
            k.setze(4, {PS});
        if (c.le(P, 25))
            k.setze(0, {P});
    } else {
        if (c.le(PS, 200))
            k.setze(0, {V, PS});
        if (c.gt(PS, 200) && c.le(PS, 1000))
            k.setze(3, {V, PS});
        if (c.gt(PS, 1000))
            k.setze(4, {V, PS});
    }
    if (c.le(V, 0.1)) {
        if (c.gt(PS, 200)) {
            k.setze(0, {V, PS}, kleinstvolumenA05);
            notizLeitlinieA05(st);
        } else {
            k.setze(-1, {V, PS}, kleinstvolumen);
        }
    }
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    k.begruenden(c);
    st.diagrammNr = 1;
}

// BetrSichV Annex 2 Section 4, Table 3: vessels for gases, vapours and superheated liquids of fluid group 1.
void pruefungTabelle3(CalculationState& st) {
    const double ps = st.druckBetrSichV();
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{druckArt(st), ps}, V{Art::v, v}, P{produktArt(st, Art::psv), p};
    tabelleBetrSichV(st, 3);

    PrueferGrund pr(st);
    setzePruefer(st, keiner, keiner);
    if (!istAnlagenteil(st)) {
        pr.ohneKategorie();
        pr.begruenden();
        return;
    }
    if (Vergleiche r; r.gt(V, 1) && r.le(V, 200) && r.gt(PS, 0.5) && r.gt(P, 25) && r.le(P, 200))
        pr.setze(bP, bP, r, 1);
    if (Vergleiche r; r.gt(V, 200) && r.gt(PS, 0.5) && r.le(PS, 1))
        pr.setze(bP, bP, r, 2);
    if (Vergleiche r; r.le(V, 1) && r.gt(PS, 200) && r.le(PS, 1000))
        pr.setze(zues, bP, r, 3);
    if (Vergleiche r; r.gt(V, 1) && r.gt(PS, 1) && r.le(PS, 1000) && r.gt(P, 200) && r.le(P, 1000))
        pr.setze(zues, bP, r, 4);
    if (Vergleiche r; r.le(V, 1) && r.gt(PS, 1000))
        pr.setze(zues, zues, r, 5);
    if (Vergleiche r; r.gt(V, 1) && r.gt(PS, 1) && r.gt(P, 1000))
        pr.setze(zues, zues, r, 6);
    if (st.prueferAnlage == keiner)
        pr.ohneZeile();
    pr.begruenden();
    fristenNachTabelle1(st, 2);
    // Nr. 5.6 a) lets the external examination be omitted for unheated vessels of Nr. 2.2 a) only;
    // transportable equipment (Nr. 2.2 e) keeps it. Stored in the language of the calculation, like
    // every stored text.
    if (st.listenFeld[1] != Geraeteart::ortsbeweglich)
        st.bemerkungWaep = st.textSprache(u" nur beheizte Druckbehälter"_s, u" only heated vessels"_s);
}

// Vessels, gases of fluid group 2.
void tabelle2(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{Art::ps, ps}, V{Art::v, v}, P{Art::psv, p};
    Vergleiche c;
    KategorieGrund k(st);

    if (c.gt(V, 1)) {
        if (c.gt(P, 3000))
            k.setze(4, {P});
        // Large low-pressure vessels stay in category III above PS·V = 3000.
        if (c.le(PS, 4) && c.ge(V, 750))
            k.setze(3, {PS, V}, grosserBehaelter);
        if (c.le(P, 3000)) {
            k.setze(3, {P});
            if (c.le(P, 1000))
                k.setze(2, {P});
            if (c.le(P, 200))
                k.setze(1, {P});
            if (c.le(P, 50))
                k.setze(0, {P});
        }
    } else {
        if (c.le(PS, 1000))
            k.setze(0, {V, PS});
        if (c.gt(PS, 1000) && c.le(PS, 3000))
            k.setze(3, {V, PS});
        if (c.gt(PS, 3000))
            k.setze(4, {V, PS});
    }
    if (c.le(V, 0.1)) {
        if (c.gt(PS, 1000)) {
            k.setze(0, {V, PS}, kleinstvolumenA05);
            notizLeitlinieA05(st);
        } else {
            k.setze(-1, {V, PS}, kleinstvolumen);
        }
    }
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    k.begruenden(c);
    st.diagrammNr = 2;
}

// The rows of BetrSichV Annex 2 Section 4, Table 4 (vessels for gases, vapours and superheated liquids
// of fluid group 2) in order: setze(anlage, druckgeraet, comparisons, row) for each row that applies,
// so that the last one decides. Table 12 points to them for other equipment, see prueferTabelle4.
template <typename Setze>
void zeilenTabelle4(const Groesse& PS, const Groesse& V, const Groesse& P, Setze&& setze) {
    if (Vergleiche r; r.gt(V, 1) && r.le(V, 200) && r.gt(PS, 0.5) && r.gt(P, 50) && r.le(P, 200))
        setze(bP, bP, r, 1);
    if (Vergleiche r; r.gt(V, 200) && r.gt(PS, 0.5) && r.le(PS, 1))
        setze(bP, bP, r, 2);
    if (Vergleiche r; r.gt(V, 1) && r.gt(PS, 1) && r.gt(P, 200) && r.le(P, 1000))
        setze(zues, bP, r, 3);
    if (Vergleiche r; r.le(V, 1) && r.gt(PS, 1000))
        setze(zues, zues, r, 4);
    if (Vergleiche r; r.gt(V, 1) && r.gt(PS, 1) && r.gt(P, 1000))
        setze(zues, zues, r, 5);
}

// BetrSichV Annex 2 Section 4, Table 4: vessels for gases, vapours and superheated liquids of fluid group 2.
void pruefungTabelle4(CalculationState& st) {
    const double ps = st.druckBetrSichV();
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{druckArt(st), ps}, V{Art::v, v}, P{produktArt(st, Art::psv), p};
    tabelleBetrSichV(st, 4);

    PrueferGrund pr(st);
    setzePruefer(st, keiner, keiner);
    if (!istAnlagenteil(st)) {
        pr.ohneKategorie();
        pr.begruenden();
        return;
    }
    zeilenTabelle4(PS, V, P, [&pr](Int anlage, Int druckgeraet, const Vergleiche& r, int zeile) {
        pr.setze(anlage, druckgeraet, r, zeile);
    });
    if (st.prueferAnlage == keiner)
        pr.ohneZeile();
    pr.begruenden();
    fristenNachTabelle1(st, 2);
}

// Vessels, liquids of fluid group 1.
void tabelle3(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{Art::ps, ps}, V{Art::v, v}, P{Art::psv, p};
    Vergleiche c;
    KategorieGrund k(st);

    k.setze(0, {PS, V, P});
    if (c.gt(PS, 500))
        k.setze(c.gt(V, 1) ? 3 : 2, {PS, V});
    if (c.gt(PS, 10) && c.le(PS, 500))
        k.setze((c.gt(V, 1) && c.gt(P, 200)) ? 2 : 0, {PS, V, P});
    if (c.gt(PS, 0.5) && c.le(PS, 10))
        k.setze(c.gt(P, 200) ? 1 : 0, {PS, P});
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    if (c.le(V, 0.1)) {
        if (c.gt(PS, 500)) {
            k.setze(0, {V, PS}, kleinstvolumenA05);
            notizLeitlinieA05(st);
        } else {
            k.setze(-1, {V, PS}, kleinstvolumen);
        }
    }
    k.begruenden(c);
    st.diagrammNr = 3;
}

// BetrSichV Annex 2 Section 4, Table 5: vessels for liquids of fluid group 1.
void pruefungTabelle5(CalculationState& st) {
    const double ps = st.druckBetrSichV();
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{druckArt(st), ps}, V{Art::v, v}, P{produktArt(st, Art::psv), p};
    tabelleBetrSichV(st, 5);

    // Article 4(3) equipment is no part of a pressure plant (Nr. 2.1 Satz 2 a), whatever rows the table
    // has for its PS and V: a very small vessel above 500 bar included.
    PrueferGrund pr(st);
    setzePruefer(st, keiner, keiner);
    if (!istAnlagenteil(st)) {
        pr.ohneKategorie();
        pr.begruenden();
        return;
    }
    if (Vergleiche r; r.gt(PS, 0.5) && r.le(PS, 10) && r.gt(P, 200))
        pr.setze(bP, bP, r, 1);
    if (Vergleiche r; r.le(V, 1) && r.gt(PS, 500) && r.le(P, 1000))
        pr.setze(bP, bP, r, 2);
    if (Vergleiche r; r.le(V, 1) && r.gt(PS, 500) && r.gt(P, 1000) && r.le(P, 10000))
        pr.setze(zues, bP, r, 3);
    if (Vergleiche r; r.gt(V, 1) && r.gt(PS, 500) && r.le(P, 10000))
        pr.setze(zues, bP, r, 4);
    if (Vergleiche r; r.gt(V, 1) && r.gt(PS, 10) && r.le(PS, 500) && r.gt(P, 200))
        pr.setze(zues, bP, r, 5);
    if (Vergleiche r; r.gt(PS, 500) && r.gt(P, 10000))
        pr.setze(zues, zues, r, 6);
    if (st.prueferAnlage == keiner)
        pr.ohneZeile();
    pr.begruenden();
    fristenNachTabelle1(st, 2);
}

// Vessels, liquids of fluid group 2.
void tabelle4(CalculationState& st) {
    const double ps = st.druckPS;
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{Art::ps, ps}, V{Art::v, v}, P{Art::psv, p};
    Vergleiche c;
    KategorieGrund k(st);

    k.setze(0, {PS, V, P});
    if (c.gt(P, 10000) && c.gt(PS, 500) && c.gt(V, 10))
        k.setze(2, {P, PS, V});
    if (c.gt(PS, 1000) && c.le(V, 10))
        k.setze(1, {PS, V});
    if (c.gt(P, 10000) && c.gt(PS, 10) && c.le(PS, 500))
        k.setze(1, {P, PS});
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    if (c.le(V, 0.1)) {
        if (c.gt(PS, 1000)) {
            k.setze(0, {V, PS}, kleinstvolumenA05);
            notizLeitlinieA05(st);
        } else {
            k.setze(-1, {V, PS}, kleinstvolumen);
        }
    }
    k.begruenden(c);
    st.diagrammNr = 4;
}

// BetrSichV Annex 2 Section 4, Table 6: vessels for liquids of fluid group 2.
void pruefungTabelle6(CalculationState& st) {
    const double ps = st.druckBetrSichV();
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{druckArt(st), ps}, V{Art::v, v}, P{produktArt(st, Art::psv), p};
    tabelleBetrSichV(st, 6);

    PrueferGrund pr(st);
    setzePruefer(st, keiner, keiner);
    if (!istAnlagenteil(st)) {
        pr.ohneKategorie();
        pr.begruenden();
        return;
    }
    if (Vergleiche r; r.le(V, 1) && r.gt(PS, 1000) && r.le(P, 1000))
        pr.setze(bP, bP, r, 1);
    if (Vergleiche r; r.gt(PS, 10) && r.le(PS, 500) && r.gt(P, 10000))
        pr.setze(zues, bP, r, 3);
    if (Vergleiche r; r.gt(PS, 500) && r.gt(P, 10000))
        pr.setze(zues, zues, r, 4);
    // Small vessels above 1000 bar between PS·V 1000 and 10000 (BetrSichV Annex 2 Section 4,
    // Table 6, row 2): the ZÜS examines the plant, a qualified person the vessel.
    if (Vergleiche r; r.le(V, 10) && r.gt(PS, 1000) && r.gt(P, 1000) && r.le(P, 10000))
        pr.setze(zues, bP, r, 2);
    if (st.prueferAnlage == keiner)
        pr.ohneZeile();
    pr.begruenden();
    fristenNachTabelle1(st, 2);
}

// Piping, gases of fluid group 1.
void tabelle6(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    const Groesse PS{Art::ps, ps}, DN{Art::dn, dn}, P{Art::psdn, p};
    Vergleiche c;
    KategorieGrund k(st);

    k.setze(3, {DN, PS, P});
    // Category II names what lifts it above category I as well: PS·DN above 1000 up to DN 100, DN
    // above 100 beyond.
    if (c.le(DN, 100))
        k.setze(2, {DN, P});
    else if (c.le(PS, 10) && c.le(DN, 350))
        k.setze(2, {PS, DN});
    else if (c.ge(PS, 10) && c.le(PS, 35) && c.le(P, 3500))
        k.setze(2, {DN, PS, P});
    if (c.le(P, 1000) && c.le(DN, 100))
        k.setze(1, {P, DN});
    if (c.le(DN, 25))
        k.setze(0, {DN});
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    k.begruenden(c);
    st.diagrammNr = 6;
}

// Piping, gases of fluid group 2.
void tabelle7(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    const Groesse PS{Art::ps, ps}, DN{Art::dn, dn}, P{Art::psdn, p};
    Vergleiche c;
    KategorieGrund k(st);

    k.setze(3, {DN, P});
    // Of an "or" that sets a category only the part that held is named; a category stands above the
    // next lower one only because both DN and PS·DN exceed that one's bounds, so both are named.
    if (c.le(DN, 250) || c.le(P, 5000))
        k.setze(2, {DN, P});
    if (c.le(DN, 100) || c.le(P, 3500))
        k.setze(1, {DN, P});
    if (c.le(DN, 32))
        k.setze(0, {DN});
    else if (c.le(P, 1000))
        k.setze(0, {P});
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    k.begruenden(c);
    st.diagrammNr = 7;
}

// Piping, liquids of fluid group 1.
void tabelle8(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    const Groesse PS{Art::ps, ps}, DN{Art::dn, dn}, P{Art::psdn, p};
    Vergleiche c;
    KategorieGrund k(st);

    k.setze(3, {PS});
    if (c.le(PS, 500))
        k.setze(2, {PS});
    if (c.le(PS, 10))
        k.setze(1, {PS});
    if (c.le(DN, 25))
        k.setze(0, {DN});
    else if (c.le(P, 2000))
        k.setze(0, {P});
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    k.begruenden(c);
    st.diagrammNr = 8;
}

// Piping, liquids of fluid group 2.
void tabelle9(CalculationState& st) {
    const double ps = st.druckPS;
    const double dn = st.volumenDN;
    const double p = ps * dn;
    const Groesse PS{Art::ps, ps}, DN{Art::dn, dn}, P{Art::psdn, p};
    Vergleiche c;
    KategorieGrund k(st);

    k.setze(2, {PS});
    if (c.le(PS, 500))
        k.setze(1, {PS});
    if (c.le(DN, 200))
        k.setze(0, {DN});
    else if (c.le(PS, 10))
        k.setze(0, {PS});
    else if (c.le(P, 5000))
        k.setze(0, {P});
    if (c.le(PS, 0.5))
        k.setze(-1, {PS}, unterHalbemBar);
    k.begruenden(c);
    st.diagrammNr = 9;
}

// The danger characteristic the piping was answered with, quoted as the option reads.
BegruendungsSchritt gefahrMerkmal(int frage, Int antwort) {
    const KatalogFrage* f = QuestionCatalogue::frage(frage);
    const QString de = f ? f->deutsch.labels.value(antwort).trimmed() : QString();
    const QString en = f ? f->englisch.labels.value(antwort).trimmed() : QString();
    return {u"Gefährlichkeitsmerkmal „"_s + de + u"“"_s, u"danger characteristic \""_s + en + u"\""_s};
}

void rohrleitungsTabelle(CalculationState& st, int frage, Int antwort, Int tabelle) {
    st.tabelleBetrSichV = tabelle;
    if (!st.begruendung.aufzeichnen())
        return;
    const BegruendungsSchritt merkmal = gefahrMerkmal(frage, antwort);
    if (tabelle == 0)
        st.begruendung.schritt(
            Teil::betrSichV,
            Text::folgt(merkmal, {u"keine Tabelle der BetrSichV: nicht überwachungsbedürftig, "
                                  u"siehe Bemerkungen"_s,
                                  u"no table of BetrSichV: no monitoring required, see "
                                  u"remarks"_s}));
    else
        st.begruendung.schritt(Teil::betrSichV, Text::folgt(merkmal, Text::betrSichVTabelle(tabelle)));
}

// BetrSichV Annex 2 Section 4, Tables 8 and 9: piping for gases, vapours and superheated liquids,
// keyed by the danger characteristics of the fluid. Each answered case starts from no examiner, so that
// examiners of an earlier classification or special item in the same run never carry over to piping
// that no rule of its table covers. Piping in no category has its reasoning step from rohrleitung().
void pruefungRohrleitungGas(CalculationState& st) {
    const double ps = st.druckBetrSichV();
    const double dn = st.volumenDN;
    const double p = ps * dn;
    const Groesse PS{druckArt(st), ps}, DN{Art::dn, dn}, P{produktArt(st, Art::psdn), p};
    PrueferGrund pr(st);

    switch (st.listenFeld[5]) {
    case 0: // flammable, or acutely toxic category 2
        rohrleitungsTabelle(st, 5, 0, 8);
        setzePruefer(st, keiner, keiner);
        if (Vergleiche r; r.gt(DN, 25) && r.gt(PS, 0.5) && r.le(P, 2000))
            pr.setze(bP, bP, r, 1);
        if (Vergleiche r; r.gt(DN, 25) && r.gt(PS, 0.5) && r.gt(P, 2000))
            pr.setze(zues, zues, r, 2);
        if (st.kategorie > 0 && st.prueferAnlage == keiner)
            pr.ohneZeile();
        if (st.kategorie > 0)
            pr.begruenden();
        break;
    case 1: // flammable or corrosive liquid above 0.5 bar vapour pressure
        rohrleitungsTabelle(st, 5, 1, 9);
        setzePruefer(st, keiner, keiner);
        if (Vergleiche r; r.gt(DN, 32) && r.gt(PS, 0.5) && r.gt(P, 1000) && r.le(P, 2000))
            pr.setze(bP, bP, r, 1);
        if (Vergleiche r; r.gt(DN, 32) && r.gt(PS, 0.5) && r.gt(P, 2000))
            pr.setze(zues, zues, r, 2);
        if (st.kategorie > 0 && st.prueferAnlage == keiner)
            pr.ohneZeile();
        if (st.kategorie > 0)
            pr.begruenden();
        break;
    case 2: // acutely toxic category 1: always the ZÜS, once the piping is in a category at all
        rohrleitungsTabelle(st, 5, 2, 8);
        setzePruefer(st, keiner, keiner);
        if (Vergleiche r; r.gt(DN, 25) && r.gt(PS, 0.5) && st.kategorie > 0) {
            pr.setze(zues, zues, r, 0,
                     st.begruendung.aufzeichnen() ? Text::kategorie(st.kategorie) : BegruendungsSchritt());
            st.newNote(u"Höherstufung, weil Fluid akut toxisch "_s,
                       u"Upgrading because fluid is acutely toxic"_s);
        }
        if (st.kategorie > 0 && st.prueferAnlage == keiner)
            pr.ohneZeile();
        if (st.kategorie > 0)
            pr.begruenden();
        break;
    case 3: // none of the danger characteristics that BetrSichV names
        rohrleitungsTabelle(st, 5, 3, 0);
        setzePruefer(st, keiner, keiner);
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
    const double ps = st.druckBetrSichV();
    const double dn = st.volumenDN;
    const double p = ps * dn;
    const Groesse PS{druckArt(st), ps}, DN{Art::dn, dn}, P{produktArt(st, Art::psdn), p};
    PrueferGrund pr(st);

    switch (st.listenFeld[6]) {
    case 0: // flammable above the flash point, pyrophoric, acutely toxic
        rohrleitungsTabelle(st, 6, 0, 10);
        setzePruefer(st, keiner, keiner);
        if (Vergleiche r; r.gt(DN, 25) && r.gt(PS, 0.5) && r.gt(P, 2000))
            pr.setze(zues, zues, r, 1);
        if (st.kategorie > 0 && st.prueferAnlage == keiner)
            pr.ohneZeile();
        if (st.kategorie > 0)
            pr.begruenden();
        break;
    case 1: // flammable up to the flash point, or corrosive
        rohrleitungsTabelle(st, 6, 1, 11);
        setzePruefer(st, keiner, keiner);
        if (Vergleiche r; r.gt(DN, 200) && r.gt(PS, 10) && r.gt(P, 5000))
            pr.setze(zues, zues, r, 1);
        if (st.kategorie > 0 && st.prueferAnlage == keiner)
            pr.ohneZeile();
        if (st.kategorie > 0)
            pr.begruenden();
        break;
    case 2: // other liquids
        rohrleitungsTabelle(st, 6, 2, 0);
        setzePruefer(st, keiner, keiner);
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

BegruendungsSchritt warum(Int art, Int zustand, Int gruppe) {
    const BegruendungsSchritt a = art == 2 ? BegruendungsSchritt{u"Rohrleitung"_s, u"piping"_s}
                                           : BegruendungsSchritt{u"Druckbehälter"_s, u"pressure vessel"_s};
    const BegruendungsSchritt z = zustand == 0 ? BegruendungsSchritt{u"gasförmig"_s, u"gaseous"_s}
                                               : BegruendungsSchritt{u"flüssig"_s, u"liquid"_s};
    const QString g = QString::number(gruppe + 1);
    return {a.de + u", "_s + z.de + u", Fluidgruppe "_s + g, a.en + u", "_s + z.en + u", fluid group "_s + g};
}

// The chart follows from the kind, the state and the fluid group.
void diagrammWahl(CalculationState& st, Int art, Int zustand, Int gruppe, Int nr) {
    if (!st.begruendung.aufzeichnen())
        return;
    st.begruendung.schritt(Teil::dgrl, Text::diagramm(warum(art, zustand, gruppe), nr));
}

void rohrleitung(CalculationState& st) {
    const Int zustand = st.listenFeld[2];
    const Int gruppe = st.listenFeld[3];
    if ((zustand != 0 && zustand != 1) || (gruppe != 0 && gruppe != 1))
        return;

    if (zustand == 0) {
        if (gruppe == 0) {
            diagrammWahl(st, 2, zustand, gruppe, 6);
            tabelle6(st);
        } else {
            diagrammWahl(st, 2, zustand, gruppe, 7);
            tabelle7(st);
        }
        betriebsdruckBegruenden(st);
        pruefungRohrleitungGas(st);
    } else {
        if (gruppe == 0) {
            diagrammWahl(st, 2, zustand, gruppe, 8);
            tabelle8(st);
        } else {
            diagrammWahl(st, 2, zustand, gruppe, 9);
            tabelle9(st);
        }
        betriebsdruckBegruenden(st);
        pruefungRohrleitungFluessigkeit(st);
    }
    // Outside the directive or under Article 4(3) the piping is no part of a pressure plant (Nr. 2.1
    // Satz 2 a): no examiner and no interval, whatever row of its table its PS and DN meet. The
    // reasoning then goes from the table straight to that, without naming examiners and intervals of
    // table rows that do not apply.
    if (st.kategorie <= 0) {
        PrueferGrund pr(st);
        pr.ohneKategorie();
        pr.begruenden();
        return;
    }
    fristenNachTabelle1(st, 4);
}

// The examinations of a vessel follow the BetrSichV fluid group (No. 2.3 defines it for the tables
// 3 to 11), the category the directive's; without the BetrSichV answer the directive's group stands
// in. Where that table has no row for the vessel, Nr. 6 Satz 1 gives it the ZÜS.
void behaelterPruefung(CalculationState& st, Int zustand, Int gruppe) {
    betriebsdruckBegruenden(st);
    const Int betrSichV = st.listenFeld[4];
    const Int g = (betrSichV == 0 || betrSichV == 1) ? betrSichV : gruppe;
    const Int tabelle = 3 + 2 * zustand + g;
    if (tabelle == 3)
        pruefungTabelle3(st);
    else if (tabelle == 4)
        pruefungTabelle4(st);
    else if (tabelle == 5)
        pruefungTabelle5(st);
    else
        pruefungTabelle6(st);
}

// BetrSichV Annex 2 Section 4, Table 7: simple pressure vessels of Nr. 2.2 Satz 1 Buchstabe d. The rows
// compare PS (P_B by Nr. 2.4) and PS·V only.
void pruefungTabelle7(CalculationState& st) {
    const double ps = st.druckBetrSichV();
    const double v = st.volumenDN;
    const double p = ps * v;
    const Groesse PS{druckArt(st), ps}, P{produktArt(st, Art::psv), p};
    tabelleBetrSichV(st, 7);

    PrueferGrund pr(st);
    setzePruefer(st, keiner, keiner);
    if (Vergleiche r; r.gt(PS, 0.5) && r.le(PS, 30) && r.gt(P, 50) && r.le(P, 200))
        pr.setze(bP, bP, r, 1);
    if (Vergleiche r; r.gt(PS, 0.5) && r.le(PS, 1) && r.gt(P, 200) && r.le(P, 10000))
        pr.setze(bP, bP, r, 2);
    if (Vergleiche r; r.gt(PS, 1) && r.le(PS, 30) && r.gt(P, 200) && r.le(P, 1000))
        pr.setze(zues, bP, r, 3);
    if (Vergleiche r; r.gt(PS, 1) && r.le(PS, 30) && r.gt(P, 1000) && r.le(P, 10000))
        pr.setze(zues, zues, r, 4);
    // With P_B·V at most 50 bar·L no row applies to a vessel that is a part of a pressure plant by its PS.
    if (st.prueferAnlage == keiner)
        pr.ohneZeile();
    pr.begruenden();
    fristenNachTabelle1(st, 3);
    // Nr. 5.6 b): the external examination of simple pressure vessels may be omitted (Table 1 row 3:
    // "entfällt"), whoever examines.
    st.bemerkungWaep = st.textSprache(u" entfällt (Nr. 5.6 Buchstabe b)"_s, u" not required (No. 5.6 (b))"_s);
    if (st.begruendung.aufzeichnen())
        st.begruendung.schritt(
            Teil::betrSichV,
            {u"äußere Prüfung: entfällt bei einfachen Druckbehältern nach Nr. 5.6 Buchstabe b "
             u"(Nr. 5.8 Tabelle 1 Zeile 3)"_s,
             u"external examination: not required for simple pressure vessels by No. 5.6 (b) "
             u"(No. 5.8 Table 1 row 3)"_s});
    // Nr. 5.9 Satz 2: a qualified person's strength test may be extended to 15 years.
    if (st.prueferDruckgeraet == bP)
        st.bemerkungWfp = st.textSprache(
            u" (bis 180 Monate nach Nr. 5.9 Satz 2, wenn die äußere bzw. innere Prüfung den sicheren Betrieb "
            u"nachweist; in der Gefährdungsbeurteilung darzulegen)"_s,
            u" (up to 180 months by No. 5.9 sentence 2 where the external or internal examination shows that "
            u"the plant can be operated safely; to be set out in the risk assessment)"_s);
}

// A simple pressure vessel (kind 3): Directive 2014/29/EU instead of 2014/68/EU, then BetrSichV Table 7.
void einfacherDruckbehaelter(CalculationState& st) {
    namespace E = EinfacherDruckbehaelter;
    st.kategorie = -1;
    st.diagrammNr = 10;
    st.tabelleBetrSichV = 0;
    setzePruefer(st, keiner, keiner);
    const bool schritte = st.begruendung.aufzeichnen();
    if (schritte)
        st.begruendung.schritt(
            Teil::dgrl, {u"einfacher Druckbehälter: Richtlinie 2014/29/EU; die Richtlinie 2014/68/EU gilt "
                         u"nicht für ihn (ihr Artikel 1 Absatz 2 Buchstabe c)"_s,
                         u"simple pressure vessel: Directive 2014/29/EU; Directive 2014/68/EU does not "
                         u"apply to it (its Article 1(2)(c))"_s});
    const QList<E::Bedingung> fehlt = E::nichtErfuellt(st);
    if (schritte)
        for (E::Bedingung b : E::alleBedingungen()) {
            if (fehlt.contains(b)) {
                st.begruendung.schritt(Teil::dgrl, E::nichtErfuelltText(b, st));
            } else {
                const SprachText t = E::bedingungText(b);
                st.begruendung.schritt(Teil::dgrl, {u"erfüllt: "_s + t.de, u"met: "_s + t.en});
            }
        }
    if (!fehlt.isEmpty()) {
        QStringList de, en;
        for (E::Bedingung b : fehlt) {
            const SprachText t = E::nichtErfuelltText(b, st);
            de.append(t.de);
            en.append(t.en);
        }
        st.newNote(u"Kein einfacher Druckbehälter im Sinne der Richtlinie 2014/29/EU: "_s + de.join(u"; "_s) +
                       u". Der Behälter ist stattdessen als Druckbehälter nach der Richtlinie 2014/68/EU "
                       u"einzustufen."_s,
                   u"Not a simple pressure vessel within the meaning of Directive 2014/29/EU: "_s +
                       en.join(u"; "_s) +
                       u". The vessel is to be classified as a pressure vessel under Directive 2014/68/EU "
                       u"instead."_s);
        if (schritte)
            st.begruendung.schritt(Teil::dgrl, {u"kein einfacher Druckbehälter: Einstufung als Druckbehälter "
                                                u"nach der Richtlinie 2014/68/EU"_s,
                                                u"not a simple pressure vessel: classification as a pressure "
                                                u"vessel under Directive 2014/68/EU"_s});
        return;
    }
    const double psv = st.druckPS * st.volumenDN;
    const Groesse P{Art::psv, psv};
    Vergleiche c;
    c.le(P, 50);
    c.le(P, 200);
    c.le(P, 3000);
    if (schritte)
        st.begruendung.schritt(
            Teil::dgrl, Text::folgt(c.band(std::span<const Groesse>(&P, 1)), E::ergebnis(E::band(psv))));
    betriebsdruckBegruenden(st);
    // Nr. 2.1 Satz 2 c): a simple pressure vessel of PS·V at most 50 bar·L (by the maker's PS) is no part
    // of a pressure plant.
    if (psv <= 50) {
        if (schritte)
            st.begruendung.schritt(
                Teil::betrSichV,
                {u"PS·V = "_s + Text::zahl(psv) +
                     u" bar·L höchstens 50 bar·L: kein Anlagenteil einer Druckanlage (Nr. 2.1 "
                     u"Satz 2 Buchstabe c) → keine Prüfungen nach Abschnitt 4"_s,
                 u"PS·V = "_s + Text::zahl(psv) +
                     u" bar·L not more than 50 bar·L: no part of a pressure plant (No. 2.1 "
                     u"sentence 2 (c)) → no examinations under Section 4"_s});
        st.newNote(
            u"Einfache Druckbehälter mit einem Druckinhaltsprodukt von höchstens 50 bar·L sind nach "
            u"BetrSichV "
            u"Anhang 2 Abschnitt 4 Nr. 2.1 Satz 2 Buchstabe c keine Druckanlagen und nicht "
            u"überwachungsbedürftig. Als Arbeitsmittel kann der Behälter dennoch Prüfungen durch eine zur "
            u"Prüfung befähigte Person nach § 14 Absatz 1 bis 3 BetrSichV unterliegen."_s,
            u"Simple pressure vessels with a pressure-volume product of not more than 50 bar·L are no "
            u"pressure plants by BetrSichV Annex 2 Section 4 No. 2.1 sentence 2 (c) and do not require "
            u"monitoring. As work equipment the vessel may still be subject to examinations by a qualified "
            u"person under § 14 (1) to (3) BetrSichV."_s);
        return;
    }
    if (schritte)
        st.begruendung.schritt(
            Teil::betrSichV,
            {u"Anlagenteil nach Nr. 2.2 Satz 1 Buchstabe d (einfacher Druckbehälter, PS·V über 50 "
             u"bar·L nach Nr. 2.1 Satz 2 Buchstabe c)"_s,
             u"part of a pressure plant by No. 2.2 sentence 1 (d) (simple pressure vessel, PS·V "
             u"above 50 bar·L by No. 2.1 sentence 2 (c))"_s});
    pruefungTabelle7(st);
}

// Transportable pressure equipment (kind 4): no category, chart or modules of 2014/68/EU; as a part of
// a pressure plant (Nr. 2.2 Satz 1 Buchstabe e) it is examined by Tables 3 to 6, which name it, chosen
// by the physical state and the BetrSichV fluid group (Nr. 2.3).
void ortsbeweglichesDruckgeraet(CalculationState& st) {
    st.kategorie = -1;
    st.diagrammNr = 0;
    st.tabelleBetrSichV = 0;
    setzePruefer(st, keiner, keiner);
    if (st.begruendung.aufzeichnen())
        st.begruendung.schritt(
            Teil::dgrl,
            {u"ortsbewegliches Druckgerät: Bau, Konformität und wiederkehrende Prüfung für die Beförderung "
             u"nach "
             u"der Richtlinie 2010/35/EU und den Beförderungsvorschriften (ADR/RID, Richtlinie 2008/68/EG); "
             u"die "
             u"Richtlinie 2014/68/EU gilt nicht für es (ihr Artikel 1 Absatz 2 Buchstabe s): keine "
             u"Kategorie, "
             u"kein Diagramm, keine Module"_s,
             u"transportable pressure equipment: construction, conformity and periodic inspection for "
             u"transport "
             u"by Directive 2010/35/EU and the transport regulations (ADR/RID, Directive 2008/68/EC); "
             u"Directive "
             u"2014/68/EU does not apply to it (its Article 1(2)(s)): no category, no chart, no modules"_s});
    const Int zustand = st.listenFeld[2];
    const Int gruppe = st.listenFeld[4];
    if ((zustand != 0 && zustand != 1) || (gruppe != 0 && gruppe != 1))
        return; // BetrSichV not included: the BetrSichV fluid group was not asked
    if (st.begruendung.aufzeichnen())
        st.begruendung.schritt(
            Teil::betrSichV,
            {u"Anlagenteil nach Nr. 2.2 Satz 1 Buchstabe e (ortsbewegliches Druckgerät nach Nr. "
             u"2.1 Satz 2 Buchstabe b); die Tabellen 3 bis 6 nennen ortsbewegliche Druckgeräte "
             u"nach Nr. 2.2 Satz 1 Buchstabe a und e"_s,
             u"part of a pressure plant by No. 2.2 sentence 1 (e) (transportable pressure "
             u"equipment by No. 2.1 sentence 2 (b)); Tables 3 to 6 name transportable pressure "
             u"equipment by No. 2.2 sentence 1 (a) and (e)"_s});
    betriebsdruckBegruenden(st);
    const Int tabelle = 3 + 2 * zustand + gruppe;
    if (tabelle == 3)
        pruefungTabelle3(st);
    else if (tabelle == 4)
        pruefungTabelle4(st);
    else if (tabelle == 5)
        pruefungTabelle5(st);
    else
        pruefungTabelle6(st);
}

} // namespace

void betriebsdruckBegruenden(CalculationState& st) {
    if (!st.mitPB() || !st.begruendung.aufzeichnen())
        return;
    const QString pb = Text::zahl(st.druckPB);
    const QString ps = Text::zahl(st.druckPS);
    st.begruendung.schritt(
        Teil::betrSichV,
        u"zulässiger Betriebsdruck P_B = "_s + pb + u" bar statt PS = "_s + ps +
            u" bar für die Zuordnung nach BetrSichV Anhang 2 Abschnitt 4 Nr. 2.4 (Tabellen 2 bis 11; "
            u"Tabelle 12 nach Nr. 7 Satz 2); Kategorie, Module und Diagramm der DGRL nach PS"_s,
        u"permissible operating pressure P_B = "_s + pb + u" bar instead of PS = "_s + ps +
            u" bar for the assignment by BetrSichV Annex 2 Section 4 No. 2.4 (Tables 2 to 11; Table 12 "
            u"by No. 7 sentence 2); category, modules and chart of the PED by PS"_s);
}

void betriebsdruckHinweise(CalculationState& st) {
    if (!st.mitPB() || !st.mitBetrSichV)
        return;
    const auto einmal = [&st](const QString& de, const QString& en) {
        if (!st.datanote1.isEmpty() && st.datanote1.at(0).contains(de))
            return;
        st.newNote(de, en);
    };
    const QString pb = Text::zahl(st.druckPB);
    const QString ps = Text::zahl(st.druckPS);
    einmal(u"Zulässiger Betriebsdruck P_B = "_s + pb + u" bar statt PS = "_s + ps +
               u" bar (BetrSichV Anhang 2 Abschnitt 4 Nr. 2.4): P_B ist in der Gefährdungsbeurteilung (§ 3 "
               u"BetrSichV) zu dokumentieren und in die Prüfbescheinigung oder die Aufzeichnung über die "
               u"Prüfung vor der erstmaligen Inbetriebnahme oder nach einer prüfpflichtigen Änderung "
               u"aufzunehmen. Die Druckbegrenzung muss das Druckgerät auf höchstens P_B halten. P_B an "
               u"einem Druckgerät in Betrieb einzuführen oder abzusenken ist eine prüfpflichtige Änderung; "
               u"sie prüft, wer vor der Änderung zuständig war."_s,
           u"Permissible operating pressure P_B = "_s + pb + u" bar instead of PS = "_s + ps +
               u" bar (BetrSichV Annex 2 Section 4 No. 2.4): P_B must be documented in the risk assessment "
               u"(§ 3 BetrSichV) and entered in the certificate or record of the examination before first "
               u"commissioning or after a change requiring examination. The pressure limitation must keep "
               u"the equipment at or below P_B. Introducing or lowering P_B on equipment in service is a "
               u"change requiring examination, examined by the examiner required before the change."_s);
}

void nachNr6Satz1(CalculationState& st, Int tabelle) {
    setzePruefer(st, zues, zues);
    const QString nr = QString::number(tabelle);
    const QString pruefungenDe =
        u"Das Druckgerät ist Anlagenteil einer Druckanlage (Nr. 2.2); nach Nr. 6 Satz 1 sind die Prüfungen "
        u"nach Nr. 4 und Nr. 5 daher von einer zugelassenen Überwachungsstelle durchzuführen, mit den "
        u"Höchstfristen nach Nr. 5.8 Tabelle 1 und Nr. 5.3."_s;
    const QString pruefungenEn =
        u"The pressure equipment is a part of a pressure plant (No. 2.2); by No. 6 sentence 1 the "
        u"examinations under No. 4 and No. 5 are therefore carried out by an approved inspection body "
        u"(ZUES), with the maximum intervals of No. 5.8 Table 1 and No. 5.3."_s;
    // Once, however often the rules run on the same state.
    const auto einmal = [&st](const QString& de, const QString& en) {
        if (st.datanote1.isEmpty() || !st.datanote1.at(0).contains(de))
            st.newNote(de, en);
    };
    if (st.mitPB()) {
        const QString pb = Text::zahl(st.druckPB);
        const QString ps = Text::zahl(st.druckPS);
        einmal(u"Mit P_B = "_s + pb + u" bar trifft keine Zeile der Tabelle "_s + nr +
                   u" der BetrSichV Anhang 2 Abschnitt 4 zu. "_s + pruefungenDe +
                   u" Die Zuordnung nach PS = "_s + ps + u" bar zeigt der Vergleich mit PS."_s,
               u"With P_B = "_s + pb + u" bar no row of Table "_s + nr +
                   u" of BetrSichV Annex 2 Section 4 applies. "_s + pruefungenEn +
                   u" The comparison with PS shows the assignment by PS = "_s + ps + u" bar."_s);
    } else {
        einmal(u"Keine Zeile der Tabelle "_s + nr + u" der BetrSichV Anhang 2 Abschnitt 4 trifft zu. "_s +
                   pruefungenDe,
               u"No row of Table "_s + nr + u" of BetrSichV Annex 2 Section 4 applies. "_s + pruefungenEn);
    }
}

BegruendungsSchritt grundNr6Satz1(Int tabelle) {
    const QString nr = QString::number(tabelle);
    return {u"keine Zeile der Tabelle "_s + nr +
                u" trifft zu: Anlagenteil nach Nr. 2.2, Prüfungen nach Nr. 4 und 5 durch eine ZÜS nach Nr. 6 "
                u"Satz 1"_s,
            u"no row of Table "_s + nr +
                u" applies: plant part by No. 2.2, examinations under No. 4 and 5 by a ZUES by No. 6 "
                u"sentence 1"_s};
}

bool prueferAnlageNachPS(const CalculationState& st) {
    if (!st.mitPB() || st.prueferAnlage > keiner)
        return st.prueferAnlage > keiner;
    CalculationState nachPS = st;
    nachPS.druckPB = 0.0;
    nachPS.begruendung.setAufzeichnen(false);
    calculationResult(nachPS);
    return nachPS.prueferAnlage > keiner;
}

namespace {

// BetrSichV Annex 2 Section 4, Table 1: the maximum intervals of the ZÜS in months, by row;
// FristCode::keine where the examination does not apply.
struct Tabelle1Zeile {
    Int aeussere;
    Int innere;
    Int festigkeit;
};
constexpr std::array<Tabelle1Zeile, 4> tabelle1Zeilen = {{
    {12, 36, 108},               // 1 steam boilers (Table 2)
    {24, 60, 120},               // 2 pressure vessels (Tables 3 to 6)
    {FristCode::keine, 60, 120}, // 3 simple pressure vessels (Table 7, which these rules do not use)
    {60, FristCode::keine, 60},  // 4 piping (Tables 8 to 11)
}};

} // namespace

void fristenNachTabelle1(CalculationState& st, int zeile, bool begruenden) {
    const Tabelle1Zeile& z = tabelle1Zeilen.at(size_t(zeile - 1));
    const Int pD = st.prueferDruckgeraet;
    // The plant at most ten years (No. 5.3); a qualified person at most ten years for each examination
    // the row has (No. 5.9).
    const auto zehnJahre = [](Int frist) { return frist == FristCode::keine ? FristCode::keine : Int(120); };
    if (pD == bP) {
        st.fristWap = 120;
        st.fristWaep = zehnJahre(z.aeussere);
        st.fristWip = zehnJahre(z.innere);
        st.fristWfp = zehnJahre(z.festigkeit);
    } else if (pD == zues) {
        st.fristWap = 120;
        st.fristWaep = z.aeussere;
        st.fristWip = z.innere;
        st.fristWfp = z.festigkeit;
    }
    if (begruenden && st.begruendung.aufzeichnen())
        st.begruendung.schritt(Teil::betrSichV, Text::fristenHerkunft(pD, zeile, st.fristWap, st.fristWaep,
                                                                      st.fristWip, st.fristWfp));
}

SprachText bemerkungNurBeheizt() {
    return {u" nur beheizte Druckgeräte "_s, u" only heated pressure vessels"_s};
}

std::pair<Int, Int> prueferTabelle4(double ps, double v, bool* ohneZeile) {
    const Groesse PS{Art::ps, ps}, V{Art::v, v}, P{Art::psv, ps * v};
    std::pair<Int, Int> pruefer{keiner, keiner};
    zeilenTabelle4(PS, V, P, [&pruefer](Int anlage, Int druckgeraet, const Vergleiche&, int) {
        pruefer = {anlage, druckgeraet};
    });
    const bool keineZeile = pruefer.first == keiner;
    if (ohneZeile)
        *ohneZeile = keineZeile;
    // Nr. 6 Satz 1: without a row that allows a bP, the ZÜS examines.
    if (keineZeile)
        pruefer = {zues, zues};
    return pruefer;
}

void regelErgebnisseZuruecksetzen(CalculationState& st) {
    st.fristWap = FristCode::keine;
    st.fristWaep = FristCode::keine;
    st.fristWip = FristCode::keine;
    st.fristWfp = FristCode::keine;
    st.bemerkungWap.clear();
    st.bemerkungWaep.clear();
    st.bemerkungWip.clear();
    st.bemerkungWfp.clear();
    st.besondersNr = u"0"_s;
    st.besondersName = u"--"_s;
    st.begruendung.leeren();
}

void calculationResult(CalculationState& st) {
    regelErgebnisseZuruecksetzen(st);

    const Int art = st.listenFeld[1];
    const Int zustand = st.listenFeld[2];
    const Int gruppe = st.listenFeld[3];

    if (art == 0 && (zustand == 0 || zustand == 1) && (gruppe == 0 || gruppe == 1)) {
        const Int nr = 1 + 2 * zustand + gruppe;
        diagrammWahl(st, art, zustand, gruppe, nr);
        if (nr == 1)
            tabelle1(st);
        else if (nr == 2)
            tabelle2(st);
        else if (nr == 3)
            tabelle3(st);
        else
            tabelle4(st);
        behaelterPruefung(st, zustand, gruppe);
        betriebsdruckHinweise(st);
    } else if (art == Geraeteart::rohrleitung) {
        rohrleitung(st);
        betriebsdruckHinweise(st);
    } else if (art == Geraeteart::einfacherDruckbehaelter) {
        einfacherDruckbehaelter(st);
        betriebsdruckHinweise(st);
    } else if (art == Geraeteart::ortsbeweglich) {
        ortsbeweglichesDruckgeraet(st);
        betriebsdruckHinweise(st);
    }
}

bool istAnlagenteil(const CalculationState& st) {
    const Int art = st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    if (art == Geraeteart::ortsbeweglich)
        return true;
    if (art == Geraeteart::einfacherDruckbehaelter)
        return EinfacherDruckbehaelter::nichtErfuellt(st).isEmpty() && st.druckPS * st.volumenDN > 50;
    return st.kategorie > 0;
}
