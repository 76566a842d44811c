/*
 * Builds the page that explains one answer option from four texts the state already holds in
 * summeItem, so these must be filled before the page is opened. A title bar, a row with two
 * buttons and a scrolling column are stacked in the layout passed to build(). The state is read
 * here and left unchanged; both buttons leave through the navigator, one by replacing the whole
 * stack, the other by closing this page.
 */
#include "questionnaire/help_screen.h"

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

HelpScreen::HelpScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"HelpScreen"_s);
}

void HelpScreen::zurueckZumAnfang() {
    // No new-calculation request: the answers, the state and the history stay as they are.
    m_ctx.nav.alleinOeffnen(Navigator::Ziel::questionnaire);
}

void HelpScreen::zurueck() {
    m_ctx.nav.schliessen();
}

void HelpScreen::build(QWidget*, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;
    // At least 1 pixel, so a content width that rounds to 0, such as 0.4, still gives the fixed
    // sizes below a positive value.
    const int breite = qMax(1, qRound(st.inhaltsBreite));

    Ui::TitelLeiste titel = Ui::titelLeiste(
        st.textSprache(u"Erläuterung zu den Kriterien"_s, u"Explanation of the criteria"_s), st.fontSize20);
    layout->addWidget(titel.leiste);

    // Navigation: fast rewind and back arrow side by side.
    auto* navigation = new QWidget;
    navigation->setObjectName(u"navigation"_s);
    navigation->setFixedSize(breite, 70);
    auto* knoepfe = new QHBoxLayout(navigation);
    knoepfe->setContentsMargins(8, 0, 8, 0);
    knoepfe->setSpacing(10);
    QToolButton* anfang =
        Ui::iconButton(MaterialIcon::fastRewind, 60, Qt::black, QString(), u"anfangButton"_s);
    connect(anfang, &QToolButton::clicked, this, [this] { zurueckZumAnfang(); });
    QToolButton* zurueckKnopf =
        Ui::iconButton(MaterialIcon::arrowBack, 60, Qt::black, QString(), u"zurueckButton"_s);
    connect(zurueckKnopf, &QToolButton::clicked, this, [this] { zurueck(); });
    Ui::benennen(anfang, st.textSprache(u"zur ersten Frage"_s, u"to the first question"_s));
    Ui::benennen(zurueckKnopf, st.textSprache(u"zurück"_s, u"back"_s));
    setEscapeKnopf(zurueckKnopf);
    knoepfe->addWidget(anfang);
    knoepfe->addWidget(zurueckKnopf);
    knoepfe->addStretch(1);
    layout->addWidget(navigation, 0, Qt::AlignHCenter);

    // The three sections, scrolling.
    // At most the content width: the scroll bar's width comes out of the text column.
    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"hilfeScroll"_s, u"inhaltsSpalte"_s, breite, Qt::AlignHCenter, true);
    QScrollArea* scroll = bereich.scroll;
    // The explanation is read first; the arrow and page keys scroll it.
    bereich.scroll->setLesbarMitTastatur();
    setAnfangsFokus(scroll);
    Ui::benennen(scroll, st.textSprache(u"Erläuterung zu den Kriterien"_s, u"Explanation of the criteria"_s));
    QVBoxLayout* col = bereich.layout;
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(0);

    QColor schwarz38(0, 0, 0);
    schwarz38.setAlphaF(0.38f);
    // The order in summeItem differs from the order on screen: 0 is the option, 1 its short and 2
    // its long explanation, 3 the question title. value() gives an empty text for an index past
    // the end, where operator[] would be out of bounds.
    const auto text = [&](int stelle) { return st.summeItem.value(stelle); };
    // Adds one section to the column: a small faded heading, a gap of 4, then the text in black.
    // The name becomes the prefix of both object names, as in punktLabel and punktText, so it must
    // differ between sections.
    const auto abschnitt = [&](const QString& name, const QString& ueber, const QString& inhalt) {
        QLabel* label = Ui::textLabel(ueber, st.fontSize14, false, schwarz38);
        label->setFont(Ui::schrift(st.fontSize14, false, 600));
        label->setObjectName(name + u"Label"_s);
        QLabel* wert = Ui::textLabel(inhalt, st.fontSize18, false, Qt::black);
        wert->setFont(Ui::schrift(st.fontSize18, false, 600));
        wert->setObjectName(name + u"Text"_s);
        // Mouse selection lets the text be copied without making the label a Tab stop.
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        col->addWidget(label);
        col->addSpacing(4);
        col->addWidget(wert);
    };
    abschnitt(u"parameter"_s, u"Parameter"_s, text(3));
    col->addSpacing(15);
    abschnitt(u"punkt"_s, st.textSprache(u"Ausgewählter Punkt"_s, u"Selected point"_s),
              text(0) + u" -- "_s + text(1));
    col->addSpacing(15);
    abschnitt(u"erlaeuterung"_s, st.textSprache(u"Ausführliche Erläuterung"_s, u"Detailed explanation"_s),
              text(2));
    // Takes up the spare height, so short texts stay at the top instead of spreading over the
    // column.
    col->addStretch(1);

    bereich.fertig();
    layout->addWidget(scroll, 1);
}
