/*
 * Checks the catalogue of special pressure equipment and the step-by-step selection built on it.
 * The table number in CalculationState decides which catalogue rows liste0() offers. A choice by
 * listeWeg() or waehleNummer() then either ends with a result or opens a list of sub-items, and a
 * sub-item may in turn open a yes/no question. Results land in the same CalculationState, while
 * the name of a chosen item goes to the history in ListProvider. The selection works on the
 * caller's objects, so the tests set the state first, call liste0() and read the state back after
 * each choice.
 */
#include <QSignalSpy>
#include <QTest>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "special_equipment/special_catalogue.h"
#include "special_equipment/special_selection.h"

using namespace Qt::StringLiterals;
using Folge = BesonderesDruckgeraetAuswahl::Folge;

namespace {

QStringList nummernAus(const QList<int>& zeilen) {
    QStringList nummern;
    for (int row : zeilen)
        nummern.append(Besonders::katalog().at(row).nr.trimmed());
    return nummern;
}

} // namespace

// Qt Test runs the private slots as tests and feeds a slot from the one of the same name ending in
// _data. No selection or state is shared between slots, so they do not depend on their order.
class TestSpecialSelection : public QObject {
    Q_OBJECT

private slots:
    // Pins the catalogue texts character by character, blanks included, because the display lists
    // are joined from them unchanged. Row 0 is the "none" entry and row n holds number 7.n, a
    // match that other tests rely on when they use a row as an index.
    void katalog() {
        const auto& k = Besonders::katalog();
        QCOMPARE(k.size(), 31);
        // Number texts: one trailing blank except for 7.11, 7.15, 7.17, 7.21, 7.26, 7.27 and 7.30.
        const QList<int> ohneBlank = {11, 15, 17, 21, 26, 27, 30};
        QCOMPARE(k.at(0).nr, u"0"_s);
        for (int row = 1; row <= 30; ++row) {
            const QString nummer = u"7."_s + QString::number(row);
            // Row 11 must read "7.11" without a blank, row 12 must read "7.12 " with one.
            QCOMPARE(k.at(row).nr, ohneBlank.contains(row) ? nummer : nummer + u" "_s);
        }
        QCOMPARE(k.at(0).nameDe, u" k e i n   besonderes Druckgerät"_s);
        QCOMPARE(k.at(0).nameEn, u" n o   special pressure equipment"_s);
        QCOMPARE(k.at(12).nameDe, u"Ortsfeste Druckbehälter für körnige oder staubförmige Güter "_s);
        QCOMPARE(
            k.at(6).nameEn,
            u" Cylinders for breathing apparatus for work and rescue purposes and for diving apparatus "_s);
        QCOMPARE(k.at(17).nameEn, u"stone hardening kettle "_s);
        QCOMPARE(k.at(24).nameDe, u"Lagerbehältern für Lebensmittel "_s);
        QCOMPARE(
            k.at(15).nameDe,
            u"Druckbehälter und daran angeschlossene überwachungsbedürftige Rohrleitungen für kalt "
            u"verflüssigte "
            u"Gase oder Gasgemische mit Betriebstemperaturen von dauernd weniger als –10 Grad Celsius "_s);
    }

