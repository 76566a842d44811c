#include <QTest>

#include "cli/anfrage.h"
#include "cli/csv.h"
#include "cli/json_text.h"

using namespace Qt::StringLiterals;

class TestCliInput : public QObject {
    Q_OBJECT
private slots:
    void csvCommaWithQuotes() {
        const CsvDatei d = leseCsv("id,kind,ps\r\n1,vessel,\"10,5\"\r\n\"a \"\"b\"\"\",piping,3\r\n");
        QVERIFY(d.fehler.isEmpty());
        QCOMPARE(d.trenner, QLatin1Char(','));
        QCOMPARE(d.datensaetze.size(), 3);
        QCOMPARE(d.datensaetze[1].felder, QStringList({u"1"_s, u"vessel"_s, u"10,5"_s}));
        QCOMPARE(d.datensaetze[2].felder[0], u"a \"b\""_s);
        QCOMPARE(d.datensaetze[2].zeile, 3);
    }

    void csvSemicolonBomAndLineBreakInField() {
        const QByteArray text =
            "\xEF\xBB\xBFid;kind;ps\n\"Beh\xC3\xA4lter\nzwei\";vessel;10,5\n\n3;piping;4\n";
        const CsvDatei d = leseCsv(text);
        QVERIFY(d.fehler.isEmpty());
        QCOMPARE(d.trenner, QLatin1Char(';'));
        QCOMPARE(d.datensaetze.size(), 3);
        QCOMPARE(d.datensaetze[0].felder[0], u"id"_s); // the BOM is not part of the first name
        QCOMPARE(d.datensaetze[1].felder, QStringList({u"Behälter\nzwei"_s, u"vessel"_s, u"10,5"_s}));
        QCOMPARE(d.datensaetze[1].zeile, 2);
        QCOMPARE(d.datensaetze[2].zeile, 5); // the record after the field's line break and an empty line
    }

    void csvUnclosedQuoteIsReported() {
        const CsvDatei d = leseCsv("id,kind\n1,\"vessel\n2,piping\n");
        QCOMPARE(d.fehler, u"a quoted field is not closed"_s);
        QCOMPARE(d.fehlerZeile, 2);
    }

    void csvWriterRoundTrip() {
        const QStringList felder = {u"a,b"_s, u"x\"y"_s, u"line\nbreak"_s, u"plain"_s};
        const QString zeile = csvZeile(felder);
        QCOMPARE(zeile, u"\"a,b\",\"x\"\"y\",\"line\nbreak\",plain"_s);
        const CsvDatei d = leseCsv(u"h1,h2,h3,h4\n"_s.toUtf8() + zeile.toUtf8());
        QCOMPARE(d.datensaetze.last().felder, felder);
    }

    void jsonKeepsKeyOrderAndEscapes() {
        JsonText j;
        j.beginObjekt()
            .feld(u"z"_s, qint64(1))
            .feld(u"a"_s, u"x\"\n"_s)
            .beginListe(u"l"_s)
            .wert(u"1"_s)
            .wert(u"2"_s)
            .endeListe();
        j.beginListe(u"rows"_s).beginObjekt().feld(u"heading"_s, true).endeObjekt().endeListe().endeObjekt();
        QCOMPARE(j.text(),
                 u"{\"z\":1,\"a\":\"x\\\"\\n\",\"l\":[\"1\",\"2\"],\"rows\":[{\"heading\":true}]}"_s);
    }

    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gut");
        QTest::addColumn<double>("wert");
        QTest::newRow("comma") << u"12,5"_s << true << 12.5;
        QTest::newRow("two decimals") << u"3.14"_s << true << 3.14;
        QTest::newRow("three decimals") << u"3.141"_s << false << 0.0;
        QTest::newRow("zero blocks") << u"0"_s << false << 0.0;
        QTest::newRow("0.0 passes") << u"0.0"_s << true << 0.0;
        QTest::newRow("00 passes") << u"00"_s << true << 0.0;
        QTest::newRow("sign") << u"-1"_s << false << 0.0;
        QTest::newRow("letters") << u"a5"_s << false << 0.0;
        QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("too large") << QString(400, QLatin1Char('9')) << false << 0.0;
    }
    void numbers() {
        QFETCH(QString, text);
        QFETCH(bool, gut);
        QFETCH(double, wert);
        double v = -1;
        const QString fehler = pruefeZahl(u"ps"_s, text, &v);
        QCOMPARE(fehler.isEmpty(), gut);
        if (gut)
            QCOMPARE(v, wert);
        else
            QVERIFY(fehler.startsWith(u"--ps: "_s));
    }

    void answers() {
        GeraetAnfrage a;
        QVERIFY(setzeAngabe(a, u"kind"_s, u"piping"_s).isEmpty());
        QCOMPARE(a.art, 2);
        QVERIFY(setzeAngabe(a, u"unstable"_s, u"yes"_s).isEmpty());
        QCOMPARE(a.instabil, 1);
        QVERIFY(setzeAngabe(a, u"group"_s, u"2"_s).isEmpty());
        QCOMPARE(a.gruppe, 1);
        QVERIFY(setzeAngabe(a, u"special"_s, u"7.14"_s).isEmpty());
        QCOMPARE(a.besonders, u"7.14"_s);
        QVERIFY(setzeAngabe(a, u"sub"_s, u"e"_s).isEmpty());
        QCOMPARE(a.unterpunkt, u"e"_s);
        QVERIFY(setzeAngabe(a, u"no-betrsichv"_s, u"yes"_s).isEmpty());
        QVERIFY(!a.mitBetrSichV);
        QVERIFY(setzeAngabe(a, u"state"_s, QString()).isEmpty()); // an empty cell leaves it unset
        QVERIFY(!a.zustand);
        QCOMPARE(setzeAngabe(a, u"kind"_s, u"boiler"_s),
                 u"--kind: 'boiler' is not one of vessel, overheating, piping"_s);
        QCOMPARE(setzeAngabe(a, u"special"_s, u"7.31"_s),
                 u"--special: '7.31' is not one of none, 7.1 … 7.30"_s);
        QCOMPARE(setzeAngabe(a, u"colour"_s, u"red"_s), u"unknown option --colour"_s);
    }
};

QTEST_GUILESS_MAIN(TestCliInput)
#include "tst_cli_input.moc"
