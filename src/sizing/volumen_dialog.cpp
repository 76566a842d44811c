#include "sizing/volumen_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>
#include <optional>

#include "app/number_format.h"
#include "app/sprach_text.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;
using BehaelterVolumen::BodenArt;

namespace {

// A number as typed: a decimal point or comma; nullopt for anything else.
std::optional<double> zahl(const QString& text) {
    QString s = text.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double w = s.toDouble(&ok);
    if (!ok || !std::isfinite(w))
        return std::nullopt;
    return w;
}

QString liter(double l, int sprache) {
    QString s = formatFixed(l, 2);
    if (sprache == 0)
        s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s + u" l"_s;
}

} // namespace

BehaelterZeichnung::BehaelterZeichnung(QWidget* parent) : QWidget(parent) {
    setObjectName(u"behaelterZeichnung"_s);
    setMinimumHeight(140);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void BehaelterZeichnung::setGeometrie(const BehaelterVolumen::Geometrie& g, bool gueltig) {
    m_g = g;
    m_gueltig = gueltig;
    update();
}

void BehaelterZeichnung::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    if (!m_gueltig) {
        p.setPen(Ui::dunkelgrau);
        p.drawText(rect(), Qt::AlignCenter, u"D, L ?"_s);
        return;
    }
    const double D = m_g.durchmesserMm;
    const double a = D / 2;
    // The contour in mm: x along the axis, y from the axis; the left head runs to negative x.
    QList<QPointF> oben;
    double links = 0;
    double rechts = 0;
    if (m_g.kugel) {
        for (int i = 0; i <= 96; ++i) {
            const double w = std::numbers::pi * i / 96;
            oben.append({-a * std::cos(w), a * std::sin(w)});
        }
        links = -a;
        rechts = a;
    } else {
        const QList<QPointF> p1 = BehaelterVolumen::bodenProfil(m_g.boden1, D);
        const QList<QPointF> p2 = BehaelterVolumen::bodenProfil(m_g.boden2, D);
        for (auto it = p1.crbegin(); it != p1.crend(); ++it)
            oben.append({-it->x(), it->y()});
        for (const QPointF& q : p2)
            oben.append({m_g.laengeMm + q.x(), q.y()});
        links = -BehaelterVolumen::bodenTiefe(m_g.boden1, D);
        rechts = m_g.laengeMm + BehaelterVolumen::bodenTiefe(m_g.boden2, D);
    }
    const double breiteMm = rechts - links;
    const QRectF flaeche = QRectF(rect()).adjusted(36, 18, -16, -30);
    const double massstab = std::min(flaeche.width() / breiteMm, flaeche.height() / D);
    const QPointF mitte(flaeche.center().x() - (links + rechts) / 2 * massstab, flaeche.center().y());
    const auto punkt = [&](double x, double y) {
        return QPointF(mitte.x() + x * massstab, mitte.y() - y * massstab);
    };
    QPainterPath pfad;
    pfad.moveTo(punkt(oben.first().x(), 0));
    for (const QPointF& q : oben)
        pfad.lineTo(punkt(q.x(), q.y()));
    pfad.lineTo(punkt(oben.last().x(), 0));
    for (auto it = oben.crbegin(); it != oben.crend(); ++it)
        pfad.lineTo(punkt(it->x(), -it->y()));
    pfad.closeSubpath();
    p.setBrush(Ui::hellblau);
    p.setPen(QPen(Ui::braun, 2));
    p.drawPath(pfad);
    // The tangent lines and the axis.
    p.setPen(QPen(Ui::dunkelgrau, 1, Qt::DashLine));
    p.drawLine(punkt(links - 0.05 * breiteMm, 0), punkt(rechts + 0.05 * breiteMm, 0));
    if (!m_g.kugel) {
        p.drawLine(punkt(0, a), punkt(0, -a));
        p.drawLine(punkt(m_g.laengeMm, a), punkt(m_g.laengeMm, -a));
    }
    // Dimensions: D on the left, L below.
    p.setPen(QPen(Qt::black, 1));
    const QPointF d1 = punkt(0, a), d2 = punkt(0, -a);
    p.drawLine(d1, d2);
    p.drawText(QRectF(d1.x() + 4, (d1.y() + d2.y()) / 2 - 10, 40, 20), Qt::AlignLeft | Qt::AlignVCenter,
               u"D"_s);
    if (!m_g.kugel) {
        const double yL = flaeche.bottom() + 14;
        const QPointF l1(punkt(0, 0).x(), yL), l2(punkt(m_g.laengeMm, 0).x(), yL);
        p.drawLine(l1, l2);
        p.drawLine(l1 + QPointF(0, -5), l1 + QPointF(0, 5));
        p.drawLine(l2 + QPointF(0, -5), l2 + QPointF(0, 5));
        p.drawText(QRectF((l1.x() + l2.x()) / 2 - 20, yL - 16, 40, 14), Qt::AlignCenter, u"L"_s);
    }
}

