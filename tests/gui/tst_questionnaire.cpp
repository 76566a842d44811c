#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "questionnaire/auswahl_liste.h"
#include "questionnaire/help_screen.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "test_support.h"
#include "ui/history_panel.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

class TestQuestionnaire : public QObject {
    Q_OBJECT

    static AuswahlListe* oeffneFragebogen(TestApp& t) {
        auto* start = finde<Ui::Flaeche>(t.top(), u"startButton"_s);
        if (!start)
            return nullptr;
        QTest::mouseClick(start, Qt::LeftButton);
        TestApp::verarbeiten();
        return t.topAs<AuswahlListe>();
    }
    static QString text(QObject* wurzel, const QString& name) {
        auto* label = finde<QLabel>(wurzel, name);
        return label ? label->text() : QString();
    }
    static bool option(TestApp& t, int i) {
        auto* knopf = finde<Ui::Flaeche>(t.top(), u"option%1"_s.arg(i));
        if (!knopf)
            return false;
        QTest::mouseClick(knopf, Qt::LeftButton);
        TestApp::verarbeiten();
        return true;
    }
    static bool knopf(TestApp& t, const QString& name) {
        auto* k = finde<QToolButton>(t.top(), name);
        if (!k)
            return false;
        QTest::mouseClick(k, Qt::LeftButton);
        TestApp::verarbeiten();
        return true;
    }
    static QStringList historieZeilen(QObject* wurzel) {
        QStringList zeilen;
        auto* panel = finde<HistoryPanel>(wurzel, u"historie"_s);
        if (!panel)
            return zeilen;
        const auto labels = panel->widget()->findChildren<QLabel*>(u"historieText"_s);
        for (const QLabel* l : labels)
            zeilen.append(l->text());
        return zeilen;
    }
    // What the sizing screen does on its forward button for a vessel or piping: store, add the
    // line, close.
    static void groesseEingeben(TestApp& t, double ps, double v, const QString& zeile) {
        QVERIFY(t.topAs<SizeInput>());
        t.state.druckPS = ps;
        t.state.volumenDN = v;
        t.historie.addString(zeile);
        t.state.listenFeld[7] = 99;
        t.app->stack().pop();
        TestApp::verarbeiten();
    }

private slots:
    void showsQuestion1WithItsOptions() {
        TestApp t;
        AuswahlListe* liste = oeffneFragebogen(t);
        QVERIFY(liste);
        QCOMPARE(text(liste, u"titel"_s), u"1  Eingruppierung des Druckgerätes "_s);
        const QStringList labels = {
            u"Druckbehälter"_s,
            u"Überhitzungsgefährdetes Druckgerät"_s,
            u"Rohrleitung"_s,
            u"einfacher Druckbehälter (Richtlinie 2014/29/EU)"_s,
            u"ortsbewegliches Druckgerät (Richtlinie 2010/35/EU) als Teil einer Druckanlage"_s,
            u"Ausrüstungsteil mit Sicherheitsfunktion"_s,
            u"druckhaltendes Ausrüstungsteil"_s};
        const QStringList kurz = {
            u"nicht überhitzungsgefährdet"_s,
            u"zur Erzeugung von Wasserdampf  pD > 0,5 bar / Heißwasser T > 110°C"_s,
            u"zum Durchleiten von Fluiden"_s,
            u"in Serie hergestellt, geschweißt, für Luft oder Stickstoff, nicht befeuert"_s,
            u"z. B. Gasflasche, Tank, Druckfass nach ADR/RID"_s,
            u"z. B. Sicherheitsventil, Berstscheibe, Druckschalter"_s,
            u"z. B. Ventil, Armatur, Filter"_s};
        for (int i = 0; i < labels.size(); ++i) {
            auto* zeile = finde<Ui::Flaeche>(liste, u"option%1"_s.arg(i));
            QVERIFY(zeile);
            QCOMPARE(text(zeile, u"optionLabel"_s), labels[i]);
            QCOMPARE(text(zeile, u"optionKurz"_s), kurz[i]);
            auto* hilfe = finde<QToolButton>(liste, u"hilfe%1"_s.arg(i));
            QVERIFY(hilfe);
            QCOMPARE(hilfe->toolTip(), u"nächste Seite"_s);
        }
        QVERIFY(!liste->findChild<Ui::Flaeche*>(u"option7"_s));
        QCOMPARE(finde<QToolButton>(liste, u"schliessenButton"_s)->toolTip(), u"exit"_s);
        QCOMPARE(text(liste, u"historieKopf"_s), u"Historie:"_s);
        QVERIFY(finde<QToolButton>(liste, u"neuStartButton"_s));
        // The build stored the layout values and published the catalogue.
        QCOMPARE(t.state.fensterHoehe, 1000.0);
        QCOMPARE(t.state.inhaltsBreite, 800.0);
        QCOMPARE(liste->optionsHoehe(), 1000 - 340);
        QCOMPARE(t.state.titel2, u"Aggregatzustand "_s);
    }

