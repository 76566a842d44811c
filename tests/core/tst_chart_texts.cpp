#include <QTest>

#include <cmath>

#include "app/calculation_state.h"
#include "chart/chart_data.h"

using namespace Qt::StringLiterals;

namespace {
CalculationState zustand(qint64 sprache, qint64 diagramm) {
    CalculationState st;
    st.sprache = sprache;
    st.diagrammNr = diagramm;
    st.fontSize12 = 12 * 1.3;
    st.fontSize18 = 18 * 1.3;
    st.druckPS = 10;
    st.volumenDN = 50;
    return st;
}
} // namespace

class TestChartTexts : public QObject {
    Q_OBJECT

private slots:
    void textsOfEveryChart_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<qint64>("nummer");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("untertitel");
        QTest::addColumn<QString>("xAchse");
        QTest::addColumn<QString>("hinweisAnfang");
        QTest::addColumn<QString>("hinweisEnde");
        QTest::newRow("1 de")
            << qint64(0) << qint64(1) << u"Diagramm 1"_s
            << u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer i erster Gedankenstrich"_s
            << u"Volumen (ltr.)"_s << u"Als Ausnahme hiervon sind Behälter, die für ein"_s
            << u"in die Kategorie III einzustufen,"_s;
        QTest::newRow("1 en") << qint64(1) << qint64(1) << u"Table 1"_s
                              << u"Vessels referred to in Article 4(1)(a)(i), first indent"_s
                              << u"volume (ltr.)"_s
                              << u"Exceptionally, vessels intended to contain an unstable gas"_s
                              << u"on the basis of table 1 shall be classified in category III."_s;
        QTest::newRow("2 de")
            << qint64(0) << qint64(2) << u"Diagramm 2"_s
            << u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer i zweiter Gedankenstrich"_s
            << u"Volumen (ltr.)"_s << u"Als Ausnahme hiervon sind tragbare Feuerlöscher"_s
            << u"mindestens in die Kategorie III einzustufen."_s;
        QTest::newRow("2 en") << qint64(1) << qint64(2) << u"Table 2"_s
                              << u"Vessels referred to in Article 4(1)(a)(i), second indent"_s
                              << u"volume (ltr.)"_s << u"Exceptionally, portable extinguishers"_s
                              << u"shall be classified at least in category III"_s;
        QTest::newRow("3 de")
            << qint64(0) << qint64(3) << u"Diagramm 3"_s
            << u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer ii erster Gedankenstrich"_s
            << u"Volumen (ltr.)"_s << QString() << QString();
        QTest::newRow("4 en")
            << qint64(1) << qint64(4) << u"Table 4"_s
            << u"Vessels referred to in Article 4(1)(a)(ii), second indent"_s << u"volume (ltr.)"_s
            << u"Exceptionally, assemblies intended for generating warm water"_s
            << u"(Module B — design type) with respect to their conformity with the essential "
               u"requirements referred to in points 2.10, 2.11, 3.4, 5(a) and 5(d) of Annex I, or "
               u"to full quality assurance (Module H)."_s;
        QTest::newRow("4 de")
            << qint64(0) << qint64(4) << u"Diagramm 4"_s
            << u"Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer ii zweiter Gedankenstrich"_s
            << u"Volumen (ltr.)"_s << u"Als Ausnahme hiervon sind Baugruppen"_s
            << u"(Modul B — Entwurfsmuster) im Hinblick auf ihre Konformität mit den wesentlichen "
               u"Anforderungen des Anhangs I Nummern 2.10, 2.11, 3.4, 5 Buchstabe a und 5 "
               u"Buchstabe d oder einer umfassenden Qualitätssicherung (Modul H) zu unterziehen."_s;
        QTest::newRow("5 de") << qint64(0) << qint64(5) << u"Diagramm 5"_s
                              << u"Druckgeräte gemäß Artikel 4 Absatz 1 Buchstabe b"_s << u"Volumen (ltr.)"_s
                              << u"Als Ausnahme hiervon unterliegen Schnellkochtöpfe"_s
                              << u"der Kategorie III entsprechenden Prüfverfahren."_s;
        QTest::newRow("5 en") << qint64(1) << qint64(5) << u"Table 5"_s
                              << u"Pressure equipment referred to in Article 4(1)(b)"_s << u"volume (ltr.)"_s
                              << u"Exceptionally, the design of pressure-cookers"_s
                              << u"equivalent to at least one of the category III modules."_s;
        QTest::newRow("6 en") << qint64(1) << qint64(6) << u"Table 6"_s
                              << u"Piping referred to in Article 4(1)(c)(i), first indent"_s << u"DN (mm)"_s
                              << u"Exceptionally, piping intended for unstable gases"_s
                              << u"on the basis of Table 6 shall be classified in category III.)"_s;
        QTest::newRow("6 de")
            << qint64(0) << qint64(6) << u"Diagramm 6"_s
            << u"Rohrleitungen gemäß Artikel 4 Absatz 1 Buchstabe c Ziffer i erster Gedankenstrich"_s
            << u"DN (mm)"_s << u"Als Ausnahme hiervon sind Rohrleitungen, die für instabile"_s
            << u"nach Diagramm 6 unter die Kategorie I oder II fallen, in die Kategorie III "
               u"einzustufen."_s;
        QTest::newRow("7 de")
            << qint64(0) << qint64(7) << u"Diagramm 7"_s
            << u"Rohrleitungen gemäß Artikel 4 Absatz 1 Buchstabe c Ziffer i zweiter Gedankenstrich"_s
            << u"DN (mm)"_s << u"Als Ausnahme hiervon sind Rohrleitungen, die Fluide"_s
            << u"von mehr als 350 °C enthalten und nach Diagramm 7 unter die Kategorie II fallen, in "
               u"die Kategorie III einzustufen."_s;
        QTest::newRow("7 en")
            << qint64(1) << qint64(7) << u"Table 7"_s
            << u"Piping referred to in Article 4(1)(c)(i), second indent"_s << u"DN (mm)"_s
            << u"Exceptionally, all piping containing fluids at a temperature greater than 350 °C"_s
            << u"on the basis of Table 7 shall be classified in category III."_s;
        QTest::newRow("8 en") << qint64(1) << qint64(8) << u"Table 8"_s
                              << u"Piping referred to in Article 4(1)(c)(ii), first indent"_s << u"DN (mm)"_s
                              << QString() << QString();
        QTest::newRow("9 en") << qint64(1) << qint64(9) << u"Table 9"_s
                              << u"Piping referred to in Article 4(1)(c)(ii), second indent "_s
                              << u"DN (mm)"_s << QString() << QString();
        QTest::newRow("9 de") << qint64(0) << qint64(9) << u"Diagramm 9"_s
                              << u"Rohrleitungen gemäß Artikel 4 Absatz 1 Buchstabe c Ziffer ii zweiter "
                                 u"Gedankenstrich"_s
                              << u"DN (mm)"_s << QString() << QString();
    }
    void textsOfEveryChart() {
        QFETCH(qint64, sprache);
        QFETCH(qint64, nummer);
        QFETCH(QString, titel);
        QFETCH(QString, untertitel);
        QFETCH(QString, xAchse);
        QFETCH(QString, hinweisAnfang);
        QFETCH(QString, hinweisEnde);
        Tabelleneigenschaften e;
        loadDiagramTexts(e, nummer, zustand(sprache, nummer));
        QCOMPARE(e.title, titel);
        QCOMPARE(e.subtitle, untertitel);
        QCOMPARE(e.xAxisTitle, xAchse);
        QCOMPARE(e.yAxisTitle, sprache == 0 ? u"Druck (bar)"_s : u"pressure (bar)"_s);
        QCOMPARE(e.note.isEmpty(), hinweisAnfang.isEmpty());
        QVERIFY2(e.note.startsWith(hinweisAnfang), qPrintable(e.note));
        QVERIFY2(e.note.endsWith(hinweisEnde), qPrintable(e.note));
    }

    void numberOutsideTheChartsChangesNothing() {
        Tabelleneigenschaften e;
        loadDiagramTexts(e, 2, zustand(0, 2));
        loadDiagramTexts(e, 0, zustand(1, 0));
        loadDiagramTexts(e, 11, zustand(1, 11));
        QCOMPARE(e.title, u"Diagramm 2"_s);
        QCOMPARE(e.xAxisTitle, u"Volumen (ltr.)"_s);

        // On a first build the texts stay empty; the size and margins are still worked out.
        Tabelleneigenschaften frisch;
        const QStringList texte = diagrammVorbereiten(frisch, zustand(0, 0), 1000);
        QVERIFY(texte.isEmpty());
        QVERIFY(frisch.title.isEmpty());
        QCOMPARE(frisch.tableNumber, 0);
        QCOMPARE(frisch.textAreaHeight, 0.0);
    }

    void initialRecord() {
        const Tabelleneigenschaften e;
        QCOMPARE(e.tableNumber, 9);
        QVERIFY(e.title.isEmpty() && e.scaleMessage.isEmpty() && e.upgradeHint.isEmpty());
        QCOMPARE(e.xMin, 0.1);
        QCOMPARE(e.xMax, 10000.0);
        QCOMPARE(e.yMin, 0.1);
        QCOMPARE(e.yMax, 10000.0);
        QCOMPARE(e.marginLeft, 45.0);
        QCOMPARE(e.marginRight, 25.0);
        QCOMPARE(e.marginTop, 35.0);
        QCOMPARE(e.marginBottom, 35.0);
        QCOMPARE(e.width, 1000.0);
        QCOMPARE(e.height, 500.0);
        QCOMPARE(e.druckPS, 999.0);
        QCOMPARE(e.volumenDN, 999.0);
        QCOMPARE(e.textAreaHeight, 60.0);
    }

    void layoutFromSharedSizesAndRecordedHeight() {
        CalculationState st = zustand(0, 3);
        st.fontSize18 = 18;
        st.fensterHoehe = 900;
        Tabelleneigenschaften e;
        const QStringList texte = diagrammVorbereiten(e, st, 800);
        const double a = std::pow(18.0, 1.3);
        QVERIFY(std::abs(a - 42.84) < 0.01);
        QCOMPARE(e.marginLeft, 1.2 * a);
        QCOMPARE(e.marginRight, 0.1 * a);
        QCOMPARE(e.marginTop, a);
        QCOMPARE(e.marginBottom, a);
        // Chart 3 has no note: no texts, no room reserved for them.
        QVERIFY(texte.isEmpty());
        QCOMPARE(e.textAreaHeight, 0.0);
        QCOMPARE(e.width, 800 - 1.3 * a);
        QCOMPARE(e.height, 900 - 60 - 150 - 2 * a);
        QCOMPARE(e.druckPS, 10.0);
        QCOMPARE(e.volumenDN, 50.0);
        QCOMPARE(e.tableNumber, 3);

        // A window too low for the chart gives height 0, never a negative one.
        st.fensterHoehe = 250;
        diagrammVorbereiten(e, st, 800);
        QCOMPARE(e.height, 0.0);
    }

    void textAreaHeightByWidth_data() {
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        QTest::newRow("999") << 999.0 << 135.0;
        QTest::newRow("1000") << 1000.0 << 90.0;
    }
    void textAreaHeightByWidth() {
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        CalculationState st = zustand(1, 1);
        st.druckPS = 20000;
        st.hinweisHoeherstufung = u"Upgrade to category III"_s;
        Tabelleneigenschaften e;
        const QStringList texte = diagrammVorbereiten(e, st, breite);
        QCOMPARE(texte, (QStringList{u"Data of the pressure device are not in the scaling of the diagram."_s,
                                     u"Upgrade to category III"_s, e.note}));
        QCOMPARE(e.textAreaHeight, hoehe);
        QCOMPARE(e.height, 1000 - 60 - 150 - e.marginTop - e.marginBottom - hoehe);
    }

    // Once the equipment was beyond the scale, the message stays for the life of the screen's record.
    void scaleMessageStaysOnceSet() {
        CalculationState st = zustand(0, 1);
        Tabelleneigenschaften e;
        st.volumenDN = 10000;
        QVERIFY(!diagrammVorbereiten(e, st, 1200)
                     .contains(u"Daten des Druckgerätes liegen nicht in der Skalierung des Diagramms."_s));
        st.volumenDN = 10001;
        QCOMPARE(diagrammVorbereiten(e, st, 1200).value(0),
                 u"Daten des Druckgerätes liegen nicht in der Skalierung des Diagramms."_s);
        st.volumenDN = 50;
        st.sprache = 1;
        const QStringList texte = diagrammVorbereiten(e, st, 1200);
        QCOMPARE(texte.value(0), u"Daten des Druckgerätes liegen nicht in der Skalierung des Diagramms."_s);
        QCOMPARE(texte.size(), 2);
        QCOMPARE(e.textAreaHeight, 60.0);
    }
};

QTEST_GUILESS_MAIN(TestChartTexts)
#include "tst_chart_texts.moc"
