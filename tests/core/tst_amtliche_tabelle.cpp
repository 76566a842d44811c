#include <QTest>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "planner/pruefplan.h"

using namespace Qt::StringLiterals;

// Whole classifications, as the command line runs them, against the rows of BetrSichV Annex 2
// Section 4, Tables 1 to 12. The expected examiners and intervals are those of the cited row, written
// out in months (1 = qualified person, 2 = ZÜS; 0 = no such examination; 99 = only on the occasion
// the remark names).
namespace {

using Optionen = QList<QPair<QString, QString>>;

GeraetAnfrage anfrage(const Optionen& optionen) {
    GeraetAnfrage a;
    for (const auto& [name, wert] : optionen) {
        const Meldung fehler = setzeAngabe(a, name, wert);
        if (!fehler.isEmpty())
            qFatal("%s", qPrintable(fehler.befehlszeilenText()));
    }
    return a;
}

// Gas of fluid group 2 in a vessel (Table 4), with PS, V and the Table 12 item.
Optionen g2(const QString& ps, const QString& volumen, const QString& besonders, const QString& sub = {}) {
    Optionen o = {{u"kind"_s, u"vessel"_s},       {u"state"_s, u"gas"_s}, {u"group"_s, u"2"_s},
                  {u"betrsichv-group"_s, u"2"_s}, {u"ps"_s, ps},          {u"volume"_s, volumen},
                  {u"special"_s, besonders}};
    if (!sub.isEmpty())
        o.append({u"sub"_s, sub});
    return o;
}

// Gas of fluid group 1 in a vessel (Table 3).
Optionen g1(const QString& ps, const QString& volumen, const QString& besonders, const QString& sub = {}) {
    Optionen o = {{u"kind"_s, u"vessel"_s},       {u"state"_s, u"gas"_s},   {u"group"_s, u"1"_s},
                  {u"betrsichv-group"_s, u"1"_s}, {u"unstable"_s, u"no"_s}, {u"ps"_s, ps},
                  {u"volume"_s, volumen},         {u"special"_s, besonders}};
    if (!sub.isEmpty())
        o.append({u"sub"_s, sub});
    return o;
}

// Piping for a flammable gas of fluid group 1 (Table 8), PS 40 bar and DN 100: category II and, with
// PS·DN 4000 > 2000, ZÜS for everything.
Optionen rohr(const QString& besonders, const QString& sub) {
    return {{u"kind"_s, u"piping"_s},  {u"state"_s, u"gas"_s},
            {u"group"_s, u"1"_s},      {u"betrsichv-group"_s, u"1"_s},
            {u"gas-hazard"_s, u"0"_s}, {u"unstable"_s, u"no"_s},
            {u"ps"_s, u"40"_s},        {u"dn"_s, u"100"_s},
            {u"special"_s, besonders}, {u"sub"_s, sub}};
}

struct Erwartet {
    qint64 pA, pD, wap, waep, wip, wfp;
};

const Pruefplan::Lauf juni2026{Pruefplan::monat(2026, 6), 3};

} // namespace

Q_DECLARE_METATYPE(Optionen)
Q_DECLARE_METATYPE(Erwartet)

