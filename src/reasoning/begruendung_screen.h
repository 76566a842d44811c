#pragma once

#include "ui/screen.h"

// The reasoning of the calculation: the numbered steps that decided chart, category, raises and,
// with BetrSichV, table, examiners, intervals and special item, in the current language. Opened on
// top of the result screen; fast rewind starts a new calculation, back returns to the results.
class BegruendungScreen : public Screen {
    Q_OBJECT
public:
    explicit BegruendungScreen(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
};