    // Checks the sub-items by row and language (0 German, 1 English), then the lookups from letter
    // to index and from number text to row.
    void unterpunkte() {
        // This list and the next are parallel: row 14 stands at position 7 here, and position 7
        // there gives 6 sub-items. A change to one needs the matching change in the other.
        const QList<int> mitUnterpunkten = {3, 4, 6, 7, 8, 11, 13, 14, 24, 25, 27, 29};
        // 7.11 has four: d) is the piping of Table 12 rows 66 to 68.
        const QList<int> anzahl = {3, 3, 2, 2, 2, 4, 2, 6, 2, 2, 3, 2};
        for (int row = 0; row <= 30; ++row) {
            // Rows without sub-items give -1 here, which means an expected count of 0 and keeps
            // at() from being called with a negative index.
            const qsizetype i = mitUnterpunkten.indexOf(row);
            QCOMPARE(Besonders::unterpunkte(row, 0).size(), i < 0 ? 0 : anzahl.at(i));
            QCOMPARE(Besonders::unterpunkte(row, 1).size(), i < 0 ? 0 : anzahl.at(i));
        }
        const QStringList de714 = Besonders::unterpunkte(14, 0);
        QVERIFY(de714.first().startsWith(u"c) Nicht erdgedeckte Druckbehälter"_s));
        QCOMPARE(de714.last(), u"h) Elektrisch beheizte Druckbehälter für CO2  "_s);
        QCOMPARE(Besonders::unterpunkte(14, 1).at(2).left(3), u"e) "_s);
        QCOMPARE(
            Besonders::unterpunkte(27, 1).at(1),
            u"b) Pressure systems in which transportable pressure equipment is filled according to No. 2.1 "
            u"sentence 1 letter c double letter bb BetrSivhV  "_s);
        // The index counts from the first sub-item present, not from the letter a. Since 7.14
        // begins with c), c gives 0, e gives 2 and h gives 5. Upper case works too, and a letter
        // the row does not have gives -1.
        QCOMPARE(Besonders::unterpunktFuerBuchstabe(14, u'c'), 0);
        QCOMPARE(Besonders::unterpunktFuerBuchstabe(14, u'e'), 2);
        QCOMPARE(Besonders::unterpunktFuerBuchstabe(14, u'H'), 5);
        QCOMPARE(Besonders::unterpunktFuerBuchstabe(14, u'a'), -1);
        QCOMPARE(Besonders::unterpunktFuerBuchstabe(12, u'a'), -1);
        // The lookup ignores the trailing blank on either side: "7.14" finds the stored "7.14 ",
        // and "7.4 " finds row 4. An unknown number gives -1, which differs from the valid row 0.
        QCOMPARE(Besonders::zeileFuerNummer(u"7.14"_s), 14);
        QCOMPARE(Besonders::zeileFuerNummer(u"7.11"_s), 11);
        QCOMPARE(Besonders::zeileFuerNummer(u"7.4 "_s), 4);
        QCOMPARE(Besonders::zeileFuerNummer(u"0"_s), 0);
        QCOMPARE(Besonders::zeileFuerNummer(u"7.31"_s), -1);
    }

    // Lists the numbers expected for each table, in display order. Tables 5 and 6 share one list,
    // table 3 extends it, and the piping tables 8 to 11 share another.
    void angeboten_data() {
        QTest::addColumn<qint64>("tabelle");
        QTest::addColumn<QStringList>("nummern");
        const QStringList t56 = {u"0"_s,    u"7.1"_s,  u"7.2"_s,  u"7.3"_s,  u"7.9"_s,
                                 u"7.10"_s, u"7.11"_s, u"7.18"_s, u"7.19"_s, u"7.20"_s,
                                 u"7.23"_s, u"7.25"_s, u"7.26"_s, u"7.29"_s, u"7.30"_s};
        QStringList t3 = t56;
        for (const QString& n : {u"7.7"_s, u"7.12"_s, u"7.13"_s, u"7.14"_s, u"7.15"_s, u"7.27"_s, u"7.28"_s})
            t3.append(n);
        // The comparison in angeboten() depends on order, and the added numbers were appended at
        // the end. Sorting goes by catalogue row because plain text order would put "7.10" before
        // "7.2".
        std::sort(t3.begin(), t3.end(), [](const QString& a, const QString& b) {
            return Besonders::zeileFuerNummer(a) < Besonders::zeileFuerNummer(b);
        });
        QStringList t4 = {u"0"_s};
        for (int row = 1; row <= 30; ++row) {
            if (row != 4 && row != 5)
                t4.append(u"7."_s + QString::number(row));
        }
        // Piping also has 7.11 d), lined piping (Table 12 rows 66 to 68: Tables 8 to 11).
        const QStringList rohr = {u"0"_s, u"7.2"_s, u"7.5"_s, u"7.11"_s, u"7.18"_s, u"7.25"_s};
        QTest::newRow("1") << qint64(1) << QStringList{u"0"_s};
        QTest::newRow("2") << qint64(2) << QStringList{u"0"_s, u"7.4"_s};
        QTest::newRow("3") << qint64(3) << t3;
        QTest::newRow("4") << qint64(4) << t4;
        QTest::newRow("5") << qint64(5) << t56;
        QTest::newRow("6") << qint64(6) << t56;
        QTest::newRow("7") << qint64(7) << QStringList{u"0"_s, u"7.8"_s, u"7.25"_s};
        QTest::newRow("8") << qint64(8) << rohr;
        QTest::newRow("9") << qint64(9) << rohr;
        QTest::newRow("10") << qint64(10) << rohr;
        QTest::newRow("11") << qint64(11) << rohr;
        // Table numbers just outside 1 to 11 offer nothing at all, not even the "0" entry.
        QTest::newRow("0") << qint64(0) << QStringList{};
        QTest::newRow("12") << qint64(12) << QStringList{};
    }

