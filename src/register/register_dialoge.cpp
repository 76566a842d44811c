#include "register/register_dialoge.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/sprach_text.h"

using namespace Qt::StringLiterals;

namespace {

const QString amber = u"QLineEdit { background: #FFC107; }"_s;

QDialogButtonBox* knoepfe(QDialog* d, int sprache, const QString& ok) {
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, d);
    box->button(QDialogButtonBox::Ok)->setText(ok);
    box->button(QDialogButtonBox::Ok)->setObjectName(u"okButton"_s);
    box->button(QDialogButtonBox::Cancel)->setText(sprachText(sprache, u"abbrechen"_s, u"cancel"_s));
    box->button(QDialogButtonBox::Cancel)->setObjectName(u"abbrechenButton"_s);
    QObject::connect(box, &QDialogButtonBox::accepted, d, &QDialog::accept);
    QObject::connect(box, &QDialogButtonBox::rejected, d, &QDialog::reject);
    return box;
}

// The red line under a form that says why an entry was refused; hidden until then.
QLabel* meldungsZeile(QDialog* d, const QString& name) {
    auto* meldung = new QLabel(d);
    meldung->setObjectName(name);
    meldung->setWordWrap(true);
    meldung->setStyleSheet(u"QLabel { color: #C62828; }"_s);
    meldung->hide();
    return meldung;
}

} // namespace

PruefungErfassenDialog::PruefungErfassenDialog(int sprache, const QString& posten,
                                               const QList<Pruefplan::Pruefung>& arten,
                                               const QMap<int, int>& faellig, bool mehrere, QWidget* parent)
    : QDialog(parent), m_sprache(sprache), m_mehrere(mehrere), m_arten(arten), m_faellig(faellig) {
    setObjectName(u"pruefungErfassenDialog"_s);
    setWindowTitle(sprachText(sprache, u"Prüfung erfassen"_s, u"Record examination"_s));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(posten, this);
    kopf->setObjectName(u"erfassenPosten"_s);
    kopf->setWordWrap(true);
    layout->addWidget(kopf);
    auto* form = new QFormLayout;
    m_art = new QComboBox(this);
    m_art->setObjectName(u"erfassenArt"_s);
    for (const Pruefplan::Pruefung p : arten)
        m_art->addItem(Pruefplan::name(p, sprache));
    form->addRow(sprachText(sprache, u"Prüfung"_s, u"Examination"_s), m_art);
    m_durchgefuehrt = new QLineEdit(Pruefplan::monatAnzeige(Pruefplan::aktuellerMonat()), this);
    m_durchgefuehrt->setObjectName(u"erfassenDurchgefuehrt"_s);
    m_durchgefuehrt->setToolTip(Pruefplan::akzeptierteFormen(m_sprache));
    form->addRow(sprachText(sprache, u"durchgeführt im Monat"_s, u"performed in month"_s), m_durchgefuehrt);
    m_faelligFeld = new QLineEdit(this);
    m_faelligFeld->setObjectName(u"erfassenFaellig"_s);
    m_faelligFeld->setToolTip(Pruefplan::akzeptierteFormen(m_sprache));
    if (mehrere) {
        auto* hinweis = new QLabel(sprachText(sprache, u"der nächste Fälligkeitsmonat jedes Postens"_s,
                                              u"each item's next due month"_s),
                                   this);
        form->addRow(sprachText(sprache, u"erfüllt die Fälligkeit"_s, u"fulfils the due month"_s), hinweis);
        m_faelligFeld->hide();
    } else {
        form->addRow(sprachText(sprache, u"erfüllt die Fälligkeit"_s, u"fulfils the due month"_s),
                     m_faelligFeld);
    }
    m_bescheinigung = new QLineEdit(this);
    m_bescheinigung->setObjectName(u"erfassenBescheinigung"_s);
    m_bescheinigung->setPlaceholderText(sprachText(sprache, u"optional"_s, u"optional"_s));
    form->addRow(sprachText(sprache, u"Bescheinigung"_s, u"Certificate reference"_s), m_bescheinigung);
    m_pruefer = new QLineEdit(this);
    m_pruefer->setObjectName(u"erfassenPruefer"_s);
    m_pruefer->setPlaceholderText(sprachText(sprache, u"optional"_s, u"optional"_s));
    form->addRow(sprachText(sprache, u"Prüfer (Name)"_s, u"Examiner (name)"_s), m_pruefer);
    layout->addLayout(form);
    m_meldung = meldungsZeile(this, u"erfassenMeldung"_s);
    layout->addWidget(m_meldung);
    layout->addWidget(knoepfe(this, sprache, sprachText(sprache, u"erfassen"_s, u"record"_s)));
    // The examination falling due first is the one most likely just performed.
    int erste = 0;
    for (qsizetype i = 0; i < arten.size(); ++i)
        if (faellig.contains(int(arten.at(i))) &&
            (!faellig.contains(int(arten.at(erste))) ||
             faellig.value(int(arten.at(i))) < faellig.value(int(arten.at(erste)))))
            erste = int(i);
    m_art->setCurrentIndex(erste);
    connect(m_art, &QComboBox::currentIndexChanged, this, [this] { faelligVorschlagen(); });
    faelligVorschlagen();
}

