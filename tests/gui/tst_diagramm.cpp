#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "../chart_stichproben.h"
#include "app/start_screen.h"
#include "chart/diagramm.h"
#include "chart/diagramm_bild.h"
#include "chart/my_painter.h"
#include "questionnaire/auswahl_liste.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

QString text(QObject* wurzel, const QString& name) {
    auto* label = finde<QLabel>(wurzel, name);
    return label ? label->text() : QString();
}

QPoint pixel(const DiagrammBildAufbau& aufbau, double x, double y) {
    return (aufbau.ursprung + diagrammA(aufbau.eigenschaften, x, y)).toPoint();
}

DiagrammWidget* diagrammOeffnen(TestApp& t) {
    t.app->stack().push(new DiagrammWidget(t.app->context()));
    TestApp::verarbeiten();
    return t.topAs<DiagrammWidget>();
}

} // namespace

class TestDiagramm : public QObject {
    Q_OBJECT

private slots:
    // Painted from region 5 down to 0: at a point well inside a region, its own amber shows.
    void renderedRegionsShowTheirColours_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::newRow("1000 x 1000") << 1000 << 1000;
        QTest::newRow("650 x 800") << 650 << 800;
    }
    void renderedRegionsShowTheirColours() {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        CalculationState st;
        st.druckPS = 0; // no dot
        st.volumenDN = 0;
        for (int n = 1; n <= 9; ++n) {
            st.diagrammNr = n;
            const QImage bild = renderDiagrammBild(st, breite, hoehe);
            const DiagrammBildAufbau aufbau = diagrammBildAufbau(st, breite, hoehe);
            QCOMPARE(bild.size(), aufbau.groesse);
            for (const Stichprobe& s : stichproben()) {
                if (s.diagramm != n)
                    continue;
                const QColor farbe = bild.pixelColor(pixel(aufbau, s.x, s.y));
                QVERIFY2(
                    farbe == MyPainter::bereichsFarbe(s.bereich),
                    qPrintable(u"chart %1 at (%2, %3): %4"_s.arg(n).arg(s.x).arg(s.y).arg(farbe.name())));
            }
        }
    }

    void regionColours() {
        const QList<QRgb> erwartet = {0xFFFFFFFF, 0xFFFFF8E1, 0xFFFFECB3, 0xFFFFD54F, 0xFFFFC107, 0xFFFFB300};
        for (int i = 0; i < 6; ++i)
            QCOMPARE(MyPainter::bereichsFarbe(i).rgba(), erwartet[i]);
    }

    // The frame is drawn in black, 4 pixels wide, along the ends of the scale.
    void frameOnTheScaleEnds() {
        CalculationState st;
        st.diagrammNr = 9;
        st.druckPS = 0;
        const DiagrammBildAufbau aufbau = diagrammBildAufbau(st, 1000, 1000);
        const QImage bild = renderDiagrammBild(st, 1000, 1000);
        for (const QPoint p : {pixel(aufbau, 300, 10000), pixel(aufbau, 10000, 300), pixel(aufbau, 0.3, 0.1)})
            QCOMPARE(bild.pixelColor(p), QColor(Qt::black));
        QCOMPARE(bild.pixelColor(pixel(aufbau, 300, 10000) + QPoint(0, 4)), MyPainter::bereichsFarbe(3));
    }

    void dotUpToTenThousand_data() {
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("blau");
        QTest::newRow("inside") << 10.0 << 50.0 << true;
        QTest::newRow("PS exactly 10000") << 10000.0 << 50.0 << true;
        QTest::newRow("V exactly 10000") << 50.0 << 10000.0 << true;
        QTest::newRow("PS above 10000") << 10000.5 << 50.0 << false;
        QTest::newRow("V above 10000") << 50.0 << 10001.0 << false;
    }
    void dotUpToTenThousand() {
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(bool, blau);
        CalculationState st;
        st.diagrammNr = 3;
        st.druckPS = ps;
        st.volumenDN = v;
        const DiagrammBildAufbau aufbau = diagrammBildAufbau(st, 1000, 1000);
        const QImage bild = renderDiagrammBild(st, 1000, 1000);
        // Where the dot would be (clamped to the frame for values above the scale).
        const QPoint mitte = pixel(aufbau, qMin(v, 10000.0), qMin(ps, 10000.0));
        QCOMPARE(bild.pixelColor(mitte) == Ui::blau500, blau);
        // A disc of 20 pixels: blue 8 pixels off its centre, not 12.
        QCOMPARE(bild.pixelColor(mitte + QPoint(-8, 0)) == Ui::blau500, blau);
        QVERIFY(bild.pixelColor(mitte + QPoint(-12, 0)) != Ui::blau500);
    }

    void noDotForZero() {
        CalculationState st;
        st.diagrammNr = 1;
        st.druckPS = 0;
        st.volumenDN = 50;
        const QImage bild = renderDiagrammBild(st, 800, 900);
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                QVERIFY(bild.pixelColor(x, y) != Ui::blau500);
    }

    void screenTextsGerman() {
        TestApp t(1000, 1000);
        t.state.diagrammNr = 1;
        t.state.druckPS = 10;
        t.state.volumenDN = 50;
        t.state.hinweisHoeherstufung = u"Höherstufung auf Kategorie III"_s;
        auto* d = diagrammOeffnen(t);
        QVERIFY(d);
        QCOMPARE(text(d, u"titel"_s), u"Konformitätsbewertungsdiagramm"_s);
        QCOMPARE(finde<QLabel>(d, u"titel"_s)->font().pixelSize(), 26); // current size 20 at width 1000
        QCOMPARE(text(d, u"diagrammTitel"_s), u"Diagramm 1"_s);
        QCOMPARE(text(d, u"diagrammUntertitel"_s),
                 u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer i erster Gedankenstrich"_s);
        QCOMPARE(text(d, u"diagrammText0"_s), u"Höherstufung auf Kategorie III"_s);
        QVERIFY(text(d, u"diagrammText1"_s).endsWith(u"in die Kategorie III einzustufen,"_s));
        QVERIFY(!d->findChild<QLabel*>(u"diagrammText2"_s));
        QCOMPARE(d->eigenschaften().textAreaHeight, 60.0);
        QCOMPARE(d->eigenschaften().yAxisTitle, u"Druck (bar)"_s);
        // The chart block: as wide as the screen, at least the painting area + 30 high.
        auto* flaeche = finde<DiagrammFlaeche>(d, u"diagrammFlaeche"_s);
        QVERIFY(flaeche);
        QCOMPARE(flaeche->width(), 1000);
        QVERIFY(flaeche->height() >= qRound(d->eigenschaften().height + 30));
    }

    void screenPaintsTheChart() {
        TestApp t(1000, 1000);
        t.state.diagrammNr = 6;
        t.state.druckPS = 0;
        auto* d = diagrammOeffnen(t);
        auto* flaeche = finde<DiagrammFlaeche>(d, u"diagrammFlaeche"_s);
        const QImage bild = flaeche->grab().toImage();
        const QPointF ursprung = DiagrammBlock::ursprung(flaeche->width(), d->eigenschaften());
        for (const Stichprobe& s : stichproben()) {
            if (s.diagramm != 6)
                continue;
            const QPoint p = (ursprung + diagrammA(d->eigenschaften(), s.x, s.y)).toPoint();
            QCOMPARE(bild.pixelColor(p), MyPainter::bereichsFarbe(s.bereich));
        }
    }

    void screenEnglishBeyondTheScale() {
        TestApp t(999, 1000);
        t.state.sprache = 1;
        t.state.diagrammNr = 9;
        t.state.druckPS = 20000;
        t.state.volumenDN = 50;
        auto* d = diagrammOeffnen(t);
        QCOMPARE(text(d, u"titel"_s), u"Conformity Assesment Tables"_s);
        QCOMPARE(text(d, u"diagrammTitel"_s), u"Table 9"_s);
        QCOMPARE(text(d, u"diagrammUntertitel"_s),
                 u"Piping referred to in Article 4(1)(c)(ii), second indent "_s);
        QCOMPARE(text(d, u"diagrammText0"_s),
                 u"Data of the pressure device are not in the scaling of the diagram."_s);
        QCOMPARE(d->eigenschaften().textAreaHeight, 45.0);
        QCOMPARE(d->eigenschaften().xAxisTitle, u"DN (mm)"_s);

        // The message stays once set, also when the equipment comes back into the scale.
        d->setState([&] { t.state.druckPS = 10; });
        QCOMPARE(d->texte(),
                 QStringList{u"Data of the pressure device are not in the scaling of the diagram."_s});
    }

    void unknownChartDrawsFrameOnly() {
        TestApp t(1000, 1000);
        t.state.diagrammNr = 0;
        t.state.druckPS = 10;
        t.state.volumenDN = 50;
        auto* d = diagrammOeffnen(t);
        QVERIFY(d->texte().isEmpty());
        QVERIFY(text(d, u"diagrammTitel"_s).isEmpty());
        const QImage bild = renderDiagrammBild(t.state, 1000, 1000);
        const DiagrammBildAufbau aufbau = diagrammBildAufbau(t.state, 1000, 1000);
        QCOMPARE(bild.pixelColor(pixel(aufbau, 3000, 3000)), QColor(Qt::white));
        QCOMPARE(bild.pixelColor(pixel(aufbau, 50, 10)), Ui::blau500);
        QCOMPARE(bild.pixelColor(pixel(aufbau, 300, 10000)), QColor(Qt::black));
    }

    void backClosesTheChart() {
        TestApp t;
        auto* d = diagrammOeffnen(t);
        QCOMPARE(t.app->stack().depth(), 2);
        QTest::mouseClick(finde<QToolButton>(d, u"zurueckButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(t.app->stack().depth(), 1);
        QVERIFY(t.topAs<StartScreen>());
        QVERIFY(!t.state.neuStartGewuenscht);
    }

    void fastRewindOpensQuestionnaireOnTop() {
        TestApp t;
        auto* d = diagrammOeffnen(t);
        auto* knopf = finde<QToolButton>(d, u"neuStartButton"_s);
        QVERIFY(knopf);
        QCOMPARE(knopf->size(), QSize(70, 60));
        t.state.bemerkungWap = u"alt"_s;
        t.state.listenFeld[2] = 0;
        QTest::mouseClick(knopf, Qt::LeftButton);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.app->stack().depth(), 3);
        // The new questionnaire's first build consumed the request and reset the calculation.
        QVERIFY(!t.state.neuStartGewuenscht);
        QCOMPARE(t.state.bemerkungWap, u"-"_s);
        QCOMPARE(t.state.listenFeld[2], 99);
    }
};

QTEST_MAIN(TestDiagramm)
#include "tst_diagramm.moc"
