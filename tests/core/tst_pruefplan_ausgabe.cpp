#include <QTest>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "cli/text_ausgabe.h"
#include "pruefplan_fixture.h"
#include "register/csv.h"
#include "register/datensatz.h"
#include "register/register_ausgabe.h"

using namespace Qt::StringLiterals;

namespace {

using PruefplanFixture::behaelter;
using PruefplanFixture::maerz2030;
using PruefplanFixture::ym;

// A vessel for a gas of fluid group 2, PS 16 bar, V 500 L (Table 4, ZÜS for everything), heated, out of
// service at its last due months.
GeraetAnfrage g2Behaelter(const QList<QPair<QString, QString>>& angaben) {
    return behaelter(QList<QPair<QString, QString>>{{u"group"_s, u"2"_s},
                                                    {u"betrsichv-group"_s, u"2"_s},
                                                    {u"ps"_s, u"16"_s},
                                                    {u"volume"_s, u"500"_s},
                                                    {u"heated"_s, u"yes"_s},
                                                    {u"out-of-service"_s, u"yes"_s}} +
                     angaben);
}

} // namespace

// One column of the CSV record of the classification.
QString csvSpalte(const Klassifizierung& k, const QString& spalte) {
    const CsvDatei csv = leseCsv(Datensatz::csv(k).toUtf8());
    return csv.datensaetze.value(1).felder.value(csv.datensaetze.value(0).felder.indexOf(spalte));
}

class TestPruefplanAusgabe : public QObject {
    Q_OBJECT
private slots:
    // The plan is the last key, after every existing one; months as "YYYY-MM", nulls where not given.
    void jsonPruefplan() {
        const Klassifizierung k = klassifiziere(behaelter({{u"commissioned"_s, u"2026-05"_s},
                                                           {u"due-external"_s, u"05/2028"_s},
                                                           {u"done-external"_s, u"2028-04-20"_s},
                                                           {u"heated"_s, u"yes"_s},
                                                           {u"due-internal"_s, u"2029-11"_s},
                                                           {u"done-internal"_s, u"2030-02"_s},
                                                           {u"interval-internal"_s, u"48"_s}}),
                                                maerz2030);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QString json = Datensatz::json(k);
        QVERIFY(json.startsWith(u"{\"kategorie\":3,\"diagrammNr\":1,\"tabelleBetrSichV\":3,"_s));
        const QString plan =
            u"\"pruefplan\":["
            u"{\"pruefung\":\"anlage\",\"pruefer\":\"bP\",\"intervallMonate\":120,\"letzteFaelligkeit\":"
            u"null,"
            u"\"durchgefuehrt\":null,\"fristgerecht\":null,\"naechsteFaelligkeit\":\"2036-05\",\"status\":"
            u"\"ok\","
            u"\"monateBisFaellig\":74,\"hinweise\":[\"Erste wiederkehrende Prüfung ab der Inbetriebnahme "
            u"05/2026 gezählt (Annahme): maßgeblich ist die bei der Prüfung vor Inbetriebnahme festgelegte "
            u"und aufgezeichnete Frist (§ 15 Abs. 2, § 17 Abs. 1 Nr. 8 BetrSichV); deren Fälligkeit als "
            u"letzte Fälligkeit angeben\"]},"
            u"{\"pruefung\":\"aeussere\",\"pruefer\":\"bP\",\"intervallMonate\":120,\"letzteFaelligkeit\":"
            u"\"2028-05\",\"durchgefuehrt\":\"2028-04\",\"fristgerecht\":true,\"naechsteFaelligkeit\":\"2038-"
            u"05\","
            u"\"status\":\"ok\",\"monateBisFaellig\":98,\"hinweise\":[]},"
            u"{\"pruefung\":\"innere\",\"pruefer\":\"bP\",\"intervallMonate\":48,\"letzteFaelligkeit\":"
            u"\"2029-11\",\"durchgefuehrt\":\"2030-02\",\"fristgerecht\":false,\"naechsteFaelligkeit\":"
            u"\"2033-11\","
            u"\"status\":\"ok\",\"monateBisFaellig\":44,\"hinweise\":[]},"
            u"{\"pruefung\":\"festigkeit\",\"pruefer\":\"bP\",\"intervallMonate\":120,\"letzteFaelligkeit\":"
            u"null,"
            u"\"durchgefuehrt\":null,\"fristgerecht\":null,\"naechsteFaelligkeit\":\"2036-05\",\"status\":"
            u"\"ok\","
            u"\"monateBisFaellig\":74,\"hinweise\":[\"Erste wiederkehrende Prüfung ab der Inbetriebnahme "
            u"05/2026 gezählt (Annahme): maßgeblich ist die bei der Prüfung vor Inbetriebnahme festgelegte "
            u"und aufgezeichnete Frist (§ 15 Abs. 2, § 17 Abs. 1 Nr. 8 BetrSichV); deren Fälligkeit als "
            u"letzte Fälligkeit angeben\"]}"
            u"]}"_s;
        // The reasoning follows as the last key.
        QVERIFY2(json.contains(u"\"heading\":false}],"_s + plan.chopped(1) + u",\"begruendung\":[\""_s),
                 qPrintable(json.right(900)));
    }

