// The planner's month reader: an accepted text is a month of the years 1900 to 9999, and the
// month's own texts read back to the same month.
#include <cstddef>
#include <cstdint>

#include "planner/pruefplan.h"
#include "pruefe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const std::optional<int> monat = Pruefplan::leseMonat(text);
    if (!monat)
        return 0;
    const int jahr = Pruefplan::jahrVon(*monat);
    const int imJahr = Pruefplan::monatImJahrVon(*monat);
    PRUEFE(jahr >= 1900 && jahr <= 9999);
    PRUEFE(imJahr >= 1 && imJahr <= 12);
    PRUEFE(Pruefplan::monat(jahr, imJahr) == *monat);
    PRUEFE(Pruefplan::leseMonat(Pruefplan::monatIso(*monat)) == monat);
    PRUEFE(Pruefplan::leseMonat(Pruefplan::monatAnzeige(*monat)) == monat);
    // Blanks around do not change it.
    PRUEFE(Pruefplan::leseMonat(text.trimmed()) == monat);
    return 0;
}
