#include "fluid/fluid_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

#include "app/sprach_text.h"
#include "fluid/fluid_einstufung.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

std::optional<double> zahl(const QString& text) {
    QString s = text.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double w = s.toDouble(&ok);
    if (!ok || !std::isfinite(w) || w < -273.15 || w > 10000)
        return std::nullopt;
    return w;
}

} // namespace

FluidDialog::FluidDialog(int sprache, const FluidListe& liste, QWidget* parent)
    : QDialog(parent), m_sprache(sprache), m_fluide(liste.eintraege) {
    setObjectName(u"FluidDialog"_s);
    setWindowTitle(sprachText(sprache, u"Fluid wählen"_s, u"Choose fluid"_s));
    auto* spalte = new QVBoxLayout(this);

    auto* tsZeile = new QFormLayout;
    m_ts = new QLineEdit(this);
    m_ts->setObjectName(u"ts"_s);
    m_ts->setPlaceholderText(u"°C"_s);
    m_ts->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(m_ts, &QLineEdit::textChanged, this, [this] { neuBerechnen(); });
    tsZeile->addRow(sprachText(sprache, u"maximal zulässige Temperatur TS (°C)"_s,
                               u"maximum allowable temperature TS (°C)"_s),
                    m_ts);
    spalte->addLayout(tsZeile);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(u"modus"_s);
    // The list.
    auto* listenSeite = new QWidget;
    auto* ls = new QVBoxLayout(listenSeite);
    m_suche = new QLineEdit(listenSeite);
    m_suche->setObjectName(u"suche"_s);
    m_suche->setPlaceholderText(
        sprachText(sprache, u"Name, Synonym, CAS-Nr. oder R-Nummer"_s, u"name, synonym, CAS or R-number"_s));
    m_suche->setClearButtonEnabled(true);
    connect(m_suche, &QLineEdit::textChanged, this, [this] { filtern(); });
    // Down in the search field goes on into the list.
    m_suche->installEventFilter(this);
    ls->addWidget(m_suche);
    m_liste = new QListWidget(listenSeite);
    m_liste->setObjectName(u"fluidListe"_s);
    for (const FluidEintrag& f : std::as_const(m_fluide)) {
        QString text = f.name(sprache);
        if (!f.rNummer.isEmpty() && !text.contains(f.rNummer))
            text += u" · "_s + f.rNummer;
        if (!f.cas.isEmpty())
            text += u" · CAS "_s + f.cas;
        if (f.eigeneListe)
            text += sprachText(sprache, u" · eigene Liste"_s, u" · own list"_s);
        auto* eintrag = new QListWidgetItem(text, m_liste);
        eintrag->setData(Qt::UserRole, f.id);
    }
    connect(m_liste, &QListWidget::currentRowChanged, this, [this] { neuBerechnen(); });
    connect(m_liste, &QListWidget::itemDoubleClicked, this, [this] {
        if (m_ok->isEnabled())
            accept();
    });
    ls->addWidget(m_liste, 1);
    m_listenFehler = Ui::textLabel(QString(), 11, false, Ui::rot);
    m_listenFehler->setObjectName(u"listenFehler"_s);
    m_listenFehler->setWordWrap(true);
    QStringList fehler;
    for (const FluidZeilenFehler& z : liste.fehler)
        fehler.append(sprachText(sprache, u"eigene Fluidliste, Zeile %1 übersprungen: %2"_s,
                                 u"own fluid list, line %1 skipped: %2"_s)
                          .arg(z.zeile)
                          .arg(z.grund));
    m_listenFehler->setText(fehler.join(u"\n"_s));
    m_listenFehler->setVisible(!fehler.isEmpty());
    ls->addWidget(m_listenFehler);
    m_tabs->addTab(listenSeite, sprachText(sprache, u"Fluidliste"_s, u"fluid list"_s));

    // The H-statements of a safety data sheet.
    auto* hSeite = new QWidget;
    auto* hs = new QVBoxLayout(hSeite);
    hs->addWidget(
        Ui::textLabel(sprachText(sprache, u"H-Sätze aus Abschnitt 2 des Sicherheitsdatenblatts ankreuzen:"_s,
                                 u"Tick the H-statements of section 2 of the safety data sheet:"_s),
                      11));
    auto* rollen = new QScrollArea(hSeite);
    rollen->setWidgetResizable(true);
    rollen->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff); // the texts wrap instead
    auto* kaesten = new QWidget;
    auto* kl = new QVBoxLayout(kaesten);
    kl->setSpacing(2);
    for (const QString& h : FluidEinstufung::bekannteHinweise()) {
        // The box carries the code; its text beside it wraps, so a long one (H231) is not cut. A click
        // on the text ticks the box as a click on the box's own text does.
        const QString text = FluidEinstufung::hinweisText(h).in(sprache);
        auto* zeile = new QHBoxLayout;
        zeile->setContentsMargins(0, 0, 0, 0);
        auto* k = new QCheckBox(h, kaesten);
        k->setObjectName(u"h_"_s + h);
        k->setProperty("hinweis", h);
        k->setAccessibleName(h + u"  "_s + text);
        connect(k, &QCheckBox::toggled, this, [this] { neuBerechnen(); });
        auto* beschreibung = new QLabel(text, kaesten);
        beschreibung->setObjectName(u"hText_"_s + h);
        beschreibung->setWordWrap(true);
        beschreibung->setMinimumWidth(1);
        beschreibung->installEventFilter(this);
        beschreibung->setProperty("kasten", QVariant::fromValue(static_cast<QObject*>(k)));
        zeile->addWidget(k, 0, Qt::AlignTop);
        zeile->addWidget(beschreibung, 1);
        kl->addLayout(zeile);
        m_hinweise.append(k);
    }
    rollen->setWidget(kaesten);
    hs->addWidget(rollen, 1);
    auto* hForm = new QFormLayout;
    m_flammpunkt = new QLineEdit(hSeite);
    m_flammpunkt->setObjectName(u"flammpunkt"_s);
    m_flammpunkt->setPlaceholderText(u"°C"_s);
    connect(m_flammpunkt, &QLineEdit::textChanged, this, [this] { neuBerechnen(); });
    m_ohneFlammpunkt = new QCheckBox(
        sprachText(sprache, u"kein Flammpunkt (z. B. wässrig)"_s, u"no flash point (e.g. aqueous)"_s),
        hSeite);
    m_ohneFlammpunkt->setObjectName(u"ohneFlammpunkt"_s);
    connect(m_ohneFlammpunkt, &QCheckBox::toggled, this, [this] { neuBerechnen(); });
    m_t1513 = new QLineEdit(hSeite);
    m_t1513->setObjectName(u"t1513"_s);
    m_t1513->setPlaceholderText(u"°C"_s);
    connect(m_t1513, &QLineEdit::textChanged, this, [this] { neuBerechnen(); });
    hForm->addRow(sprachText(sprache, u"Flammpunkt (°C)"_s, u"flash point (°C)"_s), m_flammpunkt);
    hForm->addRow(QString(), m_ohneFlammpunkt);
    hForm->addRow(sprachText(sprache, u"Temperatur bei 1,513 bar abs. Dampfdruck (°C)"_s,
                             u"temperature at 1.513 bar abs. vapour pressure (°C)"_s),
                  m_t1513);
    hs->addLayout(hForm);
    m_tabs->addTab(hSeite, sprachText(sprache, u"H-Sätze"_s, u"H-statements"_s));
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] { neuBerechnen(); });
    spalte->addWidget(m_tabs, 1);

    m_ergebnis = new QLabel(this);
    m_ergebnis->setObjectName(u"ergebnis"_s);
    m_ergebnis->setWordWrap(true);
    m_ergebnis->setTextFormat(Qt::PlainText);
    m_ergebnis->setFont(Ui::schrift(11));
    m_ergebnis->setMinimumHeight(120);
    m_ergebnis->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    spalte->addWidget(m_ergebnis);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_ok = knoepfe->button(QDialogButtonBox::Ok);
    m_ok->setObjectName(u"uebernehmen"_s);
    m_ok->setText(sprachText(sprache, u"Antworten vorschlagen"_s, u"Suggest the answers"_s));
    knoepfe->button(QDialogButtonBox::Cancel)->setText(sprachText(sprache, u"Abbrechen"_s, u"Cancel"_s));
    knoepfe->button(QDialogButtonBox::Cancel)->setObjectName(u"abbrechen"_s);
    connect(knoepfe, &QDialogButtonBox::accepted, this, [this] {
        if (m_ok->isEnabled())
            accept();
    });
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    spalte->addWidget(knoepfe);
    resize(620, 720);
    neuBerechnen();
}

