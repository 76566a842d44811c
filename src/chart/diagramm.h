#pragma once

#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "app/calculation_state.h"
#include "chart/chart_data.h"
#include "chart/my_painter.h"
#include "ui/screen.h"

class QToolButton;

// The chart block on the screen (its measures are in chart/diagramm_bild.h).
class DiagrammFlaeche : public QWidget {
    Q_OBJECT
public:
    DiagrammFlaeche(std::unique_ptr<MyPainter> maler, const Tabelleneigenschaften& eigenschaften,
                    QWidget* parent = nullptr);
    ~DiagrammFlaeche() override;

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
