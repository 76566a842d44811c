#include <QTest>

#include "../core/pruefplan_fixture.h"
#include "classify/klassifizierung.h"
#include "planner/pruef_termine.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;

// The reasoning in the report: each step's number stands just before its text, and its heading has
// room above the rows before it.
class TestBerichtBegruendung : public QObject {
    Q_OBJECT

    struct Gesetzt {
        const PdfText* text = nullptr;
        int seite = -1;
    };
    static Gesetzt finde(const QList<PdfSeite>& seiten, const QString& text) {
        for (int s = 0; s < seiten.size(); ++s)
            for (const PdfText& t : seiten.at(s).texte)
                if (t.text == text)
                    return {&t, s};
        return {};
    }

private slots:
    void stepsAndHeading_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<bool>("mitDaten");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("German, after the result rows") << 0 << false << u"Begründung"_s;
        QTest::newRow("English, after the dates") << 1 << true << u"Reasoning"_s;
    }
    void stepsAndHeading() {
        QFETCH(int, sprache);
        QFETCH(bool, mitDaten);
        QFETCH(QString, kopf);
        // A vessel of gas in fluid group 1, PS 10 bar, V 50 l (Table 1, category III).
        QList<QPair<QString, QString>> angaben{{u"id"_s, u"B-102"_s}};
        if (mitDaten)
            angaben +=
                QList<QPair<QString, QString>>{{u"commissioned"_s, u"2024-05"_s}, {u"heated"_s, u"yes"_s}};
        GeraetAnfrage a = PruefplanFixture::behaelter(angaben);
        a.sprache = sprache;
        const Klassifizierung k = klassifiziere(a, {PruefplanFixture::ym(2026, 12), 3});
        QVERIFY(k.fehler.isEmpty());
        CalculationState st = k.st;
        if (mitDaten)
            st.pruefTermine = PruefTermine::eingabenAus(a.plan, k.stichtag);
        const Bericht::Angaben b{u"Halle 2"_s, u"bericht.pdf"_s, a.id, QDate(2026, 12, 15), k.zeilen};
        const QList<PdfSeite> seiten = Bericht::seiten(st, b, PdfWriter::zeilenUmbruch());

        const Gesetzt heading = finde(seiten, kopf);
        QVERIFY(heading.text);
        // Room above the heading: every text of its page above it ends at least 6 points higher.
        double darueber = -1;
        for (const PdfText& t : seiten.at(heading.seite).texte)
            if (t.oben < heading.text->oben && !t.text.trimmed().isEmpty())
                darueber = std::max(darueber, t.unten);
        QVERIFY(darueber > 0);
        QVERIFY2(heading.text->oben - darueber >= 6,
                 qPrintable(u"%1 below %2"_s.arg(heading.text->oben).arg(darueber)));

        // Each number in a narrow column just before its step's text, on the same line.
        const QStringList schritte = st.begruendung.texte(sprache, true);
        QVERIFY(schritte.size() >= 3);
        for (qsizetype i = 0; i < schritte.size(); ++i) {
            const Gesetzt nummer = finde(seiten, QString::number(i + 1) + u"."_s);
            QVERIFY2(nummer.text, qPrintable(QString::number(i + 1)));
            const PdfText* text = nullptr;
            for (const PdfText& t : seiten.at(nummer.seite).texte)
                if (t.oben == nummer.text->oben && t.links > nummer.text->links)
                    text = &t;
            QVERIFY(text);
            QCOMPARE(QString(text->text).replace(u"->"_s, u"→"_s).left(20), schritte.at(i).left(20));
            QVERIFY2(text->links - nummer.text->links <= 30,
                     qPrintable(u"step %1: number at %2, text at %3"_s.arg(i + 1)
                                    .arg(nummer.text->links)
                                    .arg(text->links)));
            QCOMPARE(text->schriftgroesse, nummer.text->schriftgroesse);
        }
    }
};

QTEST_MAIN(TestBerichtBegruendung)
#include "tst_bericht_begruendung.moc"
