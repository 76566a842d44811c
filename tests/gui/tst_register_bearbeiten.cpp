#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "classify/klassifizierung.h"
#include "questionnaire/auswahl_liste.h"
#include "register/register_modell.h"
#include "register/register_screen.h"
#include "register/register_sitzung.h"
#include "register_testdaten.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "test_support.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;
using namespace RegisterTestdaten;

namespace {

RegisterScreen* geladen(TestApp& t, const QString& pfad) {
    t.app->navigator().registerOeffnen(pfad);
    TestApp::verarbeiten();
    auto* r = t.topAs<RegisterScreen>();
    if (r && !QTest::qWaitFor([r] { return !r->laedt(); }, 60000))
        qWarning("register did not finish loading");
    TestApp::verarbeiten();
    return r;
}

QString naechsteAeussere(RegisterScreen* r, int zeile) {
    return r->modell()
        ->index(zeile, RegisterModell::spalte(Pruefplan::Pruefung::aeussere, RegisterModell::Teil::naechste))
        .data()
        .toString();
}

// Answers the screen's questions in order and records them.
struct Antworten {
    QList<QMessageBox::StandardButton> folge;
    QStringList gefragt;
    RegisterScreen::Frage frage() {
        return [this](const QString& text, QMessageBox::StandardButtons) {
            gefragt.append(text);
            return folge.isEmpty() ? QMessageBox::Cancel : folge.takeFirst();
        };
    }
};

// The road of a line whose answers are edited, taken as a user takes it: on every question and
// special-equipment screen the option marked as the line's answer, on the sizing screen the new PS
// (empty: the line's sizes as they stand), up to the result screen.
struct Strasse {
    QList<std::pair<int, int>> markiert; // question, marked option
    QStringList groessen;                // PS and V or DN the sizing screen showed
    int besondersMarkiert = 0;           // special-equipment screens with the line's choice marked
    QString fehler;
};
Strasse strasseGehen(TestApp& t, const QString& neuerDruck = QString()) {
    Strasse s;
    for (int schritt = 0; schritt < 12 && !t.topAs<ResultScreen>() && s.fehler.isEmpty(); ++schritt) {
        if (auto* groesse = t.topAs<SizeInput>()) {
            auto* ps = groesse->findChild<QLineEdit*>(u"druckFeld"_s);
            auto* v = groesse->findChild<QLineEdit*>(u"volumenFeld"_s);
            s.groessen = {ps ? ps->text() : QString(), v ? v->text() : QString()};
            if (ps && !neuerDruck.isEmpty())
                ps->setText(neuerDruck);
            groesse->_weiter();
            TestApp::verarbeiten();
            continue;
        }
        QWidget* bisher = nullptr;
        for (QLabel* marke : t.top()->findChildren<QLabel*>(u"registerAngabe"_s)) {
            if (bisher)
                s.fehler = u"two options marked"_s;
            bisher = marke->parentWidget();
        }
        if (!bisher) {
            s.fehler = u"nothing marked on "_s + QString::fromLatin1(t.top()->metaObject()->className());
            break;
        }
        if (auto* fragen = t.topAs<AuswahlListe>()) {
            for (int i = 0; i < fragen->flow().anzahlOptionen(); ++i)
                if (bisher->objectName() == u"option%1"_s.arg(i))
                    s.markiert.append({fragen->flow().aktuelleListe, i});
        } else {
            ++s.besondersMarkiert;
        }
        QTest::mouseClick(bisher, Qt::LeftButton);
        TestApp::verarbeiten();
    }
    if (s.fehler.isEmpty() && !t.topAs<ResultScreen>())
        s.fehler = u"the road did not reach the result"_s;
    return s;
}

} // namespace

