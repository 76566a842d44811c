#pragma once

#include <QScrollArea>

#include "ui/widgets.h"
#include <QStringList>

#include <functional>

class ListProvider;
class QVBoxLayout;
struct CalculationState;

// The history at the foot of the questionnaire, sizing and special-equipment screens: one row per
// line of the history list, each a pointer-click icon, a gap of 12 and the wrapping line. The panel
// watches the list and redraws its rows after every change, whether or not its screen rebuilds.
class HistoryPanel : public Ui::ScrollBereich {
    Q_OBJECT
public:
    // iconGroesse and textGroesse are already scaled to the window (getFontSize of 16 and 14).
    HistoryPanel(ListProvider& historie, double iconGroesse, double textGroesse, QWidget* parent = nullptr);

    // The lines as currently drawn.
    QStringList gezeigteZeilen() const { return m_gezeigt; }
    int aufbauZaehler() const { return m_aufbauten; }

    // Makes the last line a control that runs `aktion` (one step back in the questionnaire), with
    // the hint as its tooltip and its description to a screen reader. The action runs once the click
    // has been handled, as it may redraw the panel.
    void letzteZeileWaehlbar(const QString& hinweis, std::function<void()> aktion);

    // The centred header "Historie:" / "History:" in the current language, bold, black.
    static QWidget* kopf(const CalculationState& st, double textGroesse, int hoehe = 30);

private:
    void zeilenAufbauen();

    ListProvider& m_historie;
    double m_iconGroesse;
    double m_textGroesse;
    QStringList m_gezeigt;
    int m_aufbauten = 0;
    QString m_letzteHinweis;
    std::function<void()> m_letzteAktion;
};
