// Starts the program as its main() does and quits right after the main window's first paint, which
// draws the start screen, so that the start can be timed (bench/startup.py, /usr/bin/time -v).
#include <QApplication>

#include "tools/erstes_malen.h"

#include "app/anwendung.h"
#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/my_app.h"
#include "ui/desktop_services.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    anwendungEinrichten();
    CalculationState state;
    ListProvider historie;
    SystemDesktopServices desktop;
    MyApp fenster(state, historie, desktop);
    NachErstemMalen filter;
    fenster.stack().top()->installEventFilter(&filter);
    fensterZeigen(fenster);
    return QApplication::exec();
}
