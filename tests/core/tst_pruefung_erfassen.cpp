#include <QFile>
#include <QTest>

#include "classify/register_angaben.h"
#include "planner/pruefplan.h"
#include "register/pruefung_erfassen.h"
#include "register/register_dokument.h"
#include "register/register_leser.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray beispiel() {
    QFile f(QStringLiteral(KESVANO_EXAMPLES "/register_pruefplan.csv"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("example register missing");
    return f.readAll();
}

constexpr int ym(int jahr, int monat) {
    return jahr * 12 + monat - 1;
}

const int dezember2026 = ym(2026, 12);

// The cells a calculation of the window gives for these answers ("ps=25"), as its result screen
// hands them to the register.
QList<std::pair<QString, QString>> zellenDerKalkulation(const QStringList& antworten) {
    GeraetAnfrage a;
    for (const QString& paar : antworten) {
        const QString name = paar.section(u'=', 0, 0);
        if (const Meldung f = setzeAngabe(a, name, paar.section(u'=', 1)); !f.isEmpty())
            qFatal("%s", qPrintable(f.befehlszeilenText()));
    }
    const Klassifizierung k = klassifiziere(a, {dezember2026, 3}, false);
    if (!k.fehler.isEmpty())
        qFatal("%s", qPrintable(k.fehler.befehlszeilenText()));
    const RegisterAngaben::Ergebnis e = RegisterAngaben::aus(k.st);
    if (!e.fehler.isEmpty())
        qFatal("%s", qPrintable(e.fehler.befehlszeilenText()));
    return e.zellen;
}

// Gas vessels with the external examination of heated vessels every 24 months: B-1 of category
// III (PS·V 500), B-2 whose fluid gives its answers, B-3 of fluid group 2 with a P_B.
const QByteArray kAntwortRegister =
    "id;kind;state;group;betrsichv-group;unstable;ps;volume;pb;special;fluid;heated;commissioned;"
    "due-external;interval-external\r\n"
    "B-1;vessel;gas;1;1;no;10,0;50;;none;;yes;2019-05;2026-12;24\r\n"
    "B-2;Vessel;;;;;16;50;;none;propane;yes;2019-05;2026-12;24\r\n"
    "B-3;vessel;gas;2;2;;10;50;8;none;;yes;2019-05;2026-12;24\r\n";

} // namespace

