#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <libical/ical.h>

#include <memory>

#include "planner/pruef_termine_screen.h"
#include "questionnaire/auswahl_liste.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"
#include "results/result_rows.h"
#include "results/result_screen.h"
#include "special_equipment/special_rules.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// A vessel of category III under ZÜS with 120/24/60/120 months, its outer examination for heated
// vessels only, as the rules leave it.
void behaelter(CalculationState& st) {
    st.listenFeld[1] = 0;
    st.listenFeld[2] = 0;
    st.listenFeld[3] = 0;
    st.listenFeld[4] = 0;
    st.item1Text[2] = u"gasförmig"_s;
    st.item1Text[3] = u"Fluidgruppe 1"_s;
    st.item1Text[4] = u"Fluidgruppe 1"_s;
    st.druckPS = 10.0;
    st.volumenDN = 50.0;
    st.kategorie = 3;
    st.diagrammNr = 1;
    st.tabelleBetrSichV = 3;
    st.prueferAnlage = 2;
    st.prueferDruckgeraet = 2;
    st.prueferAnlageWiederkehrend = 2;
    st.fristWap = 120;
    st.fristWaep = 24;
    st.fristWip = 60;
    st.fristWfp = 120;
    st.bemerkungWaep = u" nur beheizte Druckbehälter"_s;
    st.besondersNr = u"0"_s;
}

ResultScreen* ergebnisOeffnen(TestApp& t) {
    AppContext& ctx = t.app->context();
    t.app->stack().push(new AuswahlListe(ctx));
    t.app->stack().push(new ResultScreen(ctx));
    TestApp::verarbeiten();
    return t.topAs<ResultScreen>();
}

void druecken(QWidget* w) {
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton);
    TestApp::verarbeiten();
}

PruefTermineScreen* termineOeffnen(TestApp& t) {
    auto* eintrag = finde<Ui::Flaeche>(t.top(), u"pruefTermineButton"_s);
    if (!eintrag)
        return nullptr;
    QTest::mouseClick(eintrag, Qt::LeftButton);
    TestApp::verarbeiten();
    return t.topAs<PruefTermineScreen>();
}

// Types into a field as a user does, key by key.
void tippen(QWidget* screen, const QString& name, const QString& text) {
    auto* feld = finde<QLineEdit>(screen, name);
    QVERIFY(feld);
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Backspace);
    // QTest types Latin letters only; other text arrives as an input method would hand it over.
    bool ascii = true;
    for (const QChar c : text)
        ascii = ascii && c.unicode() < 128;
    if (ascii)
        QTest::keyClicks(feld, text);
    else
        feld->insert(text);
    TestApp::verarbeiten();
}

// Dates for which every status but "ok" occurs as of 03/2030 (worked out in the planner's test of
// the same case: plant 05/2030 soon, outer 11/2027 overdue, inner 03/2030 due, strength 01/2030 on time).
void bekannteDatenTippen(QWidget* s) {
    tippen(s, u"stichtagFeld"_s, u"03/2030"_s);
    tippen(s, u"inBetriebFeld"_s, u"2020-05"_s);
    auto* beheizt = finde<QComboBox>(s, u"beheiztFeld"_s);
    QVERIFY(beheizt);
    beheizt->setCurrentIndex(1);
    tippen(s, u"faelligFeld_aeussere"_s, u"11/2027"_s);
    tippen(s, u"faelligFeld_innere"_s, u"03.2025"_s);
    tippen(s, u"durchgefuehrtFeld_innere"_s, u"05/2025"_s);
    tippen(s, u"faelligFeld_festigkeit"_s, u"02/2020"_s);
    tippen(s, u"durchgefuehrtFeld_festigkeit"_s, u"01/2020"_s);
    tippen(s, u"intervallFeld_festigkeit"_s, u"119"_s);
}

