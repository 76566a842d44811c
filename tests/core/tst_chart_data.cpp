#include <QTest>

#include <cmath>

#include "../chart_stichproben.h"
#include "app/calculation_state.h"
#include "chart/chart_data.h"

using namespace Qt::StringLiterals;

namespace {

// Distinct shared sizes, so that a label with the wrong nominal size shows.
CalculationState zustandMitGroessen(qint64 sprache = 0) {
    CalculationState st;
    st.sprache = sprache;
    st.fontSize12 = 12.5;
    st.fontSize14 = 14.5;
    st.fontSize16 = 16.5;
    st.fontSize18 = 18.5;
    st.fontSize20 = 20.5;
    st.fontSize22 = 22.5;
    st.fontSize24 = 24.5;
    st.fontSize30 = 30.5;
    return st;
}

using Umriss = QList<PointInDiagramm>;
const Umriss band = {{0.1, 0.1}, {10000, 0.1}, {10000, 0.5}, {0.1, 0.5}, {0.1, 0.1}};
const Umriss rechteck = {{0.1, 0.5}, {10000, 0.5}, {10000, 10000}, {0.1, 10000}, {0.1, 0.5}};
const Umriss platzhalter = {{0.1, 0.5}};

} // namespace

class TestChartData : public QObject {
    Q_OBJECT

private slots:
    void noChartOutsideOneToNine_data() {
        QTest::addColumn<qint64>("nummer");
        QTest::newRow("0") << qint64(0);
        // 10 is the chart of simple pressure vessels (Directive 2014/29/EU).
        QTest::newRow("11") << qint64(11);
        QTest::newRow("-1") << qint64(-1);
        QTest::newRow("large") << qint64(1000);
    }
    void noChartOutsideOneToNine() {
        QFETCH(qint64, nummer);
        const DiagramDataDTO d = DiagrammDataFactory::getData(nummer, zustandMitGroessen());
        QCOMPARE(d.polygons.size(), 6);
        for (const Umriss& u : d.polygons)
            QVERIFY(u.isEmpty());
        QVERIFY(d.labels.isEmpty());
        QCOMPARE(sichtbarerBereich(d, 10, 10), -1);
    }

    // The shape of every chart: six lists, the common band, the whole rectangle where a chart
    // relies on painting order, one-vertex placeholders for unused regions.
    void regionStructure_data() {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("rechteckBereich"); // -1: none
        QTest::addColumn<QList<int>>("platzhalterBereiche");
        QTest::newRow("1") << 1 << 5 << QList<int>{};
        QTest::newRow("2") << 2 << 5 << QList<int>{};
        QTest::newRow("3") << 3 << 5 << QList<int>{};
        QTest::newRow("4") << 4 << -1 << QList<int>{4, 5};
        QTest::newRow("5") << 5 << 5 << QList<int>{};
        QTest::newRow("6") << 6 << 4 << QList<int>{5};
        QTest::newRow("7") << 7 << 4 << QList<int>{5};
        QTest::newRow("8") << 8 << 4 << QList<int>{5};
        QTest::newRow("9") << 9 << -1 << QList<int>{4, 5};
    }
    void regionStructure() {
        QFETCH(int, nummer);
        QFETCH(int, rechteckBereich);
        QFETCH(QList<int>, platzhalterBereiche);
        const DiagramDataDTO d = DiagrammDataFactory::getData(nummer, zustandMitGroessen());
        QCOMPARE(d.polygons.size(), 6);
        QCOMPARE(d.polygons[0], band);
        if (rechteckBereich >= 0)
            QCOMPARE(d.polygons[rechteckBereich], rechteck);
        for (int i = 1; i < 6; ++i) {
            if (platzhalterBereiche.contains(i)) {
                QCOMPARE(d.polygons[i], platzhalter);
                continue;
            }
            const Umriss& u = d.polygons[i];
            QVERIFY2(u.size() >= 4, qPrintable(u"region %1"_s.arg(i)));
            for (const PointInDiagramm& p : u) {
                QVERIFY(p.x >= 0.1 && p.x <= 10000);
                QVERIFY(p.y >= 0.5 && p.y <= 10000);
            }
        }
    }

