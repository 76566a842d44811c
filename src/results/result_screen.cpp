#include "results/result_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "results/pdf_report.h"
#include "results/result_rows.h"
#include "ui/desktop_services.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

ResultScreen::ResultScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"ResultScreen"_s);
}

void ResultScreen::_navigateAndClear(Navigator::Ziel target) {
    ergebnisVerlassen(m_ctx.state, m_ctx.historie);
    m_ctx.nav.alleinOeffnen(target);
}

QWidget* ResultScreen::_buildMenuButton(char32_t icon, const std::function<void()>& aktion,
                                        const QString& deutsch, const QString& englisch,
                                        const QString& name) {
    auto* eintrag = new Ui::Flaeche(name);
    auto* spalte = new QVBoxLayout(eintrag);
    spalte->setContentsMargins(1, 2, 1, 2);
    spalte->setSpacing(2);
    auto* bild = new QLabel;
    bild->setPixmap(materialPixmap(icon, iconSize, Ui::braun));
    bild->setAlignment(Qt::AlignCenter);
    // With every entry shown the shares can be a little narrower than the icon; the entries stay
    // equal and the icon is cut at its edges rather than pushing the last entry out of the window.
    bild->setMinimumWidth(1);
    bild->setAttribute(Qt::WA_TransparentForMouseEvents);
    spalte->addWidget(bild);
    QLabel* text = Ui::textLabel(m_ctx.state.textSprache(deutsch, englisch), fontSize(11), false, Qt::black,
                                 Qt::AlignHCenter | Qt::AlignTop);
    text->setObjectName(name + u"Text"_s);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_menueTexte.append(text);
    spalte->addWidget(text);
    spalte->addStretch(1);
    connect(eintrag, &Ui::Flaeche::clicked, this, [aktion] { aktion(); });
    Ui::benennen(eintrag, m_ctx.state.textSprache(deutsch, englisch).trimmed());
    return eintrag;
}

QWidget* ResultScreen::_buildTabelle(double breite) {
    auto* scroll = new Ui::ScrollBereich;
    scroll->setObjectName(u"ergebnisTabelle"_s);
    // The table is what the screen is read for: it takes the focus first, and the arrow and
    // page keys scroll it.
    scroll->setLesbarMitTastatur();
    setAnfangsFokus(scroll);
    Ui::benennen(scroll, m_ctx.state.textSprache(u"Prüfkriterien"_s, u"Test Criteria"_s));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* flaeche = new QWidget;
    flaeche->setObjectName(u"tabellenFlaeche"_s);
    flaeche->setStyleSheet(u"#tabellenFlaeche { background: #FFF9C4; }"_s);
    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(4, 0, 4, 0);
    spalte->setSpacing(0);

    const int labelBreite = qMax(1, qRound(breite * 0.35));
    const double labelGroesse = fontSize(12);
    const int wertBreite = qRound(breite) - 8 - labelBreite -
                           qMax(6, style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing)) -
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (qsizetype i = 0; i < m_zeilen.size(); ++i) {
        const AusgabeZeile& z = m_zeilen[i];
        if (i > 0) {
            auto* trenner = new QFrame;
            trenner->setObjectName(u"trenner"_s + QString::number(i));
            trenner->setFixedHeight(1);
            trenner->setStyleSheet(u"background: #E0E0E0; border: none;"_s);
            spalte->addWidget(trenner);
        }
        const QColor farbe = QColor::fromRgba(z.farbe);
        auto* reihe = new QWidget;
        reihe->setObjectName(u"zeile"_s + QString::number(i));
        // Read out as label and value; a heading has no label of its own.
        if (z.bezeichnung.trimmed().isEmpty())
            Ui::benennen(reihe, z.wert);
        else
            Ui::benennen(reihe, z.bezeichnung.trimmed(), z.wert);
        auto* zeile = new QHBoxLayout(reihe);
        zeile->setContentsMargins(0, 4, 0, 4);
        QLabel* bezeichnung =
            Ui::textLabel(z.bezeichnung, labelGroesse, false, farbe, Qt::AlignLeft | Qt::AlignTop);
        bezeichnung->setFont(Ui::schrift(labelGroesse, false, z.schriftstaerke));
        bezeichnung->setObjectName(u"bezeichnung"_s + QString::number(i));
        bezeichnung->setFixedWidth(labelBreite);
        QLabel* wert = Ui::textLabel(z.wert, z.schriftgroesse, false, farbe, Qt::AlignLeft | Qt::AlignTop);
        wert->setFont(Ui::schrift(z.schriftgroesse, false, z.schriftstaerke));
        wert->setObjectName(u"wert"_s + QString::number(i));
        wert->setTextInteractionFlags(Qt::TextSelectableByMouse);
        // In a narrow window a long word (a heading's "Betriebssicherheitsverordnung") takes a
        // smaller font rather than running under the scroll bar.
        Ui::laengstesWortPasst(bezeichnung, labelBreite);
        Ui::laengstesWortPasst(wert, wertBreite);
        zeile->addWidget(bezeichnung, 0, Qt::AlignTop);
        zeile->addWidget(wert, 1);
        spalte->addWidget(reihe);
    }
    spalte->addStretch(1);
    scroll->setWidget(flaeche);
    return scroll;
}

