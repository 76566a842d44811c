#pragma once

#include "ui/screen.h"

// The privacy statement, opened from the start screen's footer: Kesvano collects and sends nothing.
// Shown in the program, in the chosen language, rather than on a web page.
class DatenschutzScreen : public Screen {
    Q_OBJECT
public:
    explicit DatenschutzScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The statement's paragraphs in the language sprache.
    static QStringList absaetze(qint64 sprache);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
};
