#include "special_equipment/anmerkungBesondereDruckgeraete_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

AnmerkungBesondDruckbeh::AnmerkungBesondDruckbeh(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"AnmerkungBesondDruckbeh"_s);
}

void AnmerkungBesondDruckbeh::build(QWidget* inhalt, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;

    layout->addWidget(
        Ui::titelLeiste(st.textSprache(u"Besondere Druckgeräte"_s, u"Special pressure devices"_s),
                        fontSize(20))
            .leiste);

    // Navigation: a new calculation, or back to the result screen.
    auto* navigation = new QWidget;
    navigation->setObjectName(u"navigation"_s);
    navigation->setFixedHeight(70);
    navigation->setAttribute(Qt::WA_StyledBackground);
    navigation->setStyleSheet(u"#navigation { background: #FFF59D; }"_s);
    auto* zeile = new QHBoxLayout(navigation);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(10);
    QToolButton* neuStart =
        Ui::iconButton(MaterialIcon::fastRewind, 50, Ui::braun, QString(), u"neuStartButton"_s);
    QToolButton* zurueck =
        Ui::iconButton(MaterialIcon::arrowBack, 50, Ui::braun, QString(), u"zurueckButton"_s);
    for (QToolButton* knopf : {neuStart, zurueck}) {
        knopf->setFixedSize(70, 70);
        zeile->addWidget(knopf);
    }
    zeile->addStretch(1);
    connect(neuStart, &QToolButton::clicked, this,
            [this] { m_ctx.nav.neueKalkulation(Navigator::Neustart::alleinOeffnen); });
    connect(zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
    setEscapeKnopf(zurueck);
    Ui::benennen(neuStart, st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s));
    Ui::benennen(zurueck, st.textSprache(u"zurück"_s, u"back"_s));
    layout->addWidget(navigation);

    auto* scroll = new Ui::ScrollBereich(inhalt);
    scroll->setObjectName(u"anmerkungScroll"_s);
    scroll->setLesbarMitTastatur();
    setAnfangsFokus(scroll);
    Ui::benennen(scroll, st.textSprache(u"Besondere Druckgeräte"_s, u"Special pressure devices"_s));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* flaeche = new QWidget;
    flaeche->setObjectName(u"anmerkungFlaeche"_s);
    flaeche->setAttribute(Qt::WA_StyledBackground);
    flaeche->setStyleSheet(u"#anmerkungFlaeche { background: %1; }"_s.arg(Ui::hellgelb.name()));
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(10, 8, 10, 8);
    spalte->setSpacing(0);

    auto label = [&](const QString& name, const QString& text, double groesse, int gewicht,
                     const QColor& farbe) {
        QLabel* l = Ui::textLabel(text, groesse, false, farbe);
        l->setFont(Ui::schrift(groesse, false, gewicht));
        l->setObjectName(name);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        spalte->addWidget(l);
    };
    label(u"quelle"_s,
          st.textSprache(u"Betriebssicherheitsverordnung, Anlage 2, Abschnitt 4, Tabelle 12"_s,
                         u"Betriebssicherheitsverordnung, Annex 2, Section 4, Table 12"_s),
          fontSize(16), QFont::DemiBold, Ui::dunkelgrau);
    spalte->addSpacing(5);
    label(u"ueberschrift"_s,
          st.textSprache(u"Prüfanforderungen für bestimmte Druckanlagen und Anlagenteile"_s,
                         u"Test requirements for specific pressure systems and system parts"_s),
          fontSize(18), QFont::Bold, Qt::black);
    spalte->addSpacing(15);
    label(u"punkt"_s, st.besondersNr + u" "_s + st.besondersName, fontSize(16), QFont::Bold, Qt::black);
    if (!st.besondersUnterpunkt.isEmpty()) {
        spalte->addSpacing(5);
        label(u"unterpunkt"_s, st.besondersUnterpunkt, fontSize(16), QFont::Bold, Qt::black);
    }
    spalte->addSpacing(15);
    // An item without a note says so, rather than leaving the place empty.
    const bool ohneAnmerkung = st.besondersAnmerkung.trimmed().isEmpty();
    label(u"anmerkung"_s,
          ohneAnmerkung ? st.textSprache(u"Zu diesem Druckgerät gibt es keine Anmerkungen."_s,
                                         u"There are no notes for this pressure equipment."_s)
                        : st.besondersAnmerkung,
          fontSize(16), QFont::Normal, Qt::black);
    spalte->addStretch(1);

    scroll->setWidget(flaeche);
    layout->addWidget(scroll, 1);
}
