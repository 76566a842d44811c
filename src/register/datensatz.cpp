#include "register/datensatz.h"

#include "app/geraete_art.h"
#include "questionnaire/einfacher_druckbehaelter.h"
#include "register/ausruestung_json.h"
#include "register/csv.h"
#include "register/json_text.h"

using namespace Qt::StringLiterals;

namespace Datensatz {

bool istUeberschrift(const AusgabeZeile& z) {
    return z.schriftstaerke == AusgabeZeile::fett && QStringView(z.bezeichnung).trimmed().isEmpty();
}

namespace {

void pruefplanFeld(JsonText& j, const Klassifizierung& k) {
    const auto monat = [&](const QString& schluessel, std::optional<int> m) {
        if (m)
            j.feld(schluessel, Pruefplan::monatIso(*m));
        else
            j.feldNull(schluessel);
    };
    j.beginListe(u"pruefplan"_s);
    for (const Pruefplan::Eintrag& e : k.pruefplan) {
        j.beginObjekt()
            .feld(u"pruefung"_s, Pruefplan::code(e.pruefung))
            .feld(u"pruefer"_s, Pruefplan::code(e.pruefer))
            .feld(u"intervallMonate"_s, qint64(e.intervallMonate));
        monat(u"letzteFaelligkeit"_s, e.letzteFaelligkeit);
        monat(u"durchgefuehrt"_s, e.durchgefuehrt);
        if (e.fristgerecht)
            j.feld(u"fristgerecht"_s, *e.fristgerecht);
        else
            j.feldNull(u"fristgerecht"_s);
        j.feld(u"naechsteFaelligkeit"_s, Pruefplan::monatIso(e.naechsteFaelligkeit))
            .feld(u"status"_s, Pruefplan::code(e.status))
            .feld(u"monateBisFaellig"_s, qint64(e.monateBisFaellig));
        j.beginListe(u"hinweise"_s);
        for (const Pruefplan::Text& h : e.hinweise)
            j.wert(h.in(k.st.sprache));
        j.endeListe();
        j.endeObjekt();
    }
    j.endeListe();
}

} // namespace

namespace {

// The kind as the command line and the register name it; a simple pressure vessel also the result of
// Directive 2014/29/EU (its scope, Article 4, the procedures of Article 13).
void artFelder(JsonText& j, const CalculationState& st) {
    const qint64 art = st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    j.feld(u"kind"_s, Geraeteart::name(art));
    if (art != Geraeteart::einfacherDruckbehaelter) {
        j.feldNull(u"richtlinie2014_29"_s);
        return;
    }
    namespace E = EinfacherDruckbehaelter;
    const QList<E::Bedingung> fehlt = E::nichtErfuellt(st);
    const E::Band band = E::band(st.druckPS * st.volumenDN);
    j.schluessel(u"richtlinie2014_29"_s);
    j.beginObjekt().feld(u"imGeltungsbereich"_s, fehlt.isEmpty());
    j.beginListe(u"nichtErfuellt"_s);
    for (E::Bedingung b : fehlt)
        j.wert(E::nichtErfuelltText(b, st).in(st.sprache));
    j.endeListe();
    if (fehlt.isEmpty()) {
        j.feld(u"ergebnis"_s, E::ergebnis(band).in(st.sprache));
        j.feld(u"ceKennzeichnung"_s, band != E::Band::ingenieurpraxis);
    } else {
        j.feldNull(u"ergebnis"_s);
        j.feldNull(u"ceKennzeichnung"_s);
    }
    j.beginListe(u"verfahren"_s);
    if (fehlt.isEmpty())
        for (const E::Verfahren& v : E::verfahren(band))
            j.wert(v.titel.in(st.sprache));
    j.endeListe();
    j.endeObjekt();
}

void zeileJson(JsonText& j, const AusgabeZeile& z) {
    j.beginObjekt()
        .feld(u"label"_s, z.bezeichnung)
        .feld(u"value"_s, z.wert)
        .feld(u"heading"_s, istUeberschrift(z))
        .endeObjekt();
}

} // namespace

QStringView ZeilenJson::objekt(const AusgabeZeile& z) {
    const Schluessel schluessel{z.bezeichnung.constData(), z.bezeichnung.size(), z.wert.constData(),
                                z.wert.size(), z.schriftstaerke};
    if (const auto it = m_eintraege.constFind(schluessel); it != m_eintraege.cend())
        return it.value().json;
    m_json.leeren();
    zeileJson(m_json, z);
    if (z.bezeichnung.isDetached() || z.wert.isDetached())
        return m_json.ansicht(); // this line's own: not kept
    if (m_eintraege.size() >= 4096)
        m_eintraege.clear();
    // A copy of its own size: the writer's room is some pages.
    return m_eintraege.insert(schluessel, {z.bezeichnung, z.wert, m_json.ansicht().toString()}).value().json;
}

void rohFelder(JsonText& j, const Klassifizierung& k, ZeilenJson* zeilen) {
    const CalculationState& st = k.st;
    j.feld(u"kategorie"_s, st.kategorie)
        .feld(u"diagrammNr"_s, st.diagrammNr)
        .feld(u"tabelleBetrSichV"_s, st.tabelleBetrSichV)
        .feld(u"prueferAnlage"_s, st.prueferAnlage)
        .feld(u"prueferDruckgeraet"_s, st.prueferDruckgeraet)
        .feld(u"prueferAnlageWiederkehrend"_s, st.prueferAnlageWiederkehrend)
        .feld(u"fristWap"_s, st.fristWap)
        .feld(u"fristWaep"_s, st.fristWaep)
        .feld(u"fristWip"_s, st.fristWip)
        .feld(u"fristWfp"_s, st.fristWfp)
        .feld(u"bemerkungWap"_s, st.bemerkungWap)
        .feld(u"bemerkungWaep"_s, st.bemerkungWaep)
        .feld(u"bemerkungWip"_s, st.bemerkungWip)
        .feld(u"bemerkungWfp"_s, st.bemerkungWfp)
        .feld(u"besondersNr"_s, st.besondersNr)
        .feld(u"besondersUnterpunkt"_s, st.besondersUnterpunkt)
        .feld(u"besondersAnmerkung"_s, st.besondersAnmerkung)
        .feld(u"notes"_s, k.notizen);
    // The permissible operating pressure and the BetrSichV results with PS beside those with it.
    if (k.st.druckPB > 0)
        j.feldZahl(u"pb"_s, k.st.druckPB);
    else
        j.feldNull(u"pb"_s);
    const Klassifizierung::BetrSichVErgebnis& o = k.ohnePb;
    j.schluessel(u"ohnePb"_s);
    j.beginObjekt()
        .feld(u"tabelleBetrSichV"_s, o.tabelleBetrSichV)
        .feld(u"prueferAnlage"_s, o.prueferAnlage)
        .feld(u"prueferDruckgeraet"_s, o.prueferDruckgeraet)
        .feld(u"prueferAnlageWiederkehrend"_s, o.prueferAnlageWiederkehrend)
        .feld(u"fristWap"_s, o.fristWap)
        .feld(u"fristWaep"_s, o.fristWaep)
        .feld(u"fristWip"_s, o.fristWip)
        .feld(u"fristWfp"_s, o.fristWfp)
        .endeObjekt();
    artFelder(j, k.st);
    j.beginListe(u"history"_s);
    for (const QString& zeile : k.historie)
        j.wert(zeile);
    j.endeListe();
    j.beginListe(u"rows"_s);
    for (const AusgabeZeile& z : k.zeilen) {
        if (zeilen)
            j.rohWert(zeilen->objekt(z));
        else
            zeileJson(j, z);
    }
    j.endeListe();
    pruefplanFeld(j, k);
    // The steps that decided, in the chosen language; those under BetrSichV only when it is included.
    j.beginListe(u"begruendung"_s);
    for (const QString& schritt : k.st.begruendung.texte(k.st.sprache, k.st.mitBetrSichV))
        j.wert(schritt);
    j.endeListe();
    if (k.ausruestung)
        Ausruestung::jsonFelder(j, *k.ausruestung, k.st.sprache);
}

QString json(const Klassifizierung& k) {
    JsonText j;
    j.beginObjekt();
    rohFelder(j, k);
    j.endeObjekt();
    return j.text();
}

QStringList rohSpalten() {
    return {u"kategorie"_s,
            u"diagrammNr"_s,
            u"tabelleBetrSichV"_s,
            u"prueferAnlage"_s,
            u"prueferDruckgeraet"_s,
            u"fristWap"_s,
            u"fristWaep"_s,
            u"fristWip"_s,
            u"fristWfp"_s,
            u"bemerkungWap"_s,
            u"bemerkungWaep"_s,
            u"bemerkungWip"_s,
            u"bemerkungWfp"_s,
            u"besondersNr"_s,
            u"besondersUnterpunkt"_s,
            u"besondersAnmerkung"_s,
            u"notes"_s,
            u"history"_s};
}

QStringList rohWerte(const Klassifizierung& k) {
    const CalculationState& st = k.st;
    const auto n = [](qint64 v) { return QString::number(v); };
    return {n(st.kategorie),
            n(st.diagrammNr),
            n(st.tabelleBetrSichV),
            n(st.prueferAnlage),
            n(st.prueferDruckgeraet),
            n(st.fristWap),
            n(st.fristWaep),
            n(st.fristWip),
            n(st.fristWfp),
            st.bemerkungWap,
            st.bemerkungWaep,
            st.bemerkungWip,
            st.bemerkungWfp,
            st.besondersNr,
            st.besondersUnterpunkt,
            st.besondersAnmerkung,
            k.notizen,
            k.historie.join(QLatin1Char('\n'))};
}

QList<QPair<QString, QString>> zeilenWerte(const Klassifizierung& k) {
    QList<QPair<QString, QString>> werte;
    for (const AusgabeZeile& z : k.zeilen)
        if (!istUeberschrift(z))
            werte.append({z.bezeichnung.trimmed(), z.wert});
    return werte;
}

QStringList pruefplanSpalten() {
    QStringList namen;
    for (const QString& art : {u"Anlage"_s, u"Aeussere"_s, u"Innere"_s, u"Festigkeit"_s})
        namen << u"naechsteFaelligkeit"_s + art << u"status"_s + art;
    // The planner's notes last, so that the columns above keep their places.
    for (const QString& art : {u"Anlage"_s, u"Aeussere"_s, u"Innere"_s, u"Festigkeit"_s})
        namen << u"hinweise"_s + art;
    return namen;
}

QStringList pruefplanWerte(const Klassifizierung& k) {
    const qsizetype arten = qsizetype(Pruefplan::allePruefungen.size());
    QStringList werte(3 * arten);
    for (const Pruefplan::Eintrag& e : k.pruefplan) {
        const qsizetype i = 2 * qsizetype(e.pruefung);
        werte[i] = Pruefplan::monatIso(e.naechsteFaelligkeit);
        werte[i + 1] = Pruefplan::code(e.status);
        QStringList hinweise;
        for (const Pruefplan::Text& h : e.hinweise)
            hinweise.append(h.in(k.st.sprache));
        werte[2 * arten + qsizetype(e.pruefung)] = hinweise.join(QLatin1Char('\n'));
    }
    return werte;
}

QString csv(const Klassifizierung& k) {
    QStringList kopf = rohSpalten();
    QStringList werte = rohWerte(k);
    for (const auto& [bezeichnung, wert] : zeilenWerte(k)) {
        kopf.append(bezeichnung);
        werte.append(wert);
    }
    kopf += pruefplanSpalten();
    werte += pruefplanWerte(k);
    return csvZeile(kopf) + u"\n"_s + csvZeile(werte) + u"\n"_s;
}

} // namespace Datensatz