    // Checks the offer twice: from the free function directly, and through a selection object
    // whose list, count and display texts must agree with it.
    void angeboten() {
        QFETCH(qint64, tabelle);
        QFETCH(QStringList, nummern);
        QCOMPARE(nummernAus(Besonders::angeboteneZeilen(tabelle)), nummern);

        CalculationState st;
        ListProvider historie;
        st.tabelleBetrSichV = tabelle;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        QCOMPARE(nummernAus(auswahl.listeIndex), nummern);
        QCOMPARE(auswahl.iAnzahl, nummern.size());
        QCOMPARE(auswahl.anzeigeListe.size(), nummern.size());
        for (int i = 0; i < auswahl.iAnzahl; ++i) {
            const int row = auswahl.listeIndex.at(i);
            // The joining blank comes on top of the blanks in the catalogue texts, so "7.4 " and
            // its name appear with two blanks between them, and so does "0" because its name
            // starts with one.
            QCOMPARE(auswahl.anzeigeListe.at(i),
                     Besonders::katalog().at(row).nr + u" "_s + Besonders::katalog().at(row).nameDe);
        }
    }

    void zeileNullText() {
        CalculationState st;
        ListProvider historie;
        st.tabelleBetrSichV = 3;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        QCOMPARE(auswahl.anzeigeListe.first(), u"0  k e i n   besonderes Druckgerät"_s);
        // The list follows the language at every build of level 0.
        st.sprache = 1;
        // The new language takes effect on the existing object, but the display texts are only
        // checked after liste0() has rebuilt them.
        auswahl.liste0();
        QCOMPARE(auswahl.anzeigeListe.first(), u"0  n o   special pressure equipment"_s);
        // This list is indexed by catalogue row, not by display position. With table 3, 7.14 is
        // shown at position 10, while position 14 holds 7.20.
        QCOMPARE(auswahl.listeBesonderesDruckgeraetName.at(14),
                 u"Pressure vessels for gases or gas mixtures in liquid or gaseous phase "_s);
        st.tabelleBetrSichV = 2;
        auswahl.liste0();
        QCOMPARE(auswahl.iAnzahl, 2);
        QCOMPARE(
            auswahl.anzeigeListe.at(1),
            u"7.4  Pressure plants and plant parts for the generation of steam or hot water through heat "
            u"recovery "_s);
    }

