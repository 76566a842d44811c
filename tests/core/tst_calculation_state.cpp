#include <QSignalSpy>
#include <QTest>

#include "app/calculation_state.h"
#include "app/font_size.h"
#include "app/list_provider.h"

using namespace Qt::StringLiterals;

class TestCalculationState : public QObject {
    Q_OBJECT
private slots:
    void fontSizeFactor_data() {
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("faktor");
        QTest::newRow("299") << 299.0 << 0.5;
        QTest::newRow("299.9") << 299.9 << 0.5;
        QTest::newRow("300") << 300.0 << 0.7;
        QTest::newRow("399") << 399.0 << 0.7;
        QTest::newRow("400") << 400.0 << 1.0;
        QTest::newRow("699") << 699.0 << 1.0;
        QTest::newRow("700") << 700.0 << 1.3;
        QTest::newRow("1200") << 1200.0 << 1.3;
    }
    void fontSizeFactor() {
        QFETCH(double, breite);
        QFETCH(double, faktor);
        QCOMPARE(getFontSize(breite, 10.0), 10.0 * faktor);
        QCOMPARE(getFontSize(breite, 16.0), 16.0 * faktor);
    }

    void textSpracheFollowsLanguage() {
        CalculationState st;
        QCOMPARE(st.textSprache(u"a"_s, u"b"_s), u"a"_s);
        st.sprache = 1;
        QCOMPARE(st.textSprache(u"a"_s, u"b"_s), u"b"_s);
        st.sprache = 7; // anything but 0 is English
        QCOMPARE(st.textSprache(u"a"_s, u"b"_s), u"b"_s);
    }

    void newNoteBuildsThePairThenAppends() {
        CalculationState st;
        st.newNote(u"eins"_s, u"one"_s);
        QCOMPARE(st.datanote1, QStringList({u"eins"_s, u"one"_s}));
        st.newNote(u"zwei"_s, u"two"_s);
        QCOMPARE(st.datanote1, QStringList({u"eins\nzwei"_s, u"one\ntwo"_s}));
    }

    void initialValues() {
        const CalculationState st;
        QCOMPARE(st.sprache, 0);
        QVERIFY(st.mitBetrSichV);
        QCOMPARE(st.flagDeutsch, u"image/flagDable.png"_s);
        QCOMPARE(st.flagEnglisch, u"image/flagUKunable.png"_s);
        QCOMPARE(st.listenFeld.size(), 12);
        for (auto wert : st.listenFeld)
            QCOMPARE(wert, 99);
        QCOMPARE(st.item1Text.size(), 12);
        QCOMPARE(st.item2Text.size(), 12);
        QCOMPARE(st.kategorie, 0);
        QCOMPARE(st.prueferAnlage, 0);
        QCOMPARE(st.prueferDruckgeraet, 0);
        QVERIFY(st.bemerkungWap.isEmpty());
        QVERIFY(st.besondersNr.isEmpty());
        QVERIFY(st.datanote1.isEmpty());
        QCOMPARE(st.inhaltsBreite, 800.0);
        QCOMPARE(st.fensterHoehe, 1000.0);
        QCOMPARE(st.fontSize12, 0.0);
        QCOMPARE(st.summeItem, QStringList(4, QString()));
        QCOMPARE(st.iconBetrsichv.size(), 2);
        QCOMPARE(st.iconBetrsichv[0], CalculationState::iconRadioChecked);
        QVERIFY(st.item10.isEmpty());
        QVERIFY(!st.neuStartGewuenscht);
        QVERIFY(!st.headerDatenGesetzt);
    }

    void historyNotifiesOncePerChange() {
        ListProvider historie;
        QSignalSpy spy(&historie, &ListProvider::changed);
        historie.addString(u"a"_s);
        QCOMPARE(spy.count(), 1);
        historie.addString(u"b"_s);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(historie.historie(), QStringList({u"a"_s, u"b"_s}));
        historie.clearHistorie();
        QCOMPARE(spy.count(), 3);
        QVERIFY(historie.historie().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCalculationState)
#include "tst_calculation_state.moc"
