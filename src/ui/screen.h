#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>

#include <functional>

#include "ui/app_context.h"

class QAbstractButton;
class QVBoxLayout;
namespace Ui {
class ScrollBereich;
}

// A screen of the program. Its content is produced by build() from the calculation state; every
// rebuild replaces the whole content, so what is shown never lags behind the state. A screen is
// built when it is first shown (or opened on the stack) and again when the window size changed.
class Screen : public QWidget {
    Q_OBJECT
public:
    explicit Screen(AppContext& ctx, QWidget* parent = nullptr);

    // Throws the old content away and builds it anew.
    void rebuild();
    // Runs a change of state, then rebuilds (a handler's "set state").
    void setState(const std::function<void()>& aenderung);

    int buildCount() const { return m_buildCount; }
    // How many mouse presses the program had seen when this screen was built last (KlickWaechter).
    quint64 gebautNachDruck() const { return m_gebautNachDruck; }

    // The size of the window the screen lives in, in logical pixels.
    double fensterBreite() const;
    double fensterHoehe() const;
    // getFontSize at the current window width.
    double fontSize(double groesse) const;

    // Gives the keyboard focus to the control that had it last on this screen, or else to the
    // screen's first control (the one it names, or the first in the Tab order).
    void fokusSetzen();
    // The name of the control that had the focus last; cleared, the focus starts afresh at the
    // screen's first control (a new question on screen, a screen just opened).
    QString letzterFokus() const { return m_letzterFokus; }
    void setLetzterFokus(const QString& name) { m_letzterFokus = name; }
    void fokusVergessen() { m_letzterFokus.clear(); }

protected:
    // Fills the fresh, empty content widget. Its layout is a QVBoxLayout without margins.
    virtual void build(QWidget* inhalt, QVBoxLayout* layout) = 0;

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // Called by build(): the control that takes the focus when the screen opens, and the control
    // that Escape presses (the back or fast-rewind control of a screen opened on top).
    void setAnfangsFokus(QWidget* w);
    void setEscapeKnopf(QAbstractButton* knopf);
    // The bar under a question: "Vorherige Frage" (one step back, Alt+Left; enabled while there is
    // an answer to take back) and the restart button. The back button's hint is returned too, for
    // the history's last line.
    // The body of a question screen below its title bar: a column of the content width that scrolls
    // only in a window too low for the layout (then leaving room for the scroll bar), and in it the
    // option area, sized to the window (title bar 60, restart bar 50, history header 30 and 200 left
    // to the history) but never below one option. The caller fills zeilen and adds the option area,
    // the question bar and the history to spalte.
    static constexpr int kleinsteHistorieHoehe = 80;
    struct FragenGeruest {
        QWidget* rumpf = nullptr; // the scrolling body, for the screen's layout
        QVBoxLayout* spalte = nullptr;
        Ui::ScrollBereich* optionen = nullptr;
        QVBoxLayout* zeilen = nullptr;
        int breite = 0;
        int optionsHoehe = 0;
        std::function<void()> fertig; // once everything is in spalte
    };
    // fensterHoeheFuerOptionen: the height the option area is sized from; breite: the column's
    // width before room is left for a scroll bar.
    FragenGeruest fragenGeruest(double fensterHoeheFuerOptionen, int breite);
    struct FrageLeiste {
        QWidget* leiste = nullptr;
        QString zurueckHinweis;
    };
    FrageLeiste frageLeiste(bool kannZurueck, const std::function<void()>& zurueck,
                            const std::function<void()>& neuStart);

    AppContext& m_ctx;

private:
    QVBoxLayout* m_rahmen = nullptr;
    QWidget* m_inhalt = nullptr;
    QSize m_gebautFuer;
    QString m_anfangsFokus;
    QString m_letzterFokus;
    QPointer<QAbstractButton> m_escapeKnopf;
    int m_buildCount = 0;
    quint64 m_gebautNachDruck = 0;
    bool m_imBau = false;
};
