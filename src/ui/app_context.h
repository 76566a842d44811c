#pragma once

struct CalculationState;
class ListProvider;
class ScreenStack;
class DesktopServices;
class Navigator;

// What every screen reaches: the calculation state, the history list, the screen stack, the
// desktop services and the navigator that opens the next screen. Created by main (or a test) and handed to
// the screens.
struct AppContext {
    CalculationState& state;
    ListProvider& historie;
    ScreenStack& stack;
    DesktopServices& desktop;
    Navigator& nav;
};
