#include "questionnaire/geltungsbereich_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "classify/register_angaben.h"
#include "questionnaire/einfacher_druckbehaelter.h"
#include "questionnaire/questionnaire_flow.h"
#include "ui/history_panel.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// The option a register line's answers give to scope question frage, -1 where they give none.
int registerAntwort(const GeraetAnfrage& a, int frage) {
    const auto jaNein = [](const std::optional<int>& w) { return w ? (*w == 1 ? 0 : 1) : -1; };
    switch (frage) {
    case 0:
        return jaNein(a.serie);
    case 1:
        return jaNein(a.luftStickstoff);
    case 2:
        return jaNein(a.geschweisst);
    case 3:
        return a.werkstoff.value_or(-1);
    case 4:
        return jaNein(a.form);
    case 5:
        // Asked the other way round: option 0 is "no exclusion".
        return a.ausgenommen ? (*a.ausgenommen == 1 ? 1 : 0) : -1;
    case GeltungsbereichFlow::frageTemperatur:
        if (a.tMin && a.tMax)
            return int(EinfacherDruckbehaelter::temperaturBand(*a.tMin, *a.tMax));
        return a.temperaturBand.value_or(-1);
    default:
        return -1;
    }
}

} // namespace

GeltungsbereichScreen::GeltungsbereichScreen(AppContext& ctx, QWidget* parent)
    : Screen(ctx, parent), m_flow(ctx.state, ctx.historie) {
    setObjectName(u"GeltungsbereichScreen"_s);
    auto* zurueck = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    zurueck->setContext(Qt::WidgetWithChildrenShortcut);
    connect(zurueck, &QShortcut::activated, this, [this] { zurueckKnopf(); });
}

