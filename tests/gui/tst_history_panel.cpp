#include <QLabel>
#include <QTest>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "test_support.h"
#include "ui/history_panel.h"

using namespace Qt::StringLiterals;

class TestHistoryPanel : public QObject {
    Q_OBJECT

    static QStringList texte(const HistoryPanel& panel) {
        QStringList zeilen;
        const auto labels = panel.widget()->findChildren<QLabel*>(u"historieText"_s);
        for (const QLabel* l : labels)
            zeilen.append(l->text());
        return zeilen;
    }

private slots:
    // The helper the screen tests find their controls with fails the test for a missing name instead
    // of letting it go on without pressing anything.
    void findeFailsForAMissingWidget() {
        QWidget wurzel;
        auto* da = new QLabel(&wurzel);
        da->setObjectName(u"da"_s);
        QCOMPARE(finde<QLabel>(&wurzel, u"da"_s), da);
        QEXPECT_FAIL("", "the name does not exist", Continue);
        QVERIFY(!finde<QLabel>(&wurzel, u"umbenannt"_s));
    }

    void showsTheLinesPresentAtCreation() {
        ListProvider historie;
        historie.addString(u"Druckbehälter nicht überhitzungsgefährdet"_s);
        historie.addString(u"PS= 10.0 bar - V = 50.0 ltr."_s);
        HistoryPanel panel(historie, 16, 14);
        QCOMPARE(texte(panel), historie.historie());
        QCOMPARE(panel.widget()->findChildren<QLabel*>(u"historieIcon"_s).size(), 2);
    }

    void redrawsOncePerChange() {
        ListProvider historie;
        HistoryPanel panel(historie, 16, 14);
        const int vorher = panel.aufbauZaehler();
        historie.addString(u"eins"_s);
        QCOMPARE(panel.aufbauZaehler(), vorher + 1);
        QCOMPARE(texte(panel), QStringList({u"eins"_s}));
        historie.addString(u"zwei"_s);
        QCOMPARE(texte(panel), QStringList({u"eins"_s, u"zwei"_s}));
        historie.clearHistorie();
        QCOMPARE(panel.aufbauZaehler(), vorher + 3);
        QVERIFY(texte(panel).isEmpty());
        QVERIFY(panel.gezeigteZeilen().isEmpty());
    }

    void headerFollowsTheLanguage() {
        CalculationState st;
        std::unique_ptr<QWidget> kopf(HistoryPanel::kopf(st, 14));
        QCOMPARE(qobject_cast<QLabel*>(kopf.get())->text(), u"Historie:"_s);
        QCOMPARE(kopf->height(), 30);
        st.sprache = 1;
        kopf.reset(HistoryPanel::kopf(st, 14));
        QCOMPARE(qobject_cast<QLabel*>(kopf.get())->text(), u"History:"_s);
        // A height derived from a small window never goes below zero.
        kopf.reset(HistoryPanel::kopf(st, 14, -20));
        QCOMPARE(kopf->maximumHeight(), 0);
    }
};

QTEST_MAIN(TestHistoryPanel)
#include "tst_history_panel.moc"
