#include "questionnaire/auswahl_liste.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "classify/klassifizierung.h"
#include "fluid/fluid_dialog.h"
#include "ui/desktop_services.h"
#include "ui/history_panel.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

AuswahlListe::AuswahlListe(AppContext& ctx, QWidget* parent)
    : Screen(ctx, parent), m_flow(ctx.state, ctx.historie) {
    setObjectName(u"AuswahlListe"_s);
    auto* zurueck = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_Left), this);
    zurueck->setContext(Qt::WidgetWithChildrenShortcut);
    connect(zurueck, &QShortcut::activated, this, [this] { zurueckKnopf(); });
}

void AuswahlListe::build(QWidget*, QVBoxLayout* layout) {
    CalculationState& st = m_ctx.state;
    m_flow.aufbauen(fensterBreite(), fensterHoehe());

    // Title bar with the close button on the left.
    Ui::TitelLeiste titel = Ui::titelLeiste(m_flow.titelZeile(), fontSize(20));
    QToolButton* schliessen =
        Ui::iconButton(MaterialIcon::close, fontSize(36), Qt::black, u"exit"_s, u"schliessenButton"_s);
    connect(schliessen, &QToolButton::clicked, this, [this] { this->schliessen(); });
    Ui::schliessenBenennen(schliessen, m_ctx.nav.registerDarunter(), int(st.sprache));
    titel.links->addWidget(schliessen);
    Ui::laengstesWortPasst(titel.titel, qRound(fensterBreite()) - 2 * schliessen->sizeHint().width() - 16);
    layout->addWidget(titel.leiste);

    // Everything below the title bar, in a column of the content width; 1. the option area.
    const FragenGeruest geruest = fragenGeruest(st.fensterHoehe, qRound(st.inhaltsBreite));
    m_optionsHoehe = geruest.optionsHoehe;
    const int breite = geruest.breite;
    QVBoxLayout* col = geruest.spalte;
    Ui::ScrollBereich* optionen = geruest.optionen;
    QVBoxLayout* zeilen = geruest.zeilen;
    // Editing a register line's answers: the line's answer is marked and has the focus.
    const RegisterAngaben::Vorgabe* vorgabe = m_ctx.nav.registerVorgabe();
    const int bisher = vorgabe ? antwortAufFrage(vorgabe->antworten, m_flow.aktuelleListe).value_or(-1) : -1;
    for (int i = 0; i < m_flow.anzahlOptionen(); ++i) {
        auto* zeile = new QHBoxLayout;
        auto* knopf = new Ui::Flaeche(u"option%1"_s.arg(i));
        knopf->setStyleSheet(u"#option%1 { border: 1px solid black; border-radius: 8px; }"_s.arg(i));
        auto* knopfSpalte = new QVBoxLayout(knopf);
        knopfSpalte->setContentsMargins(8, 6, 8, 6);
        knopfSpalte->setSpacing(0);
        QLabel* label =
            Ui::textLabel(m_flow.auswahlTexte.value(i), fontSize(18), true, Qt::black, Qt::AlignCenter);
        label->setObjectName(u"optionLabel"_s);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        QLabel* kurz =
            Ui::textLabel(m_flow.kurzTexte.value(i), fontSize(14), false, Qt::black, Qt::AlignCenter);
        kurz->setObjectName(u"optionKurz"_s);
        kurz->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A long compound word must not be cut off in a narrow window.
        const int knopfBreite = (breite - 16) * 6 / 7 - 24;
        Ui::laengstesWortPasst(label, knopfBreite);
        Ui::laengstesWortPasst(kurz, knopfBreite);
        knopfSpalte->addWidget(label);
        knopfSpalte->addWidget(kurz);
        // The chosen fluid's answer is marked, with its reason; the user still chooses.
        const FluidVorschlag& vorschlag = m_fluidVorschlag;
        if (vorschlag.aktiv && vorschlag.antwort.value(int(m_flow.aktuelleListe), -1) == i) {
            knopf->setStyleSheet(u"#option%1 { border: 3px solid #2196F3; border-radius: 8px; }"_s.arg(i));
            QLabel* grund = Ui::textLabel(st.textSprache(u"Vorschlag für "_s + vorschlag.nameDe + u": "_s,
                                                         u"suggested for "_s + vorschlag.nameEn + u": "_s) +
                                              vorschlag.grund.value(int(m_flow.aktuelleListe)).in(st.sprache),
                                          fontSize(12), false, Ui::blau500, Qt::AlignCenter);
            grund->setObjectName(u"vorschlag"_s);
            grund->setAttribute(Qt::WA_TransparentForMouseEvents);
            Ui::laengstesWortPasst(grund, (breite - 16) * 6 / 7 - 24);
            knopfSpalte->addWidget(grund);
        }
        if (bisher == i) {
            knopf->setStyleSheet(
                u"#option%1 { border: 3px solid %2; border-radius: 8px; }"_s.arg(i).arg(Ui::braun.name()));
            QLabel* imRegister = Ui::registerAngabe(int(st.sprache), fontSize(12));
            Ui::laengstesWortPasst(imRegister, knopfBreite);
            knopfSpalte->addWidget(imRegister);
        }
        connect(knopf, &Ui::Flaeche::clicked, this, [this, i] { selectNew(i); });
        Ui::benennen(knopf, m_flow.auswahlTexte.value(i),
                     bisher == i
                         ? m_flow.kurzTexte.value(i) + u"; "_s + Ui::registerAngabeText(int(st.sprache))
                         : m_flow.kurzTexte.value(i));
        if (bisher >= 0 && bisher < m_flow.anzahlOptionen() ? bisher == i : i == 0)
            setAnfangsFokus(knopf);
        zeile->addWidget(knopf, 6);

        QToolButton* hilfe =
            Ui::iconButton(MaterialIcon::help, 50, Qt::black, u"nächste Seite"_s, u"hilfe%1"_s.arg(i));
        connect(hilfe, &QToolButton::clicked, this, [this, i] { hilfeZeigen(i); });
        Ui::benennen(hilfe, st.textSprache(u"Hilfe"_s, u"help"_s),
                     st.textSprache(u"Erläuterung zu "_s, u"explanation of "_s) +
                         m_flow.auswahlTexte.value(i));
        zeile->addWidget(hilfe, 1, Qt::AlignCenter);
        zeilen->addLayout(zeile);
    }
    // On the first fluid question: the fluid from the list or from its H-statements.
    if (m_flow.aktuelleListe == 2) {
        auto* fluid = new QPushButton(st.textSprache(u"Fluid wählen…"_s, u"Choose fluid…"_s));
        fluid->setObjectName(u"fluidWaehlen"_s);
        fluid->setFont(Ui::schrift(fontSize(14)));
        connect(fluid, &QPushButton::clicked, this, [this] { fluidWaehlen(); });
        zeilen->addWidget(fluid, 0, Qt::AlignLeft);
    }
    zeilen->addStretch(1);
    col->addWidget(optionen);

    // 2. The restart bar.
    const FrageLeiste leiste = frageLeiste(
        m_flow.kannZurueck(), [this] { zurueckKnopf(); }, [this] { neuStartKnopf(); });
    const QString& zurueckHinweis = leiste.zurueckHinweis;
    col->addWidget(leiste.leiste);

    // 3. and 4. The history.
    col->addWidget(HistoryPanel::kopf(st, fontSize(14), 30));
    auto* historie = new HistoryPanel(m_ctx.historie, fontSize(16), fontSize(14));
    historie->setMinimumHeight(kleinsteHistorieHoehe);
    if (m_flow.kannZurueck())
        historie->letzteZeileWaehlbar(zurueckHinweis, [this] { zurueckKnopf(); });
    col->addWidget(historie, 1);

    geruest.fertig();
    layout->addWidget(geruest.rumpf, 1);
}

