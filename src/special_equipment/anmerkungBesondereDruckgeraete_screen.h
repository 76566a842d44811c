#pragma once

#include "ui/screen.h"

class QVBoxLayout;

// Shows the chosen special pressure equipment item, its sub-item and its note.
class AnmerkungBesondDruckbeh : public Screen {
    Q_OBJECT
public:
    explicit AnmerkungBesondDruckbeh(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
};
