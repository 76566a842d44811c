/*
 * Drives the result screen inside a complete app and checks its table, its menu and the ways out
 * of it. A test fills the calculation state by hand, opens the screen above a questionnaire, then
 * finds labels and buttons by object name, so those names and the row numbers in them are part of
 * what is tested. The state has to be ready before the screen is built; where a test changes it
 * later, it calls rebuild(). Menu clicks go through one helper, because an entry may stand in the
 * bar or in the "more" menu. The checks afterwards read the screen stack, the state and what the
 * desktop double has recorded.
 */
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/list_provider.h"
#include "app/start_screen.h"
#include "chart/diagramm.h"
#include "chart/page_module.h"
#include "questionnaire/auswahl_liste.h"
#include "results/pdfdatei.h"
#include "results/result_rows.h"
#include "results/result_screen.h"
#include "special_equipment/anmerkungBesondereDruckgeraete_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

// The static helpers stand outside the slots section because Qt Test runs each private slot as a
// test. A slot ending in _data fills the table for the slot of the same name and is not run as a
// test itself.
class TestResultScreen : public QObject {
    Q_OBJECT

    // A vessel of category III as the rules leave it, three screens deep.
    static void behaelterKategorie3(CalculationState& st) {
        // No rule runs here, so category, diagram and inspectors must be kept consistent with
        // pressure and volume by hand. PS 10 bar times 50 litres gives 500, which lies between the
        // limits 200 and 1000 of category III in diagram 1. Whoever changes one of these values
        // has to change the others with it.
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
        st.prueferDruckgeraet = 1;
        st.fristWap = st.fristWaep = st.fristWip = st.fristWfp = 120;
        // The stored wording is not the displayed one: showsTheRows expects row 13 to end in " nur
        // beheizte Druckgeräte " or, in English, " only heated pressure vessels".
        st.bemerkungWaep = u" nur beheizte Druckbehälter"_s;
        // "0" stands for no special equipment: with it the screen has neither the extra row nor
        // the notes entry. Tests that need those overwrite it after calling this helper.
        st.besondersNr = u"0"_s;
    }
    // Leaves three screens on the stack, the start screen, the questionnaire and the result, which
    // is the depth the navigation tests count from. The stack owns what is pushed, so callers must
    // not delete the returned pointer, and it dangles once the stack is replaced.
    static ResultScreen* oeffnen(TestApp& t) {
        AppContext& ctx = t.app->context();
        t.app->stack().push(new AuswahlListe(ctx));
        t.app->stack().push(new ResultScreen(ctx));
        TestApp::verarbeiten();
        return t.topAs<ResultScreen>();
    }
    // A missing label gives a null string instead of a crash, so comparing it with a non-empty
    // text fails with both values in the message.
    static QString text(QObject* wurzel, const QString& name) {
        auto* label = finde<QLabel>(wurzel, name);
        return label ? label->text() : QString();
    }
    // Works on whichever screen is on top, so a caller has to pop an opened screen before using
    // the next entry. The bar is looked at first, and the "more" menu is searched only if the
    // entry is not there. A failing QVERIFY in here leaves just this helper; the calling test goes
    // on to its next check.
    static void menue(TestApp& t, const QString& name) {
        // An entry the bar has no room for is in its "more" menu.
        if (!t.top()->findChild<Ui::Flaeche*>(name))
            if (auto* mehr = t.top()->findChild<QMenu*>(u"mehrMenue"_s))
                for (QAction* a : mehr->actions())
                    if (a->objectName() == name) {
                        // The loop must not go on after the trigger: entries such as
                        // startseiteButton replace the stack, which deletes this screen together
                        // with its menu and actions.
                        a->trigger();
                        TestApp::verarbeiten();
                        return;
                    }
        auto* eintrag = finde<Ui::Flaeche>(t.top(), name);
        QVERIFY(eintrag);
        QTest::mouseClick(eintrag, Qt::LeftButton);
        TestApp::verarbeiten();
    }

private slots:
    void showsTheRows_data() {
        // Column names and types must match the QFETCH calls exactly. That is why the rows write
        // qint64(0): a plain 0 would be an int and Qt Test would abort on the type mismatch.
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QStringList>("menueTexte");
        // The five texts are read by index in showsTheRows, so their order matters. The blank at
        // the end of "DGRL-Diagramm " belongs to the label and is compared with it.
        QTest::newRow("de") << qint64(0) << u"Prüfkriterien"_s
                            << QStringList{u"Startseite"_s, u"neue Kalkulation"_s, u"Module"_s,
                                           u"DGRL-Diagramm "_s, u"Header pdf-Datei"_s};
        QTest::newRow("en") << qint64(1) << u"Test Criteria"_s
                            << QStringList{u"Start page"_s, u"new calculation"_s, u"modules"_s,
                                           u"PED-chart"_s, u"Header pdf-file"_s};
    }
    void showsTheRows() {
        QFETCH(qint64, sprache);
        QFETCH(QString, titel);
        QFETCH(QStringList, menueTexte);
        TestApp t;
        behaelterKategorie3(t.state);
        t.state.sprache = sprache;
        ResultScreen* r = oeffnen(t);
        QVERIFY(r);
        QCOMPARE(text(r, u"titel"_s), titel);
        QCOMPARE(text(r, u"startseiteButtonText"_s), menueTexte[0]);
        QCOMPARE(text(r, u"neueKalkulationButtonText"_s), menueTexte[1]);
        QCOMPARE(text(r, u"moduleButtonText"_s), menueTexte[2]);
        QCOMPARE(text(r, u"diagrammButtonText"_s), menueTexte[3]);
        QCOMPARE(text(r, u"headerPdfButtonText"_s), menueTexte[4]);
        QVERIFY(!finde<QLabel>(r, u"prueffrist"_s)->pixmap().isNull());

        // The rows are generated from a copy, so anything the generator did to its argument would
        // not reach the state behind the screen.
        CalculationState kopie = t.state;
        const QList<AusgabeZeile> erwartet = generateAusgabeDaten(kopie);
        // Both sides come from the same row generator, so this proves that the screen shows the
        // generated rows, not that they are right. The fixed count of 16 and the literal texts for
        // rows 7 and 13 pin the content.
        QCOMPARE(r->zeilen(), erwartet);
        QCOMPARE(erwartet.size(), 16);
        for (qsizetype i = 0; i < erwartet.size(); ++i) {
            const QString n = QString::number(i);
            QCOMPARE(text(r, u"bezeichnung"_s + n), erwartet[i].bezeichnung);
            QCOMPARE(text(r, u"wert"_s + n), erwartet[i].wert);
            QCOMPARE(finde<QLabel>(r, u"wert"_s + n)->font().weight(), erwartet[i].schriftstaerke);
        }
        // Rows count from 0, so 16 rows end at wert15 and a wert16 would be a row too many.
        QVERIFY(!r->findChild<QLabel*>(u"wert16"_s));
        // One divider between each two rows.
        QVERIFY(r->findChild<QWidget*>(u"trenner15"_s));
        // Divider numbers start at 1, since nothing stands above row 0; 16 rows therefore end with
        // trenner15.
        QVERIFY(!r->findChild<QWidget*>(u"trenner0"_s));
        QCOMPARE(text(r, u"wert7"_s), u"3"_s);
        // Just the end is compared, because the note is appended to the rest of the value.
        QVERIFY(text(r, u"wert13"_s)
                    .endsWith(sprache == 0 ? u" nur beheizte Druckgeräte "_s
                                           : u" only heated pressure vessels"_s));
        QVERIFY(!r->zeigtBesonderesDruckgeraet());
    }