    // Follows an item with sub-items through both levels and checks what each step writes to the
    // state and to the history.
    void punktMitUnterpunkten() {
        CalculationState st;
        ListProvider historie;
        historie.addString(u"Druckbehälter"_s);
        st.tabelleBetrSichV = 3;
        st.kategorie = 3;
        st.listenFeld[1] = 0;
        st.prueferAnlage = 2;
        st.prueferDruckgeraet = 2;
        // A leftover from an earlier choice, which picking a new item must clear before any
        // sub-item is chosen.
        st.besondersUnterpunkt = u"alt"_s;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        // Created after the history got its first line, so the count covers only what the choices
        // below add.
        QSignalSpy geaendert(&historie, &ListProvider::changed);

        // The argument is the catalogue row, not the display position: 7.14 is row 14 although it
        // is shown at position 10 for table 3.
        QCOMPARE(auswahl.listeWeg(14), Folge::Unterpunkte);
        QCOMPARE(auswahl.aktuelleListe, 1);
        QCOMPARE(auswahl.iBesonderesDruckgeraet, 14);
        QCOMPARE(st.besondersNr, u"7.14 "_s);
        QCOMPARE(st.besondersName,
                 u"Druckbehälter für Gase oder Gasgemische in flüssiger oder gasförmiger Phase "_s);
        QCOMPARE(st.besondersUnterpunkt, QString());
        // The history ends with the item's name, without its number.
        QCOMPARE(geaendert.count(), 1);
        QCOMPARE(historie.historie().last(), st.besondersName);
        QCOMPARE(auswahl.iAnzahl, 6);
        QCOMPARE(auswahl.listeIndex, (QList<int>{0, 1, 2, 3, 4, 5}));
        QVERIFY(auswahl.anzeigeListe.at(0).startsWith(u"c) "_s));
        QVERIFY(auswahl.anzeigeListe.at(5).startsWith(u"h) "_s));

        // At this level the argument is the sub-item index, so 2 means e). The sub-item's rules
        // now change prueferDruckgeraet from the 2 set above to 1.
        QCOMPARE(auswahl.listeWeg(2), Folge::Ergebnis);
        QCOMPARE(st.besondersUnterpunkt, Besonders::unterpunkte(14, 0).at(2));
        QCOMPARE(st.prueferDruckgeraet, 1);
        QCOMPARE(st.fristWip, 99);
        QCOMPARE(st.fristWfp, 99);
        QVERIFY(auswahl.noteDb14.startsWith(u"\n----> zur Prüfung vor Inbetriebnahme: "_s));
        // The sub-item adds no history line.
        QCOMPARE(geaendert.count(), 1);
        QCOMPARE(historie.historie().size(), 2);
    }

    // An item without sub-items gives its result in one step. The fristWip of 60 set beforehand
    // must survive, since the result for 7.12 leaves that field alone.
    void punktOhneUnterpunkte() {
        CalculationState st;
        ListProvider historie;
        st.tabelleBetrSichV = 4;
        st.kategorie = 2;
        st.prueferAnlage = 1;
        st.prueferDruckgeraet = 1;
        st.fristWip = 60;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        QCOMPARE(auswahl.waehleNummer(u"7.12"_s), Folge::Ergebnis);
        QCOMPARE(st.besondersNr, u"7.12 "_s);
        QCOMPARE(st.besondersUnterpunkt, QString());
        QCOMPARE(st.fristWap, 120);
        QCOMPARE(st.fristWfp, 0);
        QCOMPARE(st.fristWip, 60);
        QCOMPARE(historie.historie(),
                 QStringList{u"Ortsfeste Druckbehälter für körnige oder staubförmige Güter "_s});
    }

    // Covers choosing by number and by letter. Each call is valid only at its own level, and a
    // refused call at level 0 must leave history and state as they were.
    void perNummerUndBuchstabe() {
        CalculationState st;
        ListProvider historie;
        st.tabelleBetrSichV = 3;
        st.sprache = 1;
        st.prueferAnlage = 2;
        st.prueferDruckgeraet = 2;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        // Not offered for table 3, or not a catalogue number: nothing happens.
        QCOMPARE(auswahl.waehleNummer(u"7.4"_s), Folge::Ungueltig);
        QCOMPARE(auswahl.waehleNummer(u"7.99"_s), Folge::Ungueltig);
        // No sub-item list is open yet, so a letter has nothing to refer to.
        QCOMPARE(auswahl.waehleUnterpunkt(u'a'), Folge::Ungueltig);
        QVERIFY(historie.historie().isEmpty());
        QCOMPARE(st.besondersNr, QString());

        QCOMPARE(auswahl.waehleNummer(u"7.14"_s), Folge::Unterpunkte);
        QCOMPARE(auswahl.waehleNummer(u"7.12"_s), Folge::Ungueltig); // level 1 now
        QCOMPARE(auswahl.waehleUnterpunkt(u'a'), Folge::Ungueltig);  // 7.14 starts with c)
        // The letter g stands for index 4 in 7.14, and the refused calls before it have not closed
        // the open sub-item list.
        QCOMPARE(auswahl.waehleUnterpunkt(u'g'), Folge::Ergebnis);
        QCOMPARE(st.fristWaep, 224);
        QCOMPARE(st.besondersUnterpunkt, u"g) Pressure vessels for storing gases or gas mixtures where a "
                                         u"corrosive effect on the pressurized "
                                         u"wall cannot be ruled out  "_s);
        // The remark is expected in English because st.sprache was set to 1 before the choice.
        QCOMPARE(st.bemerkungWaep, u"only for flammable gases"_s);
    }

