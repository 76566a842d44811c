#pragma once

class QLabel;
class QMenu;

#include <QList>
#include <QPointer>

#include <functional>

#include "results/ausgabe_zeile.h"
#include "ui/navigator.h"
#include "ui/screen.h"

// The result screen: the result table of the calculation and the menu that leads on from it.
class ResultScreen : public Screen {
    Q_OBJECT
public:
    explicit ResultScreen(AppContext& ctx, QWidget* parent = nullptr);

    // The rows of the last build (what the screen shows and the PDF report prints).
    const QList<AusgabeZeile>& zeilen() const { return m_zeilen; }
    bool zeigtBesonderesDruckgeraet() const { return mitBesonderemDruckgeraet; }
    double menueIconGroesse() const { return iconSize; }

    // Opens the target as the only screen, after emptying the history and asking for a new calculation.
    void _navigateAndClear(Navigator::Ziel target);
    // "Zum Register hinzufügen": the calculation as a new line of the open register (asking for its
    // id), or, without a register, the offer to open one.
    void zumRegister();
    // While a register line's answers are edited: writes the calculation's answers to it.
    void imRegisterUebernehmen();

    // The rows of a result table into its column: label and value side by side, a thin line between
    // rows, each row read out as label and value (a heading by its value alone).
    static void zeilenSetzen(QVBoxLayout* spalte, const QList<AusgabeZeile>& zeilen, double labelGroesse,
                             int labelBreite, int wertBreite);

protected:
    void build(QWidget* inhalt, QVBoxLayout* layout) override;
    // Back on top: a screen opened from here may have changed the result (the heated answer on the
    // dates screen), so the table is built anew when its rows differ.
    void showEvent(QShowEvent* event) override;

private:
    // One menu entry: the icon above its text, the whole entry tappable.
    QWidget* _buildMenuButton(char32_t icon, const std::function<void()>& aktion, const QString& deutsch,
                              const QString& englisch, const QString& name);
    QWidget* _buildTabelle(double breite);

    bool mitBesonderemDruckgeraet = false;
    double iconSize = 0.0;
    double m_iconGezeichnet = 0.0; // the icons as drawn: at most an entry's width
    QPointer<QMenu> m_mehrMenue;   // the entries that do not fit the bar, when there are such
    QList<AusgabeZeile> m_zeilen;
    QList<QLabel*> m_menueTexte; // the entries' texts of the current build
};
