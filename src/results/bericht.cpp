#include "results/bericht.h"

#include <algorithm>
#include <cmath>

#include "app/app_info.h"
#include "app/calculation_state.h"
#include "app/sprach_text.h"
#include "chart/chart_data.h"
#include "chart/module_texts.h"
#include "planner/pruef_termine.h"
#include "planner/pruefplan.h"
#include "reasoning/begruendung_zeilen.h"

using namespace Qt::StringLiterals;

namespace Bericht {

namespace {

// A heading in the look of the result table's headings (label blank, large value).
AusgabeZeile ueberschrift(const QString& text) {
    return {u" "_s, text, 0xFF000000, 16.0, AusgabeZeile::fett};
}

// The shared font sizes at their nominal values: the chart data and the module lines name their
// sizes by these, and the report scales them to points itself, whatever the window's width.
CalculationState nominal(const CalculationState& st) {
    CalculationState n = st;
    n.fontSize12 = 12;
    n.fontSize14 = 14;
    n.fontSize16 = 16;
    n.fontSize18 = 18;
    n.fontSize20 = 20;
    n.fontSize22 = 22;
    n.fontSize24 = 24;
    n.fontSize30 = 30;
    return n;
}

PdfForm linie(QPointF von, QPointF bis, double breite) {
    PdfForm f;
    f.punkte = {von, bis};
    f.strich = 0x000000;
    f.strichBreite = breite;
    f.rundeEnden = true;
    return f;
}

// The chart's canvas in points: the margins hold the numbers and titles of the axes.
constexpr double randLinks = 40;
constexpr double randRechts = 12;
constexpr double randOben = 18;
constexpr double randUnten = 30;
constexpr double zahlGroesse = 8;
constexpr double titelGroesse = 9;
// Points per nominal pixel of the labels: the category numerals (nominal 30) at 15 points.
constexpr double labelFaktor = 0.5;
constexpr double diagrammHoehe = 330;

// Font size of a module line, from its nominal size on the screen.
double modulGroesse(double nominalGroesse) {
    return std::clamp(nominalGroesse * 0.6, 9.0, 11.0);
}

} // namespace

QString programm() {
    return u"Kesvano "_s + AppInfo::version();
}

QString haftungsausschluss(qint64 sprache) {
    return sprachText(sprache,
                      u"Die Inhalte der Regelwerke wurden nach bestem Wissen zusammengefasst. Für die "
                      u"Richtigkeit der ermittelten Angaben wird keine Gewähr übernommen."_s,
                      u"The contents of the regulations have been summarized with the best of our knowledge. "
                      u"No guarantee is given for the correctness of the information obtained."_s);
}

QRectF diagrammZeichnen(PdfSeite& seite, const QRectF& bereich, const CalculationState& st) {
    if (!istDiagramm(st.diagrammNr))
        return {};
    const DiagramDataDTO daten = DiagrammDataFactory::getData(st.diagrammNr, nominal(st));
    Tabelleneigenschaften e;
    loadDiagramTexts(e, st.diagrammNr, st);
    e.tableNumber = st.diagrammNr;
    e.druckPS = st.druckPS;
    e.volumenDN = st.volumenDN;
    e.width = bereich.width();
    e.height = bereich.height();
    e.marginLeft = randLinks;
    e.marginRight = randRechts;
    e.marginTop = randOben;
    e.marginBottom = randUnten;
    const QPointF ursprung = bereich.topLeft();
    const auto p = [&](double x, double y) { return diagrammA(e, x, y) + ursprung; };

    // The regions from 5 down to 0, each over the ones before, with a thin black outline.
    for (qsizetype i = daten.polygons.size() - 1; i >= 0; --i) {
        const QList<PointInDiagramm>& umriss = daten.polygons.at(i);
        if (umriss.isEmpty())
            continue;
        PdfForm f;
        for (const PointInDiagramm& punkt : umriss)
            f.punkte.append(p(punkt.x, punkt.y));
        f.schliessen = true;
        f.fuellung = bereichsFarbwert(int(i)) & 0xFFFFFF;
        f.strich = 0x000000;
        f.strichBreite = 0.5;
        seite.formen.append(f);
    }

    // The frame.
    const QRectF rahmen(QPointF(e.marginLeft, e.marginTop) + ursprung,
                        QPointF(e.width - e.marginRight, e.height - e.marginBottom) + ursprung);
    PdfForm frame;
    frame.punkte = {rahmen.topLeft(), rahmen.topRight(), rahmen.bottomRight(), rahmen.bottomLeft()};
    frame.schliessen = true;
    frame.strich = 0x000000;
    frame.strichBreite = 2;
    frame.rundeEnden = true;
    seite.formen.append(frame);

    // The equipment's dot, where the chart can show it; one that the mapping puts off the page
    // (a value far below 0.1) is left out.
    if (const std::optional<QPointF> pos = punktPosition(e)) {
        const QPointF q = *pos + ursprung;
        const double r = PdfLayout::rand;
        if (std::isfinite(q.x()) && std::isfinite(q.y()) && q.x() >= -r &&
            q.x() <= PdfLayout::druckBreite + r && q.y() >= -r && q.y() <= PdfLayout::druckHoehe + r) {
            PdfForm punkt;
            punkt.art = PdfForm::Art::punkt;
            punkt.punkte = {q};
            punkt.fuellung = punktFarbe;
            punkt.radius = punktRadius;
            seite.formen.append(punkt);
        }
    }

    // Ticks and numbers of both axes, the axis titles, then the region labels over everything.
    const auto text = [&seite](const QString& t, double links, double oben, double rechts, double groesse,
                               PdfText::Ausrichtung a) {
        seite.texte.append(PdfText{PdfText::Art::diagramm, t, links, oben, rechts,
                                   oben + std::ceil(groesse * 1.3), groesse, a});
    };
    for (double v : tickWerte()) {
        const QPointF x = p(v, 0.1);
        seite.formen.append(linie(x, x - QPointF(0, 4), 1.5));
        text(tickText(v), x.x() - 25, x.y() + 4, x.x() + 25, zahlGroesse, PdfText::Ausrichtung::mitte);
        const QPointF y = p(0.1, v);
        seite.formen.append(linie(y, y + QPointF(5, 0), 1.5));
        text(tickText(v), ursprung.x(), y.y() - zahlGroesse * 0.6, y.x() - 5, zahlGroesse,
             PdfText::Ausrichtung::rechts);
    }
    text(e.yAxisTitle, ursprung.x(), ursprung.y(), ursprung.x() + e.width / 2, titelGroesse,
         PdfText::Ausrichtung::links);
    text(e.xAxisTitle, ursprung.x() + e.width / 2, ursprung.y() + e.height - titelGroesse * 1.4,
         ursprung.x() + e.width, titelGroesse, PdfText::Ausrichtung::links);
    for (const Koordinaten& label : daten.labels) {
        const QPointF a = p(label.x, label.y);
        text(label.text, a.x() - 120, a.y(), a.x() + 120, label.fontSize * labelFaktor,
             PdfText::Ausrichtung::mitte);
    }
    return rahmen;
}

QList<PdfSeite> seiten(const CalculationState& st, const Angaben& a,
                       const PdfLayout::ZeilenUmbruch& umbruch) {
    using namespace PdfLayout;
    const qint64 sp = st.sprache;
    QList<PdfSeite> ergebnis(1);
    const double y = kopfSetzen(ergebnis.last(), a.projektName, a.dateiName, sp, a.kennung, umbruch);
    SeitenFluss fluss(ergebnis, y, umbruch);
    // The rows of the result table exactly as before; everything else follows them.
    double h = zeilenSetzen(fluss, a.zeilen);

    const int monat = a.erstellt.isValid() ? Pruefplan::monat(a.erstellt.year(), a.erstellt.month())
                                           : Pruefplan::aktuellerMonat();
    const PruefTermine::BerichtsAbschnitt termine = PruefTermine::berichtsAbschnitt(st, monat);
    if (!termine.leer()) {
        const auto abschnitt = [&](SeitenFluss& f, double vorige) {
            const double letzte = zeilenSetzen(f, termine.zeilen, vorige);
            f.vor(std::min(6.0, std::max(0.0, f.unten() - f.y())));
            if (!termine.tabelle.isEmpty())
                tabelleSetzen(f, termine.kopf, termine.tabelle, {95, 80, 80, 55, 55, 55, 95}, 8.5);
            return letzte;
        };
        // The heading and the entries stay with their table: measured on a page of its own first,
        // the section begins a new page when it would be torn apart and fits on one.
        QList<PdfSeite> probe(1);
        SeitenFluss probeFluss(probe, 0, umbruch, 1e6);
        abschnitt(probeFluss, 0);
        const double hoehe = probeFluss.y();
        if (fluss.y() + hoehe > fluss.unten() && hoehe <= fluss.unten() - fluss.obenNeueSeite()) {
            fluss.neueSeite();
            h = 0;
        }
        abschnitt(fluss, h);
        fluss.vor(std::min(4.0, std::max(0.0, fluss.unten() - fluss.y())));
        for (const QString& hinweis : termine.hinweise)
            absatzSetzen(fluss, hinweis, 8.5, 2);
        h = anfangsHoehe;
    }
    h = zeilenSetzen(fluss, begruendungsZeilen(st), h);

    if (istDiagramm(st.diagrammNr)) {
        Tabelleneigenschaften e;
        const QStringList texte = diagrammVorbereiten(e, st, 1000);
        // Heading, title and chart stay together: after the rows where they fit, else on a page
        // of their own.
        const double titelHoehe = benoetigteHoehe(2, 10) + 4;
        if (fluss.y() + 25 + titelHoehe + diagrammHoehe > fluss.unten())
            fluss.neueSeite();
        zeilenSetzen(fluss,
                     {ueberschrift(st.diagrammNr == diagrammEinfacherDruckbehaelter
                                       ? sprachText(sp, u"Diagramm 2014/29/EU"_s, u"Chart 2014/29/EU"_s)
                                       : sprachText(sp, u"DGRL-Diagramm"_s, u"PED chart"_s))},
                     0);
        absatzSetzen(fluss, e.title + u": "_s + e.subtitle.trimmed(), 10, 4);
        diagrammZeichnen(fluss.seite(), QRectF(0, fluss.y(), druckBreite, diagrammHoehe), st);
        fluss.vor(std::min(diagrammHoehe + 6, fluss.unten() - fluss.y()));
        for (const QString& t : texte)
            absatzSetzen(fluss, t, 9, 3);
    }

    const QList<AnzeigeEintrag> module = modulSeiteEintraege(nominal(st));
    if (!module.isEmpty()) {
        h = zeilenSetzen(fluss, {ueberschrift(modulSeiteTitel(st))}, anfangsHoehe);
        for (const AnzeigeEintrag& m : module)
            absatzSetzen(fluss, m.text, modulGroesse(m.fontSize), 5);
    }

    // The disclaimer closes the report, below a line.
    const double absatzHoehe = benoetigteHoehe(3, 9) + 10;
    if (fluss.y() + absatzHoehe > fluss.unten())
        fluss.neueSeite();
    else
        fluss.vor(6);
    fluss.seite().formen.append(linie({0, fluss.y()}, {druckBreite, fluss.y()}, 0.3));
    fluss.vor(4);
    absatzSetzen(fluss, haftungsausschluss(sp), 9, 0);

    rahmenSetzen(ergebnis, Seitenrahmen{a.erstellt, sp, programm(), a.projektName, a.kennung}, umbruch);
    return ergebnis;
}

} // namespace Bericht
