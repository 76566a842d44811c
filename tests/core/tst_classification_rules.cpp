#include <QTest>

#include "app/calculation_state.h"
#include "questionnaire/classification_rules.h"
#include "rules_result.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RegelErgebnis;
constexpr int nichtGefragt = 99;

// Intervals: vessels with a qualified person or a ZÜS, piping with either, none.
const QString behaelterBP = u"120/120/120/120"_s;
const QString behaelterZues = u"120/24/60/120"_s;
const QString rohrBP = u"120/120/0/120"_s;
const QString rohrZues = u"120/60/0/60"_s;
const QString ohne = u"0/0/0/0"_s;

const QString beheizt = u" nur beheizte Druckbehälter"_s;

const QString n1De = u"Einstufung  der Kategorie siehe Leitlinie A-05 zur PED 2014/68/EU"_s;
const QString n1En = u"Classification of the category see guide line A-05 - PED 2014/68/EU"_s;
const QString nichtUeberwachtDe =
    u"Die Rohrleitung mit dem Fluid ist nicht überwachungsbedürftig, da das Fluid keine Gefährlichkeitsmerkmale nach der CLP-Verordnung aufweist, die in der BetrSichV aufgeführt sind."_s;
const QStringList N1 = {n1De, n1En};
const QStringList N2 = {u"Höherstufung, weil Fluid akut toxisch "_s,
                        u"Upgrading because fluid is acutely toxic"_s};
const QStringList N3 = {
    nichtUeberwachtDe,
    u"The pipeline with the fluid does not need to be specially monitored  because the fluid has no hazardous characteristics according to the CLP regulation, which are mentioned in the BetrSichV."_s};
const QStringList N4 = {
    nichtUeberwachtDe,
    u"The piping with this fluid does not need to be monitored because the fluid has no hazardous characteristics according to the CLP regulation, which are mentioned in der BetrSichV."_s};

// Nr. 6 Satz 1 where the table has no row for a part in a category.
QStringList nr6Satz1(int tabelle) {
    const QString t = QString::number(tabelle);
    return {
        u"Keine Zeile der Tabelle "_s + t +
            u" der BetrSichV Anhang 2 Abschnitt 4 trifft zu. Das Druckgerät ist Anlagenteil einer Druckanlage (Nr. 2.2); nach Nr. 6 Satz 1 sind die Prüfungen nach Nr. 4 und Nr. 5 daher von einer zugelassenen Überwachungsstelle durchzuführen, mit den Höchstfristen nach Nr. 5.8 Tabelle 1 und Nr. 5.3."_s,
        u"No row of Table "_s + t +
            u" of BetrSichV Annex 2 Section 4 applies. The pressure equipment is a part of a pressure plant (No. 2.2); by No. 6 sentence 1 the examinations under No. 4 and No. 5 are therefore carried out by an approved inspection body (ZUES), with the maximum intervals of No. 5.8 Table 1 and No. 5.3."_s};
}

Ergebnis erwartet(int diagramm, int tabelle, int kategorie, int anlage, int geraet, const QString& fristen,
                  const QStringList& notizen = {}, const QString& bemerkungWaep = {}) {
    return {kategorie,
            diagramm,
            tabelle,
            anlage,
            geraet,
            fristen,
            {QString(), bemerkungWaep, QString(), QString()},
            notizen,
            u"0"_s,
            u"--"_s};
}

// Kind, physical state and fluid group of each chart.
struct Fall {
    int art;
    int zustand;
    int gruppe;
};

CalculationState eingabe(Fall fall, double ps, double v, int antwort) {
    CalculationState st;
    st.listenFeld[1] = fall.art;
    st.listenFeld[2] = fall.zustand;
    st.listenFeld[3] = fall.gruppe;
    // The BetrSichV fluid group as the directive's: the examination table follows it.
    st.listenFeld[4] = fall.gruppe;
    if (fall.art == 2)
        st.listenFeld[fall.zustand == 0 ? 5 : 6] = antwort;
    st.druckPS = ps;
    st.volumenDN = v;
    return st;
}

// The same input after another piece of equipment was classified and a special item chosen in the
// same run: nothing of that may show in the new result.
CalculationState gebraucht(Fall fall, double ps, double v, int antwort) {
    CalculationState st = eingabe(fall, ps, v, antwort);
    st.kategorie = 4;
    st.diagrammNr = 9;
    st.tabelleBetrSichV = 11;
    st.prueferAnlage = zues;
    st.prueferDruckgeraet = zues;
    st.fristWap = 7;
    st.fristWaep = 7;
    st.fristWip = 7;
    st.fristWfp = 7;
    st.bemerkungWap = u"alt"_s;
    st.bemerkungWaep = u"alt"_s;
    st.bemerkungWip = u"alt"_s;
    st.bemerkungWfp = u"alt"_s;
    st.besondersNr = u"7.4 "_s;
    st.besondersName = u"alt"_s;
    return st;
}

void spalten() {
    QTest::addColumn<double>("ps");
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<Ergebnis>("soll");
}

} // namespace

Q_DECLARE_METATYPE(Ergebnis)

class TestClassificationRules : public QObject {
    Q_OBJECT

