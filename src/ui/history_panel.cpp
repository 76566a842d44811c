#include "ui/history_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "ui/icons.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

HistoryPanel::HistoryPanel(ListProvider& historie, double iconGroesse, double textGroesse, QWidget* parent)
    : Ui::ScrollBereich(parent), m_historie(historie), m_iconGroesse(iconGroesse),
      m_textGroesse(textGroesse) {
    setObjectName(u"historie"_s);
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    connect(&m_historie, &ListProvider::changed, this, [this] { zeilenAufbauen(); });
    zeilenAufbauen();
}

void HistoryPanel::zeilenAufbauen() {
    ++m_aufbauten;
    m_gezeigt = m_historie.historie();

    auto* zeilen = new QWidget;
    zeilen->setObjectName(u"historieZeilen"_s);
    auto* spalte = new QVBoxLayout(zeilen);
    spalte->setContentsMargins(8, 4, 8, 4);
    spalte->setSpacing(6);
    QColor schwarz87(0, 0, 0);
    schwarz87.setAlphaF(0.87f);
    const QPixmap zeiger = materialPixmap(MaterialIcon::adsClick, m_iconGroesse, Qt::black);
    for (qsizetype z = 0; z < m_gezeigt.size(); ++z) {
        const QString& zeile = m_gezeigt.at(z);
        const bool waehlbar = m_letzteAktion && z == m_gezeigt.size() - 1;
        auto* reihe = new QHBoxLayout;
        reihe->setSpacing(0);
        auto* icon = new QLabel;
        icon->setObjectName(u"historieIcon"_s);
        icon->setPixmap(zeiger);
        icon->setAlignment(Qt::AlignTop);
        reihe->addWidget(icon, 0, Qt::AlignTop);
        reihe->addSpacing(12);
        QLabel* text = Ui::textLabel(zeile, m_textGroesse, false, schwarz87);
        text->setObjectName(u"historieText"_s);
        reihe->addWidget(text, 1);
        if (waehlbar) {
            auto* flaeche = new Ui::Flaeche(u"historieLetzte"_s);
            reihe->setContentsMargins(0, 0, 0, 0);
            flaeche->setLayout(reihe);
            flaeche->setToolTip(m_letzteHinweis);
            Ui::benennen(flaeche, zeile, m_letzteHinweis);
            text->setAttribute(Qt::WA_TransparentForMouseEvents);
            icon->setAttribute(Qt::WA_TransparentForMouseEvents);
            connect(
                flaeche, &Ui::Flaeche::clicked, this, [this] { m_letzteAktion(); }, Qt::QueuedConnection);
            spalte->addWidget(flaeche);
        } else {
            spalte->addLayout(reihe);
        }
    }
    spalte->addStretch(1);

    // setWidget deletes the previous rows.
    setWidget(zeilen);
}

void HistoryPanel::letzteZeileWaehlbar(const QString& hinweis, std::function<void()> aktion) {
    m_letzteHinweis = hinweis;
    m_letzteAktion = std::move(aktion);
    zeilenAufbauen();
}

QWidget* HistoryPanel::kopf(const CalculationState& st, double textGroesse, int hoehe) {
    QLabel* label = Ui::textLabel(st.textSprache(u"Historie:"_s, u"History:"_s), textGroesse, true, Qt::black,
                                  Qt::AlignCenter, false);
    label->setObjectName(u"historieKopf"_s);
    label->setFixedHeight(qMax(0, hoehe));
    return label;
}
