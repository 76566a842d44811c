#include "app/gestaltung.h"

namespace Ui {

QFont schrift(double groesse, bool fett, int gewicht) {
    QFont f;
    f.setPixelSize(qMax(1, qRound(groesse)));
    if (gewicht > 0)
        f.setWeight(static_cast<QFont::Weight>(gewicht));
    else
        f.setBold(fett);
    return f;
}

} // namespace Ui
