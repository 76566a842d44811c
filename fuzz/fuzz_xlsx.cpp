// Bytes as a whole workbook given as a register: the workbook reader hands on rows in order or
// refuses the file with a message, every record the register reader hands on is in the output as a
// result or as an error with its line, and nothing is written anywhere.
#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "register_pruefung.h"
#include "xlsx_paket.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterPruefung::ordnerVorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    XlsxPaket::pruefeZeilen(eingabe);
    RegisterPruefung::pruefe(eingabe, RegisterPruefung::saetze(eingabe), {Pruefplan::monat(2026, 12), 3});
    PRUEFE(RegisterPruefung::nichtsGeschrieben());
    return 0;
}
