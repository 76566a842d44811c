#pragma once

#include "ui/screen.h"

// The questionnaire screen.
class AuswahlListe : public Screen {
    Q_OBJECT
public:
    explicit AuswahlListe(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
};
