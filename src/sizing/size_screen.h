#pragma once

#include "ui/screen.h"

// Placeholder for the sizing screen (PS and V or DN).
class SizeInput : public Screen {
    Q_OBJECT
public:
    explicit SizeInput(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
};