    void labelColumnIsAThirdOfTheContent() {
        TestApp t(1000, 900);
        behaelterKategorie3(t.state);
        // The content is 600 wide in a window of 1000, so a column of 600 shows that the layout
        // follows inhaltsBreite and not the window.
        t.state.inhaltsBreite = 600.0;
        ResultScreen* r = oeffnen(t);
        // 210 of 600 pixels are 35 percent, slightly more than an exact third.
        QCOMPARE(finde<QLabel>(r, u"bezeichnung0"_s)->width(), 210);
        QCOMPARE(finde<QWidget>(r, u"ergebnisSpalte"_s)->width(), 600);
        // Worked through: 600 / 15 is 40, three of these leave 480, a seventh of that is about
        // 68.57, and less 2 the icon measures about 66.57.
        QCOMPARE(r->menueIconGroesse(), (600.0 - 3 * 600.0 / 15) / 7 - 2);
        QCOMPARE(finde<QLabel>(r, u"wert1"_s)->font().pixelSize(), qRound(t.state.fontSize14));
        QCOMPARE(finde<QLabel>(r, u"wert0"_s)->font().pixelSize(), qRound(t.state.fontSize16));
        // 12 * 1.3 is 15.6 and rounds to 16 pixels. The label size is a fixed number here, while
        // the two value sizes above come from the state.
        QCOMPARE(finde<QLabel>(r, u"bezeichnung1"_s)->font().pixelSize(), qRound(12 * 1.3));
    }

