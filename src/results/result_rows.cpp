#include "results/result_rows.h"

#include <QStringBuilder>

#include <optional>

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "app/list_provider.h"
#include "app/number_format.h"
#include "app/pruef_codes.h"
#include "classify/ausruestung.h"
#include "questionnaire/classification_rules.h"
#include "questionnaire/einfacher_druckbehaelter.h"
#include "sizing/overheating_rules.h"
#include "special_equipment/special_catalogue.h"
#include "special_equipment/special_rules.h"

using namespace Qt::StringLiterals;

namespace {

// Month counts and table numbers are written as plain integers.
QString zahl(qint64 wert) {
    return QString::number(wert);
}

// The rows are built for every classification (the command-line tool classifies whole registers),
// so each text is built in the current language only and in one piece (operator% of QStringBuilder).
class Zeilen {
public:
    explicit Zeilen(const CalculationState& st) : m_st(st) { m_zeilen.reserve(20); }

    QString t(const QString& deutsch, const QString& englisch) const {
        return m_st.textSprache(deutsch, englisch);
    }

    void ueberschrift(QString wert) {
        m_zeilen.append({u" "_s, std::move(wert), 0xFF000000, m_st.fontSize16, AusgabeZeile::fett});
    }
    void zeile(QString bezeichnung, QString wert, int staerke = AusgabeZeile::normal) {
        m_zeilen.append({std::move(bezeichnung), std::move(wert), 0xFF000000, m_st.fontSize14, staerke});
    }

