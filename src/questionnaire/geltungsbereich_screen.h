#pragma once

#include "questionnaire/geltungsbereich_flow.h"
#include "ui/screen.h"

// The questions on the scope of Directive 2014/29/EU for a simple pressure vessel, in the look of the
// questionnaire: one question at a time as option buttons with help buttons, the restart control and
// the history. A vessel that fails a condition gets the failed conditions and the offer to classify it
// as a pressure vessel under Directive 2014/68/EU instead.
class GeltungsbereichScreen : public Screen {
    Q_OBJECT
public:
    explicit GeltungsbereichScreen(AppContext& ctx, QWidget* parent = nullptr);

    const GeltungsbereichFlow& flow() const { return m_flow; }
    bool ausserhalb() const { return m_ausserhalb; }

    // The handlers of the controls.
    void waehle(int i);
    void hilfeZeigen(int i);
    void alsDruckbehaelter();
    void ergebnisZeigen();
    void neuStartKnopf();
    // "Vorherige Frage" (Alt+Left): the last scope answer is undone.
    void zurueckKnopf();

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    void weiter(GeltungsbereichFlow::Folge folge);

    GeltungsbereichFlow m_flow;
    bool m_ausserhalb = false;
    // Where the last answer led (the special-equipment or the result screen).
    GeltungsbereichFlow::Folge m_folge = GeltungsbereichFlow::Folge::ergebnis;
};
