#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct CalculationState;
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

    CalculationState& m_st;
    ListProvider& m_historie;
};
