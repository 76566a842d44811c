#include <QSignalSpy>
#include <QTest>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/number_format.h"
#include "questionnaire/questionnaire_flow.h"

using namespace Qt::StringLiterals;

using Ziel = QuestionnaireFlow::NextScreen;

namespace {

// One calculation driven as the questionnaire screen drives it: build, answer, build again.
struct Lauf {
    // Language and BetrSichV switch are set before the first build, because the build publishes
    // the question texts in the language found in the state.
    explicit Lauf(bool mitBetrSichV = true, int sprache = 0) {
        st.mitBetrSichV = mitBetrSichV;
        st.sprache = sprache;
        flow.aufbauen(800, 1000);
    }

    // Answers with a zero-based option index. The screens are kept before the rebuild, so a test
    // can compare them while the flow already shows the next question. An empty list means that
    // the questionnaire itself goes on.
    QList<Ziel> antworte(int i) {
        const QList<Ziel> ziele = flow.selectNew(i);
        flow.aufbauen(800, 1000);
        return ziele;
    }

    // What the sizing screen does on its forward button for a vessel or piping.
    void groesse(double ps, double v) {
        // Must run after question 1 has been answered, since the kind of equipment is read from
        // listenFeld[1] below.
        st.druckPS = ps;
        st.volumenDN = v;
        // Option 2 of question 1 is piping. volumenDN then holds a diameter in mm instead of a
        // volume in litres, and the history line changes with it: "PS= 10.0 bar - D = 50.0 mm"
        // against "PS= 10.0 bar - V = 50.0 ltr.".
        const bool rohr = st.listenFeld[1] == 2;
        historie.addString(u"PS= "_s + formatShortest(ps) + (rohr ? u" bar - D = "_s : u" bar - V = "_s) +
                           formatShortest(v) + (rohr ? u" mm"_s : u" ltr."_s));
        // 99 is the value of a question without an answer. Only equipment at risk of overheating,
        // option 1 of question 1, gets an entry here.
        st.listenFeld[7] = st.listenFeld[1] == 1 ? 1 : 99;
    }

    // Kind, sizing, physical state and DGRL fluid group; returns what the answer to question 3 opened.
    QList<Ziel> bisFrage3(int art, double ps, double v, int zustand, int gruppe) {
        // The arguments are option indices: art 0 is a vessel, 1 equipment at risk of overheating
        // and 2 piping; zustand 0 is gaseous and 1 liquid; gruppe 0 is fluid group 1 and 1 is
        // group 2.
        const QList<Ziel> nachFrage1 = antworte(art);
        // The comparison macros leave the function with a plain return, which a helper with a
        // result cannot use. The warning names the early cause, and the checks of the calling test
        // report the failure.
        if (nachFrage1 != QList<Ziel>{Ziel::sizing})
            qWarning("question 1 did not open the sizing screen");
        groesse(ps, v);
        antworte(zustand);
        return antworte(gruppe);
    }

    // The order of these members matters. They are constructed as declared, and flow is built from
    // the state and the history, so both have to exist before it and outlive it.
    CalculationState st;
    ListProvider historie;
    QuestionnaireFlow flow{st, historie};
};

// Nr. 2.1 Satz 2 a) excludes the item from pressure plants; § 14 (1) to (3) may still apply to it.
const QString hinweisOhneKategorie =
    u"Das Druckgerät ist nicht überwachungsbedürftig, da es keiner Kategorie nach der DGRL angehört. Als Arbeitsmittel kann es dennoch Prüfungen durch eine zur Prüfung befähigte Person nach § 14 Absatz 1 bis 3 BetrSichV unterliegen."_s;
const QString hinweisOhneKategorieEn =
    u"The pressure equipment does not require monitoring as it does not belong to any category according to the PED. As work equipment it may still be subject to examinations by a qualified person under § 14 (1) to (3) BetrSichV."_s;

} // namespace

// Lets the screen be a column type in temperatureOfPipingByTable7. It is written with the full
// name at global scope, since the macro specialises a Qt template.
Q_DECLARE_METATYPE(QuestionnaireFlow::NextScreen)

class TestQuestionnaireFlow : public QObject {
    Q_OBJECT
private slots:
    void firstBuildShowsQuestion1() {
        Lauf l;
        QCOMPARE(l.flow.aktuelleListe, 1);
        QCOMPARE(l.flow.neueListe, 0);
        QCOMPARE(l.flow.titelZeile(), u"1  Eingruppierung des Druckgerätes "_s);
        QCOMPARE(
            l.flow.auswahlTexte,
            QStringList({u"Druckbehälter"_s, u"Überhitzungsgefährdetes Druckgerät"_s, u"Rohrleitung"_s,
                         u"einfacher Druckbehälter (Richtlinie 2014/29/EU)"_s,
                         u"ortsbewegliches Druckgerät (Richtlinie 2010/35/EU) als Teil einer Druckanlage"_s,
                         u"Ausrüstungsteil mit Sicherheitsfunktion"_s, u"druckhaltendes Ausrüstungsteil"_s}));
        QCOMPARE(l.flow.anzahlOptionen(), 7);
        QCOMPARE(l.flow.langTexte.size(), 7);
        // The catalogue is published for every question; the very first build does not reset.
        QCOMPARE(l.st.titel11, u"Ist das Gas instabil? "_s);
        QCOMPARE(l.st.item51.size(), 4);
        QVERIFY(l.st.bemerkungWap.isEmpty());
        QVERIFY(l.st.besondersNr.isEmpty());
    }

