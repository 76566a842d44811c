#include "questionnaire/geltungsbereich_flow.h"

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "app/list_provider.h"
#include "questionnaire/classification_rules.h"
#include "questionnaire/einfacher_druckbehaelter.h"
#include "reasoning/begruendung.h"

using namespace Qt::StringLiterals;

namespace {

using Int = CalculationState::Int;

FrageText jaNein(const QString& titel, const QString& ja, const QString& jaKurz, const QString& nein,
                 const QString& neinKurz, const QString& lang) {
    return {titel, {ja, nein}, {jaKurz, neinKurz}, {lang, lang}};
}

QList<KatalogFrage> baueFragen() {
    namespace E = EinfacherDruckbehaelter;
    using B = E::Bedingung;
    const auto de = [](B b) { return E::bedingungText(b).de; };
    const auto en = [](B b) { return E::bedingungText(b).en; };
    QList<KatalogFrage> k;
    k.append({1,
              jaNein(u"Herstellung"_s, u"in Serie hergestellt"_s,
                     u"mehrere Behälter desselben Typs nach gemeinsamem Entwurf"_s, u"Einzelanfertigung"_s,
                     u"nicht in Serie hergestellt"_s, de(B::serie)),
              jaNein(u"Manufacture"_s, u"manufactured in series"_s,
                     u"several vessels of the same type to a common design"_s, u"one-off"_s,
                     u"not manufactured in series"_s, en(B::serie))});
    k.append({2,
              jaNein(u"Inhalt und Beheizung"_s, u"für Luft oder Stickstoff"_s, u"nicht befeuert"_s,
                     u"anderes Fluid oder befeuert"_s, u"z. B. Kältemittel, Gas der Fluidgruppe 1, Brenner"_s,
                     de(B::luftStickstoff)),
              jaNein(u"Contents and heating"_s, u"for air or nitrogen"_s, u"not fired"_s,
                     u"other fluid or fired"_s, u"e.g. refrigerant, gas of fluid group 1, burner"_s,
                     en(B::luftStickstoff))});
    k.append({3,
              jaNein(u"Bauweise"_s, u"geschweißt"_s, u"geschweißter Behälter"_s, u"nicht geschweißt"_s,
                     u"z. B. nahtlos gezogen"_s, de(B::geschweisst)),
              jaNein(u"Construction"_s, u"welded"_s, u"welded vessel"_s, u"not welded"_s, u"e.g. seamless"_s,
                     en(B::geschweisst))});
    k.append({4,
              {u"Werkstoff der drucktragenden Teile"_s,
               {u"unlegierter Qualitätsstahl"_s, u"Aluminium"_s, u"anderer Werkstoff"_s},
               {u"Stahl, höchste Betriebstemperatur bis 300 °C"_s,
                u"unlegiert oder nicht aushärtbare Legierung, bis 100 °C"_s,
                u"z. B. nichtrostender Stahl, aushärtbare Legierung"_s},
               {de(B::werkstoff), de(B::werkstoff), de(B::werkstoff)}},
              {u"Material of the parts under pressure"_s,
               {u"non-alloy quality steel"_s, u"aluminium"_s, u"other material"_s},
               {u"steel, maximum working temperature up to 300 °C"_s,
                u"non-alloy or non-age hardening alloy, up to 100 °C"_s,
                u"e.g. stainless steel, age-hardening alloy"_s},
               {en(B::werkstoff), en(B::werkstoff), en(B::werkstoff)}}});
    k.append(
        {5,
         jaNein(u"Form"_s, u"Zylinder mit Böden"_s,
                u"nach außen gewölbte oder flache Böden, oder zwei gewölbte Böden"_s, u"andere Form"_s,
                u"z. B. Kugel aus Segmenten, Rechteck, nach innen gewölbte Böden"_s, de(B::form)),
         jaNein(u"Shape"_s, u"cylinder with ends"_s, u"outwardly dished or flat ends, or two dished ends"_s,
                u"other shape"_s, u"e.g. rectangular, inwardly dished ends"_s, en(B::form))});
    k.append(
        {6,
         jaNein(u"Ausnahmen"_s, u"keine Ausnahme"_s,
                u"kein Nuklear-, Schiffs- oder Luftfahrzeugbehälter, kein Feuerlöscher"_s, u"ausgenommen"_s,
                u"Nuklearbereich, Schiff oder Luftfahrzeug, Feuerlöscher"_s, de(B::ausschluss)),
         jaNein(u"Exclusions"_s, u"no exclusion"_s,
                u"no nuclear, ship or aircraft vessel, no fire extinguisher"_s, u"excluded"_s,
                u"nuclear use, ship or aircraft, fire extinguisher"_s, en(B::ausschluss))});
    const QString tDe = de(B::tMin) + u"\n"_s + de(B::tMax);
    const QString tEn = en(B::tMin) + u"\n"_s + en(B::tMax);
    k.append({7,
              {u"Betriebstemperaturen"_s,
               {u"-50 °C bis 100 °C"_s, u"über 100 °C bis 300 °C"_s, u"unter -50 °C oder über 300 °C"_s},
               {u"niedrigste nicht unter -50 °C, höchste höchstens 100 °C"_s,
                u"höchste über 100 °C, niedrigste nicht unter -50 °C"_s, u"außerhalb der Grenzen"_s},
               {tDe, tDe, tDe}},
              {u"Working temperatures"_s,
               {u"-50 °C to 100 °C"_s, u"above 100 °C up to 300 °C"_s, u"below -50 °C or above 300 °C"_s},
               {u"minimum not below -50 °C, maximum at most 100 °C"_s,
                u"maximum above 100 °C, minimum not below -50 °C"_s, u"outside the limits"_s},
               {tEn, tEn, tEn}}});
    return k;
}

} // namespace