    QList<AusgabeZeile> ergebnis() { return std::move(m_zeilen); }

private:
    const CalculationState& m_st;
    QList<AusgabeZeile> m_zeilen;
};

// Plant examination: who, when, and the remark of the rules.
QString anlagenpruefung(const CalculationState& st) {
    const bool deutsch = st.sprache == 0;
    QString pruefer;
    const qint64 wiederkehrend = st.prueferAnlageWiederkehrend;
    const bool vorInbetriebnahme =
        st.prueferAnlage == PrueferCode::befaehigtePerson || st.prueferAnlage == PrueferCode::zues;
    if (vorInbetriebnahme && st.fristWap == FristCode::keine) {
        // A Table 12 row that waives only the recurring plant examination keeps the examination before
        // commissioning and after changes requiring examination (Nr. 4) with its examiner.
        const QString wer = st.prueferAnlage == PrueferCode::zues
                                ? (deutsch ? u"ZÜS"_s : u"ZUES"_s)
                                : (deutsch ? u"befähigte Person"_s : u"specially qualified person"_s);
        if (deutsch)
            pruefer = wer % u" vor Inbetriebnahme und nach prüfpflichtigen Änderungen\n"_s %
                      u"wiederkehrende Prüfung der Druckanlage: entfällt "_s % st.bemerkungWap;
        else
            pruefer = wer % u" before initial operation and after changes that require examination\n"_s %
                      u"recurring examination of the pressure system: not applicable "_s % st.bemerkungWap;
    } else if (st.prueferAnlage == PrueferCode::keiner || st.fristWap == FristCode::keine) {
        pruefer = u"-- "_s % st.bemerkungWap;
    } else if ((wiederkehrend == PrueferCode::befaehigtePerson || wiederkehrend == PrueferCode::zues) &&
               wiederkehrend != st.prueferAnlage) {
        // Before commissioning and after changes (Nr. 4) one examiner, recurring (Nr. 5) the other.
        const auto wer = [deutsch](qint64 p) {
            if (p == PrueferCode::zues)
                return deutsch ? u"ZÜS"_s : u"ZUES"_s;
            return deutsch ? u"befähigte Person"_s : u"specially qualified person"_s;
        };
        // Nr. 6 Satz 3: a qualified person examines the plant recurringly only when a qualified person
        // may examine all of its parts recurringly.
        const QString bedingung =
            wiederkehrend == PrueferCode::befaehigtePerson
                ? (deutsch
                       ? u" (wenn alle Anlagenteile der Druckanlage wiederkehrend von einer befähigten "
                         u"Person "
                         u"geprüft werden dürfen, Anhang 2 Abschnitt 4 Nr. 6 Satz 3 BetrSichV)"_s
                       : u" (if a specially qualified person may examine all parts of the pressure system "
                         u"recurringly, Annex 2 Section 4 No. 6 sentence 3 BetrSichV)"_s)
                : QString();
        if (deutsch)
            pruefer = wer(st.prueferAnlage) % u" vor Inbetriebnahme und nach prüfpflichtigen Änderungen\n"_s %
                      wer(wiederkehrend) % u" wiederkehrend, Frist: max. "_s % zahl(st.fristWap) %
                      u" Monate"_s % bedingung % u" "_s % st.bemerkungWap;
        else
            pruefer = wer(st.prueferAnlage) %
                      u" before initial operation and after changes that require examination\n"_s %
                      wer(wiederkehrend) % u" recurring, deadline: max "_s % zahl(st.fristWap) %
                      u" months"_s % bedingung % u" "_s % st.bemerkungWap;
    } else if (st.prueferAnlage == PrueferCode::befaehigtePerson) {
        if (deutsch)
            pruefer =
                u"befähigte Person\n Frist: vor Inbetriebnahme oder nach prüfpflichtigen Änderungen sowie "
                u"wiederkehrend \nFrist: max "_s %
                zahl(st.fristWap) % u" Monate "_s % st.bemerkungWap;
        else
            pruefer =
                u"specially qualified person\ndeadline: before initial operation or changes that require "
                u"testing, as well as recurring \nmax "_s %
                zahl(st.fristWap) % u" months "_s % st.bemerkungWap;
    } else if (st.prueferAnlage == PrueferCode::zues) {
        if (deutsch)
            pruefer =
                u"ZÜS\nvor Inbetriebnahme und prüfpflichtigen Änderungen sowie wiederkehrend Frist: max. "_s %
                zahl(st.fristWap) % u" Monate "_s % st.bemerkungWap;
        else
            pruefer =
                u"ZUES\ndeadline: before initial operation and changes that require examination, as well as "
                u"recurring  max "_s %
                zahl(st.fristWap) % u" months "_s % st.bemerkungWap;
    }
    if (deutsch)
        return u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage "
               u"- bezogen auf dieses Druckgerät: \n"_s %
               pruefer;
    return u"The pressure device with the highest classification in the system is relevant "
           u"- related to this pressure device: \n"_s %
           pruefer;
}

QString aeusserePruefung(const CalculationState& st) {
    const bool deutsch = st.sprache == 0;
    QString pruefer;
    // These two codes name their examiner themselves, whatever prueferDruckgeraet holds.
    if (st.fristWaep == FristCode::bp24Monate)
        pruefer = deutsch ? u"befähigte Person - Frist: max 24 Monate "_s
                          : u"specially qualified person - deadline: max 24 months"_s;
    else if (st.fristWaep == FristCode::zues24Monate)
        pruefer = deutsch ? u"ZÜS - Frist: max 24 Monate "_s : u"ZUES - deadline: max 24 months "_s;
    else if (st.prueferDruckgeraet == PrueferCode::keiner || st.fristWaep == FristCode::keine)
        pruefer = u"--"_s;
    else if (st.prueferDruckgeraet == PrueferCode::befaehigtePerson)
        pruefer = deutsch ? QString(u"befähigte Person - Frist: max: "_s % zahl(st.fristWaep) % u" Monate"_s)
                          : QString(u"specially qualified person - deadline: max "_s % zahl(st.fristWaep) %
                                    u" months"_s);
    else if (st.prueferDruckgeraet == PrueferCode::zues)
        pruefer = deutsch ? QString(u"ZÜS - Frist: max "_s % zahl(st.fristWaep) % u" Monate"_s)
                          : QString(u"ZUES - deadline: max "_s % zahl(st.fristWaep) % u" months"_s);
    else
        pruefer = deutsch ? u"entfällt"_s : u"not applicable"_s;
    return pruefer % st.bemerkungWaep;
}

// The texts in which the internal examination and the strength test differ.
struct PruefTexte {
    QString ohne;      // no examiner or no interval
    QString bpFristDe; // qualified person with interval, before the months
    QString bpFristEn;
    QString zuesFristDe; // ZÜS with interval, before the months
    QString zuesFristEn;
};

// Internal examination and strength test: FristCode::nurBeiAnlass, "only on the occasion named in the
// remark", gives the examiner without months.
QString druckgeraetPruefung(const CalculationState& st, qint64 frist, const QString& bemerkung,
                            const PruefTexte& texte) {
    const bool deutsch = st.sprache == 0;
    if (st.prueferDruckgeraet == PrueferCode::keiner || frist == FristCode::keine)
        return texte.ohne % bemerkung;
    if (st.prueferDruckgeraet == PrueferCode::befaehigtePerson && frist == FristCode::nurBeiAnlass)
        return (deutsch ? u"befähigte Person "_s : u"specially qualified person "_s) % bemerkung;
    if (st.prueferDruckgeraet == PrueferCode::befaehigtePerson)
        return deutsch ? QString(texte.bpFristDe % zahl(frist) % u" Monate "_s % bemerkung)
                       : QString(texte.bpFristEn % zahl(frist) % u" months "_s % bemerkung);
    if (st.prueferDruckgeraet != PrueferCode::zues)
        return deutsch ? u"entfällt"_s : u"not applicable"_s;
    if (frist == FristCode::nurBeiAnlass)
        return (deutsch ? u"ZÜS "_s : u"ZUES "_s) % bemerkung;
    return deutsch ? QString(texte.zuesFristDe % zahl(frist) % u" Monate "_s % bemerkung)
                   : QString(texte.zuesFristEn % zahl(frist) % u" months "_s % bemerkung);
}

QString innerePruefung(const CalculationState& st) {
    return druckgeraetPruefung(st, st.fristWip, st.bemerkungWip,
                               {u"-- "_s, u"befähigte Person - Frist: max "_s,
                                u"specially qualified person - deadline: max "_s, u"ZÜS - Frist: max "_s,
                                u"ZUES - deadline: max "_s});
}

QString festigkeitsPruefung(const CalculationState& st) {
    return druckgeraetPruefung(st, st.fristWfp, st.bemerkungWfp,
                               {u"--  "_s, u"befähigte Person - Frist: max: "_s,
                                u"specially qualified person - deadlilne: max "_s, u"ZÜS - Frist: max: "_s,
                                u"ZUES - deadline: max "_s});
}

// The same item with PS in place of P_B: the same rules and the same special item, so that the
// result can set both outcomes side by side.
CalculationState mitPS(const CalculationState& st) {
    CalculationState ps = st;
    ps.druckPB = 0.0;
    ps.begruendung.setAufzeichnen(false);
    if (ps.listenFeld[1] == 1)
        calculationResult5(ps);
    else
        calculationResult(ps);
    const int row = st.besondersNr == u"0"_s ? 0 : Besonders::zeileFuerNummer(st.besondersNr.trimmed());
    if (row > 0) {
        // The sub-item by its text; an item without sub-items passes its row, as the selection does.
        const QStringList unterpunkte = Besonders::unterpunkte(row, st.sprache);
        const int unterpunkt = unterpunkte.isEmpty() ? row : int(unterpunkte.indexOf(st.besondersUnterpunkt));
        ps.besondersNr = st.besondersNr;
        ps.besondersName = st.besondersName;
        ps.besondersUnterpunkt = st.besondersUnterpunkt;
        Besonders::besondereDruckgerateAbschluss(ps, row, unterpunkt, nullptr);
    }
    return ps;
}

QString fluidgruppeBetrSichV(const CalculationState& st) {
    // Table 7 has no fluid groups: a simple pressure vessel holds air or nitrogen.
    if (st.listenFeld[1] == Geraeteart::einfacherDruckbehaelter)
        return st.einfach.luftStickstoff == 1
                   ? st.textSprache(u"Luft oder Stickstoff (Tabelle 7 ohne Fluidgruppen)"_s,
                                    u"air or nitrogen (Table 7 has no fluid groups)"_s)
                   : u"--"_s;
    const qint64 art7 = st.listenFeld[7];
    if (art7 == 0 || art7 == 1 || art7 == 2)
        return st.textSprache(u"Wasserdampf/ Heißwasser TS>110°C"_s,
                              u"water steam / superheated water TS>110°C"_s);
    if (st.listenFeld[5] != CalculationState::nichtBeantwortet)
        return st.item1Text[5];
    if (st.listenFeld[6] != CalculationState::nichtBeantwortet)
        return st.item1Text[6];
    return st.item1Text[4].isEmpty() ? u"--"_s : st.item1Text[4];
}

// A number with its unit.
QString mitEinheit(double wert, int nachkommastellen, const QString& einheit) {
    return formatFixed(wert, nachkommastellen) % einheit;
}

} // namespace