    // Every sloping boundary lies on a line of constant PS x V (or PS x DN) of the directive.
    void slopedEdgesFollowConstantProducts() {
        const QList<double> produkte = {25, 50, 200, 1000, 2000, 3000, 3500, 5000, 10000};
        for (int n = 1; n <= 9; ++n) {
            const DiagramDataDTO d = DiagrammDataFactory::getData(n, zustandMitGroessen());
            for (const Umriss& u : d.polygons) {
                for (qsizetype i = 0; i + 1 < u.size(); ++i) {
                    const PointInDiagramm a = u[i];
                    const PointInDiagramm b = u[i + 1];
                    if (a.x == b.x || a.y == b.y)
                        continue;
                    const QString wo =
                        u"chart %1 edge (%2,%3)-(%4,%5)"_s.arg(n).arg(a.x).arg(a.y).arg(b.x).arg(b.y);
                    QVERIFY2(a.x * a.y == b.x * b.y, qPrintable(wo));
                    QVERIFY2(produkte.contains(a.x * a.y), qPrintable(wo));
                }
            }
        }
    }

    // The two regions made of two areas in one outline.
    void twoAreaRegions() {
        const DiagramDataDTO d3 = DiagrammDataFactory::getData(3, zustandMitGroessen());
        QCOMPARE(d3.polygons[3], (Umriss{{1, 500},
                                         {1, 200},
                                         {20, 10},
                                         {10000, 10},
                                         {10000, 500},
                                         {1, 500},
                                         {1, 500},
                                         {1, 10000},
                                         {0.1, 10000},
                                         {0.1, 500},
                                         {1, 500}}));
        const DiagramDataDTO d4 = DiagrammDataFactory::getData(4, zustandMitGroessen());
        QCOMPARE(d4.polygons[2], (Umriss{{20, 500},
                                         {1000, 10},
                                         {10000, 10},
                                         {10000, 500},
                                         {20, 500},
                                         {10, 1000},
                                         {10, 10000},
                                         {0.1, 10000},
                                         {0.1, 1000},
                                         {10, 1000}}));
        // Both areas show their region, and the segment traced there and back encloses nothing.
        QCOMPARE(sichtbarerBereich(d3, 100, 100), 3);
        QCOMPARE(sichtbarerBereich(d3, 0.3, 3000), 3);
        QCOMPARE(sichtbarerBereich(d4, 3000, 50), 2);
        QCOMPARE(sichtbarerBereich(d4, 1, 3000), 2);
        QCOMPARE(sichtbarerBereich(d4, 12, 600), 1);
        QCOMPARE(sichtbarerBereich(d4, 14, 900), 3);
    }

    void visibleRegionAtSamples() {
        for (const Stichprobe& s : stichproben()) {
            const DiagramDataDTO d = DiagrammDataFactory::getData(s.diagramm, zustandMitGroessen());
            const QString wo = u"chart %1 at (%2, %3)"_s.arg(s.diagramm).arg(s.x).arg(s.y);
            QVERIFY2(sichtbarerBereich(d, s.x, s.y) == s.bereich, qPrintable(wo));
            QVERIFY2(abstandZurGrenze(d, s.x, s.y) > 0.05, qPrintable(wo));
        }
    }

