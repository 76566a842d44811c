#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "app/calculation_state.h"
#include "app/pruef_codes.h"
#include "classify/anfrage.h"
#include "results/ausgabe_zeile.h"

#include <memory>

namespace Ausruestung {
struct Ergebnis;
}

// The result of classifying one piece of equipment without a window.
struct Klassifizierung {
    Meldung fehler; // none when the classification ran to the result table
    CalculationState st;
    QStringList historie;
    QList<AusgabeZeile> zeilen;
    QString notizen; // the notes of the chosen language, empty when none
    // The planned examinations (empty when nothing is planned) and the month their status is for.
    QList<Pruefplan::Eintrag> pruefplan;
    int stichtag = 0;
    // The BetrSichV results computed with PS, so that they can be set beside those with P_B; the
    // same as the results when no P_B below PS was given.
    struct BetrSichVErgebnis {
        CalculationState::Int tabelleBetrSichV = 0;
        CalculationState::Int prueferAnlage = PrueferCode::keiner;
        CalculationState::Int prueferDruckgeraet = PrueferCode::keiner;
        CalculationState::Int prueferAnlageWiederkehrend = PrueferCode::keiner;
        CalculationState::Int fristWap = FristCode::keine;
        CalculationState::Int fristWaep = FristCode::keine;
        CalculationState::Int fristWip = FristCode::keine;
        CalculationState::Int fristWfp = FristCode::keine;
    };
    BetrSichVErgebnis ohnePb;
    // A safety or pressure accessory (classify/ausruestung.h): its own result, with both tables of a
    // pressure accessory; null for the other kinds.
    std::shared_ptr<const Ausruestung::Ergebnis> ausruestung;
};

// Runs the window's own flow — questionnaire, sizing, rules, raises, special equipment, result
// rows — answering each question the flow asks from the request, as a user clicking through the
// window would. It starts like "neue Kalkulation" (the new-calculation reset), so every register
// line gets the same result whatever came before. The result rows use the font sizes of the
// window at its default width of 1000. Answers the flow does not ask for are ignored; a question
// it asks without an answer is an error. Without mitBegruendung the rules record no reasoning (for
// outputs that do not show it).
//
// Then plans the recurring examinations from the request's dates, as of the run's month; a wrong
// planning input is an error of the classification too.
Klassifizierung klassifiziere(const GeraetAnfrage& anfrage, const Pruefplan::Lauf& lauf,
                              bool mitBegruendung = true);
// The same as of the current month.
Klassifizierung klassifiziere(const GeraetAnfrage& anfrage);

class ListProvider;
class AusgabeZeilenSpeicher;

// Classifies one item after another with the same result for each as klassifiziere(), for a register's
// worker thread (one per thread): its calculation state, the question catalogue published into it
// and its history are kept for the whole run. Each item starts from a copy of the state as the
// new-calculation reset leaves it, set up once per language, BetrSichV choice and reasoning choice,
// so nothing of the item before is left; the result rows that do not depend on the item's own
// numbers are built once per distinct result.
class Klassifizierer {
public:
    Klassifizierer();
    ~Klassifizierer();
    Klassifizierer(const Klassifizierer&) = delete;
    Klassifizierer& operator=(const Klassifizierer&) = delete;

    // Valid until the next call.
    const Klassifizierung& klassifiziere(const GeraetAnfrage& anfrage, const Pruefplan::Lauf& lauf,
                                         bool mitBegruendung = true);

private:
    struct Vorlage {
        qint64 sprache = 0;
        bool mitBetrSichV = true;
        bool mitBegruendung = true;
        Klassifizierung leer; // the state after the new-calculation reset and the first build
    };
    const Vorlage& vorlage(qint64 sprache, bool mitBetrSichV, bool mitBegruendung);

    QList<Vorlage> m_vorlagen; // a few: one per language, BetrSichV choice and reasoning choice
    Klassifizierung m_k;
    std::unique_ptr<ListProvider> m_historie;
    std::unique_ptr<AusgabeZeilenSpeicher> m_zeilen;
    std::unique_ptr<Klassifizierer> m_vergleich; // the same item with PS, for an item with P_B
};

// The answer the request gives to question q of the questionnaire, as the index of its option.
std::optional<int> antwortAufFrage(const GeraetAnfrage& a, int q);
// The request with the answers its fluid gives where it gives none itself, as the classification
// fills them; unchanged without a fluid or with one the list does not know.
GeraetAnfrage mitFluidAntworten(const GeraetAnfrage& a);
