#include <QTest>

#include "app/calculation_state.h"
#include "results/result_rows.h"

using namespace Qt::StringLiterals;

namespace {

// A vessel with gas of fluid group 1, PS 10 bar and V 50 L, as the rules classify it (category III,
// Table 1, BetrSichV Table 3, ZÜS for the plant, a qualified person for the vessel).
CalculationState behaelterKategorie3() {
    CalculationState st;
    st.fontSize14 = 14.0;
    st.fontSize16 = 16.0;
    st.listenFeld[1] = 0;
    st.listenFeld[2] = 0;
    st.listenFeld[3] = 0;
    st.listenFeld[4] = 0;
    st.item1Text[1] = u"Druckbehälter"_s;
    st.item1Text[2] = u"gasförmig"_s;
    st.item1Text[3] = u"Fluidgruppe 1"_s;
    st.item1Text[4] = u"Fluidgruppe 1 BetrSichV"_s;
    st.druckPS = 10.0;
    st.volumenDN = 50.0;
    st.kategorie = 3;
    st.diagrammNr = 1;
    st.tabelleBetrSichV = 3;
    st.prueferAnlage = 2;
    st.prueferDruckgeraet = 1;
    st.fristWap = st.fristWaep = st.fristWip = st.fristWfp = 120;
    st.bemerkungWaep = u" nur beheizte Druckbehälter"_s;
    st.besondersNr = u"0"_s;
    st.besondersName = u"--"_s;
    return st;
}

// Piping with liquid, examined by qualified persons only; no internal examination interval.
CalculationState rohrleitungBpBp() {
    CalculationState st;
    st.fontSize14 = 14.0;
    st.fontSize16 = 16.0;
    st.listenFeld[1] = 2;
    st.listenFeld[2] = 1;
    st.listenFeld[3] = 0;
    st.listenFeld[6] = 0;
    st.item1Text[2] = u"flüssig"_s;
    st.item1Text[3] = u"Fluidgruppe 1"_s;
    st.item1Text[6] = u"entzündbar TS > T Fl, pyrophor, akut toxisch"_s;
    st.druckPS = 16.0;
    st.volumenDN = 100.0;
    st.kategorie = 2;
    st.diagrammNr = 8;
    st.tabelleBetrSichV = 10;
    st.prueferAnlage = 1;
    st.prueferDruckgeraet = 1;
    st.fristWap = 120;
    st.fristWaep = 60;
    st.fristWip = 0;
    st.fristWfp = 120;
    st.besondersNr = u"0"_s;
    return st;
}

QString wert(const QList<AusgabeZeile>& zeilen, const QString& bezeichnung) {
    for (const AusgabeZeile& z : zeilen)
        if (z.bezeichnung == bezeichnung)
            return z.wert;
    return u"<missing>"_s;
}

QStringList bezeichnungen(const QList<AusgabeZeile>& zeilen) {
    QStringList l;
    for (const AusgabeZeile& z : zeilen)
        l.append(z.bezeichnung);
    return l;
}

AusgabeZeile zeile(const QString& b, const QString& w, double groesse = 14.0,
                   int staerke = AusgabeZeile::normal) {
    return {b, w, 0xFF000000, groesse, staerke};
}

} // namespace

