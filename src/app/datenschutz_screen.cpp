#include "app/datenschutz_screen.h"

#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/calculation_state.h"
#include "ui/icons.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

DatenschutzScreen::DatenschutzScreen(AppContext& ctx, QWidget* parent) : Screen(ctx, parent) {
    setObjectName(u"DatenschutzScreen"_s);
}

QStringList DatenschutzScreen::absaetze(qint64 sprache) {
    if (sprache == 0)
        return {u"Kesvano erhebt keine Daten und sendet nichts."_s,
                u"Das Programm arbeitet nur auf diesem Rechner. Es nimmt keine Verbindung zu einem Server "
                u"auf und zählt keine Nutzung. Zwischen zwei Starts merkt es sich nur die zuletzt "
                u"geöffneten Anlagenregister und den Ordner jedes Dateidialogs, für Ihr Benutzerkonto auf "
                u"diesem Rechner; „Liste leeren“ auf der Startseite löscht die Liste der Register."_s,
                u"Gespeichert wird nur, was Sie selbst veranlassen: PDF-Berichte und Kalenderdateien im "
                u"Dokumentenordner, Exporte eines Anlagenregisters unter dem Namen, den Sie wählen. "
                u"Anlagenregister werden nur gelesen, wenn Sie sie öffnen."_s,
                u"Einen Bericht öffnet das Programm, mit dem Ihr System PDF-Dateien anzeigt; was dieses "
                u"Programm tut, liegt außerhalb von Kesvano."_s};
    return {u"Kesvano collects no data and sends nothing."_s,
            u"The program works on this computer only. It connects to no server and counts no use. From "
            u"one start to the next it remembers only the equipment registers opened last and the folder "
            u"of each file dialog, for your user account on this computer; “Clear list” on the "
            u"start page empties the list of registers."_s,
            u"It stores only what you ask for: PDF reports and calendar files in the documents folder, "
            u"exports of an equipment register under the name you choose. Equipment registers are read "
            u"only when you open them."_s,
            u"A report is opened by the application your system uses for PDF files; what that "
            u"application does lies outside Kesvano."_s};
}

void DatenschutzScreen::build(QWidget*, QVBoxLayout* layout) {
    const CalculationState& st = m_ctx.state;
    const int breite = qMax(1, qRound(qMin(fensterBreite(), 800.0)));

    Ui::TitelLeiste titel = Ui::titelLeiste(st.textSprache(u"Datenschutz"_s, u"Privacy"_s), fontSize(20));
    QToolButton* zurueck = Ui::iconButton(MaterialIcon::arrowBack, fontSize(30), Qt::black,
                                          st.textSprache(u"zurück"_s, u"back"_s), u"zurueckButton"_s);
    Ui::benennen(zurueck, st.textSprache(u"zurück"_s, u"back"_s));
    connect(zurueck, &QToolButton::clicked, this, [this] { m_ctx.nav.schliessen(); });
    setEscapeKnopf(zurueck);
    titel.links->addWidget(zurueck);
    titel.rechts->addSpacing(zurueck->sizeHint().width());
    layout->addWidget(titel.leiste);

    const Ui::ScrollSpalte bereich =
        Ui::scrollSpalte(u"datenschutzScroll"_s, u"datenschutzSpalte"_s, breite, Qt::AlignHCenter, true);
    bereich.scroll->setLesbarMitTastatur();
    setAnfangsFokus(bereich.scroll);
    Ui::benennen(bereich.scroll, st.textSprache(u"Datenschutz"_s, u"Privacy"_s));
    QVBoxLayout* spalte = bereich.layout;
    spalte->setContentsMargins(12, 12, 12, 12);
    spalte->setSpacing(12);
    const QStringList texte = absaetze(st.sprache);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        QLabel* absatz = Ui::textLabel(texte.at(i), fontSize(16), i == 0);
        absatz->setObjectName(u"absatz"_s + QString::number(i));
        absatz->setTextInteractionFlags(Qt::TextSelectableByMouse);
        spalte->addWidget(absatz);
    }
    spalte->addStretch(1);
    bereich.fertig();
    layout->addWidget(bereich.scroll, 1);
}