VolumenDialog::VolumenDialog(int sprache, QWidget* parent) : QDialog(parent), m_sprache(sprache) {
    setObjectName(u"VolumenDialog"_s);
    setWindowTitle(sprachText(sprache, u"V berechnen"_s, u"Calculate V"_s));
    auto* spalte = new QVBoxLayout(this);

    m_zeichnung = new BehaelterZeichnung(this);
    spalte->addWidget(m_zeichnung, 1);

    auto* form = new QFormLayout;
    m_form = new QComboBox(this);
    m_form->setObjectName(u"form"_s);
    m_form->addItem(sprachText(sprache, u"Zylinder mit zwei Böden"_s, u"cylinder with two heads"_s));
    m_form->addItem(sprachText(sprache, u"Kugel"_s, u"sphere"_s));
    form->addRow(sprachText(sprache, u"Form"_s, u"shape"_s), m_form);
    const auto feld = [&](const QString& name) {
        auto* f = new QLineEdit(this);
        f->setObjectName(name);
        f->setAlignment(Qt::AlignRight);
        f->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        connect(f, &QLineEdit::textChanged, this, [this] { neuBerechnen(); });
        return f;
    };
    m_d = feld(u"durchmesser"_s);
    m_l = feld(u"laenge"_s);
    form->addRow(sprachText(sprache, u"Innendurchmesser D (mm)"_s, u"inner diameter D (mm)"_s), m_d);
    form->addRow(sprachText(sprache, u"zylindrische Länge L (mm)"_s, u"cylindrical length L (mm)"_s), m_l);
    for (int i = 0; i < 2; ++i) {
        auto* reihe = new QWidget(this);
        auto* h = new QHBoxLayout(reihe);
        h->setContentsMargins(0, 0, 0, 0);
        m_boden[i] = new QComboBox(reihe);
        m_boden[i]->setObjectName(u"boden%1"_s.arg(i + 1));
        for (BodenArt art : {BodenArt::flach, BodenArt::halbkugel, BodenArt::ellipsoid, BodenArt::kloepper,
                             BodenArt::korbbogen, BodenArt::kegel}) {
            BehaelterVolumen::Boden b;
            b.art = art;
            QString text = BehaelterVolumen::bodenText(b, sprache);
            if (art == BodenArt::kegel)
                text = sprachText(sprache, u"Kegel"_s, u"cone"_s);
            m_boden[i]->addItem(text, int(art));
        }
        m_boden[i]->setCurrentIndex(3);
        m_winkel[i] = feld(u"winkel%1"_s.arg(i + 1));
        m_winkel[i]->setPlaceholderText(sprachText(sprache, u"Halbwinkel °"_s, u"half angle °"_s));
        m_auslass[i] = feld(u"auslass%1"_s.arg(i + 1));
        m_auslass[i]->setPlaceholderText(
            sprachText(sprache, u"Auslass mm (0: spitz)"_s, u"outlet mm (0: point)"_s));
        h->addWidget(m_boden[i], 3);
        h->addWidget(m_winkel[i], 1);
        h->addWidget(m_auslass[i], 1);
        connect(m_boden[i], &QComboBox::currentIndexChanged, this, [this] { neuBerechnen(); });
        form->addRow(sprachText(sprache, u"Boden %1"_s, u"head %1"_s).arg(i + 1), reihe);
    }
    connect(m_form, &QComboBox::currentIndexChanged, this, [this] { neuBerechnen(); });
    spalte->addLayout(form);

    m_teile = new QLabel(this);
    m_teile->setObjectName(u"teile"_s);
    m_teile->setTextFormat(Qt::PlainText);
    m_teile->setFont(Ui::schrift(12));
    spalte->addWidget(m_teile);
    m_fehler = Ui::textLabel(QString(), 12, false, Ui::rot);
    m_fehler->setObjectName(u"fehler"_s);
    spalte->addWidget(m_fehler);
    QLabel* hilfe = Ui::textLabel(
        sprachText(
            sprache,
            u"V ist das Innenvolumen bis zur ersten Verbindung, abzüglich fester Einbauten. Stutzen sind "
            u"selbst "
            u"hinzuzurechnen. L reicht von Tangentenlinie zu Tangentenlinie (zylindrische Borde der Böden "
            u"eingeschlossen); die Radien der DIN-Böden werden vom Innendurchmesser genommen. V wird auf "
            u"0,01 "
            u"l "
            u"aufgerundet übernommen."_s,
            u"V is the internal volume up to the first connection, less permanent internals. Add nozzles "
            u"yourself. L runs from tangent line to tangent line (the straight flanges of the heads "
            u"included); "
            u"the radii of the DIN heads are taken from the inner diameter. V is taken over rounded up to "
            u"0.01 l."_s),
        11, false, Ui::dunkelgrau);
    hilfe->setWordWrap(true);
    hilfe->setObjectName(u"hilfe"_s);
    spalte->addWidget(hilfe);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = knoepfe->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(u"uebernehmen"_s);
    m_ok->setText(sprachText(sprache, u"V übernehmen"_s, u"Take V"_s));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(sprachText(sprache, u"Abbrechen"_s, u"Cancel"_s));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(u"abbrechen"_s);
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        if (m_ok->isEnabled())
            accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    resize(560, 620);
    neuBerechnen();
}