class TestAmtlicheTabelle : public QObject {
    Q_OBJECT

private slots:
    void pruefungen_data() {
        QTest::addColumn<Optionen>("optionen");
        QTest::addColumn<Erwartet>("erwartet");
        // 7.9, rows 45 and 46: with a ZÜS external examination and strength test every 5 years, with a
        // qualified person every 10 years; no internal examination. PS·V 8000 is Table 4 row 5 (ZÜS/ZÜS),
        // PS·V 300 row 3 (ZÜS before commissioning, bP recurring).
        QTest::newRow("7.9 ZUES") << g2(u"16"_s, u"500"_s, u"7.9"_s) << Erwartet{2, 2, 120, 60, 0, 60};
        QTest::newRow("7.9 bP") << g2(u"2"_s, u"150"_s, u"7.9"_s) << Erwartet{2, 1, 120, 120, 0, 120};
        // 7.22, row 143: the parts go to the ZÜS when V > 1 and PS·V > 200 (PS 2, V 300: 600), otherwise
        // to a qualified person (PS 1, V 150: 150); the plant follows Table 4 (row 3: ZÜS, row 1: bP);
        // plant every 5 years, internal and strength examinations waived by footnote 2.
        QTest::newRow("7.22 PSV 600") << g2(u"2"_s, u"300"_s, u"7.22"_s) << Erwartet{2, 2, 60, 0, 99, 99};
        QTest::newRow("7.22 PSV 150") << g2(u"1"_s, u"150"_s, u"7.22"_s) << Erwartet{1, 1, 60, 0, 99, 99};
        // 7.26, row 164: only the examination before commissioning is "nur erstmalig"; the recurring ones
        // follow Tables 3 to 6 and Nos. 5.8 and 5.9: plant 10 years, and by Table 1 row 2 a ZÜS examines
        // externally every 2 years, internally every 5 and the strength every 10.
        QTest::newRow("7.26") << g2(u"16"_s, u"500"_s, u"7.26"_s) << Erwartet{2, 2, 120, 24, 60, 120};
        // 7.25 and 7.27, rows 157 to 171: "Die Prüffristen ergeben sich aus Nr. 5.8 und Nr. 5.9": Table 1
        // row 4, piping by a ZÜS: external every 5 years; a vessel by a qualified person at most 10 years.
        QTest::newRow("7.25 a) piping") << rohr(u"7.25"_s, u"a"_s) << Erwartet{2, 2, 120, 60, 0, 60};
        QTest::newRow("7.25 b) vessel ZUES")
            << g2(u"16"_s, u"500"_s, u"7.25"_s, u"b"_s) << Erwartet{2, 2, 120, 24, 60, 120};
        QTest::newRow("7.27 a) vessel bP")
            << g1(u"10"_s, u"50"_s, u"7.27"_s, u"a"_s) << Erwartet{2, 1, 120, 120, 120, 120};
        QTest::newRow("7.27 c) vessel ZUES")
            << g2(u"16"_s, u"500"_s, u"7.27"_s, u"c"_s) << Erwartet{2, 2, 60, 24, 60, 120};
        // 7.11 c), rows 63 and 64: the internal examination and the strength test have no interval of
        // their own; footnote 2 waives them only while the interspace check is in place, so Table 1
        // row 2 stands: 5 and 10 years by a ZÜS.
        QTest::newRow("7.11 c) ZUES")
            << g2(u"16"_s, u"500"_s, u"7.11"_s, u"c"_s) << Erwartet{2, 2, 120, 24, 60, 120};
        // 7.11 d), rows 67 and 68: lined piping, external by a ZÜS every 5 years, no internal
        // examination, a strength test after repairs (footnote 1).
        QTest::newRow("7.11 d) piping") << rohr(u"7.11"_s, u"d"_s) << Erwartet{2, 2, 120, 60, 0, 99};
        // 7.3 c), rows 12 and 13: plant by a qualified person every year with a hazardous heat-transfer
        // medium (footnote 1), otherwise every 10 years; the answer decides, the fluid group only
        // presets it.
        auto mitMedium = [](Optionen o, const QString& antwort) {
            o.append({u"hazardous-medium"_s, antwort});
            return o;
        };
        QTest::newRow("7.3 c) group 2 hazardous")
            << mitMedium(g2(u"16"_s, u"500"_s, u"7.3"_s, u"c"_s), u"yes"_s)
            << Erwartet{1, 1, 12, 0, 120, 120};
        QTest::newRow("7.3 c) group 2 preset")
            << g2(u"16"_s, u"500"_s, u"7.3"_s, u"c"_s) << Erwartet{1, 1, 120, 0, 120, 120};
        QTest::newRow("7.3 c) group 1 not hazardous")
            << mitMedium(g1(u"10"_s, u"50"_s, u"7.3"_s, u"c"_s), u"no"_s) << Erwartet{1, 1, 120, 0, 120, 120};
        QTest::newRow("7.3 c) group 1 preset")
            << g1(u"10"_s, u"50"_s, u"7.3"_s, u"c"_s) << Erwartet{1, 1, 12, 0, 120, 120};
        // 7.2 a), rows 5 and 6: BetrSichV fluid group 1, the plant "wenn bP 10 Jahre" by its recurring
        // examiner: Table 3 row 4 gives bP for Nr. 5 (PS 10, V 50).
        QTest::newRow("7.2 a) bP") << g1(u"10"_s, u"50"_s, u"7.2"_s) << Erwartet{2, 1, 120, 0, 99, 99};
        QTest::newRow("7.2 a) ZUES") << g1(u"10"_s, u"500"_s, u"7.2"_s) << Erwartet{2, 2, 60, 0, 99, 99};
        // Piping asks no BetrSichV fluid group: a) and b) by the tables rows 4 to 8 name (a: 3, 5, 8, 10;
        // b: 4, 6, 9, 11), whatever the directive's group.
        QTest::newRow("7.2 a) Zeile 5, Tab. 8, DGRL-Fluidgruppe 2: wenn ZÜS 5 Jahre")
            << Optionen{{u"kind"_s, u"piping"_s},  {u"state"_s, u"gas"_s}, {u"group"_s, u"2"_s},
                        {u"gas-hazard"_s, u"0"_s}, {u"ps"_s, u"40"_s},     {u"dn"_s, u"100"_s},
                        {u"special"_s, u"7.2"_s}}
            << Erwartet{2, 2, 60, 0, 0, 99};
        QTest::newRow("7.2 b) Zeile 8, Tab. 9, DGRL-Fluidgruppe 1: 10 Jahre")
            << Optionen{{u"kind"_s, u"piping"_s}, {u"state"_s, u"gas"_s},    {u"group"_s, u"1"_s},
                        {u"unstable"_s, u"no"_s}, {u"gas-hazard"_s, u"1"_s}, {u"ps"_s, u"40"_s},
                        {u"dn"_s, u"100"_s},      {u"special"_s, u"7.2"_s}}
            << Erwartet{2, 2, 120, 0, 0, 99};
        QTest::newRow("7.2 b) Zeile 8, Tab. 11, DGRL-Fluidgruppe 1: 10 Jahre")
            << Optionen{{u"kind"_s, u"piping"_s},     {u"state"_s, u"liquid"_s}, {u"group"_s, u"1"_s},
                        {u"liquid-hazard"_s, u"1"_s}, {u"ps"_s, u"40"_s},        {u"dn"_s, u"250"_s},
                        {u"special"_s, u"7.2"_s}}
            << Erwartet{2, 2, 120, 0, 0, 99};
        // 7.4 a), rows 16 to 18: the examiners of Table 4 (row 2: V > 200, 0.5 < PS ≤ 1: bP/bP), not
        // those of Table 2; no external examination, internal and strength by a qualified person 10 years.
        QTest::newRow("7.4 a) Table 4 row 2") << Optionen{{u"kind"_s, u"overheating"_s},
                                                          {u"ps"_s, u"0.6"_s},
                                                          {u"volume"_s, u"1500"_s},
                                                          {u"special"_s, u"7.4"_s},
                                                          {u"sub"_s, u"a"_s}}
                                              << Erwartet{1, 1, 120, 0, 120, 120};
        // 7.10, row 50: internal by a ZÜS every 5 years, the strength test every 10; no plant and no
        // external examination.
        QTest::newRow("7.10 ZUES") << g2(u"16"_s, u"500"_s, u"7.10"_s) << Erwartet{2, 2, 0, 0, 60, 120};
        // 7.19, rows 127 to 130: PS·V 300: before commissioning a ZÜS (> 100), recurring a qualified
        // person (≤ 500): external, internal and strength test 10 years.
        QTest::newRow("7.19 PSV 300")
            << g2(u"3"_s, u"100"_s, u"7.19"_s) << Erwartet{2, 1, 120, 120, 120, 120};
        // 7.8 a), rows 39 and 40, footnote 1: the strength test only on the occasions it names.
        QTest::newRow("7.8 a) ZUES") << g2(u"16"_s, u"500"_s, u"7.8"_s, u"a"_s)
                                     << Erwartet{2, 2, 120, 0, 120, 99};
    }

