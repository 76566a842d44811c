#include <QTest>

#include <algorithm>

#include "app/calculation_state.h"
#include "classify/klassifizierung.h"
#include "planner/pruefplan.h"

using namespace Qt::StringLiterals;
using namespace Pruefplan;

namespace {

// A month written out, independent of the planner's own conversion.
constexpr int ym(int jahr, int monat) {
    return jahr * 12 + monat - 1;
}

using OptMonat = std::optional<int>;
using OptBool = std::optional<bool>;

// A vessel with ZÜS / ZÜS and the given maximum intervals, as the rules leave it.
CalculationState behaelter(qint64 wap, qint64 waep, qint64 wip, qint64 wfp,
                           const QString& bemerkungWaep = {}) {
    CalculationState st;
    st.kategorie = 3;
    st.tabelleBetrSichV = 3;
    st.besondersNr = u"0"_s;
    st.prueferAnlage = 2;
    st.prueferDruckgeraet = 2;
    st.prueferAnlageWiederkehrend = 2;
    st.fristWap = wap;
    st.fristWaep = waep;
    st.fristWip = wip;
    st.fristWfp = wfp;
    st.bemerkungWaep = bemerkungWaep;
    return st;
}

GeraetAnfrage behaelterAnfrage() {
    GeraetAnfrage a;
    a.art = 0;
    a.zustand = 0;
    a.gruppe = 0;
    a.betrSichVGruppe = 0;
    a.psText = u"10"_s;
    a.volumenText = u"50"_s;
    return a;
}

} // namespace

class TestPruefplan : public QObject {
    Q_OBJECT
private slots:
    void leseMonat_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<OptMonat>("monat");
        QTest::newRow("YYYY-MM") << u"2031-03"_s << OptMonat(ym(2031, 3));
        QTest::newRow("YYYY-M") << u"2031-3"_s << OptMonat(ym(2031, 3));
        QTest::newRow("MM/YYYY") << u"03/2031"_s << OptMonat(ym(2031, 3));
        QTest::newRow("M/YYYY") << u"3/2031"_s << OptMonat(ym(2031, 3));
        QTest::newRow("MM.YYYY") << u"12.2031"_s << OptMonat(ym(2031, 12));
        QTest::newRow("YYYY-MM-DD, day ignored") << u"2031-03-31"_s << OptMonat(ym(2031, 3));
        QTest::newRow("DD.MM.YYYY, day ignored") << u"15.01.2031"_s << OptMonat(ym(2031, 1));
        QTest::newRow("D.M.YYYY") << u"1.1.2031"_s << OptMonat(ym(2031, 1));
        QTest::newRow("blanks around") << u"  2031-03 "_s << OptMonat(ym(2031, 3));
        QTest::newRow("leap day") << u"29.02.2032"_s << OptMonat(ym(2032, 2));
        QTest::newRow("earliest year") << u"1900-01"_s << OptMonat(ym(1900, 1));

