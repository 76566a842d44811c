#include <QTest>

#include "app/calculation_state.h"
#include "app/pruef_codes.h"
#include "special_equipment/special_catalogue.h"
#include "special_equipment/special_notes.h"
#include "special_equipment/special_rules.h"
#include "special_equipment/tabelle12_zeilen.h"

using namespace Qt::StringLiterals;

namespace {

// Values the general tables leave behind before a special item is chosen; an interval that a rule
// leaves unchanged keeps its marker value.
constexpr qint64 wapVorher = 77;
// The four markers differ from each other and from every interval the table expects a rule to
// write. A field that still holds 33 was therefore left alone, and two swapped intervals would
// show up as well.
constexpr qint64 waepVorher = 33;
constexpr qint64 wipVorher = 66;
constexpr qint64 wfpVorher = 55;
// The leading blank belongs to the text. A rule without a remark of its own has to empty the
// field, so this text left behind makes the comparison with an empty string fail.
const QString bemerkungVorher = u" nur beheizte Druckbehälter"_s;

const QString nurInstandsetzung = u"nur bei Instandsetzungsarbeiten     "_s;
const QString sieheAnmerkungen = u"siehe Anmerkungen       "_s;
const QString koennenEntfallen = u"können entfallen, siehe Anmerkungen"_s;
const QString kannEntfallen = u" - kann entfallen, siehe Anmerkung"_s;

// Expected state after a rule: examiner of the plant and of the equipment, the four intervals,
// then their four remarks in the same order. Rows fill it by position, so a new member in the
// middle would shift the values in all of them.
struct Ausgang {
    qint64 pA, pD, wap, waep, wip, wfp;
    QString bemWap, bemWaep, bemWip, bemWfp;
};

// Input of one case, filled by position. Trailing members can be left out and then take the
// defaults below, so a row that needs only the last member still has to spell out the ones before
// it.
struct Eingang {
    int row;
    // Counts from 0 at the first sub-item in the table, so a) is usually 0. For 7.14 the first one
    // is c), which makes h) index 5.
    int unterpunkt;
    qint64 pA = 2;
    qint64 pD = 2;
    // With the default volume this gives PS·V = 10 · 50 = 500. Rows without their own values
    // therefore lie above the limit of 200 in 7.22, but exactly on the limit of 500 in 7.19, which
    // does not count as above it.
    double ps = 10.0;
    double v = 50.0;
    // The cases use 0 for a vessel, 1 for equipment with a risk of overheating and 2 for piping.
    qint64 art = 0;       // listenFeld[1]
    // Both fluid fields hold the group minus one: 0 is group 1 and 1 is group 2. The cases use 99
    // for a question that was not answered.
    qint64 fluidDgrl = 0; // listenFeld[3]
    qint64 fluidBetr = 0; // listenFeld[4]
};

// Builds the state that a rule receives. The row and the sub-item are not stored in it, so each
// test passes them to the rule separately and has to use the same values there.
CalculationState vorbereitet(const Eingang& e) {
    CalculationState st;
    // The main test compares this 3 and the next one again after the rule has run. The permit test
    // overwrites the category, since its result depends on it.
    st.kategorie = 3;
    st.tabelleBetrSichV = 3;
    st.listenFeld[1] = e.art;
    st.listenFeld[3] = e.fluidDgrl;
    st.listenFeld[4] = e.fluidBetr;
    st.druckPS = e.ps;
    st.volumenDN = e.v;
    st.prueferAnlage = e.pA;
    st.prueferDruckgeraet = e.pD;
    // As the general tables leave it: the recurring plant examination by the Nr. 5 examiner.
    st.prueferAnlageWiederkehrend = e.pD;
    st.fristWap = wapVorher;
    st.fristWaep = waepVorher;
    st.fristWip = wipVorher;
    st.fristWfp = wfpVorher;
    st.bemerkungWap = bemerkungVorher;
    st.bemerkungWaep = bemerkungVorher;
    st.bemerkungWip = bemerkungVorher;
    st.bemerkungWfp = bemerkungVorher;
    // Every rule has to replace this note, even when its own note is empty. A rule that only wrote
    // non-empty notes would leave the old text standing.
    st.besondersAnmerkung = u"alte Anmerkung"_s;
    return st;
}

} // namespace

// Makes both structs known to Qt's meta type system, so that they can be stored in the data table
// and fetched by type. The macro specialises a Qt template and therefore has to stand outside the
// anonymous namespace.
Q_DECLARE_METATYPE(Eingang)
Q_DECLARE_METATYPE(Ausgang)