class TestPruefungErfassen : public QObject {
    Q_OBJECT
private slots:
    // Recording changes exactly the line's due and done cells of that examination; the plan then
    // counts from them as § 14 (5) BetrSichV does.
    void zweiZellenUndNeuerPlan_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("erledigt");
        QTest::addColumn<int>("faellig"); // 0: the line's next due month
        QTest::addColumn<QByteArray>("alteZeile");
        QTest::addColumn<QByteArray>("neueZeile");
        QTest::addColumn<int>("naechste");
        // Steam boiler, external examination every 12 months due 12/2026, performed a month early:
        // with an interval of at most two years the period restarts from the month performed.
        QTest::newRow("early, short interval")
            << u"D-201 Steam boiler"_s << u"external"_s << ym(2026, 11) << 0
            << QByteArray(
                   "D-201 Steam boiler,overheating,,,,,,,,12,800,,none,,2022-01,,,2025-01,2024-12,,2026-12,,,"
                   "2024-01,2024-01,,,,")
            << QByteArray(
                   "D-201 Steam boiler,overheating,,,,,,,,12,800,,none,,2022-01,,,2025-01,2024-12,,2026-12,"
                   "2026-11,,2024-01,2024-01,,,,")
            << ym(2027, 11);
        // Hot water heater, own external interval of 60 months: two months early keeps the due month,
        // so the next one is 60 months after 12/2026. The months are written as the column writes them.
        QTest::newRow("two months early, long interval")
            << u"B-104 Hot water heater"_s << u"external"_s << ym(2026, 10) << ym(2026, 12)
            << QByteArray(
                   "B-104 Hot water heater,vessel,liquid,2,2,,,,,16,1000,,none,,15.03.2017,yes,yes,03/2022,"
                   "09/2022,,03/2025,02/2025,60,,,,,,")
            << QByteArray(
                   "B-104 Hot water heater,vessel,liquid,2,2,,,,,16,1000,,none,,15.03.2017,yes,yes,03/2022,"
                   "09/2022,,12/2026,10/2026,60,,,,,,")
            << ym(2031, 12);
        // Ammonia separator, internal examination every 36 months due 09/2026, performed late in
        // 11/2026 (on time within the two grace months): the next one counts from the due month.
        QTest::newRow("late within grace")
            << u"B-102 Ammonia separator"_s << u"internal"_s << ym(2026, 11) << 0
            << QByteArray(
                   "B-102 Ammonia separator,vessel,gas,1,1,,,no,,16,50,,none,,2018-09,,no,2023-09,2023-09,,,"
                   ",,2023-09,2023-11,36,2028-09,,")
            << QByteArray(
                   "B-102 Ammonia separator,vessel,gas,1,1,,,no,,16,50,,none,,2018-09,,no,2023-09,2023-09,,,"
                   ",,2026-09,2026-11,36,2028-09,,")
            << ym(2029, 9);
        // Steam boiler, external examination due 12/2026 performed in 12/2026, the current month: the
        // latest month that can be recorded; the next one 12 months on.
        QTest::newRow("performed in the current month")
            << u"D-201 Steam boiler"_s << u"external"_s << ym(2026, 12) << 0
            << QByteArray(
                   "D-201 Steam boiler,overheating,,,,,,,,12,800,,none,,2022-01,,,2025-01,2024-12,,2026-12,,,"
                   "2024-01,2024-01,,,,")
            << QByteArray(
                   "D-201 Steam boiler,overheating,,,,,,,,12,800,,none,,2022-01,,,2025-01,2024-12,,2026-12,"
                   "2026-12,,2024-01,2024-01,,,,")
            << ym(2027, 12);
    }
    void zweiZellenUndNeuerPlan() {
        QFETCH(QString, id);
        QFETCH(QString, art);
        QFETCH(int, erledigt);
        QFETCH(int, faellig);
        QFETCH(QByteArray, alteZeile);
        QFETCH(QByteArray, neueZeile);
        QFETCH(int, naechste);
        const QByteArray datei = beispiel();
        QVERIFY(datei.contains(alteZeile + "\n"));
        auto d = RegisterDokument::lesen(datei);
        const QList<int> treffer = d->mitId(id);
        QCOMPARE(treffer.size(), 1);
        PruefungErfassen::Auftrag a{
            treffer.first(), *PruefungErfassen::pruefungVon(art), erledigt, std::nullopt, {}};
        if (faellig)
            a.faellig = faellig;
        QList<RegisterDokument::Schritt> schritte;
        const auto e = PruefungErfassen::erfassen(*d, a, {dezember2026, 3}, dezember2026, &schritte);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        QByteArray erwartet = datei;
        erwartet.replace(alteZeile + "\n", neueZeile + "\n");
        QCOMPARE(d->bytes(), erwartet);
        QVERIFY(e.neu);
        QCOMPARE(Pruefplan::monatIso(e.neu->naechsteFaelligkeit), Pruefplan::monatIso(naechste));
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), datei);
    }

    // Missing columns are added at the end of the header; the line's other cells stay.
    void neueSpalten() {
        const QByteArray datei =
            "\xEF\xBB\xBFid;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned\r\n"
            "B-1;vessel;gas;1;1;10;50;none;no;05.2019\r\n";
        auto d = RegisterDokument::lesen(datei);
        const auto e =
            PruefungErfassen::erfassen(*d, {1, Pruefplan::Pruefung::innere, ym(2026, 11), std::nullopt, {}},
                                       {dezember2026, 3}, dezember2026);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        // Table 1, category III: internal examination at most every 120 months, so the first falls due
        // 05/2029, ten years after commissioning; performed years early, it restarts from 11/2026.
        QCOMPARE(d->bytes(),
                 QByteArray(
                     "\xEF\xBB\xBFid;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned;"
                     "due-internal;done-internal\r\n"
                     "B-1;vessel;gas;1;1;10;50;none;no;05.2019;05.2029;11.2026\r\n"));
        QVERIFY(e.neu);
        QCOMPARE(Pruefplan::monatIso(e.neu->naechsteFaelligkeit), u"2036-11"_s);
    }

    // The certificate and the examiner go to their kind's columns, added after the months; free text
    // with the separator, quotes and a line break is quoted so that it reads back as typed.
    void vermerkInEigenenSpalten() {
        const QByteArray datei =
            "id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned\r\n"
            "B-1;vessel;gas;1;1;10;50;none;no;05.2019\r\n";
        auto d = RegisterDokument::lesen(datei);
        const QString bescheinigung = u"TÜV; Nr. \"17\"\nBlatt 2"_s;
        const auto e = PruefungErfassen::erfassen(*d,
                                                  {1,
                                                   Pruefplan::Pruefung::innere,
                                                   ym(2026, 11),
                                                   std::nullopt,
                                                   {u" "_s + bescheinigung, u"Müller"_s}},
                                                  {dezember2026, 3}, dezember2026);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        const QByteArray neu = d->bytes();
        QCOMPARE(neu, QByteArray("id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned;"
                                 "due-internal;done-internal;certificate-internal;examiner-internal\r\n"
                                 "B-1;vessel;gas;1;1;10;50;none;no;05.2019;05.2029;11.2026;"
                                 "\"T\xC3\x9CV; Nr. \"\"17\"\"\nBlatt 2\";M\xC3\xBCller\r\n"));
        const auto wieder = RegisterDokument::lesen(neu);
        QCOMPARE(wieder->satzAnzahl(), 2);
        QCOMPARE(wieder->zelle(1, wieder->spalte(u"certificate-internal"_s)), bescheinigung);
        QCOMPARE(wieder->zelle(1, wieder->spalte(u"examiner-internal"_s)), u"Müller"_s);
        // The register reader takes the file as Kesvano wrote it: the line plans as recorded.
        QStringList naechste;
        const RegisterLeser::Ergebnis r = RegisterLeser::lesen(
            neu,
            [&](const RegisterLeser::Zeile& z) {
                if (!z.fehler.isEmpty())
                    naechste.append(z.fehler.registerText());
                else
                    for (const Pruefplan::Eintrag& eintrag : z.k->pruefplan)
                        naechste.append(Pruefplan::optionsEndung(eintrag.pruefung) + u" "_s +
                                        Pruefplan::monatIso(eintrag.naechsteFaelligkeit));
                return true;
            },
            1, {dezember2026, 3});
        QVERIFY2(r.fehler.isEmpty(), qPrintable(registerTexte(r.fehler).join(u"\n"_s)));
        QCOMPARE(naechste.filter(u"internal"_s), QStringList{u"internal 2036-11"_s});
    }

    // Recorded again without notes, the columns that hold the examination before are emptied (they
    // would otherwise name its certificate beside the new months); only that kind's. A quoted cell
    // stays quoted.
    void vermerkDesVorigenGeleert() {
        const QByteArray datei =
            "id,kind,state,group,betrsichv-group,ps,volume,special,heated,commissioned,due-internal,"
            "done-internal,Certificate-Internal,examiner-internal,certificate-strength\n"
            "B-1,vessel,gas,1,1,10,50,none,no,2019-05,2023-05,2023-04,Z-4711,\"Schmidt, K.\",F-9\n";
        auto d = RegisterDokument::lesen(datei);
        const auto e =
            PruefungErfassen::erfassen(*d, {1, Pruefplan::Pruefung::innere, ym(2026, 11), std::nullopt, {}},
                                       {dezember2026, 3}, dezember2026);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        // Table 1, category III: 120 months from 05/2019 (the due month 05/2023 stands as given).
        QCOMPARE(d->bytes(),
                 QByteArray("id,kind,state,group,betrsichv-group,ps,volume,special,heated,commissioned,"
                            "due-internal,done-internal,Certificate-Internal,examiner-internal,"
                            "certificate-strength\n"
                            "B-1,vessel,gas,1,1,10,50,none,no,2019-05,2033-05,2026-11,,\"\",F-9\n"));
    }

    // The free-text columns answer no question: the example register with them (cells holding commas,
    // quotes and anything else) plans every line as without them. A name that is not one of them
    // stays an unknown column.
    void registerMitVermerkSpalten() {
        const auto plaene = [](const QByteArray& datei, QStringList* fehler) {
            QStringList zeilen;
            const RegisterLeser::Ergebnis r =
                RegisterLeser::lesen(datei,
                                     [&](const RegisterLeser::Zeile& z) {
                                         QString text =
                                             QString::number(z.nr) + u" "_s + z.fehler.registerText();
                                         if (z.k)
                                             for (const Pruefplan::Eintrag& e : z.k->pruefplan)
                                                 text += u" "_s + Pruefplan::optionsEndung(e.pruefung) +
                                                         u"="_s + Pruefplan::monatIso(e.naechsteFaelligkeit) +
                                                         u"/"_s + Pruefplan::code(e.status);
                                         zeilen.append(text);
                                         return true;
                                     },
                                     1, {dezember2026, 3});
            *fehler = registerTexte(r.fehler);
            return zeilen;
        };
        const QByteArray datei = beispiel();
        QByteArray mit;
        int nr = 0;
        for (const QByteArray& zeile : datei.split('\n')) {
            if (zeile.isEmpty()) {
                mit += "\n";
                continue;
            }
            mit += zeile + (nr++ == 0 ? ",Certificate-External, examiner-internal \n"
                                      : ",\"ZÜS 12/26, \"\"B\"\"\",=1+1\n");
        }
        mit.chop(1);
        QStringList fehlerOhne;
        QStringList fehlerMit;
        const QStringList ohne = plaene(datei, &fehlerOhne);
        QCOMPARE(plaene(mit, &fehlerMit), ohne);
        QCOMPARE(fehlerMit, fehlerOhne);
        // One line written out: the steam boiler's external examination due 12/2026 as before.
        QVERIFY2(ohne.filter(u"external=2026-12/faellig"_s).size() == 1, qPrintable(ohne.join(u"\n"_s)));

        // "certificate" without its kind is none of these columns: the operator's own, which answers
        // nothing either, so the line fails only for what it lacks.
        QStringList fehler;
        plaene("id,kind,certificate\nB-1,vessel,x\n", &fehler);
        QCOMPARE(fehler,
                 QStringList{u"line 2: the register has no column 'ps' (reported once for every line "
                             u"that needs it): the sizing screen asks for PS for this equipment: fill "
                             u"in column 'ps'"_s});
    }

    // A calculation added as a line: the id first in its column, every cell under its column, the
    // months in the register's form; columns it lacks are added at the end of the header.
    void anhaengen() {
        const QList<std::pair<QString, QString>> zellen = {{u"kind"_s, u"vessel"_s},
                                                           {u"state"_s, u"gas"_s},
                                                           {u"group"_s, u"1"_s},
                                                           {u"betrsichv-group"_s, u"1"_s},
                                                           {u"ps"_s, u"10"_s},
                                                           {u"volume"_s, u"50"_s},
                                                           {u"special"_s, u"none"_s},
                                                           {u"commissioned"_s, u"2019-05"_s},
                                                           {u"heated"_s, u"yes"_s},
                                                           {u"interval-external"_s, u"24"_s},
                                                           {u"due-internal"_s, u"2024-05"_s},
                                                           {u"done-internal"_s, u"2024-04"_s}};
        const QByteArray datei = beispiel();
        auto d = RegisterDokument::lesen(datei);
        QList<RegisterDokument::Schritt> schritte;
        const auto a = PruefungErfassen::anhaengen(*d, u" B-200 "_s, zellen, {dezember2026, 3}, &schritte);
        QVERIFY2(a.fehler.isEmpty(), qPrintable(a.fehler.registerText()));
        QCOMPARE(d->bytes(),
                 datei + "B-200,vessel,gas,1,1,,,,,10,50,,none,,2019-05,,yes,,,,,,24,2024-05,2024-04,,,,\n");
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), datei);

        const auto doppelt =
            PruefungErfassen::anhaengen(*d, u"B-101 Air receiver"_s, zellen, {dezember2026, 3});
        QCOMPARE(doppelt.fehler.registerText(), u"the id 'B-101 Air receiver' is already on line 2"_s);
        QCOMPARE(PruefungErfassen::anhaengen(*d, u" "_s, zellen, {dezember2026, 3}).fehler.registerText(),
                 u"give the item an id"_s);
        QCOMPARE(d->bytes(), datei);

        // A register with dotted months and without the examination columns, its last line without
        // a line end.
        const QByteArray klein =
            "id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned\r\n"
            "B-1;vessel;gas;1;1;10;50;none;no;05.2019";
        auto k = RegisterDokument::lesen(klein);
        QVERIFY(PruefungErfassen::anhaengen(*k, u"B-2"_s, zellen, {dezember2026, 3}).fehler.isEmpty());
        QCOMPARE(k->bytes(),
                 QByteArray("id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned;"
                            "interval-external;due-internal;done-internal\r\n"
                            "B-1;vessel;gas;1;1;10;50;none;no;05.2019\r\n"
                            "B-2;vessel;gas;1;1;10;50;none;yes;05.2019;24;05.2024;04.2024"));
    }

    // A line's answers replaced by those of a calculation: exactly the cells whose answer changed,
    // each other cell byte for byte, and undone to the same bytes.
    void angabenErsetzen_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("antworten");
        QTest::addColumn<QByteArray>("neueZeile");
        QTest::addColumn<int>("geaendert");
        const QStringList b1 = {u"kind=vessel"_s, u"state=gas"_s, u"group=1"_s,     u"betrsichv-group=1"_s,
                                u"unstable=no"_s, u"volume=50"_s, u"special=none"_s};
        // Category IV now; the unstable-gas answer the flow no longer asks stays in its cell.
        QTest::newRow("PS raised") << u"B-1"_s << (b1 + QStringList{u"ps=25"_s})
                                   << QByteArray("B-1;vessel;gas;1;1;no;25;50;;none;;yes;2019-05;2026-12;24")
                                   << 1;
        QTest::newRow("the same answers, written otherwise")
            << u"B-1"_s << (b1 + QStringList{u"ps=10"_s})
            << QByteArray("B-1;vessel;gas;1;1;no;10,0;50;;none;;yes;2019-05;2026-12;24") << 0;
        QTest::newRow("P_B given") << u"B-1"_s << (b1 + QStringList{u"ps=10"_s, u"pb=6.5"_s})
                                   << QByteArray(
                                          "B-1;vessel;gas;1;1;no;10,0;50;6.5;none;;yes;2019-05;2026-12;24")
                                   << 1;
        // Propane gives gas, fluid group 1 and BetrSichV group 1: those cells stay empty.
        QTest::newRow("answers the fluid gives")
            << u"B-2"_s
            << QStringList{u"kind=vessel"_s, u"state=gas"_s, u"group=1"_s,   u"betrsichv-group=1"_s,
                           u"unstable=no"_s, u"ps=20"_s,     u"volume=50"_s, u"special=none"_s}
            << QByteArray("B-2;Vessel;;;;;20;50;;none;propane;yes;2019-05;2026-12;24") << 1;
        QTest::newRow("P_B taken away")
            << u"B-3"_s
            << QStringList{u"kind=vessel"_s, u"state=gas"_s, u"group=2"_s,     u"betrsichv-group=2"_s,
                           u"ps=10"_s,       u"volume=50"_s, u"special=none"_s}
            << QByteArray("B-3;vessel;gas;2;2;;10;50;;none;;yes;2019-05;2026-12;24") << 1;
        // P_B 8 bar above the new PS: emptied, as the calculation has none.
        QTest::newRow("fluid group and PS")
            << u"B-3"_s
            << QStringList{u"kind=vessel"_s,  u"state=gas"_s, u"group=1"_s,   u"betrsichv-group=1"_s,
                           u"unstable=yes"_s, u"ps=4"_s,      u"volume=50"_s, u"special=none"_s}
            << QByteArray("B-3;vessel;gas;1;1;yes;4;50;;none;;yes;2019-05;2026-12;24") << 5;
    }
    void angabenErsetzen() {
        QFETCH(QString, id);
        QFETCH(QStringList, antworten);
        QFETCH(QByteArray, neueZeile);
        QFETCH(int, geaendert);
        auto d = RegisterDokument::lesen(kAntwortRegister);
        QVERIFY(d);
        const int index = d->mitId(id).value(0);
        QList<RegisterDokument::Schritt> schritte;
        const auto e = PruefungErfassen::angabenErsetzen(*d, index, zellenDerKalkulation(antworten),
                                                         {dezember2026, 3}, &schritte);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        QCOMPARE(e.geaendert, geaendert);
        QList<QByteArray> zeilen = kAntwortRegister.split('\n');
        zeilen[index] = neueZeile + "\r";
        QCOMPARE(d->bytes(), zeilen.join('\n'));
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), kAntwortRegister);
    }

    // A fluid chosen for the calculation replaces the line's; answers the new fluid gives stay in
    // their empty cells, an explicit answer that differs is written.
    void angabenMitFluid() {
        auto d = RegisterDokument::lesen(kAntwortRegister);
        QVERIFY(d);
        auto zellen =
            zellenDerKalkulation({u"kind=vessel"_s, u"state=gas"_s, u"group=2"_s, u"betrsichv-group=2"_s,
                                  u"ps=16"_s, u"volume=50"_s, u"special=none"_s});
        zellen.append({u"fluid"_s, u"nitrogen"_s});
        const auto e = PruefungErfassen::angabenErsetzen(*d, 2, zellen, {dezember2026, 3});
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        QCOMPARE(e.geaendert, 1);
        QVERIFY(d->bytes().contains("\r\nB-2;Vessel;;;;;16;50;;none;nitrogen;yes;2019-05;2026-12;24\r\n"));
        // Propane again, with a BetrSichV group the user chose against the list: written out.
        zellen = zellenDerKalkulation({u"kind=vessel"_s, u"state=gas"_s, u"group=1"_s, u"betrsichv-group=2"_s,
                                       u"ps=16"_s, u"volume=50"_s, u"special=none"_s});
        zellen.append({u"fluid"_s, u"Propane"_s});
        const auto f = PruefungErfassen::angabenErsetzen(*d, 2, zellen, {dezember2026, 3});
        QVERIFY2(f.fehler.isEmpty(), qPrintable(f.fehler.registerText()));
        QVERIFY(d->bytes().contains("\r\nB-2;Vessel;;;2;;16;50;;none;Propane;yes;2019-05;2026-12;24\r\n"));
    }

    // A line is checked with its dates: an own external interval of 60 months refuses a PS that
    // raises the item to category IV (the notified body, at most every 24 months), with nothing
    // changed. The dates entered for the calculation go with its answers where they differ from the
    // line's, months in the register's form, and are checked together with them: the interval
    // shortened to 24 lets the raised PS through.
    void angabenMitTerminen() {
        const QByteArray datei = "id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned;"
                                 "due-external;interval-external\r\n"
                                 "B-1;vessel;gas;1;1;10;50;none;yes;05.2019;12.2026;60\r\n";
        auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        const auto zellen =
            zellenDerKalkulation({u"kind=vessel"_s, u"state=gas"_s, u"group=1"_s, u"betrsichv-group=1"_s,
                                  u"unstable=no"_s, u"ps=25"_s, u"volume=50"_s, u"special=none"_s});
        const auto ohne = PruefungErfassen::angabenErsetzen(*d, 1, zellen, {dezember2026, 3});
        QVERIFY2(ohne.fehler.registerText().startsWith(u"line 2: "_s) &&
                     ohne.fehler.registerText().contains(u"60"_s),
                 qPrintable(ohne.fehler.registerText()));
        QCOMPARE(ohne.geaendert, 0);
        QCOMPARE(d->bytes(), datei);
        // A calculation that does not classify is refused too.
        const auto ohnePS = PruefungErfassen::angabenErsetzen(
            *d, 1, {{u"kind"_s, u"vessel"_s}, {u"state"_s, u"gas"_s}, {u"group"_s, u"1"_s}},
            {dezember2026, 3});
        QVERIFY2(ohnePS.fehler.befehlszeilenText().contains(u"give --ps"_s),
                 qPrintable(ohnePS.fehler.befehlszeilenText()));
        QCOMPARE(d->bytes(), datei);

        PruefungErfassen::Termine termine;
        termine.bisher.inBetrieb = u"05.2019"_s;
        termine.bisher.beheizt = true;
        termine.bisher.je[1].faellig = u"12.2026"_s;
        termine.bisher.je[1].intervall = u"60"_s;
        termine.neu = termine.bisher;
        termine.neu.inBetrieb = u"2019-05"_s; // the same month, typed otherwise: not written
        termine.neu.je[1].durchgefuehrt = u"2026-11"_s;
        termine.neu.je[1].intervall = u"24"_s;
        QList<RegisterDokument::Schritt> schritte;
        const auto e =
            PruefungErfassen::angabenErsetzen(*d, 1, zellen, {dezember2026, 3}, &schritte, termine);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        QCOMPARE(e.geaendert, 3);
        QCOMPARE(d->bytes(), QByteArray("id;kind;state;group;betrsichv-group;ps;volume;special;heated;"
                                        "commissioned;due-external;interval-external;done-external\r\n"
                                        "B-1;vessel;gas;1;1;25;50;none;yes;05.2019;12.2026;24;11.2026\r\n"));
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), datei);
    }

    // A month on the dates screen that is the month the line's cell already holds, in whatever form
    // ("05.2019" for a cell "15.05.2019"), leaves the cell as it is, byte for byte; another month is
    // written in the cell's form.
    void termineImSelbenMonat_data() {
        QTest::addColumn<int>("feld"); // 0 commissioned, 1 due-external
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("zelle"); // the cell afterwards
        QTest::addColumn<int>("geaendert");
        QTest::newRow("commissioned, same month as month") << 0 << u"05.2019"_s << u"15.05.2019"_s << 0;
        QTest::newRow("commissioned, same month, other day") << 0 << u"2019-05-31"_s << u"15.05.2019"_s << 0;
        QTest::newRow("commissioned, next month") << 0 << u"06.2019"_s << u"01.06.2019"_s << 1;
        QTest::newRow("due-external, same month as month") << 1 << u"2026-12"_s << u"15.12.2026"_s << 0;
        QTest::newRow("due-external, next month") << 1 << u"01.2027"_s << u"01.01.2027"_s << 1;
    }
    void termineImSelbenMonat() {
        QFETCH(int, feld);
        QFETCH(QString, eingabe);
        QFETCH(QString, zelle);
        QFETCH(int, geaendert);
        const QByteArray datei = "id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned;"
                                 "due-external;interval-external\r\n"
                                 "B-1;vessel;gas;1;1;10;50;none;yes;15.05.2019;15.12.2026;60\r\n";
        auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        const auto zellen =
            zellenDerKalkulation({u"kind=vessel"_s, u"state=gas"_s, u"group=1"_s, u"betrsichv-group=1"_s,
                                  u"unstable=no"_s, u"ps=10"_s, u"volume=50"_s, u"special=none"_s});
        PruefungErfassen::Termine termine;
        termine.bisher.inBetrieb = u"15.05.2019"_s;
        termine.bisher.beheizt = true;
        termine.bisher.je[1].faellig = u"15.12.2026"_s;
        termine.bisher.je[1].intervall = u"60"_s;
        termine.neu = termine.bisher;
        QString& neu = feld == 0 ? termine.neu.inBetrieb : termine.neu.je[1].faellig;
        const QString alt = neu;
        neu = eingabe;
        const auto e = PruefungErfassen::angabenErsetzen(*d, 1, zellen, {dezember2026, 3}, nullptr, termine);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler.registerText()));
        QCOMPARE(e.geaendert, geaendert);
        QByteArray erwartet = datei;
        erwartet.replace(";" + alt.toLatin1() + ";", ";" + zelle.toLatin1() + ";");
        QCOMPARE(d->bytes(), erwartet);
    }

    void verweigert_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("erledigt");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("kind the item has not") << u"B-101 Air receiver"_s << u"external"_s << ym(2026, 11)
                                               << u"has no recurring external examination"_s;
        QTest::newRow("after this month")
            << u"B-101 Air receiver"_s << u"internal"_s << ym(2027, 1) << u"after the current month"_s;
    }
    void verweigert() {
        QFETCH(QString, id);
        QFETCH(QString, art);
        QFETCH(int, erledigt);
        QFETCH(QString, meldung);
        const QByteArray datei = beispiel();
        auto d = RegisterDokument::lesen(datei);
        const auto e = PruefungErfassen::erfassen(
            *d, {d->mitId(id).value(0), *PruefungErfassen::pruefungVon(art), erledigt, std::nullopt, {}},
            {dezember2026, 3}, dezember2026);
        QVERIFY2(e.fehler.registerText().contains(meldung), qPrintable(e.fehler.registerText()));
        QCOMPARE(d->bytes(), datei);
    }

    void monatImStil_data() {
        QTest::addColumn<QString>("vorbild");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << QString() << u"2026-03"_s;
        QTest::newRow("iso") << u"2024-05"_s << u"2026-03"_s;
        QTest::newRow("dot") << u"5.2024"_s << u"03.2026"_s;
        QTest::newRow("slash") << u"05/2024"_s << u"03/2026"_s;
        QTest::newRow("day dot") << u"15.05.2024"_s << u"01.03.2026"_s;
        QTest::newRow("iso day") << u"2024-05-15"_s << u"2026-03-01"_s;
    }
    void monatImStil() {
        QFETCH(QString, vorbild);
        QFETCH(QString, text);
        QCOMPARE(PruefungErfassen::monatImStil(ym(2026, 3), vorbild), text);
    }
};

QTEST_GUILESS_MAIN(TestPruefungErfassen)
#include "tst_pruefung_erfassen.moc"
