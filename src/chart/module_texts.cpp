#include "chart/module_texts.h"

#include "app/geraete_art.h"
#include "questionnaire/einfacher_druckbehaelter.h"

#include <initializer_list>
#include <utility>

#include "app/calculation_state.h"

using namespace Qt::StringLiterals;

namespace {

// One alternative: a single module, or two that are applied together.
using Alternative = std::pair<Modul::Index, int>; // second: the partner module, -1 for none

const QList<QList<Alternative>>& modulSaetze() {
    using namespace Modul;
    static const QList<QList<Alternative>> saetze = {
        {{A, -1}},
        {{A2, -1}, {D1, -1}, {E1, -1}},
        {{BEntwurfsmuster, D}, {BEntwurfsmuster, F}, {BBaumuster, E}, {BBaumuster, C2}, {H, -1}},
        {{BBaumuster, D}, {BBaumuster, F}, {G, -1}, {H1, -1}},
    };
    return saetze;
}

} // namespace

QStringList generateModules(const CalculationState& st) {
    static const QStringList deutsch = {
        u"Interne Fertigungskontrolle"_s,
        u"Interne Fertigungskontrolle mit Überwachung der Abnahme"_s,
        u"EU-Baumusterprüfung (Baumuster)"_s,
        u"EU-Baumusterprüfung (Entwurfsmuster)"_s,
        u"Konformität mit der Bauart"_s,
        u"Konformität mit der Bauart; Qualitätssicherung Produktionsprozess"_s,
        u"Qualitätssicherung Produktionsprozess"_s,
        u"Konformität mit der Bauart Qualitätssicherung Druckgerät"_s,
        u"Qualitätssicherung Endabnahme und Prüfung der Druckgeräte"_s,
        u"Konformität mit der Bauart - Prüfung der Druckgeräte"_s,
        u"Einzelprüfung"_s,
        u"Umfassende Qualitätssicherung"_s,
        u"Umfassende Qualitätssicherung mit Entwurfsprüfung"_s,
    };
    static const QStringList englisch = {
        u"Internal production control "_s,
        u"plus supervised pressure equipment checks"_s,
        u"EU-type examination  (production type)    "_s,
        u"EU-Type examination (design type)  "_s,
        u"Conformity to type    "_s,
        u"Conformity to type based on quality assurance of the production process    "_s,
        u"Quality assurance of the production process    "_s,
        u"Conformity to type based on pressure equipment quality assurance    "_s,
        u"Quality assurance of final pressure equipment inspection and testing    "_s,
        u"Conformity to type based on pressure equipment verification   "_s,
        u"Conformity based on unit verification    "_s,
        u"Conformity based on full quality assurance    "_s,
        u"Conformity based on full quality assurance plus design examination    "_s,
    };
    return st.sprache == 0 ? deutsch : englisch;
}

QStringList generateShortModules() {
    return {u"A"_s, u"A2"_s, u"B"_s, u"B"_s, u"C2"_s, u"D"_s, u"D1"_s,
            u"E"_s, u"E1"_s, u"F"_s, u"G"_s, u"H"_s,  u"H1"_s};
}

QStringList generateConformityCategories(const QStringList& names, const QStringList& shortNames,
                                         const CalculationState& st) {
    const QString modulWort = st.textSprache(u"Modul "_s, u"module "_s);
    const QString trenner = u" "_s + st.textSprache(u" oder "_s, u" or "_s) + u" \n\n"_s;
    auto modul = [&](int i) { return modulWort + shortNames.value(i) + u" -- "_s + names.value(i); };

    QStringList texte;
    for (const QList<Alternative>& satz : modulSaetze()) {
        QStringList alternativen;
        for (const Alternative& alt : satz) {
            QString text = modul(alt.first);
            if (alt.second >= 0)
                text += u" + "_s + modul(alt.second);
            alternativen.append(text);
        }
        texte.append(alternativen.join(trenner));
    }
    return texte;
}

QString artikel4Absatz3Text(const CalculationState& st) {
    // Article 4(3) of Directive 2014/68/EU as published; the limits are those of paragraph 1 (a) to (c)
    // and paragraph 2, and the CE marking is the one of Article 18.
    if (st.sprache != 0)
        return u"Pressure equipment and assemblies below or equal to the limits set out in points (a), (b) "
               u"and (c) of paragraph 1 and in paragraph 2 respectively shall be designed and manufactured "
               u"in "
               u"accordance with the sound engineering practice of a Member State in order to ensure safe use. "_s +
               u"Pressure equipment and assemblies shall be accompanied by adequate instructions for use. "_s +
               u"Without prejudice to other applicable Union harmonisation legislation which provides for "
               u"its "
               u"affixing, such equipment and assemblies shall not bear the CE marking referred to in "
               u"Article 18."_s;
    return u"Druckgeräte und/oder Baugruppen, die höchstens die in Absatz 1 Buchstaben a, b und c bzw. "
           u"Absatz 2 genannten Grenzwerte erreichen, "_s +
           u"müssen in Übereinstimmung mit der in einem Mitgliedstaat geltenden guten Ingenieurpraxis "_s +
           u"ausgelegt und hergestellt werden, damit die Sicherheit gewährleistet ist. "_s +
           u"Den Druckgeräten und/oder Baugruppen müssen ausreichende Benutzungsanweisungen beiliegen. "_s +
           u"Unbeschadet anderer anwendbarer Harmonisierungsrechtsvorschriften der Union, die ihre "
           u"Anbringung vorsehen, dürfen diese Druckgeräte und/"_s +
           u"oder Baugruppen nicht die in Artikel 18 genannte CE-Kennzeichnung tragen."_s;
}