    void labels_data() {
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QList<double>>("xs");
        QTest::addColumn<QList<double>>("ys");
        QTest::addColumn<QStringList>("kategorien");
        QTest::addColumn<double>("art4Groesse");
        QTest::newRow("1") << 1 << QList<double>{14, 1, 8, 18, 80, 1000}
                           << QList<double>{0.55, 5, 10, 10, 10, 100}
                           << QStringList{u"I"_s, u"II"_s, u"III"_s, u"IV"_s} << 20.5;
        QTest::newRow("2") << 2 << QList<double>{14, 1, 30, 125, 2000, 1000}
                           << QList<double>{0.55, 5, 10, 10, 5, 100}
                           << QStringList{u"I"_s, u"II"_s, u"III"_s, u"IV"_s} << 20.5;
        QTest::newRow("3") << 3 << QList<double>{14, 1, 1000, 500, 0.3, 100}
                           << QList<double>{0.55, 5, 5, 100, 5000, 5000}
                           << QStringList{u"I"_s, u"II"_s, u"II"_s, u"III"_s} << 20.5;
        QTest::newRow("4") << 4 << QList<double>{14, 5, 1000, 1, 1000}
                           << QList<double>{0.55, 10, 200, 7000, 3000} << QStringList{u"I"_s, u"I"_s, u"II"_s}
                           << 20.5;
        QTest::newRow("5") << 5 << QList<double>{14, 0.45, 5, 22, 200, 1000}
                           << QList<double>{0.55, 19, 10, 10, 10, 100}
                           << QStringList{u"I"_s, u"II"_s, u"III"_s, u"IV"_s} << 20.5;
        QTest::newRow("6") << 6 << QList<double>{14, 1, 50, 200, 1000} << QList<double>{0.55, 10, 10, 10, 100}
                           << QStringList{u"I"_s, u"II"_s, u"III"_s} << 20.5;
        QTest::newRow("7") << 7 << QList<double>{14, 2, 65, 180, 2000}
                           << QList<double>{0.55, 100, 200, 200, 200}
                           << QStringList{u"I"_s, u"II"_s, u"III"_s} << 20.5;
        QTest::newRow("8") << 8 << QList<double>{14, 5, 3500, 2000, 2000}
                           << QList<double>{0.55, 10, 5, 100, 3000} << QStringList{u"I"_s, u"II"_s, u"III"_s}
                           << 20.5;
        QTest::newRow("9") << 9 << QList<double>{14, 2, 2000, 2000} << QList<double>{0.55, 100, 200, 4000}
                           << QStringList{u"I"_s, u"II"_s} << 16.5;
    }
    void labels() {
        QFETCH(int, nummer);
        QFETCH(QList<double>, xs);
        QFETCH(QList<double>, ys);
        QFETCH(QStringList, kategorien);
        QFETCH(double, art4Groesse);
        for (qint64 sprache : {0, 1}) {
            const DiagramDataDTO d = DiagrammDataFactory::getData(nummer, zustandMitGroessen(sprache));
            QCOMPARE(d.labels.size(), xs.size());
            for (qsizetype i = 0; i < d.labels.size(); ++i) {
                QCOMPARE(d.labels[i].x, xs[i]);
                QCOMPARE(d.labels[i].y, ys[i]);
            }
            QCOMPARE(d.labels[0].text,
                     sprache == 0 ? u"nicht im Anwendungsbereich"_s : u"not in the scope"_s);
            QCOMPARE(d.labels[1].text, sprache == 0 ? u"Art. 4(3)"_s : u"art. 4(3)"_s);
            // Chart 9 gives both texts nominal 16, the others nominal 18 and 20.
            QCOMPARE(d.labels[0].fontSize, nummer == 9 ? 16.5 : 18.5);
            QCOMPARE(d.labels[1].fontSize, art4Groesse);
            QStringList texte;
            for (qsizetype i = 2; i < d.labels.size(); ++i) {
                texte.append(d.labels[i].text);
                QCOMPARE(d.labels[i].fontSize, 30.5);
            }
            QCOMPARE(texte, kategorien);
        }
    }

    // The labels follow the language and sizes of the moment of the call.
    void labelsFollowTheStateOfTheCall() {
        CalculationState st = zustandMitGroessen(1);
        QCOMPARE(DiagrammDataFactory::getData(6, st).labels[0].text, u"not in the scope"_s);
        st.sprache = 0;
        st.fontSize30 = 39;
        const DiagramDataDTO d = DiagrammDataFactory::getData(6, st);
        QCOMPARE(d.labels[0].text, u"nicht im Anwendungsbereich"_s);
        QCOMPARE(d.labels[2].fontSize, 39.0);
        st.sprache = 2; // any value other than 0 is English
        QCOMPARE(DiagrammDataFactory::getData(6, st).labels[1].text, u"art. 4(3)"_s);
    }

