/*
 * Feeds pairs of pressure and volume to calculationResult5 and compares everything ablesen reads
 * back with one expected Ergebnis. The rows sit on and just past each limit, so a comparison that
 * flips between "up to" and "above" shows up. Each pair runs once on a fresh state and once on a
 * state filled with old results, which must give the same answer. A second test sets another kind
 * in listenFeld[1] and checks which old values survive.
 */
#include <QTest>

#include "app/calculation_state.h"
#include "rules_result.h"
#include "sizing/overheating_rules.h"

using namespace Qt::StringLiterals;

namespace {

using namespace RegelErgebnis;

const QString fristenBP = u"120/120/120/120"_s;
const QString fristenZues = u"120/12/36/108"_s;
const QString ohne = u"0/0/0/0"_s;

// Fixes the fields that are equal in all rows of the table: 5, 2, four empty strings, an empty
// list, "0" and "--". A table row therefore also checks that verbrauche's leftovers in these
// fields have been replaced.
Ergebnis erwartet(int kategorie, int anlage, int geraet, const QString& fristen) {
    return {kategorie, 5, 2, anlage, geraet, fristen, QStringList(4, QString()), {}, u"0"_s, u"--"_s};
}

CalculationState eingabe(double ps, double v) {
    CalculationState st;
    // This choice makes calculationResult5 classify at all; andereArtNurZurueckgesetzt overwrites
    // it with 0, 2 or 99 and gets no new classification.
    st.listenFeld[1] = 1;
    st.listenFeld[7] = 1;
    st.druckPS = ps;
    st.volumenDN = v;
    return st;
}

// What an earlier calculation of the same run may have left behind.
void verbrauche(CalculationState& st) {
    st.kategorie = 3;
    // 1 here and 3 in the next field differ from the 5 and 2 that erwartet demands, so a value
    // that is not rewritten fails the comparison. The intervals of 7 occur in no expected text
    // either.
    st.diagrammNr = 1;
    st.tabelleBetrSichV = 3;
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
    st.datanote1 = {u"alt"_s, u"old"_s};
}

} // namespace

// Lets QTest keep an Ergebnis in a data column and hand it back through QFETCH. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Ergebnis)

