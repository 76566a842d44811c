#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/calculation_state.h"
#include "app/sprach_text.h"
#include "questionnaire/question_catalogue.h"

struct CalculationState;
class ListProvider;

// The questions on the scope of Directive 2014/29/EU (Article 1(1)) that a simple pressure vessel is
// asked after its sizing, without any window: the question on screen, what an answer records, and
// what follows the last one. PS and PS·V come from the sizing. The scope screen and the command line
// drive the same object.
class GeltungsbereichFlow {
public:
    enum class Folge {
        naechsteFrage,         // the next question is on screen
        ausserhalb,            // the vessel fails a condition: say which, offer 2014/68/EU instead
        besonderesDruckgeraet, // a part of a pressure plant with BetrSichV included: Table 12
        ergebnis,              // the result screen
    };

    // The questions in order: series, air or nitrogen and not fired, welded, material, shape, the
    // exclusions of Article 1(2), working temperatures. Option 0 of a yes/no question is yes.
    static const QList<KatalogFrage>& fragen();
    static constexpr int frageTemperatur = 6;

    GeltungsbereichFlow(CalculationState& st, ListProvider& historie);

    int aktuelleFrage() const { return m_frage; }
    bool fertig() const { return m_frage >= int(fragen().size()); }
    // The question on screen in the language of the calculation (empty when all are answered).
    FrageText frage() const;
    // "1/6  Herstellung" for the title bar.
    QString titelZeile() const;

    // An answer to the question on screen: records it with its history line; after the last one the
    // rules run. An index that is not an option on screen changes nothing.
    Folge waehle(int option);
    // The working temperatures as numbers in °C (command line, register) in place of the last question.
    Folge temperaturen(double tMin, double tMax);

    // After Folge::ausserhalb: the failed conditions, one sentence each, in the language of the
    // calculation.
    QStringList fehlendeBedingungen() const;
    // One step back: the last answer is undone exactly (the state and the history as before it, the
    // rules' results of a last answer included) and its question is asked again. False when no answer
    // is left to undo.
    bool zurueck();
    bool kannZurueck() const { return !m_vorher.isEmpty(); }

    // The offer after Folge::ausserhalb: the item becomes a pressure vessel of Directive 2014/68/EU with
    // its PS and V, and the questionnaire goes on with question 2, which waits behind the scope screen.
    void alsDruckbehaelter();

private:
    Folge abschliessen();

    void merken();

    CalculationState& m_st;
    ListProvider& m_historie;
    int m_frage = 0;
    // Before each answer: the state and the history, for the step back.
    struct Vorher {
        CalculationState st;
        QStringList historie;
    };
    QList<Vorher> m_vorher;
};