    void buildKeepsNarrowestWidthAndStoresHeight() {
        CalculationState st;
        ListProvider historie;
        // Built by hand instead of through Lauf, whose constructor already builds with a width of
        // 800 and would take away the first call.
        QuestionnaireFlow flow(st, historie);
        flow.aufbauen(640, 700);
        QCOMPARE(st.inhaltsBreite, 640.0);
        QCOMPARE(st.fensterHoehe, 700.0);
        // Wider but lower than before. The width stays at the smallest value seen, 640, while the
        // height follows the latest call down to 300.
        flow.aufbauen(1200, 300);
        QCOMPARE(st.inhaltsBreite, 640.0);
        QCOMPARE(st.fensterHoehe, 300.0);
        // Without a window the layout values stay.
        flow.aufbauen();
        QCOMPARE(st.inhaltsBreite, 640.0);
        QCOMPARE(st.fensterHoehe, 300.0);
    }

    // The road of a typical calculation: vessel, PS 10 bar, V 50 L, gaseous, fluid group 1, BetrSichV.
    void roadOfATypicalCalculation() {
        Lauf l;
        QCOMPARE(l.antworte(0), QList<Ziel>{Ziel::sizing});
        // listenFeld is indexed by question number and holds the chosen option, so entry 1 is the
        // answer to question 1.
        QCOMPARE(l.st.listenFeld[1], 0);
        QCOMPARE(l.st.item1Text[1], u"Druckbehälter"_s);
        QCOMPARE(l.st.item2Text[1], u"nicht überhitzungsgefährdet"_s);
        // The questionnaire behind the sizing screen already stands at question 2.
        QCOMPARE(l.flow.aktuelleListe, 2);
        QCOMPARE(l.flow.titelZeile(), u"2  Aggregatzustand "_s);
        // Stands in for the sizing screen, which question 1 has just asked for. PS times V is 500,
        // the number behind the category expected at the end.
        l.groesse(10, 50);

        // No screen to open: the questionnaire simply moves on to the next question.
        QVERIFY(l.antworte(0).isEmpty()); // gasförmig
        QCOMPARE(l.flow.aktuelleListe, 3);
        QVERIFY(l.antworte(0).isEmpty()); // Fluidgruppe (DGRL) 1
        QCOMPARE(l.flow.aktuelleListe, 4);
        QCOMPARE(l.flow.titelZeile(), u"4  Fluidgruppe nach BetrSichV"_s);
        // A line joins label and short text with a blank. The sizing line sits between the first
        // and second answer because it was added at that moment.
        QCOMPARE(
            l.historie.historie(),
            QStringList({u"Druckbehälter nicht überhitzungsgefährdet"_s, u"PS= 10.0 bar - V = 50.0 ltr."_s,
                         u"gasförmig Gase oder Flüssigkeiten mit Dampfdruck > 0,5 bar bei TSmax"_s,
                         u"Fluidgruppe (DGRL) 1 mit besonderen Gefährlichkeitsmerkmalen (entzündbar TS >= T "
                         u"Flammpkt. oder oxidierend oder toxisch)"_s}));

        // The BetrSichV group is the last question: the classification runs.
        QCOMPARE(l.antworte(0), QList<Ziel>{Ziel::specialEquipment});
        QCOMPARE(l.st.listenFeld[4], 0);
        QCOMPARE(l.st.item1Text[4], u"Fluidgruppe (BetrSichV) 1 "_s);
        QCOMPARE(l.st.kategorie, 3);
        QCOMPARE(l.st.diagrammNr, 1);
        QCOMPARE(l.st.tabelleBetrSichV, 3);
        // Differs from the value 1 that unstableGasOfAVessel gets for the smaller vessels: the
        // product of 500 is past the range up to 200 in which a qualified person may examine the
        // plant.
        QCOMPARE(l.st.prueferAnlage, 2);
        QCOMPARE(l.st.prueferDruckgeraet, 1);
        QCOMPARE(l.st.fristWap, 120);
        QCOMPARE(l.st.fristWaep, 120);
        QCOMPARE(l.st.fristWip, 120);
        QCOMPARE(l.st.fristWfp, 120);
        QCOMPARE(l.st.bemerkungWaep, u" nur beheizte Druckbehälter"_s);
        // Empty because the vessel has a category and was not raised; those are the cases in which
        // these tests expect a note.
        QVERIFY(l.st.datanote1.isEmpty());
        // No line for the last answer, and the questionnaire offers question 1 again.
        QCOMPARE(l.historie.historie().size(), 4);
        QCOMPARE(l.flow.aktuelleListe, 1);
        // 10 is not a question number. A finished questionnaire leaves it here while the screen
        // shows question 1 again, and the count of answers is not set back either.
        QCOMPARE(l.flow.neueListe, 10);
        QCOMPARE(l.flow.anzahlListen, 4);
        QCOMPARE(l.flow.titelZeile(), u"1  Eingruppierung des Druckgerätes "_s);
        // The number 10 must not reach the answers: the entry with that index keeps the value for
        // "not answered".
        QCOMPARE(l.st.listenFeld[10], 99);
    }

