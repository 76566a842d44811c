#include "special_equipment/special_selection.h"

#include <array>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "special_equipment/special_catalogue.h"
#include "special_equipment/special_rules.h"

using namespace Qt::StringLiterals;

BesonderesDruckgeraetAuswahl::BesonderesDruckgeraetAuswahl(CalculationState& st, ListProvider& historie)
    : m_st(st), m_historie(historie) {}

namespace {

// The catalogue never changes, so its lists in each language, and what level 0 offers for each table,
// are built once; every build of the screen (and every register line of the command-line tool) takes
// implicitly shared copies.
struct KatalogListen {
    QStringList nr;
    QStringList name;
    QList<Besonders::TabellenKlasse> tabellen;
    // Level 0 for tabelleBetrSichV 0 … 11: the button texts and their rows.
    std::array<QStringList, 12> anzeige;
    std::array<QList<int>, 12> index;
};

KatalogListen baueListen(qint64 sprache) {
    KatalogListen l;
    for (int row = 0; row <= Besonders::letzteZeile; ++row) {
        const Besonders::KatalogZeile& zeile = Besonders::katalog().at(row);
        l.nr.append(zeile.nr);
        l.name.append(Besonders::zeilenName(row, sprache));
        l.tabellen.append(zeile.tabellen);
    }
    for (int tabelle = 0; tabelle < int(l.anzeige.size()); ++tabelle) {
        for (int row = 0; row <= Besonders::letzteZeile; ++row) {
            if (l.tabellen.at(row).fuerTabelle(tabelle) == 1) {
                l.anzeige[tabelle].append(l.nr.at(row) + u" "_s + l.name.at(row));
                l.index[tabelle].append(row);
            }
        }
    }
    return l;
}

const KatalogListen& katalogListen(qint64 sprache) {
    static const KatalogListen listen[2] = {baueListen(0), baueListen(1)};
    return listen[sprache == 0 ? 0 : 1];
}

} // namespace

void BesonderesDruckgeraetAuswahl::listeBesonderesDruckgeraet() {
    const KatalogListen& listen = katalogListen(m_st.sprache);
    listeBesonderesDruckgeraetNr = listen.nr;
    listeBesonderesDruckgeraetName = listen.name;
    tabellenZuordnung = listen.tabellen;
    lenghtOfArray = Besonders::letzteZeile;
}

void BesonderesDruckgeraetAuswahl::liste0() {
    listeBesonderesDruckgeraet();
    const KatalogListen& listen = katalogListen(m_st.sprache);
    const qint64 tabelle = m_st.tabelleBetrSichV;
    // No row is offered for any other table number.
    const bool bekannt = tabelle >= 0 && tabelle < qint64(listen.anzeige.size());
    anzeigeListe = bekannt ? listen.anzeige[tabelle] : QStringList();
    listeIndex = bekannt ? listen.index[tabelle] : QList<int>();
    // Transportable equipment is offered only the rows that concern it.
    const qint64 art = m_st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    for (qsizetype i = listeIndex.size() - 1; i >= 0; --i)
        if (!Besonders::fuerArt(listeIndex.at(i), art)) {
            listeIndex.removeAt(i);
            anzeigeListe.removeAt(i);
        }
    iAnzahl = int(anzeigeListe.size());
}

void BesonderesDruckgeraetAuswahl::liste1(int row) {
    aktuelleListe = 1;
    liste2besonderesDruckgeraet(row);
    if (lenghtOfArray == -1)
        return;
    listeIndex = Besonders::angeboteneUnterpunkte(row, m_st.tabelleBetrSichV);
    anzeigeListe.clear();
    for (int i : std::as_const(listeIndex))
        anzeigeListe.append(listeUnterpunkte.at(i));
    iAnzahl = int(listeIndex.size());
}

void BesonderesDruckgeraetAuswahl::liste2besonderesDruckgeraet(int row) {
    m_st.besondersUnterpunkt.clear();
    listeUnterpunkte = Besonders::unterpunkte(row, m_st.sprache);
    lenghtOfArray = int(listeUnterpunkte.size()) - 1;
}

