#include "classify/klassifizierung.h"

#include "app/geraete_art.h"
#include "app/list_provider.h"
#include "classify/ausruestung.h"
#include "fluid/fluid_einstufung.h"
#include "questionnaire/geltungsbereich_flow.h"
#include "questionnaire/questionnaire_flow.h"
#include "results/result_rows.h"
#include "sizing/sizing_flow.h"
#include "special_equipment/special_catalogue.h"
#include "special_equipment/special_selection.h"

using namespace Qt::StringLiterals;

namespace {

struct Frage {
    QString name;   // in the user's terms
    QString nameDe; // the same in German
    QString option; // the option that answers it
    QString werte;
};

Frage frageFuer(int q) {
    switch (q) {
    case 1:
        return {u"kind of equipment"_s, u"Art des Druckgeräts"_s, u"kind"_s, Geraeteart::namenListe(u"|")};
    case 2:
        return {u"physical state"_s, u"Aggregatzustand"_s, u"state"_s, u"gas|liquid"_s};
    case 3:
        return {u"fluid group"_s, u"Fluidgruppe"_s, u"group"_s, u"1|2"_s};
    case 4:
        return {u"BetrSichV fluid group"_s, u"Fluidgruppe BetrSichV"_s, u"betrsichv-group"_s, u"1|2"_s};
    case 5:
        return {u"danger characteristics of the gas"_s, u"Gefährlichkeitsmerkmale des Gases"_s,
                u"gas-hazard"_s, u"0..3"_s};
    case 6:
        return {u"hazard characteristics of the liquid"_s, u"Gefährlichkeitsmerkmale der Flüssigkeit"_s,
                u"liquid-hazard"_s, u"0..2"_s};
    case 8:
        return {u"temperature above 350 °C"_s, u"Temperatur über 350 °C"_s, u"above-350"_s, u"yes|no"_s};
    default:
        return {u"unstable gas"_s, u"instabiles Gas"_s, u"unstable"_s, u"yes|no"_s};
    }
}

} // namespace

// q is the questionnaire's own question number. An empty result means that the answer was not
// given or that the number has no field here; klassifiziere reports both as a missing answer.
std::optional<int> antwortAufFrage(const GeraetAnfrage& a, int q) {
    switch (q) {
    case 1:
        return a.art;
    case 2:
        return a.zustand;
    case 3:
        return a.gruppe;
    case 4:
        return a.betrSichVGruppe;
    case 5:
        return a.gasGefahr;
    case 6:
        return a.fluessigGefahr;
    case 8:
        return a.ueber350;
    case 9:
    case 11:
        return a.instabil;
    default:
        return std::nullopt;
    }
}

