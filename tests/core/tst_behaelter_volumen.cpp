#include <QTest>

#include <cmath>
#include <numbers>

#include "sizing/behaelter_volumen.h"

using namespace Qt::StringLiterals;
using BehaelterVolumen::Boden;
using BehaelterVolumen::BodenArt;

namespace {

constexpr double pi = std::numbers::pi;

// A torispherical head measured independently of the program: its profile height z(r) above the
// tangent plane, from the crown circle (radius R, centre on the axis) and the knuckle circle (radius r,
// centre at D/2 - r in the tangent plane), which meet where the line through both centres cuts them.
// The volume is the sum of thin rings 2π ρ z(ρ) dρ (Simpson's rule), not slices along the axis.
double torisphaereNumerisch(double D, double R, double r) {
    const double a = D / 2;
    const double c = a - r;
    const double d = std::sqrt((R - r) * (R - r) - c * c); // depth of the crown centre below the plane
    const double rhoTreff = c * R / (R - r);               // radius of the meeting point
    const auto hoehe = [&](double rho) {
        if (rho <= rhoTreff)
            return std::sqrt(R * R - rho * rho) - d;
        const double x = rho - c;
        return std::sqrt(std::max(0.0, r * r - x * x));
    };
    // Each arc on its own, so that the kink of the derivative at the meeting point does not cost accuracy.
    const auto simpson = [&](double von, double bis, int n) {
        const double h = (bis - von) / n;
        double summe = 0;
        for (int i = 0; i <= n; ++i) {
            const double rho = von + i * h;
            const double f = 2 * pi * rho * hoehe(rho);
            summe += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
        }
        return summe * h / 3;
    };
    // Near ρ = D/2 the knuckle rises like a square root; substitute ρ = a - u² there.
    const auto aussen = [&](int n) {
        const double uMax = std::sqrt(a - rhoTreff);
        const double h = uMax / n;
        double summe = 0;
        for (int i = 0; i <= n; ++i) {
            const double u = i * h;
            const double rho = a - u * u;
            const double f = 2 * pi * rho * hoehe(rho) * 2 * u;
            summe += f * (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2));
        }
        return summe * h / 3;
    };
    return simpson(0, rhoTreff, 20000) + aussen(20000);
}

Boden boden(BodenArt art, double winkel = 0, double auslass = 0) {
    Boden b;
    b.art = art;
    b.halbwinkelGrad = winkel;
    b.auslassMm = auslass;
    return b;
}

} // namespace

Q_DECLARE_METATYPE(Boden)

class TestBehaelterVolumen : public QObject {
    Q_OBJECT
private slots:
    // Each head alone against a value worked out by hand, in mm³.
    void kopf_data() {
        QTest::addColumn<Boden>("b");
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("erwartet");
        QTest::addColumn<double>("tiefe");
        QTest::newRow("flat") << boden(BodenArt::flach) << 1000.0 << 0.0 << 0.0;
        QTest::newRow("hemisphere πD³/12") << boden(BodenArt::halbkugel) << 1000.0 << pi * 1e9 / 12 << 500.0;
        // Half an ellipsoid with semi-axes 500, 500, 250: 2/3 π · 500² · 250.
        QTest::newRow("2:1 ellipsoid")
            << boden(BodenArt::ellipsoid) << 1000.0 << 2.0 / 3.0 * pi * 250000.0 * 250 << 250.0;
        // A cone of 45° to a point is as deep as its radius: 1/3 π · 500² · 500.
        QTest::newRow("cone 45° to a point")
            << boden(BodenArt::kegel, 45) << 1000.0 << pi * 250000.0 * 500 / 3 << 500.0;
        // Frustum from 1000 to 200 mm at 30°: height 400 / tan 30° = 692.82 mm;
        // π h / 3 · (500² + 500 · 100 + 100²).
        QTest::newRow("cone 30° to 200 mm")
            << boden(BodenArt::kegel, 30, 200) << 1000.0
            << pi * (400 / std::tan(pi / 6)) / 3 * (250000.0 + 50000.0 + 10000.0) << 400 / std::tan(pi / 6);
    }
    void kopf() {
        QFETCH(Boden, b);
        QFETCH(double, D);
        QFETCH(double, erwartet);
        QFETCH(double, tiefe);
        QVERIFY(std::fabs(BehaelterVolumen::bodenVolumenMm3(b, D) - erwartet) <=
                1e-9 * std::max(1.0, erwartet));
        QVERIFY(std::fabs(BehaelterVolumen::bodenTiefe(b, D) - tiefe) <= 1e-9 * std::max(1.0, tiefe));
    }

