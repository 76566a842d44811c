#include "ui/screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShowEvent>
#include <QStyle>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "app/font_size.h"
#include "ui/icons.h"
#include "ui/klick_waechter.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

Screen::Screen(AppContext& ctx, QWidget* parent) : QWidget(parent), m_ctx(ctx) {
    m_rahmen = new QVBoxLayout(this);
    m_rahmen->setContentsMargins(0, 0, 0, 0);
    m_rahmen->setSpacing(0);
    setAutoFillBackground(true);
    // The content follows the window, never the other way round: a screen built for a wide window
    // must not keep the window from becoming narrower.
    setMinimumSize(1, 1);
    // Remembers where the focus was, so that a rebuild or a return to this screen keeps it there.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        if (neu && m_inhalt && m_inhalt->isAncestorOf(neu) && !neu->objectName().isEmpty())
            m_letzterFokus = neu->objectName();
    });
}

void Screen::setAnfangsFokus(QWidget* w) {
    m_anfangsFokus = w ? w->objectName() : QString();
}

void Screen::setEscapeKnopf(QAbstractButton* knopf) {
    m_escapeKnopf = knopf;
}

void Screen::fokusSetzen() {
    if (!m_inhalt)
        return;
    const auto nimmt = [this](QWidget* w) {
        return w && w->isEnabled() && w->isVisibleTo(this) && (w->focusPolicy() & Qt::TabFocus);
    };
    QWidget* ziel = nullptr;
    for (const QString& name : {m_letzterFokus, m_anfangsFokus}) {
        if (name.isEmpty())
            continue;
        QWidget* w = m_inhalt->findChild<QWidget*>(name);
        if (nimmt(w)) {
            ziel = w;
            break;
        }
    }
    if (!ziel) {
        int schritte = 0;
        for (QWidget* w = m_inhalt->nextInFocusChain(); w && w != m_inhalt && schritte < 10000;
             w = w->nextInFocusChain(), ++schritte) {
            if (m_inhalt->isAncestorOf(w) && nimmt(w)) {
                ziel = w;
                break;
            }
        }
    }
    if (ziel)
        ziel->setFocus(Qt::TabFocusReason);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && m_escapeKnopf && m_escapeKnopf->isVisibleTo(this) &&
        !event->isAutoRepeat()) {
        m_escapeKnopf->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

double Screen::fensterBreite() const {
    return window()->width();
}
double Screen::fensterHoehe() const {
    return window()->height();
}
double Screen::fontSize(double groesse) const {
    return getFontSize(fensterBreite(), groesse);
}

void Screen::rebuild() {
    if (m_imBau)
        return; // a build that triggers itself (a history line added while building) runs once
    m_imBau = true;
    // The control with the focus goes with the old content; its namesake in the new one gets it.
    // (Before the window is active, its focus widget is the one that will get the focus.)
    QWidget* fokus = QApplication::focusWidget();
    if (!fokus)
        fokus = window()->focusWidget();
    const bool fokusHier = fokus && m_inhalt && m_inhalt->isAncestorOf(fokus);
    const QString fokusName = m_letzterFokus;
    if (m_inhalt) {
        // The old content may hold the button whose handler is running: detach it now, so that
        // nothing finds it any more, and delete it once control is back in the event loop.
        m_inhalt->hide();
        KlickWaechter::abgeloest(m_inhalt);
        m_rahmen->removeWidget(m_inhalt);
        m_inhalt->setParent(nullptr);
        m_inhalt->deleteLater();
    }
    m_inhalt = new QWidget(this);
    auto* layout = new QVBoxLayout(m_inhalt);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_gebautFuer = window()->size();
    ++m_buildCount;
    // A press that began before this content existed does not act on it.
    m_gebautNachDruck = KlickWaechter::instanz().druecke();
    build(m_inhalt, layout);
    m_rahmen->addWidget(m_inhalt);
    // Shown at once (not only once the event loop runs), so that it can take the focus now.
    if (isVisible())
        m_inhalt->show();
    m_imBau = false;
    if (fokusHier) {
        m_letzterFokus = fokusName;
        fokusSetzen();
    }
}

void Screen::setState(const std::function<void()>& aenderung) {
    aenderung();
    rebuild();
}

void Screen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_inhalt || window()->size() != m_gebautFuer)
        rebuild();
}