namespace {

Meldung fehlendeAntwort(int q) {
    const Frage f = frageFuer(q);
    return Meldung(Meldung::Code::frageFehlt, {f.option, f.werte, f.name, f.nameDe});
}

Meldung fehlendeZahl(const QString& option, const QString& groesse) {
    return Meldung(Meldung::Code::abmessungFehlt, {option, groesse});
}

// The special-equipment screen: the item, then its sub-item when it has some.
Meldung besonderesDruckgeraetWaehlen(CalculationState& st, ListProvider& historie, const GeraetAnfrage& a) {
    BesonderesDruckgeraetAuswahl auswahl(st, historie);
    auswahl.listeBesonderesDruckgeraet();
    auswahl.liste0();
    // Only an error message names the offered items.
    const auto angeboten = [&] {
        QStringList nummern;
        for (int row : Besonders::angeboteneZeilen(st.tabelleBetrSichV, st.listenFeld.value(1)))
            nummern.append(row == 0 ? u"none"_s : Besonders::katalog().at(row).nr.trimmed());
        return nummern;
    };
    const QString tabelle = QString::number(st.tabelleBetrSichV);
    if (a.besonders.isEmpty())
        return Meldung(Meldung::Code::besondersFehlt, {u"special"_s, angeboten().join(u"|"_s), tabelle});
    const QString nummer = a.besonders == u"none"_s ? u"0"_s : a.besonders;
    auto folge = auswahl.waehleNummer(nummer);
    if (folge == BesonderesDruckgeraetAuswahl::Folge::Ungueltig)
        return Meldung(Meldung::Code::besondersNichtAngeboten,
                       {u"special"_s, a.besonders, tabelle, angeboten().join(u", "_s)});
    if (folge == BesonderesDruckgeraetAuswahl::Folge::Unterpunkte) {
        const int row = Besonders::zeileFuerNummer(nummer);
        QStringList buchstaben;
        const QStringList texte = Besonders::unterpunkte(row, st.sprache);
        for (int i : Besonders::angeboteneUnterpunkte(row, st.tabelleBetrSichV))
            buchstaben.append(texte.at(i).trimmed().left(1));
        if (a.unterpunkt.isEmpty())
            return Meldung(Meldung::Code::unterpunktFehlt, {u"sub"_s, buchstaben.join(u"|"_s), a.besonders});
        folge = auswahl.waehleUnterpunkt(a.unterpunkt.at(0));
        if (folge == BesonderesDruckgeraetAuswahl::Folge::Ungueltig)
            return Meldung(Meldung::Code::unterpunktFalsch,
                           {u"sub"_s, a.unterpunkt, a.besonders, buchstaben.join(u", "_s)});
    }
    // 7.3 c) asks about the heat-transfer medium; without an answer its preset stands, as in the window.
    if (folge == BesonderesDruckgeraetAuswahl::Folge::Frage)
        auswahl.waehleAntwort(a.gefaehrlichesMedium.value_or(auswahl.voreinstellung()) == 1);
    return Meldung();
}

// The scope screen of a simple pressure vessel, answered from the request: the conditions of Article
// 1(1) of Directive 2014/29/EU one after the other, the working temperatures as numbers.
Meldung geltungsbereichBeantworten(CalculationState& st, ListProvider& historie, const GeraetAnfrage& a,
                                   GeltungsbereichFlow::Folge& folge) {
    GeltungsbereichFlow flow(st, historie);
    struct Antwort {
        const std::optional<int>& wert;
        bool jaNein;
        Frage frage;
    };
    const Antwort antworten[] = {
        {a.serie, true, {u"manufactured in series"_s, u"in Serie hergestellt"_s, u"series"_s, u"yes|no"_s}},
        {a.luftStickstoff,
         true,
         {u"air or nitrogen, not fired"_s, u"Luft oder Stickstoff, nicht befeuert"_s, u"air-nitrogen"_s,
          u"yes|no"_s}},
        {a.geschweisst, true, {u"welded"_s, u"geschweißt"_s, u"welded"_s, u"yes|no"_s}},
        {a.werkstoff, false, {u"material"_s, u"Werkstoff"_s, u"material"_s, u"steel|aluminium|other"_s}},
        {a.form, true, {u"shape"_s, u"Form"_s, u"shape"_s, u"yes|no"_s}},
    };
    const Antwort ausschluss = {a.ausgenommen,
                                true,
                                {u"excluded by Article 1(2)"_s, u"ausgenommen nach Artikel 1 Absatz 2"_s,
                                 u"excluded"_s, u"yes|no"_s}};
    for (const Antwort& x : antworten) {
        if (!x.wert)
            return Meldung(Meldung::Code::frageFehlt,
                           {x.frage.option, x.frage.werte, x.frage.name, x.frage.nameDe});
        // A yes/no answer is stored 1 yes; the question's option 0 is yes.
        folge = flow.waehle(x.jaNein ? (*x.wert == 1 ? 0 : 1) : *x.wert);
    }
    // Asked the other way round: excluded = yes fails the condition, whose option 0 is "no exclusion".
    if (!ausschluss.wert)
        return Meldung(Meldung::Code::frageFehlt, {ausschluss.frage.option, ausschluss.frage.werte,
                                                   ausschluss.frage.name, ausschluss.frage.nameDe});
    folge = flow.waehle(*ausschluss.wert == 1 ? 1 : 0);
    // The window's band where the numbers are not given.
    if (!a.tMin && !a.tMax && a.temperaturBand) {
        folge = flow.waehle(*a.temperaturBand);
        return Meldung();
    }
    if (!a.tMin)
        return Meldung(Meldung::Code::frageFehlt, {u"temp-min"_s, u"°C"_s, u"minimum working temperature"_s,
                                                   u"niedrigste Betriebstemperatur"_s});
    if (!a.tMax)
        return Meldung(Meldung::Code::frageFehlt, {u"temp-max"_s, u"°C"_s, u"maximum working temperature"_s,
                                                   u"höchste Betriebstemperatur"_s});
    folge = flow.temperaturen(*a.tMin, *a.tMax);
    return Meldung();
}

// The fluid list as this process reads it: once, so that a register of many lines does not read
// the user's list again for every line.
const FluidListe& fluidListe() {
    static const FluidListe liste = FluidListen::alle();
    return liste;
}

// The notes in both languages. They are added in pairs, so entry i of de and entry i of en belong
// together; klassifiziere relies on the equal lengths when it copies them.
struct FluidHinweise {
    QStringList de;
    QStringList en;
};

// Fills the fluid answers that the request does not give from the fluid list; an answer given as
// well wins, and where it differs the note says so. Returns the error or no message.
Meldung fluidAntworten(GeraetAnfrage& a, FluidHinweise& notizen) {
    const QList<FluidEintrag> treffer = FluidListen::suche(fluidListe().eintraege, a.fluid);
    if (treffer.isEmpty())
        return Meldung(Meldung::Code::fluidUnbekannt, {u"fluid"_s, textImFehler(a.fluid)});
    if (treffer.size() > 1) {
        QStringList ids;
        for (const FluidEintrag& e : treffer)
            ids.append(e.id);
        return Meldung(Meldung::Code::fluidMehrdeutig, {u"fluid"_s, textImFehler(a.fluid),
                                                        QString::number(treffer.size()), ids.join(u", "_s)});
    }
    const FluidEintrag& f = treffer.first();
    const FluidAbleitung d = FluidEinstufung::leite(f, a.ts);
    const auto uebernimm = [&](std::optional<int>& gegeben, const std::optional<int>& abgeleitet,
                               const FluidGrund& grund, const QString& option, auto wert) {
        if (!abgeleitet)
            return;
        if (!gegeben) {
            gegeben = abgeleitet;
            return;
        }
        if (*gegeben != *abgeleitet) {
            notizen.de.append(u"--%1 %2 angegeben; die Fluidliste ergibt %3: %4"_s.arg(
                option, wert(*gegeben), wert(*abgeleitet), grund.de));
            notizen.en.append(u"--%1 %2 given; the fluid list gives %3: %4"_s.arg(
                option, wert(*gegeben), wert(*abgeleitet), grund.en));
        }
    };
    const auto gruppe = [](int i) { return QString::number(i + 1); };
    const auto zahl = [](int i) { return QString::number(i); };
    uebernimm(a.zustand, d.zustand, d.zustandGrund, u"state"_s,
              [](int i) { return i == 0 ? u"gas"_s : u"liquid"_s; });
    uebernimm(a.gruppe, d.gruppe, d.gruppeGrund, u"group"_s, gruppe);
    uebernimm(a.betrSichVGruppe, d.betrSichVGruppe, d.betrSichVGrund, u"betrsichv-group"_s, gruppe);
    uebernimm(a.gasGefahr, d.gasGefahr, d.gasGefahrGrund, u"gas-hazard"_s, zahl);
    uebernimm(a.fluessigGefahr, d.fluessigGefahr, d.fluessigGefahrGrund, u"liquid-hazard"_s, zahl);
    std::optional<int> instabil;
    if (d.instabil)
        instabil = *d.instabil ? 1 : 0;
    uebernimm(a.instabil, instabil, d.instabilGrund, u"unstable"_s,
              [](int i) { return i == 1 ? u"yes"_s : u"no"_s; });
    const QString cas = f.cas.isEmpty() ? QString() : u" (CAS "_s + f.cas + u")"_s;
    const QString tsDe = a.ts ? u", TS "_s + FluidEinstufung::temperatur(*a.ts, 0) : QString();
    const QString tsEn = a.ts ? u", TS "_s + FluidEinstufung::temperatur(*a.ts, 1) : QString();
    notizen.de.prepend(u"Fluid: "_s + f.nameDe + cas + tsDe + u"; Einstufung: "_s + d.quelle.de +
                       u". Die Einstufung ist mit dem Sicherheitsdatenblatt des Lieferanten zu prüfen."_s);
    notizen.en.prepend(u"Fluid: "_s + f.nameEn + cas + tsEn + u"; classification: "_s + d.quelle.en +
                       u". The classification must be checked against the supplier's safety data sheet."_s);
    return Meldung();
}

} // namespace