void PruefungErfassenDialog::faelligVorschlagen() {
    const auto it = m_faellig.constFind(int(pruefung()));
    m_faelligFeld->setText(it != m_faellig.cend() ? Pruefplan::monatAnzeige(*it) : QString());
}

Pruefplan::Pruefung PruefungErfassenDialog::pruefung() const {
    return m_arten.value(qMax(0, m_art->currentIndex()), Pruefplan::Pruefung::aeussere);
}

int PruefungErfassenDialog::durchgefuehrt() const {
    return Pruefplan::leseMonat(m_durchgefuehrt->text()).value_or(0);
}

std::optional<int> PruefungErfassenDialog::faellig() const {
    if (m_mehrere)
        return std::nullopt;
    return Pruefplan::leseMonat(m_faelligFeld->text());
}

PruefungErfassen::Vermerk PruefungErfassenDialog::vermerk() const {
    return {m_bescheinigung->text().trimmed(), m_pruefer->text().trimmed()};
}

bool PruefungErfassenDialog::pruefen() {
    QStringList gruende;
    const auto monat = Pruefplan::leseMonat(m_durchgefuehrt->text());
    m_durchgefuehrt->setStyleSheet(monat ? QString() : amber);
    if (!monat)
        gruende.append(
            sprachText(m_sprache, u"Durchgeführt: kein Monat (%1)"_s, u"Performed: not a month (%1)"_s)
                .arg(Pruefplan::akzeptierteFormen(m_sprache)));
    else if (*monat > Pruefplan::aktuellerMonat()) {
        m_durchgefuehrt->setStyleSheet(amber);
        gruende.append(sprachText(m_sprache, u"Durchgeführt: %1 liegt in der Zukunft"_s,
                                  u"Performed: %1 is in the future"_s)
                           .arg(Pruefplan::monatAnzeige(*monat)));
    }
    if (!m_mehrere) {
        const auto f = Pruefplan::leseMonat(m_faelligFeld->text());
        m_faelligFeld->setStyleSheet(f ? QString() : amber);
        if (!f)
            gruende.append(
                sprachText(m_sprache, u"Fälligkeit: kein Monat (%1)"_s, u"Due month: not a month (%1)"_s)
                    .arg(Pruefplan::akzeptierteFormen(m_sprache)));
    }
    if (m_arten.isEmpty())
        gruende.append(sprachText(m_sprache,
                                  u"Für diesen Posten ist keine wiederkehrende Prüfung vorgesehen."_s,
                                  u"This item has no recurring examination."_s));
    m_meldung->setText(gruende.join(u"\n"_s));
    m_meldung->setVisible(!gruende.isEmpty());
    return gruende.isEmpty();
}

void PruefungErfassenDialog::accept() {
    if (pruefen())
        QDialog::accept();
}

