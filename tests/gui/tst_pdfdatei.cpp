/*
 * Runs the PDF dialog inside a complete test application and checks what a user would see and what
 * is left behind. Each test builds its own TestApp, sets the state it needs, opens the dialog over
 * a result screen, types into fields and clicks buttons found by object name. The outcome is then
 * read from three places: the labels of the dialog, the calculation state and the screen stack.
 * The state has to be filled before the dialog is opened, because the tests expect its language
 * and stored values on the screen as first built.
 */
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "results/pdfdatei.h"
#include "results/result_screen.h"
#include "test_support.h"

using namespace Qt::StringLiterals;

namespace {

// The way the result screen opens the dialog: on top of itself.
PDFDatei* oeffneDialog(TestApp& t) {
    t.app->stack().push(new ResultScreen(t.app->context()));
    t.app->stack().push(new PDFDatei(t.app->context()));
    TestApp::verarbeiten();
    return t.topAs<PDFDatei>();
}

QLineEdit* feld(TestApp& t, const QString& name) {
    return finde<QLineEdit>(t.top(), name);
}

// QVERIFY returns from this helper only. If the button is missing, the calling test is marked as
// failed but still runs on to its next line.
void klick(TestApp& t, const QString& name) {
    auto* knopf = finde<QToolButton>(t.top(), name);
    QVERIFY(knopf);
    QTest::mouseClick(knopf, Qt::LeftButton);
    TestApp::verarbeiten();
}

// A missing label reads as an empty text, so a comparison with a real message fails instead of
// crashing. It also means that an expected empty text cannot tell an empty label from an absent
// one.
QString text(QWidget* wurzel, const QString& name) {
    auto* label = wurzel->findChild<QLabel*>(name);
    return label ? label->text() : QString();
}

// Types into the two fields and presses forward.
void bestaetige(TestApp& t, const QString& projekt, const QString& datei) {
    // setText replaces what the field holds, so a test can call this twice on one dialog without
    // the second name being appended to the first.
    feld(t, u"projektFeld"_s)->setText(projekt);
    feld(t, u"dateiFeld"_s)->setText(datei);
    klick(t, u"weiterButton"_s);
}

// Looks at the whole stack and not just at the top, since a dialog left below the new screen would
// otherwise go unnoticed.
bool stapelHatDialog(TestApp& t) {
    for (int i = 0; i < t.app->stack().count(); ++i) {
        if (qobject_cast<PDFDatei*>(t.app->stack().widget(i)))
            return true;
    }
    return false;
}

} // namespace

