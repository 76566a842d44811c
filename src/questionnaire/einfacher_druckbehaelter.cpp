#include "questionnaire/einfacher_druckbehaelter.h"

#include "reasoning/begruendung.h"

using namespace Qt::StringLiterals;

namespace EinfacherDruckbehaelter {

namespace {

using Int = CalculationState::Int;

// The point of Article 1(1) a condition stands in.
SprachText fundstelle(Bedingung b) {
    switch (b) {
    case Bedingung::serie:
        return {u"Artikel 1 Absatz 1"_s, u"Article 1(1)"_s};
    case Bedingung::luftStickstoff:
    case Bedingung::geschweisst:
    case Bedingung::ueberdruck:
        return {u"Artikel 1 Absatz 1 Buchstabe a"_s, u"Article 1(1)(a)"_s};
    case Bedingung::werkstoff:
        return {u"Artikel 1 Absatz 1 Buchstabe b"_s, u"Article 1(1)(b)"_s};
    case Bedingung::form:
        return {u"Artikel 1 Absatz 1 Buchstabe c"_s, u"Article 1(1)(c)"_s};
    case Bedingung::druck:
    case Bedingung::produkt:
        return {u"Artikel 1 Absatz 1 Buchstabe d"_s, u"Article 1(1)(d)"_s};
    case Bedingung::tMin:
    case Bedingung::tMax:
        return {u"Artikel 1 Absatz 1 Buchstabe e"_s, u"Article 1(1)(e)"_s};
    case Bedingung::ausschluss:
        return {u"Artikel 1 Absatz 2"_s, u"Article 1(2)"_s};
    }
    return {};
}

SprachText mitFundstelle(Bedingung b, const SprachText& text) {
    const SprachText f = fundstelle(b);
    return {text.de + u" ("_s + f.de + u")"_s, text.en + u" ("_s + f.en + u")"_s};
}

bool ja(Int antwort) {
    return antwort == 1;
}

// The two temperatures where the numbers were given, otherwise nothing: the band decides.
bool mitZahlen(const CalculationState::EinfacherBehaelter& e) {
    return e.tMin.has_value() && e.tMax.has_value();
}

bool aluminium(const CalculationState::EinfacherBehaelter& e) {
    return e.werkstoff == 1;
}

bool erfuellt(Bedingung b, const CalculationState& st) {
    const CalculationState::EinfacherBehaelter& e = st.einfach;
    switch (b) {
    case Bedingung::serie:
        return ja(e.serie);
    case Bedingung::luftStickstoff:
        return ja(e.luftStickstoff);
    case Bedingung::geschweisst:
        return ja(e.geschweisst);
    case Bedingung::ueberdruck:
        return st.druckPS > 0.5;
    case Bedingung::werkstoff:
        return e.werkstoff == 0 || e.werkstoff == 1;
    case Bedingung::form:
        return ja(e.form);
    case Bedingung::druck:
        return st.druckPS <= 30;
    case Bedingung::produkt:
        return st.druckPS * st.volumenDN <= 10000;
    case Bedingung::tMin:
        if (mitZahlen(e))
            return *e.tMin >= -50;
        return e.temperatur == 0 || e.temperatur == 1;
    case Bedingung::tMax:
        // The limit depends on the material; for another material that condition fails already.
        if (mitZahlen(e))
            return *e.tMax <= (aluminium(e) ? 100 : 300);
        return e.temperatur == 0 || (e.temperatur == 1 && !aluminium(e));
    case Bedingung::ausschluss:
        return ja(e.keinAusschluss);
    }
    return false;
}

} // namespace

CalculationState::Int temperaturBand(double tMin, double tMax) {
    if (tMin < -50 || tMax > 300)
        return 2;
    return tMax > 100 ? 1 : 0;
}

const QList<Bedingung>& alleBedingungen() {
    static const QList<Bedingung> alle = {
        Bedingung::serie,     Bedingung::luftStickstoff, Bedingung::geschweisst, Bedingung::ueberdruck,
        Bedingung::werkstoff, Bedingung::form,           Bedingung::druck,       Bedingung::produkt,
        Bedingung::tMin,      Bedingung::tMax,           Bedingung::ausschluss};
    return alle;
}

SprachText bedingungText(Bedingung b) {
    switch (b) {
    case Bedingung::serie:
        return mitFundstelle(b, {u"in Serie hergestellt"_s, u"manufactured in series"_s});
    case Bedingung::luftStickstoff:
        return mitFundstelle(b, {u"dazu bestimmt, Luft oder Stickstoff aufzunehmen, und nicht dazu bestimmt, "
                                 u"befeuert zu werden"_s,
                                 u"intended to contain air or nitrogen and not intended to be fired"_s});
    case Bedingung::geschweisst:
        return mitFundstelle(b, {u"geschweißt"_s, u"welded"_s});
    case Bedingung::ueberdruck:
        return mitFundstelle(
            b, {u"einem inneren Überdruck von mehr als 0,5 bar ausgesetzt"_s,
                u"intended to be subjected to an internal gauge pressure greater than 0.5 bar"_s});
    case Bedingung::werkstoff:
        return mitFundstelle(b,
                             {u"die drucktragenden Teile und Baugruppen aus unlegiertem Qualitätsstahl, aus "
                              u"unlegiertem Aluminium oder aus nicht aushärtbaren Aluminiumlegierungen"_s,
                              u"the parts and assemblies contributing to the strength of the vessel under "
                              u"pressure made either of non-alloy quality steel or of non-alloy aluminium or "
                              u"non-age hardening aluminium alloys"_s});
    case Bedingung::form:
        return mitFundstelle(
            b, {u"ein zylindrischer Teil mit rundem Querschnitt, der durch nach außen gewölbte "
                u"und/oder flache Böden mit derselben Rotationsachse geschlossen ist, oder zwei "
                u"gewölbte Böden mit derselben Rotationsachse"_s,
                u"a cylindrical part of circular cross-section closed by outwardly dished and/or "
                u"flat ends which revolve around the same axis as the cylindrical part, or two "
                u"dished ends revolving around the same axis"_s});
    case Bedingung::druck:
        return mitFundstelle(b, {u"maximaler Betriebsdruck PS höchstens 30 bar"_s,
                                 u"maximum working pressure PS not more than 30 bar"_s});
    case Bedingung::produkt:
        return mitFundstelle(b, {u"PS·V höchstens 10 000 bar·L"_s, u"PS·V not more than 10 000 bar·L"_s});
    case Bedingung::tMin:
        return mitFundstelle(b, {u"niedrigste Betriebstemperatur nicht unter -50 °C"_s,
                                 u"minimum working temperature no lower than -50 °C"_s});
    case Bedingung::tMax:
        return mitFundstelle(
            b, {u"höchste Betriebstemperatur nicht über 300 °C bei Behältern aus Stahl und nicht "
                u"über 100 °C bei Behältern aus Aluminium oder Aluminiumlegierungen"_s,
                u"maximum working temperature not higher than 300 °C for steel and 100 °C for "
                u"aluminium or aluminium alloy vessels"_s});
    case Bedingung::ausschluss:
        return mitFundstelle(
            b, {u"kein speziell für die Verwendung im Nuklearbereich konzipierter Behälter, dessen "
                u"Versagen zur Freisetzung von Radioaktivität führen kann, kein speziell für den "
                u"Einbau in Schiffe oder Luftfahrzeuge oder für deren Antrieb bestimmter Behälter "
                u"und kein Feuerlöscher"_s,
                u"not a vessel specifically designed for nuclear use, failure of which may cause "
                u"an emission of radioactivity, not a vessel specifically intended for "
                u"installation in or the propulsion of ships and aircraft, and not a fire "
                u"extinguisher"_s});
    }
    return {};
}

QList<Bedingung> nichtErfuellt(const CalculationState& st) {
    QList<Bedingung> l;
    for (Bedingung b : alleBedingungen())
        if (!erfuellt(b, st))
            l.append(b);
    return l;
}

SprachText nichtErfuelltText(Bedingung b, const CalculationState& st) {
    namespace Text = BegruendungText;
    const CalculationState::EinfacherBehaelter& e = st.einfach;
    SprachText was;
    switch (b) {
    case Bedingung::ueberdruck:
        was = {u"PS = "_s + Text::zahl(st.druckPS) + u" bar, nicht über 0,5 bar"_s,
               u"PS = "_s + Text::zahl(st.druckPS) + u" bar, not above 0.5 bar"_s};
        break;
    case Bedingung::druck:
        was = {u"PS = "_s + Text::zahl(st.druckPS) + u" bar über 30 bar"_s,
               u"PS = "_s + Text::zahl(st.druckPS) + u" bar above 30 bar"_s};
        break;
    case Bedingung::produkt: {
        const QString p = Text::zahl(st.druckPS * st.volumenDN);
        was = {u"PS·V = "_s + p + u" bar·L über 10 000 bar·L"_s,
               u"PS·V = "_s + p + u" bar·L above 10 000 bar·L"_s};
        break;
    }
    case Bedingung::tMin:
        if (mitZahlen(e))
            was = {u"niedrigste Betriebstemperatur "_s + Text::zahl(*e.tMin) + u" °C unter -50 °C"_s,
                   u"minimum working temperature "_s + Text::zahl(*e.tMin) + u" °C below -50 °C"_s};
        break;
    case Bedingung::tMax:
        if (mitZahlen(e)) {
            const QString grenze = aluminium(e) ? u"100"_s : u"300"_s;
            was = {u"höchste Betriebstemperatur "_s + Text::zahl(*e.tMax) + u" °C über "_s + grenze +
                       (aluminium(e) ? u" °C (Aluminium)"_s : u" °C (Stahl)"_s),
                   u"maximum working temperature "_s + Text::zahl(*e.tMax) + u" °C above "_s + grenze +
                       (aluminium(e) ? u" °C (aluminium)"_s : u" °C (steel)"_s)};
        }
        break;
    default:
        break;
    }
    const SprachText bedingung = bedingungText(b);
    if (was.istLeer())
        return {u"nicht erfüllt: "_s + bedingung.de, u"not met: "_s + bedingung.en};
    return {u"nicht erfüllt: "_s + bedingung.de + u" – "_s + was.de,
            u"not met: "_s + bedingung.en + u" – "_s + was.en};
}

Band band(double psv) {
    if (psv <= 50)
        return Band::ingenieurpraxis;
    if (psv <= 200)
        return Band::bis200;
    if (psv <= 3000)
        return Band::bis3000;
    return Band::ueber3000;
}

SprachText ergebnis(Band b) {
    switch (b) {
    case Band::ingenieurpraxis:
        return {
            u"Artikel 4 Absatz 2: PS·V höchstens 50 bar·L – Auslegung und Herstellung nach den in einem "
            u"Mitgliedstaat geltenden Regeln der Technik (gute Ingenieurpraxis), Aufschriften nach Anhang "
            u"III "
            u"Nummer 1, keine CE-Kennzeichnung"_s,
            u"Article 4(2): PS·V not more than 50 bar·L – designed and manufactured in accordance with the "
            u"sound engineering practice in one of the Member States, inscriptions of point 1 of Annex III, "
            u"no "
            u"CE marking"_s};
    case Band::bis200:
        return {
            u"Artikel 4 Absatz 1: PS·V über 50 bar·L – grundlegende Sicherheitsanforderungen nach Anhang I, "
            u"CE-Kennzeichnung; Artikel 13: EU-Baumusterprüfung (Modul B) und Modul C1 oder Modul C "
            u"(PS·V über 50 bis 200 bar·L, Absatz 2 Buchstabe c)"_s,
            u"Article 4(1): PS·V above 50 bar·L – essential safety requirements of Annex I, CE marking; "
            u"Article 13: EU-type examination (Module B) and Module C1 or Module C (PS·V above 50 up to 200 "
            u"bar·L, paragraph 2(c))"_s};
    case Band::bis3000:
        return {
            u"Artikel 4 Absatz 1: PS·V über 50 bar·L – grundlegende Sicherheitsanforderungen nach Anhang I, "
            u"CE-Kennzeichnung; Artikel 13: EU-Baumusterprüfung (Modul B) und Modul C1 oder Modul C2 "
            u"(PS·V über 200 bis 3 000 bar·L, Absatz 2 Buchstabe b)"_s,
            u"Article 4(1): PS·V above 50 bar·L – essential safety requirements of Annex I, CE marking; "
            u"Article 13: EU-type examination (Module B) and Module C1 or Module C2 (PS·V above 200 up to "
            u"3 000 bar·L, paragraph 2(b))"_s};
    case Band::ueber3000:
        return {
            u"Artikel 4 Absatz 1: PS·V über 50 bar·L – grundlegende Sicherheitsanforderungen nach Anhang I, "
            u"CE-Kennzeichnung; Artikel 13: EU-Baumusterprüfung (Modul B) und Modul C1 (PS·V über 3 000 "
            u"bar·L, Absatz 2 Buchstabe a)"_s,
            u"Article 4(1): PS·V above 50 bar·L – essential safety requirements of Annex I, CE marking; "
            u"Article 13: EU-type examination (Module B) and Module C1 (PS·V above 3 000 bar·L, paragraph "
            u"2(a))"_s};
    }
    return {};
}

namespace {

const Verfahren modulB = {
    {u"Modul B"_s, u"Module B"_s},
    {u"EU-Baumusterprüfung (Anhang II Nummer 1), vor der Herstellung (Artikel 13 Absatz 1): bei Herstellung "
     u"nach "
     u"harmonisierten Normen nach Wahl des Herstellers ohne Prüfung eines Musters (Entwurfsmuster) oder mit "
     u"Prüfung eines für die geplante Produktion repräsentativen Musters (Baumuster der Produktion); sonst "
     u"mit "
     u"einem Baumuster der Produktion"_s,
     u"EU-type examination (point 1 of Annex II), before manufacturing (Article 13(1)): for vessels "
     u"manufactured "
     u"in accordance with harmonised standards, at the choice of the manufacturer, without examination of a "
     u"specimen (design type) or with examination of a specimen representative of the production envisaged "
     u"(production type); otherwise with a production type"_s}};
const Verfahren modulC1 = {
    {u"Modul C1"_s, u"Module C1"_s},
    {u"Konformität mit der Bauart auf der Grundlage einer internen Fertigungskontrolle mit überwachten "
     u"Behälterprüfungen (Anhang II Nummer 2)"_s,
     u"Conformity to type based on internal production control plus supervised vessel testing (point 2 of "
     u"Annex II)"_s}};
const Verfahren modulC2 = {
    {u"Modul C2"_s, u"Module C2"_s},
    {u"Konformität mit der Bauart auf der Grundlage einer internen Fertigungskontrolle mit überwachten "
     u"Behälterprüfungen in unregelmäßigen Abständen (Anhang II Nummer 3)"_s,
     u"Conformity to type based on internal production control plus supervised vessel checks at random "
     u"intervals (point 3 of Annex II)"_s}};
const Verfahren modulC = {
    {u"Modul C"_s, u"Module C"_s},
    {u"Konformität mit der Bauart auf der Grundlage einer internen Fertigungskontrolle (Anhang II Nummer 4)"_s,
     u"Conformity to type based on internal production control (point 4 of Annex II)"_s}};

} // namespace

QList<Verfahren> verfahren(Band b) {
    switch (b) {
    case Band::ingenieurpraxis:
        return {};
    case Band::bis200:
        return {modulB, modulC1, modulC};
    case Band::bis3000:
        return {modulB, modulC1, modulC2};
    case Band::ueber3000:
        return {modulB, modulC1};
    }
    return {};
}

SprachText verfahrenEinleitung(Band b) {
    switch (b) {
    case Band::ingenieurpraxis:
        return {
            u"PS·V höchstens 50 bar·L: kein Konformitätsbewertungsverfahren; der Behälter wird nach den in "
            u"einem Mitgliedstaat geltenden Regeln der Technik ausgelegt und hergestellt und trägt keine "
            u"CE-Kennzeichnung (Artikel 4 Absatz 2 der Richtlinie 2014/29/EU)."_s,
            u"PS·V not more than 50 bar·L: no conformity assessment procedure; the vessel is designed and "
            u"manufactured in accordance with the sound engineering practice in one of the Member States and "
            u"bears no CE marking (Article 4(2) of Directive 2014/29/EU)."_s};
    case Band::bis200:
        return {
            u"PS·V über 50 bis 200 bar·L: vor der Herstellung die EU-Baumusterprüfung, vor dem "
            u"Inverkehrbringen "
            u"nach Wahl des Herstellers Modul C1 oder Modul C (Artikel 13 Absatz 2 Buchstabe c der "
            u"Richtlinie "
            u"2014/29/EU)."_s,
            u"PS·V above 50 up to 200 bar·L: the EU-type examination before manufacturing, and before "
            u"placing "
            u"on the market, at the choice of the manufacturer, Module C1 or Module C (Article 13(2)(c) of "
            u"Directive 2014/29/EU)."_s};
    case Band::bis3000:
        return {u"PS·V über 200 bis 3 000 bar·L: vor der Herstellung die EU-Baumusterprüfung, vor dem "
                u"Inverkehrbringen nach Wahl des Herstellers Modul C1 oder Modul C2 (Artikel 13 Absatz 2 "
                u"Buchstabe b der Richtlinie 2014/29/EU)."_s,
                u"PS·V above 200 up to 3 000 bar·L: the EU-type examination before manufacturing, and before "
                u"placing on the market, at the choice of the manufacturer, Module C1 or Module C2 (Article "
                u"13(2)(b) of Directive 2014/29/EU)."_s};
    case Band::ueber3000:
        return {
            u"PS·V über 3 000 bar·L: vor der Herstellung die EU-Baumusterprüfung, vor dem Inverkehrbringen "
            u"Modul C1 (Artikel 13 Absatz 2 Buchstabe a der Richtlinie 2014/29/EU)."_s,
            u"PS·V above 3 000 bar·L: the EU-type examination before manufacturing, and before placing on "
            u"the "
            u"market, Module C1 (Article 13(2)(a) of Directive 2014/29/EU)."_s};
    }
    return {};
}

} // namespace EinfacherDruckbehaelter
