#include "sizing/size_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include <limits>

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "sizing/sizing_flow.h"
#include "sizing/volumen_dialog.h"
#include "ui/history_panel.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// Applies the input filter to every edit: a typed character goes through it, a pasted text that
// it would change is refused whole (the field keeps its value) and reported.
class ZahlenFilter : public QValidator {
public:
    ZahlenFilter(const QString& anfang, std::function<void(const QString&)> abgelehnt, QObject* parent)
        : QValidator(parent), m_bisher(anfang), m_abgelehnt(std::move(abgelehnt)) {}
    State validate(QString& text, int& pos) const override {
        const SizingFlow::Aenderung a = SizingFlow::aendern(m_bisher, text);
        if (a.abgelehnt) {
            if (m_abgelehnt)
                m_abgelehnt(a.eingefuegt);
            return Invalid;
        }
        if (a.text != text) {
            text = a.text;
            pos = qMin(pos, static_cast<int>(text.size()));
        }
        m_bisher = text;
        return Acceptable;
    }

private:
    mutable QString m_bisher; // the text the field holds
    std::function<void(const QString&)> m_abgelehnt;
};

} // namespace

SizeInput::SizeInput(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"SizeInput"_s);
    // Editing a register line's answers: its sizes stand in the fields (V or DN as the kind now
    // chosen asks), each as the field would take it typed.
    // A value the register refuses stands in its field as the line holds it, marked, with the
    // reason under it.
    if (const RegisterAngaben::Vorgabe* v = ctx.nav.registerVorgabe()) {
        const bool rohr = ctx.state.listenFeld.value(1, CalculationState::nichtBeantwortet) == 2;
        const SizingFlow::Texte t = SizingFlow::texte(ctx.state);
        const auto uebernehmen = [&](const QString& spalte, const QString& text, QString& feld, bool& invalid,
                                     QString& meldung) {
            if (const RegisterAngaben::Vorgabe::Abgelehnt* a = v->abgelehntIn(spalte)) {
                feld = a->text;
                invalid = true;
                meldung = t.imRegister.arg(a->grund);
            } else {
                feld = SizingFlow::filtern(text);
            }
        };
        uebernehmen(u"ps"_s, v->antworten.psText, pressureController, pressureInvalid, m_druckMeldung);
        uebernehmen(rohr ? u"dn"_s : u"volume"_s, rohr ? v->antworten.dnText : v->antworten.volumenText,
                    volumeController, volumeInvalid, m_volumenMeldung);
        pressureValue = SizingFlow::wert(SizingFlow::filtern(pressureController));
        volumeValue = SizingFlow::wert(SizingFlow::filtern(volumeController));
        if (ctx.state.mitBetrSichV)
            uebernehmen(u"pb"_s, v->antworten.pbText, pbController, pbInvalid, m_pbMeldung);
    }
}

void SizeInput::_markieren(QLineEdit* feld, bool invalid) {
    if (!feld)
        return;
    // Amber marks a missing value; otherwise light grey (12 % black).
    feld->setStyleSheet(invalid
                            ? u"QLineEdit { background: #FFC107; border: none; padding: 4px; }"_s
                            : u"QLineEdit { background: rgba(0, 0, 0, 31); border: none; padding: 4px; }"_s);
    feld->setProperty("invalid", invalid);
    if (invalid) {
        const SizingFlow::Texte t = SizingFlow::texte(m_ctx.state);
        feld->setAccessibleDescription(feld == m_pbFeld ? t.pbFehler : t.hinweis);
    } else {
        feld->setAccessibleDescription(QString());
    }
    if (m_hinweis)
        m_hinweis->setVisible(pressureInvalid || volumeInvalid);
    if (m_pbHinweis)
        m_pbHinweis->setVisible(pbInvalid);
}

// While typing only the field's colour changes; rebuilding the whole screen would take the field
// away from under the cursor.
void SizeInput::_meldung(const QString& name, QString& meldung, const QString& text) {
    meldung = text;
    if (auto* label = findChild<QLabel*>(name + u"Meldung"_s)) {
        label->setText(text);
        label->setVisible(!text.isEmpty());
    }
}

void SizeInput::_updatePressure(const QString& text) {
    _meldung(u"druck"_s, m_druckMeldung, QString());
    pressureController = text;
    pressureValue = SizingFlow::wert(text);
    pressureInvalid = SizingFlow::ungueltigBeimTippen(text);
    _markieren(m_druckFeld, pressureInvalid);
}

void SizeInput::_updateVolume(const QString& text) {
    _meldung(u"volumen"_s, m_volumenMeldung, QString());
    volumeController = text;
    volumeValue = SizingFlow::wert(text);
    volumeInvalid = SizingFlow::ungueltigBeimTippen(text);
    _markieren(m_volumenFeld, volumeInvalid);
}

// P_B is optional: an empty field is fine; a value must lie above 0 and, once PS is typed, at most
// at PS.
void SizeInput::_updatePB(const QString& text) {
    _meldung(u"pb"_s, m_pbMeldung, QString());
    pbController = text;
    const double ps = SizingFlow::ungueltigBeimTippen(pressureController)
                          ? std::numeric_limits<double>::max()
                          : SizingFlow::wert(pressureController);
    pbInvalid = SizingFlow::pbUngueltig(text, ps);
    _markieren(m_pbFeld, pbInvalid);
}

