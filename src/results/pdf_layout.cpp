#include "results/pdf_layout.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace PdfLayout {

namespace {

QString sprachText(qint64 sprache, const QString& deutsch, const QString& englisch) {
    return sprache == 0 ? deutsch : englisch;
}

// The title, subtitle and header rectangles are 520 wide, which would reach 5 points into the
// right margin; they end at the edge of the printable area instead.
double rechtsImDruckbereich(double rechts) {
    return std::min(rechts, druckBreite);
}

constexpr double labelGroesse = 9;
constexpr double labelBreite = 180;
constexpr double wertBreite = 510 - 190;

} // namespace

double zeilenHoehe(const AusgabeZeile& zeile) {
    double h = zeile.schriftgroesse > 14 ? 25.0 : 15.0;
    h += static_cast<double>(zeile.wert.size() / 60) * 12.0;
    if (zeile.wert.contains(u'\n'))
        h += 12.0;
    return h;
}

double benoetigteHoehe(int zeilen, double schriftgroesse) {
    return std::ceil(zeilen * schriftgroesse * zeilenAbstand + schriftgroesse * 0.3);
}

QList<PdfSeite> seiten(const QString& projektName, const QString& dateiName, qint64 sprache,
                       const QList<AusgabeZeile>& zeilen, const ZeilenZaehler& zaehler) {
    QList<PdfSeite> ergebnis(1);
    auto setze = [&](PdfText::Art art, const QString& text, double links, double oben, double rechts,
                     double unten, double groesse) {
        ergebnis.last().texte.append(
            PdfText{art, text, links, oben, rechtsImDruckbereich(rechts), unten, groesse});
    };

    setze(PdfText::Art::titel, u"Kesvano"_s, 0, 0, 520, 40, 20);
    setze(PdfText::Art::untertitel,
          sprachText(sprache,
                     u"Prüfungen an Druckgeräten nach der Druckgeräterichtlinie 2014/68/EU und "
                     u"Betriebssicherheitsverordnung"_s,
                     u"Examinations on pressure equipment according to the Pressure Equipment Directive "
                     u"2014/68/EU and the Industrial Safety Ordinance (Betriebssicherheitsverordnung)"_s),
          0, 40, 520, 90, 14);

    double kopfY = 90;
    auto drawMeta = [&](const QString& label, const QString& wert) {
        setze(PdfText::Art::kopfLabel, label, 0, kopfY, 120, kopfY + 20, 12);
        setze(PdfText::Art::kopfWert, wert, 120, kopfY, 520, kopfY + 20, 12);
        kopfY += 20;
    };
    drawMeta(sprachText(sprache, u"Projektname"_s, u"Project name"_s), projektName);
    drawMeta(sprachText(sprache, u"Dateiname"_s, u"File name"_s), dateiName);

    double y = ersteZeileY;
    double h = anfangsHoehe;
    for (const AusgabeZeile& zeile : zeilen) {
        // The position plus the previous row's height guesses where this row would end.
        bool neueSeite = y + h > seitenUmbruchAb;
        const double wertGroesse = zeile.schriftgroesse > 14 ? 11 : 10;
        h = zeilenHoehe(zeile);
        // The height above only estimates the wrapped lines (one for every 60 characters, one for
        // any number of line breaks); notes with several lines would lose their last ones.
        if (zaehler) {
            h = std::max(
                {h, benoetigteHoehe(zaehler(zeile.bezeichnung, labelGroesse, labelBreite), labelGroesse),
                 benoetigteHoehe(zaehler(zeile.wert, wertGroesse, wertBreite), wertGroesse)});
        }
        // A row much taller than the one before could still run into the bottom margin or off the
        // page; it begins a new page too, unless it already stands at the top of one.
        if (!neueSeite && y + h > druckHoehe && y > neueSeiteY)
            neueSeite = true;
        if (neueSeite) {
            ergebnis.append(PdfSeite{});
            y = neueSeiteY;
        }
        setze(PdfText::Art::zeilenLabel, zeile.bezeichnung, 0, y, 180, y + h, labelGroesse);
        setze(PdfText::Art::zeilenWert, zeile.wert, 190, y, 510, y + h, wertGroesse);
        y += h;
    }
    return ergebnis;
}

} // namespace PdfLayout