    void withoutBetrSichVNineRowsAndNotes() {
        TestApp t;
        behaelterKategorie3(t.state);
        t.state.mitBetrSichV = false;
        // The first text is the German one, and it is the one expected below because the language
        // is left as it is.
        t.state.newNote(u"Hinweis"_s, u"note"_s);
        ResultScreen* r = oeffnen(t);
        // Nine rows remain without BetrSichV and the note adds the tenth, so it has index 9.
        QCOMPARE(r->zeilen().size(), 10);
        QCOMPARE(text(r, u"bezeichnung9"_s), u"Bemerkungen"_s);
        QCOMPARE(text(r, u"wert9"_s), u"Hinweis"_s);
        // Building the table must not write the reworded note back into the state.
        QCOMPARE(t.state.bemerkungWaep, u" nur beheizte Druckbehälter"_s);
    }

    void specialEquipmentShowsItsRow() {
        TestApp t;
        behaelterKategorie3(t.state);
        // The blank after the number is part of the stored value; other tests use the same form.
        t.state.besondersNr = u"7.12 "_s;
        t.state.besondersName = u"Ortsfeste Druckbehälter für körnige oder staubförmige Güter "_s;
        ResultScreen* r = oeffnen(t);
        QVERIFY(r->zeigtBesonderesDruckgeraet());
        QCOMPARE(text(r, u"anmerkungButtonText"_s), u"Anmerkung besondere Druckgeräte"_s);
        QCOMPARE(text(r, u"bezeichnung10"_s), u"Besonderes Druckgerät nach BetrSichV Nr. "_s);
        // The value is number, blank, name and line break. As "7.12 " already ends in a blank, two
        // blanks follow the number.
        QCOMPARE(text(r, u"wert10"_s),
                 u"7.12  Ortsfeste Druckbehälter für körnige oder staubförmige Güter \n"_s);
    }

