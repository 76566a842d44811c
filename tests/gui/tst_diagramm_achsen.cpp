#include <QApplication>
#include <QFontMetricsF>
#include <QTest>

#include "chart/diagramm.h"
#include "chart/my_painter.h"
#include "test_support.h"

using namespace Qt::StringLiterals;

// The chart's axis numbers and titles in narrow windows and with a wide font (a user's system font
// can be much wider than DejaVu Sans): the x-axis numbers never run together ("100010000"), none
// is below 9 pixels, and "DN (mm)" stays inside the chart.
class TestDiagrammAchsen : public QObject {
    Q_OBJECT

private slots:
    void numbersApartAndInside_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("abstand"); // letter spacing of the font, percent
        for (int breite : {250, 300, 350, 400, 650})
            for (int abstand : {100, 180})
                QTest::newRow(qPrintable(u"%1 px, spacing %2 %"_s.arg(breite).arg(abstand)))
                    << breite << abstand;
    }
    void numbersApartAndInside() {
        QFETCH(int, breite);
        QFETCH(int, abstand);
        const QFont vorher = QApplication::font();
        QFont weit = vorher;
        weit.setLetterSpacing(QFont::PercentageSpacing, abstand);
        QApplication::setFont(weit);
        TestApp t(breite, 800);
        t.top()->rebuild();    // the start screen stores the window's font sizes
        for (int n : {1, 6}) { // volume (V) and nominal size (DN)
            t.state.diagrammNr = n;
            t.state.druckPS = 10;
            t.state.volumenDN = 50;
            t.app->stack().push(new DiagrammWidget(t.app->context()));
            TestApp::verarbeiten();
            auto* flaeche = t.top()->findChild<DiagrammFlaeche*>(u"diagrammFlaeche"_s);
            QVERIFY(flaeche);
            const QRectF block(flaeche->rect());
            QList<QRectF> xZahlen;
            for (const MyPainter::Beschriftung& b : flaeche->beschriftungen()) {
                const QRectF r = b.rechteck();
                const QString wo = u"chart %1: \"%2\""_s.arg(n).arg(b.text);
                QVERIFY2(b.schrift.pixelSize() >= 9, qPrintable(wo));
                QVERIFY2(
                    block.contains(r),
                    qPrintable(wo + u" at %1..%2 of %3"_s.arg(r.left()).arg(r.right()).arg(block.width())));
                if (b.art == MyPainter::Beschriftung::Art::xZahl)
                    xZahlen.append(r);
            }
            QVERIFY(xZahlen.size() >= 3);
            for (qsizetype i = 1; i < xZahlen.size(); ++i)
                QVERIFY2(xZahlen.at(i - 1).right() < xZahlen.at(i).left(),
                         qPrintable(u"chart %1: numbers %2 and %3 touch"_s.arg(n).arg(i - 1).arg(i)));
            t.app->stack().pop();
            TestApp::verarbeiten();
        }
        QApplication::setFont(vorher);
    }
};

QTEST_MAIN(TestDiagrammAchsen)
#include "tst_diagramm_achsen.moc"