    void withoutBetrSichVTheClassificationFollowsQuestion3() {
        Lauf l(false);
        // The same vessel as in the typical calculation, but with BetrSichV switched off question
        // 4 is skipped and the result opens directly, without the special equipment.
        QCOMPARE(l.bisFrage3(0, 10, 50, 0, 0), QList<Ziel>{Ziel::result});
        QCOMPARE(l.st.listenFeld[4], 99);
        QCOMPARE(l.st.kategorie, 3);
        QCOMPARE(l.st.diagrammNr, 1);
        // The rules run all the same; only what follows ignores the examiners.
        QCOMPARE(l.st.prueferAnlage, 2);
        // Three lines, not four: the answer to question 3 ended the questionnaire here, and a
        // final answer without a raise adds no line.
        QCOMPARE(
            l.historie.historie(),
            QStringList({u"Druckbehälter nicht überhitzungsgefährdet"_s, u"PS= 10.0 bar - V = 50.0 ltr."_s,
                         u"gasförmig Gase oder Flüssigkeiten mit Dampfdruck > 0,5 bar bei TSmax"_s}));
        QCOMPARE(l.flow.aktuelleListe, 1);
        QVERIFY(l.st.datanote1.isEmpty());
    }

    void pipingAsksForTheDangerOfItsFluid_data() {
        QTest::addColumn<int>("zustand");
        QTest::addColumn<int>("frage");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<int>("optionen");
        // The physical state alone decides between question 5 and question 6. Kind, sizing and
        // fluid group are the same in both rows.
        QTest::newRow("gaseous") << 0 << 5 << u"5  Gefährlichkeitsmerkmale für Gase"_s << 4;
        QTest::newRow("liquid") << 1 << 6 << u"6  Gefährlichkeitsmerkmale für Flüssigkeiten"_s << 3;
    }
    void pipingAsksForTheDangerOfItsFluid() {
        QFETCH(int, zustand);
        QFETCH(int, frage);
        QFETCH(QString, titel);
        QFETCH(int, optionen);
        Lauf l;
        // Question 4 is passed over for piping although BetrSichV is on, because questions 5 and 6
        // take its place.
        QVERIFY(l.bisFrage3(2, 10, 50, zustand, 0).isEmpty());
        QCOMPARE(l.flow.aktuelleListe, frage);
        QCOMPARE(l.flow.neueListe, frage);
        QCOMPARE(l.flow.titelZeile(), titel);
        QCOMPARE(l.flow.anzahlOptionen(), optionen);
        // Kind, sizing, physical state and fluid group. The last one has its line because its
        // answer led to a further question.
        QCOMPARE(l.historie.historie().size(), 4);
        QCOMPARE(l.historie.historie().first(), u"Rohrleitung zum Durchleiten von Fluiden"_s);
        QCOMPARE(l.historie.historie()[1], u"PS= 10.0 bar - D = 50.0 mm"_s);
    }

    // Vessels of Table 1 in category I or II are asked whether the gas is unstable.
    void unstableGasOfAVessel_data() {
        QTest::addColumn<double>("volumen");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("kategorieVorher");
        QTest::addColumn<int>("kategorieNachher");
        QTest::newRow("cat I, unstable") << 4.0 << 1 << 1 << 3;
        QTest::newRow("cat I, stable") << 4.0 << 0 << 1 << 1;
        QTest::newRow("cat II, unstable") << 10.0 << 1 << 2 << 3;
        QTest::newRow("cat II, stable") << 10.0 << 0 << 2 << 2;
    }
    void unstableGasOfAVessel() {
        QFETCH(double, volumen);
        QFETCH(int, antwort);
        QFETCH(int, kategorieVorher);
        QFETCH(int, kategorieNachher);
        Lauf l;
        l.bisFrage3(0, 10, volumen, 0, 0);
        // BetrSichV group 1 as well: Table 3 (row 1, 25 < PS·V <= 200) has a qualified person for them.
        QVERIFY(l.antworte(0).isEmpty());
        // The category before the raise is already in the state while question 11 is on screen.
        // The next answer works on this value.
        QCOMPARE(l.st.kategorie, kategorieVorher);
        QCOMPARE(l.st.diagrammNr, 1);
        QCOMPARE(l.flow.aktuelleListe, 11);
        QCOMPARE(l.flow.neueListe, 11);
        QCOMPARE(l.flow.titelZeile(), u"11  Ist das Gas instabil? "_s);
        QCOMPARE(l.flow.auswahlTexte, QStringList({u"k e i n   instabiles Gas"_s, u"instabiles Gas"_s}));
        // The answer that led to the extra question adds its line.
        QCOMPARE(l.historie.historie().size(), 5);
        QCOMPARE(
            l.historie.historie().last(),
            u"Fluidgruppe (BetrSichV) 1  mit besonderen Gefährlichkeitsmerkmalen (entzündbar T Flammpkt. "
            u"<= 55°C oder toxisch oder oxidierend)"_s);
        QCOMPARE(l.st.prueferAnlage, 1); // a qualified person examines the plant

        // The special equipment follows for both answers, because the plant has an examiner
        // whether or not the category is raised.
        QCOMPARE(l.antworte(antwort), QList<Ziel>{Ziel::specialEquipment});
        QCOMPARE(l.st.listenFeld[11], antwort);
        QCOMPARE(l.st.kategorie, kategorieNachher);
        // The raise does not recalculate the examinations.
        QCOMPARE(l.st.prueferAnlage, 1);
        QCOMPARE(l.flow.aktuelleListe, 1);
        if (antwort == 1) {
            const QString k = QString::number(kategorieVorher);
            // The notes are kept in both languages and name the category before the raise, so the
            // old value has to be read before 3 is written.
            QCOMPARE(l.st.datanote1,
                     QStringList({u"Höherstufung von Kategorie "_s + k + u" auf 3, da Gas instabil ist."_s,
                                  u"Upgrade from Category "_s + k + u" to 3 because gas is unstable."_s}));
            // The separate hint is in the chosen language, here German, and for unstable gas it
            // has the same wording as the note. For the temperature the two differ.
            QCOMPARE(l.st.hinweisHoeherstufung, l.st.datanote1[0]);
            QCOMPARE(l.historie.historie().size(), 6);
            QCOMPARE(l.historie.historie().last(), u"instabiles Gas"_s);
        } else {
            // Answering "stable" leaves no trace apart from the entry in listenFeld: neither a
            // note, nor a hint, nor a sixth line.
            QVERIFY(l.st.datanote1.isEmpty());
            QVERIFY(l.st.hinweisHoeherstufung.isEmpty());
            QCOMPARE(l.historie.historie().size(), 5);
        }
    }