// The private slots are the test cases, and a slot ending in _data fills the table for the slot of
// the same name. As the class is declared in a source file, its moc output has to be included at
// the end.
class TestPdfDatei : public QObject {
    Q_OBJECT

private slots:
    void texts_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("kopf");
        QTest::addColumn<QString>("projektLabel");
        QTest::addColumn<QString>("dateiLabel");
        QTest::addColumn<QString>("erklaerungAnfang");
        QTest::addColumn<QString>("erklaerungEnde");
        // Values must follow the order and the exact types of the columns above. That is why the
        // language is written as qint64(0) and not as a plain 0, which would be an int.
        QTest::newRow("German")
            << qint64(0) << u"PDF-Datei erzeugen"_s << u"Headerdaten"_s << u"Projektname"_s
            << u"Dateiname\nohne .pdf"_s
            << u"Mit dieser Funktion können sämtliche Daten aus der Ausgabeseite in einer "
               u"pdf-Datei ausgegeben werden, die gespeichert oder weitergeleitet werden kann. "
               u"Bitte geben Sie"_s
            << u"Nach dem Schließen dieses Fenster kann auf der Seite \"Prüfkriterien\" mit dem "
               u"Icon \"pdf-Datei zeigen\" die pdf-Datei geöffnet und ggf. gespeichert werden."_s;
        QTest::newRow("English")
            << qint64(1) << u"Generate PDF file"_s << u"Data for the header"_s << u"Project name"_s
            << u"File name\nwithout .pdf"_s
            << u"With this function, all data from the output page can be output to a PDF "
               u"file that can be saved or forwarded. Please enter"_s
            << u"After closing this window, the PDF file can be opened and saved, if necessary, "
               u"on the \"Test criteria\" page using the \"Show pdf-file\" icon."_s;
    }
    void texts() {
        QFETCH(qint64, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, kopf);
        QFETCH(QString, projektLabel);
        QFETCH(QString, dateiLabel);
        QFETCH(QString, erklaerungAnfang);
        QFETCH(QString, erklaerungEnde);
        TestApp t;
        t.state.sprache = sprache;
        PDFDatei* dialog = oeffneDialog(t);
        QVERIFY(dialog);
        QCOMPARE(text(dialog, u"titel"_s), titel);
        QCOMPARE(text(dialog, u"headerTitel"_s), kopf);
        QCOMPARE(text(dialog, u"projektFeldLabel"_s), projektLabel);
        QCOMPARE(text(dialog, u"dateiFeldLabel"_s), dateiLabel);
        // The explanation is compared at its beginning and its end, so the wording in between can
        // change without breaking this test.
        QVERIFY(text(dialog, u"erklaerung"_s).startsWith(erklaerungAnfang));
        QVERIFY(text(dialog, u"erklaerung"_s).endsWith(erklaerungEnde));
        QVERIFY(!dialog->findChild<QLabel*>(u"fehlerText"_s)); // no message before forward
        QVERIFY(finde<QToolButton>(dialog, u"ergebnisButton"_s));
        QVERIFY(finde<QToolButton>(dialog, u"schnellZurueckButton"_s));
    }

    // Blanks and tabs count as no name, just like an empty field: " \t " is refused with the same
    // message as "".
    void blankNameShowsMessageAndStays_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("empty") << qint64(0) << QString() << u"Es muss ein Dateiname festgelegt werden"_s;
        QTest::newRow("blanks") << qint64(0) << u"   "_s << u"Es muss ein Dateiname festgelegt werden"_s;
        QTest::newRow("English") << qint64(1) << u" \t "_s << u"A file name must be specified"_s;
    }
    void blankNameShowsMessageAndStays() {
        QFETCH(qint64, sprache);
        QFETCH(QString, name);
        QFETCH(QString, meldung);
        TestApp t;
        t.state.sprache = sprache;
        PDFDatei* dialog = oeffneDialog(t);
        bestaetige(t, u"Projekt"_s, name);
        // Comparing pointers shows that the very same dialog is still on top, not a new one of the
        // same type.
        QCOMPARE(t.top(), dialog);
        QCOMPARE(text(dialog, u"fehlerText"_s), meldung);
        QVERIFY(dialog->istGeprueft());
        QVERIFY(dialog->istDateinameFehlt());
        // The project name typed here is acceptable, yet it is not stored either: one refused file
        // name keeps back both values and the flag.
        QVERIFY(!t.state.headerDatenGesetzt);
        QVERIFY(t.state.dateiName.isEmpty());
        QVERIFY(t.state.projektName.isEmpty());
        // The typed texts survive the rebuild; a valid name then leaves the dialog.
        QCOMPARE(feld(t, u"projektFeld"_s)->text(), u"Projekt"_s);
        bestaetige(t, u"Projekt"_s, u"Bericht"_s);
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.dateiName, u"Bericht.pdf"_s);
    }

    void validNameIsStored_data() {
        QTest::addColumn<QString>("projekt");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("dateiName");
        // The file name loses its outer blanks and the project name keeps them: "  Bericht "
        // becomes "Bericht.pdf", while " Kessel 4  " is stored as typed.
        QTest::newRow("trimmed, project untrimmed")
            << u" Kessel 4  "_s << u"  Bericht "_s << u"Bericht.pdf"_s;
        // The ending is appended even when it was typed, so "report.pdf" gives "report.pdf.pdf".
        // The field label asks for the name without it.
        QTest::newRow("typed .pdf") << u"P"_s << u"report.pdf"_s << u"report.pdf.pdf"_s;
        QTest::newRow("empty project") << QString() << u"Prüfung Süd"_s << u"Prüfung Süd.pdf"_s;
        QTest::newRow("dots inside") << u"P"_s << u"a..b"_s << u"a..b.pdf"_s;
    }
    void validNameIsStored() {
        QFETCH(QString, projekt);
        QFETCH(QString, name);
        QFETCH(QString, dateiName);
        TestApp t;
        oeffneDialog(t);
        // Taken with the dialog already open. The same depth afterwards, with no dialog left in
        // the stack, means that one screen was exchanged for another.
        const int tiefe = t.app->stack().depth();
        bestaetige(t, projekt, name);
        QCOMPARE(t.state.projektName, projekt);
        QCOMPARE(t.state.dateiName, dateiName);
        QVERIFY(t.state.headerDatenGesetzt);
        // The dialog is replaced by a new result screen.
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.app->stack().depth(), tiefe);
        QVERIFY(!stapelHatDialog(t));
    }

    void unsafeNameRefused_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meldungsAnfang");
        const QString zeichenDe = u"Der Dateiname darf keines dieser Zeichen enthalten: "_s;
        const QString zeichenEn = u"The file name must not contain any of these characters: "_s;
        QTest::newRow("../x") << qint64(0) << u"../x"_s << zeichenDe;
        QTest::newRow("a/b") << qint64(0) << u"a/b"_s << zeichenDe;
        QTest::newRow("a\\b") << qint64(0) << u"a\\b"_s << zeichenDe;
        QTest::newRow("C:x") << qint64(0) << u"C:x"_s << zeichenDe;
        QTest::newRow("a*b English") << qint64(1) << u"a*b"_s << zeichenEn;
        QTest::newRow("a|b English") << qint64(1) << u"a|b"_s << zeichenEn;
        QTest::newRow("tab inside") << qint64(0) << u"a\tb"_s << zeichenDe;
        // The outer blanks go before the name is judged: " . " is reported as "." and not as a
        // name ending in a blank.
        QTest::newRow(".") << qint64(0) << u" . "_s << u"Der Dateiname darf nicht \".\" oder \"..\" sein"_s;
        QTest::newRow("..") << qint64(1) << u".."_s << u"The file name must not be \".\" or \"..\""_s;
        QTest::newRow("CON") << qint64(0) << u"CON"_s << u"Der Dateiname ist unter Windows einem Gerät"_s;
        QTest::newRow("lpt1.x English")
            << qint64(1) << u"lpt1.x"_s << u"The file name is reserved for a device"_s;
        QTest::newRow("trailing dot")
            << qint64(0) << u"Bericht."_s
            << u"Der Dateiname darf nicht auf einen Punkt oder ein Leerzeichen enden"_s;
        // The last character decides here. The blank between the two dots is inside the name and
        // stays.
        QTest::newRow("trailing dot English")
            << qint64(1) << u"Bericht. ."_s << u"The file name must not end with a dot or a blank"_s;
    }
    void unsafeNameRefused() {
        QFETCH(qint64, sprache);
        QFETCH(QString, name);
        QFETCH(QString, meldungsAnfang);
        TestApp t;
        t.state.sprache = sprache;
        // Old values are set first so that both overwriting and clearing them would be noticed.
        // With an empty state a wrongly cleared name would look untouched.
        t.state.projektName = u"alt"_s;
        t.state.dateiName = u"alt.pdf"_s;
        PDFDatei* dialog = oeffneDialog(t);
        bestaetige(t, u"neu"_s, name);
        QCOMPARE(t.top(), dialog);
        QVERIFY(text(dialog, u"fehlerText"_s).startsWith(meldungsAnfang));
        QCOMPARE(t.state.projektName, u"alt"_s);
        QCOMPARE(t.state.dateiName, u"alt.pdf"_s);
        QVERIFY(!t.state.headerDatenGesetzt);
    }

    // After the first confirmation the state holds both names, but the new dialog offers just
    // "Kessel Nord". The file field starts empty although "Bericht.pdf" is stored.
    void secondOpeningOffersProjectNameOnly() {
        TestApp t;
        oeffneDialog(t);
        QVERIFY(feld(t, u"projektFeld"_s)->text().isEmpty());
        bestaetige(t, u"Kessel Nord"_s, u"Bericht"_s);
        t.app->stack().push(new PDFDatei(t.app->context()));
        TestApp::verarbeiten();
        QCOMPARE(feld(t, u"projektFeld"_s)->text(), u"Kessel Nord"_s);
        QVERIFY(feld(t, u"dateiFeld"_s)->text().isEmpty());
    }

    // This way out drops the typed texts and still sets the header flag, so the flag can be true
    // while the file name is empty. Code that reads the flag must not take a name for granted.
    void fastRewindOffersReportWithoutName() {
        TestApp t;
        PDFDatei* dialog = oeffneDialog(t);
        feld(t, u"projektFeld"_s)->setText(u"getippt"_s);
        feld(t, u"dateiFeld"_s)->setText(u"getippt"_s);
        const int tiefe = t.app->stack().depth();
        klick(t, u"schnellZurueckButton"_s);
        QVERIFY(t.state.headerDatenGesetzt);
        QVERIFY(t.state.dateiName.isEmpty());
        QVERIFY(t.state.projektName.isEmpty());
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.app->stack().depth(), tiefe + 1); // opened on top of the dialog
        // Indexes start at 0, so with a former depth of 2 the dialog is still at index 1, directly
        // below the new screen.
        QCOMPARE(t.app->stack().widget(tiefe - 1), dialog);
    }

    // Differs from the fast rewind in one point: the header flag stays false. Both open a result
    // screen above the dialog and leave the names empty.
    void titleButtonOpensResultScreenStoringNothing() {
        TestApp t;
        oeffneDialog(t);
        feld(t, u"projektFeld"_s)->setText(u"getippt"_s);
        feld(t, u"dateiFeld"_s)->setText(u"getippt"_s);
        const int tiefe = t.app->stack().depth();
        klick(t, u"ergebnisButton"_s);
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.app->stack().depth(), tiefe + 1);
        QVERIFY(!t.state.headerDatenGesetzt);
        QVERIFY(t.state.dateiName.isEmpty());
        QVERIFY(t.state.projektName.isEmpty());
    }
};

QTEST_MAIN(TestPdfDatei)
#include "tst_pdfdatei.moc"
