#include "ui/widgets.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/icons.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Ui {

QLabel* textLabel(const QString& text, double groesse, bool fett, const QColor& farbe,
                  Qt::Alignment ausrichtung, bool umbruch) {
    auto* label = new TextLabel(text);
    label->setFont(schrift(groesse, fett));
    label->setAlignment(ausrichtung);
    label->setWordWrap(umbruch);
    label->setTextFormat(Qt::PlainText);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, farbe);
    label->setPalette(pal);
    return label;
}

QString registerAngabeText(int sprache) {
    return sprache == 0 ? u"bisherige Angabe im Register"_s : u"current answer in the register"_s;
}

QLabel* registerAngabe(int sprache, double groesse) {
    QLabel* label = textLabel(registerAngabeText(sprache), groesse, false, braun, Qt::AlignCenter);
    label->setObjectName(u"registerAngabe"_s);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

bool TextLabel::gleicheForm() const {
    // Measured as QLabel measures: with the style sheet's font and margins in place.
    ensurePolished();
    Form jetzt{text(),   pixmap().cacheKey(), font(),       textFormat(), alignment(),  wordWrap(), margin(),
               indent(), contentsMargins(),   frameWidth(), sizePolicy(), maximumSize()};
    // A movie changes by itself: nothing is kept for it.
    if (m_gueltig && jetzt == m_form && !movie())
        return true;
    m_gueltig = true;
    m_form = std::move(jetzt);
    m_groesse = QSize();
    m_mindestGroesse = QSize();
    m_anzahl = 0;
    return false;
}

bool TextLabel::event(QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::FontChange:
    case QEvent::ApplicationFontChange:
    case QEvent::StyleChange:
    case QEvent::ScreenChangeInternal:
    case QEvent::LayoutDirectionChange:
        // The same font may measure differently on another screen or with another style.
        m_gueltig = false;
        break;
    default:
        break;
    }
    return QLabel::event(ereignis);
}

QSize TextLabel::sizeHint() const {
    if (!gleicheForm() || !m_groesse.isValid())
        m_groesse = QLabel::sizeHint();
    return m_groesse;
}

QSize TextLabel::minimumSizeHint() const {
    if (!gleicheForm() || !m_mindestGroesse.isValid())
        m_mindestGroesse = QLabel::minimumSizeHint();
    return m_mindestGroesse;
}

int TextLabel::heightForWidth(int breite) const {
    if (gleicheForm()) {
        for (int i = 0; i < m_anzahl; ++i)
            if (m_hoehen[i].first == breite)
                return m_hoehen[i].second;
    }
    const int hoehe = QLabel::heightForWidth(breite);
    std::move_backward(m_hoehen.begin(), m_hoehen.end() - 1, m_hoehen.end());
    m_hoehen[0] = {breite, hoehe};
    m_anzahl = qMin(m_anzahl + 1, int(m_hoehen.size()));
    return hoehe;
}

QPixmap resourcenBild(const QString& pfad) {
    QImageReader leser(pfad, "png");
    leser.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leser.read());
}

namespace {

// The words of a text as a line may break it: at blanks, and after a hyphen that is not followed by
// a digit ("DGRL-Diagramm", but "-10"). Only ASCII blanks and digits count: a no-break space keeps
// its words together.
QList<QStringView> woerterZumUmbrechen(QStringView text) {
    const auto leer = [](QChar c) {
        return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
    };
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    QList<QStringView> woerter;
    qsizetype anfang = 0;
    const auto wortBis = [&](qsizetype ende) {
        if (ende > anfang)
            woerter.append(text.sliced(anfang, ende - anfang));
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (leer(text[i])) {
            wortBis(i);
            anfang = i + 1;
        } else if (text[i] == u'-' && i + 1 < text.size() && !ziffer(text[i + 1])) {
            wortBis(i + 1);
            anfang = i + 1;
        }
    }
    wortBis(text.size());
    return woerter;
}

} // namespace

void laengstesWortPasst(QLabel* label, int breite) {
    if (breite <= 0)
        return;
    QFont f = label->font();
    const QString text = label->text();
    const QList<QStringView> woerter = woerterZumUmbrechen(text);
    for (int versuch = 0; versuch < 20 && f.pixelSize() > 6; ++versuch) {
        const QFontMetrics fm(f);
        int laengstes = 0;
        for (const QStringView wort : woerter)
            laengstes = qMax(laengstes, fm.horizontalAdvance(wort.toString()));
        if (laengstes <= breite)
            break;
        f.setPixelSize(qMax(6, f.pixelSize() * breite / laengstes));
    }
    label->setFont(f);
}