    // 7.11 offers a) to c) for vessels and d) for piping, each with its own index for the rules.
    void auskleidungUnterpunkte_data() {
        QTest::addColumn<qint64>("tabelle");
        QTest::addColumn<QList<int>>("indizes");
        QTest::addColumn<QString>("erster");
        QTest::newRow("vessel table 4")
            << qint64(4) << QList<int>{0, 1, 2} << u"a) Druckbehälter mit Auskleidung  "_s;
        QTest::newRow("piping table 8")
            << qint64(8) << QList<int>{3} << u"d) Rohrleitungen mit Auskleidung oder Ausmauerung  "_s;
        QTest::newRow("piping table 11")
            << qint64(11) << QList<int>{3} << u"d) Rohrleitungen mit Auskleidung oder Ausmauerung  "_s;
    }
    void auskleidungUnterpunkte() {
        QFETCH(qint64, tabelle);
        QFETCH(QList<int>, indizes);
        QFETCH(QString, erster);
        CalculationState st;
        ListProvider historie;
        st.tabelleBetrSichV = tabelle;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        QCOMPARE(auswahl.waehleNummer(u"7.11"_s), Folge::Unterpunkte);
        // For piping the only entry is shown at position 0 but keeps index 3. Using the position
        // instead would pick a), which belongs to vessels.
        QCOMPARE(auswahl.listeIndex, indizes);
        QCOMPARE(auswahl.iAnzahl, int(indizes.size()));
        QCOMPARE(auswahl.anzeigeListe.first(), erster);
    }

