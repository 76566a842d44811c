#pragma once

#include <QList>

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
    void neuStartKnopf();
    void schliessen();

    // Height of the option area at the last build.
    int optionsHoehe() const { return m_optionsHoehe; }

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    void oeffnen(QuestionnaireFlow::NextScreen ziel);

    QuestionnaireFlow m_flow;
    int m_optionsHoehe = 0;
};
