#include "chart/chart_data.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "app/calculation_state.h"
#include "app/number_format.h"
#include "questionnaire/einfacher_druckbehaelter.h"

using namespace Qt::StringLiterals;

namespace {

using Umriss = QList<PointInDiagramm>;

// Nominal font sizes of the labels; resolved to the shared scaled sizes at the time of the call.
enum class Nenngroesse { n16, n18, n20, n30 };

struct Beschriftung {
    double x;
    double y;
    const char16_t* text; // nullptr: the language-dependent label of region 0 or 1
    Nenngroesse groesse;
};

struct Diagramm {
    QList<Umriss> bereiche;
    QList<Beschriftung> beschriftungen;
};

// Outside the scope: the strip from 0.1 to 0.5 bar along the bottom, the same in every chart.
const Umriss band = {{0.1, 0.1}, {10000, 0.1}, {10000, 0.5}, {0.1, 0.5}, {0.1, 0.1}};
// The whole plotting rectangle above 0.5 bar; lower regions are painted over it.
const Umriss rechteck = {{0.1, 0.5}, {10000, 0.5}, {10000, 10000}, {0.1, 10000}, {0.1, 0.5}};
// A region the chart does not use: one vertex, nothing visible.
const Umriss platzhalter = {{0.1, 0.5}};

QList<Beschriftung> mitKopf(double x1, double y1, QList<Beschriftung> kategorien, bool klein = false) {
    QList<Beschriftung> alle = {
        {14, 0.55, nullptr, klein ? Nenngroesse::n16 : Nenngroesse::n18},
        {x1, y1, nullptr, klein ? Nenngroesse::n16 : Nenngroesse::n20},
    };
    alle.append(kategorien);
    return alle;
}

const Diagramm& diagramm(int n) {
    static const QList<Diagramm> alle = {
        // Table 1: vessels, gases of group 1
        {{band,
          {{0.1, 0.5}, {50, 0.5}, {1, 25}, {1, 200}, {0.1, 200}, {0.1, 0.5}},
          {{50, 0.5}, {100, 0.5}, {1, 50}, {1, 25}, {50, 0.5}},
          {{100, 0.5}, {400, 0.5}, {1, 200}, {1, 50}, {100, 0.5}},
          {{400, 0.5}, {2000, 0.5}, {1, 1000}, {0.1, 1000}, {0.1, 200}, {1, 200}, {400, 0.5}},
          rechteck},
         mitKopf(1, 5,
                 {{8, 10, u"I", Nenngroesse::n30},
                  {18, 10, u"II", Nenngroesse::n30},
                  {80, 10, u"III", Nenngroesse::n30},
                  {1000, 100, u"IV", Nenngroesse::n30}})},
        // Table 2: vessels, gases of group 2
        {{band,
          {{0.1, 0.5}, {100, 0.5}, {1, 50}, {1, 1000}, {0.1, 1000}, {0.1, 0.5}},
          {{100, 0.5}, {400, 0.5}, {1, 200}, {1, 50}, {100, 0.5}},
          {{400, 0.5}, {2000, 0.5}, {1, 1000}, {1, 200}, {400, 0.5}},
          {{2000, 0.5},
           {10000, 0.5},
           {10000, 4},
           {750, 4},
           {1, 3000},
           {0.1, 3000},
           {0.1, 1000},
           {1, 1000},
           {2000, 0.5}},
          rechteck},
         mitKopf(1, 5,
                 {{30, 10, u"I", Nenngroesse::n30},
                  {125, 10, u"II", Nenngroesse::n30},
                  {2000, 5, u"III", Nenngroesse::n30},
                  {1000, 100, u"IV", Nenngroesse::n30}})},
        // Table 3: vessels, liquids of group 1
        {{band,
          {{0.1, 0.5}, {400, 0.5}, {1, 200}, {1, 500}, {0.1, 500}, {0.1, 0.5}},
          {{400, 0.5}, {10000, 0.5}, {10000, 10}, {20, 10}, {400, 0.5}},
          // Two areas in one outline: V > 1 between 10 and 500 bar, and V <= 1 above 500 bar.
          {{1, 500},
           {1, 200},
           {20, 10},
           {10000, 10},
           {10000, 500},
           {1, 500},
           {1, 500},
           {1, 10000},
           {0.1, 10000},
           {0.1, 500},
           {1, 500}},
          {{1, 500}, {10000, 500}, {10000, 10000}, {1, 10000}, {1, 500}},
          rechteck},
         mitKopf(1, 5,
                 {{1000, 5, u"I", Nenngroesse::n30},
                  {500, 100, u"II", Nenngroesse::n30},
                  {0.3, 5000, u"II", Nenngroesse::n30},
                  {100, 5000, u"III", Nenngroesse::n30}})},
        // Table 4: vessels, liquids of group 2
        {{band,
          {{0.1, 0.5}, {10000, 0.5}, {10000, 10}, {1000, 10}, {10, 1000}, {0.1, 1000}, {0.1, 0.5}},
          // Two areas in one outline, joined by the segment (20, 500)-(10, 1000) traced there and back.
          {{20, 500},
           {1000, 10},
           {10000, 10},
           {10000, 500},
           {20, 500},
           {10, 1000},
           {10, 10000},
           {0.1, 10000},
           {0.1, 1000},
           {10, 1000}},
          {{20, 500}, {10000, 500}, {10000, 10000}, {10, 10000}, {10, 1000}, {20, 500}},
          platzhalter,
          platzhalter},
         mitKopf(5, 10,
                 {{1000, 200, u"I", Nenngroesse::n30},
                  {1, 7000, u"I", Nenngroesse::n30},
                  {1000, 3000, u"II", Nenngroesse::n30}})},
        // Table 5: equipment at risk of overheating
        {{band,
          {{0.1, 0.5}, {2, 0.5}, {2, 10000}, {0.1, 10000}, {0.1, 0.5}},
          {{2, 0.5}, {100, 0.5}, {2, 25}, {2, 0.5}},
          {{100, 0.5}, {400, 0.5}, {6.25, 32}, {2, 32}, {2, 25}, {100, 0.5}},
          {{400, 0.5}, {1000, 0.5}, {1000, 3}, {93.75, 32}, {6.25, 32}, {400, 0.5}},
          rechteck},
         mitKopf(0.45, 19,
                 {{5, 10, u"I", Nenngroesse::n30},
                  {22, 10, u"II", Nenngroesse::n30},
                  {200, 10, u"III", Nenngroesse::n30},
                  {1000, 100, u"IV", Nenngroesse::n30}})},
        // Table 6: piping, gases of group 1
        {{band,
          {{0.1, 0.5}, {25, 0.5}, {25, 10000}, {0.1, 10000}, {0.1, 0.5}},
          {{25, 0.5}, {100, 0.5}, {100, 10}, {25, 40}, {25, 0.5}},
          {{100, 0.5},
           {350, 0.5},
           {350, 10},
           {100, 35},
           {100, 10000},
           {25, 10000},
           {25, 40},
           {100, 10},
           {100, 0.5}},
          rechteck,
          platzhalter},
         mitKopf(1, 10,
                 {{50, 10, u"I", Nenngroesse::n30},
                  {200, 10, u"II", Nenngroesse::n30},
                  {1000, 100, u"III", Nenngroesse::n30}})},
        // Table 7: piping, gases of group 2
        {{band,
          {{0.1, 0.5}, {2000, 0.5}, {32, 31.25}, {32, 10000}, {0.1, 10000}, {0.1, 0.5}},
          {{2000, 0.5}, {7000, 0.5}, {100, 35}, {100, 10000}, {32, 10000}, {32, 31.25}, {2000, 0.5}},
          {{7000, 0.5}, {10000, 0.5}, {250, 20}, {250, 10000}, {100, 10000}, {100, 35}, {7000, 0.5}},
          rechteck,
          platzhalter},
         mitKopf(2, 100,
                 {{65, 200, u"I", Nenngroesse::n30},
                  {180, 200, u"II", Nenngroesse::n30},
                  {2000, 200, u"III", Nenngroesse::n30}})},
        // Table 8: piping, liquids of group 1
        {{band,
          {{0.1, 0.5}, {4000, 0.5}, {25, 80}, {25, 10000}, {0.1, 10000}, {0.1, 0.5}},
          {{4000, 0.5}, {10000, 0.5}, {10000, 10}, {200, 10}, {4000, 0.5}},
          {{200, 10}, {10000, 10}, {10000, 500}, {25, 500}, {25, 80}, {200, 10}},
          rechteck,
          platzhalter},
         mitKopf(5, 10,
                 {{3500, 5, u"I", Nenngroesse::n30},
                  {2000, 100, u"II", Nenngroesse::n30},
                  {2000, 3000, u"III", Nenngroesse::n30}})},
        // Table 9: piping, liquids of group 2
        {{band,
          {{0.1, 0.5},
           {10000, 0.5},
           {10000, 10},
           {500, 10},
           {200, 25},
           {200, 10000},
           {0.1, 10000},
           {0.1, 0.5}},
          {{500, 10}, {10000, 10}, {10000, 500}, {200, 500}, {200, 25}, {500, 10}},
          {{200, 500}, {10000, 500}, {10000, 10000}, {200, 10000}, {200, 500}},
          platzhalter,
          platzhalter},
         mitKopf(2, 100, {{2000, 200, u"I", Nenngroesse::n30}, {2000, 4000, u"II", Nenngroesse::n30}}, true)},
    };
    return alle[n - 1];
}

double groesse(const CalculationState& st, Nenngroesse n) {
    switch (n) {
    case Nenngroesse::n16:
        return st.fontSize16;
    case Nenngroesse::n18:
        return st.fontSize18;
    case Nenngroesse::n20:
        return st.fontSize20;
    case Nenngroesse::n30:
        return st.fontSize30;
    }
    return st.fontSize30;
}

// Distance between a point and a segment in the plane.
double abstandStrecke(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double laenge2 = QPointF::dotProduct(ab, ab);
    double t = laenge2 > 0 ? QPointF::dotProduct(p - a, ab) / laenge2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

QPointF logPunkt(const PointInDiagramm& p) {
    return {std::log10(p.x), std::log10(p.y)};
}

// Every edge of a closed outline, the closing edge included.
template <typename Fn> void kanten(const Umriss& umriss, Fn fn) {
    for (qsizetype i = 0; i < umriss.size(); ++i)
        fn(logPunkt(umriss[i]), logPunkt(umriss[(i + 1) % umriss.size()]));
}

bool enthaelt(const Umriss& umriss, QPointF p) {
    if (umriss.size() < 3)
        return false;
    bool innen = false;
    bool aufRand = false;
    kanten(umriss, [&](QPointF a, QPointF b) {
        if (abstandStrecke(p, a, b) < 1e-12)
            aufRand = true;
        if ((a.y() > p.y()) != (b.y() > p.y())) {
            const double xs = a.x() + (p.y() - a.y()) / (b.y() - a.y()) * (b.x() - a.x());
            if (p.x() < xs)
                innen = !innen;
        }
    });
    return innen || aufRand;
}

} // namespace

quint32 bereichsFarbwert(int bereich) {
    static constexpr std::array<quint32, Bereich::anzahl> farben = {
        0xFFFFFFFF, // outside the scope: white
        0xFFFFF8E1, // Art. 4(3): amber 50
        0xFFFFECB3, // I: amber 100
        0xFFFFD54F, // II: amber 300
        0xFFFFC107, // III: amber 500
        0xFFFFB300, // IV: amber 600
    };
    if (bereich < 0 || bereich >= Bereich::anzahl)
        return 0;
    return farben[static_cast<std::size_t>(bereich)];
}

namespace {

// Simple pressure vessels, Directive 2014/29/EU. The line PS·V = c runs from (c / 0.5, 0.5) to (c / 30, 30);
// PS·V = 10 000 leaves the frame at (10 000, 1).
DiagramDataDTO einfacherDruckbehaelter(const CalculationState& st) {
    DiagramDataDTO daten;
    daten.polygons = QList<QList<PointInDiagramm>>(Bereich::anzahl);
    const double v50 = 50.0 / 30, v200 = 200.0 / 30, v3000 = 100, v10000 = 10000.0 / 30;
    // Outside Article 1(1): up to 0.5 bar, above 30 bar and above PS·V 10 000 bar·L; the two areas in one
    // outline, joined along the left frame traced there and back.
    daten.polygons[Bereich::nichtImAnwendungsbereich] = {
        {0.1, 0.1}, {10000, 0.1},   {10000, 0.5}, {0.1, 0.5}, {0.1, 30},  {v10000, 30},
        {10000, 1}, {10000, 10000}, {0.1, 10000}, {0.1, 30},  {0.1, 0.5}, {0.1, 0.1}};
    // Article 4(2): PS·V up to 50 bar·L.
    daten.polygons[1] = {{0.1, 0.5}, {100, 0.5}, {v50, 30}, {0.1, 30}, {0.1, 0.5}};
    // Article 13(2)(c), (b) and (a).
    daten.polygons[2] = {{100, 0.5}, {400, 0.5}, {v200, 30}, {v50, 30}, {100, 0.5}};
    daten.polygons[3] = {{400, 0.5}, {6000, 0.5}, {v3000, 30}, {v200, 30}, {400, 0.5}};
    daten.polygons[4] = {{6000, 0.5}, {10000, 0.5}, {10000, 1}, {v10000, 30}, {v3000, 30}, {6000, 0.5}};
    daten.polygons[5] = platzhalter;
    const QString ausserhalb = st.textSprache(u"nicht im Anwendungsbereich"_s, u"not in the scope"_s);
    daten.labels = {
        {14, 0.55, ausserhalb, st.fontSize18, Bereich::nichtImAnwendungsbereich},
        {3, 1000, ausserhalb, st.fontSize18, Bereich::nichtImAnwendungsbereich},
        {0.5, 5, st.textSprache(u"Art. 4(2)"_s, u"Art. 4(2)"_s), st.fontSize20, 1},
        // Module B before each: the note says so; the bands are too narrow for more.
        {50, 2.5, u"C1/C"_s, st.fontSize20, 2},
        {300, 4, u"C1/C2"_s, st.fontSize20, 3},
        {2500, 2.6, u"C1"_s, st.fontSize20, 4},
    };
    return daten;
}

} // namespace

DiagramDataDTO DiagrammDataFactory::getData(qint64 tableNumber, const CalculationState& st) {
    if (tableNumber == diagrammEinfacherDruckbehaelter)
        return einfacherDruckbehaelter(st);
    DiagramDataDTO daten;
    daten.polygons = QList<QList<PointInDiagramm>>(Bereich::anzahl);
    if (tableNumber < 1 || tableNumber > 9)
        return daten;
    const Diagramm& d = diagramm(static_cast<int>(tableNumber));
    for (int i = 0; i < Bereich::anzahl; ++i)
        daten.polygons[i] = d.bereiche[i];
    for (qsizetype i = 0; i < d.beschriftungen.size(); ++i) {
        const Beschriftung& b = d.beschriftungen[i];
        QString text;
        int bereich = Bereich::artikel4Absatz3;
        if (b.text) {
            text = QString::fromUtf16(b.text);
            bereich = Bereich::kategorieI + int(text.size()) - 1; // I, II, III
            if (text == u"IV"_s)
                bereich = Bereich::kategorieIV;
        } else if (i == 0) {
            text = st.textSprache(u"nicht im Anwendungsbereich"_s, u"not in the scope"_s);
            bereich = Bereich::nichtImAnwendungsbereich;
        } else {
            text = st.textSprache(u"Art. 4(3)"_s, u"art. 4(3)"_s);
        }
        daten.labels.append({b.x, b.y, text, groesse(st, b.groesse), bereich});
    }
    return daten;
}

int sichtbarerBereich(const DiagramDataDTO& daten, double x, double y) {
    if (!(x > 0) || !(y > 0))
        return -1;
    const QPointF p{std::log10(x), std::log10(y)};
    for (qsizetype i = 0; i < daten.polygons.size(); ++i)
        if (enthaelt(daten.polygons[i], p))
            return static_cast<int>(i);
    return -1;
}

double abstandZurGrenze(const DiagramDataDTO& daten, double x, double y) {
    double abstand = std::numeric_limits<double>::infinity();
    const QPointF p{std::log10(x), std::log10(y)};
    for (const Umriss& umriss : daten.polygons) {
        if (umriss.size() < 2)
            continue;
        kanten(umriss, [&](QPointF a, QPointF b) { abstand = std::min(abstand, abstandStrecke(p, a, b)); });
    }
    return abstand;
}

QPointF diagrammA(const Tabelleneigenschaften& e, double x, double y) {
    // Natural logarithm; the base cancels. The axis ends are the same on both axes.
    const double spanne = std::log(e.xMax) - std::log(e.xMin);
    const double px =
        e.marginLeft + (std::log(x) - std::log(e.xMin)) / spanne * (e.width - e.marginLeft - e.marginRight);
    const double spanneY = std::log(e.yMax) - std::log(e.yMin);
    const double py = e.height - (e.marginBottom + (std::log(y) - std::log(e.yMin)) / spanneY *
                                                       (e.height - e.marginTop - e.marginBottom));
    return {px, py};
}

std::optional<QPointF> punktPosition(const Tabelleneigenschaften& e) {
    if (e.druckPS > 10000 || e.volumenDN > 10000)
        return std::nullopt;
    if (!(e.druckPS > 0) || !(e.volumenDN > 0))
        return std::nullopt;
    return diagrammA(e, e.volumenDN, e.druckPS);
}

QList<double> tickWerte() {
    return {0.1, 1, 10, 100, 1000, 10000};
}

QString tickText(double wert) {
    QString text = formatShortest(wert).replace(u'.', u',');
    if (text.endsWith(u",0"_s))
        text.remove(u",0"_s);
    return text;
}

QString diagrammBeschreibung(const Tabelleneigenschaften& e, const CalculationState& st) {
    const bool deutsch = st.sprache == 0;
    const auto zahl = [deutsch](double wert) {
        QString text = formatShortest(wert);
        if (text.endsWith(u".0"_s))
            text.chop(2);
        return deutsch ? text.replace(u'.', u',') : text;
    };
    static const QStringList roemisch = {u"I"_s, u"II"_s, u"III"_s, u"IV"_s};
    QString kategorie;
    if (e.tableNumber == diagrammEinfacherDruckbehaelter) {
        namespace E = EinfacherDruckbehaelter;
        kategorie = E::nichtErfuellt(st).isEmpty()
                        ? E::ergebnis(E::band(st.druckPS * st.volumenDN)).in(st.sprache)
                        : st.textSprache(u"Kein einfacher Druckbehälter im Sinne der Richtlinie 2014/29/EU"_s,
                                         u"Not a simple pressure vessel within the meaning of Directive "
                                         u"2014/29/EU"_s);
    } else if (st.kategorie == -1)
        kategorie = st.textSprache(u"Nicht im Anwendungsbereich der Druckgeräterichtlinie"_s,
                                   u"Not in the scope of the Pressure Equipment Directive"_s);
    else if (st.kategorie == 0)
        kategorie = st.textSprache(u"Artikel 4 Absatz 3, gute Ingenieurpraxis"_s,
                                   u"Article 4(3), sound engineering practice"_s);
    else if (st.kategorie >= 1 && st.kategorie <= 4)
        kategorie = st.textSprache(u"Kategorie "_s, u"Category "_s) + roemisch[st.kategorie - 1];
    // Charts 6 to 9 are those of piping, whose x axis is the nominal size.
    const bool rohr = e.tableNumber >= 6 && e.tableNumber <= 9;
    const QString zweiter = rohr ? u"DN "_s + zahl(e.volumenDN) + u" mm"_s
                                 : u"V "_s + zahl(e.volumenDN) + st.textSprache(u" Liter"_s, u" litres"_s);
    QStringList saetze;
    saetze.append(e.subtitle.trimmed().isEmpty() ? e.title : e.title + u", "_s + e.subtitle.trimmed());
    if (!kategorie.isEmpty())
        saetze.append(kategorie);
    saetze.append(st.textSprache(u"Punkt des Druckgeräts: PS "_s, u"Point of the pressure equipment: PS "_s) +
                  zahl(e.druckPS) + u" bar, "_s + zweiter);
    QString text = saetze.join(u". "_s) + u"."_s;
    if (!e.scaleMessage.isEmpty())
        text += u" "_s + e.scaleMessage;
    return text;
}

void loadDiagramTexts(Tabelleneigenschaften& e, qint64 tableNumber, const CalculationState& st) {
    if (tableNumber == diagrammEinfacherDruckbehaelter) {
        e.title = st.textSprache(u"Einfache Druckbehälter"_s, u"Simple pressure vessels"_s);
        e.subtitle = st.textSprache(u"Richtlinie 2014/29/EU, Artikel 1 Absatz 1, Artikel 4 und Artikel 13"_s,
                                    u"Directive 2014/29/EU, Article 1(1), Articles 4 and 13"_s);
        e.xAxisTitle = st.textSprache(u"Volumen (ltr.)"_s, u"volume (ltr.)"_s);
        e.yAxisTitle = st.textSprache(u"Druck (bar)"_s, u"pressure (bar)"_s);
        e.note = st.textSprache(
            u"Geltungsbereich: 0,5 bar < PS ≤ 30 bar und PS·V ≤ 10 000 bar·L. PS·V ≤ 50 bar·L: gute "
            u"Ingenieurpraxis ohne CE-Kennzeichnung (Artikel 4 Absatz 2); sonst EU-Baumusterprüfung (Modul "
            u"B) "
            u"und bis 200 bar·L Modul C1 oder C, bis 3 000 bar·L Modul C1 oder C2, darüber Modul C1 (Artikel "
            u"13)."_s,
            u"Scope: 0.5 bar < PS ≤ 30 bar and PS·V ≤ 10 000 bar·L. PS·V ≤ 50 bar·L: sound engineering "
            u"practice without CE marking (Article 4(2)); otherwise EU-type examination (Module B) and up to "
            u"200 bar·L Module C1 or C, up to 3 000 bar·L Module C1 or C2, above Module C1 (Article 13)."_s);
        return;
    }
    if (tableNumber < 1 || tableNumber > 9)
        return;
    struct Texte {
        QString untertitelDe, untertitelEn, hinweisDe, hinweisEn;
    };
    static const QList<Texte> texte = {
        {u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer i erster Gedankenstrich"_s,
         u"Vessels referred to in Article 4(1)(a)(i), first indent"_s,
         u"Als Ausnahme hiervon sind Behälter, die für ein instabiles Gas bestimmt sind und nach Diagramm 1 "
         u"unter die Kategorie I oder II fallen, in die Kategorie III einzustufen,"_s,
         u"Exceptionally, vessels intended to contain an unstable gas and falling within categories I or II "
         u"on the basis of table 1 shall be classified in category III."_s},
        {u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer i zweiter Gedankenstrich"_s,
         u"Vessels referred to in Article 4(1)(a)(i), second indent"_s,
         u"Als Ausnahme hiervon sind tragbare Feuerlöscher und Flaschen für Atemschutzgeräte mindestens in "
         u"die Kategorie III einzustufen."_s,
         u"Exceptionally, portable extinguishers and bottles for breathing equipment shall be classified at "
         u"least in category III"_s},
        {u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer ii erster Gedankenstrich"_s,
         u"Vessels referred to in Article 4(1)(a)(ii), first indent"_s, QString(), QString()},
        {u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer ii zweiter Gedankenstrich"_s,
         u"Vessels referred to in Article 4(1)(a)(ii), second indent"_s,
         u"Als Ausnahme hiervon sind Baugruppen für die Erzeugung von Warmwasser nach Artikel 4 Absatz 2 "
         u"Unterabsatz 2 entweder einer EU-Baumusterprüfung (Modul B — Entwurfsmuster) im Hinblick auf ihre "
         u"Konformität mit den wesentlichen Anforderungen des Anhangs I Nummern 2.10, 2.11, 3.4, 5 "
         u"Buchstabe a und 5 Buchstabe d oder einer umfassenden Qualitätssicherung (Modul H) zu "
         u"unterziehen."_s,
         u"Exceptionally, assemblies intended for generating warm water as referred to in the second "
         u"subparagraph of Article 4(2), shall be subject either to an EU-type examination (Module B — "
         u"design type) with respect to their conformity with the essential requirements referred to in "
         u"points 2.10, 2.11, 3.4, 5(a) and 5(d) of Annex I, or to full quality assurance (Module H)."_s},
        {u"Druckgeräte gemäß Artikel 4 Absatz 1 Buchstabe b"_s,
         u"Pressure equipment referred to in Article 4(1)(b)"_s,
         u"Als Ausnahme hiervon unterliegen Schnellkochtöpfe einer Entwurfskontrolle nach einem mindestens "
         u"einem der Module der Kategorie III entsprechenden Prüfverfahren."_s,
         u"Exceptionally, the design of pressure-cookers shall be subject to a conformity assessment "
         u"procedure equivalent to at least one of the category III modules."_s},
        {u"Rohrleitungen gemäß Artikel 4 Absatz 1 Buchstabe c Ziffer i erster Gedankenstrich"_s,
         u"Piping referred to in Article 4(1)(c)(i), first indent"_s,
         u"Als Ausnahme hiervon sind Rohrleitungen, die für instabile Gase bestimmt sind und nach Diagramm 6 "
         u"unter die Kategorie I oder II fallen, in die Kategorie III einzustufen."_s,
         u"Exceptionally, piping intended for unstable gases and falling within categories I or II on the "
         u"basis of Table 6 shall be classified in category III.)"_s},
        {u"Rohrleitungen gemäß Artikel 4 Absatz 1 Buchstabe c Ziffer i zweiter Gedankenstrich"_s,
         u"Piping referred to in Article 4(1)(c)(i), second indent"_s,
         u"Als Ausnahme hiervon sind Rohrleitungen, die Fluide mit Temperaturen von mehr als 350 °C "
         u"enthalten "
         u"und nach Diagramm 7 unter die Kategorie II fallen, in die Kategorie III einzustufen."_s,
         u"Exceptionally, all piping containing fluids at a temperature greater than 350 °C and falling "
         u"within category II on the basis of Table 7 shall be classified in category III."_s},
        {u"Rohrleitungen gemäß Artikel 4 Absatz 1 Buchstabe c Ziffer ii erster Gedankenstrich"_s,
         u"Piping referred to in Article 4(1)(c)(ii), first indent"_s, QString(), QString()},
        {u"Rohrleitungen gemäß Artikel 4 Absatz 1 Buchstabe c Ziffer ii zweiter Gedankenstrich"_s,
         u"Piping referred to in Article 4(1)(c)(ii), second indent "_s, QString(), QString()},
    };
    const Texte& t = texte[tableNumber - 1];
    const QString nummer = QString::number(tableNumber);
    e.title = st.textSprache(u"Diagramm "_s + nummer, u"Table "_s + nummer);
    e.subtitle = st.textSprache(t.untertitelDe, t.untertitelEn);
    e.xAxisTitle = tableNumber <= 5 ? st.textSprache(u"Volumen (ltr.)"_s, u"volume (ltr.)"_s) : u"DN (mm)"_s;
    e.yAxisTitle = st.textSprache(u"Druck (bar)"_s, u"pressure (bar)"_s);
    e.note = st.textSprache(t.hinweisDe, t.hinweisEn);
}

QStringList diagrammVorbereiten(Tabelleneigenschaften& e, const CalculationState& st, double fensterBreite) {
    e.druckPS = st.druckPS;
    e.volumenDN = st.volumenDN;
    e.tableNumber = st.diagrammNr;

    const double a = std::pow(st.fontSize18, 1.3);
    e.marginLeft = 1.2 * a;
    e.marginRight = 0.1 * a;
    e.marginTop = a;
    e.marginBottom = a;

    loadDiagramTexts(e, e.tableNumber, st);
    if (st.druckPS > 10000 || st.volumenDN > 10000)
        e.scaleMessage =
            st.textSprache(u"Daten des Druckgerätes liegen nicht in der Skalierung des Diagramms."_s,
                           u"Data of the pressure device are not in the scaling of the diagram."_s);
    e.upgradeHint = st.hinweisHoeherstufung;

    QStringList texte;
    for (const QString* t : {&e.scaleMessage, &e.upgradeHint, &e.note})
        if (!t->isEmpty())
            texte.append(*t);

    e.textAreaHeight = 30.0 * static_cast<double>(texte.size());
    if (fensterBreite < 1000)
        e.textAreaHeight *= 1.5;
    // A window too small for the margins gets an empty chart rather than a mirrored one.
    e.width = std::max(0.0, fensterBreite - e.marginLeft - e.marginRight);
    e.height = std::max(0.0, st.fensterHoehe - 60 - 150 - e.marginTop - e.marginBottom - e.textAreaHeight);
    return texte;
}