GeraetAnfrage mitFluidAntworten(const GeraetAnfrage& anfrage) {
    // Works on a copy, so that an error can return the request untouched. The error text and the
    // notes are dropped here; klassifiziere derives them again and reports them.
    GeraetAnfrage a = anfrage;
    if (a.fluid.trimmed().isEmpty())
        return a;
    FluidHinweise notizen;
    if (!fluidAntworten(a, notizen).isEmpty())
        return anfrage;
    return a;
}

Klassifizierung klassifiziere(const GeraetAnfrage& a) {
    return klassifiziere(a, Pruefplan::Lauf::heute());
}

Klassifizierung klassifiziere(const GeraetAnfrage& anfrage, const Pruefplan::Lauf& lauf,
                              bool mitBegruendung) {
    Klassifizierer klassifizierer;
    return klassifizierer.klassifiziere(anfrage, lauf, mitBegruendung);
}

Klassifizierer::Klassifizierer()
    : m_historie(std::make_unique<ListProvider>()), m_zeilen(std::make_unique<AusgabeZeilenSpeicher>()) {}

Klassifizierer::~Klassifizierer() = default;

// The state as a fresh calculation has it once the questionnaire was built the first time: the
// new-calculation reset done, the catalogue published in the language, question 1 on screen.
const Klassifizierer::Vorlage& Klassifizierer::vorlage(qint64 sprache, bool mitBetrSichV,
                                                       bool mitBegruendung) {
    for (const Vorlage& v : std::as_const(m_vorlagen))
        if (v.sprache == sprache && v.mitBetrSichV == mitBetrSichV && v.mitBegruendung == mitBegruendung)
            return v;
    Vorlage v{sprache, mitBetrSichV, mitBegruendung, {}};
    CalculationState& st = v.leer.st;
    st.begruendung.setAufzeichnen(mitBegruendung);
    st.sprache = sprache;
    st.mitBetrSichV = mitBetrSichV;
    if (!mitBetrSichV)
        st.iconBetrsichv[0] = CalculationState::iconRadioUnchecked;
    // The result rows read the sizes the start screen stores; take those of the default window.
    st.fontSizesSetzen(1000);
    st.neuStartGewuenscht = true;
    ListProvider historie;
    QuestionnaireFlow fragen(st, historie);
    fragen.setRueckschritteMerken(false);
    fragen.aufbauen();
    m_vorlagen.append(std::move(v));
    return m_vorlagen.constLast();
}

