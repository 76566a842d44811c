#include "questionnaire/questionnaire_flow.h"

#include <QStringBuilder>

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "app/list_provider.h"
#include "app/pruef_codes.h"
#include "classify/ausruestung.h"
#include "questionnaire/classification_rules.h"
#include "questionnaire/question_catalogue.h"

using namespace Qt::StringLiterals;

namespace {

// The question numbers that exist, and 0 for question 1 shown under the number 0.
bool istFrageNummer(int q) {
    switch (q) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 8:
    case 9:
    case 11:
        return true;
    default:
        return false;
    }
}

// Setting up a question copies shared lists that the screen mostly holds already; assigning them
// again would still cost two atomic reference counts. The same data and length is the same text or
// list (a text from a literal has no shared block, so isSharedWith would not see it).
template <typename T> void uebernehmen(T& ziel, const T* quelle) {
    static const T leer;
    if (!quelle)
        quelle = &leer;
    if (ziel.constData() != quelle->constData() || ziel.size() != quelle->size())
        ziel = *quelle;
}

} // namespace

QuestionnaireFlow::QuestionnaireFlow(CalculationState& st, ListProvider& historie)
    : m_st(st), m_historie(historie) {}

void QuestionnaireFlow::aufbauen(double fensterBreite, double fensterHoehe) {
    if (fensterBreite < m_st.inhaltsBreite)
        m_st.inhaltsBreite = fensterBreite;
    m_st.fensterHoehe = fensterHoehe;
    aufbauen();
}

void QuestionnaireFlow::aufbauen() {
    // Published once per language: the views stay until the language changes.
    if (m_st.katalogSprache != (m_st.sprache == 0 ? 0 : 1))
        QuestionCatalogue::veroeffentlichen(m_st);
    if (m_st.neuStartGewuenscht)
        neuStart();
    m_st.neuStartGewuenscht = false;
    anfangswertListe(aktuelleListe);
}

void QuestionnaireFlow::frageEinrichten(int q, bool neueListeSetzen) {
    const QString* titel = QuestionCatalogue::titelView(m_st, q);
    const QStringList* labels = QuestionCatalogue::itemView(m_st, q, 0);
    const QStringList* kurz = QuestionCatalogue::itemView(m_st, q, 1);
    const QStringList* lang = QuestionCatalogue::itemView(m_st, q, 2);
    uebernehmen(ueberschrift, titel);
    uebernehmen(auswahlTexte, labels);
    uebernehmen(kurzTexte, kurz);
    uebernehmen(langTexte, lang);
    if (neueListeSetzen)
        neueListe = q;
}

void QuestionnaireFlow::anfangswertListe(int q) {
    if (q == 1)
        frageEinrichten(1, false);
}

void QuestionnaireFlow::antwortMerken(int q, int i) {
    if (q < 0 || q >= m_st.item1Text.size() || q >= m_st.item2Text.size())
        return;
    m_st.item1Text[q] = auswahlTexte.value(i);
    m_st.item2Text[q] = kurzTexte.value(i);
}

