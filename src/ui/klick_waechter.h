#pragma once

#include <QObject>
#include <QPoint>

class Screen;
class QWidget;

// A screen that has just been built takes no click that began before it was shown: the second
// click of a double-click whose first click replaced the screen, and the release of a press held
// while the screen changed. Keyboard answers are not touched. One filter on the application sees
// every mouse button event bound for a screen; the screens tell it when they are built.
class KlickWaechter : public QObject {
    Q_OBJECT
public:
    // The one guard, installed on the application at first use.
    static KlickWaechter& instanz();

    // How many presses the program has seen; a screen built now keeps this number, and presses
    // up to it began before the screen was there.
    quint64 druecke() const { return m_druecke; }

    // The content a rebuild replaced: it still gets the release of a press it had (the mouse grab),
    // but nothing on it acts any more.
    static void abgeloest(QWidget* alterInhalt);

protected:
    bool eventFilter(QObject* ziel, QEvent* event) override;

private:
    explicit KlickWaechter(QObject* parent);

    quint64 m_druecke = 0;
    qint64 m_letzterDruck = 0; // the last press's time stamp (ms)
    QPoint m_letzterOrt;       // and where it was (global)
    bool m_gesperrt = false;   // the last press was refused: its release and double-click go too
};