    void unstableGasRaiseInEnglish() {
        Lauf l(true, 1);
        // 10 bar times 4 litres is 40 and so category I, which is the "1" in the hint expected
        // below.
        l.bisFrage3(0, 10, 4, 0, 0);
        l.antworte(0);
        QCOMPARE(l.flow.aktuelleListe, 11);
        QCOMPARE(l.flow.titelZeile(), u"11  Is the gas unstable?? "_s);
        l.antworte(1);
        QCOMPARE(l.st.hinweisHoeherstufung, u"Upgrade from Category 1 to 3 because gas is unstable."_s);
        QCOMPARE(l.historie.historie().last(), u"unstable gas"_s);
        // Both notes are stored although the texts are shown in English, so the result can be
        // given in either language.
        QCOMPARE(l.st.datanote1.size(), 2);
    }

    void temperatureRaiseInEnglish() {
        Lauf l(true, 1);
        // Piping with a gas of fluid group 2, PS times DN = 20 · 200 = 4000: category II by Table
        // 7, the case in which the temperature is asked.
        l.bisFrage3(2, 20, 200, 0, 1);
        l.antworte(0);
        QCOMPARE(l.flow.aktuelleListe, 8);
        l.antworte(1);
        QCOMPARE(l.st.kategorie, 3);
        // The hint spells out "maximum" where the note further down has "max.". These are two
        // separate texts, so a change to one does not carry over to the other.
        QCOMPARE(l.st.hinweisHoeherstufung,
                 u"Upgrading from category 2 to 3 because the maximum operating temperature TS > 350°C"_s);
        QCOMPARE(l.historie.historie().last(), u"TS > 350°C"_s);
        QCOMPARE(l.st.datanote1.value(1),
                 u"Upgrading from category 2 to 3 because the max. operating temperature TS > 350°C"_s);
    }

    // Piping by Table 7 in category II is asked for the temperature. A flammable gas has BetrSichV
    // examiners, so the special equipment follows; a gas without BetrSichV hazard has none.
    void temperatureOfPipingByTable7_data() {
        // The option chosen in question 5: 0 is the flammable or acutely toxic gas of category 2,
        // 3 a gas with none of the listed properties.
        QTest::addColumn<int>("gasAntwort");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<int>("kategorie");
        QTest::addColumn<Ziel>("ziel");
        QTest::newRow("flammable, above 350") << 0 << 1 << 3 << Ziel::specialEquipment;
        QTest::newRow("flammable, not above 350") << 0 << 0 << 2 << Ziel::specialEquipment;
        // Together with the first row this shows that the screen depends on the examiner and not
        // on the category: both end in category III, but without an examiner the result opens
        // directly.
        QTest::newRow("no BetrSichV hazard, above 350") << 3 << 1 << 3 << Ziel::result;
        QTest::newRow("no BetrSichV hazard, not above 350") << 3 << 0 << 2 << Ziel::result;
    }
    void temperatureOfPipingByTable7() {
        QFETCH(int, gasAntwort);
        QFETCH(int, antwort);
        QFETCH(int, kategorie);
        QFETCH(Ziel, ziel);
        Lauf l;
        l.bisFrage3(2, 20, 200, 0, 1); // gaseous, group 2: PS·DN = 4000
        QCOMPARE(l.flow.aktuelleListe, 5);
        QVERIFY(l.antworte(gasAntwort).isEmpty());
        QCOMPARE(l.st.diagrammNr, 7);
        QCOMPARE(l.st.kategorie, 2);
        QCOMPARE(l.flow.aktuelleListe, 8);
        QCOMPARE(l.flow.titelZeile(), u"8  Maximal zulässige Betriebstemperatur TS "_s);
        // Question 4 was never asked for piping: no empty line for it.
        QCOMPARE(l.historie.historie().size(), 4);
        // Taken before the last question is answered, so that the branch for the lower temperature
        // can show that its answer changes nothing in the notes.
        const QStringList notizenVorher = l.st.datanote1;

        const QList<Ziel> ziele = l.antworte(antwort);
        QCOMPARE(l.st.listenFeld[8], antwort);
        QCOMPARE(l.st.kategorie, kategorie);
        QCOMPARE(ziele, QList<Ziel>{ziel});
        if (antwort == 1) {
            // endsWith() leaves room for text in front of the sentence. The exact number of notes
            // is checked for the flammable gas only.
            QVERIFY(l.st.datanote1.value(0).endsWith(
                u"Höherstufung von Kategorie 2 auf 3, da max. Betriebstemperatur TS > 350°C"_s));
            QVERIFY(l.st.datanote1.value(1).endsWith(
                u"Upgrading from category 2 to 3 because the max. operating temperature TS > 350°C"_s));
            if (gasAntwort == 0)
                QCOMPARE(l.st.datanote1.size(), 2);
            QCOMPARE(l.st.hinweisHoeherstufung,
                     u"Höherstufung von Kategorie 2 auf 3, da die maximale Betriebstemperatur TS > 350°C"_s);
            QCOMPARE(l.historie.historie().last(), u"TS > 350°C"_s);
        } else {
            QCOMPARE(l.st.datanote1, notizenVorher);
            // The lower temperature adds no line, so the history keeps the four lines it had when
            // question 8 appeared.
            QCOMPARE(l.historie.historie().size(), 4);
        }
    }

