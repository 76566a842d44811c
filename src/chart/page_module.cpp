#include "chart/page_module.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "chart/module_texts.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

PageModule::PageModule(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"PageModule"_s);
}

void PageModule::build(QWidget*, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;

    // The title keeps its size whatever the window width.
    Ui::TitelLeiste titel = Ui::titelLeiste(modulSeiteTitel(st), 20);
    layout->addWidget(titel.leiste);

    const Ui::NavigationsLeiste navigation = Ui::navigationsLeiste(
        70, 50, QSize(70, 70), st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s),
        st.textSprache(u"zurück"_s, u"back"_s));
    // A new calculation leaves no way back to the old results.
    connect(navigation.neuStart, &QToolButton::clicked, this,
            [this] { m_ctx.nav.neueKalkulation(Navigator::Neustart::alleinOeffnen); });
    connect(navigation.zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
    setEscapeKnopf(navigation.zurueck);
    layout->addWidget(navigation.leiste);

    // At most the content width: the scroll bar's width comes out of the text column.
    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"modulListe"_s, u"modulSpalte"_s, qMax(1, qRound(st.inhaltsBreite)),
                         Qt::AlignTop | Qt::AlignHCenter, true);
    QScrollArea* scroll = bereich.scroll;
    bereich.scroll->setLesbarMitTastatur();
    setAnfangsFokus(scroll);
    Ui::benennen(scroll, modulSeiteTitel(st));
    QVBoxLayout* spalte = bereich.layout;
    spalte->setContentsMargins(10, 10, 10, 10);
    spalte->setSpacing(5);

    const QList<AnzeigeEintrag> eintraege = modulSeiteEintraege(st);
    for (qsizetype i = 0; i < eintraege.size(); ++i) {
        const AnzeigeEintrag& eintrag = eintraege[i];
        QLabel* zeile = Ui::textLabel(eintrag.text, eintrag.fontSize,
                                      eintrag.fontWeight == AnzeigeEintrag::FontWeight::bold, Qt::black,
                                      Qt::AlignLeft | Qt::AlignTop);
        zeile->setObjectName(u"modulEintrag"_s + QString::number(i));
        spalte->addWidget(zeile);
    }
    spalte->addStretch(1);
    bereich.fertig();
    layout->addWidget(scroll, 1);
}
