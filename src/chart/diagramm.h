#pragma once

#include <QImage>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "app/calculation_state.h"
#include "chart/chart_data.h"
#include "chart/my_painter.h"
#include "ui/screen.h"

class QToolButton;

// The chart block: as wide as the screen and 30 pixels higher than the painting area, which sits
// centred in it with a 10-pixel inset. The painter may draw beyond the painting area (the x-axis
// title reaches below it, the y-axis numbers to its left); the block leaves room for that.
class DiagrammFlaeche : public QWidget {
    Q_OBJECT
public:
    DiagrammFlaeche(std::unique_ptr<MyPainter> maler, const Tabelleneigenschaften& eigenschaften,
                    QWidget* parent = nullptr);
    ~DiagrammFlaeche() override;

    // Top-left corner of the painting area inside a block of the given width.
    static QPointF ursprung(double blockBreite, const Tabelleneigenschaften& e);
    // Height of the block: the painting area + 30, or more where the x-axis title would not fit
    // into that (a widget cannot paint beyond its own rectangle).
    static int blockHoehe(double blockBreite, const Tabelleneigenschaften& e, const CalculationState& st);
    // The room of a block of that width for the painter's texts, in canvas coordinates.
    static QRectF platz(double blockBreite, const Tabelleneigenschaften& e);

    // The tick numbers and axis titles as they are painted, with their top-left corners in the
    // coordinates of this widget.
    QList<MyPainter::Beschriftung> beschriftungen() const;
    // The region labels as drawn, in this widget's coordinates.
    QList<MyPainter::BereichsText> bereichsBeschriftungen() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<MyPainter> m_maler;
    const Tabelleneigenschaften& m_eigenschaften;
};

// The screen with the conformity assessment chart of the table that applies (diagrammNr), the
// equipment's point in it, and below it the scale message, the upgrade hint and the table's note.
// Opened on top of the result screen.
class DiagrammWidget : public Screen {
    Q_OBJECT
public:
    explicit DiagrammWidget(AppContext& ctx, QWidget* parent = nullptr);

    const Tabelleneigenschaften& eigenschaften() const { return m_eigenschaften; }
    // The texts listed below the chart at the last build, in order.
    const QStringList& texte() const { return m_texte; }

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;

private:
    Tabelleneigenschaften m_eigenschaften;
    QStringList m_texte;
};

// How a chart is drawn into an image of a window's size, without a window.
struct DiagrammBildAufbau {
    // The state as a window of that size holds it: shared font sizes for that width, the
    // window height recorded.
    CalculationState zustand;
    Tabelleneigenschaften eigenschaften;
    QPointF ursprung; // top-left of the painting area in the image
    QSize groesse;    // the chart block: window width x block height
};
DiagrammBildAufbau diagrammBildAufbau(const CalculationState& st, int breite, int hoehe);

// Draws the chart of st.diagrammNr as the chart screen draws it in a window of breite x hoehe: regions,
// frame, ticks and numbers, axis titles, labels and the dot, on white.
QImage renderDiagrammBild(const CalculationState& st, int breite, int hoehe);