QList<QuestionnaireFlow::NextScreen> QuestionnaireFlow::selectNew(int i) {
    QList<NextScreen> oeffnen;
    // Only the options drawn for the question on screen can be chosen.
    if (i < 0 || i >= kurzTexte.size() || !istFrageNummer(aktuelleListe) ||
        aktuelleListe >= m_st.listenFeld.size())
        return oeffnen;

    if (m_merken)
        m_vorher.append(Vorher{m_st, m_historie.historie(), aktuelleListe, neueListe, _auswahl, anzahlListen,
                               ueberschrift, auswahlTexte, kurzTexte, langTexte});

    _auswahl = i;
    m_st.listenFeld[aktuelleListe] = i;
    ++anzahlListen;

    const CalculationState::Int art = m_st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    const CalculationState::Int zustand = m_st.listenFeld.value(2, CalculationState::nichtBeantwortet);
    switch (aktuelleListe) {
    case 0:
        if (i >= 0 && i < Geraeteart::anzahl)
            frageEinrichten(1);
        aktuelleListe = neueListe;
        break;
    case 1:
        // Equipment at risk of overheating already classified by the sizing screen: only the
        // index and the count are recorded.
        if (m_st.listenFeld.value(7, CalculationState::nichtBeantwortet) == 1)
            break;
        // An accessory of Directive 2014/68/EU is classified on its own screen; its kind is kept by
        // its number, whatever its place among the options.
        if (const auto zubehoer = Ausruestung::artVonOption(auswahlTexte.value(i))) {
            m_st.listenFeld[1] = *zubehoer;
            antwortMerken(1, i);
            oeffnen.append(NextScreen::accessory);
            break;
        }
        antwortMerken(1, i);
        // A simple pressure vessel is asked the scope of Directive 2014/29/EU after the sizing; question 2
        // waits behind it for one that turns out to be a pressure vessel under 2014/68/EU.
        if (i == Geraeteart::druckbehaelter || i == Geraeteart::rohrleitung ||
            i == Geraeteart::einfacherDruckbehaelter || i == Geraeteart::ortsbeweglich)
            frageEinrichten(2);
        oeffnen.append(NextScreen::sizing);
        aktuelleListe = neueListe;
        break;
    case 2:
        antwortMerken(2, i);
        // Transportable equipment has no fluid group of 2014/68/EU: its BetrSichV table follows the
        // state and the BetrSichV fluid group (Nr. 2.3).
        if (art == Geraeteart::ortsbeweglich) {
            if (m_st.mitBetrSichV) {
                frageEinrichten(4);
                aktuelleListe = 4;
            } else {
                neueListe = aktuelleListe = klassifizierung;
            }
            break;
        }
        frageEinrichten(3);
        aktuelleListe = 3;
        break;
    case 3:
        antwortMerken(3, i);
        if (art == 0 || art == 1)
            frageEinrichten(4);
        else if (art == 2 && zustand == 0)
            frageEinrichten(5);
        else if (art == 2 && zustand == 1)
            frageEinrichten(6);
        aktuelleListe = neueListe;
        if (!m_st.mitBetrSichV)
            neueListe = aktuelleListe = klassifizierung;
        break;
    case 4:
    case 5:
    case 6:
        if (m_st.mitBetrSichV) {
            antwortMerken(aktuelleListe, i);
            neueListe = aktuelleListe = klassifizierung;
        }
        break;
    case 8:
        neueListe = klassifizierung;
        if (i == 1)
            temperaturHoeherstufung();
        else
            keineHoeherstufung(u"TS höchstens 350 °C"_s, u"TS at most 350 °C"_s);
        oeffnen.append(ergebnisAnzeigen());
        break;
    case 9:
    case 11:
        neueListe = klassifizierung;
        if (i == 1)
            instabilesGasHoeherstufung();
        else
            keineHoeherstufung(u"kein instabiles Gas"_s, u"no unstable gas"_s);
        oeffnen.append(ergebnisAnzeigen());
        break;
    default:
        break;
    }

    if (aktuelleListe == klassifizierung) {
        const NextScreen ziel = klassifizieren();
        if (ziel != NextScreen::none)
            oeffnen.append(ziel);
    }

    historieErgaenzen();
    return oeffnen;
}

void QuestionnaireFlow::historieErgaenzen() {
    if (neueListe == klassifizierung)
        return;
    // The line is taken by the count of answers, which can outgrow the answer lists when
    // question 1 is answered again and again; such an answer adds no line.
    if (anzahlListen < 0 || anzahlListen >= m_st.item1Text.size() || anzahlListen >= m_st.item2Text.size())
        return;
    const QString& label = m_st.item1Text.at(anzahlListen);
    const QString& kurz = m_st.item2Text.at(anzahlListen);
    // A question that was never asked in this calculation would leave an empty entry.
    if (label.isEmpty() && kurz.isEmpty())
        return;
    // In one piece (operator% of QStringBuilder): a register adds a line for every answer.
    m_historie.addString(label % u" "_s % kurz);
}

QuestionnaireFlow::NextScreen QuestionnaireFlow::klassifizieren() {
    calculationResult(m_st);
    const auto kat = m_st.kategorie;
    const auto diagramm = m_st.diagrammNr;
    if (diagramm == 1 && (kat == 1 || kat == 2)) {
        frageEinrichten(11); // unstable gas, vessels
        aktuelleListe = 11;
        return NextScreen::none;
    }
    if (diagramm == 7 && kat == 2) {
        frageEinrichten(8); // temperature above 350 °C, piping
        aktuelleListe = 8;
        return NextScreen::none;
    }
    if (diagramm == 6 && (kat == 1 || kat == 2)) {
        frageEinrichten(9); // unstable gas, piping
        aktuelleListe = 9;
        return NextScreen::none;
    }
    return ergebnisAnzeigen();
}

