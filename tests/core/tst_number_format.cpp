/*
 * Checks two ways of writing a double as text: formatShortest(), and formatFixed() with a given
 * number of decimals. Rows with literal results cover the edge cases; after that formatFixed() is
 * held against exaktGerundet(), a slow reference in this class that rounds on the full decimal
 * expansion. The rule for fixed decimals is that the exact binary value decides and a true half
 * goes away from zero.
 */
#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <string>

#include "app/number_format.h"

using namespace Qt::StringLiterals;

class TestNumberFormat : public QObject {
    Q_OBJECT
private slots:
    // Expects the fewest digits that still read back as the same double, with ".0" added to whole
    // numbers. From 1e21 on an exponent appears, and then without ".0".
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
        // Halves that binary holds exactly, such as 1.125 or 2.5, are true ties and round away
        // from zero.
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

    // Values that cannot be rounded on their binary digits alone take the exact text as well.
    void fixedOutsideTheShortWay_data() {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        QTest::newRow("five decimals") << 1.234565 << 5 << u"1.23456"_s; // 1.2345649999...
        // The double nearest to this literal is 123456789012345680, as neighbouring doubles lie 16
        // apart here.
        QTest::newRow("large with decimals") << 123456789012345678.0 << 2 << u"123456789012345680.00"_s;
        QTest::newRow("tiny") << 5e-324 << 2 << u"0.00"_s;
        QTest::newRow("negative tiny") << -1e-300 << 0 << u"0"_s;
        QTest::newRow("negative zero") << -0.0 << 2 << u"0.00"_s;
        QTest::newRow("leading zeros") << 0.05 << 2 << u"0.05"_s;
        QTest::newRow("below 1e21") << 9.99e20 << 0 << u"999000000000000000000"_s;
        // Exact ties beyond four decimals, where the binary way is not taken: away from zero.
        QTest::newRow("tie, five decimals") << 0.015625 << 5 << u"0.01563"_s;
        QTest::newRow("negative tie, five decimals") << -0.015625 << 5 << u"-0.01563"_s;
        QTest::newRow("tie, six decimals") << 0.0078125 << 6 << u"0.007813"_s;
        QTest::newRow("tie with a whole part") << 1234567.015625 << 5 << u"1234567.01563"_s;
        QTest::newRow("tie, fifteen decimals") << 1.0000152587890625 << 15 << u"1.000015258789063"_s;
        QTest::newRow("tie, nineteen decimals") << 0.00000095367431640625 << 19 << u"0.0000009536743164063"_s;
        QTest::newRow("below a tie, five decimals") << 0.01562 << 5 << u"0.01562"_s;
    }
    void fixedOutsideTheShortWay() {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        QFETCH(QString, text);
        QCOMPARE(formatFixed(wert, stellen), text);
        // The literal rows thereby check the reference too, before the loops below depend on it
        // alone.
        QCOMPARE(formatFixed(wert, stellen), exaktGerundet(wert, stellen));
    }

    // The result rows round on the binary digits where they fit in 64 bits; that must give the text
    // the exact decimal expansion gives, for every value a register can carry and far beyond.
    void fixedAgreesWithExactDigits() {
        // Covers 0.00 to 2999.99 in steps of 0.01, and the same values times a factor from 1 to
        // 977, each with 0 to 4 decimals.
        for (int i = 0; i < 300000; ++i) {
            const double wert = i / 100.0;
            for (int stellen = 0; stellen <= 4; ++stellen) {
                QCOMPARE(formatFixed(wert, stellen), exaktGerundet(wert, stellen));
                QCOMPARE(formatFixed(wert * (1 + i % 977), stellen),
                         exaktGerundet(wert * (1 + i % 977), stellen));
            }
        }
        // The seed is fixed, so a failure comes back in the next run. Overflow in the unsigned
        // product below wraps by definition.
        quint64 zufall = 0x2545F4914F6CDD1Dull;
        for (int i = 0; i < 200000; ++i) {
            zufall = zufall * 6364136223846793005ull + 1442695040888963407ull;
            // Any finite double below 1e21: random bits, then brought into range.
            double wert = std::bit_cast<double>(zufall);
            // The top 53 bits make a whole number that a double holds exactly; scaled by 2^-100 to
            // 2^9 it stays below 2^62, well under 1e21.
            if (!std::isfinite(wert) || std::fabs(wert) >= 1e21)
                wert = std::ldexp(double(zufall >> 11), int(zufall % 110) - 100);
            const int stellen = int((zufall >> 3) % 6);
            QCOMPARE(formatFixed(wert, stellen), exaktGerundet(wert, stellen));
        }
    }

private:
    // The rounding rule on the exact decimal expansion: the first dropped digit decides.
    static QString exaktGerundet(double wert, int stellen) {
        // No double needs more than 1074 decimals, so 1100 write it out in full; with at most 309
        // digits before the point, 1500 characters are enough. stellen must stay below 1100.
        std::string exakt(1500, '\0');
        exakt.resize(std::size_t(std::to_chars(exakt.data(), exakt.data() + exakt.size(), std::fabs(wert),
                                               std::chars_format::fixed, 1100)
                                     .ptr -
                                 exakt.data()));
        const std::size_t punkt = exakt.find('.');
        std::string ziffern = exakt.substr(0, punkt) + exakt.substr(punkt + 1, std::size_t(stellen));
        // With the exact digits at hand, a first dropped digit of 5 or more means at least half.
        if (exakt[punkt + 1 + std::size_t(stellen)] >= '5') {
            std::size_t i = ziffern.size();
            // Carries through trailing nines: 99.5 with 0 decimals starts as 99, turns into 00 and
            // then 100.
            while (i > 0 && ziffern[i - 1] == '9')
                ziffern[--i] = '0';
            if (i == 0)
                ziffern.insert(ziffern.begin(), '1');
            else
                ++ziffern[i - 1];
        }
        // Split from the right, because a carry may have lengthened the whole part: 99.96875 with
        // 1 decimal has the digits 999, then 1000, and gives 100.0.
        std::string text = ziffern.substr(0, ziffern.size() - std::size_t(stellen));
        if (stellen > 0)
            text += '.' + ziffern.substr(ziffern.size() - std::size_t(stellen));
        // A result of zeros alone gets no sign, so -1e-300 with 0 decimals gives 0.
        if (std::signbit(wert) && ziffern.find_first_not_of('0') != std::string::npos)
            text.insert(text.begin(), '-');
        return QString::fromStdString(text);
    }
};

QTEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_number_format.moc"