QString text(QWidget* s, const QString& name) {
    auto* l = finde<QLabel>(s, name);
    return l ? l->text() : QString();
}

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct KomponenteFrei {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// The events of a calendar file as libical reads them: "YYYY-MM-DD summary".
QStringList ereignisse(const QByteArray& ics) {
    QStringList liste;
    std::unique_ptr<icalcomponent, KomponenteFrei> kalender(icalparser_parse_string(ics.constData()));
    if (!kalender || icalcomponent_isa(kalender.get()) != ICAL_VCALENDAR_COMPONENT)
        return liste;
    for (icalcomponent* e = icalcomponent_get_first_component(kalender.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(kalender.get(), ICAL_VEVENT_COMPONENT)) {
        const icaltimetype t = icalcomponent_get_dtstart(e);
        liste << u"%1-%2-%3 %4"_s.arg(t.year)
                     .arg(t.month, 2, 10, QLatin1Char('0'))
                     .arg(t.day, 2, 10, QLatin1Char('0'))
                     .arg(QString::fromUtf8(icalcomponent_get_summary(e)));
    }
    return liste;
}

QString pdfText(const QString& pfad) {
    QProcess p;
    p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pfad, u"-"_s});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).replace(QRegularExpression(u"\\s+"_s), u" "_s);
}

} // namespace

