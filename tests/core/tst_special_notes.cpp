/*
 * Pins the wording and layout of the notes for special pressure equipment, which anmerkung builds
 * from a row number, a zero-based sub-item, an examiner code and a language (0 German, 1 English).
 * Row 13 stands for item 7.13. Some notes are compared whole, others by their beginning or by the
 * order of their numbered pieces, and the notes of 7.14 are also measured against the shared
 * prefix from noteDb14. The last test goes through the rules and a CalculationState to show that
 * an old note does not survive a change of item.
 */
#include <QTest>

#include "app/calculation_state.h"
#include "special_equipment/special_notes.h"
#include "special_equipment/special_rules.h"

using namespace Qt::StringLiterals;
using Besonders::anmerkung;
using Besonders::noteDb14;

namespace {

// The first provision of 7.13. It is expected just for examiner 2, the ZÜS, which fits its wording
// about tanks a ZÜS has to inspect. Adjacent literals are joined by the compiler, so the odd line
// breaks in these constants do not affect the text; each blank inside the quotes does.
const QString vorschrift1De =
    u"1) Die Erfordernis der äußeren Prüfung gilt nur für Straßenfahrzeugbehälter, die nach Maßgabe von Nr. "
    u"6 "
    u"Tabelle 3 und 4 durch eine ZÜS wiederkehrend zu prüfen sind. Im Übrigen können äußere Prüfungen entfallen."_s;
// The second provision keeps its "2)" even where it stands alone, as under sub-item a) with
// examiner 0 or 1.
const QString vorschrift2De =
    u"2) Im Rahmen der wiederkehrenden inneren Prüfungen sind stichprobenweise zerstörungsfreie Prüfungen, "
    u"zum "
    u"Beispiel Oberflächenrissprüfungen, an hochbeanspruchten Schweißnähten durchzuführen."_s;
// The English constants carry the same two provisions and are joined with the same blanks and line
// breaks as the German ones.
const QString vorschrift1En = u"1) The requirement for an external inspection only applies to road vehicle "
                              u"tanks that are to be inspected "
                              u"periodically by a ZUES in accordance with No. 6, Tables 3 and 4. Apart from "
                              u"that, outer examination can be "
                              u"omitted."_s;
const QString vorschrift2En = u"2) As part of the periodic internal inspections, random non-destructive "
                              u"inspections, e.g. surface crack inspections, are to be carried out on highly "
                              u"stressed welds"_s;

} // namespace

// Qt Test calls each private slot as a test, after filling its table from the slot with the same
// name plus _data. For a row-driven test the slot body runs once per row, and a failure is
// reported under the row's name.
class TestSpecialNotes : public QObject {
    Q_OBJECT

private slots:
    // 7.13 is put together from its two provisions by sub-item and examiner.
    void zusammensetzung713_data() {
        // The columns are the arguments of anmerkung after the fixed row 13. Sub-item 0 is a) and
        // 1 is b).
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<qint64>("pD");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("erwartet");
        // For examiner 2 the text opens with a blank and a line break, then the two provisions
        // follow on separate lines. Without the first provision this lead disappears as well, so
        // the rows for examiner 1 and 0 start directly with "2)".
        QTest::newRow("a) pD 2") << 0 << qint64(2) << qint64(0)
                                 << u" \n"_s + vorschrift1De + u"\n"_s + vorschrift2De;
        QTest::newRow("a) pD 2 en") << 0 << qint64(2) << qint64(1)
                                    << u" \n"_s + vorschrift1En + u"\n"_s + vorschrift2En;
        QTest::newRow("a) pD 1") << 0 << qint64(1) << qint64(0) << vorschrift2De;
        QTest::newRow("a) pD 0") << 0 << qint64(0) << qint64(1) << vorschrift2En;
        // b) has just the first provision. For examiner 2 the line break after it stays although
        // nothing follows; for the other examiners nothing is left and the note is empty, without
        // even the lead.
        QTest::newRow("b) pD 2") << 1 << qint64(2) << qint64(0) << u" \n"_s + vorschrift1De + u"\n"_s;
        QTest::newRow("b) pD 2 en") << 1 << qint64(2) << qint64(1) << u" \n"_s + vorschrift1En + u"\n"_s;
        QTest::newRow("b) pD 1") << 1 << qint64(1) << qint64(0) << QString();
        QTest::newRow("b) pD 0") << 1 << qint64(0) << qint64(0) << QString();
    }

