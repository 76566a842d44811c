// Classifying a register end to end (parse, classify, format) with the command-line tool's code.
#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QByteArray>
#include <QTemporaryFile>

#include "register/register_ausgabe.h"
#include "register/register_strom.h"

namespace {

// A register of n lines that cycles through vessels, steam generators and piping, with and
// without raises and special items, as a plant's register mixes them; PS and V or DN vary from line
// to line, so that no two neighbouring lines are the same equipment.
QByteArray register_(int n) {
    // %1 is PS, %2 is V or DN.
    static const char* zeilen[] = {
        "vessel,gas,1,1,,,yes,,%1,%2,,none,",  "vessel,gas,2,2,,,,,%1,%2,,none,",
        "vessel,liquid,1,1,,,,,%1,%2,,none,",  "vessel,liquid,2,2,,,,,%1,%2,,none,",
        "overheating,,,,,,,,%1,%2,,none,",     "piping,gas,2,,3,,no,no,%1,,%2,none,",
        "piping,gas,1,,0,,no,no,%1,,%2,none,", "piping,liquid,1,,,0,,,%1,,%2,none,",
        "piping,liquid,2,,,1,,,%1,,%2,none,",  "vessel,gas,1,1,,,no,,%1,%2,,none,",
    };
    QByteArray text = "id,kind,state,group,betrsichv-group,gas-hazard,liquid-hazard,unstable,above-350,ps,"
                      "volume,dn,special,sub\n";
    for (int i = 0; i < n; ++i) {
        const QByteArray ps = QByteArray::number(1 + (i * 37) % 600) + '.' + QByteArray::number(i % 100);
        const QByteArray groesse = QByteArray::number(1 + (i * 53) % 3000);
        QByteArray zeile = zeilen[i % 10];
        zeile.replace("%1", ps).replace("%2", groesse);
        text += "E-" + QByteArray::number(i) + ',' + zeile + '\n';
    }
    return text;
}

void BM_RegisterCsv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QByteArray eingabe = register_(n);
    for (auto _ : state) {
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv);
        if (!reg.fehler.isEmpty())
            state.SkipWithError(reg.fehler.first().registerText().toUtf8().constData());
        benchmark::DoNotOptimize(reg.ausgabe.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RegisterCsv)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_RegisterJson(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const QByteArray eingabe = register_(n);
    for (auto _ : state) {
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::json);
        benchmark::DoNotOptimize(reg.ausgabe.size());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RegisterJson)->Arg(100000)->Unit(benchmark::kMillisecond);

// The streamed run as kesvano-cli batch does it, CSV into a temporary file, on 1 and 2 threads.
void BM_RegisterStreamCsv(benchmark::State& state) {
    const int n = 100000;
    QBuffer eingabe;
    eingabe.setData(register_(n));
    for (auto _ : state) {
        eingabe.open(QIODevice::ReadOnly);
        QTemporaryFile ausgabe;
        if (!ausgabe.open())
            state.SkipWithError("no temporary file");
        RegisterAusgabe::RegisterOptionen optionen;
        optionen.jobs = static_cast<int>(state.range(0));
        const RegisterAusgabe::RegisterLauf lauf =
            RegisterAusgabe::registerSchreiben(eingabe, ausgabe, optionen);
        if (!lauf.fehler.isEmpty())
            state.SkipWithError(lauf.fehler.first().registerText().toUtf8().constData());
        eingabe.close();
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RegisterStreamCsv)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
