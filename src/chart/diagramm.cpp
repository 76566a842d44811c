#include "chart/diagramm.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "chart/diagramm_bild.h"
#include "chart/my_painter.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

DiagrammFlaeche::DiagrammFlaeche(std::unique_ptr<MyPainter> maler, const Tabelleneigenschaften& eigenschaften,
                                 QWidget* parent)
    : QWidget(parent), m_maler(std::move(maler)), m_eigenschaften(eigenschaften) {
    setObjectName(u"diagrammFlaeche"_s);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Tab reaches the chart, so that its text alternative can be read out.
    setFocusPolicy(Qt::TabFocus);
    static const bool fabrik = [] {
        QAccessible::installFactory([](const QString& klasse, QObject* objekt) -> QAccessibleInterface* {
            if (klasse == QLatin1String("DiagrammFlaeche") && objekt && objekt->isWidgetType())
                return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Chart);
            return nullptr;
        });
        return true;
    }();
    Q_UNUSED(fabrik);
}

DiagrammFlaeche::~DiagrammFlaeche() = default;

QList<MyPainter::Beschriftung> DiagrammFlaeche::beschriftungen() const {
    m_maler->setPlatz(DiagrammBlock::platz(width(), m_eigenschaften));
    QList<MyPainter::Beschriftung> liste = m_maler->achsenBeschriftungen();
    const QPointF o = DiagrammBlock::ursprung(width(), m_eigenschaften);
    for (MyPainter::Beschriftung& b : liste)
        b.obenLinks += o;
    return liste;
}

QList<MyPainter::BereichsText> DiagrammFlaeche::bereichsBeschriftungen() const {
    QList<MyPainter::BereichsText> liste = m_maler->bereichsBeschriftungen();
    const QPointF o = DiagrammBlock::ursprung(width(), m_eigenschaften);
    for (MyPainter::BereichsText& b : liste)
        b.rechteck.translate(o);
    return liste;
}

void DiagrammFlaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.translate(DiagrammBlock::ursprung(width(), m_eigenschaften));
    m_maler->setPlatz(DiagrammBlock::platz(width(), m_eigenschaften));
    m_maler->paint(p, QSizeF(m_eigenschaften.width, m_eigenschaften.height));
    if (hasFocus()) {
        p.resetTransform();
        Ui::fokusRingZeichnen(p, rect(), 4);
    }
}

DiagrammWidget::DiagrammWidget(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"DiagrammWidget"_s);
}

void DiagrammWidget::build(QWidget* inhalt, QVBoxLayout* layout) {
    CalculationState& st = m_ctx.state;
    Tabelleneigenschaften& e = m_eigenschaften;
    const double breite = fensterBreite();
    m_texte = diagrammVorbereiten(e, st, breite);
    const DiagramDataDTO daten = DiagrammDataFactory::getData(e.tableNumber, st);

    Ui::TitelLeiste titel = Ui::titelLeiste(
        st.textSprache(u"Konformitätsbewertungsdiagramm"_s, u"Conformity Assesment Tables"_s), fontSize(20));
    layout->addWidget(titel.leiste);

    const Ui::NavigationsLeiste navigation = Ui::navigationsLeiste(
        60, 60, QSize(70, 60), st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s),
        st.textSprache(u"zurück"_s, u"back"_s));
    connect(navigation.neuStart, &QToolButton::clicked, this,
            [this] { m_ctx.nav.neueKalkulation(Navigator::Neustart::obenAuf); });
    connect(navigation.zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
    setEscapeKnopf(navigation.zurueck);
    layout->addWidget(navigation.leiste);

    QColor schwarz87(0, 0, 0);
    schwarz87.setAlphaF(0.87f);
    auto* ueberschrift = new QWidget(inhalt);
    ueberschrift->setObjectName(u"ueberschrift"_s);
    auto* kopfSpalte = new QVBoxLayout(ueberschrift);
    kopfSpalte->setContentsMargins(16, 4, 16, 4);
    kopfSpalte->setSpacing(2);
    QLabel* kopf = Ui::textLabel(e.title, fontSize(20), true, schwarz87);
    kopf->setObjectName(u"diagrammTitel"_s);
    kopfSpalte->addWidget(kopf);
    QLabel* untertitel = Ui::textLabel(e.subtitle, fontSize(14), false, schwarz87);
    untertitel->setFont(Ui::schrift(fontSize(14), false, QFont::DemiBold));
    untertitel->setObjectName(u"diagrammUntertitel"_s);
    kopfSpalte->addWidget(untertitel);
    layout->addWidget(ueberschrift);

    auto* flaeche = new DiagrammFlaeche(std::make_unique<MyPainter>(e, daten.labels, daten.polygons, st), e);
    flaeche->setFixedHeight(DiagrammBlock::blockHoehe(breite, e, st));
    layout->addWidget(flaeche);
    setAnfangsFokus(flaeche);
    Ui::benennen(flaeche, e.title, diagrammBeschreibung(e, st));

    auto* scroll = new Ui::ScrollBereich(inhalt);
    scroll->setObjectName(u"diagrammTexte"_s);
    if (!m_texte.isEmpty())
        scroll->setLesbarMitTastatur();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* liste = new QWidget;
    auto* spalte = new QVBoxLayout(liste);
    spalte->setContentsMargins(16, 4, 16, 4);
    for (qsizetype i = 0; i < m_texte.size(); ++i) {
        QLabel* zeile = Ui::textLabel(m_texte[i], st.fontSize12);
        zeile->setObjectName(u"diagrammText"_s + QString::number(i));
        spalte->addWidget(zeile);
    }
    spalte->addStretch(1);
    scroll->setWidget(liste);
    layout->addWidget(scroll, 1);
}