BesonderesDruckgeraetAuswahl::Folge BesonderesDruckgeraetAuswahl::listeWeg(int index) {
    // Only what is offered can be chosen; a caller without buttons may pass anything.
    if (!listeIndex.contains(index))
        return Folge::Ungueltig;

    if (aktuelleListe == 0) {
        const int row = index;
        iBesonderesDruckgeraet = row;
        if (row == 0) {
            if (m_st.listenFeld.value(1, CalculationState::nichtBeantwortet) == 1)
                Besonders::erlaubnispflichtDampfessel(m_st);
            return Folge::Ergebnis;
        }
        m_st.besondersNr = listeBesonderesDruckgeraetNr.at(row);
        m_st.besondersName = listeBesonderesDruckgeraetName.at(row);
        m_historie.addString(m_st.besondersName);
        liste1(row);
        aktuelleListe = 1;
        if (lenghtOfArray == -1) {
            Besonders::besondereDruckgerateAbschluss(m_st, row, row, &noteDb14);
            return Folge::Ergebnis;
        }
        return Folge::Unterpunkte;
    }

    if (aktuelleListe == 2) {
        m_st.waermetraegerGefaehrlich = index;
        Besonders::besondereDruckgerateAbschluss(m_st, iBesonderesDruckgeraet, 2, &noteDb14);
        return Folge::Ergebnis;
    }

    m_st.besondersUnterpunkt = listeUnterpunkte.at(index);
    // 7.3 c): the footnote's plant interval depends on the heat-transfer medium; ask it (level 2).
    if (iBesonderesDruckgeraet == 3 && index == 2) {
        aktuelleListe = 2;
        const bool deutsch = m_st.sprache == 0;
        const int preset = voreinstellung();
        const QString markiert = deutsch ? u" (Voreinstellung)"_s : u" (preset)"_s;
        anzeigeListe = {(deutsch ? u"ja"_s : u"yes"_s) + (preset == 1 ? markiert : QString()),
                        (deutsch ? u"nein"_s : u"no"_s) + (preset == 0 ? markiert : QString())};
        listeIndex = {1, 0};
        iAnzahl = 2;
        return Folge::Frage;
    }
    Besonders::besondereDruckgerateAbschluss(m_st, iBesonderesDruckgeraet, index, &noteDb14);
    return Folge::Ergebnis;
}

QString BesonderesDruckgeraetAuswahl::frageText() const {
    return m_st.textSprache(
        u"Wärmeträgermedium gefährlich nach Artikel 3 der Verordnung (EG) Nr. 1272/2008?"_s,
        u"Heat-transfer medium hazardous under Article 3 of Regulation (EC) No 1272/2008?"_s);
}

int BesonderesDruckgeraetAuswahl::voreinstellung() const {
    return m_st.listenFeld.value(4, CalculationState::nichtBeantwortet) == 0 ? 1 : 0;
}

BesonderesDruckgeraetAuswahl::Folge BesonderesDruckgeraetAuswahl::waehleAntwort(bool gefaehrlich) {
    if (aktuelleListe != 2)
        return Folge::Ungueltig;
    return listeWeg(gefaehrlich ? 1 : 0);
}

BesonderesDruckgeraetAuswahl::Folge BesonderesDruckgeraetAuswahl::waehleNummer(const QString& nummer) {
    if (aktuelleListe != 0)
        return Folge::Ungueltig;
    const int row = Besonders::zeileFuerNummer(nummer);
    return row < 0 ? Folge::Ungueltig : listeWeg(row);
}

BesonderesDruckgeraetAuswahl::Folge BesonderesDruckgeraetAuswahl::waehleUnterpunkt(QChar buchstabe) {
    if (aktuelleListe != 1)
        return Folge::Ungueltig;
    const int index = Besonders::unterpunktFuerBuchstabe(iBesonderesDruckgeraet, buchstabe);
    return index < 0 ? Folge::Ungueltig : listeWeg(index);
}
