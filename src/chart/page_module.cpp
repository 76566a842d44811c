#include "chart/page_module.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "chart/module_texts.h"
#include "questionnaire/auswahl_liste.h"
#include "ui/icons.h"
#include "ui/screen_stack.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

PageModule::PageModule(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"PageModule"_s);
}

QToolButton* PageModule::_navButton(char32_t icon, const QString& name, const QString& tooltip) {
    QToolButton* knopf = Ui::iconButton(icon, 50, Qt::black, tooltip, name);
    knopf->setFixedSize(70, 70);
    return knopf;
}

void PageModule::build(QWidget* inhalt, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;

    // The title keeps its size whatever the window width.
    Ui::TitelLeiste titel =
        Ui::titelLeiste(st.textSprache(u"Module für die Herstellung"_s, u"Modules for manufacturing"_s), 20);
    layout->addWidget(titel.leiste);

    auto* navigation = new QWidget(inhalt);
    navigation->setObjectName(u"navigation"_s);
    navigation->setFixedHeight(70);
    auto* knoepfe = new QHBoxLayout(navigation);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(0);
    QToolButton* neu = _navButton(MaterialIcon::fastRewind, u"neuStartButton"_s,
                                  st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s));
    // A new calculation leaves no way back to the old results.
    connect(neu, &QToolButton::clicked, this, [this] {
        m_ctx.state.neuStartGewuenscht = true;
        m_ctx.stack.replaceAll(new AuswahlListe(m_ctx));
    });
    QToolButton* zurueck =
        _navButton(MaterialIcon::arrowBack, u"zurueckButton"_s, st.textSprache(u"zurück"_s, u"back"_s));
    connect(zurueck, &QToolButton::clicked, this, [this] { m_ctx.stack.pop(); });
    knoepfe->addWidget(neu);
    knoepfe->addWidget(zurueck);
    knoepfe->addStretch(1);
    layout->addWidget(navigation);

    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"modulListe"_s, u"modulSpalte"_s, qMax(1, qRound(st.inhaltsBreite)),
                         Qt::AlignTop | Qt::AlignHCenter);
    QScrollArea* scroll = bereich.scroll;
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
