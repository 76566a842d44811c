#include "classify/ausruestung.h"

#include <QRegularExpression>

#include "app/calculation_state.h"
#include "app/number_format.h"
#include "classify/klassifizierung.h"
#include "questionnaire/question_catalogue.h"
#include "reasoning/begruendung.h"

using namespace Qt::StringLiterals;

namespace Ausruestung {

bool istAusruestung(std::optional<int> art) {
    return art && istAusruestung(qint64(*art));
}

bool istAusruestung(qint64 art) {
    return art == artSicherheit || art == artDruckhaltend;
}

QString artName(int art) {
    return Geraeteart::name(art);
}

SprachText bezeichnung(int art) {
    if (art == artSicherheit)
        return {u"Ausrüstungsteil mit Sicherheitsfunktion"_s, u"safety accessory"_s};
    return {u"druckhaltendes Ausrüstungsteil"_s, u"pressure accessory"_s};
}

SprachText kurzText(int art) {
    if (art == artSicherheit)
        return {u"z. B. Sicherheitsventil, Berstscheibe, Druckschalter"_s,
                u"e.g. safety valve, bursting disc, pressure switch"_s};
    return {u"z. B. Ventil, Armatur, Filter"_s, u"e.g. valve, fitting, filter"_s};
}

// The definitions in the wording of Directive 2014/68/EU, Article 2 points 4 and 5, with the rule of
// Annex II that classifies the kind.
SprachText hilfeText(int art) {
    if (art == artSicherheit)
        return {
            u"[siehe Richtlinie 2014/68/EU Artikel 2 Nummer 4 und Anhang II Nummer 2]\n"
            u"„Ausrüstungsteile mit Sicherheitsfunktion“: Einrichtungen, die zum Schutz des Druckgeräts "
            u"bei Überschreiten der zulässigen Grenzen bestimmt sind, einschließlich Einrichtungen zur "
            u"unmittelbaren Druckbegrenzung wie Sicherheitsventile, Berstscheibenabsicherungen, "
            u"Knickstäbe, gesteuerte Sicherheitseinrichtungen (CSPRS) und Begrenzungseinrichtungen, die "
            u"entweder Korrekturvorrichtungen auslösen oder ein Abschalten oder ein Abschalten und "
            u"Sperren bewirken, wie Druck-, Temperatur- oder Fluidniveauschalter sowie "
            u"„sicherheitsrelevante Mess-, Steuer- und Regeleinrichtungen (SRMCR)“.\n\n"
            u"Anhang II Nummer 2: Die in Artikel 2 Nummer 4 definierten und in Artikel 4 Absatz 1 "
            u"Buchstabe d genannten Ausrüstungsteile mit Sicherheitsfunktion fallen unter Kategorie IV. "
            u"Ausrüstungsteile mit Sicherheitsfunktion, die für spezifische Geräte hergestellt werden, "
            u"können jedoch ausnahmsweise in dieselbe Kategorie wie das zu schützende Gerät eingestuft "
            u"werden."_s,
            u"[see Directive 2014/68/EU Article 2 point 4 and Annex II point 2]\n"
            u"'safety accessories' means devices designed to protect pressure equipment against the "
            u"allowable limits being exceeded, including devices for direct pressure limitation, such as "
            u"safety valves, bursting disc safety devices, buckling rods, controlled safety pressure "
            u"relief systems (CSPRS), and limiting devices, which either activate the means for "
            u"correction or provide for shutdown or shutdown and lockout, such as pressure switches or "
            u"temperature switches or fluid level switches and 'safety related measurement control and "
            u"regulation (SRMCR)' devices.\n\n"
            u"Annex II point 2: The safety accessories defined in point 4 of Article 2 and referred to in "
            u"point (d) of Article 4(1) are classified in category IV. However, by way of exception, "
            u"safety accessories manufactured for specific equipment may be classified in the same "
            u"category as the equipment they protect."_s};
    return {u"[siehe Richtlinie 2014/68/EU Artikel 2 Nummer 5 und Anhang II Nummer 3]\n"
            u"„druckhaltende Ausrüstungsteile“: Einrichtungen mit Betriebsfunktion, die ein "
            u"druckbeaufschlagtes Gehäuse aufweisen.\n\n"
            u"Anhang II Nummer 3: Die in Artikel 2 Nummer 5 definierten und in Artikel 4 Absatz 1 "
            u"Buchstabe d genannten druckhaltenden Ausrüstungsteile werden eingestuft anhand\n"
            u"a) ihres maximal zulässigen Drucks PS,\n"
            u"b) ihres Volumens V bzw. ihrer Nennweite DN und\n"
            u"c) der Fluidgruppe, für die sie bestimmt sind.\n"
            u"Zur Bestimmung der Kategorie ist die entsprechende Tabelle für Behälter oder Rohrleitungen "
            u"heranzuziehen. Werden sowohl das Volumen als auch die Nennweite als geeignet im Sinne von "
            u"Unterabsatz 1 Buchstabe b angesehen, so ist das druckhaltende Ausrüstungsteil in die jeweils "
            u"höhere "
            u"Kategorie einzustufen."_s,
            u"[see Directive 2014/68/EU Article 2 point 5 and Annex II point 3]\n"
            u"'pressure accessories' means devices with an operational function and having "
            u"pressure-bearing housings.\n\n"
            u"Annex II point 3: The pressure accessories defined in point 5 of Article 2 and referred to in "
            u"point (d) of Article 4(1) are classified on the basis of:\n"
            u"(a) their maximum allowable pressure PS;\n"
            u"(b) their volume V or their nominal size DN, as appropriate; and\n"
            u"(c) the group of fluids for which they are intended.\n"
            u"The appropriate table for vessels or piping is to be used to specify the category. Where both "
            u"the volume and the nominal size are considered appropriate under point (b) of the first "
            u"subparagraph, the pressure "
            u"accessory shall be classified in the highest category."_s};
}

void frageEinsErgaenzen(KatalogFrage& frage) {
    for (const int art : {artSicherheit, artDruckhaltend}) {
        frage.deutsch.labels.append(bezeichnung(art).de);
        frage.deutsch.kurz.append(kurzText(art).de);
        frage.deutsch.lang.append(hilfeText(art).de);
        frage.englisch.labels.append(bezeichnung(art).en);
        frage.englisch.kurz.append(kurzText(art).en);
        frage.englisch.lang.append(hilfeText(art).en);
    }
}

std::optional<int> artVonOption(const QString& label) {
    for (const int art : {artSicherheit, artDruckhaltend}) {
        const SprachText b = bezeichnung(art);
        if (label == b.de || label == b.en)
            return art;
    }
    return std::nullopt;
}

QString zahl(double wert, qint64 sprache) {
    QString text = formatFixed(wert, 2);
    if (sprache == 0)
        text.replace(u'.', u',');
    return text;
}

QString groessenText(const GeraetAnfrage& a, qint64 sprache) {
    if (a.art != artDruckhaltend)
        return QString();
    QStringList teile;
    double wert = 0;
    if (!a.volumenText.trimmed().isEmpty() && pruefeZahl(u"volume"_s, a.volumenText, &wert).isEmpty())
        teile.append(u"V "_s + zahl(wert, sprache));
    if (!a.dnText.trimmed().isEmpty() && pruefeZahl(u"dn"_s, a.dnText, &wert).isEmpty())
        teile.append(u"DN "_s + zahl(wert, sprache));
    return teile.join(u" / "_s);
}

std::optional<int> kategorieAusText(QStringView text) {
    const QString t = text.trimmed().toString().toUpper();
    static const QStringList arabisch = {u"1"_s, u"2"_s, u"3"_s, u"4"_s};
    static const QStringList roemisch = {u"I"_s, u"II"_s, u"III"_s, u"IV"_s};
    for (int i = 0; i < 4; ++i)
        if (t == arabisch.at(i) || t == roemisch.at(i))
            return i + 1;
    return std::nullopt;
}

SprachText kategorieText(qint64 kategorie) {
    return BegruendungText::kategorie(kategorie);
}

SprachText moduleKurz(qint64 k) {
    switch (k) {
    case 1:
        return {u"A"_s, u"A"_s};
    case 2:
        return {u"A2, D1, E1"_s, u"A2, D1, E1"_s};
    case 3:
        return {u"B (Entwurfsmuster) + D, B (Entwurfsmuster) + F, B (Baumuster) + E, B (Baumuster) + C2, H"_s,
                u"B (design type) + D, B (design type) + F, B (production type) + E, B (production type) + "
                u"C2, H"_s};
    case 4:
        return {u"B (Baumuster) + D, B (Baumuster) + F, G, H1"_s,
                u"B (production type) + D, B (production type) + F, G, H1"_s};
    default:
        return {u"—"_s, u"—"_s};
    }
}

SprachText betrSichVHinweis() {
    return {u"BetrSichV Anhang 2 Abschnitt 4 Nr. 2.2 letzter Satz: „Ausrüstungsteile im Sinne von Artikel 2 "
            u"Nummer 4 der Richtlinie 2014/68/EU sowie alle weiteren die Sicherheit beeinflussenden "
            u"Ausrüstungsteile sind den jeweiligen Anlagenteilen zuzuordnen.“ Das Ausrüstungsteil hat keine "
            u"Prüfung eigener Art: es wird mit dem Anlagenteil geprüft, dem es zugeordnet ist."_s,
            u"BetrSichV Annex 2 Section 4 No. 2.2 last sentence: equipment parts within the meaning of "
            u"Article 2 point 4 of Directive 2014/68/EU and all other equipment parts affecting safety are "
            u"assigned to the respective parts of the plant. The accessory has no examination of its own: it "
            u"is examined with the part of the plant it is assigned to."_s};
}

namespace {

SprachText folgt(const SprachText& a, const SprachText& b) {
    return BegruendungText::folgt(a, b);
}

// One table of Annex II for a pressure accessory: the questionnaire's own rules for a vessel (V) or
// a piping (DN) with the same answers, without BetrSichV (the accessory has no examination of its
// own).
Tabelle tabelle(const GeraetAnfrage& a, bool rohr, const Pruefplan::Lauf& lauf, Ergebnis& e,
                Meldung& fehler) {
    Tabelle t;
    GeraetAnfrage b = a;
    b.art = rohr ? 2 : 0;
    if (rohr)
        b.volumenText.clear();
    else
        b.dnText.clear();
    b.mitBetrSichV = false;
    b.besonders = u"none"_s;
    b.pbText.clear();
    b.plan = Pruefplan::Angaben();
    const Klassifizierung k = klassifiziere(b, lauf, true);
    if (!k.fehler.isEmpty()) {
        fehler = k.fehler;
        return t;
    }
    t.angewandt = true;
    t.kategorie = k.st.kategorie;
    t.diagrammNr = k.st.diagrammNr;
    t.begruendung = k.st.begruendung.schritte(false);
    e.ps = k.st.druckPS;
    (rohr ? e.dn : e.v) = k.st.volumenDN;
    e.zustand = k.st.item1Text.value(2);
    e.gruppe = k.st.item1Text.value(3);
    if (k.st.datanote1.size() == 2) {
        const QStringList de = k.st.datanote1.at(0).split(u'\n');
        const QStringList en = k.st.datanote1.at(1).split(u'\n');
        for (qsizetype i = 0; i < de.size() && de.size() == en.size(); ++i) {
            const SprachText n{de.at(i), en.at(i)};
            if (!n.de.startsWith(u"Das Druckgerät ist nicht überwachungsbedürftig"_s) &&
                !e.notizen.contains(n))
                e.notizen.append(n);
        }
    }
    return t;
}

SprachText tabellenName(bool rohr, qint64 diagramm) {
    const QString nr = QString::number(diagramm);
    if (rohr)
        return {u"nach DN mit der Tabelle für Rohrleitungen (Anhang II Tabelle "_s + nr + u")"_s,
                u"by DN with the table for piping (Annex II Table "_s + nr + u")"_s};
    return {u"nach V mit der Tabelle für Behälter (Anhang II Tabelle "_s + nr + u")"_s,
            u"by V with the table for vessels (Annex II Table "_s + nr + u")"_s};
}

void sicherheit(const GeraetAnfrage& a, Ergebnis& e) {
    e.begruendung.append(
        {u"Ausrüstungsteil mit Sicherheitsfunktion (Richtlinie 2014/68/EU Artikel 2 Nummer 4)"_s,
         u"safety accessory (Directive 2014/68/EU Article 2 point 4)"_s});
    if (a.kategorieGeschuetzt) {
        e.kategorieGeschuetzt = *a.kategorieGeschuetzt;
        e.kategorie = *a.kategorieGeschuetzt;
        e.entscheidend = Ergebnis::Entscheidend::ausnahme;
        const SprachText k = kategorieText(e.kategorie);
        e.begruendung.append(folgt(
            {u"Anhang II Nummer 2 Satz 2: für ein spezifisches Gerät der "_s + k.de +
                 u" hergestellt, ausnahmsweise in dieselbe Kategorie wie das zu schützende Gerät eingestuft"_s,
             u"Annex II point 2 second sentence: manufactured for specific equipment of "_s + k.en +
                 u", by way of exception classified in the same category as the equipment it protects"_s},
            k));
    } else {
        e.kategorie = 4;
        e.entscheidend = Ergebnis::Entscheidend::regel;
        e.begruendung.append(
            folgt({u"Anhang II Nummer 2 Satz 1: Ausrüstungsteile mit Sicherheitsfunktion fallen "
                   u"unter Kategorie IV"_s,
                   u"Annex II point 2 first sentence: safety accessories are classified in "
                   u"category IV"_s},
                  kategorieText(4)));
    }
}

void druckhaltend(const GeraetAnfrage& a, const Pruefplan::Lauf& lauf, Ergebnis& e) {
    e.begruendung.append(
        {u"druckhaltendes Ausrüstungsteil (Richtlinie 2014/68/EU Artikel 2 Nummer 5): eingestuft "
         u"nach PS, V bzw. DN und der Fluidgruppe (Anhang II Nummer 3 Unterabsatz 1)"_s,
         u"pressure accessory (Directive 2014/68/EU Article 2 point 5): classified on PS, V or DN "
         u"and the fluid group (Annex II point 3 first subparagraph)"_s});
    const bool mitV = !a.volumenText.trimmed().isEmpty();
    const bool mitDN = !a.dnText.trimmed().isEmpty();
    if (!mitV && !mitDN) {
        e.fehler =
            Meldung(Meldung::Code::frageFehlt, {u"volume"_s, u"LITRES (or --dn MM, or both)"_s,
                                                u"volume V or nominal size DN of the pressure accessory"_s,
                                                u"Volumen V oder Nennweite DN des Ausrüstungsteils"_s});
        return;
    }
    if (mitV)
        e.nachV = tabelle(a, false, lauf, e, e.fehler);
    if (e.fehler.isEmpty() && mitDN)
        e.nachDN = tabelle(a, true, lauf, e, e.fehler);
    if (!e.fehler.isEmpty())
        return;
    // Annex II point 3 second subparagraph: the table for vessels or piping.
    for (const bool rohr : {false, true}) {
        const Tabelle& t = rohr ? e.nachDN : e.nachV;
        if (!t.angewandt)
            continue;
        SprachText steps;
        for (const SprachText& s : t.begruendung) {
            steps.de += (steps.de.isEmpty() ? QString() : u"; "_s) + s.de;
            steps.en += (steps.en.isEmpty() ? QString() : u"; "_s) + s.en;
        }
        // The table's last step ends with the category it gives.
        const SprachText name = tabellenName(rohr, t.diagrammNr);
        e.begruendung.append({name.de + u" (Anhang II Nummer 3 Unterabsatz 2): "_s + steps.de,
                              name.en + u" (Annex II point 3 second subparagraph): "_s + steps.en});
    }
    if (e.nachV.angewandt && e.nachDN.angewandt) {
        const qint64 kv = e.nachV.kategorie;
        const qint64 kd = e.nachDN.kategorie;
        e.kategorie = std::max(kv, kd);
        const SprachText v = kategorieText(kv);
        const SprachText d = kategorieText(kd);
        const SprachText k = kategorieText(e.kategorie);
        const SprachText regel = {
            u"Anhang II Nummer 3 Unterabsatz 3: V und DN beide geeignet, die höhere Kategorie"_s,
            u"Annex II point 3 third subparagraph: both V and DN appropriate, the higher "
            u"category"_s};
        if (kv == kd) {
            e.entscheidend = Ergebnis::Entscheidend::beide;
            e.begruendung.append(
                folgt({regel.de + u": nach V "_s + v.de + u", nach DN "_s + d.de + u", gleich"_s,
                       regel.en + u": by V "_s + v.en + u", by DN "_s + d.en + u", the same"_s},
                      k));
        } else {
            e.entscheidend = kd > kv ? Ergebnis::Entscheidend::dn : Ergebnis::Entscheidend::v;
            const bool dnHoeher = kd > kv;
            e.begruendung.append(folgt({regel.de + u": nach V "_s + v.de + u", nach DN "_s + d.de +
                                            (dnHoeher ? u"; es entscheidet DN"_s : u"; es entscheidet V"_s),
                                        regel.en + u": by V "_s + v.en + u", by DN "_s + d.en +
                                            (dnHoeher ? u"; DN decides"_s : u"; V decides"_s)},
                                       k));
        }
    } else {
        const bool rohr = e.nachDN.angewandt;
        e.kategorie = rohr ? e.nachDN.kategorie : e.nachV.kategorie;
        e.entscheidend = rohr ? Ergebnis::Entscheidend::dn : Ergebnis::Entscheidend::v;
    }
}

} // namespace

Ergebnis bewerte(const GeraetAnfrage& a, const Pruefplan::Lauf& lauf) {
    Ergebnis e;
    e.anfrage = a;
    e.art = a.art.value_or(artSicherheit);
    if (e.art == artSicherheit)
        sicherheit(a, e);
    else
        druckhaltend(a, lauf, e);
    if (!e.fehler.isEmpty())
        return e;
    // Article 14(2): the modules follow the category.
    const SprachText k = kategorieText(e.kategorie);
    const SprachText m = moduleKurz(e.kategorie);
    if (e.kategorie >= 1)
        e.begruendung.append({u"Artikel 14 Absatz 2: Module der "_s + k.de + u": "_s + m.de,
                              u"Article 14(2): modules of "_s + k.en + u": "_s + m.en});
    else
        e.begruendung.append(
            {k.de + u": keine Module (Artikel 14 Absatz 2 gilt für die Kategorien I bis IV)"_s,
             k.en + u": no modules (Article 14(2) applies to categories I to IV)"_s});
    e.betrSichV = betrSichVHinweis();
    return e;
}

QList<AusgabeZeile> zeilen(const Ergebnis& e, qint64 sprache, double schrift, double schriftUeberschrift,
                           bool mitBetrSichV) {
    QList<AusgabeZeile> z;
    const auto t = [sprache](const QString& de, const QString& en) { return sprachText(sprache, de, en); };
    const auto zeile = [&](const QString& l, const QString& w, int staerke = AusgabeZeile::normal) {
        z.append({l, w, 0xFF000000, schrift, staerke});
    };
    z.append({u" "_s,
              t(u"Angaben nach der Druckgeräterichtlinie 2014/68/EU"_s, u"Evaluation acc. PED 2014/68/EU"_s),
              0xFF000000, schriftUeberschrift, AusgabeZeile::fett});
    zeile(t(u"Druckgeräteart"_s, u"classification of pressure device"_s), bezeichnung(e.art).in(sprache));
    const bool druckhaltend = e.art == artDruckhaltend;
    if (druckhaltend) {
        zeile(t(u"max. Druck PS"_s, u"max. pressure PS "_s), zahl(e.ps, sprache) + u" bar"_s);
        zeile(t(u"Aggregatzustand"_s, u"physical state"_s), e.zustand.isEmpty() ? u"--"_s : e.zustand);
        zeile(t(u"Fluidgruppe DGRL"_s, u"fluid group acc. PED"_s), e.gruppe.isEmpty() ? u"--"_s : e.gruppe);
        if (e.nachV.angewandt)
            zeile(t(u"nach V = "_s, u"by V = "_s) + zahl(e.v, sprache) +
                      t(u" ltr. (Behälter, Tabelle "_s, u" ltr. (vessels, table "_s) +
                      QString::number(e.nachV.diagrammNr) + u")"_s,
                  kategorieText(e.nachV.kategorie).in(sprache));
        if (e.nachDN.angewandt)
            zeile(t(u"nach DN = "_s, u"by DN = "_s) + zahl(e.dn, sprache) +
                      t(u" mm (Rohrleitungen, Tabelle "_s, u" mm (piping, table "_s) +
                      QString::number(e.nachDN.diagrammNr) + u")"_s,
                  kategorieText(e.nachDN.kategorie).in(sprache));
    } else {
        zeile(t(u"Kategorie des zu schützenden Geräts"_s, u"category of the protected equipment"_s),
              e.kategorieGeschuetzt ? kategorieText(*e.kategorieGeschuetzt).in(sprache)
                                    : t(u"nicht für ein spezifisches Gerät hergestellt"_s,
                                        u"not manufactured for specific equipment"_s));
    }
    QString grund;
    switch (e.entscheidend) {
    case Ergebnis::Entscheidend::regel:
        grund = t(u" (Anhang II Nr. 2 Satz 1)"_s, u" (Annex II point 2, first sentence)"_s);
        break;
    case Ergebnis::Entscheidend::ausnahme:
        grund = t(u" (Anhang II Nr. 2 Satz 2: wie das zu schützende Gerät)"_s,
                  u" (Annex II point 2, second sentence: as the protected equipment)"_s);
        break;
    case Ergebnis::Entscheidend::v:
        grund = e.nachDN.angewandt ? t(u" (nach V, die höhere; Anhang II Nr. 3)"_s,
                                       u" (by V, the higher; Annex II point 3)"_s)
                                   : t(u" (nach V; Anhang II Nr. 3)"_s, u" (by V; Annex II point 3)"_s);
        break;
    case Ergebnis::Entscheidend::dn:
        grund = e.nachV.angewandt ? t(u" (nach DN, die höhere; Anhang II Nr. 3)"_s,
                                      u" (by DN, the higher; Annex II point 3)"_s)
                                  : t(u" (nach DN; Anhang II Nr. 3)"_s, u" (by DN; Annex II point 3)"_s);
        break;
    case Ergebnis::Entscheidend::beide:
        grund = t(u" (nach V und DN gleich; Anhang II Nr. 3)"_s, u" (by V and DN alike; Annex II point 3)"_s);
        break;
    }
    zeile(t(u"Kategorie nach der DGRL"_s, u"category acc. PED"_s),
          kategorieText(e.kategorie).in(sprache) + grund, AusgabeZeile::fett);
    zeile(t(u"Module (Artikel 14 Absatz 2)"_s, u"modules (Article 14(2))"_s),
          moduleKurz(e.kategorie).in(sprache));
    if (mitBetrSichV) {
        z.append({u" "_s,
                  t(u"Angaben nach der Betriebssicherheitsverordnung"_s,
                    u"Evaluation acc. Betriebssicherheitsverordnung"_s),
                  0xFF000000, schriftUeberschrift, AusgabeZeile::fett});
        zeile(t(u"Prüfungen"_s, u"examinations"_s),
              t(u"keine eigenen: dem Anlagenteil zugeordnet, dem es dient (Nr. 2.2 letzter Satz)"_s,
                u"none of its own: assigned to the part of the plant it serves (No. 2.2 last sentence)"_s));
    }
    // The notes as the result table ends with them: the tables' notes, then the BetrSichV sentence.
    QStringList bemerkungen;
    for (const SprachText& n : e.notizen)
        bemerkungen.append(n.in(sprache));
    if (mitBetrSichV)
        bemerkungen.append(e.betrSichV.in(sprache));
    if (!bemerkungen.isEmpty())
        zeile(t(u"Bemerkungen"_s, u"Remarks"_s), bemerkungen.join(u"\n"_s));
    return z;
}

void inZustand(const Ergebnis& e, CalculationState& st) {
    st.listenFeld[1] = e.art;
    st.item1Text[1] = bezeichnung(e.art).in(st.sprache);
    st.item2Text[1] = kurzText(e.art).in(st.sprache);
    st.druckPS = e.ps;
    const bool rohr = e.entscheidend == Ergebnis::Entscheidend::dn;
    st.volumenDN = rohr ? e.dn : e.v;
    st.kategorie = e.kategorie;
    st.diagrammNr = rohr ? e.nachDN.diagrammNr : e.nachV.diagrammNr;
    st.tabelleBetrSichV = 0;
    // No special pressure equipment of Table 12: the accessory has no examination of its own.
    st.besondersNr = u"0"_s;
    st.besondersName.clear();
    st.besondersUnterpunkt.clear();
    st.prueferAnlage = PrueferCode::keiner;
    st.prueferDruckgeraet = PrueferCode::keiner;
    st.prueferAnlageWiederkehrend = PrueferCode::keiner;
    st.fristWap = st.fristWaep = st.fristWip = st.fristWfp = FristCode::keine;
    st.begruendung.leeren();
    for (const SprachText& s : e.begruendung)
        st.begruendung.schritt(Begruendung::Teil::dgrl, s);
    st.begruendung.schritt(Begruendung::Teil::betrSichV, e.betrSichV);
    st.datanote1 = QStringList();
    for (const SprachText& n : e.notizen)
        st.newNote(n.de, n.en);
    if (st.mitBetrSichV)
        st.newNote(e.betrSichV.de, e.betrSichV.en);
}

QList<std::pair<QString, QString>> registerZellen(const Ergebnis& e, bool mitBetrSichV) {
    QList<std::pair<QString, QString>> z;
    const GeraetAnfrage& a = e.anfrage;
    const auto jaNein = [](int i) { return i == 1 ? u"yes"_s : u"no"_s; };
    z.append({u"kind"_s, artName(e.art)});
    if (e.art == artSicherheit) {
        if (e.kategorieGeschuetzt)
            z.append({u"protected-category"_s, QString::number(*e.kategorieGeschuetzt)});
    } else {
        if (a.zustand)
            z.append({u"state"_s, *a.zustand == 0 ? u"gas"_s : u"liquid"_s});
        if (a.gruppe)
            z.append({u"group"_s, QString::number(*a.gruppe + 1)});
        if (a.instabil)
            z.append({u"unstable"_s, jaNein(*a.instabil)});
        if (a.ueber350)
            z.append({u"above-350"_s, jaNein(*a.ueber350)});
        double wert = 0;
        const auto zahl = [&](const QString& spalte, const QString& text) {
            if (!text.trimmed().isEmpty() && pruefeZahl(spalte, text, &wert).isEmpty())
                z.append({spalte, QString::number(wert, 'f', 2).remove(QRegularExpression(u"\\.?0+$"_s))});
        };
        zahl(u"ps"_s, a.psText);
        zahl(u"volume"_s, a.volumenText);
        zahl(u"dn"_s, a.dnText);
    }
    if (!mitBetrSichV)
        z.append({u"no-betrsichv"_s, u"yes"_s});
    return z;
}

Meldung imZustandBewerten(CalculationState& st, const GeraetAnfrage& a, const Pruefplan::Lauf& lauf) {
    auto e = std::make_shared<Ergebnis>(bewerte(a, lauf));
    if (!e->fehler.isEmpty())
        return e->fehler;
    inZustand(*e, st);
    st.ausruestung = std::move(e);
    return Meldung();
}

Klassifizierung klassifizierung(const GeraetAnfrage& a, const Pruefplan::Lauf& lauf) {
    Klassifizierung k;
    k.stichtag = lauf.stichtag;
    auto e = std::make_shared<Ergebnis>(bewerte(a, lauf));
    k.fehler = e->fehler;
    if (!k.fehler.isEmpty())
        return k;
    CalculationState& st = k.st;
    st.sprache = a.sprache;
    st.mitBetrSichV = a.mitBetrSichV;
    if (!a.mitBetrSichV)
        st.iconBetrsichv[0] = CalculationState::iconRadioUnchecked;
    st.fontSizesSetzen(1000);
    inZustand(*e, st);
    k.historie = {st.item1Text[1] + u" "_s + st.item2Text[1]};
    k.zeilen = zeilen(*e, st.sprache, st.fontSize14, st.fontSize16, st.mitBetrSichV);
    if (st.datanote1.size() == 2)
        k.notizen = st.datanote1.at(st.sprache == 0 ? 0 : 1);
    k.ohnePb = {st.tabelleBetrSichV, st.prueferAnlage, st.prueferDruckgeraet, st.prueferAnlageWiederkehrend,
                st.fristWap,         st.fristWaep,     st.fristWip,           st.fristWfp};
    st.ausruestung = e;
    k.ausruestung = std::move(e);
    return k;
}

} // namespace Ausruestung
