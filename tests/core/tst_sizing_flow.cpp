#include <QSignalSpy>
#include <QTest>

#include <bit>
#include <cmath>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "sizing/sizing_flow.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(SizingFlow::Weiter)

class TestSizingFlow : public QObject {
    Q_OBJECT

    // The value must be the very double QString::toDouble gives (a category limit can hang on the
    // last bit), and 0 for what toDouble refuses.
    static void vergleicheMitToDouble(const QString& text) {
        QString punkt = text;
        punkt.replace(u',', u'.');
        bool ok = false;
        const double erwartet = punkt.toDouble(&ok);
        const double gelesen = SizingFlow::wert(text);
        // Bit for bit: QCOMPARE on doubles allows a fuzz.
        if (std::bit_cast<quint64>(gelesen) != std::bit_cast<quint64>(ok ? erwartet : 0.0))
            QFAIL(qPrintable(u"'%1' read as %2, toDouble gives %3 (ok %4)"_s.arg(text)
                                 .arg(gelesen, 0, 'g', 17)
                                 .arg(erwartet, 0, 'g', 17)
                                 .arg(ok)));
    }

private slots:
    void filter_data() {
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("feld");
        QTest::newRow("comma") << u"12,5"_s << u"12.5"_s;
        QTest::newRow("two decimals stay") << u"3.14159"_s << u"3.14"_s;
        QTest::newRow("leading letter") << u"a5"_s << QString();
        QTest::newRow("second point") << u"1.2.3"_s << u"1.2"_s;
        QTest::newRow("second comma") << u"1,2,3"_s << u"1.2"_s;
        QTest::newRow("trailing letter") << u"12a"_s << u"12"_s;
        QTest::newRow("letter inside") << u"1x23"_s << u"1"_s;
        QTest::newRow("sign") << u"-5"_s << QString();
        QTest::newRow("plus") << u"5+"_s << u"5"_s;
        QTest::newRow("exponent") << u"1e5"_s << u"1"_s;
        QTest::newRow("blank") << u" 12"_s << QString();
        QTest::newRow("point only") << u"."_s << u"."_s;
        QTest::newRow("leading point") << u".55"_s << u".55"_s;
        QTest::newRow("trailing point") << u"12."_s << u"12."_s;
        QTest::newRow("zeros") << u"00"_s << u"00"_s;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("arabic-indic digit") << u"\u0665"_s << QString();
        QTest::newRow("fullwidth digit") << u"1\uFF12"_s << u"1"_s;
    }
    void filter() {
        QFETCH(QString, eingabe);
        QFETCH(QString, feld);
        QCOMPARE(SizingFlow::filtern(eingabe), feld);
        // The filter is stable: what the field holds passes it unchanged.
        QCOMPARE(SizingFlow::filtern(feld), feld);
    }

    // A change of a field: one character goes through the filter, a text inserted at once is taken
    // only whole.
    void aenderung_data() {
        QTest::addColumn<QString>("vorher");
        QTest::addColumn<QString>("nachher");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("typed digit") << u"1"_s << u"12"_s << u"12"_s << false;
        QTest::newRow("typed e does nothing") << u"1"_s << u"1e"_s << u"1"_s << false;
        QTest::newRow("typed sign does nothing") << QString() << u"-"_s << QString() << false;
        QTest::newRow("typed comma") << u"1"_s << u"1,"_s << u"1."_s << false;
        QTest::newRow("deleted") << u"12"_s << u"1"_s << u"1"_s << false;
        QTest::newRow("pasted 1e400") << u"7"_s << u"1e400"_s << u"7"_s << true;
        QTest::newRow("pasted 1e4 after 1") << u"1"_s << u"1e4"_s << u"1"_s << true;
        QTest::newRow("pasted -5") << QString() << u"-5"_s << QString() << true;
        QTest::newRow("pasted third decimal") << QString() << u"1.234"_s << QString() << true;
        QTest::newRow("pasted two decimals") << QString() << u"1.23"_s << u"1.23"_s << false;
        QTest::newRow("pasted with comma") << u"7"_s << u"12,5"_s << u"12.5"_s << false;
        QTest::newRow("pasted with blanks") << QString() << u" 150\n"_s << u"150"_s << false;
        QTest::newRow("pasted into the middle") << u"15"_s << u"1005"_s << u"1005"_s << false;
        QTest::newRow("pasted sign into the middle") << u"15"_s << u"1-05"_s << u"15"_s << true;
    }
    void aenderung() {
        QFETCH(QString, vorher);
        QFETCH(QString, nachher);
        QFETCH(QString, feld);
        QFETCH(bool, abgelehnt);
        const SizingFlow::Aenderung a = SizingFlow::aendern(vorher, nachher);
        QCOMPARE(a.text, feld);
        QCOMPARE(a.abgelehnt, abgelehnt);
    }