        QTest::newRow("empty") << QString() << OptMonat();
        QTest::newRow("month 13") << u"2031-13"_s << OptMonat();
        QTest::newRow("month 0") << u"00/2031"_s << OptMonat();
        QTest::newRow("no 31 April") << u"31.04.2031"_s << OptMonat();
        QTest::newRow("no 29 Feb in 2031") << u"2031-02-29"_s << OptMonat();
        QTest::newRow("day 0") << u"2031-03-00"_s << OptMonat();
        QTest::newRow("year first with slash") << u"2031/03"_s << OptMonat();
        QTest::newRow("year last with dash") << u"03-2031"_s << OptMonat();
        QTest::newRow("year first with dot") << u"2031.03"_s << OptMonat();
        QTest::newRow("mixed separators") << u"15.03/2031"_s << OptMonat();
        QTest::newRow("two-digit year") << u"03/31"_s << OptMonat();
        QTest::newRow("five-digit year") << u"20310-03"_s << OptMonat();
        QTest::newRow("three-digit month") << u"2031-003"_s << OptMonat();
        QTest::newRow("before 1900") << u"1899-12"_s << OptMonat();
        QTest::newRow("double separator") << u"2031--03"_s << OptMonat();
        QTest::newRow("trailing separator") << u"03.2031."_s << OptMonat();
        QTest::newRow("sign") << u"+2031-03"_s << OptMonat();
        QTest::newRow("time of day") << u"2031-03-15T10:00"_s << OptMonat();
        QTest::newRow("month name") << u"März 2031"_s << OptMonat();
        QTest::newRow("year only") << u"2031"_s << OptMonat();
        QTest::newRow("arabic-indic digits") << u"\u0662\u0660\u0663\u0661-03"_s << OptMonat();
    }
    void leseMonat() {
        QFETCH(QString, text);
        QFETCH(OptMonat, monat);
        QCOMPARE(Pruefplan::leseMonat(text), monat);
    }

    void monatsTexte() {
        QCOMPARE(monatIso(ym(2031, 3)), u"2031-03"_s);
        QCOMPARE(monatAnzeige(ym(2031, 3)), u"03/2031"_s);
        QCOMPARE(monatIso(ym(2030, 12)), u"2030-12"_s);
        QCOMPARE(monatAnzeige(ym(2030, 12) + 1), u"01/2031"_s);
        QCOMPARE(monatIso(ym(1999, 1)), u"1999-01"_s);
    }

    // § 14 (5) BetrSichV: F the due month of the last examination, D the month it was performed,
    // C the month of commissioning, I the interval.
    void naechsteFaelligkeit_data() {
        QTest::addColumn<int>("intervall");
        QTest::addColumn<OptMonat>("faellig");
        QTest::addColumn<OptMonat>("durchgefuehrt");
        QTest::addColumn<OptMonat>("inBetrieb");
        QTest::addColumn<bool>("ausserBetrieb");
        QTest::addColumn<OptMonat>("naechste");
        QTest::addColumn<OptBool>("fristgerecht");
        QTest::addColumn<bool>("bisJahresende");

        const OptMonat f = ym(2030, 6);
        const OptMonat keiner;
        // Up to two years any examination before the due month restarts the period; above two years
        // only one more than two months before.
        QTest::newRow("I 24, D = F - 2: early") << 24 << f << OptMonat(ym(2030, 4)) << keiner << false
                                                << OptMonat(ym(2032, 4)) << OptBool(true) << false;
        QTest::newRow("I 24, D = F - 3: early") << 24 << f << OptMonat(ym(2030, 3)) << keiner << false
                                                << OptMonat(ym(2032, 3)) << OptBool(true) << false;
        QTest::newRow("I 24, D = F - 1: early") << 24 << f << OptMonat(ym(2030, 5)) << keiner << false
                                                << OptMonat(ym(2032, 5)) << OptBool(true) << false;
        QTest::newRow("I 25, D = F - 2: not early") << 25 << f << OptMonat(ym(2030, 4)) << keiner << false
                                                    << OptMonat(ym(2032, 7)) << OptBool(true) << false;
        QTest::newRow("I 25, D = F - 3: early") << 25 << f << OptMonat(ym(2030, 3)) << keiner << false
                                                << OptMonat(ym(2032, 4)) << OptBool(true) << false;
        QTest::newRow("I 120, D = F - 3: early") << 120 << f << OptMonat(ym(2030, 3)) << keiner << false
                                                 << OptMonat(ym(2040, 3)) << OptBool(true) << false;
        QTest::newRow("in the due month")
            << 24 << f << f << keiner << false << OptMonat(ym(2032, 6)) << OptBool(true) << false;
        QTest::newRow("late, within two months") << 24 << f << OptMonat(ym(2030, 8)) << keiner << false
                                                 << OptMonat(ym(2032, 6)) << OptBool(true) << false;
        QTest::newRow("late, beyond two months") << 24 << f << OptMonat(ym(2030, 9)) << keiner << false
                                                 << OptMonat(ym(2032, 6)) << OptBool(false) << false;
        // § 14 (5) Satz 5: out of service at the due month, it may run again only after the
        // examination, so one performed later (before it runs again) is on time.
        QTest::newRow("out of service, examined later") << 24 << f << OptMonat(ym(2031, 1)) << keiner << true
                                                        << OptMonat(ym(2033, 1)) << OptBool(true) << false;
        QTest::newRow("out of service, internal due 05/2028, performed 11/2028")
            << 60 << OptMonat(ym(2028, 5)) << OptMonat(ym(2028, 11)) << keiner << true
            << OptMonat(ym(2033, 11)) << OptBool(true) << false;
        QTest::newRow("out of service, one month later") << 24 << f << OptMonat(ym(2030, 7)) << keiner << true
                                                         << OptMonat(ym(2032, 7)) << OptBool(true) << false;
        QTest::newRow("out of service, examined on time")
            << 24 << f << f << keiner << true << OptMonat(ym(2032, 6)) << OptBool(true) << false;
        QTest::newRow("out of service, I 60, D = F - 1") << 60 << f << OptMonat(ym(2030, 5)) << keiner << true
                                                         << OptMonat(ym(2035, 6)) << OptBool(true) << false;
        QTest::newRow("not yet performed") << 24 << f << keiner << keiner << false << f << OptBool() << false;
        QTest::newRow("commissioning") << 60 << keiner << keiner << OptMonat(ym(2029, 11)) << false
                                       << OptMonat(ym(2034, 11)) << OptBool() << false;
        QTest::newRow("commissioning in December + 1")
            << 1 << keiner << keiner << OptMonat(ym(2030, 12)) << false << OptMonat(ym(2031, 1)) << OptBool()
            << false;
        QTest::newRow("due date wins over commissioning")
            << 24 << f << keiner << OptMonat(ym(2020, 1)) << false << f << OptBool() << false;
        QTest::newRow("December, late into February")
            << 12 << OptMonat(ym(2030, 12)) << OptMonat(ym(2031, 2)) << keiner << false
            << OptMonat(ym(2031, 12)) << OptBool(true) << false;
        QTest::newRow("December, late into March")
            << 12 << OptMonat(ym(2030, 12)) << OptMonat(ym(2031, 3)) << keiner << false
            << OptMonat(ym(2031, 12)) << OptBool(false) << false;
        QTest::newRow("January, early in December")
            << 12 << OptMonat(ym(2031, 1)) << OptMonat(ym(2030, 12)) << keiner << false
            << OptMonat(ym(2031, 12)) << OptBool(true) << false;
        // Table 12 footnotes to 7.14 c), d), f), g) and 7.15: the external examination counts as on
        // time when performed by the end of the year it falls due.
        QTest::newRow("year end: due 03/2028, performed 12/2028")
            << 24 << OptMonat(ym(2028, 3)) << OptMonat(ym(2028, 12)) << keiner << false
            << OptMonat(ym(2030, 3)) << OptBool(true) << true;
        QTest::newRow("year end: due 03/2028, performed 01/2029")
            << 24 << OptMonat(ym(2028, 3)) << OptMonat(ym(2029, 1)) << keiner << false
            << OptMonat(ym(2030, 3)) << OptBool(false) << true;
        QTest::newRow("without year end: due 03/2028, performed 07/2028")
            << 24 << OptMonat(ym(2028, 3)) << OptMonat(ym(2028, 7)) << keiner << false
            << OptMonat(ym(2030, 3)) << OptBool(false) << false;
        QTest::newRow("year end: due 03/2028, performed 01/2028, early")
            << 24 << OptMonat(ym(2028, 3)) << OptMonat(ym(2028, 1)) << keiner << false
            << OptMonat(ym(2030, 1)) << OptBool(true) << true;
        QTest::newRow("nothing given")
            << 24 << keiner << keiner << keiner << false << keiner << OptBool() << false;
        QTest::newRow("performed without due month")
            << 24 << keiner << f << OptMonat(ym(2020, 1)) << false << keiner << OptBool() << false;
    }
    void naechsteFaelligkeit() {
        QFETCH(int, intervall);
        QFETCH(OptMonat, faellig);
        QFETCH(OptMonat, durchgefuehrt);
        QFETCH(OptMonat, inBetrieb);
        QFETCH(bool, ausserBetrieb);
        QFETCH(OptMonat, naechste);
        QFETCH(OptBool, fristgerecht);
        QFETCH(bool, bisJahresende);
        const auto f = Pruefplan::naechsteFaelligkeit(intervall, faellig, durchgefuehrt, inBetrieb,
                                                      ausserBetrieb, bisJahresende);
        QCOMPARE(f.has_value(), naechste.has_value());
        if (!f)
            return;
        QCOMPARE(monatIso(f->naechste), monatIso(*naechste));
        QCOMPARE(f->fristgerecht, fristgerecht);
    }

    void status_data() {
        QTest::addColumn<int>("naechste");
        QTest::addColumn<int>("stichtag");
        QTest::addColumn<int>("bald");
        QTest::addColumn<Status>("status");
        QTest::addColumn<bool>("bisJahresende");
        const int n = ym(2031, 3);
        QTest::newRow("three months after: overdue")
            << n << ym(2031, 6) << 3 << Status::ueberfaellig << false;
        QTest::newRow("two months after: still on time")
            << n << ym(2031, 5) << 3 << Status::nachfrist << false;
        QTest::newRow("one month after: still on time")
            << n << ym(2031, 4) << 3 << Status::nachfrist << false;
        QTest::newRow("the due month") << n << n << 3 << Status::faellig << false;
        QTest::newRow("one month before: soon") << n << ym(2031, 2) << 3 << Status::bald << false;
        QTest::newRow("three months before: soon") << n << ym(2030, 12) << 3 << Status::bald << false;
        QTest::newRow("four months before: ok") << n << ym(2030, 11) << 3 << Status::ok << false;
        QTest::newRow("no warning months") << n << ym(2031, 2) << 0 << Status::ok << false;
        QTest::newRow("twelve warning months") << n << ym(2030, 3) << 12 << Status::bald << false;
        QTest::newRow("January, as of December: soon")
            << ym(2031, 1) << ym(2030, 12) << 3 << Status::bald << false;
        QTest::newRow("January, as of March: on time")
            << ym(2031, 1) << ym(2031, 3) << 3 << Status::nachfrist << false;
        QTest::newRow("January, as of April: overdue")
            << ym(2031, 1) << ym(2031, 4) << 3 << Status::ueberfaellig << false;
        // On time until the end of the due year (Table 12 footnotes to 7.14 c), d), f), g), 7.15).
        QTest::newRow("year end: due 03/2028, as of 07/2028")
            << ym(2028, 3) << ym(2028, 7) << 3 << Status::nachfrist << true;
        QTest::newRow("year end: due 03/2028, as of 12/2028")
            << ym(2028, 3) << ym(2028, 12) << 3 << Status::nachfrist << true;
        QTest::newRow("year end: due 03/2028, as of 01/2029")
            << ym(2028, 3) << ym(2029, 1) << 3 << Status::ueberfaellig << true;
        QTest::newRow("year end: due 03/2028, as of 03/2028")
            << ym(2028, 3) << ym(2028, 3) << 3 << Status::faellig << true;
        // The footnote's end of the year takes the place of the two months, also when they would
        // reach into the next year.
        QTest::newRow("year end: due 12/2028, as of 01/2029")
            << ym(2028, 12) << ym(2029, 1) << 3 << Status::ueberfaellig << true;
    }

    void status() {
        QFETCH(int, naechste);
        QFETCH(int, stichtag);
        QFETCH(int, bald);
        QFETCH(Status, status);
        QFETCH(bool, bisJahresende);
        QCOMPARE(Pruefplan::status(naechste, stichtag, bald, bisJahresende), status);
    }

    // What the result table shows with an examiner and an interval is planned; codes count as shown.
    void vorgaben_data() {
        QTest::addColumn<qint64>("pA");
        QTest::addColumn<qint64>("pD");
        QTest::addColumn<QList<qint64>>("fristen");
        QTest::addColumn<QString>("erwartet"); // kind:examiner:months, in order
        QTest::newRow("all four") << qint64(2) << qint64(2) << QList<qint64>{120, 24, 60, 120}
                                  << u"anlage:ZÜS:120 aeussere:ZÜS:24 innere:ZÜS:60 festigkeit:ZÜS:120"_s;
        QTest::newRow("124 is a qualified person every 24 months")
            << qint64(2) << qint64(2) << QList<qint64>{120, 124, 60, 120}
            << u"anlage:ZÜS:120 aeussere:bP:24 innere:ZÜS:60 festigkeit:ZÜS:120"_s;
        QTest::newRow("224 is a ZÜS every 24 months")
            << qint64(1) << qint64(1) << QList<qint64>{120, 224, 120, 120}
            << u"anlage:bP:120 aeussere:ZÜS:24 innere:bP:120 festigkeit:bP:120"_s;
        QTest::newRow("99 has no period")
            << qint64(1) << qint64(1) << QList<qint64>{60, 0, 99, 99} << u"anlage:bP:60"_s;
        QTest::newRow("no equipment examiner")
            << qint64(2) << qint64(0) << QList<qint64>{120, 24, 60, 120} << u"anlage:ZÜS:120"_s;
        QTest::newRow("124 without an equipment examiner")
            << qint64(0) << qint64(0) << QList<qint64>{0, 124, 0, 0} << u"aeussere:bP:24"_s;
        QTest::newRow("no plant interval") << qint64(2) << qint64(1) << QList<qint64>{0, 0, 120, 120}
                                           << u"innere:bP:120 festigkeit:bP:120"_s;
        // Table 3 row 4: ZÜS before commissioning, a qualified person recurring; the recurring plant
        // examination is planned with the latter.
        QTest::newRow("recurring plant examiner differs")
            << qint64(2) << qint64(1) << QList<qint64>{120, 120, 120, 120}
            << u"anlage:bP:120 aeussere:bP:120 innere:bP:120 festigkeit:bP:120"_s;
        QTest::newRow("unknown examiner code")
            << qint64(3) << qint64(3) << QList<qint64>{120, 60, 60, 60} << QString();
    }
    void vorgaben() {
        QFETCH(qint64, pA);
        QFETCH(qint64, pD);
        QFETCH(QList<qint64>, fristen);
        QFETCH(QString, erwartet);
        CalculationState st = behaelter(fristen[0], fristen[1], fristen[2], fristen[3]);
        st.prueferAnlage = pA;
        st.prueferDruckgeraet = pD;
        // As the rules set it: the Nr. 5 examiner, or the plant's own where pD has none.
        st.prueferAnlageWiederkehrend = pD == 0 ? pA : pD;
        QStringList teile;
        for (const Vorgabe& v : Pruefplan::vorgaben(st))
            teile.append(u"%1:%2:%3"_s.arg(code(v.pruefung), code(v.pruefer)).arg(v.hoechstfrist));
        QCOMPARE(teile.join(u" "_s), erwartet);

        st.mitBetrSichV = false;
        QVERIFY(Pruefplan::vorgaben(st).isEmpty());
    }

    void nurBeheizteBemerkung_data() {
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<bool>("nurBeheizt");
        QTest::newRow("vessel rules, German") << u" nur beheizte Druckbehälter"_s << true;
        QTest::newRow("vessel rules, English") << u" only heated vessels"_s << true;
        QTest::newRow("result table, German") << u" nur beheizte Druckgeräte "_s << true;
        QTest::newRow("result table, English") << u" only heated pressure vessels"_s << true;
        QTest::newRow("7.19 and 7.30, German") << u" ,nur beheizte Druckgeräte"_s << true;
        QTest::newRow("7.19 and 7.30, English") << u" ,heated pressure equipment only"_s << true;
        QTest::newRow("7.14 c) names the examiner")
            << u" - beheizter Druckbehälter: ZÜS, sonst: befähigte Person"_s << false;
        QTest::newRow("7.14 f) names the examiner") << u" beheizte Druckbehälter: ZÜS"_s << false;
        QTest::newRow("7.14 f) in English") << u" heated pressure vessels: ZUES"_s << false;
        QTest::newRow("7.14 g)") << u"nur bei entzündbaren Gasen"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void nurBeheizteBemerkung() {
        QFETCH(QString, bemerkung);
        QFETCH(bool, nurBeheizt);
        QCOMPARE(Pruefplan::nurBeheizteBemerkung(bemerkung), nurBeheizt);
    }

    // The remark as the real rules and result rows leave it in the classification.
    void beheiztAusDerKlassifizierung_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("besonders");
        QTest::addColumn<QString>("unterpunkt");
        QTest::addColumn<bool>("nurBeheizt");
        QTest::newRow("vessel, German") << 0 << u"none"_s << QString() << true;
        QTest::newRow("vessel, English") << 1 << u"none"_s << QString() << true;
        QTest::newRow("7.11 a)") << 0 << u"7.11"_s << u"a"_s << true;
        QTest::newRow("7.19, English") << 1 << u"7.19"_s << QString() << true;
        QTest::newRow("7.30") << 0 << u"7.30"_s << QString() << true;
        QTest::newRow("7.14 f)") << 0 << u"7.14"_s << u"f"_s << false;
        QTest::newRow("7.14 c), English") << 1 << u"7.14"_s << u"c"_s << false;
    }
    void beheiztAusDerKlassifizierung() {
        QFETCH(int, sprache);
        QFETCH(QString, besonders);
        QFETCH(QString, unterpunkt);
        QFETCH(bool, nurBeheizt);
        GeraetAnfrage a = behaelterAnfrage();
        a.sprache = sprache;
        a.besonders = besonders;
        a.unterpunkt = unterpunkt;
        const Klassifizierung k = klassifiziere(a);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        bool gefunden = false;
        for (const Vorgabe& v : Pruefplan::vorgaben(k.st)) {
            if (v.pruefung != Pruefung::aeussere)
                continue;
            gefunden = true;
            QCOMPARE(v.nurBeheizt, nurBeheizt);
        }
        QVERIFY(gefunden);
    }

    void planeMitDaten() {
        const CalculationState st = behaelter(120, 24, 60, 120);
        Angaben a;
        a.inBetrieb = ym(2026, 5);
        a.fuer(Pruefung::aeussere).faellig = ym(2028, 5);
        a.fuer(Pruefung::aeussere).durchgefuehrt = ym(2028, 4);
        a.fuer(Pruefung::innere).faellig = ym(2031, 5);
        a.fuer(Pruefung::innere).intervall = 36;
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        QVERIFY2(plan.fehler.isEmpty(), qPrintable(plan.fehler.befehlszeilenText()));
        QCOMPARE(plan.eintraege.size(), 4);

        const Eintrag& anlage = plan.eintraege[0];
        QCOMPARE(anlage.pruefung, Pruefung::anlage);
        QCOMPARE(anlage.pruefer, Pruefer::zues);
        QCOMPARE(anlage.intervallMonate, 120);
        QVERIFY(!anlage.letzteFaelligkeit.has_value());
        QCOMPARE(monatIso(anlage.naechsteFaelligkeit), u"2036-05"_s);
        QCOMPARE(anlage.status, Status::ok);
        QCOMPARE(anlage.monateBisFaellig, 74);

        // Performed a month early, at most 24 months: the period restarts in April.
        const Eintrag& aeussere = plan.eintraege[1];
        QCOMPARE(aeussere.pruefung, Pruefung::aeussere);
        QCOMPARE(monatIso(aeussere.naechsteFaelligkeit), u"2030-04"_s);
        QCOMPARE(aeussere.fristgerecht, OptBool(true));
        QCOMPARE(aeussere.status, Status::bald);
        QCOMPARE(aeussere.monateBisFaellig, 1);
        QCOMPARE(monatIso(aeussere.letzterFristgerechterMonat()), u"2030-06"_s);

        // The operator's shorter interval; the last one not yet performed.
        const Eintrag& innere = plan.eintraege[2];
        QCOMPARE(innere.intervallMonate, 36);
        QCOMPARE(innere.hoechstfrist, 60);
        QCOMPARE(monatIso(innere.naechsteFaelligkeit), u"2031-05"_s);
        QCOMPARE(innere.fristgerecht, OptBool());

        QCOMPARE(plan.eintraege[3].pruefung, Pruefung::festigkeit);
        QCOMPARE(monatIso(plan.eintraege[3].naechsteFaelligkeit), u"2036-05"_s);
    }

    // § 14 (5) Satz 5: "Ist ein Arbeitsmittel zum Fälligkeitstermin der wiederkehrenden Prüfung außer
    // Betrieb gesetzt, so darf es erst wieder in Betrieb genommen werden, nachdem diese Prüfung
    // durchgeführt worden ist": due before the equipment runs again, not late, whether the due month
    // was given or counted from the commissioning; once performed, the next period starts with it.
    void ausserBetrieb_data() {
        QTest::addColumn<bool>("ausserBetrieb");
        QTest::addColumn<bool>("abInbetriebnahme");
        QTest::addColumn<OptMonat>("durchgefuehrt");
        QTest::addColumn<int>("stichtag");
        QTest::addColumn<QString>("naechste");
        QTest::addColumn<Status>("status");
        QTest::addColumn<OptBool>("fristgerecht");
        // Internal examination due 05/2028, at most 60 months: given as the last due month, or
        // counted from the commissioning 05/2023.
        QTest::newRow("§ 14 (5) Satz 5: out of service, not performed, as of 01/2029")
            << true << false << OptMonat() << ym(2029, 1) << u"2028-05"_s << Status::vorWiederinbetriebnahme
            << OptBool();
        QTest::newRow("§ 14 (5) Satz 5: out of service, not performed, as of 06/2028")
            << true << false << OptMonat() << ym(2028, 6) << u"2028-05"_s << Status::vorWiederinbetriebnahme
            << OptBool();
        QTest::newRow("§ 14 (5) Satz 5: out of service, not performed, the due month")
            << true << false << OptMonat() << ym(2028, 5) << u"2028-05"_s << Status::faellig << OptBool();
        QTest::newRow("§ 14 (5) Satz 5: out of service, not performed, before the due month")
            << true << false << OptMonat() << ym(2028, 3) << u"2028-05"_s << Status::bald << OptBool();
        QTest::newRow("§ 14 (5) Satz 6: in service, not performed, as of 01/2029")
            << false << false << OptMonat() << ym(2029, 1) << u"2028-05"_s << Status::ueberfaellig
            << OptBool();
        QTest::newRow("§ 14 (5) Satz 5: out of service, performed 11/2028, as of 01/2029")
            << true << false << OptMonat(ym(2028, 11)) << ym(2029, 1) << u"2033-11"_s << Status::ok
            << OptBool(true);
        QTest::newRow("§ 14 (5) Satz 6: in service, performed 11/2028, as of 01/2029")
            << false << false << OptMonat(ym(2028, 11)) << ym(2029, 1) << u"2033-05"_s << Status::ok
            << OptBool(false);
        QTest::newRow("§ 14 (5) Satz 5: from the commissioning, out of service, as of 01/2029")
            << true << true << OptMonat() << ym(2029, 1) << u"2028-05"_s << Status::vorWiederinbetriebnahme
            << OptBool();
        QTest::newRow("§ 14 (5) Satz 5: from the commissioning, out of service, as of 06/2028")
            << true << true << OptMonat() << ym(2028, 6) << u"2028-05"_s << Status::vorWiederinbetriebnahme
            << OptBool();
        QTest::newRow("§ 14 (5) Satz 5: from the commissioning, out of service, the due month")
            << true << true << OptMonat() << ym(2028, 5) << u"2028-05"_s << Status::faellig << OptBool();
        QTest::newRow("§ 14 (5) Satz 5: from the commissioning, out of service, before the due month")
            << true << true << OptMonat() << ym(2028, 3) << u"2028-05"_s << Status::bald << OptBool();
        QTest::newRow("§ 14 (5) Satz 6: from the commissioning, in service, as of 08/2028")
            << false << true << OptMonat() << ym(2028, 8) << u"2028-05"_s << Status::ueberfaellig
            << OptBool();
    }
    void ausserBetrieb() {
        QFETCH(bool, ausserBetrieb);
        QFETCH(bool, abInbetriebnahme);
        QFETCH(OptMonat, durchgefuehrt);
        QFETCH(int, stichtag);
        QFETCH(QString, naechste);
        QFETCH(Status, status);
        QFETCH(OptBool, fristgerecht);
        const CalculationState st = behaelter(120, 24, 60, 120);
        Angaben a;
        a.ausserBetrieb = ausserBetrieb;
        if (abInbetriebnahme) {
            a.inBetrieb = ym(2023, 5);
        } else {
            a.fuer(Pruefung::innere).faellig = ym(2028, 5);
            a.fuer(Pruefung::innere).durchgefuehrt = durchgefuehrt;
        }
        const Plan plan = plane(st, a, Lauf{stichtag, 3});
        QVERIFY2(plan.fehler.isEmpty(), qPrintable(plan.fehler.befehlszeilenText()));
        // With a commissioning month every examination is planned; otherwise only the internal one.
        QCOMPARE(plan.eintraege.size(), abInbetriebnahme ? 4 : 1);
        const auto innere = std::find_if(plan.eintraege.cbegin(), plan.eintraege.cend(),
                                         [](const Eintrag& e) { return e.pruefung == Pruefung::innere; });
        QVERIFY(innere != plan.eintraege.cend());
        QCOMPARE(monatIso(innere->naechsteFaelligkeit), naechste);
        QCOMPARE(innere->status, status);
        QCOMPARE(innere->fristgerecht, fristgerecht);
    }

    // Table 12 footnotes to 7.14 c), d), f), g) and 7.15: the external examination counts as on time
    // until the end of the year it falls due; other items keep § 14 (5)'s two months. The external
    // examination due 03/2028, not performed, as of 07/2028. The gas is of BetrSichV fluid group 1: the
    // footnotes to c), g) and 7.15 require the external examination of unheated vessels only for
    // flammable gases, which fluid group 2 does not hold.
    void jahresendeAusDerKlassifizierung_data() {
        QTest::addColumn<QString>("besonders");
        QTest::addColumn<QString>("unterpunkt");
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("letzterFristgerechter");
        QTest::newRow("7.14 c) Zeile 90 Fußnote 1")
            << u"7.14"_s << u"c"_s << Status::nachfrist << u"2028-12"_s;
        QTest::newRow("7.14 d)") << u"7.14"_s << u"d"_s << Status::nachfrist << u"2028-12"_s;
        QTest::newRow("7.14 f)") << u"7.14"_s << u"f"_s << Status::nachfrist << u"2028-12"_s;
        QTest::newRow("7.14 g) Zeile 105 Fußnote 1")
            << u"7.14"_s << u"g"_s << Status::nachfrist << u"2028-12"_s;
        QTest::newRow("7.15 Zeile 113 Fußnote 1")
            << u"7.15"_s << QString() << Status::nachfrist << u"2028-12"_s;
        QTest::newRow("7.14 h)") << u"7.14"_s << u"h"_s << Status::ueberfaellig << u"2028-05"_s;
    }
    void jahresendeAusDerKlassifizierung() {
        QFETCH(QString, besonders);
        QFETCH(QString, unterpunkt);
        QFETCH(Status, status);
        QFETCH(QString, letzterFristgerechter);
        GeraetAnfrage a;
        a.art = 0;
        a.zustand = 0;
        a.gruppe = 1;
        a.betrSichVGruppe = 0;
        a.psText = u"16"_s;
        a.volumenText = u"5000"_s;
        a.besonders = besonders;
        a.unterpunkt = unterpunkt;
        a.plan.beheizt = false;
        a.plan.fuer(Pruefung::aeussere).faellig = ym(2028, 3);
        const Klassifizierung k = klassifiziere(a, Lauf{ym(2028, 7), 3});
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.pruefplan.size(), 1);
        QCOMPARE(k.pruefplan[0].pruefung, Pruefung::aeussere);
        QCOMPARE(k.pruefplan[0].status, status);
        QCOMPARE(monatIso(k.pruefplan[0].letzterFristgerechterMonat()), letzterFristgerechter);
    }

    void planeOhneDatenPlantNichts() {
        const CalculationState st = behaelter(120, 24, 60, 120);
        Angaben a;
        a.fuer(Pruefung::anlage).intervall = 60;
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        QVERIFY(plan.fehler.isEmpty());
        QVERIFY(plan.eintraege.isEmpty());
    }

    void planeFehler_data() {
        QTest::addColumn<int>("art"); // index into allePruefungen
        QTest::addColumn<OptMonat>("faellig");
        QTest::addColumn<OptMonat>("durchgefuehrt");
        QTest::addColumn<int>("intervall"); // 0: none given
        QTest::addColumn<QString>("fehler");
        QTest::newRow("longer than the maximum")
            << 1 << OptMonat(ym(2030, 1)) << OptMonat() << 25
            << u"--interval-external: 25 months is longer than the maximum of 24 months (BetrSichV Annex 2 "
               u"Section 4 No. 5.8 Table 1 row 2); the risk assessment may only shorten it"_s;
        QTest::newRow("longer than the maximum, without dates")
            << 0 << OptMonat() << OptMonat() << 121
            << u"--interval-plant: 121 months is longer than the maximum of 120 months (BetrSichV Annex 2 "
               u"Section 4 No. 5.3); the risk assessment may only shorten it"_s;
        QTest::newRow("negative interval")
            << 2 << OptMonat() << OptMonat() << -1
            << u"--interval-internal: -1 months is not an interval (at least 1)"_s;
        QTest::newRow("performed without due month")
            << 3 << OptMonat() << OptMonat(ym(2030, 1)) << 0
            << u"--done-strength without --due-strength: give --due-strength, the month that examination was "
               u"due (the next period counts from it)"_s;
    }
    void planeFehler() {
        QFETCH(int, art);
        QFETCH(OptMonat, faellig);
        QFETCH(OptMonat, durchgefuehrt);
        QFETCH(int, intervall);
        QFETCH(QString, fehler);
        const CalculationState st = behaelter(120, 24, 60, 120);
        Angaben a;
        Angaben::Je& je = a.je[size_t(art)];
        je.faellig = faellig;
        je.durchgefuehrt = durchgefuehrt;
        if (intervall != 0)
            je.intervall = intervall;
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        QCOMPARE(plan.fehler.befehlszeilenText(), fehler);
        QVERIFY(plan.eintraege.isEmpty());
    }

    void intervallFehlerNenntTabelle12() {
        CalculationState st = behaelter(120, 24, 60, 120);
        st.besondersNr = u"7.11 "_s;
        st.besondersUnterpunkt = u"a) Kessel"_s;
        Angaben a;
        a.fuer(Pruefung::aeussere).intervall = 36;
        QVERIFY(plane(st, a, Lauf{ym(2030, 3), 3})
                    .fehler.befehlszeilenText()
                    .contains(u"maximum of 24 months (BetrSichV Annex 2 Section 4 Table 12 item 7.11 a))"_s));
    }

    // Longer intervals the regulation allows on a documented condition: the strength test by a
    // qualified person up to 15 years (No. 5.9 sentence 2), the internal examination of 7.30 by a ZÜS
    // up to ten years after the first one at five (Table 12 row 7.30, footnote 2).
    void verlaengerung_data() {
        QTest::addColumn<int>("pruefer"); // 1 bP, 2 ZÜS
        QTest::addColumn<QString>("besonders");
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("intervall");
        QTest::addColumn<bool>("mitFaelligkeit");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<QString>("hinweis"); // the first note, German
        const QString festigkeit59 =
            u"Festigkeitsprüfung über 120 Monate (höchstens 180) nur, wenn bei der äußeren bzw. inneren "
            u"Prüfung nachgewiesen wird, dass die Druckanlage sicher betrieben werden kann, und der Nachweis "
            u"in der Dokumentation der Gefährdungsbeurteilung dargelegt ist (BetrSichV Anhang 2 Abschnitt 4 "
            u"Nr. 5.9 Satz 2 und 3)"_s;
        QTest::newRow("Nr. 5.9 Satz 2: bP strength 180")
            << 1 << u"0"_s << 3 << 180 << true << QString() << festigkeit59;
        QTest::newRow("Nr. 5.9 Satz 2, Tabelle 12 7.14 f): bP strength 180")
            << 1 << u"7.14"_s << 3 << 180 << true << QString() << festigkeit59;
        QTest::newRow("Nr. 5.9: bP strength 120, no note")
            << 1 << u"0"_s << 3 << 120 << true << QString() << QString();
        QTest::newRow("Nr. 5.9 Satz 2: bP strength 181")
            << 1 << u"0"_s << 3 << 181 << true
            << u"--interval-strength: 181 months is longer than the maximum of 120 months (BetrSichV Annex 2 "
               u"Section 4 No. 5.9) and than the 180 months allowed on its condition; the risk assessment "
               u"may "
               u"only shorten it"_s
            << QString();
        QTest::newRow("Nr. 5.8 Tabelle 1: ZÜS strength 180")
            << 2 << u"0"_s << 3 << 180 << true
            << u"--interval-strength: 180 months is longer than the maximum of 120 months (BetrSichV Annex 2 "
               u"Section 4 No. 5.8 Table 1 row 2); the risk assessment may only shorten it"_s
            << QString();
        QTest::newRow("Nr. 5.9: bP internal 180")
            << 1 << u"0"_s << 2 << 180 << true
            << u"--interval-internal: 180 months is longer than the maximum of 120 months (BetrSichV Annex 2 "
               u"Section 4 No. 5.9); the risk assessment may only shorten it"_s
            << QString();
        QTest::newRow("Tabelle 12 7.30 Fn. 2: internal 120")
            << 2 << u"7.30"_s << 2 << 120 << true << QString()
            << u"Innere Prüfung über 60 Monate (höchstens 120) nur, wenn "
               u"Schädigungen der drucktragenden Wandung "
               u"wie Korrosion oder Erosion nicht zu unterstellen sind, die "
               u"innere Prüfung aller Wandungsteile "
               u"nicht oder nur mit unverhältnismäßigem Aufwand möglich ist "
               u"und bei der ersten wiederkehrenden "
               u"inneren Prüfung keine Mängel an der drucktragenden Wandung "
               u"festgestellt worden sind (BetrSichV "
               u"Anhang 2 Abschnitt 4 Tabelle 12 Nr. 7.30 Fußnote 2)"_s;
        QTest::newRow("Tabelle 12 7.30 Fn. 2: internal 121")
            << 2 << u"7.30"_s << 2 << 121 << true
            << u"--interval-internal: 121 months is longer than the maximum of 60 months (BetrSichV Annex 2 "
               u"Section 4 Table 12 item 7.30) and than the 120 months allowed on its condition; the risk "
               u"assessment may only shorten it"_s
            << QString();
        QTest::newRow("7.30 internal 120 from the commissioning")
            << 2 << u"7.30"_s << 2 << 120 << false
            << u"--interval-internal: 120 months applies only after the first recurring examination, due at "
               u"most 60 months after the commissioning (BetrSichV Annex 2 Section 4 Table 12 item 7.30): "
               u"give "
               u"--due-internal"_s
            << QString();
    }
    void verlaengerung() {
        QFETCH(int, pruefer);
        QFETCH(QString, besonders);
        QFETCH(int, art);
        QFETCH(int, intervall);
        QFETCH(bool, mitFaelligkeit);
        QFETCH(QString, fehler);
        QFETCH(QString, hinweis);
        CalculationState st = behaelter(120, 24, pruefer == 1 ? 120 : 60, 120);
        st.tabelleBetrSichV = 4;
        st.prueferDruckgeraet = pruefer;
        st.besondersNr = besonders;
        st.besondersUnterpunkt = besonders == u"7.14"_s ? u"f"_s : QString();
        Angaben a;
        a.inBetrieb = ym(2026, 1);
        Angaben::Je& je = a.je[size_t(art)];
        if (mitFaelligkeit)
            je.faellig = ym(2031, 1);
        je.intervall = intervall;
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        QCOMPARE(plan.fehler.befehlszeilenText(), fehler);
        if (!fehler.isEmpty())
            return;
        const Eintrag* e = nullptr;
        for (const Eintrag& x : plan.eintraege)
            if (x.pruefung == Pruefung(art))
                e = &x;
        QVERIFY(e);
        QCOMPARE(e->intervallMonate, intervall);
        QCOMPARE(e->hinweise.value(0).de, hinweis);
        if (!hinweis.isEmpty())
            QVERIFY(e->hinweise.value(0).en.contains(pruefer == 1 ? u"No. 5.9 sentences 2 and 3"_s
                                                                  : u"Table 12 item 7.30 footnote 2"_s));
    }

    // No. 5.9 sentence 2 extends the strength test to 15 years for the items that No. 6 Tables 2 to 9
    // let a qualified person examine: from the steam boilers of Table 2 to Table 9. Table 10 (piping
    // for liquids, recurringly the ZÜS's) is outside the sentence: a qualified person's ten years stand.
    void verlaengerungTabellen_data() {
        QTest::addColumn<qint64>("tabelle");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("Nr. 5.9 Satz 2, Tabelle 2 (steam boiler): bP strength 150") << qint64(2) << QString();
        QTest::newRow("Nr. 5.9 Satz 2, Tabelle 3: bP strength 150") << qint64(3) << QString();
        QTest::newRow("Nr. 5.9 Satz 2, Tabelle 9: bP strength 150") << qint64(9) << QString();
        QTest::newRow("Nr. 5.9 Satz 2, Tabelle 10: bP strength 150")
            << qint64(10)
            << u"--interval-strength: 150 months is longer than the maximum of 120 months (BetrSichV Annex 2 "
               u"Section 4 No. 5.9); the risk assessment may only shorten it"_s;
    }
    void verlaengerungTabellen() {
        QFETCH(qint64, tabelle);
        QFETCH(QString, fehler);
        CalculationState st = behaelter(120, 120, 120, 120);
        st.tabelleBetrSichV = tabelle;
        st.prueferAnlage = 1;
        st.prueferDruckgeraet = 1;
        st.prueferAnlageWiederkehrend = 1;
        Angaben a;
        a.inBetrieb = ym(2026, 1);
        Angaben::Je& je = a.je[size_t(Pruefung::festigkeit)];
        je.faellig = ym(2031, 1);
        je.intervall = 150;
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        QCOMPARE(plan.fehler.befehlszeilenText(), fehler);
        if (!fehler.isEmpty())
            return;
        const Eintrag* e = nullptr;
        for (const Eintrag& x : plan.eintraege)
            if (x.pruefung == Pruefung::festigkeit)
                e = &x;
        QVERIFY(e);
        QCOMPARE(e->intervallMonate, 150);
        QVERIFY(e->hinweise.value(0).de.contains(u"Nr. 5.9 Satz 2 und 3"_s));
        QVERIFY(e->hinweise.value(0).en.contains(u"No. 5.9 sentences 2 and 3"_s));
    }

    // A performed month before the commissioning or more than an interval before its due month is
    // planned but marked; a first examination counted from the commissioning says it is assumed.
    void hinweise_data() {
        QTest::addColumn<OptMonat>("faellig");
        QTest::addColumn<OptMonat>("durchgefuehrt");
        QTest::addColumn<QStringList>("hinweise"); // German
        const QString annahme = u"Erste wiederkehrende Prüfung ab der Inbetriebnahme 05/2026 gezählt "
                                u"(Annahme): maßgeblich ist die "
                                u"bei der Prüfung vor Inbetriebnahme festgelegte und aufgezeichnete Frist (§ "
                                u"15 Abs. 2, § 17 Abs. 1 "
                                u"Nr. 8 BetrSichV); deren Fälligkeit als letzte Fälligkeit angeben"_s;
        QTest::newRow("commissioning only") << OptMonat() << OptMonat() << QStringList{annahme};
        QTest::newRow("due month given") << OptMonat(ym(2031, 5)) << OptMonat() << QStringList();
        QTest::newRow("performed before the commissioning")
            << OptMonat(ym(2026, 6)) << OptMonat(ym(2026, 1))
            << QStringList{
                   u"Durchgeführt 01/2026, vor der Inbetriebnahme 05/2026: bitte die Monate prüfen"_s};
        QTest::newRow("performed 61 months before its due month")
            << OptMonat(ym(2032, 6)) << OptMonat(ym(2027, 5))
            << QStringList{
                   u"Durchgeführt 05/2027, mehr als eine Frist (60 Monate) vor der Fälligkeit 06/2032: "
                   u"bitte die Monate prüfen"_s};
        QTest::newRow("performed 60 months before its due month")
            << OptMonat(ym(2032, 6)) << OptMonat(ym(2027, 6)) << QStringList();
    }
    void hinweise() {
        QFETCH(OptMonat, faellig);
        QFETCH(OptMonat, durchgefuehrt);
        QFETCH(QStringList, hinweise);
        const CalculationState st = behaelter(120, 24, 60, 120);
        Angaben a;
        a.inBetrieb = ym(2026, 5);
        a.fuer(Pruefung::innere).faellig = faellig;
        a.fuer(Pruefung::innere).durchgefuehrt = durchgefuehrt;
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        QVERIFY2(plan.fehler.isEmpty(), qPrintable(plan.fehler.befehlszeilenText()));
        QStringList de;
        for (const Eintrag& e : plan.eintraege)
            if (e.pruefung == Pruefung::innere)
                for (const Text& h : e.hinweise)
                    de.append(h.de);
        QCOMPARE(de, hinweise);
    }

    // An interval for an examination the equipment does not have is not checked or used.
    void angabenOhnePruefungWerdenIgnoriert() {
        const CalculationState st = behaelter(120, 0, 99, 99);
        Angaben a;
        a.inBetrieb = ym(2030, 1);
        a.fuer(Pruefung::innere).intervall = 500;
        a.fuer(Pruefung::festigkeit).durchgefuehrt = ym(2030, 1);
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        QVERIFY2(plan.fehler.isEmpty(), qPrintable(plan.fehler.befehlszeilenText()));
        QCOMPARE(plan.eintraege.size(), 1);
        QCOMPARE(plan.eintraege[0].pruefung, Pruefung::anlage);
    }

    // BetrSichV Annex 2 Section 4 No. 5.6: the external examination of an unheated vessel may be
    // omitted, so it is planned only for a heated one.
    void beheizt_data() {
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<OptBool>("beheizt");
        QTest::addColumn<bool>("mitDatum");
        QTest::addColumn<bool>("fehler");
        QTest::addColumn<bool>("aeussereGeplant");
        const QString remark = u" nur beheizte Druckgeräte "_s;
        QTest::newRow("heated") << remark << OptBool(true) << true << false << true;
        QTest::newRow("not heated") << remark << OptBool(false) << true << false << false;
        QTest::newRow("not said") << remark << OptBool() << true << true << false;
        QTest::newRow("not said, no date") << remark << OptBool() << false << false << false;
        QTest::newRow("no remark, not said") << QString() << OptBool() << true << false << true;
        QTest::newRow("no remark, not heated") << QString() << OptBool(false) << true << false << true;
    }
    void beheizt() {
        QFETCH(QString, bemerkung);
        QFETCH(OptBool, beheizt);
        QFETCH(bool, mitDatum);
        QFETCH(bool, fehler);
        QFETCH(bool, aeussereGeplant);
        const CalculationState st = behaelter(120, 24, 60, 120, bemerkung);
        Angaben a;
        a.beheizt = beheizt;
        if (mitDatum)
            a.fuer(Pruefung::aeussere).faellig = ym(2030, 1);
        const Plan plan = plane(st, a, Lauf{ym(2030, 3), 3});
        if (fehler)
            QCOMPARE(plan.fehler.befehlszeilenText(),
                     u"the external examination of this equipment is required only for heated ones "
                     u"(remark 'nur beheizte Druckgeräte'): give --heated yes|no"_s);
        else
            QVERIFY2(plan.fehler.isEmpty(), qPrintable(plan.fehler.befehlszeilenText()));
        bool geplant = false;
        for (const Eintrag& e : plan.eintraege)
            geplant = geplant || e.pruefung == Pruefung::aeussere;
        QCOMPARE(geplant, aeussereGeplant);
    }

    // A note several examinations share is given once, after their names, where the first stood;
    // the others keep their places.
    void hinweisZeilenFassenGleicheZusammen() {
        const QString annahme = u"Erste wiederkehrende Prüfung ab der Inbetriebnahme 05/2026 gezählt"_s;
        const QList<std::pair<QString, QString>> notizen{
            {u"Anlagenprüfung"_s, annahme},
            {u"Äußere Prüfung"_s, u"überfällig; fristgerecht wäre sie bis 01/2028 gewesen."_s},
            {u"Innere Prüfung"_s, annahme},
            {u"Festigkeitsprüfung"_s, u"fällig seit 01/2030, noch fristgerecht bis 03/2030."_s},
            {u"Festigkeitsprüfung"_s, annahme},
            {u"Festigkeitsprüfung"_s, annahme},
        };
        QCOMPARE(hinweisZeilen(notizen),
                 (QStringList{u"Anlagenprüfung, Innere Prüfung, Festigkeitsprüfung: "_s + annahme,
                              u"Äußere Prüfung: überfällig; fristgerecht wäre sie bis 01/2028 gewesen."_s,
                              u"Festigkeitsprüfung: fällig seit 01/2030, noch fristgerecht bis 03/2030."_s}));
        QCOMPARE(hinweisZeilen({}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPruefplan)
#include "tst_pruefplan.moc"
