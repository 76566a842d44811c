#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include "questionnaire/auswahl_liste.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

// A screen that replaces itself on a click takes no click that began before it was shown: the
// second click of a double-click and a press held while the screen changed answer nothing on the
// new screen. Keyboard answers stay instant. The mouse events go through the window, as the
// platform delivers them, so that Qt itself turns the second press into a double-click.
class TestDoppelklick : public QObject {
    Q_OBJECT

    static QWindow* fenster(TestApp& t) { return t.app->windowHandle(); }
    static QPoint mitte(TestApp& t, QWidget* w) {
        return t.app->mapFromGlobal(w->mapToGlobal(w->rect().center()));
    }
    // The surface that the pointer at this window position is over on the screen now on top.
    static Ui::Flaeche* flaecheUnter(TestApp& t, QPoint p) {
        for (QWidget* w = t.app->childAt(p); w; w = w->parentWidget()) {
            if (auto* f = qobject_cast<Ui::Flaeche*>(w))
                return f;
        }
        return nullptr;
    }
    static void zuFrage2(TestApp& t) {
        QTest::mouseClick(finde<Ui::Flaeche>(t.top(), u"startButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QTest::mouseClick(finde<Ui::Flaeche>(t.top(), u"option0"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<SizeInput>());
        t.state.druckPS = 10;
        t.state.volumenDN = 150;
        t.historie.addString(u"PS= 10.0 bar - V = 150.0 ltr."_s);
        t.app->stack().pop();
        TestApp::verarbeiten();
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.topAs<AuswahlListe>()->flow().aktuelleListe, 2);
    }

private slots:
    void doppelklickBeantwortetEineFrage() {
        TestApp t;
        zuFrage2(t);
        // "gasförmig": the first click answers question 2, the second lands on question 3's option.
        const QPoint p = mitte(t, finde<Ui::Flaeche>(t.top(), u"option0"_s));
        QTest::mouseDClick(fenster(t), Qt::LeftButton, {}, p);
        TestApp::verarbeiten();
        auto* liste = t.topAs<AuswahlListe>();
        QVERIFY(liste);
        QCOMPARE(t.state.listenFeld[2], 0);
        QCOMPARE(liste->flow().aktuelleListe, 3);
        QCOMPARE(t.state.listenFeld[3], 99);
        // The second click really was over an option of the new question.
        QVERIFY(flaecheUnter(t, p));
        QCOMPARE(flaecheUnter(t, p)->objectName(), u"option0"_s);

        // A single click afterwards answers as always.
        QTest::mouseClick(fenster(t), Qt::LeftButton, {}, p);
        TestApp::verarbeiten();
        QCOMPARE(t.state.listenFeld[3], 0);
        QCOMPARE(t.topAs<AuswahlListe>()->flow().aktuelleListe, 4);
    }

    void tastaturBleibtSofort() {
        TestApp t;
        zuFrage2(t);
        // Space on the focused option, at once and again right after: two questions answered.
        for (int frage : {2, 3}) {
            auto* knopf = finde<Ui::Flaeche>(t.top(), u"option0"_s);
            QVERIFY(knopf);
            knopf->setFocus();
            QTest::keyClick(knopf, Qt::Key_Space);
            QCOMPARE(t.state.listenFeld[frage], 0);
        }
        QCOMPARE(t.topAs<AuswahlListe>()->flow().aktuelleListe, 4);
    }

    void gehaltenerKlickAufNeuerFrage() {
        TestApp t;
        zuFrage2(t);
        const QPoint p = mitte(t, finde<Ui::Flaeche>(t.top(), u"option0"_s));
        // A click on question 2, and the next press follows it at once, within the double-click
        // time; question 3 is answered by the keyboard while that press is held.
        QTest::mouseClick(fenster(t), Qt::LeftButton, {}, p);
        TestApp::verarbeiten();
        QCOMPARE(t.topAs<AuswahlListe>()->flow().aktuelleListe, 3);
        QTest::mousePress(fenster(t), Qt::LeftButton, {}, p);
        auto* knopf = finde<Ui::Flaeche>(t.top(), u"option1"_s);
        QVERIFY(knopf);
        knopf->setFocus();
        QTest::keyClick(knopf, Qt::Key_Space);
        QCOMPARE(t.state.listenFeld[3], 1);
        QCOMPARE(t.topAs<AuswahlListe>()->flow().aktuelleListe, 4);
        QVERIFY(flaecheUnter(t, p));
        QTest::mouseRelease(fenster(t), Qt::LeftButton, {}, p);
        TestApp::verarbeiten();
        QCOMPARE(t.state.listenFeld[4], 99);
        QCOMPARE(t.topAs<AuswahlListe>()->flow().aktuelleListe, 4);
    }

    void doppelklickAufBesonderesDruckgeraet() {
        TestApp t;
        CalculationState& st = t.state;
        st.listenFeld[1] = 0;
        st.listenFeld[2] = 0;
        st.listenFeld[3] = 0;
        st.listenFeld[4] = 0;
        st.druckPS = 10.0;
        st.volumenDN = 50.0;
        st.kategorie = 3;
        st.diagrammNr = 1;
        st.tabelleBetrSichV = 3;
        st.prueferAnlage = 2;
        st.prueferDruckgeraet = 2;
        st.besondersNr = u"0"_s;
        auto* screen = new BesonderesDruckgeraetScreen(t.app->context());
        t.app->stack().push(screen);
        TestApp::verarbeiten();
        // 7.3 has sub-items: the first click shows them, the second must not choose one. The row is
        // scrolled to the top of the list, where the sub-items will stand.
        auto* zeile = finde<Ui::Flaeche>(screen, u"zeile3"_s);
        QVERIFY(zeile);
        screen->findChild<QScrollArea*>(u"auswahlListe"_s)->verticalScrollBar()->setValue(zeile->y());
        TestApp::verarbeiten();
        const QPoint p = mitte(t, zeile);
        QTest::mouseDClick(fenster(t), Qt::LeftButton, {}, p);
        TestApp::verarbeiten();
        QCOMPARE(t.top(), screen);
        QVERIFY(screen->findChild<Ui::Flaeche*>(u"unterpunkt0"_s));
        QVERIFY(flaecheUnter(t, p));
        QVERIFY(flaecheUnter(t, p)->objectName().startsWith(u"unterpunkt"_s));
        QVERIFY(st.besondersUnterpunkt.isEmpty());
    }
};

QTEST_MAIN(TestDoppelklick)
#include "tst_doppelklick.moc"