class TestResultRows : public QObject {
    Q_OBJECT

private slots:
    void vesselCategory3WithBetrSichV() {
        CalculationState st = behaelterKategorie3();
        const QList<AusgabeZeile> erwartet = {
            zeile(u" "_s, u"Angaben nach der Druckgeräterichtlinie 2014/68/EU"_s, 16.0, AusgabeZeile::fett),
            zeile(u"max. Druck PS"_s, u"10.00 bar"_s),
            zeile(u"Volumen"_s, u"50.00 ltr."_s),
            zeile(u"Druckinhaltsprodukt PS*V"_s, u"500.00 bar*ltr."_s),
            zeile(u"Druckgeräteart"_s, u"Druckbehälter"_s),
            zeile(u"Aggregatzustand"_s, u"gasförmig"_s),
            zeile(u"Fluidgruppe DGRL"_s, u"Fluidgruppe 1"_s),
            zeile(u"Kategorie nach der DGRL"_s, u"3"_s, 14.0, AusgabeZeile::fett),
            zeile(u"Diagramm in der DGRL Anhang 2"_s, u"1"_s),
            zeile(u" "_s, u"Angaben nach der Betriebssicherheitsverordnung"_s, 16.0, AusgabeZeile::fett),
            zeile(u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s, u"3"_s),
            zeile(u"Fluidgruppe BetrSichV"_s, u"Fluidgruppe 1 BetrSichV"_s),
            zeile(
                u"Anlagenprüfung"_s,
                u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen auf dieses "
                u"Druckgerät: \nZÜS\nvor Inbetriebnahme und prüfpflichtigen Änderungen sowie wiederkehrend "
                u"Frist: max. 120 Monate "_s),
            zeile(u"Äußere Prüfung"_s,
                  u"befähigte Person - Frist: max: 120 Monate nur beheizte Druckgeräte "_s),
            zeile(u"Innere Prüfung"_s, u"befähigte Person - Frist: max 120 Monate "_s),
            zeile(u"Festigkeitsprüfung"_s, u"befähigte Person - Frist: max: 120 Monate "_s),
        };
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(zeilen.size(), erwartet.size());
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            QCOMPARE(zeilen[i].bezeichnung, erwartet[i].bezeichnung);
            QCOMPARE(zeilen[i].wert, erwartet[i].wert);
            QCOMPARE(zeilen[i].schriftgroesse, erwartet[i].schriftgroesse);
            QCOMPARE(zeilen[i].schriftstaerke, erwartet[i].schriftstaerke);
            QCOMPARE(zeilen[i].farbe, 0xFF000000u);
        }
        QCOMPARE(st.bemerkungWaep, u" nur beheizte Druckgeräte "_s);
        QVERIFY(!mitBesonderemDruckgeraet(st));
    }

    void vesselCategory3English() {
        CalculationState st = behaelterKategorie3();
        st.sprache = 1;
        st.prueferAnlage = 1;
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(zeilen.first().wert, u"Evaluation acc. PED 2014/68/EU"_s);
        QCOMPARE(wert(zeilen, u"max. pressure PS "_s), u"10.00 bar"_s);
        QCOMPARE(wert(zeilen, u"pressure-volume-product PS*V"_s), u"500.00 bar*ltr."_s);
        QCOMPARE(wert(zeilen, u"classification of pressure device"_s), u"pressure vessel"_s);
        QCOMPARE(wert(zeilen, u"category acc. PED"_s), u"3"_s);
        QCOMPARE(wert(zeilen, u"table acc. PED annex II"_s), u"1"_s);
        QCOMPARE(zeilen[9],
                 zeile(u" "_s, u"Evaluation acc. Betriebssicherheitsverordnung"_s, 16.0, AusgabeZeile::fett));
        QCOMPARE(wert(zeilen, u"Table in Anh. 2 - Abschitt 4 BetrSichV"_s), u"3"_s);
        QCOMPARE(
            wert(zeilen, u"plant examination"_s),
            u"The pressure device with the highest classification in the system is relevant - related to "
            u"this pressure device: \nspecially qualified person\ndeadline: before initial operation or "
            u"changes that require testing, as well as recurring \nmax 120 months "_s);
        QCOMPARE(wert(zeilen, u"outer examination"_s),
                 u"specially qualified person - deadline: max 120 months only heated pressure vessels"_s);
        QCOMPARE(wert(zeilen, u"Inner examination"_s),
                 u"specially qualified person - deadline: max 120 months "_s);
        QCOMPARE(wert(zeilen, u"Strength test"_s),
                 u"specially qualified person - deadlilne: max 120 months "_s);
        QCOMPARE(st.bemerkungWaep, u" only heated pressure vessels"_s);
    }

    void withoutBetrSichVOnlyDirectiveRows() {
        CalculationState st = behaelterKategorie3();
        st.mitBetrSichV = false;
        st.besondersNr = u"7.12 "_s;
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(zeilen.size(), 9);
        QCOMPARE(zeilen.last().bezeichnung, u"Diagramm in der DGRL Anhang 2"_s);
        // The remark is only replaced where the examinations are shown.
        QCOMPARE(st.bemerkungWaep, u" nur beheizte Druckbehälter"_s);
        QVERIFY(!mitBesonderemDruckgeraet(st));

        st.newNote(u"Hinweis A"_s, u"note A"_s);
        st.newNote(u"Hinweis B"_s, u"note B"_s);
        const QList<AusgabeZeile> mitNotiz = generateAusgabeDaten(st);
        QCOMPARE(mitNotiz.size(), 10);
        QCOMPARE(mitNotiz.last().bezeichnung, u"Bemerkungen"_s);
        QCOMPARE(mitNotiz.last().wert, u"Hinweis A\nHinweis B"_s);
    }

    void notesInTheirLanguage() {
        CalculationState st = behaelterKategorie3();
        QCOMPARE(generateAusgabeDaten(st).last().bezeichnung, u"Festigkeitsprüfung"_s);
        st.newNote(u"Höherstufung"_s, u"Upgrade"_s);
        QCOMPARE(generateAusgabeDaten(st).last(), zeile(u"Bemerkungen"_s, u"Höherstufung"_s));
        st.sprache = 1;
        QCOMPARE(generateAusgabeDaten(st).last(), zeile(u"Remarks"_s, u"Upgrade"_s));
    }

    void pipingQualifiedPersons() {
        CalculationState st = rohrleitungBpBp();
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(wert(zeilen, u"Durchmesser DN "_s), u"100.00 mm"_s);
        QCOMPARE(wert(zeilen, u"Druckdurchmesserprodukt PS*V"_s), u"1600 bar*mm"_s);
        QCOMPARE(wert(zeilen, u"Druckgeräteart"_s), u"Rohrleitung"_s);
        QCOMPARE(wert(zeilen, u"Aggregatzustand"_s), u"flüssig"_s);
        QCOMPARE(wert(zeilen, u"Fluidgruppe BetrSichV"_s), u"entzündbar TS > T Fl, pyrophor, akut toxisch"_s);
        QCOMPARE(
            wert(zeilen, u"Anlagenprüfung"_s),
            u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen auf dieses "
            u"Druckgerät: \nbefähigte Person\n Frist: vor Inbetriebnahme oder nach prüfpflichtigen "
            u"Änderungen sowie wiederkehrend \nFrist: max 120 Monate "_s);
        // Piping keeps its remark: the heated-vessels replacement is for vessels only.
        QCOMPARE(wert(zeilen, u"Äußere Prüfung"_s), u"befähigte Person - Frist: max: 60 Monate"_s);
        QCOMPARE(wert(zeilen, u"Innere Prüfung"_s), u"-- "_s);
        QCOMPARE(wert(zeilen, u"Festigkeitsprüfung"_s), u"befähigte Person - Frist: max: 120 Monate "_s);
        QVERIFY(st.bemerkungWaep.isEmpty());

        st.sprache = 1;
        const QList<AusgabeZeile> englisch = generateAusgabeDaten(st);
        QCOMPARE(wert(englisch, u"diameter DN"_s), u"100.00 mm"_s);
        QCOMPARE(wert(englisch, u"pressure-diameter-product PS*DN"_s), u"1600 bar*mm"_s);
        QCOMPARE(wert(englisch, u"classification of pressure device"_s), u"piping"_s);
    }

    void pipingGasDangerAnswerIsBetrSichVFluidGroup() {
        CalculationState st = rohrleitungBpBp();
        st.listenFeld[2] = 0;
        st.listenFeld[5] = 3;
        st.listenFeld[6] = 99;
        st.item1Text[5] = u"keine besonderen Gefährlichkeitsmerkmale"_s;
        QCOMPARE(wert(generateAusgabeDaten(st), u"Fluidgruppe BetrSichV"_s),
                 u"keine besonderen Gefährlichkeitsmerkmale"_s);
    }

    void categoryTexts_data() {
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("text");
        QTest::newRow("-1 de") << qint64(-1) << qint64(0) << u"fällt nicht unter die DGRL"_s;
        QTest::newRow("-1 en") << qint64(-1) << qint64(1) << u"not in the scope of PED"_s;
        QTest::newRow("0 de") << qint64(0) << qint64(0) << u"gute Ingenieurpraxis"_s;
        QTest::newRow("0 en") << qint64(0) << qint64(1) << u"sound engineering practice"_s;
        QTest::newRow("1") << qint64(1) << qint64(0) << u"1"_s;
        QTest::newRow("4") << qint64(4) << qint64(1) << u"4"_s;
    }
    void categoryTexts() {
        QFETCH(qint64, kategorie);
        QFETCH(qint64, sprache);
        QFETCH(QString, text);
        CalculationState st = behaelterKategorie3();
        st.kategorie = kategorie;
        st.sprache = sprache;
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(zeilen[7].wert, text);
        QCOMPARE(zeilen[7].schriftstaerke, AusgabeZeile::fett);
    }

    void categoryZeroWithoutExaminers() {
        // The state a vessel of Article 4(3) leaves: no examiner, no interval, the note of the questionnaire.
        CalculationState st = behaelterKategorie3();
        st.kategorie = 0;
        st.tabelleBetrSichV = 0;
        st.prueferAnlage = st.prueferDruckgeraet = 0;
        st.fristWap = st.fristWaep = st.fristWip = st.fristWfp = 0;
        st.bemerkungWap = st.bemerkungWaep = st.bemerkungWip = st.bemerkungWfp = QString();
        const QString hinweis = u"Das Druckgerät ist nicht überwachungsbedürftig, da es keiner Kategorie "
                                u"nach der DGRL angehört. Als "
                                u"Arbeitsmittel kann es dennoch Prüfungen durch eine zur Prüfung befähigte "
                                u"Person nach § 14 Absatz 1 "
                                u"bis 3 BetrSichV unterliegen."_s;
        st.newNote(
            hinweis,
            u"The pressure equipment does not require monitoring as it does not belong to any category "
            u"according to the PED. As work equipment it may still be subject to examinations by a "
            u"qualified person under § 14 (1) to (3) BetrSichV."_s);
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(wert(zeilen, u"Kategorie nach der DGRL"_s), u"gute Ingenieurpraxis"_s);
        QCOMPARE(wert(zeilen, u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s), u"entfällt"_s);
        QVERIFY(wert(zeilen, u"Anlagenprüfung"_s).endsWith(u"Druckgerät: \n-- "_s));
        QCOMPARE(wert(zeilen, u"Äußere Prüfung"_s), u"--"_s);
        QCOMPARE(wert(zeilen, u"Innere Prüfung"_s), u"-- "_s);
        QCOMPARE(wert(zeilen, u"Festigkeitsprüfung"_s), u"--  "_s);
        QCOMPARE(wert(zeilen, u"Bemerkungen"_s), hinweis);
        QVERIFY(st.bemerkungWaep.isEmpty());

        st.sprache = 1;
        QCOMPARE(wert(generateAusgabeDaten(st), u"Table in Anh. 2 - Abschitt 4 BetrSichV"_s),
                 u"not applicable"_s);
    }

    void productFormat_data() {
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("ps_text");
        QTest::addColumn<QString>("v_text");
        QTest::addColumn<QString>("produkt");
        QTest::newRow("999.99") << 999.99 << 1.0 << u"999.99 bar"_s << u"1.00 ltr."_s << u"999.99 bar*ltr."_s;
        QTest::newRow("1000") << 10.0 << 100.0 << u"10.00 bar"_s << u"100.00 ltr."_s << u"1000 bar*ltr."_s;
        QTest::newRow("1234.6") << 1234.6 << 1.0 << u"1234.60 bar"_s << u"1.00 ltr."_s << u"1235 bar*ltr."_s;
        QTest::newRow("1234.4") << 2.0 << 617.2 << u"2.00 bar"_s << u"617.20 ltr."_s << u"1234 bar*ltr."_s;
        QTest::newRow("tie 1234.5") << 1234.5 << 1.0 << u"1234.50 bar"_s << u"1.00 ltr."_s
                                    << u"1235 bar*ltr."_s;
        QTest::newRow("tie 0.125") << 0.125 << 1.0 << u"0.13 bar"_s << u"1.00 ltr."_s << u"0.13 bar*ltr."_s;
        QTest::newRow("zero") << 0.0 << 0.0 << u"0.00 bar"_s << u"0.00 ltr."_s << u"0.00 bar*ltr."_s;
        QTest::newRow("small") << 0.6 << 2.5 << u"0.60 bar"_s << u"2.50 ltr."_s << u"1.50 bar*ltr."_s;
    }
    void productFormat() {
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(QString, ps_text);
        QFETCH(QString, v_text);
        QFETCH(QString, produkt);
        CalculationState st = behaelterKategorie3();
        st.druckPS = ps;
        st.volumenDN = v;
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(wert(zeilen, u"max. Druck PS"_s), ps_text);
        QCOMPARE(wert(zeilen, u"Volumen"_s), v_text);
        QCOMPARE(wert(zeilen, u"Druckinhaltsprodukt PS*V"_s), produkt);
    }

    // External examination: the codes 124 and 224 name their examiner whatever prueferDruckgeraet holds.
    void externalExamination_data() {
        QTest::addColumn<qint64>("pd");
        QTest::addColumn<qint64>("frist");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("text");
        QTest::newRow("124 with ZÜS")
            << qint64(2) << qint64(124) << qint64(0) << u"befähigte Person - Frist: max 24 Monate  - Bem"_s;
        QTest::newRow("124 en") << qint64(2) << qint64(124) << qint64(1)
                                << u"specially qualified person - deadline: max 24 months - Bem"_s;
        QTest::newRow("224 with bP") << qint64(1) << qint64(224) << qint64(0)
                                     << u"ZÜS - Frist: max 24 Monate  - Bem"_s;
        QTest::newRow("224 en") << qint64(1) << qint64(224) << qint64(1)
                                << u"ZUES - deadline: max 24 months  - Bem"_s;
        QTest::newRow("224 without examiner")
            << qint64(0) << qint64(224) << qint64(0) << u"ZÜS - Frist: max 24 Monate  - Bem"_s;
        QTest::newRow("no interval") << qint64(2) << qint64(0) << qint64(0) << u"-- - Bem"_s;
        QTest::newRow("ZÜS 12") << qint64(2) << qint64(12) << qint64(0)
                                << u"ZÜS - Frist: max 12 Monate - Bem"_s;
        QTest::newRow("ZÜS 12 en") << qint64(2) << qint64(12) << qint64(1)
                                   << u"ZUES - deadline: max 12 months - Bem"_s;
        QTest::newRow("unknown examiner") << qint64(3) << qint64(12) << qint64(0) << u"entfällt - Bem"_s;
    }
    void externalExamination() {
        QFETCH(qint64, pd);
        QFETCH(qint64, frist);
        QFETCH(qint64, sprache);
        QFETCH(QString, text);
        CalculationState st = rohrleitungBpBp();
        st.prueferDruckgeraet = pd;
        st.fristWaep = frist;
        st.sprache = sprache;
        st.bemerkungWaep = u" - Bem"_s;
        QCOMPARE(generateAusgabeDaten(st)[13].wert, text);
    }

    // Internal examination and strength test: 99 stands for "only on the occasion in the remark".
    void internalAndStrength_data() {
        QTest::addColumn<qint64>("pd");
        QTest::addColumn<qint64>("frist");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("innen");
        QTest::addColumn<QString>("festigkeit");
        QTest::newRow("bP 99") << qint64(1) << qint64(99) << qint64(0) << u"befähigte Person , Anlass"_s
                               << u"befähigte Person , Anlass"_s;
        QTest::newRow("bP 99 en") << qint64(1) << qint64(99) << qint64(1)
                                  << u"specially qualified person , Anlass"_s
                                  << u"specially qualified person , Anlass"_s;
        QTest::newRow("ZÜS 99") << qint64(2) << qint64(99) << qint64(0) << u"ZÜS , Anlass"_s
                                << u"ZÜS , Anlass"_s;
        QTest::newRow("ZÜS 99 en") << qint64(2) << qint64(99) << qint64(1) << u"ZUES , Anlass"_s
                                   << u"ZUES , Anlass"_s;
        QTest::newRow("ZÜS 60") << qint64(2) << qint64(60) << qint64(0)
                                << u"ZÜS - Frist: max 60 Monate , Anlass"_s
                                << u"ZÜS - Frist: max: 60 Monate , Anlass"_s;
        QTest::newRow("ZÜS 60 en") << qint64(2) << qint64(60) << qint64(1)
                                   << u"ZUES - deadline: max 60 months , Anlass"_s
                                   << u"ZUES - deadline: max 60 months , Anlass"_s;
        QTest::newRow("bP 24") << qint64(1) << qint64(24) << qint64(0)
                               << u"befähigte Person - Frist: max 24 Monate , Anlass"_s
                               << u"befähigte Person - Frist: max: 24 Monate , Anlass"_s;
        QTest::newRow("no examiner") << qint64(0) << qint64(99) << qint64(0) << u"-- , Anlass"_s
                                     << u"--  , Anlass"_s;
        QTest::newRow("no interval") << qint64(2) << qint64(0) << qint64(1) << u"-- , Anlass"_s
                                     << u"--  , Anlass"_s;
        QTest::newRow("unknown examiner")
            << qint64(3) << qint64(99) << qint64(0) << u"entfällt"_s << u"entfällt"_s;
        QTest::newRow("unknown examiner en")
            << qint64(3) << qint64(12) << qint64(1) << u"not applicable"_s << u"not applicable"_s;
    }
    void internalAndStrength() {
        QFETCH(qint64, pd);
        QFETCH(qint64, frist);
        QFETCH(qint64, sprache);
        QFETCH(QString, innen);
        QFETCH(QString, festigkeit);
        CalculationState st = rohrleitungBpBp();
        st.prueferDruckgeraet = pd;
        st.fristWip = st.fristWfp = frist;
        st.bemerkungWip = st.bemerkungWfp = u", Anlass"_s;
        st.sprache = sprache;
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(zeilen[14].wert, innen);
        QCOMPARE(zeilen[15].wert, festigkeit);
    }

    void plantExaminer_data() {
        QTest::addColumn<qint64>("pa");
        QTest::addColumn<qint64>("frist");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("ende");
        QTest::newRow("none") << qint64(0) << qint64(120) << qint64(0) << u"Druckgerät: \n-- (B)"_s;
        // Table 12 rows 36, 50, 77, 81 and 155: the recurring plant examination entfällt, the examination
        // under Nr. 4 keeps its examiner.
        QTest::newRow("ZÜS, Anlage wiederkehrend entfällt (Tab. 12 Zeile 36, 77, 81, 155)")
            << qint64(2) << qint64(0) << qint64(0)
            << u"Druckgerät: \nZÜS vor Inbetriebnahme und nach prüfpflichtigen Änderungen\n"
               u"wiederkehrende Prüfung der Druckanlage: entfällt (B)"_s;
        QTest::newRow("bP, Anlage wiederkehrend entfällt (Tab. 12 Zeile 155: sonst bP)")
            << qint64(1) << qint64(0) << qint64(0)
            << u"Druckgerät: \nbefähigte Person vor Inbetriebnahme und nach prüfpflichtigen Änderungen\n"
               u"wiederkehrende Prüfung der Druckanlage: entfällt (B)"_s;
        QTest::newRow("ZÜS en, Anlage wiederkehrend entfällt (Tab. 12 Zeile 36, 77, 81, 155)")
            << qint64(2) << qint64(0) << qint64(1)
            << u"device: \nZUES before initial operation and after changes that require examination\n"
               u"recurring examination of the pressure system: not applicable (B)"_s;
        QTest::newRow("bP en, Anlage wiederkehrend entfällt (Tab. 12 Zeile 155: sonst bP)")
            << qint64(1) << qint64(0) << qint64(1)
            << u"device: \nspecially qualified person before initial operation and after changes that "
               u"require examination\nrecurring examination of the pressure system: not applicable (B)"_s;
        QTest::newRow("bP") << qint64(1) << qint64(60) << qint64(0)
                            << u"wiederkehrend \nFrist: max 60 Monate (B)"_s;
        QTest::newRow("ZÜS") << qint64(2) << qint64(24) << qint64(0)
                             << u"wiederkehrend Frist: max. 24 Monate (B)"_s;
        QTest::newRow("unknown") << qint64(5) << qint64(24) << qint64(0) << u"Druckgerät: \n"_s;
        QTest::newRow("none en") << qint64(0) << qint64(120) << qint64(1) << u"device: \n-- (B)"_s;
        QTest::newRow("ZÜS en") << qint64(2) << qint64(24) << qint64(1)
                                << u"device: \nZUES\ndeadline: before initial operation and changes that "
                                   u"require examination, as well as recurring  max 24 months (B)"_s;
        QTest::newRow("unknown en") << qint64(5) << qint64(24) << qint64(1) << u"device: \n"_s;
    }
    void plantExaminer() {
        QFETCH(qint64, pa);
        QFETCH(qint64, frist);
        QFETCH(qint64, sprache);
        QFETCH(QString, ende);
        CalculationState st = behaelterKategorie3();
        st.prueferAnlage = pa;
        st.fristWap = frist;
        st.bemerkungWap = u"(B)"_s;
        st.sprache = sprache;
        const QString text = generateAusgabeDaten(st)[12].wert;
        const QString anfang =
            sprache == 0 ? u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen "
                           u"auf dieses Druckgerät: \n"_s
                         : u"The pressure device with the highest classification in the system is relevant - "
                           u"related to this pressure device: \n"_s;
        QVERIFY2(text.startsWith(anfang), qPrintable(text));
        QVERIFY2(text.endsWith(ende), qPrintable(text));
    }

    void externalRemarkReplacement_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<qint64>("pd");
        QTest::addColumn<QString>("besondersNr");
        QTest::addColumn<bool>("ersetzt");
        QTest::newRow("vessel bP") << qint64(0) << qint64(1) << u"0"_s << true;
        QTest::newRow("vessel ZÜS") << qint64(0) << qint64(2) << u"0"_s << true;
        QTest::newRow("vessel without examiner") << qint64(0) << qint64(0) << u"0"_s << false;
        QTest::newRow("vessel with special item") << qint64(0) << qint64(2) << u"7.12 "_s << false;
        QTest::newRow("overheating") << qint64(1) << qint64(2) << u"0"_s << false;
        QTest::newRow("piping") << qint64(2) << qint64(2) << u"0"_s << false;
    }
    void externalRemarkReplacement() {
        QFETCH(qint64, art);
        QFETCH(qint64, pd);
        QFETCH(QString, besondersNr);
        QFETCH(bool, ersetzt);
        CalculationState st = behaelterKategorie3();
        st.listenFeld[1] = art;
        st.prueferDruckgeraet = pd;
        st.besondersNr = besondersNr;
        st.bemerkungWaep = u" vorher"_s;
        const QString nachher = ersetzt ? u" nur beheizte Druckgeräte "_s : u" vorher"_s;
        QVERIFY(wert(generateAusgabeDaten(st), u"Äußere Prüfung"_s).endsWith(nachher));
        QCOMPARE(st.bemerkungWaep, nachher);
        // A second build reads the stored remark and shows the same.
        QVERIFY(wert(generateAusgabeDaten(st), u"Äußere Prüfung"_s).endsWith(nachher));
    }

    void vesselRemarkReplacementMatchesExample() {
        CalculationState st = behaelterKategorie3();
        st.prueferDruckgeraet = 2;
        st.fristWap = 120;
        st.fristWaep = 24;
        st.fristWip = 60;
        st.fristWfp = 120;
        st.bemerkungWap = st.bemerkungWaep = st.bemerkungWip = st.bemerkungWfp = QString();
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(wert(zeilen, u"Äußere Prüfung"_s),
                 u"ZÜS - Frist: max 24 Monate nur beheizte Druckgeräte "_s);
        QCOMPARE(wert(zeilen, u"Innere Prüfung"_s), u"ZÜS - Frist: max 60 Monate "_s);
    }

    void specialEquipmentRow() {
        CalculationState st = behaelterKategorie3();
        st.besondersNr = u"7.14 "_s;
        st.besondersName = u"Druckbehälter für Gase oder Gasgemische in flüssiger oder gasförmiger Phase "_s;
        st.besondersUnterpunkt = u"c) ortsfeste Druckbehälter"_s;
        QVERIFY(mitBesonderemDruckgeraet(st));
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(zeilen[10].bezeichnung, u"Besonderes Druckgerät nach BetrSichV Nr. "_s);
        QCOMPARE(zeilen[10].wert,
                 u"7.14  Druckbehälter für Gase oder Gasgemische in flüssiger oder gasförmiger "
                 u"Phase \nc) ortsfeste Druckbehälter"_s);
        QCOMPARE(zeilen[11].bezeichnung, u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s);
        QCOMPARE(zeilen.size(), 17);
        QCOMPARE(st.bemerkungWaep, u" nur beheizte Druckbehälter"_s);

        st.sprache = 1;
        QCOMPARE(generateAusgabeDaten(st)[10].bezeichnung, u"Special pressure devise acc. BetrsichV No."_s);
        st.mitBetrSichV = false;
        QVERIFY(!mitBesonderemDruckgeraet(st));
    }

    void overheatingEquipment() {
        CalculationState st;
        st.fontSize14 = 14.0;
        st.listenFeld[1] = 1;
        st.listenFeld[7] = 1;
        st.druckPS = 10.0;
        st.volumenDN = 150.0;
        st.kategorie = 3;
        st.diagrammNr = 5;
        st.tabelleBetrSichV = 2;
        st.prueferAnlage = st.prueferDruckgeraet = 2;
        st.fristWap = 120;
        st.fristWaep = 12;
        st.fristWip = 36;
        st.fristWfp = 108;
        st.besondersNr = u"0"_s;
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(bezeichnungen(zeilen),
                 QStringList({u" "_s, u"max. Druck PS"_s, u"Volumen"_s, u"Druckinhaltsprodukt PS*V"_s,
                              u"Druckgeräteart"_s, u"Aggregatzustand"_s, u"Kategorie nach der DGRL"_s,
                              u"Diagramm in der DGRL Anhang 2"_s, u" "_s,
                              u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s, u"Fluidgruppe BetrSichV"_s,
                              u"Anlagenprüfung"_s, u"Äußere Prüfung"_s, u"Innere Prüfung"_s,
                              u"Festigkeitsprüfung"_s}));
        QCOMPARE(wert(zeilen, u"Druckinhaltsprodukt PS*V"_s), u"1500 bar*ltr."_s);
        QCOMPARE(wert(zeilen, u"Druckgeräteart"_s), u"überhitzungsgefährdetes Druckgeräte"_s);
        QCOMPARE(wert(zeilen, u"Aggregatzustand"_s), u"Wasserdampf/ Heißwasser TS>110°C"_s);
        QCOMPARE(wert(zeilen, u"Fluidgruppe BetrSichV"_s), u"Wasserdampf/ Heißwasser TS>110°C"_s);
        QCOMPARE(wert(zeilen, u"Äußere Prüfung"_s), u"ZÜS - Frist: max 12 Monate"_s);
        QCOMPARE(wert(zeilen, u"Innere Prüfung"_s), u"ZÜS - Frist: max 36 Monate "_s);
        QCOMPARE(wert(zeilen, u"Festigkeitsprüfung"_s), u"ZÜS - Frist: max: 108 Monate "_s);

        st.sprache = 1;
        const QList<AusgabeZeile> englisch = generateAusgabeDaten(st);
        QCOMPARE(wert(englisch, u"classification of pressure device"_s),
                 u"pressure vessel at risk of overheating"_s);
        QCOMPARE(wert(englisch, u"physical state"_s), u"water steam / superheated water TS>110°C"_s);
        QCOMPARE(wert(englisch, u"fluid group acc. BetrSichV"_s),
                 u"water steam / superheated water TS>110°C"_s);
    }

    void unansweredQuestionsShowDashes() {
        CalculationState st;
        st.besondersNr = u"0"_s;
        const QList<AusgabeZeile> zeilen = generateAusgabeDaten(st);
        QCOMPARE(wert(zeilen, u"Druckgeräteart"_s), u"--"_s);
        QCOMPARE(wert(zeilen, u"Aggregatzustand"_s), u"--"_s);
        QCOMPARE(wert(zeilen, u"Fluidgruppe DGRL"_s), u"--"_s);
        QCOMPARE(wert(zeilen, u"Fluidgruppe BetrSichV"_s), u"--"_s);
    }
};

QTEST_GUILESS_MAIN(TestResultRows)
#include "tst_result_rows.moc"
