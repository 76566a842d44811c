#pragma once

#include <QList>

#include "fluid/fluid_vorschlag.h"
#include "questionnaire/questionnaire_flow.h"
#include "ui/screen.h"

// The questionnaire screen: one question at a time as a column of option buttons, each with a
// help button, the restart control and the history. What an answer means is decided by
// QuestionnaireFlow; this screen draws it and opens the screens it asks for.
class AuswahlListe : public Screen {
    Q_OBJECT
public:
    explicit AuswahlListe(AppContext& ctx, QWidget* parent = nullptr);

    QuestionnaireFlow& flow() { return m_flow; }
    const QuestionnaireFlow& flow() const { return m_flow; }

    // The handlers of the controls.
    void selectNew(int i);
    void hilfeZeigen(int i);
    // "Fluid wählen…": the fluid dialog; its answers are suggested on the fluid questions.
    void fluidWaehlen();
    // The fluid chosen on this questionnaire, whose answers it marks; a new questionnaire (a new
    // calculation) starts without one.
    const FluidVorschlag& fluidVorschlag() const { return m_fluidVorschlag; }
    // One step back: the last answer undone and its question asked again.
    void zurueckKnopf();
    void neuStartKnopf();
    void schliessen();

    // Height of the option area at the last build.
    int optionsHoehe() const { return m_optionsHoehe; }

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    FluidVorschlag m_fluidVorschlag;
    // The fluid chosen before each answer, so that a step back restores its marks too.
    QList<FluidVorschlag> m_fluidVorher;
    void oeffnen(QuestionnaireFlow::NextScreen ziel);

    QuestionnaireFlow m_flow;
    int m_optionsHoehe = 0;
};
