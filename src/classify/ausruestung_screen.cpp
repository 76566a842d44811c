#include "classify/ausruestung_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValidator>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "classify/ausruestung.h"
#include "sizing/sizing_flow.h"
#include "ui/history_panel.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// The sizing screen's input filter: the field never holds what the sizing field would not take.
class ZahlenFilter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& pos) const override {
        const QString gefiltert = SizingFlow::filtern(text);
        if (gefiltert != text) {
            text = gefiltert;
            pos = qMin(pos, static_cast<int>(text.size()));
        }
        return Acceptable;
    }
};

int art(const CalculationState& st) {
    return int(st.listenFeld.value(1, CalculationState::nichtBeantwortet));
}

} // namespace

AusruestungScreen::AusruestungScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"AusruestungScreen"_s);
    // Editing a register line's answers: the line's answers stand in the fields, its choice is marked.
    const RegisterAngaben::Vorgabe* v = ctx.nav.registerVorgabe();
    if (!v || v->antworten.art != art(ctx.state))
        return;
    const GeraetAnfrage& a = v->antworten;
    m_bisher = a.art == Ausruestung::artSicherheit ? a.kategorieGeschuetzt.value_or(0) : -1;
    m_zustand = a.zustand.value_or(0);
    m_gruppe = a.gruppe.value_or(0);
    m_instabil = a.instabil.value_or(0) == 1;
    m_ueber350 = a.ueber350.value_or(0) == 1;
    m_ps = SizingFlow::filtern(a.psText);
    m_v = SizingFlow::filtern(a.volumenText);
    m_dn = SizingFlow::filtern(a.dnText);
}

void AusruestungScreen::_ergebnis(const GeraetAnfrage& a) {
    CalculationState& st = m_ctx.state;
    const Meldung fehler = Ausruestung::imZustandBewerten(st, a, Pruefplan::Lauf::heute());
    if (!fehler.isEmpty()) {
        setState(
            [&] { m_fehler = fehler.text(int(st.sprache == 0 ? 0 : 1), Meldung::Kontext::befehlszeile); });
        return;
    }
    setState([&] { m_fehler.clear(); });
    // The history names what decided, as the questionnaire's lines do.
    m_ctx.historie.addString(Ausruestung::kategorieText(st.kategorie).in(st.sprache));
    m_ctx.nav.oeffnen(Navigator::Ziel::result);
}

void AusruestungScreen::_kategorieWaehlen(int wahl) {
    GeraetAnfrage a;
    a.sprache = int(m_ctx.state.sprache == 0 ? 0 : 1);
    a.mitBetrSichV = m_ctx.state.mitBetrSichV;
    a.art = Ausruestung::artSicherheit;
    if (wahl >= 1 && wahl <= 4)
        a.kategorieGeschuetzt = wahl;
    _ergebnis(a);
}

void AusruestungScreen::_weiter() {
    const bool psFehlt = SizingFlow::fehltBeimWeiter(m_ps);
    const bool vDa = !m_v.isEmpty() && !SizingFlow::fehltBeimWeiter(m_v);
    const bool dnDa = !m_dn.isEmpty() && !SizingFlow::fehltBeimWeiter(m_dn);
    if (psFehlt || (!vDa && !dnDa)) {
        setState([&] {
            m_psMarkiert = psFehlt;
            m_groesseMarkiert = !vDa && !dnDa;
            m_fehler.clear();
        });
        return;
    }
    GeraetAnfrage a;
    a.sprache = int(m_ctx.state.sprache == 0 ? 0 : 1);
    a.mitBetrSichV = m_ctx.state.mitBetrSichV;
    a.art = Ausruestung::artDruckhaltend;
    a.zustand = m_zustand;
    a.gruppe = m_gruppe;
    a.instabil = m_instabil ? 1 : 0;
    a.ueber350 = m_ueber350 ? 1 : 0;
    a.psText = m_ps;
    if (vDa)
        a.volumenText = m_v;
    if (dnDa)
        a.dnText = m_dn;
    m_psMarkiert = m_groesseMarkiert = false;
    _ergebnis(a);
}

