#pragma once

#include <QHash>
#include <QList>
#include <QStringList>

#include <array>

#include "results/ausgabe_zeile.h"

struct CalculationState;

// The rows of the result table, built from the calculation state in the current language. The same
// rows go to the screen and to the PDF report, so both show exactly the same.
//
// Writes one field: for a vessel examined under BetrSichV without special pressure equipment,
// bemerkungWaep becomes the heated-vessels remark and keeps it (the report and later builds read it).
// Value font sizes are the state's fontSize14 (rows) and fontSize16 (headings).
QList<AusgabeZeile> generateAusgabeDaten(CalculationState& st);

// The result rows of one classification after another, the same as generateAusgabeDaten(st) gives
// (and with the same field written), for a register: the rows below the item's own numbers (PS,
// V or DN and their product) depend on the result only, which many items share, so they are built
// once per distinct result and kept. An item with P_B below PS is built whole (its comparison
// names PS).
class AusgabeZeilenSpeicher {
public:
    QList<AusgabeZeile> zeilen(CalculationState& st);

    // Everything of the state the rows below the numbers read. Whoever makes those rows read
    // another field adds it here.
    struct Schluessel {
        qint64 sprache = 0;
        bool mitBetrSichV = true;
        double fontSize14 = 0.0;
        double fontSize16 = 0.0;
        qint64 art = 0, frage5 = 0, frage6 = 0, frage7 = 0; // listenFeld[1], [5], [6], [7]
        std::array<QString, 5> antworten;                   // item1Text[2] to [6]
        qint64 kategorie = 0, diagrammNr = 0, tabelleBetrSichV = 0;
        QString besondersNr, besondersName, besondersUnterpunkt;
        qint64 prueferAnlage = 0, prueferAnlageWiederkehrend = 0, prueferDruckgeraet = 0;
        qint64 fristWap = 0, fristWaep = 0, fristWip = 0, fristWfp = 0;
        QString bemerkungWap, bemerkungWaep, bemerkungWip, bemerkungWfp;
        QStringList datanote1;
        bool operator==(const Schluessel&) const = default;
    };

private:
    struct Eintrag {
        QList<AusgabeZeile> zeilen;
        QString bemerkungWaep; // as the rows leave it
    };
    QHash<Schluessel, Eintrag> m_eintraege;
};
size_t qHash(const AusgabeZeilenSpeicher::Schluessel& s, size_t seed = 0);

// Whether a special pressure equipment item was chosen and is shown: only with BetrSichV included.
// Decides whether the notes entry appears in the result menu.
bool mitBesonderemDruckgeraet(const CalculationState& st);

class ListProvider;

// Leaving the result screen by "Startseite" or "neue Kalkulation": the PDF header has to be confirmed
// again, the entered examination dates are dropped, the history is emptied and the next
// questionnaire starts a new calculation.
void ergebnisVerlassen(CalculationState& st, ListProvider& historie);
