#include "register/register_posten.h"

#include "register/register_leser.h"

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "questionnaire/einfacher_druckbehaelter.h"
#include "reasoning/begruendung.h"

using namespace Qt::StringLiterals;

namespace {

// The value of the result row with one of the labels (German or English), trimmed.
QString zeilenWert(const QList<AusgabeZeile>& zeilen, const QString& deutsch, const QString& englisch) {
    for (const AusgabeZeile& z : zeilen)
        if (z.bezeichnung == deutsch || z.bezeichnung == englisch)
            return z.wert.trimmed();
    return QString();
}

} // namespace

const Pruefplan::Vorgabe* RegisterPosten::vorgabe(Pruefplan::Pruefung p) const {
    for (const Pruefplan::Vorgabe& v : vorgaben)
        if (v.pruefung == p)
            return &v;
    return nullptr;
}

const Pruefplan::Eintrag* RegisterPosten::eintrag(Pruefplan::Pruefung p) const {
    for (const Pruefplan::Eintrag& e : plan)
        if (e.pruefung == p)
            return &e;
    return nullptr;
}

bool RegisterPosten::faelligOderUeberfaellig() const {
    for (const Pruefplan::Eintrag& e : plan)
        if (e.status == Pruefplan::Status::faellig || e.status == Pruefplan::Status::nachfrist ||
            e.status == Pruefplan::Status::vorWiederinbetriebnahme ||
            e.status == Pruefplan::Status::ueberfaellig)
            return true;
    return false;
}

RegisterPosten RegisterPosten::aus(const RegisterLeser::Zeile& z) {
    RegisterPosten p;
    p.zeile = z.nr;
    p.fehltSpalte = !z.fehlendeSpalte.isEmpty();
    p.fehler = z.fehler;
    p.anfrage = z.anfrage;
    p.eigene = z.eigene;
    if (!z.k) {
        p.teil = AnlagenPruefung::fehlerhafterTeil(z.anfrage, z.nr);
        return p;
    }
    const CalculationState& st = z.k->st;
    p.art = st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    p.ps = st.druckPS;
    p.pb = st.druckPB;
    p.volumenDN = st.volumenDN;
    p.kategorie = st.kategorie;
    p.tabelleBetrSichV = st.mitBetrSichV ? st.tabelleBetrSichV : 0;
    p.artText = zeilenWert(z.k->zeilen, u"Druckgeräteart"_s, u"classification of pressure device"_s);
    // Categories as engineers write them ("IV"), as the chart and the reasoning name them; outside
    // the categories the result table's words ("gute Ingenieurpraxis").
    // The kinds of a directive of their own name it in place of a category.
    if (p.art == Geraeteart::einfacherDruckbehaelter)
        p.kategorieText = EinfacherDruckbehaelter::nichtErfuellt(st).isEmpty()
                              ? u"2014/29/EU"_s
                              : st.textSprache(u"nicht 2014/29/EU"_s, u"not 2014/29/EU"_s);
    else if (p.art == Geraeteart::ortsbeweglich)
        p.kategorieText = u"2010/35/EU"_s;
    else
        p.kategorieText = st.kategorie >= 1 && st.kategorie <= 4
                              ? BegruendungText::roemisch(st.kategorie)
                              : zeilenWert(z.k->zeilen, u"Kategorie nach der DGRL"_s, u"category acc. PED"_s);
    p.vorgaben = Pruefplan::vorgaben(st);
    p.plan = z.k->pruefplan;
    p.teil = AnlagenPruefung::teil(st, z.anfrage, z.nr);
    return p;
}

AnlagenPruefung::Sammlung anlagenAus(const QList<RegisterPosten>& posten, const Pruefplan::Lauf& lauf) {
    AnlagenPruefung::Sammlung s;
    for (const RegisterPosten& p : posten) {
        if (p.fehler.isEmpty()) {
            s.hinzufuegen(p.anfrage.anlage, p.teil);
        } else {
            AnlagenPruefung::Teil t = p.teil;
            t.fehlerhaft = true;
            t.zeile = p.zeile;
            s.hinzufuegen(p.anfrage.anlage, t);
        }
    }
    s.abschliessen(lauf);
    return s;
}

void RegisterPosten::stichtagSetzen(const Pruefplan::Lauf& lauf) {
    for (Pruefplan::Eintrag& e : plan) {
        e.status = Pruefplan::status(e.naechsteFaelligkeit, lauf.stichtag, lauf.bald);
        e.monateBisFaellig = e.naechsteFaelligkeit - lauf.stichtag;
    }
}