QToolButton* iconButton(char32_t codePoint, double groesse, const QColor& farbe, const QString& tooltip,
                        const QString& objectName) {
    auto* knopf = new Knopf;
    knopf->setObjectName(objectName);
    knopf->setAutoRaise(true);
    const int seite = qMax(1, qRound(groesse));
    knopf->setIcon(materialIcon(codePoint, seite, farbe));
    knopf->setIconSize(QSize(seite, seite));
    knopf->setToolTip(tooltip);
    knopf->setCursor(Qt::PointingHandCursor);
    return knopf;
}

ScrollSpalte scrollSpalte(const QString& scrollName, const QString& spaltenName, int breite,
                          Qt::Alignment ausrichtung, bool hoechstens) {
    ScrollSpalte s;
    s.scroll = new ScrollBereich;
    s.scroll->setObjectName(scrollName);
    s.spalte = new QWidget;
    s.spalte->setObjectName(spaltenName);
    s.layout = new QVBoxLayout(s.spalte);
    s.flaeche = new SpaltenTraeger(s.spalte, breite, hoechstens, ausrichtung);
    return s;
}

void ScrollSpalte::fertig() const {
    scroll->setWidget(flaeche);
}

NavigationsLeiste navigationsLeiste(int hoehe, double iconGroesse, QSize knopfGroesse,
                                    const QString& neuTooltip, const QString& zurueckTooltip) {
    NavigationsLeiste n;
    n.leiste = new QWidget;
    n.leiste->setObjectName(QStringLiteral("navigation"));
    n.leiste->setFixedHeight(hoehe);
    auto* knoepfe = new QHBoxLayout(n.leiste);
    knoepfe->setContentsMargins(0, 0, 0, 0);
    knoepfe->setSpacing(0);
    n.neuStart = iconButton(MaterialIcon::fastRewind, iconGroesse, Qt::black, neuTooltip,
                            QStringLiteral("neuStartButton"));
    n.zurueck = iconButton(MaterialIcon::arrowBack, iconGroesse, Qt::black, zurueckTooltip,
                           QStringLiteral("zurueckButton"));
    benennen(n.neuStart, neuTooltip);
    benennen(n.zurueck, zurueckTooltip);
    for (QToolButton* knopf : {n.neuStart, n.zurueck}) {
        knopf->setFixedSize(knopfGroesse);
        knoepfe->addWidget(knopf);
    }
    knoepfe->addStretch(1);
    return n;
}

TitelLeiste titelLeiste(const QString& titel, double groesse, bool zentriert) {
    TitelLeiste t;
    t.leiste = new QWidget;
    t.leiste->setObjectName(QStringLiteral("titelLeiste"));
    t.leiste->setFixedHeight(60);
    // Every screen's title bar has the program's amber.
    t.leiste->setAttribute(Qt::WA_StyledBackground);
    t.leiste->setStyleSheet(QStringLiteral("#titelLeiste { background: #FFC107; }"));
    auto* zeile = new QHBoxLayout(t.leiste);
    zeile->setContentsMargins(8, 0, 8, 0);
    t.links = new QHBoxLayout;
    t.rechts = new QHBoxLayout;
    t.titel = textLabel(titel, groesse, true, Qt::black,
                        (zentriert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    t.titel->setObjectName(QStringLiteral("titel"));
    zeile->addLayout(t.links);
    zeile->addWidget(t.titel, 1);
    zeile->addLayout(t.rechts);
    return t;
}

} // namespace Ui

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

namespace Ui {

void schliessenBenennen(QToolButton* knopf, bool zumRegister, int sprache) {
    if (!zumRegister) {
        benennen(knopf, sprache == 0 ? u"Programm beenden"_s : u"exit program"_s);
        return;
    }
    const QString name = sprache == 0 ? u"Zurück zum Register"_s : u"back to the register"_s;
    knopf->setToolTip(name);
    benennen(knopf, name,
             sprache == 0 ? u"schließt den Posten und zeigt wieder das Register"_s
                          : u"closes the item and shows the register again"_s);
}

void benennen(QWidget* w, const QString& name, const QString& beschreibung) {
    w->setAccessibleName(name);
    w->setAccessibleDescription(beschreibung);
}

namespace {

// A clickable surface is a button to a screen reader, with the press action.
class FlaecheZugang : public QAccessibleWidget {
public:
    explicit FlaecheZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Button) {}
    QStringList actionNames() const override {
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& aktion) override {
        if (aktion == pressAction())
            static_cast<Flaeche*>(widget())->druecken();
        else
            QAccessibleWidget::doAction(aktion);
    }
};

QAccessibleInterface* flaecheFabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("Ui::Flaeche") && objekt && objekt->isWidgetType())
        return new FlaecheZugang(static_cast<QWidget*>(objekt));
    return nullptr;
}

} // namespace

void fokusRingZeichnen(QPainter& painter, const QRect& rechteck, int radius) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(fokusFarbe, 2.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rechteck).adjusted(1.5, 1.5, -1.5, -1.5), radius, radius);
    painter.restore();
}