TermineBearbeitenDialog::TermineBearbeitenDialog(int sprache, const QString& posten,
                                                 const QList<Feld>& felder, QWidget* parent)
    : QDialog(parent), m_sprache(sprache), m_felder(felder) {
    setObjectName(u"termineBearbeitenDialog"_s);
    setWindowTitle(sprachText(sprache, u"Termine bearbeiten"_s, u"Edit dates"_s));
    auto* layout = new QVBoxLayout(this);
    auto* kopf = new QLabel(posten, this);
    kopf->setWordWrap(true);
    layout->addWidget(kopf);
    auto* form = new QFormLayout;
    for (const Feld& f : felder) {
        auto* spalte = new QVBoxLayout;
        spalte->setContentsMargins(0, 0, 0, 0);
        if (f.art == Feld::Art::janein) {
            // A choice in the window's language; the cell gets the column's yes/no (or ja/nein).
            auto* wahl = new QComboBox(this);
            wahl->setObjectName(u"termin_"_s + f.spalte);
            wahl->addItem(sprachText(sprache, u"keine Angabe"_s, u"not stated"_s));
            wahl->addItem(sprachText(sprache, u"ja"_s, u"yes"_s));
            wahl->addItem(sprachText(sprache, u"nein"_s, u"no"_s));
            const std::optional<bool> bisher = jaNein(f.wert);
            if (f.wert.trimmed().isEmpty())
                wahl->setCurrentIndex(0);
            else if (bisher)
                wahl->setCurrentIndex(*bisher ? 1 : 2);
            else {
                // What the register holds stays a choice, so nothing is lost unasked.
                wahl->addItem(sprachText(sprache, u"„%1“ (so im Register)"_s, u"'%1' (as in the register)"_s)
                                  .arg(f.wert.trimmed()));
                wahl->setCurrentIndex(3);
            }
            wahl->setToolTip(sprachText(sprache, u"ja oder nein; leer: keine Angabe"_s,
                                        u"yes or no; empty: not stated"_s));
            spalte->addWidget(wahl);
            m_eingaben.append(nullptr);
            m_wahlen.append(wahl);
        } else {
            auto* e = new QLineEdit(f.wert, this);
            e->setObjectName(u"termin_"_s + f.spalte);
            if (f.art == Feld::Art::monat)
                e->setToolTip(Pruefplan::akzeptierteFormen(sprache));
            spalte->addWidget(e);
            m_eingaben.append(e);
            m_wahlen.append(nullptr);
        }
        auto* grund = new QLabel(this);
        grund->setStyleSheet(u"QLabel { color: #C62828; }"_s);
        grund->setWordWrap(true);
        grund->hide();
        spalte->addWidget(grund);
        form->addRow(f.bezeichnung, spalte);
        m_gruende.append(grund);
    }
    layout->addLayout(form);
    layout->addWidget(knoepfe(this, sprache, sprachText(sprache, u"übernehmen"_s, u"apply"_s)));
}

std::optional<bool> TermineBearbeitenDialog::jaNein(const QString& text) {
    const QString t = text.trimmed().toLower();
    if (t == u"yes"_s || t == u"ja"_s)
        return true;
    if (t == u"no"_s || t == u"nein"_s)
        return false;
    return std::nullopt;
}

QString TermineBearbeitenDialog::text(qsizetype i) const {
    const Feld& f = m_felder.at(i);
    const QComboBox* wahl = m_wahlen.at(i);
    if (!wahl)
        return m_eingaben.at(i)->text().trimmed();
    const int gewaehlt = wahl->currentIndex();
    if (gewaehlt == 0)
        return QString();
    if (gewaehlt == 3)
        return f.wert.trimmed();
    // Unchanged, the cell keeps its own spelling; a new answer follows the cell's language.
    const bool ja = gewaehlt == 1;
    if (jaNein(f.wert) == std::optional<bool>(ja))
        return f.wert.trimmed();
    const QString bisher = f.wert.trimmed().toLower();
    const bool deutsch = bisher == u"ja"_s || bisher == u"nein"_s;
    return deutsch ? (ja ? u"ja"_s : u"nein"_s) : (ja ? u"yes"_s : u"no"_s);
}

