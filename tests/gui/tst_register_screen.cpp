#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "cli/csv.h"
#include "cli/klassifizierung.h"
#include "register/register_modell.h"
#include "register/register_screen.h"
#include "results/result_screen.h"
#include "test_support.h"
#include "ui/navigator.h"

using namespace Qt::StringLiterals;

namespace {

// Two good lines with dates, a line the flow cannot finish and a line with a bad number.
const QByteArray kRegister =
    "id,kind,state,group,betrsichv-group,unstable,ps,volume,special,heated,due-plant,done-plant\n"
    "B-1,vessel,gas,1,1,no,10,50,none,no,2023-09,2023-09\n" // category III, plant: ZÜS, 120 months
    "B-2,vessel,gas,1,1,no,16,50,none,no,2020-06,2020-06\n" // plant next due 2030-06
    "B-3,vessel,gas,1,1,,10,5,none,,,\n"                    // asks 'unstable gas'
    "B-4,vessel,gas,1,1,no,10.123,50,none,,,\n";            // three decimals

QString schreibe(const QTemporaryDir& ordner, const QString& name, const QByteArray& inhalt) {
    const QString pfad = ordner.filePath(name);
    QFile f(pfad);
    if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size())
        qWarning("could not write %s", qPrintable(pfad));
    return pfad;
}

RegisterScreen* geladen(TestApp& t, const QString& pfad) {
    t.app->navigator().registerOeffnen(pfad);
    TestApp::verarbeiten();
    auto* r = t.topAs<RegisterScreen>();
    if (r && !QTest::qWaitFor([r] { return !r->laedt(); }, 60000))
        qWarning("register did not finish loading");
    TestApp::verarbeiten();
    return r;
}

QStringList spalte(const QAbstractItemModel* m, int s) {
    QStringList werte;
    for (int z = 0; z < m->rowCount(); ++z)
        werte.append(m->index(z, s).data().toString());
    return werte;
}

} // namespace

class TestRegisterScreen : public QObject {
    Q_OBJECT
private slots:
    void init() { QVERIFY(m_ordner.isValid()); }