    // The two torispherical heads against the ring integration above, and their depths against the
    // figures of the standards (DIN 28011: 0.1935 D, DIN 28013: 0.255 D for a thin wall, both rounded).
    void torisphaere_data() {
        QTest::addColumn<Boden>("b");
        QTest::addColumn<double>("R");
        QTest::addColumn<double>("r");
        QTest::addColumn<double>("tiefeNorm");
        QTest::newRow("Klöpper") << boden(BodenArt::kloepper) << 1.0 << 0.1 << 0.1935;
        QTest::newRow("Korbbogen") << boden(BodenArt::korbbogen) << 0.8 << 0.154 << 0.255;
    }
    void torisphaere() {
        QFETCH(Boden, b);
        QFETCH(double, R);
        QFETCH(double, r);
        QFETCH(double, tiefeNorm);
        for (double D : {100.0, 1000.0, 2400.0}) {
            const double numerisch = torisphaereNumerisch(D, R * D, r * D);
            const double v = BehaelterVolumen::bodenVolumenMm3(b, D);
            QVERIFY2(
                std::fabs(v - numerisch) <= 1e-6 * numerisch,
                qPrintable(u"D %1: %2 against %3"_s.arg(D).arg(v, 0, 'g', 12).arg(numerisch, 0, 'g', 12)));
            QVERIFY(std::fabs(BehaelterVolumen::bodenTiefe(b, D) / D - tiefeNorm) < 0.001);
        }
    }

    // Whole vessels, in litres.
    void gefaess_data() {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("L");
        QTest::addColumn<Boden>("b1");
        QTest::addColumn<Boden>("b2");
        QTest::addColumn<double>("liter");
        // π/4 · (10 dm)² · 20 dm.
        QTest::newRow("flat ends") << 1000.0 << 2000.0 << boden(BodenArt::flach) << boden(BodenArt::flach)
                                   << pi / 4 * 100 * 20;
        // Shell of 1 m plus two hemispheres of 10 dm diameter: π/4 · 10² · 10 + π · 10³ / 6.
        QTest::newRow("two hemispheres") << 1000.0 << 1000.0 << boden(BodenArt::halbkugel)
                                         << boden(BodenArt::halbkugel) << pi / 4 * 1000 + pi * 1000 / 6;
        // A 2:1 head and a 45° cone to a point are both π D³ / 24.
        QTest::newRow("ellipsoid and cone")
            << 500.0 << 800.0 << boden(BodenArt::ellipsoid) << boden(BodenArt::kegel, 45)
            << pi / 4 * 25 * 8 + 2 * pi * 125 / 24;
    }
    void gefaess() {
        QFETCH(double, D);
        QFETCH(double, L);
        QFETCH(Boden, b1);
        QFETCH(Boden, b2);
        QFETCH(double, liter);
        BehaelterVolumen::Geometrie g;
        g.durchmesserMm = D;
        g.laengeMm = L;
        g.boden1 = b1;
        g.boden2 = b2;
        const auto e = BehaelterVolumen::berechne(g);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QVERIFY(std::fabs(e.liter - liter) <= 1e-9 * liter);
        QCOMPARE(e.teile.size(), 3);
        QVERIFY(std::fabs(e.teile.at(0).liter + e.teile.at(1).liter + e.teile.at(2).liter - e.liter) <=
                1e-9 * liter);
    }

    void kugel() {
        BehaelterVolumen::Geometrie g;
        g.kugel = true;
        g.durchmesserMm = 2000;
        const auto e = BehaelterVolumen::berechne(g);
        QVERIFY(e.fehler.isEmpty());
        // π/6 · (20 dm)³.
        QVERIFY(std::fabs(e.liter - pi / 6 * 8000) < 1e-9);
    }