void GeltungsbereichScreen::build(QWidget*, QVBoxLayout* layout) {
    CalculationState& st = m_ctx.state;
    const QString titelText = m_ausserhalb ? st.textSprache(u"Geltungsbereich der Richtlinie 2014/29/EU"_s,
                                                            u"Scope of Directive 2014/29/EU"_s)
                                           : m_flow.titelZeile();
    Ui::TitelLeiste titel = Ui::titelLeiste(titelText, fontSize(20));
    Ui::laengstesWortPasst(titel.titel, qRound(fensterBreite()) - 16);
    layout->addWidget(titel.leiste);

    // As the questionnaire: the option area in a column that scrolls only in a window too low.
    const FragenGeruest geruest =
        fragenGeruest(fensterHoehe(), qMin(qRound(m_ctx.state.inhaltsBreite), qRound(fensterBreite())));
    const int breite = geruest.breite;
    QVBoxLayout* col = geruest.spalte;
    Ui::ScrollBereich* optionen = geruest.optionen;
    QVBoxLayout* zeilen = geruest.zeilen;
    const int knopfBreite = (breite - 16) * 6 / 7 - 24;

    if (m_ausserhalb) {
        // The failed conditions, each in the directive's words, and the offer.
        QLabel* kopf = Ui::textLabel(st.textSprache(u"Kein einfacher Druckbehälter im Sinne der Richtlinie "
                                                    u"2014/29/EU"_s,
                                                    u"Not a simple pressure vessel within the meaning of "
                                                    u"Directive 2014/29/EU"_s),
                                     fontSize(18), true, Ui::rot, Qt::AlignCenter);
        kopf->setObjectName(u"ausserhalbKopf"_s);
        Ui::laengstesWortPasst(kopf, breite - 16);
        zeilen->addWidget(kopf);
        for (const QString& f : m_flow.fehlendeBedingungen()) {
            QLabel* l = Ui::textLabel(u"• "_s + f, fontSize(14), false, Qt::black);
            l->setObjectName(u"fehlendeBedingung"_s);
            Ui::laengstesWortPasst(l, breite - 16);
            zeilen->addWidget(l);
        }
        // The two ways on, drawn as the options are, so that a long text wraps in a narrow window.
        const auto knopf = [&](const QString& name, const QString& text, auto handler) {
            auto* b = new Ui::Flaeche(name);
            b->setStyleSheet(u"#%1 { border: 1px solid black; border-radius: 8px; }"_s.arg(name));
            auto* spalte = new QVBoxLayout(b);
            spalte->setContentsMargins(8, 10, 8, 10);
            QLabel* l = Ui::textLabel(text, fontSize(16), true, Qt::black, Qt::AlignCenter);
            l->setAttribute(Qt::WA_TransparentForMouseEvents);
            Ui::laengstesWortPasst(l, breite - 40);
            spalte->addWidget(l);
            connect(b, &Ui::Flaeche::clicked, this, handler);
            Ui::benennen(b, text);
            zeilen->addWidget(b);
            return b;
        };
        Ui::Flaeche* als =
            knopf(u"alsDruckbehaelter"_s,
                  st.textSprache(u"Als Druckbehälter nach Richtlinie 2014/68/EU einstufen"_s,
                                 u"Classify as a pressure vessel under Directive 2014/68/EU"_s),
                  [this] { alsDruckbehaelter(); });
        setAnfangsFokus(als);
        knopf(u"ergebnisZeigen"_s, st.textSprache(u"Ergebnis anzeigen"_s, u"Show result"_s),
              [this] { ergebnisZeigen(); });
    } else if (m_flow.fertig()) {
        // Shown again under a closed screen: the scope is met; the way on is the one the answers took.
        QLabel* erfuellt =
            Ui::textLabel(st.textSprache(u"Geltungsbereich der Richtlinie 2014/29/EU erfüllt"_s,
                                         u"Scope of Directive 2014/29/EU met"_s),
                          fontSize(18), true, Qt::black, Qt::AlignCenter);
        erfuellt->setObjectName(u"erfuellt"_s);
        Ui::laengstesWortPasst(erfuellt, breite - 16);
        zeilen->addWidget(erfuellt);
        auto* b = new Ui::Flaeche(u"weiterZumErgebnis"_s);
        b->setStyleSheet(u"#weiterZumErgebnis { border: 1px solid black; border-radius: 8px; }"_s);
        auto* spalte = new QVBoxLayout(b);
        spalte->setContentsMargins(8, 10, 8, 10);
        const QString text = st.textSprache(u"weiter"_s, u"continue"_s);
        QLabel* l = Ui::textLabel(text, fontSize(16), true, Qt::black, Qt::AlignCenter);
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        spalte->addWidget(l);
        connect(b, &Ui::Flaeche::clicked, this, [this] { weiter(m_folge); });
        Ui::benennen(b, text);
        setAnfangsFokus(b);
        zeilen->addWidget(b);
    } else {
        const FrageText f = m_flow.frage();
        // Editing a register line's answers: the line's answer is marked and has the focus.
        const RegisterAngaben::Vorgabe* vorgabe = m_ctx.nav.registerVorgabe();
        const int bisher = vorgabe ? registerAntwort(vorgabe->antworten, m_flow.aktuelleFrage()) : -1;
        for (int i = 0; i < f.labels.size(); ++i) {
            auto* zeile = new QHBoxLayout;
            auto* knopf = new Ui::Flaeche(u"option%1"_s.arg(i));
            knopf->setStyleSheet(u"#option%1 { border: 1px solid black; border-radius: 8px; }"_s.arg(i));
            auto* knopfSpalte = new QVBoxLayout(knopf);
            knopfSpalte->setContentsMargins(8, 6, 8, 6);
            knopfSpalte->setSpacing(0);
            QLabel* label = Ui::textLabel(f.labels.value(i), fontSize(18), true, Qt::black, Qt::AlignCenter);
            label->setObjectName(u"optionLabel"_s);
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
            QLabel* kurz = Ui::textLabel(f.kurz.value(i), fontSize(14), false, Qt::black, Qt::AlignCenter);
            kurz->setObjectName(u"optionKurz"_s);
            kurz->setAttribute(Qt::WA_TransparentForMouseEvents);
            Ui::laengstesWortPasst(label, knopfBreite);
            Ui::laengstesWortPasst(kurz, knopfBreite);
            knopfSpalte->addWidget(label);
            knopfSpalte->addWidget(kurz);
            if (bisher == i) {
                knopf->setStyleSheet(u"#option%1 { border: 3px solid %2; border-radius: 8px; }"_s.arg(i).arg(
                    Ui::braun.name()));
                QLabel* imRegister = Ui::registerAngabe(int(st.sprache), fontSize(12));
                Ui::laengstesWortPasst(imRegister, knopfBreite);
                knopfSpalte->addWidget(imRegister);
            }
            connect(knopf, &Ui::Flaeche::clicked, this, [this, i] { waehle(i); });
            Ui::benennen(knopf, f.labels.value(i),
                         bisher == i ? f.kurz.value(i) + u"; "_s + Ui::registerAngabeText(int(st.sprache))
                                     : f.kurz.value(i));
            if (bisher >= 0 && bisher < f.labels.size() ? bisher == i : i == 0)
                setAnfangsFokus(knopf);
            zeile->addWidget(knopf, 6);
            QToolButton* hilfe =
                Ui::iconButton(MaterialIcon::help, 50, Qt::black, u"nächste Seite"_s, u"hilfe%1"_s.arg(i));
            connect(hilfe, &QToolButton::clicked, this, [this, i] { hilfeZeigen(i); });
            Ui::benennen(hilfe, st.textSprache(u"Hilfe"_s, u"help"_s),
                         st.textSprache(u"Erläuterung zu "_s, u"explanation of "_s) + f.labels.value(i));
            zeile->addWidget(hilfe, 1, Qt::AlignCenter);
            zeilen->addLayout(zeile);
        }
    }
    zeilen->addStretch(1);
    col->addWidget(optionen);

    // As the questionnaire's: the last answer undone.
    col->addWidget(frageLeiste(
                       m_flow.kannZurueck(), [this] { zurueckKnopf(); }, [this] { neuStartKnopf(); })
                       .leiste);

    col->addWidget(HistoryPanel::kopf(st, fontSize(14), 30));
    auto* historie = new HistoryPanel(m_ctx.historie, fontSize(16), fontSize(14));
    historie->setMinimumHeight(kleinsteHistorieHoehe);
    col->addWidget(historie, 1);

    geruest.fertig();
    layout->addWidget(geruest.rumpf, 1);
}

