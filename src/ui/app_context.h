#pragma once

struct CalculationState;
class ListProvider;
class ScreenStack;
class DesktopServices;

// What every screen reaches: the calculation state, the history list, the screen stack and the
// desktop services. Created by main (or a test) and handed to the screens.
struct AppContext {
    CalculationState& state;
    ListProvider& historie;
    ScreenStack& stack;
    DesktopServices& desktop;
};