    void englishQuestionnaire() {
        TestApp t;
        t.state.sprache = 1;
        AuswahlListe* liste = oeffneFragebogen(t);
        QVERIFY(liste);
        QCOMPARE(text(liste, u"titel"_s), u"1  Classification of the pressure device "_s);
        QCOMPARE(text(finde<Ui::Flaeche>(liste, u"option2"_s), u"optionLabel"_s), u"piping"_s);
        QCOMPARE(text(liste, u"historieKopf"_s), u"History:"_s);
    }

    // The road of a typical calculation through the real screens.
    void roadThroughTheScreens() {
        TestApp t;
        QVERIFY(oeffneFragebogen(t));
        QVERIFY(option(t, 0));
        // The sizing screen is on top; the questionnaire behind it already asks question 2.
        QVERIFY(t.topAs<SizeInput>());
        QCOMPARE(t.app->stack().depth(), 3);
        groesseEingeben(t, 10, 50, u"PS= 10.0 bar - V = 50.0 ltr."_s);
        AuswahlListe* liste = t.topAs<AuswahlListe>();
        QVERIFY(liste);
        QCOMPARE(text(liste, u"titel"_s), u"2  Aggregatzustand "_s);
        QCOMPARE(historieZeilen(liste), QStringList({u"Druckbehälter nicht überhitzungsgefährdet"_s,
                                                     u"PS= 10.0 bar - V = 50.0 ltr."_s}));

        QVERIFY(option(t, 0));
        QCOMPARE(text(t.top(), u"titel"_s), u"3  Fluidgruppe nach DGRL 2014/68/EU"_s);
        QVERIFY(option(t, 0));
        QCOMPARE(text(t.top(), u"titel"_s), u"4  Fluidgruppe nach BetrSichV"_s);
        QCOMPARE(historieZeilen(t.top()).size(), 4);
        QVERIFY(option(t, 0));

        // Category III with examiners: the special-equipment step; "no special equipment" leads on
        // to the results.
        QVERIFY(t.topAs<BesonderesDruckgeraetScreen>());
        QCOMPARE(t.app->stack().depth(), 3);
        auto* keins = finde<Ui::Flaeche>(t.top(), u"zeile0"_s);
        QVERIFY(keins);
        QTest::mouseClick(keins, Qt::LeftButton);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.app->stack().depth(), 4);
        QCOMPARE(t.state.besondersNr, u"0"_s);
        QCOMPARE(t.state.kategorie, 3);
        QCOMPARE(t.state.prueferAnlage, 2);
        QCOMPARE(t.historie.historie().size(), 4); // "no special equipment" adds no line
        // The questionnaire beneath offers question 1 again.
        auto* darunter = qobject_cast<AuswahlListe*>(t.app->stack().widget(1));
        QVERIFY(darunter);
        QCOMPARE(darunter->flow().aktuelleListe, 1);
        QCOMPARE(text(darunter, u"titel"_s), u"1  Eingruppierung des Druckgerätes "_s);
    }

    void helpShowsTheOptionAndGoesBack_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("parameter");
        QTest::addColumn<QString>("punkt");
        QTest::addColumn<QString>("erlaeuterung");
        QTest::addColumn<QStringList>("ueberschriften");
        QTest::newRow("German") << 0 << u"Erläuterung zu den Kriterien"_s
                                << u"Eingruppierung des Druckgerätes "_s
                                << u"Rohrleitung -- zum Durchleiten von Fluiden"_s
                                << u"Rohrleitungen zum Durchleiten von Gasen und Flüssigkeiten"_s
                                << QStringList({u"Parameter"_s, u"Ausgewählter Punkt"_s,
                                                u"Ausführliche Erläuterung"_s});
        QTest::newRow("English") << 1 << u"Explanation of the criteria"_s
                                 << u"Classification of the pressure device "_s
                                 << u"piping -- for conducting fluids"_s
                                 << u"Piping for conducting gases and liquids"_s
                                 << QStringList(
                                        {u"Parameter"_s, u"Selected point"_s, u"Detailed explanation"_s});
    }
    void helpShowsTheOptionAndGoesBack() {
        QFETCH(int, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, parameter);
        QFETCH(QString, punkt);
        QFETCH(QString, erlaeuterung);
        QFETCH(QStringList, ueberschriften);
        TestApp t;
        t.state.sprache = sprache;
        AuswahlListe* liste = oeffneFragebogen(t);
        QVERIFY(liste);
        QVERIFY(knopf(t, u"hilfe2"_s));
        auto* hilfe = t.topAs<HelpScreen>();
        QVERIFY(hilfe);
        QCOMPARE(text(hilfe, u"titel"_s), titel);
        QCOMPARE(text(hilfe, u"parameterLabel"_s), ueberschriften[0]);
        QCOMPARE(text(hilfe, u"parameterText"_s), parameter);
        QCOMPARE(text(hilfe, u"punktLabel"_s), ueberschriften[1]);
        QCOMPARE(text(hilfe, u"punktText"_s), punkt);
        QCOMPARE(text(hilfe, u"erlaeuterungLabel"_s), ueberschriften[2]);
        QCOMPARE(text(hilfe, u"erlaeuterungText"_s), erlaeuterung);
        QCOMPARE(finde<QWidget>(hilfe, u"navigation"_s)->height(), 70);

        // Back: the same question, nothing recorded.
        QVERIFY(knopf(t, u"zurueckButton"_s));
        QCOMPARE(t.top(), liste);
        QCOMPARE(liste->flow().aktuelleListe, 1);
        QCOMPARE(t.state.listenFeld, QList<CalculationState::Int>(12, 99));
        QVERIFY(t.historie.historie().isEmpty());
    }

    void helpFastRewindKeepsTheCalculation() {
        TestApp t(800, 400);
        QVERIFY(oeffneFragebogen(t));
        QVERIFY(option(t, 0));
        groesseEingeben(t, 10, 50, u"PS= 10.0 bar - V = 50.0 ltr."_s);
        QVERIFY(option(t, 0));
        QCOMPARE(t.topAs<AuswahlListe>()->flow().aktuelleListe, 3);
        const QStringList zeilen = t.historie.historie();

        // Fluid group 1 has a long explanation that scrolls in a low window.
        QVERIFY(knopf(t, u"hilfe0"_s));
        auto* hilfe = t.topAs<HelpScreen>();
        QVERIFY(hilfe);
        QVERIFY(text(hilfe, u"erlaeuterungText"_s).count(u'\n') > 10);
        QVERIFY(finde<QScrollArea>(hilfe, u"hilfeScroll"_s)->verticalScrollBar()->maximum() > 0);

        QVERIFY(knopf(t, u"anfangButton"_s));
        QCOMPARE(t.app->stack().depth(), 1);
        AuswahlListe* neu = t.topAs<AuswahlListe>();
        QVERIFY(neu);
        QCOMPARE(neu->flow().aktuelleListe, 1);
        QCOMPARE(text(neu, u"titel"_s), u"1  Eingruppierung des Druckgerätes "_s);
        // No reset: answers, sizing and history stay.
        QCOMPARE(t.historie.historie(), zeilen);
        QCOMPARE(historieZeilen(neu), zeilen);
        QCOMPARE(t.state.listenFeld[2], 0);
        QCOMPARE(t.state.druckPS, 10.0);
        QVERIFY(!t.state.neuStartGewuenscht);
    }

    void fastRewindStartsANewCalculation() {
        TestApp t;
        AuswahlListe* alt = oeffneFragebogen(t);
        QVERIFY(alt);
        QVERIFY(option(t, 0));
        groesseEingeben(t, 10, 50, u"PS= 10.0 bar - V = 50.0 ltr."_s);
        QVERIFY(option(t, 0));
        QCOMPARE(t.app->stack().depth(), 2);

        QVERIFY(knopf(t, u"neuStartButton"_s));
        AuswahlListe* neu = t.topAs<AuswahlListe>();
        QVERIFY(neu);
        QVERIFY(neu != alt);
        QCOMPARE(t.app->stack().depth(), 3);
        QCOMPARE(text(neu, u"titel"_s), u"1  Eingruppierung des Druckgerätes "_s);
        QVERIFY(t.historie.historie().isEmpty());
        QVERIFY(historieZeilen(neu).isEmpty());
        QVERIFY(!t.state.neuStartGewuenscht);
        QCOMPARE(t.state.listenFeld, QList<CalculationState::Int>(12, 99));
        QCOMPARE(t.state.druckPS, 0.0);
        QCOMPARE(t.state.bemerkungWap, u"-"_s);
        QCOMPARE(t.state.besondersNr, u"0"_s);
    }

    void historyPanelFollowsTheList() {
        TestApp t;
        AuswahlListe* liste = oeffneFragebogen(t);
        QVERIFY(liste);
        const int bauten = liste->buildCount();
        t.historie.addString(u"eins"_s);
        QCOMPARE(historieZeilen(liste), QStringList({u"eins"_s}));
        t.historie.addString(u"zwei"_s);
        QCOMPARE(historieZeilen(liste), QStringList({u"eins"_s, u"zwei"_s}));
        t.historie.clearHistorie();
        QVERIFY(historieZeilen(liste).isEmpty());
        QCOMPARE(liste->buildCount(), bauten);
        QVERIFY(!liste->findChildren<QLabel*>(u"historieIcon"_s).size());
        // A rebuild of the screen draws the same lines.
        t.historie.addString(u"drei"_s);
        liste->rebuild();
        TestApp::verarbeiten();
        QCOMPARE(historieZeilen(liste), QStringList({u"drei"_s}));
    }

    void closeButtonEndsWithExitCode0() {
        TestApp t;
        QVERIFY(oeffneFragebogen(t));
        QVERIFY(knopf(t, u"schliessenButton"_s));
        QCOMPARE(t.desktop.beendetMit, 0);
    }

    void narrowingTheWindowNarrowsForTheRun() {
        TestApp t(1200, 900);
        AuswahlListe* liste = oeffneFragebogen(t);
        QVERIFY(liste);
        QCOMPARE(t.state.inhaltsBreite, 800.0);
        t.app->resize(640, 900);
        TestApp::verarbeiten();
        QCOMPARE(t.state.inhaltsBreite, 640.0);
        t.app->resize(1200, 900);
        TestApp::verarbeiten();
        QCOMPARE(t.state.inhaltsBreite, 640.0);
        QCOMPARE(finde<QWidget>(t.top(), u"inhaltsSpalte"_s)->width(), 640);
    }

    // A window too low for the layout: no negative height, the content scrolls and every option
    // can still be reached and chosen.
    void aLowWindowStillWorks() {
        TestApp t(400, 300);
        AuswahlListe* liste = oeffneFragebogen(t);
        QVERIFY(liste);
        QCOMPARE(t.state.fensterHoehe, 300.0);
        QVERIFY(liste->optionsHoehe() > 0);
        auto* optionen = finde<QScrollArea>(liste, u"optionen"_s);
        QCOMPARE(optionen->height(), liste->optionsHoehe());
        auto* rumpf = finde<QScrollArea>(liste, u"rumpf"_s);
        QVERIFY(rumpf->verticalScrollBar()->maximum() > 0);
        // The column leaves room for the scroll bar, so the help buttons stay in view.
        QVERIFY(finde<QWidget>(liste, u"inhaltsSpalte"_s)->width() <= rumpf->viewport()->width());
        QVERIFY(finde<HistoryPanel>(liste, u"historie"_s)->height() > 0);
        auto* letzte = finde<Ui::Flaeche>(liste, u"option2"_s);
        QVERIFY(letzte);
        optionen->ensureWidgetVisible(letzte);
        QVERIFY(letzte->visibleRegion().boundingRect().height() > 0);
        QVERIFY(option(t, 2));
        QVERIFY(t.topAs<SizeInput>());
        QCOMPARE(t.state.listenFeld[1], 2);
    }
};

QTEST_MAIN(TestQuestionnaire)
#include "tst_questionnaire.moc"