void VolumenDialog::setzeFeld(const QString& name, const QString& text) {
    if (auto* f = findChild<QLineEdit*>(name))
        f->setText(text);
    else if (auto* c = findChild<QComboBox*>(name))
        c->setCurrentIndex(text.toInt());
}

BehaelterVolumen::Geometrie VolumenDialog::geometrie(QString* fehlerFeld) const {
    BehaelterVolumen::Geometrie g;
    g.kugel = m_form->currentIndex() == 1;
    const auto lies = [&](QLineEdit* f, double& ziel, const QString& name, bool leerIstNull) {
        if (leerIstNull && f->text().trimmed().isEmpty()) {
            ziel = 0;
            return;
        }
        const auto w = zahl(f->text());
        if (!w && fehlerFeld->isEmpty())
            *fehlerFeld = name;
        ziel = w.value_or(0);
    };
    lies(m_d, g.durchmesserMm, u"diameter"_s, false);
    if (!g.kugel)
        lies(m_l, g.laengeMm, u"length"_s, false);
    for (int i = 0; i < 2; ++i) {
        BehaelterVolumen::Boden& b = i == 0 ? g.boden1 : g.boden2;
        b.art = BodenArt(m_boden[i]->currentData().toInt());
        if (b.art == BodenArt::kegel) {
            lies(m_winkel[i], b.halbwinkelGrad, u"angle"_s, false);
            lies(m_auslass[i], b.auslassMm, u"outlet"_s, true);
        }
    }
    return g;
}