// The raises are steps of the classification under the directive; the examinations stay as the rules
// set them.
void QuestionnaireFlow::hoeherstufungBegruenden(const QString& de, const QString& en, qint64 vorher) {
    const BegruendungsSchritt von = BegruendungText::kategorie(vorher);
    const QString nach = BegruendungText::roemisch(m_st.kategorie);
    m_st.begruendung.schritt(Begruendung::Teil::dgrl, de + u": "_s + von.de + u" → "_s + nach,
                             en + u": "_s + von.en + u" → "_s + nach);
}

void QuestionnaireFlow::keineHoeherstufung(const QString& de, const QString& en) {
    const BegruendungsSchritt k = BegruendungText::kategorie(m_st.kategorie);
    m_st.begruendung.schritt(Begruendung::Teil::dgrl, de + u": "_s + k.de + u" bleibt"_s,
                             en + u": "_s + k.en + u" stays"_s);
}

void QuestionnaireFlow::temperaturHoeherstufung() {
    const qint64 vorher = m_st.kategorie;
    m_st.newNote(u"Höherstufung von Kategorie 2 auf 3, da max. Betriebstemperatur TS > 350°C"_s,
                 u"Upgrading from category 2 to 3 because the max. operating temperature TS > 350°C"_s);
    m_st.kategorie = 3;
    hoeherstufungBegruenden(u"TS über 350 °C"_s, u"TS above 350 °C"_s, vorher);
    m_historie.addString(u"TS > 350°C"_s);
    m_st.hinweisHoeherstufung = m_st.textSprache(
        u"Höherstufung von Kategorie 2 auf 3, da die maximale Betriebstemperatur TS > 350°C"_s,
        u"Upgrading from category 2 to 3 because the maximum operating temperature TS > 350°C"_s);
}

void QuestionnaireFlow::instabilesGasHoeherstufung() {
    const qint64 kategorieVorher = m_st.kategorie;
    const QString vorher = QString::number(m_st.kategorie);
    const QString deutsch = u"Höherstufung von Kategorie "_s + vorher + u" auf 3, da Gas instabil ist."_s;
    const QString englisch = u"Upgrade from Category "_s + vorher + u" to 3 because gas is unstable."_s;
    m_st.newNote(deutsch, englisch);
    m_st.hinweisHoeherstufung = m_st.textSprache(deutsch, englisch);
    m_st.kategorie = 3;
    hoeherstufungBegruenden(u"instabiles Gas"_s, u"unstable gas"_s, kategorieVorher);
    m_historie.addString(m_st.textSprache(u"instabiles Gas"_s, u"unstable gas"_s));
}

QuestionnaireFlow::NextScreen QuestionnaireFlow::ergebnisAnzeigen() {
    NextScreen ziel;
    // The special items apply to parts of a pressure plant: an item in a category has a plant examiner
    // by a row of its table or, where the table has none for it (with P_B too), by Nr. 6 Satz 1.
    if (istAnlagenteil(m_st) && m_st.mitBetrSichV && prueferAnlageNachPS(m_st)) {
        ziel = NextScreen::specialEquipment;
    } else {
        // Article 4(3) equipment is no part of a pressure plant (Annex 2 Section 4 Nr. 2.1 Satz 2 a),
        // but still work equipment.
        if (m_st.kategorie <= 0 &&
            !Geraeteart::ohneDgrl(m_st.listenFeld.value(1, CalculationState::nichtBeantwortet)))
            m_st.newNote(u"Das Druckgerät ist nicht überwachungsbedürftig, da es keiner Kategorie nach der "
                         u"DGRL angehört. Als Arbeitsmittel kann es dennoch Prüfungen durch eine zur Prüfung "
                         u"befähigte Person nach § 14 Absatz 1 bis 3 BetrSichV unterliegen."_s,
                         u"The pressure equipment does not require monitoring as it does not belong to any "
                         u"category according to the PED. As work equipment it may still be subject to "
                         u"examinations by a qualified person under § 14 (1) to (3) BetrSichV."_s);
        ziel = NextScreen::result;
    }
    aktuelleListe = 1;
    return ziel;
}

