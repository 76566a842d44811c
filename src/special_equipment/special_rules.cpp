#include "special_equipment/special_rules.h"

#include "app/calculation_state.h"
#include "app/pruef_codes.h"
#include "questionnaire/classification_rules.h"
#include "special_equipment/special_catalogue.h"
#include "special_equipment/special_notes.h"
#include "special_equipment/tabelle12_zeilen.h"

using namespace Qt::StringLiterals;

namespace Besonders {

namespace {

using Int = CalculationState::Int;

// The examiner codes by the abbreviations of the table.
constexpr Int keiner = PrueferCode::keiner;
constexpr Int bP = PrueferCode::befaehigtePerson;
constexpr Int zues = PrueferCode::zues;

const SprachText nurInstandsetzung = {u"nur bei Instandsetzungsarbeiten     "_s,
                                      u"only after repair work    "_s};
const SprachText sieheAnmerkungen = {u"siehe Anmerkungen       "_s, u"see notes"_s};
const SprachText koennenEntfallen = {u"können entfallen, siehe Anmerkungen"_s,
                                     u"can be omitted, see notes"_s};
// Rows whose examination before commissioning may be omitted (7.20 footnote 1, 7.23 row 148, 7.29 a)
// row 177): the plant row names its examiner and says so.
const SprachText pruefungKannEntfallen = {u" - kann entfallen, siehe Anmerkung"_s,
                                          u" - may be omitted, see note"_s};
const SprachText nurBeheizteDruckgeraete = {u" ,nur beheizte Druckgeräte"_s,
                                            u" ,heated pressure equipment only"_s};

// Everything a rule reads, taken before it writes anything.
struct Eingang {
    Int pA;
    Int pD;
    double ps;
    double v;
    double psv;
    Int pAW;           // the recurring plant examiner of the general tables (their Nr. 5 examiner)
    Int art;           // listenFeld[1]: 0 vessel, 1 at risk of overheating, 2 piping
    Int fluidDgrl;     // listenFeld[3]: 0 fluid group 1 under the PED
    Int fluidBetrSich; // listenFeld[4]: 0 fluid group 1 under BetrSichV
};

class Regel {
public:
    Regel(CalculationState& st) : m_st(st) {}

