#include <QTest>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "planner/pruefplan.h"
#include "register/datensatz.h"
#include "register/register_ausgabe.h"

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

// A liquid of fluid group 1 in a vessel (Table 5).
Optionen liquid1(const QString& ps, const QString& volumen, const QString& besonders, const QString& sub) {
    return {{u"kind"_s, u"vessel"_s},
            {u"state"_s, u"liquid"_s},
            {u"group"_s, u"1"_s},
            {u"betrsichv-group"_s, u"1"_s},
            {u"ps"_s, ps},
            {u"volume"_s, volumen},
            {u"special"_s, besonders},
            {u"sub"_s, sub}};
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

// Piping for a flammable gas of fluid group 1 (Table 8) of the given PS and DN, without a sub-item.
Optionen rohrleitung(const QString& ps, const QString& dn, const QString& besonders) {
    return {{u"kind"_s, u"piping"_s},
            {u"state"_s, u"gas"_s},
            {u"group"_s, u"1"_s},
            {u"betrsichv-group"_s, u"1"_s},
            {u"gas-hazard"_s, u"0"_s},
            {u"unstable"_s, u"no"_s},
            {u"ps"_s, ps},
            {u"dn"_s, dn},
            {u"special"_s, besonders}};
}

struct Erwartet {
    qint64 pA, pD, wap, waep, wip, wfp;
};

const Pruefplan::Lauf juni2026{Pruefplan::monat(2026, 6), 3};

// The value of the last result row with this label (German or English, as the calculation's
// language), empty without one.
QString zeilenWert(const Klassifizierung& k, const QString& de, const QString& en) {
    QString wert;
    for (const AusgabeZeile& z : k.zeilen)
        if (z.bezeichnung == (k.st.sprache == 0 ? de : en))
            wert = z.wert;
    return wert;
}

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
        // Nr. 6 Satz 1 where the table has no row: the ZÜS with Table 1 row 2 (2, 5, 10 years) and the
        // plant every 10 years (Nr. 5.3). Diesel at 80 °C: the directive's group 1, BetrSichV group 2,
        // Table 6 (row 3 needs PS·V > 10 000).
        const Optionen diesel = {{u"kind"_s, u"vessel"_s}, {u"state"_s, u"liquid"_s},
                                 {u"group"_s, u"1"_s},     {u"betrsichv-group"_s, u"2"_s},
                                 {u"ps"_s, u"20"_s},       {u"volume"_s, u"100"_s}};
        QTest::newRow("Nr. 6 Satz 1 Table 6 no row")
            << (diesel + Optionen{{u"special"_s, u"none"_s}}) << Erwartet{2, 2, 120, 24, 60, 120};
        // 7.26, row 164, keeps the general examiners: those of Nr. 6 Satz 1.
        QTest::newRow("Nr. 6 Satz 1 Table 6 no row, 7.26")
            << (diesel + Optionen{{u"special"_s, u"7.26"_s}}) << Erwartet{2, 2, 120, 24, 60, 120};
        // 7.4 a), rows 16 and 17: "Die Prüfzuständigkeit ergibt sich aus Nr. 6 Tabelle 4"; PS·V 40 is in no
        // row of Table 4, so the ZÜS (Nr. 6 Satz 1): plant 10 years, external "entfällt", internal 5,
        // strength 10 years.
        const Optionen abhitze = {{u"kind"_s, u"overheating"_s},
                                  {u"ps"_s, u"10"_s},
                                  {u"volume"_s, u"4"_s},
                                  {u"special"_s, u"7.4"_s},
                                  {u"sub"_s, u"a"_s}};
        QTest::newRow("Nr. 6 Satz 1 7.4 a) row 17") << abhitze << Erwartet{2, 2, 120, 0, 60, 120};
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
        // 7.27 b), rows 169 and 170: before commissioning and after changes the ZÜS, although Table 3
        // row 1 (PS 10, V 10: PS·V 100) gives a qualified person; the recurring ones by Table 3.
        QTest::newRow("7.27 b) rows 169-170 Table 3 row 1")
            << g1(u"10"_s, u"10"_s, u"7.27"_s, u"b"_s) << Erwartet{2, 1, 120, 120, 120, 120};
        // 7.24 b), rows 154 and 155: "Prüfzuständigkeit: bei PS > 1 Bar: ZÜS, sonst bP" before
        // commissioning and recurring, whatever Table 4 gives (PS 20, V 3: row 1, bP; PS 1.01, V 150:
        // row 1, bP); the plant examination "entfällt", external 5 years, no internal or strength test.
        QTest::newRow("7.24 b) row 154 PS 20")
            << g2(u"20"_s, u"3"_s, u"7.24"_s, u"b"_s) << Erwartet{2, 2, 0, 60, 0, 0};
        QTest::newRow("7.24 b) row 154 PS 1.01")
            << g2(u"1.01"_s, u"150"_s, u"7.24"_s, u"b"_s) << Erwartet{2, 2, 0, 60, 0, 0};
        QTest::newRow("7.24 b) row 154 PS 1")
            << g2(u"1"_s, u"150"_s, u"7.24"_s, u"b"_s) << Erwartet{1, 1, 0, 60, 0, 0};
        // 7.28, rows 173 to 175: external every 2 years, by the ZÜS at V > 1, PS > 0.5 and PS·V > 1000
        // although Table 4 row 2 (0.5 < PS ≤ 1, V > 200) gives a qualified person for the rest; at
        // PS·V 1000 by a qualified person.
        QTest::newRow("7.28 row 174 PS 1 V 1500")
            << g2(u"1"_s, u"1500"_s, u"7.28"_s) << Erwartet{1, 1, 120, 224, 120, 120};
        QTest::newRow("7.28 row 175 PS 1 V 1000")
            << g2(u"1"_s, u"1000"_s, u"7.28"_s) << Erwartet{1, 1, 120, 24, 120, 120};
        // 7.25 a), rows 158 and 159: before commissioning by PS·V, "> 1 000: ZÜS", "≤ 1 000: bP",
        // whatever Table 5 gives (row 1, 0.5 < PS ≤ 10 and PS·V > 200: bP); the recurring examinations
        // by Table 5 and Nr. 5.9.
        QTest::newRow("7.25 a) row 158 PSV 7492.6")
            << liquid1(u"9.99"_s, u"750.01"_s, u"7.25"_s, u"a"_s) << Erwartet{2, 1, 120, 120, 120, 120};
        QTest::newRow("7.25 a) row 158 PSV 1000.1")
            << liquid1(u"10"_s, u"100.01"_s, u"7.25"_s, u"a"_s) << Erwartet{2, 1, 120, 120, 120, 120};
        QTest::newRow("7.25 a) row 159 PSV 1000")
            << liquid1(u"10"_s, u"100"_s, u"7.25"_s, u"a"_s) << Erwartet{1, 1, 120, 120, 120, 120};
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
        // 7.5, row 26, and 7.16, row 115: before commissioning by Tables 8 to 11 and Table 4 (here their
        // row 1: bP), the plant recurringly by the ZÜS (rows 26 and 116 to 117).
        QTest::newRow("7.5 row 26 Table 8 row 1")
            << rohrleitung(u"10"_s, u"50"_s, u"7.5"_s) << qint64(1) << qint64(2) << u"ZÜS"_s;
        QTest::newRow("7.16 row 115 Table 4 row 1")
            << g2(u"10"_s, u"10"_s, u"7.16"_s) << qint64(1) << qint64(2) << u"ZÜS"_s;
        // 7.14 e), rows 95 and 96: "bP" before commissioning, although Table 3 row 6 gives the ZÜS; the
        // parts by a qualified person, and so the plant recurringly (Nr. 6 Satz 3).
        QTest::newRow("7.14 e) rows 95-96 Table 3 row 6")
            << g1(u"10"_s, u"150"_s, u"7.14"_s, u"e"_s) << qint64(1) << qint64(1) << u"bP"_s;
        QTest::newRow("7.27 b) rows 169-170")
            << g1(u"10"_s, u"10"_s, u"7.27"_s, u"b"_s) << qint64(2) << qint64(1) << u"bP"_s;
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
        QCOMPARE(zeilenWert(k, u"Anlagenprüfung"_s, u"plant examination"_s), zeile);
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
        QCOMPARE(zeilenWert(k, u"Anlagenprüfung"_s, u"plant examination"_s), zeile);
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
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"c"_s), u"no"_s) << qint64(0) << c2De << QString();
        QTest::newRow("7.14 c) Zeile 88-90 Fußnote 1 b), BetrSichV-Gruppe 2, beheizt: ZÜS 2 Jahre")
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"c"_s), u"yes"_s) << qint64(224) << c2De << u"ZÜS"_s;
        QTest::newRow("7.14 c) Zeile 88-90, BetrSichV-Gruppe 2, englisch")
            << mit(g2(u"10"_s, u"150"_s, u"7.14"_s, u"c"_s), u"no"_s, u"en"_s) << qint64(0)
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
            << u"Tabelle 12 Zeile 90, Fußnote 1 zu Nr. 7.14 c): 24 Monate durch die ZÜS, Fluidgruppe 2 nach "_s
               u"BetrSichV umfasst keine entzündbaren Gase (Nr. 2.3 Buchstabe b Doppelbuchstabe bb): nur bei "_s
               u"beheizten Druckbehältern (Buchstabe b)"_s;
        QTest::newRow("7.14 c) Zeile 90 Fußnote 1, englisch")
            << u"7.14"_s << u"c"_s << u"en"_s
            << u"Table 12 row 90, footnote 1 to item 7.14 c): 24 months by the ZUES, fluid group 2 under "_s
               u"BetrSichV holds no flammable gases (No. 2.3 letter b double letter bb): only for heated "_s
               u"pressure vessels (letter b)"_s;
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
        QTest::addColumn<bool>("ohneZeile");
        // PS 10 bar, V 100 l: chart 3 gives category I; Table 6 (fluid group 2) has no row for
        // PS ≤ 10 bar, so Nr. 6 Satz 1: "Die Prüfungen nach Nummer 4 und 5 sind von einer zugelassenen
        // Überwachungsstelle durchzuführen".
        QTest::newRow("Nr. 6 Satz 1 liquid 1 / BetrSichV 2")
            << u"1"_s << u"2"_s << u"10"_s << u"100"_s << qint64(3) << qint64(1) << qint64(6) << qint64(2)
            << qint64(2) << true;
        // Diesel at 80 °C, PS 20 bar, V 100 l: category II; Table 6 row 3 needs PS·V > 10 000.
        QTest::newRow("Nr. 6 Satz 1 liquid 1 / BetrSichV 2 PS 20 V 100")
            << u"1"_s << u"2"_s << u"20"_s << u"100"_s << qint64(3) << qint64(2) << qint64(6) << qint64(2)
            << qint64(2) << true;
        // PS 20 bar, V 500.5 l: PS·V 10 010 > 10 000, Table 6 row 3: ZÜS, bP.
        QTest::newRow("Table 6 row 3 liquid 1 / BetrSichV 2 PS 20 V 500.5")
            << u"1"_s << u"2"_s << u"20"_s << u"500.5"_s << qint64(3) << qint64(2) << qint64(6) << qint64(2)
            << qint64(1) << false;
        // PS 20 bar, V 600 l: chart 4 gives category I; Table 5 row for 10 < PS ≤ 500 bar and
        // PS·V > 200 (V > 1): ZÜS before commissioning, bP recurring.
        QTest::newRow("liquid 2 / BetrSichV 1") << u"2"_s << u"1"_s << u"20"_s << u"600"_s << qint64(4)
                                                << qint64(1) << qint64(5) << qint64(2) << qint64(1) << false;
        QTest::newRow("liquid 1 / BetrSichV 1") << u"1"_s << u"1"_s << u"10"_s << u"100"_s << qint64(3)
                                                << qint64(1) << qint64(5) << qint64(1) << qint64(1) << false;
        // PS 5 bar, V 50 l: chart 4 gives Article 4(3); Table 5 row 1 ("0,5 < PS ≤ 10", "> 200": bP/bP)
        // does not apply, Nr. 2.1 Satz 2 a) excludes the item from pressure plants.
        QTest::newRow("Nr. 2.1 Satz 2 a) liquid 2 / BetrSichV 1 PS 5 V 50")
            << u"2"_s << u"1"_s << u"5"_s << u"50"_s << qint64(4) << qint64(0) << qint64(5) << qint64(0)
            << qint64(0) << false;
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
        QFETCH(bool, ohneZeile);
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
        // No row of the BetrSichV table: the note names Nr. 6 Satz 1, in both languages.
        QCOMPARE(k.notizen.contains(u"Keine Zeile der Tabelle "_s + QString::number(tabelle) +
                                    u" der BetrSichV Anhang 2 Abschnitt 4 trifft zu. Das Druckgerät ist "
                                    u"Anlagenteil einer Druckanlage (Nr. 2.2); nach Nr. 6 Satz 1 sind die "
                                    u"Prüfungen nach Nr. 4 und Nr. 5 daher von einer zugelassenen "
                                    u"Überwachungsstelle durchzuführen, mit den Höchstfristen nach Nr. 5.8 "
                                    u"Tabelle 1 und Nr. 5.3."_s),
                 ohneZeile);
        QCOMPARE(k.st.datanote1.value(1).contains(
                     u"No row of Table "_s + QString::number(tabelle) +
                     u" of BetrSichV Annex 2 Section 4 applies. The pressure equipment is a part of a "
                     u"pressure plant (No. 2.2); by No. 6 sentence 1 the examinations under No. 4 and No. "
                     u"5 are therefore carried out by an approved inspection body (ZUES), with the maximum "
                     u"intervals of No. 5.8 Table 1 and No. 5.3."_s),
                 ohneZeile);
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

    // 7.11 b), rows 59 to 61: the internal examination and the strength test only on the occasions of
    // footnotes 2 and 3, by the examiner of the row (Table 4 row 5: ZÜS, row 3: bP), named with the
    // remark; the planner plans neither.
    void ausmauerung711b_data() {
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("innere");
        QTest::addColumn<QString>("festigkeit");
        QTest::newRow("row 59 ZUES de")
            << u"16"_s << u"de"_s
            << u"ZÜS bei Entfernung von Teilen der Ausmauerung oder bei Schäden; siehe Anmerkung"_s
            << u"ZÜS bei vollständiger Entfernung der Ausmauerung "_s;
        QTest::newRow("row 59 ZUES en")
            << u"16"_s << u"en"_s
            << u"ZUES when parts of the lining are removed or in the event of damage; see Note"_s
            << u"ZUES in case of complete removal of the lining"_s;
        QTest::newRow("row 60 bP de")
            << u"2"_s << u"de"_s
            << u"befähigte Person bei Entfernung von Teilen der Ausmauerung oder bei Schäden; siehe "
               u"Anmerkung"_s
            << u"befähigte Person bei vollständiger Entfernung der Ausmauerung "_s;
        QTest::newRow("row 60 bP en")
            << u"2"_s << u"en"_s
            << u"specially qualified person when parts of the lining are removed or in the event of "
               u"damage; see Note"_s
            << u"specially qualified person in case of complete removal of the lining"_s;
    }
    void ausmauerung711b() {
        QFETCH(QString, ps);
        QFETCH(QString, lang);
        QFETCH(QString, innere);
        QFETCH(QString, festigkeit);
        Optionen o = g2(ps, u"500"_s, u"7.11"_s, u"b"_s);
        o.append({u"lang"_s, lang});
        o.append({u"heated"_s, u"yes"_s});
        o.append({u"commissioned"_s, u"2026-01"_s});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.fristWip, 99);
        QCOMPARE(k.st.fristWfp, 99);
        QMap<QString, QString> zeilen;
        for (const AusgabeZeile& z : k.zeilen)
            zeilen.insert(z.bezeichnung, z.wert);
        const bool de = lang == u"de"_s;
        QCOMPARE(zeilen.value(de ? u"Innere Prüfung"_s : u"Inner examination"_s), innere);
        QCOMPARE(zeilen.value(de ? u"Festigkeitsprüfung"_s : u"Strength test"_s), festigkeit);
        for (const Pruefplan::Eintrag& e : k.pruefplan) {
            QVERIFY(e.pruefung != Pruefplan::Pruefung::innere);
            QVERIFY(e.pruefung != Pruefplan::Pruefung::festigkeit);
        }
        QVERIFY(!k.pruefplan.isEmpty());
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

    // 7.28, rows 173 to 175: the plan and the result table name the external examiner of the row.
    void aeussere728_data() {
        QTest::addColumn<QString>("volumen");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("pruefer");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("row 174 PSV 1500 de")
            << u"1500"_s << u"de"_s << u"ZÜS"_s << u"ZÜS - Frist: max 24 Monate "_s;
        QTest::newRow("row 174 PSV 1500 en")
            << u"1500"_s << u"en"_s << u"ZÜS"_s << u"ZUES - deadline: max 24 months "_s;
        QTest::newRow("row 175 PSV 1000 de")
            << u"1000"_s << u"de"_s << u"bP"_s << u"befähigte Person - Frist: max: 24 Monate"_s;
        QTest::newRow("row 175 PSV 1000 en")
            << u"1000"_s << u"en"_s << u"bP"_s << u"specially qualified person - deadline: max 24 months"_s;
    }
    void aeussere728() {
        QFETCH(QString, volumen);
        QFETCH(QString, lang);
        QFETCH(QString, pruefer);
        QFETCH(QString, zeile);
        Optionen o = g2(u"1"_s, volumen, u"7.28"_s);
        o.append({u"lang"_s, lang});
        o.append({u"commissioned"_s, u"2026-01"_s});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        bool geplant = false;
        for (const Pruefplan::Eintrag& e : k.pruefplan) {
            if (e.pruefung != Pruefplan::Pruefung::aeussere)
                continue;
            geplant = true;
            QCOMPARE(Pruefplan::code(e.pruefer), pruefer);
            QCOMPARE(e.hoechstfrist, 24);
        }
        QVERIFY(geplant);
        QCOMPARE(zeilenWert(k, u"Äußere Prüfung"_s, u"outer examination"_s), zeile);
    }

    // Nr. 6 Satz 1 for a vessel Table 6 has no row for (diesel at 80 °C, PS 20 bar, V 100 l): the result
    // table and the plan name the ZÜS as the fields do, with Table 1 row 2.
    void nr6Satz1InAllenAnsichten() {
        const Optionen o = {
            {u"kind"_s, u"vessel"_s},       {u"state"_s, u"liquid"_s}, {u"group"_s, u"1"_s},
            {u"betrsichv-group"_s, u"2"_s}, {u"ps"_s, u"20"_s},        {u"volume"_s, u"100"_s},
            {u"special"_s, u"none"_s},      {u"heated"_s, u"yes"_s},   {u"commissioned"_s, u"2026-05"_s}};
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026, false);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QString anlage, innere;
        for (const AusgabeZeile& z : k.zeilen) {
            if (z.bezeichnung == u"Anlagenprüfung"_s)
                anlage = z.wert;
            if (z.bezeichnung == u"Innere Prüfung"_s)
                innere = z.wert;
        }
        QVERIFY2(anlage.contains(
                     u"ZÜS\nvor Inbetriebnahme und prüfpflichtigen Änderungen sowie wiederkehrend Frist: "
                     u"max. 120 Monate"_s),
                 qPrintable(anlage));
        QCOMPARE(innere, u"ZÜS - Frist: max 60 Monate "_s);
        QCOMPARE(k.pruefplan.size(), 4);
        const QList<std::pair<Pruefplan::Pruefung, int>> soll = {{Pruefplan::Pruefung::anlage, 120},
                                                                 {Pruefplan::Pruefung::aeussere, 24},
                                                                 {Pruefplan::Pruefung::innere, 60},
                                                                 {Pruefplan::Pruefung::festigkeit, 120}};
        for (qsizetype i = 0; i < soll.size(); ++i) {
            QCOMPARE(k.pruefplan.at(i).pruefung, soll.at(i).first);
            QCOMPARE(Pruefplan::code(k.pruefplan.at(i).pruefer), u"ZÜS"_s);
            QCOMPARE(k.pruefplan.at(i).hoechstfrist, soll.at(i).second);
        }
    }

    // Rows 90 and 94, footnote 1 b) to 7.14 c) and 3 b) to d): "bei beheizten Druckbehältern durch eine
    // ZÜS". Once heated is answered, the rules decide it and every output reads that decision: the
    // JSON, the result row, the reasoning, the plan and a register line. An unheated or unanswered
    // vessel keeps the bP of footnote 1 a) / 3 a) ("bei unbeheizten Druckbehältern für entzündbare
    // Gase oder Gasgemische durch eine bP").
    void aeussere714InJederAusgabe_data() {
        QTest::addColumn<QString>("sub");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("beheizt"); // empty: not answered
        QTest::addColumn<qint64>("fristWaep");
        QTest::addColumn<QString>("zeile");   // the result row "Äußere Prüfung"
        QTest::addColumn<QString>("schritt"); // the reasoning's step on it
        QTest::addColumn<QString>("pruefer"); // the plan's, with a commissioning month
        const QString zuesDe = u"ZÜS - Frist: max 24 Monate "_s;
        const QString bpDe = u"befähigte Person - Frist: max 24 Monate "_s;
        const QString bemC = u" - beheizter Druckbehälter: ZÜS, sonst: befähigte Person"_s;
        const QString bemD = u", beheizt: ZÜS; Umfang siehe Anmerkung"_s;
        const QString zeile90 = u"Äußere Prüfung nach BetrSichV Anhang 2 Abschnitt 4 Tabelle 12 Zeile 90, "
                                u"Fußnote 1 zu Nr. 7.14 c): "_s;
        const QString zeile94 = u"Äußere Prüfung nach BetrSichV Anhang 2 Abschnitt 4 Tabelle 12 Zeile 94, "
                                u"Fußnote 3 zu Nr. 7.14 d): "_s;
        const QString beheiztDe =
            u"24 Monate durch die ZÜS, beheizter Druckbehälter nach Angabe (Buchstabe b)"_s;
        const QString unbeheiztDe = u"24 Monate durch eine befähigte Person, unbeheizter Druckbehälter nach "
                                    u"Angabe, für entzündbare Gase oder Gasgemische (Buchstabe a)"_s;
        QTest::newRow("row 90 footnote 1 b): 7.14 c) heated, ZUES")
            << u"c"_s << u"de"_s << u"yes"_s << qint64(224) << zuesDe + bemC << zeile90 + beheiztDe
            << u"ZÜS"_s;
        QTest::newRow("row 90 footnote 1 a): 7.14 c) unheated, bP")
            << u"c"_s << u"de"_s << u"no"_s << qint64(124) << bpDe + bemC << zeile90 + unbeheiztDe << u"bP"_s;
        QTest::newRow("row 90 footnote 1 a): 7.14 c) not answered, bP")
            << u"c"_s << u"de"_s << QString() << qint64(124) << bpDe + bemC
            << zeile90 + u"24 Monate durch eine befähigte Person, für unbeheizte Druckbehälter für "
                         u"entzündbare Gase "
                         u"oder Gasgemische (Buchstabe a); nicht angegeben, ob beheizt: bei einem beheizten "
                         u"durch die "
                         u"ZÜS (Buchstabe b)"_s
            << QString();
        QTest::newRow("row 94 footnote 3 b): 7.14 d) heated, ZUES")
            << u"d"_s << u"de"_s << u"yes"_s << qint64(224) << zuesDe + bemD << zeile94 + beheiztDe
            << u"ZÜS"_s;
        QTest::newRow("row 94 footnote 3 a): 7.14 d) unheated, bP")
            << u"d"_s << u"de"_s << u"no"_s << qint64(124) << bpDe + bemD << zeile94 + unbeheiztDe << u"bP"_s;
        QTest::newRow("row 90 footnote 1 b): 7.14 c) heated, English")
            << u"c"_s << u"en"_s << u"yes"_s << qint64(224)
            << u"ZUES - deadline: max 24 months  - heated pressure vessel: ZUES, otherwise: specially "
               u"qualified person"_s
            << u"External examination by BetrSichV Annex 2 Section 4 Table 12 row 90, footnote 1 to item "
               u"7.14 c): 24 months by the ZUES, heated pressure vessel as stated (letter b)"_s
            << u"ZÜS"_s;
        QTest::newRow("row 94 footnote 3 a): 7.14 d) not answered, English")
            << u"d"_s << u"en"_s << QString() << qint64(124)
            << u"specially qualified person - deadline: max 24 months, heated: ZUES; scope see note"_s
            << u"External examination by BetrSichV Annex 2 Section 4 Table 12 row 94, footnote 3 to item "
               u"7.14 d): 24 months by a specially qualified person, for unheated pressure vessels for "
               u"flammable gases or gas mixtures (letter a); not stated whether heated: for a heated one by "
               u"the ZUES (letter b)"_s
            << QString();
        QTest::newRow("row 94 footnote 3 a): 7.14 d) unheated, English")
            << u"d"_s << u"en"_s << u"no"_s << qint64(124)
            << u"specially qualified person - deadline: max 24 months, heated: ZUES; scope see note"_s
            << u"External examination by BetrSichV Annex 2 Section 4 Table 12 row 94, footnote 3 to item "
               u"7.14 d): 24 months by a specially qualified person, unheated pressure vessel as stated, "
               u"for flammable gases or gas mixtures (letter a)"_s
            << u"bP"_s;
    }
    void aeussere714InJederAusgabe() {
        QFETCH(QString, sub);
        QFETCH(QString, lang);
        QFETCH(QString, beheizt);
        QFETCH(qint64, fristWaep);
        QFETCH(QString, zeile);
        QFETCH(QString, schritt);
        QFETCH(QString, pruefer);
        // Table 3 row 6 (PS·V 1500): ZÜS for everything by the general rules.
        Optionen o = g1(u"10"_s, u"150"_s, u"7.14"_s, sub);
        o.append({u"lang"_s, lang});
        if (!beheizt.isEmpty())
            o.append({u"heated"_s, beheizt});
        const Klassifizierung k = klassifiziere(anfrage(o), juni2026);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        QCOMPARE(k.st.fristWaep, fristWaep);
        QVERIFY2(Datensatz::json(k).contains(u"\"fristWaep\":%1,"_s.arg(fristWaep)),
                 qPrintable(Datensatz::json(k)));
        QCOMPARE(k.ohnePb.fristWaep, fristWaep);
        const QString label = lang == u"de"_s ? u"Äußere Prüfung"_s : u"outer examination"_s;
        QString wert;
        for (const auto& [bezeichnung, w] : Datensatz::zeilenWerte(k))
            if (bezeichnung == label)
                wert = w;
        QCOMPARE(wert, zeile);
        const QStringList schritte = k.st.begruendung.texte(k.st.sprache, true);
        QCOMPARE(schritte.count(schritt), 1);
        // The Table 12 step no longer gives the external interval: the step above says it.
        for (const QString& s : schritte)
            QVERIFY2(!s.contains(u"äußeren Prüfung"_s) && !s.contains(u"of the external examination"_s),
                     qPrintable(s));

        if (pruefer.isEmpty())
            return;
        o.append({u"commissioned"_s, u"2026-01"_s});
        const Klassifizierung geplant = klassifiziere(anfrage(o), juni2026);
        QVERIFY2(geplant.fehler.isEmpty(), qPrintable(geplant.fehler.befehlszeilenText()));
        bool gefunden = false;
        for (const Pruefplan::Eintrag& e : geplant.pruefplan)
            if (e.pruefung == Pruefplan::Pruefung::aeussere) {
                gefunden = true;
                QCOMPARE(Pruefplan::code(e.pruefer), pruefer);
            }
        QVERIFY(gefunden);

        // A register line with the column heated: the same code in its output.
        QByteArray zeilen = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special,sub,heated\n";
        zeilen += "B-1,vessel,gas,1,1,no,10,150,7.14," + sub.toUtf8() + "," + beheizt.toUtf8() + "\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(zeilen, RegisterAusgabe::Format::json);
        QCOMPARE(reg.gut, 1);
        QVERIFY2(reg.ausgabe.contains(u"\"fristWaep\":%1,"_s.arg(fristWaep)), qPrintable(reg.ausgabe));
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
