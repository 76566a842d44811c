#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include "app/gestaltung.h"

class QLabel;
class QPixmap;
class QToolButton;
class QWidget;
class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

// Small building blocks shared by the screens; the palette and the font are in app/gestaltung.h.
namespace Ui {

// A text label; wrapping unless stated otherwise.
QLabel* textLabel(const QString& text, double groesse, bool fett = false, const QColor& farbe = Qt::black,
                  Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignVCenter, bool umbruch = true);

// A PNG picture of the program's resources, read by Qt's own PNG reader: QPixmap(file) first loads
// every image format plugin to ask whether it knows the file, which costs the start of the program
// time and memory.
QPixmap resourcenBild(const QString& pfad);

// Shrinks the label's font until its longest word fits the width, so that a long German compound
// is never cut off in a narrow window.
void laengstesWortPasst(QLabel* label, int breite);

// While a register line's answers are edited: the note under the option that is the line's answer
// ("bisherige Angabe im Register"), in brown like the register's controls; 0 German, else English.
QLabel* registerAngabe(int sprache, double groesse);
// The text of that note, for the option's description to a screen reader.
QString registerAngabeText(int sprache);

// The name and description a screen reader announces for the control, in the current language.
void benennen(QWidget* w, const QString& name, const QString& beschreibung = QString());

// A flat button showing one Material icon.
QToolButton* iconButton(char32_t codePoint, double groesse, const QColor& farbe, const QString& tooltip,
                        const QString& objectName);

// Names the close button of the title bar by what it does: it ends the program, or, over a register,
// goes back to the register (tooltip and name; the program's tooltip "exit" otherwise stays).
void schliessenBenennen(QToolButton* knopf, bool zumRegister, int sprache);

// A vertical scroll area holding one centred column: fixed at `breite`, or at most `breite` when
// `hoechstens` is set (the column then narrows when the scroll bar takes its share).
// Call fertig() once the column is filled, so the scroll area sizes itself to the full content.
class ScrollBereich;
struct ScrollSpalte {
    ScrollBereich* scroll = nullptr;
    QWidget* spalte = nullptr;
    QVBoxLayout* layout = nullptr;
    QWidget* flaeche = nullptr;
    void fertig() const;
};
ScrollSpalte scrollSpalte(const QString& scrollName, const QString& spaltenName, int breite,
                          Qt::Alignment ausrichtung, bool hoechstens = false);

// A bar with the two navigation buttons of the chart and modules pages: fast rewind (a new
// calculation, object name "neuStartButton") and back ("zurueckButton"), side by side on the left.
struct NavigationsLeiste {
    QWidget* leiste = nullptr;
    QToolButton* neuStart = nullptr;
    QToolButton* zurueck = nullptr;
};
NavigationsLeiste navigationsLeiste(int hoehe, double iconGroesse, QSize knopfGroesse,
                                    const QString& neuTooltip, const QString& zurueckTooltip);

// A title bar of height 60: the title centred, with room for buttons on both sides.
struct TitelLeiste {
    QWidget* leiste = nullptr;
    QHBoxLayout* links = nullptr;
    QLabel* titel = nullptr;
    QHBoxLayout* rechts = nullptr;
};
TitelLeiste titelLeiste(const QString& titel, double groesse, bool zentriert = true);

} // namespace Ui

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

#include <array>

class QPainter;

namespace Ui {

// The mark of the control that has the keyboard focus: a dark blue ring inside its edge, visible
// on amber, yellow and grey alike.
const QColor fokusFarbe = QColor(0x15, 0x65, 0xC0);
void fokusRingZeichnen(QPainter& painter, const QRect& rechteck, int radius = 6);

// The label textLabel makes. It keeps its size hints and the heights it gave for the last few
// widths: a wrapped text is laid out anew for every question, and while a screen is built and
// shown its layouts ask the same questions many times. What it keeps holds only while the text and
// everything that shapes it stay the same, and is forgotten at every font, style or screen change.
// (No Q_OBJECT: to styles and screen readers it is a QLabel.)
class TextLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int breite) const override;

protected:
    bool event(QEvent* ereignis) override;

private:
    struct Form {
        QString text;
        qint64 bild = 0; // the pixmap's cache key
        QFont font;
        Qt::TextFormat format = Qt::AutoText;
        Qt::Alignment ausrichtung;
        bool umbruch = false;
        int rand = 0;
        int einzug = 0;
        QMargins innen;
        int rahmen = 0;
        QSizePolicy politik;
        QSize groesstens;
        bool operator==(const Form&) const = default;
    };
    // Whether what is kept still holds; forgets it when not.
    bool gleicheForm() const;
    mutable Form m_form;
    mutable bool m_gueltig = false;                        // whether m_form and what follows were measured
    mutable QSize m_groesse;                               // sizeHint, when valid
    mutable QSize m_mindestGroesse;                        // minimumSizeHint, when valid
    mutable std::array<std::pair<int, int>, 4> m_hoehen{}; // width and height, the latest first
    mutable int m_anzahl = 0;
};

// A flat tool button that marks the keyboard focus and is pressed by Enter as well as by Space.
class Knopf : public QToolButton {
    Q_OBJECT
public:
    explicit Knopf(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A vertical scroll area whose content always takes the viewport's width, also once the scroll
// bar has appeared: QScrollArea sizes its content when the area itself is resized, not when its
// scroll bar takes a share of the viewport, and text would then run under the scroll bar.
class ScrollBereich : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollBereich(QWidget* parent = nullptr);

    // Takes the keyboard focus (Tab), so that a text without controls can be scrolled with the
    // arrow and page keys; keeps a thin edge for the focus mark.
    void setLesbarMitTastatur();

protected:
    bool viewportEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

// Holds one column inside a scroll area: fixed at a width, or as wide as the room but at most that
// width, placed left or centred. Gives the scroll area the column's height for a width, so that
// wrapping texts are never squeezed.
class SpaltenTraeger : public QWidget {
    Q_OBJECT
public:
    SpaltenTraeger(QWidget* spalte, int breite, bool hoechstens, Qt::Alignment ausrichtung,
                   QWidget* parent = nullptr);

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int breite) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int spaltenBreite(int platz) const;
    void anordnen();

    QWidget* m_spalte;
    int m_breite;
    bool m_hoechstens;
    Qt::Alignment m_ausrichtung;
};

// A clickable surface that holds other widgets (wrapping labels, pictures): used where a button
// must show more than one line of text that wraps with the window width. Space and Enter press it too.
class Flaeche : public QFrame {
    Q_OBJECT
public:
    explicit Flaeche(const QString& objectName, QWidget* parent = nullptr);

    // Presses the surface as a click does (Space, Enter, a screen reader's press action).
    void druecken() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_gedrueckt = false;
};

} // namespace Ui
