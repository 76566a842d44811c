#include <QTest>

#include "app/number_format.h"

using namespace Qt::StringLiterals;

class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    void shortest_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 16.0 << u"16.0"_s;
        QTest::newRow("zero") << 0.0 << u"0.0"_s;
        QTest::newRow("two decimals") << 12.5 << u"12.5"_s;
        QTest::newRow("round trip") << 0.1 << u"0.1"_s;
        QTest::newRow("sum not tidy") << 0.1 + 0.2 << u"0.30000000000000004"_s;
        QTest::newRow("large whole") << 1e20 << u"100000000000000000000.0"_s;
        QTest::newRow("exponent from 1e21") << 1e21 << u"1e+21"_s;
        QTest::newRow("negative") << -2.25 << u"-2.25"_s;
    }
    void shortest() {
        QFETCH(double, wert);
        QFETCH(QString, text);
        QCOMPARE(formatShortest(wert), text);
    }

    void fixed_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        QTest::newRow("exact tie up") << 1.125 << 2 << u"1.13"_s;
        QTest::newRow("tie on whole") << 1234.5 << 0 << u"1235"_s;
        QTest::newRow("below tie") << 1234.4 << 0 << u"1234"_s;
        QTest::newRow("not a tie in binary") << 1.005 << 2 << u"1.00"_s; // 1.005 is 1.00499999...
        QTest::newRow("plain") << 999.99 << 2 << u"999.99"_s;
        QTest::newRow("carry") << 9.995 << 2 << u"9.99"_s; // 9.9949999...
        QTest::newRow("carry over") << 99.5 << 0 << u"100"_s;
        QTest::newRow("pad") << 10.0 << 2 << u"10.00"_s;
        QTest::newRow("negative tie away from zero") << -2.5 << 0 << u"-3"_s;
        QTest::newRow("small") << 0.125 << 2 << u"0.13"_s;
    }
    void fixed() {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, text);
        QCOMPARE(formatFixed(wert, stellen), text);
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
