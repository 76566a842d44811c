#include <QTest>

#include <cmath>

#include "app/calculation_state.h"
#include "chart/chart_data.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;

// The chart in the report: every region's label lies wholly inside its region, on no boundary line
// (the "I" of Table 1 sat on the line between I and II, "nicht im Anwendungsbereich" crossed the
// 0.5 bar line).
class TestBerichtDiagramm : public QObject {
    Q_OBJECT

private slots:
    void labelsInsideTheirRegions_data() {
        QTest::addColumn<int>("diagramm");
        QTest::addColumn<int>("sprache");
        // The nine charts of 2014/68/EU and the one of simple pressure vessels (2014/29/EU).
        for (int d = 1; d <= int(diagrammEinfacherDruckbehaelter); ++d)
            for (int sprache : {0, 1})
                QTest::newRow(qPrintable(u"chart %1 %2"_s.arg(d).arg(sprache == 0 ? u"de"_s : u"en"_s)))
                    << d << sprache;
    }
    void labelsInsideTheirRegions() {
        QFETCH(int, diagramm);
        QFETCH(int, sprache);
        CalculationState st;
        st.sprache = sprache;
        st.diagrammNr = diagramm;
        st.druckPS = 10;
        st.volumenDN = 50;
        PdfSeite seite;
        // As the report draws it: the printable width, 330 points high, below a heading.
        const QRectF flaeche(0, 100, 515, 330);
        const QRectF rahmen = Bericht::diagrammZeichnen(seite, flaeche, st, PdfWriter::zeilenUmbruch());
        QVERIFY(rahmen.isValid());
        CalculationState nominal = st;
        nominal.fontSize16 = 16;
        nominal.fontSize20 = 20;
        nominal.fontSize30 = 30;
        const DiagramDataDTO daten = DiagrammDataFactory::getData(diagramm, nominal);
        // A point of the page back to the chart's values (both axes logarithmic from 0.1 to 10000).
        const auto wert = [&](QPointF p) {
            const double dekaden = std::log(100000.0);
            const double x = std::exp(std::log(0.1) + (p.x() - rahmen.left()) / rahmen.width() * dekaden);
            const double y = std::exp(std::log(0.1) + (rahmen.bottom() - p.y()) / rahmen.height() * dekaden);
            return QPointF(x, y);
        };
        int geprueft = 0;
        for (const Koordinaten& label : daten.labels) {
            if (label.bereich < 0)
                continue;
            const PdfText* t = nullptr;
            for (const PdfText& kandidat : seite.texte)
                if (kandidat.art == PdfText::Art::diagramm && kandidat.text == label.text)
                    t = &kandidat;
            QVERIFY2(t, qPrintable(label.text));
            // The text's box, without the slack of 2 points on either side.
            const QRectF box(QPointF(t->links + 2, t->oben), QPointF(t->rechts - 2, t->unten));
            QVERIFY(box.width() > 0 && box.height() > 0);
            for (double px = box.left(); px <= box.right() + 0.01; px += box.width() / 8)
                for (double py = box.top(); py <= box.bottom() + 0.01; py += box.height() / 4) {
                    const QPointF v = wert({px, py});
                    QVERIFY2(
                        sichtbarerBereich(daten, v.x(), v.y()) == label.bereich,
                        qPrintable(
                            u"'%1' at (%2, %3) lies outside its region"_s.arg(label.text).arg(px).arg(py)));
                }
            // Not smaller than a readable size.
            QVERIFY2(t->schriftgroesse >= 7, qPrintable(label.text));
            ++geprueft;
        }
        QVERIFY(geprueft >= 3);
    }
};

QTEST_MAIN(TestBerichtDiagramm)
#include "tst_bericht_diagramm.moc"