    void table7OtherCategoriesAskNothingMore_data() {
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("dn");
        QTest::addColumn<int>("kategorie");
        // PS times DN is 2000 in this row and 9000 in the next. They lie on either side of the
        // 4000 that gives category II and leads to question 8.
        QTest::newRow("cat I") << 20.0 << 100.0 << 1;
        QTest::newRow("cat III") << 30.0 << 300.0 << 3;
    }
    void table7OtherCategoriesAskNothingMore() {
        QFETCH(double, ps);
        QFETCH(double, dn);
        QFETCH(int, kategorie);
        Lauf l;
        l.bisFrage3(2, ps, dn, 0, 1);
        const QList<Ziel> ziele = l.antworte(0);
        QCOMPARE(l.st.diagrammNr, 7);
        QCOMPARE(l.st.kategorie, kategorie);
        QCOMPARE(l.flow.aktuelleListe, 1);
        // Checked before ziele[0] is read. If a further question had been opened the list would be
        // empty and the access out of range.
        QCOMPARE(ziele.size(), 1);
        // Either screen will do, since this test is about the questionnaire ending here. Which of
        // the two follows is settled by the tests on examiners.
        QVERIFY(ziele[0] == Ziel::specialEquipment || ziele[0] == Ziel::result);
    }

    // Piping by Table 6 in category I or II is asked whether the gas is unstable.
    void unstableGasInPipingByTable6_data() {
        QTest::addColumn<double>("dn");
        QTest::addColumn<int>("kategorie");
        QTest::newRow("cat I") << 26.0 << 1;
        QTest::newRow("cat II") << 200.0 << 2;
    }
    void unstableGasInPipingByTable6() {
        QFETCH(double, dn);
        QFETCH(int, kategorie);
        Lauf l;
        // Fluid group 1, option 0, leads to Table 6. With group 2 the same kind of piping goes by
        // Table 7 and is asked for the temperature instead.
        l.bisFrage3(2, 10, dn, 0, 0);
        QVERIFY(l.antworte(0).isEmpty());
        QCOMPARE(l.st.diagrammNr, 6);
        QCOMPARE(l.st.kategorie, kategorie);
        QCOMPARE(l.flow.aktuelleListe, 9);
        QCOMPARE(l.flow.titelZeile(), u"9  Ist das Gas instabil? "_s);
        // Questions 9 and 11 have the same options, so the diagram number in the short text shows
        // that the piping variant is on screen.
        QCOMPARE(l.flow.kurzTexte[1], u"Höherstufung nach Anmerkung in Diagramm 6"_s);
        QCOMPARE(l.antworte(1), QList<Ziel>{Ziel::specialEquipment});
        QCOMPARE(l.st.kategorie, 3);
        QCOMPARE(l.st.datanote1[0], u"Höherstufung von Kategorie "_s + QString::number(kategorie) +
                                        u" auf 3, da Gas instabil ist."_s);
    }

