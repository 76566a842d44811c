#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "questionnaire/auswahl_liste.h"
#include "questionnaire/geltungsbereich_screen.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

// The window's road for a simple pressure vessel: question 1, the sizing, the seven questions on the
// scope of Directive 2014/29/EU, then Table 12 or the result; outside the scope the failed conditions
// and the offer to classify the vessel under Directive 2014/68/EU instead.
class TestGeltungsbereichScreen : public QObject {
    Q_OBJECT

    static bool klick(TestApp& t, const QString& name) {
        auto* k = finde<Ui::Flaeche>(t.top(), name);
        if (!k)
            return false;
        QTest::mouseClick(k, Qt::LeftButton);
        TestApp::verarbeiten();
        return true;
    }
    // Start, question 1 option 3, PS and V, forward: the scope screen.
    static GeltungsbereichScreen* bisZumGeltungsbereich(TestApp& t, const QString& ps, const QString& v) {
        if (!klick(t, u"startButton"_s) || !klick(t, u"option3"_s) || !t.topAs<SizeInput>())
            return nullptr;
        finde<QLineEdit>(t.top(), u"druckFeld"_s)->setText(ps);
        finde<QLineEdit>(t.top(), u"volumenFeld"_s)->setText(v);
        QTest::mouseClick(finde<QToolButton>(t.top(), u"forwardButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        return t.topAs<GeltungsbereichScreen>();
    }

private slots:
    void titelInBeidenSprachen_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("ja");
        QTest::newRow("German") << 0 << u"1/7  Herstellung"_s << u"in Serie hergestellt"_s;
        QTest::newRow("English") << 1 << u"1/7  Manufacture"_s << u"manufactured in series"_s;
    }
    void titelInBeidenSprachen() {
        QFETCH(int, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, ja);
        TestApp t;
        t.state.sprache = sprache;
        QVERIFY(bisZumGeltungsbereich(t, u"11"_s, u"500"_s));
        QCOMPARE(finde<QLabel>(t.top(), u"titel"_s)->text(), titel);
        QCOMPARE(finde<Ui::Flaeche>(t.top(), u"option0"_s)->findChild<QLabel*>(u"optionLabel"_s)->text(), ja);
    }

    // The compressed-air receiver of 500 L at 11 bar: within the scope, Table 12 offers Table 7's items,
    // then the result table names the directive and Table 7.
    void druckluftbehaelterBisZumErgebnis() {
        TestApp t;
        QVERIFY(bisZumGeltungsbereich(t, u"11"_s, u"500"_s));
        for (int frage = 0; frage < 7; ++frage)
            QVERIFY(klick(t, u"option0"_s));
        QVERIFY(t.topAs<BesonderesDruckgeraetScreen>());
        QVERIFY(t.top()->findChild<Ui::Flaeche*>(u"zeile8"_s));
        QVERIFY(t.top()->findChild<Ui::Flaeche*>(u"zeile25"_s));
        QVERIFY(!t.top()->findChild<Ui::Flaeche*>(u"zeile14"_s));
        QVERIFY(klick(t, u"zeile0"_s));
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.tabelleBetrSichV, 7);
        QCOMPARE(t.state.prueferDruckgeraet, PrueferCode::zues);
        // Its chart is that of Directive 2014/29/EU.
        QCOMPARE(t.state.diagrammNr, 10);
    }

    // Shown again when the screen above it goes: the way on is the one the answers took.
    void wiederGezeigtGehtWeiter() {
        TestApp t;
        QVERIFY(bisZumGeltungsbereich(t, u"11"_s, u"500"_s));
        for (int frage = 0; frage < 7; ++frage)
            QVERIFY(klick(t, u"option0"_s));
        QVERIFY(t.topAs<BesonderesDruckgeraetScreen>());
        t.app->stack().pop();
        TestApp::verarbeiten();
        QVERIFY(t.topAs<GeltungsbereichScreen>());
        QVERIFY(klick(t, u"weiterZumErgebnis"_s));
        QVERIFY(t.topAs<BesonderesDruckgeraetScreen>());
    }

    // PS 31 bar: Article 1(1)(d) fails; the offer leads to question 2 of a pressure vessel.
    void ausserhalbAlsDruckbehaelter() {
        TestApp t;
        QVERIFY(bisZumGeltungsbereich(t, u"31"_s, u"100"_s));
        for (int frage = 0; frage < 7; ++frage)
            QVERIFY(klick(t, u"option0"_s));
        auto* s = t.topAs<GeltungsbereichScreen>();
        QVERIFY(s && s->ausserhalb());
        const auto fehlend = s->findChildren<QLabel*>(u"fehlendeBedingung"_s);
        QCOMPARE(fehlend.size(), 1);
        QVERIFY(
            fehlend.at(0)->text().contains(u"(Artikel 1 Absatz 1 Buchstabe d) – PS = 31 bar über 30 bar"_s));
        QVERIFY(klick(t, u"alsDruckbehaelter"_s));
        auto* fragen = t.topAs<AuswahlListe>();
        QVERIFY(fragen);
        QCOMPARE(fragen->flow().aktuelleListe, 2);
        QCOMPARE(t.state.listenFeld[1], Geraeteart::druckbehaelter);
        QCOMPARE(t.state.druckPS, 31.0);
        QCOMPARE(t.state.volumenDN, 100.0);
    }

    // One step back undoes the last answer exactly: from the failed conditions back to the last question,
    // its note and history line gone; answered again, the note is there once.
    void vorherigeFrage() {
        TestApp t;
        QVERIFY(bisZumGeltungsbereich(t, u"31"_s, u"100"_s));
        const QStringList anfang = t.historie.historie();
        QVERIFY(klick(t, u"option0"_s));
        QTest::mouseClick(finde<QToolButton>(t.top(), u"zurueckButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(finde<QLabel>(t.top(), u"titel"_s)->text(), u"1/7  Herstellung"_s);
        QCOMPARE(t.historie.historie(), anfang);
        for (int frage = 0; frage < 7; ++frage)
            QVERIFY(klick(t, u"option0"_s));
        auto* s = t.topAs<GeltungsbereichScreen>();
        QVERIFY(s && s->ausserhalb());
        const QStringList notizen = t.state.datanote1;
        QTest::mouseClick(finde<QToolButton>(t.top(), u"zurueckButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QVERIFY(!s->ausserhalb());
        QCOMPARE(finde<QLabel>(t.top(), u"titel"_s)->text(), u"7/7  Betriebstemperaturen"_s);
        QVERIFY(t.state.datanote1.isEmpty());
        QVERIFY(klick(t, u"option0"_s));
        QCOMPARE(t.state.datanote1, notizen);
    }

    void ausserhalbErgebnisZeigen() {
        TestApp t;
        QVERIFY(bisZumGeltungsbereich(t, u"11"_s, u"500"_s));
        QVERIFY(klick(t, u"option1"_s)); // one-off
        for (int frage = 1; frage < 7; ++frage)
            QVERIFY(klick(t, u"option0"_s));
        QVERIFY(klick(t, u"ergebnisZeigen"_s));
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.tabelleBetrSichV, 0);
        QVERIFY(t.state.datanote1.value(0).startsWith(u"Kein einfacher Druckbehälter"_s));
    }
};

QTEST_MAIN(TestGeltungsbereichScreen)
#include "tst_geltungsbereich_screen.moc"