    void bemerkungWap(const SprachText& t) { m_st.bemerkungWap = t.in(m_st.sprache); }
    void bemerkungWaep(const SprachText& t) { m_st.bemerkungWaep = t.in(m_st.sprache); }
    void bemerkungWip(const SprachText& t) { m_st.bemerkungWip = t.in(m_st.sprache); }
    void bemerkungWfp(const SprachText& t) { m_st.bemerkungWfp = t.in(m_st.sprache); }

private:
    CalculationState& m_st;
};

Int feld(const CalculationState& st, int index) {
    return index < st.listenFeld.size() ? st.listenFeld.at(index) : CalculationState::nichtBeantwortet;
}

// Fluid group 2 under BetrSichV, as answered; piping asks no BetrSichV group, so the table it was
// assigned to stands for it (Tables 4, 6, 9 and 11 are those of fluid group 2). Flammable gases
// (H220, H221) are fluid group 1 by Nr. 2.3 b) bb), so fluid group 2 holds none.
bool fluidgruppe2BetrSichV(const CalculationState& st, Int fluidBetrSich) {
    if (fluidBetrSich == 0 || fluidBetrSich == 1)
        return fluidBetrSich == 1;
    const Int t = st.tabelleBetrSichV;
    return t == 4 || t == 6 || t == 9 || t == 11;
}

const SprachText keineEntzuendbarenGase = {
    u" entfällt (Fluidgruppe 2 nach BetrSichV: keine entzündbaren Gase)"_s,
    u" not required (fluid group 2 under BetrSichV: no flammable gases)"_s};

// Footnote 1 to 7.14 g) and to 7.15 require the external examination for flammable gases only; fluid
// group 2 under BetrSichV holds none, so there is none. The reasoning step names the footnote.
BegruendungsSchritt keineAeussereOhneEntzuendbareGase(CalculationState& st, const QString& punkt) {
    st.fristWaep = FristCode::keine;
    return {u"Fluidgruppe 2 nach BetrSichV umfasst keine entzündbaren Gase (Nr. 2.3 Buchstabe b "_s
            u"Doppelbuchstabe bb): keine äußere Prüfung (Fußnote 1 zu "_s +
                punkt + u")"_s,
            u"fluid group 2 under BetrSichV holds no flammable gases (No. 2.3 letter b double letter bb): "_s
            u"no external examination (footnote 1 to "_s +
                punkt + u")"_s};
}

// The examination data a special item may change, as they stood before and after its rule.
struct Pruefdaten {
    Int pA, pAW, pD, wap, waep, wip, wfp;
    explicit Pruefdaten(const CalculationState& st)
        : pA(st.prueferAnlage), pAW(st.prueferAnlageWiederkehrend), pD(st.prueferDruckgeraet),
          wap(st.fristWap), waep(st.fristWaep), wip(st.fristWip), wfp(st.fristWfp) {}
};

// "7.14 Druckbehälter für Gase, Unterpunkt e) …" in both languages.
BegruendungsSchritt punktName(int row, int unterpunkt) {
    const KatalogZeile& zeile = katalog().at(row);
    BegruendungsSchritt s{zeile.nr.trimmed() + u" "_s + zeile.nameDe.trimmed(),
                          zeile.nr.trimmed() + u" "_s + zeile.nameEn.trimmed()};
    const QStringList de = unterpunkte(row, 0);
    const QStringList en = unterpunkte(row, 1);
    QChar buchstabe;
    if (unterpunkt >= 0 && unterpunkt < de.size()) {
        s.de += u", Unterpunkt "_s + de.at(unterpunkt).trimmed();
        s.en += u", sub-item "_s + en.value(unterpunkt).trimmed();
        const QString text = de.at(unterpunkt).trimmed();
        if (!text.isEmpty())
            buchstabe = text.front();
    }
    // The rows of the official table the item's examiners and intervals come from.
    if (const auto z = tabelle12Zeilen(zeile.nr.trimmed(), buchstabe)) {
        if (z->erste == z->letzte) {
            s.de += u" (Zeile %1)"_s.arg(z->erste);
            s.en += u" (row %1)"_s.arg(z->erste);
        } else if (z->letzte == z->erste + 1) {
            s.de += u" (Zeilen %1 und %2)"_s.arg(z->erste).arg(z->letzte);
            s.en += u" (rows %1 and %2)"_s.arg(z->erste).arg(z->letzte);
        } else {
            s.de += u" (Zeilen %1 bis %2)"_s.arg(z->erste).arg(z->letzte);
            s.en += u" (rows %1 to %2)"_s.arg(z->erste).arg(z->letzte);
        }
    }
    return s;
}

// What the item's rule changed against the general rules, one examination at a time.
void besondersBegruenden(CalculationState& st, int row, int unterpunkt, const Pruefdaten& vorher,
                         qsizetype stelle, const BegruendungsSchritt& entscheidung) {
    if (!st.begruendung.aufzeichnen())
        return;
    namespace Text = BegruendungText;
    const Pruefdaten nachher(st);
    QStringList de, en;
    auto pruefer = [&](const QString& wasDe, const QString& wasEn, Int alt, Int neu) {
        if (alt == neu)
            return;
        de.append(wasDe + u" "_s + Text::pruefer(alt).de + u" → "_s + Text::pruefer(neu).de);
        en.append(wasEn + u" "_s + Text::pruefer(alt).en + u" → "_s + Text::pruefer(neu).en);
    };
    auto frist = [&](const QString& wasDe, const QString& wasEn, Int alt, Int neu) {
        if (alt == neu)
            return;
        de.append(wasDe + u" "_s + Text::frist(alt).de + u" → "_s + Text::frist(neu).de);
        en.append(wasEn + u" "_s + Text::frist(alt).en + u" → "_s + Text::frist(neu).en);
    };
    pruefer(u"Prüfung der Druckanlage"_s, u"plant examination"_s, vorher.pA, nachher.pA);
    // The recurring plant examiner where it does not simply follow the line above.
    if (!(vorher.pA == vorher.pAW && nachher.pA == nachher.pAW))
        pruefer(u"wiederkehrende Prüfung der Druckanlage"_s, u"recurring plant examination"_s, vorher.pAW,
                nachher.pAW);
    pruefer(u"Prüfungen des Druckgeräts"_s, u"examinations of the pressure equipment"_s, vorher.pD,
            nachher.pD);
    frist(u"Frist der Prüfung der Druckanlage"_s, u"interval of the plant examination"_s, vorher.wap,
          nachher.wap);
    // 7.14 c) and d) say it in a step of its own, which the heated answer may change later.
    if (!(row == 14 && (unterpunkt == 0 || unterpunkt == 1)))
        frist(u"Frist der äußeren Prüfung"_s, u"interval of the external examination"_s, vorher.waep,
              nachher.waep);
    frist(u"Frist der inneren Prüfung"_s, u"interval of the internal examination"_s, vorher.wip, nachher.wip);
    frist(u"Frist der Festigkeitsprüfung"_s, u"interval of the strength test"_s, vorher.wfp, nachher.wfp);
    if (de.isEmpty()) {
        de.append(u"Prüfer und Fristen wie nach den allgemeinen Regeln"_s);
        en.append(u"examiners and intervals as by the general rules"_s);
    }
    if (!entscheidung.istLeer()) {
        de.append(entscheidung.de);
        en.append(entscheidung.en);
    }
    const BegruendungsSchritt punkt = punktName(row, unterpunkt);
    st.begruendung.einfuegen(
        Begruendung::Teil::betrSichV, stelle,
        u"Besonderes Druckgerät nach BetrSichV Anhang 2 Abschnitt 4 Nr. 7 Tabelle 12, "_s + punkt.de +
            u": "_s + de.join(u"; "_s),
        u"Special pressure equipment by BetrSichV Annex 2 Section 4 No. 7 Table 12, "_s + punkt.en + u": "_s +
            en.join(u"; "_s));
}

// Table 12, 7.14 c) row 90 footnote 1 and d) row 94 footnote 3: external examinations every two
// years, a) of unheated vessels for flammable gases by a bP, b) of heated vessels by a ZÜS. The
// heated answer (asked with the dates, --heated, column heated) decides it; until it is given, a)
// stands with its remark. Its own reasoning step, so that a later answer replaces it.
void aeusserePruefung714(CalculationState& st, int unterpunkt) {
    const bool beheizt = st.pruefTermine.beheizt == std::optional<bool>(true);
    // c): fluid group 2 under BetrSichV holds no flammable gas, so a) cannot apply and only b), the
    // heated vessel by a ZÜS, remains (its remark says so; the planner plans it for heated ones only).
    const bool nurB = unterpunkt == 0 && fluidgruppe2BetrSichV(st, feld(st, 4));
    const bool unbeheizt = st.pruefTermine.beheizt == std::optional<bool>(false);
    if (nurB && unbeheizt)
        st.fristWaep = FristCode::keine;
    else
        st.fristWaep = beheizt || nurB ? FristCode::zues24Monate : FristCode::bp24Monate;
    if (!st.begruendung.aufzeichnen())
        return;
    const bool c = unterpunkt == 0;
    const QString fussnoteDe = c ? u"Tabelle 12 Zeile 90, Fußnote 1 zu Nr. 7.14 c)"_s
                                 : u"Tabelle 12 Zeile 94, Fußnote 3 zu Nr. 7.14 d)"_s;
    const QString fussnoteEn = c ? u"Table 12 row 90, footnote 1 to item 7.14 c)"_s
                                 : u"Table 12 row 94, footnote 3 to item 7.14 d)"_s;
    const BegruendungsSchritt frist = BegruendungText::frist(st.fristWaep);
    BegruendungsSchritt grund;
    if (beheizt)
        grund = {u"beheizter Druckbehälter nach Angabe (Buchstabe b)"_s,
                 u"heated pressure vessel as stated (letter b)"_s};
    else if (nurB && unbeheizt)
        grund = {u"unbeheizter Druckbehälter nach Angabe; Fluidgruppe 2 nach BetrSichV umfasst keine "_s
                 u"entzündbaren Gase (Nr. 2.3 Buchstabe b Doppelbuchstabe bb), Buchstabe a trifft nicht zu"_s,
                 u"unheated pressure vessel as stated; fluid group 2 under BetrSichV holds no flammable "_s
                 u"gases (No. 2.3 letter b double letter bb), letter a does not apply"_s};
    else if (nurB)
        grund = {u"Fluidgruppe 2 nach BetrSichV umfasst keine entzündbaren Gase (Nr. 2.3 Buchstabe b "_s
                 u"Doppelbuchstabe bb): nur bei beheizten Druckbehältern (Buchstabe b)"_s,
                 u"fluid group 2 under BetrSichV holds no flammable gases (No. 2.3 letter b double letter "_s
                 u"bb): only for heated pressure vessels (letter b)"_s};
    else if (st.pruefTermine.beheizt)
        grund = {u"unbeheizter Druckbehälter nach Angabe, für entzündbare Gase oder Gasgemische "
                 u"(Buchstabe a)"_s,
                 u"unheated pressure vessel as stated, for flammable gases or gas mixtures (letter a)"_s};
    else
        grund = {u"für unbeheizte Druckbehälter für entzündbare Gase oder Gasgemische (Buchstabe a); nicht "
                 u"angegeben, ob beheizt: bei einem beheizten durch die ZÜS (Buchstabe b)"_s,
                 u"for unheated pressure vessels for flammable gases or gas mixtures (letter a); not stated "
                 u"whether heated: for a heated one by the ZUES (letter b)"_s};
    st.begruendung.setzen(Begruendung::Teil::betrSichV, u"7.14 äußere Prüfung"_s,
                          {u"Äußere Prüfung nach BetrSichV Anhang 2 Abschnitt 4 "_s + fussnoteDe + u": "_s +
                               frist.de + u", "_s + grund.de,
                           u"External examination by BetrSichV Annex 2 Section 4 "_s + fussnoteEn + u": "_s +
                               frist.en + u", "_s + grund.en});
}

} // namespace

void erlaubnispflichtDampfessel(CalculationState& st) {
    if (st.kategorie == 4) {
        const SprachText hinweis = hinweisErlaubnisDampfkessel();
        st.newNote(hinweis.de, hinweis.en);
        if (st.begruendung.aufzeichnen())
            st.begruendung.schritt(
                Begruendung::Teil::betrSichV,
                u"Kategorie IV: die Dampfkesselanlage ist erlaubnispflichtig nach § 18 BetrSichV"_s,
                u"category IV: the steam boiler system requires a permit by § 18 BetrSichV"_s);
    }
}

bool besondereDruckgerateAbschluss(CalculationState& st, int row, int unterpunkt, QString* noteDb14Ziel) {
    if (row < 1 || row > letzteZeile)
        return false;

    // The PS of Table 12's rows is P_B where the employer set one below PS (No. 7 sentence 2 with
    // No. 2.4).
    const double druck = st.druckBetrSichV();
    const Eingang e{st.prueferAnlage, st.prueferDruckgeraet, druck,
                    st.volumenDN,     druck * st.volumenDN,  st.prueferAnlageWiederkehrend,
                    feld(st, 1),      feld(st, 3),           feld(st, 4)};
    const Int pD = e.pD;
    Regel r(st);
    const Pruefdaten vorher(st);
    // Items whose row keeps the general intervals (No. 5.8 and 5.9) for the external examination:
    // the interval the general tables set, and for a vessel their remark that it applies to heated
    // ones only.
    const auto allgemeineAeusserePruefung = [&] {
        st.fristWaep = vorher.waep;
        if (e.art == 0 && e.pD > keiner)
            r.bemerkungWaep(bemerkungNurBeheizt());
    };
    // A decision of this program on an open point that the item's rule takes, said with its step.
    BegruendungsSchritt entscheidung;
    // The step goes before the permit note that 7.4 may add while its rule runs.
    const qsizetype schrittStelle = st.begruendung.anzahl(Begruendung::Teil::betrSichV);

    // Step 1: what the general tables wrote into the remarks and the external interval never survives a
    // special item; examiners and the other intervals do unless the item sets them.
    st.besondersAnmerkung.clear();
    st.bemerkungWap.clear();
    st.bemerkungWaep.clear();
    st.bemerkungWip.clear();
    st.bemerkungWfp.clear();
    st.fristWaep = FristCode::keine;

    switch (row) {
    case 1: // 7.1 tube furnaces
        st.prueferAnlage = bP;
        st.prueferDruckgeraet = bP;
        st.fristWap = 120;
        st.fristWaep = FristCode::bp24Monate;
        st.fristWip = 60;
        st.fristWfp = 120;
        break;
    case 2: { // 7.2 refrigeration and heat pump systems
        // a), fluid group 1 under BetrSichV (No. 2.3 b): the plant every 5 years when a ZÜS examines it
        // recurringly, every 10 years when a qualified person does; the recurring plant examiner is the
        // Nr. 5 examiner. Rows 4 to 8 name the tables of each group: a) Tables 3, 5, 8 and 10, b) Tables
        // 4, 6, 9 and 11. Piping asks no BetrSichV group, so its table stands for it; only without
        // either does the directive's group stand in.
        const Int tabelle = st.tabelleBetrSichV;
        Int gruppe = e.fluidDgrl;
        if (e.fluidBetrSich == 0 || e.fluidBetrSich == 1)
            gruppe = e.fluidBetrSich;
        else if (tabelle == 3 || tabelle == 5 || tabelle == 8 || tabelle == 10)
            gruppe = 0;
        else if (tabelle == 4 || tabelle == 6 || tabelle == 9 || tabelle == 11)
            gruppe = 1;
        if (gruppe != e.fluidBetrSich && gruppe != e.fluidDgrl) {
            const QString nr = QString::number(tabelle);
            entscheidung = gruppe == 0
                               ? BegruendungsSchritt{u"Tabelle "_s + nr +
                                                         u" gehört zu Buchstabe a (Fluidgruppe 1 nach Nr. "_s
                                                         u"2.3 Buchstabe b, Zeilen 4 bis 6)"_s,
                                                     u"Table "_s + nr +
                                                         u" belongs to letter a (fluid group 1 under No. "_s
                                                         u"2.3 letter b, rows 4 to 6)"_s}
                               : BegruendungsSchritt{u"Tabelle "_s + nr +
                                                         u" gehört zu Buchstabe b (alle anderen Fluide, "_s
                                                         u"Zeilen 7 und 8)"_s,
                                                     u"Table "_s + nr +
                                                         u" belongs to letter b (all other fluids, rows "_s
                                                         u"7 and 8)"_s};
        }
        if (gruppe == 0)
            st.fristWap = e.pAW == bP ? 120 : 60;
        st.fristWaep = FristCode::keine;
        if (e.art == 0) {
            st.fristWip = FristCode::nurBeiAnlass;
            r.bemerkungWip(nurInstandsetzung);
        } else {
            st.fristWip = FristCode::keine;
        }
        st.fristWfp = FristCode::nurBeiAnlass;
        r.bemerkungWfp(nurInstandsetzung);
        break;
    }
    case 3: // 7.3 heat generators and expansion tanks
        st.prueferAnlage = bP;
        st.prueferDruckgeraet = bP;
        st.fristWap = 120;
        st.fristWaep = FristCode::keine;
        st.fristWip = 120;
        st.fristWfp = 120;
        // c) with a heat-transfer medium hazardous under Article 3 CLP: the plant is examined every
        // year. The selection asks it; unasked (a caller that applies the rule directly) it follows
        // the BetrSichV fluid group, as the question's preset does. Index 3 is the same row of the
        // regulation, kept for callers that name it directly.
        if (unterpunkt == 2 || unterpunkt == 3) {
            const bool gefragt = st.waermetraegerGefaehrlich == 0 || st.waermetraegerGefaehrlich == 1;
            const bool gefaehrlich = gefragt ? st.waermetraegerGefaehrlich == 1 : e.fluidBetrSich == 0;
            if (gefaehrlich) {
                st.fristWap = 12;
                st.besondersAnmerkung = anmerkungWaermetraegerGefaehrlich(st.sprache);
            }
            if (gefragt)
                entscheidung =
                    gefaehrlich
                        ? BegruendungsSchritt{u"Wärmeträgermedium nach Angabe gefährlich nach Artikel 3 "
                                              u"der Verordnung (EG) Nr. 1272/2008, Fußnote zu 7.3 c)"_s,
                                              u"heat-transfer medium stated as hazardous under Article "
                                              u"3 of Regulation (EC) No 1272/2008, footnote to 7.3 c)"_s}
                        : BegruendungsSchritt{
                              u"Wärmeträgermedium nach Angabe nicht gefährlich nach Artikel 3 der "
                              u"Verordnung (EG) Nr. 1272/2008"_s,
                              u"heat-transfer medium stated as not hazardous under Article 3 of "
                              u"Regulation (EC) No 1272/2008"_s};
            else if (gefaehrlich)
                entscheidung = {
                    u"Entscheidung dieses Programms: Wärmeträgermedium der Fluidgruppe 1 nach BetrSichV gilt "
                    u"als gefährlich nach Artikel 3 der Verordnung (EG) Nr. 1272/2008, Fußnote zu 7.3 c)"_s,
                    u"decision of this program: a heat-transfer medium of fluid group 1 under BetrSichV "
                    u"counts "
                    u"as hazardous under Article 3 of Regulation (EC) No 1272/2008, footnote to 7.3 c)"_s};
        }
        break;
    case 4: // 7.4 steam or hot water by heat recovery
        if (unterpunkt >= 0 && unterpunkt <= 2)
            st.fristWap = 120;
        if (unterpunkt == 0 || unterpunkt == 1) {
            // a) and b), rows 16 to 21: the examiners follow Table 4 (vessels for gases of fluid group 2),
            // not Table 2 of the steam boilers; the intervals by that Nr. 5 examiner.
            // Where Table 4 has no row (PS·V up to 50, for instance), Nr. 6 Satz 1 gives the ZÜS.
            bool ohneZeile = false;
            const auto [anlage, druckgeraet] = prueferTabelle4(e.ps, e.v, &ohneZeile);
            st.prueferAnlage = anlage;
            st.prueferDruckgeraet = druckgeraet;
            if (ohneZeile) {
                nachNr6Satz1(st, 4);
                entscheidung = grundNr6Satz1(4);
            }
            const Int p4 = druckgeraet;
            if (unterpunkt == 0)
                st.fristWaep = FristCode::keine;
            else
                st.fristWaep = p4 == bP ? 120 : p4 == zues ? 24 : FristCode::keine;
            st.fristWip = p4 == zues ? 60 : 120;
            if (p4 == bP || p4 == zues)
                st.fristWfp = 120;
        } else if (unterpunkt == 2) {
            st.fristWaep = pD == zues ? 12 : 120;
            st.fristWip = pD == zues ? 36 : 120;
            if (pD == bP)
                st.fristWfp = 120;
            else if (pD == zues)
                st.fristWfp = 108;
        }
        // § 18 (2) Nr. 1 exempts heat recovery from the permit unless the steam or hot water is not
        // mainly fed to the process: that is c) only.
        if (unterpunkt == 2)
            erlaubnispflichtDampfessel(st);
        break;
    case 5: // 7.5 piping with examination programme
        // Row 26: before commissioning by Tables 8 to 11; without a row there Nr. 6 Satz 1 leaves it to
        // the ZÜS. The plant recurringly by the ZÜS, see below.
        st.prueferAnlage = e.pA == bP ? bP : zues;
        st.prueferDruckgeraet = bP;
        st.fristWap = 120;
        st.fristWaep = 60;
        st.fristWip = FristCode::keine;
        st.fristWfp = 60;
        break;
    case 6: // 7.6 breathing apparatus and diving cylinders
        if (unterpunkt == 0 || unterpunkt == 1) {
            st.prueferAnlage = zues;
            st.prueferDruckgeraet = zues;
            st.fristWap = FristCode::keine;
            st.fristWaep = unterpunkt == 1 ? 30 : 60;
            st.fristWip = unterpunkt == 1 ? 30 : 60;
            st.fristWfp = 60;
        }
        break;
    case 7: // 7.7 gas cushions in hydraulic systems
        if (unterpunkt == 0) {
            st.fristWap = 120;
            st.fristWaep = FristCode::keine;
            st.fristWip = 120;
            st.fristWfp = 120;
        } else if (unterpunkt == 1) {
            // b), row 36: the examinations under Nr. 4 by Table 3 or 4; every examination under Nr. 5
            // entfällt, so there is no Nr. 5 examiner either.
            st.prueferDruckgeraet = keiner;
            st.fristWap = FristCode::keine;
            st.fristWaep = FristCode::keine;
            st.fristWip = FristCode::keine;
            st.fristWfp = FristCode::keine;
        }
        break;
    case 8: // 7.8 vessels in electrical switchgear
        if (unterpunkt == 0) {
            // a), rows 39 and 40, footnote 1: the strength test only supplements the internal
            // examination after changes requiring examination or when that examination is not enough.
            st.fristWap = 120;
            st.fristWaep = FristCode::keine;
            st.fristWip = 120;
            st.fristWfp = FristCode::nurBeiAnlass;
            r.bemerkungWfp(
                {u"nur nach prüfpflichtigen Änderungen oder wenn die innere Prüfung nicht ausreicht, "
                 u"siehe Anmerkungen"_s,
                 u"only after changes requiring examination or when the internal examination is not "
                 u"sufficient, see notes"_s});
        } else if (unterpunkt == 1) {
            st.fristWap = 120;
            st.fristWaep = FristCode::keine;
            st.fristWip = FristCode::keine;
            st.fristWfp = FristCode::keine;
        }
        break;
    case 9: // 7.9 silencers in piping
        st.fristWap = 120;
        st.fristWaep = pD == bP ? 120 : 60;
        st.fristWip = FristCode::keine;
        // Rows 45 and 46: the strength test by a ZÜS every 5 years, by a qualified person every 10.
        if (pD == bP)
            st.fristWfp = 120;
        else if (pD == zues)
            st.fristWfp = 60;
        break;
    case 10: // 7.10 fire extinguishers
        st.fristWap = FristCode::keine;
        st.fristWaep = FristCode::keine;
        // Rows 50 and 51: internal by a ZÜS every 5 years, otherwise every 10; strength test every 10.
        if (pD == bP) {
            st.fristWip = 120;
            st.fristWfp = 120;
        } else if (pD == zues) {
            st.fristWip = 60;
            st.fristWfp = 120;
        }
        r.bemerkungWap({u"- erstmalige Prüfung entfällt bei Baugruppen nach 2014/68/EU"_s,
                        u"- examination before initial operation is not required for assemblies according to "
                        u"2014/68/EU"_s});
        r.bemerkungWip(sieheAnmerkungen);
        r.bemerkungWfp(sieheAnmerkungen);
        break;
    case 11: // 7.11 lined or bricked vessels and piping
        if (unterpunkt >= 0 && unterpunkt <= 2) {
            st.fristWaep = pD == bP ? 120 : 24;
            r.bemerkungWaep({u" nur beheizte Druckbehälter"_s, u" only heated pressure vessels"_s});
        }
        if (unterpunkt == 0) {
            r.bemerkungWfp(
                {u"kann entfallen, wenn bei der ip keine Beschädigungen festgestellt worden sind"_s,
                 u"can be omitted if no damage has been detected on the ip"_s});
        } else if (unterpunkt == 1) {
            // b), rows 59 to 61, footnotes 2 and 3: "Innere Prüfungen müssen durchgeführt werden, wenn
            // …", "Festigkeitsprüfungen müssen durchgeführt werden, wenn …": no interval, but due on the
            // occasions the remarks name.
            st.fristWip = FristCode::nurBeiAnlass;
            st.fristWfp = FristCode::nurBeiAnlass;
            r.bemerkungWip({u"bei Entfernung von Teilen der Ausmauerung oder bei Schäden; siehe Anmerkung"_s,
                            u"when parts of the lining are removed or in the event of damage; see Note"_s});
            r.bemerkungWfp({u"bei vollständiger Entfernung der Ausmauerung "_s,
                            u"in case of complete removal of the lining"_s});
        } else if (unterpunkt == 2) {
            // The footnote waives the internal examination and the strength test only while the
            // interspace check is in place, so the general intervals stay and the remark names it.
            const SprachText zwischenraum = {
                u" - entfällt, solange der Zwischenraum nach einem von der ZÜS geprüften Verfahren auf "
                u"Dichtheit geprüft und dies in den Prüfaufzeichnungen nachgewiesen wird; siehe Anmerkungen"_s,
                u" - not required while the interspace is checked for tightness by a method examined by the "
                u"ZUES and the check is recorded in the examination records; see notes"_s};
            r.bemerkungWip(zwischenraum);
            r.bemerkungWfp(zwischenraum);
        } else if (unterpunkt == 3) {
            // d) lined piping (rows 67 and 68): no internal examination; a strength test or an
            // equivalent non-destructive test after repairs.
            st.fristWaep = pD == bP ? 120 : 60;
            st.fristWip = FristCode::keine;
            st.fristWfp = FristCode::nurBeiAnlass;
            r.bemerkungWfp(nurInstandsetzung);
        }
        break;
    case 12: // 7.12 stationary vessels for granular goods
        st.fristWap = 120;
        st.fristWaep = FristCode::keine;
        st.fristWfp = FristCode::keine;
        r.bemerkungWip({u"Ggf. zerstörungsfreie Prüfungen, siehe Anmerkung"_s,
                        u"if necessary, non-destructive tests, see note"_s});
        break;
    case 13: // 7.13 vehicle containers
        if (unterpunkt == 0 || unterpunkt == 1) {
            st.fristWap = FristCode::keine;
            st.fristWaep = pD == zues ? 24 : FristCode::keine;
            if (pD == bP)
                st.fristWip = 120;
            else if (pD == zues)
                st.fristWip = 60;
            if (pD == bP || pD == zues)
                st.fristWfp = unterpunkt == 0 ? FristCode::keine : 120;
        }
        if (unterpunkt == 0) {
            if (pD == zues)
                r.bemerkungWaep({u" - Gilt nur für Straßenfahrzeugbehälter; siehe Anmerkung"_s,
                                 u" - Relevant only for road vehicle containers; see Note"_s});
            r.bemerkungWip({u" - ergänzende zerstörungsfreie Prüfungen, siehe Anmerkung"_s,
                            u" - supplementary non-destructive tests, see note"_s});
        } else if (unterpunkt == 1 && pD == zues) {
            r.bemerkungWaep({u" - Gilt nur für Straßenfahrzeugbehälter, siehe Anmerkung."_s,
                             u" - only for road vehicle containers; see note"_s});
        }
        break;
    case 14: { // 7.14 vessels for gases
        if (noteDb14Ziel)
            *noteDb14Ziel = noteDb14(st.sprache);
        const SprachText siehe = {u", siehe Anmerkung"_s, u", see note"_s};
        switch (unterpunkt) {
        case 0: // c)
            aeusserePruefung714(st, unterpunkt);
            st.fristWip = 120;
            r.bemerkungWap(siehe);
            r.bemerkungWaep({u" - beheizter Druckbehälter: ZÜS, sonst: befähigte Person"_s,
                             u" - heated pressure vessel: ZUES, otherwise: specially qualified person"_s});
            r.bemerkungWfp({u" kann unter Randbedingungen entallen, siehe Anmerkung"_s,
                            u" can be omitted under boundary conditions, see note"_s});
            break;
        case 1: // d)
            aeusserePruefung714(st, unterpunkt);
            st.fristWip = 120;
            st.fristWfp = 120;
            r.bemerkungWap(siehe);
            r.bemerkungWaep(
                {u", beheizt: ZÜS; Umfang siehe Anmerkung"_s, u", heated: ZUES; scope see note"_s});
            r.bemerkungWfp({u" ,kann entfallen, siehe Anmerkung"_s, u", can be omitted, see note"_s});
            break;
        case 2: // e)
            // Rows 95 and 96: a qualified person before commissioning and for the parts.
            st.prueferAnlage = bP;
            st.prueferDruckgeraet = bP;
            // Row 96: the plant every 10 years, also where P_B is below every row of Table 3 or 4.
            st.fristWap = 120;
            st.fristWaep = FristCode::keine;
            st.fristWip = FristCode::nurBeiAnlass;
            st.fristWfp = FristCode::nurBeiAnlass;
            r.bemerkungWip(nurInstandsetzung);
            r.bemerkungWfp(nurInstandsetzung);
            break;
        case 3: // f)
            st.fristWaep = FristCode::bp24Monate;
            st.fristWip = 120;
            st.fristWfp = 120;
            r.bemerkungWap(siehe);
            // Rows 99 and 100: the external examination by a qualified person every two years, heated
            // or not; the row gives no ZÜS for heated vessels.
            r.bemerkungWip({u" - Innere Besichtigung kann ggf. entfallen; siehe Anmerkung"_s,
                            u" - Internal inspection may be omitted; see Note"_s});
            r.bemerkungWfp({u" - Festigkeitsprüfung kann ggf. entfallen; siehe Anmerkung"_s,
                            u" - Strength examination may be omitted; see Note"_s});
            break;
        case 4: // g)
            st.fristWaep = FristCode::zues24Monate;
            r.bemerkungWaep({u"nur bei entzündbaren Gasen"_s, u"only for flammable gases"_s});
            break;
        case 5: // h)
            st.fristWaep = FristCode::bp24Monate;
            st.fristWip = 120;
            st.fristWfp = 120;
            r.bemerkungWap(siehe);
            r.bemerkungWfp({u" - kann ggf. entfallen, siehe Anmerkung"_s, u" - may be omitted, see note"_s});
            break;
        default:
            break;
        }
        // c) footnote 1 a) and g) footnote 1: unheated vessels are examined externally only for
        // flammable gases, of which fluid group 2 under BetrSichV holds none. For c) the heated vessel
        // remains, every two years by a ZÜS (footnote 1 b), which aeusserePruefung714 decides.
        if (fluidgruppe2BetrSichV(st, e.fluidBetrSich) && unterpunkt == 0) {
            r.bemerkungWaep({u" - nur beheizte Druckbehälter: ZÜS; unbeheizt entfällt (Fluidgruppe 2 nach "_s
                             u"BetrSichV: keine entzündbaren Gase)"_s,
                             u" - only heated pressure vessels: ZUES; unheated not required (fluid group 2 "_s
                             u"under BetrSichV: no flammable gases)"_s});
        } else if (fluidgruppe2BetrSichV(st, e.fluidBetrSich) && unterpunkt == 4) {
            r.bemerkungWaep(keineEntzuendbarenGase);
            entscheidung = keineAeussereOhneEntzuendbareGase(st, u"7.14 g)"_s);
        }
        break;
    }
    case 15: // 7.15 cold liquefied gases
        st.fristWaep = FristCode::bp24Monate;
        st.fristWip = FristCode::nurBeiAnlass;
        st.fristWfp = FristCode::nurBeiAnlass;
        r.bemerkungWaep({u"nur bei entzündbaren Gasen oder Gasgemischen"_s,
                         u"only for flammable gases or gas mixtures"_s});
        r.bemerkungWip(nurInstandsetzung);
        r.bemerkungWfp(nurInstandsetzung);
        // Footnote 1: the external examination only for flammable gases, of which fluid group 2 under
        // BetrSichV holds none.
        if (fluidgruppe2BetrSichV(st, e.fluidBetrSich)) {
            r.bemerkungWaep(keineEntzuendbarenGase);
            entscheidung = keineAeussereOhneEntzuendbareGase(st, u"7.15"_s);
        }
        break;
    case 16: // 7.16 rotating steam-heated cylinders; the remark exists in German only
        // Row 115: before commissioning by Table 4; without a row there Nr. 6 Satz 1 leaves it to the
        // ZÜS. The plant recurringly by the ZÜS (rows 116 and 117), see below.
        st.prueferAnlage = e.pA == bP ? bP : zues;
        // Rows 116 and 117: the plant by a ZÜS every 10 years; internal by a ZÜS every 5 years, by a
        // qualified person every 10; strength test every 10. Written out, since with P_B below every
        // row of Table 4 the general tables leave no interval.
        st.fristWap = 120;
        st.fristWaep = FristCode::keine;
        st.fristWip = pD == zues ? 60 : pD == bP ? 120 : FristCode::keine;
        st.fristWfp = 120;
        st.bemerkungWfp = u"kann entfallen, siehe Anmerkung"_s;
        break;
    case 17: // 7.17 stone hardening kettles
        st.prueferAnlage = zues;
        st.prueferDruckgeraet = zues;
        // Row 120: the plant every 10 years, internal every 2, strength test every 10, whatever P_B.
        st.fristWap = 120;
        st.fristWaep = FristCode::keine;
        st.fristWip = 24;
        st.fristWfp = 120;
        r.bemerkungWip({u"\nPrüfung 6/12 Monaten nach Instandsetzung, siehe Anmerkung"_s,
                        u"\nExamination 6/12 nonths after repair, see note"_s});
        break;
    case 18: // 7.18 glass
        st.fristWaep = FristCode::keine;
        st.fristWip = FristCode::keine;
        st.fristWfp = FristCode::keine;
        r.bemerkungWfp({u"Dichtheitsprüfungen, siehe Anmerkung"_s, u"leak tests, see note"_s});
        break;
    case 19: // 7.19 heat transfer oil systems
        // Rows 127 to 130: before commissioning a ZÜS above PS·V 100, a qualified person up to it;
        // recurring a ZÜS above PS·V 500 (external 2, internal 5, strength 10 years), a qualified person
        // up to it (10 years each).
        st.prueferAnlage = e.psv > 100 ? zues : bP;
        st.prueferDruckgeraet = e.psv > 500 ? zues : bP;
        // Rows 129 and 130: the plant every 10 years, also with P_B below every row of the general table.
        st.fristWap = 120;
        st.fristWaep = e.psv > 500 ? 24 : 120;
        st.fristWip = e.psv > 500 ? 60 : 120;
        st.fristWfp = 120;
        r.bemerkungWaep(nurBeheizteDruckgeraete);
        break;
    case 20: // 7.20 experimental autoclaves
        // Rows 134 and 135: the parts by a ZÜS above PS·V 100 (internal 5, strength 10 years), by a
        // qualified person up to it (10 years each); the row names them, whatever the general table.
        st.prueferDruckgeraet = e.psv > 100 ? zues : bP;
        st.fristWip = e.psv > 100 ? 60 : 120;
        st.fristWfp = 120;
        st.fristWap = FristCode::keine;
        st.fristWaep = FristCode::keine;
        r.bemerkungWap(pruefungKannEntfallen);
        r.bemerkungWaep({u"Prüfung durch bP vor jeder Verwendung"_s,
                         u"Check by specially qualified person before each use"_s});
        break;
    case 21: // 7.21 heating plates in corrugated board plants
        st.fristWaep = FristCode::keine;
        st.fristWip = FristCode::keine;
        st.fristWfp = 120;
        r.bemerkungWfp({u" nur nach Ausbau der Heizplatten, siehe Anmerkung"_s,
                        u" only after removing the heating plates, see note"_s});
        break;
    case 22: // 7.22 pneumatic wine presses
        // Row 143: the plant follows Table 4; its parts go to the ZÜS when V ≤ 1 and PS > 1000 or
        // V > 1 and PS·V > 200, otherwise to a qualified person.
        st.prueferDruckgeraet = (e.v <= 1 && e.ps > 1000) || (e.v > 1 && e.psv > 200) ? zues : bP;
        st.fristWap = 60;
        st.fristWaep = FristCode::keine;
        st.fristWip = FristCode::nurBeiAnlass;
        st.fristWfp = FristCode::nurBeiAnlass;
        r.bemerkungWip(koennenEntfallen);
        r.bemerkungWfp(koennenEntfallen);
        break;
    case 23: // 7.23 plate heat exchangers
        r.bemerkungWap(pruefungKannEntfallen);
        st.fristWap = FristCode::keine;
        st.fristWaep = FristCode::keine;
        st.fristWip = FristCode::keine;
        st.fristWfp = FristCode::keine;
        break;
    case 24: // 7.24 food storage
        if (unterpunkt == 0) {
            st.fristWaep = FristCode::keine;
            r.bemerkungWip(koennenEntfallen);
            r.bemerkungWfp(koennenEntfallen);
        } else if (unterpunkt == 1) {
            // b), rows 154 and 155: "bei PS > 1 Bar: ZÜS, sonst bP" for the examinations under Nr. 4
            // and Nr. 5 alike.
            st.prueferAnlage = e.ps > 1 ? zues : bP;
            st.prueferDruckgeraet = e.ps > 1 ? zues : bP;
            st.fristWap = FristCode::keine;
            st.fristWaep = 60;
            st.fristWip = FristCode::keine;
            st.fristWfp = FristCode::keine;
        }
        break;
    case 25: // 7.25 ready-to-use plants and machines
        // a), rows 158 and 159: before commissioning a ZÜS above PS·V 1000 bar·L, a qualified person up
        // to it, whatever Tables 3 to 7 give. Piping has no V: above the limit its examiner of Tables 8
        // to 11 stays.
        if (unterpunkt == 0 && e.psv <= 1000)
            st.prueferAnlage = bP;
        else if (unterpunkt == 0 && e.art != 2)
            st.prueferAnlage = zues;
        allgemeineAeusserePruefung();
        break;
    case 26: // 7.26 mobile plants
        // Row 164: only the examination before commissioning is needed once (not after each change of
        // site); the recurring examinations keep the general examiners and intervals.
        allgemeineAeusserePruefung();
        r.bemerkungWap({u", Prüfung vor Inbetriebnahme nur erstmalig (nicht nach jedem Wechsel des "
                        u"Aufstellungsortes), siehe Anmerkung"_s,
                        u", examination before commissioning only the first time (not after each change of "
                        u"site), see note"_s});
        break;
    case 27: // 7.27 stationary gas filling plants
        allgemeineAeusserePruefung();
        // b), rows 169 and 170: the examinations before commissioning and after changes requiring
        // examination by the ZÜS, whatever the size of the vessels.
        if (unterpunkt == 1)
            st.prueferAnlage = zues;
        if (unterpunkt == 2) {
            st.prueferAnlage = zues;
            st.fristWap = 60;
        }
        break;
    case 28: // 7.28 quick-release closures
        // Rows 173 to 175: the external examination every 2 years, by the ZÜS at V ≤ 1 and PS > 1000 or
        // V > 1, PS > 0.5 and PS·V > 1000, otherwise by a qualified person, whoever Tables 3 and 4
        // name for the rest (their row 2, 0.5 < PS ≤ 1 bar, names a qualified person). Where the two
        // differ, the code names the external examiner itself.
        if (pD == bP || pD == zues) {
            const Int aussen =
                (e.v <= 1 && e.ps > 1000) || (e.v > 1 && e.ps > 0.5 && e.psv > 1000) ? zues : bP;
            st.fristWaep = aussen == pD     ? 24
                           : aussen == zues ? FristCode::zues24Monate
                                            : FristCode::bp24Monate;
        }
        break;
    case 29: // 7.29 transportable pressure equipment
        if (unterpunkt == 0) {
            r.bemerkungWap(pruefungKannEntfallen);
            st.fristWap = FristCode::keine;
            st.fristWip = FristCode::keine;
            st.fristWfp = FristCode::keine;
        }
        st.fristWaep = FristCode::keine;
        break;
    case 30: // 7.30 internals or loose fill
        st.fristWaep = pD == bP ? 120 : pD == zues ? 24 : FristCode::keine;
        if (pD == bP)
            st.fristWip = 120;
        else if (pD == zues)
            st.fristWip = 60;
        st.fristWfp = 120;
        r.bemerkungWaep(nurBeheizteDruckgeraete);
        if (pD == zues)
            r.bemerkungWip({u", kann auf 120 Monate verlängert werden, siehe Anmerkung."_s,
                            u", may be extended to 120 months, see note."_s});
        break;
    default:
        break;
    }

    // The recurring plant examination: Table 12's "ZÜS/bP" plant cells are read as the Nr. 5 examiner
    // of the parts, as in Tables 2 to 11. Rows that name the plant's own examiner: 7.5, 7.16, 7.17 and
    // 7.27 c) a ZÜS. 7.22 refers the plant to Table 4, but row 143 gives the parts their own examiner:
    // by Nr. 6 Satz 3 a qualified person examines the plant recurringly only where one may examine all
    // of its parts, so the plant goes to the ZÜS where either Table 4 or the parts' row names it.
    st.prueferAnlageWiederkehrend = st.prueferDruckgeraet;
    if (row == 5 || row == 16 || row == 17 || (row == 27 && unterpunkt == 2))
        st.prueferAnlageWiederkehrend = zues;
    if (row == 22) {
        if (e.pAW == zues)
            st.prueferAnlageWiederkehrend = zues;
        if (st.prueferAnlageWiederkehrend != e.pAW) {
            namespace Text = BegruendungText;
            const Int neu = st.prueferAnlageWiederkehrend;
            entscheidung = {u"wiederkehrende Prüfung der Druckanlage "_s + Text::pruefer(e.pAW).de +
                                u" → "_s + Text::pruefer(neu).de +
                                u": Prüfer der Anlagenteile nach Zeile 143: "_s +
                                Text::pruefer(st.prueferDruckgeraet).de + u" (Nr. 6 Satz 3)"_s,
                            u"recurring plant examination "_s + Text::pruefer(e.pAW).en + u" → "_s +
                                Text::pruefer(neu).en + u": examiner of the parts by row 143: "_s +
                                Text::pruefer(st.prueferDruckgeraet).en + u" (No. 6 sentence 3)"_s};
        }
    }

    // The item's note; 7.3 sets its own above.
    if (row != 3)
        st.besondersAnmerkung = anmerkung(row, unterpunkt, pD, st.sprache);

    if (row == 17) {
        const SprachText hinweis = hinweisSteinhaertekessel();
        st.newNote(hinweis.de, hinweis.en);
    }
    besondersBegruenden(st, row, unterpunkt, vorher, schrittStelle, entscheidung);
    return true;
}

bool beheiztEntscheiden(CalculationState& st) {
    if (st.besondersNr.trimmed() != u"7.14"_s)
        return false;
    const QString unter = st.besondersUnterpunkt.trimmed();
    const int unterpunkt = unter.startsWith(u"c)"_s) ? 0 : unter.startsWith(u"d)"_s) ? 1 : -1;
    if (unterpunkt < 0)
        return false;
    aeusserePruefung714(st, unterpunkt);
    return true;
}

} // namespace Besonders