class TestPruefTermineScreen : public QObject {
    Q_OBJECT

private slots:
    void menuEntryOnlyWithBetrSichV_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<bool>("betrSichV");
        QTest::addColumn<QString>("eintrag");
        QTest::newRow("German with BetrSichV") << qint64(0) << true << u"Prüftermine"_s;
        QTest::newRow("English with BetrSichV") << qint64(1) << true << u"examination dates"_s;
        QTest::newRow("German without") << qint64(0) << false << QString();
        QTest::newRow("English without") << qint64(1) << false << QString();
    }
    void menuEntryOnlyWithBetrSichV() {
        QFETCH(qint64, sprache);
        QFETCH(bool, betrSichV);
        QFETCH(QString, eintrag);
        TestApp t;
        behaelter(t.state);
        t.state.sprache = sprache;
        t.state.mitBetrSichV = betrSichV;
        ResultScreen* r = ergebnisOeffnen(t);
        QVERIFY(r);
        auto* knopf = r->findChild<Ui::Flaeche*>(u"pruefTermineButton"_s);
        QCOMPARE(knopf != nullptr, betrSichV);
        if (!betrSichV)
            return;
        QCOMPARE(text(r, u"pruefTermineButtonText"_s), eintrag);
        QCOMPARE(knopf->accessibleName(), eintrag);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        QCOMPARE(text(s, u"titel"_s), eintrag);
        // One block per examination kind of the result, and the heated question for the outer one.
        for (const QString& art : {u"anlage"_s, u"aeussere"_s, u"innere"_s, u"festigkeit"_s})
            QVERIFY(finde<QWidget>(s, u"block_"_s + art));
        QVERIFY(finde<QComboBox>(s, u"beheiztFeld"_s));
        // Typing starts in the commissioning field.
        QCOMPARE(QApplication::focusWidget(), finde<QLineEdit>(s, u"inBetriebFeld"_s));
    }

    void showsThePlannersDates_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QStringList>("stand");
        QTest::addColumn<QStringList>("namen"); // what a screen reader announces for two fields
        QTest::newRow("German") << qint64(0)
                                << QStringList{u"05/2030 – bald fällig"_s, u"11/2027 – überfällig"_s,
                                               u"03/2030 – fällig"_s,
                                               u"01/2030 – fällig, noch fristgerecht"_s}
                                << QStringList{u"Inbetriebnahme"_s, u"eigene Frist in Monaten"_s};
        QTest::newRow("English") << qint64(1)
                                 << QStringList{u"05/2030 – due soon"_s, u"11/2027 – overdue"_s,
                                                u"03/2030 – due"_s, u"01/2030 – due, still on time"_s}
                                 << QStringList{u"commissioning"_s, u"own interval in months"_s};
    }
    void showsThePlannersDates() {
        QFETCH(qint64, sprache);
        QFETCH(QStringList, stand);
        QFETCH(QStringList, namen);
        TestApp t;
        behaelter(t.state);
        t.state.sprache = sprache;
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        const int bauten = s->buildCount();
        bekannteDatenTippen(s);
        // Typing does not rebuild the screen: the field keeps the focus and the cursor.
        QCOMPARE(s->buildCount(), bauten);
        QCOMPARE(QApplication::focusWidget(), finde<QLineEdit>(s, u"intervallFeld_festigkeit"_s));

        const QStringList arten{u"anlage"_s, u"aeussere"_s, u"innere"_s, u"festigkeit"_s};
        // Light amber, red, amber, amber: the register's colours, always with the text.
        const QStringList farben{u"#ffecb3"_s, u"#f44336"_s, u"#ffc107"_s, u"#ffc107"_s};
        for (int i = 0; i < 4; ++i) {
            auto* status = finde<QLabel>(s, u"status_"_s + arten[i]);
            QVERIFY(status);
            QCOMPARE(status->text(), stand[i]);
            QVERIFY2(status->styleSheet().contains(u"background: "_s + farben[i]),
                     qPrintable(status->styleSheet()));
            QVERIFY(status->accessibleName().endsWith(stand[i]));
        }
        QCOMPARE(finde<QLineEdit>(s, u"inBetriebFeld"_s)->accessibleName(), namen[0]);
        QCOMPARE(finde<QLineEdit>(s, u"intervallFeld_festigkeit"_s)->accessibleName(), namen[1]);
        // The entries went into the calculation, as typed.
        const PruefTerminEingaben& e = t.state.pruefTermine;
        QCOMPARE(e.inBetrieb, u"2020-05"_s);
        QCOMPARE(e.je[3].intervall, u"119"_s);
        QCOMPARE(e.beheizt, std::optional<bool>(true));

        // Not heated: the outer examination is dropped, the others stay.
        finde<QComboBox>(s, u"beheiztFeld"_s)->setCurrentIndex(2);
        QCOMPARE(text(s, u"status_aeussere"_s),
                 sprache == 0 ? u"entfällt (nicht beheizt)"_s : u"not required (not heated)"_s);
        QCOMPARE(text(s, u"status_anlage"_s), stand[0]);
        // A month further on, the plant examination is still soon and the inner one in its grace.
        tippen(s, u"stichtagFeld"_s, u"2030-04"_s);
        QCOMPARE(text(s, u"status_innere"_s),
                 sprache == 0 ? u"03/2030 – fällig, noch fristgerecht"_s : u"03/2030 – due, still on time"_s);
    }

    void refusedEntriesAreShown_data() {
        QTest::addColumn<QString>("feld");
        QTest::addColumn<QString>("eingabe");
        QTest::addColumn<QString>("status"); // a kind that cannot be planned now
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<QString>("korrektur");
        const QString keinMonat =
            u"Kein gültiger Monat. Möglich: MM/JJJJ, MM.JJJJ, JJJJ-MM, TT.MM.JJJJ oder JJJJ-MM-TT"_s;
        QTest::newRow("own interval above the maximum")
            << u"intervallFeld_anlage"_s << u"121"_s << u"status_anlage"_s
            << u"Die eigene Frist darf die Höchstfrist von 120 Monaten (BetrSichV Anhang 2 Abschnitt 4 Nr. "
               u"5.3) nicht überschreiten; die Gefährdungsbeurteilung darf sie nur verkürzen"_s
            << u"120"_s;
        QTest::newRow("own interval of letters")
            << u"intervallFeld_innere"_s << u"zwölf"_s << u"status_innere"_s
            << u"Die Frist ist eine ganze Zahl von Monaten, mindestens 1"_s << u"12"_s;
        QTest::newRow("as-of month 13")
            << u"stichtagFeld"_s << u"13/2030"_s << u"status_anlage"_s << keinMonat << u"12/2030"_s;
        QTest::newRow("due month with a day that does not exist")
            << u"faelligFeld_innere"_s << u"30.02.2025"_s << u"status_innere"_s << keinMonat
            << u"28.02.2025"_s;
    }
    void refusedEntriesAreShown() {
        QFETCH(QString, feld);
        QFETCH(QString, eingabe);
        QFETCH(QString, status);
        QFETCH(QString, meldung);
        QFETCH(QString, korrektur);
        TestApp t;
        behaelter(t.state);
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        bekannteDatenTippen(s);
        tippen(s, feld, eingabe);

        const QString meldungsName = QString(feld).replace(u"Feld"_s, u"Meldung"_s);
        auto* m = finde<QLabel>(s, meldungsName);
        QVERIFY(m);
        QVERIFY(m->isVisible());
        QCOMPARE(m->text(), meldung);
        auto* edit = finde<QLineEdit>(s, feld);
        QVERIFY(edit->styleSheet().contains(u"#FFC107"_s));
        QCOMPARE(edit->accessibleDescription(), meldung);
        QCOMPARE(text(s, status), u"Angaben prüfen"_s);
        // Nothing is planned from the refused text, and no calendar is written from it.
        QTemporaryDir ordner;
        t.desktop.dokumente = ordner.path();
        tippen(s, u"kalenderNameFeld"_s, u"plan"_s);
        druecken(finde<QPushButton>(s, u"kalenderExportButton"_s));
        QCOMPARE(text(s, u"exportMeldung"_s), u"Bitte zuerst die markierten Angaben berichtigen."_s);
        QVERIFY(!QFile::exists(ordner.filePath(u"plan.ics"_s)));

        // Corrected, the message goes and the kind is planned again.
        tippen(s, feld, korrektur);
        QVERIFY(!m->isVisible());
        QVERIFY(!edit->styleSheet().contains(u"#FFC107"_s));
        QVERIFY(text(s, status).contains(u" – "_s));
    }

    void datesStayUntilNewCalculation() {
        TestApp t;
        behaelter(t.state);
        ResultScreen* r = ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        bekannteDatenTippen(s);
        finde<QCheckBox>(s, u"ausserBetriebFeld"_s)->setChecked(true);
        // Escape in a field goes back, as on the other pages opened from the result screen.
        QTest::keyClick(finde<QLineEdit>(s, u"intervallFeld_festigkeit"_s), Qt::Key_Escape);
        TestApp::verarbeiten();
        QCOMPARE(t.top(), r);

        s = termineOeffnen(t);
        QVERIFY(s);
        QCOMPARE(finde<QLineEdit>(s, u"inBetriebFeld"_s)->text(), u"2020-05"_s);
        QCOMPARE(finde<QLineEdit>(s, u"durchgefuehrtFeld_innere"_s)->text(), u"05/2025"_s);
        QCOMPARE(finde<QLineEdit>(s, u"intervallFeld_festigkeit"_s)->text(), u"119"_s);
        QCOMPARE(finde<QLineEdit>(s, u"stichtagFeld"_s)->text(), u"03/2030"_s);
        QCOMPARE(finde<QComboBox>(s, u"beheiztFeld"_s)->currentIndex(), 1);
        QVERIFY(finde<QCheckBox>(s, u"ausserBetriebFeld"_s)->isChecked());
        // Out of service at its due month and not performed since: due before it runs again (§ 14 (5)
        // Satz 5), not overdue.
        QCOMPARE(text(s, u"status_aeussere"_s), u"11/2027 – vor Wiederinbetriebnahme"_s);

        // "neue Kalkulation" on the result screen ends the calculation and its dates.
        druecken(finde<QToolButton>(s, u"zurueckButton"_s));
        druecken(finde<Ui::Flaeche>(t.top(), u"neueKalkulationButton"_s));
        QVERIFY(t.topAs<AuswahlListe>());
        QVERIFY(!t.state.pruefTermine.datenEingegeben());
        QVERIFY(!t.state.pruefTermine.beheizt);
        QVERIFY(!t.state.pruefTermine.ausserBetrieb);

        behaelter(t.state);
        ergebnisOeffnen(t);
        s = termineOeffnen(t);
        QVERIFY(s);
        QCOMPARE(finde<QLineEdit>(s, u"inBetriebFeld"_s)->text(), QString());
        QCOMPARE(text(s, u"status_anlage"_s), u"keine Angaben"_s);
    }

    // Table 12 rows 90 and 94, footnote 1 b) to 7.14 c) and 3 b) to d): "bei beheizten
    // Druckbehältern durch eine ZÜS". Answered on this screen, heated decides the external examiner at
    // once: the block's heading while the screen stays open, the result row and the reasoning on the
    // way back; not heated or not stated, a bP as footnote 1 a) / 3 a) has it.
    void beheiztNenntDieZuesSofort_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<int>("unterpunkt");
        QTest::addColumn<QString>("unterpunktText");
        QTest::addColumn<QString>("titelBp");
        QTest::addColumn<QString>("titelZues");
        QTest::addColumn<QString>("zeileBp");
        QTest::addColumn<QString>("zeileZues");
        QTest::addColumn<QString>("schrittZues");
        const QString c = u"c) Nicht erdgedeckte Druckbehälter für Gase oder Gasgemische, die auf die "
                          u"drucktragende Wandung keine korrodierende Wirkung haben  "_s;
        const QString d = u"d) Erdgedeckte Druckbehälter für Gase oder Gasgemische"_s;
        QTest::newRow("row 90 footnote 1: 7.14 c), German")
            << qint64(0) << 0 << c << u"Äußere Prüfung – befähigte Person, max. 24 Monate"_s
            << u"Äußere Prüfung – ZÜS, max. 24 Monate"_s
            << u"befähigte Person - Frist: max 24 Monate  - beheizter Druckbehälter: ZÜS, sonst: befähigte "
               u"Person"_s
            << u"ZÜS - Frist: max 24 Monate  - beheizter Druckbehälter: ZÜS, sonst: befähigte Person"_s
            << u"Äußere Prüfung nach BetrSichV Anhang 2 Abschnitt 4 Tabelle 12 Zeile 90, Fußnote 1 zu Nr. "
               u"7.14 c): 24 Monate durch die ZÜS, beheizter Druckbehälter nach Angabe (Buchstabe b)"_s;
        QTest::newRow("row 94 footnote 3: 7.14 d), English")
            << qint64(1) << 1 << d << u"outer examination – specially qualified person, max. 24 months"_s
            << u"outer examination – ZUES, max. 24 months"_s
            << u"specially qualified person - deadline: max 24 months, heated: ZUES; scope see note"_s
            << u"ZUES - deadline: max 24 months , heated: ZUES; scope see note"_s
            << u"External examination by BetrSichV Annex 2 Section 4 Table 12 row 94, footnote 3 to item "
               u"7.14 d): 24 months by the ZUES, heated pressure vessel as stated (letter b)"_s;
    }
    void beheiztNenntDieZuesSofort() {
        QFETCH(qint64, sprache);
        QFETCH(int, unterpunkt);
        QFETCH(QString, unterpunktText);
        QFETCH(QString, titelBp);
        QFETCH(QString, titelZues);
        QFETCH(QString, zeileBp);
        QFETCH(QString, zeileZues);
        QFETCH(QString, schrittZues);
        TestApp t;
        behaelter(t.state);
        t.state.sprache = sprache;
        t.state.besondersNr = u"7.14 "_s;
        t.state.besondersUnterpunkt = unterpunktText;
        Besonders::besondereDruckgerateAbschluss(t.state, 14, unterpunkt);
        const QString label = sprache == 0 ? u"Äußere Prüfung"_s : u"outer examination"_s;
        const auto aeussereZeile = [&label](const ResultScreen* r) {
            for (const AusgabeZeile& z : r->zeilen())
                if (z.bezeichnung == label)
                    return z.wert;
            return QString();
        };
        ResultScreen* r = ergebnisOeffnen(t);
        QCOMPARE(aeussereZeile(r), zeileBp);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        QCOMPARE(text(s, u"block_aeussereTitel"_s), titelBp);
        auto* beheizt = finde<QComboBox>(s, u"beheiztFeld"_s);
        QVERIFY(beheizt);

        beheizt->setCurrentIndex(1); // heated
        TestApp::verarbeiten();
        QCOMPARE(text(s, u"block_aeussereTitel"_s), titelZues);
        QCOMPARE(t.state.fristWaep, qint64(224));
        QVERIFY(t.state.begruendung.texte(sprache, true).contains(schrittZues));
        druecken(finde<QToolButton>(s, u"zurueckButton"_s));
        QCOMPARE(t.top(), r);
        QCOMPARE(aeussereZeile(r), zeileZues);

        s = termineOeffnen(t);
        QVERIFY(s);
        QCOMPARE(text(s, u"block_aeussereTitel"_s), titelZues);
        finde<QComboBox>(s, u"beheiztFeld"_s)->setCurrentIndex(2); // not heated
        TestApp::verarbeiten();
        QCOMPARE(text(s, u"block_aeussereTitel"_s), titelBp);
        QCOMPARE(t.state.fristWaep, qint64(124));
        QVERIFY(!t.state.begruendung.texte(sprache, true).contains(schrittZues));
        druecken(finde<QToolButton>(s, u"zurueckButton"_s));
        QCOMPARE(aeussereZeile(r), zeileBp);
    }

    void newCalculationFromTheDatesScreen() {
        TestApp t;
        behaelter(t.state);
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        tippen(s, u"faelligFeld_innere"_s, u"03/2025"_s);
        druecken(finde<QToolButton>(s, u"neuStartButton"_s));
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.app->stack().depth(), 1);
        QVERIFY(!t.state.pruefTermine.datenEingegeben());
    }

    void exportsTheCalendar() {
        QTemporaryDir ordner;
        TestApp t;
        behaelter(t.state);
        t.desktop.dokumente = ordner.path();
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        bekannteDatenTippen(s);
        tippen(s, u"kalenderNameFeld"_s, u"  Prüfplan B-101 "_s);
        druecken(finde<QPushButton>(s, u"kalenderExportButton"_s));
        const QString pfad = ordner.filePath(u"Prüfplan B-101.ics"_s);
        QVERIFY(QFile::exists(pfad));
        QCOMPARE(text(s, u"exportMeldung"_s), u"Gespeichert: "_s + QDir::toNativeSeparators(pfad));
        QCOMPARE(ereignisse(lesen(pfad)),
                 (QStringList{u"2030-05-01 Druckgerät: Anlagenprüfung fällig (ZÜS)"_s,
                              u"2027-11-01 Druckgerät: Äußere Prüfung fällig (ZÜS)"_s,
                              u"2030-03-01 Druckgerät: Innere Prüfung fällig (ZÜS)"_s,
                              u"2030-01-01 Druckgerät: Festigkeitsprüfung fällig (ZÜS)"_s}));
        QVERIFY(!t.app->findChild<QMessageBox*>(QString::fromLatin1(PruefTermineScreen::meldungsName)));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{u"Prüfplan B-101.ics"_s});
    }

    // The screen says which name the calendar uses and edits it: the report's project name.
    void calendarNamesTheEquipment() {
        QTemporaryDir ordner;
        TestApp t;
        behaelter(t.state);
        t.desktop.dokumente = ordner.path();
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        bekannteDatenTippen(s);
        QVERIFY(!text(s, u"kalenderGeraetHinweis"_s).isEmpty());
        tippen(s, u"kalenderGeraetNameFeld"_s, u"Kessel 4"_s);
        QCOMPARE(t.state.projektName, u"Kessel 4"_s);
        tippen(s, u"kalenderNameFeld"_s, u"plan"_s);
        druecken(finde<QPushButton>(s, u"kalenderExportButton"_s));
        QCOMPARE(ereignisse(lesen(ordner.filePath(u"plan.ics"_s))).value(0),
                 u"2030-05-01 Kessel 4: Anlagenprüfung fällig (ZÜS)"_s);
    }

    void refusedCalendarNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("empty") << u"   "_s << u"Es muss ein Dateiname festgelegt werden"_s;
        QTest::newRow("device name")
            << u"con"_s
            << u"Der Dateiname ist unter Windows einem Gerät vorbehalten (CON, PRN, AUX, NUL, "
               u"COM1 bis COM9, LPT1 bis LPT9, auch mit Endung)"_s;
        QTest::newRow("path") << u"../plan"_s
                              << u"Der Dateiname darf keines dieser Zeichen enthalten: / \\ < > : \" | ? * "
                                 u"(auch keine Steuerzeichen)"_s;
        QTest::newRow("trailing dot")
            << u"plan."_s << u"Der Dateiname darf nicht auf einen Punkt oder ein Leerzeichen enden"_s;
    }
    void refusedCalendarNames() {
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        QTemporaryDir ordner;
        TestApp t;
        behaelter(t.state);
        t.desktop.dokumente = ordner.path();
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        bekannteDatenTippen(s);
        tippen(s, u"kalenderNameFeld"_s, name);
        druecken(finde<QPushButton>(s, u"kalenderExportButton"_s));
        QCOMPARE(text(s, u"exportMeldung"_s), meldung);
        QVERIFY(finde<QLabel>(s, u"exportMeldung"_s)->isVisible());
        QVERIFY(QDir(ordner.path()).isEmpty());
    }

    // A folder standing where the file should go makes the save fail (the tests may run as root,
    // where a read-only folder does not).
    void failedSaveIsShown_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("German") << qint64(0) << u"Die Kalenderdatei konnte nicht gespeichert werden."_s;
        QTest::newRow("English") << qint64(1) << u"The calendar file could not be saved."_s;
    }
    void failedSaveIsShown() {
        QFETCH(qint64, sprache);
        QFETCH(QString, kopf);
        QTemporaryDir ordner;
        QVERIFY(QDir(ordner.path()).mkdir(u"plan.ics"_s));
        TestApp t;
        behaelter(t.state);
        t.state.sprache = sprache;
        t.desktop.dokumente = ordner.path();
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        tippen(s, u"inBetriebFeld"_s, u"05/2020"_s);
        finde<QComboBox>(s, u"beheiztFeld"_s)->setCurrentIndex(2);
        tippen(s, u"kalenderNameFeld"_s, u"plan"_s);
        druecken(finde<QPushButton>(s, u"kalenderExportButton"_s));
        auto* box = t.app->findChild<QMessageBox*>(QString::fromLatin1(PruefTermineScreen::meldungsName));
        QVERIFY(box);
        QVERIFY(box->text().startsWith(kopf));
        QVERIFY(box->text().contains(QDir::toNativeSeparators(ordner.filePath(u"plan.ics"_s))));
        QCOMPARE(text(s, u"exportMeldung"_s), sprache == 0 ? u"Nicht gespeichert."_s : u"Not saved."_s);
        QVERIFY(QFileInfo(ordner.filePath(u"plan.ics"_s)).isDir());
        QCOMPARE(t.top(), s); // the screen stays with its entries
        box->close();
    }

    void reportHasTheSection() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext is not installed");
        QTemporaryDir ordner;
        TestApp t;
        behaelter(t.state);
        t.desktop.dokumente = ordner.path();
        t.state.projektName = u"Anlage 7"_s;
        t.state.dateiName = u"Bericht.pdf"_s;
        t.state.headerDatenGesetzt = true;
        ergebnisOeffnen(t);
        auto* s = termineOeffnen(t);
        QVERIFY(s);
        bekannteDatenTippen(s);
        druecken(finde<QToolButton>(s, u"zurueckButton"_s));
        druecken(finde<Ui::Flaeche>(t.top(), u"pdfZeigenButton"_s));
        const QString text = pdfText(ordner.filePath(u"Bericht.pdf"_s));
        const qsizetype abschnitt = text.indexOf(u"Prüftermine"_s);
        QVERIFY2(abschnitt > 0, qPrintable(text));
        // After the result rows: the last of them names the strength test's examiner.
        QVERIFY(text.indexOf(u"ZÜS - Frist: max: 120 Monate"_s) < abschnitt);
        const QString teil = text.mid(abschnitt);
        for (
            const QString& erwartet :
            {u"Stichtag 03/2030"_s, u"Inbetriebnahme 05/2020"_s, u"Stand am 03/2030"_s,
             u"Anlagenprüfung ZÜS 120 Monate – – 05/2030 bald fällig"_s,
             u"Äußere Prüfung ZÜS 24 Monate 11/2027 – 11/2027 überfällig"_s,
             u"Innere Prüfung ZÜS 60 Monate 03/2025 05/2025 03/2030 fällig"_s,
             u"Festigkeitsprüfung ZÜS 119 Monate (max. 120) 02/2020 01/2020 01/2030 fällig, noch fristgerecht"_s})
            QVERIFY2(teil.contains(erwartet), qPrintable(erwartet + u" in "_s + teil));
    }

    // Without dates the report has no dates section: the as-of month and "heated" alone add nothing.
    void reportWithoutDatesIsUnchanged_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<bool>("nurStichtag");
        QTest::newRow("German, screen never opened") << qint64(0) << false;
        QTest::newRow("English, only the as-of month and heated given") << qint64(1) << true;
    }
    void reportWithoutDatesIsUnchanged() {
        QFETCH(qint64, sprache);
        QFETCH(bool, nurStichtag);
        QTemporaryDir ordner;
        TestApp t;
        behaelter(t.state);
        t.state.sprache = sprache;
        t.desktop.dokumente = ordner.path();
        t.state.projektName = u"Anlage 7"_s;
        t.state.dateiName = u"Bericht.pdf"_s;
        t.state.headerDatenGesetzt = true;
        ergebnisOeffnen(t);
        if (nurStichtag) {
            auto* s = termineOeffnen(t);
            QVERIFY(s);
            tippen(s, u"stichtagFeld"_s, u"01/2031"_s);
            finde<QComboBox>(s, u"beheiztFeld"_s)->setCurrentIndex(1);
            druecken(finde<QToolButton>(s, u"zurueckButton"_s));
        }
        druecken(finde<Ui::Flaeche>(t.top(), u"pdfZeigenButton"_s));
        // The same calculation with nothing entered on the dates screen gives the same report.
        CalculationState kopie = t.state;
        kopie.pruefTermine = PruefTerminEingaben();
        const Bericht::Angaben angaben{u"Anlage 7"_s, u"Bericht.pdf"_s, QString(), QDate::currentDate(),
                                       generateAusgabeDaten(kopie)};
        const QByteArray erwartet =
            PdfWriter::schreibe(Bericht::seiten(kopie, angaben, PdfWriter::zeilenUmbruch())).bytes;
        QVERIFY(!erwartet.isEmpty());
        QCOMPARE(lesen(ordner.filePath(u"Bericht.pdf"_s)), erwartet);
    }
};

QTEST_MAIN(TestPruefTermineScreen)
#include "tst_pruef_termine_screen.moc"