void ResultScreen::build(QWidget* inhalt, QVBoxLayout* layout) {
    CalculationState& st = m_ctx.state;
    m_zeilen = generateAusgabeDaten(st);
    // Set only with BetrSichV included, as the notes belong to the examinations.
    if (st.mitBetrSichV)
        mitBesonderemDruckgeraet = ::mitBesonderemDruckgeraet(st);

    // The content width the questionnaire keeps, never wider than the window.
    const double breite = qMax(1.0, qMin(st.inhaltsBreite, fensterBreite()));
    iconSize = qMax(1.0, (breite - 3 * breite / 15) / 7 - 2);
    m_menueTexte.clear();

    Ui::TitelLeiste titel =
        Ui::titelLeiste(st.textSprache(u"Prüfkriterien"_s, u"Test Criteria"_s), fontSize(20));
    QToolButton* schliessen =
        Ui::iconButton(MaterialIcon::cancel, fontSize(36), Qt::black, u"exit"_s, u"closeButton"_s);
    connect(schliessen, &QToolButton::clicked, this, [this] { m_ctx.desktop.quit(0); });
    Ui::benennen(schliessen, st.textSprache(u"Programm beenden"_s, u"exit program"_s));
    titel.links->addWidget(schliessen);
    // As wide as the close button, so the title stays centred.
    titel.rechts->addSpacing(schliessen->sizeHint().width());
    layout->addWidget(titel.leiste);

    auto* mitte = new QHBoxLayout;
    mitte->setContentsMargins(0, 0, 0, 0);
    auto* spalteWidget = new QWidget(inhalt);
    spalteWidget->setObjectName(u"ergebnisSpalte"_s);
    spalteWidget->setFixedWidth(qRound(breite));
    auto* spalte = new QVBoxLayout(spalteWidget);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);

    auto* menue = new QWidget;
    menue->setObjectName(u"menue"_s);
    auto* menueZeile = new QHBoxLayout(menue);
    menueZeile->setContentsMargins(0, 4, 0, 4);
    menueZeile->setSpacing(0);
    auto* bild = new QLabel;
    bild->setObjectName(u"prueffrist"_s);
    const int bildSeite = qMax(1, qRound(iconSize * 1.5));
    bild->setPixmap(Ui::resourcenBild(u":/image/prueffrist.png"_s)
                        .scaled(bildSeite, bildSeite, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bild->setAlignment(Qt::AlignCenter);
    bild->setMinimumWidth(1);
    menueZeile->addWidget(bild, 3);
    menueZeile->addWidget(_buildMenuButton(
                              MaterialIcon::home, [this] { _navigateAndClear(Navigator::Ziel::start); },
                              u"Startseite"_s, u"Start page"_s, u"startseiteButton"_s),
                          2);
    menueZeile->addWidget(_buildMenuButton(
                              MaterialIcon::fastRewind,
                              [this] {
                                  // Opened from a register, the new calculation is the next line.
                                  ergebnisVerlassen(m_ctx.state, m_ctx.historie);
                                  m_ctx.nav.neueKalkulation();
                              },
                              u"neue Kalkulation"_s, u"new calculation"_s, u"neueKalkulationButton"_s),
                          2);
    menueZeile->addWidget(_buildMenuButton(
                              MaterialIcon::assignment,
                              [this] { m_ctx.nav.oeffnen(Navigator::Ziel::modules); }, u"Module"_s,
                              u"modules"_s, u"moduleButton"_s),
                          2);
    menueZeile->addWidget(_buildMenuButton(
                              MaterialIcon::waterfallChart,
                              [this] { m_ctx.nav.oeffnen(Navigator::Ziel::chart); }, u"DGRL-Diagramm "_s,
                              u"PED-chart"_s, u"diagrammButton"_s),
                          2);
    menueZeile->addWidget(_buildMenuButton(
                              MaterialIcon::factCheck,
                              [this] { m_ctx.nav.oeffnen(Navigator::Ziel::reasoning); }, u"Begründung"_s,
                              u"reasoning"_s, u"begruendungButton"_s),
                          2);
    // Dates only where BetrSichV gives examinations to plan.
    if (st.mitBetrSichV)
        menueZeile->addWidget(_buildMenuButton(
                                  MaterialIcon::event,
                                  [this] { m_ctx.nav.oeffnen(Navigator::Ziel::examinationDates); },
                                  u"Prüftermine"_s, u"examination dates"_s, u"pruefTermineButton"_s),
                              2);
    if (mitBesonderemDruckgeraet)
        menueZeile->addWidget(_buildMenuButton(
                                  MaterialIcon::addChart,
                                  [this] { m_ctx.nav.oeffnen(Navigator::Ziel::specialNotes); },
                                  u"Anmerkung besondere Druckgeräte"_s, u" note special pressure equipment"_s,
                                  u"anmerkungButton"_s),
                              2);
    menueZeile->addWidget(_buildMenuButton(
                              MaterialIcon::pictureAsPdf,
                              [this] { m_ctx.nav.oeffnen(Navigator::Ziel::pdfHeader); },
                              u"Header pdf-Datei"_s, u"Header pdf-file"_s, u"headerPdfButton"_s),
                          2);
    // The report prints the rows of this build, exactly what the table shows, and after them the
    // entered examination dates, the reasoning, the chart and the modules.
    if (st.headerDatenGesetzt)
        menueZeile->addWidget(_buildMenuButton(
                                  MaterialIcon::fileOpen,
                                  [this, zeilen = m_zeilen] {
                                      const CalculationState& s = m_ctx.state;
                                      PdfReport::createPdf(m_ctx, s.projektName, s.dateiName, zeilen);
                                  },
                                  u"pdf-Datei zeigen"_s, u"show pdf-file"_s, u"pdfZeigenButton"_s),
                              2);
    // Three shares for the picture, two for each entry. The entries are narrow in a small window:
    // a long word takes a smaller font rather than losing its end.
    const int eintragsBreite =
        static_cast<int>(breite * 2 / (3 + 2 * static_cast<double>(m_menueTexte.size())));
    for (QLabel* text : std::as_const(m_menueTexte))
        Ui::laengstesWortPasst(text, eintragsBreite - 2);
    spalte->addWidget(menue);
    spalte->addWidget(_buildTabelle(breite), 1);

    mitte->addWidget(spalteWidget, 0, Qt::AlignHCenter);
    layout->addLayout(mitte, 1);
}