QList<AnzeigeEintrag> buildDisplayData(const QStringList& categoryTexts, const CalculationState& st) {
    using W = AnzeigeEintrag::FontWeight;
    const qint64 k = st.kategorie;
    if (k == -1)
        return {{st.textSprache(u"Nicht im Anwendungsbereich der Druckgeräterichtlinie 2014/68/EU"_s,
                                u"Not in the scope of the pressure equipment directive eq 2014/68/EU"_s),
                 st.fontSize20, W::bold}};
    if (k == 0)
        return {{st.textSprache(u"Gute Ingenieurpraxis"_s, u"Sound engineering practice"_s), st.fontSize20,
                 W::bold},
                {artikel4Absatz3Text(st), st.fontSize14, W::normal}};
    if (k < 1 || k > 4 || categoryTexts.size() < 4)
        return {};

    QList<AnzeigeEintrag> eintraege;
    eintraege.append(
        {st.textSprache(u"Mindestanforderungen bei der Anwendung der Module für die ermittelte "
                        u"Kategorie "_s,
                        u"Minimum requirements when using the modules for the determined category  "_s) +
             u" "_s + QString::number(k) + u"\n"_s,
         st.fontSize20, W::bold});
    eintraege.append({categoryTexts[k - 1], st.fontSize20, W::normal});
    if (k < 4) {
        eintraege.append(
            {u"\n"_s + st.textSprache(u"Folgende höherwertige Module können alternativ angewendet "
                                      u"werden:"_s,
                                      u"The following higher quality modules can be used "
                                      u"alternatively: "_s),
             st.fontSize18, W::bold});
        for (qint64 j = k + 1; j <= 4; ++j)
            eintraege.append({categoryTexts[j - 1], st.fontSize16, W::normal});
    }
    return eintraege;
}

namespace {

// Directive 2014/29/EU: the band of PS·V with its procedures, or why there are none.
QList<AnzeigeEintrag> einfacherDruckbehaelterEintraege(const CalculationState& st) {
    namespace E = EinfacherDruckbehaelter;
    using W = AnzeigeEintrag::FontWeight;
    QList<AnzeigeEintrag> eintraege;
    if (!E::nichtErfuellt(st).isEmpty()) {
        eintraege.append({st.textSprache(u"Kein einfacher Druckbehälter im Sinne der Richtlinie 2014/29/EU"_s,
                                         u"Not a simple pressure vessel within the meaning of Directive "
                                         u"2014/29/EU"_s),
                          st.fontSize20, W::bold});
        for (E::Bedingung b : E::nichtErfuellt(st))
            eintraege.append({E::nichtErfuelltText(b, st).in(st.sprache), st.fontSize14, W::normal});
        return eintraege;
    }
    const E::Band band = E::band(st.druckPS * st.volumenDN);
    eintraege.append({E::verfahrenEinleitung(band).in(st.sprache), st.fontSize18, W::bold});
    for (const E::Verfahren& v : E::verfahren(band)) {
        eintraege.append({u"\n"_s + v.titel.in(st.sprache), st.fontSize20, W::bold});
        eintraege.append({v.text.in(st.sprache), st.fontSize16, W::normal});
    }
    return eintraege;
}

} // namespace

QString modulSeiteTitel(const CalculationState& st) {
    if (st.listenFeld.value(1, CalculationState::nichtBeantwortet) == Geraeteart::einfacherDruckbehaelter)
        return st.textSprache(u"Konformitätsbewertung nach Richtlinie 2014/29/EU"_s,
                              u"Conformity assessment under Directive 2014/29/EU"_s);
    return st.textSprache(u"Module für die Herstellung"_s, u"Modules for manufacturing"_s);
}

QList<AnzeigeEintrag> modulSeiteEintraege(const CalculationState& st) {
    const qint64 art = st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    if (art == Geraeteart::einfacherDruckbehaelter)
        return einfacherDruckbehaelterEintraege(st);
    if (art == Geraeteart::ortsbeweglich)
        return {};
    return buildDisplayData(generateConformityCategories(generateModules(st), generateShortModules(), st),
                            st);
}
