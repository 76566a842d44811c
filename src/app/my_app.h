#pragma once

#include <QMainWindow>

#include "ui/app_context.h"

class ScreenStack;

// The application frame: the window titled "Kesvano" with the screen stack; its home screen is
// the start screen.
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    MyApp(CalculationState& state, ListProvider& historie, DesktopServices& desktop,
          QWidget* parent = nullptr);

    AppContext& context() { return m_ctx; }
    ScreenStack& stack() { return *m_stack; }

    // A size that fits the available screen, at most 1000 x 1000.
    static QSize anfangsGroesse();

private:
    ScreenStack* m_stack;
    AppContext m_ctx;
};
