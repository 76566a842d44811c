#include "app/start_screen.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QtDebug>

#include "app/anwendung.h"
#include "app/app_info.h"
#include "app/calculation_state.h"
#include "app/zuletzt.h"
#include "ui/desktop_services.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

const QStringList textDeutsch = {
    u"Kesvano"_s,
    u"Druckgeräterichtlinie und Betriebssicherheitsverordnung"_s,
    u"Ermittlung von Kategorien und Prüfumfang"_s,
    u"Hier geht es los .."_s,
    u"Die Inhalte der Regelwerke wurden nach bestem Wissen zusammengefasst. Für die Richtigkeit der "
    u"ermittelten "
    u"Angaben wird keine Gewähr übernommen."_s,
    u"neu: Es kann ausgewählt werden, ob nur die Prüfregularien nach der Druckgeräterichtlinie oder auch der "
    u"Prüfumfang nach der Betriebssicherheitsverordnung ermittelt werden soll. Die Ausgabedaten können in "
    u"einer "
    u"pdf-Datei gspeichert werden."_s,
    u"Prüfregularien:"_s,
    u"In Europa unterliegt das Inverkehrbringen von Druckgeräten der Druckgeräterichtlinie 2014/68/EU. Die "
    u"Richtlinie unterscheidet zwischen "_s +
        u"Druckbehältern, überhitzungsgefährdeten Druckgeräten und Rohrleitungen. Die Anforderungen an "
        u"Druckgeräte hinsichtlich der Überwachung im Rahmen der "_s +
        u"Herstellung steigen mit dem Gefahrenpotential. Abhängig von den Fluideigenschaften und "
        u"Dimensionierung "
        u"ist eine Kategorie für das Druckgerät "_s +
        u"zu ermitteln und die bestimmt die Überwachungskriterien im Rahmen der Herstellung. "_s +
        u"Nach dem Inverkehrbringen wird die Inbetriebnahme und die wiederkehrenden Prüfungen durch die "
        u"nationale "
        u"Betriebssicherheitsverordnung geregelt. "_s,
};

const QString disclaimerEnglisch = u"The contents of the regulations have been summarized with the best of "
                                   u"our knowledge. No guarantee is given "
                                   u"for the correctness of the information obtained."_s;

const QStringList textEnglisch = {
    u"Kesvano"_s,
    u"Pressure Equipment Directive and Betriebssicherheitsverordnung"_s,
    u"Determination of categories and scope of testing"_s,
    u"Here you can start .."_s,
    disclaimerEnglisch,
    disclaimerEnglisch,
    u"Check rules"_s,
    u"In Europe, placing pressure equipment on the market is subject to the Pressure Equipment Directive "
    u"2014/68/EU. The directive distinguishes between "_s +
        u"pressure vessels, pressure equipment at risk of overheating and piping. The requirements for "
        u"pressure "
        u"equipment with regard to monitoring during the "_s +
        u"production increase with the potential for danger. Depending on the fluid properties and sizing of "
        u"the "
        u"pressure equipment a category for the pressure device is "_s +
        u"to estimate and this determines the test criteria during erection. "_s +
        u"After it has been placed on the market, an examination before the equipment before the first "
        u"operation "
        u"and  recurring tests are necessary. "_s +
        u"Theses is regulated in the national operational safety directive (Betriebssicherheitsverordnung). "_s,
};

QString bildPfad(const QString& asset) {
    return u":/"_s + asset;
}

QPixmap bildMitHoehe(const QString& asset, int hoehe) {
    return Ui::resourcenBild(bildPfad(asset)).scaledToHeight(hoehe, Qt::SmoothTransformation);
}

} // namespace

StartScreen::StartScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"StartScreen"_s);
    m_version = AppInfo::version();
    _updateTexts();
}

void StartScreen::_updateTexts() {
    m_texte = m_ctx.state.sprache == 0 ? textDeutsch : textEnglisch;
}

void StartScreen::_changeLanguage(int i) {
    setState([&] {
        CalculationState& st = m_ctx.state;
        st.sprache = i;
        st.flagDeutsch = i == 0 ? u"image/flagDable.png"_s : u"image/flagDunable.png"_s;
        st.flagEnglisch = i == 1 ? u"image/flagUKable.png"_s : u"image/flagUKunable.png"_s;
        _updateTexts();
    });
}

void StartScreen::_toggleBetrSichV() {
    setState([&] {
        CalculationState& st = m_ctx.state;
        st.mitBetrSichV = !st.mitBetrSichV;
        st.iconBetrsichv[0] =
            st.mitBetrSichV ? CalculationState::iconRadioChecked : CalculationState::iconRadioUnchecked;
    });
}

