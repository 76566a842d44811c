#include "reasoning/begruendung_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "ui/navigator.h"
#include "ui/screen_stack.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

BegruendungScreen::BegruendungScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"BegruendungScreen"_s);
}

void BegruendungScreen::build(QWidget*, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;

    // Title and navigation as on the modules page.
    layout->addWidget(Ui::titelLeiste(st.textSprache(u"Begründung"_s, u"Reasoning"_s), 20).leiste);

    const Ui::NavigationsLeiste navigation = Ui::navigationsLeiste(
        70, 50, QSize(70, 70), st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s),
        st.textSprache(u"zurück"_s, u"back"_s));
    // A new calculation leaves no way back to the old results.
    connect(navigation.neuStart, &QToolButton::clicked, this,
            [this] { m_ctx.nav.neueKalkulation(Navigator::Neustart::alleinOeffnen); });
    connect(navigation.zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
    setEscapeKnopf(navigation.zurueck);
    layout->addWidget(navigation.leiste);

    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"begruendungListe"_s, u"begruendungSpalte"_s, qMax(1, qRound(st.inhaltsBreite)),
                         Qt::AlignTop | Qt::AlignHCenter, true);
    // The steps are read first; the arrow and page keys scroll them.
    bereich.scroll->setLesbarMitTastatur();
    setAnfangsFokus(bereich.scroll);
    Ui::benennen(bereich.scroll, st.textSprache(u"Begründung"_s, u"Reasoning"_s));
    QVBoxLayout* spalte = bereich.layout;
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(8);

    const QStringList schritte = st.begruendung.texte(st.sprache, st.mitBetrSichV);
    const double groesse = fontSize(14);
    for (qsizetype i = 0; i < schritte.size(); ++i) {
        auto* reihe = new QWidget;
        reihe->setObjectName(u"schritt"_s + QString::number(i + 1));
        auto* zeile = new QHBoxLayout(reihe);
        zeile->setContentsMargins(0, 0, 0, 0);
        zeile->setSpacing(6);
        QLabel* nummer = Ui::textLabel(QString::number(i + 1) + u"."_s, groesse, true, Qt::black,
                                       Qt::AlignRight | Qt::AlignTop, false);
        nummer->setObjectName(u"schrittNummer"_s + QString::number(i + 1));
        nummer->setFixedWidth(qRound(groesse * 2.2));
        QLabel* text = Ui::textLabel(schritte.at(i), groesse, false, Qt::black, Qt::AlignLeft | Qt::AlignTop);
        text->setObjectName(u"schrittText"_s + QString::number(i + 1));
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        zeile->addWidget(nummer, 0, Qt::AlignTop);
        zeile->addWidget(text, 1);
        spalte->addWidget(reihe);
    }
    spalte->addStretch(1);
    bereich.fertig();
    layout->addWidget(bereich.scroll, 1);
}