bool FluidDialog::eventFilter(QObject* ziel, QEvent* event) {
    if (ziel == m_suche && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down && sichtbareFluide() > 0) {
        // Into the list, at the fluid chosen or else the first one shown.
        const int jetzt = m_liste->currentRow();
        if (jetzt < 0 || m_liste->item(jetzt)->isHidden()) {
            for (int i = 0; i < m_liste->count(); ++i)
                if (!m_liste->item(i)->isHidden()) {
                    m_liste->setCurrentRow(i);
                    break;
                }
        }
        m_liste->setFocus(Qt::TabFocusReason);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        if (auto* k = qobject_cast<QCheckBox*>(ziel->property("kasten").value<QObject*>())) {
            k->toggle();
            k->setFocus(Qt::MouseFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(ziel, event);
}

void FluidDialog::filtern() {
    const QString text = m_suche->text();
    for (int i = 0; i < m_liste->count(); ++i)
        m_liste->item(i)->setHidden(!FluidListen::passt(m_fluide.at(i), text));
    // A single match is chosen at once; so is the one fluid the text names exactly ("Wasser"),
    // while the others that contain it stay in view.
    const QList<FluidEintrag> genau = FluidListen::genaueTreffer(m_fluide, text);
    if (sichtbareFluide() == 1 || genau.size() == 1)
        for (int i = 0; i < m_liste->count(); ++i)
            if (!m_liste->item(i)->isHidden() && (genau.size() != 1 || m_fluide.at(i).id == genau.first().id))
                m_liste->setCurrentRow(i);
    neuBerechnen();
}

int FluidDialog::sichtbareFluide() const {
    int n = 0;
    for (int i = 0; i < m_liste->count(); ++i)
        n += m_liste->item(i)->isHidden() ? 0 : 1;
    return n;
}

std::optional<FluidEintrag> FluidDialog::gewaehlt() const {
    if (m_tabs->currentIndex() == 1) {
        QStringList h;
        for (QCheckBox* k : m_hinweise)
            if (k->isChecked())
                h.append(k->property("hinweis").toString());
        return FluidEinstufung::ausHinweisen(h, zahl(m_flammpunkt->text()), m_ohneFlammpunkt->isChecked(),
                                             zahl(m_t1513->text()));
    }
    const int zeile = m_liste->currentRow();
    if (zeile < 0 || zeile >= m_fluide.size() || m_liste->item(zeile)->isHidden())
        return std::nullopt;
    return m_fluide.at(zeile);
}

void FluidDialog::neuBerechnen() {
    m_flammpunkt->setEnabled(!m_ohneFlammpunkt->isChecked());
    const std::optional<FluidEintrag> f = gewaehlt();
    const std::optional<double> ts = zahl(m_ts->text());
    const bool tsFalsch = !m_ts->text().trimmed().isEmpty() && !ts;
    if (!f) {
        m_ergebnis->setText(
            sprachText(m_sprache, u"Ein Fluid aus der Liste wählen."_s, u"Choose a fluid from the list."_s));
        m_ok->setEnabled(false);
        return;
    }
    const FluidAbleitung a = FluidEinstufung::leite(*f, ts);
    QString text = f->name(m_sprache) + u"\n"_s;
    QStringList klassen;
    for (const Gefahrenklasse& k : f->klassen)
        klassen.append((k.klasse.isEmpty() ? QString() : k.klasse + u" "_s) + k.hinweis);
    if (!klassen.isEmpty())
        text += klassen.join(u", "_s) + u"\n"_s;
    text += sprachText(m_sprache, u"Quelle: "_s, u"source: "_s) + a.quelle.in(m_sprache) + u"\n"_s;
    if (tsFalsch)
        text += sprachText(m_sprache, u"TS ist keine Temperatur.\n"_s, u"TS is not a temperature.\n"_s);
    for (const FluidGrund& g : a.gruende())
        text += u"• "_s + g.in(m_sprache) + u"\n"_s;
    text += sprachText(
        m_sprache,
        u"Die Antworten werden vorgeschlagen und bleiben Ihre Wahl. Die Einstufung ist mit dem "
        u"Sicherheitsdatenblatt des Lieferanten zu prüfen."_s,
        u"The answers are suggested and stay your choice. The classification must be checked against the "
        u"supplier's safety data sheet."_s);
    m_ergebnis->setText(text);
    m_ok->setEnabled(!tsFalsch);
    m_vorschlag = FluidVorschlag::aus(*f, a, ts);
}

void FluidDialog::suche(const QString& text) {
    m_tabs->setCurrentIndex(0);
    m_suche->setText(text);
}

void FluidDialog::waehle(const QString& id) {
    m_tabs->setCurrentIndex(0);
    for (int i = 0; i < m_fluide.size(); ++i)
        if (m_fluide.at(i).id == id)
            m_liste->setCurrentRow(i);
}

void FluidDialog::setzeTs(const QString& text) {
    m_ts->setText(text);
}

void FluidDialog::hSatzModus(const QStringList& hinweise, const QString& flammpunkt) {
    m_tabs->setCurrentIndex(1);
    for (QCheckBox* k : m_hinweise)
        k->setChecked(hinweise.contains(k->property("hinweis").toString()));
    m_flammpunkt->setText(flammpunkt);
}