bool QuestionnaireFlow::zurueck() {
    if (m_vorher.isEmpty())
        return false;
    Vorher v = m_vorher.takeLast();
    CalculationState& st = v.st;
    // What no answer sets: the start screen's settings, the report's header data, the layout values,
    // the catalogue in the current language and the help screen's texts.
    st.sprache = m_st.sprache;
    st.mitBetrSichV = m_st.mitBetrSichV;
    st.flagDeutsch = m_st.flagDeutsch;
    st.flagEnglisch = m_st.flagEnglisch;
    st.neuStartGewuenscht = m_st.neuStartGewuenscht;
    st.projektName = m_st.projektName;
    st.dateiName = m_st.dateiName;
    st.headerDatenGesetzt = m_st.headerDatenGesetzt;
    st.inhaltsBreite = m_st.inhaltsBreite;
    st.fensterHoehe = m_st.fensterHoehe;
    st.fontSize12 = m_st.fontSize12;
    st.fontSize14 = m_st.fontSize14;
    st.fontSize16 = m_st.fontSize16;
    st.fontSize18 = m_st.fontSize18;
    st.fontSize20 = m_st.fontSize20;
    st.fontSize22 = m_st.fontSize22;
    st.fontSize24 = m_st.fontSize24;
    st.fontSize30 = m_st.fontSize30;
    st.summeItem = m_st.summeItem;
    st.iconBetrsichv = m_st.iconBetrsichv;
    m_st = std::move(st);
    QuestionCatalogue::veroeffentlichen(m_st);

    aktuelleListe = v.aktuelleListe;
    neueListe = v.neueListe;
    _auswahl = v.auswahl;
    anzahlListen = v.anzahlListen;
    ueberschrift = v.ueberschrift;
    auswahlTexte = v.auswahlTexte;
    kurzTexte = v.kurzTexte;
    langTexte = v.langTexte;
    // The question asked again in the current language (question 0 shows question 1's options).
    if (istFrageNummer(aktuelleListe))
        frageEinrichten(aktuelleListe == 0 ? 1 : aktuelleListe, false);
    m_historie.setHistorie(v.historie);
    return true;
}

QuestionnaireFlow::NextScreen QuestionnaireFlow::hilfe(int i) {
    if (i < 0 || i >= kurzTexte.size())
        return NextScreen::none;
    m_st.summeItem = {auswahlTexte.value(i), kurzTexte.value(i), langTexte.value(i), ueberschrift};
    return NextScreen::help;
}

QuestionnaireFlow::NextScreen QuestionnaireFlow::neueKalkulationAnfordern() {
    m_st.neuStartGewuenscht = true;
    m_historie.clearHistorie();
    return NextScreen::questionnaire;
}

void QuestionnaireFlow::neuStart() {
    m_vorher.clear();
    m_st.listenFeld = QList<CalculationState::Int>(12, CalculationState::nichtBeantwortet);
    m_st.item1Text = QStringList(12, QString());
    m_st.item2Text = QStringList(12, QString());

    _auswahl = 0;
    m_st.prueferAnlage = PrueferCode::keiner;
    m_st.prueferDruckgeraet = PrueferCode::keiner;
    m_st.prueferAnlageWiederkehrend = PrueferCode::keiner;
    m_st.zeileBetrSichV = -1;
    aktuelleListe = 1;
    anzahlListen = 0;

    frageEinrichten(1, false);

    m_st.druckPS = 0.0;
    m_st.druckPB = 0.0;
    m_st.volumenDN = 0.0;
    m_st.fristWap = FristCode::keine;
    m_st.fristWaep = FristCode::keine;
    m_st.fristWip = FristCode::keine;
    m_st.fristWfp = FristCode::keine;
    m_st.bemerkungWap = u"-"_s;
    m_st.bemerkungWaep = u"-"_s;
    m_st.bemerkungWip = u"-"_s;
    m_st.bemerkungWfp = u"-"_s;
    m_st.datanote1 = QStringList();
    m_st.besondersNr = u"0"_s;
    m_st.besondersName.clear();
    m_st.besondersUnterpunkt.clear();
    m_st.waermetraegerGefaehrlich = CalculationState::nichtBeantwortet;
    m_st.einfach = CalculationState::EinfacherBehaelter();
    m_st.hinweisHoeherstufung.clear();
    m_st.begruendung.leeren();
    m_st.pruefTermine = PruefTerminEingaben();
    m_st.fluidId.clear();
    m_st.fluidTs.reset();
    m_st.ausruestung.reset();

    m_historie.clearHistorie();
}

QString QuestionnaireFlow::titelZeile() const {
    return QString::number(aktuelleListe) + u"  "_s + ueberschrift;
}