void SizeInput::_weiter() {
    const SizingFlow::Vorwaerts v = SizingFlow::vorwaerts(m_ctx.state, m_ctx.historie, pressureController,
                                                          volumeController, pbController);
    // A value is missing or refused: the screen stays and marks the fields where they are, and the
    // focus goes to the first such field, so typing there does not replace the value just entered.
    if (v.pressureInvalid || v.volumeInvalid || v.pbInvalid) {
        pressureInvalid = v.pressureInvalid;
        volumeInvalid = v.volumeInvalid;
        pbInvalid = v.pbInvalid;
        _markieren(m_druckFeld, pressureInvalid);
        _markieren(m_volumenFeld, volumeInvalid);
        _markieren(m_pbFeld, pbInvalid);
        QLineEdit* feld = pressureInvalid ? m_druckFeld : volumeInvalid ? m_volumenFeld : m_pbFeld;
        if (feld) {
            feld->setFocus(Qt::OtherFocusReason);
            setLetzterFokus(feld->objectName());
        }
        return;
    }
    setState([&] {
        pressureInvalid = v.pressureInvalid;
        volumeInvalid = v.volumeInvalid;
        pbInvalid = v.pbInvalid;
    });
    // The report names the geometry when V came from it and was not changed afterwards.
    if (v.weiter != SizingFlow::Weiter::Bleiben && !m_geometrieFeld.isEmpty() &&
        SizingFlow::filtern(volumeController) == m_geometrieFeld)
        m_ctx.state.newNote(m_geometrieDe, m_geometrieEn);
    m_ctx.nav.oeffnen(v.weiter);
}

void SizeInput::_volumenBerechnen() {
    auto* dialog = new VolumenDialog(m_ctx.state.sprache == 0 ? 0 : 1, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        m_geometrieFeld = dialog->feldText();
        m_geometrieDe = dialog->geometrieText(0);
        m_geometrieEn = dialog->geometrieText(1);
        setState([&] { _updateVolume(m_geometrieFeld); });
    });
    dialog->open();
}

void SizeInput::_neuStart() {
    SizingFlow::neuStart(m_ctx.state, m_ctx.historie);
    m_ctx.nav.oeffnen(Navigator::Ziel::questionnaire);
}

QWidget* SizeInput::_buildInputRow(const QString& label, const QString& einheit, const QString& text,
                                   const std::function<void(const QString&)>& onChanged, bool invalid,
                                   const QString& name, QLineEdit** feld, QString* meldung) {
    auto* reihe = new QWidget;
    reihe->setObjectName(name + u"Reihe"_s);
    auto* reiheSpalte = new QVBoxLayout(reihe);
    reiheSpalte->setContentsMargins(0, 0, 0, 0);
    reiheSpalte->setSpacing(0);
    auto* zeile = new QHBoxLayout;
    reiheSpalte->addLayout(zeile);
    zeile->setContentsMargins(8, 4, 8, 4);
    QLabel* bezeichnung = Ui::textLabel(label, fontSize(20));
    bezeichnung->setObjectName(name + u"Label"_s);
    zeile->addWidget(bezeichnung, 7);

    auto* eingabe = new QLineEdit;
    eingabe->setObjectName(name + u"Feld"_s);
    eingabe->setAccessibleName(einheit.isEmpty() ? label : label + u" ("_s + einheit + u")"_s);
    bezeichnung->setBuddy(eingabe);
    eingabe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    eingabe->setFont(Ui::schrift(fontSize(24), true));
    // Digits with a decimal point, no sign.
    eingabe->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
    // The text first: a value that a register line holds stands as it is, marked; the filter applies
    // to what is typed or pasted from now on.
    eingabe->setText(text);
    eingabe->setValidator(new ZahlenFilter(
        text,
        [this, name, meldung](const QString& eingefuegt) {
            _meldung(name, *meldung, SizingFlow::texte(m_ctx.state).einfuegenAbgelehnt.arg(eingefuegt));
        },
        eingabe));
    _markieren(eingabe, invalid);
    connect(eingabe, &QLineEdit::textChanged, this, onChanged);
    // Enter in either field is the forward arrow.
    connect(eingabe, &QLineEdit::returnPressed, this, [this] { _weiter(); });
    zeile->addWidget(eingabe, 6);

    QLabel* einheitLabel = Ui::textLabel(einheit, fontSize(20));
    einheitLabel->setObjectName(name + u"Einheit"_s);
    zeile->addWidget(einheitLabel, 3);

    // Under the field: why a pasted text or the register's value was refused.
    QLabel* grund = Ui::textLabel(*meldung, fontSize(14), false, Ui::rot);
    grund->setObjectName(name + u"Meldung"_s);
    grund->setContentsMargins(8, 0, 8, 0);
    grund->setVisible(!meldung->isEmpty());
    reiheSpalte->addWidget(grund);
    if (!meldung->isEmpty())
        eingabe->setAccessibleDescription(*meldung);
    *feld = eingabe;
    return reihe;
}