void Screen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible() && m_inhalt && window()->size() != m_gebautFuer)
        rebuild();
}

Screen::FrageLeiste Screen::frageLeiste(bool kannZurueck, const std::function<void()>& zurueck,
                                        const std::function<void()>& neuStart) {
    const CalculationState& st = m_ctx.state;
    FrageLeiste f;
    f.leiste = new QWidget;
    f.leiste->setFixedHeight(50);
    auto* zeile = new QHBoxLayout(f.leiste);
    zeile->setContentsMargins(8, 0, 8, 0);
    const QString zurueckText = st.textSprache(u"Vorherige Frage"_s, u"Previous question"_s);
    f.zurueckHinweis = st.textSprache(u"Die letzte Antwort zurücknehmen (Alt+Links)"_s,
                                      u"Undo the last answer (Alt+Left)"_s);
    QToolButton* zurueckKnopf = Ui::iconButton(MaterialIcon::arrowBack, fontSize(24), Qt::black,
                                               f.zurueckHinweis, u"zurueckButton"_s);
    zurueckKnopf->setText(zurueckText);
    zurueckKnopf->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    zurueckKnopf->setFont(Ui::schrift(qMax(fontSize(14), 12.0)));
    zurueckKnopf->setEnabled(kannZurueck);
    connect(zurueckKnopf, &QToolButton::clicked, this, zurueck);
    Ui::benennen(zurueckKnopf, zurueckText, f.zurueckHinweis);
    zeile->addWidget(zurueckKnopf);
    zeile->addStretch(1);
    QToolButton* neuStartKnopf =
        Ui::iconButton(MaterialIcon::fastRewind, 50, Qt::black, QString(), u"neuStartButton"_s);
    connect(neuStartKnopf, &QToolButton::clicked, this, neuStart);
    Ui::benennen(neuStartKnopf, st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s));
    zeile->addWidget(neuStartKnopf);
    return f;
}

Screen::FragenGeruest Screen::fragenGeruest(double fensterHoeheFuerOptionen, int breite) {
    constexpr double festeHoehen = 60 + 50 + 30 + 200;
    // In a window too low for the layout the option area keeps room for one option, and the content
    // below the title bar scrolls, so that every question can still be answered.
    constexpr int kleinsteOptionsHoehe = 110;
    FragenGeruest g;
    g.optionsHoehe = qMax(kleinsteOptionsHoehe, qRound(qMax(0.0, fensterHoeheFuerOptionen - festeHoehen)));
    const bool rollen = g.optionsHoehe + 50 + 30 + kleinsteHistorieHoehe > fensterHoehe() - 60;
    g.breite = qMax(1, breite);
    if (rollen)
        g.breite = qMax(
            1, qMin(g.breite, qRound(fensterBreite()) - style()->pixelMetric(QStyle::PM_ScrollBarExtent)));
    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"rumpf"_s, u"inhaltsSpalte"_s, g.breite, Qt::AlignHCenter);
    bereich.scroll->setVerticalScrollBarPolicy(rollen ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    g.rumpf = bereich.scroll;
    g.spalte = bereich.layout;
    g.spalte->setContentsMargins(0, 0, 0, 0);
    g.spalte->setSpacing(0);
    g.fertig = [bereich] { bereich.fertig(); };

    g.optionen = new Ui::ScrollBereich;
    g.optionen->setObjectName(u"optionen"_s);
    g.optionen->setWidgetResizable(true);
    g.optionen->setFrameShape(QFrame::NoFrame);
    g.optionen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g.optionen->setFixedHeight(g.optionsHoehe);
    auto* optionenInhalt = new QWidget;
    g.zeilen = new QVBoxLayout(optionenInhalt);
    g.zeilen->setContentsMargins(8, 8, 8, 8);
    g.zeilen->setSpacing(8);
    g.optionen->setWidget(optionenInhalt);
    return g;
}