void AusruestungScreen::_neuStart() {
    m_ctx.nav.neueKalkulation(Navigator::Neustart::imFragebogen);
}

void AusruestungScreen::_sicherheit(QVBoxLayout* spalte) {
    const CalculationState& st = m_ctx.state;
    QLabel* frage = Ui::textLabel(
        st.textSprache(
            u"Für ein spezifisches Gerät hergestellt? Dann kann es in dieselbe Kategorie wie das zu "
            u"schützende Gerät eingestuft werden (Richtlinie 2014/68/EU Anhang II Nummer 2)."_s,
            u"Manufactured for specific equipment? Then it may be classified in the same category as "
            u"the equipment it protects (Directive 2014/68/EU Annex II point 2)."_s),
        fontSize(16));
    frage->setObjectName(u"geschuetztFrage"_s);
    spalte->addWidget(frage);
    for (int wahl = 0; wahl <= 4; ++wahl) {
        const QString k = Ausruestung::kategorieText(wahl == 0 ? 4 : wahl).in(st.sprache);
        const QString label = wahl == 0 ? st.textSprache(u"nicht für ein spezifisches Gerät hergestellt"_s,
                                                         u"not manufactured for specific equipment"_s)
                                        : st.textSprache(u"für ein Gerät der "_s, u"for equipment of "_s) + k;
        const QString kurz =
            wahl == 0
                ? k + st.textSprache(u" (Anhang II Nr. 2 Satz 1)"_s, u" (Annex II point 2, first sentence)"_s)
                : k + st.textSprache(u" wie das zu schützende Gerät (Satz 2)"_s,
                                     u" as the protected equipment (second sentence)"_s);
        auto* knopf = new Ui::Flaeche(u"geschuetzt%1"_s.arg(wahl));
        knopf->setStyleSheet(
            m_bisher == wahl ? u"#geschuetzt%1 { border: 3px solid %2; border-radius: 8px; }"_s.arg(wahl).arg(
                                   Ui::braun.name())
                             : u"#geschuetzt%1 { border: 1px solid black; border-radius: 8px; }"_s.arg(wahl));
        auto* knopfSpalte = new QVBoxLayout(knopf);
        knopfSpalte->setContentsMargins(8, 6, 8, 6);
        knopfSpalte->setSpacing(0);
        QLabel* l = Ui::textLabel(label, fontSize(18), true, Qt::black, Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        QLabel* u = Ui::textLabel(kurz, fontSize(14), false, Qt::black, Qt::AlignCenter);
        u->setAttribute(Qt::WA_TransparentForMouseEvents);
        knopfSpalte->addWidget(l);
        knopfSpalte->addWidget(u);
        if (m_bisher == wahl)
            knopfSpalte->addWidget(Ui::registerAngabe(int(st.sprache), fontSize(12)));
        Ui::benennen(knopf, label,
                     m_bisher == wahl ? kurz + u"; "_s + Ui::registerAngabeText(int(st.sprache)) : kurz);
        connect(knopf, &Ui::Flaeche::clicked, this, [this, wahl] { _kategorieWaehlen(wahl); });
        if (m_bisher >= 0 ? wahl == m_bisher : wahl == 0)
            setAnfangsFokus(knopf);
        spalte->addWidget(knopf);
    }
}

QWidget* AusruestungScreen::_zahlFeld(const QString& label, const QString& einheit, QString* text,
                                      bool markiert, const QString& name) {
    auto* reihe = new QWidget;
    reihe->setObjectName(name + u"Reihe"_s);
    auto* zeile = new QHBoxLayout(reihe);
    zeile->setContentsMargins(8, 2, 8, 2);
    QLabel* bezeichnung = Ui::textLabel(label, fontSize(18));
    zeile->addWidget(bezeichnung, 7);
    auto* feld = new QLineEdit;
    feld->setObjectName(name + u"Feld"_s);
    feld->setAccessibleName(label + u" ("_s + einheit + u")"_s);
    bezeichnung->setBuddy(feld);
    feld->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    feld->setFont(Ui::schrift(fontSize(20), true));
    feld->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
    feld->setValidator(new ZahlenFilter(feld));
    feld->setText(*text);
    feld->setStyleSheet(markiert
                            ? u"QLineEdit { background: #FFC107; border: none; padding: 4px; }"_s
                            : u"QLineEdit { background: rgba(0, 0, 0, 31); border: none; padding: 4px; }"_s);
    feld->setProperty("invalid", markiert);
    connect(feld, &QLineEdit::textChanged, this, [text](const QString& s) { *text = s; });
    connect(feld, &QLineEdit::returnPressed, this, [this] { _weiter(); });
    zeile->addWidget(feld, 6);
    zeile->addWidget(Ui::textLabel(einheit, fontSize(18)), 3);
    return reihe;
}

void AusruestungScreen::_druckhaltend(QVBoxLayout* spalte) {
    const CalculationState& st = m_ctx.state;
    const auto auswahl = [&](const QString& titel, const QStringList& optionen, int* wert,
                             const QString& name) {
        auto* reihe = new QWidget;
        reihe->setObjectName(name);
        auto* zeile = new QHBoxLayout(reihe);
        zeile->setContentsMargins(8, 2, 8, 2);
        zeile->addWidget(Ui::textLabel(titel, fontSize(18)), 7);
        auto* gruppe = new QButtonGroup(reihe);
        for (int i = 0; i < optionen.size(); ++i) {
            auto* knopf = new QRadioButton(optionen.at(i));
            knopf->setObjectName(name + QString::number(i));
            knopf->setFont(Ui::schrift(fontSize(16)));
            knopf->setChecked(*wert == i);
            gruppe->addButton(knopf, i);
            zeile->addWidget(knopf, 4);
        }
        connect(gruppe, &QButtonGroup::idClicked, this, [wert](int id) { *wert = id; });
        spalte->addWidget(reihe);
    };
    auswahl(st.textSprache(u"Aggregatzustand"_s, u"physical state"_s),
            {st.textSprache(u"gasförmig"_s, u"gaseous"_s), st.textSprache(u"flüssig"_s, u"liquid"_s)},
            &m_zustand, u"zustand"_s);
    auswahl(st.textSprache(u"Fluidgruppe DGRL"_s, u"fluid group acc. PED"_s), {u"1"_s, u"2"_s}, &m_gruppe,
            u"gruppe"_s);
    spalte->addWidget(_zahlFeld(st.textSprache(u"max. Druck PS"_s, u"max. pressure PS"_s), u"bar"_s, &m_ps,
                                m_psMarkiert, u"druck"_s));
    spalte->addWidget(_zahlFeld(st.textSprache(u"Volumen V"_s, u"volume V"_s), u"ltr."_s, &m_v,
                                m_groesseMarkiert, u"volumen"_s));
    spalte->addWidget(_zahlFeld(st.textSprache(u"Nennweite DN"_s, u"nominal size DN"_s), u"mm"_s, &m_dn,
                                m_groesseMarkiert, u"dn"_s));
    QLabel* hilfe = Ui::textLabel(
        st.textSprache(
            u"V wird mit der Tabelle für Behälter, DN mit der Tabelle für Rohrleitungen eingestuft; "
            u"sind beide geeignet, gilt die höhere Kategorie (Richtlinie 2014/68/EU Anhang II "
            u"Nummer 3). Ein Wert genügt."_s,
            u"V is classified with the table for vessels, DN with the table for piping; where both are "
            u"appropriate, the higher category applies (Directive 2014/68/EU Annex II point 3). One "
            u"value is enough."_s),
        fontSize(14));
    hilfe->setObjectName(u"groesseHilfe"_s);
    hilfe->setContentsMargins(8, 0, 8, 0);
    spalte->addWidget(hilfe);
    // The box carries the question, the wrapping line below it what it changes, so that nothing is
    // cut off in a narrow window.
    const auto haken = [&](const QString& text, const QString& erklaerung, bool* wert, const QString& name) {
        auto* k = new QCheckBox(text);
        k->setObjectName(name);
        k->setFont(Ui::schrift(fontSize(16)));
        k->setChecked(*wert);
        k->setAccessibleDescription(erklaerung);
        connect(k, &QCheckBox::toggled, this, [wert](bool an) { *wert = an; });
        auto* reihe = new QVBoxLayout;
        reihe->setContentsMargins(8, 2, 8, 2);
        reihe->setSpacing(0);
        reihe->addWidget(k);
        QLabel* l = Ui::textLabel(erklaerung, fontSize(12));
        l->setObjectName(name + u"Erklaerung"_s);
        l->setContentsMargins(24, 0, 0, 0);
        reihe->addWidget(l);
        spalte->addLayout(reihe);
    };
    haken(st.textSprache(u"instabiles Gas"_s, u"unstable gas"_s),
          st.textSprache(u"Tabellen 1 und 6: Kategorie I oder II wird III"_s,
                         u"Tables 1 and 6: category I or II becomes III"_s),
          &m_instabil, u"instabil"_s);
    haken(st.textSprache(u"TS über 350 °C"_s, u"TS above 350 °C"_s),
          st.textSprache(u"Tabelle 7: Kategorie II wird III"_s, u"Table 7: category II becomes III"_s),
          &m_ueber350, u"ueber350"_s);
    if (m_psMarkiert || m_groesseMarkiert) {
        QLabel* hinweis = Ui::textLabel(st.textSprache(u"Bitte PS und V oder DN (oder beide) eingeben."_s,
                                                       u"Please enter PS and V or DN (or both)."_s),
                                        fontSize(14), false, Ui::rot);
        hinweis->setObjectName(u"hinweis"_s);
        hinweis->setContentsMargins(8, 0, 8, 0);
        spalte->addWidget(hinweis);
    }
}

void AusruestungScreen::build(QWidget* inhalt, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;
    const int kind = Ausruestung::istAusruestung(qint64(art(st))) ? art(st) : Ausruestung::artSicherheit;
    layout->addWidget(Ui::titelLeiste(Ausruestung::bezeichnung(kind).in(st.sprache), fontSize(20)).leiste);

    const double breite = qMax(1.0, qMin(st.inhaltsBreite, fensterBreite()));
    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"ausruestungRumpf"_s, u"ausruestungSpalte"_s, int(breite), Qt::AlignHCenter, true);
    QVBoxLayout* spalte = bereich.layout;
    spalte->setContentsMargins(8, 8, 8, 8);
    spalte->setSpacing(8);
    if (kind == Ausruestung::artSicherheit)
        _sicherheit(spalte);
    else
        _druckhaltend(spalte);
    if (!m_fehler.isEmpty()) {
        QLabel* f = Ui::textLabel(m_fehler, fontSize(14), false, Ui::rot);
        f->setObjectName(u"fehler"_s);
        spalte->addWidget(f);
    }
    spalte->addStretch(1);
    bereich.fertig();
    layout->addWidget(bereich.scroll, 1);

    auto* knoepfe = new QWidget(inhalt);
    knoepfe->setFixedHeight(60);
    auto* leiste = new QHBoxLayout(knoepfe);
    leiste->setContentsMargins(8, 0, 8, 0);
    QToolButton* neu = Ui::iconButton(MaterialIcon::fastRewind, 60, Ui::braun, QString(), u"restartButton"_s);
    connect(neu, &QToolButton::clicked, this, [this] { _neuStart(); });
    Ui::benennen(neu, st.textSprache(u"neue Kalkulation"_s, u"new calculation"_s));
    setEscapeKnopf(neu);
    leiste->addWidget(neu);
    leiste->addStretch(1);
    if (kind == Ausruestung::artDruckhaltend) {
        QToolButton* weiter =
            Ui::iconButton(MaterialIcon::arrowForward, 50, Ui::braun, QString(), u"forwardButton"_s);
        connect(weiter, &QToolButton::clicked, this, [this] { _weiter(); });
        Ui::benennen(weiter, st.textSprache(u"weiter"_s, u"forward"_s));
        leiste->addWidget(weiter);
        if (QLineEdit* ps = findChild<QLineEdit*>(u"druckFeld"_s))
            setAnfangsFokus(ps);
    }
    layout->addWidget(knoepfe);

    layout->addWidget(HistoryPanel::kopf(st, fontSize(14), 30));
    layout->addWidget(new HistoryPanel(m_ctx.historie, fontSize(16), fontSize(14)), 1);
}
