#include "results/result_screen.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "classify/ausruestung.h"
#include "classify/register_angaben.h"
#include "register/register_dialoge.h"
#include "register/register_posten.h"
#include "results/pdf_report.h"
#include "results/result_rows.h"
#include "special_equipment/special_rules.h"
#include "ui/desktop_services.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// The smallest font of a menu label that still reads, in pixels; entries that would need less go
// into the "more" menu.
constexpr double mindestSchrift = 9.0;
constexpr char32_t iconMehr = 0xe5d4;        // more_vert
constexpr char32_t iconZumRegister = 0xe03b; // playlist_add
constexpr char32_t iconUebernehmen = 0xe161; // save

} // namespace

ResultScreen::ResultScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"ResultScreen"_s);
    // A register line's answers edited: its dates come with it, unless the calculation has its own.
    const RegisterAngaben::Vorgabe* v = ctx.nav.registerVorgabe();
    PruefTerminEingaben& t = ctx.state.pruefTermine;
    if (v && !t.datenEingegeben() && !t.beheizt && !t.ausserBetrieb) {
        t = v->termine;
        // Its heated answer decides the external examiner of 7.14 c) and d) (Table 12 rows 90, 94).
        Besonders::beheiztEntscheiden(ctx.state);
    }
}

void ResultScreen::_navigateAndClear(Navigator::Ziel target) {
    // An item opened from a register goes back to its register.
    if (m_ctx.nav.zurueckZumRegister())
        return;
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
    bild->setPixmap(materialPixmap(icon, m_iconGezeichnet, Ui::braun));
    bild->setAlignment(Qt::AlignCenter);
    // With every entry shown the shares can be a little narrower than the icon; the entries stay
    // equal and the icon is cut at its edges rather than pushing the last entry out of the window.
    bild->setMinimumWidth(1);
    bild->setAttribute(Qt::WA_TransparentForMouseEvents);
    spalte->addWidget(bild);
    QLabel* text =
        Ui::textLabel(m_ctx.state.textSprache(deutsch, englisch), qMax(fontSize(11), mindestSchrift), false,
                      Qt::black, Qt::AlignHCenter | Qt::AlignTop);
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
    zeilenSetzen(spalte, m_zeilen, labelGroesse, labelBreite, wertBreite);
    spalte->addStretch(1);
    scroll->setWidget(flaeche);
    return scroll;
}

