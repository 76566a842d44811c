#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/calculation_state.h"

class ListProvider;

// The decisions of the questionnaire, without any window: which question is on screen, what an
// answer records, which question follows, when the classification runs, the two category raises,
// which screen follows the questionnaire, and the new-calculation reset. The questionnaire screen
// and the command-line tool drive the same object: build it (aufbauen), show the question described
// by aktuelleListe, ueberschrift and the three lists, answer it (selectNew), build again, and open
// what the answer asked for.
class QuestionnaireFlow {
public:
    // A screen the caller must open on top of the questionnaire, after the handler's own steps.
    enum class NextScreen {
        none,
        sizing,           // SizeInput: PS and V or DN
        help,             // HelpScreen with summeItem
        specialEquipment, // BesonderesDruckgeraetScreen
        result,           // ResultScreen
        questionnaire,    // a new questionnaire (new calculation)
        accessory,        // AusruestungScreen: a safety or pressure accessory (classify/ausruestung.h)
    };

    // Question number 10 marks that the classification has been reached.
    static constexpr int klassifizierung = 10;

    QuestionnaireFlow(CalculationState& st, ListProvider& historie);

    // The steps of every build, in order: keep the content width (only lowered) and the window
    // height, publish the catalogue in the current language, run the reset when a new calculation
    // was asked for (and clear the request), set up question 1 when it is the current question.
    void aufbauen(double fensterBreite, double fensterHoehe);
    // The same without a window: the layout values stay as they are.
    void aufbauen();

    // An answer to the question on screen. Records it, moves on, runs the classification when the
    // last question that applies was answered, and adds the history line. Returns the screens to
    // open, in this order (usually none or one). An index that is not an option of the question
    // on screen is refused: nothing changes and nothing opens.
    QList<NextScreen> selectNew(int i);

    // One step back: undoes the last answer exactly (the answers, their texts, the history, a raise,
    // the results and the sizing values the answer led to) and asks its question again. The sizing
    // screen belongs to the answer to question 1. What the start screen set, the report's header data
    // and the layout values stay. Returns false when no answer is left to undo.
    bool zurueck();
    bool kannZurueck() const { return !m_vorher.isEmpty(); }
    // How many answers a step back can undo, one after the other.
    qsizetype rueckschritte() const { return m_vorher.size(); }
    // A run without a window (a register's lines) never steps back and keeps nothing for it.
    void setRueckschritteMerken(bool an) {
        m_merken = an;
        if (!an)
            m_vorher.clear();
    }

    // The help button of option i: stores [label, short explanation, long explanation, title] in
    // summeItem. Returns help, or none for an index that is not an option on screen.
    NextScreen hilfe(int i);

    // The restart control: asks for a new calculation and empties the history; the new
    // questionnaire that the caller opens performs the reset in its first build.
    NextScreen neueKalkulationAnfordern();

    // The new-calculation reset of the calculation state and of this questionnaire.
    void neuStart();
    // When q is 1, points the question on screen at question 1 (neueListe untouched).
    void anfangswertListe(int q);
    // Chooses the screen that follows the questionnaire; adds the note for equipment without a
    // category; returns to question 1.
    NextScreen ergebnisAnzeigen();

    // The title bar: the question number, two blanks and the title.
    QString titelZeile() const;
    // Number of option rows of the question on screen.
    int anzahlOptionen() const { return static_cast<int>(kurzTexte.size()); }

    // The questionnaire's state.
    int aktuelleListe = 1;
    int neueListe = 0;
    int _auswahl = 0;
    int anzahlListen = 0;
    QString ueberschrift;
    QStringList auswahlTexte;
    QStringList kurzTexte;
    QStringList langTexte;

private:
    // Points the question on screen at question q in the current-language views of the state.
    void frageEinrichten(int q, bool neueListeSetzen = true);
    // Label and short explanation of option i of the question on screen into item1Text/item2Text[q].
    void antwortMerken(int q, int i);
    // Runs the rules, then asks the raising question that applies or leaves the questionnaire.
    NextScreen klassifizieren();
    void temperaturHoeherstufung();
    void hoeherstufungBegruenden(const QString& de, const QString& en, qint64 vorher);
    void keineHoeherstufung(const QString& de, const QString& en);
    void instabilesGasHoeherstufung();
    void historieErgaenzen();

    // What an answer can change, as it was before the answer.
    struct Vorher {
        CalculationState st;
        QStringList historie;
        int aktuelleListe = 1;
        int neueListe = 0;
        int auswahl = 0;
        int anzahlListen = 0;
        QString ueberschrift;
        QStringList auswahlTexte;
        QStringList kurzTexte;
        QStringList langTexte;
    };
    QList<Vorher> m_vorher; // the newest last
    bool m_merken = true;

    CalculationState& m_st;
    ListProvider& m_historie;
};