    void zusammensetzung713() {
        QFETCH(int, unterpunkt);
        QFETCH(qint64, pD);
        QFETCH(qint64, sprache);
        QFETCH(QString, erwartet);
        QCOMPARE(anmerkung(13, unterpunkt, pD, sprache), erwartet);
    }

    // The 7.14 prefix: the provisions on the examination before commissioning, shared by c), d), f), h).
    void praefix714() {
        // The two languages differ in layout as well as in words: the German "a)" stands at the
        // start of its line, the English one after a blank.
        QVERIFY(noteDb14(0).startsWith(
            u"\n----> zur Prüfung vor Inbetriebnahme: \na) Die Aufstellung von "
            u"Druckbehältern für Gase oder Gasgemische, die auf die drucktragende "
            u"Wandung keine korrodierende Wirkung haben und die in Serie gefertigt"_s));
        QVERIFY(noteDb14(1).startsWith(
            u"\n----> examination before initial operation : \n a) The installation of "
            u"pressure vessels for gases or gas mixtures which have no corrosive effect "
            u"on the pressure-bearing wall and which have been manufactured in series"_s));
        for (qint64 sprache : {0, 1}) {
            // The pattern for b) cannot hit "bb)" by mistake: after the two line breaks it wants
            // "b)" at once, and in "bb)" a second b comes first.
            const QString p = noteDb14(sprache);
            // a), b), aa), bb) each stand after an empty line, in this order.
            const qsizetype b = p.indexOf(u"\n\nb) "_s);
            const qsizetype aa = p.indexOf(u"\n\naa) "_s);
            const qsizetype bb = p.indexOf(u"\n\nbb) "_s);
            // indexOf gives -1 for a missing piece. b > 0 rules that out for the first, and since
            // each later position must exceed the one before, a missing aa) or bb) fails too.
            QVERIFY(b > 0 && aa > b && bb > aa);
            // What follows the prefix in c), d) and f) brings its own "\n\n". A line break at the
            // end of the prefix would add a further empty line in each of them.
            QVERIFY(!p.endsWith(u'\n'));
            QCOMPARE(anmerkung(14, 5, 2, sprache), p); // h) is the prefix alone
        }
    }

    // Sub-items are counted from c): 0 is c), 1 is d), 3 is f) and 5 is h). The expected text
    // starts with the two line breaks that separate it from the prefix.
    void zusammensetzung714_data() {
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("nachPraefix"); // the beginning of what follows noteDb14
        QTest::newRow("c)")
            << 0 << qint64(0)
            << u"\n\n----> zu den wiederkehrenden Prüfungen: \nEs müssen alle zwei Jahre äußere "
               u"Prüfungen wie folgt durchgeführt werden:"_s;
        QTest::newRow("c) en")
            << 0 << qint64(1)
            << u"\n\n----> to the recurring checks: \n(1) Outer examinations shall be carried out "
               u"every two years as follows:"_s;
        QTest::newRow("d)")
            << 1 << qint64(0)
            << u"\n\n1)  Zu den besonderen Schutzmaßnahmen gegen Beschädigungen gehört insbesondere "
               u"die Ausrüstung mit"_s;
        // The German d) has two blanks after "1)", the English one has a single blank. The
        // comparison is literal, so both spacings are part of the expectation.
        QTest::newRow("d) en")
            << 1 << qint64(1)
            << u"\n\n1) The special protective measures against damage include, in particular, "
               u"equipment with"_s;
        QTest::newRow("f)")
            << 3 << qint64(0)
            << u"\n\n----> zu den wiederkehrenden Prüfungen: \n1) Die äußere Prüfung gilt abweichend "
               u"von § 16 Absatz 3 als fristgerecht durchgeführt"_s;
        QTest::newRow("f) en")
            << 3 << qint64(1)
            << u"\n\n----> to the recurring examination: \n1) In derogation of Section 16 paragraph "
               u"3, the external inspection shall be deemed to have been carried out on time"_s;
    }

    // Prefix and continuation are checked as one joined string, so nothing may slip in between
    // them. With the check of the ending, both ends of the note are fixed while the middle stays
    // free; for d) and f) the numbering test covers part of that.
    void zusammensetzung714() {
        QFETCH(int, unterpunkt);
        QFETCH(qint64, sprache);
        QFETCH(QString, nachPraefix);
        const QString note = anmerkung(14, unterpunkt, 2, sprache);
        QVERIFY(note.startsWith(noteDb14(sprache) + nachPraefix));
        // Each of these notes ends with the rule on omitting the strength examination.
        QVERIFY(note.endsWith(
            sprache == 0 ? u"b) bei der zuletzt durchgeführten inneren Prüfung keine Mängel an der "
                           u"drucktragenden Wandung festgestellt worden sind."_s
                         : u"b) no defects of the pressure-bearing wall were found during the last inner "
                           u"examination."_s));
    }

