#include <QHash>
#include <QTest>

#include "app/list_provider.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "register/datensatz.h"
#include "register/register_ausgabe.h"
#include "sizing/sizing_flow.h"

using namespace Qt::StringLiterals;

// The permissible operating pressure P_B: the BetrSichV assignment reads it in place of PS, the
// directive's category stays on PS. Expected values are read off the official rows named in each
// case, not from the rules.
class TestBetriebsdruck : public QObject {
    Q_OBJECT

    // "kind=vessel ps=10 …" as the command line would set the answers.
    static GeraetAnfrage anfrage(const QString& angaben, const QString& pb) {
        GeraetAnfrage a;
        for (const QString& paar : angaben.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype gleich = paar.indexOf(u'=');
            const Meldung fehler = setzeAngabe(a, paar.left(gleich), paar.mid(gleich + 1));
            if (!fehler.isEmpty())
                qFatal("%s", qPrintable(fehler.befehlszeilenText()));
        }
        const Meldung fehler = setzeAngabe(a, u"pb"_s, pb);
        if (!fehler.isEmpty())
            qFatal("%s", qPrintable(fehler.befehlszeilenText()));
        return a;
    }

private slots:
    void zuordnung_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<int>("kategorie");
        QTest::addColumn<int>("tabelle");
        QTest::addColumn<int>("pA");
        QTest::addColumn<int>("pD");
        QTest::addColumn<int>("waep");
        QTest::addColumn<int>("wip");
        QTest::addColumn<int>("wfp");
        QTest::addColumn<bool>("keineZeile");

        const QString t3 = u"kind=vessel state=gas group=1 betrsichv-group=1 unstable=no special=none "_s;
        const QString t4 = u"kind=vessel state=gas group=2 betrsichv-group=2 special=none "_s;
        const QString t5 = u"kind=vessel state=liquid group=1 betrsichv-group=1 special=none "_s;
        const QString t6 = u"kind=vessel state=liquid group=2 betrsichv-group=2 special=none "_s;
        const QString t2 = u"kind=overheating special=none "_s;
        const QString rGas = u"kind=piping state=gas group=1 unstable=no special=none "_s;
        const QString rFl = u"kind=piping state=liquid special=none "_s;