    void jsonOhnePlan() {
        const Klassifizierung k = klassifiziere(behaelter({}), maerz2030);
        QVERIFY(Datensatz::json(k).contains(u"}],\"pruefplan\":[],\"begruendung\":[\""_s));
        // Nothing planned: the text output is the result table alone.
        QVERIFY(!CliAusgabe::text(k).contains(u"Prüfplan"_s));
    }

    void textTabelle_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("German")
            << u"de"_s
            << u"\nPrüfplan (Stand 03/2030)\n"
               u"Prüfung             Prüfer            Intervall   nächste Fälligkeit  Status\n"
               u"Anlagenprüfung      befähigte Person  120 Monate  03/2030             fällig\n"
               u"Innere Prüfung      befähigte Person  12 Monate   05/2030             bald fällig\n"
               u"Festigkeitsprüfung  befähigte Person  120 Monate  12/2029             "
               u"überfällig\n"
               u"Anlagenprüfung: Erste wiederkehrende Prüfung ab der Inbetriebnahme 03/2020 gezählt "
               u"(Annahme): maßgeblich ist die bei der Prüfung vor Inbetriebnahme festgelegte und "
               u"aufgezeichnete Frist (§ 15 Abs. 2, § 17 Abs. 1 Nr. 8 BetrSichV); deren Fälligkeit als "
               u"letzte Fälligkeit angeben\n"_s;
        QTest::newRow("English")
            << u"en"_s
            << u"\nExamination plan (as of 03/2030)\n"
               u"examination        examiner                    interval    next due  status\n"
               u"plant examination  specially qualified person  120 months  03/2030   due\n"
               u"inner examination  specially qualified person  12 months   05/2030   due soon\n"
               u"strength test      specially qualified person  120 months  12/2029   "
               u"overdue\n"
               u"plant examination: First recurring examination counted from the commissioning 03/2020 (an "
               u"assumption): the interval set and recorded at the examination before commissioning governs "
               u"(§ 15 (2), § 17 (1) No. 8 BetrSichV); give its due month as the last due month\n"_s;
    }
    void textTabelle() {
        QFETCH(QString, lang);
        QFETCH(QString, erwartet);
        const Klassifizierung k = klassifiziere(behaelter({{u"lang"_s, lang},
                                                           {u"heated"_s, u"no"_s},
                                                           {u"commissioned"_s, u"2020-03"_s},
                                                           {u"due-internal"_s, u"2029-05"_s},
                                                           {u"done-internal"_s, u"2029-05"_s},
                                                           {u"interval-internal"_s, u"12"_s},
                                                           {u"due-strength"_s, u"2029-12"_s}}),
                                                maerz2030);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QString text = CliAusgabe::text(k);
        QVERIFY2(text.endsWith(erwartet), qPrintable(text));
    }

    // The plan's columns come after every existing column.
    void csvSpalten() {
        const Klassifizierung k = klassifiziere(
            behaelter(
                {{u"heated"_s, u"yes"_s}, {u"due-external"_s, u"2030-02"_s}, {u"due-plant"_s, u"2030-05"_s}}),
            maerz2030);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const CsvDatei csv = leseCsv(Datensatz::csv(k).toUtf8());
        QCOMPARE(csv.datensaetze.size(), 2);
        const QStringList kopf = csv.datensaetze[0].felder;
        const QStringList werte = csv.datensaetze[1].felder;
        QCOMPARE(kopf.size(), werte.size());
        QCOMPARE(kopf.mid(0, 18), Datensatz::rohSpalten());
        QCOMPARE(kopf.indexOf(u"Festigkeitsprüfung"_s), kopf.size() - 13);
        QCOMPARE(
            kopf.mid(kopf.size() - 12, 8),
            QStringList({u"naechsteFaelligkeitAnlage"_s, u"statusAnlage"_s, u"naechsteFaelligkeitAeussere"_s,
                         u"statusAeussere"_s, u"naechsteFaelligkeitInnere"_s, u"statusInnere"_s,
                         u"naechsteFaelligkeitFestigkeit"_s, u"statusFestigkeit"_s}));
        QCOMPARE(kopf.mid(kopf.size() - 4), QStringList({u"hinweiseAnlage"_s, u"hinweiseAeussere"_s,
                                                         u"hinweiseInnere"_s, u"hinweiseFestigkeit"_s}));
        QCOMPARE(werte.mid(werte.size() - 12, 8),
                 QStringList({u"2030-05"_s, u"bald"_s, u"2030-02"_s, u"nachfrist"_s, QString(), QString(),
                              QString(), QString()}));
    }

    // § 14 (5) Satz 5: a vessel out of service at the internal examination's due month (05/2028).
    // Performed in 11/2028, before it runs again, the examination was on time and the next period
    // starts with it.
    void ausserBetriebDurchgefuehrt() {
        const Klassifizierung k = klassifiziere(
            g2Behaelter({{u"due-internal"_s, u"2028-05"_s}, {u"done-internal"_s, u"2028-11"_s}}),
            Pruefplan::Lauf{ym(2029, 1), 3});
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QVERIFY2(Datensatz::json(k).contains(
                     u"\"pruefplan\":[{\"pruefung\":\"innere\",\"pruefer\":\"ZÜS\",\"intervallMonate\":60,"
                     u"\"letzteFaelligkeit\":\"2028-05\",\"durchgefuehrt\":\"2028-11\",\"fristgerecht\":true,"
                     u"\"naechsteFaelligkeit\":\"2033-11\",\"status\":\"ok\",\"monateBisFaellig\":58,"
                     u"\"hinweise\":[]}]"_s),
                 qPrintable(Datensatz::json(k)));
    }

    // Not yet performed: due before it returns to service, not overdue; a status of its own in
    // every output.
    void ausserBetriebNichtDurchgefuehrt_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("German")
            << u"de"_s
            << u"Innere Prüfung  ZÜS     60 Monate  05/2028             vor Wiederinbetriebnahme\n"_s;
        QTest::newRow("English")
            << u"en"_s << u"inner examination  ZUES      60 months  05/2028   before return to service\n"_s;
    }
    void ausserBetriebNichtDurchgefuehrt() {
        QFETCH(QString, lang);
        QFETCH(QString, zeile);
        const Klassifizierung k =
            klassifiziere(g2Behaelter({{u"lang"_s, lang}, {u"due-internal"_s, u"2028-05"_s}}),
                          Pruefplan::Lauf{ym(2029, 1), 3});
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QVERIFY2(CliAusgabe::text(k).endsWith(zeile), qPrintable(CliAusgabe::text(k)));
        QVERIFY(Datensatz::json(k).contains(u"\"status\":\"vorWiederinbetriebnahme\""_s));
        QCOMPARE(csvSpalte(k, u"statusInnere"_s), u"vorWiederinbetriebnahme"_s);
    }

    // § 14 (5) Satz 5 also when the due month is counted from the commissioning: a vessel for a gas of
    // fluid group 1, PS 10 bar, V 150 L (Table 3 row 6), heated, commissioned 05/2026 and out of
    // service; the external examination, due 05/2028, is due before it runs again, not overdue.
    void ausserBetriebAbInbetriebnahme_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("§ 14 (5) Satz 5, German")
            << u"de"_s
            << u"\nÄußere Prüfung      ZÜS     24 Monate   05/2028             vor Wiederinbetriebnahme\n"_s;
        QTest::newRow("§ 14 (5) Satz 5, English")
            << u"en"_s
            << u"\nouter examination  ZUES      24 months   05/2028   before return to service\n"_s;
    }
    void ausserBetriebAbInbetriebnahme() {
        QFETCH(QString, lang);
        QFETCH(QString, zeile);
        const Klassifizierung k = klassifiziere(behaelter({{u"lang"_s, lang},
                                                           {u"volume"_s, u"150"_s},
                                                           {u"heated"_s, u"yes"_s},
                                                           {u"commissioned"_s, u"2026-05"_s},
                                                           {u"out-of-service"_s, u"yes"_s}}),
                                                Pruefplan::Lauf{ym(2028, 8), 3});
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QVERIFY2(CliAusgabe::text(k).contains(zeile), qPrintable(CliAusgabe::text(k)));
        QVERIFY2(Datensatz::json(k).contains(
                     u"{\"pruefung\":\"aeussere\",\"pruefer\":\"ZÜS\",\"intervallMonate\":24,"
                     u"\"letzteFaelligkeit\":null,\"durchgefuehrt\":null,\"fristgerecht\":null,"
                     u"\"naechsteFaelligkeit\":\"2028-05\",\"status\":\"vorWiederinbetriebnahme\","
                     u"\"monateBisFaellig\":-3,"_s),
                 qPrintable(Datensatz::json(k)));
        QCOMPARE(csvSpalte(k, u"statusAeussere"_s), u"vorWiederinbetriebnahme"_s);
    }

    void angabeFehler_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<QString>("fehler");
        const QString formen = u"(accepted: YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY)"_s;
        QTest::newRow("due month 13")
            << u"due-plant"_s << u"2031-13"_s << u"--due-plant: '2031-13' is not a month "_s + formen;
        QTest::newRow("done, American order") << u"done-strength"_s << u"03/15/2031"_s
                                              << u"--done-strength: '03/15/2031' is not a month "_s + formen;
        QTest::newRow("commissioned, words") << u"commissioned"_s << u"last spring"_s
                                             << u"--commissioned: 'last spring' is not a month "_s + formen;
        QTest::newRow("interval 0")
            << u"interval-external"_s << u"0"_s
            << u"--interval-external: '0' is not an interval in months (a whole number "
               u"of at least 1)"_s;
        QTest::newRow("interval with decimals")
            << u"interval-internal"_s << u"12.5"_s
            << u"--interval-internal: '12.5' is not an interval in months (a whole number of at least 1)"_s;
        QTest::newRow("heated") << u"heated"_s << u"maybe"_s << u"--heated: 'maybe' is not one of yes, no"_s;
        QTest::newRow("out of service")
            << u"out-of-service"_s << u"1"_s << u"--out-of-service: '1' is not one of yes, no"_s;
    }
    void angabeFehler() {
        QFETCH(QString, name);
        QFETCH(QString, wert);
        QFETCH(QString, fehler);
        GeraetAnfrage a;
        QCOMPARE(setzeAngabe(a, name, wert).befehlszeilenText(), fehler);
        QVERIFY(a.plan.leer());
    }

    void angabenWerdenGesetzt() {
        GeraetAnfrage a;
        QVERIFY(setzeAngabe(a, u"done-external"_s, u"15.03.2031"_s).isEmpty());
        QCOMPARE(a.plan.fuer(Pruefplan::Pruefung::aeussere).durchgefuehrt, ym(2031, 3));
        QVERIFY(setzeAngabe(a, u"interval-strength"_s, u" 36 "_s).isEmpty());
        QCOMPARE(a.plan.fuer(Pruefplan::Pruefung::festigkeit).intervall, 36);
        QVERIFY(setzeAngabe(a, u"out-of-service"_s, u"YES"_s).isEmpty());
        QVERIFY(a.plan.ausserBetrieb);
        QVERIFY(setzeAngabe(a, u"heated"_s, u"no"_s).isEmpty());
        QCOMPARE(a.plan.beheizt, std::optional<bool>(false));
        QVERIFY(setzeAngabe(a, u"due-plant"_s, QString()).isEmpty()); // an empty cell leaves it unset
        QVERIFY(!a.plan.fuer(Pruefplan::Pruefung::anlage).faellig);
    }

    // Bad planning input fails its line with the line number; every good line is still written, and
    // the plan columns line up under their header even when a later line adds result-row columns.
    void register_() {
        const QByteArray eingabe =
            "id,kind,state,group,betrsichv-group,ps,volume,special,no-betrsichv,commissioned,heated,due-"
            "external,"
            "done-external,interval-plant\n"
            "A,vessel,gas,1,1,10,50,none,yes,2020-01,,,,\n"        // no BetrSichV: nothing planned
            "B,vessel,gas,1,1,10,50,none,,2026-05,no,,,60\n"       // plant only
            "C,vessel,gas,1,1,10,50,none,,2026-05,,,,\n"           // heated not said
            "D,vessel,gas,1,1,10,50,none,,,yes,2029-13,,\n"        // not a month
            "E,vessel,gas,1,1,10,50,none,,,yes,,2029-12,\n"        // performed without due month
            "F,vessel,gas,1,1,10,50,none,,,yes,2030-01,2029-12,\n" // external only
            "G,vessel,gas,1,1,10,50,none,,2026-05,no,,,121\n";     // longer than the maximum
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv, maerz2030);
        QCOMPARE(reg.gut, 3);
        QCOMPARE(
            registerTexte(reg.fehler),
            QStringList(
                {u"line 4: the external examination of this equipment is required only for heated ones "
                 u"(remark 'nur beheizte Druckgeräte'): fill in column 'heated' (yes|no)"_s,
                 u"line 5: column 'due-external': '2029-13' is not a month (accepted: YYYY-MM, MM/YYYY, "
                 u"MM.YYYY, YYYY-MM-DD or DD.MM.YYYY)"_s,
                 u"line 6: column 'done-external' without column 'due-external': give column "
                 u"'due-external', the month that examination was due (the next period counts from it)"_s,
                 u"line 8: column 'interval-plant': 121 months is longer than the maximum of 120 months "
                 u"(BetrSichV Annex 2 Section 4 No. 5.3); the risk assessment may only shorten it"_s}));
        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        QVERIFY(aus.fehler.isEmpty());
        QCOMPARE(aus.datensaetze.size(), 8);
        const QStringList kopf = aus.datensaetze[0].felder;
        const auto feld = [&](int zeile, const QString& spalte) {
            return aus.datensaetze[zeile].felder.value(kopf.indexOf(spalte));
        };
        QCOMPARE(kopf.last(), u"hinweiseFestigkeit"_s);
        // A, without BetrSichV, has fewer result rows than the lines after it.
        QCOMPARE(aus.datensaetze[1].felder.size(), kopf.size());
        QCOMPARE(feld(1, u"naechsteFaelligkeitAnlage"_s), QString());
        QCOMPARE(feld(2, u"naechsteFaelligkeitAnlage"_s), u"2031-05"_s);
        QCOMPARE(feld(2, u"statusAnlage"_s), u"ok"_s);
        QCOMPARE(feld(2, u"naechsteFaelligkeitAeussere"_s), QString());
        QCOMPARE(feld(2, u"naechsteFaelligkeitInnere"_s), u"2036-05"_s);
        QCOMPARE(feld(6, u"naechsteFaelligkeitAnlage"_s), QString());
        QCOMPARE(feld(6, u"naechsteFaelligkeitAeussere"_s), u"2040-01"_s);
        QCOMPARE(feld(6, u"statusAeussere"_s), u"ok"_s);
        QVERIFY(!feld(4, u"error"_s).isEmpty());

        const RegisterAusgabe::Register json =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::json, maerz2030);
        QCOMPARE(json.fehler, reg.fehler);
        QVERIFY(json.ausgabe.contains(
            u"\"pruefplan\":[{\"pruefung\":\"anlage\",\"pruefer\":\"bP\",\"intervallMonate\":60,"
            u"\"letzteFaelligkeit\":null,\"durchgefuehrt\":null,\"fristgerecht\":null,"
            u"\"naechsteFaelligkeit\":"
            u"\"2031-05\",\"status\":\"ok\",\"monateBisFaellig\":14,"
            u"\"hinweise\":[\"Erste wiederkehrende Prüfung ab der Inbetriebnahme 05/2026 gezählt (Annahme): "
            u"maßgeblich ist die bei der Prüfung vor Inbetriebnahme festgelegte und aufgezeichnete Frist "
            u"(§ 15 Abs. 2, § 17 Abs. 1 Nr. 8 BetrSichV); deren Fälligkeit als letzte Fälligkeit angeben\"]}"
            u",{\"pruefung\":\"innere\""_s));
    }
};

QTEST_GUILESS_MAIN(TestPruefplanAusgabe)
#include "tst_pruefplan_ausgabe.moc"
