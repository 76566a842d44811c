#pragma once

#include "ui/screen.h"

// Placeholder for the result screen with the result table and its menu.
class ResultScreen : public Screen {
    Q_OBJECT
public:
    explicit ResultScreen(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
};