    void falscheMasse_data() {
        QTest::addColumn<double>("D");
        QTest::addColumn<double>("L");
        QTest::addColumn<Boden>("b");
        QTest::addColumn<QString>("feld");
        QTest::newRow("diameter 0") << 0.0 << 100.0 << boden(BodenArt::flach) << u"diameter"_s;
        QTest::newRow("diameter negative") << -5.0 << 100.0 << boden(BodenArt::flach) << u"diameter"_s;
        QTest::newRow("diameter NaN") << std::nan("") << 100.0 << boden(BodenArt::flach) << u"diameter"_s;
        QTest::newRow("length 0") << 100.0 << 0.0 << boden(BodenArt::flach) << u"length"_s;
        QTest::newRow("length infinite") << 100.0 << HUGE_VAL << boden(BodenArt::flach) << u"length"_s;
        QTest::newRow("cone 0°") << 100.0 << 100.0 << boden(BodenArt::kegel, 0) << u"angle"_s;
        QTest::newRow("cone 90°") << 100.0 << 100.0 << boden(BodenArt::kegel, 90) << u"angle"_s;
        QTest::newRow("outlet = D") << 100.0 << 100.0 << boden(BodenArt::kegel, 30, 100) << u"outlet"_s;
        QTest::newRow("outlet negative") << 100.0 << 100.0 << boden(BodenArt::kegel, 30, -1) << u"outlet"_s;
        QTest::newRow("too large") << 1e300 << 1e300 << boden(BodenArt::flach) << u"diameter"_s;
    }
    void falscheMasse() {
        QFETCH(double, D);
        QFETCH(double, L);
        QFETCH(Boden, b);
        QFETCH(QString, feld);
        BehaelterVolumen::Geometrie g;
        g.durchmesserMm = D;
        g.laengeMm = L;
        g.boden2 = b;
        const auto e = BehaelterVolumen::berechne(g);
        QCOMPARE(e.fehlerFeld, feld);
        QVERIFY(!e.fehler.isEmpty());
        QVERIFY(e.teile.isEmpty());
    }

    void leseBoden_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gut");
        QTest::addColumn<int>("art");
        QTest::addColumn<double>("winkel");
        QTest::addColumn<double>("auslass");
        QTest::newRow("kloepper") << u"kloepper"_s << true << int(BodenArt::kloepper) << 0.0 << 0.0;
        QTest::newRow("upper case") << u"Korbbogen"_s << true << int(BodenArt::korbbogen) << 0.0 << 0.0;
        QTest::newRow("cone to a point") << u"cone:30"_s << true << int(BodenArt::kegel) << 30.0 << 0.0;
        QTest::newRow("cone with outlet")
            << u"cone:15:100.5"_s << true << int(BodenArt::kegel) << 15.0 << 100.5;
        QTest::newRow("cone without angle") << u"cone"_s << false << 0 << 0.0 << 0.0;
        QTest::newRow("cone angle text") << u"cone:steep"_s << false << 0 << 0.0 << 0.0;
        QTest::newRow("flat with value") << u"flat:3"_s << false << 0 << 0.0 << 0.0;
        QTest::newRow("unknown") << u"dished"_s << false << 0 << 0.0 << 0.0;
    }
    void leseBoden() {
        QFETCH(QString, text);
        QFETCH(bool, gut);
        QFETCH(int, art);
        QFETCH(double, winkel);
        QFETCH(double, auslass);
        Boden b;
        const QString fehler = BehaelterVolumen::leseBoden(text, b);
        QCOMPARE(fehler.isEmpty(), gut);
        if (!gut)
            return;
        QCOMPARE(int(b.art), art);
        QCOMPARE(b.halbwinkelGrad, winkel);
        QCOMPARE(b.auslassMm, auslass);
    }

    // What the sizing field takes: two decimals, never less than the vessel holds.
    void aufgerundet_data() {
        QTest::addColumn<double>("liter");
        QTest::addColumn<double>("feld");
        QTest::newRow("whole") << 50.0 << 50.0;
        QTest::newRow("1.1 stays") << 1.1 << 1.1;
        QTest::newRow("up") << 1570.7963267948965 << 1570.8;
        QTest::newRow("just above") << 2.001 << 2.01;
    }
    void aufgerundet() {
        QFETCH(double, liter);
        QFETCH(double, feld);
        QCOMPARE(BehaelterVolumen::aufgerundet(liter), feld);
    }
};

QTEST_GUILESS_MAIN(TestBehaelterVolumen)
#include "tst_behaelter_volumen.moc"
