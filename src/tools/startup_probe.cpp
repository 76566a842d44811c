// Builds the program's main window and quits right after the start screen's first paint, so the
// start-up can be timed (hyperfine, /usr/bin/time -v).
#include <QApplication>

#include "tools/erstes_malen.h"

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/my_app.h"
#include "ui/desktop_services.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    CalculationState state;
    ListProvider historie;
    SystemDesktopServices desktop;
    MyApp fenster(state, historie, desktop);
    NachErstemMalen filter;
    fenster.stack().top()->installEventFilter(&filter);
    fenster.show();
    return QApplication::exec();
}