    // Without a category the note is added once and the result screen follows, BetrSichV or not.
    void withoutCategoryTheNoteAndTheResult_data() {
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<bool>("mitBetrSichV");
        QTest::addColumn<int>("kategorie");
        // PS times V is 25 in all four rows, 10 · 2.5 and 0.5 · 50. The categories 0 and -1
        // therefore come from the pressure and not from the product.
        QTest::newRow("Article 4(3), BetrSichV") << 10.0 << 2.5 << true << 0;
        QTest::newRow("outside, BetrSichV") << 0.5 << 50.0 << true << -1;
        QTest::newRow("Article 4(3), no BetrSichV") << 10.0 << 2.5 << false << 0;
        QTest::newRow("outside, no BetrSichV") << 0.5 << 50.0 << false << -1;
    }
    void withoutCategoryTheNoteAndTheResult() {
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(bool, mitBetrSichV);
        QFETCH(int, kategorie);
        Lauf l(mitBetrSichV);
        QList<Ziel> ziele = l.bisFrage3(0, ps, v, 0, 0);
        // Question 4 appears only with BetrSichV. Without it the third answer has already ended
        // the questionnaire, and one more would start a new round.
        if (mitBetrSichV)
            ziele = l.antworte(0);
        QCOMPARE(ziele, QList<Ziel>{Ziel::result});
        QCOMPARE(l.st.kategorie, kategorie);
        // Comparing the whole list also proves that the note is there once per language and not
        // repeated.
        QCOMPARE(l.st.datanote1, QStringList({hinweisOhneKategorie, hinweisOhneKategorieEn}));
        QCOMPARE(l.flow.aktuelleListe, 1);
    }

    void categoryWithoutPlantExaminerGoesToTheResult() {
        Lauf l;
        // Piping, gas without the danger characteristics BetrSichV names: Table 7 category III, no examiner.
        l.bisFrage3(2, 30, 300, 0, 1);
        // Option 3 is the gas with none of the listed properties. PS times DN = 9000 still gives
        // category III, so a high category alone does not bring in an examiner.
        QCOMPARE(l.antworte(3), QList<Ziel>{Ziel::result});
        QCOMPARE(l.st.kategorie, 3);
        QCOMPARE(l.st.prueferAnlage, 0);
        QCOMPARE(l.st.tabelleBetrSichV, 0);
    }

    // A vessel its BetrSichV table has no row for is a part of a pressure plant all the same: the ZÜS by
    // Nr. 6 Satz 1, and the special items are offered.
    void categoryWithoutRowGoesToTheSpecialItems() {
        Lauf l;
        // Liquid, the directive's fluid group 1, PS 20 bar, V 100 l: category II; BetrSichV group 2,
        // Table 6, whose row 3 needs PS·V > 10 000.
        l.bisFrage3(0, 20, 100, 1, 0);
        QCOMPARE(l.antworte(1), QList<Ziel>{Ziel::specialEquipment});
        QCOMPARE(l.st.kategorie, 2);
        QCOMPARE(l.st.tabelleBetrSichV, 6);
        QCOMPARE(l.st.prueferAnlage, 2);
        QCOMPARE(l.st.prueferDruckgeraet, 2);
    }

    // A restart takes two steps: the request sets a flag and clears the history, and the next
    // build sees the flag, resets the state and takes the flag back. The test checks the state
    // after each step.
    void restartResetsTheCalculation() {
        Lauf l;
        l.bisFrage3(0, 10, 4, 0, 0);
        l.antworte(0);
        l.antworte(1); // unstable: note, raise, line
        QCOMPARE(l.st.kategorie, 3);
        QVERIFY(!l.st.datanote1.isEmpty());
        QVERIFY(!l.historie.historie().isEmpty());
        // The route above does not fill these fields, so they are set by hand. Otherwise there
        // would be nothing to see being cleared or kept.
        l.st.besondersName = u"Dampfkessel"_s;
        l.st.besondersUnterpunkt = u"a)"_s;
        l.st.besondersAnmerkung = u"Anmerkung"_s;
        l.st.projektName = u"Projekt"_s;
        const double breite = l.st.inhaltsBreite;

        // The restart control asks for it and empties the history at once ...
        QSignalSpy geaendert(&l.historie, &ListProvider::changed);
        QCOMPARE(l.flow.neueKalkulationAnfordern(), Ziel::questionnaire);
        QVERIFY(l.st.neuStartGewuenscht);
        QVERIFY(l.historie.historie().isEmpty());
        QCOMPARE(geaendert.size(), 1);

        // ... and the new questionnaire's first build resets the state.
        QuestionnaireFlow neu(l.st, l.historie);
        neu.aufbauen(800, 1000);
        // The flag has to be gone after one build, otherwise each later build would throw away the
        // answers given since.
        QVERIFY(!l.st.neuStartGewuenscht);
        // Twelve entries, index 0 to 11, so the highest question number is a valid index. All of
        // them return to 99, "not answered".
        QCOMPARE(l.st.listenFeld, QList<CalculationState::Int>(12, 99));
        QCOMPARE(l.st.item1Text, QStringList(12, QString()));
        QCOMPARE(l.st.item2Text, QStringList(12, QString()));
        QCOMPARE(l.st.druckPS, 0.0);
        QCOMPARE(l.st.volumenDN, 0.0);
        QCOMPARE(l.st.prueferAnlage, 0);
        QCOMPARE(l.st.prueferDruckgeraet, 0);
        QCOMPARE(l.st.fristWap, 0);
        QCOMPARE(l.st.fristWaep, 0);
        QCOMPARE(l.st.fristWip, 0);
        QCOMPARE(l.st.fristWfp, 0);
        // A reset writes a dash, unlike a new state, where this field is empty. That difference is
        // what firstBuildShowsQuestion1 relies on.
        QCOMPARE(l.st.bemerkungWap, u"-"_s);
        QCOMPARE(l.st.bemerkungWaep, u"-"_s);
        QCOMPARE(l.st.bemerkungWip, u"-"_s);
        QCOMPARE(l.st.bemerkungWfp, u"-"_s);
        QVERIFY(l.st.datanote1.isEmpty());
        QCOMPARE(l.st.besondersNr, u"0"_s);
        QVERIFY(l.st.besondersName.isEmpty());
        QVERIFY(l.st.besondersUnterpunkt.isEmpty());
        QVERIFY(l.st.hinweisHoeherstufung.isEmpty());
        QVERIFY(l.historie.historie().isEmpty());
        // Kept: the classification's own results, the special-equipment note, settings, layout.
        QCOMPARE(l.st.kategorie, 3);
        QCOMPARE(l.st.diagrammNr, 1);
        QCOMPARE(l.st.tabelleBetrSichV, 3);
        QCOMPARE(l.st.besondersAnmerkung, u"Anmerkung"_s);
        QCOMPARE(l.st.projektName, u"Projekt"_s);
        QVERIFY(l.st.mitBetrSichV);
        QCOMPARE(l.st.inhaltsBreite, breite);
        QCOMPARE(neu.titelZeile(), u"1  Eingruppierung des Druckgerätes "_s);
        QCOMPARE(neu.anzahlListen, 0);
    }

