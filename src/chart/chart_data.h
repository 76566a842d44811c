#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

struct CalculationState;

// One vertex of a chart region, in chart units: x is V in litres or DN in mm, y is PS in bar.
struct PointInDiagramm {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const PointInDiagramm&) const = default;
};

// One text label of a chart. (x, y) is the anchor in chart units: the text is centred on it
// horizontally and hangs below it.
struct Koordinaten {
    double x = 0.0;
    double y = 0.0;
    QString text;
    double fontSize = 0.0;
    int bereich = -1; // the region the label names (Bereich), -1 for none
};

// The drawable content of one chart: six region outlines indexed by region number (0 outside the
// directive, 1 Art. 4(3), 2..5 category I..IV) and the labels in drawing order.
struct DiagramDataDTO {
    QList<QList<PointInDiagramm>> polygons;
    QList<Koordinaten> labels;
};

// Region numbers as used by the polygon lists.
namespace Bereich {
constexpr int nichtImAnwendungsbereich = 0;
constexpr int artikel4Absatz3 = 1;
constexpr int kategorieI = 2;
constexpr int kategorieII = 3;
constexpr int kategorieIII = 4;
constexpr int kategorieIV = 5;
constexpr int anzahl = 6;
} // namespace Bereich

// The chart of simple pressure vessels (Directive 2014/29/EU), numbered after the nine of 2014/68/EU: PS
// over V with the scope limits of Article 1(1) (0.5 and 30 bar, PS·V 10 000 bar·L) and the bands of
// PS·V of Articles 4 and 13 (50, 200, 3 000 bar·L). Its regions: 0 outside the scope, 1 Article 4(2),
// 2 to 4 the procedure bands.
constexpr qint64 diagrammEinfacherDruckbehaelter = 10;

// Whether n is a chart this program draws (1 to 9 of 2014/68/EU, 10 of 2014/29/EU).
inline bool istDiagramm(qint64 n) {
    return n >= 1 && n <= diagrammEinfacherDruckbehaelter;
}

// Builds the geometry of the nine conformity assessment charts (Tables 1 to 9 of Annex II of
// Directive 2014/68/EU) and of the chart of Directive 2014/29/EU. Labels of regions 0 and 1 follow
// st.sprache, font sizes are the shared scaled sizes held in st at the time of the call.
class DiagrammDataFactory {
public:
    static DiagramDataDTO getData(qint64 tableNumber, const CalculationState& st);
};

// Fill colour of a region as 0xAARRGGBB, all opaque: white outside the scope, then amber 50, 100,
// 300, 500 and 600; 0 for a number that is no region.
quint32 bereichsFarbwert(int bereich);

// The region whose colour shows at the point (x, y) in chart units, -1 where none does. Regions are
// painted from 5 down to 0 with the even-odd rule, so the lowest region that contains the point
// shows. Points on an outline count as inside.
int sichtbarerBereich(const DiagramDataDTO& daten, double x, double y);

// Smallest distance, in decades on the log-log plane, from (x, y) to any edge of any region that
// draws something. Lets callers keep away from the boundaries, where both neighbours are plausible.
double abstandZurGrenze(const DiagramDataDTO& daten, double x, double y);

// The properties of the chart on screen, filled by the chart screen before each paint.
struct Tabelleneigenschaften {
    qint64 tableNumber = 9;
    QString title;
    QString subtitle;
    QString xAxisTitle;
    QString yAxisTitle;
    QString note;
    QString scaleMessage;
    QString upgradeHint;
    double xMin = 0.1;
    double xMax = 10000;
    double marginLeft = 45;
    double marginRight = 25;
    double width = 1000;
    double yMin = 0.1;
    double yMax = 10000;
    double marginTop = 35;
    double marginBottom = 35;
    double height = 500;
    double druckPS = 999;
    double volumenDN = 999;
    double textAreaHeight = 60;
};

// Maps a point in chart units to the canvas (log-log, five decades on each axis): 0.1 lands on the
// axes, 10000 on the right and top frame lines. Values outside the scale map outside the frame;
// values <= 0 have no logarithm and give non-finite coordinates.
QPointF diagrammA(const Tabelleneigenschaften& e, double x, double y);

// Where the equipment's dot goes, or nothing: beyond 10000 on either axis the chart cannot show it,
// and a value of zero or below has no place on a logarithmic axis.
std::optional<QPointF> punktPosition(const Tabelleneigenschaften& e);

// The values that carry a tick on both axes, and the number written at a tick: decimal comma in
// both languages, whole numbers without ",0" ("0,1", "1", "10", ...).
QList<double> tickWerte();
QString tickText(double wert);

// What the chart shows, told in words for a screen reader, in the language of st: the table, the
// category and the point of the equipment (PS and V or DN), and the scale message where there is one.
QString diagrammBeschreibung(const Tabelleneigenschaften& e, const CalculationState& st);

// Title, subtitle, axis titles and exception note of chart n in the language of st; for a number
// outside 1..10 nothing is changed.
void loadDiagramTexts(Tabelleneigenschaften& e, qint64 tableNumber, const CalculationState& st);

// Everything the chart screen works out before it paints, for a window of the given width: copies
// PS, V/DN and the chart number, sets the margins (shared nominal-18 size to the power 1.3), the
// texts, the scale message (kept once set), the upgrade hint, textAreaHeight, and the size of the
// painting area (height from the window height the questionnaire recorded, never below zero).
// Returns the texts listed below the chart, in order.
QStringList diagrammVorbereiten(Tabelleneigenschaften& e, const CalculationState& st, double fensterBreite);
