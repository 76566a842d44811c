#include "results/pdf_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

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

SeitenFluss::SeitenFluss(QList<PdfSeite>& seiten, double y, ZeilenUmbruch umbruch, double unten,
                         double obenNeueSeite)
    : m_seiten(seiten), m_y(y), m_umbruch(std::move(umbruch)), m_unten(unten),
      m_obenNeueSeite(obenNeueSeite) {
    if (m_seiten.isEmpty())
        m_seiten.append(PdfSeite{});
}

void SeitenFluss::neueSeite() {
    m_seiten.append(PdfSeite{});
    m_y = m_obenNeueSeite;
}

double SeitenFluss::hoeheFuer(const QList<Zelle>& zellen, double mindestens) const {
    double h = mindestens;
    if (m_umbruch) {
        for (const Zelle& z : zellen) {
            const auto zeilen = int(m_umbruch(z.text, z.schriftgroesse, z.rechts - z.links).size());
            h = std::max(h, benoetigteHoehe(zeilen, z.schriftgroesse));
        }
    }
    return h;
}

void SeitenFluss::setzen(const QList<Zelle>& zellen, double hoehe) {
    for (const Zelle& z : zellen)
        m_seiten.last().texte.append(
            PdfText{z.art, z.text, z.links, m_y, z.rechts, m_y + hoehe, z.schriftgroesse});
    m_y += hoehe;
}

double SeitenFluss::zeile(const QList<Zelle>& zellen, double hoehe) {
    if (m_y + hoehe <= m_unten) {
        setzen(zellen, hoehe);
        return hoehe;
    }
    const bool obenAufSeite = m_y <= m_obenNeueSeite;
    if (hoehe <= m_unten - m_obenNeueSeite || !m_umbruch) {
        if (!obenAufSeite)
            neueSeite();
        setzen(zellen, hoehe);
        return hoehe;
    }

    // Taller than a page: each text keeps as many of its lines as the room left holds, the rest
    // goes on.
    QList<QStringList> rest;
    for (const Zelle& z : zellen)
        rest.append(m_umbruch(z.text, z.schriftgroesse, z.rechts - z.links));
    while (true) {
        const double platz = m_unten - m_y;
        bool allesPasst = true;
        bool etwasPasst = false;
        QList<qsizetype> anzahl;
        for (qsizetype i = 0; i < zellen.size(); ++i) {
            const double groesse = zellen.at(i).schriftgroesse;
            qsizetype n = rest.at(i).size();
            while (n > 0 && benoetigteHoehe(int(n), groesse) > platz)
                --n;
            // A page too small for a single line still takes one, or the row would never end.
            if (n == 0 && !rest.at(i).isEmpty() && m_y <= m_obenNeueSeite)
                n = 1;
            allesPasst = allesPasst && n == rest.at(i).size();
            etwasPasst = etwasPasst || n > 0;
            anzahl.append(n);
        }
        if (!etwasPasst && !allesPasst) {
            neueSeite();
            continue;
        }
        QList<Zelle> stueck = zellen;
        double h = 0.0;
        for (qsizetype i = 0; i < zellen.size(); ++i) {
            stueck[i].text = rest.at(i).first(anzahl.at(i)).join(QLatin1Char('\n'));
            rest[i].remove(0, anzahl.at(i));
            h = std::max(
                h, benoetigteHoehe(int(std::max<qsizetype>(anzahl.at(i), 1)), zellen.at(i).schriftgroesse));
        }
        if (allesPasst) {
            setzen(stueck, h);
            return h;
        }
        setzen(stueck, platz);
        neueSeite();
    }
}

QList<PdfSeite> seiten(const QString& projektName, const QString& dateiName, qint64 sprache,
                       const QList<AusgabeZeile>& zeilen, const ZeilenUmbruch& umbruch,
                       const QString& geraet) {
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
    if (!geraet.isEmpty())
        drawMeta(sprachText(sprache, u"Druckgerät"_s, u"Equipment"_s), geraet);

    SeitenFluss fluss(ergebnis, geraet.isEmpty() ? ersteZeileY : ersteZeileY + 20, umbruch);
    double h = anfangsHoehe;
    for (const AusgabeZeile& zeile : zeilen) {
        // The position plus the previous row's height guesses where this row would end.
        if (fluss.y() + h > seitenUmbruchAb)
            fluss.neueSeite();
        const QList<Zelle> zellen{
            {PdfText::Art::zeilenLabel, zeile.bezeichnung, 0, labelBreite, labelGroesse},
            {PdfText::Art::zeilenWert, zeile.wert, 190, 190 + wertBreite,
             zeile.schriftgroesse > 14 ? 11.0 : 10.0},
        };
        // The estimated height only guesses the wrapped lines (one for every 60 characters, one for
        // any number of line breaks); notes with several lines would lose their last ones. A row
        // that would run into the bottom margin begins a new page, and one taller than a page goes
        // on over the next.
        h = fluss.zeile(zellen, fluss.hoeheFuer(zellen, zeilenHoehe(zeile)));
    }
    return ergebnis;
}

} // namespace PdfLayout