    void marks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::addColumn<bool>("amberBeimTippen");
        QTest::addColumn<bool>("blockiert");
        QTest::newRow("empty") << QString() << 0.0 << true << true;
        QTest::newRow("0") << u"0"_s << 0.0 << true << true;
        QTest::newRow("0.0") << u"0.0"_s << 0.0 << true << false;
        QTest::newRow("00") << u"00"_s << 0.0 << true << false;
        QTest::newRow("0.") << u"0."_s << 0.0 << true << false;
        QTest::newRow(".") << u"."_s << 0.0 << true << false;
        QTest::newRow("12.5") << u"12.5"_s << 12.5 << false << false;
        QTest::newRow("comma") << u"12,5"_s << 12.5 << false << false;
        QTest::newRow(".5") << u".5"_s << 0.5 << false << false;
        QTest::newRow("12.") << u"12."_s << 12.0 << false << false;
        QTest::newRow("0.01") << u"0.01"_s << 0.01 << false << false;
        QTest::newRow("too many digits") << QString(400, u'9') << 0.0 << true << true;
    }
    void marks() {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QFETCH(bool, amberBeimTippen);
        QFETCH(bool, blockiert);
        QCOMPARE(SizingFlow::wert(text), wert);
        QCOMPARE(SizingFlow::ungueltigBeimTippen(text), amberBeimTippen);
        QCOMPARE(SizingFlow::fehltBeimWeiter(text), blockiert);
    }

    // The fields' texts are read without QString::toDouble where that is exact; the result must be
    // the very double toDouble gives (a category limit can hang on the last bit), and what toDouble
    // refuses must still be refused.
    void readsAsToDouble_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("amberBeimTippen");
        QTest::addColumn<bool>("blockiert");
        const auto fall = [](const QString& t, bool amber, bool blockiert) {
            QTest::newRow(qUtf8Printable(u"'"_s + t.left(40) + u"'"_s)) << t << amber << blockiert;
        };
        fall(QString(), true, true);
        fall(u"0"_s, true, true);
        fall(u"00"_s, true, false);
        fall(u"0."_s, true, false);
        fall(u"."_s, true, false);
        fall(u".."_s, true, false);
        fall(u"1.2.3"_s, true, false);
        fall(u"1,2,3"_s, true, false);
        fall(u"1,5.2"_s, true, false);
        fall(u".5"_s, false, false);
        fall(u"5."_s, false, false);
        fall(u",5"_s, false, false);
        fall(u"5,"_s, false, false);
        fall(u"12,5"_s, false, false);
        fall(u"0.01"_s, false, false);
        fall(u"0.1"_s, false, false);
        fall(u"0.3"_s, false, false);
        fall(u"2.675"_s, false, false);
        fall(u"0.000000000000001"_s, false, false);
        fall(u"1.000000000000001"_s, false, false);
        fall(u"123456789012.345"_s, false, false);
        fall(u"999999999999999"_s, false, false);
        fall(u"9999999999999999"_s, false, false);
        fall(u"99999999999999999999"_s, false, false);
        fall(u"9007199254740993"_s, false, false);
        fall(u"000000000000000000001.5"_s, false, false);
        fall(u"0.1000000000000000055511151231257827"_s, false, false);
        fall(QString(400, u'9'), true, true); // beyond the largest double
        fall(u"1e5"_s, false, false);
        fall(u" 5"_s, false, false);
        fall(u"5 "_s, false, false);
        fall(u"-5"_s, false, false);
        fall(u"+5"_s, false, false);
        fall(u"\u0665"_s, true, false);
        fall(u"1\uFF12"_s, true, false);
        fall(u"inf"_s, true, true);
    }
    void readsAsToDouble() {
        QFETCH(QString, text);
        QFETCH(bool, amberBeimTippen);
        QFETCH(bool, blockiert);
        vergleicheMitToDouble(text);
        QCOMPARE(SizingFlow::ungueltigBeimTippen(text), amberBeimTippen);
        QCOMPARE(SizingFlow::fehltBeimWeiter(text), blockiert);
    }

    // Every value a register or the field can carry with up to two decimals, and longer ones.
    void readsFieldValuesAsToDouble() {
        for (int i = 0; i < 200000; ++i) {
            const QString ganz = QString::number(i / 100);
            const QString rest = QString::number(i % 100);
            for (const QString& t :
                 {ganz, ganz + u"."_s + rest, ganz + u","_s + rest.rightJustified(2, u'0')}) {
                vergleicheMitToDouble(t);
                // Only a zero value marks the field, and only "0" itself blocks the forward button.
                const bool null = QString(t).remove(u'0').remove(u'.').remove(u',').isEmpty();
                QCOMPARE(SizingFlow::ungueltigBeimTippen(t), null);
                QCOMPARE(SizingFlow::fehltBeimWeiter(t), t == u"0"_s);
            }
            if (QTest::currentTestFailed())
                return;
        }
        // Long digit strings around the limit of the exact reading, the point at every place.
        quint64 zufall = 0x9E3779B97F4A7C15ull;
        for (int i = 0; i < 20000; ++i) {
            zufall = zufall * 6364136223846793005ull + 1442695040888963407ull;
            QString ziffern = QString::number(zufall >> 1);
            ziffern.truncate(1 + int((zufall >> 7) % 17));
            const int stelle = int((zufall >> 13) % (ziffern.size() + 1));
            vergleicheMitToDouble(ziffern);
            vergleicheMitToDouble(ziffern.left(stelle) + u"."_s + ziffern.mid(stelle));
            if (QTest::currentTestFailed())
                return;
        }
    }

    void historyLine_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("piping") << qint64(2) << 16.0 << 100.0 << u"PS= 16.0 bar - D = 100.0 mm"_s;
        QTest::newRow("vessel") << qint64(0) << 10.0 << 50.5 << u"PS= 10.0 bar - V = 50.5 ltr."_s;
        QTest::newRow("overheating") << qint64(1) << 0.51 << 2.0 << u"PS= 0.51 bar - V = 2.0 ltr."_s;
        QTest::newRow("zero") << qint64(0) << 0.0 << 0.1 << u"PS= 0.0 bar - V = 0.1 ltr."_s;
        QTest::newRow("huge") << qint64(2) << 1e21 << 123456789.12
                              << u"PS= 1e+21 bar - D = 123456789.12 mm"_s;
    }
    void historyLine() {
        QFETCH(qint64, art);
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(QString, zeile);
        QCOMPARE(SizingFlow::historienZeile(art, ps, v), zeile);
    }

    void texts_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("vessel de") << qint64(0) << qint64(0) << QStringList{u"Dimensionierung"_s,
                                                                            u"zulässiger Druck PS"_s,
                                                                            u"bar"_s,
                                                                            u"Volumen V"_s,
                                                                            u"Liter"_s,
                                                                            u"Historie:"_s};
        QTest::newRow("overheating en")
            << qint64(1) << qint64(1)
            << QStringList{u"Sizing"_s,  u"max. allowable pressure PS"_s, u"bar"_s, u"volume V"_s, u"liter"_s,
                           u"History:"_s};
        QTest::newRow("piping de") << qint64(2) << qint64(0) << QStringList{u"Dimensionierung"_s,
                                                                            u"zulässiger Druck PS"_s,
                                                                            u"bar"_s,
                                                                            u"Durchmesser"_s,
                                                                            u"mm"_s,
                                                                            u"Historie:"_s};
        QTest::newRow("piping en") << qint64(2) << qint64(1)
                                   << QStringList{u"Sizing"_s, u"max. allowable pressure PS"_s,
                                                  u"bar"_s,    u"diameter"_s,
                                                  u"mm"_s,     u"History:"_s};
    }
    void texts() {
        QFETCH(qint64, art);
        QFETCH(qint64, sprache);
        QFETCH(QStringList, texte);
        CalculationState st;
        st.listenFeld[1] = art;
        st.sprache = sprache;
        const SizingFlow::Texte t = SizingFlow::texte(st);
        QCOMPARE(QStringList(
                     {t.titel, t.druckLabel, t.druckEinheit, t.volumenLabel, t.volumenEinheit, t.historie}),
                 texte);
    }

    void missingValueStoresNothing_data() {
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("v");
        QTest::addColumn<bool>("psAmber");
        QTest::addColumn<bool>("vAmber");
        QTest::newRow("both empty") << QString() << QString() << true << true;
        QTest::newRow("PS 0") << u"0"_s << u"50"_s << true << false;
        QTest::newRow("V 0") << u"10"_s << u"0"_s << false << true;
        QTest::newRow("V empty") << u"10"_s << QString() << false << true;
        QTest::newRow("pasted letters") << u"abc"_s << u"5"_s << true << false;
        // 10^155 · 10^154 = 10^309 lies beyond the range of numbers, though each value lies within it.
        QTest::newRow("PS*V beyond numbers")
            << u"1"_s + QString(155, u'0') << u"1"_s + QString(154, u'0') << true << true;
    }
    // Just within the range, the product is kept as it is.
    void largestProductClassifies() {
        CalculationState st;
        ListProvider historie;
        st.listenFeld[1] = 0;
        const SizingFlow::Vorwaerts v =
            SizingFlow::vorwaerts(st, historie, u"1"_s + QString(154, u'0'), u"1"_s + QString(154, u'0'));
        QCOMPARE(v.weiter, SizingFlow::Weiter::Schliessen);
        QCOMPARE(st.druckPS * st.volumenDN, 1e308);
    }
    void missingValueStoresNothing() {
        QFETCH(QString, ps);
        QFETCH(QString, v);
        QFETCH(bool, psAmber);
        QFETCH(bool, vAmber);
        CalculationState st;
        ListProvider historie;
        st.listenFeld[1] = 0;
        st.druckPS = 7.0;
        st.volumenDN = 8.0;
        QSignalSpy spy(&historie, &ListProvider::changed);
        const SizingFlow::Vorwaerts v1 = SizingFlow::vorwaerts(st, historie, ps, v);
        QCOMPARE(v1.pressureInvalid, psAmber);
        QCOMPARE(v1.volumeInvalid, vAmber);
        QCOMPARE(v1.weiter, SizingFlow::Weiter::Bleiben);
        QCOMPARE(st.druckPS, 7.0);
        QCOMPARE(st.volumenDN, 8.0);
        QCOMPARE(st.listenFeld[7], 99);
        QCOMPARE(spy.count(), 0);
        QVERIFY(historie.historie().isEmpty());
    }

    void vesselAndPipingClose_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("v");
        QTest::addColumn<double>("druck");
        QTest::addColumn<double>("volumen");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("vessel") << qint64(0) << u"10"_s << u"50,5"_s << 10.0 << 50.5
                                << u"PS= 10.0 bar - V = 50.5 ltr."_s;
        QTest::newRow("piping") << qint64(2) << u"16"_s << u"100"_s << 16.0 << 100.0
                                << u"PS= 16.0 bar - D = 100.0 mm"_s;
        QTest::newRow("0.0 passes") << qint64(0) << u"0.0"_s << u"00"_s << 0.0 << 0.0
                                    << u"PS= 0.0 bar - V = 0.0 ltr."_s;
        QTest::newRow("unfiltered text")
            << qint64(2) << u"3.14159"_s << u"25mm"_s << 3.14 << 25.0 << u"PS= 3.14 bar - D = 25.0 mm"_s;
    }
    void vesselAndPipingClose() {
        QFETCH(qint64, art);
        QFETCH(QString, ps);
        QFETCH(QString, v);
        QFETCH(double, druck);
        QFETCH(double, volumen);
        QFETCH(QString, zeile);
        CalculationState st;
        ListProvider historie;
        historie.addString(u"Druckbehälter x"_s);
        st.listenFeld[1] = art;
        st.kategorie = 3;
        st.newNote(u"alt"_s, u"old"_s);
        QSignalSpy spy(&historie, &ListProvider::changed);
        const SizingFlow::Vorwaerts w = SizingFlow::vorwaerts(st, historie, ps, v);
        QVERIFY(!w.pressureInvalid);
        QVERIFY(!w.volumeInvalid);
        QCOMPARE(w.weiter, SizingFlow::Weiter::Schliessen);
        QCOMPARE(st.druckPS, druck);
        QCOMPARE(st.volumenDN, volumen);
        QCOMPARE(historie.historie(), QStringList({u"Druckbehälter x"_s, zeile}));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(st.listenFeld[7], 99);
        // Vessels and piping are classified later by the questionnaire: nothing of the result is touched.
        QCOMPARE(st.kategorie, 3);
        QCOMPARE(st.datanote1, QStringList({u"alt"_s, u"old"_s}));
    }

    // Equipment at risk of overheating is classified at once by Table 5.
    void overheatingThroughTable5_data() {
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("v");
        QTest::addColumn<bool>("betrSichV");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<qint64>("pa");
        QTest::addColumn<qint64>("pd");
        QTest::addColumn<QList<qint64>>("fristen");
        QTest::addColumn<SizingFlow::Weiter>("weiter");
        using W = SizingFlow::Weiter;
        const QList<qint64> keine{0, 0, 0, 0};
        const QList<qint64> bp{120, 120, 120, 120};
        const QList<qint64> zues{120, 12, 36, 108};
        QTest::newRow("0.5 bar outside")
            << u"0.5"_s << u"100"_s << true << qint64(-1) << qint64(0) << qint64(0) << keine << W::Ergebnis;
        QTest::newRow("V 2 sound practice")
            << u"0.51"_s << u"2"_s << true << qint64(0) << qint64(0) << qint64(0) << keine << W::Ergebnis;
        QTest::newRow("0.0 bar outside")
            << u"0.0"_s << u"50"_s << true << qint64(-1) << qint64(0) << qint64(0) << keine << W::Ergebnis;
        QTest::newRow("cat I bP/bP") << u"0.6"_s << u"2.5"_s << true << qint64(1) << qint64(1) << qint64(1)
                                     << bp << W::BesonderesDruckgeraet;
        QTest::newRow("cat III ZÜS/bP") << u"10"_s << u"30"_s << true << qint64(3) << qint64(2) << qint64(1)
                                        << bp << W::BesonderesDruckgeraet;
        QTest::newRow("cat III ZÜS/ZÜS") << u"10"_s << u"150"_s << true << qint64(3) << qint64(2) << qint64(2)
                                         << zues << W::BesonderesDruckgeraet;
        QTest::newRow("cat IV rule E") << u"33"_s << u"3"_s << true << qint64(4) << qint64(2) << qint64(2)
                                       << zues << W::BesonderesDruckgeraet;
        QTest::newRow("cat IV rule C") << u"2"_s << u"1001"_s << true << qint64(4) << qint64(2) << qint64(2)
                                       << zues << W::BesonderesDruckgeraet;
        QTest::newRow("without BetrSichV")
            << u"10"_s << u"150"_s << false << qint64(3) << qint64(2) << qint64(2) << zues << W::Ergebnis;
    }
    void overheatingThroughTable5() {
        QFETCH(QString, ps);
        QFETCH(QString, v);
        QFETCH(bool, betrSichV);
        QFETCH(qint64, kategorie);
        QFETCH(qint64, pa);
        QFETCH(qint64, pd);
        QFETCH(QList<qint64>, fristen);
        QFETCH(SizingFlow::Weiter, weiter);
        CalculationState st;
        ListProvider historie;
        st.listenFeld[1] = 1;
        st.mitBetrSichV = betrSichV;
        st.kategorie = 2;
        st.newNote(u"vorher"_s, u"before"_s);
        const SizingFlow::Vorwaerts w = SizingFlow::vorwaerts(st, historie, ps, v);
        QCOMPARE(w.weiter, weiter);
        QCOMPARE(st.listenFeld[7], 1);
        QCOMPARE(st.kategorie, kategorie);
        QCOMPARE(st.diagrammNr, 5);
        QCOMPARE(st.tabelleBetrSichV, 2);
        QCOMPARE(st.prueferAnlage, pa);
        QCOMPARE(st.prueferDruckgeraet, pd);
        QCOMPARE(QList<qint64>({st.fristWap, st.fristWaep, st.fristWip, st.fristWfp}), fristen);
        QCOMPARE(st.besondersNr, u"0"_s);
        QVERIFY(st.datanote1.isEmpty());
        QCOMPARE(historie.historie().size(), 1);
        QVERIFY(historie.historie().first().endsWith(u" ltr."_s));
    }

    void restartEmptiesHistoryAtOnce() {
        CalculationState st;
        ListProvider historie;
        historie.addString(u"a"_s);
        historie.addString(u"b"_s);
        QSignalSpy spy(&historie, &ListProvider::changed);
        SizingFlow::neuStart(st, historie);
        QVERIFY(st.neuStartGewuenscht);
        QVERIFY(historie.historie().isEmpty());
        QCOMPARE(spy.count(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSizingFlow)
#include "tst_sizing_flow.moc"