    // Tables 3 and 4 name the examiner of the Nr. 4 examinations and of the Nr. 5 ones; the recurring
    // plant examination goes to the Nr. 5 examiner. Table 12 rows that name the plant's own examiner
    // (7.5: ZÜS) keep it.
    void anlagenpruefungWiederkehrend_data() {
        QTest::addColumn<Optionen>("optionen");
        QTest::addColumn<qint64>("nr4");
        QTest::addColumn<qint64>("nr5");
        QTest::addColumn<QString>("planPruefer");
        QTest::newRow("Table 3 row 4")
            << g1(u"10"_s, u"50"_s, u"none"_s) << qint64(2) << qint64(1) << u"bP"_s;
        QTest::newRow("Table 3 row 6")
            << g1(u"10"_s, u"500"_s, u"none"_s) << qint64(2) << qint64(2) << u"ZÜS"_s;
        QTest::newRow("Table 4 row 1")
            << g2(u"1"_s, u"150"_s, u"none"_s) << qint64(1) << qint64(1) << u"bP"_s;
        QTest::newRow("7.19 PSV 300") << g2(u"3"_s, u"100"_s, u"7.19"_s) << qint64(2) << qint64(1) << u"bP"_s;
        // 7.22, row 143: the parts by a ZÜS above PS·V 200 (V > 1), so by Nr. 6 Satz 3 the plant too.
        QTest::newRow("7.22 Zeile 143-144 PSV 600: Anlagenteile ZÜS, Nr. 6 Satz 3")
            << g2(u"2"_s, u"300"_s, u"7.22"_s) << qint64(2) << qint64(2) << u"ZÜS"_s;
        QTest::newRow("7.22 Zeile 143/145 PSV 200: Anlagenteile bP")
            << g2(u"2"_s, u"100"_s, u"7.22"_s) << qint64(1) << qint64(1) << u"bP"_s;
        QTest::newRow("7.5 piping") << rohr(u"7.5"_s, QString()) << qint64(2) << qint64(2) << u"ZÜS"_s;
    }
    void anlagenpruefungWiederkehrend() {
        QFETCH(Optionen, optionen);
        QFETCH(qint64, nr4);
        QFETCH(qint64, nr5);
        QFETCH(QString, planPruefer);
        optionen.append({u"commissioned"_s, u"2026-05"_s});
        optionen.append({u"heated"_s, u"yes"_s});
        const Klassifizierung k = klassifiziere(anfrage(optionen), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.prueferAnlage, nr4);
        QCOMPARE(k.st.prueferAnlageWiederkehrend, nr5);
        QVERIFY(!k.pruefplan.isEmpty());
        QCOMPARE(k.pruefplan.first().pruefung, Pruefplan::Pruefung::anlage);
        QCOMPARE(Pruefplan::code(k.pruefplan.first().pruefer), planPruefer);
    }

