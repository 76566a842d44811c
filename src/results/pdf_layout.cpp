#include "results/pdf_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/sprach_text.h"

using namespace Qt::StringLiterals;

namespace PdfLayout {

namespace {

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

double kopfSetzen(PdfSeite& seite, const QString& projektName, const QString& dateiName, qint64 sprache,
                  const QString& geraet, const ZeilenUmbruch& umbruch) {
    auto setze = [&](PdfText::Art art, const QString& text, double links, double oben, double rechts,
                     double unten, double groesse) {
        seite.texte.append(PdfText{art, text, links, oben, rechtsImDruckbereich(rechts), unten, groesse});
    };

    setze(PdfText::Art::titel, u"Kesvano"_s, 0, 0, 520, 40, 20);
    setze(PdfText::Art::untertitel,
          sprachText(sprache,
                     u"Prüfungen an Druckgeräten nach der Druckgeräterichtlinie 2014/68/EU und "
                     u"Betriebssicherheitsverordnung"_s,
                     u"Examinations on pressure equipment according to the Pressure Equipment Directive "
                     u"2014/68/EU and the Industrial Safety Ordinance (Betriebssicherheitsverordnung)"_s),
          0, 40, 520, 90, 14);

    constexpr double metaHoehe = 20;
    constexpr double metaGroesse = 12;
    double kopfY = 90;
    auto drawMeta = [&](const QString& label, const QString& wert) {
        // A name too long for one line wraps (a long word is broken) and pushes what follows down:
        // the first page holds it whole.
        double h = metaHoehe;
        QString text = wert;
        if (umbruch) {
            // Ten lines hold any name a register or a user gives; a text longer than that (or of
            // many line breaks) is shortened with "…", so that the header stays on its page.
            const double breite = rechtsImDruckbereich(520) - 120;
            text = aufZeilen(wert, metaGroesse, breite, umbruch, 10);
            const auto zeilen = int(umbruch(text, metaGroesse, breite).size());
            h = std::max(h,
                         benoetigteHoehe(zeilen, metaGroesse) + metaHoehe - benoetigteHoehe(1, metaGroesse));
        }
        setze(PdfText::Art::kopfLabel, label, 0, kopfY, 120, kopfY + metaHoehe, metaGroesse);
        setze(PdfText::Art::kopfWert, text, 120, kopfY, 520, kopfY + h, metaGroesse);
        kopfY += h;
    };
    drawMeta(sprachText(sprache, u"Projektname"_s, u"Project name"_s), projektName);
    drawMeta(sprachText(sprache, u"Dateiname"_s, u"File name"_s), dateiName);
    if (!geraet.isEmpty())
        drawMeta(sprachText(sprache, u"Druckgerät"_s, u"Equipment"_s), geraet);
    // The rows begin 10 below the header lines: at ersteZeileY after two single lines.
    return kopfY + ersteZeileY - (90 + 2 * metaHoehe);
}

QString aufEineZeile(const QString& text, double schriftgroesse, double breite,
                     const ZeilenUmbruch& umbruch) {
    return aufZeilen(text, schriftgroesse, breite, umbruch, 1);
}

QString aufZeilen(const QString& text, double schriftgroesse, double breite, const ZeilenUmbruch& umbruch,
                  int zeilen) {
    if (!umbruch || umbruch(text, schriftgroesse, breite).size() <= zeilen)
        return text;
    // The longest beginning that fits with the ellipsis.
    qsizetype passt = 0;
    qsizetype zuLang = text.size();
    while (zuLang - passt > 1) {
        const qsizetype mitte = (passt + zuLang) / 2;
        if (umbruch(text.left(mitte).trimmed() + u"…"_s, schriftgroesse, breite).size() <= zeilen)
            passt = mitte;
        else
            zuLang = mitte;
    }
    // A surrogate pair stays whole.
    if (passt > 0 && text.at(passt - 1).isHighSurrogate())
        --passt;
    return text.left(passt).trimmed() + u"…"_s;
}

double zeilenSetzen(SeitenFluss& fluss, const QList<AusgabeZeile>& zeilen, double vorigeHoehe) {
    double h = vorigeHoehe;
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
    return h;
}

QList<PdfSeite> seiten(const QString& projektName, const QString& dateiName, qint64 sprache,
                       const QList<AusgabeZeile>& zeilen, const ZeilenUmbruch& umbruch,
                       const QString& geraet) {
    QList<PdfSeite> ergebnis(1);
    const double y = kopfSetzen(ergebnis.last(), projektName, dateiName, sprache, geraet, umbruch);
    SeitenFluss fluss(ergebnis, y, umbruch);
    zeilenSetzen(fluss, zeilen);
    return ergebnis;
}

namespace {

constexpr quint32 linienFarbe = 0x000000;
constexpr double zellAbstand = 2; // between a cell's text and its column's edges

PdfForm linie(QPointF von, QPointF bis, double breite) {
    PdfForm f;
    f.punkte = {von, bis};
    f.strich = linienFarbe;
    f.strichBreite = breite;
    return f;
}

} // namespace

void tabelleSetzen(SeitenFluss& fluss, const QStringList& kopf, const QList<QStringList>& zeilen,
                   const QList<double>& breiten, double schriftgroesse) {
    const auto zellen = [&](const QStringList& texte, PdfText::Art art) {
        QList<Zelle> liste;
        double x = 0;
        for (qsizetype i = 0; i < breiten.size(); ++i) {
            liste.append(
                {art, texte.value(i), x + zellAbstand, x + breiten.at(i) - zellAbstand, schriftgroesse});
            x += breiten.at(i);
        }
        return liste;
    };
    const double mindestens = benoetigteHoehe(1, schriftgroesse) + 2;
    const QList<Zelle> kopfZellen = zellen(kopf, PdfText::Art::tabellenKopf);
    const double kopfHoehe = fluss.hoeheFuer(kopfZellen, mindestens) + 2;
    double gesamt = kopfHoehe;
    QList<QList<Zelle>> reihen;
    QList<double> hoehen;
    for (const QStringList& z : zeilen) {
        reihen.append(zellen(z, PdfText::Art::tabellenZelle));
        hoehen.append(fluss.hoeheFuer(reihen.last(), mindestens) + 2);
        gesamt += hoehen.last();
    }
    const double seitenPlatz = fluss.unten() - fluss.obenNeueSeite();
    // Kept together where it fits on a page; otherwise at least the head and one row.
    const double zusammen = gesamt <= seitenPlatz ? gesamt : kopfHoehe + hoehen.value(0);
    if (fluss.y() + zusammen > fluss.unten() && fluss.y() > fluss.obenNeueSeite())
        fluss.neueSeite();

    double breite = 0;
    for (double b : breiten)
        breite += b;
    const auto kopfSetzenHier = [&] {
        fluss.zeile(kopfZellen, kopfHoehe);
        const double y = fluss.y();
        fluss.seite().formen.append(linie({0, y - 1}, {breite, y - 1}, 0.8));
    };
    kopfSetzenHier();
    for (qsizetype i = 0; i < reihen.size(); ++i) {
        if (fluss.y() + hoehen.at(i) > fluss.unten()) {
            fluss.neueSeite();
            kopfSetzenHier();
        }
        fluss.zeile(reihen.at(i), hoehen.at(i));
        const double y = fluss.y();
        fluss.seite().formen.append(linie({0, y - 1}, {breite, y - 1}, 0.3));
    }
}

void absatzSetzen(SeitenFluss& fluss, const QString& text, double schriftgroesse, double abstandDanach,
                  double links) {
    const QList<Zelle> zellen{{PdfText::Art::absatz, text, links, druckBreite, schriftgroesse}};
    double h = fluss.hoeheFuer(zellen, benoetigteHoehe(1, schriftgroesse));
    if (!fluss.umbruch()) // without the font's metrics: one line per 90 characters, and the breaks
        h = benoetigteHoehe(int(text.size() / 90 + text.count(u'\n') + 1), schriftgroesse);
    fluss.zeile(zellen, h);
    if (fluss.y() + abstandDanach <= fluss.unten())
        fluss.vor(abstandDanach);
}

QString erstelltText(const QDate& datum, qint64 sprache) {
    if (sprache == 0)
        return u"Erstellt am %1"_s.arg(datum.toString(u"dd.MM.yyyy"_s));
    // The English month names are fixed, whatever the system's locale.
    static const QStringList monate = {u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                                       u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};
    return u"Created %1 %2 %3"_s.arg(datum.day()).arg(monate.value(datum.month() - 1)).arg(datum.year());
}

QString seitenText(qsizetype seite, qsizetype seiten, qint64 sprache) {
    return sprachText(sprache, u"Seite %1 von %2"_s, u"Page %1 of %2"_s).arg(seite).arg(seiten);
}

void rahmenSetzen(QList<PdfSeite>& seiten, const Seitenrahmen& rahmen, const ZeilenUmbruch& umbruch) {
    constexpr double groesse = 8;
    const qsizetype anzahl = seiten.size();
    QString kopf;
    if (!rahmen.projektName.trimmed().isEmpty())
        kopf = sprachText(rahmen.sprache, u"Projekt: "_s, u"Project: "_s) + rahmen.projektName.simplified();
    const QString kennung =
        rahmen.kennung.trimmed().isEmpty() ? QString() : u"ID: "_s + rahmen.kennung.simplified();
    for (qsizetype i = 0; i < anzahl; ++i) {
        PdfSeite& seite = seiten[i];
        const double breite = seite.quer ? seitenHoehe - 2 * rand : druckBreite;
        const double hoehe = seite.quer ? seitenBreite - 2 * rand : druckHoehe;
        // In the margins: the header 14 to 26 points above the printable area, the footer as far
        // below it, so the table keeps every position it has without them.
        const double fussOben = hoehe + 14;
        const double fussUnten = fussOben + 12;
        const auto fuss = [&](const QString& text, double links, double rechts, PdfText::Ausrichtung a) {
            seite.randTexte.append(
                PdfText{PdfText::Art::seitenFuss, text, links, fussOben, rechts, fussUnten, groesse, a});
        };
        fuss(erstelltText(rahmen.erstellt, rahmen.sprache), 0, breite / 3, PdfText::Ausrichtung::links);
        fuss(rahmen.programm, breite / 3, 2 * breite / 3, PdfText::Ausrichtung::mitte);
        fuss(seitenText(i + 1, anzahl, rahmen.sprache), 2 * breite / 3, breite, PdfText::Ausrichtung::rechts);
        seite.formen.append(linie({0, hoehe + 10}, {breite, hoehe + 10}, 0.3));

        if (!kopf.isEmpty() || !kennung.isEmpty()) {
            const auto kopfText = [&](const QString& text, double links, double rechts,
                                      PdfText::Ausrichtung a) {
                if (!text.isEmpty())
                    seite.randTexte.append(
                        PdfText{PdfText::Art::seitenKopf, text, links, -26, rechts, -14, groesse, a});
            };
            // One line each, shortened with "…" where needed: the first page names both in full.
            kopfText(aufEineZeile(kopf, groesse, breite * 0.7, umbruch), 0, breite * 0.7,
                     PdfText::Ausrichtung::links);
            kopfText(aufEineZeile(kennung, groesse, breite * 0.3, umbruch), breite * 0.7, breite,
                     PdfText::Ausrichtung::rechts);
            seite.formen.append(linie({0, -10}, {breite, -10}, 0.3));
        }
    }
}

} // namespace PdfLayout