QList<std::pair<QString, QString>> TermineBearbeitenDialog::werte() const {
    QList<std::pair<QString, QString>> w;
    for (qsizetype i = 0; i < m_felder.size(); ++i)
        w.append({m_felder.at(i).spalte, text(i)});
    return w;
}

bool TermineBearbeitenDialog::pruefen() {
    bool gut = true;
    for (qsizetype i = 0; i < m_felder.size(); ++i) {
        const Feld& f = m_felder.at(i);
        const QString text = this->text(i);
        QString grund;
        if (!text.isEmpty()) {
            switch (f.art) {
            case Feld::Art::monat:
                if (!Pruefplan::leseMonat(text))
                    grund = sprachText(m_sprache, u"kein Monat (%1)"_s, u"not a month (%1)"_s)
                                .arg(Pruefplan::akzeptierteFormen(m_sprache));
                break;
            case Feld::Art::intervall: {
                bool ok = false;
                const int n = text.toInt(&ok);
                if (!ok || n < 1)
                    grund = sprachText(m_sprache, u"keine Zahl von Monaten (mindestens 1)"_s,
                                       u"not a number of months (at least 1)"_s);
                else if (f.hoechstens > 0 && n > f.hoechstens)
                    grund = sprachText(m_sprache, u"länger als die Höchstfrist von %1 Monaten"_s,
                                       u"longer than the maximum interval of %1 months"_s)
                                .arg(f.hoechstens);
                break;
            }
            case Feld::Art::janein:
                if (!jaNein(text))
                    grund =
                        sprachText(m_sprache, u"bitte ja oder nein wählen"_s, u"please choose yes or no"_s);
                break;
            }
        }
        QWidget* eingabe = m_wahlen.at(i) ? static_cast<QWidget*>(m_wahlen.at(i)) : m_eingaben.at(i);
        eingabe->setStyleSheet(grund.isEmpty() ? QString() : amber);
        m_gruende.at(i)->setText(grund);
        m_gruende.at(i)->setVisible(!grund.isEmpty());
        gut = gut && grund.isEmpty();
    }
    return gut;
}

void TermineBearbeitenDialog::accept() {
    if (pruefen())
        QDialog::accept();
}

PostenHinzufuegenDialog::PostenHinzufuegenDialog(int sprache,
                                                 std::function<QString(const QString& id)> hinzufuegen,
                                                 QWidget* parent)
    : QDialog(parent), m_hinzufuegen(std::move(hinzufuegen)) {
    setObjectName(u"postenHinzufuegenDialog"_s);
    setWindowTitle(sprachText(sprache, u"Zum Register hinzufügen"_s, u"Add to register"_s));
    auto* layout = new QVBoxLayout(this);
    auto* text =
        new QLabel(sprachText(sprache, u"Die Kalkulation wird als neue Zeile an das Register angehängt."_s,
                              u"The calculation is appended to the register as a new line."_s),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* form = new QFormLayout;
    m_id = new QLineEdit(this);
    m_id->setObjectName(u"hinzufuegenId"_s);
    form->addRow(sprachText(sprache, u"Kennung (id)"_s, u"Id"_s), m_id);
    layout->addLayout(form);
    m_meldung = meldungsZeile(this, u"hinzufuegenMeldung"_s);
    layout->addWidget(m_meldung);
    layout->addWidget(knoepfe(this, sprache, sprachText(sprache, u"hinzufügen"_s, u"add"_s)));
    m_id->setFocus();
}

void PostenHinzufuegenDialog::accept() {
    const QString grund = m_hinzufuegen(m_id->text());
    m_id->setStyleSheet(grund.isEmpty() ? QString() : amber);
    m_meldung->setText(grund);
    m_meldung->setVisible(!grund.isEmpty());
    if (grund.isEmpty())
        QDialog::accept();
}
