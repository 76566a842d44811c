#pragma once

#include <QString>

struct CalculationState;
class ListProvider;

// What the sizing screen does with PS and V or DN, without any window: the input filter of its
// two fields, the checks of the forward button, the history line and the choice of the next screen.
// The window and the command-line tool both run it.
namespace SizingFlow {

// The texts of the sizing screen in the current language.
struct Texte {
    QString titel;
    QString druckLabel;
    QString druckEinheit;
    QString volumenLabel; // volume for vessels and equipment at risk of overheating, diameter for piping
    QString volumenEinheit;
    QString historie;
    QString hinweis; // the line under the fields while a value is missing or refused
    // The optional permissible operating pressure P_B, shown while BetrSichV is included
    QString pbLabel;
    QString pbHilfe;
    QString pbFehler; // the line under the fields while P_B is refused
    // Under a field: a pasted text it refused ("%1": the text), a register value refused ("%1": why)
    QString einfuegenAbgelehnt;
    QString imRegister;
};
Texte texte(const CalculationState& st);

// The two filters of both number fields, in this order: every "," becomes "."; then only the leading
// digits, at most one decimal point and at most two decimal places stay ("a5" -> "", "1.2.3" -> "1.2").
QString filtern(const QString& text);

// A change of a number field, typed or pasted. One character typed goes through the filter (a
// typed "e" or "-" does nothing, a "," becomes "."); a text inserted at once (pasted, dropped) that
// the filter would change is refused whole and the field keeps vorher, so that "1e400" never
// becomes 1400 nor "-5" 5. Blanks around a pasted number are dropped.
struct Aenderung {
    QString text; // what the field holds after the change
    bool abgelehnt = false;
    QString eingefuegt; // what was inserted, when refused
};
Aenderung aendern(const QString& vorher, const QString& nachher);

// The value a field holds: "," read as ".", a text that does not parse gives 0.
double wert(const QString& text);

// Marked amber while typing: the text parses to 0, does not parse, or is too large for a number.
bool ungueltigBeimTippen(const QString& text);

// Marked amber by the forward button, which then does nothing: the field is empty, exactly "0", or
// holds more digits than a number can carry. "0.0", "00" and "." pass and give 0.
bool fehltBeimWeiter(const QString& text);

// "PS= 16.0 bar - D = 100.0 mm" for piping, "PS= 10.0 bar - V = 50.5 ltr." otherwise; both numbers in
// the shortest form that reads back as the same value.
QString historienZeile(qint64 geraeteArt, double druckPS, double volumenDN);

// Where the forward button leads.
enum class Weiter {
    Bleiben,               // a value is missing: stay, the missing fields are amber
    Schliessen,            // vessel or piping: close, the questionnaire continues
    BesonderesDruckgeraet, // equipment at risk of overheating, category I-IV, BetrSichV included
    Ergebnis,              // equipment at risk of overheating otherwise: the result screen
    Geltungsbereich,       // simple pressure vessel: the questions on the scope of Directive 2014/29/EU
};

struct Vorwaerts {
    bool pressureInvalid = false;
    bool volumeInvalid = false;
    bool pbInvalid = false;
    Weiter weiter = Weiter::Bleiben;
};

// The forward button with the texts of the fields (filtered first, as a field would hold them).
// Unless a value is missing or P_B is refused: stores druckPS, druckPB and volumenDN, adds the history
// line, sets listenFeld[7] (1 for equipment at risk of overheating, else nichtBeantwortet) and, for that
// kind, classifies by Table 5. P_B is optional (empty: none) and counts only while BetrSichV is included;
// given, it must lie above 0 and at most at PS.
Vorwaerts vorwaerts(CalculationState& st, ListProvider& historie, const QString& druckText,
                    const QString& volumenText, const QString& pbText = QString());

// Whether a P_B text is refused for the given PS: not empty and not above 0 and at most PS. Empty
// is no P_B and passes.
bool pbUngueltig(const QString& pbText, double druckPS);

// The restart button: the next questionnaire starts a new calculation; the history is emptied now.
void neuStart(CalculationState& st, ListProvider& historie);

} // namespace SizingFlow
