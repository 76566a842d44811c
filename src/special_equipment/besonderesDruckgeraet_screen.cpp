#include "special_equipment/besonderesDruckgeraet_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "classify/register_angaben.h"
#include "ui/history_panel.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

BesonderesDruckgeraetScreen::BesonderesDruckgeraetScreen(AppContext& ctx, QWidget* parent)
    : Screen(ctx, parent), m_auswahl(ctx.state, ctx.historie) {
    setObjectName(u"BesonderesDruckgeraetScreen"_s);
    // Only the history panel follows the history; the buttons stay as they are.
}

void BesonderesDruckgeraetScreen::_listeWeg(int index) {
    BesonderesDruckgeraetAuswahl::Folge folge = BesonderesDruckgeraetAuswahl::Folge::Ungueltig;
    setState([&] { folge = m_auswahl.listeWeg(index); });
    if (folge == BesonderesDruckgeraetAuswahl::Folge::Ergebnis)
        endRoutine();
}

void BesonderesDruckgeraetScreen::endRoutine() {
    m_ctx.nav.oeffnen(Navigator::Ziel::result);
}

void BesonderesDruckgeraetScreen::_neuStart() {
    m_ctx.nav.neueKalkulation(Navigator::Neustart::imFragebogen);
}

void BesonderesDruckgeraetScreen::build(QWidget* inhalt, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;
    if (m_auswahl.aktuelleListe == 0)
        m_auswahl.liste0();

    // 1. Title bar.
    const QString titel = m_auswahl.aktuelleListe == 0
                              ? st.textSprache(u"Besonderes Druckgerät"_s, u"Special pressure equipment"_s)
                          : m_auswahl.aktuelleListe == 2
                              ? st.textSprache(u"Wärmeträgermedium"_s, u"Heat-transfer medium"_s)
                              : st.textSprache(u"Unterpunkt    "_s, u"Sup item    "_s);
    layout->addWidget(Ui::titelLeiste(titel, fontSize(20)).leiste);

    // 2. The offered items or sub-items on a light yellow ground.
    auto* liste = new Ui::ScrollBereich(inhalt);
    liste->setObjectName(u"auswahlListe"_s);
    liste->setWidgetResizable(true);
    liste->setFrameShape(QFrame::NoFrame);
    liste->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste->setFixedHeight(qMax(0, qRound(fensterHoehe() - 348)));
    auto* grund = new QWidget;
    grund->setObjectName(u"auswahlGrund"_s);
    grund->setAttribute(Qt::WA_StyledBackground);
    grund->setStyleSheet(u"#auswahlGrund { background: %1; }"_s.arg(Ui::hellgelb.name()));
    auto* knoepfe = new QVBoxLayout(grund);
    knoepfe->setContentsMargins(8, 8, 8, 8);
    knoepfe->setSpacing(6);
    const QString namePraefix = m_auswahl.aktuelleListe == 0   ? u"zeile"_s
                                : m_auswahl.aktuelleListe == 2 ? u"antwort"_s
                                                               : u"unterpunkt"_s;
    // Level 2 asks a question: it stands above its answers, and the preset answer has the focus.
    QString frage;
    if (m_auswahl.aktuelleListe == 2) {
        frage = m_auswahl.frageText();
        QLabel* frageLabel = Ui::textLabel(frage, fontSize(18), true);
        frageLabel->setObjectName(u"frage"_s);
        knoepfe->addWidget(frageLabel);
    }
    // Editing a register line's answers: the line's item, sub-item or answer is marked and has the
    // focus.
    const RegisterAngaben::Vorgabe* vorgabe = m_ctx.nav.registerVorgabe();
    const auto istBisher = [&](int i, int index) {
        if (!vorgabe)
            return false;
        const GeraetAnfrage& a = vorgabe->antworten;
        switch (m_auswahl.aktuelleListe) {
        case 0:
            return !a.besonders.isEmpty() &&
                   index == Besonders::zeileFuerNummer(a.besonders == u"none"_s ? u"0"_s : a.besonders);
        case 1:
            return !a.unterpunkt.isEmpty() && m_auswahl.anzeigeListe.at(i).trimmed().left(1).compare(
                                                  a.unterpunkt, Qt::CaseInsensitive) == 0;
        default:
            return a.gefaehrlichesMedium && index == *a.gefaehrlichesMedium;
        }
    };
    bool bisherGefunden = false;
    for (int i = 0; i < m_auswahl.iAnzahl; ++i)
        bisherGefunden = bisherGefunden || istBisher(i, m_auswahl.listeIndex.at(i));
    for (int i = 0; i < m_auswahl.iAnzahl; ++i) {
        const int index = m_auswahl.listeIndex.at(i);
        const bool bisher = istBisher(i, index);
        const QString name = namePraefix + QString::number(index);
        auto* knopf = new Ui::Flaeche(name);
        knopf->setStyleSheet(u"#%1 { background: %2; border: 1px solid black; border-radius: 12px; }"_s.arg(
            name, Ui::hellgrau.name()));
        auto* spalte = new QVBoxLayout(knopf);
        spalte->setContentsMargins(16, 10, 16, 10);
        QLabel* text = Ui::textLabel(m_auswahl.anzeigeListe.at(i), fontSize(18));
        text->setObjectName(u"text"_s);
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        spalte->addWidget(text);
        if (bisher) {
            knopf->setStyleSheet(u"#%1 { background: %2; border: 3px solid %3; border-radius: 12px; }"_s.arg(
                name, Ui::hellgrau.name(), Ui::braun.name()));
            spalte->addWidget(Ui::registerAngabe(int(st.sprache), fontSize(12)));
        }
        connect(knopf, &Ui::Flaeche::clicked, this, [this, index] { _listeWeg(index); });
        Ui::benennen(knopf, m_auswahl.anzeigeListe.at(i).trimmed(),
                     bisher ? (frage.isEmpty() ? QString() : frage + u"; "_s) +
                                  Ui::registerAngabeText(int(st.sprache))
                            : frage);
        const bool fokus = bisherGefunden                 ? bisher
                           : m_auswahl.aktuelleListe == 2 ? index == m_auswahl.voreinstellung()
                                                          : i == 0;
        if (fokus)
            setAnfangsFokus(knopf);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    liste->setWidget(grund);
    layout->addWidget(liste);

    // 3. Back to a new calculation.
    auto* leiste = new QWidget;
    leiste->setFixedHeight(50);
    auto* leisteZeile = new QHBoxLayout(leiste);
    leisteZeile->setContentsMargins(8, 0, 8, 0);
    QToolButton* neuStart =
        Ui::iconButton(MaterialIcon::fastRewind, 60, Ui::braun, QString(), u"neuStartButton"_s);
    connect(neuStart, &QToolButton::clicked, this, [this] { _neuStart(); });
    setEscapeKnopf(neuStart);
    Ui::benennen(neuStart, st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s));
    leisteZeile->addWidget(neuStart, 0, Qt::AlignLeft | Qt::AlignBottom);
    leisteZeile->addStretch(1);
    layout->addWidget(leiste);

    // 4. and 5. The history, 150 high.
    layout->addWidget(HistoryPanel::kopf(st, fontSize(14)));
    auto* historie = new HistoryPanel(m_ctx.historie, fontSize(16), fontSize(14), inhalt);
    historie->setObjectName(u"historie"_s);
    historie->setFixedHeight(150);
    layout->addWidget(historie);
    layout->addStretch(1);
}