    // Where the two differ, the plant row names both, with the condition of Nr. 6 Satz 3.
    void anlagenzeileMitZweiPruefern_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("de")
            << u"de"_s
            << u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen "
               u"auf dieses Druckgerät: \nZÜS vor Inbetriebnahme und nach prüfpflichtigen "
               u"Änderungen\nbefähigte Person wiederkehrend, Frist: max. 120 Monate (wenn alle "
               u"Anlagenteile der Druckanlage wiederkehrend von einer befähigten Person geprüft "
               u"werden dürfen, Anhang 2 Abschnitt 4 Nr. 6 Satz 3 BetrSichV) "_s;
        QTest::newRow("en")
            << u"en"_s
            << u"The pressure device with the highest classification in the system is relevant - "
               u"related to this pressure device: \nZUES before initial operation and after "
               u"changes that require examination\nspecially qualified person recurring, deadline: "
               u"max 120 months (if a specially qualified person may examine all parts of the "
               u"pressure system recurringly, Annex 2 Section 4 No. 6 sentence 3 BetrSichV) "_s;
    }
    void anlagenzeileMitZweiPruefern() {
        QFETCH(QString, lang);
        QFETCH(QString, zeile);
        Optionen o = g1(u"10"_s, u"50"_s, u"none"_s);
        o.append({u"lang"_s, lang});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QString gefunden;
        for (const AusgabeZeile& z : k.zeilen)
            if (z.bezeichnung == (lang == u"de"_s ? u"Anlagenprüfung"_s : u"plant examination"_s))
                gefunden = z.wert;
        QCOMPARE(gefunden, zeile);
    }

    // Table 12 rows that waive the recurring plant examination ("entfällt") keep the examination before
    // commissioning and after changes requiring examination with the Nr. 4 examiner of Tables 3 and 4;
    // the plant row names it, and the plan holds no recurring plant examination.
    void anlagenzeileNurVorInbetriebnahme_data() {
        QTest::addColumn<Optionen>("optionen");
        QTest::addColumn<qint64>("nr4");
        QTest::addColumn<qint64>("nr5");
        QTest::addColumn<QString>("zeile");
        const QString zues = u"ZÜS vor Inbetriebnahme und nach prüfpflichtigen Änderungen\n"
                             u"wiederkehrende Prüfung der Druckanlage: entfällt "_s;
        const QString bp = u"befähigte Person vor Inbetriebnahme und nach prüfpflichtigen Änderungen\n"
                           u"wiederkehrende Prüfung der Druckanlage: entfällt "_s;
        // Table 4 row 5 (PS 16, V 500): ZÜS; Table 4 row 1 (PS 1, V 150): bP.
        QTest::newRow("7.7 b) Zeile 36: Nr. 4 Tab. 4 ZÜS, Nr. 5 entfällt")
            << g2(u"16"_s, u"500"_s, u"7.7"_s, u"b"_s) << qint64(2) << qint64(0) << zues;
        QTest::newRow("7.7 b) Zeile 36: Nr. 4 Tab. 4 bP, Nr. 5 entfällt")
            << g2(u"1"_s, u"150"_s, u"7.7"_s, u"b"_s) << qint64(1) << qint64(0) << bp;
        QTest::newRow("7.13 a) Zeile 76-77: Nr. 4 Tab. 4 ZÜS")
            << g2(u"16"_s, u"500"_s, u"7.13"_s, u"a"_s) << qint64(2) << qint64(2) << zues;
        QTest::newRow("7.13 a) Zeile 76-78: Nr. 4 Tab. 4 bP")
            << g2(u"1"_s, u"150"_s, u"7.13"_s, u"a"_s) << qint64(1) << qint64(1) << bp;
        QTest::newRow("7.13 b) Zeile 80-81: Nr. 4 Tab. 4 ZÜS")
            << g2(u"16"_s, u"500"_s, u"7.13"_s, u"b"_s) << qint64(2) << qint64(2) << zues;
        QTest::newRow("7.24 b) Zeile 154-155: PS 16 > 1, ZÜS")
            << g2(u"16"_s, u"500"_s, u"7.24"_s, u"b"_s) << qint64(2) << qint64(2) << zues;
        QTest::newRow("7.10 Zeile 49-50: Nr. 4 Tab. 4 ZÜS, Fußnote 1")
            << g2(u"16"_s, u"500"_s, u"7.10"_s) << qint64(2) << qint64(2)
            << zues + u"- erstmalige Prüfung entfällt bei Baugruppen nach 2014/68/EU"_s;
    }
    void anlagenzeileNurVorInbetriebnahme() {
        QFETCH(Optionen, optionen);
        QFETCH(qint64, nr4);
        QFETCH(qint64, nr5);
        QFETCH(QString, zeile);
        optionen.append({u"commissioned"_s, u"2026-05"_s});
        const Klassifizierung k = klassifiziere(anfrage(optionen), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.prueferAnlage, nr4);
        QCOMPARE(k.st.prueferDruckgeraet, nr5);
        QCOMPARE(k.st.fristWap, qint64(0));
        QString gefunden;
        for (const AusgabeZeile& z : k.zeilen)
            if (z.bezeichnung == u"Anlagenprüfung"_s)
                gefunden = z.wert;
        QCOMPARE(gefunden, u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen "
                           u"auf dieses Druckgerät: \n"_s +
                               zeile);
        for (const auto& termin : k.pruefplan)
            QVERIFY(termin.pruefung != Pruefplan::Pruefung::anlage);
        if (nr5 == 0)
            QVERIFY(k.pruefplan.isEmpty());
    }

    // 7.2 piping: the reasoning names the table that decided between a) and b), in both languages.
    void kaelteanlageRohrleitungBegruendung_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("schritt");
        QTest::newRow("de, Zeile 4-6")
            << u"de"_s
            << u"Tabelle 8 gehört zu Buchstabe a (Fluidgruppe 1 nach Nr. 2.3 Buchstabe b, Zeilen 4 bis 6)"_s;
        QTest::newRow("en, Zeile 4-6")
            << u"en"_s
            << u"Table 8 belongs to letter a (fluid group 1 under No. 2.3 letter b, rows 4 to 6)"_s;
    }
    void kaelteanlageRohrleitungBegruendung() {
        QFETCH(QString, lang);
        QFETCH(QString, schritt);
        const Optionen o = {{u"kind"_s, u"piping"_s},  {u"state"_s, u"gas"_s}, {u"group"_s, u"2"_s},
                            {u"gas-hazard"_s, u"0"_s}, {u"ps"_s, u"40"_s},     {u"dn"_s, u"100"_s},
                            {u"special"_s, u"7.2"_s},  {u"lang"_s, lang}};
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, true);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QStringList liste = k.st.begruendung.texte(k.st.sprache, true);
        QVERIFY2(!liste.isEmpty() && liste.last().endsWith(schritt), qPrintable(liste.join(u'\n')));
    }

    // 7.22 (PS 2, V 300): the reasoning says why the plant goes to the ZÜS, and the plant row names one
    // examiner for both.
    void weinpresseAnlagenpruefer_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("schritt");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("de, Zeile 143")
            << u"de"_s
            << u"wiederkehrende Prüfung der Druckanlage befähigte Person → ZÜS: Prüfer der Anlagenteile nach "
               u"Zeile 143: ZÜS (Nr. 6 Satz 3)"_s
            << u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen auf dieses "
               u"Druckgerät: \nZÜS\nvor Inbetriebnahme und prüfpflichtigen Änderungen sowie wiederkehrend "
               u"Frist: max. 60 Monate "_s;
        QTest::newRow("en, Zeile 143")
            << u"en"_s
            << u"recurring plant examination specially qualified person → ZUES: examiner of the parts by row "
               u"143: ZUES (No. 6 sentence 3)"_s
            << u"The pressure device with the highest classification in the system is relevant - related to "
               u"this pressure device: \nZUES\ndeadline: before initial operation and changes that require "
               u"examination, as well as recurring  max 60 months "_s;
    }
    void weinpresseAnlagenpruefer() {
        QFETCH(QString, lang);
        QFETCH(QString, schritt);
        QFETCH(QString, zeile);
        Optionen o = g2(u"2"_s, u"300"_s, u"7.22"_s);
        o.append({u"lang"_s, lang});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, true);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QStringList liste = k.st.begruendung.texte(k.st.sprache, true);
        QVERIFY2(!liste.isEmpty() && liste.last().endsWith(schritt), qPrintable(liste.join(u'\n')));
        QString gefunden;
        for (const AusgabeZeile& z : k.zeilen)
            if (z.bezeichnung == (lang == u"de"_s ? u"Anlagenprüfung"_s : u"plant examination"_s))
                gefunden = z.wert;
        QCOMPARE(gefunden, zeile);
    }

    // 7.14 c) footnote 1, 7.14 g) footnote 1 and 7.15 footnote 1: unheated vessels are examined
    // externally only for flammable gases; fluid group 2 under BetrSichV holds none (Nr. 2.3 b bb).
    // 7.14 c) footnote 1 b): heated vessels every two years by a ZÜS, whatever the gas.
    void aeussereNurEntzuendbareGase_data() {
        QTest::addColumn<Optionen>("optionen");
        QTest::addColumn<qint64>("waep");
        QTest::addColumn<QString>("bemerkung");
        QTest::addColumn<QString>("planPruefer"); // empty: no external examination planned
        const QString c2De = u" - nur beheizte Druckbehälter: ZÜS; unbeheizt entfällt (Fluidgruppe 2 nach "_s
                             u"BetrSichV: keine entzündbaren Gase)"_s;
        const QString entfaelltDe = u" entfällt (Fluidgruppe 2 nach BetrSichV: keine entzündbaren Gase)"_s;
        const auto mit = [](Optionen o, const QString& beheizt, const QString& lang = u"de"_s) {
            o.append({u"heated"_s, beheizt});
            o.append({u"lang"_s, lang});
            return o;
        };
        QTest::newRow("7.14 c) Zeile 88-90 Fußnote 1 a), BetrSichV-Gruppe 2, unbeheizt: entfällt")
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"c"_s), u"no"_s) << qint64(224) << c2De << QString();
        QTest::newRow("7.14 c) Zeile 88-90 Fußnote 1 b), BetrSichV-Gruppe 2, beheizt: ZÜS 2 Jahre")
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"c"_s), u"yes"_s) << qint64(224) << c2De << u"ZÜS"_s;
        QTest::newRow("7.14 c) Zeile 88-90, BetrSichV-Gruppe 2, englisch")
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"c"_s), u"no"_s, u"en"_s) << qint64(224)
            << u" - only heated pressure vessels: ZUES; unheated not required (fluid group 2 under "_s
               u"BetrSichV: no flammable gases)"_s
            << QString();
        QTest::newRow("7.14 c) Zeile 88-90 Fußnote 1 a), BetrSichV-Gruppe 1, unbeheizt: bP 2 Jahre")
            << mit(g1(u"10"_s, u"150"_s, u"7.14"_s, u"c"_s), u"no"_s) << qint64(124)
            << u" - beheizter Druckbehälter: ZÜS, sonst: befähigte Person"_s << u"bP"_s;
        QTest::newRow("7.14 g) Zeile 105 Fußnote 1, BetrSichV-Gruppe 2: entfällt")
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"g"_s), u"no"_s) << qint64(0) << entfaelltDe
            << QString();
        QTest::newRow("7.14 g) Zeile 105, BetrSichV-Gruppe 2, englisch")
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"g"_s), u"no"_s, u"en"_s) << qint64(0)
            << u" not required (fluid group 2 under BetrSichV: no flammable gases)"_s << QString();
        QTest::newRow("7.14 g) Zeile 105 Fußnote 1, BetrSichV-Gruppe 1: ZÜS 2 Jahre")
            << mit(g1(u"10"_s, u"150"_s, u"7.14"_s, u"g"_s), u"no"_s) << qint64(224)
            << u"nur bei entzündbaren Gasen"_s << u"ZÜS"_s;
        QTest::newRow("7.15 Zeile 113 Fußnote 1, BetrSichV-Gruppe 2: entfällt")
            << mit(g2(u"10"_s, u"150"_s, u"7.15"_s), u"no"_s) << qint64(0) << entfaelltDe << QString();
        QTest::newRow("7.15 Zeile 113 Fußnote 1, BetrSichV-Gruppe 1: bP 2 Jahre")
            << mit(g1(u"10"_s, u"150"_s, u"7.15"_s), u"no"_s) << qint64(124)
            << u"nur bei entzündbaren Gasen oder Gasgemischen"_s << u"bP"_s;
    }
    void aeussereNurEntzuendbareGase() {
        QFETCH(Optionen, optionen);
        QFETCH(qint64, waep);
        QFETCH(QString, bemerkung);
        QFETCH(QString, planPruefer);
        optionen.append({u"commissioned"_s, u"2026-05"_s});
        const Klassifizierung k = klassifiziere(anfrage(optionen), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.fristWaep, waep);
        QCOMPARE(k.st.bemerkungWaep, bemerkung);
        QString geplant;
        for (const auto& termin : k.pruefplan)
            if (termin.pruefung == Pruefplan::Pruefung::aeussere)
                geplant = Pruefplan::code(termin.pruefer);
        QCOMPARE(geplant, planPruefer);
    }

    // The reasoning says why, with the footnote.
    void aeussereNurEntzuendbareGaseBegruendung_data() {
        QTest::addColumn<QString>("besonders");
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("schritt");
        QTest::newRow("7.14 c) Zeile 90 Fußnote 1")
            << u"7.14"_s << u"c"_s << u"de"_s
            << u"Fluidgruppe 2 nach BetrSichV umfasst keine entzündbaren Gase (Nr. 2.3 Buchstabe b "_s
               u"Doppelbuchstabe bb): äußere Prüfung nur bei beheizten Druckbehältern, durch die ZÜS "_s
               u"(Fußnote 1 zu 7.14 c))"_s;
        QTest::newRow("7.14 c) Zeile 90 Fußnote 1, englisch")
            << u"7.14"_s << u"c"_s << u"en"_s
            << u"fluid group 2 under BetrSichV holds no flammable gases (No. 2.3 letter b double letter "_s
               u"bb): external examination only for heated pressure vessels, by the ZUES (footnote 1 to "_s
               u"7.14 c))"_s;
        QTest::newRow("7.14 g) Zeile 105 Fußnote 1")
            << u"7.14"_s << u"g"_s << u"de"_s
            << u"Fluidgruppe 2 nach BetrSichV umfasst keine entzündbaren Gase (Nr. 2.3 Buchstabe b "_s
               u"Doppelbuchstabe bb): keine äußere Prüfung (Fußnote 1 zu 7.14 g))"_s;
        QTest::newRow("7.15 Zeile 113 Fußnote 1, englisch")
            << u"7.15"_s << QString() << u"en"_s
            << u"fluid group 2 under BetrSichV holds no flammable gases (No. 2.3 letter b double letter "_s
               u"bb): no external examination (footnote 1 to 7.15)"_s;
    }
    void aeussereNurEntzuendbareGaseBegruendung() {
        QFETCH(QString, besonders);
        QFETCH(QString, sub);
        QFETCH(QString, lang);
        QFETCH(QString, schritt);
        Optionen o = g2(u"10"_s, u"150"_s, besonders, sub);
        o.append({u"lang"_s, lang});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, true);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QStringList liste = k.st.begruendung.texte(k.st.sprache, true);
        QVERIFY2(!liste.isEmpty() && liste.last().endsWith(schritt), qPrintable(liste.join(u'\n')));
    }

    // The BetrSichV table follows the BetrSichV fluid group; the category and chart the directive's.
    void tabelleNachBetrSichVGruppe_data() {
        QTest::addColumn<QString>("gruppe");
        QTest::addColumn<QString>("betrSichVGruppe");
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("volumen");
        QTest::addColumn<qint64>("diagramm");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<qint64>("tabelle");
        QTest::addColumn<qint64>("nr4");
        QTest::addColumn<qint64>("nr5");
        // PS 10 bar, V 100 l: chart 3 gives category I; Table 6 (fluid group 2) has no row for
        // PS ≤ 10 bar.
        QTest::newRow("liquid 1 / BetrSichV 2") << u"1"_s << u"2"_s << u"10"_s << u"100"_s << qint64(3)
                                                << qint64(1) << qint64(6) << qint64(0) << qint64(0);
        // PS 20 bar, V 600 l: chart 4 gives category I; Table 5 row for 10 < PS ≤ 500 bar and
        // PS·V > 200 (V > 1): ZÜS before commissioning, bP recurring.
        QTest::newRow("liquid 2 / BetrSichV 1") << u"2"_s << u"1"_s << u"20"_s << u"600"_s << qint64(4)
                                                << qint64(1) << qint64(5) << qint64(2) << qint64(1);
        QTest::newRow("liquid 1 / BetrSichV 1") << u"1"_s << u"1"_s << u"10"_s << u"100"_s << qint64(3)
                                                << qint64(1) << qint64(5) << qint64(1) << qint64(1);
    }
    void tabelleNachBetrSichVGruppe() {
        QFETCH(QString, gruppe);
        QFETCH(QString, betrSichVGruppe);
        QFETCH(QString, ps);
        QFETCH(QString, volumen);
        QFETCH(qint64, diagramm);
        QFETCH(qint64, kategorie);
        QFETCH(qint64, tabelle);
        QFETCH(qint64, nr4);
        QFETCH(qint64, nr5);
        const Optionen o = {{u"kind"_s, u"vessel"_s},
                            {u"state"_s, u"liquid"_s},
                            {u"group"_s, gruppe},
                            {u"betrsichv-group"_s, betrSichVGruppe},
                            {u"ps"_s, ps},
                            {u"volume"_s, volumen},
                            {u"special"_s, u"none"_s}};
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.diagrammNr, diagramm);
        QCOMPARE(k.st.kategorie, kategorie);
        QCOMPARE(k.st.tabelleBetrSichV, tabelle);
        QCOMPARE(k.st.prueferAnlage, nr4);
        QCOMPARE(k.st.prueferDruckgeraet, nr5);
        // No row of the BetrSichV table: the note says that the item still belongs to the plant.
        QCOMPARE(k.notizen.contains(u"weist diesem Druckbehälter keine Prüfzuständigkeit zu"_s), nr4 == 0);
    }

    void pruefungen() {
        QFETCH(Optionen, optionen);
        QFETCH(Erwartet, erwartet);
        const Klassifizierung k = klassifiziere(anfrage(optionen), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.prueferAnlage, erwartet.pA);
        QCOMPARE(k.st.prueferDruckgeraet, erwartet.pD);
        QCOMPARE(k.st.fristWap, erwartet.wap);
        QCOMPARE(k.st.fristWaep, erwartet.waep);
        QCOMPARE(k.st.fristWip, erwartet.wip);
        QCOMPARE(k.st.fristWfp, erwartet.wfp);
    }

    // 7.11 offers its vessel sub-items a) to c) for vessels and d) for piping only.
    void auskleidungNachGeraeteart() {
        const Klassifizierung rohrA = klassifiziere(anfrage(rohr(u"7.11"_s, u"a"_s)), juni2026, false);
        QCOMPARE(rohrA.fehler.befehlszeilenText(),
                 u"--sub a: special pressure equipment 7.11 has the sub-items d"_s);
        const Klassifizierung behaelterD =
            klassifiziere(anfrage(g2(u"16"_s, u"500"_s, u"7.11"_s, u"d"_s)), juni2026, false);
        QCOMPARE(behaelterD.fehler.befehlszeilenText(),
                 u"--sub d: special pressure equipment 7.11 has the sub-items a, b, c"_s);
    }

    // 7.11 c): the remark names the condition under which footnote 2 waives the examinations.
    void zwischenraumBemerkung_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("bemerkung");
        QTest::newRow("de") << u"de"_s
                            << u" - entfällt, solange der Zwischenraum nach einem von der ZÜS geprüften "
                               u"Verfahren auf Dichtheit geprüft und dies in den Prüfaufzeichnungen "
                               u"nachgewiesen wird; siehe Anmerkungen"_s;
        QTest::newRow("en") << u"en"_s
                            << u" - not required while the interspace is checked for tightness by a method "
                               u"examined by the ZUES and the check is recorded in the examination records; "
                               u"see notes"_s;
    }
    void zwischenraumBemerkung() {
        QFETCH(QString, lang);
        QFETCH(QString, bemerkung);
        Optionen o = g2(u"16"_s, u"500"_s, u"7.11"_s, u"c"_s);
        o.append({u"lang"_s, lang});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.bemerkungWip, bemerkung);
        QCOMPARE(k.st.bemerkungWfp, bemerkung);
    }

    // 7.14 c) and d), footnotes 1 and 3: the external examination every two years, by a qualified
    // person for an unheated vessel for flammable gases, by a ZÜS for a heated one (no examiner: none
    // planned).
    void aeussere714NachBeheizung_data() {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("beheizt");
        QTest::addColumn<QString>("pruefer");
        QTest::newRow("c) heated") << u"c"_s << u"yes"_s << u"ZÜS"_s;
        QTest::newRow("c) Zeile 90 Fußnote 1 a) unheated, BetrSichV group 2: no flammable gas")
            << u"c"_s << u"no"_s << QString();
        QTest::newRow("d) heated") << u"d"_s << u"yes"_s << u"ZÜS"_s;
        QTest::newRow("d) unheated") << u"d"_s << u"no"_s << u"bP"_s;
    }
    void aeussere714NachBeheizung() {
        QFETCH(QString, sub);
        QFETCH(QString, beheizt);
        QFETCH(QString, pruefer);
        Optionen o = g2(u"16"_s, u"5000"_s, u"7.14"_s, sub);
        o.append({u"heated"_s, beheizt});
        o.append({u"commissioned"_s, u"2026-01"_s});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        bool gefunden = false;
        for (const Pruefplan::Eintrag& e : k.pruefplan) {
            if (e.pruefung != Pruefplan::Pruefung::aeussere)
                continue;
            gefunden = true;
            QCOMPARE(Pruefplan::code(e.pruefer), pruefer);
            QCOMPARE(e.hoechstfrist, 24);
            QCOMPARE(e.naechsteFaelligkeit, Pruefplan::monat(2028, 1));
        }
        QCOMPARE(gefunden, !pruefer.isEmpty());
    }

    // Without the answer the planner cannot name the examiner, and says which option it needs.
    void aeussere714OhneBeheizung() {
        Optionen o = g2(u"16"_s, u"5000"_s, u"7.14"_s, u"c"_s);
        o.append({u"commissioned"_s, u"2026-01"_s});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.befehlszeilenText().contains(u"give --heated yes|no"_s),
                 qPrintable(k.fehler.befehlszeilenText()));
    }
};

QTEST_GUILESS_MAIN(TestAmtlicheTabelle)
#include "tst_amtliche_tabelle.moc"
