#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "questionnaire/auswahl_liste.h"
#include "questionnaire/geltungsbereich_screen.h"
#include "register/register_export.h"
#include "register/register_screen.h"
#include "results/pdf_report.h"
#include "sizing/size_screen.h"
#include "test_support.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

// Ending the program asks first when it would lose something of the user's: answers given on a
// question, or examination dates that no report holds. And a report that no viewer opens names its
// path and offers its folder.
class TestBeendenFragen : public QObject {
    Q_OBJECT

    static bool klick(TestApp& t, const QString& name) {
        auto* w = finde<QWidget>(t.top(), name);
        if (!w)
            return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        TestApp::verarbeiten();
        return true;
    }
    // The questions asked, each answered with `beenden`.
    struct Fragen {
        QStringList texte;
        bool beenden = false;
    };
    static void fragenAbfangen(TestApp& t, Fragen& f) {
        t.app->navigator().beendenFrageSetzen([&f](const QString& text) {
            f.texte.append(text);
            return f.beenden;
        });
    }

private slots:
    void initTestCase() { TestApp::einstellungenUmleiten(); }

    // The close button of the questionnaire: without answers it quits at once, with answers it asks.
    void quittingFromAQuestion_data() {
        // 0: question 1; 1: the sizing screen; 2: question 2; 3: the first scope question of a simple
        // pressure vessel
        QTest::addColumn<int>("antworten");
        QTest::addColumn<bool>("beenden");
        QTest::addColumn<int>("fragen");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("no answer") << 0 << false << 0 << 0;
        QTest::newRow("answers, cancel") << 2 << false << 1 << -1;
        QTest::newRow("answers, quit") << 2 << true << 1 << 0;
        QTest::newRow("sizing screen, cancel") << 1 << false << 1 << -1;
        QTest::newRow("scope question, cancel") << 3 << false << 1 << -1;
    }
    void quittingFromAQuestion() {
        QFETCH(int, antworten);
        QFETCH(bool, beenden);
        QFETCH(int, fragen);
        QFETCH(int, exitCode);
        TestApp t;
        Fragen f;
        f.beenden = beenden;
        fragenAbfangen(t, f);
        QVERIFY(klick(t, u"startButton"_s));
        if (antworten == 3) {
            QVERIFY(klick(t, u"option3"_s)); // simple pressure vessel
            QTest::keyClicks(finde<QLineEdit>(t.top(), u"druckFeld"_s), u"10"_s);
            QTest::keyClicks(finde<QLineEdit>(t.top(), u"volumenFeld"_s), u"50"_s);
            QVERIFY(klick(t, u"forwardButton"_s));
            QVERIFY(t.topAs<GeltungsbereichScreen>());
            t.app->navigator().beenden();
            QCOMPARE(f.texte.size(), fragen);
            QCOMPARE(t.desktop.beendetMit, exitCode);
            return;
        }
        if (antworten >= 1) {
            QVERIFY(klick(t, u"option0"_s));
            QVERIFY(t.topAs<SizeInput>());
        }
        if (antworten >= 2) {
            QTest::keyClicks(finde<QLineEdit>(t.top(), u"druckFeld"_s), u"10"_s);
            QTest::keyClicks(finde<QLineEdit>(t.top(), u"volumenFeld"_s), u"50"_s);
            QVERIFY(klick(t, u"forwardButton"_s));
            QVERIFY(t.topAs<AuswahlListe>());
        }
        if (antworten == 1)
            t.app->navigator().beenden(); // the window's close button leads here as well
        else
            QVERIFY(klick(t, u"schliessenButton"_s));
        QCOMPARE(f.texte.size(), fragen);
        QCOMPARE(t.desktop.beendetMit, exitCode);
        if (fragen > 0)
            QVERIFY(f.texte.first().startsWith(u"Die gegebenen Antworten gehen verloren."_s));
    }

    // The window's own close button asks the same; cancelled, the window stays.
    void closingTheWindow() {
        TestApp t;
        t.state.sprache = 1;
        Fragen f;
        fragenAbfangen(t, f);
        QVERIFY(klick(t, u"startButton"_s));
        QVERIFY(klick(t, u"option2"_s));
        QVERIFY(!t.app->close());
        QVERIFY(t.app->isVisible());
        QCOMPARE(f.texte.size(), 1);
        QCOMPARE(f.texte.first(), u"The answers given will be lost.\n\nQuit Kesvano anyway?"_s);
        f.beenden = true;
        QVERIFY(t.app->close());
    }