bool mitBesonderemDruckgeraet(const CalculationState& st) {
    return st.mitBetrSichV && st.besondersNr != u"0"_s;
}

namespace {

// The rows of the item's own numbers, which every item has for itself.
void massZeilen(Zeilen& z, const CalculationState& st) {
    const qint64 art = st.listenFeld[1];
    const bool rohrleitung = art == 2;

    if (art == Geraeteart::einfacherDruckbehaelter)
        z.ueberschrift(z.t(u"Angaben nach der Richtlinie 2014/29/EU (einfache Druckbehälter)"_s,
                           u"Evaluation acc. Directive 2014/29/EU (simple pressure vessels)"_s));
    else if (art == Geraeteart::ortsbeweglich)
        z.ueberschrift(z.t(u"Angaben nach der Richtlinie 2010/35/EU (ortsbewegliche Druckgeräte)"_s,
                           u"Evaluation acc. Directive 2010/35/EU (transportable pressure equipment)"_s));
    else
        z.ueberschrift(
            z.t(u"Angaben nach der Druckgeräterichtlinie 2014/68/EU"_s, u"Evaluation acc. PED 2014/68/EU"_s));
    z.zeile(z.t(u"max. Druck PS"_s, u"max. pressure PS "_s), mitEinheit(st.druckPS, 2, u" bar"_s));
    if (rohrleitung)
        z.zeile(z.t(u"Durchmesser DN "_s, u"diameter DN"_s), mitEinheit(st.volumenDN, 2, u" mm"_s));
    else
        z.zeile(z.t(u"Volumen"_s, u"volume"_s), mitEinheit(st.volumenDN, 2, u" ltr."_s));

    const double produkt = st.druckPS * st.volumenDN;
    const QString produktText =
        mitEinheit(produkt, produkt >= 1000 ? 0 : 2, rohrleitung ? u" bar*mm"_s : u" bar*ltr."_s);
    if (rohrleitung)
        z.zeile(z.t(u"Druckdurchmesserprodukt PS*V"_s, u"pressure-diameter-product PS*DN"_s), produktText);
    else
        z.zeile(z.t(u"Druckinhaltsprodukt PS*V"_s, u"pressure-volume-product PS*V"_s), produktText);
}

// The rows below the numbers. Without P_B below PS they read only what AusgabeZeilenSpeicher::Schluessel
// holds.
void ergebnisZeilen(Zeilen& z, CalculationState& st) {
    const qint64 art = st.listenFeld[1];
    const bool rohrleitung = art == 2;

    QString geraeteart = u"--"_s;
    if (art == 0)
        geraeteart = z.t(u"Druckbehälter"_s, u"pressure vessel"_s);
    else if (art == 1)
        geraeteart =
            z.t(u"überhitzungsgefährdetes Druckgeräte"_s, u"pressure vessel at risk of overheating"_s);
    else if (art == 2)
        geraeteart = z.t(u"Rohrleitung"_s, u"piping"_s);
    else if (art == Geraeteart::einfacherDruckbehaelter)
        geraeteart = z.t(u"einfacher Druckbehälter"_s, u"simple pressure vessel"_s);
    else if (art == Geraeteart::ortsbeweglich)
        geraeteart = z.t(u"ortsbewegliches Druckgerät"_s, u"transportable pressure equipment"_s);
    z.zeile(z.t(u"Druckgeräteart"_s, u"classification of pressure device"_s), geraeteart);

    if (art == Geraeteart::einfacherDruckbehaelter) {
        namespace E = EinfacherDruckbehaelter;
        const double produkt = st.druckPS * st.volumenDN;
        const QList<E::Bedingung> fehlt = E::nichtErfuellt(st);
        QStringList geltung;
        for (E::Bedingung b : fehlt)
            geltung.append(E::nichtErfuelltText(b, st).in(st.sprache));
        z.zeile(z.t(u"Geltungsbereich (Artikel 1 Absatz 1)"_s, u"scope (Article 1(1))"_s),
                fehlt.isEmpty() ? z.t(u"erfüllt"_s, u"met"_s) : geltung.join(u"\n"_s));
        z.zeile(z.t(u"Ergebnis nach der Richtlinie 2014/29/EU"_s, u"result acc. Directive 2014/29/EU"_s),
                fehlt.isEmpty() ? E::ergebnis(E::band(produkt)).in(st.sprache)
                                : z.t(u"kein einfacher Druckbehälter: als Druckbehälter nach der Richtlinie "
                                      u"2014/68/EU einzustufen"_s,
                                      u"not a simple pressure vessel: to be classified as a pressure vessel "
                                      u"under Directive 2014/68/EU"_s),
                AusgabeZeile::fett);
    } else if (art == Geraeteart::ortsbeweglich) {
        z.zeile(z.t(u"Aggregatzustand"_s, u"physical state"_s),
                st.item1Text[2].isEmpty() ? u"--"_s : st.item1Text[2]);
        z.zeile(z.t(u"Bau und Prüfung für die Beförderung"_s, u"construction and inspection for transport"_s),
                z.t(u"Richtlinie 2010/35/EU und Beförderungsvorschriften (ADR/RID, Richtlinie 2008/68/EG); "
                    u"keine Kategorie, kein Diagramm und keine Module der DGRL"_s,
                    u"Directive 2010/35/EU and the transport regulations (ADR/RID, Directive 2008/68/EC); no "
                    u"category, chart or modules of the PED"_s),
                AusgabeZeile::fett);
    }

    if (Geraeteart::ohneDgrl(art)) {
        // The rows of the directive above; the kinds outside 2014/68/EU have no category and chart of it.
    } else if (art == 1)
        z.zeile(z.t(u"Aggregatzustand"_s, u"physical state"_s),
                z.t(u"Wasserdampf/ Heißwasser TS>110°C"_s, u"water steam / superheated water TS>110°C"_s));
    else
        z.zeile(z.t(u"Aggregatzustand"_s, u"physical state"_s),
                st.item1Text[2].isEmpty() ? u"--"_s : st.item1Text[2]);

    if (!Geraeteart::ohneDgrl(art)) {
        if (art != 1)
            z.zeile(z.t(u"Fluidgruppe DGRL"_s, u"fluid group acc. PED"_s),
                    st.item1Text[3].isEmpty() ? u"--"_s : st.item1Text[3]);

        QString kategorie = zahl(st.kategorie);
        if (st.kategorie == -1)
            kategorie = z.t(u"fällt nicht unter die DGRL"_s, u"not in the scope of PED"_s);
        else if (st.kategorie == 0)
            kategorie = z.t(u"gute Ingenieurpraxis"_s, u"sound engineering practice"_s);
        z.zeile(z.t(u"Kategorie nach der DGRL"_s, u"category acc. PED"_s), kategorie, AusgabeZeile::fett);
        z.zeile(z.t(u"Diagramm in der DGRL Anhang 2"_s, u"table acc. PED annex II"_s), zahl(st.diagrammNr));
    }

    if (st.mitBetrSichV) {
        z.ueberschrift(z.t(u"Angaben nach der Betriebssicherheitsverordnung"_s,
                           u"Evaluation acc. Betriebssicherheitsverordnung"_s));
        if (mitBesonderemDruckgeraet(st))
            z.zeile(z.t(u"Besonderes Druckgerät nach BetrSichV Nr. "_s,
                        u"Special pressure devise acc. BetrsichV No."_s),
                    st.besondersNr % u" "_s % st.besondersName % u"\n"_s % st.besondersUnterpunkt);
        z.zeile(
            z.t(u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s, u"Table in Anh. 2 - Abschitt 4 BetrSichV"_s),
            st.tabelleBetrSichV == 0 ? z.t(u"entfällt"_s, u"not applicable"_s) : zahl(st.tabelleBetrSichV));
        // The examinations below were assigned with P_B, the directive's rows above with PS.
        if (st.mitPB()) {
            z.zeile(z.t(u"zulässiger Betriebsdruck P_B"_s, u"permissible operating pressure P_B"_s),
                    mitEinheit(st.druckPB, 2, u" bar"_s) +
                        z.t(u" (statt PS, Nr. 2.4)"_s, u" (instead of PS, No. 2.4)"_s));
            const double produktPB = st.druckPB * st.volumenDN;
            const QString text =
                mitEinheit(produktPB, produktPB >= 1000 ? 0 : 2, rohrleitung ? u" bar*mm"_s : u" bar*ltr."_s);
            z.zeile(rohrleitung
                        ? z.t(u"Druckdurchmesserprodukt P_B*DN"_s, u"pressure-diameter-product P_B*DN"_s)
                        : z.t(u"Druckinhaltsprodukt P_B*V"_s, u"pressure-volume-product P_B*V"_s),
                    text);
        }
        z.zeile(z.t(u"Fluidgruppe BetrSichV"_s, u"fluid group acc. BetrSichV"_s), fluidgruppeBetrSichV(st));

        // With P_B the same item is also examined by the rules with PS: the examinations that P_B
        // decided (those that differ) are marked, and both outcomes follow one another.
        // The remark of the general vessel rules on the external examination, for either outcome.
        const auto nurBeheizt = [&st, art](CalculationState& s) {
            if (art == 0 && s.prueferDruckgeraet > PrueferCode::keiner && s.besondersNr == u"0"_s)
                s.bemerkungWaep = bemerkungNurBeheizt().in(st.sprache);
        };
        std::optional<CalculationState> ps;
        if (st.mitPB()) {
            ps = mitPS(st);
            nurBeheizt(*ps);
        }
        const auto markiert = [&](QString mitPB, const auto& text) {
            if (ps && mitPB != text(*ps))
                return z.t(u"nach P_B: "_s, u"by P_B: "_s) + mitPB;
            return mitPB;
        };
        z.zeile(z.t(u"Anlagenprüfung"_s, u"plant examination"_s),
                markiert(anlagenpruefung(st), anlagenpruefung));

        // The remark of the general vessel rules is replaced for good: the report printed later and
        // every further build show the same text.
        nurBeheizt(st);
        z.zeile(z.t(u"Äußere Prüfung"_s, u"outer examination"_s),
                markiert(aeusserePruefung(st), aeusserePruefung));

        z.zeile(z.t(u"Innere Prüfung"_s, u"Inner examination"_s),
                markiert(innerePruefung(st), innerePruefung));
        z.zeile(z.t(u"Festigkeitsprüfung"_s, u"Strength test"_s),
                markiert(festigkeitsPruefung(st), festigkeitsPruefung));

        if (ps) {
            const QString druck = mitEinheit(st.druckPS, 2, u" bar"_s);
            z.ueberschrift(z.t(u"Vergleich: mit PS = "_s + druck + u" statt P_B"_s,
                               u"Comparison: with PS = "_s + druck + u" instead of P_B"_s));
            z.zeile(z.t(u"Tabelle mit PS"_s, u"table with PS"_s),
                    ps->tabelleBetrSichV == 0 ? z.t(u"entfällt"_s, u"not applicable"_s)
                                              : zahl(ps->tabelleBetrSichV));
            z.zeile(z.t(u"Anlagenprüfung mit PS"_s, u"plant examination with PS"_s), anlagenpruefung(*ps));
            z.zeile(z.t(u"Äußere Prüfung mit PS"_s, u"outer examination with PS"_s), aeusserePruefung(*ps));
            z.zeile(z.t(u"Innere Prüfung mit PS"_s, u"inner examination with PS"_s), innerePruefung(*ps));
            z.zeile(z.t(u"Festigkeitsprüfung mit PS"_s, u"strength test with PS"_s),
                    festigkeitsPruefung(*ps));
        }
    }

    // German notes at index 0, English at 1; any language other than German reads the English ones.
    const qsizetype sprachIndex = st.sprache == 0 ? 0 : 1;
    if (sprachIndex < st.datanote1.size())
        z.zeile(z.t(u"Bemerkungen"_s, u"Remarks"_s), st.datanote1[sprachIndex]);
}

} // namespace