    void mappingPutsTheScaleEndsOnTheFrame_data() {
        QTest::addColumn<double>("links");
        QTest::addColumn<double>("rechts");
        QTest::addColumn<double>("oben");
        QTest::addColumn<double>("unten");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        QTest::newRow("initial record") << 45.0 << 25.0 << 35.0 << 35.0 << 1000.0 << 500.0;
        QTest::newRow("screen margins") << 72.3 << 6.03 << 60.2 << 60.2 << 921.7 << 587.5;
    }
    void mappingPutsTheScaleEndsOnTheFrame() {
        QFETCH(double, links);
        QFETCH(double, rechts);
        QFETCH(double, oben);
        QFETCH(double, unten);
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        Tabelleneigenschaften e;
        e.marginLeft = links;
        e.marginRight = rechts;
        e.marginTop = oben;
        e.marginBottom = unten;
        e.width = breite;
        e.height = hoehe;
        const auto nah = [](QPointF a, QPointF b) {
            return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9;
        };
        QVERIFY(nah(diagrammA(e, 0.1, 0.1), QPointF(links, hoehe - unten)));
        QVERIFY(nah(diagrammA(e, 10000, 0.1), QPointF(breite - rechts, hoehe - unten)));
        QVERIFY(nah(diagrammA(e, 0.1, 10000), QPointF(links, oben)));
        QVERIFY(nah(diagrammA(e, 10000, 10000), QPointF(breite - rechts, oben)));
        // One decade is a fifth of the plotting width and height, whatever the value.
        const QPointF a = diagrammA(e, 3, 7);
        const QPointF b = diagrammA(e, 30, 70);
        QVERIFY(std::abs((b.x() - a.x()) - (breite - links - rechts) / 5) < 1e-9);
        QVERIFY(std::abs((a.y() - b.y()) - (hoehe - oben - unten) / 5) < 1e-9);
        // Outside the scale maps outside the frame, unclipped.
        QVERIFY(diagrammA(e, 0.01, 1).x() < links);
        QVERIFY(diagrammA(e, 1, 100000).y() < oben);
    }

    void dotPosition_data() {
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("gezeichnet");
        QTest::newRow("inside") << 10.0 << 50.0 << true;
        QTest::newRow("PS exactly 10000") << 10000.0 << 50.0 << true;
        QTest::newRow("V exactly 10000") << 10.0 << 10000.0 << true;
        QTest::newRow("PS above 10000") << 10000.001 << 50.0 << false;
        QTest::newRow("V above 10000") << 10.0 << 20000.0 << false;
        QTest::newRow("below the scale") << 0.05 << 0.01 << true;
        QTest::newRow("PS zero") << 0.0 << 50.0 << false;
        QTest::newRow("V zero") << 10.0 << 0.0 << false;
        QTest::newRow("negative") << -1.0 << 50.0 << false;
    }
    void dotPosition() {
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(bool, gezeichnet);
        Tabelleneigenschaften e;
        e.druckPS = ps;
        e.volumenDN = v;
        const std::optional<QPointF> p = punktPosition(e);
        QCOMPARE(p.has_value(), gezeichnet);
        if (!p)
            return;
        QCOMPARE(*p, diagrammA(e, v, ps));
        if (ps == 10000)
            QVERIFY(std::abs(p->y() - e.marginTop) < 1e-9);
        if (v == 10000)
            QVERIFY(std::abs(p->x() - (e.width - e.marginRight)) < 1e-9);
        if (ps < 0.1)
            QVERIFY(p->y() > e.height - e.marginBottom && p->x() < e.marginLeft);
    }

    void tickNumbersUseTheDecimalComma() {
        QStringList texte;
        for (double v : tickWerte())
            texte.append(tickText(v));
        QCOMPARE(texte, (QStringList{u"0,1"_s, u"1"_s, u"10"_s, u"100"_s, u"1000"_s, u"10000"_s}));
        QCOMPARE(tickText(2.5), u"2,5"_s);
    }
};

QTEST_GUILESS_MAIN(TestChartData)
#include "tst_chart_data.moc"