class TestRegisterBearbeiten : public QObject {
    Q_OBJECT
private slots:
    // Recording, saving, undo and redo in the window: the title marks unsaved changes, undo and
    // redo are named after the change and the table follows them. What the file holds after each
    // step is checked on the session (tst_register_sitzung).
    void erfassenSpeichernRueckgaengig() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        QCOMPARE(t.app->windowTitle(), u"register.csv – Kesvano"_s);
        QCOMPARE(naechsteAeussere(r, 0), u"12/2026"_s);
        QVERIFY(
            r->sitzung()->pruefungErfassen({0, 1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        // Interval of two years, performed a month early: the next one counts from 11/2026.
        QCOMPARE(naechsteAeussere(r, 0), u"11/2028"_s);
        QCOMPARE(naechsteAeussere(r, 1), u"11/2028"_s);
        QCOMPARE(t.app->windowTitle(), u"*register.csv – Kesvano"_s);
        auto* rueck = finde<QAction>(r, u"rueckgaengig"_s);
        QCOMPARE(rueck->text(), u"Rückgängig: Prüfung erfasst B-1, B-2"_s);

        QVERIFY(r->speichern());
        QCOMPARE(lies(pfad), kBeideErfasst);
        QCOMPARE(t.app->windowTitle(), u"register.csv – Kesvano"_s);

        rueck->trigger();
        QCOMPARE(naechsteAeussere(r, 0), u"12/2026"_s);
        QCOMPARE(t.app->windowTitle(), u"*register.csv – Kesvano"_s);
        auto* wieder = finde<QAction>(r, u"wiederholen"_s);
        QCOMPARE(wieder->text(), u"Wiederholen: Prüfung erfasst B-1, B-2"_s);
        wieder->trigger();
        QCOMPARE(naechsteAeussere(r, 0), u"11/2028"_s);
        QCOMPARE(t.app->windowTitle(), u"register.csv – Kesvano"_s);
    }

    // The command line's record and the window's write the same file.
    void wieDieKommandozeile() {
        QTemporaryDir ordner;
        const QString fenster = schreibe(ordner, u"fenster.csv"_s, kRegister);
        const QString zeile = schreibe(ordner, u"zeile.csv"_s, kRegister);
        QProcess p;
        // Free text with the register's separator and quotes, which the cell must quote.
        const QString bescheinigung = u"ZÜS; Bericht \"7/26\""_s;
        p.start(QString::fromUtf8(KESVANO_CLI),
                {u"record"_s, zeile, u"--id"_s, u"B-2"_s, u"--exam"_s, u"external"_s, u"--done"_s,
                 u"10/2026"_s, u"--certificate"_s, bescheinigung, u"--examiner=K. Schmidt"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        TestApp t;
        RegisterScreen* r = geladen(t, fenster);
        QVERIFY(r->sitzung()
                    ->pruefungErfassen({1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 9, std::nullopt,
                                       {bescheinigung, u"K. Schmidt"_s})
                    .isEmpty());
        QVERIFY(r->speichern());
        QCOMPARE(lies(fenster), lies(zeile));
        QCOMPARE(
            lies(zeile),
            QByteArray("\xEF\xBB\xBFid;kind;state;group;betrsichv-group;unstable;ps;volume;special;heated;"
                       "commissioned;due-external;interval-external;done-external;certificate-external;"
                       "examiner-external\r\n"
                       "\"B-1\";vessel;gas;1;1;no;10;50;none;yes;2019-05;2026-12;24\r\n"
                       "B-2;vessel;gas;1;1;no;16;50;none;yes;2019-05;2026-12;24;2026-10;"
                       "\"Z\xC3\x9CS; Bericht \"\"7/26\"\"\";K. Schmidt\r\n"));
    }

    // Ctrl+E on a selected row opens the dialog with this month and the item's due month; a month
    // it cannot read is refused in the dialog and nothing is recorded.
    void dialogMitTastatur() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        r->tabelle()->setFocus();
        r->tabelle()->selectRow(1);
        QTest::keyClick(r->tabelle(), Qt::Key_E, Qt::ControlModifier);
        TestApp::verarbeiten();
        auto* dialog = r->findChild<QDialog*>(u"pruefungErfassenDialog"_s);
        QVERIFY(dialog);
        QCOMPARE(finde<QLineEdit>(dialog, u"erfassenFaellig"_s)->text(), u"12/2026"_s);
        auto* erledigt = finde<QLineEdit>(dialog, u"erfassenDurchgefuehrt"_s);
        erledigt->setText(u"13/2026"_s);
        finde<QPushButton>(dialog, u"okButton"_s)->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(!r->sitzung()->geaendert());
        erledigt->setText(u"11.2026"_s);
        finde<QPushButton>(dialog, u"okButton"_s)->click();
        TestApp::verarbeiten();
        QVERIFY(r->sitzung()->geaendert());
        QCOMPARE(naechsteAeussere(r, 1), u"11/2028"_s);
        QCOMPARE(naechsteAeussere(r, 0), u"12/2026"_s);
    }

    // "Zum Register hinzufügen" on an item's result screen: a duplicate id is refused in the dialog,
    // a new one appends the line with the calculation's answers and dates, undoable.
    void zumRegisterHinzufuegen() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        r->postenOeffnen(0); // B-1 with its dates
        TestApp::verarbeiten();
        auto* ergebnis = t.topAs<ResultScreen>();
        QVERIFY(ergebnis);
        ergebnis->zumRegister();
        auto* dialog = ergebnis->findChild<QDialog*>(u"postenHinzufuegenDialog"_s);
        QVERIFY(dialog);
        auto* id = finde<QLineEdit>(dialog, u"hinzufuegenId"_s);
        id->setText(u" B-1 "_s);
        finde<QPushButton>(dialog, u"okButton"_s)->click();
        QVERIFY(dialog->isVisible());
        QCOMPARE(finde<QLabel>(dialog, u"hinzufuegenMeldung"_s)->text(),
                 u"Die Kennung „B-1“ steht schon in Zeile 2 des Registers."_s);
        QVERIFY(!r->sitzung()->geaendert());
        id->setText(u"B-3"_s);
        finde<QPushButton>(dialog, u"okButton"_s)->click();
        TestApp::verarbeiten();
        QVERIFY(r->sitzung()->geaendert());
        QCOMPARE(r->modell()->rowCount(), 3);
        QCOMPARE(finde<QAction>(r, u"rueckgaengig"_s)->text(), u"Rückgängig: Posten hinzugefügt B-3"_s);
        QVERIFY(r->speichern());
        // Category III (PS·V = 500 bar·L): the unstable-gas question is not asked, so its cell stays empty.
        QCOMPARE(lies(pfad), kRegister + "B-3;vessel;gas;1;1;;10;50;none;yes;2019-05;2026-12;24\r\n");
        finde<QAction>(r, u"rueckgaengig"_s)->trigger();
        QCOMPARE(r->modell()->rowCount(), 2);
        QVERIFY(r->speichern());
        QCOMPARE(lies(pfad), kRegister);
    }

    // "Angaben bearbeiten": the questionnaire marks the line's answer on every question, the sizing
    // screen holds its sizes and the special-equipment screen its item; "Im Register übernehmen"
    // writes the changed answer to that line alone, undoable.
    void angabenBearbeiten() {
        const QByteArray datei = "id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned;"
                                 "due-external;interval-external\r\n"
                                 "W-1;vessel;liquid;2;2;16;1000;none;yes;2017-03;2026-12;24\r\n"
                                 "W-2;vessel;gas;1;1;10;50;none;yes;2019-05;2026-12;24\r\n";
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, datei);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        r->tabelle()->selectRow(0);
        finde<QAction>(r, u"angabenBearbeiten"_s)->trigger();
        TestApp::verarbeiten();
        const Strasse strasse = strasseGehen(t, u"25"_s);
        QVERIFY2(strasse.fehler.isEmpty(), qPrintable(strasse.fehler));
        // Vessel, liquid, fluid group 2, BetrSichV fluid group 2; its sizes; "none" marked.
        QCOMPARE(strasse.markiert, (QList<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 1}, {4, 1}}));
        QCOMPARE(strasse.groessen, (QStringList{u"16"_s, u"1000"_s}));
        QCOMPARE(strasse.besondersMarkiert, 1);
        auto* ergebnis = t.topAs<ResultScreen>();
        QVERIFY(ergebnis);
        QVERIFY(ergebnis->findChild<QObject*>(u"imRegisterUebernehmenButton"_s));
        QVERIFY(!r->sitzung()->geaendert());
        // The line's dates came with it; one performed month entered for the item goes back too.
        QCOMPARE(t.state.pruefTermine.je[1].faellig, u"12/2026"_s);
        t.state.pruefTermine.je[1].durchgefuehrt = u"11/2026"_s;
        ergebnis->imRegisterUebernehmen();
        TestApp::verarbeiten();
        QCOMPARE(t.top(), r);
        QVERIFY(!r->sitzung()->vorgabe());
        QCOMPARE(finde<QAction>(r, u"rueckgaengig"_s)->text(), u"Rückgängig: Angaben geändert W-1"_s);
        QVERIFY(r->speichern());
        QByteArray geaendert = datei;
        geaendert.replace("interval-external\r\n", "interval-external;done-external\r\n");
        geaendert.replace("liquid;2;2;16;1000;none;yes;2017-03;2026-12;24",
                          "liquid;2;2;25;1000;none;yes;2017-03;2026-12;24;2026-11");
        QCOMPARE(lies(pfad), geaendert);
        // The status line says what undo did, not the save before it.
        QVERIFY(finde<QLabel>(r, u"statusZeile"_s)->text().startsWith(u"Gespeichert: "_s));
        r->sitzung()->undoStack()->undo();
        QCOMPARE(finde<QLabel>(r, u"statusZeile"_s)->text(), u"Rückgängig gemacht: Angaben geändert W-1."_s);
        QVERIFY(r->speichern());
        QCOMPARE(lies(pfad), datei);
    }

