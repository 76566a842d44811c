#include <QTest>

#include "classify/klassifizierung.h"
#include "fluid/fluid_einstufung.h"
#include "fluid/fluid_liste.h"

using namespace Qt::StringLiterals;

namespace {

FluidEintrag fluid(const QString& id) {
    for (const FluidEintrag& e : FluidListen::mitgeliefert().eintraege)
        if (e.id == id)
            return e;
    return {};
}

// -1: the data cannot decide; otherwise the option index.
int wert(const std::optional<int>& o) {
    return o ? *o : -1;
}

} // namespace

// Expected answers from the wording of the law: Article 13 of Directive 2014/68/EU for the fluid
// group, its Article 4(1)(a) definition of gases (vapour pressure at TS more than 0.5 bar above
// 1.013 bar) for the state, BetrSichV Annex 2 Section 4 No. 2.3 b for its fluid group and Tables 8 to
// 11 for the danger characteristics of piping. State 0 gas / 1 liquid; groups 0 = group 1, 1 = group 2.
class TestFluidEinstufung : public QObject {
    Q_OBJECT
private slots:
    void ausDerListe_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("ts");
        QTest::addColumn<int>("zustand");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("betrSichV");
        QTest::addColumn<int>("gasGefahr");
        QTest::addColumn<int>("fluessigGefahr");
        QTest::addColumn<bool>("instabil");
        // Liquid in the tank, but its vapour pressure at 50 °C is far above 1.513 bar: a gas.
        QTest::newRow("propane, liquefied") << u"propan"_s << 50.0 << 0 << 0 << 0 << 0 << 0 << false;
        // Only below -32.6 °C is propane's vapour pressure at most 1.513 bar.
        QTest::newRow("propane at -40 °C") << u"propan"_s << -40.0 << 1 << 0 << 0 << 0 << 0 << false;
        // Ammonia: flammable gas category 2 (H221), toxic by inhalation category 3.
        QTest::newRow("ammonia") << u"ammoniak"_s << 40.0 << 0 << 0 << 0 << 0 << 0 << false;
        // Sulphur dioxide: H331 is in Article 13 (inhalation category 3) but not in No. 2.3 b ee
        // (H300, H310, H330 only); corrosive H314 puts its piping in Table 9.
        QTest::newRow("sulphur dioxide") << u"schwefeldioxid"_s << 40.0 << 0 << 0 << 1 << 1 << 1 << false;
        // Chlorine: oxidising gas; acutely toxic category 2 (not 1): Table 8 without its note.
        QTest::newRow("chlorine") << u"chlor"_s << 40.0 << 0 << 0 << 0 << 0 << 0 << false;
        // Hydrogen sulphide: acutely toxic category 2 and flammable.
        QTest::newRow("hydrogen sulphide")
            << u"schwefelwasserstoff"_s << 40.0 << 0 << 0 << 0 << 0 << 0 << false;
        // Acetylene: chemically unstable gas (H230).
        QTest::newRow("acetylene") << u"acetylen"_s << 40.0 << 0 << 0 << 0 << 0 << 0 << true;
        // R134a is not flammable, R32 is.
        QTest::newRow("R134a") << u"r134a"_s << 60.0 << 0 << 1 << 1 << 3 << 2 << false;
        QTest::newRow("R32") << u"r32"_s << 60.0 << 0 << 0 << 0 << 0 << 0 << false;
        // Water: a liquid up to 111.7 °C, steam above.
        QTest::newRow("water 100 °C") << u"wasser"_s << 100.0 << 1 << 1 << 1 << 3 << 2 << false;
        QTest::newRow("water 120 °C") << u"wasser"_s << 120.0 << 0 << 1 << 1 << 3 << 2 << false;
        // At 111.7 °C itself the vapour pressure is 1.513 bar, not more than 0.5 bar above 1.013 bar: a
        // liquid; just above it a gas.
        QTest::newRow("water at 111.7 °C, the temperature of 1.513 bar")
            << u"wasser"_s << 111.7 << 1 << 1 << 1 << 3 << 2 << false;
        QTest::newRow("water at 111.8 °C") << u"wasser"_s << 111.8 << 0 << 1 << 1 << 3 << 2 << false;
        // Acetic acid, H226 with a flash point of 39 °C: group 1 under both only with TS above it.
        QTest::newRow("acetic acid 30 °C") << u"essigsaeure"_s << 30.0 << 1 << 1 << 1 << 1 << 1 << false;
        QTest::newRow("acetic acid 60 °C") << u"essigsaeure"_s << 60.0 << 1 << 0 << 0 << 0 << 0 << false;
        // Diesel, H226 with a flash point above 55 °C: the directive's group 1 above the flash point,
        // but BetrSichV group 2; its vapour pressure temperature is not in the list.
        QTest::newRow("diesel 80 °C, H226 above 55 °C")
            << u"diesel"_s << 80.0 << -1 << 0 << 1 << 3 << 2 << false;
        QTest::newRow("diesel 40 °C") << u"diesel"_s << 40.0 << -1 << 1 << 1 << 3 << 2 << false;
        // A glycol–water mixture is hazardous (H302, H373) but in no class of either list.
        QTest::newRow("glycol mixture") << u"glykol-wasser"_s << 90.0 << 1 << 1 << 1 << 3 << 2 << false;
        // Methanol: highly flammable liquid.
        QTest::newRow("methanol") << u"methanol"_s << 40.0 << 1 << 0 << 0 << 0 << 0 << false;
        // Pentane boils at 1.513 bar at 48.3 °C: a gas for TS 50 °C.
        QTest::newRow("pentane 50 °C") << u"pentan"_s << 50.0 << 0 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("pentane 40 °C") << u"pentan"_s << 40.0 << 1 << 0 << 0 << 0 << 0 << false;
        // Hydrochloric acid: corrosive only; its vapour pressure depends on the concentration.
        QTest::newRow("hydrochloric acid") << u"salzsaeure"_s << 30.0 << -1 << 1 << 1 << 1 << 1 << false;
        // Anhydrous hydrogen chloride (017-002-00-2): Acute Tox. 3 H331 is in Article 13(1)(a)
        // (acute inhalation toxicity, category 3), but not in No. 2.3 b aa to gg (ee: H300, H310,
        // H330 only); corrosive H314 puts its piping in Tables 9 and 11.
        QTest::newRow("hydrogen chloride, Art. 13 group 1, No. 2.3 b group 2")
            << u"chlorwasserstoff"_s << 40.0 << 0 << 0 << 1 << 1 << 1 << false;
        // Aqueous ammonia (007-001-01-2): corrosive, in no class of either list; its vapour pressure
        // depends on the concentration.
        QTest::newRow("aqueous ammonia 25 %")
            << u"ammoniak-loesung"_s << 40.0 << -1 << 1 << 1 << 1 << 1 << false;
    }
    void ausDerListe() {
        QFETCH(QString, id);
        QFETCH(double, ts);
        QFETCH(int, zustand);
        QFETCH(int, gruppe);
        QFETCH(int, betrSichV);
        QFETCH(int, gasGefahr);
        QFETCH(int, fluessigGefahr);
        QFETCH(bool, instabil);
        const FluidEintrag f = fluid(id);
        QCOMPARE(f.id, id);
        const FluidAbleitung a = FluidEinstufung::leite(f, ts);
        QCOMPARE(wert(a.zustand), zustand);
        QCOMPARE(wert(a.gruppe), gruppe);
        QCOMPARE(wert(a.betrSichVGruppe), betrSichV);
        QCOMPARE(wert(a.gasGefahr), gasGefahr);
        QCOMPARE(wert(a.fluessigGefahr), fluessigGefahr);
        QCOMPARE(a.instabil.value_or(false), instabil);
        // Every answer says why, in both languages.
        for (const FluidGrund& g : a.gruende())
            QVERIFY(!g.de.isEmpty() && !g.en.isEmpty());
        QVERIFY(!a.zustandGrund.de.isEmpty() && !a.gruppeGrund.de.isEmpty() &&
                !a.betrSichVGrund.de.isEmpty());
    }

    // The reason names the statement and the provision.
    void begruendung() {
        const FluidAbleitung a = FluidEinstufung::leite(fluid(u"propan"_s), 50.0);
        QCOMPARE(a.gruppeGrund.de,
                 u"H220 → Fluidgruppe 1 (Art. 13 Abs. 1 Buchst. a Ziff. ii DGRL: entzündbare "
                 u"Gase der Kategorien 1 und 2)"_s);
        QVERIFY(a.quelle.de.contains(u"601-003-00-5"_s));
        QVERIFY(fluid(u"r134a"_s).anhangVI.isEmpty());
        QVERIFY(FluidEinstufung::leite(fluid(u"r134a"_s), 50.0)
                    .quelle.en.contains(
                        u"self-classification as commonly given in suppliers' safety data sheets"_s));
    }

    // A fluid described by the H-statements of its safety data sheet.
    void ausHinweisen_data() {
        QTest::addColumn<QStringList>("h");
        QTest::addColumn<double>("flammpunkt");
        QTest::addColumn<double>("ts");
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("betrSichV");
        QTest::addColumn<int>("gasGefahr");
        // A thermal oil without hazard statements above its flash point: the directive's group 1 by the
        // last sentence of Article 13(1)(a), BetrSichV group 2.
        QTest::newRow("thermal oil above its flash point") << QStringList{} << 220.0 << 250.0 << 0 << 1 << 3;
        QTest::newRow("thermal oil below its flash point") << QStringList{} << 220.0 << 200.0 << 1 << 1 << 3;
        // Article 13(1)(a), last sentence: "above" the flash point; TS equal to it is fluid group 2.
        QTest::newRow("thermal oil at its flash point") << QStringList{} << 220.0 << 220.0 << 1 << 1 << 3;
        QTest::newRow("thermal oil just above its flash point")
            << QStringList{} << 220.0 << 220.5 << 0 << 1 << 3;
        // No. 2.3 b cc and the sentence after gg: H226 is BetrSichV group 1 with a flash point of "höchstens
        // 55 Grad Celsius" and TS above it; heated "höchstens bis zum Flammpunkt, aber begrenzt auf einen
        // Flammpunkt von 55 Grad Celsius", its piping is in Table 9. 55 °C itself is within, 55.5 °C not.
        QTest::newRow("H226 at 55 °C, TS 60 °C") << QStringList{u"H226"_s} << 55.0 << 60.0 << 0 << 0 << 0;
        QTest::newRow("H226 at 55.5 °C, TS 60 °C") << QStringList{u"H226"_s} << 55.5 << 60.0 << 0 << 1 << 3;
        QTest::newRow("H226 at 55 °C, TS 50 °C") << QStringList{u"H226"_s} << 55.0 << 50.0 << 1 << 1 << 1;
        QTest::newRow("H226 at 55.5 °C, TS 50 °C") << QStringList{u"H226"_s} << 55.5 << 50.0 << 1 << 1 << 3;
        // H226 with a flash point of 58 °C and TS 70 °C: directive group 1, BetrSichV group 2.
        QTest::newRow("H226 above 55 °C") << QStringList{u"H226"_s} << 58.0 << 70.0 << 0 << 1 << 3;
        QTest::newRow("H226 at 40 °C, TS 50 °C") << QStringList{u"H226"_s} << 40.0 << 50.0 << 0 << 0 << 0;
        // H330 without its category is taken as category 1: Table 8 with its note.
        QTest::newRow("H330 category unknown") << QStringList{u"H330"_s} << -1000.0 << 20.0 << 0 << 0 << 2;
        // Oxidising liquid: group 1 under both, no characteristic of the piping tables.
        QTest::newRow("H272") << QStringList{u"H272"_s} << -1000.0 << 20.0 << 0 << 0 << 3;
        // STOT SE 1 is in Article 13 only.
        QTest::newRow("H370") << QStringList{u"H370"_s} << -1000.0 << 20.0 << 0 << 1 << 3;
    }
    void ausHinweisen() {
        QFETCH(QStringList, h);
        QFETCH(double, flammpunkt);
        QFETCH(double, ts);
        QFETCH(int, gruppe);
        QFETCH(int, betrSichV);
        QFETCH(int, gasGefahr);
        const bool ohne = flammpunkt < -999;
        const FluidEintrag f = FluidEinstufung::ausHinweisen(
            h, ohne ? std::nullopt : std::optional<double>(flammpunkt), ohne, std::nullopt);
        const FluidAbleitung a = FluidEinstufung::leite(f, ts);
        QCOMPARE(wert(a.gruppe), gruppe);
        QCOMPARE(wert(a.betrSichVGruppe), betrSichV);
        QCOMPARE(wert(a.gasGefahr), gasGefahr);
    }

    // Without TS, what depends on it stays open and says so.
    void ohneTs() {
        const FluidAbleitung a = FluidEinstufung::leite(fluid(u"essigsaeure"_s), std::nullopt);
        QVERIFY(!a.gruppe);
        QVERIFY(!a.betrSichVGruppe);
        QVERIFY(!a.zustand);
        QVERIFY(a.gruppeGrund.en.contains(u"TS"_s));
        // An unknown flash point of a liquid leaves the directive's group open too.
        const FluidAbleitung oel = FluidEinstufung::leite(fluid(u"waermetraegeroel"_s), 250.0);
        QVERIFY(!oel.gruppe);
    }

    // The classification takes the fluid's answers; a given answer wins and a differing one is noted.
    void klassifizierungMitFluid() {
        GeraetAnfrage a;
        a.sprache = 1;
        a.art = 0;
        a.psText = u"10"_s;
        a.volumenText = u"50"_s;
        a.besonders = u"none"_s;
        a.fluid = u"R290"_s;
        a.ts = 50;
        const Klassifizierung k = klassifiziere(a);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        // Gas, fluid group 1, PS·V = 500: Table 1, category III.
        QCOMPARE(k.st.listenFeld[2], 0);
        QCOMPARE(k.st.listenFeld[3], 0);
        QCOMPARE(k.st.kategorie, 3);
        QVERIFY(k.notizen.contains(u"propane (CAS 74-98-6), TS 50 °C"_s));
        QVERIFY(k.notizen.contains(u"supplier's safety data sheet"_s));

        a.gruppe = 1;
        const Klassifizierung k2 = klassifiziere(a);
        QVERIFY2(k2.fehler.isEmpty(), qPrintable(k2.fehler.befehlszeilenText()));
        QCOMPARE(k2.st.listenFeld[3], 1);
        QVERIFY2(k2.notizen.contains(u"--group 2 given; the fluid list gives 1: H220"_s),
                 qPrintable(k2.notizen));

        a.fluid = u"glycol"_s;
        QVERIFY(klassifiziere(a).fehler.befehlszeilenText().contains(u"matches"_s));
        a.fluid = u"unobtainium"_s;
        QVERIFY(klassifiziere(a).fehler.befehlszeilenText().contains(u"no fluid"_s));
    }
};

QTEST_GUILESS_MAIN(TestFluidEinstufung)
#include "tst_fluid_einstufung.moc"