    void resetOfAQuestionnaireInMidFlow() {
        Lauf l;
        l.bisFrage3(0, 10, 50, 0, 0);
        QCOMPARE(l.flow.aktuelleListe, 4);
        // Count and selection are set directly so that they differ from their initial values and
        // the reset has something to undo.
        l.flow.anzahlListen = 3;
        l.flow._auswahl = 1;
        // Called directly, without the request flag and a build, to show what the reset does to a
        // flow that is already in use.
        l.flow.neuStart();
        QCOMPARE(l.flow.aktuelleListe, 1);
        QCOMPARE(l.flow.anzahlListen, 0);
        QCOMPARE(l.flow._auswahl, 0);
        QCOMPARE(l.flow.neueListe, 4); // the reset leaves it
        // The flow shows the texts of question 1 straight after the reset; no further build is
        // needed for that.
        QCOMPARE(l.flow.ueberschrift, l.st.titel1);
        QCOMPARE(l.flow.kurzTexte, l.st.item11);
    }

    void aBuildWithoutRequestDoesNotReset() {
        Lauf l;
        l.bisFrage3(0, 10, 50, 0, 0);
        // A second flow on the same state, with no restart requested: the answers, the pressure
        // and the history must survive its first build.
        QuestionnaireFlow zweiter(l.st, l.historie);
        zweiter.aufbauen(800, 1000);
        QCOMPARE(l.st.listenFeld[1], 0);
        QCOMPARE(l.st.druckPS, 10.0);
        QCOMPARE(l.historie.historie().size(), 4);
        // The current question belongs to the flow object and not to the state, so the new flow
        // begins at question 1 while the first one stood at question 4.
        QCOMPARE(zweiter.aktuelleListe, 1);
    }

    // Equipment at risk of overheating: the sizing screen classifies it; the questionnaire stays at
    // number 0 with the options of question 1.
    void overheatingEquipmentLeavesQuestionNumber0() {
        Lauf l;
        QCOMPARE(l.antworte(1), QList<Ziel>{Ziel::sizing});
        QCOMPARE(l.flow.aktuelleListe, 0);
        QCOMPARE(l.flow.titelZeile(), u"0  Eingruppierung des Druckgerätes "_s);
        QCOMPARE(
            l.historie.historie(),
            QStringList({u"Überhitzungsgefährdetes Druckgerät zur Erzeugung von Wasserdampf  pD > 0,5 bar / "
                         u"Heißwasser T > 110°C"_s}));
        l.groesse(10, 50);
        // Written by groesse from the answer to question 1, in the way the sizing screen marks
        // this kind of equipment.
        QCOMPARE(l.st.listenFeld[7], 1);

        // Coming back: a selection under number 0 sets up question 1 again, without the sizing screen.
        QVERIFY(l.antworte(0).isEmpty());
        // The answer is filed under the number on screen, which is 0. The entry for question 1
        // keeps its earlier value until the next answer.
        QCOMPARE(l.st.listenFeld[0], 0);
        QCOMPARE(l.flow.aktuelleListe, 1);
        // Further answers to question 1 only record the index and the count.
        QVERIFY(l.antworte(2).isEmpty());
        QCOMPARE(l.st.listenFeld[1], 2);
        // The text still belongs to the first answer while the index has moved on to 2, so index
        // and text no longer describe the same option.
        QCOMPARE(l.st.item1Text[1], u"Überhitzungsgefährdetes Druckgerät"_s);
        QCOMPARE(l.flow.aktuelleListe, 1);
        // Three answers were given in all: 1 under question 1, 0 under number 0, and 2 under
        // question 1 again.
        QCOMPARE(l.flow.anzahlListen, 3);
    }