void uebernehmeKlassifizierung(CalculationState& ziel, const CalculationState& quelle) {
    ziel.mitBetrSichV = quelle.mitBetrSichV;
    ziel.iconBetrsichv = quelle.iconBetrsichv;
    ziel.listenFeld = quelle.listenFeld;
    ziel.item1Text = quelle.item1Text;
    ziel.item2Text = quelle.item2Text;
    ziel.druckPS = quelle.druckPS;
    ziel.druckPB = quelle.druckPB;
    ziel.volumenDN = quelle.volumenDN;
    ziel.kategorie = quelle.kategorie;
    ziel.diagrammNr = quelle.diagrammNr;
    ziel.tabelleBetrSichV = quelle.tabelleBetrSichV;
    ziel.prueferAnlage = quelle.prueferAnlage;
    ziel.prueferDruckgeraet = quelle.prueferDruckgeraet;
    ziel.prueferAnlageWiederkehrend = quelle.prueferAnlageWiederkehrend;
    ziel.zeileBetrSichV = quelle.zeileBetrSichV;
    ziel.fristWap = quelle.fristWap;
    ziel.fristWaep = quelle.fristWaep;
    ziel.fristWip = quelle.fristWip;
    ziel.fristWfp = quelle.fristWfp;
    ziel.bemerkungWap = quelle.bemerkungWap;
    ziel.bemerkungWaep = quelle.bemerkungWaep;
    ziel.bemerkungWip = quelle.bemerkungWip;
    ziel.bemerkungWfp = quelle.bemerkungWfp;
    ziel.datanote1 = quelle.datanote1;
    ziel.besondersNr = quelle.besondersNr;
    ziel.besondersName = quelle.besondersName;
    ziel.besondersUnterpunkt = quelle.besondersUnterpunkt;
    ziel.besondersAnmerkung = quelle.besondersAnmerkung;
    ziel.waermetraegerGefaehrlich = quelle.waermetraegerGefaehrlich;
    ziel.hinweisHoeherstufung = quelle.hinweisHoeherstufung;
    ziel.ausruestung = quelle.ausruestung;
    // Another line is another calculation: no dates of the one shown before.
    ziel.pruefTermine = PruefTerminEingaben();
    ziel.neuStartGewuenscht = false;
}

QString registerZusammenfassung(int sprache, const QString& datei, int zeilen, int fehlerhaft,
                                int dateiFehler, bool windows1252, const Meldung& ignoriert) {
    const bool de = sprache == 0;
    QString text = datei + u": "_s;
    if (zeilen == 0)
        text += de ? u"keine Zeilen gelesen"_s : u"no lines read"_s;
    else if (zeilen == 1)
        text += de ? u"1 Zeile"_s : u"1 line"_s;
    else
        text += (de ? u"%1 Zeilen"_s : u"%1 lines"_s).arg(zeilen);
    if (zeilen > 0) {
        if (fehlerhaft == 0)
            text += de ? u", ohne Fehler"_s : u", no errors"_s;
        else if (zeilen == 1)
            text += de ? u", fehlerhaft"_s : u", with an error"_s;
        else if (fehlerhaft == zeilen)
            text += de ? u", alle fehlerhaft"_s : u", all with errors"_s;
        else if (fehlerhaft == 1)
            text += de ? u", davon 1 fehlerhaft"_s : u", 1 of them with an error"_s;
        else
            text += (de ? u", davon %1 fehlerhaft"_s : u", %1 of them with errors"_s).arg(fehlerhaft);
    }
    if (dateiFehler == 1)
        text += de ? u"; 1 Fehler der Datei"_s : u"; 1 error of the file"_s;
    else if (dateiFehler > 1)
        text += (de ? u"; %1 Fehler der Datei"_s : u"; %1 errors of the file"_s).arg(dateiFehler);
    if (windows1252)
        text += de ? u"; gelesen als Windows-1252 (ANSI)"_s : u"; read as Windows-1252 (ANSI)"_s;
    if (!ignoriert.isEmpty())
        text += u"; "_s + meldungImFenster(ignoriert, sprache);
    return text;
}

QString meldungImFenster(const Meldung& meldung, int sprache) {
    return meldung.text(sprache, Meldung::Kontext::anlagenregister);
}