        // Vessels, Table 3 (gases of fluid group 1); ZÜS intervals Table 1 row 2, qualified person
        // at most ten years (Nr. 5.9).
        QTest::newRow("Tab. 3 Zeile 6, ohne P_B: PS 10, V 150")
            << t3 + u"ps=10 volume=150"_s << u""_s << 4 << 3 << 2 << 2 << 24 << 60 << 120 << false;
        QTest::newRow("Tab. 3 Zeile 6, P_B = PS")
            << t3 + u"ps=10 volume=150"_s << u"10"_s << 4 << 3 << 2 << 2 << 24 << 60 << 120 << false;
        QTest::newRow("Tab. 3 Zeile 6 -> Zeile 4: P_B 6, P_B·V 900")
            << t3 + u"ps=10 volume=150"_s << u"6"_s << 4 << 3 << 2 << 1 << 120 << 120 << 120 << false;
        QTest::newRow("Tab. 3 Zeile 6 -> Zeile 1 (ZÜS -> bP): P_B 1.3, P_B·V 195")
            << t3 + u"ps=10 volume=150"_s << u"1.3"_s << 4 << 3 << 1 << 1 << 120 << 120 << 120 << false;
        QTest::newRow("Tab. 3 Zeile 2: V 300, P_B 1 (0,5 < P_B <= 1)")
            << t3 + u"ps=10 volume=300"_s << u"1"_s << 4 << 3 << 1 << 1 << 120 << 120 << 120 << false;
        // No row at P_B: Nr. 6 Satz 1, the ZÜS with the intervals of Table 1 row 2.
        QTest::newRow("Tab. 3 keine Zeile, Nr. 6 Satz 1: V 300, P_B 0.5")
            << t3 + u"ps=10 volume=300"_s << u"0.5"_s << 4 << 3 << 2 << 2 << 24 << 60 << 120 << true;
        QTest::newRow("Tab. 3 Zeile 3 -> keine Zeile, Nr. 6 Satz 1: V 1, PS 500, P_B 150")
            << t3 + u"ps=500 volume=1"_s << u"150"_s << 3 << 3 << 2 << 2 << 24 << 60 << 120 << true;
        // Table 4 (gases of fluid group 2).
        QTest::newRow("Tab. 4 Zeile 5, ohne P_B: PS 10, V 150")
            << t4 + u"ps=10 volume=150"_s << u""_s << 3 << 4 << 2 << 2 << 24 << 60 << 120 << false;
        QTest::newRow("Tab. 4 Zeile 5 -> Zeile 3: P_B 6, P_B·V 900")
            << t4 + u"ps=10 volume=150"_s << u"6"_s << 3 << 4 << 2 << 1 << 120 << 120 << 120 << false;
        QTest::newRow("Tab. 4 Zeile 5 -> Zeile 1 (ZÜS -> bP): P_B 1.3")
            << t4 + u"ps=10 volume=150"_s << u"1.3"_s << 3 << 4 << 1 << 1 << 120 << 120 << 120 << false;
        // Table 5 (liquids of fluid group 1).
        QTest::newRow("Tab. 5 Zeile 6, ohne P_B: PS 600, V 20")
            << t5 + u"ps=600 volume=20"_s << u""_s << 3 << 5 << 2 << 2 << 24 << 60 << 120 << false;
        QTest::newRow("Tab. 5 Zeile 6 -> Zeile 5: P_B 400, P_B·V 8000")
            << t5 + u"ps=600 volume=20"_s << u"400"_s << 3 << 5 << 2 << 1 << 120 << 120 << 120 << false;
        QTest::newRow("Tab. 5 Zeile 5 -> Zeile 1: PS 20, V 100, P_B 8")
            << t5 + u"ps=20 volume=100"_s << u"8"_s << 2 << 5 << 1 << 1 << 120 << 120 << 120 << false;
        // Table 6 (liquids of fluid group 2).
        QTest::newRow("Tab. 6 Zeile 3, ohne P_B: PS 50, V 300")
            << t6 + u"ps=50 volume=300"_s << u""_s << 1 << 6 << 2 << 1 << 120 << 120 << 120 << false;
        QTest::newRow("Tab. 6 Zeile 3 -> keine Zeile, Nr. 6 Satz 1: P_B 30, P_B·V 9000")
            << t6 + u"ps=50 volume=300"_s << u"30"_s << 1 << 6 << 2 << 2 << 24 << 60 << 120 << true;
        // Table 2 (steam and hot water); ZÜS intervals Table 1 row 1.
        QTest::newRow("Tab. 2 Zeile 4, ohne P_B: PS 10, V 150")
            << t2 + u"ps=10 volume=150"_s << u""_s << 3 << 2 << 2 << 2 << 12 << 36 << 108 << false;
        QTest::newRow("Tab. 2 Zeile 4 -> Zeile 2: P_B 6, P_B·V 900")
            << t2 + u"ps=10 volume=150"_s << u"6"_s << 3 << 2 << 2 << 1 << 120 << 120 << 120 << false;
        QTest::newRow("Tab. 2 Zeile 5 -> Zeile 2: PS 40, V 100, P_B 5")
            << t2 + u"ps=40 volume=100"_s << u"5"_s << 4 << 2 << 2 << 1 << 120 << 120 << 120 << false;
        QTest::newRow("Tab. 2 keine Zeile, Nr. 6 Satz 1 (Tab. 1 Zeile 1): P_B 0.5")
            << t2 + u"ps=10 volume=150"_s << u"0.5"_s << 3 << 2 << 2 << 2 << 12 << 36 << 108 << true;
        QTest::newRow("Tab. 2 Zeile 1, P_B 0.51 über der Grenze")
            << t2 + u"ps=10 volume=150"_s << u"0.51"_s << 3 << 2 << 1 << 1 << 120 << 120 << 120 << false;
        // Piping; ZÜS intervals Table 1 row 4, no internal examination.
        QTest::newRow("Tab. 8 Zeile 2, ohne P_B: DN 100, PS 30")
            << rGas + u"gas-hazard=0 ps=30 dn=100"_s << u""_s << 2 << 8 << 2 << 2 << 60 << 0 << 60 << false;
        QTest::newRow("Tab. 8 Zeile 2 -> Zeile 1 (ZÜS -> bP): P_B 15, P_B·DN 1500")
            << rGas + u"gas-hazard=0 ps=30 dn=100"_s << u"15"_s << 2 << 8 << 1 << 1 << 120 << 0 << 120
            << false;
        QTest::newRow("Tab. 8 Satz unter der Tabelle, ohne P_B: DN 50, PS 10")
            << rGas + u"gas-hazard=2 ps=10 dn=50"_s << u""_s << 1 << 8 << 2 << 2 << 60 << 0 << 60 << false;
        QTest::newRow("Tab. 8 Satz unter der Tabelle -> nicht erfüllt, Nr. 6 Satz 1: P_B 0.5")
            << rGas + u"gas-hazard=2 ps=10 dn=50"_s << u"0.5"_s << 1 << 8 << 2 << 2 << 60 << 0 << 60 << true;
        QTest::newRow("Tab. 9 Zeile 2 -> Zeile 1: DN 50, PS 50, P_B 30")
            << rGas + u"gas-hazard=1 ps=50 dn=50"_s << u"30"_s << 2 << 9 << 1 << 1 << 120 << 0 << 120
            << false;
        QTest::newRow("Tab. 10 Zeile 1, ohne P_B: DN 100, PS 30")
            << rFl + u"group=1 liquid-hazard=0 ps=30 dn=100"_s << u""_s << 2 << 10 << 2 << 2 << 60 << 0 << 60
            << false;
        QTest::newRow("Tab. 10 Zeile 1 -> keine Zeile, Nr. 6 Satz 1: P_B 15")
            << rFl + u"group=1 liquid-hazard=0 ps=30 dn=100"_s << u"15"_s << 2 << 10 << 2 << 2 << 60 << 0
            << 60 << true;
        QTest::newRow("Tab. 11 Zeile 1 -> keine Zeile, Nr. 6 Satz 1: DN 250, PS 30, P_B 10 (PS > 10)")
            << rFl + u"group=2 liquid-hazard=1 ps=30 dn=250"_s << u"10"_s << 1 << 11 << 2 << 2 << 60 << 0
            << 60 << true;
    }

    void zuordnung() {
        QFETCH(QString, angaben);
        QFETCH(QString, pb);
        QFETCH(int, kategorie);
        QFETCH(int, tabelle);
        QFETCH(int, pA);
        QFETCH(int, pD);
        QFETCH(int, waep);
        QFETCH(int, wip);
        QFETCH(int, wfp);
        QFETCH(bool, keineZeile);

        const Klassifizierung k = klassifiziere(anfrage(angaben, pb));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.kategorie, kategorie);
        QCOMPARE(k.st.tabelleBetrSichV, tabelle);
        QCOMPARE(k.st.prueferAnlage, pA);
        QCOMPARE(k.st.prueferDruckgeraet, pD);
        QCOMPARE(k.st.fristWaep, waep);
        QCOMPARE(k.st.fristWip, wip);
        QCOMPARE(k.st.fristWfp, wfp);
        // No row at P_B: the note names Nr. 6 Satz 1 and points to the assignment by PS.
        QCOMPARE(
            k.notizen.contains(u"Mit P_B = "_s + pb + u" bar trifft keine Zeile der Tabelle "_s +
                               QString::number(tabelle) +
                               u" der BetrSichV Anhang 2 Abschnitt 4 zu. Das Druckgerät ist Anlagenteil "
                               u"einer Druckanlage (Nr. 2.2); nach Nr. 6 Satz 1 sind die Prüfungen nach "
                               u"Nr. 4 und Nr. 5 daher von einer zugelassenen Überwachungsstelle "
                               u"durchzuführen, mit den Höchstfristen nach Nr. 5.8 Tabelle 1 und Nr. 5.3. "
                               u"Die Zuordnung nach PS = "_s),
            keineZeile);

        // The directive's side is that of PS: the same category and chart as without P_B.
        const Klassifizierung ohne = klassifiziere(anfrage(angaben, QString()));
        QVERIFY2(ohne.fehler.isEmpty(), qPrintable(ohne.fehler.befehlszeilenText()));
        QCOMPARE(k.st.kategorie, ohne.st.kategorie);
        QCOMPARE(k.st.diagrammNr, ohne.st.diagrammNr);

        // The duty note comes with a P_B below PS, and only then.
        const bool wirksam = !pb.isEmpty() && pb.toDouble() < k.st.druckPS;
        QCOMPARE(k.st.mitPB(), wirksam);
        QCOMPARE(k.notizen.contains(u"in der Gefährdungsbeurteilung (§ 3 BetrSichV) zu dokumentieren"_s),
                 wirksam);
    }

    // Table 12 rows whose conditions name PS (Nr. 7 Satz 2 with Nr. 2.4).
    void tabelle12_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<int>("pA");
        QTest::addColumn<int>("pD");
        QTest::addColumn<int>("waep");
        QTest::addColumn<int>("wip");
        QTest::addColumn<int>("wfp");

        const QString oel =
            u"kind=vessel state=liquid group=1 betrsichv-group=1 special=7.19 ps=10 volume=100"_s;
        QTest::newRow("7.19 Zeile 129, ohne P_B: PS·V 1000") << oel << u""_s << 2 << 2 << 24 << 60 << 120;
        QTest::newRow("7.19 Zeile 129 Sp. 5 / Zeile 130 Sp. 8-13: P_B·V 400")
            << oel << u"4"_s << 2 << 1 << 120 << 120 << 120;
        QTest::newRow("7.19 Zeile 130, unter jeder Zeile der Tab. 5: P_B·V 100")
            << oel << u"1"_s << 1 << 1 << 120 << 120 << 120;
        const QString lebensmittel =
            u"kind=vessel state=gas group=2 betrsichv-group=2 special=7.24 sub=b ps=3 volume=100"_s;
        QTest::newRow("7.24 b) Zeile 154, ohne P_B: PS 3 > 1")
            << lebensmittel << u""_s << 2 << 2 << 60 << 0 << 0;
        QTest::newRow("7.24 b) Zeile 154 (ZÜS -> bP): P_B 1")
            << lebensmittel << u"1"_s << 1 << 1 << 60 << 0 << 0;
        const QString fertig =
            u"kind=vessel state=gas group=2 betrsichv-group=2 special=7.25 sub=a ps=10 volume=150"_s;
        QTest::newRow("7.25 a) Zeile 158, ohne P_B: PS·V 1500")
            << fertig << u""_s << 2 << 2 << 24 << 60 << 120;
        QTest::newRow("7.25 a) Zeile 159: P_B·V 900 <= 1000")
            << fertig << u"6"_s << 1 << 1 << 120 << 120 << 120;
        const QString presse =
            u"kind=vessel state=gas group=2 betrsichv-group=2 special=7.22 ps=3 volume=100"_s;
        QTest::newRow("7.22 Zeile 143-144, ohne P_B: PS·V 300 > 200")
            << presse << u""_s << 2 << 2 << 0 << 99 << 99;
        QTest::newRow("7.22 Zeile 143-145 (ZÜS -> bP): P_B·V 150")
            << presse << u"1.5"_s << 1 << 1 << 0 << 99 << 99;
        const QString autoklav =
            u"kind=vessel state=gas group=1 betrsichv-group=1 unstable=no special=7.20 ps=10 volume=20"_s;
        QTest::newRow("7.20 Zeile 134, ohne P_B: PS·V 200 > 100")
            << autoklav << u""_s << 1 << 2 << 0 << 60 << 120;
        QTest::newRow("7.20 Zeile 135: P_B·V 80 <= 100") << autoklav << u"4"_s << 1 << 1 << 0 << 120 << 120;
        const QString schnell =
            u"kind=vessel state=gas group=1 betrsichv-group=1 special=7.28 ps=10 volume=150"_s;
        QTest::newRow("7.28 Zeile 174, ohne P_B: PS·V 1500") << schnell << u""_s << 2 << 2 << 24 << 60 << 120;
        QTest::newRow("7.28 Zeile 175 (ZÜS -> bP): P_B·V 195")
            << schnell << u"1.3"_s << 1 << 1 << 24 << 120 << 120;
        // P_B below every row of Table 4 (P_B·V 30 for V 3): the parts keep the examiners and intervals
        // their own row names (Nr. 7 Satz 2 with Nr. 2.4); without a row the Nr. 4 examiner is the ZÜS
        // (Nr. 6 Satz 1).
        const QString g2 = u"kind=vessel state=gas group=2 betrsichv-group=2 ps=20 volume=3 "_s;
        QTest::newRow("7.19 Zeile 130 Sp. 8-13: bP 10/10/10 Jahre, P_B·V 30")
            << g2 + u"special=7.19"_s << u"10"_s << 1 << 1 << 120 << 120 << 120;
        QTest::newRow("7.17 Zeile 120: äußere entfällt, innere ZÜS 2 Jahre, Festigkeit ZÜS 10 Jahre")
            << g2 + u"special=7.17"_s << u"10"_s << 2 << 2 << 0 << 24 << 120;
        QTest::newRow("7.24 b) Zeile 155 Sp. 8-9: P_B 1, bP 5 Jahre")
            << g2 + u"special=7.24 sub=b"_s << u"1"_s << 1 << 1 << 60 << 0 << 0;
        QTest::newRow("7.24 b) Zeile 155 Sp. 8-9: P_B 1.01 > 1, ZÜS 5 Jahre")
            << g2 + u"special=7.24 sub=b"_s << u"1.01"_s << 2 << 2 << 60 << 0 << 0;
        const QString autoklav2 =
            u"kind=vessel state=gas group=1 betrsichv-group=2 unstable=no special=7.20 ps=16 volume=12.5 "_s;
        QTest::newRow("7.20 Zeile 135: P_B·V 20 <= 100, bP 10/10 Jahre")
            << autoklav2 << u"1.6"_s << 2 << 1 << 0 << 120 << 120;
        QTest::newRow("7.20 Zeile 135: P_B·V 100, bP 10/10 Jahre")
            << autoklav2 << u"8"_s << 1 << 1 << 0 << 120 << 120;
        QTest::newRow("7.20 Zeile 134: P_B·V 100.125 > 100, ZÜS 5/10 Jahre")
            << autoklav2 << u"8.01"_s << 1 << 2 << 0 << 60 << 120;
    }

    void tabelle12() {
        QFETCH(QString, angaben);
        QFETCH(QString, pb);
        QFETCH(int, pA);
        QFETCH(int, pD);
        QFETCH(int, waep);
        QFETCH(int, wip);
        QFETCH(int, wfp);
        const Klassifizierung k = klassifiziere(anfrage(angaben, pb));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.prueferAnlage, pA);
        QCOMPARE(k.st.prueferDruckgeraet, pD);
        QCOMPARE(k.st.fristWaep, waep);
        QCOMPARE(k.st.fristWip, wip);
        QCOMPARE(k.st.fristWfp, wfp);
    }

    // P_B below every row of Table 4 (P_B·V 30 for V 3): the Table 12 rows that give the plant
    // examination their own interval keep it (Nr. 7 Satz 2 with Nr. 2.4).
    void tabelle12AnlageUnterJederZeile_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<int>("pAW");
        QTest::addColumn<int>("wap");

        const QString g2 = u"kind=vessel state=gas group=2 betrsichv-group=2 ps=20 volume=3 "_s;
        QTest::newRow("7.19 Zeile 130 Sp. 6-7: ZÜS/bP 10 Jahre, P_B·V 30")
            << g2 + u"special=7.19"_s << u"10"_s << 1 << 120;
        QTest::newRow("7.17 Zeile 120 Sp. 6-7: ZÜS 10 Jahre, P_B·V 30")
            << g2 + u"special=7.17"_s << u"10"_s << 2 << 120;
        QTest::newRow("7.16 Zeile 116-117 Sp. 6-7: ZÜS 10 Jahre, P_B·V 30")
            << g2 + u"special=7.16"_s << u"10"_s << 2 << 120;
        QTest::newRow("7.14 e) Zeile 96 Sp. 6-7: ZÜS/bP 10 Jahre, Anlagenteile bP, P_B·V 30")
            << g2 + u"special=7.14 sub=e"_s << u"10"_s << 1 << 120;
    }

    void tabelle12AnlageUnterJederZeile() {
        QFETCH(QString, angaben);
        QFETCH(QString, pb);
        QFETCH(int, pAW);
        QFETCH(int, wap);
        const Klassifizierung k = klassifiziere(anfrage(angaben, pb));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.tabelleBetrSichV, 4);
        QCOMPARE(k.st.prueferAnlageWiederkehrend, pAW);
        QCOMPARE(k.st.fristWap, wap);
    }

    // The § 18 (1) permit of a steam boiler plant of category IV follows PS, whatever P_B.
    void dampfkesselErlaubnisBleibtBeiPS() {
        const Klassifizierung k =
            klassifiziere(anfrage(u"kind=overheating special=none ps=40 volume=100"_s, u"5"_s));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.kategorie, 4);
        QVERIFY(k.st.mitPB());
        QVERIFY(k.notizen.contains(u"§ 18"_s));
    }

    // Outside 0 < P_B <= PS nothing is computed and the message names P_B.
    void ungueltig_data() {
        QTest::addColumn<QString>("pb");
        QTest::newRow("0") << u"0"_s;
        QTest::newRow("negativ") << u"-1"_s;
        QTest::newRow("keine Zahl") << u"acht"_s;
        QTest::newRow("drei Nachkommastellen") << u"8.125"_s;
        QTest::newRow("über PS") << u"10.01"_s;
        QTest::newRow("weit über PS") << u"100"_s;
    }

    void ungueltig() {
        QFETCH(QString, pb);
        GeraetAnfrage a;
        for (const auto& [name, wert] :
             {std::pair{u"kind"_s, u"vessel"_s}, std::pair{u"state"_s, u"gas"_s},
              std::pair{u"group"_s, u"1"_s}, std::pair{u"betrsichv-group"_s, u"1"_s},
              std::pair{u"ps"_s, u"10"_s}, std::pair{u"volume"_s, u"150"_s},
              std::pair{u"special"_s, u"none"_s}})
            QVERIFY(setzeAngabe(a, name, wert).isEmpty());
        const Meldung fehler = setzeAngabe(a, u"pb"_s, pb);
        QString meldung = fehler.befehlszeilenText();
        if (fehler.isEmpty()) {
            const Klassifizierung k = klassifiziere(a);
            meldung = k.fehler.befehlszeilenText();
            QVERIFY(k.zeilen.isEmpty());
        }
        QVERIFY2(meldung.contains(u"P_B"_s), qPrintable(meldung));
        QVERIFY(meldung.contains(u"--pb"_s));
    }

    // The window's forward button: a refused P_B keeps the screen and stores nothing; an empty one
    // is no P_B; without BetrSichV P_B counts for nothing.
    void vorwaerts_data() {
        QTest::addColumn<bool>("mitBetrSichV");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<bool>("abgelehnt");
        QTest::addColumn<double>("druckPB");
        QTest::newRow("leer") << true << u""_s << false << 0.0;
        QTest::newRow("P_B 8") << true << u"8"_s << false << 8.0;
        QTest::newRow("P_B 8,5 mit Komma") << true << u"8,5"_s << false << 8.5;
        QTest::newRow("P_B = PS") << true << u"10"_s << false << 10.0;
        QTest::newRow("über PS") << true << u"12"_s << true << 0.0;
        QTest::newRow("0") << true << u"0"_s << true << 0.0;
        QTest::newRow("Buchstaben") << true << u"x"_s << true << 0.0;
        QTest::newRow("ohne BetrSichV") << false << u"8"_s << false << 0.0;
    }

    void vorwaerts() {
        QFETCH(bool, mitBetrSichV);
        QFETCH(QString, pb);
        QFETCH(bool, abgelehnt);
        QFETCH(double, druckPB);
        CalculationState st;
        st.mitBetrSichV = mitBetrSichV;
        st.listenFeld[1] = 0;
        ListProvider historie;
        const SizingFlow::Vorwaerts v = SizingFlow::vorwaerts(st, historie, u"10"_s, u"150"_s, pb);
        QCOMPARE(v.pbInvalid, abgelehnt);
        QCOMPARE(v.weiter, abgelehnt ? SizingFlow::Weiter::Bleiben : SizingFlow::Weiter::Schliessen);
        QCOMPARE(st.druckPS, abgelehnt ? 0.0 : 10.0);
        QCOMPARE(st.druckPB, druckPB);
    }

    // The refusal in the user's language.
    void meldungInBeidenSprachen() {
        CalculationState st;
        st.sprache = 0;
        QCOMPARE(SizingFlow::texte(st).pbFehler, u"P_B muss größer als 0 und höchstens gleich PS sein"_s);
        st.sprache = 1;
        QCOMPARE(SizingFlow::texte(st).pbFehler, u"P_B must be above 0 and at most PS"_s);
    }

    // The reasoning says that the BetrSichV steps read P_B and the directive PS.
    void begruendung() {
        const Klassifizierung k = klassifiziere(anfrage(
            u"kind=vessel state=gas group=1 betrsichv-group=1 special=none ps=10 volume=150"_s, u"1.3"_s));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QString de = k.st.begruendung.texte(0, true).join(u'\n');
        const QString en = k.st.begruendung.texte(1, true).join(u'\n');
        QVERIFY2(de.contains(u"P_B = 1.3 bar statt PS = 10 bar"_s), qPrintable(de));
        QVERIFY(de.contains(u"Nr. 2.4"_s));
        QVERIFY2(en.contains(u"P_B = 1.3 bar instead of PS = 10 bar"_s), qPrintable(en));
        QVERIFY(en.contains(u"No. 2.4"_s));
        // The category by PS·V, the examiners by P_B·V.
        QVERIFY2(de.contains(u"PS·V = 1500 bar·L"_s), qPrintable(de));
        QVERIFY2(de.contains(u"P_B·V = 195 bar·L"_s), qPrintable(de));
        QVERIFY(en.contains(u"P_B·V = 195 bar·L"_s));
    }

    // The JSON record: "pb" and the BetrSichV results with PS beside those with P_B.
    void jsonSchluessel_data() {
        QTest::addColumn<QString>("pb");
        QTest::addColumn<QString>("erwartetPb");
        QTest::addColumn<QString>("mitPb");
        QTest::newRow("ohne P_B") << u""_s << u"\"pb\":null"_s
                                  << u"\"tabelleBetrSichV\":3,\"prueferAnlage\":2,\"prueferDruckgeraet\":2"_s;
        QTest::newRow("P_B 1.3: Tab. 3 Zeile 1 statt Zeile 6")
            << u"1.3"_s << u"\"pb\":1.3"_s
            << u"\"tabelleBetrSichV\":3,\"prueferAnlage\":1,\"prueferDruckgeraet\":1"_s;
    }

    void jsonSchluessel() {
        QFETCH(QString, pb);
        QFETCH(QString, erwartetPb);
        QFETCH(QString, mitPb);
        const Klassifizierung k = klassifiziere(
            anfrage(u"kind=vessel state=gas group=1 betrsichv-group=1 special=none ps=10 volume=150"_s, pb));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QString json = Datensatz::json(k);
        QVERIFY2(json.contains(erwartetPb), qPrintable(json));
        QVERIFY2(json.contains(u"\"kategorie\":4,\"diagrammNr\":1,"_s + mitPb), qPrintable(json));
        // With PS: Table 3 row 6, ZÜS for both, external 24, internal 60, strength 120 months.
        QVERIFY2(json.contains(
                     u"\"ohnePb\":{\"tabelleBetrSichV\":3,\"prueferAnlage\":2,\"prueferDruckgeraet\":2,"
                     u"\"prueferAnlageWiederkehrend\":2,\"fristWap\":120,\"fristWaep\":24,\"fristWip\":60,"
                     u"\"fristWfp\":120}"_s),
                 qPrintable(json));
    }

    // A register with the column pb (an empty cell is no P_B) and one without it.
    void register_() {
        const QByteArray mitSpalte = "id,kind,state,group,betrsichv-group,ps,volume,pb,special\n"
                                     "A,vessel,gas,1,1,10,150,1.3,none\n"
                                     "B,vessel,gas,1,1,10,150,,none\n"
                                     "C,vessel,gas,1,1,10,150,12,none\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(mitSpalte, RegisterAusgabe::Format::json);
        QCOMPARE(reg.gut, 2);
        QCOMPARE(reg.fehler.size(), 1);
        QVERIFY2(reg.fehler.first().registerText().startsWith(u"line 4"_s),
                 qPrintable(reg.fehler.first().registerText()));
        QVERIFY2(reg.fehler.first().registerText().contains(u"P_B"_s),
                 qPrintable(reg.fehler.first().registerText()));
        const qsizetype b = reg.ausgabe.indexOf(u"\"B\""_s);
        QVERIFY(b > 0);
        const QString a = reg.ausgabe.left(b);
        const QString bText = reg.ausgabe.mid(b);
        QVERIFY2(a.contains(u"\"prueferAnlage\":1,\"prueferDruckgeraet\":1"_s), qPrintable(a));
        QVERIFY(a.contains(u"\"pb\":1.3"_s));
        QVERIFY2(bText.contains(u"\"prueferAnlage\":2,\"prueferDruckgeraet\":2"_s), qPrintable(bText));
        QVERIFY(bText.contains(u"\"pb\":null"_s));

        const QByteArray ohneSpalte = "id,kind,state,group,betrsichv-group,ps,volume,special\n"
                                      "A,vessel,gas,1,1,10,150,none\n";
        const RegisterAusgabe::Register ohne =
            RegisterAusgabe::register_(ohneSpalte, RegisterAusgabe::Format::json);
        QCOMPARE(ohne.gut, 1);
        QVERIFY(ohne.ausgabe.contains(u"\"prueferAnlage\":2,\"prueferDruckgeraet\":2"_s));
        QVERIFY(ohne.ausgabe.contains(u"\"pb\":null"_s));
    }

    // The result table sets P_B beside PS.
    void ergebnisZeilen() {
        const Klassifizierung k = klassifiziere(anfrage(
            u"kind=vessel state=gas group=1 betrsichv-group=1 special=none ps=10 volume=150"_s, u"1.3"_s));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QStringList zeilen;
        for (const AusgabeZeile& z : k.zeilen)
            zeilen.append(z.bezeichnung.trimmed() + u": "_s + z.wert);
        QVERIFY2(zeilen.contains(u"max. Druck PS: 10.00 bar"_s), qPrintable(zeilen.join(u'\n')));
        QVERIFY2(zeilen.contains(u"zulässiger Betriebsdruck P_B: 1.30 bar (statt PS, Nr. 2.4)"_s),
                 qPrintable(zeilen.join(u'\n')));
        QVERIFY2(zeilen.contains(u"Druckinhaltsprodukt P_B*V: 195.00 bar*ltr."_s),
                 qPrintable(zeilen.join(u'\n')));
    }

    // The result table sets the examinations with PS beside those with P_B (window and command line).
    void vergleichMitPS_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("mitPB");
        QTest::addColumn<QString>("mitPS");
        const QString t3 = u"kind=vessel state=gas group=1 betrsichv-group=1 special=none ps=10 volume=150"_s;
        QTest::newRow("Tab. 3 Zeile 1 mit P_B 1.3, Zeile 6 mit PS: äußere Prüfung")
            << t3 << u"1.3"_s << u"Äußere Prüfung"_s << u"befähigte Person - Frist: max: 120 Monate"_s
            << u"ZÜS - Frist: max 24 Monate"_s;
        QTest::newRow("Tab. 3 Zeile 1 mit P_B 1.3, Zeile 6 mit PS: innere Prüfung")
            << t3 << u"1.3"_s << u"Innere Prüfung"_s << u"befähigte Person - Frist: max 120 Monate"_s
            << u"ZÜS - Frist: max 60 Monate"_s;
        QTest::newRow("Tab. 2 Zeile 2 mit P_B 6, Zeile 4 mit PS: äußere Prüfung (Tabelle 1 Zeile 1)")
            << u"kind=overheating special=none ps=10 volume=150"_s << u"6"_s << u"Äußere Prüfung"_s
            << u"befähigte Person - Frist: max: 120 Monate"_s << u"ZÜS - Frist: max 12 Monate"_s;
        QTest::newRow("7.19 Zeile 130 Sp. 8 mit P_B 4, Zeile 129 mit PS")
            << u"kind=vessel state=liquid group=1 betrsichv-group=1 special=7.19 ps=10 volume=100"_s << u"4"_s
            << u"Äußere Prüfung"_s << u"befähigte Person - Frist: max: 120 Monate"_s
            << u"ZÜS - Frist: max 24 Monate"_s;
        QTest::newRow("7.25 a) Zeile 159 mit P_B 6, Zeile 158 mit PS: Anlagenprüfung")
            << u"kind=vessel state=gas group=2 betrsichv-group=2 special=7.25 sub=a ps=10 volume=150"_s
            << u"6"_s << u"Anlagenprüfung"_s
            << u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen auf dieses "
               u"Druckgerät: \nbefähigte Person"_s
            << u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen auf dieses "
               u"Druckgerät: \nZÜS"_s;
    }

    void vergleichMitPS() {
        QFETCH(QString, angaben);
        QFETCH(QString, pb);
        QFETCH(QString, zeile);
        QFETCH(QString, mitPB);
        QFETCH(QString, mitPS);
        const auto wert = [](const Klassifizierung& k, const QString& bezeichnung) {
            for (const AusgabeZeile& z : k.zeilen)
                if (z.bezeichnung.trimmed() == bezeichnung)
                    return z.wert;
            return QString();
        };
        const Klassifizierung k = klassifiziere(anfrage(angaben, pb));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        // The row that P_B decided is marked as such.
        QVERIFY2(wert(k, zeile).startsWith(u"nach P_B: "_s + mitPB), qPrintable(wert(k, zeile)));
        QVERIFY2(wert(k, zeile + u" mit PS"_s).startsWith(mitPS), qPrintable(wert(k, zeile + u" mit PS"_s)));
        // Without P_B the table has no comparison.
        const Klassifizierung ohne = klassifiziere(anfrage(angaben, QString()));
        QVERIFY(wert(ohne, zeile + u" mit PS"_s).isEmpty());
        QVERIFY2(wert(ohne, zeile).startsWith(mitPS), qPrintable(wert(ohne, zeile)));
    }

    // Only the rows that P_B decided are marked: Table 5 row 1 with P_B = 8 (bP/bP) against row 5
    // with PS = 20 (ZÜS/bP) changes the plant examination, not the external one (bP, ten years).
    void nurEntschiedeneZeilenMarkiert() {
        const Klassifizierung k = klassifiziere(anfrage(
            u"kind=vessel state=liquid group=1 betrsichv-group=1 special=none ps=20 volume=100"_s, u"8"_s));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QHash<QString, QString> werte;
        for (const AusgabeZeile& z : k.zeilen)
            werte.insert(z.bezeichnung.trimmed(), z.wert);
        QVERIFY2(werte.value(u"Anlagenprüfung"_s).startsWith(u"nach P_B: "_s),
                 qPrintable(werte.value(u"Anlagenprüfung"_s)));
        QVERIFY(werte.value(u"Anlagenprüfung mit PS"_s).contains(u"ZÜS vor Inbetriebnahme"_s));
        QVERIFY(werte.value(u"Äußere Prüfung"_s).startsWith(u"befähigte Person - Frist: max: 120 Monate"_s));
        QCOMPARE(werte.value(u"Äußere Prüfung"_s), werte.value(u"Äußere Prüfung mit PS"_s));
    }
};

QTEST_GUILESS_MAIN(TestBetriebsdruck)
#include "tst_betriebsdruck.moc"
