/*
 * Checks how month texts typed for one pressure vessel become a plan of its recurring
 * examinations, and how that plan is worded as status text, report section and calendar entries.
 * Most tests start from behaelter(), often fill it with bekannteDaten(), pass the state and a
 * current month to auswerten() and compare what comes back. berichtsAbschnitt() takes the same
 * state and month, while kalenderTermine() also needs an evaluation made beforehand. Months are
 * plain integers, year times 12 plus month minus 1, so adding an interval is integer addition and
 * carries over the turn of the year. No state is shared between tests, so their order does not
 * matter.
 */
#include <QTest>

#include "app/calculation_state.h"
#include "classify/klassifizierung.h"
#include "planner/pruef_termine.h"

using namespace Qt::StringLiterals;
using Pruefplan::Pruefung;
using PruefTermine::Art;
using PruefTermine::Feld;

namespace {

// March 2030, written out.
constexpr int maerz2030 = 2030 * 12 + 2;

// A vessel under ZÜS with 120/24/60/120 months whose outer examination is for heated vessels only,
// as the rules and the result rows leave it.
CalculationState behaelter() {
    CalculationState st;
    st.kategorie = 3;
    st.diagrammNr = 1;
    st.tabelleBetrSichV = 3;
    // yearEndRuleInTheNotes replaces this value with a Table 12 item; the other tests rely on the
    // intervals below applying without one.
    st.besondersNr = u"0"_s;
    st.prueferAnlage = 2;
    st.prueferDruckgeraet = 2;
    // The recurring plant examination takes its examiner from this field, which can differ from
    // prueferAnlage. Both are 2 here, which the texts show as ZÜS.
    st.prueferAnlageWiederkehrend = 2;
    // The four maximum intervals follow the order plant, outer, inner, strength. The same order
    // gives the indexes 0 to 3 of je in the entries and of arten in the evaluation.
    st.fristWap = 120;
    st.fristWaep = 24;
    st.fristWip = 60;
    st.fristWfp = 120;
    // This remark is what makes the evaluation ask whether the vessel is heated. The surrounding
    // blanks belong to the text as the result rows hold it, so recognising it must tolerate them.
    st.bemerkungWaep = u" nur beheizte Druckgeräte "_s;
    // The report rows carry their font size: reportSection expects 16 for the heading and 14 for
    // the rows below it.
    st.fontSize14 = 14;
    st.fontSize16 = 16;
    return st;
}

// Dates for which every status but "ok" occurs as of 03/2030.
void bekannteDaten(PruefTerminEingaben& e) {
    // An as-of month given here wins over the current month passed to auswerten(), so tests using
    // these dates get the same plan whichever month they pass.
    e.stichtag = u"03/2030"_s;
    e.inBetrieb = u"05/2020"_s;
    // Without an answer the outer examination would be refused, because its due month below makes
    // the question matter.
    e.beheizt = true;
    // je[0] stays empty on purpose: with no due month of its own the plant examination is counted
    // from the commissioning.
    e.je[1].faellig = u"11/2027"_s;
    // Written with a dot while the others use a slash, so both forms are read; the output shows
    // 03/2025 either way.
    e.je[2].faellig = u"03.2025"_s;
    e.je[2].durchgefuehrt = u"05/2025"_s;
    e.je[3].faellig = u"02/2020"_s;
    e.je[3].durchgefuehrt = u"01/2020"_s;
    // One month below the maximum of 120, which moves the next due month from 02/2030 to 01/2030
    // and makes the report show both the own interval and the maximum.
    e.je[3].intervall = u"119"_s;
}

} // namespace