const Klassifizierung& Klassifizierer::klassifiziere(const GeraetAnfrage& anfrage,
                                                     const Pruefplan::Lauf& lauf, bool mitBegruendung) {
    Klassifizierung& k = m_k;
    // The accessories of Directive 2014/68/EU are classified by Annex II points 2 and 3, not by the
    // questionnaire.
    if (Ausruestung::istAusruestung(anfrage.art)) {
        k = Ausruestung::klassifizierung(anfrage, lauf);
        return k;
    }
    GeraetAnfrage a = anfrage;
    FluidHinweise fluidNotizen;
    if (!a.fluid.trimmed().isEmpty()) {
        Meldung fehler = fluidAntworten(a, fluidNotizen);
        if (!fehler.isEmpty()) {
            // Refused before any question: no state of a calculation.
            k = Klassifizierung();
            k.fehler = std::move(fehler);
            return k;
        }
    }
    // Assigned, not rebuilt: the lists of the state are shared with the template until written.
    k = vorlage(a.sprache, a.mitBetrSichV, mitBegruendung).leer;
    k.stichtag = lauf.stichtag;
    CalculationState& st = k.st;

    ListProvider& historie = *m_historie;
    historie.clearHistorie();
    // A new questionnaire on the template: its build finds the reset done and question 1 set up.
    QuestionnaireFlow fragen(st, historie);
    fragen.setRueckschritteMerken(false);
    fragen.aufbauen();
    // After the new-calculation reset: the heated answer is the calculation's, as the dates screen
    // keeps it, so that the rules decide with it (Table 12, 7.14 c) and d)) and every output reads
    // that one decision.
    st.pruefTermine.beheizt = a.plan.beheizt;

    using Next = QuestionnaireFlow::NextScreen;
    bool fertig = false;
    // Every path through the questions ends within a handful of answers; the bound only guards
    // against a flow that would not end.
    for (int schritt = 0; schritt < 32 && !fertig && k.fehler.isEmpty(); ++schritt) {
        const int q = fragen.aktuelleListe;
        const std::optional<int> antwort = antwortAufFrage(a, q);
        if (!antwort) {
            k.fehler = fehlendeAntwort(q);
            break;
        }
        const QList<Next> folgen = fragen.selectNew(*antwort);
        for (Next folge : folgen) {
            if (folge == Next::sizing) {
                const bool rohr = !Geraeteart::mitVolumen(st.listenFeld[1]);
                const QString zahlText = rohr ? a.dnText : a.volumenText;
                if (a.psText.isEmpty()) {
                    k.fehler = fehlendeZahl(u"ps"_s, u"PS"_s);
                    break;
                }
                if (zahlText.isEmpty()) {
                    k.fehler = rohr ? fehlendeZahl(u"dn"_s, u"DN"_s) : fehlendeZahl(u"volume"_s, u"V"_s);
                    break;
                }
                const auto weiter = SizingFlow::vorwaerts(st, historie, a.psText, zahlText, a.pbText);
                if (weiter.pbInvalid) {
                    k.fehler = Meldung(Meldung::Code::pbAbgelehnt,
                                       {u"pb"_s, textImFehler(a.pbText), textImFehler(a.psText)});
                } else if (weiter.weiter == SizingFlow::Weiter::Bleiben) {
                    k.fehler = Meldung(Meldung::Code::abmessungenAbgelehnt,
                                       {a.psText, rohr ? u"DN"_s : u"V"_s, zahlText});
                } else if (weiter.weiter == SizingFlow::Weiter::BesonderesDruckgeraet) {
                    k.fehler = besonderesDruckgeraetWaehlen(st, historie, a);
                    fertig = true;
                } else if (weiter.weiter == SizingFlow::Weiter::Ergebnis) {
                    fertig = true;
                } else if (weiter.weiter == SizingFlow::Weiter::Geltungsbereich) {
                    // Outside the scope the result says so (the window offers 2014/68/EU instead).
                    auto folge = GeltungsbereichFlow::Folge::naechsteFrage;
                    k.fehler = geltungsbereichBeantworten(st, historie, a, folge);
                    if (k.fehler.isEmpty() && folge == GeltungsbereichFlow::Folge::besonderesDruckgeraet)
                        k.fehler = besonderesDruckgeraetWaehlen(st, historie, a);
                    fertig = true;
                }
            } else if (folge == Next::specialEquipment) {
                k.fehler = besonderesDruckgeraetWaehlen(st, historie, a);
                fertig = true;
            } else if (folge == Next::result) {
                fertig = true;
            }
            if (fertig || !k.fehler.isEmpty())
                break;
        }
        // The questionnaire is rebuilt after every answer (and when the sizing screen closes).
        if (!fertig && k.fehler.isEmpty())
            fragen.aufbauen();
    }
    if (k.fehler.isEmpty() && !fertig)
        k.fehler = Meldung(Meldung::Code::keinErgebnis);
    k.historie = historie.historie();
    if (!k.fehler.isEmpty())
        return k;
    // After the flow: the new-calculation reset at its start empties the notes.
    for (qsizetype i = 0; i < fluidNotizen.de.size(); ++i)
        st.newNote(fluidNotizen.de.at(i), fluidNotizen.en.at(i));
    k.zeilen = m_zeilen->zeilen(st);
    if (st.datanote1.size() == 2)
        k.notizen = st.datanote1.at(st.sprache == 0 ? 0 : 1);
    // After the rows: they may set the external examination's remark that the planner reads.
    Pruefplan::Plan plan = Pruefplan::plane(st, a.plan, lauf);
    k.fehler = plan.fehler;
    k.pruefplan = std::move(plan.eintraege);
    const auto ergebnis = [](const CalculationState& s) {
        return Klassifizierung::BetrSichVErgebnis{
            s.tabelleBetrSichV, s.prueferAnlage, s.prueferDruckgeraet, s.prueferAnlageWiederkehrend,
            s.fristWap,         s.fristWaep,     s.fristWip,           s.fristWfp};
    };
    k.ohnePb = ergebnis(st);
    // The same item with PS, for the comparison; its plan and reasoning are not needed.
    if (k.fehler.isEmpty() && st.mitPB()) {
        GeraetAnfrage mitPS = anfrage;
        mitPS.pbText.clear();
        mitPS.plan = Pruefplan::Angaben();
        mitPS.plan.beheizt = anfrage.plan.beheizt; // the heated vessel stays heated with PS
        if (!m_vergleich)
            m_vergleich = std::make_unique<Klassifizierer>();
        const Klassifizierung& vergleich = m_vergleich->klassifiziere(mitPS, lauf, false);
        if (vergleich.fehler.isEmpty())
            k.ohnePb = ergebnis(vergleich.st);
    }
    return k;
}
