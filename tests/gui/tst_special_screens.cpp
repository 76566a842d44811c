#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "questionnaire/auswahl_liste.h"
#include "results/result_screen.h"
#include "special_equipment/anmerkungBesondereDruckgeraete_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "special_equipment/special_catalogue.h"
#include "special_equipment/special_notes.h"
#include "special_equipment/special_rules.h"
#include "test_support.h"
#include "ui/history_panel.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// A vessel as the questionnaire leaves it: Table 1, PS 10 bar, V 50 L, category III, BetrSichV table 3.
void wieNachDemFragebogen(TestApp& t) {
    CalculationState& st = t.state;
    st.listenFeld[1] = 0;
    st.listenFeld[2] = 0;
    st.listenFeld[3] = 0;
    st.listenFeld[4] = 0;
    st.druckPS = 10.0;
    st.volumenDN = 50.0;
    st.kategorie = 3;
    st.diagrammNr = 1;
    st.tabelleBetrSichV = 3;
    st.prueferAnlage = 2;
    st.prueferDruckgeraet = 2;
    st.fristWap = 120;
    st.fristWaep = 24;
    st.fristWip = 60;
    st.fristWfp = 120;
    st.bemerkungWaep = u" nur beheizte Druckbehälter"_s;
    st.besondersNr = u"0"_s;
    t.historie.addString(u"Druckbehälter"_s);
    t.historie.addString(u"PS = 10.0 bar   V = 50.0 ltr."_s);
}

QString text(QObject* wurzel, const QString& name) {
    auto* label = finde<QLabel>(wurzel, name);
    return label ? label->text() : QString();
}

QStringList knopfTexte(QWidget* screen, const QString& praefix) {
    QStringList texte;
    const auto flaechen = screen->findChildren<Ui::Flaeche*>();
    for (Ui::Flaeche* f : flaechen) {
        if (f->objectName().startsWith(praefix))
            texte.append(finde<QLabel>(f, u"text"_s)->text());
    }
    return texte;
}

bool druecke(QWidget* screen, const QString& name) {
    auto* knopf = screen->findChild<Ui::Flaeche*>(name);
    if (!knopf)
        return false;
    if (auto* liste = screen->findChild<QScrollArea*>(u"auswahlListe"_s))
        liste->ensureWidgetVisible(knopf);
    TestApp::verarbeiten();
    QTest::mouseClick(knopf, Qt::LeftButton);
    TestApp::verarbeiten();
    return true;
}

void klick(QWidget* screen, const QString& name) {
    auto* knopf = finde<QToolButton>(screen, name);
    QVERIFY(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton);
    TestApp::verarbeiten();
}

} // namespace

class TestSpecialScreens : public QObject {
    Q_OBJECT

    static QStringList gezeigt(QObject* screen) {
        auto* panel = screen->findChild<HistoryPanel*>(u"historie"_s);
        return panel ? panel->gezeigteZeilen() : QStringList();
    }

private slots:
    void unterpunktWaehlen() {
        TestApp t;
        wieNachDemFragebogen(t);
        auto* screen = new BesonderesDruckgeraetScreen(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QCOMPARE(t.top(), screen);
        QCOMPARE(text(screen, u"titel"_s), u"Besonderes Druckgerät"_s);
        QCOMPARE(text(screen, u"historieKopf"_s), u"Historie:"_s);
        QCOMPARE(screen->findChild<QScrollArea*>(u"historie"_s)->height(), 150);
        QCOMPARE(screen->findChild<QScrollArea*>(u"auswahlListe"_s)->height(),
                 qRound(screen->fensterHoehe() - 348));
        // Table 3 offers 22 rows, row 0 first.
        const QStringList zeilen = knopfTexte(screen, u"zeile"_s);
        QCOMPARE(zeilen.size(), 22);
        QCOMPARE(zeilen.first(), u"0  k e i n   besonderes Druckgerät"_s);
        QVERIFY(!screen->findChild<Ui::Flaeche*>(u"zeile4"_s)); // 7.4 is for table 2 only

        QVERIFY(druecke(screen, u"zeile14"_s));
        QCOMPARE(t.top(), screen);
        QCOMPARE(text(screen, u"titel"_s), u"Unterpunkt    "_s);
        const QStringList unterpunkte = knopfTexte(screen, u"unterpunkt"_s);
        QCOMPARE(unterpunkte, Besonders::unterpunkte(14, 0));
        QCOMPARE(t.state.besondersNr, u"7.14 "_s);
        // The item's name is the new last history line, shown in the panel.
        QCOMPARE(t.historie.historie().size(), 3);
        QCOMPARE(gezeigt(screen).value(2),
                 u"Druckbehälter für Gase oder Gasgemische in flüssiger oder gasförmiger Phase "_s);

        QVERIFY(druecke(screen, u"unterpunkt2"_s)); // e)
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.app->stack().depth(), 3);
        const CalculationState& st = t.state;
        QCOMPARE(st.besondersUnterpunkt, Besonders::unterpunkte(14, 0).at(2));
        QVERIFY(st.besondersUnterpunkt.startsWith(u"e) Druckbehälter zum Verdampfen"_s));
        // Table 12 rows 95 and 96: a qualified person before commissioning and for the parts.
        QCOMPARE(st.prueferAnlage, 1);
        QCOMPARE(st.prueferDruckgeraet, 1);
        QCOMPARE(st.fristWap, 120);
        QCOMPARE(st.fristWaep, 0);
        QCOMPARE(st.fristWip, 99);
        QCOMPARE(st.fristWfp, 99);
        QCOMPARE(st.bemerkungWaep, QString());
        QCOMPARE(st.bemerkungWip, u"nur bei Instandsetzungsarbeiten     "_s);
        QCOMPARE(st.besondersAnmerkung, Besonders::anmerkung(14, 2, 2, 0));
        QCOMPARE(t.historie.historie().size(), 3); // the sub-item adds no line
    }