class TestPruefTermine : public QObject {
    Q_OBJECT

private slots:
    // Worked out by hand (§ 14 (5) BetrSichV, status two months of grace, three of warning):
    // plant: from the commissioning 05/2020 + 120 = 05/2030, two months ahead: due soon;
    // outer: due 11/2027, not done: overdue since 02/2028;
    // inner: due 03/2025, done late but on time 05/2025: 03/2025 + 60 = 03/2030: due now;
    // strength: due 02/2020, done one month early (not more than two, interval over 24): counts
    // from the due month, own 119 months: 01/2030, two months after: still on time.
    void plansTheKnownCase() {
        CalculationState st = behaelter();
        bekannteDaten(st.pruefTermine);
        // The second argument is January 2026, far from the entered 03/2030. If it were used by
        // mistake, the plant examination due 05/2030 would not come out as due soon.
        const PruefTermine::Auswertung a = PruefTermine::auswerten(st, 2026 * 12);
        // value(0) gives a default-constructed message when the list is empty, so building the
        // failure text cannot index past the end of a list that is empty in the good case.
        QVERIFY2(a.gueltig(), qPrintable(a.meldungen.value(0).text));
        QCOMPARE(a.stichtag, maerz2030);
        // The flag says that the heated question applies to this vessel, not that it is still
        // open: it is true although the answer has been given.
        QVERIFY(a.beheiztGefragt);
        // The size is checked before the loop indexes the list, because a failed QCOMPARE leaves
        // the test function and so keeps the accesses below within range.
        QCOMPARE(a.arten.size(), 4);
        // One text per kind, in index order. The second argument of standText selects the
        // language, 0 for German and 1 for English.
        const QStringList erwartet{u"05/2030 – bald fällig"_s, u"11/2027 – überfällig"_s,
                                   u"03/2030 – fällig"_s, u"01/2030 – fällig, noch fristgerecht"_s};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(a.arten[i].stand, Art::Stand::geplant);
            QCOMPARE(PruefTermine::standText(a.arten[i], 0), erwartet[i]);
        }
        // The entry is present because the kind was planned; a refused kind has none, as
        // refusesEntries checks, so the status must be tested before dereferencing.
        QCOMPARE(a.arten[3].eintrag->intervallMonate, 119);
        QCOMPARE(PruefTermine::standText(a.arten[1], 1), u"11/2027 – overdue"_s);
        QCOMPARE(a.eintraege().size(), 4);
    }

    void withoutAsOfMonthCountsFromToday() {
        CalculationState st = behaelter();
        // The commissioning is the only date, so plant and inner examination are both counted from
        // it: 01/2020 + 120 = 01/2030 and 01/2020 + 60 = 01/2025.
        st.pruefTermine.inBetrieb = u"01/2020"_s;
        st.pruefTermine.beheizt = false;
        const PruefTermine::Auswertung a = PruefTermine::auswerten(st, 2029 * 12 + 11); // 12/2029
        QVERIFY(a.gueltig());
        // With no as-of entry the passed month becomes the as-of month. 01/2030 is one month after
        // it, inside the three months of warning.
        QCOMPARE(a.stichtag, 2029 * 12 + 11);
        QCOMPARE(PruefTermine::standText(a.arten[0], 0), u"01/2030 – bald fällig"_s);
        // Not heated: the outer examination is not required.
        QCOMPARE(a.arten[1].stand, Art::Stand::nichtBeheizt);
        QCOMPARE(PruefTermine::standText(a.arten[1], 1), u"not required (not heated)"_s);
        // Only one interval is added to the commissioning month, even when further periods would
        // have passed since: 01/2025 lies 59 months before 12/2029 and is reported as it stands.
        QCOMPARE(PruefTermine::standText(a.arten[2], 0), u"01/2025 – überfällig"_s);
    }

    // Out of service at the inner examination's due month 03/2025 and not performed since: it is due
    // before the vessel runs again (§ 14 (5) Satz 5), not overdue.
    void outOfServiceIsDueBeforeItRunsAgain() {
        CalculationState st = behaelter();
        st.pruefTermine.stichtag = u"03/2030"_s;
        st.pruefTermine.ausserBetrieb = true;
        // The outer examination has neither a due month nor a commissioning to count from, so the
        // unanswered heated question does not make this evaluation invalid.
        st.pruefTermine.je[2].faellig = u"03/2025"_s;
        const PruefTermine::Auswertung a = PruefTermine::auswerten(st, maerz2030);
        QVERIFY2(a.gueltig(), qPrintable(a.meldungen.value(0).text));
        QCOMPARE(a.arten[2].stand, Art::Stand::geplant);
        // The month shown stays the original due month. Only the status changes; in service the
        // same dates would be 60 months late and overdue.
        QCOMPARE(PruefTermine::standText(a.arten[2], 0), u"03/2025 – vor Wiederinbetriebnahme"_s);
        QCOMPARE(PruefTermine::standText(a.arten[2], 1), u"03/2025 – before return to service"_s);
    }

    // QtTest runs refusesEntries once for each row added here and pairs the two by name, so both
    // must be renamed together. Column names and types must also match the QFETCH calls.
    void refusesEntries_data() {
        QTest::addColumn<int>("art"); // -1: a general field
        QTest::addColumn<QString>("feldName");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("feld");
        QTest::addColumn<QString>("meldung");
        // The field travels through the table as an int and is cast back to Feld for the lookup of
        // the message.
        const int intervall = int(Feld::intervall);
        // 61 is the first value above the inner examination's maximum of 60, so the row pins the
        // limit as inclusive. The message names the legal source of that maximum.
        QTest::newRow("own interval above the maximum")
            << 2 << u"intervall"_s << u"61"_s << intervall
            << u"Die eigene Frist darf die Höchstfrist von 60 Monaten (BetrSichV Anhang 2 Abschnitt 4 Nr. "
               u"5.8 "
               u"Tabelle 1 Zeile 2) nicht überschreiten; die Gefährdungsbeurteilung darf sie nur verkürzen"_s;
        QTest::newRow("own interval zero") << 0 << u"intervall"_s << u"0"_s << intervall
                                           << u"Die Frist ist eine ganze Zahl von Monaten, mindestens 1"_s;
        // A fraction is refused rather than cut to 12, which would silently shorten the period.
        QTest::newRow("own interval with decimals")
            << 3 << u"intervall"_s << u"12.5"_s << intervall
            << u"Die Frist ist eine ganze Zahl von Monaten, mindestens 1"_s;
        QTest::newRow("own interval negative")
            << 3 << u"intervall"_s << u"-12"_s << intervall
            << u"Die Frist ist eine ganze Zahl von Monaten, mindestens 1"_s;
        const QString keinMonat =
            u"Kein gültiger Monat. Möglich: MM/JJJJ, MM.JJJJ, JJJJ-MM, TT.MM.JJJJ oder JJJJ-MM-TT"_s;
        QTest::newRow("month 13") << 2 << u"faellig"_s << u"13/2029"_s << int(Feld::faellig) << keinMonat;
        // The day has to exist in its month although only the month is used afterwards, so a
        // mistyped date is refused instead of being read as April.
        QTest::newRow("31 April") << 2 << u"durchgefuehrt"_s << u"31.04.2025"_s << int(Feld::durchgefuehrt)
                                  << keinMonat;
        QTest::newRow("letters as commissioning")
            << -1 << u"inBetrieb"_s << u"Mai 2020"_s << int(Feld::inBetrieb) << keinMonat;
        // A year alone gives no month to count from and is refused; it is not taken as January.
        QTest::newRow("as of a year only")
            << -1 << u"stichtag"_s << u"2030"_s << int(Feld::stichtag) << keinMonat;
    }
    void refusesEntries() {
        QFETCH(int, art);
        QFETCH(QString, feldName);
        QFETCH(QString, text);
        QFETCH(int, feld);
        QFETCH(QString, meldung);
        // Starting from dates that evaluate without a message, the one text overwritten below is
        // the only possible cause of a refusal.
        CalculationState st = behaelter();
        bekannteDaten(st.pruefTermine);
        PruefTerminEingaben& e = st.pruefTermine;
        // The conditional expression yields a reference to one of the two members, so the
        // assignment writes straight into the entries.
        if (art < 0)
            (feldName == u"stichtag"_s ? e.stichtag : e.inBetrieb) = text;
        else if (feldName == u"intervall"_s)
            e.je[art].intervall = text;
        else if (feldName == u"faellig"_s)
            e.je[art].faellig = text;
        else
            e.je[art].durchgefuehrt = text;
        const PruefTermine::Auswertung a = PruefTermine::auswerten(st, maerz2030);
        QVERIFY(!a.gueltig());
        // The cast relies on the enumerators of Pruefung having the order of the je indexes. A
        // general field belongs to no kind and is looked up with nullopt.
        const std::optional<Pruefung> p = art < 0 ? std::nullopt : std::optional<Pruefung>(Pruefung(art));
        // The result is a pointer, null when no message fits the field and kind; hence the check
        // before m->text is read.
        const PruefTermine::Meldung* m = a.meldung(Feld(feld), p);
        QVERIFY(m);
        QCOMPARE(m->text, meldung);
        if (art >= 0) {
            // The refused kind is not planned; the others still are.
            QCOMPARE(a.arten[art].stand, Art::Stand::fehler);
            QVERIFY(!a.arten[art].eintrag);
            // The refusal must not spread: the three other kinds keep their plan, so eintraege()
            // shrinks from four to three.
            for (int i = 0; i < 4; ++i)
                if (i != art)
                    QCOMPARE(a.arten[i].stand, Art::Stand::geplant);
            QCOMPARE(a.eintraege().size(), 3);
        }
    }

    void doneWithoutDueAsksForTheDueMonth() {
        CalculationState st = behaelter();
        st.sprache = 1;
        // Only the month of performance is given. Counting the next period from it alone would be
        // wrong for an examination done late, whose period runs from its due month.
        st.pruefTermine.je[0].durchgefuehrt = u"04/2029"_s;
        const PruefTermine::Auswertung a = PruefTermine::auswerten(st, maerz2030);
        // The message hangs on the empty due field, where the user has to type, and not on the
        // filled field that led to it.
        const PruefTermine::Meldung* m = a.meldung(Feld::faellig, Pruefung::anlage);
        QVERIFY(m);
        QCOMPARE(m->text,
                 u"Please give the month this examination was due as well: the next period counts from it"_s);
    }

    void heatedMustBeAnsweredOnlyWhenItMatters() {
        CalculationState st = behaelter();
        st.pruefTermine.je[2].faellig = u"03/2025"_s; // only the inner examination: no question
        QVERIFY(PruefTermine::auswerten(st, maerz2030).gueltig());
        // The commissioning gives the outer examination a date, 05/2020 + 24 = 05/2022, so whether
        // it is required at all now has to be known.
        st.pruefTermine.inBetrieb = u"05/2020"_s; // now the outer one counts from the commissioning
        const PruefTermine::Auswertung a = PruefTermine::auswerten(st, maerz2030);
        QVERIFY(a.meldung(Feld::beheizt));
        QCOMPARE(a.arten[1].stand, Art::Stand::fehler);
        // The open question stops only the outer examination; plant and inner are planned from the
        // dates they have.
        QCOMPARE(a.arten[0].stand, Art::Stand::geplant);
        QCOMPARE(a.arten[2].stand, Art::Stand::geplant);
    }

    void nothingToPlanWithoutBetrSichV() {
        CalculationState st = behaelter();
        st.mitBetrSichV = false;
        // Full dates are entered so that an empty result can come only from the switch above and
        // not from a lack of input.
        bekannteDaten(st.pruefTermine);
        QVERIFY(PruefTermine::auswerten(st, maerz2030).arten.isEmpty());
        QVERIFY(PruefTermine::berichtsAbschnitt(st, maerz2030).leer());
    }

    void reportSection() {
        CalculationState st = behaelter();
        bekannteDaten(st.pruefTermine);
        // January 2026 again stands in for the current month; the expected 03/2030 in rows, column
        // heading and statuses comes from the entry.
        const PruefTermine::BerichtsAbschnitt a = PruefTermine::berichtsAbschnitt(st, 2026 * 12);
        const auto zeile = [](const QString& l, const QString& w) {
            return AusgabeZeile{l, w, 0xFF000000, 14, AusgabeZeile::normal};
        };
        // The rows have a fixed order, heading first, then the general entries. There is no row
        // for being out of service, because that was not ticked.
        const QList<AusgabeZeile> erwartet{
            {u" "_s, u"Prüftermine"_s, 0xFF000000, 16, AusgabeZeile::fett},
            zeile(u"Stichtag"_s, u"03/2030"_s),
            zeile(u"Inbetriebnahme"_s, u"05/2020"_s),
            zeile(u"beheizt"_s, u"ja"_s),
        };
        QCOMPARE(a.zeilen, erwartet);
        QCOMPARE(a.kopf, (QStringList{u"Prüfung"_s, u"Prüfer"_s, u"Frist"_s, u"letzte Fälligkeit"_s,
                                      u"durchgeführt"_s, u"nächste Fälligkeit"_s, u"Stand am 03/2030"_s}));
        // The next due months worked out by hand above.
        const QList<QStringList> tabelle{
            {u"Anlagenprüfung"_s, u"ZÜS"_s, u"120 Monate"_s, u"–"_s, u"–"_s, u"05/2030"_s, u"bald fällig"_s},
            {u"Äußere Prüfung"_s, u"ZÜS"_s, u"24 Monate"_s, u"11/2027"_s, u"–"_s, u"11/2027"_s,
             u"überfällig"_s},
            {u"Innere Prüfung"_s, u"ZÜS"_s, u"60 Monate"_s, u"03/2025"_s, u"05/2025"_s, u"03/2030"_s,
             u"fällig"_s},
            {u"Festigkeitsprüfung"_s, u"ZÜS"_s, u"119 Monate (max. 120)"_s, u"02/2020"_s, u"01/2020"_s,
             u"01/2030"_s, u"fällig, noch fristgerecht"_s},
        };
        QCOMPARE(a.tabelle, tabelle);
        // General notes come first, then those of each kind in plan order. The inner examination
        // has none: it was done within two months of its due month and falls due in the as-of
        // month itself. The month limits are the due months plus two: 11/2027 gives 01/2028 and
        // 01/2030 gives 03/2030.
        QCOMPARE(
            a.hinweise,
            (QStringList{
                u"Die Fristen sind Höchstfristen. Eine wiederkehrende Prüfung gilt als fristgerecht, wenn "
                u"sie spätestens zwei Monate nach dem Fälligkeitsmonat durchgeführt wird (§ 14 Abs. 5 "
                u"BetrSichV); „bald fällig“ heißt: in den nächsten 3 Monaten fällig."_s,
                u"Anlagenprüfung: Erste wiederkehrende Prüfung ab der Inbetriebnahme 05/2020 gezählt "
                u"(Annahme): maßgeblich ist die bei der Prüfung vor Inbetriebnahme festgelegte und "
                u"aufgezeichnete Frist (§ 15 Abs. 2, § 17 Abs. 1 Nr. 8 BetrSichV); deren Fälligkeit als "
                u"letzte Fälligkeit angeben"_s,
                u"Äußere Prüfung: überfällig; fristgerecht wäre sie bis 01/2028 gewesen."_s,
                u"Festigkeitsprüfung: Durchgeführt 01/2020, vor der Inbetriebnahme 05/2020: bitte die "
                u"Monate prüfen"_s,
                u"Festigkeitsprüfung: fällig seit 01/2030, noch fristgerecht bis 03/2030."_s,
            }));

        // Performed three months early with an interval of five years: the period runs from then.
        st.pruefTermine.je[2].durchgefuehrt = u"12/2024"_s;
        const PruefTermine::BerichtsAbschnitt frueh = PruefTermine::berichtsAbschnitt(st, 2026 * 12);
        // 12/2024 + 60 = 12/2029, where the due month 03/2025 would have given 03/2030. The nested
        // value() calls return an empty text if a row or column is absent, so the comparison fails
        // instead of crashing.
        QCOMPARE(frueh.tabelle.value(2).value(5), u"12/2029"_s);
        QVERIFY(frueh.hinweise.contains(u"Innere Prüfung: die Frist läuft ab dem Monat der Durchführung "
                                        u"12/2024, nicht ab der Fälligkeit 03/2025."_s));

        // The state is carried on from the steps above, so the early performance must be undone
        // before the next variant; the German heading and table checked earlier are not affected.
        st.pruefTermine.je[2].durchgefuehrt = u"05/2025"_s;
        st.sprache = 1;
        // Taking the answer back makes the outer examination, which has a due month, impossible to
        // plan. The checks below look for that in two places, the heated row and the table.
        st.pruefTermine.beheizt.reset();
        st.pruefTermine.ausserBetrieb = true;
        const PruefTermine::BerichtsAbschnitt en = PruefTermine::berichtsAbschnitt(st, 2026 * 12);
        QCOMPARE(en.zeilen.value(0).wert, u"examination dates"_s);
        QCOMPARE(en.zeilen.value(3), zeile(u"out of service at the last due month"_s, u"yes"_s));
        // A refused entry is named in the section rather than left out silently: the missing answer
        // in its own row, the kind it stops marked.
        QCOMPARE(en.zeilen.value(4),
                 zeile(u"heated"_s, u"The outer examination is required only for heated pressure "
                                    u"equipment: please state whether this one is heated"_s));
        QCOMPARE(en.kopf.value(6), u"status as of 03/2030"_s);
        // A refused kind keeps its row with what was entered, the due month 11/2027 included,
        // while the next due month turns into a dash.
        QCOMPARE(en.tabelle.value(1), (QStringList{u"outer examination"_s, u"ZUES"_s, u"24 months"_s,
                                                   u"11/2027"_s, u"–"_s, u"–"_s, u"check the entries"_s}));
        // One month above the maximum of 120. Together with the impossible as-of month below it
        // shows that a bad general entry and a bad entry of one kind are both reported in one
        // section.
        st.pruefTermine.je[3].intervall = u"121"_s;
        st.pruefTermine.stichtag = u"2030-13"_s;
        const PruefTermine::BerichtsAbschnitt fehler = PruefTermine::berichtsAbschnitt(st, 2026 * 12);
        // The row repeats the refused text as typed and puts the message on a second line, so the
        // reader can see what was wrong.
        QCOMPARE(fehler.zeilen.value(1),
                 zeile(u"as of"_s, u"2030-13\nNot a valid month. Accepted: MM/YYYY, MM.YYYY, "
                                   u"YYYY-MM, DD.MM.YYYY or YYYY-MM-DD"_s));
        // The refused interval appears as bare text without the word months, since it was not
        // accepted as a number of months to plan with.
        QCOMPARE(fehler.tabelle.value(3),
                 (QStringList{u"strength test"_s, u"ZUES"_s, u"121 (max. 120)"_s, u"02/2020"_s, u"01/2020"_s,
                              u"–"_s, u"check the entries"_s}));
        QVERIFY(fehler.hinweise.contains(u"strength test: Your own interval must not exceed the maximum of "
                                         u"120 months (BetrSichV Annex 2 Section 4 No. 5.8 Table 1 row 2); "
                                         u"the risk assessment may only shorten it"_s));
    }

    // Table 12 item 7.15: its external examination is on time until the end of the year it falls
    // due; due 02/2030 and not done, as of 03/2030 it is still on time, until 12/2030.
    void yearEndRuleInTheNotes() {
        CalculationState st = behaelter();
        st.besondersNr = u"7.15"_s;
        // One month after the due month the ordinary two months would also give a status still on
        // time. What tells the rules apart is the last month in the note: 12/2030 here, 04/2030
        // otherwise.
        st.pruefTermine.stichtag = u"03/2030"_s;
        st.pruefTermine.beheizt = true;
        st.pruefTermine.je[1].faellig = u"02/2030"_s;
        const PruefTermine::BerichtsAbschnitt a = PruefTermine::berichtsAbschnitt(st, maerz2030);
        QCOMPARE(a.tabelle.value(1).value(5), u"02/2030"_s);
        QVERIFY(
            a.hinweise.contains(u"Äußere Prüfung: gilt bis zum Ende des Jahres, in dem sie fällig wird, als "
                                u"fristgerecht (BetrSichV Anhang 2 Abschnitt 4 Tabelle 12)."_s));
        QVERIFY(
            a.hinweise.contains(u"Äußere Prüfung: fällig seit 02/2030, noch fristgerecht bis 12/2030."_s));
    }

    // Equipment without recurring examinations: the section says so, without a table.
    void sectionWithoutExaminations() {
        CalculationState st = behaelter();
        st.prueferAnlage = 0;
        st.prueferDruckgeraet = 0;
        // The recurring plant examiner is still 2 from behaelter(), but an interval of 0 alone is
        // enough to leave the plant examination out.
        st.fristWap = st.fristWaep = st.fristWip = st.fristWfp = 0;
        st.pruefTermine.inBetrieb = u"05/2026"_s;
        const PruefTermine::BerichtsAbschnitt a = PruefTermine::berichtsAbschnitt(st, maerz2030);
        QCOMPARE(a.zeilen.size(), 3); // heading, as-of month, commissioning
        QVERIFY(a.tabelle.isEmpty());
        QCOMPARE(a.hinweise,
                 QStringList{u"Für dieses Druckgerät sind keine wiederkehrenden Prüfungen mit Frist "
                             u"zu planen."_s});
    }

    // The dates of a command-line item come back as the dates screen shows them (MM/YYYY).
    void inputsFromPlannerAngaben() {
        Pruefplan::Angaben a;
        // Month numbers count from 0 within the year, so + 4 is May, + 1 is February and + 0 is
        // January.
        a.inBetrieb = 2020 * 12 + 4;
        a.beheizt = true;
        a.fuer(Pruefung::festigkeit).faellig = 2020 * 12 + 1;
        a.fuer(Pruefung::festigkeit).durchgefuehrt = 2020 * 12;
        a.fuer(Pruefung::festigkeit).intervall = 119;
        // The as-of month comes from the second argument, because the planner's entries do not
        // hold one that this test could set.
        const PruefTerminEingaben e = PruefTermine::eingabenAus(a, maerz2030);
        QCOMPARE(e.inBetrieb, u"05/2020"_s);
        QCOMPARE(e.stichtag, u"03/2030"_s);
        QCOMPARE(e.je[3].faellig, u"02/2020"_s);
        QCOMPARE(e.je[3].durchgefuehrt, u"01/2020"_s);
        QCOMPARE(e.je[3].intervall, u"119"_s);
        // A kind without values gives empty texts, which the evaluation reads as not entered,
        // rather than a zero month or interval.
        QVERIFY(e.je[0].faellig.isEmpty());
        QCOMPARE(e.beheizt, std::optional<bool>(true));
    }

    void noSectionWithoutDates_data() {
        QTest::addColumn<QString>("stichtag");
        QTest::addColumn<bool>("ausserBetrieb");
        QTest::addColumn<QString>("leer");
        QTest::newRow("nothing entered") << QString() << false << QString();
        // Neither an as-of month nor the out-of-service mark gives anything to plan from, so they
        // do not open a section by themselves.
        QTest::newRow("only the as-of month and out of service") << u"01/2031"_s << true << QString();
        // Blanks count as an empty field; they neither open a section nor raise the message about
        // an invalid month.
        QTest::newRow("blanks in a field") << QString() << false << u"   "_s;
    }
    void noSectionWithoutDates() {
        QFETCH(QString, stichtag);
        QFETCH(bool, ausserBetrieb);
        QFETCH(QString, leer);
        CalculationState st = behaelter();
        st.pruefTermine.stichtag = stichtag;
        st.pruefTermine.ausserBetrieb = ausserBetrieb;
        st.pruefTermine.beheizt = true;
        st.pruefTermine.je[2].faellig = leer;
        QVERIFY(PruefTermine::berichtsAbschnitt(st, maerz2030).leer());
    }

    void calendarEntriesAreThePlannedOnes() {
        CalculationState st = behaelter();
        bekannteDaten(st.pruefTermine);
        // The vessel is not heated, so the outer examination drops out although it has a due
        // month. This is why three appointments remain and index 1 is the inner examination.
        st.pruefTermine.beheizt = false;
        st.projektName = u"B-101"_s;
        const PruefTermine::Auswertung a = PruefTermine::auswerten(st, maerz2030);
        const QList<KalenderTermin> termine = PruefTermine::kalenderTermine(st, a);
        QCOMPARE(termine.size(), 3);
        QCOMPARE(termine[0].zusammenfassung, u"B-101: Anlagenprüfung fällig (ZÜS)"_s);
        // 2030 * 12 + 4 is 05/2030, ten years after the commissioning. The appointment stands in
        // the due month itself, not in the last month that would still be on time.
        QCOMPARE(termine[0].monat, 2030 * 12 + 4);
        QCOMPARE(termine[1].zusammenfassung, u"B-101: Innere Prüfung fällig (ZÜS)"_s);
        QCOMPARE(termine[2].monat, 2030 * 12);
    }

    // Which name a calculation's calendar uses: a register item its id (or its line, as the
    // register's own calendar); a calculation of its own the project name, identified together with
    // its answers, so that the next calculation under the same project name gets other UIDs.
    void calendarNameAndUids() {
        CalculationState st = behaelter();
        bekannteDaten(st.pruefTermine);
        st.pruefTermine.beheizt = false;
        // The state is captured by reference, so a project name set later in the test takes effect
        // in the next call. Each call evaluates anew.
        const auto termine = [&st](const QString& id = QString(), int zeile = 0) {
            return PruefTermine::kalenderTermine(st, PruefTermine::auswerten(st, maerz2030), id, zeile);
        };
        const QList<KalenderTermin> ohneName = termine();
        QCOMPARE(ohneName.size(), 3);
        QCOMPARE(ohneName[0].zusammenfassung, u"Druckgerät: Anlagenprüfung fällig (ZÜS)"_s);

        st.projektName = u"Kessel 4"_s;
        const QList<KalenderTermin> mitName = termine();
        QCOMPARE(mitName[0].zusammenfassung, u"Kessel 4: Anlagenprüfung fällig (ZÜS)"_s);
        QVERIFY(mitName[0].uid != ohneName[0].uid);
        // The same answers must give the same UID on repeated export, since a calendar program
        // uses the UID to recognise an appointment it already holds.
        QCOMPARE(termine()[0].uid, mitName[0].uid);
        // The next vessel under the same project name.
        CalculationState anderer = st;
        anderer.volumenDN = 60.0;
        // The plan is taken from st while the answers come from anderer. Dates and name are
        // therefore equal, and only the changed volumenDN can make the UID differ.
        QVERIFY(PruefTermine::kalenderTermine(anderer, PruefTermine::auswerten(st, maerz2030))[0].uid !=
                mitName[0].uid);

        Klassifizierung k;
        k.st = st;
        k.pruefplan = PruefTermine::auswerten(st, maerz2030).eintraege();
        // The id takes precedence over both the line number and the project name still set in st;
        // the line is used only when the id is empty.
        const QList<KalenderTermin> imRegister = termine(u"B-7"_s, 7);
        QCOMPARE(imRegister[0].zusammenfassung, u"B-7: Anlagenprüfung fällig (ZÜS)"_s);
        // The leading :: selects the register's own function, which works from a classification.
        // Equal UIDs mean that a vessel exported by either way is one appointment and not two.
        QCOMPARE(imRegister[0].uid, ::kalenderTermine(k, u"B-7"_s, 7)[0].uid);
        QCOMPARE(termine(QString(), 7)[0].zusammenfassung, u"Zeile 7: Anlagenprüfung fällig (ZÜS)"_s);
        QCOMPARE(termine(QString(), 7)[0].uid, ::kalenderTermine(k, QString(), 7)[0].uid);
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The moc include below is
// required because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPruefTermine)
#include "tst_pruef_termine.moc"