void SizeInput::build(QWidget* inhalt, QVBoxLayout* layout) {
    const SizingFlow::Texte t = SizingFlow::texte(m_ctx.state);
    m_hinweis = nullptr; // the old ones go with the old content
    m_pbHinweis = nullptr;
    m_pbFeld = nullptr;

    layout->addWidget(Ui::titelLeiste(t.titel, fontSize(20)).leiste);

    auto* eingaben = new QWidget(inhalt);
    eingaben->setObjectName(u"eingaben"_s);
    auto* spalte = new QVBoxLayout(eingaben);
    spalte->addWidget(_buildInputRow(
        t.druckLabel, t.druckEinheit, pressureController, [this](const QString& s) { _updatePressure(s); },
        pressureInvalid, u"druck"_s, &m_druckFeld, &m_druckMeldung));
    spalte->addWidget(_buildInputRow(
        t.volumenLabel, t.volumenEinheit, volumeController, [this](const QString& s) { _updateVolume(s); },
        volumeInvalid, u"volumen"_s, &m_volumenFeld, &m_volumenMeldung));
    // The volume from the vessel's dimensions; piping has a DN instead.
    if (Geraeteart::mitVolumen(m_ctx.state.listenFeld[1])) {
        auto* berechnen =
            new QPushButton(m_ctx.state.textSprache(u"V berechnen…"_s, u"Calculate V…"_s), eingaben);
        berechnen->setObjectName(u"volumenBerechnen"_s);
        berechnen->setFont(Ui::schrift(fontSize(14)));
        connect(berechnen, &QPushButton::clicked, this, [this] { _volumenBerechnen(); });
        auto* reihe = new QHBoxLayout;
        reihe->setContentsMargins(8, 0, 8, 0);
        reihe->addStretch(7);
        reihe->addWidget(berechnen, 9);
        spalte->addLayout(reihe);
    }
    // Below the sizes, the optional permissible operating pressure P_B: it only concerns BetrSichV,
    // and after V in reading and Tab order, so that the two values every item needs come first.
    // Its label carries the unit.
    if (m_ctx.state.mitBetrSichV) {
        spalte->addWidget(_buildInputRow(
            t.pbLabel, QString(), pbController, [this](const QString& s) { _updatePB(s); }, pbInvalid,
            u"pb"_s, &m_pbFeld, &m_pbMeldung));
        QLabel* hilfe = Ui::textLabel(t.pbHilfe, fontSize(14));
        hilfe->setObjectName(u"pbHilfe"_s);
        hilfe->setContentsMargins(8, 0, 8, 0);
        m_pbFeld->setAccessibleDescription(pbInvalid ? t.pbFehler : t.pbHilfe);
        spalte->addWidget(hilfe);
        m_pbHinweis = Ui::textLabel(t.pbFehler, fontSize(14), false, Ui::rot);
        m_pbHinweis->setObjectName(u"pbHinweis"_s);
        m_pbHinweis->setContentsMargins(8, 0, 8, 0);
        m_pbHinweis->setVisible(pbInvalid);
        spalte->addWidget(m_pbHinweis);
    }
    // What a value must look like, while one is missing or refused (besides the amber marks).
    m_hinweis = Ui::textLabel(t.hinweis, fontSize(14), false, Ui::rot);
    m_hinweis->setObjectName(u"hinweis"_s);
    m_hinweis->setContentsMargins(8, 0, 8, 0);
    m_hinweis->setVisible(pressureInvalid || volumeInvalid);
    spalte->addWidget(m_hinweis);
    spalte->addStretch(1);
    layout->addWidget(eingaben, 1);

    auto* knoepfe = new QWidget(inhalt);
    knoepfe->setFixedHeight(60);
    auto* leiste = new QHBoxLayout(knoepfe);
    leiste->setContentsMargins(8, 0, 8, 0);
    QToolButton* neu = Ui::iconButton(MaterialIcon::fastRewind, 60, Ui::braun, QString(), u"restartButton"_s);
    connect(neu, &QToolButton::clicked, this, [this] { _neuStart(); });
    QToolButton* weiter =
        Ui::iconButton(MaterialIcon::arrowForward, 50, Ui::braun, QString(), u"forwardButton"_s);
    connect(weiter, &QToolButton::clicked, this, [this] { _weiter(); });
    setAnfangsFokus(m_druckFeld);
    Ui::benennen(neu, m_ctx.state.textSprache(u"neue Kalkulation"_s, u"new calculation"_s));
    Ui::benennen(weiter, m_ctx.state.textSprache(u"weiter"_s, u"forward"_s));
    setEscapeKnopf(neu);
    leiste->addWidget(neu);
    leiste->addStretch(1);
    leiste->addWidget(weiter);
    layout->addWidget(knoepfe);

    // The panel watches the history list itself and redraws its rows after every change.
    layout->addWidget(HistoryPanel::kopf(m_ctx.state, fontSize(14), 30));
    layout->addWidget(new HistoryPanel(m_ctx.historie, fontSize(16), fontSize(14)), 1);
}
