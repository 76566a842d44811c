// Bytes as a register: every record is either a result or an error with its line number, and the
// output is CSV or JSON that our own reader reads back with one record per input record. A CSV
// file's records are found by reading it whole, the register reader's reading block by block must
// agree; a workbook's are those the register reader hands on (fuzz_xlsx goes further into those).
#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "register/csv.h"
#include "register_pruefung.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    QList<int> saetze;
    if (RegisterLeser::istMappe(eingabe)) {
        saetze = RegisterPruefung::saetze(eingabe);
    } else {
        leseCsvSaetze(
            csvText(eingabe),
            [&](int zeile, const QList<QStringView>&) {
                saetze.append(zeile);
                return true;
            },
            [&](int zeile, const Meldung& problem) {
                PRUEFE(!problem.isEmpty());
                saetze.append(zeile);
                return true;
            });
    }
    RegisterPruefung::pruefe(eingabe, saetze, {Pruefplan::monat(2026, 12), 3});
    return 0;
}