    // Runs the row from a fresh state and from one left over by an earlier classification.
    void pruefe(Fall fall) {
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(int, antwort);
        QFETCH(Ergebnis, soll);

        CalculationState frisch = eingabe(fall, ps, v, antwort);
        calculationResult(frisch);
        QCOMPARE(ablesen(frisch), soll);

        CalculationState alt = gebraucht(fall, ps, v, antwort);
        calculationResult(alt);
        QCOMPARE(ablesen(alt), soll);
    }

private slots:
    // Vessels, gases of fluid group 1.
    void tabelle1_data() {
        spalten();
        const auto t1 = [](int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(1, 3, k, a, g, f, n, k > 0 ? beheizt : QString());
        };
        const int x = nichtGefragt;
        // P = 25
        QTest::newRow("PS 10 V 2.49") << 10.0 << 2.49 << x << t1(0, keiner, keiner, ohne);
        QTest::newRow("PS 10 V 2.5") << 10.0 << 2.5 << x << t1(0, keiner, keiner, ohne);
        QTest::newRow("PS 10 V 2.6") << 10.0 << 2.6 << x << t1(1, bP, bP, behaelterBP);
        // P = 50
        QTest::newRow("PS 10 V 5") << 10.0 << 5.0 << x << t1(1, bP, bP, behaelterBP);
        QTest::newRow("PS 10 V 5.01") << 10.0 << 5.01 << x << t1(2, bP, bP, behaelterBP);
        // P = 200
        QTest::newRow("PS 10 V 20") << 10.0 << 20.0 << x << t1(2, bP, bP, behaelterBP);
        QTest::newRow("PS 10 V 20.01") << 10.0 << 20.01 << x << t1(3, zues, bP, behaelterBP);
        // P = 1000
        QTest::newRow("PS 10 V 100") << 10.0 << 100.0 << x << t1(3, zues, bP, behaelterBP);
        QTest::newRow("PS 10 V 100.01") << 10.0 << 100.01 << x << t1(4, zues, zues, behaelterZues);
        QTest::newRow("PS 1000.01 V 1.01") << 1000.01 << 1.01 << x << t1(4, zues, zues, behaelterZues);
        // V = 1: the small-volume rules up to and including 1 L
        QTest::newRow("PS 200 V 1") << 200.0 << 1.0 << x << t1(0, keiner, keiner, ohne);
        QTest::newRow("PS 200.01 V 1") << 200.01 << 1.0 << x << t1(3, zues, bP, behaelterBP);
        QTest::newRow("PS 200 V 1.01") << 200.0 << 1.01 << x << t1(3, zues, bP, behaelterBP);
        QTest::newRow("PS 10 V 1.01") << 10.0 << 1.01 << x << t1(0, keiner, keiner, ohne);
        QTest::newRow("PS 1000 V 1") << 1000.0 << 1.0 << x << t1(3, zues, bP, behaelterBP);
        QTest::newRow("PS 1000.01 V 1") << 1000.01 << 1.0 << x << t1(4, zues, zues, behaelterZues);
        QTest::newRow("PS 1001 V 1") << 1001.0 << 1.0 << x << t1(4, zues, zues, behaelterZues);
        // V = 0.1
        QTest::newRow("PS 250 V 0.1") << 250.0 << 0.1 << x << t1(0, keiner, keiner, ohne, N1);
        QTest::newRow("PS 150 V 0.1") << 150.0 << 0.1 << x << t1(-1, keiner, keiner, ohne);
        QTest::newRow("PS 200 V 0.1") << 200.0 << 0.1 << x << t1(-1, keiner, keiner, ohne);
        QTest::newRow("PS 200.01 V 0.1") << 200.01 << 0.1 << x << t1(0, keiner, keiner, ohne, N1);
        QTest::newRow("PS 1500 V 0.1") << 1500.0 << 0.1 << x << t1(0, keiner, keiner, ohne, N1);
        QTest::newRow("PS 250 V 0.11") << 250.0 << 0.11 << x << t1(3, zues, bP, behaelterBP);
        // PS = 0.5 and PS = 1
        QTest::newRow("PS 0.5 V 1000") << 0.5 << 1000.0 << x << t1(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.5 V 0.5") << 0.5 << 0.5 << x << t1(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0 V 50") << 0.0 << 50.0 << x << t1(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.51 V 1000") << 0.51 << 1000.0 << x << t1(3, bP, bP, behaelterBP);
        QTest::newRow("PS 1 V 1000") << 1.0 << 1000.0 << x << t1(3, bP, bP, behaelterBP);
        QTest::newRow("PS 1.01 V 1000") << 1.01 << 1000.0 << x << t1(4, zues, zues, behaelterZues);
        QTest::newRow("PS 1.01 V 500") << 1.01 << 500.0 << x << t1(3, zues, bP, behaelterBP);
        // V = 200
        QTest::newRow("PS 0.6 V 200") << 0.6 << 200.0 << x << t1(2, bP, bP, behaelterBP);
        QTest::newRow("PS 0.6 V 200.5") << 0.6 << 200.5 << x << t1(2, bP, bP, behaelterBP);
        QTest::newRow("PS 0.9 V 50") << 0.9 << 50.0 << x << t1(1, bP, bP, behaelterBP);
    }
    void tabelle1() { pruefe({0, 0, 0}); }

    // Vessels, gases of fluid group 2.
    void tabelle2_data() {
        spalten();
        const auto t2 = [](int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(2, 4, k, a, g, f, n);
        };
        const int x = nichtGefragt;
        // PS = 4 with V >= 750
        QTest::newRow("PS 4 V 750") << 4.0 << 750.0 << x << t2(3, zues, zues, behaelterZues);
        QTest::newRow("PS 4 V 749.99") << 4.0 << 749.99 << x << t2(3, zues, zues, behaelterZues);
        QTest::newRow("PS 4 V 1000") << 4.0 << 1000.0 << x << t2(3, zues, zues, behaelterZues);
        QTest::newRow("PS 4.01 V 1000") << 4.01 << 1000.0 << x << t2(4, zues, zues, behaelterZues);
        QTest::newRow("PS 0.51 V 1000") << 0.51 << 1000.0 << x << t2(2, bP, bP, behaelterBP);
        // P = 3000
        QTest::newRow("PS 10 V 300") << 10.0 << 300.0 << x << t2(3, zues, zues, behaelterZues);
        QTest::newRow("PS 10 V 300.1") << 10.0 << 300.1 << x << t2(4, zues, zues, behaelterZues);
        // P = 1000
        QTest::newRow("PS 10 V 100") << 10.0 << 100.0 << x << t2(2, zues, bP, behaelterBP);
        QTest::newRow("PS 10 V 100.01") << 10.0 << 100.01 << x << t2(3, zues, zues, behaelterZues);
        // P = 200
        QTest::newRow("PS 10 V 20") << 10.0 << 20.0 << x << t2(1, bP, bP, behaelterBP);
        QTest::newRow("PS 10 V 20.01") << 10.0 << 20.01 << x << t2(2, zues, bP, behaelterBP);
        // P = 50
        QTest::newRow("PS 10 V 5") << 10.0 << 5.0 << x << t2(0, keiner, keiner, ohne);
        QTest::newRow("PS 10 V 5.01") << 10.0 << 5.01 << x << t2(1, bP, bP, behaelterBP);
        // V = 1
        QTest::newRow("PS 1000 V 1") << 1000.0 << 1.0 << x << t2(0, keiner, keiner, ohne);
        QTest::newRow("PS 1000.01 V 1") << 1000.01 << 1.0 << x << t2(3, zues, zues, behaelterZues);
        QTest::newRow("PS 3000 V 1") << 3000.0 << 1.0 << x << t2(3, zues, zues, behaelterZues);
        QTest::newRow("PS 3000.01 V 1") << 3000.01 << 1.0 << x << t2(4, zues, zues, behaelterZues);
        QTest::newRow("PS 1000 V 1.01") << 1000.0 << 1.01 << x << t2(3, zues, zues, behaelterZues);
        // V = 0.1
        QTest::newRow("PS 1500 V 0.1") << 1500.0 << 0.1 << x << t2(0, keiner, keiner, ohne, N1);
        QTest::newRow("PS 1000 V 0.1") << 1000.0 << 0.1 << x << t2(-1, keiner, keiner, ohne);
        QTest::newRow("PS 1000.01 V 0.1") << 1000.01 << 0.1 << x << t2(0, keiner, keiner, ohne, N1);
        // PS = 0.5 and PS = 1
        QTest::newRow("PS 0.5 V 2000") << 0.5 << 2000.0 << x << t2(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.5 V 0.5") << 0.5 << 0.5 << x << t2(-1, keiner, keiner, ohne);
        QTest::newRow("PS 1 V 1000") << 1.0 << 1000.0 << x << t2(2, bP, bP, behaelterBP);
        QTest::newRow("PS 1.01 V 1000") << 1.01 << 1000.0 << x << t2(3, zues, zues, behaelterZues);
        // V = 200
        QTest::newRow("PS 0.6 V 200") << 0.6 << 200.0 << x << t2(1, bP, bP, behaelterBP);
        QTest::newRow("PS 0.6 V 200.5") << 0.6 << 200.5 << x << t2(1, bP, bP, behaelterBP);
    }
    void tabelle2() { pruefe({0, 0, 1}); }

    // Vessels, liquids of fluid group 1.
    void tabelle3_data() {
        spalten();
        const auto t3 = [](int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(3, 5, k, a, g, f, n);
        };
        const int x = nichtGefragt;
        // V = 0.1: Article 4(3) above 500 bar, no part of a pressure plant (Nr. 2.1 Satz 2 a), so
        // Table 5 row 2 does not apply
        QTest::newRow("Nr. 2.1 Satz 2 a) PS 600 V 0.1")
            << 600.0 << 0.1 << x << t3(0, keiner, keiner, ohne, N1);
        QTest::newRow("PS 500 V 0.1") << 500.0 << 0.1 << x << t3(-1, keiner, keiner, ohne);
        QTest::newRow("Nr. 2.1 Satz 2 a) PS 500.01 V 0.1")
            << 500.01 << 0.1 << x << t3(0, keiner, keiner, ohne, N1);
        QTest::newRow("PS 5 V 0.1") << 5.0 << 0.1 << x << t3(-1, keiner, keiner, ohne);
        QTest::newRow("PS 600 V 0.11") << 600.0 << 0.11 << x << t3(2, bP, bP, behaelterBP);
        // V = 1 above 500 bar, P = 1000 and P = 10000
        QTest::newRow("PS 600 V 1") << 600.0 << 1.0 << x << t3(2, bP, bP, behaelterBP);
        QTest::newRow("PS 600 V 1.01") << 600.0 << 1.01 << x << t3(3, zues, bP, behaelterBP);
        QTest::newRow("PS 1000 V 1") << 1000.0 << 1.0 << x << t3(2, bP, bP, behaelterBP);
        QTest::newRow("PS 1000.5 V 1") << 1000.5 << 1.0 << x << t3(2, zues, bP, behaelterBP);
        QTest::newRow("PS 10000 V 1") << 10000.0 << 1.0 << x << t3(2, zues, bP, behaelterBP);
        QTest::newRow("PS 10000.5 V 1") << 10000.5 << 1.0 << x << t3(2, zues, zues, behaelterZues);
        QTest::newRow("PS 625 V 16") << 625.0 << 16.0 << x << t3(3, zues, bP, behaelterBP);
        QTest::newRow("PS 625 V 16.01") << 625.0 << 16.01 << x << t3(3, zues, zues, behaelterZues);
        // PS = 500
        QTest::newRow("PS 500 V 2") << 500.0 << 2.0 << x << t3(2, zues, bP, behaelterBP);
        QTest::newRow("PS 500.01 V 2") << 500.01 << 2.0 << x << t3(3, zues, bP, behaelterBP);
        // 10 < PS <= 500: V = 1 and P = 200
        QTest::newRow("PS 100 V 2") << 100.0 << 2.0 << x << t3(0, keiner, keiner, ohne);
        QTest::newRow("PS 100 V 2.01") << 100.0 << 2.01 << x << t3(2, zues, bP, behaelterBP);
        QTest::newRow("PS 300 V 1") << 300.0 << 1.0 << x << t3(0, keiner, keiner, ohne);
        QTest::newRow("PS 300 V 1.01") << 300.0 << 1.01 << x << t3(2, zues, bP, behaelterBP);
        // PS = 10 and P = 200
        QTest::newRow("PS 10 V 20") << 10.0 << 20.0 << x << t3(0, keiner, keiner, ohne);
        QTest::newRow("PS 10 V 20.01") << 10.0 << 20.01 << x << t3(1, bP, bP, behaelterBP);
        QTest::newRow("PS 10.01 V 20") << 10.01 << 20.0 << x << t3(2, zues, bP, behaelterBP);
        // PS = 0.5
        QTest::newRow("PS 0.5 V 1000") << 0.5 << 1000.0 << x << t3(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.5 V 0.5") << 0.5 << 0.5 << x << t3(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.51 V 1000") << 0.51 << 1000.0 << x << t3(1, bP, bP, behaelterBP);
    }
    void tabelle3() { pruefe({0, 1, 0}); }

    // Vessels, liquids of fluid group 2.
    void tabelle4_data() {
        spalten();
        const auto t4 = [](int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(4, 6, k, a, g, f, n);
        };
        const int x = nichtGefragt;
        QTest::newRow("PS 600 V 20") << 600.0 << 20.0 << x << t4(2, zues, zues, behaelterZues);
        QTest::newRow("PS 20 V 600") << 20.0 << 600.0 << x << t4(1, zues, bP, behaelterBP);
        // P = 10000 with 10 < PS <= 500
        QTest::newRow("PS 20 V 500") << 20.0 << 500.0 << x << t4(0, keiner, keiner, ohne);
        QTest::newRow("PS 20 V 500.5") << 20.0 << 500.5 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 10 V 2000") << 10.0 << 2000.0 << x << t4(0, keiner, keiner, ohne);
        QTest::newRow("PS 10.01 V 1000") << 10.01 << 1000.0 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 11 V 1000") << 11.0 << 1000.0 << x << t4(1, zues, bP, behaelterBP);
        // PS = 500
        QTest::newRow("PS 500 V 30") << 500.0 << 30.0 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 500.5 V 30") << 500.5 << 30.0 << x << t4(2, zues, zues, behaelterZues);
        // V = 10 and P = 10000 above 500 bar
        QTest::newRow("PS 600 V 10") << 600.0 << 10.0 << x << t4(0, keiner, keiner, ohne);
        QTest::newRow("PS 600 V 10.01") << 600.0 << 10.01 << x << t4(0, keiner, keiner, ohne);
        QTest::newRow("PS 800 V 12.5") << 800.0 << 12.5 << x << t4(0, keiner, keiner, ohne);
        QTest::newRow("PS 800 V 12.51") << 800.0 << 12.51 << x << t4(2, zues, zues, behaelterZues);
        QTest::newRow("PS 1000 V 10") << 1000.0 << 10.0 << x << t4(0, keiner, keiner, ohne);
        QTest::newRow("PS 1001 V 10") << 1001.0 << 10.0 << x << t4(1, zues, zues, behaelterZues);
        QTest::newRow("PS 1001 V 10.01") << 1001.0 << 10.01 << x << t4(2, zues, zues, behaelterZues);
        // Small vessels above 1000 bar: bP/bP up to P = 1000, ZÜS/bP up to P = 10000, then ZÜS/ZÜS
        QTest::newRow("PS 2000 V 0.5") << 2000.0 << 0.5 << x << t4(1, bP, bP, behaelterBP);
        QTest::newRow("PS 2000 V 0.51") << 2000.0 << 0.51 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 1001 V 0.999") << 1001.0 << 0.999 << x << t4(1, bP, bP, behaelterBP);
        QTest::newRow("PS 1001 V 1") << 1001.0 << 1.0 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 1000.5 V 1") << 1000.5 << 1.0 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 1001 V 5") << 1001.0 << 5.0 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 1001 V 9.99") << 1001.0 << 9.99 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 2000 V 5") << 2000.0 << 5.0 << x << t4(1, zues, bP, behaelterBP);
        QTest::newRow("PS 2000 V 5.005") << 2000.0 << 5.005 << x << t4(1, zues, zues, behaelterZues);
        // V = 0.1
        QTest::newRow("PS 1500 V 0.1") << 1500.0 << 0.1 << x << t4(0, keiner, keiner, ohne, N1);
        QTest::newRow("PS 1000 V 0.1") << 1000.0 << 0.1 << x << t4(-1, keiner, keiner, ohne);
        QTest::newRow("PS 1000.01 V 0.1") << 1000.01 << 0.1 << x << t4(0, keiner, keiner, ohne, N1);
        // PS = 0.5
        QTest::newRow("PS 0.5 V 100000") << 0.5 << 100000.0 << x << t4(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.5 V 0.5") << 0.5 << 0.5 << x << t4(-1, keiner, keiner, ohne);
    }
    void tabelle4() { pruefe({0, 1, 1}); }

    // Piping, gases of fluid group 1; the answer is the danger characteristic of the gas.
    void tabelle6_data() {
        spalten();
        const auto t6 = [](int tab, int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(6, tab, k, a, g, f, n);
        };
        // DN = 25 and DN = 100 with P = 1000
        QTest::newRow("PS 10 DN 25") << 10.0 << 25.0 << 0 << t6(8, 0, keiner, keiner, ohne);
        QTest::newRow("PS 10 DN 26") << 10.0 << 26.0 << 0 << t6(8, 1, bP, bP, rohrBP);
        QTest::newRow("PS 0.51 DN 25") << 0.51 << 25.0 << 0 << t6(8, 0, keiner, keiner, ohne);
        QTest::newRow("PS 0.51 DN 50") << 0.51 << 50.0 << 0 << t6(8, 1, bP, bP, rohrBP);
        QTest::newRow("PS 10 DN 100") << 10.0 << 100.0 << 0 << t6(8, 1, bP, bP, rohrBP);
        QTest::newRow("PS 10.01 DN 100") << 10.01 << 100.0 << 0 << t6(8, 2, bP, bP, rohrBP);
        QTest::newRow("PS 20 DN 50") << 20.0 << 50.0 << 0 << t6(8, 1, bP, bP, rohrBP);
        QTest::newRow("PS 20.02 DN 50") << 20.02 << 50.0 << 0 << t6(8, 2, bP, bP, rohrBP);
        // P = 2000 of the examination
        QTest::newRow("PS 20 DN 100") << 20.0 << 100.0 << 0 << t6(8, 2, bP, bP, rohrBP);
        QTest::newRow("PS 20.01 DN 100") << 20.01 << 100.0 << 0 << t6(8, 2, zues, zues, rohrZues);
        // DN = 100, 350 and P = 3500
        QTest::newRow("PS 10 DN 101") << 10.0 << 101.0 << 0 << t6(8, 2, bP, bP, rohrBP);
        QTest::newRow("PS 10 DN 350") << 10.0 << 350.0 << 0 << t6(8, 2, zues, zues, rohrZues);
        QTest::newRow("PS 10 DN 351") << 10.0 << 351.0 << 0 << t6(8, 3, zues, zues, rohrZues);
        QTest::newRow("PS 5 DN 400") << 5.0 << 400.0 << 0 << t6(8, 3, bP, bP, rohrBP);
        QTest::newRow("PS 10.01 DN 349") << 10.01 << 349.0 << 0 << t6(8, 2, zues, zues, rohrZues);
        QTest::newRow("PS 10.01 DN 350") << 10.01 << 350.0 << 0 << t6(8, 3, zues, zues, rohrZues);
        QTest::newRow("PS 11 DN 318") << 11.0 << 318.0 << 0 << t6(8, 2, zues, zues, rohrZues);
        QTest::newRow("PS 11 DN 319") << 11.0 << 319.0 << 0 << t6(8, 3, zues, zues, rohrZues);
        QTest::newRow("PS 35 DN 100") << 35.0 << 100.0 << 0 << t6(8, 2, zues, zues, rohrZues);
        QTest::newRow("PS 35 DN 101") << 35.0 << 101.0 << 0 << t6(8, 3, zues, zues, rohrZues);
        // PS = 0.5
        QTest::newRow("PS 0.5 DN 50") << 0.5 << 50.0 << 0 << t6(8, -1, keiner, keiner, ohne);
        QTest::newRow("PS 0.5 DN 1000") << 0.5 << 1000.0 << 0 << t6(8, -1, keiner, keiner, ohne);
        // Answer 1, flammable or corrosive: DN = 32, P = 1000 and 2000
        // No row of Table 9 (row 1: "> 32", "1000 < PS ⋅ DN ≤ 2 000"): Nr. 6 Satz 1
        QTest::newRow("1: Nr. 6 Satz 1 PS 10 DN 100")
            << 10.0 << 100.0 << 1 << t6(9, 1, zues, zues, rohrZues, nr6Satz1(9));
        QTest::newRow("1: PS 10.01 DN 100") << 10.01 << 100.0 << 1 << t6(9, 2, bP, bP, rohrBP);
        QTest::newRow("1: PS 20 DN 100") << 20.0 << 100.0 << 1 << t6(9, 2, bP, bP, rohrBP);
        QTest::newRow("1: PS 20.01 DN 100") << 20.01 << 100.0 << 1 << t6(9, 2, zues, zues, rohrZues);
        QTest::newRow("1: Nr. 6 Satz 1 PS 40 DN 32")
            << 40.0 << 32.0 << 1 << t6(9, 2, zues, zues, rohrZues, nr6Satz1(9));
        QTest::newRow("1: PS 40 DN 33") << 40.0 << 33.0 << 1 << t6(9, 2, bP, bP, rohrBP);
        QTest::newRow("1: Nr. 6 Satz 1 PS 70 DN 32")
            << 70.0 << 32.0 << 1 << t6(9, 2, zues, zues, rohrZues, nr6Satz1(9));
        // Answer 2, acutely toxic category 1
        QTest::newRow("2: PS 1 DN 26") << 1.0 << 26.0 << 2 << t6(8, 1, zues, zues, rohrZues, N2);
        QTest::newRow("2: PS 1 DN 25") << 1.0 << 25.0 << 2 << t6(8, 0, keiner, keiner, ohne);
        QTest::newRow("2: PS 0.5 DN 26") << 0.5 << 26.0 << 2 << t6(8, -1, keiner, keiner, ohne);
        QTest::newRow("2: PS 20 DN 200") << 20.0 << 200.0 << 2 << t6(8, 3, zues, zues, rohrZues, N2);
        // Answer 3, no danger characteristic named by BetrSichV
        QTest::newRow("3: PS 16 DN 100") << 16.0 << 100.0 << 3 << t6(0, 2, keiner, keiner, ohne, N3);
        QTest::newRow("3: PS 0.5 DN 20") << 0.5 << 20.0 << 3 << t6(0, -1, keiner, keiner, ohne, N3);
    }
    void tabelle6() { pruefe({2, 0, 0}); }

    // Piping, gases of fluid group 2.
    void tabelle7_data() {
        spalten();
        const auto t7 = [](int tab, int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(7, tab, k, a, g, f, n);
        };
        // Article 4(3): no part of a pressure plant (Nr. 2.1 Satz 2 a), so neither the examiners nor the
        // intervals of Table 8 row 1
        QTest::newRow("Nr. 2.1 Satz 2 a) PS 30 DN 33") << 30.0 << 33.0 << 0 << t7(8, 0, keiner, keiner, ohne);
        QTest::newRow("PS 31 DN 33") << 31.0 << 33.0 << 0 << t7(8, 1, bP, bP, rohrBP);
        QTest::newRow("Nr. 2.1 Satz 2 a) PS 40 DN 32") << 40.0 << 32.0 << 0 << t7(8, 0, keiner, keiner, ohne);
        QTest::newRow("Nr. 2.1 Satz 2 a) PS 10 DN 100")
            << 10.0 << 100.0 << 0 << t7(8, 0, keiner, keiner, ohne);
        QTest::newRow("PS 10.01 DN 100") << 10.01 << 100.0 << 0 << t7(8, 1, bP, bP, rohrBP);
        QTest::newRow("PS 80 DN 25") << 80.0 << 25.0 << 0 << t7(8, 0, keiner, keiner, ohne);
        // DN = 100 and P = 3500
        QTest::newRow("PS 35 DN 100") << 35.0 << 100.0 << 0 << t7(8, 1, zues, zues, rohrZues);
        QTest::newRow("PS 34 DN 101") << 34.0 << 101.0 << 0 << t7(8, 1, zues, zues, rohrZues);
        QTest::newRow("PS 35 DN 101") << 35.0 << 101.0 << 0 << t7(8, 2, zues, zues, rohrZues);
        // P = 3500 exactly with DN above 100: only the product keeps it in category I
        QTest::newRow("PS 25 DN 140") << 25.0 << 140.0 << 0 << t7(8, 1, zues, zues, rohrZues);
        QTest::newRow("PS 25.01 DN 140") << 25.01 << 140.0 << 0 << t7(8, 2, zues, zues, rohrZues);
        // DN = 250 and P = 5000
        QTest::newRow("PS 100 DN 250") << 100.0 << 250.0 << 0 << t7(8, 2, zues, zues, rohrZues);
        QTest::newRow("PS 20 DN 250") << 20.0 << 250.0 << 0 << t7(8, 2, zues, zues, rohrZues);
        QTest::newRow("PS 20 DN 251") << 20.0 << 251.0 << 0 << t7(8, 3, zues, zues, rohrZues);
        QTest::newRow("PS 10 DN 500") << 10.0 << 500.0 << 0 << t7(8, 2, zues, zues, rohrZues);
        QTest::newRow("PS 10.01 DN 500") << 10.01 << 500.0 << 0 << t7(8, 3, zues, zues, rohrZues);
        // PS = 0.5
        QTest::newRow("PS 0.5 DN 1000") << 0.5 << 1000.0 << 0 << t7(8, -1, keiner, keiner, ohne);
        QTest::newRow("Nr. 2.1 Satz 2 a) PS 0.51 DN 1000")
            << 0.51 << 1000.0 << 0 << t7(8, 0, keiner, keiner, ohne);
        // Answer 1
        QTest::newRow("1: PS 40 DN 33") << 40.0 << 33.0 << 1 << t7(9, 1, bP, bP, rohrBP);
        QTest::newRow("1: PS 70 DN 32") << 70.0 << 32.0 << 1 << t7(9, 0, keiner, keiner, ohne);
        QTest::newRow("1: PS 30 DN 300") << 30.0 << 300.0 << 1 << t7(9, 3, zues, zues, rohrZues);
        // Answer 2
        QTest::newRow("2: PS 31 DN 33") << 31.0 << 33.0 << 2 << t7(8, 1, zues, zues, rohrZues, N2);
        QTest::newRow("2: PS 30 DN 33") << 30.0 << 33.0 << 2 << t7(8, 0, keiner, keiner, ohne);
        // Answer 3
        QTest::newRow("3: PS 30 DN 300") << 30.0 << 300.0 << 3 << t7(0, 3, keiner, keiner, ohne, N3);
    }
    void tabelle7() { pruefe({2, 0, 1}); }

    // Piping, liquids of fluid group 1; the answer is the hazard characteristic of the liquid.
    void tabelle8_data() {
        spalten();
        const auto t8 = [](int tab, int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(8, tab, k, a, g, f, n);
        };
        QTest::newRow("PS 100 DN 30") << 100.0 << 30.0 << 0 << t8(10, 2, zues, zues, rohrZues);
        // PS = 500
        QTest::newRow("PS 500 DN 30") << 500.0 << 30.0 << 0 << t8(10, 2, zues, zues, rohrZues);
        QTest::newRow("PS 500.5 DN 30") << 500.5 << 30.0 << 0 << t8(10, 3, zues, zues, rohrZues);
        // PS = 10 and P = 2000
        QTest::newRow("PS 10 DN 200") << 10.0 << 200.0 << 0 << t8(10, 0, keiner, keiner, ohne);
        QTest::newRow("PS 10 DN 201") << 10.0 << 201.0 << 0 << t8(10, 1, zues, zues, rohrZues);
        QTest::newRow("PS 10.01 DN 200") << 10.01 << 200.0 << 0 << t8(10, 2, zues, zues, rohrZues);
        QTest::newRow("PS 10.01 DN 199.8") << 10.01 << 199.8 << 0 << t8(10, 0, keiner, keiner, ohne);
        // DN = 25
        QTest::newRow("PS 100 DN 25") << 100.0 << 25.0 << 0 << t8(10, 0, keiner, keiner, ohne);
        QTest::newRow("PS 100 DN 26") << 100.0 << 26.0 << 0 << t8(10, 2, zues, zues, rohrZues);
        // PS = 0.5
        QTest::newRow("PS 0.5 DN 5000") << 0.5 << 5000.0 << 0 << t8(10, -1, keiner, keiner, ohne);
        QTest::newRow("PS 0.51 DN 5000") << 0.51 << 5000.0 << 0 << t8(10, 1, zues, zues, rohrZues);
        // Answer 1, flammable up to the flash point or corrosive
        QTest::newRow("1: PS 100 DN 300") << 100.0 << 300.0 << 1 << t8(11, 2, zues, zues, rohrZues);
        // No row of Table 11 (row 1: "> 200", "> 10", "> 5 000"): Nr. 6 Satz 1
        QTest::newRow("1: Nr. 6 Satz 1 PS 100 DN 30")
            << 100.0 << 30.0 << 1 << t8(11, 2, zues, zues, rohrZues, nr6Satz1(11));
        QTest::newRow("1: Nr. 6 Satz 1 PS 10 DN 600")
            << 10.0 << 600.0 << 1 << t8(11, 1, zues, zues, rohrZues, nr6Satz1(11));
        QTest::newRow("1: Table 11 row 1 PS 10.01 DN 600")
            << 10.01 << 600.0 << 1 << t8(11, 2, zues, zues, rohrZues);
        // Answer 2, other liquids
        QTest::newRow("2: PS 100 DN 30") << 100.0 << 30.0 << 2 << t8(0, 2, keiner, keiner, ohne, N4);
    }
    void tabelle8() { pruefe({2, 1, 0}); }

    // Piping, liquids of fluid group 2.
    void tabelle9_data() {
        spalten();
        const auto t9 = [](int tab, int k, int a, int g, const QString& f, const QStringList& n = {}) {
            return erwartet(9, tab, k, a, g, f, n);
        };
        QTest::newRow("1: PS 600 DN 300") << 600.0 << 300.0 << 1 << t9(11, 2, zues, zues, rohrZues);
        // PS = 500
        QTest::newRow("1: PS 500 DN 300") << 500.0 << 300.0 << 1 << t9(11, 1, zues, zues, rohrZues);
        QTest::newRow("1: PS 500.5 DN 300") << 500.5 << 300.0 << 1 << t9(11, 2, zues, zues, rohrZues);
        // P = 5000, PS = 10 and DN = 200
        QTest::newRow("1: PS 20 DN 250") << 20.0 << 250.0 << 1 << t9(11, 0, keiner, keiner, ohne);
        QTest::newRow("1: PS 20 DN 250.5") << 20.0 << 250.5 << 1 << t9(11, 1, zues, zues, rohrZues);
        QTest::newRow("1: PS 10 DN 1000") << 10.0 << 1000.0 << 1 << t9(11, 0, keiner, keiner, ohne);
        QTest::newRow("1: PS 10.01 DN 1000") << 10.01 << 1000.0 << 1 << t9(11, 1, zues, zues, rohrZues);
        QTest::newRow("1: PS 100 DN 200") << 100.0 << 200.0 << 1 << t9(11, 0, keiner, keiner, ohne);
        QTest::newRow("1: PS 100 DN 201") << 100.0 << 201.0 << 1 << t9(11, 1, zues, zues, rohrZues);
        // PS = 0.5
        QTest::newRow("1: PS 0.5 DN 20000") << 0.5 << 20000.0 << 1 << t9(11, -1, keiner, keiner, ohne);
        // Answer 0: in Article 4(3) no examiner and no interval (Nr. 2.1 Satz 2 a)
        QTest::newRow("0: PS 600 DN 300") << 600.0 << 300.0 << 0 << t9(10, 2, zues, zues, rohrZues);
        QTest::newRow("0: Nr. 2.1 Satz 2 a) PS 600 DN 30")
            << 600.0 << 30.0 << 0 << t9(10, 0, keiner, keiner, ohne);
        // Answer 2
        QTest::newRow("2: PS 600 DN 300") << 600.0 << 300.0 << 2 << t9(0, 2, keiner, keiner, ohne, N4);
    }
    void tabelle9() { pruefe({2, 1, 1}); }

    // The remark of Table 1 keeps the language of the calculation.
    void bemerkungInSpracheDerBerechnung() {
        CalculationState st = eingabe({0, 0, 0}, 10.0, 50.0, nichtGefragt);
        st.sprache = 1;
        calculationResult(st);
        QCOMPARE(st.kategorie, 3);
        QCOMPARE(st.bemerkungWaep, u" only heated vessels"_s);
        st.sprache = 0;
        QCOMPARE(st.bemerkungWaep, u" only heated vessels"_s);
        calculationResult(st);
        QCOMPARE(st.bemerkungWaep, beheizt);
    }

    // Notes of earlier steps stay; the rules' notes are appended.
    void notizenWerdenAngehaengt() {
        CalculationState st = eingabe({0, 0, 0}, 250.0, 0.1, nichtGefragt);
        st.datanote1 = {u"alt"_s, u"old"_s};
        calculationResult(st);
        QCOMPARE(st.datanote1, QStringList({u"alt\n"_s + n1De, u"old\n"_s + n1En}));
    }

    // Without BetrSichV the danger question is not asked: the table number and the examiners are left
    // as they were.
    void rohrleitungOhneBetrSichV_data() {
        QTest::addColumn<int>("zustand");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("dn");
        QTest::addColumn<int>("kategorie");
        QTest::newRow("Tabelle 6") << 0 << 0 << 10.0 << 50.0 << 1;
        QTest::newRow("Tabelle 7") << 0 << 1 << 30.0 << 300.0 << 3;
        QTest::newRow("Tabelle 8") << 1 << 0 << 100.0 << 30.0 << 2;
        QTest::newRow("Tabelle 9") << 1 << 1 << 600.0 << 300.0 << 2;
    }
    void rohrleitungOhneBetrSichV() {
        QFETCH(int, zustand);
        QFETCH(int, gruppe);
        QFETCH(double, ps);
        QFETCH(double, dn);
        QFETCH(int, kategorie);
        CalculationState st = eingabe({2, zustand, gruppe}, ps, dn, nichtGefragt);
        st.tabelleBetrSichV = 3;
        calculationResult(st);
        const int diagramm = 6 + 2 * zustand + gruppe;
        QCOMPARE(ablesen(st), erwartet(diagramm, 3, kategorie, keiner, keiner, ohne));
    }

    // Equipment at risk of overheating is classified elsewhere: here only the reset runs.
    void ueberhitzungsgefaehrdetNurZurueckgesetzt() {
        CalculationState st = gebraucht({1, 99, 99}, 10.0, 50.0, nichtGefragt);
        calculationResult(st);
        Ergebnis soll = erwartet(9, 11, 4, zues, zues, ohne);
        QCOMPARE(ablesen(st), soll);
    }
};

QTEST_GUILESS_MAIN(TestClassificationRules)
#include "tst_classification_rules.moc"