QList<AusgabeZeile> generateAusgabeDaten(CalculationState& st) {
    if (st.ausruestung && Ausruestung::istAusruestung(st.listenFeld.value(1)))
        return Ausruestung::zeilen(*st.ausruestung, st.sprache, st.fontSize14, st.fontSize16,
                                   st.mitBetrSichV);
    Zeilen z(st);
    massZeilen(z, st);
    ergebnisZeilen(z, st);
    return z.ergebnis();
}

// The numbers only: results that differ in their texts alone are few, and the comparison tells them
// apart.
size_t qHash(const AusgabeZeilenSpeicher::Schluessel& s, size_t seed) {
    return qHashMulti(seed, s.sprache, s.art, s.frage5, s.frage6, s.frage7, s.kategorie, s.diagrammNr,
                      s.tabelleBetrSichV, s.prueferAnlage, s.prueferAnlageWiederkehrend, s.prueferDruckgeraet,
                      s.fristWap, s.fristWaep, s.fristWip, s.fristWfp, s.datanote1.size());
}

QList<AusgabeZeile> AusgabeZeilenSpeicher::zeilen(CalculationState& st) {
    // A simple pressure vessel's rows also read its scope answers and PS·V, an accessory's come from its
    // own result: neither is held by the key.
    if (st.mitPB() || st.listenFeld[1] == Geraeteart::einfacherDruckbehaelter ||
        (st.ausruestung && Ausruestung::istAusruestung(st.listenFeld.value(1))))
        return generateAusgabeDaten(st);
    const Schluessel schluessel{st.sprache,
                                st.mitBetrSichV,
                                st.fontSize14,
                                st.fontSize16,
                                st.listenFeld[1],
                                st.listenFeld[5],
                                st.listenFeld[6],
                                st.listenFeld[7],
                                {st.item1Text.value(2), st.item1Text.value(3), st.item1Text.value(4),
                                 st.item1Text.value(5), st.item1Text.value(6)},
                                st.kategorie,
                                st.diagrammNr,
                                st.tabelleBetrSichV,
                                st.besondersNr,
                                st.besondersName,
                                st.besondersUnterpunkt,
                                st.prueferAnlage,
                                st.prueferAnlageWiederkehrend,
                                st.prueferDruckgeraet,
                                st.fristWap,
                                st.fristWaep,
                                st.fristWip,
                                st.fristWfp,
                                st.bemerkungWap,
                                st.bemerkungWaep,
                                st.bemerkungWip,
                                st.bemerkungWfp,
                                st.datanote1};
    Zeilen z(st);
    massZeilen(z, st);
    QList<AusgabeZeile> zeilen = z.ergebnis();
    auto treffer = m_eintraege.constFind(schluessel);
    if (treffer == m_eintraege.cend()) {
        // A register has a few dozen distinct results; one with many more (notes naming each
        // item's fluid and TS) starts again rather than grow.
        if (m_eintraege.size() >= 512)
            m_eintraege.clear();
        Zeilen rest(st);
        ergebnisZeilen(rest, st);
        treffer = m_eintraege.insert(schluessel, Eintrag{rest.ergebnis(), st.bemerkungWaep});
    }
    zeilen.append(treffer->zeilen);
    st.bemerkungWaep = treffer->bemerkungWaep;
    return zeilen;
}

void ergebnisVerlassen(CalculationState& st, ListProvider& historie) {
    st.headerDatenGesetzt = false;
    // The dates belong to the calculation being left (also when the next one comes from a register).
    st.pruefTermine = PruefTerminEingaben();
    historie.clearHistorie();
    st.neuStartGewuenscht = true;
}