void GeltungsbereichScreen::waehle(int i) {
    if (m_ausserhalb)
        return;
    GeltungsbereichFlow::Folge folge = GeltungsbereichFlow::Folge::naechsteFrage;
    fokusVergessen();
    setState([&] {
        folge = m_flow.waehle(i);
        m_ausserhalb = folge == GeltungsbereichFlow::Folge::ausserhalb;
        if (m_flow.fertig())
            m_folge = folge;
    });
    weiter(folge);
}

void GeltungsbereichScreen::weiter(GeltungsbereichFlow::Folge folge) {
    switch (folge) {
    case GeltungsbereichFlow::Folge::besonderesDruckgeraet:
        m_ctx.nav.oeffnen(Navigator::Ziel::specialEquipment);
        break;
    case GeltungsbereichFlow::Folge::ergebnis:
        m_ctx.nav.oeffnen(Navigator::Ziel::result);
        break;
    case GeltungsbereichFlow::Folge::naechsteFrage:
    case GeltungsbereichFlow::Folge::ausserhalb:
        break;
    }
}

void GeltungsbereichScreen::zurueckKnopf() {
    if (!m_flow.kannZurueck())
        return;
    fokusVergessen();
    setState([this] {
        m_flow.zurueck();
        m_ausserhalb = false;
    });
}

void GeltungsbereichScreen::hilfeZeigen(int i) {
    const FrageText f = m_flow.frage();
    if (i < 0 || i >= f.labels.size())
        return;
    m_ctx.state.summeItem = {f.labels.value(i), f.kurz.value(i), f.lang.value(i), f.titel};
    m_ctx.nav.oeffnen(Navigator::Ziel::help);
}

void GeltungsbereichScreen::alsDruckbehaelter() {
    if (!m_ausserhalb)
        return;
    m_flow.alsDruckbehaelter();
    // The questionnaire behind this screen asks question 2 of the pressure vessel.
    m_ctx.nav.schliessen();
}

void GeltungsbereichScreen::ergebnisZeigen() {
    if (m_ausserhalb)
        m_ctx.nav.oeffnen(Navigator::Ziel::result);
}

void GeltungsbereichScreen::neuStartKnopf() {
    m_ctx.state.neuStartGewuenscht = true;
    m_ctx.historie.clearHistorie();
    m_ctx.nav.oeffnen(Navigator::Ziel::questionnaire);
}