void ResultScreen::showEvent(QShowEvent* event) {
    const int gebaut = buildCount();
    Screen::showEvent(event);
    if (gebaut > 0 && buildCount() == gebaut) {
        CalculationState kopie = m_ctx.state;
        if (generateAusgabeDaten(kopie) != m_zeilen)
            rebuild();
    }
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

    // An item from a register is named in the title, so the user sees which line is shown.
    QString titelText = st.textSprache(u"Prüfkriterien"_s, u"Test Criteria"_s);
    if (const QString name = m_ctx.nav.registerName(); !name.isEmpty())
        titelText += u" – "_s + name;
    Ui::TitelLeiste titel = Ui::titelLeiste(titelText, fontSize(20));
    QToolButton* schliessen =
        Ui::iconButton(MaterialIcon::cancel, fontSize(36), Qt::black, u"exit"_s, u"closeButton"_s);
    connect(schliessen, &QToolButton::clicked, this, [this] { m_ctx.nav.beenden(); });
    Ui::schliessenBenennen(schliessen, m_ctx.nav.registerDarunter(), int(st.sprache));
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

    // The entries in their order. The PDF entry keeps its place while it is not offered yet, so no
    // entry moves when it appears.
    struct Eintrag {
        char32_t icon;
        std::function<void()> aktion;
        QString deutsch, englisch, name;
        bool angeboten = true;
    };
    QList<Eintrag> eintraege;
    eintraege.append({MaterialIcon::home, [this] { _navigateAndClear(Navigator::Ziel::start); },
                      u"Startseite"_s, u"Start page"_s, u"startseiteButton"_s, true});
    eintraege.append({MaterialIcon::fastRewind,
                      [this] {
                          // Opened from a register, the new calculation is the next line.
                          m_ctx.nav.neueKalkulation(Navigator::Neustart::ergebnisVerlassen);
                      },
                      u"neue Kalkulation"_s, u"new calculation"_s, u"neueKalkulationButton"_s, true});
    // Transportable pressure equipment has neither modules nor a chart of 2014/68/EU; a simple pressure
    // vessel has the procedures and the chart of Directive 2014/29/EU.
    const qint64 art = st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    // An accessory has no examinations of its own and, as a safety accessory, no chart.
    const bool zubehoer = st.ausruestung && Ausruestung::istAusruestung(art);
    if (art != Geraeteart::ortsbeweglich)
        eintraege.append({MaterialIcon::assignment, [this] { m_ctx.nav.oeffnen(Navigator::Ziel::modules); },
                          u"Module"_s, u"modules"_s, u"moduleButton"_s, true});
    if (art == Geraeteart::einfacherDruckbehaelter)
        eintraege.append({MaterialIcon::waterfallChart, [this] { m_ctx.nav.oeffnen(Navigator::Ziel::chart); },
                          u"Diagramm 2014/29/EU"_s, u"chart 2014/29/EU"_s, u"diagrammButton"_s, true});
    else if (!Geraeteart::ohneDgrl(art) && (!zubehoer || st.diagrammNr > 0))
        eintraege.append({MaterialIcon::waterfallChart, [this] { m_ctx.nav.oeffnen(Navigator::Ziel::chart); },
                          u"DGRL-Diagramm "_s, u"PED-chart"_s, u"diagrammButton"_s, true});
    eintraege.append({MaterialIcon::factCheck, [this] { m_ctx.nav.oeffnen(Navigator::Ziel::reasoning); },
                      u"Begründung"_s, u"reasoning"_s, u"begruendungButton"_s, true});
    // Dates only where BetrSichV gives examinations to plan.
    if (st.mitBetrSichV && !zubehoer)
        eintraege.append({MaterialIcon::event,
                          [this] { m_ctx.nav.oeffnen(Navigator::Ziel::examinationDates); }, u"Prüftermine"_s,
                          u"examination dates"_s, u"pruefTermineButton"_s, true});
    if (mitBesonderemDruckgeraet)
        eintraege.append({MaterialIcon::addChart,
                          [this] { m_ctx.nav.oeffnen(Navigator::Ziel::specialNotes); },
                          u"Anmerkung besondere Druckgeräte"_s, u" note special pressure equipment"_s,
                          u"anmerkungButton"_s, true});
    // Editing a register line's answers: they go back to that line.
    if (m_ctx.nav.registerVorgabe())
        eintraege.append({iconUebernehmen, [this] { imRegisterUebernehmen(); }, u"Im Register übernehmen"_s,
                          u"Save to register"_s, u"imRegisterUebernehmenButton"_s, true});
    eintraege.append({iconZumRegister, [this] { zumRegister(); }, u"Zum Register hinzufügen"_s,
                      u"Add to register"_s, u"zumRegisterButton"_s, true});
    eintraege.append({MaterialIcon::pictureAsPdf, [this] { m_ctx.nav.oeffnen(Navigator::Ziel::pdfHeader); },
                      u"Header pdf-Datei"_s, u"Header pdf-file"_s, u"headerPdfButton"_s, true});
    // The report prints the rows of this build, exactly what the table shows, and after them the
    // entered examination dates, the reasoning, the chart and the modules.
    eintraege.append(
        {MaterialIcon::fileOpen,
         [this, zeilen = m_zeilen] {
             const CalculationState& s = m_ctx.state;
             PdfReport::createPdf(m_ctx, s.projektName, s.dateiName, zeilen, m_ctx.nav.registerName());
         },
         u"pdf-Datei zeigen"_s, u"show pdf-file"_s, u"pdfZeigenButton"_s, st.headerDatenGesetzt});

    // Three shares for the picture, two for each entry. As many entries stand in the bar as fit with
    // their longest word readable; the others, and a "more" entry for them, go into a menu.
    // Counted with the labels' own size up to 10 px: a label is shrunk to fit its share at most to that
    // (at 650 px "examination dates" went down to 9 px), the entries that do not fit go into the menu.
    const double leistenSchrift = qMin(qMax(fontSize(11), mindestSchrift), 10.0);
    const QFont lesbar = Ui::schrift(leistenSchrift);
    const QFontMetrics masse(lesbar);
    // The longest piece a label cannot break: it wraps at blanks and after a hyphen before a letter.
    static const QRegularExpression umbruch(u"\\s+|(?<=-)(?=[^0-9])"_s);
    const auto laengstesWort = [&](const QString& text) {
        int laengstes = 0;
        for (const QString& wort : text.split(umbruch, Qt::SkipEmptyParts))
            laengstes = qMax(laengstes, masse.horizontalAdvance(wort));
        return laengstes;
    };
    const auto breiteBei = [&](qsizetype anzahl) {
        return static_cast<int>(breite * 2 / (3 + 2 * static_cast<double>(anzahl)));
    };
    const QString mehrText = st.textSprache(u"mehr"_s, u"more"_s);
    qsizetype inDerLeiste = eintraege.size();
    for (; inDerLeiste > 1; --inDerLeiste) {
        const bool mitMehr = inDerLeiste < eintraege.size();
        const int platz = breiteBei(inDerLeiste + (mitMehr ? 1 : 0)) - 4;
        bool passt = !mitMehr || laengstesWort(mehrText) <= platz;
        for (qsizetype i = 0; passt && i < inDerLeiste; ++i)
            passt = laengstesWort(st.textSprache(eintraege[i].deutsch, eintraege[i].englisch)) <= platz;
        if (passt)
            break;
    }
    const bool mitMehr = inDerLeiste < eintraege.size();
    const int eintragsBreite = breiteBei(inDerLeiste + (mitMehr ? 1 : 0));
    // The icons as large as their share gives, but never wider than an entry.
    m_iconGezeichnet = qMax(1.0, qMin(iconSize, double(eintragsBreite - 4)));
    for (qsizetype i = 0; i < inDerLeiste; ++i) {
        const Eintrag& e = eintraege[i];
        if (e.angeboten) {
            menueZeile->addWidget(_buildMenuButton(e.icon, e.aktion, e.deutsch, e.englisch, e.name), 2);
        } else {
            // Its place, kept empty.
            auto* platzhalter = new QWidget;
            platzhalter->setObjectName(e.name + u"Platz"_s);
            platzhalter->setMinimumWidth(1);
            menueZeile->addWidget(platzhalter, 2);
        }
    }
    m_mehrMenue = nullptr;
    if (mitMehr) {
        auto* menu = new QMenu(inhalt);
        menu->setObjectName(u"mehrMenue"_s);
        menu->setFont(Ui::schrift(qMax(fontSize(14), mindestSchrift)));
        for (qsizetype i = inDerLeiste; i < eintraege.size(); ++i) {
            const Eintrag& e = eintraege[i];
            if (!e.angeboten)
                continue;
            QAction* a = menu->addAction(materialIcon(e.icon, 24, Ui::braun),
                                         st.textSprache(e.deutsch, e.englisch).trimmed());
            a->setObjectName(e.name);
            connect(a, &QAction::triggered, this, [aktion = e.aktion] { aktion(); });
        }
        m_mehrMenue = menu;
        QWidget* mehr = _buildMenuButton(
            iconMehr,
            [this] {
                if (QWidget* knopf = findChild<QWidget*>(u"mehrButton"_s); knopf && m_mehrMenue)
                    m_mehrMenue->popup(knopf->mapToGlobal(QPoint(0, knopf->height())));
            },
            u"mehr"_s, u"more"_s, u"mehrButton"_s);
        menueZeile->addWidget(mehr, 2);
    }
    // A long word takes a smaller font rather than losing its end, but never below the readable size
    // the entries were counted with.
    for (QLabel* text : std::as_const(m_menueTexte)) {
        Ui::laengstesWortPasst(text, eintragsBreite - 2);
        if (text->font().pixelSize() < qRound(leistenSchrift)) {
            QFont f = text->font();
            f.setPixelSize(qRound(leistenSchrift));
            text->setFont(f);
        }
    }
    spalte->addWidget(menue);
    spalte->addWidget(_buildTabelle(breite), 1);

    mitte->addWidget(spalteWidget, 0, Qt::AlignHCenter);
    layout->addLayout(mitte, 1);
}