void StartScreen::zuletztOeffnen(const QString& pfad) {
    if (!QFileInfo(pfad).isFile()) {
        setState([&] {
            Zuletzt().registerEntfernen(pfad);
            m_zuletztMeldung = m_ctx.state
                                   .textSprache(u"„%1“ gibt es nicht mehr; aus der Liste entfernt."_s,
                                                u"“%1” no longer exists; removed from the list."_s)
                                   .arg(QDir::toNativeSeparators(pfad));
        });
        return;
    }
    setState([&] { m_zuletztMeldung.clear(); });
    m_ctx.nav.registerOeffnen(pfad);
}

void StartScreen::zuletztLeeren() {
    setState([&] {
        Zuletzt().registerLeeren();
        m_zuletztMeldung.clear();
    });
}

void StartScreen::_launchUrl() {
    // Kesvano collects and sends nothing: the statement is a page of the program, in its language,
    // and needs neither a browser nor a network.
    m_ctx.nav.oeffnen(Navigator::Ziel::privacy);
}

void StartScreen::build(QWidget*, QVBoxLayout* layout) {
    CalculationState& st = m_ctx.state;
    // The language is chosen here; Qt's own dialogs and buttons follow it.
    qtSpracheSetzen(int(st.sprache));
    const double w = fensterBreite();
    st.fontSizesSetzen(w);
    m_inhaltsBreite = w > 800 ? 800.0 : w;
    const int breite = qMax(1, qRound(m_inhaltsBreite));

    Ui::TitelLeiste titel = Ui::titelLeiste(m_texte[0], fontSize(20));
    layout->addWidget(titel.leiste);

    // At most the content width; narrower when the scroll bar takes its share of a small window.
    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"startScroll"_s, u"inhaltsSpalte"_s, breite, Qt::AlignTop, true);
    QScrollArea* scroll = bereich.scroll;
    QVBoxLayout* col = bereich.layout;
    col->setContentsMargins(8, 8, 8, 8);
    col->setSpacing(12);

    // Header: picture (one part) beside the title (three parts).
    auto* kopf = new QHBoxLayout;
    auto* bild = new QLabel;
    bild->setObjectName(u"manometer"_s);
    const int bildBreite = qMax(1, (breite - 16) / 4);
    bild->setPixmap(Ui::resourcenBild(bildPfad(u"image/manometer.png"_s))
                        .scaled(bildBreite, bildBreite, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    bild->setAlignment(Qt::AlignCenter);
    QLabel* kopfText = Ui::textLabel(m_texte[1], st.fontSize22, true, Qt::black, Qt::AlignCenter);
    kopfText->setObjectName(u"kopfText"_s);
    Ui::laengstesWortPasst(kopfText, (breite - 40) * 3 / 4);
    kopf->addWidget(bild, 1);
    kopf->addWidget(kopfText, 3);
    col->addLayout(kopf);

    // Language box with the two flag buttons.
    auto* sprachBox = new QFrame;
    sprachBox->setObjectName(u"sprachBox"_s);
    sprachBox->setStyleSheet(u"#sprachBox { border: 1px solid #9E9E9E; border-radius: 6px; }"_s);
    auto* sprachSpalte = new QVBoxLayout(sprachBox);
    QLabel* sprachTitel =
        Ui::textLabel(u"Sprache / Language"_s, fontSize(16), true, Qt::black, Qt::AlignCenter);
    sprachTitel->setObjectName(u"sprachTitel"_s);
    sprachSpalte->addWidget(sprachTitel);
    auto* flaggen = new QHBoxLayout;
    auto flaggenKnopf = [&](const QString& asset, const QString& wort, const QString& name, int sprache) {
        auto* knopf = new Ui::Knopf;
        knopf->setObjectName(name);
        knopf->setAutoRaise(true);
        knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        const QPixmap flagge = bildMitHoehe(asset, 30);
        knopf->setIcon(QIcon(flagge));
        knopf->setIconSize(flagge.size());
        knopf->setText(wort);
        knopf->setFont(Ui::schrift(fontSize(14)));
        knopf->setProperty("bild", asset);
        const bool gewaehlt = st.sprache == sprache || (sprache == 1 && st.sprache != 0);
        Ui::benennen(knopf, wort,
                     gewaehlt ? st.textSprache(u"Sprache, gewählt"_s, u"language, selected"_s)
                              : st.textSprache(u"Sprache"_s, u"language"_s));
        knopf->setCursor(Qt::PointingHandCursor);
        connect(knopf, &QToolButton::clicked, this, [this, sprache] { _changeLanguage(sprache); });
        flaggen->addWidget(knopf, 0, Qt::AlignCenter);
    };
    flaggenKnopf(st.flagDeutsch, u"deutsch"_s, u"deutschButton"_s, 0);
    flaggenKnopf(st.flagEnglisch, u"english"_s, u"englishButton"_s, 1);
    sprachSpalte->addLayout(flaggen);
    col->addWidget(sprachBox);

    // BetrSichV switch: only the icon reacts.
    auto* schalterZeile = new QHBoxLayout;
    QColor schwarz87(0, 0, 0);
    schwarz87.setAlphaF(0.87f);
    QToolButton* schalter =
        Ui::iconButton(st.iconBetrsichv[0], 40, schwarz87, QString(), u"betrSichVSchalter"_s);
    schalter->setProperty("codePoint", static_cast<uint>(st.iconBetrsichv[0]));
    Ui::benennen(schalter, st.textSprache(u"BetrSichV einschließen"_s, u"Include BetrSichV"_s),
                 st.mitBetrSichV ? st.textSprache(u"eingeschaltet"_s, u"switched on"_s)
                                 : st.textSprache(u"ausgeschaltet"_s, u"switched off"_s));
    connect(schalter, &QToolButton::clicked, this, [this] { _toggleBetrSichV(); });
    schalterZeile->addWidget(schalter);
    QLabel* schalterText = Ui::textLabel(st.textSprache(u"BetrSichV einschließen"_s, u"Include BetrSichV"_s),
                                         fontSize(16), true);
    schalterText->setObjectName(u"betrSichVText"_s);
    schalterZeile->addWidget(schalterText, 1);
    col->addLayout(schalterZeile);

    // Start button.
    auto* start = new Ui::Flaeche(u"startButton"_s);
    start->setStyleSheet(u"#startButton { background: #FFC107; border-radius: 12px; }"_s);
    auto* startSpalte = new QVBoxLayout(start);
    startSpalte->setContentsMargins(12, 14, 12, 14);
    QLabel* startText =
        Ui::textLabel(m_texte[2] + u"\n"_s + m_texte[3], fontSize(18), true, Qt::black, Qt::AlignCenter);
    startText->setObjectName(u"startText"_s);
    startText->setAttribute(Qt::WA_TransparentForMouseEvents);
    Ui::benennen(start, m_texte[2], m_texte[3]);
    startSpalte->addWidget(startText);
    connect(start, &Ui::Flaeche::clicked, this,
            [this] { m_ctx.nav.oeffnen(Navigator::Ziel::questionnaire); });
    col->addWidget(start);
    setAnfangsFokus(start);

    // The register: a second way in, lighter than the start button so the single calculation stays
    // the main action.
    auto* register_ = new Ui::Flaeche(u"registerButton"_s);
    register_->setStyleSheet(
        u"#registerButton { background: #FFF9C4; border: 2px solid #FFC107; border-radius: 12px; }"_s);
    auto* registerSpalte = new QVBoxLayout(register_);
    registerSpalte->setContentsMargins(12, 8, 12, 8);
    QLabel* registerText =
        Ui::textLabel(st.textSprache(u"Anlagenregister öffnen"_s, u"Open equipment register"_s), fontSize(16),
                      true, Qt::black, Qt::AlignCenter);
    registerText->setObjectName(u"registerText"_s);
    registerText->setAttribute(Qt::WA_TransparentForMouseEvents);
    registerSpalte->addWidget(registerText);
    connect(register_, &Ui::Flaeche::clicked, this, [this] { m_ctx.nav.registerOeffnen(); });
    col->addWidget(register_);

    // The registers opened last, each a click away.
    const QStringList zuletzt = Zuletzt().registerListe();
    if (!zuletzt.isEmpty() || !m_zuletztMeldung.isEmpty()) {
        auto* kopfZeile = new QHBoxLayout;
        QLabel* kopf = Ui::textLabel(st.textSprache(u"Zuletzt geöffnet:"_s, u"Recent registers:"_s),
                                     qMax(fontSize(14), 12.0), true);
        kopf->setObjectName(u"zuletztKopf"_s);
        kopfZeile->addWidget(kopf, 1);
        if (!zuletzt.isEmpty()) {
            auto* leeren = new Ui::Knopf;
            leeren->setObjectName(u"zuletztLeeren"_s);
            leeren->setAutoRaise(true);
            leeren->setText(st.textSprache(u"Liste leeren"_s, u"Clear list"_s));
            leeren->setFont(Ui::schrift(qMax(fontSize(12), 12.0)));
            leeren->setStyleSheet(u"QToolButton { color: #795548; }"_s);
            leeren->setCursor(Qt::PointingHandCursor);
            connect(leeren, &QToolButton::clicked, this, [this] { zuletztLeeren(); });
            kopfZeile->addWidget(leeren);
        }
        col->addLayout(kopfZeile);
        for (int i = 0; i < zuletzt.size(); ++i) {
            const QString pfad = zuletzt.at(i);
            auto* eintrag = new Ui::Knopf;
            eintrag->setObjectName(u"zuletzt%1"_s.arg(i));
            eintrag->setAutoRaise(true);
            eintrag->setText(QFileInfo(pfad).fileName());
            eintrag->setToolTip(QDir::toNativeSeparators(pfad));
            eintrag->setFont(Ui::schrift(qMax(fontSize(14), 12.0)));
            eintrag->setStyleSheet(u"QToolButton { color: #795548; text-align: left; }"_s);
            eintrag->setCursor(Qt::PointingHandCursor);
            eintrag->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
            eintrag->setIcon(materialIcon(MaterialIcon::fileOpen, 20, Ui::braun));
            eintrag->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            Ui::benennen(eintrag, QFileInfo(pfad).fileName(),
                         st.textSprache(u"Register öffnen: "_s, u"open register: "_s) +
                             QDir::toNativeSeparators(pfad));
            connect(eintrag, &QToolButton::clicked, this, [this, pfad] { zuletztOeffnen(pfad); });
            col->addWidget(eintrag);
        }
        if (!m_zuletztMeldung.isEmpty()) {
            QLabel* meldung = Ui::textLabel(m_zuletztMeldung, qMax(fontSize(14), 12.0), false, Ui::rot);
            meldung->setObjectName(u"zuletztMeldung"_s);
            col->addWidget(meldung);
        }
    }

    // Information section.
    QLabel* info4 = Ui::textLabel(m_texte[4], fontSize(16), false, Ui::rot);
    info4->setObjectName(u"info4"_s);
    col->addWidget(info4);
    col->addSpacing(10 - col->spacing());
    QLabel* info5 = Ui::textLabel(m_texte[5], fontSize(16));
    info5->setObjectName(u"info5"_s);
    col->addWidget(info5);
    auto* linie = new QFrame;
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Plain);
    linie->setStyleSheet(u"color: #BDBDBD;"_s);
    col->addWidget(linie);
    QLabel* info6 = Ui::textLabel(m_texte[6], fontSize(18), true);
    info6->setObjectName(u"info6"_s);
    col->addWidget(info6);
    QLabel* info7 = Ui::textLabel(m_texte[7], fontSize(16));
    info7->setObjectName(u"info7"_s);
    col->addWidget(info7);
    col->addStretch(1);

    bereich.fertig();
    layout->addWidget(scroll, 1);

    // Footer: does not scroll, German texts in both languages.
    auto* fussZeile = new QHBoxLayout;
    fussZeile->setContentsMargins(0, 0, 0, 0);
    auto* fuss = new QWidget;
    fuss->setObjectName(u"fuss"_s);
    fuss->setFixedSize(breite, 60);
    fuss->setAttribute(Qt::WA_StyledBackground);
    fuss->setStyleSheet(u"#fuss { background: #616161; }"_s);
    auto* fussInhalt = new QHBoxLayout(fuss);
    QColor weiss70(255, 255, 255);
    weiss70.setAlphaF(0.7f);
    const double fussSchrift = fontSize(12);
    QLabel* autor =
        Ui::textLabel(u"Autor: "_s + AppInfo::autor(), fussSchrift, false, weiss70, Qt::AlignCenter);
    autor->setObjectName(u"autor"_s);
    QLabel* version = Ui::textLabel(u"Version "_s + m_version, fussSchrift, false, weiss70, Qt::AlignCenter);
    version->setObjectName(u"version"_s);
    auto* datenschutz = new Ui::Knopf;
    datenschutz->setObjectName(u"datenschutzButton"_s);
    datenschutz->setAutoRaise(true);
    datenschutz->setText(u"Datenschutz"_s);
    datenschutz->setFont(Ui::schrift(fussSchrift));
    datenschutz->setStyleSheet(u"QToolButton { color: #90CAF9; border: none; }"_s);
    datenschutz->setCursor(Qt::PointingHandCursor);
    Ui::benennen(datenschutz, u"Datenschutz"_s,
                 st.textSprache(u"zeigt die Datenschutzerklärung"_s, u"shows the privacy statement"_s));
    connect(datenschutz, &QToolButton::clicked, this, [this] { _launchUrl(); });
    fussInhalt->addWidget(autor, 1);
    fussInhalt->addWidget(version, 1);
    fussInhalt->addWidget(datenschutz, 1, Qt::AlignCenter);
    fussZeile->addWidget(fuss, 0, Qt::AlignHCenter);
    layout->addLayout(fussZeile);
}