    // 7.3 c) asks whether the heat-transfer medium is hazardous under Article 3 CLP; the preset is yes
    // for BetrSichV fluid group 1, and the answer, not the fluid group, decides the plant interval.
    void waermetraegerFrage_data() {
        // The group column holds the stored list value, so 0 means fluid group 1 and 1 means group
        // 2. The answer column uses 1 for yes and 0 for no. The first two rows answer against the
        // preset, which shows that the answer alone sets the interval.
        QTest::addColumn<qint64>("betrSichVGruppe");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QStringList>("knoepfe");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<qint64>("wap");
        QTest::newRow("group 1 preset yes, answered no")
            << qint64(0) << qint64(0) << QStringList{u"ja (Voreinstellung)"_s, u"nein"_s} << 0 << qint64(120);
        QTest::newRow("group 2 preset no, answered yes")
            << qint64(1) << qint64(0) << QStringList{u"ja"_s, u"nein (Voreinstellung)"_s} << 1 << qint64(12);
        QTest::newRow("English, group 1, yes")
            << qint64(0) << qint64(1) << QStringList{u"yes (preset)"_s, u"no"_s} << 1 << qint64(12);
    }
    void waermetraegerFrage() {
        QFETCH(qint64, betrSichVGruppe);
        QFETCH(qint64, sprache);
        QFETCH(QStringList, knoepfe);
        QFETCH(int, antwort);
        QFETCH(qint64, wap);
        CalculationState st;
        ListProvider historie;
        st.sprache = sprache;
        st.tabelleBetrSichV = 4;
        st.listenFeld[1] = 0;
        st.listenFeld[4] = betrSichVGruppe;
        st.prueferAnlage = 2;
        st.prueferDruckgeraet = 2;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        QCOMPARE(auswahl.waehleNummer(u"7.3"_s), Folge::Unterpunkte);
        QCOMPARE(auswahl.waehleUnterpunkt(u'c'), Folge::Frage);
        QCOMPARE(auswahl.aktuelleListe, 2);
        QCOMPARE(auswahl.anzeigeListe, knoepfe);
        // Yes is shown first but carries the value 1, so listeWeg() below takes the answer's value
        // and not the button's position.
        QCOMPARE(auswahl.listeIndex, (QList<int>{1, 0}));
        QCOMPARE(auswahl.frageText(),
                 sprache == 0
                     ? u"Wärmeträgermedium gefährlich nach Artikel 3 der Verordnung (EG) Nr. 1272/2008?"_s
                     : u"Heat-transfer medium hazardous under Article 3 of Regulation (EC) No 1272/2008?"_s);
        // The preset is the reverse of the stored group value: 0 (group 1) gives 1 for yes, and 1
        // (group 2) gives 0 for no.
        QCOMPARE(auswahl.voreinstellung(), betrSichVGruppe == 0 ? 1 : 0);
        QCOMPARE(auswahl.waehleUnterpunkt(u'a'), Folge::Ungueltig); // level 2 now
        QCOMPARE(auswahl.listeWeg(antwort), Folge::Ergebnis);
        QCOMPARE(st.waermetraegerGefaehrlich, qint64(antwort));
        QCOMPARE(st.fristWap, wap);
        QCOMPARE(st.besondersUnterpunkt.left(3), u"c) "_s);
        // Only the hazardous case, with its interval of 12, comes with a remark; with 120 the
        // remark stays empty.
        QCOMPARE(st.besondersAnmerkung.isEmpty(), wap != 12);
    }

    // The permit note needs both conditions, art 1 and category 4. The other two rows each drop
    // one of them.
    void keinBesonderesDruckgeraet_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("overheating IV") << qint64(1) << qint64(4) << true;
        QTest::newRow("overheating III") << qint64(1) << qint64(3) << false;
        QTest::newRow("vessel IV") << qint64(0) << qint64(4) << false;
    }

    // Fills the state with a general result first, then picks row 0 to show that this choice adds
    // at most the permit note.
    void keinBesonderesDruckgeraet() {
        QFETCH(qint64, art);
        QFETCH(qint64, kategorie);
        QFETCH(bool, hinweis);
        CalculationState st;
        ListProvider historie;
        st.listenFeld[1] = art;
        st.kategorie = kategorie;
        // Either table offers row 0, so the choice is valid in each data row.
        st.tabelleBetrSichV = art == 1 ? 2 : 3;
        st.besondersNr = u"0"_s;
        st.prueferAnlage = 2;
        st.prueferDruckgeraet = 2;
        st.fristWaep = 24;
        st.bemerkungWaep = u" nur beheizte Druckbehälter"_s;
        BesonderesDruckgeraetAuswahl auswahl(st, historie);
        auswahl.liste0();
        QCOMPARE(auswahl.listeWeg(0), Folge::Ergebnis);
        // Both languages are expected together, German first, whatever language is selected.
        const QStringList erwartet =
            hinweis ? QStringList{u"Die Dampfkesselanlage ist erlaubnispflichtig nach § 18 BetrSichV"_s,
                                  u"The steam boiler system requires a permit by the supervisory authority "
                                  u"according § 18 BetrSichV"_s}
                    : QStringList{};
        QCOMPARE(st.datanote1, erwartet);
        // Nothing of the general result changes.
        QCOMPARE(st.besondersNr, u"0"_s);
        QCOMPARE(st.fristWaep, 24);
        QCOMPARE(st.bemerkungWaep, u" nur beheizte Druckbehälter"_s);
        // Unlike the numbered items, the "none" entry adds no history line.
        QVERIFY(historie.historie().isEmpty());
    }
};

// Runs with a QCoreApplication, so the tests need no display. The include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestSpecialSelection)
#include "tst_special_selection.moc"
