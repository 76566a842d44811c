#include "app/gestaltung.h"

namespace Ui {

QFont schrift(double groesse, bool fett, int gewicht) {
    QFont f;
    // Never below the smallest readable size, whatever the window's width scales it to.
    f.setPixelSize(qMax(kleinsteSchrift, qRound(groesse)));
    if (gewicht > 0)
        f.setWeight(static_cast<QFont::Weight>(gewicht));
    else
        f.setBold(fett);
    return f;
}

} // namespace Ui