    // Examination dates entered: asked until a report holds them as they stand.
    void examinationDatesWithoutAReport() {
        TestApp t;
        const QTemporaryDir dokumente;
        t.desktop.dokumente = dokumente.path();
        Fragen f;
        fragenAbfangen(t, f);
        QVERIFY(t.app->navigator().beendenErlaubt());
        // Blanks are no date.
        t.state.pruefTermine.je[1].faellig = u"  "_s;
        QVERIFY(t.app->navigator().beendenErlaubt());
        QVERIFY(f.texte.isEmpty());
        t.state.pruefTermine.je[1].faellig = u"2027-03"_s;
        QVERIFY(!t.app->navigator().beendenErlaubt());
        QCOMPARE(f.texte.size(), 1);
        QVERIFY(f.texte.first().startsWith(u"Die eingegebenen Prüftermine stehen in keinem Bericht"_s));
        QVERIFY(PdfReport::saveAndLaunchFile(t.app->context(), "%PDF-1.4\n", u"termine.pdf"_s));
        QVERIFY(t.app->navigator().beendenErlaubt());
        QCOMPARE(f.texte.size(), 1);
        // A date changed after the report is in no report.
        t.state.pruefTermine.je[1].durchgefuehrt = u"2027-02"_s;
        QVERIFY(!t.app->navigator().beendenErlaubt());
        QCOMPARE(f.texte.size(), 2);
    }

    // No viewer for the report: the message names the path and opens the folder on request.
    void noPdfViewer_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("German") << 0 << u"Ordner öffnen"_s;
        QTest::newRow("English") << 1 << u"Open folder"_s;
    }
    void noPdfViewer() {
        QFETCH(int, sprache);
        QFETCH(QString, knopf);
        TestApp t;
        t.state.sprache = sprache;
        const QTemporaryDir dokumente;
        t.desktop.dokumente = dokumente.path();
        t.desktop.oeffnenGelingt = false;
        QVERIFY(!PdfReport::saveAndLaunchFile(t.app->context(), "%PDF-1.4\n", u"ohne-betrachter.pdf"_s));
        TestApp::verarbeiten();
        auto* box = t.app->findChild<QMessageBox*>(QString::fromLatin1(PdfReport::meldungsName));
        QVERIFY(box);
        QVERIFY(box->text().contains(QDir::toNativeSeparators(dokumente.filePath(u"ohne-betrachter.pdf"_s))));
        auto* ordner = box->findChild<QAbstractButton*>(QString::fromLatin1(PdfReport::ordnerOeffnenName));
        QVERIFY(ordner);
        QCOMPARE(ordner->text(), knopf);
        ordner->click();
        TestApp::verarbeiten();
        QCOMPARE(t.desktop.urls, QList<QUrl>{QUrl::fromLocalFile(dokumente.path())});
    }

    // The register window's PDF report, when no viewer opens it: the same message and folder button.
    void noPdfViewerForTheRegistersReport() {
        const QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"register.csv"_s);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id;kind;state;group;betrsichv-group;unstable;ps;volume;special\nB-1;vessel;gas;2;2;no;10;50;"
                "none\n");
        f.close();
        TestApp t;
        t.desktop.oeffnenGelingt = false;
        t.app->navigator().registerOeffnen(pfad);
        auto* r = t.topAs<RegisterScreen>();
        QVERIFY(r);
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        const QString ziel = ordner.filePath(u"bericht.pdf"_s);
        QVERIFY(r->exportStarten(RegisterExport::Art::pdf, ziel));
        QVERIFY(QTest::qWaitFor([r] { return !r->exportLaeuft(); }, 60000));
        TestApp::verarbeiten();
        QCOMPARE(t.desktop.geoeffnet, QStringList{ziel});
        auto* box = t.app->findChild<QMessageBox*>(QString::fromLatin1(PdfReport::meldungsName));
        QVERIFY(box);
        QVERIFY(box->text().contains(QDir::toNativeSeparators(ziel)));
        auto* knopf = box->findChild<QAbstractButton*>(QString::fromLatin1(PdfReport::ordnerOeffnenName));
        QVERIFY(knopf);
        knopf->click();
        QCOMPARE(t.desktop.urls, QList<QUrl>{QUrl::fromLocalFile(ordner.path())});
    }
};

QTEST_MAIN(TestBeendenFragen)
#include "tst_beenden_fragen.moc"