    void nummerierung714() {
        // The prefix is cut off by its length, so the numbers are searched just in the part that
        // belongs to d). That part begins "\n\n1)  Zu den", so the first search hits at index 1,
        // the second of the two line breaks.
        const QString d = anmerkung(14, 1, 2, 0).mid(noteDb14(0).size());
        const qsizetype n1 = d.indexOf(u"\n1)  Zu den"_s);
        const qsizetype n2 = d.indexOf(u"\n2) Wiederkehrend zu prüfen sind:"_s);
        const qsizetype n3 = d.indexOf(u"\n3) Es müssen alle zwei Jahre"_s);
        const qsizetype n4 = d.indexOf(u"\n4) Besteht die drucktragende Wandung"_s);
        // Testing n1 for >= 0 is enough to cover the whole chain: a missing later paragraph gives
        // -1, which cannot be greater than the position before it.
        QVERIFY(n1 >= 0 && n2 > n1 && n3 > n2 && n4 > n3);
        const QString f = anmerkung(14, 3, 2, 0).mid(noteDb14(0).size());
        QVERIFY(f.indexOf(u"\n2) An nicht erdgedeckten Druckbehältern"_s) > f.indexOf(u"\n1) Die äußere"_s));
        QVERIFY(f.indexOf(u"\n3) Besteht die drucktragende Wandung"_s) > f.indexOf(u"\n2) An nicht"_s));
    }

    // Sub-items 2 and 4 lie between those that carry the prefix. The test looks for two marks of
    // the prefix, its heading and the start of aa), in the language asked for, and neither may
    // appear.
    void ohnePraefix714() {
        for (qint64 sprache : {0, 1}) {
            const QString kopf = sprache == 0 ? u"----> zur Prüfung"_s : u"----> examination before"_s;
            for (int unterpunkt : {2, 4}) {
                const QString note = anmerkung(14, unterpunkt, 2, sprache);
                QVERIFY(!note.contains(kopf));
                QVERIFY(!note.contains(sprache == 0 ? u"aa) sofern"_s : u"aa) provided"_s));
                // Without the prefix there is no empty line to set off, but each of these notes
                // still opens with a line break.
                QVERIFY(note.startsWith(u"\n"_s));
            }
        }
        // Both comparisons below take the whole note, one in each language, so a line break added
        // at the end would fail as well as a changed word.
        QCOMPARE(anmerkung(14, 2, 2, 0),
                 u"\nWiederkehrende innere Prüfungen und Festigkeitsprüfungen müssen nur durchgeführt "
                 u"werden, wenn "
                 u"die Druckbehälter für Instandsetzungsarbeiten außer Betrieb genommen werden."_s);
        QCOMPARE(
            anmerkung(14, 4, 2, 1),
            u"\n1) In the case of pressure vessels for flammable gases or gas mixtures, external "
            u"examinations "
            u"must be carried out every two years by the ZUES. In derogation of Section 16 paragraph 3, the "
            u"external inspection is deemed to have been carried out on time if it has been carried out by "
            u"the "
            u"end of the year in which it is due."_s);
    }

    // This note depends on the examiner alone: with 0 there is none in either language, while 1
    // and 2 bring the sentence on the quick-release fastener.
    void schnellverschluss728_data() {
        QTest::addColumn<qint64>("pD");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("pD 0") << qint64(0) << qint64(0) << QString();
        QTest::newRow("pD 0 en") << qint64(0) << qint64(1) << QString();
        QTest::newRow("pD 1")
            << qint64(1) << qint64(0)
            << u"\nDie äußere Prüfung bezieht sich auf die Funktion des Schnellverschlusses."_s;
        QTest::newRow("pD 2 en")
            << qint64(2) << qint64(1)
            << u"\nThe external test relates to the function of the quick-release fastener."_s;
    }

    void schnellverschluss728() {
        QFETCH(qint64, pD);
        QFETCH(qint64, sprache);
        QFETCH(QString, erwartet);
        QCOMPARE(anmerkung(28, 0, pD, sprache), erwartet);
    }

