#include "app/font_size.h"

double getFontSize(double fensterBreite, double groesse) {
    double faktor = 1.3;
    if (fensterBreite < 300)
        faktor = 0.5;
    else if (fensterBreite < 400)
        faktor = 0.7;
    else if (fensterBreite < 700)
        faktor = 1.0;
    return groesse * faktor;
}
