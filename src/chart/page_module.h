#pragma once

#include "ui/screen.h"

class QToolButton;

// The conformity assessment modules the manufacturer may apply for the category found: the minimum
// modules of the category and, as alternatives, those of every higher category; the rule of sound
// engineering practice for Article 4(3) equipment; one line for equipment outside the directive.
// Opened on top of the result screen.
class PageModule : public Screen {
    Q_OBJECT
public:
    explicit PageModule(AppContext& ctx, QWidget* parent = nullptr);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
};
