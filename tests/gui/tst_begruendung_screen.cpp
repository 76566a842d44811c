#include <QLabel>
#include <QTest>
#include <QToolButton>

#include "questionnaire/auswahl_liste.h"
#include "questionnaire/classification_rules.h"
#include "reasoning/begruendung_screen.h"
#include "reasoning/begruendung_zeilen.h"
#include "results/result_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// A vessel for gases of fluid group 1, PS 10 bar and V 50 L, classified by the rules.
void behaelter(CalculationState& st, qint64 sprache, bool betrSichV) {
    st.sprache = sprache;
    st.mitBetrSichV = betrSichV;
    st.listenFeld[1] = 0;
    st.listenFeld[2] = 0;
    st.listenFeld[3] = 0;
    st.listenFeld[4] = 0;
    st.druckPS = 10.0;
    st.volumenDN = 50.0;
    calculationResult(st);
}

ResultScreen* ergebnis(TestApp& t) {
    AppContext& ctx = t.app->context();
    t.app->stack().push(new AuswahlListe(ctx));
    t.app->stack().push(new ResultScreen(ctx));
    TestApp::verarbeiten();
    return t.topAs<ResultScreen>();
}

BegruendungScreen* begruendungOeffnen(TestApp& t) {
    auto* eintrag = finde<Ui::Flaeche>(t.top(), u"begruendungButton"_s);
    if (!eintrag)
        return nullptr;
    QTest::mouseClick(eintrag, Qt::LeftButton);
    TestApp::verarbeiten();
    return t.topAs<BegruendungScreen>();
}

QStringList schrittTexte(QWidget* seite) {
    QStringList texte;
    for (int i = 1;; ++i) {
        auto* nummer = seite->findChild<QLabel*>(u"schrittNummer"_s + QString::number(i));
        auto* text = seite->findChild<QLabel*>(u"schrittText"_s + QString::number(i));
        if (!nummer || !text)
            return texte;
        texte.append(nummer->text() + u" "_s + text->text());
    }
}

} // namespace

class TestBegruendungScreen : public QObject {
    Q_OBJECT

private slots:
    // The menu entry opens the numbered steps in the current language; BetrSichV steps only with it.
    void showsTheNumberedSteps_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<bool>("betrSichV");
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<QStringList>("schritte");
        QTest::newRow("de")
            << qint64(0) << true << u"Begründung"_s
            << QStringList{
                   u"1. Druckbehälter, gasförmig, Fluidgruppe 1 → Diagramm 1 (DGRL Anhang II Tabelle 1)"_s,
                   u"2. PS·V = 500 bar·L: über 200 und höchstens 1000 → Kategorie III"_s,
                   u"3. BetrSichV Anhang 2 Abschnitt 4 Nr. 6 Tabelle 3 (Druckbehälter für Gase, Dämpfe "
                   u"und überhitzte Flüssigkeiten der Fluidgruppe 1)"_s,
                   u"4. V = 50 L: über 1; PS = 10 bar: über 1 und höchstens 1000; PS·V = 500 bar·L: über "
                   u"200 und höchstens 1000 → Tabelle 3 Zeile 4 → Prüfung der Druckanlage: ZÜS; Prüfungen "
                   u"des "
                   u"Druckgeräts: "
                   u"befähigte Person"_s,
                   u"5. Fristen: höchstens zehn Jahre für die Prüfung der Druckanlage (Nr. 5.3) und die "
                   u"Prüfungen durch eine befähigte Person (Nr. 5.9) → Prüfung der Druckanlage: 120 "
                   u"Monate, äußere Prüfung: 120 Monate, innere Prüfung: 120 Monate, "
                   u"Festigkeitsprüfung: 120 Monate"_s};
        QTest::newRow("en without BetrSichV")
            << qint64(1) << false << u"reasoning"_s
            << QStringList{u"1. pressure vessel, gaseous, fluid group 1 → chart 1 (PED Annex II Table 1)"_s,
                           u"2. PS·V = 500 bar·L: above 200 and at most 1000 → category III"_s};
    }
    void showsTheNumberedSteps() {
        QFETCH(qint64, sprache);
        QFETCH(bool, betrSichV);
        QFETCH(QString, eintrag);
        QFETCH(QStringList, schritte);
        TestApp t;
        behaelter(t.state, sprache, betrSichV);
        ResultScreen* r = ergebnis(t);
        QVERIFY(r);
        auto* text = finde<QLabel>(r, u"begruendungButtonText"_s);
        QVERIFY(text);
        QCOMPARE(text->text(), eintrag);
        BegruendungScreen* seite = begruendungOeffnen(t);
        QVERIFY(seite);
        QCOMPARE(schrittTexte(seite), schritte);
    }

    // Back returns to the results; fast rewind starts a new calculation as the only screen.
    void navigation() {
        TestApp t;
        behaelter(t.state, 0, true);
        QVERIFY(ergebnis(t));
        const int tiefe = t.app->stack().depth();
        QVERIFY(begruendungOeffnen(t));
        QCOMPARE(t.app->stack().depth(), tiefe + 1);
        QTest::mouseClick(finde<QToolButton>(t.top(), u"zurueckButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<ResultScreen>());
        QVERIFY(begruendungOeffnen(t));
        QTest::mouseClick(finde<QToolButton>(t.top(), u"neuStartButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.app->stack().depth(), 1);
        // The new questionnaire reset the calculation, its reasoning too.
        QVERIFY(t.state.begruendung.texte(0, true).isEmpty());
    }

    // The report's last section: a heading like the others, then the numbered steps, printable.
    void reportSection() {
        CalculationState st;
        st.fontSize14 = 14;
        st.fontSize16 = 16;
        behaelter(st, 1, true);
        const QList<AusgabeZeile> zeilen = begruendungsZeilen(st);
        QCOMPARE(zeilen.size(), 6);
        QCOMPARE(zeilen.at(0).bezeichnung, u" "_s);
        QCOMPARE(zeilen.at(0).wert, u"Reasoning"_s);
        QCOMPARE(zeilen.at(0).schriftstaerke, AusgabeZeile::fett);
        QCOMPARE(zeilen.at(0).schriftgroesse, 16.0);
        QCOMPARE(zeilen.at(2).bezeichnung, u"2."_s);
        QCOMPARE(zeilen.at(2).wert, u"PS·V = 500 bar·L: above 200 and at most 1000 -> category III"_s);
        QCOMPARE(zeilen.at(2).schriftgroesse, 14.0);
        st.mitBetrSichV = false;
        st.sprache = 0;
        QCOMPARE(begruendungsZeilen(st).size(), 3);
        QCOMPARE(begruendungsZeilen(st).at(0).wert, u"Begründung"_s);
    }
};

QTEST_MAIN(TestBegruendungScreen)
#include "tst_begruendung_screen.moc"
