#include <QTest>

#include "app/calculation_state.h"
#include "classify/ausruestung.h"
#include "classify/klassifizierung.h"
#include "classify/register_angaben.h"
#include "register/datensatz.h"

using namespace Qt::StringLiterals;

using Angaben = QList<std::pair<QString, QString>>;
Q_DECLARE_METATYPE(Angaben)

// Safety accessories and pressure accessories of Directive 2014/68/EU, classified by Annex II
// points 2 and 3. The expected categories are read off the directive: point 2 (safety accessories:
// category IV, or by way of exception the category of the equipment they are made for), point 3
// (pressure accessories: the table for vessels by V, the table for piping by DN, the higher where
// both are appropriate), Table 1 (vessels, gases of fluid group 1: PS·V up to 25 Article 4(3), up
// to 50 category I, up to 200 category II, up to 1000 category III) and Table 6 (piping, gases of
// fluid group 1: DN up to 25 Article 4(3); DN up to 100 with PS·DN up to 1000 category I; DN up to
// 350 with PS up to 10 category II).
class TestAusruestung : public QObject {
    Q_OBJECT

    static GeraetAnfrage anfrage(const Angaben& angaben) {
        GeraetAnfrage a;
        for (const auto& [name, wert] : angaben) {
            const Meldung m = setzeAngabe(a, name, wert);
            if (!m.isEmpty())
                qFatal("%s", qPrintable(m.befehlszeilenText()));
        }
        return a;
    }
    static Pruefplan::Lauf lauf() {
        Pruefplan::Lauf l;
        l.stichtag = *Pruefplan::leseMonat(u"2027-01");
        return l;
    }
    static QString alles(const QList<SprachText>& schritte, bool deutsch) {
        QStringList t;
        for (const SprachText& s : schritte)
            t.append(deutsch ? s.de : s.en);
        return t.join(u"\n"_s);
    }

private slots:
    void sicherheitsventil_data() {
        QTest::addColumn<QString>("geschuetzt");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<QString>("regel");
        QTest::newRow("Annex II point 2 first sentence: category IV")
            << QString() << qint64(4) << u"Annex II point 2 first sentence"_s;
        QTest::newRow("point 2 second sentence: made for equipment of category II")
            << u"2"_s << qint64(2) << u"Annex II point 2 second sentence"_s;
        QTest::newRow("point 2 second sentence: category I, written I")
            << u"I"_s << qint64(1) << u"second sentence"_s;
        QTest::newRow("point 2 second sentence: category IV stays IV")
            << u"iv"_s << qint64(4) << u"second sentence"_s;
    }
    void sicherheitsventil() {
        QFETCH(QString, geschuetzt);
        QFETCH(qint64, kategorie);
        QFETCH(QString, regel);
        Angaben angaben = {{u"kind"_s, u"safety-accessory"_s}};
        if (!geschuetzt.isEmpty())
            angaben.append({u"protected-category"_s, geschuetzt});
        const Ausruestung::Ergebnis e = Ausruestung::bewerte(anfrage(angaben), lauf());
        QVERIFY(e.fehler.isEmpty());
        QCOMPARE(e.kategorie, kategorie);
        QVERIFY2(alles(e.begruendung, false).contains(regel), qPrintable(alles(e.begruendung, false)));
        // Article 14(2): the modules follow the category.
        QVERIFY(alles(e.begruendung, false)
                    .contains(u"Article 14(2): modules of category "_s +
                              Ausruestung::kategorieText(kategorie).en.mid(9)));
        // Annex 2 Section 4 Nr. 2.2 last sentence: no examination of its own.
        QVERIFY(e.betrSichV.de.contains(u"sind den jeweiligen Anlagenteilen zuzuordnen"_s));
        QVERIFY(e.betrSichV.de.contains(u"keine Prüfung eigener Art"_s));
    }

