#include "classify/register_angaben.h"

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "classify/anfrage.h"
#include "classify/ausruestung.h"
#include "classify/klassifizierung.h"

using namespace Qt::StringLiterals;

namespace RegisterAngaben {

namespace {

// A number as the sizing screen takes it: at most two decimals, a decimal point.
QString zahl(double wert) {
    QString text = QString::number(wert, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text;
}

// The answer of question q as the option's value, or empty when it holds none.
QString antwort(const CalculationState& st, int q) {
    const qint64 i = st.listenFeld.value(q, CalculationState::nichtBeantwortet);
    const auto aus = [i](std::initializer_list<const char16_t*> werte) {
        return i >= 0 && i < qint64(werte.size()) ? QString::fromUtf16(*(werte.begin() + i)) : QString();
    };
    switch (q) {
    case 1:
        return Geraeteart::name(i);
    case 2:
        return aus({u"gas", u"liquid"});
    case 3:
    case 4:
        return aus({u"1", u"2"});
    case 5:
        return aus({u"0", u"1", u"2", u"3"});
    case 6:
        return aus({u"0", u"1", u"2"});
    default:
        return aus({u"no", u"yes"});
    }
}

} // namespace

bool gleichesErgebnis(const CalculationState& a, const CalculationState& b) {
    return a.kategorie == b.kategorie && a.diagrammNr == b.diagrammNr &&
           a.tabelleBetrSichV == b.tabelleBetrSichV && a.prueferAnlage == b.prueferAnlage &&
           a.prueferDruckgeraet == b.prueferDruckgeraet &&
           a.prueferAnlageWiederkehrend == b.prueferAnlageWiederkehrend && a.fristWap == b.fristWap &&
           a.fristWaep == b.fristWaep && a.fristWip == b.fristWip && a.fristWfp == b.fristWfp &&
           a.besondersNr.trimmed() == b.besondersNr.trimmed() &&
           a.besondersUnterpunkt.trimmed() == b.besondersUnterpunkt.trimmed() &&
           a.mitBetrSichV == b.mitBetrSichV && a.druckPS == b.druckPS && a.druckPB == b.druckPB &&
           a.volumenDN == b.volumenDN;
}

bool istAntwortSpalte(const QString& spalte) {
    switch (angabeArt(spalte)) {
    case AngabeArt::kind:
    case AngabeArt::state:
    case AngabeArt::group:
    case AngabeArt::betrSichVGroup:
    case AngabeArt::gasHazard:
    case AngabeArt::liquidHazard:
    case AngabeArt::unstable:
    case AngabeArt::above350:
    case AngabeArt::ps:
    case AngabeArt::pb:
    case AngabeArt::volume:
    case AngabeArt::dn:
    case AngabeArt::special:
    case AngabeArt::sub:
    case AngabeArt::hazardousMedium:
    case AngabeArt::protectedCategory:
    case AngabeArt::noBetrSichV:
    case AngabeArt::series:
    case AngabeArt::airNitrogen:
    case AngabeArt::welded:
    case AngabeArt::material:
    case AngabeArt::shape:
    case AngabeArt::excluded:
    case AngabeArt::tempMin:
    case AngabeArt::tempMax:
    case AngabeArt::tempBand:
        return true;
    default:
        return false;
    }
}

Ergebnis aus(const CalculationState& st) {
    Ergebnis e;
    Zellen zellen;
    const auto setze = [&zellen](const QString& spalte, const QString& text) {
        if (!text.isEmpty())
            zellen.append({spalte, text});
    };
    // An accessory of 2014/68/EU: its own answers (classify/ausruestung.h).
    const bool zubehoer = st.ausruestung && Ausruestung::istAusruestung(st.listenFeld.value(1));
    if (zubehoer)
        zellen = Ausruestung::registerZellen(*st.ausruestung, st.mitBetrSichV);
    else
        setze(u"kind"_s, antwort(st, 1));
    if (!zubehoer) {
        setze(u"state"_s, antwort(st, 2));
        setze(u"group"_s, antwort(st, 3));
        setze(u"betrsichv-group"_s, antwort(st, 4));
        setze(u"gas-hazard"_s, antwort(st, 5));
        setze(u"liquid-hazard"_s, antwort(st, 6));
        // Vessels ask it as question 11, piping as question 9.
        const QString instabil = antwort(st, 11);
        setze(u"unstable"_s, instabil.isEmpty() ? antwort(st, 9) : instabil);
        setze(u"above-350"_s, antwort(st, 8));
        // The scope of Directive 2014/29/EU of a simple pressure vessel.
        if (st.listenFeld.value(1, CalculationState::nichtBeantwortet) ==
            Geraeteart::einfacherDruckbehaelter) {
            const CalculationState::EinfacherBehaelter& e = st.einfach;
            const auto jaNein = [](qint64 w) { return w == 1 ? u"yes"_s : w == 0 ? u"no"_s : QString(); };
            setze(u"series"_s, jaNein(e.serie));
            setze(u"air-nitrogen"_s, jaNein(e.luftStickstoff));
            setze(u"welded"_s, jaNein(e.geschweisst));
            const QStringList werkstoffe = {u"steel"_s, u"aluminium"_s, u"other"_s};
            setze(u"material"_s, werkstoffe.value(int(e.werkstoff)));
            setze(u"shape"_s, jaNein(e.form));
            setze(u"excluded"_s, e.keinAusschluss == 1   ? u"no"_s
                                 : e.keinAusschluss == 0 ? u"yes"_s
                                                         : QString());
            if (e.tMin && e.tMax) {
                setze(u"temp-min"_s, zahl(*e.tMin));
                setze(u"temp-max"_s, zahl(*e.tMax));
            } else {
                const QStringList baender = {u"100"_s, u"300"_s, u"outside"_s};
                setze(u"temp-band"_s, baender.value(int(e.temperatur)));
            }
        }
        if (st.druckPS > 0)
            setze(u"ps"_s, zahl(st.druckPS));
        if (st.druckPB > 0)
            setze(u"pb"_s, zahl(st.druckPB));
        if (st.volumenDN > 0)
            setze(Geraeteart::mitVolumen(st.listenFeld.value(1, CalculationState::nichtBeantwortet))
                      ? u"volume"_s
                      : u"dn"_s,
                  zahl(st.volumenDN));
        const QString nr = st.besondersNr.trimmed();
        setze(u"special"_s, nr.isEmpty() || nr == u"0"_s ? u"none"_s : nr);
        setze(u"sub"_s, st.besondersUnterpunkt.trimmed().left(1).toLower());
        if (st.waermetraegerGefaehrlich == 0 || st.waermetraegerGefaehrlich == 1)
            setze(u"hazardous-medium"_s, st.waermetraegerGefaehrlich == 1 ? u"yes"_s : u"no"_s);
        if (!st.mitBetrSichV)
            setze(u"no-betrsichv"_s, u"yes"_s);
    }

    GeraetAnfrage anfrage;
    anfrage.sprache = int(st.sprache);
    const auto anfrageAus = [&anfrage](const Zellen& z) {
        GeraetAnfrage a;
        a.sprache = anfrage.sprache;
        for (const auto& [spalte, text] : z)
            if (const Meldung f = setzeAngabe(a, spalte, text); !f.isEmpty())
                return std::pair{a, f};
        return std::pair{a, Meldung()};
    };
    const Pruefplan::Lauf lauf = Pruefplan::Lauf::heute();
    const auto pruefe = [&](const Zellen& z) {
        const auto [a, fehler] = anfrageAus(z);
        if (!fehler.isEmpty())
            return fehler;
        const Klassifizierung k = klassifiziere(a, lauf, false);
        if (!k.fehler.isEmpty())
            return k.fehler;
        return gleichesErgebnis(k.st, st) ? Meldung() : Meldung(Meldung::Code::nichtDasErgebnis);
    };
    if (const Meldung f = pruefe(zellen); !f.isEmpty()) {
        e.fehler = f;
        return e;
    }
    // An answer the flow did not ask (one left from an earlier path through the questions, a preset)
    // is left out: the line holds what decides the item.
    for (qsizetype i = zellen.size() - 1; i >= 1; --i) {
        // A pressure accessory keeps both its V and its DN: the higher of the two tables decides
        // (Annex II point 3), also where the other gives the same result today.
        if (zubehoer && (zellen.at(i).first == u"volume"_s || zellen.at(i).first == u"dn"_s))
            continue;
        Zellen ohne = zellen;
        ohne.remove(i);
        if (pruefe(ohne).isEmpty())
            zellen = ohne;
    }

    // The fluid chosen from the list names the item's fluid; the answers stay written out, so that the
    // line does not depend on the list's classification of it.
    if (!st.fluidId.isEmpty()) {
        zellen.append({u"fluid"_s, st.fluidId});
        if (st.fluidTs)
            zellen.append({u"ts"_s, zahl(*st.fluidTs)});
    }

    // The examination dates entered for the calculation, each as the register's planner reads it.
    const PruefTerminEingaben& t = st.pruefTermine;
    const auto monat = [&](const QString& spalte, const QString& text) {
        if (text.trimmed().isEmpty())
            return true;
        const std::optional<int> m = Pruefplan::leseMonat(text);
        if (!m) {
            e.fehler = Meldung(Meldung::Code::keinMonatKurz,
                               {spalte, textImFehler(text.trimmed()), Pruefplan::akzeptierteFormen()});
            return false;
        }
        zellen.append({spalte, Pruefplan::monatIso(*m)});
        return true;
    };
    if (!monat(u"commissioned"_s, t.inBetrieb))
        return e;
    if (t.ausserBetrieb)
        zellen.append({u"out-of-service"_s, u"yes"_s});
    if (t.beheizt)
        zellen.append({u"heated"_s, *t.beheizt ? u"yes"_s : u"no"_s});
    for (const Pruefplan::Pruefung p : Pruefplan::allePruefungen) {
        const PruefTerminEingaben::Je& je = t.je[size_t(p)];
        const QString k = Pruefplan::optionsEndung(p);
        if (!monat(u"due-"_s + k, je.faellig) || !monat(u"done-"_s + k, je.durchgefuehrt))
            return e;
        if (!je.intervall.trimmed().isEmpty())
            zellen.append({u"interval-"_s + k, je.intervall.trimmed()});
    }
    // The dates must plan as they do for the calculation (an interval too long is refused here too).
    if (const Meldung f = pruefe(zellen); !f.isEmpty()) {
        e.fehler = f;
        return e;
    }
    e.zellen = zellen;
    return e;
}

} // namespace RegisterAngaben
