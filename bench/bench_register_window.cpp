// Loading a register into the register screen offscreen: how long the UI thread goes without
// serving a 5 ms timer between the start of the load and the table showing every row. The window
// must stay responsive, so no gap may be long.
//
//   bench_register_window FILE [--width W] [--sort COLUMN]
//
// Prints the longest gap in wall time and, beside it, the UI thread's CPU time in that gap (the
// machine may be shared, so wall time alone can hide who was busy), the load's total time and the
// rows shown; then the times of sorting and filtering the loaded table.
#include <QApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <ctime>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "register/register_modell.h"
#include "register/register_screen.h"
#include "ui/navigator.h"
#include "ui/screen_stack.h"
#include "ui/still_desktop_services.h"

namespace {

// CPU time of the calling thread in milliseconds (the benchmark runs on Linux only).
double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double processCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Umgebung {
    CalculationState state;
    ListProvider historie;
    ScreenStack stack;
    StillDesktopServices desktop;
    Navigator nav{ctx};
    AppContext ctx{state, historie, stack, desktop, nav};
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Opening a register puts it on the list of those opened last: not the user's.
    QTemporaryDir einstellungen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, einstellungen.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, einstellungen.path());
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: bench_register_window FILE [--width W] [--sort COLUMN]\n");
        return 2;
    }
    const int breite = args.indexOf(QStringLiteral("--width")) > 0
                           ? args.value(args.indexOf(QStringLiteral("--width")) + 1).toInt()
                           : 1200;

    Umgebung u;
    RegisterScreen screen(u.ctx);
    screen.resize(breite, 900);
    screen.show();
    // A table sorted by another column before the load (the model's column number).
    if (args.indexOf(QStringLiteral("--sort")) > 0)
        screen.tabelle()->sortByColumn(args.value(args.indexOf(QStringLiteral("--sort")) + 1).toInt(),
                                       Qt::AscendingOrder);
    QCoreApplication::processEvents();

    QElapsedTimer uhr;
    double letzteWand = 0, letzteCpu = threadCpuMs();
    double groessteLuecke = 0, cpuInLuecke = 0, groessteCpuLuecke = 0;
    int takte = 0;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        const double wand = double(uhr.nsecsElapsed()) / 1e6;
        const double cpu = threadCpuMs();
        if (wand - letzteWand > groessteLuecke) {
            groessteLuecke = wand - letzteWand;
            cpuInLuecke = cpu - letzteCpu;
        }
        groessteCpuLuecke = qMax(groessteCpuLuecke, cpu - letzteCpu);
        letzteWand = wand;
        letzteCpu = cpu;
        ++takte;
    });

    const double cpuVorher = processCpuMs();
    const double uiCpuVorher = threadCpuMs();
    uhr.start();
    takt.start(5);
    // The gap the start of the load takes counts too: the timer's first tick closes it.
    screen.oeffnen(args.at(1));
    while (screen.laedt())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QCoreApplication::processEvents();
    // The last step up to here is a gap as well.
    const double ende = double(uhr.nsecsElapsed()) / 1e6;
    if (ende - letzteWand > groessteLuecke) {
        groessteLuecke = ende - letzteWand;
        cpuInLuecke = threadCpuMs() - letzteCpu;
    }
    groessteCpuLuecke = qMax(groessteCpuLuecke, threadCpuMs() - letzteCpu);
    takt.stop();

    std::printf("rows shown: %d of %d in the model\n", int(screen.tabelle()->model()->rowCount()),
                int(screen.modell()->rowCount()));
    std::printf("load: %.0f ms wall, %.0f ms CPU (all threads), %.0f ms CPU on the UI thread\n", ende,
                processCpuMs() - cpuVorher, threadCpuMs() - uiCpuVorher);
    std::printf("longest gap of the 5 ms timer: %.1f ms wall (UI thread CPU in it: %.1f ms)\n",
                groessteLuecke, cpuInLuecke);
    std::printf("most UI thread CPU between two ticks: %.1f ms; ticks: %d\n", groessteCpuLuecke, takte);

    // Sorting and filtering the loaded table as a click does it, each step with the events it
    // posts (wall and UI thread CPU until the table shows the result).
    const auto messen = [&](const char* was, const auto& schritt) {
        const double cpu = threadCpuMs();
        QElapsedTimer t;
        t.start();
        schritt();
        QCoreApplication::processEvents();
        std::printf("%s: %.1f ms wall, %.1f ms UI thread CPU, %d rows shown\n", was,
                    double(t.nsecsElapsed()) / 1e6, threadCpuMs() - cpu,
                    int(screen.tabelle()->model()->rowCount()));
    };
    messen("sort by id", [&] { screen.tabelle()->sortByColumn(1, Qt::AscendingOrder); });
    messen("sort by next due month", [&] { screen.tabelle()->sortByColumn(9, Qt::DescendingOrder); });
    messen("filter: due or overdue", [&] { screen.filter()->artSetzen(RegisterFilter::Art::faellig); });
    messen("filter: failed lines", [&] { screen.filter()->artSetzen(RegisterFilter::Art::fehler); });
    messen("filter: all", [&] { screen.filter()->artSetzen(RegisterFilter::Art::alle); });
    return 0;
}
