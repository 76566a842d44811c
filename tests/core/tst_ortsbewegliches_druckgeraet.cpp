#include <QTest>

#include "app/geraete_art.h"
#include "app/pruef_codes.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "classify/register_angaben.h"
#include "register/csv.h"
#include "register/register_ausgabe.h"
#include "special_equipment/special_catalogue.h"

using namespace Qt::StringLiterals;

// Transportable pressure equipment of Directive 2010/35/EU as a part of a pressure plant (BetrSichV
// Annex 2 Section 4 Nr. 2.2 e): no category, chart or modules of 2014/68/EU; examiners by Tables 3 to 6,
// which name it, chosen by the physical state and the BetrSichV fluid group; intervals by Nr. 5.8 Table 1
// row 2 and Nr. 5.9. Expected values are written out from the official rows named in each case.
class TestOrtsbeweglichesDruckgeraet : public QObject {
    Q_OBJECT

    static GeraetAnfrage anfrage(const QString& angaben) {
        GeraetAnfrage a;
        for (const QString& paar : angaben.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype gleich = paar.indexOf(u'=');
            const Meldung fehler = setzeAngabe(a, paar.left(gleich), paar.mid(gleich + 1));
            if (!fehler.isEmpty())
                qFatal("%s", qPrintable(fehler.befehlszeilenText()));
        }
        return a;
    }

private slots:
    void tabellen3bis6_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<int>("tabelle");
        QTest::addColumn<int>("pA");
        QTest::addColumn<int>("pD");
        QTest::addColumn<int>("waep");
        QTest::addColumn<int>("wip");
        QTest::addColumn<int>("wfp");
        const int bP = int(PrueferCode::befaehigtePerson), zues = int(PrueferCode::zues);
        const QString gas1 = u"kind=transportable state=gas betrsichv-group=1 special=none "_s;
        const QString gas2 = u"kind=transportable state=gas betrsichv-group=2 special=none "_s;
        const QString fl1 = u"kind=transportable state=liquid betrsichv-group=1 special=none "_s;
        const QString fl2 = u"kind=transportable state=liquid betrsichv-group=2 special=none "_s;
        // A bP at most ten years (Nr. 5.9); the ZÜS by Nr. 5.8 Table 1 row 2: 2, 5 and 10 years.
        // Table 3 row 4 (V > 1, PS > 1, 200 < PS·V ≤ 1000): ZÜS/bP; row 6 (PS·V > 1000): ZÜS/ZÜS.
        QTest::newRow("Tab. 3 Zeile 4: PS·V 1000")
            << gas1 + u"ps=100 volume=10"_s << 3 << zues << bP << 120 << 120 << 120;
        QTest::newRow("Tab. 3 Zeile 6: PS·V 1000.1")
            << gas1 + u"ps=100.01 volume=10"_s << 3 << zues << zues << 24 << 60 << 120;
        // Table 4 row 1 (1 < V ≤ 200, PS > 0.5, 50 < PS·V ≤ 200): bP/bP; row 3 (PS·V above 200): ZÜS/bP.
        QTest::newRow("Tab. 4 Zeile 1: PS·V 200")
            << gas2 + u"ps=10 volume=20"_s << 4 << bP << bP << 120 << 120 << 120;
        QTest::newRow("Tab. 4 Zeile 3: PS·V 200.2")
            << gas2 + u"ps=10.01 volume=20"_s << 4 << zues << bP << 120 << 120 << 120;
        // The gas cylinder of 50 L at 200 bar: Table 4 row 5 (PS·V > 1000): ZÜS/ZÜS.
        QTest::newRow("Tab. 4 Zeile 5: Gasflasche 50 L, 200 bar")
            << gas2 + u"ps=200 volume=50"_s << 4 << zues << zues << 24 << 60 << 120;
        // Table 5 row 1 (0.5 < PS ≤ 10, PS·V > 200): bP/bP; row 5 (V > 1, 10 < PS ≤ 500, PS·V > 200): ZÜS/bP.
        QTest::newRow("Tab. 5 Zeile 1: PS 10")
            << fl1 + u"ps=10 volume=50"_s << 5 << bP << bP << 120 << 120 << 120;
        QTest::newRow("Tab. 5 Zeile 5: PS 10.01")
            << fl1 + u"ps=10.01 volume=50"_s << 5 << zues << bP << 120 << 120 << 120;
        // Table 6 row 3 (10 < PS ≤ 500, PS·V > 10000): ZÜS/bP; row 4 (PS > 500, PS·V > 10000): ZÜS/ZÜS.
        QTest::newRow("Tab. 6 Zeile 3: PS 500")
            << fl2 + u"ps=500 volume=20.01"_s << 6 << zues << bP << 120 << 120 << 120;
        QTest::newRow("Tab. 6 Zeile 4: PS 500.01")
            << fl2 + u"ps=500.01 volume=20.01"_s << 6 << zues << zues << 24 << 60 << 120;
        // No row of Table 6 (PS·V 10000 at PS 500): Nr. 6 Satz 1, the ZÜS.
        QTest::newRow("Tab. 6 ohne Zeile: Nr. 6 Satz 1")
            << fl2 + u"ps=500 volume=20"_s << 6 << zues << zues << 24 << 60 << 120;
    }
    void tabellen3bis6() {
        QFETCH(QString, angaben);
        QFETCH(int, tabelle);
        QFETCH(int, pA);
        QFETCH(int, pD);
        QFETCH(int, waep);
        QFETCH(int, wip);
        QFETCH(int, wfp);
        const Klassifizierung k = klassifiziere(anfrage(angaben));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.kategorie, -1);
        QCOMPARE(k.st.diagrammNr, 0);
        QCOMPARE(k.st.tabelleBetrSichV, tabelle);
        QCOMPARE(k.st.prueferAnlage, pA);
        QCOMPARE(k.st.prueferDruckgeraet, pD);
        QCOMPARE(k.st.fristWap, 120); // Nr. 5.3
        QCOMPARE(k.st.fristWaep, waep);
        QCOMPARE(k.st.fristWip, wip);
        QCOMPARE(k.st.fristWfp, wfp);
        // Nr. 5.6 a) lets only the vessels of Nr. 2.2 a) omit the external examination.
        QVERIFY(k.st.bemerkungWaep.isEmpty());
    }

    // The result says what governs construction and transport inspection, and asks no directive
    // fluid group.
    void ergebnisNennt2010_35() {
        const Klassifizierung k = klassifiziere(
            anfrage(u"kind=transportable state=gas betrsichv-group=2 ps=200 volume=50 special=none "
                    u"lang=en"_s));
        QVERIFY(k.fehler.isEmpty());
        bool gefunden = false;
        for (const AusgabeZeile& z : k.zeilen)
            gefunden =
                gefunden || z.wert.contains(u"Directive 2010/35/EU and the transport regulations (ADR/RID"_s);
        QVERIFY(gefunden);
        for (const AusgabeZeile& z : k.zeilen)
            QVERIFY(!z.bezeichnung.contains(u"category acc. PED"_s));
    }

    // Of Table 12 only the rows that concern transportable equipment, where the official table offers
    // them: 7.27 for Tables 3 and 4, 7.29 for Tables 3 to 6.
    void besondereDruckgeraete() {
        const qint64 t = Geraeteart::ortsbeweglich;
        QCOMPARE(Besonders::angeboteneZeilen(3, t), (QList<int>{0, 27, 29}));
        QCOMPARE(Besonders::angeboteneZeilen(4, t), (QList<int>{0, 27, 29}));
        QCOMPARE(Besonders::angeboteneZeilen(5, t), (QList<int>{0, 29}));
        QCOMPARE(Besonders::angeboteneZeilen(6, t), (QList<int>{0, 29}));
        // 7.27 b): the plant in which transportable equipment is filled, before commissioning by the ZÜS.
        const Klassifizierung k = klassifiziere(
            anfrage(u"kind=transportable state=gas betrsichv-group=2 ps=10 volume=20 special=7.27 sub=b"_s));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.prueferAnlage, PrueferCode::zues);
        const Klassifizierung nicht = klassifiziere(
            anfrage(u"kind=transportable state=gas betrsichv-group=2 ps=10 volume=20 special=7.1"_s));
        QVERIFY(!nicht.fehler.isEmpty());
    }

    // A register with both new kinds: kind=simple with its scope columns, kind=transportable; a simple
    // pressure vessel outside the scope is a result (not an error) that says so.
    void registerMitBeidenArten() {
        const QByteArray eingabe = "id,kind,state,betrsichv-group,ps,volume,series,air-nitrogen,welded,"
                                   "material,shape,excluded,temp-min,temp-max,"
                                   "temp-band,special\n"
                                   "K-1,simple,,,11,500,yes,yes,yes,steel,yes,no,-10,60,,none\n"
                                   "K-2,simple,,,11,500,yes,yes,yes,aluminium,yes,no,,,300,\n"
                                   "K-3,simple,,,11,500,yes,yes,yes,steel,yes,no,-10,,,none\n"
                                   "G-1,transportable,gas,2,200,50,,,,,,,,,,none\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv);
        QCOMPARE(reg.gut, 3);
        QCOMPARE(reg.fehler.size(), 1);
        QVERIFY2(reg.fehler[0].registerText().contains(u"temp-max"_s),
                 qPrintable(reg.fehler[0].registerText()));
        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        const QStringList kopf = aus.datensaetze[0].felder;
        const qsizetype tabelle = kopf.indexOf(u"tabelleBetrSichV"_s);
        const qsizetype pA = kopf.indexOf(u"prueferAnlage"_s);
        const qsizetype pD = kopf.indexOf(u"prueferDruckgeraet"_s);
        // K-1: Table 7 row 4 (PS·V 5500): ZÜS/ZÜS.
        QCOMPARE(aus.datensaetze[1].felder.value(tabelle), u"7"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(pA), u"2"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(pD), u"2"_s);
        // K-2: aluminium above 100 °C (band up to 300 °C): outside Article 1(1)(e), no Table 7.
        QCOMPARE(aus.datensaetze[2].felder.value(tabelle), u"0"_s);
        // G-1: Table 4 row 5.
        QCOMPARE(aus.datensaetze[4].felder.value(tabelle), u"4"_s);
        QCOMPARE(aus.datensaetze[4].felder.value(pD), u"2"_s);
    }

    // Two simple pressure vessels with the same examinations (Table 7 row 4) in different bands of Article
    // 13: each line its own result of the directive.
    void registerEinfacheBehaelterJeBand() {
        const QByteArray eingabe =
            "id,kind,ps,volume,series,air-nitrogen,welded,material,shape,excluded,temp-band,special\n"
            "A,simple,11,500,yes,yes,yes,steel,yes,no,100,none\n"
            "B,simple,10,200,yes,yes,yes,steel,yes,no,100,none\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv);
        QCOMPARE(reg.gut, 2);
        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        const qsizetype spalte =
            aus.datensaetze[0].felder.indexOf(u"Ergebnis nach der Richtlinie 2014/29/EU"_s);
        QVERIFY(spalte >= 0);
        QVERIFY(aus.datensaetze[1].felder.value(spalte).contains(u"Modul C1 (PS·V über 3 000 bar·L"_s));
        QVERIFY(aus.datensaetze[2].felder.value(spalte).contains(
            u"Modul C1 oder Modul C2 (PS·V über 200 bis 3 000"_s));
    }

    // The window's calculation written to a register line and read back: the same result.
    void registerZeileAusDerRechnung() {
        for (const QString& angaben :
             {u"kind=simple series=yes air-nitrogen=yes welded=yes material=steel shape=yes excluded=no "
              u"temp-band=100 "
              u"ps=11 "
              u"volume=500 special=none"_s,
              u"kind=transportable state=liquid betrsichv-group=1 ps=10 volume=50 special=7.29 sub=b"_s}) {
            const Klassifizierung k = klassifiziere(anfrage(angaben));
            QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
            const RegisterAngaben::Ergebnis e = RegisterAngaben::aus(k.st);
            QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.befehlszeilenText()));
            QStringList paare;
            for (const auto& [spalte, text] : e.zellen)
                paare.append(spalte + u"="_s + text);
            for (const QString& paar : angaben.split(u' '))
                QVERIFY2(paare.contains(paar), qPrintable(paar + u" in "_s + paare.join(u' ')));
        }
    }

    // Question 1, the sizing, question 2; no fluid group of 2014/68/EU is asked, and the BetrSichV fluid
    // group adds no line, as for every kind.
    void historie() {
        const Klassifizierung de = klassifiziere(
            anfrage(u"kind=transportable state=gas betrsichv-group=2 ps=200 volume=50 special=none"_s));
        QCOMPARE(de.historie,
                 (QStringList{
                     u"ortsbewegliches Druckgerät (Richtlinie 2010/35/EU) als Teil einer Druckanlage z. B. "
                     u"Gasflasche, Tank, Druckfass nach ADR/RID"_s,
                     u"PS= 200.0 bar - V = 50.0 ltr."_s,
                     u"gasförmig Gase oder Flüssigkeiten mit Dampfdruck > 0,5 bar bei TSmax"_s}));
        const Klassifizierung en = klassifiziere(anfrage(
            u"kind=transportable state=liquid betrsichv-group=1 ps=10 volume=50 special=none lang=en"_s));
        QCOMPARE(en.historie.value(0),
                 u"transportable pressure equipment (Directive 2010/35/EU) as part of a "
                 u"pressure plant e.g. gas cylinder, tank, pressure drum under ADR/RID"_s);
        QVERIFY(!en.historie.join(u' ').contains(u"fluid group (PED)"_s));
    }

    void ohneBetrSichVNurDieRichtlinie() {
        const Klassifizierung k =
            klassifiziere(anfrage(u"kind=transportable state=liquid ps=10 volume=50 no-betrsichv=yes"_s));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.tabelleBetrSichV, 0);
        QCOMPARE(k.st.prueferAnlage, PrueferCode::keiner);
    }
};

QTEST_GUILESS_MAIN(TestOrtsbeweglichesDruckgeraet)
#include "tst_ortsbewegliches_druckgeraet.moc"