void AuswahlListe::selectNew(int i) {
    QList<QuestionnaireFlow::NextScreen> ziele;
    // The next question starts at its first option.
    fokusVergessen();
    setState([&] {
        const FluidVorschlag fluid = m_fluidVorschlag;
        const qsizetype vorher = m_flow.rueckschritte();
        ziele = m_flow.selectNew(i);
        // An answer that was refused leaves nothing to undo.
        if (m_flow.rueckschritte() > vorher)
            m_fluidVorher.append(fluid);
    });
    // The screens open once the answer has been handled completely.
    for (QuestionnaireFlow::NextScreen ziel : std::as_const(ziele))
        oeffnen(ziel);
}

void AuswahlListe::fluidWaehlen() {
    auto* dialog = new FluidDialog(m_ctx.state.sprache == 0 ? 0 : 1, FluidListen::alle(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        setState([&] {
            CalculationState& st = m_ctx.state;
            // A fluid chosen again replaces the note of the one before.
            const FluidGrund alt = m_fluidVorschlag.notiz;
            if (m_fluidVorschlag.aktiv && st.datanote1.size() == 2) {
                for (int s = 0; s < 2; ++s) {
                    QString& n = st.datanote1[s];
                    const QString altText = alt.in(s);
                    if (n == altText)
                        n.clear();
                    else
                        n.replace(u"\n"_s + altText, QString());
                }
                if (st.datanote1.at(0).isEmpty() && st.datanote1.at(1).isEmpty())
                    st.datanote1.clear();
            }
            m_fluidVorschlag = dialog->vorschlag();
            st.newNote(m_fluidVorschlag.notiz.de, m_fluidVorschlag.notiz.en);
            st.fluidId = m_fluidVorschlag.aktiv ? m_fluidVorschlag.id : QString();
            st.fluidTs = m_fluidVorschlag.aktiv ? m_fluidVorschlag.ts : std::nullopt;
        });
    });
    dialog->open();
}

void AuswahlListe::hilfeZeigen(int i) {
    oeffnen(m_flow.hilfe(i));
}

void AuswahlListe::zurueckKnopf() {
    if (!m_flow.kannZurueck())
        return;
    fokusVergessen();
    setState([&] {
        if (m_flow.zurueck() && m_fluidVorher.size() > m_flow.rueckschritte())
            m_fluidVorschlag = m_fluidVorher.takeLast();
    });
}

void AuswahlListe::neuStartKnopf() {
    oeffnen(m_flow.neueKalkulationAnfordern());
}

void AuswahlListe::schliessen() {
    m_ctx.nav.beenden();
}

void AuswahlListe::oeffnen(QuestionnaireFlow::NextScreen ziel) {
    m_ctx.nav.oeffnen(ziel);
}
