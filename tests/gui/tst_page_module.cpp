/*
 * Puts a PageModule on the application's stack and checks the texts, fonts, widths and navigation
 * of the resulting screen. Each test has its own TestApp and, where the display depends on state,
 * fills t.state before moduleOeffnen, so the page is built from the values under test. The labels
 * found on the page are compared with what modulSeiteEintraege computes from the same state. The
 * last two tests click the two navigation buttons and look at the stack and the state afterwards.
 */
#include <QLabel>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include "app/start_screen.h"
#include "chart/module_texts.h"
#include "chart/page_module.h"
#include "questionnaire/auswahl_liste.h"
#include "test_support.h"

using namespace Qt::StringLiterals;

namespace {

PageModule* moduleOeffnen(TestApp& t) {
    t.app->stack().push(new PageModule(t.app->context()));
    TestApp::verarbeiten();
    return t.topAs<PageModule>();
}

// Looks up modulEintrag0, modulEintrag1 and so on until a name is not found, so the labels come
// back in numbered order and a gap would end the list. With two entries the lookup of
// modulEintrag2 ends the loop.
QList<QLabel*> eintraege(QWidget* seite) {
    QList<QLabel*> labels;
    for (int i = 0;; ++i) {
        auto* l = seite->findChild<QLabel*>(u"modulEintrag"_s + QString::number(i));
        if (!l)
            return labels;
        labels.append(l);
    }
}

} // namespace

class TestPageModule : public QObject {
    Q_OBJECT

private slots:
    void entriesShowTheirTextsSizesAndWeights_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<qint64>("kategorie");
        // The counts are written out here, so an entry that vanished from both modulSeiteEintraege
        // and the page would still fail the test.
        QTest::addColumn<int>("anzahl");
        QTest::newRow("-1 de") << qint64(0) << qint64(-1) << 1;
        QTest::newRow("0 en") << qint64(1) << qint64(0) << 2;
        QTest::newRow("I de") << qint64(0) << qint64(1) << 6;
        QTest::newRow("III en") << qint64(1) << qint64(3) << 4;
        QTest::newRow("IV de") << qint64(0) << qint64(4) << 2;
    }
    void entriesShowTheirTextsSizesAndWeights() {
        QFETCH(qint64, sprache);
        QFETCH(qint64, kategorie);
        QFETCH(int, anzahl);
        TestApp t(1000, 900);
        t.state.sprache = sprache;
        t.state.kategorie = kategorie;
        auto* seite = moduleOeffnen(t);
        QVERIFY(seite);
        const QList<AnzeigeEintrag> erwartet = modulSeiteEintraege(t.state);
        const QList<QLabel*> labels = eintraege(seite);
        // Both sizes are checked before the loop, since QCOMPARE leaves the test on a mismatch and
        // keeps the indexes below in range.
        QCOMPARE(labels.size(), anzahl);
        QCOMPARE(erwartet.size(), anzahl);
        for (int i = 0; i < anzahl; ++i) {
            QCOMPARE(labels[i]->text(), erwartet[i].text);
            // QFont::pixelSize is a whole number, so the entry's size is rounded before comparing.
            QCOMPARE(labels[i]->font().pixelSize(), qRound(erwartet[i].fontSize));
            QCOMPARE(labels[i]->font().bold(), erwartet[i].fontWeight == AnzeigeEintrag::FontWeight::bold);
            QVERIFY(labels[i]->wordWrap());
        }
        QCOMPARE(finde<QLabel>(seite, u"titel"_s)->text(),
                 sprache == 0 ? u"Module für die Herstellung"_s : u"Modules for manufacturing"_s);
    }

    void categoryIIIEnglishOnScreen() {
        TestApp t(1000, 900);
        t.state.sprache = 1;
        t.state.kategorie = 3;
        auto* seite = moduleOeffnen(t);
        const QList<QLabel*> labels = eintraege(seite);
        QCOMPARE(labels[0]->text(),
                 u"Minimum requirements when using the modules for the determined category   3\n"_s);
        QVERIFY(labels[1]->text().startsWith(
            u"module B -- EU-Type examination (design type)   + module D -- "_s));
        // Category 3 in English has four entries, so index 3 must be the one that last() returns.
        QCOMPARE(labels[3]->text(), modulSeiteEintraege(t.state).last().text);
        QVERIFY(labels[3]->text().startsWith(
            u"module B -- EU-type examination  (production type)     + module D"_s));
    }

    // The title keeps size 20 whatever the window; the list is as wide as the content width.
    void fixedTitleAndContentWidth_data() {
        QTest::addColumn<int>("breite");
        // 1200 is wider than the content width of 640 and 500 is narrower, so the two rows reach
        // different sides of the qMin below.
        QTest::newRow("1200") << 1200;
        QTest::newRow("500") << 500;
    }
    void fixedTitleAndContentWidth() {
        QFETCH(int, breite);
        TestApp t(breite, 800);
        t.state.kategorie = 2;
        t.state.inhaltsBreite = 640;
        auto* seite = moduleOeffnen(t);
        QCOMPARE(finde<QLabel>(seite, u"titel"_s)->font().pixelSize(), 20);
        QVERIFY(finde<QLabel>(seite, u"titel"_s)->font().bold());
        // The content width, less the scroll bar where the window is narrower than that.
        const int platz = finde<QScrollArea>(seite, u"modulListe"_s)->viewport()->width();
        // At 500 the viewport is narrower than 640, so the column must shrink to the viewport.
        QCOMPARE(finde<QWidget>(seite, u"modulSpalte"_s)->width(), qMin(640, platz));
        if (breite < 640)
            QVERIFY(platz < breite);
        QCOMPARE(finde<QWidget>(seite, u"navigation"_s)->height(), 70);
        QCOMPARE(finde<QToolButton>(seite, u"zurueckButton"_s)->size(), QSize(70, 70));
        QCOMPARE(finde<QToolButton>(seite, u"zurueckButton"_s)->iconSize(), QSize(50, 50));
    }

    void backClosesThePage() {
        TestApp t;
        auto* seite = moduleOeffnen(t);
        QTest::mouseClick(finde<QToolButton>(seite, u"zurueckButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(t.app->stack().depth(), 1);
        QVERIFY(t.topAs<StartScreen>());
        // Going back must not ask for a new calculation as the restart button does.
        QVERIFY(!t.state.neuStartGewuenscht);
    }

    // A new calculation replaces every open page: no way back to the old results.
    void fastRewindReplacesTheStack() {
        TestApp t;
        t.app->stack().push(new AuswahlListe(t.app->context()));
        auto* seite = moduleOeffnen(t);
        // Start screen, questionnaire and module page.
        QCOMPARE(t.app->stack().depth(), 3);
        // Values unlike those after a reset, so the checks at the end can tell that the reset took
        // place.
        t.state.bemerkungWap = u"alt"_s;
        t.state.listenFeld[2] = 0;
        QTest::mouseClick(finde<QToolButton>(seite, u"neuStartButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(t.app->stack().depth(), 1);
        QVERIFY(t.topAs<AuswahlListe>());
        // The new questionnaire's first build consumed the request and reset the calculation.
        QVERIFY(!t.state.neuStartGewuenscht);
        QCOMPARE(t.state.bemerkungWap, u"-"_s);
        QCOMPARE(t.state.listenFeld[2], 99);
    }
};

// The class stands in a source file, so its moc output has to be included after it.
QTEST_MAIN(TestPageModule)
#include "tst_page_module.moc"
