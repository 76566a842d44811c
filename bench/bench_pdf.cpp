// Time to lay out and write the PDF report of a full result table (18 rows with notes).
#include <benchmark/benchmark.h>

#include "results/pdf_layout.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;

namespace {

QList<AusgabeZeile> ergebnisTabelle() {
    auto z = [](const QString& b, const QString& w, double s = 18.2) {
        return AusgabeZeile{b, w, 0xFF000000, s, AusgabeZeile::normal};
    };
    return {
        z(u" "_s, u"Angaben nach der Druckgeräterichtlinie 2014/68/EU"_s, 20.8),
        z(u"max. Druck PS"_s, u"10.00 bar"_s),
        z(u"Volumen"_s, u"50.00 ltr."_s),
        z(u"Druckinhaltsprodukt PS*V"_s, u"500.00 bar*ltr."_s),
        z(u"Druckgeräteart"_s, u"Druckbehälter"_s),
        z(u"Aggregatzustand"_s, u"gasförmig"_s),
        z(u"Fluidgruppe DGRL"_s, u"Fluidgruppe 1"_s),
        z(u"Kategorie nach der DGRL"_s, u"3"_s),
        z(u"Diagramm in der DGRL Anhang 2"_s, u"1"_s),
        z(u" "_s, u"Angaben nach der Betriebssicherheitsverordnung"_s, 20.8),
        z(u"Besonderes Druckgerät nach BetrSichV Nr. "_s, u"7.4  Druckbehälter in Tankwagen\nFlüssiggas"_s),
        z(u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s, u"3"_s),
        z(u"Fluidgruppe BetrSichV"_s, u"Fluidgruppe 1"_s),
        z(u"Anlagenprüfung"_s,
          u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen auf dieses "
          u"Druckgerät: \nZÜS\nvor Inbetriebnahme und prüfpflichtigen Änderungen sowie wiederkehrend Frist: "
          u"max. 120 Monate "_s),
        z(u"Äußere Prüfung"_s, u"ZÜS - Frist: max 24 Monate nur beheizte Druckgeräte "_s),
        z(u"Innere Prüfung"_s, u"ZÜS - Frist: max 60 Monate -"_s),
        z(u"Festigkeitsprüfung"_s, u"ZÜS - Frist: max: 120 Monate -"_s),
        z(u"Bemerkungen"_s, u"Für Dampfkessel ist eine Erlaubnis nach § 18 BetrSichV erforderlich.\n"
                            u"Die Prüffristen gelten für den Betrieb über 110 °C."_s),
    };
}

void layout(benchmark::State& state) {
    const auto zeilen = ergebnisTabelle();
    for (auto _ : state) {
        auto seiten =
            PdfLayout::seiten(u"Projekt"_s, u"Bericht.pdf"_s, 0, zeilen, PdfWriter::zeilenUmbruch());
        benchmark::DoNotOptimize(seiten);
    }
}
BENCHMARK(layout)->Unit(benchmark::kMicrosecond);

void schreiben(benchmark::State& state) {
    const auto seiten =
        PdfLayout::seiten(u"Projekt"_s, u"Bericht.pdf"_s, 0, ergebnisTabelle(), PdfWriter::zeilenUmbruch());
    for (auto _ : state) {
        auto pdf = PdfWriter::schreibe(seiten);
        benchmark::DoNotOptimize(pdf);
    }
}
BENCHMARK(schreiben)->Unit(benchmark::kMicrosecond);

void layoutUndSchreiben(benchmark::State& state) {
    const auto zeilen = ergebnisTabelle();
    qsizetype groesse = 0;
    for (auto _ : state) {
        auto pdf = PdfWriter::schreibe(
            PdfLayout::seiten(u"Projekt"_s, u"Bericht.pdf"_s, 0, zeilen, PdfWriter::zeilenUmbruch()));
        groesse = pdf.bytes.size();
        benchmark::DoNotOptimize(pdf);
    }
    state.counters["bytes"] = static_cast<double>(groesse);
}
BENCHMARK(layoutUndSchreiben)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