void ResultScreen::imRegisterUebernehmen() {
    const CalculationState& st = m_ctx.state;
    const auto warnung = [this](const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Warning,
                                    m_ctx.state.textSprache(u"Anlagenregister"_s, u"Equipment register"_s),
                                    text, QMessageBox::Ok, this);
        box->setObjectName(u"uebernehmenHinweis"_s);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    };
    if (!m_ctx.nav.registerVorgabe())
        return;
    // The line's dates come with the calculation: an own interval longer than the new answers allow
    // is refused here already, with the same words.
    const RegisterAngaben::Ergebnis angaben = RegisterAngaben::aus(st);
    // The dates entered on the examination-dates screen go with them, where they were changed.
    const QString fehler = !angaben.fehler.isEmpty()
                               ? meldungImFenster(angaben.fehler, int(st.sprache))
                               : m_ctx.nav.imRegisterUebernehmen(angaben.zellen, st.pruefTermine);
    if (!fehler.isEmpty()) {
        warnung(st.textSprache(u"Die Registerzeile wurde nicht geändert: %1"_s,
                               u"The register line was not changed: %1"_s)
                    .arg(fehler));
        return;
    }
    // The register shows the line as it reads now.
    m_ctx.nav.zurueckZumRegister();
}

void ResultScreen::zumRegister() {
    const CalculationState& st = m_ctx.state;
    const auto hinweis = [this](QMessageBox::Icon art, const QString& text) {
        auto* box =
            new QMessageBox(art, m_ctx.state.textSprache(u"Anlagenregister"_s, u"Equipment register"_s), text,
                            QMessageBox::Ok, this);
        box->setObjectName(u"zumRegisterHinweis"_s);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return box;
    };
    const RegisterAngaben::Ergebnis angaben = RegisterAngaben::aus(st);
    if (!angaben.fehler.isEmpty()) {
        hinweis(QMessageBox::Warning,
                st.textSprache(u"Die Kalkulation lässt sich nicht als Registerzeile "
                               u"schreiben: %1"_s,
                               u"The calculation cannot be written as a register line: %1"_s)
                    .arg(meldungImFenster(angaben.fehler, int(st.sprache))));
        return;
    }
    const std::optional<QString> bereit = m_ctx.nav.registerBereit();
    if (!bereit) {
        QMessageBox* frage =
            hinweis(QMessageBox::Question,
                    st.textSprache(u"Es ist kein Register geöffnet. Ein Register öffnen, um die Kalkulation "
                                   u"hinzuzufügen?"_s,
                                   u"No register is open. Open one to add the calculation to it?"_s));
        frage->setStandardButtons(QMessageBox::Open | QMessageBox::Cancel);
        frage->button(QMessageBox::Open)->setText(st.textSprache(u"Register öffnen"_s, u"Open register"_s));
        frage->button(QMessageBox::Cancel)->setText(st.textSprache(u"abbrechen"_s, u"cancel"_s));
        connect(frage, &QMessageBox::finished, this, [this, frage, zellen = angaben.zellen](int) {
            if (frage->clickedButton() == frage->button(QMessageBox::Open))
                m_ctx.nav.registerOeffnenUndHinzufuegen(zellen);
        });
        return;
    }
    if (!bereit->isEmpty()) {
        hinweis(QMessageBox::Warning, *bereit);
        return;
    }
    auto* dialog = new PostenHinzufuegenDialog(
        int(st.sprache),
        [this, zellen = angaben.zellen](const QString& id) {
            return m_ctx.nav.zumRegisterHinzufuegen(id, zellen);
        },
        this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, hinweis] {
        const CalculationState& s = m_ctx.state;
        hinweis(
            QMessageBox::Information,
            s.textSprache(u"Die Kalkulation steht jetzt im Register (noch nicht gespeichert: im Register mit "
                          u"„speichern“ sichern)."_s,
                          u"The calculation is now in the register (not saved yet: save it in the register "
                          u"with \"save\")."_s));
    });
    dialog->open();
}

void ResultScreen::zeilenSetzen(QVBoxLayout* spalte, const QList<AusgabeZeile>& zeilen, double labelGroesse,
                                int labelBreite, int wertBreite) {
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const AusgabeZeile& z = zeilen[i];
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
}