    // The accessories of 2014/68/EU: their own screen from question 1, and under number 0 they set up
    // question 1 as the other kinds do.
    void accessoriesOpenTheirScreen() {
        Lauf l;
        const int sicherheit = int(l.flow.auswahlTexte.indexOf(u"Ausrüstungsteil mit Sicherheitsfunktion"_s));
        QVERIFY(sicherheit >= 3);
        QCOMPARE(l.antworte(sicherheit), QList<Ziel>{Ziel::accessory});
        QCOMPARE(l.st.listenFeld[1], 5);
        QCOMPARE(l.flow.aktuelleListe, 1);

        Lauf m;
        QCOMPARE(m.antworte(1), QList<Ziel>{Ziel::sizing});
        QCOMPARE(m.flow.aktuelleListe, 0);
        const int druckhaltend = int(m.flow.auswahlTexte.indexOf(u"druckhaltendes Ausrüstungsteil"_s));
        QVERIFY(m.antworte(druckhaltend).isEmpty());
        QCOMPARE(m.flow.aktuelleListe, 1);
    }

    void helpStoresTheOptionsTexts() {
        Lauf l;
        QCOMPARE(l.flow.hilfe(2), Ziel::help);
        // The order is fixed: label, short text, long text and then the title of the question. The
        // help screen gets its content through this list.
        QCOMPARE(l.st.summeItem, QStringList({u"Rohrleitung"_s, u"zum Durchleiten von Fluiden"_s,
                                              u"Rohrleitungen zum Durchleiten von Gasen und Flüssigkeiten"_s,
                                              u"Eingruppierung des Druckgerätes "_s}));
        // Nothing is recorded.
        QCOMPARE(l.st.listenFeld, QList<CalculationState::Int>(12, 99));
        QCOMPARE(l.flow.anzahlListen, 0);
        QVERIFY(l.historie.historie().isEmpty());
    }

    // Indices that are no option of the question on screen are refused without any change.
    void foreignIndicesAreRefused_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("7 on question 1") << 7;
        QTest::newRow("99") << 99;
    }
    void foreignIndicesAreRefused() {
        QFETCH(int, index);
        Lauf l;
        const QStringList summe = l.st.summeItem;
        QVERIFY(l.antworte(index).isEmpty());
        QCOMPARE(l.flow.hilfe(index), Ziel::none);
        QCOMPARE(l.st.summeItem, summe);
        QCOMPARE(l.st.listenFeld, QList<CalculationState::Int>(12, 99));
        QCOMPARE(l.flow.anzahlListen, 0);
        QCOMPARE(l.flow.aktuelleListe, 1);
        QVERIFY(l.historie.historie().isEmpty());
    }

    // The line is taken by the count of answers; past the end of the answer lists there is none.
    void countBeyondTheAnswerListsAddsNoLine() {
        Lauf l;
        l.bisFrage3(0, 10, 50, 0, 0);
        // The next answer raises the count to 12, one past the last index of the twelve-entry
        // answer lists. A line looked up by that count would read out of range.
        l.flow.anzahlListen = 11;
        QCOMPARE(l.flow.aktuelleListe, 4);
        l.antworte(0);
        // Counted after that answer, so the comparison at the end covers the twelve answers of the
        // three rounds.
        const int zeilen = static_cast<int>(l.historie.historie().size());
        QCOMPARE(l.flow.anzahlListen, 12);
        // Back at question 1 the count keeps growing; further answers go on without lines for it.
        for (int runde = 0; runde < 3; ++runde) {
            l.antworte(0);
            l.antworte(0);
            l.antworte(0);
            l.antworte(0);
        }
        // Three rounds of four answers on top of 12. Every answer is counted, whether or not it
        // finds a place in the lists.
        QCOMPARE(l.flow.anzahlListen, 24);
        QCOMPARE(l.historie.historie().size(), zeilen);
        QCOMPARE(l.st.listenFeld[10], 99);
    }

    // Any answer in any order ends on a question that exists or back at question 1.
    void everyRouteStaysOnAQuestion() {
        for (int art = 0; art < 3; ++art) {
            for (int zustand = 0; zustand < 2; ++zustand) {
                for (int weiter = 0; weiter < 4; ++weiter) {
                    // Even values of weiter run with BetrSichV and odd ones without, so both
                    // settings are covered without another loop.
                    Lauf l(weiter % 2 == 0);
                    l.antworte(art);
                    l.groesse(art == 1 ? 10 : 100, 300);
                    for (int schritt = 0; schritt < 8; ++schritt) {
                        // The answers alternate between zustand and weiter. Limiting them to the
                        // last option keeps them valid: 3 becomes 1 on a question with two
                        // options, so no step is lost to a refused index.
                        l.antworte(qMin(schritt % 2 == 0 ? zustand : weiter, l.flow.anzahlOptionen() - 1));
                        // 0 is allowed because equipment at risk of overheating leaves the
                        // questionnaire there. 7 and 10 are left out, since the catalogue has no
                        // question for them.
                        QVERIFY(QList<int>({0, 1, 2, 3, 4, 5, 6, 8, 9, 11}).contains(l.flow.aktuelleListe));
                        QVERIFY(l.flow.anzahlOptionen() >= 2);
                        QCOMPARE(l.st.listenFeld[10], 99);
                    }
                }
            }
        }
    }
};

// No display is needed although screens are involved: the flow only names the screen to open and
// never creates one.
QTEST_GUILESS_MAIN(TestQuestionnaireFlow)
#include "tst_questionnaire_flow.moc"
