// Bytes as the sheet XML of an otherwise valid workbook (fixed shared strings): what must hold for
// every workbook (see fuzz_xlsx.cpp).
#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "register_pruefung.h"
#include "xlsx_paket.h"

namespace {

// Shared strings a register's cells refer to: column names and answers.
const QByteArray texte =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" count=\"12\" "
    "uniqueCount=\"12\">"
    "<si><t>id</t></si><si><t>kind</t></si><si><t>state</t></si><si><t>group</t></si>"
    "<si><t>betrsichv-group</t></si><si><t>ps</t></si><si><t>volume</t></si><si><t>special</t></si>"
    "<si><t>vessel</t></si><si><t>gas</t></si><si><t>none</t></si><si><t>due-plant</t></si></sst>";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    RegisterPruefung::ordnerVorbereiten();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray blatt(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const QByteArray mappe = XlsxPaket::arbeitsmappe(blatt, texte);
    XlsxPaket::pruefeZeilen(mappe);
    RegisterPruefung::pruefe(mappe, RegisterPruefung::saetze(mappe), {Pruefplan::monat(2026, 12), 3});
    PRUEFE(RegisterPruefung::nichtsGeschrieben());
    return 0;
}