    // Every line is a row; error lines keep their number and message; the status follows the as-of
    // month; sorting by the next due month and the filters work on the shown rows.
    void modellSortiertUndFiltert() {
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"anlagen.csv"_s, kRegister));
        QVERIFY(r);
        QCOMPARE(t.app->windowTitle(), u"anlagen.csv – Kesvano"_s);
        const QAbstractItemModel* m = r->tabelle()->model();
        QCOMPARE(m->rowCount(), 4);
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"B-1"_s, u"B-2"_s, u"B-3"_s, u"B-4"_s}));
        QCOMPARE(m->index(2, RegisterModell::zeile).data().toInt(), 4);
        QVERIFY(
            m->index(2, RegisterModell::meldung).data().toString().startsWith(u"question 'unstable gas'"_s));
        QVERIFY(m->index(3, RegisterModell::meldung).data().toString().startsWith(u"--ps: '10.123'"_s));
        auto* liste = finde<QListWidget>(r, u"fehlerListe"_s);
        QVERIFY(liste);
        QCOMPARE(liste->count(), 2);
        QVERIFY(liste->item(0)->text().startsWith(u"Zeile 4: "_s));

        const int faellig =
            RegisterModell::spalte(Pruefplan::Pruefung::anlage, RegisterModell::Teil::naechste);
        const int status = RegisterModell::spalte(Pruefplan::Pruefung::anlage, RegisterModell::Teil::status);
        const int pruefer =
            RegisterModell::spalte(Pruefplan::Pruefung::anlage, RegisterModell::Teil::pruefer);
        QCOMPARE(m->index(0, pruefer).data().toString(), u"ZÜS"_s);
        QCOMPARE(m->index(0, faellig).data().toString(), u"09/2033"_s);
        QCOMPARE(m->index(1, faellig).data().toString(), u"06/2030"_s);

        auto* stichtag = finde<QLineEdit>(r, u"stichtag"_s);
        QVERIFY(stichtag);
        stichtag->setText(u"2030-07"_s); // B-2 one month past: grace
        QCOMPARE(m->index(1, status).data().toString(), u"fällig, noch fristgerecht"_s);
        QCOMPARE(m->index(1, status).data(Qt::BackgroundRole).value<QColor>(), RegisterModell::farbeFaellig);
        QCOMPARE(m->index(0, status).data().toString(), u"ok"_s);
        stichtag->setText(u"2030-09"_s); // three months past: overdue
        QCOMPARE(m->index(1, status).data(Qt::BackgroundRole).value<QColor>(),
                 RegisterModell::farbeUeberfaellig);
        stichtag->setText(u"13/2030"_s); // refused: the status stays
        QCOMPARE(m->index(1, status).data(Qt::BackgroundRole).value<QColor>(),
                 RegisterModell::farbeUeberfaellig);

        r->tabelle()->sortByColumn(faellig, Qt::AscendingOrder);
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"B-2"_s, u"B-1"_s, u"B-3"_s, u"B-4"_s}));
        r->tabelle()->sortByColumn(faellig, Qt::DescendingOrder);
        QCOMPARE(spalte(m, RegisterModell::id).mid(2), (QStringList{u"B-1"_s, u"B-2"_s}));

        auto* filter = finde<QComboBox>(r, u"filterWahl"_s);
        QVERIFY(filter);
        filter->setCurrentIndex(1);
        QCOMPARE(spalte(m, RegisterModell::id), QStringList{u"B-2"_s});
        filter->setCurrentIndex(2);
        QCOMPARE(m->rowCount(), 2);
        filter->setCurrentIndex(0);
        QCOMPARE(m->rowCount(), 4);
    }

    // The start screen's control asks for a file; dropping a .csv on the window opens it too.
    void oeffnenUeberKnopfUndAblegen() {
        TestApp t;
        t.desktop.zuOeffnen = schreibe(m_ordner, u"knopf.csv"_s, kRegister);
        auto* knopf = finde<QWidget>(t.top(), u"registerButton"_s);
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton);
        TestApp::verarbeiten();
        auto* r = t.topAs<RegisterScreen>();
        QVERIFY(r);
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        QCOMPARE(r->modell()->rowCount(), 4);

        const QString abgelegt =
            schreibe(m_ordner, u"abgelegt.CSV"_s, kRegister.left(kRegister.indexOf("B-3")));
        // What the window does with the URLs of a drop (a drop event needs a real drag source).
        QVERIFY(t.app->registerAblegen(
            {QUrl::fromLocalFile(m_ordner.filePath(u"kein-register.txt"_s)), QUrl::fromLocalFile(abgelegt)}));
        TestApp::verarbeiten();
        QCOMPARE(t.app->stack().depth(), 2); // the same register screen, not a second one
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        QCOMPARE(r->modell()->rowCount(), 2);
        QCOMPARE(t.app->windowTitle(), u"abgelegt.CSV – Kesvano"_s);
        QCOMPARE(MyApp::registerDateien({QUrl::fromLocalFile(u"/x/a.txt"_s), QUrl(u"https://x/a.csv"_s)}),
                 QStringList());
    }

    // A double-click shows the line's result screen with the rows the command line computes for it;
    // "neue Kalkulation" there returns to the register.
    void doppelklickZeigtErgebnis() {
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"doppel.csv"_s, kRegister));
        QVERIFY(r);
        const QModelIndex b2 = r->tabelle()->model()->index(1, RegisterModell::id);
        QCOMPARE(b2.data().toString(), u"B-2"_s);
        emit r->tabelle()->activated(b2);
        TestApp::verarbeiten();
        auto* ergebnis = t.topAs<ResultScreen>();
        QVERIFY(ergebnis);
        QVERIFY(t.app->windowTitle() == u"Kesvano"_s);

        GeraetAnfrage anfrage;
        anfrage.id = u"B-2"_s;
        anfrage.art = 0;
        anfrage.zustand = 0;
        anfrage.gruppe = 0;
        anfrage.betrSichVGruppe = 0;
        anfrage.instabil = 0;
        anfrage.psText = u"16"_s;
        anfrage.volumenText = u"50"_s;
        anfrage.besonders = u"none"_s;
        const Klassifizierung k = klassifiziere(anfrage);
        QVERIFY(k.fehler.isEmpty());
        QCOMPARE(ergebnis->zeilen().size(), k.zeilen.size());
        for (qsizetype i = 0; i < k.zeilen.size(); ++i) {
            QCOMPARE(ergebnis->zeilen().at(i).bezeichnung, k.zeilen.at(i).bezeichnung);
            QCOMPARE(ergebnis->zeilen().at(i).wert, k.zeilen.at(i).wert);
        }
        QCOMPARE(t.historie.historie(), k.historie);

        auto* neu = finde<QWidget>(ergebnis, u"neueKalkulationButton"_s);
        QVERIFY(neu);
        QTest::mouseClick(neu, Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(t.top(), r);
        QCOMPARE(t.app->windowTitle(), u"doppel.csv – Kesvano"_s);
    }

    // The exports are the command line's batch output and a PDF; a failed save is shown.
    void exporte() {
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"export.csv"_s, kRegister));
        QVERIFY(r);
        const QString csv = m_ordner.filePath(u"aus.csv"_s);
        QVERIFY(r->exportCsvJson(csv, false));
        QFile c(csv);
        QVERIFY(c.open(QIODevice::ReadOnly));
        const CsvDatei gelesen = leseCsv(c.readAll());
        QCOMPARE(gelesen.datensaetze.size(), 5);
        const qsizetype kat = gelesen.datensaetze[0].felder.indexOf(u"kategorie"_s);
        QCOMPARE(gelesen.datensaetze[1].felder.value(kat), u"3"_s);
        QCOMPARE(gelesen.datensaetze[2].felder.value(1), u"B-2"_s);

        const QString json = m_ordner.filePath(u"aus.json"_s);
        QVERIFY(r->exportCsvJson(json, true));
        QFile j(json);
        QVERIFY(j.open(QIODevice::ReadOnly));
        const QJsonArray liste = QJsonDocument::fromJson(j.readAll()).array();
        QCOMPARE(liste.size(), 4);
        QCOMPARE(liste[1].toObject()[u"id"_s].toString(), u"B-2"_s);
        QCOMPARE(liste[2].toObject()[u"line"_s].toInt(), 4);
        QVERIFY(liste[2].toObject().contains(u"error"_s));

        const QString pdf = m_ordner.filePath(u"aus.pdf"_s);
        QVERIFY(r->exportPdf(pdf));
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.readAll().startsWith("%PDF-"));

        const QString ics = m_ordner.filePath(u"aus.ics"_s);
        QVERIFY(r->exportIcs(ics));
        QFile k(ics);
        QVERIFY(k.open(QIODevice::ReadOnly));
        const QByteArray kalender = k.readAll();
        QVERIFY(kalender.startsWith("BEGIN:VCALENDAR"));
        QCOMPARE(kalender.count("BEGIN:VEVENT"), 2); // the plant examinations of B-1 and B-2
        QVERIFY(kalender.contains("DTSTART;VALUE=DATE:20300601"));

        // A folder that does not exist: nothing written, the reason shown.
        QVERIFY(!r->exportCsvJson(m_ordner.filePath(u"fehlt/aus.csv"_s), false));
        TestApp::verarbeiten();
        QVERIFY(r->findChild<QMessageBox*>(u"registerMeldung"_s));
    }

    // A large register loads on a worker thread: the event loop keeps running meanwhile.
    void grossesRegisterBlockiertNicht() {
        QByteArray inhalt = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n";
        for (int i = 0; i < 40000; ++i)
            inhalt += "G-" + QByteArray::number(i) + ",vessel,gas,1,1,no," + QByteArray::number(1 + i % 90) +
                      ",50,none\n";
        TestApp t;
        t.app->navigator().registerOeffnen(schreibe(m_ordner, u"gross.csv"_s, inhalt));
        auto* r = t.topAs<RegisterScreen>();
        QVERIFY(r);
        int takte = 0;
        QTimer takt;
        connect(&takt, &QTimer::timeout, [&] { ++takte; });
        takt.start(5);
        QVERIFY(r->laedt());
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 120000));
        QVERIFY2(takte >= 3, qPrintable(QString::number(takte)));
        QCOMPARE(r->modell()->rowCount(), 40000);
    }

    // Cancelling stops the load and keeps the window usable.
    void abbrechen() {
        QByteArray inhalt = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n";
        for (int i = 0; i < 20000; ++i)
            inhalt += "G-" + QByteArray::number(i) + ",vessel,gas,1,1,no,10,50,none\n";
        TestApp t;
        t.app->navigator().registerOeffnen(schreibe(m_ordner, u"abbruch.csv"_s, inhalt));
        auto* r = t.topAs<RegisterScreen>();
        QVERIFY(r);
        auto* knopf = finde<QToolButton>(r, u"abbrechenButton"_s);
        QVERIFY(knopf);
        knopf->click();
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        QVERIFY(r->modell()->rowCount() < 20000);
    }

private:
    QTemporaryDir m_ordner;
};

QTEST_MAIN(TestRegisterScreen)
#include "tst_register_screen.moc"