void VolumenDialog::neuBerechnen() {
    const bool kugel = m_form->currentIndex() == 1;
    m_l->setEnabled(!kugel);
    for (int i = 0; i < 2; ++i) {
        const bool kegel = BodenArt(m_boden[i]->currentData().toInt()) == BodenArt::kegel;
        m_boden[i]->setEnabled(!kugel);
        m_winkel[i]->setVisible(kegel && !kugel);
        m_auslass[i]->setVisible(kegel && !kugel);
    }
    QString feldFehler;
    m_geometrie = geometrie(&feldFehler);
    m_ergebnis = BehaelterVolumen::berechne(m_geometrie);
    if (!feldFehler.isEmpty() && m_ergebnis.fehler.isEmpty())
        m_ergebnis.fehlerFeld = feldFehler;
    const bool gut = feldFehler.isEmpty() && m_ergebnis.fehler.isEmpty();
    m_zeichnung->setGeometrie(m_geometrie, gut);
    m_ok->setEnabled(gut);
    if (!gut) {
        m_teile->clear();
        const QString f = m_ergebnis.fehlerFeld;
        const QString text =
            f == u"diameter"_s ? sprachText(m_sprache, u"Innendurchmesser D: eine Zahl über 0 mm angeben"_s,
                                            u"inner diameter D: give a number above 0 mm"_s)
            : f == u"length"_s ? sprachText(m_sprache, u"zylindrische Länge L: eine Zahl über 0 mm angeben"_s,
                                            u"cylindrical length L: give a number above 0 mm"_s)
            : f == u"angle"_s
                ? sprachText(m_sprache, u"Kegel: der halbe Öffnungswinkel liegt zwischen 0° und 90°"_s,
                             u"cone: the half angle lies between 0° and 90°"_s)
            : f == u"outlet"_s ? sprachText(m_sprache, u"Kegel: der Auslass muss kleiner als D sein"_s,
                                            u"cone: the outlet must be smaller than D"_s)
                               : sprachText(m_sprache, u"Die Maße ergeben kein Volumen."_s,
                                            u"The dimensions give no volume."_s);
        // Nothing typed yet is no fault to point at.
        m_fehler->setText(m_d->text().isEmpty() ? QString() : text);
        m_feldText.clear();
        return;
    }
    m_fehler->clear();
    QString zeilen;
    for (const BehaelterVolumen::Teil& teil : m_ergebnis.teile)
        zeilen += sprachText(m_sprache, teil.deutsch, teil.englisch) + u" = "_s +
                  liter(teil.liter, m_sprache) + u"\n"_s;
    const double feld = BehaelterVolumen::aufgerundet(m_ergebnis.liter);
    zeilen += u"V = "_s + liter(feld, m_sprache);
    m_teile->setText(zeilen);
    m_feldText = formatFixed(feld, 2);
}

QString VolumenDialog::geometrieText(int sprache) const {
    const QString d = QString::number(m_geometrie.durchmesserMm, 'g', 12);
    if (m_geometrie.kugel)
        return sprachText(sprache, u"V aus der Geometrie: Kugel, D = %1 mm"_s,
                          u"V from the geometry: sphere, D = %1 mm"_s)
            .arg(d);
    return sprachText(sprache,
                      u"V aus der Geometrie: D = %1 mm, L = %2 mm, %3 und %4; Stutzen nicht enthalten"_s,
                      u"V from the geometry: D = %1 mm, L = %2 mm, %3 and %4; nozzles not included"_s)
        .arg(d, QString::number(m_geometrie.laengeMm, 'g', 12),
             BehaelterVolumen::bodenText(m_geometrie.boden1, sprache),
             BehaelterVolumen::bodenText(m_geometrie.boden2, sprache));
}