class TestOverheatingRules : public QObject {
    Q_OBJECT
private slots:
    void tabelle5_data() {
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<Ergebnis>("soll");
        // PS = 0.5 and V = 2
        QTest::newRow("PS 0.5 V 100") << 0.5 << 100.0 << erwartet(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.5 V 1") << 0.5 << 1.0 << erwartet(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0 V 100") << 0.0 << 100.0 << erwartet(-1, keiner, keiner, ohne);
        QTest::newRow("PS 0.51 V 2") << 0.51 << 2.0 << erwartet(0, keiner, keiner, ohne);
        QTest::newRow("PS 0.51 V 2.01") << 0.51 << 2.01 << erwartet(1, bP, bP, fristenBP);
        // The small volume outranks the high pressure: up to V = 2 the category stays 0 even above
        // PS = 32, while 2.01 at the same pressure gives 4.
        QTest::newRow("PS 33 V 1") << 33.0 << 1.0 << erwartet(0, keiner, keiner, ohne);
        QTest::newRow("PS 33 V 2") << 33.0 << 2.0 << erwartet(0, keiner, keiner, ohne);
        QTest::newRow("PS 33 V 2.01") << 33.0 << 2.01 << erwartet(4, zues, zues, fristenZues);
        QTest::newRow("PS 0.6 V 2.5") << 0.6 << 2.5 << erwartet(1, bP, bP, fristenBP);
        // P = 50
        QTest::newRow("PS 10 V 5") << 10.0 << 5.0 << erwartet(1, bP, bP, fristenBP);
        QTest::newRow("PS 10 V 5.01") << 10.0 << 5.01 << erwartet(2, bP, bP, fristenBP);
        QTest::newRow("PS 1 V 50") << 1.0 << 50.0 << erwartet(1, bP, bP, fristenBP);
        // P = 200
        QTest::newRow("PS 10 V 20") << 10.0 << 20.0 << erwartet(2, bP, bP, fristenBP);
        // 10 * 20.01 = 200.1 passes 200, so the category rises to 3 and the plant goes to zues.
        // The device stays with bP, and the intervals follow the device.
        QTest::newRow("PS 10 V 20.01") << 10.0 << 20.01 << erwartet(3, zues, bP, fristenBP);
        QTest::newRow("PS 10 V 30") << 10.0 << 30.0 << erwartet(3, zues, bP, fristenBP);
        // PS = 32
        QTest::newRow("PS 32 V 6") << 32.0 << 6.0 << erwartet(2, bP, bP, fristenBP);
        // 32.01 * 6 = 192.06 would still be category 2 by the product; the pressure above 32 alone
        // lifts it to 4.
        QTest::newRow("PS 32.01 V 6") << 32.01 << 6.0 << erwartet(4, zues, zues, fristenZues);
        QTest::newRow("PS 33 V 3") << 33.0 << 3.0 << erwartet(4, zues, zues, fristenZues);
        QTest::newRow("PS 32 V 50") << 32.0 << 50.0 << erwartet(3, zues, zues, fristenZues);
        QTest::newRow("PS 100 V 100") << 100.0 << 100.0 << erwartet(4, zues, zues, fristenZues);
        // P = 1000 of the examiner rules
        QTest::newRow("PS 10 V 100") << 10.0 << 100.0 << erwartet(3, zues, bP, fristenBP);
        QTest::newRow("PS 10 V 100.01") << 10.0 << 100.01 << erwartet(3, zues, zues, fristenZues);
        QTest::newRow("PS 10 V 150") << 10.0 << 150.0 << erwartet(3, zues, zues, fristenZues);
        // P = 3000
        QTest::newRow("PS 10 V 300") << 10.0 << 300.0 << erwartet(3, zues, zues, fristenZues);
        QTest::newRow("PS 10 V 300.01") << 10.0 << 300.01 << erwartet(4, zues, zues, fristenZues);
        // V = 1000
        QTest::newRow("PS 1 V 1000") << 1.0 << 1000.0 << erwartet(3, zues, bP, fristenBP);
        QTest::newRow("PS 1 V 1000.01") << 1.0 << 1000.01 << erwartet(4, zues, zues, fristenZues);
        // 0.6 * 1000.5 = 600.3 lies below both 1000 and 3000, so the volume above 1000 alone leads
        // to category 4 and to zues for the device.
        QTest::newRow("PS 0.6 V 1000.5") << 0.6 << 1000.5 << erwartet(4, zues, zues, fristenZues);
        QTest::newRow("PS 2 V 1001") << 2.0 << 1001.0 << erwartet(4, zues, zues, fristenZues);
    }
    // Each row from a fresh state and from one left over by an earlier calculation.
    void tabelle5() {
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(Ergebnis, soll);

        CalculationState frisch = eingabe(ps, v);
        calculationResult5(frisch);
        QCOMPARE(ablesen(frisch), soll);

        CalculationState alt = eingabe(ps, v);
        // Must follow eingabe, which returns a new state; verbrauche leaves listenFeld, druckPS
        // and volumenDN as they are, so both runs have the same input.
        verbrauche(alt);
        calculationResult5(alt);
        QCOMPARE(ablesen(alt), soll);
    }

    // For any other kind only the reset runs: the notes are dropped, the classification is left alone.
    void andereArtNurZurueckgesetzt_data() {
        QTest::addColumn<int>("art");
        QTest::newRow("Druckbehälter") << 0;
        QTest::newRow("Rohrleitung") << 2;
        QTest::newRow("nicht beantwortet") << 99;
    }
    void andereArtNurZurueckgesetzt() {
        QFETCH(int, art);
        CalculationState st = eingabe(10.0, 150.0);
        st.listenFeld[1] = art;
        verbrauche(st);
        calculationResult5(st);
        // 3, 1, 3 and both zues are the values verbrauche left behind, while the intervals drop
        // from 7 to 0 and the notes become empty. The input 10 * 150 would be classified if the
        // kind were 1.
        const Ergebnis soll{3, 1, 3, zues, zues, ohne, QStringList(4, QString()), {}, u"0"_s, u"--"_s};
        QCOMPARE(ablesen(st), soll);
    }
};

QTEST_GUILESS_MAIN(TestOverheatingRules)
#include "tst_overheating_rules.moc"
