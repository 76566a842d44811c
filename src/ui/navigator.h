#pragma once

#include <QString>

#include <functional>
#include <optional>

#include "classify/baugruppe.h"
#include "classify/register_angaben.h"
#include "questionnaire/questionnaire_flow.h"
#include "sizing/sizing_flow.h"

struct AppContext;
class Screen;

// The one place that knows which screen class stands for which target. Screens ask the navigator
// for a target (or hand it what a core flow answered) and never include each other.
class Navigator {
public:
    enum class Ziel {
        start,
        questionnaire,
        help,
        sizing,
        geltungsbereich, // the scope of Directive 2014/29/EU for a simple pressure vessel
        specialEquipment,
        result,
        modules,
        chart,
        specialNotes,
        pdfHeader,
        register_,
        reasoning,
        examinationDates,
        privacy,
        accessory, // a safety or pressure accessory of Directive 2014/68/EU
    };

    explicit Navigator(AppContext& ctx) : m_ctx(ctx) {}
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // A new screen of the target's class.
    Screen* erzeugen(Ziel ziel);

    // Opens the target on top of the stack.
    void oeffnen(Ziel ziel);
    // Opens the target as the only screen.
    void alleinOeffnen(Ziel ziel);
    // Before the stack goes (replaced, or the window closed): a register on it with unsaved changes
    // asks to save, discard or cancel. True when the stack may go.
    bool registerSchliessenErlaubt();
    // Before the program ends: a question on screen with answers given, or examination dates entered
    // that no report holds, asks whether to quit and lose them. True when it may end.
    bool beendenErlaubt();
    // What asks that question (tests answer it themselves): the text, the answer whether to quit.
    using BeendenFrage = std::function<bool(const QString& text)>;
    void beendenFrageSetzen(BeendenFrage frage) { m_beendenFrage = std::move(frage); }
    // Closes the top screen (never the last one).
    void schliessen();
    // Puts the target in place of the given screen when it is on top; otherwise the target becomes
    // the only screen.
    void ersetzen(const Screen* bisher, Ziel ziel);

    // Opens the register screen (the one on the stack, or a new one on top) and loads the file;
    // without a file it asks the user for one.
    void registerOeffnen(const QString& pfad = QString());
    // Whether a register on the stack can take a calculation: nullopt without one, else why it
    // cannot now (empty: it can).
    std::optional<QString> registerBereit() const;
    // Appends the calculation's cells with the id to the register on the stack; the reason when it
    // was refused.
    QString zumRegisterHinzufuegen(const QString& id, const RegisterAngaben::Zellen& zellen);
    // Without a register: opens one (asking for the file) and, once it is loaded, asks for the id
    // and adds the cells.
    void registerOeffnenUndHinzufuegen(const RegisterAngaben::Zellen& zellen);
    // The register line whose answers the screens are editing (its answers and dates), or none.
    const RegisterAngaben::Vorgabe* registerVorgabe() const;
    // Writes the calculation's answers and changed dates to that line; the reason when it was refused.
    QString imRegisterUebernehmen(const RegisterAngaben::Zellen& zellen, const PruefTerminEingaben& termine);
    // How "neue Kalkulation" leaves the screen it is pressed on when no register takes the next
    // line; each screen keeps its own road.
    enum class Neustart {
        // The result and its examination dates: the calculation is left (its dates, header and
        // history go), a new questionnaire as the only screen.
        ergebnisVerlassen,
        // A page opened from the result: a new questionnaire as the only screen.
        alleinOeffnen,
        // A new questionnaire on top (the chart).
        obenAuf,
        // On the questionnaire's own road (special equipment): the history is cleared and a new
        // questionnaire goes on top, a register on the stack or not.
        imFragebogen,
    };
    // Every "neue Kalkulation" control: with a register on the stack back to it, closing the
    // screens above it (the next calculation is its next line); otherwise a new questionnaire,
    // as the screen's road says.
    void neueKalkulation(Neustart wie);
    // With a register on the stack: leaves the calculation shown (as "neue Kalkulation" does) and
    // returns to the register, closing the screens above it. Without one it does nothing and
    // answers false, and the caller goes where it goes without a register.
    bool zurueckZumRegister();
    // A register lies below the screens on top: closing an item goes back to it.
    bool registerDarunter() const;
    // The close button: back to an open register, else the program ends.
    void beenden();
    // The register line whose item the screens above an open register show: its line (0 when no
    // register is open or no item was opened) and its id.
    int registerZeile() const;
    QString registerId() const;
    // That item's name in the current language: its id, or "Zeile 7" / "line 7"; empty without one.
    QString registerName() const;

    // The assessment of an assembly (the register window's "Als Baugruppe bewerten") as a page on top.
    void baugruppeZeigen(const Baugruppe::Bewertung& bewertung);

    // What the questionnaire asked for.
    void oeffnen(QuestionnaireFlow::NextScreen ziel);
    // What the sizing screen's forward step asked for.
    void oeffnen(SizingFlow::Weiter weiter);

private:
    AppContext& m_ctx;
    BeendenFrage m_beendenFrage;
};