class TestSpecialRules : public QObject {
    Q_OBJECT

private slots:
    void regeln_data() {
        QTest::addColumn<Eingang>("eingang");
        QTest::addColumn<Ausgang>("erwartet");
        const qint64 W = wapVorher, I = wipVorher, F = wfpVorher;
        auto fall = [](const char* name, Eingang e, Ausgang a) { QTest::newRow(name) << e << a; };

        // 7.1 over ZÜS/ZÜS: everything by a qualified person, external examination every 24 months.
        fall("7.1 ZUES/ZUES", {1, 0, 2, 2}, {1, 1, 120, 124, 60, 120, {}, {}, {}, {}});
        // 7.2 a), rows 5 and 6: fluid group 1 under BetrSichV, the plant "wenn ZÜS 5 Jahre", "wenn bP
        // 10 Jahre" by its recurring (Nr. 5) examiner; b) keeps the general plant interval.
        fall("7.2 vessel group 1 ZUES/ZUES", {2, 0, 2, 2},
             {2, 2, 60, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        fall("7.2 vessel group 1 bP/bP", {2, 0, 1, 1},
             {1, 1, 120, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        fall("7.2 vessel group 1 ZUES/bP", {2, 0, 2, 1},
             {2, 1, 120, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        fall("7.2 vessel group 2", {2, 0, 2, 2, 10, 50, 0, 1, 1},
             {2, 2, W, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        // The BetrSichV fluid group decides, not the directive's.
        fall("7.2 vessel BetrSichV group 1, PED group 2", {2, 0, 2, 2, 10, 50, 0, 1, 0},
             {2, 2, 60, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        fall("7.2 vessel BetrSichV group 2, PED group 1", {2, 0, 2, 2, 10, 50, 0, 0, 1},
             {2, 2, W, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        // Neither group answered: the table stands for it (rows 4 to 6 name Table 3 for a).
        fall("7.2 a) Zeile 6 vessel group unanswered, Table 3", {2, 0, 1, 1, 10, 50, 0, 99, 99},
             {1, 1, 120, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        fall("7.2 piping group 1", {2, 0, 2, 1, 10, 50, 2, 0},
             {2, 1, 120, 0, 0, 99, {}, {}, {}, nurInstandsetzung});
        fall("7.2 overheating group 1", {2, 0, 1, 1, 10, 50, 1, 0},
             {1, 1, 120, 0, 0, 99, {}, {}, {}, nurInstandsetzung});
        // 7.3: all sub-items by a qualified person; index 3 is c)'s row for hazardous media.
        fall("7.3 a)", {3, 0, 2, 2}, {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.3 b)", {3, 1, 2, 0}, {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        // c) with a heat-transfer medium of BetrSichV fluid group 1: plant examination every 12 months.
        fall("7.3 c) group 1", {3, 2, 0, 2}, {1, 1, 12, 0, 120, 120, {}, {}, {}, {}});
        fall("7.3 c) group 2", {3, 2, 0, 2, 10, 50, 0, 0, 1}, {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.3 c) group unanswered", {3, 2, 2, 2, 10, 50, 0, 0, 99},
             {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.3 index 3 group 1", {3, 3, 2, 2}, {1, 1, 12, 0, 120, 120, {}, {}, {}, {}});
        fall("7.3 index 3 group 2", {3, 3, 2, 2, 10, 50, 0, 0, 1}, {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        // 7.4 a) and b), rows 16 to 21: examiners by Table 4 (gases of fluid group 2), whatever Table 2
        // gave; a) no external examination, internal ZÜS 5 / bP 10 years, strength 10 years; b) external
        // ZÜS 2 / bP 10 years. PS 0.6 bar, V 1500 l: Table 4 row 2, bP/bP; PS 10, V 50 (500): row 3,
        // ZÜS/bP; PS 10, V 500 (5000): row 5, ZÜS/ZÜS; PS 1.0, V 40 (40): no row.
        fall("7.4 a) Table 4 row 2", {4, 0, 2, 2, 0.6, 1500.0}, {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.4 a) Table 4 row 3", {4, 0, 2, 2, 10.0, 50.0}, {2, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.4 a) Table 4 row 5", {4, 0, 1, 1, 10.0, 500.0}, {2, 2, 120, 0, 60, 120, {}, {}, {}, {}});
        // Table 4 has no row up to PS·V 50 (row 1: "50 < PS ⋅ V ≤ 200"): Nr. 6 Satz 1 gives the ZÜS,
        // and with it rows 17 and 20 (internal 5, strength 10 years; b) external 2 years).
        fall("7.4 a) Table 4 no row, Nr. 6 Satz 1, row 17: PS·V 40", {4, 0, 1, 1, 1.0, 40.0},
             {2, 2, 120, 0, 60, 120, {}, {}, {}, {}});
        fall("7.4 a) Table 4 no row, Nr. 6 Satz 1, row 17: PS·V 50", {4, 0, 1, 1, 1.0, 50.0},
             {2, 2, 120, 0, 60, 120, {}, {}, {}, {}});
        fall("7.4 a) Table 4 row 1, row 18: PS·V 50.5", {4, 0, 2, 2, 1.01, 50.0},
             {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        // Row 1 of Table 4 ends at "PS ⋅ V ≤ 200", row 3 begins above it ("200 < PS ⋅ V ≤ 1 000"): at
        // 200 a qualified person examines everything (row 18); just above, the ZÜS before commissioning.
        fall("7.4 a) Table 4 row 1, row 18: PS·V 200", {4, 0, 2, 2, 2.0, 100.0},
             {1, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.4 a) Table 4 row 3, row 18: PS·V 201", {4, 0, 2, 2, 2.01, 100.0},
             {2, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.4 b) Table 4 no row, Nr. 6 Satz 1, row 20: PS·V 40", {4, 1, 1, 1, 10.0, 4.0},
             {2, 2, 120, 24, 60, 120, {}, {}, {}, {}});
        fall("7.4 b) Table 4 row 2", {4, 1, 2, 2, 0.6, 1500.0}, {1, 1, 120, 120, 120, 120, {}, {}, {}, {}});
        fall("7.4 b) Table 4 row 5", {4, 1, 1, 1, 10.0, 500.0}, {2, 2, 120, 24, 60, 120, {}, {}, {}, {}});
        fall("7.4 c) pD 0", {4, 2, 1, 0}, {1, 0, 120, 120, 120, F, {}, {}, {}, {}});
        fall("7.4 c) pD 1", {4, 2, 1, 1}, {1, 1, 120, 120, 120, 120, {}, {}, {}, {}});
        fall("7.4 c) pD 2", {4, 2, 2, 2}, {2, 2, 120, 12, 36, 108, {}, {}, {}, {}});
        // 7.5, row 26: before commissioning "ergibt sich aus Nr. 6 Tabelle 8 bis 11"; without a row there
        // Nr. 6 Satz 1 leaves it to the ZÜS.
        fall("7.5 row 26 pA 1", {5, 0, 1, 2}, {1, 1, 120, 60, 0, 60, {}, {}, {}, {}});
        fall("7.5 row 26 pA 2", {5, 0, 2, 2}, {2, 1, 120, 60, 0, 60, {}, {}, {}, {}});
        fall("7.5 row 26 pA 0", {5, 0, 0, 0}, {2, 1, 120, 60, 0, 60, {}, {}, {}, {}});
        fall("7.6 a)", {6, 0, 1, 1}, {2, 2, 0, 60, 60, 60, {}, {}, {}, {}});
        fall("7.6 b)", {6, 1, 1, 1}, {2, 2, 0, 30, 30, 60, {}, {}, {}, {}});
        fall("7.7 a)", {7, 0, 2, 1}, {2, 1, 120, 0, 120, 120, {}, {}, {}, {}});
        fall("7.7 b) Zeile 36: Nr. 5 entfällt", {7, 1, 2, 1}, {2, 0, 0, 0, 0, 0, {}, {}, {}, {}});
        // 7.8 a), footnote 1: the strength test only after changes or when the internal one is not enough.
        fall("7.8 a)", {8, 0, 2, 2},
             {2,
              2,
              120,
              0,
              120,
              99,
              {},
              {},
              {},
              u"nur nach prüfpflichtigen Änderungen oder wenn die innere Prüfung nicht ausreicht, siehe "
              u"Anmerkungen"_s});
        fall("7.8 b)", {8, 1, 2, 2}, {2, 2, 120, 0, 0, 0, {}, {}, {}, {}});
        // 7.9, rows 45 and 46: strength test by a ZÜS every 5 years, by a qualified person every 10.
        fall("7.9 pD 0", {9, 0, 1, 0}, {1, 0, 120, 60, 0, F, {}, {}, {}, {}});
        fall("7.9 pD 1", {9, 0, 1, 1}, {1, 1, 120, 120, 0, 120, {}, {}, {}, {}});
        fall("7.9 pD 2", {9, 0, 2, 2}, {2, 2, 120, 60, 0, 60, {}, {}, {}, {}});
        const QString feuerWap = u"- erstmalige Prüfung entfällt bei Baugruppen nach 2014/68/EU"_s;
        fall("7.10 pD 0", {10, 0, 1, 0},
             {1, 0, 0, 0, I, F, feuerWap, {}, sieheAnmerkungen, sieheAnmerkungen});
        fall("7.10 pD 1", {10, 0, 1, 1},
             {1, 1, 0, 0, 120, 120, feuerWap, {}, sieheAnmerkungen, sieheAnmerkungen});
        // Row 50: internal by a ZÜS every 5 years, strength test every 10.
        fall("7.10 pD 2", {10, 0, 2, 2},
             {2, 2, 0, 0, 60, 120, feuerWap, {}, sieheAnmerkungen, sieheAnmerkungen});
        const QString beheizt = u" nur beheizte Druckbehälter"_s;
        const QString auskleidungWfp =
            u"kann entfallen, wenn bei der ip keine Beschädigungen festgestellt worden sind"_s;
        fall("7.11 a) pD 1", {11, 0, 1, 1}, {1, 1, W, 120, I, F, {}, beheizt, {}, auskleidungWfp});
        fall("7.11 a) pD 2", {11, 0, 2, 2}, {2, 2, W, 24, I, F, {}, beheizt, {}, auskleidungWfp});
        // 7.11 b), rows 59 to 61, footnotes 2 and 3: "Innere Prüfungen müssen durchgeführt werden, wenn
        // …", "Festigkeitsprüfungen müssen durchgeführt werden, wenn …": on the occasion the remark names.
        fall("7.11 b) rows 59-61 pD 2", {11, 1, 2, 2},
             {2,
              2,
              W,
              24,
              99,
              99,
              {},
              beheizt,
              u"bei Entfernung von Teilen der Ausmauerung oder bei Schäden; siehe Anmerkung"_s,
              u"bei vollständiger Entfernung der Ausmauerung "_s});
        // 7.11 c), footnote 2: the examinations are waived only while the interspace check is in place,
        // so the general intervals stay and the remark names the condition.
        const QString zwischenraum =
            u" - entfällt, solange der Zwischenraum nach einem von der ZÜS geprüften Verfahren auf "
            u"Dichtheit geprüft und dies in den Prüfaufzeichnungen nachgewiesen wird; siehe Anmerkungen"_s;
        fall("7.11 b) rows 59-61 pD 1", {11, 1, 1, 1},
             {1,
              1,
              W,
              120,
              99,
              99,
              {},
              beheizt,
              u"bei Entfernung von Teilen der Ausmauerung oder bei Schäden; siehe Anmerkung"_s,
              u"bei vollständiger Entfernung der Ausmauerung "_s});
        fall("7.11 c) pD 1", {11, 2, 1, 1}, {1, 1, W, 120, I, F, {}, beheizt, zwischenraum, zwischenraum});
        fall("7.11 c) pD 2", {11, 2, 2, 2}, {2, 2, W, 24, I, F, {}, beheizt, zwischenraum, zwischenraum});
        // 7.11 d), lined piping (rows 67, 68): external by a ZÜS 5 years or a qualified person 10 years,
        // no internal examination, a strength test after repairs.
        fall("7.11 d) pD 1", {11, 3, 1, 1}, {1, 1, W, 120, 0, 99, {}, {}, {}, nurInstandsetzung});
        fall("7.11 d) pD 2", {11, 3, 2, 2}, {2, 2, W, 60, 0, 99, {}, {}, {}, nurInstandsetzung});
        fall("7.12", {12, 0, 2, 2},
             {2, 2, 120, 0, I, 0, {}, {}, u"Ggf. zerstörungsfreie Prüfungen, siehe Anmerkung"_s, {}});
        // 7.13: the external examination only for road vehicle tanks examined by a ZÜS.
        const QString zfp = u" - ergänzende zerstörungsfreie Prüfungen, siehe Anmerkung"_s;
        fall("7.13 a) pD 0", {13, 0, 1, 0}, {1, 0, 0, 0, I, F, {}, {}, zfp, {}});
        fall("7.13 a) pD 1", {13, 0, 1, 1}, {1, 1, 0, 0, 120, 0, {}, {}, zfp, {}});
        fall(
            "7.13 a) pD 2", {13, 0, 2, 2},
            {2, 2, 0, 24, 60, 0, {}, u" - Gilt nur für Straßenfahrzeugbehälter; siehe Anmerkung"_s, zfp, {}});
        fall("7.13 b) pD 0", {13, 1, 1, 0}, {1, 0, 0, 0, I, F, {}, {}, {}, {}});
        fall("7.13 b) pD 1", {13, 1, 1, 1}, {1, 1, 0, 0, 120, 120, {}, {}, {}, {}});
        fall("7.13 b) pD 2", {13, 1, 2, 2},
             {2,
              2,
              0,
              24,
              60,
              120,
              {},
              u" - Gilt nur für Straßenfahrzeugbehälter, siehe Anmerkung."_s,
              {},
              {}});
        // 7.14, sub-items c) to h) at index 0 to 5.
        const QString siehe = u", siehe Anmerkung"_s;
        fall("7.14 c)", {14, 0, 2, 2},
             {2,
              2,
              W,
              124,
              120,
              F,
              siehe,
              u" - beheizter Druckbehälter: ZÜS, sonst: befähigte Person"_s,
              {},
              u" kann unter Randbedingungen entallen, siehe Anmerkung"_s});
        fall("7.14 d)", {14, 1, 2, 2},
             {2,
              2,
              W,
              124,
              120,
              120,
              siehe,
              u", beheizt: ZÜS; Umfang siehe Anmerkung"_s,
              {},
              u" ,kann entfallen, siehe Anmerkung"_s});
        // 7.14 e), rows 95 and 96: "bP" before commissioning and for the internal and strength tests; row 96
        // the plant every 10 years.
        fall("7.14 e) rows 95-96 pA 1 pD 1", {14, 2, 2, 2},
             {1, 1, 120, 0, 99, 99, {}, {}, nurInstandsetzung, nurInstandsetzung});
        // 7.14 f), rows 99 and 100: external by a qualified person every 2 years, no ZÜS for heated ones.
        fall("7.14 f)", {14, 3, 2, 2},
             {2,
              2,
              W,
              124,
              120,
              120,
              siehe,
              {},
              u" - Innere Besichtigung kann ggf. entfallen; siehe Anmerkung"_s,
              u" - Festigkeitsprüfung kann ggf. entfallen; siehe Anmerkung"_s});
        fall("7.14 g)", {14, 4, 2, 2}, {2, 2, W, 224, I, F, {}, u"nur bei entzündbaren Gasen"_s, {}, {}});
        fall("7.14 h)", {14, 5, 2, 2},
             {2, 2, W, 124, 120, 120, siehe, {}, {}, u" - kann ggf. entfallen, siehe Anmerkung"_s});
        fall("7.15", {15, 0, 2, 1},
             {2,
              1,
              W,
              124,
              99,
              99,
              {},
              u"nur bei entzündbaren Gasen oder Gasgemischen"_s,
              nurInstandsetzung,
              nurInstandsetzung});
        // 7.16, row 115: before commissioning by Table 4; without a row there Nr. 6 Satz 1 leaves it to
        // the ZÜS. Rows 116 and 117: the plant every 10 years, internal by a ZÜS every 5, by a bP every 10.
        fall("7.16 row 115 pA 1, rows 116-117", {16, 0, 1, 1},
             {1, 1, 120, 0, 120, 120, {}, {}, {}, u"kann entfallen, siehe Anmerkung"_s});
        fall("7.16 row 115 pA 2, rows 116-117", {16, 0, 2, 2},
             {2, 2, 120, 0, 60, 120, {}, {}, {}, u"kann entfallen, siehe Anmerkung"_s});
        fall("7.16 row 115 pA 0, rows 116-117", {16, 0, 0, 0},
             {2, 0, 120, 0, 0, 120, {}, {}, {}, u"kann entfallen, siehe Anmerkung"_s});
        // Fluid group 2 under BetrSichV holds no flammable gas (Nr. 2.3 b bb): the external examination
        // that the footnotes require for flammable gases only is not planned; 7.14 c) keeps the heated
        // vessel, by a ZÜS (footnote 1 b).
        const QString keineEntzuendbaren =
            u" entfällt (Fluidgruppe 2 nach BetrSichV: keine entzündbaren Gase)"_s;
        fall(
            "7.14 c) Zeile 90 Fußnote 1, BetrSichV-Gruppe 2", {14, 0, 2, 2, 10, 50, 0, 1, 1},
            {2,
             2,
             W,
             224,
             120,
             F,
             siehe,
             u" - nur beheizte Druckbehälter: ZÜS; unbeheizt entfällt (Fluidgruppe 2 nach BetrSichV: keine "_s
             u"entzündbaren Gase)"_s,
             {},
             u" kann unter Randbedingungen entallen, siehe Anmerkung"_s});
        fall("7.14 g) Zeile 105 Fußnote 1, BetrSichV-Gruppe 2", {14, 4, 2, 2, 10, 50, 0, 1, 1},
             {2, 2, W, 0, I, F, {}, keineEntzuendbaren, {}, {}});
        fall("7.15 Zeile 113 Fußnote 1, BetrSichV-Gruppe 2", {15, 0, 2, 1, 10, 50, 0, 1, 1},
             {2, 1, W, 0, 99, 99, {}, keineEntzuendbaren, nurInstandsetzung, nurInstandsetzung});
        fall("7.17 Zeile 120", {17, 0, 1, 1},
             {2,
              2,
              120,
              0,
              24,
              120,
              {},
              {},
              u"\nPrüfung 6/12 Monaten nach Instandsetzung, siehe Anmerkung"_s,
              {}});
        fall("7.18", {18, 0, 2, 2},
             {2, 2, W, 0, 0, 0, {}, {}, {}, u"Dichtheitsprüfungen, siehe Anmerkung"_s});
        // 7.19, rows 127 to 130: before commissioning ZÜS above PS·V 100, else bP; recurring ZÜS above
        // PS·V 500 (external 2, internal 5, strength 10 years), else bP (10 years each).
        const QString nurBeheizt = u" ,nur beheizte Druckgeräte"_s;
        fall("7.19 Zeile 130 PSV 100", {19, 0, 2, 2, 1.0, 100.0},
             {1, 1, 120, 120, 120, 120, {}, nurBeheizt, {}, {}});
        fall("7.19 Zeile 129-130 PSV 100.01", {19, 0, 1, 1, 1.0, 100.01},
             {2, 1, 120, 120, 120, 120, {}, nurBeheizt, {}, {}});
        fall("7.19 Zeile 129-130 PSV 500", {19, 0, 1, 1, 1.0, 500.0},
             {2, 1, 120, 120, 120, 120, {}, nurBeheizt, {}, {}});
        fall("7.19 Zeile 129 PSV 500.01", {19, 0, 1, 1, 1.0, 500.01},
             {2, 2, 120, 24, 60, 120, {}, nurBeheizt, {}, {}});
        const QString vorJederVerwendung = u"Prüfung durch bP vor jeder Verwendung"_s;
        fall("7.20 Zeile 135 PSV 100", {20, 0, 1, 1, 1.0, 100.0},
             {1, 1, 0, 0, 120, 120, kannEntfallen, vorJederVerwendung, {}, {}});
        fall("7.20 Zeile 134 PSV 100.01", {20, 0, 1, 1, 1.0, 100.01},
             {1, 2, 0, 0, 60, 120, kannEntfallen, vorJederVerwendung, {}, {}});
        fall("7.21", {21, 0, 2, 2},
             {2, 2, W, 0, 0, 120, {}, {}, {}, u" nur nach Ausbau der Heizplatten, siehe Anmerkung"_s});
        // 7.22, row 143: parts by a ZÜS for V ≤ 1 and PS > 1000 or V > 1 and PS·V > 200, else by a
        // qualified person; the plant examiner stays as Table 4 gave it.
        fall("7.22 PSV 500", {22, 0, 2, 1},
             {2, 2, 60, 0, 99, 99, {}, {}, koennenEntfallen, koennenEntfallen});
        fall("7.22 PSV 200", {22, 0, 2, 2, 4.0, 50.0},
             {2, 1, 60, 0, 99, 99, {}, {}, koennenEntfallen, koennenEntfallen});
        fall("7.22 V 1 PS 1000", {22, 0, 1, 2, 1000.0, 1.0},
             {1, 1, 60, 0, 99, 99, {}, {}, koennenEntfallen, koennenEntfallen});
        fall("7.22 V 1 PS 1000.01", {22, 0, 1, 1, 1000.01, 1.0},
             {1, 2, 60, 0, 99, 99, {}, {}, koennenEntfallen, koennenEntfallen});
        fall("7.23 Zeile 148", {23, 0, 2, 2}, {2, 2, 0, 0, 0, 0, kannEntfallen, {}, {}, {}});
        fall("7.24 a)", {24, 0, 2, 2}, {2, 2, W, 0, I, F, {}, {}, koennenEntfallen, koennenEntfallen});
        // 7.24 b), rows 154 and 155, at PS 1 and 1.01 bar: "bei PS > 1 Bar: ZÜS, sonst bP" for the
        // examinations under Nr. 4 and under Nr. 5 alike.
        fall("7.24 b) rows 154-155 PS 1", {24, 1, 2, 2, 1.0, 50}, {1, 1, 0, 60, 0, 0, {}, {}, {}, {}});
        fall("7.24 b) rows 154-155 PS 1.01", {24, 1, 1, 1, 1.01, 50}, {2, 2, 0, 60, 0, 0, {}, {}, {}, {}});
        // 7.25 to 7.27 keep the general intervals (Nos. 5.8 and 5.9), the external one included, and
        // for a vessel its remark that it applies to heated ones only; 7.25 a) at PS·V 1000 and 1001.
        const qint64 A = waepVorher;
        const QString allgemeinBeheizt = u" nur beheizte Druckgeräte "_s;
        fall("7.25 a) PSV 1000", {25, 0, 2, 2, 1.0, 1000.0},
             {1, 2, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        fall("7.25 a) PSV 1001", {25, 0, 2, 2, 1.0, 1001.0},
             {2, 2, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        // Row 158: "> 1 000: ZÜS" also where the general tables gave a qualified person.
        fall("7.25 a) row 158 PSV 1000.01 pA 1", {25, 0, 1, 1, 1.0, 1000.01},
             {2, 1, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        fall("7.25 a) row 159 PSV 1000 pA 2", {25, 0, 2, 1, 1.0, 1000.0},
             {1, 1, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        fall("7.25 b) PSV 1000", {25, 1, 2, 2, 1.0, 1000.0},
             {2, 2, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        fall("7.25 a) piping", {25, 0, 2, 2, 40.0, 100.0, 2}, {2, 2, W, A, I, F, {}, {}, {}, {}});
        fall("7.26", {26, 0, 2, 2},
             {2,
              2,
              W,
              A,
              I,
              F,
              u", Prüfung vor Inbetriebnahme nur erstmalig (nicht nach jedem Wechsel des Aufstellungsortes), "
              u"siehe Anmerkung"_s,
              allgemeinBeheizt,
              {},
              {}});
        fall("7.27 a) pA 1", {27, 0, 1, 1}, {1, 1, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        // 7.27 b), rows 169 and 170: "Prüfungen nach Nr. 4: ZÜS", whatever Table 3 or 4 gave; the
        // recurring examinations keep theirs.
        fall("7.27 b) rows 169-170 pA 1", {27, 1, 1, 1}, {2, 1, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        fall("7.27 b) rows 169-170 pA 0", {27, 1, 0, 0}, {2, 0, W, A, I, F, {}, {}, {}, {}});
        fall("7.27 b) pA 2", {27, 1, 2, 1}, {2, 1, W, A, I, F, {}, allgemeinBeheizt, {}, {}});
        fall("7.27 c) pA 1", {27, 2, 1, 1}, {2, 1, 60, A, I, F, {}, allgemeinBeheizt, {}, {}});
        fall("7.28 pD 0", {28, 0, 1, 0}, {1, 0, W, 0, I, F, {}, {}, {}, {}});
        fall("7.28 pD 1", {28, 0, 1, 1}, {1, 1, W, 24, I, F, {}, {}, {}, {}});
        // 7.28, rows 173 to 175: the external examination every 2 years, "bei V ≤ 1 Liter und PS > 1 000
        // Bar oder V > 1 Liter, PS > 0,5 Bar und PS ⋅ V > 1 000 Bar ⋅ Liter: ZÜS, sonst bP", whoever
        // examines the rest (224: by the ZÜS, 124: by a qualified person, 24: by the Nr. 5 examiner).
        fall("7.28 row 175 PSV 500 pD 2", {28, 0, 2, 2}, {2, 2, W, 124, I, F, {}, {}, {}, {}});
        fall("7.28 row 174 PS 1 PSV 1500 pD 1", {28, 0, 1, 1, 1.0, 1500.0},
             {1, 1, W, 224, I, F, {}, {}, {}, {}});
        fall("7.28 row 175 PS 1 PSV 1000 pD 1", {28, 0, 1, 1, 1.0, 1000.0},
             {1, 1, W, 24, I, F, {}, {}, {}, {}});
        fall("7.28 row 175 PS 0.5 PSV 1500 pD 1", {28, 0, 1, 1, 0.5, 3000.0},
             {1, 1, W, 24, I, F, {}, {}, {}, {}});
        fall("7.28 row 174 PS 0.51 PSV 1530 pD 1", {28, 0, 1, 1, 0.51, 3000.0},
             {1, 1, W, 224, I, F, {}, {}, {}, {}});
        fall("7.28 row 174 PS 2 PSV 2000 pD 2", {28, 0, 2, 2, 2.0, 1000.0},
             {2, 2, W, 24, I, F, {}, {}, {}, {}});
        fall("7.28 row 174 V 1 PS 1000.01 pD 1", {28, 0, 1, 1, 1000.01, 1.0},
             {1, 1, W, 224, I, F, {}, {}, {}, {}});
        fall("7.28 row 175 V 1 PS 1000 pD 1", {28, 0, 1, 1, 1000.0, 1.0},
             {1, 1, W, 24, I, F, {}, {}, {}, {}});
        fall("7.29 a) Zeile 177", {29, 0, 2, 2}, {2, 2, 0, 0, 0, 0, kannEntfallen, {}, {}, {}});
        fall("7.29 b)", {29, 1, 2, 2}, {2, 2, W, 0, I, F, {}, {}, {}, {}});
        fall("7.30 pD 0", {30, 0, 1, 0}, {1, 0, W, 0, I, 120, {}, nurBeheizt, {}, {}});
        fall("7.30 pD 1", {30, 0, 1, 1}, {1, 1, W, 120, 120, 120, {}, nurBeheizt, {}, {}});
        fall("7.30 pD 2", {30, 0, 2, 2},
             {2,
              2,
              W,
              24,
              60,
              120,
              {},
              nurBeheizt,
              u", kann auf 120 Monate verlängert werden, siehe Anmerkung."_s,
              {}});
    }

    // Applies one rule to a fresh state and compares the fields in the order of the expected
    // struct. The first mismatch ends the run for that row, so later fields are not reported then.
    // The language is not set here, and the expected texts are the German ones.
    void regeln() {
        QFETCH(Eingang, eingang);
        QFETCH(Ausgang, erwartet);
        CalculationState st = vorbereitet(eingang);
        // A known row has to return true. The optional last argument, which receives a note
        // prefix, is left out here and used in noteDb14WirdGesetzt().
        QVERIFY(Besonders::besondereDruckgerateAbschluss(st, eingang.row, eingang.unterpunkt));
        QCOMPARE(st.prueferAnlage, erwartet.pA);
        QCOMPARE(st.prueferDruckgeraet, erwartet.pD);
        QCOMPARE(st.fristWap, erwartet.wap);
        QCOMPARE(st.fristWaep, erwartet.waep);
        QCOMPARE(st.fristWip, erwartet.wip);
        QCOMPARE(st.fristWfp, erwartet.wfp);
        QCOMPARE(st.bemerkungWap, erwartet.bemWap);
        QCOMPARE(st.bemerkungWaep, erwartet.bemWaep);
        QCOMPARE(st.bemerkungWip, erwartet.bemWip);
        QCOMPARE(st.bemerkungWfp, erwartet.bemWfp);
        // The rules never touch the classification.
        QCOMPARE(st.kategorie, 3);
        QCOMPARE(st.tabelleBetrSichV, 3);
    }

    // The recurring examination of the plant: rows 116 and 117 of 7.16 name a ZÜS for it, whoever
    // examines the cylinder itself; 7.4 a) reads Table 4's plant cell "ZÜS/bP" (rows 17 and 18) as the
    // examiner of the parts.
    void wiederkehrendeAnlagenpruefung_data() {
        QTest::addColumn<Eingang>("eingang");
        QTest::addColumn<qint64>("pruefer");
        QTest::newRow("7.16 rows 116-117, bP vessel: ZÜS") << Eingang{16, 0, 1, 1} << qint64(2);
        QTest::newRow("7.16 rows 116-117, ZÜS vessel: ZÜS") << Eingang{16, 0, 2, 2} << qint64(2);
        QTest::newRow("7.4 a) row 18, Table 4 row 1: bP") << Eingang{4, 0, 2, 2, 2.0, 100.0} << qint64(1);
        QTest::newRow("7.4 a) row 17, Table 4 row 5: ZÜS") << Eingang{4, 0, 1, 1, 10.0, 500.0} << qint64(2);
    }
    void wiederkehrendeAnlagenpruefung() {
        QFETCH(Eingang, eingang);
        QFETCH(qint64, pruefer);
        CalculationState st = vorbereitet(eingang);
        QVERIFY(Besonders::besondereDruckgerateAbschluss(st, eingang.row, eingang.unterpunkt));
        QCOMPARE(st.prueferAnlageWiederkehrend, pruefer);
    }

    // Every rule replaces the note with its own, in the stored language, judged by the pD it started with.
    void anmerkungAusDerRegel() {
        for (int row = 1; row <= 30; ++row) {
            // Runs all six indexes for each item, including items with fewer sub-items, so a rule
            // also has to accept an index beyond its own list and return true. That makes 30 · 6 ·
            // 2 = 360 runs.
            for (int unterpunkt = 0; unterpunkt < 6; ++unterpunkt) {
                for (qint64 sprache : {0, 1}) {
                    Eingang e{row, unterpunkt, 2, 2};
                    CalculationState st = vorbereitet(e);
                    st.sprache = sprache;
                    QVERIFY(Besonders::besondereDruckgerateAbschluss(st, row, unterpunkt));
                    if (row == 3)
                        continue; // checked in variante73
                    // The 2 is the examiner before the rule ran. 7.14 e), for example, changes pD
                    // from 2 to 1, and its note still has to be the one for 2.
                    QCOMPARE(st.besondersAnmerkung, Besonders::anmerkung(row, unterpunkt, 2, sprache));
                }
            }
        }
    }

    // The note of 7.3 c) names the plant examination, in the language of the run; only fluid group 1
    // under BetrSichV gets it, and a) and b) never do.
    void variante73_data() {
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<qint64>("fluidBetr");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("erwartet");
        const QString de =
            u"Die Frist der Prüfung der Druckanlage beträgt 12 Monate bei Wärmeträgermedien mit "
            u"Stoffen und Gemischen, die nach Artikel 3 der Verordnung (EG) Nr. 1272/2008 "
            u"gefährlich sind."_s;
        const QString en = u"The maximum interval of the examination of the pressure system is 12 months for "
                           u"heat-transfer media containing substances or mixtures that are hazardous under "
                           u"Article 3 of Regulation (EC) No 1272/2008."_s;
        QTest::newRow("c) group 1 de") << 2 << qint64(0) << qint64(0) << de;
        QTest::newRow("c) group 1 en") << 2 << qint64(0) << qint64(1) << en;
        QTest::newRow("index 3 group 1 en") << 3 << qint64(0) << qint64(1) << en;
        // An empty expectation is a real check, since the state starts with an old note that the
        // rule has to remove.
        QTest::newRow("c) group 2") << 2 << qint64(1) << qint64(0) << QString();
        QTest::newRow("index 3 group 2") << 3 << qint64(1) << qint64(1) << QString();
        QTest::newRow("a) group 1") << 0 << qint64(0) << qint64(0) << QString();
        QTest::newRow("b) group 1") << 1 << qint64(0) << qint64(1) << QString();
    }

    void variante73() {
        QFETCH(int, unterpunkt);
        QFETCH(qint64, fluidBetr);
        QFETCH(qint64, sprache);
        QFETCH(QString, erwartet);
        // The directive's fluid group is fixed at 0, that is group 1, so only the BetrSichV group
        // passed last can cause the different notes.
        CalculationState st = vorbereitet({3, unterpunkt, 2, 2, 10, 50, 0, 0, fluidBetr});
        st.sprache = sprache;
        QVERIFY(Besonders::besondereDruckgerateAbschluss(st, 3, unterpunkt));
        QCOMPARE(st.besondersAnmerkung, erwartet);
    }

    void englischeBemerkungen_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<qint64>("pD");
        QTest::addColumn<QStringList>("bemerkungen"); // Wap, Waep, Wip, Wfp
        QTest::newRow("7.2 vessel") << 2 << 0 << qint64(2)
                                    << QStringList{{},
                                                   {},
                                                   u"only after repair work    "_s,
                                                   u"only after repair work    "_s};
        QTest::newRow("7.8 a)") << 8 << 0 << qint64(2)
                                << QStringList{
                                       {},
                                       {},
                                       {},
                                       u"only after changes requiring examination or when the internal "
                                       u"examination is not sufficient, see notes"_s};
        QTest::newRow("7.13 b) pD 2")
            << 13 << 1 << qint64(2)
            << QStringList{{}, u" - only for road vehicle containers; see note"_s, {}, {}};
        QTest::newRow("7.14 d)") << 14 << 1 << qint64(2)
                                 << QStringList{u", see note"_s,
                                                u", heated: ZUES; scope see note"_s,
                                                {},
                                                u", can be omitted, see note"_s};
        // Only German texts exist for these two remarks.
        QTest::newRow("7.16 German") << 16 << 0 << qint64(2)
                                     << QStringList{{}, {}, {}, u"kann entfallen, siehe Anmerkung"_s};
        QTest::newRow("7.17") << 17 << 0 << qint64(2)
                              << QStringList{
                                     {}, {}, u"\nExamination 6/12 nonths after repair, see note"_s, {}};
        QTest::newRow("7.26") << 26 << 0 << qint64(2)
                              << QStringList{u", examination before commissioning only the first time (not "
                                             u"after each change of site), see note"_s,
                                             u" only heated pressure vessels"_s,
                                             {},
                                             {}};
        // Rows 169 and 170 give the examinations before commissioning to the ZÜS: no remark of its own.
        QTest::newRow("7.27 b) rows 169-170 pA 1")
            << 27 << 1 << qint64(2) << QStringList{{}, u" only heated pressure vessels"_s, {}, {}};
        const QString zwischenraum = u" - not required while the interspace is checked for tightness by a "
                                     u"method examined by the ZUES and the check is recorded in the "
                                     u"examination records; see notes"_s;
        QTest::newRow("7.11 c)") << 11 << 2 << qint64(2)
                                 << QStringList{
                                        {}, u" only heated pressure vessels"_s, zwischenraum, zwischenraum};
        QTest::newRow("7.30 pD 2") << 30 << 0 << qint64(2)
                                   << QStringList{{},
                                                  u" ,heated pressure equipment only"_s,
                                                  u", may be extended to 120 months, see note."_s,
                                                  {}};
    }

    void englischeBemerkungen() {
        QFETCH(int, row);
        QFETCH(int, unterpunkt);
        QFETCH(qint64, pD);
        QFETCH(QStringList, bemerkungen);
        // Row 27 gets plant examiner 1, because with 2 its sub-item b) has no remark about the
        // first examination. All other rows use 2.
        CalculationState st = vorbereitet({row, unterpunkt, row == 27 ? 1 : 2, pD});
        st.sprache = 1;
        Besonders::besondereDruckgerateAbschluss(st, row, unterpunkt);
        // The additional parentheses are needed because the preprocessor would otherwise split the
        // braced list at its commas into several macro arguments.
        QCOMPARE((QStringList{st.bemerkungWap, st.bemerkungWaep, st.bemerkungWip, st.bemerkungWfp}),
                 bemerkungen);
    }

    // Rows 90 and 94, footnote 1 to 7.14 c) and 3 to d): "a) bei unbeheizten Druckbehältern für
    // entzündbare Gase oder Gasgemische durch eine bP, b) bei beheizten Druckbehältern durch eine ZÜS".
    // The heated answer, given after the rule ran (on the dates screen), decides it again: the code
    // and the one reasoning step change, nothing else.
    void beheiztEntscheiden_data() {
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("antwort"); // -1 not answered, 0 no, 1 yes
        QTest::addColumn<qint64>("fristWaep");
        QTest::addColumn<QString>("schrittAnfang");
        const QString c = u"c) Nicht erdgedeckte Druckbehälter"_s;
        const QString d = u"d) Erdgedeckte Druckbehälter"_s;
        const QString z90 =
            u"Äußere Prüfung nach BetrSichV Anhang 2 Abschnitt 4 Tabelle 12 Zeile 90, Fußnote 1 "
            u"zu Nr. 7.14 c): "_s;
        const QString z94 =
            u"Äußere Prüfung nach BetrSichV Anhang 2 Abschnitt 4 Tabelle 12 Zeile 94, Fußnote 3 "
            u"zu Nr. 7.14 d): "_s;
        QTest::newRow("row 90 footnote 1 b) heated")
            << 0 << c << 1 << qint64(224) << z90 + u"24 Monate durch die ZÜS"_s;
        QTest::newRow("row 90 footnote 1 a) unheated")
            << 0 << c << 0 << qint64(124) << z90 + u"24 Monate durch eine befähigte Person"_s;
        QTest::newRow("row 90 footnote 1 a) not answered")
            << 0 << c << -1 << qint64(124) << z90 + u"24 Monate durch eine befähigte Person"_s;
        QTest::newRow("row 94 footnote 3 b) heated")
            << 1 << d << 1 << qint64(224) << z94 + u"24 Monate durch die ZÜS"_s;
        QTest::newRow("row 94 footnote 3 a) unheated")
            << 1 << d << 0 << qint64(124) << z94 + u"24 Monate durch eine befähigte Person"_s;
    }
    void beheiztEntscheiden() {
        QFETCH(int, unterpunkt);
        QFETCH(QString, text);
        QFETCH(int, antwort);
        QFETCH(qint64, fristWaep);
        QFETCH(QString, schrittAnfang);
        CalculationState st = vorbereitet({14, unterpunkt, 2, 2});
        st.besondersNr = u"7.14 "_s;
        st.besondersUnterpunkt = text;
        Besonders::besondereDruckgerateAbschluss(st, 14, unterpunkt);
        QCOMPARE(st.fristWaep, qint64(124)); // not answered yet
        const qsizetype schritte = st.begruendung.anzahl(Begruendung::Teil::betrSichV);
        const CalculationState vorher = st;
        st.pruefTermine.beheizt = antwort < 0 ? std::nullopt : std::optional<bool>(antwort == 1);
        QVERIFY(Besonders::beheiztEntscheiden(st));
        QCOMPARE(st.fristWaep, fristWaep);
        QCOMPARE(st.begruendung.anzahl(Begruendung::Teil::betrSichV), schritte);
        QVERIFY2(st.begruendung.texte(0, true).last().startsWith(schrittAnfang),
                 qPrintable(st.begruendung.texte(0, true).last()));
        QCOMPARE(st.bemerkungWaep, vorher.bemerkungWaep);
        QCOMPARE(st.fristWip, vorher.fristWip);
        QCOMPARE(st.fristWfp, vorher.fristWfp);
        QCOMPARE(st.prueferDruckgeraet, vorher.prueferDruckgeraet);
        // Back to unanswered: as before the answer.
        st.pruefTermine.beheizt.reset();
        QVERIFY(Besonders::beheiztEntscheiden(st));
        QCOMPARE(st.fristWaep, qint64(124));
        QCOMPARE(st.begruendung.texte(0, true), vorher.begruendung.texte(0, true));
    }

    // Row 90, footnote 1: fluid group 2 under BetrSichV holds no flammable gas, so a) never applies
    // and the answer given later on the dates screen can only leave b), the ZÜS: "bei beheizten
    // Druckbehältern durch eine ZÜS".
    void beheiztEntscheidenFluidgruppe2_data() {
        QTest::addColumn<int>("antwort"); // -1 not answered, 0 no, 1 yes
        QTest::addColumn<qint64>("fristWaep");
        QTest::newRow("row 90 footnote 1 b) group 2 heated") << 1 << FristCode::zues24Monate;
        // a) is for flammable gases only: an unheated vessel of fluid group 2 has no external examination.
        QTest::newRow("row 90 footnote 1 a) group 2 unheated") << 0 << FristCode::keine;
        QTest::newRow("row 90 footnote 1 group 2 not answered") << -1 << FristCode::zues24Monate;
    }
    void beheiztEntscheidenFluidgruppe2() {
        QFETCH(int, antwort);
        QFETCH(qint64, fristWaep);
        CalculationState st = vorbereitet({14, 0, 2, 2, 10, 50, 0, 1, 1});
        st.besondersNr = u"7.14 "_s;
        st.besondersUnterpunkt = u"c) Nicht erdgedeckte Druckbehälter"_s;
        Besonders::besondereDruckgerateAbschluss(st, 14, 0);
        QCOMPARE(st.fristWaep, FristCode::zues24Monate);
        const QString bemerkung = st.bemerkungWaep;
        st.pruefTermine.beheizt = antwort < 0 ? std::nullopt : std::optional<bool>(antwort == 1);
        QVERIFY(Besonders::beheiztEntscheiden(st));
        QCOMPARE(st.fristWaep, fristWaep);
        QCOMPARE(st.bemerkungWaep, bemerkung);
        QVERIFY(bemerkung.contains(u"nur beheizte Druckbehälter: ZÜS"_s));
    }

    // Rows 99 and 100: 7.14 f) has its external examination by a bP, heated or not; other items do
    // not read the answer at all.
    void beheiztAendertAndereNicht_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("fristWaep");
        QTest::newRow("rows 98 to 101 7.14 f) heated")
            << 14 << 3 << u"7.14 "_s << u"f) Druckbehälter"_s << qint64(124);
        QTest::newRow("rows 102 to 105 7.14 g) heated")
            << 14 << 4 << u"7.14 "_s << u"g) Druckbehälter"_s << qint64(224);
        QTest::newRow("rows 1 and 2 7.1 heated") << 1 << 0 << u"7.1 "_s << QString() << qint64(124);
    }
    void beheiztAendertAndereNicht() {
        QFETCH(int, row);
        QFETCH(int, unterpunkt);
        QFETCH(QString, nr);
        QFETCH(QString, text);
        QFETCH(qint64, fristWaep);
        CalculationState st = vorbereitet({row, unterpunkt, 2, 2});
        st.besondersNr = nr;
        st.besondersUnterpunkt = text;
        st.pruefTermine.beheizt = true;
        Besonders::besondereDruckgerateAbschluss(st, row, unterpunkt);
        QCOMPARE(st.fristWaep, fristWaep);
        const QStringList schritte = st.begruendung.texte(0, true);
        QVERIFY(!Besonders::beheiztEntscheiden(st));
        QCOMPARE(st.fristWaep, fristWaep);
        QCOMPARE(st.begruendung.texte(0, true), schritte);
    }

    // The rows of the official Table 12 that each item and sub-item covers, as the reference has them.
    void tabelle12Zeilen_data() {
        QTest::addColumn<QString>("nr");
        QTest::addColumn<QChar>("unterpunkt");
        QTest::addColumn<int>("erste"); // 0: no such row
        QTest::addColumn<int>("letzte");
        QTest::newRow("7.1 rows 1 and 2") << u"7.1"_s << QChar() << 1 << 2;
        QTest::newRow("7.2 without its sub-item rows 3 to 8") << u"7.2"_s << QChar() << 3 << 8;
        QTest::newRow("7.2 a) rows 4 to 6, the title row 3 apart") << u"7.2"_s << QChar(u'a') << 4 << 6;
        QTest::newRow("7.3 c) rows 12 to 14") << u"7.3"_s << QChar(u'c') << 12 << 14;
        QTest::newRow("7.11 d) rows 66 to 69") << u"7.11"_s << QChar(u'd') << 66 << 69;
        QTest::newRow("7.14 c) rows 87 to 90") << u"7.14"_s << QChar(u'c') << 87 << 90;
        QTest::newRow("7.14 d) rows 91 to 94") << u"7.14"_s << QChar(u'd') << 91 << 94;
        QTest::newRow("7.14 e) rows 95 to 97, upper case") << u"7.14"_s << QChar(u'E') << 95 << 97;
        QTest::newRow("7.27 c) row 171") << u"7.27"_s << QChar(u'c') << 171 << 171;
        QTest::newRow("7.30 rows 180 to 184") << u"7.30"_s << QChar() << 180 << 184;
        QTest::newRow("7.14 without a sub-item: none") << u"7.14"_s << QChar() << 0 << 0;
        QTest::newRow("7.1 has no a)") << u"7.1"_s << QChar(u'a') << 0 << 0;
        QTest::newRow("7.31 does not exist") << u"7.31"_s << QChar() << 0 << 0;
    }
    void tabelle12Zeilen() {
        QFETCH(QString, nr);
        QFETCH(QChar, unterpunkt);
        QFETCH(int, erste);
        QFETCH(int, letzte);
        const auto z = ::tabelle12Zeilen(nr, unterpunkt);
        QCOMPARE(z.has_value(), erste > 0);
        if (z) {
            QCOMPARE(z->erste, erste);
            QCOMPARE(z->letzte, letzte);
        }
    }

    // Every item and sub-item of the catalogue names its rows of Table 12 in its reasoning step.
    void jederSchrittNenntDieZeile() {
        for (int row = 1; row <= Besonders::letzteZeile; ++row) {
            const QStringList unter = Besonders::unterpunkte(row, 0);
            QList<int> indizes;
            for (int i = 0; i < unter.size(); ++i)
                indizes.append(i);
            if (indizes.isEmpty())
                indizes.append(row); // as the selection passes an item without sub-items
            for (int u : std::as_const(indizes)) {
                CalculationState st = vorbereitet({row, u, 2, 2});
                QVERIFY(Besonders::besondereDruckgerateAbschluss(st, row, u));
                const QString nr = Besonders::katalog().at(row).nr.trimmed();
                const QChar buchstabe = unter.isEmpty() ? QChar() : unter.at(u).trimmed().front();
                const auto z = ::tabelle12Zeilen(nr, buchstabe);
                QVERIFY2(z, qPrintable(nr + u" "_s + buchstabe));
                bool genannt = false;
                for (const QString& schritt : st.begruendung.texte(0, true))
                    if (schritt.startsWith(u"Besonderes Druckgerät nach BetrSichV"_s))
                        genannt = schritt.contains(u"(Zeile %1)"_s.arg(z->erste)) ||
                                  schritt.contains(u"(Zeilen %1 "_s.arg(z->erste));
                QVERIFY2(genannt, qPrintable(st.begruendung.texte(0, true).join(u"\n"_s)));
            }
        }
    }

    // An item without remarks clears the ones the general tables had set, and its empty note replaces
    // the note of an earlier item.
    void ohneBemerkungRaeumtAuf() {
        CalculationState st = vorbereitet({14, 1, 2, 2});
        Besonders::besondereDruckgerateAbschluss(st, 14, 1);
        // Makes sure that there is a note to remove. Without it, the check for an empty note at
        // the end would prove nothing.
        QVERIFY(!st.besondersAnmerkung.isEmpty());
        st.bemerkungWaep = bemerkungVorher;
        Besonders::besondereDruckgerateAbschluss(st, 1, 0);
        QVERIFY(st.bemerkungWap.isEmpty());
        QVERIFY(st.bemerkungWaep.isEmpty());
        QVERIFY(st.bemerkungWip.isEmpty());
        QVERIFY(st.bemerkungWfp.isEmpty());
        QVERIFY(st.besondersAnmerkung.isEmpty());
    }

    // The permit hint is expected for just one combination, sub-item c) in category 4. The cases
    // vary the sub-item and the category separately, so neither alone may cause the hint.
    void erlaubnisDampfkessel_data() {
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("7.4 a) IV") << 0 << qint64(4) << false;
        // § 18 (2) Nr. 1: heat recovery whose steam goes mainly to the process (b) needs no permit.
        QTest::newRow("7.4 b) IV") << 1 << qint64(4) << false;
        QTest::newRow("7.4 b) III") << 1 << qint64(3) << false;
        QTest::newRow("7.4 c) IV") << 2 << qint64(4) << true;
        QTest::newRow("7.4 c) III") << 2 << qint64(3) << false;
    }

    void erlaubnisDampfkessel() {
        QFETCH(int, unterpunkt);
        QFETCH(qint64, kategorie);
        QFETCH(bool, hinweis);
        CalculationState st = vorbereitet({4, unterpunkt, 2, 2, 10, 50, 1});
        // Has to follow the helper, which sets category 3, and precede the rule, which reads the
        // category.
        st.kategorie = kategorie;
        // An earlier note shows that the rule appends: its hint goes on a new line behind this
        // text and does not replace it. Without a hint the note must remain unchanged.
        st.newNote(u"frühere Notiz"_s, u"earlier note"_s);
        Besonders::besondereDruckgerateAbschluss(st, 4, unterpunkt);
        const QStringList erwartet =
            hinweis
                ? QStringList{u"frühere Notiz\nDie Dampfkesselanlage ist erlaubnispflichtig nach § 18 BetrSichV"_s,
                              u"earlier note\nThe steam boiler system requires a permit by the supervisory "
                              u"authority according § 18 BetrSichV"_s}
                : QStringList{u"frühere Notiz"_s, u"earlier note"_s};
        // The list holds the German text first and the English one second. Both are expected
        // whatever language is set, unlike the remarks, which exist in one language at a time.
        QCOMPARE(st.datanote1, erwartet);
    }

    // No earlier note exists here, so the text must begin without a line break. The rule writes
    // into two places: this bilingual list and the note of the item.
    void steinhaertekesselNotiz() {
        CalculationState st = vorbereitet({17, 0, 2, 2});
        Besonders::besondereDruckgerateAbschluss(st, 17, 0);
        QCOMPARE(st.datanote1,
                 (QStringList{
                     u"Bei Steinhärtekesseln mit Schnellverschlüssen muss zusätzlich die Nr. 7.28 beachtet "
                     u"werden (äußere Prüfung mit einer Frist von 24 Moanten)"_s,
                     u"In the case of stone hardening boilers with quick-release fasteners, No. 7.28 must "
                     u"also be observed (external inspection with a period of 24 months."_s}));
        QVERIFY(st.besondersAnmerkung.startsWith(u"\n1) An instandgesetzten Steinhärtekesseln"_s));
    }

    // Checks the optional output argument for 7.14 h). The prefix must be the text for the stored
    // language, here 1, and for this sub-item the note consists of the prefix and nothing else.
    void noteDb14WirdGesetzt() {
        CalculationState st = vorbereitet({14, 5, 2, 2});
        st.sprache = 1;
        QString praefix;
        Besonders::besondereDruckgerateAbschluss(st, 14, 5, &praefix);
        QCOMPARE(praefix, Besonders::noteDb14(1));
        QCOMPARE(st.besondersAnmerkung, praefix);
    }

    // Tries the values next to the valid range 1 to 30 and a negative one. The call must return
    // false, and the external interval and the plant remark, checked as samples, must still be the
    // markers.
    void zeileAusserhalb() {
        for (int row : {0, 31, -1}) {
            CalculationState st = vorbereitet({row, 0, 2, 2});
            QVERIFY(!Besonders::besondereDruckgerateAbschluss(st, row, 0));
            QCOMPARE(st.fristWaep, waepVorher);
            QCOMPARE(st.bemerkungWap, bemerkungVorher);
        }
    }
};

// Starts the tests with a core application only, so no display is needed. The moc file has to be
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestSpecialRules)
#include "tst_special_rules.moc"
