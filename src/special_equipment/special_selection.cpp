#include "special_equipment/special_selection.h"

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "special_equipment/special_rules.h"

using namespace Qt::StringLiterals;

BesonderesDruckgeraetAuswahl::BesonderesDruckgeraetAuswahl(CalculationState& st, ListProvider& historie)
    : m_st(st), m_historie(historie) {}

void BesonderesDruckgeraetAuswahl::listeBesonderesDruckgeraet() {
    listeBesonderesDruckgeraetNr.clear();
    listeBesonderesDruckgeraetName.clear();
    tabellenZuordnung.clear();
    for (int row = 0; row <= Besonders::letzteZeile; ++row) {
        const Besonders::KatalogZeile& zeile = Besonders::katalog().at(row);
        listeBesonderesDruckgeraetNr.append(zeile.nr);
        listeBesonderesDruckgeraetName.append(Besonders::zeilenName(row, m_st.sprache));
        tabellenZuordnung.append(zeile.tabellen);
    }
    lenghtOfArray = Besonders::letzteZeile;
}

void BesonderesDruckgeraetAuswahl::liste0() {
    listeBesonderesDruckgeraet();
    anzeigeListe.clear();
    listeIndex.clear();
    for (int row = 0; row <= lenghtOfArray; ++row) {
        if (tabellenZuordnung.at(row).fuerTabelle(m_st.tabelleBetrSichV) == 1) {
            anzeigeListe.append(listeBesonderesDruckgeraetNr.at(row) + u" "_s +
                                listeBesonderesDruckgeraetName.at(row));
            listeIndex.append(row);
        }
    }
    iAnzahl = int(anzeigeListe.size());
}

void BesonderesDruckgeraetAuswahl::liste1(int row) {
    aktuelleListe = 1;
    liste2besonderesDruckgeraet(row);
    if (lenghtOfArray == -1)
        return;
    anzeigeListe = listeUnterpunkte;
    listeIndex.clear();
    for (int i = 0; i <= lenghtOfArray; ++i)
        listeIndex.append(i);
    iAnzahl = lenghtOfArray + 1;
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
            if (m_st.listenFeld.value(1, 99) == 1)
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

    m_st.besondersUnterpunkt = listeUnterpunkte.at(index);
    Besonders::besondereDruckgerateAbschluss(m_st, iBesonderesDruckgeraet, index, &noteDb14);
    return Folge::Ergebnis;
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
