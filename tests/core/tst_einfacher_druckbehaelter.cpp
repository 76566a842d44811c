#include <QTest>

#include <cmath>

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "app/pruef_codes.h"
#include "chart/chart_data.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "classify/register_angaben.h"
#include "questionnaire/einfacher_druckbehaelter.h"
#include "questionnaire/question_catalogue.h"
#include "register/datensatz.h"
#include "register/pruefung_erfassen.h"
#include "register/register_dokument.h"
#include "special_equipment/special_catalogue.h"

using namespace Qt::StringLiterals;

namespace E = EinfacherDruckbehaelter;
using B = E::Bedingung;
Q_DECLARE_METATYPE(QList<B>)

// Simple pressure vessels: the scope of Article 1(1) of Directive 2014/29/EU, its Articles 4 and 13, and
// BetrSichV Annex 2 Section 4 Table 7 with Nr. 2.1 Satz 2 c), Nr. 5.6 b), Nr. 5.8 Table 1 row 3 and Nr.
// 5.9. The expected values are written out from the official texts named in each row.
class TestEinfacherDruckbehaelter : public QObject {
    Q_OBJECT

    // A vessel within every condition but those the case names.
    static const QString& imGeltungsbereich() {
        static const QString s =
            u"kind=simple series=yes air-nitrogen=yes welded=yes material=steel shape=yes "
            u"excluded=no temp-min=-10 temp-max=60 special=none "_s;
        return s;
    }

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
    void tabelle7_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<int>("tabelle");
        QTest::addColumn<int>("pA");
        QTest::addColumn<int>("pD");
        QTest::addColumn<int>("wap");
        QTest::addColumn<int>("waep");
        QTest::addColumn<int>("wip");
        QTest::addColumn<int>("wfp");
        const int bP = int(PrueferCode::befaehigtePerson), zues = int(PrueferCode::zues);
        const int keine = int(FristCode::keine);
        const QString g = imGeltungsbereich();
        // Nr. 2.1 Satz 2 c): up to PS·V 50 bar·L no part of a pressure plant, no examination.
        QTest::newRow("PS·V 50: Nr. 2.1 Satz 2 c, keine Prüfung")
            << g + u"ps=10 volume=5"_s << 0 << 0 << 0 << keine << keine << keine << keine;
        // Row 1: 0.5 < PS ≤ 30, 50 < PS·V ≤ 200: bP/bP; a bP at most ten years (Nr. 5.9), no external
        // examination (Nr. 5.6 b), the plant ten years (Nr. 5.3).
        QTest::newRow("PS·V 50.05: Zeile 1")
            << g + u"ps=5 volume=10.01"_s << 7 << bP << bP << 120 << keine << 120 << 120;
        QTest::newRow("PS·V 200: Zeile 1")
            << g + u"ps=10 volume=20"_s << 7 << bP << bP << 120 << keine << 120 << 120;
        // Row 3: 1 < PS ≤ 30, 200 < PS·V ≤ 1000: ZÜS/bP.
        QTest::newRow("PS·V 200.1: Zeile 3")
            << g + u"ps=10 volume=20.01"_s << 7 << zues << bP << 120 << keine << 120 << 120;
        // Row 2: 0.5 < PS ≤ 1, 200 < PS·V ≤ 10000: bP/bP.
        QTest::newRow("PS 1, PS·V 500: Zeile 2")
            << g + u"ps=1 volume=500"_s << 7 << bP << bP << 120 << keine << 120 << 120;
        QTest::newRow("PS 0.51, PS·V 5100: Zeile 2")
            << g + u"ps=0.51 volume=10000"_s << 7 << bP << bP << 120 << keine << 120 << 120;
        QTest::newRow("PS 1.01, PS·V 505: Zeile 3")
            << g + u"ps=1.01 volume=500"_s << 7 << zues << bP << 120 << keine << 120 << 120;
        QTest::newRow("PS·V 1000: Zeile 3")
            << g + u"ps=10 volume=100"_s << 7 << zues << bP << 120 << keine << 120 << 120;
        // Row 4: 1 < PS ≤ 30, 1000 < PS·V ≤ 10000: ZÜS/ZÜS; the ZÜS by Nr. 5.8 Table 1 row 3: external
        // examination not required, internal 5 years, strength 10 years.
        QTest::newRow("PS·V 1000.1: Zeile 4")
            << g + u"ps=10 volume=100.01"_s << 7 << zues << zues << 120 << keine << 60 << 120;
        QTest::newRow("PS·V 10000: Zeile 4")
            << g + u"ps=10 volume=1000"_s << 7 << zues << zues << 120 << keine << 60 << 120;
        QTest::newRow("PS 30: Zeile 3")
            << g + u"ps=30 volume=10"_s << 7 << zues << bP << 120 << keine << 120 << 120;
        // With P_B (Nr. 2.4, Tables 2 to 11): Table 7 reads P_B; whether the vessel is a part of a
        // pressure plant at all (Nr. 2.1 Satz 2 c) stays on PS.
        QTest::newRow("P_B 1 bar, P_B·V 500: Zeile 2")
            << g + u"ps=11 volume=500 pb=1"_s << 7 << bP << bP << 120 << keine << 120 << 120;
        QTest::newRow("P_B·V 45, PS·V 5500: keine Zeile, Nr. 6 Satz 1")
            << g + u"ps=11 volume=500 pb=0.09"_s << 7 << zues << zues << 120 << keine << 60 << 120;
        QTest::newRow("PS·V 50 mit P_B: Nr. 2.1 Satz 2 c nach PS")
            << g + u"ps=10 volume=5 pb=5"_s << 0 << 0 << 0 << keine << keine << keine << keine;
        // The compressed-air receiver of 500 L at 11 bar: PS·V 5500, row 4.
        QTest::newRow("Druckluftbehälter 500 L, 11 bar: Zeile 4")
            << g + u"ps=11 volume=500"_s << 7 << zues << zues << 120 << keine << 60 << 120;
    }
    void tabelle7() {
        QFETCH(QString, angaben);
        QFETCH(int, tabelle);
        QFETCH(int, pA);
        QFETCH(int, pD);
        QFETCH(int, wap);
        QFETCH(int, waep);
        QFETCH(int, wip);
        QFETCH(int, wfp);
        const Klassifizierung k = klassifiziere(anfrage(angaben));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QVERIFY(E::nichtErfuellt(k.st).isEmpty());
        QCOMPARE(k.st.kategorie, -1); // no category of 2014/68/EU
        QCOMPARE(k.st.tabelleBetrSichV, tabelle);
        QCOMPARE(k.st.prueferAnlage, pA);
        QCOMPARE(k.st.prueferDruckgeraet, pD);
        QCOMPARE(k.st.prueferAnlageWiederkehrend, pD);
        QCOMPARE(k.st.fristWap, wap);
        QCOMPARE(k.st.fristWaep, waep);
        QCOMPARE(k.st.fristWip, wip);
        QCOMPARE(k.st.fristWfp, wfp);
        if (tabelle == 7)
            QCOMPARE(k.st.bemerkungWaep, u" entfällt (Nr. 5.6 Buchstabe b)"_s);
    }

    // A qualified person's strength test may be extended to 15 years (Nr. 5.9 Satz 2); the remark says so.
    void festigkeitspruefungBisFuenfzehnJahre() {
        const Klassifizierung k = klassifiziere(anfrage(imGeltungsbereich() + u"ps=10 volume=20 lang=en"_s));
        QCOMPARE(k.st.prueferDruckgeraet, PrueferCode::befaehigtePerson);
        QVERIFY(k.st.bemerkungWfp.contains(u"up to 180 months by No. 5.9 sentence 2"_s));
    }

    void geltungsbereich_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<QList<B>>("fehlt");
        const QString g = imGeltungsbereich();
        QTest::newRow("PS 0.5: Art. 1(1)(a)") << g + u"ps=0.5 volume=200"_s << QList<B>{B::ueberdruck};
        QTest::newRow("PS 30.01: Art. 1(1)(d)") << g + u"ps=30.01 volume=10"_s << QList<B>{B::druck};
        QTest::newRow("PS·V 10000.1: Art. 1(1)(d)") << g + u"ps=10 volume=1000.01"_s << QList<B>{B::produkt};
        QTest::newRow("Stahl 300 °C: erfüllt") << g + u"ps=10 volume=50 temp-max=300"_s << QList<B>{};
        QTest::newRow("Stahl 301 °C: Art. 1(1)(e)")
            << g + u"ps=10 volume=50 temp-max=301"_s << QList<B>{B::tMax};
        QTest::newRow("Aluminium 100 °C: erfüllt")
            << g + u"ps=10 volume=50 material=aluminium temp-max=100"_s << QList<B>{};
        QTest::newRow("Aluminium 101 °C: Art. 1(1)(e)")
            << g + u"ps=10 volume=50 material=aluminium temp-max=101"_s << QList<B>{B::tMax};
        QTest::newRow("-50 °C: erfüllt") << g + u"ps=10 volume=50 temp-min=-50"_s << QList<B>{};
        QTest::newRow("-50.5 °C: Art. 1(1)(e)")
            << g + u"ps=10 volume=50 temp-min=-50.5"_s << QList<B>{B::tMin};
        QTest::newRow("Einzelanfertigung: Art. 1(1)")
            << g + u"ps=10 volume=50 series=no"_s << QList<B>{B::serie};
        QTest::newRow("anderes Fluid: Art. 1(1)(a)")
            << g + u"ps=10 volume=50 air-nitrogen=no"_s << QList<B>{B::luftStickstoff};
        QTest::newRow("nicht geschweißt: Art. 1(1)(a)")
            << g + u"ps=10 volume=50 welded=no"_s << QList<B>{B::geschweisst};
        QTest::newRow("anderer Werkstoff: Art. 1(1)(b)")
            << g + u"ps=10 volume=50 material=other"_s << QList<B>{B::werkstoff};
        QTest::newRow("andere Form: Art. 1(1)(c)") << g + u"ps=10 volume=50 shape=no"_s << QList<B>{B::form};
        QTest::newRow("Feuerlöscher: Art. 1(2)")
            << g + u"ps=10 volume=50 excluded=yes"_s << QList<B>{B::ausschluss};
        QTest::newRow("zwei zugleich") << g + u"ps=31 volume=400"_s << QList<B>{B::druck, B::produkt};
    }
    void geltungsbereich() {
        QFETCH(QString, angaben);
        QFETCH(QList<B>, fehlt);
        const Klassifizierung k = klassifiziere(anfrage(angaben));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(E::nichtErfuellt(k.st), fehlt);
        if (fehlt.isEmpty()) {
            QCOMPARE(k.st.tabelleBetrSichV, 7);
            return;
        }
        // Not a simple pressure vessel: no examination under Table 7, and the note names every failed
        // condition and the classification under 2014/68/EU instead.
        QCOMPARE(k.st.tabelleBetrSichV, 0);
        QCOMPARE(k.st.prueferAnlage, PrueferCode::keiner);
        QVERIFY(k.notizen.startsWith(u"Kein einfacher Druckbehälter im Sinne der Richtlinie 2014/29/EU: "_s));
        QVERIFY(k.notizen.contains(u"als Druckbehälter nach der Richtlinie 2014/68/EU einzustufen"_s));
        for (B b : fehlt)
            QVERIFY2(k.notizen.contains(E::nichtErfuelltText(b, k.st).de), qPrintable(k.notizen));
    }

    void fehlendeBedingungIstBenannt() {
        Klassifizierung k = klassifiziere(anfrage(imGeltungsbereich() + u"ps=30.01 volume=10"_s));
        QCOMPARE(
            E::nichtErfuelltText(B::druck, k.st).de,
            u"nicht erfüllt: maximaler Betriebsdruck PS höchstens 30 bar (Artikel 1 Absatz 1 Buchstabe d) – "
            u"PS = 30.01 bar über 30 bar"_s);
        k = klassifiziere(anfrage(imGeltungsbereich() + u"ps=10 volume=50 temp-max=301 lang=en"_s));
        QCOMPARE(
            E::nichtErfuelltText(B::tMax, k.st).en,
            u"not met: maximum working temperature not higher than 300 °C for steel and 100 °C for aluminium "
            u"or aluminium alloy vessels (Article 1(1)(e)) – maximum working temperature 301 °C above 300 °C "
            u"(steel)"_s);
    }

    // Articles 4 and 13: up to 50 bar·L sound engineering practice without CE marking; above it the
    // EU-type examination and, by PS·V, Module C1 or C (up to 200), C1 or C2 (up to 3000), C1 (above).
    void richtlinie_data() {
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("band");
        QTest::addColumn<QStringList>("module");
        QTest::newRow("50: Art. 4(2)") << 10.0 << 5.0 << int(E::Band::ingenieurpraxis) << QStringList();
        QTest::newRow("50.05: Art. 13(2)(c)") << 5.0 << 10.01 << int(E::Band::bis200)
                                              << QStringList{u"Module B"_s, u"Module C1"_s, u"Module C"_s};
        QTest::newRow("200: Art. 13(2)(c)") << 10.0 << 20.0 << int(E::Band::bis200)
                                            << QStringList{u"Module B"_s, u"Module C1"_s, u"Module C"_s};
        QTest::newRow("200.1: Art. 13(2)(b)") << 10.0 << 20.01 << int(E::Band::bis3000)
                                              << QStringList{u"Module B"_s, u"Module C1"_s, u"Module C2"_s};
        QTest::newRow("3000: Art. 13(2)(b)") << 10.0 << 300.0 << int(E::Band::bis3000)
                                             << QStringList{u"Module B"_s, u"Module C1"_s, u"Module C2"_s};
        QTest::newRow("3000.1: Art. 13(2)(a)")
            << 10.0 << 300.01 << int(E::Band::ueber3000) << QStringList{u"Module B"_s, u"Module C1"_s};
    }
    void richtlinie() {
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(int, band);
        QFETCH(QStringList, module);
        QCOMPARE(int(E::band(ps * v)), band);
        QStringList titel;
        for (const E::Verfahren& f : E::verfahren(E::band(ps * v)))
            titel.append(f.titel.en);
        QCOMPARE(titel, module);
    }

    void ingenieurpraxisOhneCeKennzeichnung() {
        const Klassifizierung k = klassifiziere(anfrage(imGeltungsbereich() + u"ps=10 volume=5"_s));
        const SprachText e = E::ergebnis(E::band(50));
        QVERIFY(e.de.startsWith(u"Artikel 4 Absatz 2:"_s));
        QVERIFY(e.de.contains(u"keine CE-Kennzeichnung"_s));
        QVERIFY(e.en.contains(u"no CE marking"_s));
        QVERIFY(k.notizen.contains(u"Anhang 2 Abschnitt 4 Nr. 2.1 Satz 2 Buchstabe c"_s));
        // Not a part of a pressure plant: no Table 12 item is asked.
        QVERIFY(k.fehler.isEmpty());
    }

    // Table 12 offers Table 7 the items 7.8 (compressed-air receivers in switchgear, "Tabelle 4, 7") and
    // 7.25 ("Tabelle 2 bis 7").
    void besondereDruckgeraeteDerTabelle7() {
        QCOMPARE(Besonders::angeboteneZeilen(7, Geraeteart::einfacherDruckbehaelter), (QList<int>{0, 8, 25}));
        // 7.8 b) (insulating or extinguishing agent vessels, hydraulic accumulators) names Tables 3 and 4
        // only (row 42); 7.25 a) and b) name Tables 2 to 7.
        QCOMPARE(Besonders::angeboteneUnterpunkte(8, 7), (QList<int>{0}));
        QCOMPARE(Besonders::angeboteneUnterpunkte(8, 4), (QList<int>{0, 1}));
        QCOMPARE(Besonders::angeboteneUnterpunkte(25, 7), (QList<int>{0, 1}));
        const Klassifizierung k = klassifiziere(
            anfrage(QString(imGeltungsbereich()).replace(u"special=none"_s, u"special=7.8 sub=a"_s) +
                    u"ps=10 volume=50"_s));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.besondersNr.trimmed(), u"7.8"_s);
        QCOMPARE(k.st.tabelleBetrSichV, 7);
    }

    // The planner plans what Table 7 and Nr. 5.8 Table 1 row 3 give: no external examination (Nr. 5.6 b),
    // the internal after 60 months and the strength test after 120 by the ZÜS, the plant after 120.
    void pruefplanOhneAeusserePruefung() {
        const Klassifizierung k = klassifiziere(
            anfrage(imGeltungsbereich() + u"ps=11 volume=500 commissioned=2026-05"_s), Pruefplan::Lauf{});
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QList<Pruefplan::Pruefung> geplant;
        for (const Pruefplan::Eintrag& e : k.pruefplan) {
            geplant.append(e.pruefung);
            if (e.pruefung == Pruefplan::Pruefung::innere)
                QCOMPARE(Pruefplan::monatIso(e.naechsteFaelligkeit), u"2031-05"_s);
            if (e.pruefung == Pruefplan::Pruefung::festigkeit || e.pruefung == Pruefplan::Pruefung::anlage)
                QCOMPARE(Pruefplan::monatIso(e.naechsteFaelligkeit), u"2036-05"_s);
        }
        QCOMPARE(geplant,
                 (QList<Pruefplan::Pruefung>{Pruefplan::Pruefung::anlage, Pruefplan::Pruefung::innere,
                                             Pruefplan::Pruefung::festigkeit}));
    }

    void jsonNenntDieRichtlinie() {
        const QString json =
            Datensatz::json(klassifiziere(anfrage(imGeltungsbereich() + u"ps=11 volume=500"_s)));
        QVERIFY2(json.contains(u"\"kind\":\"simple\",\"richtlinie2014_29\":{\"imGeltungsbereich\":true,"_s),
                 qPrintable(json));
        QVERIFY(json.contains(u"\"ceKennzeichnung\":true,\"verfahren\":[\"Modul B\",\"Modul C1\"]}"_s));
        const QString klein =
            Datensatz::json(klassifiziere(anfrage(imGeltungsbereich() + u"ps=10 volume=5"_s)));
        QVERIFY(klein.contains(u"\"ceKennzeichnung\":false,\"verfahren\":[]}"_s));
    }

    // The chart of Directive 2014/29/EU shows at every point the scope and band the rules give: a grid over
    // the whole frame, away from the lines where both neighbours are plausible.
    void diagrammStimmtMitDenRegeln() {
        CalculationState st;
        const DiagramDataDTO daten = DiagrammDataFactory::getData(diagrammEinfacherDruckbehaelter, st);
        int geprueft = 0;
        for (int i = 0; i <= 100; ++i)
            for (int j = 0; j <= 100; ++j) {
                const double v = std::pow(10.0, -1 + 5.0 * i / 100);
                const double ps = std::pow(10.0, -1 + 5.0 * j / 100);
                if (abstandZurGrenze(daten, v, ps) < 0.01)
                    continue;
                const bool drin = ps > 0.5 && ps <= 30 && ps * v <= 10000;
                const int erwartet = drin ? 1 + int(E::band(ps * v)) : Bereich::nichtImAnwendungsbereich;
                QCOMPARE(sichtbarerBereich(daten, v, ps), erwartet);
                ++geprueft;
            }
        QVERIFY(geprueft > 9000);
    }

    // The history: question 1, the sizing and each scope answer; the result rows of the directive.
    void historieUndErgebnistabelle_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("historie");
        QTest::addColumn<QString>("geltung");
        QTest::addColumn<QString>("ergebnis");
        QTest::newRow("German")
            << u"de"_s
            << QStringList{u"einfacher Druckbehälter (Richtlinie 2014/29/EU) in Serie hergestellt, "
                           u"geschweißt, für Luft oder Stickstoff, nicht befeuert"_s,
                           u"PS= 11.0 bar - V = 500.0 ltr."_s,
                           u"in Serie hergestellt mehrere Behälter desselben Typs nach "
                           u"gemeinsamem Entwurf"_s,
                           u"für Luft oder Stickstoff nicht befeuert"_s,
                           u"geschweißt geschweißter Behälter"_s,
                           u"unlegierter Qualitätsstahl Stahl, höchste Betriebstemperatur bis "
                           u"300 °C"_s,
                           u"Zylinder mit Böden nach außen gewölbte oder flache Böden, oder zwei "
                           u"gewölbte Böden"_s,
                           u"keine Ausnahme kein Nuklear-, Schiffs- oder Luftfahrzeugbehälter, kein Feuerlöscher"_s,
                           u"-50 °C bis 100 °C niedrigste nicht unter -50 °C, höchste höchstens "
                           u"100 °C"_s}
            << u"erfüllt"_s
            << u"Artikel 4 Absatz 1: PS·V über 50 bar·L – grundlegende Sicherheitsanforderungen "
               u"nach Anhang I, CE-Kennzeichnung; Artikel 13: EU-Baumusterprüfung (Modul B) und "
               u"Modul C1 (PS·V über 3 000 bar·L, Absatz 2 Buchstabe a)"_s;
        QTest::newRow("English")
            << u"en"_s
            << QStringList{u"simple pressure vessel (Directive 2014/29/EU) series-made, welded, "
                           u"for air or nitrogen, not fired"_s,
                           u"PS= 11.0 bar - V = 500.0 ltr."_s,
                           u"manufactured in series several vessels of the same type to a common "
                           u"design"_s,
                           u"for air or nitrogen not fired"_s,
                           u"welded welded vessel"_s,
                           u"non-alloy quality steel steel, maximum working temperature up to "
                           u"300 °C"_s,
                           u"cylinder with ends outwardly dished or flat ends, or two dished "
                           u"ends"_s,
                           u"no exclusion no nuclear, ship or aircraft vessel, no fire extinguisher"_s,
                           u"-50 °C to 100 °C minimum not below -50 °C, maximum at most 100 °C"_s}
            << u"met"_s
            << u"Article 4(1): PS·V above 50 bar·L – essential safety requirements of Annex I, "
               u"CE marking; Article 13: EU-type examination (Module B) and Module C1 (PS·V "
               u"above 3 000 bar·L, paragraph 2(a))"_s;
    }
    void historieUndErgebnistabelle() {
        QFETCH(QString, lang);
        QFETCH(QStringList, historie);
        QFETCH(QString, geltung);
        QFETCH(QString, ergebnis);
        const QString ohneZahlen = QString(imGeltungsbereich()).remove(u"temp-min=-10 temp-max=60 "_s);
        const Klassifizierung k =
            klassifiziere(anfrage(ohneZahlen + u"temp-band=100 ps=11 volume=500 lang="_s + lang));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.historie, historie);
        const auto wert = [&](const QString& de, const QString& en) {
            for (const AusgabeZeile& z : k.zeilen)
                if (z.bezeichnung == (lang == u"de"_s ? de : en))
                    return z.wert;
            return u"<missing>"_s;
        };
        QCOMPARE(wert(u"Geltungsbereich (Artikel 1 Absatz 1)"_s, u"scope (Article 1(1))"_s), geltung);
        QCOMPARE(wert(u"Ergebnis nach der Richtlinie 2014/29/EU"_s, u"result acc. Directive 2014/29/EU"_s),
                 ergebnis);
        QCOMPARE(
            wert(u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s, u"Table in Anh. 2 - Abschitt 4 BetrSichV"_s),
            u"7"_s);
        QCOMPARE(wert(u"Kategorie nach der DGRL"_s, u"category acc. PED"_s), u"<missing>"_s);
    }

    // The window answers a register line's temperatures as a band: the line's numbers, which would decide
    // in its place, are emptied, and the line reads back to the window's result.
    void registerZeileMitTemperaturband() {
        const QByteArray vorher =
            "id,kind,ps,volume,series,air-nitrogen,welded,material,shape,excluded,temp-min,"
            "temp-max,special\n"
            "K-1,simple,11,500,yes,yes,yes,steel,yes,no,-10,60,none\n";
        auto d = RegisterDokument::lesen(vorher);
        QVERIFY(d);
        // The window: aluminium above 100 °C, outside Article 1(1)(e).
        const Klassifizierung k = klassifiziere(anfrage(
            u"kind=simple series=yes air-nitrogen=yes welded=yes material=aluminium shape=yes excluded=no "
            u"temp-band=300 ps=11 volume=500 special=none"_s));
        QVERIFY(!E::nichtErfuellt(k.st).isEmpty());
        const RegisterAngaben::Ergebnis zellen = RegisterAngaben::aus(k.st);
        QVERIFY(zellen.fehler.isEmpty());
        const auto e = PruefungErfassen::angabenErsetzen(*d, d->mitId(u"K-1"_s).value(0), zellen.zellen,
                                                         Pruefplan::Lauf{});
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        QCOMPARE(d->bytes(),
                 QByteArray("id,kind,ps,volume,series,air-nitrogen,welded,material,shape,excluded,"
                            "temp-min,temp-max,special,temp-band\n"
                            "K-1,simple,11,500,yes,yes,yes,aluminium,yes,no,,,none,300\n"));
    }

    void fehlendeAntwortWirdGenannt() {
        GeraetAnfrage a = anfrage(u"kind=simple ps=10 volume=50 series=yes air-nitrogen=yes welded=yes "
                                  u"material=steel shape=yes excluded=no temp-min=-10"_s);
        const Klassifizierung k = klassifiziere(a);
        QVERIFY(!k.fehler.isEmpty());
        QVERIFY(k.fehler.befehlszeilenText().contains(u"--temp-max"_s));
    }

    void ersteFrageInBeidenSprachen() {
        const KatalogFrage* f = QuestionCatalogue::frage(1);
        QCOMPARE(f->deutsch.labels.at(Geraeteart::einfacherDruckbehaelter),
                 u"einfacher Druckbehälter (Richtlinie 2014/29/EU)"_s);
        QCOMPARE(f->englisch.labels.at(Geraeteart::einfacherDruckbehaelter),
                 u"simple pressure vessel (Directive 2014/29/EU)"_s);
        QCOMPARE(f->englisch.kurz.at(Geraeteart::einfacherDruckbehaelter),
                 u"series-made, welded, for air or nitrogen, not fired"_s);
        QCOMPARE(f->deutsch.labels.at(Geraeteart::ortsbeweglich),
                 u"ortsbewegliches Druckgerät (Richtlinie 2010/35/EU) als Teil einer Druckanlage"_s);
        QCOMPARE(f->englisch.labels.at(Geraeteart::ortsbeweglich),
                 u"transportable pressure equipment (Directive 2010/35/EU) as part of a pressure plant"_s);
    }
};

QTEST_GUILESS_MAIN(TestEinfacherDruckbehaelter)
#include "tst_einfacher_druckbehaelter.moc"
