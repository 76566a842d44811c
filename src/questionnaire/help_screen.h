#pragma once

#include "ui/screen.h"

// Explains one option of the question on screen: the question title, the option with its short
// explanation and its long explanation, as stored in summeItem by the questionnaire's help button.
class HelpScreen : public Screen {
    Q_OBJECT
public:
    explicit HelpScreen(AppContext& ctx, QWidget* parent = nullptr);

    // Replaces the whole stack by a questionnaire that keeps the calculation (no reset).
    void zurueckZumAnfang();
    // Closes this screen.
    void zurueck();

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
};
