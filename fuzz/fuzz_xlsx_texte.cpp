// Bytes as the shared strings XML of an otherwise valid workbook, whose fixed sheet refers to the
// first 24 strings: what must hold for every workbook (see fuzz_xlsx.cpp).
#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "register_pruefung.h"
#include "xlsx_paket.h"

namespace {

// A header of the shared strings 0 to 7 and two rows of the strings 8 to 15 and 16 to 23 (the
// seeds hold a register's column names and answers there).
QByteArray blatt() {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                     "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                     "<sheetData>";
    for (int zeile = 1; zeile <= 3; ++zeile) {
        xml += "<row r=\"" + QByteArray::number(zeile) + "\">";
        for (int spalte = 0; spalte < 8; ++spalte) {
            const int index = 8 * (zeile - 1) + spalte;
            xml += "<c r=\"" + QByteArray(1, char('A' + spalte)) + QByteArray::number(zeile) +
                   "\" t=\"s\"><v>" + QByteArray::number(index) + "</v></c>";
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterPruefung::ordnerVorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    static const QByteArray fest = blatt();
    const QByteArray texte(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QByteArray mappe = XlsxPaket::arbeitsmappe(fest, texte);
    XlsxPaket::pruefeZeilen(mappe);
    RegisterPruefung::pruefe(mappe, RegisterPruefung::saetze(mappe), {Pruefplan::monat(2026, 12), 3});
    PRUEFE(RegisterPruefung::nichtsGeschrieben());
    return 0;
}
