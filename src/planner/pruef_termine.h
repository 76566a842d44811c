#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "planner/kalender.h"
#include "planner/pruef_termin_eingaben.h"
#include "planner/pruefplan.h"
#include "results/ausgabe_zeile.h"

struct CalculationState;

// The examination dates of one calculation: reads what the user typed on the dates screen
// (CalculationState::pruefTermine), checks it field by field and plans with the examination
// planner. The dates screen, the report section and the calendar export all show this one result.
namespace PruefTermine {

enum class Feld { stichtag, inBetrieb, beheizt, faellig, durchgefuehrt, intervall };

// Why one field was refused, in the language of the calculation.
struct Meldung {
    Feld feld = Feld::stichtag;
    std::optional<Pruefplan::Pruefung> pruefung; // for the fields of one examination kind
    QString text;
};

// One examination kind the result table shows with an examiner and an interval.
struct Art {
    enum class Stand {
        geplant,      // eintrag holds the next due month and the status
        keineAngaben, // no due month and no commissioning: nothing to count from
        nichtBeheizt, // external examination of a vessel that is not heated: not required
        fehler,       // an entry it depends on was refused
    };
    Pruefplan::Vorgabe vorgabe;
    Stand stand = Stand::keineAngaben;
    std::optional<Pruefplan::Eintrag> eintrag;
};

struct Auswertung {
    int stichtag = 0;
    bool stichtagGueltig = true;
    bool beheiztGefragt = false; // the external examination is required only for heated vessels
    bool beheiztPrueftZues =
        false;                // heated decides the external examiner (ZÜS) rather than whether it applies
    QList<Art> arten;         // in the order of Pruefplan::allePruefungen
    QList<Meldung> meldungen; // empty when every entry was accepted

    bool gueltig() const { return meldungen.isEmpty(); }
    // The refusal of a field, or nullptr.
    const Meldung* meldung(Feld feld, std::optional<Pruefplan::Pruefung> pruefung = std::nullopt) const;
    // The planned examinations, as the planner gives them.
    QList<Pruefplan::Eintrag> eintraege() const;
};

// heute is the as-of month when none was entered (the caller reads the clock once).
Auswertung auswerten(const CalculationState& st, int heute);

// "Äußere Prüfung – ZÜS, max. 24 Monate" in the calculation's language.
QString artTitel(const Pruefplan::Vorgabe& v, int sprache);
// What a kind's result reads: "05/2031 – bald fällig", "keine Angaben" …
QString standText(const Art& art, int sprache);
// The planner's notes on a planned kind, one per line; empty without any.
QString hinweisText(const Art& art, int sprache);

// The report section after the result rows, when dates were entered: a heading "Prüftermine" /
// "examination dates", the as-of month and the general entries in the look of the result rows,
// then a table with one row per examination kind (examiner, interval, last due and performed
// month, next due month, status as of the as-of month) and the notes on grace months and on what
// the dates were counted from. Empty when no date was entered (the report is then as without this
// section) or BetrSichV is not included.
struct BerichtsAbschnitt {
    QList<AusgabeZeile> zeilen; // the heading and the general entries
    QStringList kopf;           // the table's head
    QList<QStringList> tabelle; // one row per examination kind, in the order of allePruefungen
    QStringList hinweise;
    bool leer() const { return zeilen.isEmpty(); }
};
// heute is the as-of month when none was entered.
BerichtsAbschnitt berichtsAbschnitt(const CalculationState& st, int heute);

// The dates of a command-line or register item (months as numbers) as the dates screen shows
// them, as of the given month, so that the screen and the report of such an item show its dates.
PruefTerminEingaben eingabenAus(const Pruefplan::Angaben& angaben, int stichtag);

// The calendar entries of the planned examinations. An item of a register (zeile > 0) is named and
// identified by its id, or its line, as in the register's own calendar; a calculation of its own is
// named by the project name (which the dates screen edits) and identified by that name together
// with its answers and PS and V or DN.
QList<KalenderTermin> kalenderTermine(const CalculationState& st, const Auswertung& auswertung,
                                      const QString& registerId = QString(), int registerZeile = 0);

} // namespace PruefTermine