    // 7.26 has a German text only, so asking for English must return the very same string rather
    // than an empty one. The second check makes sure that this shared string is the note itself,
    // since two empty strings would be equal too.
    void nurDeutsch726() {
        QCOMPARE(anmerkung(26, 0, 2, 1), anmerkung(26, 0, 2, 0));
        QVERIFY(anmerkung(26, 0, 2, 1)
                    .startsWith(u"\nNur erstmalige Prüfung vor Inbetriebnahme\n1) Bei "
                                u"Druckbehälteranlagen im Sinne von Nr. 2.1 Satz 1 Buchstabe b, die "
                                u"an wechselnden Aufstellungsorten verwendet werden"_s));
    }

    // These items carry no note. Some have a sibling that does: 7.8 a) and 7.24 a) appear in the
    // table of beginnings, so for those rows the sub-item and not just the row decides.
    void ohneAnmerkung_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unterpunkt");
        QTest::newRow("7.1") << 1 << 0;
        QTest::newRow("7.3 a)") << 3 << 0;
        QTest::newRow("7.3 c)") << 3 << 2;
        QTest::newRow("7.4 a)") << 4 << 0;
        QTest::newRow("7.4 c)") << 4 << 2;
        QTest::newRow("7.7 a)") << 7 << 0;
        QTest::newRow("7.7 b)") << 7 << 1;
        QTest::newRow("7.8 b)") << 8 << 1;
        QTest::newRow("7.24 b)") << 24 << 1;
    }

    // Nine rows with three examiners and two languages make 54 calls. Going through all examiners
    // guards against a note that is tied to one of them, as in 7.13 and 7.28.
    void ohneAnmerkung() {
        QFETCH(int, row);
        QFETCH(int, unterpunkt);
        for (qint64 pD : {0, 1, 2}) {
            QVERIFY(anmerkung(row, unterpunkt, pD, 0).isEmpty());
            QVERIFY(anmerkung(row, unterpunkt, pD, 1).isEmpty());
        }
    }

    // How each note begins: its layout before the first words and the first words themselves.
    void anfang_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<QString>("de");
        QTest::addColumn<QString>("en");
        // Even the run of blanks after "wird" belongs to the German expectation, while the English
        // text needs a single blank there. An edit that trims the note breaks this row.
        QTest::newRow("7.2")
            << 2 << 0
            << u"Wiederkehrende Prüfungen der Anlagenteile müssen nur durchgeführt werden, wenn das "
               u"Anlagenteil zu Instandsetzungsarbeiten außer Betrieb genommen wird       "_s
            << u"Recurring inspections of the system components only have to be carried out if the "
               u"system component is taken out of operation for repair work "_s;
        // The expectation reaches to the line break after "wenn" and "if", where the list begins;
        // the list itself is followed up in the test of the paragraphs.
        QTest::newRow("7.5")
            << 5 << 0
            << u"An überwachungsbedürftigen Rohrleitungen nach Nr. 2.2 Satz 1 Buchstabe c können "
               u"Prüfungen, die nach Nr. 6 Tabelle 8 bis 11 einer ZÜS zugeordnet sind, abweichend "
               u"von einer bP durchgeführt werden, wenn\n"_s
            << u"Examination that are assigned to a ZUES according to No. 6 Tables 8 to 11 can be "
               u"carried out on piping that require monitoring according to No. 2.2 Clause 1 Letter "
               u"c, deviating from a specially qualified person, if\n"_s;
        QTest::newRow("7.6 a)")
            << 6 << 0
            << u"Erstmalige Prüfung der Inbetriebnahme entfällt, wenn als Baugruppe in Verkehr "
               u"gebracht"_s
            << u"The first inspection of the commissioning is not required if placed on the "
               u"market as an assembly"_s;
        // b) opens with the same words as a), but this row stops where a) goes on with its
        // condition on assemblies.
        QTest::newRow("7.6 b)") << 6 << 1 << u"Erstmalige Prüfung der Inbetriebnahme entfällt"_s
                                << u"The first inspection of the commissioning"_s;
        // The line breaks around the two conditions are not alike in both languages: German has
        // "\n a) " and "\nb) ", English "\n a) " and "\n b) ".
        QTest::newRow("7.8 a)")
            << 8 << 0
            << u"Die inneren Prüfungen sind durch Festigkeitsprüfungen zu ergänzen, wenn\n a) "
               u"prüfpflichtige Änderungen stattgefunden haben oder \nb) die inneren Prüfungen zur "
               u"Beurteilung des sicherheitstechnischen Zustands der Behälter nicht ausreichen. "_s
            << u"The inner examination are to be supplemented by strength examination if\n a) "
               u"changes that require verification have taken place or \n b) the inner examination "
               u"to assess the safety-related condition of the casks are not sufficient."_s;
        QTest::newRow("7.9")
            << 9 << 0
            << u"Für Schalldämpfer, die in Rohrleitungen im Sinne von Nr. 2.1 Satz 1 Buchstabe d "
               u"eingebaut sind, findet Nr. 5.6 Satz 2 entsprechende Anwendung. Anm.: Der "
               u"Schalldämpfer wird als Teil der Rohrleitung betrachtet."_s
            << u"For silencers that are installed in piping within the meaning of 2.1 sentence 1 "
               u"letter d then letter d No. 5.6 sentence 2 applies accordingly.  Note: The silencer "
               u"is considered part of the piping."_s;
        // Not every numbered note opens with a line break. 7.10 and 7.16 start directly with "1)",
        // whereas 7.15 and 7.17, for instance, put "\n" before it.
        QTest::newRow("7.10")
            << 10 << 0
            << u"1) Bei tragbaren und fahrbaren Feuerlöschern, die als funktionsfertige Baugruppe "
               u"nach Richtlinie 2014/68/EU in Verkehr gebracht wurden"_s
            << u"1) In the case of portable and mobile fire extinguishers that have been placed on "
               u"the market as a ready-to-use assembly"_s;
        QTest::newRow("7.11 a)")
            << 11 << 0
            << u"Äußere Prüfung erforderlich, sofern feuer-, abgas- oder elektrisch beheizt.\n"
               u"Wiederkehrende Festigkeitsprüfungen können entfallen, sofern bei den inneren "
               u"Prüfungen keine Beschädigung der Auskleidung festgestellt worden ist."_s
            << u"External inspection required if fire, exhaust or electrically heated.\n"
               u"Recurring strength examination can be omitted if no damage to the lining has "
               u"been found during the inner examination."_s;
        // b) and c) begin with an empty line, a) and index 3 without one. Whoever joins these
        // texts with others has to reckon with both forms.
        QTest::newRow("7.11 b)")
            << 11 << 1
            << u"\n\näußere Prüfung, sofern feuer-, abgas- oder elektrisch beheizt.\nInnere "
               u"Prüfungen müssen durchgeführt werden, wenn"_s
            << u"\n\nouter examination if fire, exhaust gas or electrically heated.\nInternal "
               u"checks must be performed when"_s;
        QTest::newRow("7.11 c)")
            << 11 << 2
            << u"\n\näußere Prüfung, sofern feuer-, abgas- oder elektrisch beheizt.\n"
               u"Wiederkehrende Prüfungen brauchen nicht durchgeführt zu werden, wenn der "
               u"Zwischenraum im Hinblick auf die Dichtheit der Auskleidung geprüft wird und"_s
            << u"\n\nExternal test if fire, exhaust or electrically heated.\nIn-service "
               u"inspections do not need to be carried out if the gap is checked for leak "
               u"tightness of the liner and"_s;
        // A fourth entry after c), reached as index 3. The row is named by its index because the
        // entry has no letter here.
        QTest::newRow("7.11 index 3")
            << 11 << 3
            << u"Nach Instandsetzungsarbeiten sind Festigkeitsprüfungen oder "
               u"zerstörungsfreie Prüfungen, mit denen sicherheitstechnisch gleichwertige "
               u"Aussagen erreicht werden, durchzuführen."_s
            << u"After repair work, strength examination or non-destructive tests are to "
               u"be carried out, with which equivalent statements can be made in terms of "
               u"safety."_s;
        QTest::newRow("7.12")
            << 12 << 0
            << u"Sofern Hinweise auf eine Schädigung der drucktragenden Wandung vorliegen, sind bei "
               u"der inneren Prüfung zusätzlich zerstörungsfreie Prüfverfahren einzusetzen."_s
            << u"If there are indications of damage to the pressure-bearing wall, additional "
               u"non-destructive testing methods must be used for the internal test."_s;
        QTest::newRow("7.15")
            << 15 << 0
            << u"\n1) Bei Druckbehältern für entzündbare Gase oder Gasgemische müssen alle zwei "
               u"Jahre äußere Prüfungen durch eine bP durchgeführt werden."_s
            << u"\n1) In the case of pressure vessels for flammable gases or gas mixtures, external "
               u"inspections must be carried out by a specially qualified persons every two years."_s;
        // The row ends with "\na) ", so the first condition has to follow the introduction on a
        // new line.
        QTest::newRow("7.16")
            << 16 << 0
            << u"1) Wiederkehrende Festigkeitsprüfungen müssen nach Ablauf der Fristen nur "
               u"durchgeführt werden, wenn\na) "_s
            << u"1) Recurring strength examination only have to be carried out after the deadlines "
               u"have expired if\na) "_s;
        QTest::newRow("7.17")
            << 17 << 0
            << u"\n1) An instandgesetzten Steinhärtekesseln mit eingesetzten Flicken müssen die "
               u"Reparaturbereiche jährlich wiederkehrend einer Oberflächenrissprüfung unterzogen "
               u"werden."_s
            << u"\n1) On repaired stone hardening kettles with patches, the repair areas must be "
               u"subjected to a surface crack test on an annual basis."_s;
        QTest::newRow("7.18")
            << 18 << 0
            << u"\n1) An Druckanlagen mit Druckbehältern und Rohrleitungen aus Glas muss vor der "
               u"erstmaligen Inbetriebnahme"_s
            << u"\n1) A leak test must also be carried out by a specially qualified person on "
               u"pressure systems with pressure vessels and glass piping"_s;
        // A heading line comes before the numbering here, and an empty line parts it from "1)".
        QTest::newRow("7.19")
            << 19 << 0
            << u"\nÄußere Prüfung nur bei beheizten Druckbehältern\n\n1) Druckbehälter, in denen "
               u"Wärmeträgeröle erhitzt werden"_s
            << u"\nOuter examination only for heated pressure vessels\n\n1) Pressure vessels in "
               u"which heat transfer oils are heated"_s;
        QTest::newRow("7.20")
            << 20 << 0
            << u"\n1) Die Prüfung vor Inbetriebnahme und die wiederkehrenden äußeren Prüfungen "
               u"können entfallen. Vor jeder Verwendung ist jedoch eine Prüfung durch eine bP "
               u"durchzuführen."_s
            << u"\n1) The examination before initial operation and the recurring outer examination "
               u"can be omitted. However, an examination must be carried out by a bP before each "
               u"use."_s;
        QTest::newRow("7.21")
            << 21 << 0
            << u"\n1) Wiederkehrende Festigkeitsprüfungen brauchen nach Ablauf der Frist nur "
               u"durchgeführt zu werden, wenn die Heizplatten aus dem Maschinengestell ausgebaut "
               u"werden."_s
            << u"\n1) Recurring strength examination only need to be carried out after the deadline "
               u"if the heating plates are removed from the machine frame."_s;
        // Ending the expectation with "\n\n2) " fixes the whole first paragraph, since nothing may
        // stand between its last sentence and the second number.
        QTest::newRow("7.22")
            << 22 << 0
            << u"\n1) Im Zuge der Prüfung der Druckanlage ist insbesondere eine Prüfung der "
               u"Ausrüstungsteile vorzunehmen.\n\n2) "_s
            << u"\n1) In the course of the examination of the pressure system, the parts of the "
               u"equipment must be checked in particular.\n\n2) "_s;
        QTest::newRow("7.23")
            << 23 << 0
            << u"\nBei Plattenwärmetauschern, deren Plattenverbindungen nicht oder nur zum Teil im "
               u"Kraftfluss infolge der Druckbeaufschlagung liegen"_s
            << u"\nIn the case of plate heat exchangers whose plate connections are not or only "
               u"partially in the force flow as a result of the pressurization"_s;
        // The German number is indented by two blanks and the English by one; 7.25 uses one blank
        // in both languages.
        QTest::newRow("7.24 a)")
            << 24 << 0
            << u"\n  1) Wiederkehrende innere Prüfungen und Festigkeitsprüfungen können "
               u"entfallen, sofern die Druckbehälter jährlich mindestens einmal von einer bP"_s
            << u"\n 1) Recurring inner and strength examination can be omitted if the pressure "
               u"vessels have been inspected at least once a year"_s;
        QTest::newRow("7.25 a)")
            << 25 << 0 << u"\n 1) Bei verwendungsfertig serienmäßig hergestellten Druckanlagen"_s
            << u"\n 1) In the case of ready-to-use off-the-shelf produced pressure systems"_s;
        QTest::newRow("7.25 b)")
            << 25 << 1
            << u"\n 1) Bei verwendungsfertig hergestellten Maschinen mit eingebauten "
               u"Druckgeräten"_s
            << u"\n 1) In the case of machines manufactured ready for use with built-in pressure "
               u"equipment"_s;
        // Just a) of 7.27 is checked here. b) and c) deal with the permit and are compared in full
        // in a test of their own.
        QTest::newRow("7.27 a)") << 27 << 0
                                 << u"Keine Abweichung von den Prüffristen gegenüber den Tabellen."_s
                                 << u"No deviation from the test periods compared to the tables."_s;
        QTest::newRow("7.29 a)")
            << 29 << 0
            << u"\nPrüfungen nach Nr. 4 und Nr. 5 können entfallen, wenn die ortsbeweglichen "
               u"Druckgeräte den Anforderungen der Richtlinie 2010/35/EU für Prüfung und "
               u"Verwendung entsprechen."_s
            << u"\nTests according to No. 4 and No. 5 can be omitted if the transportable "
               u"pressure equipment meets the requirements of Directive 2010/35/EU for testing "
               u"and use."_s;
        QTest::newRow("7.29 b)")
            << 29 << 1
            << u"\nDie Prüffristen ergeben sich aus Nr. 5.8 und Nr. 5.9 (ggf. unter Beachtung der "
               u"besonderen Prüfanforderungen aus Nr. 7)"_s
            << u"\nThe test periods result from No. 5.8 and No. 5.9 (possibly taking into account "
               u"the special test requirements from No. 7)"_s;
        // The second number is indented by two blanks in German and by one in English. The test of
        // the paragraphs has to allow for this difference.
        QTest::newRow("7.30")
            << 30 << 0
            << u"\n1) Äußere Prüfung sofern feuer-, abgas- oder elektrisch beheizt.\n  2) Die "
               u"Prüffrist für die inneren Prüfungen kann auf bis zu zehn Jahre erweitert werden, "
               u"sofern"_s
            << u"\n1) Outer exammination  if fire, exhaust gas or electrically heated.\n 2) The test "
               u"period for the inner examination can be extended to up to ten years, provided"_s;
    }

    // The examiner is fixed at 2, so the table speaks for that case alone. On a failure the whole
    // note is printed, which shows where it departs from the expected beginning.
    void anfang() {
        QFETCH(int, row);
        QFETCH(int, unterpunkt);
        QFETCH(QString, de);
        QFETCH(QString, en);
        QVERIFY2(anmerkung(row, unterpunkt, 2, 0).startsWith(de),
                 qPrintable(anmerkung(row, unterpunkt, 2, 0)));
        QVERIFY2(anmerkung(row, unterpunkt, 2, 1).startsWith(en),
                 qPrintable(anmerkung(row, unterpunkt, 2, 1)));
    }

    // 7.27: the permit of § 18 (1) Nr. 2 (more than 10 kg/h for others) belongs to b), transportable
    // equipment; Nr. 3 (vehicles with flammable gases) to c).
    void erlaubnis727_data() {
        // Sub-item 1 is b) and 2 is c). Since the texts are compared whole, a mix-up of the two
        // permits or a changed paragraph number would show at once.
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("b) de")
            << 1 << qint64(0)
            << u"\nErstmalige Prüfung der Druckanlage unabhängig von der Dimensionierung des "
               u"Druckbehälters durch die ZÜS.\nDie Füllanlage ist nach § 18 (1) Nr. 2 "
               u"BetrSichV erlaubnisbedürftig, wenn mehr als 10 kg/Stunde Druckgase zur "
               u"Abgabe an Andere abgefüllt werden."_s;
        QTest::newRow("b) en")
            << 1 << qint64(1)
            << u"\nFirst examination of the pressure system, regardless of the dimensioning "
               u"of the pressure vessel by the ZUES.\nThe filling system requires a permit "
               u"according to § 18 (1) No. 2 BetrSichV if more than 10 kg/hour of compressed "
               u"gases are filled for delivery to others."_s;
        QTest::newRow("c) de")
            << 2 << qint64(0)
            << u"\nDie Gasfüllanlage ist nach § 18 (1) Nr. 3 BetrSichV erlaubnisbedürftig, "
               u"wenn sie zum Befüllen von Land-, Wasser- und Luftfahrzeugen mit entzündbaren "
               u"Gasen im Sinne von Anhang 1 Nummer 2.2 der Verordnung (EG) Nr. 1272/2008 "
               u"genutzt wird."_s;
        QTest::newRow("c) en")
            << 2 << qint64(1)
            << u"\nThe gas filling system requires a permit according to § 18 (1) No. 3 "
               u"BetrSichV if it is used to fill land, water and air vehicles with flammable "
               u"gases within the meaning of Annex 1 Number 2.2 of Regulation (EC) No "
               u"1272/2008."_s;
    }

    // The permit does not depend on who examines, so each of the three examiners must give the
    // same text. This differs from 7.13 and 7.28, where the examiner decides.
    void erlaubnis727() {
        QFETCH(int, unterpunkt);
        QFETCH(qint64, sprache);
        QFETCH(QString, erwartet);
        for (qint64 pD : {0, 1, 2})
            QCOMPARE(anmerkung(27, unterpunkt, pD, sprache), erwartet);
    }

    // Numbered provisions in their order, and the empty lines the layout puts between them.
    void absaetze_data() {
        // One list serves both languages, so it holds just pieces that do not depend on the
        // wording: numbers, letters, line breaks and references such as "§ 17".
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<QStringList>("folge"); // pieces that must appear in this order in both languages
        // The last piece, a full stop with a line break, must come after "\nb) ", so the list is
        // closed by a line end and not by the end of the text.
        QTest::newRow("7.5") << 5 << 0 << QStringList{u"\na) "_s, u"\nb) "_s, u".\n"_s};
        QTest::newRow("7.10") << 10 << 0
                              << QStringList{u"1) "_s, u"\n2) "_s, u"\n3) "_s, u"\n4) "_s, u"\n5) "_s};
        QTest::newRow("7.11 b)") << 11 << 1 << QStringList{u"\na) "_s, u"\nb) "_s, u"\nc) "_s};
        QTest::newRow("7.11 c)") << 11 << 2 << QStringList{u"\na) "_s, u"\nb) "_s, u"§ 17"_s};
        // " 16 " is the bare section number between blanks. It fits whether the language writes
        // the paragraph sign or the word "Section" before it, and it must stand between the first
        // and the second provision.
        QTest::newRow("7.15") << 15 << 0 << QStringList{u"\n1) "_s, u" 16 "_s, u"\n2) "_s};
        QTest::newRow("7.16") << 16 << 0 << QStringList{u"1) "_s, u"\na) "_s, u"\nb) "_s};
        QTest::newRow("7.18") << 18 << 0 << QStringList{u"\n1) "_s, u"\n\n2) "_s};
        QTest::newRow("7.19") << 19 << 0 << QStringList{u"\n\n1) "_s, u"\n\n2) "_s, u"\n\n3) "_s};
        QTest::newRow("7.22") << 22 << 0 << QStringList{u"\n1) "_s, u"\n\n2) "_s};
        QTest::newRow("7.30") << 30 << 0
                              << QStringList{u"\n1) "_s, u"\n  2) "_s, u"\na) "_s, u"\nb) "_s, u"\nc) "_s};
    }

    // Walks through each note with one moving position, so a piece that exists but stands too
    // early does not count.
    void absaetze() {
        QFETCH(int, row);
        QFETCH(int, unterpunkt);
        QFETCH(QStringList, folge);
        for (qint64 sprache : {0, 1}) {
            const QString note = anmerkung(row, unterpunkt, 2, sprache);
            qsizetype pos = -1;
            // The piece is taken by copy because it may be replaced below; the row's list stays as
            // it was for the other language.
            for (QString stueck : folge) {
                // The English 7.30 indents its second number by one blank instead of two, the one
                // place where the shared list does not fit both languages.
                if (sprache == 1 && row == 30 && stueck == u"\n  2) "_s)
                    stueck = u"\n 2) "_s;
                // pos starts at -1, so the first search begins at index 0. In 7.18 "\n1) " is
                // found at 0 and the search for "\n\n2) " goes on from 1. A missing piece gives
                // -1, which is never greater than pos.
                const qsizetype neu = note.indexOf(stueck, pos + 1);
                QVERIFY2(neu > pos, qPrintable(QString::number(sprache) + u": "_s + stueck));
                pos = neu;
            }
        }
    }

    // Through the rules: 7.1 after an item with a note leaves an empty note.
    void leereAnmerkungNachAnderemPunkt() {
        // The same state is used for both calls on purpose: the question is whether the second
        // call clears what the first one wrote, which a fresh state could not show.
        CalculationState st;
        st.prueferAnlage = 2;
        st.prueferDruckgeraet = 2;
        Besonders::besondereDruckgerateAbschluss(st, 19, 0);
        // This check is needed for the last one to mean anything. If 7.19 had left no note, the
        // empty note after 7.1 would prove nothing.
        QVERIFY(!st.besondersAnmerkung.isEmpty());
        // 7.1 has no note of its own, so the rules must store the empty text as well; skipping the
        // assignment would leave the note of 7.19 standing under another item.
        Besonders::besondereDruckgerateAbschluss(st, 1, 0);
        QVERIFY(st.besondersAnmerkung.isEmpty());
    }
};

// These checks work on strings and a plain state, so a main without a GUI is enough.
QTEST_GUILESS_MAIN(TestSpecialNotes)
#include "tst_special_notes.moc"
