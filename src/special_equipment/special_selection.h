#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include "special_equipment/special_catalogue.h"

struct CalculationState;
class ListProvider;

// The choice of a special pressure equipment item and its sub-item, without any widget: what to offer
// for the current state, and the bookkeeping of a choice. The selection screen shows anzeigeListe and
// passes the pressed button's listeIndex entry to listeWeg; a command-line tool can do the same, or use
// waehleNummer / waehleUnterpunkt.
class BesonderesDruckgeraetAuswahl {
public:
    // What the caller has to do after a choice.
    enum class Folge {
        Ungueltig,   // the index is not offered at the current level; nothing changed
        Unterpunkte, // the sub-items of the chosen item are now offered (level 1)
        Frage,       // 7.3 c): the yes/no question on the heat-transfer medium is now offered (level 2)
        Ergebnis,    // the choice is final: open the result screen (endRoutine)
    };

    BesonderesDruckgeraetAuswahl(CalculationState& st, ListProvider& historie);

    // Builds the catalogue in the current language.
    void listeBesonderesDruckgeraet();
    // Level 0: the rows offered for tabelleBetrSichV. Runs at every build of level 0, so the list
    // follows the current table and language.
    void liste0();
    // Switches to the sub-items of row (level 1).
    void liste1(int row);
    // The sub-items of row in the current language; clears besondersUnterpunkt.
    void liste2besonderesDruckgeraet(int row);
    // A pressed button, with its listeIndex entry: a row at level 0, a sub-item index at level 1.
    Folge listeWeg(int index);

    // By number text ("0", "7.14") at level 0 and by sub-item letter ('e') at level 1.
    Folge waehleNummer(const QString& nummer);
    Folge waehleUnterpunkt(QChar buchstabe);
    // Level 2: the answer to the heat-transfer medium question.
    Folge waehleAntwort(bool gefaehrlich);

    // The question of level 2 in the current language, and its preset answer (1 yes, 0 no): yes for
    // BetrSichV fluid group 1.
    QString frageText() const;
    int voreinstellung() const;

    // The screen's state.
    int aktuelleListe = 0;
    QList<Besonders::TabellenKlasse> tabellenZuordnung;
    QStringList listeBesonderesDruckgeraetNr;
    QStringList listeBesonderesDruckgeraetName;
    QStringList listeUnterpunkte;
    int lenghtOfArray = 0;
    int iBesonderesDruckgeraet = 0;
    QStringList anzeigeListe;
    QList<int> listeIndex;
    int iAnzahl = 0;
    QString noteDb14;

private:
    CalculationState& m_st;
    ListProvider& m_historie;
};
