// Building each screen offscreen in a 1000 x 1000 window, and the result screen's rebuild when the
// window is resized: the time from a click (or a resize) to a screen that is ready to paint.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <memory>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/start_screen.h"
#include "chart/diagramm.h"
#include "chart/page_module.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "questionnaire/auswahl_liste.h"
#include "questionnaire/help_screen.h"
#include "results/pdfdatei.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "ui/navigator.h"
#include "ui/screen_stack.h"
#include "ui/still_desktop_services.h"

namespace {

// A vessel for gas of group 1 at 10 bar and 50 litres, classified through the whole flow, so that
// the result, chart and module screens show a real item; the questionnaire starts afresh.
struct Umgebung {
    CalculationState state;
    ListProvider historie;
    ScreenStack stack;
    StillDesktopServices desktop;
    Navigator nav{ctx};
    AppContext ctx{state, historie, stack, desktop, nav};

    explicit Umgebung(bool klassifiziert) {
        if (!klassifiziert)
            return;
        GeraetAnfrage anfrage;
        for (const auto& [name, wert] : {std::pair{"kind", "vessel"},
                                         {"state", "gas"},
                                         {"group", "1"},
                                         {"betrsichv-group", "1"},
                                         {"ps", "10"},
                                         {"volume", "50"},
                                         {"special", "none"}})
            setzeAngabe(anfrage, QString::fromLatin1(name), QString::fromLatin1(wert));
        state = klassifiziere(anfrage).st;
    }
};

void fertig() {
    // Layout requests and the old content's deletion are part of the build.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <typename S> void BM_Screen(benchmark::State& bench, bool klassifiziert) {
    Umgebung u(klassifiziert);
    S screen(u.ctx);
    screen.resize(1000, 1000);
    screen.show();
    fertig();
    for (auto _ : bench) {
        screen.rebuild();
        fertig();
    }
}

// The result screen follows the window: every resize rebuilds it for the new width.
void BM_ResultResize(benchmark::State& bench) {
    Umgebung u(true);
    ResultScreen screen(u.ctx);
    screen.resize(1000, 1000);
    screen.show();
    fertig();
    bool breit = false;
    for (auto _ : bench) {
        breit = !breit;
        screen.resize(breit ? 1200 : 1000, 1000);
        fertig();
    }
}

template <typename S> void registriere(const char* name, bool klassifiziert) {
    benchmark::RegisterBenchmark(name, [klassifiziert](benchmark::State& bench) {
        BM_Screen<S>(bench, klassifiziert);
    })->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registriere<StartScreen>("BM_Screen/start", false);
    registriere<AuswahlListe>("BM_Screen/questionnaire", false);
    registriere<SizeInput>("BM_Screen/sizing", true);
    registriere<HelpScreen>("BM_Screen/help", false);
    registriere<BesonderesDruckgeraetScreen>("BM_Screen/special_list", true);
    registriere<ResultScreen>("BM_Screen/result", true);
    registriere<DiagrammWidget>("BM_Screen/chart", true);
    registriere<PageModule>("BM_Screen/modules", true);
    registriere<PDFDatei>("BM_Screen/report_dialog", true);
    benchmark::RegisterBenchmark("BM_ResultResize", BM_ResultResize)->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