    // 7.3 c) asks about the heat-transfer medium on a level of its own: the question above two answers,
    // the preset (yes for BetrSichV fluid group 1) marked and focused; the answer decides the interval.
    void waermetraegerFrage_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("frage");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QString>("druecken");
        QTest::addColumn<qint64>("wap");
        QTest::newRow("de, no") << qint64(0) << u"Wärmeträgermedium"_s
                                << u"Wärmeträgermedium gefährlich nach Artikel 3 der Verordnung (EG) Nr. "
                                   u"1272/2008?"_s
                                << QStringList{u"ja (Voreinstellung)"_s, u"nein"_s} << u"antwort0"_s
                                << qint64(120);
        QTest::newRow("en, yes") << qint64(1) << u"Heat-transfer medium"_s
                                 << u"Heat-transfer medium hazardous under Article 3 of Regulation (EC) No "
                                    u"1272/2008?"_s
                                 << QStringList{u"yes (preset)"_s, u"no"_s} << u"antwort1"_s << qint64(12);
    }
    void waermetraegerFrage() {
        QFETCH(qint64, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, frage);
        QFETCH(QStringList, antworten);
        QFETCH(QString, druecken);
        QFETCH(qint64, wap);
        TestApp t;
        wieNachDemFragebogen(t);
        t.state.sprache = sprache;
        auto* screen = new BesonderesDruckgeraetScreen(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QVERIFY(druecke(screen, u"zeile3"_s));
        QVERIFY(druecke(screen, u"unterpunkt2"_s)); // c)
        QCOMPARE(t.top(), screen);
        QCOMPARE(text(screen, u"titel"_s), titel);
        QCOMPARE(text(screen, u"frage"_s), frage);
        QCOMPARE(knopfTexte(screen, u"antwort"_s), antworten);
        // The preset answer has the focus, so that Enter takes it.
        QCOMPARE(QApplication::focusWidget(), screen->findChild<Ui::Flaeche*>(u"antwort1"_s));
        QVERIFY(druecke(screen, druecken));
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.fristWap, wap);
        QCOMPARE(t.state.besondersUnterpunkt.left(3), u"c) "_s);
    }

    void ohneUnterpunkteUndEnglisch() {
        TestApp t;
        wieNachDemFragebogen(t);
        t.state.sprache = 1;
        auto* screen = new BesonderesDruckgeraetScreen(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QCOMPARE(text(screen, u"titel"_s), u"Special pressure equipment"_s);
        QCOMPARE(text(screen, u"historieKopf"_s), u"History:"_s);
        QCOMPARE(knopfTexte(screen, u"zeile"_s).first(), u"0  n o   special pressure equipment"_s);
        QVERIFY(druecke(screen, u"zeile12"_s));
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.besondersNr, u"7.12 "_s);
        QCOMPARE(t.state.besondersUnterpunkt, QString());
        QCOMPARE(t.state.bemerkungWip, u"if necessary, non-destructive tests, see note"_s);
    }

    void keinBesonderesDruckgeraet() {
        TestApp t;
        wieNachDemFragebogen(t);
        auto* screen = new BesonderesDruckgeraetScreen(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QVERIFY(druecke(screen, u"zeile0"_s));
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.besondersNr, u"0"_s);
        QCOMPARE(t.state.fristWaep, 24);
        // The result screen on top has replaced the remark of the vessel rules with its own.
        QCOMPARE(t.state.bemerkungWaep, u" nur beheizte Druckgeräte "_s);
        QCOMPARE(t.historie.historie().size(), 2);
    }

    void historieFolgtDerListe() {
        TestApp t;
        wieNachDemFragebogen(t);
        auto* screen = new BesonderesDruckgeraetScreen(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QCOMPARE(gezeigt(screen).value(1), u"PS = 10.0 bar   V = 50.0 ltr."_s);
        t.historie.addString(u"neue Zeile"_s);
        TestApp::verarbeiten();
        QCOMPARE(gezeigt(screen).value(2), u"neue Zeile"_s);
    }

    void neuStartAusDerAuswahl() {
        TestApp t;
        wieNachDemFragebogen(t);
        auto* screen = new BesonderesDruckgeraetScreen(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QVERIFY(druecke(screen, u"zeile7"_s));
        klick(screen, u"neuStartButton"_s);
        QVERIFY(t.topAs<AuswahlListe>());
        QVERIFY(t.historie.historie().isEmpty());
        // The new questionnaire's first build has run the reset that the restart asked for.
        QVERIFY(!t.state.neuStartGewuenscht);
        QCOMPARE(t.state.besondersNr, u"0"_s);
        QCOMPARE(t.state.listenFeld, QList<CalculationState::Int>(12, 99));
    }

    void anmerkungen() {
        TestApp t;
        wieNachDemFragebogen(t);
        CalculationState& st = t.state;
        st.besondersNr = u"7.14 "_s;
        st.besondersName = Besonders::zeilenName(14, 0);
        st.besondersUnterpunkt = Besonders::unterpunkte(14, 0).at(5);
        Besonders::besondereDruckgerateAbschluss(st, 14, 5);
        auto* ergebnis = new ResultScreen(t.app->context());
        t.app->stack().push(ergebnis);
        auto* screen = new AnmerkungBesondDruckbeh(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QCOMPARE(text(screen, u"titel"_s), u"Besondere Druckgeräte"_s);
        QCOMPARE(text(screen, u"quelle"_s),
                 u"Betriebssicherheitsverordnung, Anlage 2, Abschnitt 4, Tabelle 12"_s);
        QCOMPARE(text(screen, u"ueberschrift"_s),
                 u"Prüfanforderungen für bestimmte Druckanlagen und Anlagenteile"_s);
        QCOMPARE(text(screen, u"punkt"_s),
                 u"7.14  Druckbehälter für Gase oder Gasgemische in flüssiger oder gasförmiger Phase "_s);
        QCOMPARE(text(screen, u"unterpunkt"_s), u"h) Elektrisch beheizte Druckbehälter für CO2  "_s);
        QCOMPARE(text(screen, u"anmerkung"_s), Besonders::noteDb14(0));
        QVERIFY(finde<QLabel>(screen, u"quelle"_s)->isVisible());

        klick(screen, u"zurueckButton"_s);
        QCOMPARE(t.top(), ergebnis);
    }

    void anmerkungenOhneUnterpunktEnglisch() {
        TestApp t;
        wieNachDemFragebogen(t);
        CalculationState& st = t.state;
        st.sprache = 1;
        st.besondersNr = u"7.1 "_s;
        st.besondersName = Besonders::zeilenName(1, 1);
        Besonders::besondereDruckgerateAbschluss(st, 1, 1);
        t.app->stack().push(new ResultScreen(t.app->context()));
        auto* screen = new AnmerkungBesondDruckbeh(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        QCOMPARE(text(screen, u"titel"_s), u"Special pressure devices"_s);
        QCOMPARE(text(screen, u"quelle"_s), u"Betriebssicherheitsverordnung, Annex 2, Section 4, Table 12"_s);
        QCOMPARE(text(screen, u"ueberschrift"_s),
                 u"Test requirements for specific pressure systems and system parts"_s);
        QCOMPARE(text(screen, u"punkt"_s), u"7.1  Tube furnaces in process engineering plants "_s);
        QVERIFY(!screen->findChild<QLabel*>(u"unterpunkt"_s));
        // 7.1 has no note: the screen says so.
        QCOMPARE(text(screen, u"anmerkung"_s), u"There are no notes for this pressure equipment."_s);
        QCOMPARE(st.besondersAnmerkung, QString());

        klick(screen, u"neuStartButton"_s);
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.app->stack().depth(), 1);
        // The new questionnaire's first build has run the reset that the restart asked for.
        QVERIFY(!t.state.neuStartGewuenscht);
        QCOMPARE(t.state.besondersNr, u"0"_s);
    }
};

QTEST_MAIN(TestSpecialScreens)
#include "tst_special_screens.moc"
