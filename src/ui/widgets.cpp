#include "ui/widgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/icons.h"

namespace Ui {

QFont schrift(double groesse, bool fett, int gewicht) {
    QFont f;
    f.setPixelSize(qMax(1, qRound(groesse)));
    if (gewicht > 0)
        f.setWeight(static_cast<QFont::Weight>(gewicht));
    else
        f.setBold(fett);
    return f;
}

QLabel* textLabel(const QString& text, double groesse, bool fett, const QColor& farbe,
                  Qt::Alignment ausrichtung, bool umbruch) {
    auto* label = new QLabel(text);
    label->setFont(schrift(groesse, fett));
    label->setAlignment(ausrichtung);
    label->setWordWrap(umbruch);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, farbe);
    label->setPalette(pal);
    return label;
}

void laengstesWortPasst(QLabel* label, int breite) {
    if (breite <= 0)
        return;
    QFont f = label->font();
    const QStringList woerter =
        label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    for (int versuch = 0; versuch < 20 && f.pixelSize() > 6; ++versuch) {
        const QFontMetrics fm(f);
        int laengstes = 0;
        for (const QString& wort : woerter)
            laengstes = qMax(laengstes, fm.horizontalAdvance(wort));
        if (laengstes <= breite)
            break;
        f.setPixelSize(qMax(6, f.pixelSize() * breite / laengstes));
    }
    label->setFont(f);
}

QToolButton* iconButton(char32_t codePoint, double groesse, const QColor& farbe, const QString& tooltip,
                        const QString& objectName) {
    auto* knopf = new QToolButton;
    knopf->setObjectName(objectName);
    knopf->setAutoRaise(true);
    const int seite = qMax(1, qRound(groesse));
    knopf->setIcon(materialIcon(codePoint, seite, farbe));
    knopf->setIconSize(QSize(seite, seite));
    knopf->setToolTip(tooltip);
    knopf->setCursor(Qt::PointingHandCursor);
    return knopf;
}

ScrollSpalte scrollSpalte(const QString& scrollName, const QString& spaltenName, int breite,
                          Qt::Alignment ausrichtung, bool hoechstens) {
    ScrollSpalte s;
    s.scroll = new QScrollArea;
    s.scroll->setObjectName(scrollName);
    s.scroll->setWidgetResizable(true);
    s.scroll->setFrameShape(QFrame::NoFrame);
    s.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* flaeche = new QWidget;
    auto* zentriert = new QHBoxLayout(flaeche);
    zentriert->setContentsMargins(0, 0, 0, 0);
    s.spalte = new QWidget;
    s.spalte->setObjectName(spaltenName);
    if (hoechstens) {
        s.spalte->setMaximumWidth(breite);
        s.spalte->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    } else {
        s.spalte->setFixedWidth(breite);
    }
    zentriert->addWidget(s.spalte, 0, ausrichtung);
    s.layout = new QVBoxLayout(s.spalte);
    s.flaeche = flaeche;
    return s;
}

void ScrollSpalte::fertig() const {
    scroll->setWidget(flaeche);
}

NavigationsLeiste navigationsLeiste(int hoehe, double iconGroesse, QSize knopfGroesse,
                                    const QString& neuTooltip, const QString& zurueckTooltip) {
    NavigationsLeiste n;
    n.leiste = new QWidget;
    n.leiste->setObjectName(QStringLiteral("navigation"));
    n.leiste->setFixedHeight(hoehe);
    auto* knoepfe = new QHBoxLayout(n.leiste);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(0);
    n.neuStart = iconButton(MaterialIcon::fastRewind, iconGroesse, Qt::black, neuTooltip,
                            QStringLiteral("neuStartButton"));
    n.zurueck = iconButton(MaterialIcon::arrowBack, iconGroesse, Qt::black, zurueckTooltip,
                           QStringLiteral("zurueckButton"));
    for (QToolButton* knopf : {n.neuStart, n.zurueck}) {
        knopf->setFixedSize(knopfGroesse);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    return n;
}

TitelLeiste titelLeiste(const QString& titel, double groesse, bool zentriert) {
    TitelLeiste t;
    t.leiste = new QWidget;
    t.leiste->setObjectName(QStringLiteral("titelLeiste"));
    t.leiste->setFixedHeight(60);
    // Every screen's title bar has the program's amber.
    t.leiste->setAttribute(Qt::WA_StyledBackground);
    t.leiste->setStyleSheet(QStringLiteral("#titelLeiste { background: #FFC107; }"));
    auto* zeile = new QHBoxLayout(t.leiste);
    zeile->setContentsMargins(8, 0, 8, 0);
    t.links = new QHBoxLayout;
    t.rechts = new QHBoxLayout;
    t.titel = textLabel(titel, groesse, true, Qt::black,
                        (zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    t.titel->setObjectName(QStringLiteral("titel"));
    zeile->addLayout(t.links);
    zeile->addWidget(t.titel, 1);
    zeile->addLayout(t.rechts);
    return t;
}

} // namespace Ui

#include <QKeyEvent>
#include <QMouseEvent>

namespace Ui {

Flaeche::Flaeche(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void Flaeche::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_gedrueckt = true;
    QFrame::mousePressEvent(event);
}

void Flaeche::mouseReleaseEvent(QMouseEvent* event) {
    const bool klick =
        m_gedrueckt && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_gedrueckt = false;
    if (klick)
        emit clicked();
    else
        QFrame::mouseReleaseEvent(event);
}

void Flaeche::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit clicked();
    else
        QFrame::keyPressEvent(event);
}

} // namespace Ui