    void kategorieGeschuetztNurEinsBisVier_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("0: Article 4(3) equipment has no safety accessory of Article 4(1)(d)") << u"0"_s;
        QTest::newRow("5") << u"5"_s;
        QTest::newRow("V") << u"V"_s;
        QTest::newRow("IIII") << u"IIII"_s;
    }
    void kategorieGeschuetztNurEinsBisVier() {
        QFETCH(QString, text);
        GeraetAnfrage a;
        QVERIFY(!setzeAngabe(a, u"protected-category"_s, text).isEmpty());
        QVERIFY(!a.kategorieGeschuetzt);
    }

    void druckhaltend_data() {
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("dn");
        QTest::addColumn<qint64>("nachV");
        QTest::addColumn<qint64>("nachDN");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<int>("entscheidend");
        using E = Ausruestung::Ergebnis::Entscheidend;
        // PS 10 bar, gas, fluid group 1.
        QTest::newRow("V 10 (Table 1 PS·V 100: II), DN 50 (Table 6 PS·DN 500: I): II by V")
            << u"10"_s << u"50"_s << qint64(2) << qint64(1) << qint64(2) << int(E::v);
        QTest::newRow("V 2 (Table 1 PS·V 20: Article 4(3)), DN 200 (Table 6 PS 10, DN 200: II): II by DN")
            << u"2"_s << u"200"_s << qint64(0) << qint64(2) << qint64(2) << int(E::dn);
        QTest::newRow("V 5 (Table 1 PS·V 50: I), DN 50 (Table 6: I): the same, I")
            << u"5"_s << u"50"_s << qint64(1) << qint64(1) << qint64(1) << int(E::beide);
        QTest::newRow("V 5.01 (Table 1 PS·V 50.1: II), DN 50 (I): II by V")
            << u"5,01"_s << u"50"_s << qint64(2) << qint64(1) << qint64(2) << int(E::v);
        QTest::newRow("V only: 10 (Table 1: II)")
            << u"10"_s << QString() << qint64(2) << qint64(-99) << qint64(2) << int(E::v);
        QTest::newRow("DN only: 200 (Table 6: II)")
            << QString() << u"200"_s << qint64(-99) << qint64(2) << qint64(2) << int(E::dn);
    }
    void druckhaltend() {
        QFETCH(QString, v);
        QFETCH(QString, dn);
        QFETCH(qint64, nachV);
        QFETCH(qint64, nachDN);
        QFETCH(qint64, kategorie);
        QFETCH(int, entscheidend);
        Angaben angaben = {{u"kind"_s, u"pressure-accessory"_s},
                           {u"state"_s, u"gas"_s},
                           {u"group"_s, u"1"_s},
                           {u"unstable"_s, u"no"_s},
                           {u"ps"_s, u"10"_s}};
        if (!v.isEmpty())
            angaben.append({u"volume"_s, v});
        if (!dn.isEmpty())
            angaben.append({u"dn"_s, dn});
        const Ausruestung::Ergebnis e = Ausruestung::bewerte(anfrage(angaben), lauf());
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.befehlszeilenText()));
        QCOMPARE(e.nachV.angewandt, !v.isEmpty());
        QCOMPARE(e.nachDN.angewandt, !dn.isEmpty());
        if (e.nachV.angewandt) {
            QCOMPARE(e.nachV.kategorie, nachV);
            QCOMPARE(e.nachV.diagrammNr, qint64(1));
        }
        if (e.nachDN.angewandt) {
            QCOMPARE(e.nachDN.kategorie, nachDN);
            QCOMPARE(e.nachDN.diagrammNr, qint64(6));
        }
        QCOMPARE(e.kategorie, kategorie);
        QCOMPARE(int(e.entscheidend), entscheidend);
        const QString en = alles(e.begruendung, false);
        const QString de = alles(e.begruendung, true);
        QCOMPARE(en.contains(u"by V with the table for vessels (Annex II Table 1)"_s), !v.isEmpty());
        QCOMPARE(en.contains(u"by DN with the table for piping (Annex II Table 6)"_s), !dn.isEmpty());
        QCOMPARE(de.contains(u"nach V mit der Tabelle für Behälter (Anhang II Tabelle 1)"_s), !v.isEmpty());
        if (entscheidend == int(Ausruestung::Ergebnis::Entscheidend::dn) && !v.isEmpty()) {
            QVERIFY2(
                en.contains(u"Annex II point 3 third subparagraph: both V and DN appropriate, the higher "
                            u"category: by V Article 4(3), by DN category II; DN decides → category II"_s),
                qPrintable(en));
            QVERIFY(de.contains(u"es entscheidet DN → Kategorie II"_s));
        }
        if (entscheidend == int(Ausruestung::Ergebnis::Entscheidend::v) && !dn.isEmpty())
            QVERIFY2(en.contains(u"by V category II, by DN category I; V decides → category II"_s),
                     qPrintable(en));
    }

    // The notes of the tables' rules go with the accessory: the fluid from the list (to be checked
    // against the safety data sheet) and a raise; not the one on equipment outside the categories.
    void notizenDerTabellen() {
        const Klassifizierung k = klassifiziere(anfrage({{u"kind"_s, u"pressure-accessory"_s},
                                                         {u"fluid"_s, u"propane"_s},
                                                         {u"ts"_s, u"50"_s},
                                                         {u"unstable"_s, u"yes"_s},
                                                         {u"ps"_s, u"10"_s},
                                                         {u"volume"_s, u"2"_s},
                                                         {u"dn"_s, u"50"_s},
                                                         {u"lang"_s, u"en"_s}}),
                                                lauf());
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QVERIFY2(k.notizen.contains(u"safety data sheet"_s), qPrintable(k.notizen));
        // Table 6 category I, raised to III for an unstable gas (Table 6 note).
        QCOMPARE(k.ausruestung->nachDN.kategorie, qint64(3));
        QVERIFY(k.notizen.contains(u"to 3 because gas is unstable"_s));
        QVERIFY(!k.notizen.contains(u"does not require monitoring"_s));
        QCOMPARE(k.notizen.count(u"must be checked against"_s), 1);
        // The result table's remarks show them too.
        QVERIFY(k.zeilen.constLast().wert.contains(u"must be checked against"_s));
    }

    // Without BetrSichV the result has no BetrSichV section and no note.
    void ohneBetrSichV() {
        const Klassifizierung k = klassifiziere(
            anfrage({{u"kind"_s, u"safety-accessory"_s}, {u"no-betrsichv"_s, u"yes"_s}}), lauf());
        QVERIFY(k.fehler.isEmpty());
        QCOMPARE(k.st.kategorie, qint64(4));
        for (const AusgabeZeile& z : k.zeilen)
            QVERIFY2(!z.wert.contains(u"Betriebssicherheitsverordnung"_s) && !z.wert.contains(u"Nr. 2.2"_s),
                     qPrintable(z.wert));
        QVERIFY(k.notizen.isEmpty());
    }

    // A calculation of the window as a register line: the answers that decide it, and the line gives
    // the same result.
    void alsRegisterZeile_data() {
        QTest::addColumn<Angaben>("angaben");
        QTest::addColumn<QString>("zellen");
        QTest::newRow("safety accessory, rule")
            << Angaben{{u"kind"_s, u"safety-accessory"_s}} << u"kind=safety-accessory"_s;
        QTest::newRow("safety accessory for category II")
            << Angaben{{u"kind"_s, u"safety-accessory"_s}, {u"protected-category"_s, u"II"_s}}
            << u"kind=safety-accessory;protected-category=2"_s;
        QTest::newRow("pressure accessory by V and DN")
            << Angaben{{u"kind"_s, u"pressure-accessory"_s},
                       {u"state"_s, u"gas"_s},
                       {u"group"_s, u"2"_s},
                       {u"unstable"_s, u"no"_s},
                       {u"above-350"_s, u"no"_s},
                       {u"ps"_s, u"16,5"_s},
                       {u"volume"_s, u"1"_s},
                       {u"dn"_s, u"100"_s}}
            << u"kind=pressure-accessory;state=gas;group=2;ps=16.5;volume=1;dn=100"_s;
    }
    void alsRegisterZeile() {
        QFETCH(Angaben, angaben);
        QFETCH(QString, zellen);
        CalculationState st;
        st.mitBetrSichV = true;
        QVERIFY(Ausruestung::imZustandBewerten(st, anfrage(angaben), lauf()).isEmpty());
        const RegisterAngaben::Ergebnis e = RegisterAngaben::aus(st);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.befehlszeilenText()));
        QStringList z;
        for (const auto& [spalte, text] : e.zellen)
            z.append(spalte + u"="_s + text);
        QCOMPARE(z.join(u";"_s), zellen);
    }

    // The register window's size column: both sizes of a pressure accessory as given, none for a
    // safety accessory.
    void groessen() {
        const GeraetAnfrage beide =
            anfrage({{u"kind"_s, u"pressure-accessory"_s}, {u"volume"_s, u"1,5"_s}, {u"dn"_s, u"100"_s}});
        QCOMPARE(Ausruestung::groessenText(beide, 1), u"V 1.50 / DN 100.00"_s);
        // German with a decimal comma.
        QCOMPARE(Ausruestung::groessenText(beide, 0), u"V 1,50 / DN 100,00"_s);
        QCOMPARE(
            Ausruestung::groessenText(anfrage({{u"kind"_s, u"pressure-accessory"_s}, {u"dn"_s, u"25"_s}}), 1),
            u"DN 25.00"_s);
        QCOMPARE(
            Ausruestung::groessenText(anfrage({{u"kind"_s, u"safety-accessory"_s}, {u"dn"_s, u"25"_s}}), 1),
            QString());
    }

    void druckhaltendOhneVundDN() {
        const Ausruestung::Ergebnis e = Ausruestung::bewerte(anfrage({{u"kind"_s, u"pressure-accessory"_s},
                                                                      {u"state"_s, u"gas"_s},
                                                                      {u"group"_s, u"1"_s},
                                                                      {u"ps"_s, u"10"_s}}),
                                                             lauf());
        QCOMPARE(e.fehler.code(), Meldung::Code::frageFehlt);
        QCOMPARE(e.fehler.verlangteAngabe(), u"volume"_s);
    }

    // A question the table asks and the request does not answer is the table's own error.
    void druckhaltendFehlendeAntwort() {
        const Ausruestung::Ergebnis e = Ausruestung::bewerte(anfrage({{u"kind"_s, u"pressure-accessory"_s},
                                                                      {u"group"_s, u"1"_s},
                                                                      {u"ps"_s, u"10"_s},
                                                                      {u"dn"_s, u"50"_s}}),
                                                             lauf());
        QCOMPARE(e.fehler.code(), Meldung::Code::frageFehlt);
        QCOMPARE(e.fehler.verlangteAngabe(), u"state"_s);
    }

    // The classification of the program carries the accessory: the category in the state, no
    // examiner, the result rows with both tables, the BetrSichV note, and the JSON object.
    void alsKlassifizierung() {
        const Klassifizierung k = klassifiziere(anfrage({{u"kind"_s, u"pressure-accessory"_s},
                                                         {u"state"_s, u"gas"_s},
                                                         {u"group"_s, u"1"_s},
                                                         {u"unstable"_s, u"no"_s},
                                                         {u"ps"_s, u"10"_s},
                                                         {u"volume"_s, u"2"_s},
                                                         {u"dn"_s, u"200"_s},
                                                         {u"lang"_s, u"en"_s}}),
                                                lauf());
        QVERIFY(k.fehler.isEmpty());
        QVERIFY(k.ausruestung);
        QCOMPARE(k.st.kategorie, qint64(2));
        QCOMPARE(k.st.diagrammNr, qint64(6));
        QCOMPARE(k.st.tabelleBetrSichV, qint64(0));
        QCOMPARE(k.st.prueferAnlage, qint64(PrueferCode::keiner));
        QVERIFY(k.pruefplan.isEmpty());
        QStringList werte;
        for (const AusgabeZeile& z : k.zeilen)
            werte.append(z.bezeichnung + u": "_s + z.wert);
        const QString zeilen = werte.join(u"\n"_s);
        QVERIFY2(zeilen.contains(u"by V = 2.00 ltr. (vessels, table 1): Article 4(3)"_s), qPrintable(zeilen));
        QVERIFY2(zeilen.contains(u"by DN = 200.00 mm (piping, table 6): category II"_s), qPrintable(zeilen));
        QVERIFY(zeilen.contains(u"category acc. PED: category II (by DN, the higher; Annex II point 3)"_s));
        QVERIFY(zeilen.contains(u"examinations: none of its own"_s));
        QVERIFY(k.notizen.contains(u"No. 2.2 last sentence"_s));
        const QString json = Datensatz::json(k);
        QVERIFY2(json.contains(u"\"ausruestung\":{\"art\":\"pressure-accessory\",\"kategorie\":2,"
                               u"\"entscheidend\":\"dn\",\"kategorieGeschuetzt\":null,"
                               u"\"nachV\":{\"volumen\":2,\"kategorie\":0,\"diagrammNr\":1},"
                               u"\"nachDN\":{\"dn\":200,\"kategorie\":2,\"diagrammNr\":6}"_s),
                 qPrintable(json));
    }
};

QTEST_GUILESS_MAIN(TestAusruestung)
#include "tst_ausruestung.moc"
