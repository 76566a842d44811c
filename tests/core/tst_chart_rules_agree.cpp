#include <QTest>

#include <cmath>

#include "../chart_stichproben.h"
#include "app/calculation_state.h"
#include "chart/chart_data.h"
#include "questionnaire/classification_rules.h"
#include "sizing/overheating_rules.h"

using namespace Qt::StringLiterals;

namespace {

// The category that the rules give for the equipment of chart n at (x, y).
qint64 kategorieNachRegeln(int n, double x, double y) {
    CalculationState st;
    st.druckPS = y;
    st.volumenDN = x;
    switch (n) {
    case 5:
        st.listenFeld[1] = 1;
        calculationResult5(st);
        return st.diagrammNr == 5 ? st.kategorie : -99;
    case 1:
    case 2:
    case 3:
    case 4:
        st.listenFeld[1] = 0;
        st.listenFeld[2] = n <= 2 ? 0 : 1;
        st.listenFeld[3] = (n % 2 == 1) ? 0 : 1;
        break;
    default:
        st.listenFeld[1] = 2;
        st.listenFeld[2] = n <= 7 ? 0 : 1;
        st.listenFeld[3] = (n % 2 == 0) ? 0 : 1;
        st.listenFeld[5] = 0;
        st.listenFeld[6] = 0;
        break;
    }
    calculationResult(st);
    return st.diagrammNr == n ? st.kategorie : -99;
}

} // namespace

// The charts are drawn from the same thresholds as the classification rules: wherever a chart shows a
// region, the rules must give that region's category. Points on or near an outline are left out, since
// a boundary belongs to one side by a "<=" that a picture cannot show.
//
// Not compared, by design: the rules' band V <= 0.1 L of Tables 1 to 4 (Article 4(3) with note N1 above
// a pressure threshold, outside the directive below it) lies on and left of the charts' left edge at
// 0.1, where the charts show nothing; and the category raises that one more question makes after the
// rules (unstable gas, Tables 1 and 6; above 350 °C, Table 7) are exceptions that the charts state
// only in their notes.
class TestChartRulesAgree : public QObject {
    Q_OBJECT

private slots:
    void rulesGiveTheCategoryOfTheRegion_data() {
        QTest::addColumn<int>("nummer");
        for (int n = 1; n <= 9; ++n)
            QTest::newRow(qPrintable(u"chart %1"_s.arg(n))) << n;
    }
    void rulesGiveTheCategoryOfTheRegion() {
        QFETCH(int, nummer);
        const DiagramDataDTO daten = DiagrammDataFactory::getData(nummer, CalculationState());
        // A grid of 100 x 100 points over the five decades of both axes, off the round values.
        constexpr int schritte = 100;
        QList<int> geprueftJeBereich(Bereich::anzahl, 0);
        for (int i = 0; i < schritte; ++i) {
            const double x = std::pow(10.0, -1.0 + 5.0 * (i + 0.5) / schritte);
            for (int j = 0; j < schritte; ++j) {
                const double y = std::pow(10.0, -1.0 + 5.0 * (j + 0.5) / schritte);
                if (abstandZurGrenze(daten, x, y) < 0.01)
                    continue;
                const int bereich = sichtbarerBereich(daten, x, y);
                QVERIFY2(bereich >= 0, qPrintable(u"(%1, %2) lies in no region"_s.arg(x).arg(y)));
                const qint64 erwartet = bereich - 1;
                const qint64 regeln = kategorieNachRegeln(nummer, x, y);
                QVERIFY2(regeln == erwartet,
                         qPrintable(u"chart %1 at (%2, %3): region %4, rules give %5"_s.arg(nummer)
                                        .arg(x)
                                        .arg(y)
                                        .arg(bereich)
                                        .arg(regeln)));
                ++geprueftJeBereich[bereich];
            }
        }
        // Every region that shows was really sampled (chart 3 covers its region 5 entirely).
        for (int b = 0; b < Bereich::anzahl; ++b) {
            const bool zeigtSich =
                daten.polygons[b].size() > 1 && !(nummer == 3 && b == Bereich::kategorieIV);
            QVERIFY2(!zeigtSich || geprueftJeBereich[b] > 0, qPrintable(u"region %1 not sampled"_s.arg(b)));
        }
    }

    // The hand-picked points inside the regions, used for the rendered charts, agree too.
    void samplePoints() {
        for (const Stichprobe& s : stichproben())
            QVERIFY2(kategorieNachRegeln(s.diagramm, s.x, s.y) == s.bereich - 1,
                     qPrintable(u"chart %1 at (%2, %3)"_s.arg(s.diagramm).arg(s.x).arg(s.y)));
    }
};

QTEST_GUILESS_MAIN(TestChartRulesAgree)
#include "tst_chart_rules_agree.moc"