    void conditionalMenuTexts_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("anmerkung");
        QTest::addColumn<QString>("pdf");
        QTest::newRow("de") << qint64(0) << u"Anmerkung besondere Druckgeräte"_s << u"pdf-Datei zeigen"_s;
        // The blank before "note" is part of the expected English label.
        QTest::newRow("en") << qint64(1) << u" note special pressure equipment"_s << u"show pdf-file"_s;
    }
    void conditionalMenuTexts() {
        QFETCH(qint64, sprache);
        QFETCH(QString, anmerkung);
        QFETCH(QString, pdf);
        TestApp t;
        behaelterKategorie3(t.state);
        t.state.sprache = sprache;
        // Both conditions must hold before the screen opens: a number other than "0" brings the
        // notes entry, and the confirmed header brings the PDF entry.
        t.state.besondersNr = u"7.12 "_s;
        t.state.headerDatenGesetzt = true;
        ResultScreen* r = oeffnen(t);
        QCOMPARE(text(r, u"anmerkungButtonText"_s), anmerkung);
        QCOMPARE(text(r, u"pdfZeigenButtonText"_s), pdf);
    }

    void menuEntriesFollowTheState_data() {
        QTest::addColumn<QString>("besondersNr");
        QTest::addColumn<bool>("betrSichV");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QStringList>("eintraege");
        // The short names keep the rows below readable as sequences. Their order in each list is
        // the expected order in the bar, so a new entry has to be inserted at its place.
        const QString s = u"startseiteButton"_s, n = u"neueKalkulationButton"_s, m = u"moduleButton"_s,
                      d = u"diagrammButton"_s, a = u"anmerkungButton"_s, h = u"headerPdfButton"_s,
                      p = u"pdfZeigenButton"_s, b = u"begruendungButton"_s, e = u"pruefTermineButton"_s,
                      r = u"zumRegisterButton"_s;
        QTest::newRow("plain") << u"0"_s << true << false << QStringList{s, n, m, d, b, e, r, h};
        QTest::newRow("special item")
            << u"7.12 "_s << true << false << QStringList{s, n, m, d, b, e, a, r, h};
        // Without BetrSichV the inspection dates entry and the notes entry both go, although a
        // special item is set; the reasons entry stays.
        QTest::newRow("special item, no BetrSichV")
            << u"7.12 "_s << false << false << QStringList{s, n, m, d, b, r, h};
        QTest::newRow("header confirmed") << u"0"_s << true << true << QStringList{s, n, m, d, b, e, r, h, p};
        QTest::newRow("all") << u"7.4 "_s << true << true << QStringList{s, n, m, d, b, e, a, r, h, p};
    }
    void menuEntriesFollowTheState() {
        QFETCH(QString, besondersNr);
        QFETCH(bool, betrSichV);
        QFETCH(bool, header);
        QFETCH(QStringList, eintraege);
        TestApp t;
        behaelterKategorie3(t.state);
        t.state.besondersNr = besondersNr;
        t.state.mitBetrSichV = betrSichV;
        t.state.headerDatenGesetzt = header;
        ResultScreen* r = oeffnen(t);
        QStringList gezeigt;
        // findChildren returns the entries in child order, which makes this a check of order as
        // well as of presence. A "more" button would be listed too, so the default window has to
        // be wide enough for all ten entries of the last row.
        for (Ui::Flaeche* f : finde<QWidget>(r, u"menue"_s)->findChildren<Ui::Flaeche*>())
            gezeigt.append(f->objectName());
        QCOMPARE(gezeigt, eintraege);
    }

    void menuEntriesOpenTheirScreens() {
        TestApp t;
        behaelterKategorie3(t.state);
        // Without a special item there would be no anmerkungButton to click further down.
        t.state.besondersNr = u"7.12 "_s;
        oeffnen(t);
        menue(t, u"moduleButton"_s);
        QVERIFY(t.topAs<PageModule>());
        QCOMPARE(t.app->stack().depth(), 4);
        // The result screen must be on top again before the next entry is looked up. Depth 4 is
        // the three screens of oeffnen() plus the opened one.
        t.app->stack().pop();
        TestApp::verarbeiten();
        menue(t, u"diagrammButton"_s);
        QVERIFY(t.topAs<DiagrammWidget>());
        t.app->stack().pop();
        TestApp::verarbeiten();
        menue(t, u"anmerkungButton"_s);
        QVERIFY(t.topAs<AnmerkungBesondDruckbeh>());
        t.app->stack().pop();
        TestApp::verarbeiten();
        menue(t, u"headerPdfButton"_s);
        QVERIFY(t.topAs<PDFDatei>());
        QCOMPARE(t.app->stack().depth(), 4);
    }

    void reportPrintsTheRowsOfTheTable() {
        // Declared before the app and therefore destroyed after it, so the folder exists for as
        // long as the app may write to it.
        QTemporaryDir ordner;
        QVERIFY(ordner.isValid());
        TestApp t;
        t.desktop.dokumente = ordner.path();
        behaelterKategorie3(t.state);
        // The PDF entry exists only once the header is confirmed, so the flag is set before the
        // screen opens.
        t.state.headerDatenGesetzt = true;
        t.state.projektName = u"Projekt"_s;
        t.state.dateiName = u"bericht.pdf"_s;
        QCOMPARE(text(oeffnen(t), u"pdfZeigenButtonText"_s), u"pdf-Datei zeigen"_s);
        menue(t, u"pdfZeigenButton"_s);
        const QString pfad = ordner.filePath(u"bericht.pdf"_s);
        // The whole list is compared, so opening the report twice or under another path fails. The
        // path is the documents folder joined with dateiName.
        QCOMPARE(t.desktop.geoeffnet, QStringList{pfad});
        QFile datei(pfad);
        QVERIFY(datei.open(QIODevice::ReadOnly));
        // A PDF begins with these five bytes, so an empty file or one of another format is
        // noticed.
        QVERIFY(datei.read(5) == "%PDF-");
    }

    // The menu at 350, 650 and 1200 in both languages: every label in the bar readable (at least 9
    // pixels, its longest word and all its lines whole), the entries that do not fit in the "more"
    // menu, and no entry moves when the PDF entry appears.
    void menuReadableAndStable_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<qint64>("sprache");
        // Three widths times two languages give six rows, named for example "350 de". newRow
        // copies the name, so the temporary string may go afterwards.
        for (const int breite : {350, 650, 1200})
            for (const qint64 sprache : {qint64(0), qint64(1)})
                QTest::newRow(qPrintable(u"%1 %2"_s.arg(breite).arg(sprache == 0 ? u"de"_s : u"en"_s)))
                    << breite << sprache;
    }
    void menuReadableAndStable() {
        QFETCH(int, breite);
        QFETCH(qint64, sprache);
        TestApp t(breite, 800);
        behaelterKategorie3(t.state);
        t.state.sprache = sprache;
        t.state.besondersNr = u"7.12 "_s; // the longest menu: with the notes entry
        ResultScreen* r = oeffnen(t);
        QVERIFY(r);
        // Where each entry of the bar stands; what is wrong with its label goes into maengel.
        QStringList maengel;
        // Returns the x position of each bar entry by name and, as a side effect, adds label
        // defects to maengel. It looks the menu up afresh on each call, so no widget pointer is
        // kept across rebuild(). A missing menu gives an empty map, which the comparison of names
        // then reports.
        const auto stand = [&] {
            QMap<QString, int> orte;
            QWidget* menue = r->findChild<QWidget*>(u"menue"_s);
            if (!menue)
                return orte;
            for (Ui::Flaeche* f : menue->findChildren<Ui::Flaeche*>()) {
                orte.insert(f->objectName(), f->mapTo(menue, QPoint(0, 0)).x());
                QLabel* text = f->findChild<QLabel*>(f->objectName() + u"Text"_s);
                if (!text) {
                    maengel << f->objectName() + u": no label"_s;
                    continue;
                }
                const QString wo = f->objectName() + u": "_s + text->text();
                int laengstes = 0;
                // A label wraps at blanks and after a hyphen before a letter.
                static const QRegularExpression umbruch(u"\\s+|(?<=-)(?=[^0-9])"_s);
                // A word cannot be broken, so the widest piece decides the width needed.
                // "pdf-Datei" counts as "pdf-" and "Datei", the hyphen staying with the first
                // piece. A blank at the end of a label would give an empty piece, which is
                // skipped.
                for (const QString& wort : text->text().split(umbruch, Qt::SkipEmptyParts))
                    laengstes = qMax(laengstes, text->fontMetrics().horizontalAdvance(wort));
                // pixelSize() is -1 for a font set in points, so such a label is reported as well.
                if (text->font().pixelSize() < 9)
                    maengel << wo + u" at %1 px"_s.arg(text->font().pixelSize());
                if (laengstes > text->width())
                    maengel << wo + u" needs %1 px, has %2"_s.arg(laengstes).arg(text->width());
                // heightForWidth() gives the height of the wrapped text at the current width; a
                // lower label would lose its last line.
                if (text->height() < text->heightForWidth(text->width()))
                    maengel << wo + u" cut below"_s;
                // The right edge is measured in the coordinates of the screen and may just touch
                // its border.
                if (f->mapTo(r, QPoint(f->width(), 0)).x() > r->width())
                    maengel << wo + u" outside the window"_s;
            }
            return orte;
        };
        // Joins bar and "more" menu into one sorted list, so the comparison does not depend on
        // where an entry stands. The mehrButton is taken out because it opens the menu and is no
        // entry itself. Because this calls stand(), a defect can appear in maengel more than once.
        const auto alle = [&] {
            QStringList namen = stand().keys();
            if (auto* mehr = r->findChild<QMenu*>(u"mehrMenue"_s))
                for (QAction* a : mehr->actions())
                    namen.append(a->objectName());
            namen.removeAll(u"mehrButton"_s);
            namen.sort();
            return namen;
        };
        QStringList erwartet{u"startseiteButton"_s, u"neueKalkulationButton"_s, u"moduleButton"_s,
                             u"diagrammButton"_s,   u"begruendungButton"_s,     u"pruefTermineButton"_s,
                             u"anmerkungButton"_s,  u"zumRegisterButton"_s,     u"headerPdfButton"_s};
        erwartet.sort();
        QCOMPARE(alle(), erwartet);
        const QMap<QString, int> vorher = stand();
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(u"; "_s)));

        t.state.headerDatenGesetzt = true;
        r->rebuild();
        TestApp::verarbeiten();
        erwartet.append(u"pdfZeigenButton"_s);
        erwartet.sort();
        QCOMPARE(alle(), erwartet);
        const QMap<QString, int> nachher = stand();
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(u"; "_s)));
        // Only entries that stood in the bar before are compared. One pushed into the "more" menu
        // by the PDF entry is missing from nachher, gets -1 and fails.
        for (auto it = vorher.cbegin(); it != vorher.cend(); ++it)
            QCOMPARE(nachher.value(it.key(), -1), it.value());
        // A narrow window keeps the labels readable by moving entries into the menu.
        if (breite == 350)
            QVERIFY(r->findChild<QMenu*>(u"mehrMenue"_s));
        // Every entry works from wherever it stands.
        if (auto* mehr = r->findChild<QMenu*>(u"mehrMenue"_s)) {
            QAction* pdf = nullptr;
            for (QAction* a : mehr->actions())
                if (a->objectName() == u"headerPdfButton"_s)
                    pdf = a;
            // Where headerPdfButton still stands in the bar the pointer stays null and this step
            // is left out. It comes last because it puts another screen on top.
            if (pdf) {
                pdf->trigger();
                TestApp::verarbeiten();
                QVERIFY(t.topAs<PDFDatei>());
            }
        }
    }

    void closeButtonEndsWithZero() {
        TestApp t;
        behaelterKategorie3(t.state);
        ResultScreen* r = oeffnen(t);
        auto* knopf = finde<QToolButton>(r, u"closeButton"_s);
        QVERIFY(knopf);
        QCOMPARE(knopf->toolTip(), u"exit"_s);
        QTest::mouseClick(knopf, Qt::LeftButton);
        // The desktop double records the exit code instead of ending the process, so the test can
        // go on and read it.
        QCOMPARE(t.desktop.beendetMit, 0);
    }

    void leavingReplacesTheStack_data() {
        QTest::addColumn<QString>("eintrag");
        QTest::addColumn<bool>("startseite");
        QTest::newRow("Startseite") << u"startseiteButton"_s << true;
        QTest::newRow("neue Kalkulation") << u"neueKalkulationButton"_s << false;
    }
    void leavingReplacesTheStack() {
        QFETCH(QString, eintrag);
        QFETCH(bool, startseite);
        TestApp t;
        behaelterKategorie3(t.state);
        t.state.headerDatenGesetzt = true;
        t.state.projektName = u"Projekt"_s;
        t.historie.addString(u"Druckbehälter"_s);
        t.historie.addString(u"PS= 10.0 bar - V = 50.0 ltr."_s);
        // A QPointer turns null when the screen is deleted, which is how the test sees that the
        // old stack is really gone.
        QPointer<ResultScreen> r = oeffnen(t);
        QCOMPARE(t.app->stack().depth(), 3);
        // Header flag cleared and the history emptied before the stack is replaced.
        bool headerBeimLeeren = true;
        // The start values true and -1 are the failing ones, so both checks also fail if the
        // history never reports a change.
        int tiefeBeimLeeren = -1;
        // Connected after the two addString calls, so that filling the history does not count.
        // Only the first signal is recorded; later ones would find the stack already replaced.
        connect(&t.historie, &ListProvider::changed, this, [&] {
            if (tiefeBeimLeeren < 0) {
                headerBeimLeeren = t.state.headerDatenGesetzt;
                tiefeBeimLeeren = t.app->stack().depth();
            }
        });
        menue(t, eintrag);
        QVERIFY(!headerBeimLeeren);
        // Depth 3 means the result screen and those below it were still there when the history was
        // emptied.
        QCOMPARE(tiefeBeimLeeren, 3);
        QCOMPARE(t.app->stack().depth(), 1);
        QVERIFY(r.isNull());
        QVERIFY(!t.state.headerDatenGesetzt);
        QVERIFY(t.historie.historie().isEmpty());
        if (startseite) {
            QVERIFY(t.topAs<StartScreen>());
            // The next questionnaire from the start screen starts a new calculation.
            QVERIFY(t.state.neuStartGewuenscht);
            // Still the value from the fixture, as the start screen only asks for the reset and
            // does not run it.
            QCOMPARE(t.state.listenFeld[1], 0);
        } else {
            // The new questionnaire has already run the reset the flag asked for.
            QVERIFY(t.topAs<AuswahlListe>());
            QVERIFY(!t.state.neuStartGewuenscht);
            QCOMPARE(t.state.listenFeld[1], 99);
            QCOMPARE(t.state.besondersNr, u"0"_s);
        }
        // The header data themselves stay for the next report.
        QCOMPARE(t.state.projektName, u"Projekt"_s);
    }
};

QTEST_MAIN(TestResultScreen)
#include "tst_result_screen.moc"
