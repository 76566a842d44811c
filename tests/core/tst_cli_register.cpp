#include <QTest>

#include "cli/ausgabe.h"
#include "cli/csv.h"

using namespace Qt::StringLiterals;

class TestCliRegister : public QObject {
    Q_OBJECT
private slots:
    // Good lines are all written; every bad line is reported with its line number.
    void mixedRegister() {
        const QByteArray eingabe = "id,kind,state,group,betrsichv-group,unstable,ps,volume,dn,special\n"
                                   "ok-1,vessel,gas,1,1,,10,50,,none\n"
                                   "missing,vessel,gas,1,1,,10,5,,none\n"     // asks 'unstable gas'
                                   "badnum,vessel,gas,1,1,,10.123,50,,none\n" // three decimals
                                   "\"quoted, id\",vessel,liquid,2,2,,10,\"80,5\",,none\n"
                                   "notoffered,vessel,gas,1,1,,10,50,,7.5\n" // 7.5 is for piping tables
                                   "ok-2,vessel,gas,1,1,no,10,5,,none\n";
        const CliAusgabe::Register reg = CliAusgabe::register_(eingabe, CliAusgabe::Format::csv);
        QCOMPARE(reg.gut, 3);
        QCOMPARE(reg.fehler.size(), 3);
        QVERIFY(reg.fehler[0].startsWith(u"line 3: question 'unstable gas' is asked"_s));
        QVERIFY(reg.fehler[1].startsWith(u"line 4: --ps: '10.123'"_s));
        QVERIFY(reg.fehler[2].startsWith(u"line 6: --special 7.5 is not offered by BetrSichV for table 3"_s));

        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        QCOMPARE(aus.datensaetze.size(), 7); // header and one line per input line
        const QStringList kopf = aus.datensaetze[0].felder;
        const qsizetype kat = kopf.indexOf(u"kategorie"_s);
        const qsizetype fehler = kopf.indexOf(u"error"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(1), u"ok-1"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(kat), u"3"_s);
        QCOMPARE(aus.datensaetze[2].felder.value(0), u"3"_s);
        QVERIFY(!aus.datensaetze[2].felder.value(fehler).isEmpty());
        QCOMPARE(aus.datensaetze[4].felder.value(1), u"quoted, id"_s);
        QVERIFY(aus.datensaetze[4].felder.value(fehler).isEmpty());
        QCOMPARE(aus.datensaetze[6].felder.value(kat), u"1"_s); // Table 1, PS·V = 50: category I, stable gas
    }

    void semicolonRegisterWithBom() {
        const QByteArray eingabe =
            "\xEF\xBB\xBFid;kind;state;group;betrsichv-group;ps;volume;special;lang\n"
            "\"Beh\xC3\xA4lter \"\"Nord\"\"; Halle 2\";vessel;gas;1;1;10,5;50;none;en\n";
        const CliAusgabe::Register reg = CliAusgabe::register_(eingabe, CliAusgabe::Format::json);
        QVERIFY2(reg.fehler.isEmpty(), qPrintable(reg.fehler.join(u"\n"_s)));
        QCOMPARE(reg.gut, 1);
        QVERIFY(reg.ausgabe.startsWith(
            u"[{\"line\":2,\"id\":\"Behälter \\\"Nord\\\"; Halle 2\",\"kategorie\":3,"_s));
        QVERIFY(reg.ausgabe.contains(u"\"PS= 10.5 bar - V = 50.0 ltr.\""_s));
    }

    void unknownColumnStopsBeforeClassifying() {
        const CliAusgabe::Register reg =
            CliAusgabe::register_("id,kind,colour\n1,vessel,red\n", CliAusgabe::Format::csv);
        QCOMPARE(reg.gut, 0);
        QCOMPARE(reg.fehler, QStringList({u"line 1: unknown column 'colour'"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCliRegister)
#include "tst_cli_register.moc"