    // A line with a refused PS is mended on the sizing screen: both sizes stand there as the line
    // holds them, the refused one marked with the reason under it.
    void abgelehnterWertBleibtSichtbar_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("grund");
        QTest::newRow("German") << 0 << u"Im Register abgelehnt: Spalte „ps“: „-5“ ist keine Zahl"_s;
        QTest::newRow("English") << 1 << u"Refused in the register: column 'ps': '-5' is not a number"_s;
    }
    void abgelehnterWertBleibtSichtbar() {
        QFETCH(int, sprache);
        QFETCH(QString, grund);
        const QByteArray datei = "id;kind;state;group;betrsichv-group;ps;volume;special\r\n"
                                 "B-1;vessel;gas;1;1;-5;50;none\r\n";
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, datei);
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        QVERIFY(r->angabenBearbeiten(0));
        TestApp::verarbeiten();
        // Question 1 has the line's kind marked; it leads to the sizing screen.
        auto* marke = t.top()->findChild<QLabel*>(u"registerAngabe"_s);
        QVERIFY(marke);
        QTest::mouseClick(marke->parentWidget(), Qt::LeftButton);
        TestApp::verarbeiten();
        auto* groesse = t.topAs<SizeInput>();
        QVERIFY(groesse);
        auto* ps = finde<QLineEdit>(groesse, u"druckFeld"_s);
        auto* v = finde<QLineEdit>(groesse, u"volumenFeld"_s);
        QVERIFY(ps && v);
        QCOMPARE(ps->text(), u"-5"_s);
        QCOMPARE(v->text(), u"50"_s);
        QVERIFY(ps->property("invalid").toBool());
        QVERIFY(!v->property("invalid").toBool());
        auto* meldung = finde<QLabel>(groesse, u"druckMeldung"_s);
        QVERIFY(meldung && meldung->isVisible());
        QVERIFY2(meldung->text().startsWith(grund), qPrintable(meldung->text()));
        QVERIFY(!finde<QLabel>(groesse, u"volumenMeldung"_s)->isVisible());
        // Forward refuses it as the register does; a new value mends it.
        groesse->_weiter();
        TestApp::verarbeiten();
        QCOMPARE(t.top(), groesse);
        ps->selectAll();
        QTest::keyClicks(ps, u"5"_s);
        QCOMPARE(ps->text(), u"5"_s);
        QVERIFY(!meldung->isVisible());
        QVERIFY(!ps->property("invalid").toBool());
    }

    // "beheizt" in "Termine bearbeiten" is a choice in the window's language; the cell keeps the
    // column's words (yes/no, or ja/nein where the register says so), and ja/nein are read as answers.
    void beheiztIstEineWahl_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QByteArray>("zelle");
        QTest::addColumn<int>("gezeigt");
        QTest::addColumn<int>("gewaehlt");
        QTest::addColumn<QByteArray>("geschrieben");
        QTest::addColumn<QStringList>("eintraege");
        const QStringList de{u"keine Angabe"_s, u"ja"_s, u"nein"_s};
        const QStringList en{u"not stated"_s, u"yes"_s, u"no"_s};
        QTest::newRow("ja to nein, German") << 0 << QByteArray("ja") << 1 << 2 << QByteArray("nein") << de;
        QTest::newRow("yes to no, German") << 0 << QByteArray("yes") << 1 << 2 << QByteArray("no") << de;
        QTest::newRow("NEIN kept, English") << 1 << QByteArray("NEIN") << 2 << 2 << QByteArray("NEIN") << en;
        QTest::newRow("empty to yes, English") << 1 << QByteArray() << 0 << 1 << QByteArray("yes") << en;
        QTest::newRow("no to yes, German") << 0 << QByteArray("no") << 2 << 1 << QByteArray("yes") << de;
        // A cell the column refuses stays a choice of its own, so nothing is lost unasked.
        QTest::newRow("refused cell kept, German")
            << 0 << QByteArray("vielleicht") << 3 << 3 << QByteArray("vielleicht")
            << de + QStringList{u"„vielleicht“ (so im Register)"_s};
        QTest::newRow("refused cell to yes, English")
            << 1 << QByteArray("maybe") << 3 << 1 << QByteArray("yes")
            << en + QStringList{u"'maybe' (as in the register)"_s};
    }
    void beheiztIstEineWahl() {
        QFETCH(int, sprache);
        QFETCH(QByteArray, zelle);
        QFETCH(int, gezeigt);
        QFETCH(int, gewaehlt);
        QFETCH(QByteArray, geschrieben);
        QFETCH(QStringList, eintraege);
        const QByteArray kopf =
            "id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned\r\n";
        const QByteArray datei = kopf + "W-1;vessel;liquid;2;2;16;1000;none;" + zelle + ";2017-03\r\n";
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, datei);
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        // The line classifies: ja/nein are answers of the column as yes/no are (empty, it is asked;
        // another word is refused).
        QCOMPARE(r->modell()->posten().at(0).fehler.isEmpty(), gezeigt == 1 || gezeigt == 2);
        r->tabelle()->selectRow(0);
        r->termineFragen();
        TestApp::verarbeiten();
        auto* dialog = finde<QDialog>(r, u"termineBearbeitenDialog"_s);
        QVERIFY(dialog);
        auto* wahl = finde<QComboBox>(dialog, u"termin_heated"_s);
        QVERIFY(wahl);
        QStringList texte;
        for (int i = 0; i < wahl->count(); ++i)
            texte.append(wahl->itemText(i));
        QCOMPARE(texte, eintraege);
        QCOMPARE(wahl->currentIndex(), gezeigt);
        wahl->setCurrentIndex(gewaehlt);
        dialog->accept();
        TestApp::verarbeiten();
        if (gewaehlt == 3) {
            // Kept as it is, it is still no answer: the dialog asks for one and changes nothing.
            QVERIFY(dialog->isVisible());
            QVERIFY(!r->sitzung()->geaendert());
            return;
        }
        if (geschrieben != zelle) {
            QVERIFY(r->speichern());
            QCOMPARE(lies(pfad), kopf + "W-1;vessel;liquid;2;2;16;1000;none;" + geschrieben + ";2017-03\r\n");
        } else {
            QVERIFY(!r->sitzung()->geaendert());
        }
    }

    // Answers the line cannot take with its dates: the result screen says why, and the register
    // stays as it was.
    void angabenVerweigert() {
        const QByteArray datei = "id;kind;state;group;betrsichv-group;ps;volume;special;heated;commissioned;"
                                 "due-external;interval-external\r\n"
                                 "B-1;vessel;gas;1;1;10;50;none;yes;2019-05;2026-12;60\r\n";
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, datei);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        QVERIFY(r->angabenBearbeiten(0));
        TestApp::verarbeiten();
        const Strasse strasse = strasseGehen(t, u"25"_s);
        QVERIFY2(strasse.fehler.isEmpty(), qPrintable(strasse.fehler));
        auto* ergebnis = t.topAs<ResultScreen>();
        ergebnis->imRegisterUebernehmen();
        TestApp::verarbeiten();
        QCOMPARE(t.top(), ergebnis);
        auto* hinweis = ergebnis->findChild<QMessageBox*>(u"uebernehmenHinweis"_s);
        QVERIFY(hinweis);
        QCOMPARE(
            hinweis->text(),
            u"Die Registerzeile wurde nicht geändert: Spalte „interval-external“: 60 Monate sind länger als "
            u"die Höchstfrist von 24 Monaten (BetrSichV Anhang 2 Abschnitt 4 Nr. 5.8 Tabelle 1 Zeile 2); die "
            u"Gefährdungsbeurteilung darf sie nur verkürzen"_s);
        QVERIFY(!r->sitzung()->geaendert());
        QVERIFY(r->sitzung()->vorgabe()); // still editing: the dates can be shortened on the dates screen
    }

    // Table 12 row 90, footnote 1 b) to 7.14 c): "bei beheizten Druckbehältern durch eine ZÜS". A heated
    // line whose answers are edited in the window keeps its answer, and the result names the ZÜS as the
    // register does.
    void beheizt714BeimBearbeiten() {
        const QByteArray datei = "id;kind;state;group;betrsichv-group;unstable;ps;volume;special;sub;heated;"
                                 "commissioned\r\n"
                                 "B-1;vessel;gas;1;1;no;10;150;7.14;c;yes;2026-01\r\n";
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, datei);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        QVERIFY(r->angabenBearbeiten(0));
        TestApp::verarbeiten();
        const Strasse strasse = strasseGehen(t);
        QVERIFY2(strasse.fehler.isEmpty(), qPrintable(strasse.fehler));
        auto* ergebnis = t.topAs<ResultScreen>();
        QVERIFY(ergebnis);
        QCOMPARE(t.state.fristWaep, qint64(224));
        QString aeussere;
        for (const AusgabeZeile& z : ergebnis->zeilen())
            if (z.bezeichnung == u"Äußere Prüfung"_s)
                aeussere = z.wert;
        QCOMPARE(aeussere,
                 u"ZÜS - Frist: max 24 Monate  - beheizter Druckbehälter: ZÜS, sonst: befähigte Person"_s);
    }

    // Every classified line of the example registers, its answers edited without a change: the
    // road offers the line's answer on every question and screen, and taking them all changes no
    // cell and nothing to undo.
    void angabenUnveraendert_data() {
        QTest::addColumn<QString>("datei");
        for (const char* name :
             {"register.csv", "register_pruefplan.csv", "register_excel.csv", "register_semikolon.csv"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void angabenUnveraendert() {
        QFETCH(QString, datei);
        const QString quelle = QFINDTESTDATA(u"../../examples/"_s + datei);
        QVERIFY(!quelle.isEmpty());
        const QByteArray inhalt = lies(quelle);
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, datei, inhalt);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        int bearbeitet = 0;
        for (int zeile = 0; zeile < r->modell()->rowCount(); ++zeile) {
            const RegisterPosten p = r->modell()->posten().at(zeile);
            if (!p.fehler.isEmpty())
                continue;
            QVERIFY(r->angabenBearbeiten(zeile));
            TestApp::verarbeiten();
            const Strasse strasse = strasseGehen(t);
            QVERIFY2(strasse.fehler.isEmpty(), qPrintable(p.anfrage.id + u": "_s + strasse.fehler));
            auto* ergebnis = t.topAs<ResultScreen>();
            QVERIFY2(ergebnis, qPrintable(p.anfrage.id));
            ergebnis->imRegisterUebernehmen();
            TestApp::verarbeiten();
            QVERIFY2(t.top() == r, qPrintable(p.anfrage.id));
            QVERIFY2(!r->sitzung()->geaendert(), qPrintable(p.anfrage.id));
            ++bearbeitet;
        }
        QVERIFY(bearbeitet > 0);
        QCOMPARE(lies(pfad), inhalt);
    }

    // Without a register the entry offers to open one; once it is loaded the id is asked and the
    // calculation added.
    void zumRegisterOhneRegister() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        GeraetAnfrage a;
        a.sprache = 1;
        a.art = 0;
        a.zustand = 0;
        a.gruppe = 0;
        a.betrSichVGruppe = 0;
        a.psText = u"16"_s;
        a.volumenText = u"50"_s;
        a.besonders = u"none"_s;
        const Klassifizierung k = klassifiziere(a);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        t.state = k.st;
        t.app->navigator().alleinOeffnen(Navigator::Ziel::result);
        TestApp::verarbeiten();
        auto* ergebnis = t.topAs<ResultScreen>();
        QVERIFY(ergebnis);
        ergebnis->zumRegister();
        auto* frage = ergebnis->findChild<QMessageBox*>(u"zumRegisterHinweis"_s);
        QVERIFY(frage);
        QCOMPARE(frage->text(), u"No register is open. Open one to add the calculation to it?"_s);
        t.desktop.zuOeffnen = pfad;
        frage->button(QMessageBox::Open)->click();
        TestApp::verarbeiten();
        auto* r = t.topAs<RegisterScreen>();
        QVERIFY(r);
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        TestApp::verarbeiten();
        auto* dialog = r->findChild<QDialog*>(u"postenHinzufuegenDialog"_s);
        QVERIFY(dialog);
        finde<QLineEdit>(dialog, u"hinzufuegenId"_s)->setText(u"B-9"_s);
        finde<QPushButton>(dialog, u"okButton"_s)->click();
        TestApp::verarbeiten();
        QVERIFY(r->speichern());
        QCOMPARE(lies(pfad), kRegister + "B-9;vessel;gas;1;1;;16;50;none;;;;\r\n");
    }

    // Deleting asks first; the table follows the deletion and its undo. What the file holds then is
    // checked on the session (tst_register_sitzung).
    void loeschen() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        Antworten a;
        r->frageSetzen(a.frage());
        r->tabelle()->selectRow(0);
        a.folge = {QMessageBox::Cancel};
        r->loeschenFragen();
        QCOMPARE(r->modell()->rowCount(), 2);
        a.folge = {QMessageBox::Yes};
        r->loeschenFragen();
        QCOMPARE(a.gefragt.size(), 2);
        QCOMPARE(r->modell()->rowCount(), 1);
        QCOMPARE(r->modell()->posten().first().anfrage.id, u"B-2"_s);
        QCOMPARE(r->modell()->posten().first().zeile, 2);
        finde<QAction>(r, u"rueckgaengig"_s)->trigger();
        QCOMPARE(r->modell()->rowCount(), 2);
        QCOMPARE(r->modell()->posten().at(1).zeile, 3);
        QCOMPARE(finde<QAction>(r, u"wiederholen"_s)->text(), u"Wiederholen: Zeilen gelöscht B-1"_s);
    }

    // "Speichern unter" in the other format: the window opens the new file as the register.
    void speichernUnterWandeltUm() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        t.app->show();
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        QVERIFY(r->sitzung()->pruefungErfassen({1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        const QString mappe = ordner.filePath(u"register.xlsx"_s);
        QVERIFY(r->speichernUnter(mappe));
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        TestApp::verarbeiten();
        QCOMPARE(r->sitzung()->pfad(), mappe);
        QCOMPARE(r->sitzung()->dokument()->format(), RegisterDokument::Format::xlsx);
        QCOMPARE(t.app->windowTitle(), u"register.xlsx – Kesvano"_s);
        QCOMPARE(r->modell()->rowCount(), 2);
        QCOMPARE(naechsteAeussere(r, 1), u"11/2028"_s);
        QVERIFY(!r->sitzung()->geaendert());
        QCOMPARE(lies(pfad), kRegister);
    }

    // Unsaved changes: closing the window, opening another register and going back ask first.
    void schliessenFragt() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        t.app->show();
        RegisterScreen* r = geladen(t, pfad);
        Antworten a;
        r->frageSetzen(a.frage());
        QVERIFY(r->sitzung()->pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        a.folge = {QMessageBox::Cancel};
        QVERIFY(!t.app->close());
        QCOMPARE(a.gefragt.size(), 1);
        QVERIFY(a.gefragt.first().contains(u"register.csv"_s));
        a.folge = {QMessageBox::Cancel};
        finde<QWidget>(r, u"zurueckButton"_s);
        QVERIFY(!r->schliessenErlaubt());
        QVERIFY(r->sitzung()->geaendert());
        a.folge = {QMessageBox::Save};
        QVERIFY(t.app->close());
        QCOMPARE(lies(pfad).count("2026-11"), 1);
    }

    // A file changed by another program since it was opened is overwritten only when the user says so.
    void aufDerPlatteGeaendert() {
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, kRegister);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        Antworten a;
        r->frageSetzen(a.frage());
        QVERIFY(r->sitzung()->pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        const QByteArray fremd = kRegister + "B-3;vessel;gas;1;1;no;10;50;none;yes;2019-05;2026-12;24\r\n";
        schreibe(ordner, u"register.csv"_s, fremd);
        a.folge = {QMessageBox::Cancel};
        QVERIFY(!r->speichern());
        QCOMPARE(lies(pfad), fremd);
        QVERIFY(a.gefragt.last().contains(u"anderen Programm"_s));
        a.folge = {QMessageBox::Yes};
        QVERIFY(r->speichern());
        QVERIFY(lies(pfad).contains("2026-11"));
    }

    // A workbook with a formula is not saved over; "Speichern unter" writes a new one that Kesvano
    // may save over later.
    void mappeMitFormel() {
        QTemporaryDir ordner;
        const QByteArray vorher = RegisterTestdaten::mappeMitFormel();
        QVERIFY(!vorher.isEmpty());
        const QString pfad = schreibe(ordner, u"register.xlsx"_s, vorher);
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        Antworten a;
        r->frageSetzen(a.frage());
        QVERIFY(r->sitzung()->pruefungErfassen({0}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).isEmpty());
        a.folge = {QMessageBox::Cancel};
        QVERIFY(!r->speichern());
        QVERIFY2(a.gefragt.last().contains(u"Formeln"_s), qPrintable(a.gefragt.last()));
        QVERIFY2(a.gefragt.last().endsWith(u"\n\nIn eine neue Datei speichern?"_s),
                 qPrintable(a.gefragt.last()));
        QCOMPARE(lies(pfad), vorher);
        QVERIFY(r->sitzung()->geaendert());
        // "Speichern unter" in the window: the title names the new file; what it holds is checked
        // on the session (tst_register_sitzung).
        t.app->show();
        const QString neu = ordner.filePath(u"neu.xlsx"_s);
        QVERIFY(r->speichernUnter(neu));
        QCOMPARE(r->sitzung()->pfad(), neu);
        QVERIFY(!r->sitzung()->geaendert());
        QCOMPARE(t.app->windowTitle(), u"neu.xlsx – Kesvano"_s);
        QCOMPARE(lies(pfad), vorher);
    }
};

QTEST_MAIN(TestRegisterBearbeiten)
#include "tst_register_bearbeiten.moc"
