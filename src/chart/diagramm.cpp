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

#include <algorithm>
#include <cmath>

#include "app/font_size.h"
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

QPointF DiagrammFlaeche::ursprung(double blockBreite, const Tabelleneigenschaften& e) {
    const double innenBreite = blockBreite - 20;
    const double innenHoehe = e.height + 30 - 20;
    return {10 + (innenBreite - e.width) / 2, 10 + (innenHoehe - e.height) / 2};
}

QRectF DiagrammFlaeche::platz(double blockBreite, const Tabelleneigenschaften& e) {
    const QPointF o = ursprung(blockBreite, e);
    // Below, the block grows with the x-axis title; only the sides bound the texts.
    return {-o.x(), -o.y(), blockBreite, e.height + 30 + 1e6};
}

int DiagrammFlaeche::blockHoehe(double blockBreite, const Tabelleneigenschaften& e,
                                const CalculationState& st) {
    MyPainter maler(e, {}, {}, st);
    maler.setPlatz(platz(blockBreite, e));
    double titelUnten = 0;
    for (const MyPainter::Beschriftung& b : maler.achsenBeschriftungen())
        titelUnten = std::max(titelUnten, b.rechteck().bottom());
    return std::max(qRound(e.height + 30),
                    static_cast<int>(std::ceil(ursprung(blockBreite, e).y() + titelUnten)));
}

QList<MyPainter::Beschriftung> DiagrammFlaeche::beschriftungen() const {
    m_maler->setPlatz(platz(width(), m_eigenschaften));
    QList<MyPainter::Beschriftung> liste = m_maler->achsenBeschriftungen();
    const QPointF o = ursprung(width(), m_eigenschaften);
    for (MyPainter::Beschriftung& b : liste)
        b.obenLinks += o;
    return liste;
}

QList<MyPainter::BereichsText> DiagrammFlaeche::bereichsBeschriftungen() const {
    QList<MyPainter::BereichsText> liste = m_maler->bereichsBeschriftungen();
    const QPointF o = ursprung(width(), m_eigenschaften);
    for (MyPainter::BereichsText& b : liste)
        b.rechteck.translate(o);
    return liste;
}

void DiagrammFlaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.translate(ursprung(width(), m_eigenschaften));
    m_maler->setPlatz(platz(width(), m_eigenschaften));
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
    flaeche->setFixedHeight(DiagrammFlaeche::blockHoehe(breite, e, st));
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

DiagrammBildAufbau diagrammBildAufbau(const CalculationState& st, int breite, int hoehe) {
    DiagrammBildAufbau aufbau{st, {}, {}, {}};
    CalculationState& z = aufbau.zustand;
    // What the start screen and the questionnaire would have recorded in a window of this size.
    z.fontSize12 = getFontSize(breite, 12);
    z.fontSize14 = getFontSize(breite, 14);
    z.fontSize16 = getFontSize(breite, 16);
    z.fontSize18 = getFontSize(breite, 18);
    z.fontSize20 = getFontSize(breite, 20);
    z.fontSize22 = getFontSize(breite, 22);
    z.fontSize24 = getFontSize(breite, 24);
    z.fontSize30 = getFontSize(breite, 30);
    z.fensterHoehe = hoehe;
    diagrammVorbereiten(aufbau.eigenschaften, z, breite);
    aufbau.ursprung = DiagrammFlaeche::ursprung(breite, aufbau.eigenschaften);
    aufbau.groesse =
        QSize(std::max(1, breite), DiagrammFlaeche::blockHoehe(breite, aufbau.eigenschaften, aufbau.zustand));
    return aufbau;
}

QImage renderDiagrammBild(const CalculationState& st, int breite, int hoehe) {
    const DiagrammBildAufbau aufbau = diagrammBildAufbau(st, breite, hoehe);
    const Tabelleneigenschaften& e = aufbau.eigenschaften;
    const DiagramDataDTO daten = DiagrammDataFactory::getData(e.tableNumber, aufbau.zustand);
    QImage bild(aufbau.groesse, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::white);
    QPainter p(&bild);
    p.translate(aufbau.ursprung);
    MyPainter maler(e, daten.labels, daten.polygons, aufbau.zustand);
    maler.setPlatz(DiagrammFlaeche::platz(breite, e));
    maler.paint(p, QSizeF(e.width, e.height));
    p.end();
    return bild;
}