Knopf::Knopf(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::TabFocus);
}

void Knopf::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        fokusRingZeichnen(painter, rect());
    }
}

void Knopf::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

ScrollBereich::ScrollBereich(QWidget* parent) : QScrollArea(parent) {
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Reached through the controls it holds; only a text to read takes the focus itself.
    setFocusPolicy(Qt::NoFocus);
}

void ScrollBereich::setLesbarMitTastatur() {
    setFocusPolicy(Qt::TabFocus);
    setViewportMargins(3, 3, 3, 3);
}

bool ScrollBereich::event(QEvent* event) {
    // The area paints its own edge in event(), not through paintEvent() (that one serves the
    // viewport): the focus mark goes on top of it, in the edge the viewport leaves free.
    const bool ergebnis = QScrollArea::event(event);
    if (event->type() == QEvent::Paint && hasFocus()) {
        QPainter painter(this);
        fokusRingZeichnen(painter, rect(), 2);
    }
    return ergebnis;
}

void ScrollBereich::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    update();
}

void ScrollBereich::focusOutEvent(QFocusEvent* event) {
    QScrollArea::focusOutEvent(event);
    update();
}

bool ScrollBereich::viewportEvent(QEvent* event) {
    // The viewport changed its width (the scroll bar came or went): let the area size its content
    // for the new width.
    if (event->type() == QEvent::Resize && widget() && widget()->width() != viewport()->width())
        QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
    return QScrollArea::viewportEvent(event);
}

SpaltenTraeger::SpaltenTraeger(QWidget* spalte, int breite, bool hoechstens, Qt::Alignment ausrichtung,
                               QWidget* parent)
    : QWidget(parent), m_spalte(spalte), m_breite(qMax(1, breite)), m_hoechstens(hoechstens),
      m_ausrichtung(ausrichtung) {
    m_spalte->setParent(this);
    if (m_hoechstens)
        m_spalte->setMaximumWidth(m_breite);
    else
        m_spalte->setFixedWidth(m_breite);
    QSizePolicy politik(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politik.setHeightForWidth(true);
    setSizePolicy(politik);
}

int SpaltenTraeger::spaltenBreite(int platz) const {
    return m_hoechstens ? qMax(1, qMin(platz, m_breite)) : m_breite;
}

int SpaltenTraeger::heightForWidth(int breite) const {
    const int b = spaltenBreite(breite);
    return m_spalte->hasHeightForWidth() ? m_spalte->heightForWidth(b) : m_spalte->sizeHint().height();
}

QSize SpaltenTraeger::sizeHint() const {
    return {m_hoechstens ? qMin(m_breite, m_spalte->sizeHint().width()) : m_breite, heightForWidth(m_breite)};
}

QSize SpaltenTraeger::minimumSizeHint() const {
    // Narrower than the column's longest word only where the column has a fixed width.
    return {m_hoechstens ? qMin(m_breite, m_spalte->minimumSizeHint().width()) : m_breite, 0};
}

bool SpaltenTraeger::event(QEvent* event) {
    // The column's content changed: its height for the width may have changed too.
    if (event->type() == QEvent::LayoutRequest) {
        updateGeometry();
        anordnen();
    }
    return QWidget::event(event);
}

void SpaltenTraeger::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    anordnen();
}

void SpaltenTraeger::anordnen() {
    const int b = spaltenBreite(width());
    int x = 0;
    if (m_ausrichtung & Qt::AlignHCenter)
        x = (width() - b) / 2;
    else if (m_ausrichtung & Qt::AlignRight)
        x = width() - b;
    m_spalte->setGeometry(qMax(0, x), 0, b, qMax(height(), heightForWidth(width())));
}

Flaeche::Flaeche(const QString& objectName, QWidget* parent) : QFrame(parent) {
    setObjectName(objectName);
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a mouse press does not leave a focus mark behind.
    setFocusPolicy(Qt::TabFocus);
    static const bool fabrik = [] {
        QAccessible::installFactory(flaecheFabrik);
        return true;
    }();
    Q_UNUSED(fabrik);
}

void Flaeche::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    if (hasFocus()) {
        QPainter painter(this);
        fokusRingZeichnen(painter, rect(), 8);
    }
}

void Flaeche::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_gedrueckt = true;
    QFrame::mousePressEvent(event);
}

void Flaeche::mouseReleaseEvent(QMouseEvent* event) {
    const bool klick =
        m_gedrueckt && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_gedrueckt = false;
    if (klick)
        emit clicked();
    else
        QFrame::mouseReleaseEvent(event);
}

void Flaeche::keyPressEvent(QKeyEvent* event) {
    const bool druecken =
        event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // A held key must not answer one question after the other.
    if (druecken && event->isAutoRepeat())
        return;
    if (druecken)
        emit clicked();
    else
        QFrame::keyPressEvent(event);
}

} // namespace Ui