const QList<KatalogFrage>& GeltungsbereichFlow::fragen() {
    static const QList<KatalogFrage> k = baueFragen();
    return k;
}

GeltungsbereichFlow::GeltungsbereichFlow(CalculationState& st, ListProvider& historie)
    : m_st(st), m_historie(historie) {
    m_st.einfach = CalculationState::EinfacherBehaelter();
}

FrageText GeltungsbereichFlow::frage() const {
    if (fertig())
        return {};
    const KatalogFrage& f = fragen().at(m_frage);
    return m_st.sprache == 0 ? f.deutsch : f.englisch;
}

QString GeltungsbereichFlow::titelZeile() const {
    const QString n = QString::number(qMin(m_frage + 1, int(fragen().size())));
    return n + u"/"_s + QString::number(fragen().size()) + u"  "_s + frage().titel;
}

GeltungsbereichFlow::Folge GeltungsbereichFlow::waehle(int option) {
    const FrageText f = frage();
    if (fertig() || option < 0 || option >= f.labels.size())
        return Folge::naechsteFrage;
    merken();
    // Option 0 of the yes/no questions is yes.
    const Int jaNein = option == 0 ? 1 : 0;
    CalculationState::EinfacherBehaelter& e = m_st.einfach;
    switch (m_frage) {
    case 0:
        e.serie = jaNein;
        break;
    case 1:
        e.luftStickstoff = jaNein;
        break;
    case 2:
        e.geschweisst = jaNein;
        break;
    case 3:
        e.werkstoff = option;
        break;
    case 4:
        e.form = jaNein;
        break;
    case 5:
        e.keinAusschluss = jaNein;
        break;
    default:
        e.temperatur = option;
        e.tMin.reset();
        e.tMax.reset();
        break;
    }
    m_historie.addString(f.labels.at(option) + u" "_s + f.kurz.value(option));
    ++m_frage;
    if (!fertig())
        return Folge::naechsteFrage;
    return abschliessen();
}

GeltungsbereichFlow::Folge GeltungsbereichFlow::temperaturen(double tMin, double tMax) {
    if (m_frage != frageTemperatur)
        return Folge::naechsteFrage;
    merken();
    CalculationState::EinfacherBehaelter& e = m_st.einfach;
    e.tMin = tMin;
    e.tMax = tMax;
    e.temperatur = EinfacherDruckbehaelter::temperaturBand(tMin, tMax);
    m_historie.addString(m_st.textSprache(u"Betriebstemperaturen "_s, u"working temperatures "_s) +
                         BegruendungText::zahl(tMin) + u" °C … "_s + BegruendungText::zahl(tMax) + u" °C"_s);
    ++m_frage;
    return abschliessen();
}

GeltungsbereichFlow::Folge GeltungsbereichFlow::abschliessen() {
    calculationResult(m_st);
    if (!EinfacherDruckbehaelter::nichtErfuellt(m_st).isEmpty())
        return Folge::ausserhalb;
    if (istAnlagenteil(m_st) && m_st.mitBetrSichV && prueferAnlageNachPS(m_st))
        return Folge::besonderesDruckgeraet;
    return Folge::ergebnis;
}

void GeltungsbereichFlow::merken() {
    m_vorher.append({m_st, m_historie.historie()});
}

bool GeltungsbereichFlow::zurueck() {
    if (m_vorher.isEmpty())
        return false;
    Vorher v = m_vorher.takeLast();
    m_st = std::move(v.st);
    m_historie.setHistorie(v.historie);
    --m_frage;
    return true;
}

QStringList GeltungsbereichFlow::fehlendeBedingungen() const {
    QStringList l;
    for (EinfacherDruckbehaelter::Bedingung b : EinfacherDruckbehaelter::nichtErfuellt(m_st))
        l.append(EinfacherDruckbehaelter::nichtErfuelltText(b, m_st).in(m_st.sprache));
    return l;
}

void GeltungsbereichFlow::alsDruckbehaelter() {
    if (m_st.listenFeld.size() < 8 || m_st.item1Text.size() < 2 || m_st.item2Text.size() < 2)
        return;
    const KatalogFrage* f1 = QuestionCatalogue::frage(1);
    const FrageText& t = m_st.sprache == 0 ? f1->deutsch : f1->englisch;
    m_st.listenFeld[1] = Geraeteart::druckbehaelter;
    m_st.item1Text[1] = t.labels.value(0);
    m_st.item2Text[1] = t.kurz.value(0);
    m_historie.addString(m_st.textSprache(u"Einstufung als Druckbehälter nach der Richtlinie 2014/68/EU"_s,
                                          u"classified as a pressure vessel under Directive 2014/68/EU"_s));
}
