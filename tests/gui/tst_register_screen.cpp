#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

#include <xlsxwriter.h>

#include <functional>

#include "app/app_info.h"
#include "classify/klassifizierung.h"
#include "register/csv.h"
#include "register/register_ausgabe.h"
#include "register/register_export.h"
#include "register/register_modell.h"
#include "register/register_screen.h"
#include "register/register_sitzung.h"
#include "register/xlsx.h"
#include "results/result_screen.h"
#include "test_support.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// Two good lines with dates, a line the flow cannot finish and a line with a bad number.
const QByteArray kRegister =
    "id,kind,state,group,betrsichv-group,unstable,ps,volume,special,heated,due-plant,done-plant\n"
    "B-1,vessel,gas,1,1,no,10,50,none,no,2023-09,2023-09\n" // category III, recurring plant: bP, 120 months
    "B-2,vessel,gas,1,1,no,16,50,none,no,2020-06,2020-06\n" // plant next due 2030-06
    "B-3,vessel,gas,1,1,,10,5,none,,,\n"                    // asks 'unstable gas'
    "B-4,vessel,gas,1,1,no,10.123,50,none,,,\n";            // three decimals

// kRegister as Excel users keep it: numbers as numbers, yes/no as booleans, months as date cells.
QByteArray registerMappe() {
    QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.filePath(u"register.xlsx"_s));
    lxw_workbook* wb = workbook_new(pfad.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, "Tabelle1");
    lxw_format* datum = workbook_add_format(wb);
    format_set_num_format(datum, "mm.yyyy");
    const char* kopf[] = {"id", "kind",   "state",   "group",  "betrsichv-group", "unstable",
                          "ps", "volume", "special", "heated", "due-plant",       "done-plant"};
    for (lxw_col_t c = 0; c < 12; ++c)
        worksheet_write_string(ws, 0, c, kopf[c], nullptr);
    struct Geraet {
        const char* id;
        int unstabil; // -1 empty, else a boolean cell
        double ps;
        double volumen;
        int heizung; // likewise
        int jahr;    // 0: no dates
        int monat;
    };
    const Geraet geraete[] = {{"B-1", 0, 10, 50, 0, 2023, 9},
                              {"B-2", 0, 16, 50, 0, 2020, 6},
                              {"B-3", -1, 10, 5, -1, 0, 0},
                              {"B-4", 0, 10.123, 50, -1, 0, 0}};
    lxw_row_t r = 1;
    for (const Geraet& g : geraete) {
        worksheet_write_string(ws, r, 0, g.id, nullptr);
        worksheet_write_string(ws, r, 1, "vessel", nullptr);
        worksheet_write_string(ws, r, 2, "gas", nullptr);
        worksheet_write_number(ws, r, 3, 1, nullptr);
        worksheet_write_number(ws, r, 4, 1, nullptr);
        if (g.unstabil >= 0)
            worksheet_write_boolean(ws, r, 5, g.unstabil, nullptr);
        worksheet_write_number(ws, r, 6, g.ps, nullptr);
        worksheet_write_number(ws, r, 7, g.volumen, nullptr);
        worksheet_write_string(ws, r, 8, "none", nullptr);
        if (g.heizung >= 0)
            worksheet_write_boolean(ws, r, 9, g.heizung, nullptr);
        if (g.jahr > 0) {
            lxw_datetime faellig = {g.jahr, g.monat, 1, 0, 0, 0};
            lxw_datetime erledigt = {g.jahr, g.monat, 15, 0, 0, 0};
            worksheet_write_datetime(ws, r, 10, &faellig, datum);
            worksheet_write_datetime(ws, r, 11, &erledigt, datum);
        }
        ++r;
    }
    if (workbook_close(wb) != LXW_NO_ERROR)
        return {};
    QFile f(QString::fromLocal8Bit(pfad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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

// Starts an export and waits for its end; true when it was written and no message came up.
bool exportiere(RegisterScreen* r, RegisterExport::Art art, const QString& ziel) {
    if (!r->exportStarten(art, ziel))
        return false;
    if (!QTest::qWaitFor([r] { return !r->exportLaeuft(); }, 60000))
        return false;
    TestApp::verarbeiten();
    return !r->findChild<QMessageBox*>(u"registerMeldung"_s);
}

// Every cell of the model as shown, row by row.
QList<QStringList> zellen(const QAbstractItemModel* m) {
    QList<QStringList> zeilen;
    for (int z = 0; z < m->rowCount(); ++z) {
        QStringList zeile;
        for (int s = 0; s < m->columnCount(); ++s)
            zeile.append(m->index(z, s).data().toString());
        zeilen.append(zeile);
    }
    return zeilen;
}

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

    // The column pb of a register: shown as P_B, and the examiners follow it (Table 3 row 1 with
    // P_B·V = 195, row 6 with PS·V = 1500); an empty cell is no P_B.
    void pbSpalte() {
        TestApp t;
        const QByteArray text = "id,kind,state,group,betrsichv-group,ps,volume,pb,special\n"
                                "A,vessel,gas,1,1,10,150,1.3,none\n"
                                "B,vessel,gas,1,1,10,150,,none\n";
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"pb.csv"_s, text));
        QVERIFY(r);
        const QAbstractItemModel* m = r->tabelle()->model();
        QCOMPARE(m->headerData(RegisterModell::pb, Qt::Horizontal).toString(), u"P_B [bar]"_s);
        // With the decimal mark of the window's language.
        QCOMPARE(spalte(m, RegisterModell::pb), (QStringList{u"1,30"_s, QString()}));
        QCOMPARE(spalte(m, RegisterModell::ps), (QStringList{u"10,00"_s, u"10,00"_s}));
        QCOMPARE(spalte(m, RegisterModell::volumenDN), (QStringList{u"V 150,00"_s, u"V 150,00"_s}));
        r->modell()->spracheSetzen(1);
        QCOMPARE(spalte(m, RegisterModell::pb), (QStringList{u"1.30"_s, QString()}));
        QCOMPARE(spalte(m, RegisterModell::volumenDN), (QStringList{u"V 150.00"_s, u"V 150.00"_s}));
        const int pruefer =
            RegisterModell::spalte(Pruefplan::Pruefung::aeussere, RegisterModell::Teil::pruefer);
        QCOMPARE(m->index(0, pruefer).data(Qt::UserRole).toDouble(), 1.0);
        QCOMPARE(m->index(1, pruefer).data(Qt::UserRole).toDouble(), 2.0);
    }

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
        // In the window's language, naming the register's columns.
        QCOMPARE(m->index(2, RegisterModell::meldung).data().toString(),
                 u"Frage „instabiles Gas“ wird für dieses Druckgerät gestellt: Spalte „unstable“ ausfüllen "
                 u"(yes|no)"_s);
        QVERIFY(
            m->index(3, RegisterModell::meldung).data().toString().startsWith(u"Spalte „ps“: „10.123“"_s));
        auto* liste = finde<QListWidget>(r, u"fehlerListe"_s);
        QVERIFY(liste);
        QCOMPARE(liste->count(), 2);
        QVERIFY(liste->item(0)->text().startsWith(u"Zeile 4: "_s));

        const int faellig =
            RegisterModell::spalte(Pruefplan::Pruefung::anlage, RegisterModell::Teil::naechste);
        const int status = RegisterModell::spalte(Pruefplan::Pruefung::anlage, RegisterModell::Teil::status);
        const int pruefer =
            RegisterModell::spalte(Pruefplan::Pruefung::anlage, RegisterModell::Teil::pruefer);
        // Table 3 row 4: the recurring (Nr. 5) examinations, the plant's too, by a qualified person.
        QCOMPARE(m->index(0, pruefer).data().toString(), u"befähigte Person"_s);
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
        stichtag->setText(u"2030-07"_s); // B-2 one month past, in its grace months: shown
        filter->setCurrentIndex(1);
        QCOMPARE(spalte(m, RegisterModell::id), QStringList{u"B-2"_s});
        stichtag->setText(u"2030-09"_s); // overdue: still shown
        QCOMPARE(spalte(m, RegisterModell::id), QStringList{u"B-2"_s});
        filter->setCurrentIndex(2);
        QCOMPARE(m->rowCount(), 2);
        filter->setCurrentIndex(0);
        QCOMPARE(m->rowCount(), 4);

        // Sorted by status, another as-of month sorts again by the status it gives.
        r->tabelle()->sortByColumn(status, Qt::AscendingOrder);
        stichtag->setText(u"2027-01"_s); // both ok: file order
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"B-1"_s, u"B-2"_s, u"B-3"_s, u"B-4"_s}));
        stichtag->setText(u"2030-09"_s); // B-2 overdue
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"B-2"_s, u"B-1"_s, u"B-3"_s, u"B-4"_s}));
    }

    // The category as engineers write it; outside the categories the result table's words.
    void kategorieRoemisch_data() {
        QTest::addColumn<QByteArray>("zeile");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("gezeigt");
        QTest::newRow("I") << QByteArray("K,vessel,gas,1,1,no,10,3,none") << 0 << u"I"_s;
        QTest::newRow("II") << QByteArray("K,vessel,gas,1,1,no,10,10,none") << 0 << u"II"_s;
        QTest::newRow("III") << QByteArray("K,vessel,gas,1,1,no,10,50,none") << 0 << u"III"_s;
        QTest::newRow("IV") << QByteArray("K,vessel,gas,1,1,no,10,200,none") << 0 << u"IV"_s;
        QTest::newRow("IV english") << QByteArray("K,vessel,gas,1,1,no,10,200,none") << 1 << u"IV"_s;
        QTest::newRow("article 4(3)")
            << QByteArray("K,vessel,gas,1,1,no,10,2,none") << 0 << u"gute Ingenieurpraxis"_s;
        QTest::newRow("article 4(3) english")
            << QByteArray("K,vessel,gas,1,1,no,10,2,none") << 1 << u"sound engineering practice"_s;
    }
    void kategorieRoemisch() {
        QFETCH(QByteArray, zeile);
        QFETCH(int, sprache);
        QFETCH(QString, gezeigt);
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = geladen(
            t, schreibe(m_ordner, u"kategorie.csv"_s,
                        "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n" + zeile + "\n"));
        QVERIFY(r);
        QCOMPARE(r->modell()->rowCount(), 1);
        QCOMPARE(r->modell()->index(0, RegisterModell::meldung).data().toString(), QString());
        QCOMPARE(r->modell()->index(0, RegisterModell::kategorie).data().toString(), gezeigt);
    }

    // Sorting by category follows the categories, not their texts ("IV" before "gute …" as text).
    void kategorieSortiert() {
        TestApp t;
        RegisterScreen* r =
            geladen(t, schreibe(m_ordner, u"sortiert.csv"_s,
                                "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n"
                                "K4,vessel,gas,1,1,no,10,200,none\n"
                                "K0,vessel,gas,1,1,no,10,2,none\n"
                                "K2,vessel,gas,1,1,no,10,10,none\n"
                                "K1,vessel,gas,1,1,no,10,3,none\n"
                                "K3,vessel,gas,1,1,no,10,50,none\n"));
        QVERIFY(r);
        const QAbstractItemModel* m = r->tabelle()->model();
        r->tabelle()->sortByColumn(RegisterModell::kategorie, Qt::AscendingOrder);
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"K0"_s, u"K1"_s, u"K2"_s, u"K3"_s, u"K4"_s}));
        QCOMPARE(spalte(m, RegisterModell::kategorie),
                 (QStringList{u"gute Ingenieurpraxis"_s, u"I"_s, u"II"_s, u"III"_s, u"IV"_s}));
        r->tabelle()->sortByColumn(RegisterModell::kategorie, Qt::DescendingOrder);
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"K4"_s, u"K3"_s, u"K2"_s, u"K1"_s, u"K0"_s}));
    }

    // Another register opened while the table is sorted comes in that order, ids as text and
    // failing lines after every value; when the load reports its end, rows, status and error list
    // are all there.
    void sortierungUeberstehtNeuesLaden() {
        const QByteArray kopf = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n";
        TestApp t;
        RegisterScreen* r =
            geladen(t, schreibe(m_ordner, u"erst.csv"_s, kopf + "A,vessel,gas,1,1,no,10,3,none\n"));
        QVERIFY(r);
        r->tabelle()->sortByColumn(RegisterModell::id, Qt::DescendingOrder);
        r->oeffnen(schreibe(m_ordner, u"zweit.csv"_s,
                            kopf + "B-9,vessel,gas,1,1,no,5,3,none\n"
                                   "B-10,vessel,gas,1,1,no,20,3,none\n"
                                   "C-1,vessel,gas,1,1,no,10.123,3,none\n"
                                   "B-2,vessel,gas,1,1,no,7,3,none\n"));
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        const QAbstractItemModel* m = r->tabelle()->model();
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"C-1"_s, u"B-9"_s, u"B-2"_s, u"B-10"_s}));
        QCOMPARE(r->tabelle()->horizontalHeader()->sortIndicatorSection(), int(RegisterModell::id));
        QCOMPARE(r->tabelle()->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
        QCOMPARE(finde<QLabel>(r, u"statusZeile"_s)->text(), u"zweit.csv: 4 Zeilen, davon 1 fehlerhaft"_s);
        auto* liste = finde<QListWidget>(r, u"fehlerListe"_s);
        QCOMPARE(liste->count(), 1);
        QVERIFY(liste->item(0)->text().startsWith(u"Zeile 4: "_s));

        r->tabelle()->sortByColumn(RegisterModell::ps, Qt::AscendingOrder);
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"B-9"_s, u"B-2"_s, u"B-10"_s, u"C-1"_s}));
        r->tabelle()->sortByColumn(RegisterModell::zeile, Qt::DescendingOrder);
        QCOMPARE(spalte(m, RegisterModell::id), (QStringList{u"B-2"_s, u"C-1"_s, u"B-10"_s, u"B-9"_s}));
    }

    // The id column is made wide enough for the ids loaded, within a limit.
    void idSpalteBreitGenug() {
        TestApp t;
        RegisterScreen* r =
            geladen(t, schreibe(m_ordner, u"breit.csv"_s,
                                "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n"
                                "Werk-Nord/Halle-7/Behälter-0815,vessel,gas,1,1,no,10,3,none\n"
                                "\"X\nHalle 2\",vessel,gas,1,1,no,10,3,none\n" +
                                    QByteArray(400, 'L') + ",vessel,gas,1,1,no,10,3,none\n"));
        QVERIFY(r);
        QTableView* tabelle = r->tabelle();
        const QFontMetrics fm(tabelle->font());
        const int breite = tabelle->columnWidth(RegisterModell::id);
        QVERIFY2(breite > fm.horizontalAdvance(u"Werk-Nord/Halle-7/Behälter-0815"_s),
                 qPrintable(QString::number(breite)));
        QVERIFY2(breite < 400, qPrintable(QString::number(breite))); // the long one is elided
        // Line breaks of an id are shown as blanks on its one table line; the tool tip keeps them.
        QCOMPARE(r->modell()->index(1, RegisterModell::id).data().toString(), u"X Halle 2"_s);
        QCOMPARE(r->modell()->index(1, RegisterModell::id).data(Qt::ToolTipRole).toString(), u"X\nHalle 2"_s);
        QCOMPARE(r->modell()->index(2, RegisterModell::id).data(Qt::ToolTipRole).toString(),
                 QString(400, u'L'));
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
        QCOMPARE(
            MyApp::registerDateien({QUrl::fromLocalFile(u"/x/a.txt"_s), QUrl::fromLocalFile(u"/x/b.XLSX"_s)}),
            QStringList{u"/x/b.XLSX"_s});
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

    // Return in the table opens the current line's result screen, and nothing else takes that key.
    void returnOeffnetPosten() {
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"return.csv"_s, kRegister));
        QVERIFY(r);
        // The keys go to the table from the start.
        QCOMPARE(QApplication::focusWidget(), r->tabelle());
        r->tabelle()->setCurrentIndex(r->tabelle()->model()->index(1, RegisterModell::id));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(r->sitzung()->offeneId(), u"B-2"_s);
    }

    // An item shows its own BetrSichV setting; back in the register the start page's switch is the
    // user's again.
    void schalterZurueck() {
        TestApp t;
        t.state.mitBetrSichV = false;
        t.state.iconBetrsichv[0] = CalculationState::iconRadioUnchecked;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"schalter.csv"_s, kRegister));
        QVERIFY(r);
        r->postenOeffnen(0);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<ResultScreen>());
        QVERIFY(t.state.mitBetrSichV); // the line is classified with BetrSichV
        QVERIFY(t.app->navigator().zurueckZumRegister());
        TestApp::verarbeiten();
        QVERIFY(!t.state.mitBetrSichV);
        QCOMPARE(t.state.iconBetrsichv[0], CalculationState::iconRadioUnchecked);
    }

    // A column the lines need and the header lacks is one message of the file, in the window's
    // language, and the summary counts the lines and the file's errors as a sentence reads.
    void fehlendeSpalteEinmal_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QStringList>("meldungen");
        QTest::addColumn<QString>("zusammenfassung");
        QTest::newRow("German")
            << qint64(0)
            << QStringList{u"Zeile 2: Dem Register fehlt die Spalte „group“ (einmal gemeldet "
                           u"für jede Zeile, die sie braucht): Frage „Fluidgruppe“ wird für "
                           u"dieses Druckgerät gestellt: Spalte „group“ ausfüllen (1|2)"_s}
            << u"ohne-gruppe.csv: 2 Zeilen, alle fehlerhaft; 1 Fehler der Datei"_s;
        QTest::newRow("English")
            << qint64(1)
            << QStringList{u"line 2: the register has no column 'group' (reported once for "
                           u"every line that needs it): question 'fluid group' is asked for "
                           u"this equipment: fill in column 'group' (1|2)"_s}
            << u"ohne-gruppe.csv: 2 lines, all with errors; 1 error of the file"_s;
    }
    void fehlendeSpalteEinmal() {
        QFETCH(qint64, sprache);
        QFETCH(QStringList, meldungen);
        QFETCH(QString, zusammenfassung);
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"ohne-gruppe.csv"_s,
                                                "id,kind,state,betrsichv-group,ps,volume,special\n"
                                                "a,vessel,gas,1,10,50,none\nb,vessel,gas,1,16,50,none\n"));
        QVERIFY(r);
        auto* liste = finde<QListWidget>(r, u"fehlerListe"_s);
        QStringList imFenster;
        for (int i = 0; i < liste->count(); ++i)
            imFenster.append(liste->item(i)->text());
        QCOMPARE(imFenster, meldungen);
        QCOMPARE(finde<QLabel>(r, u"statusZeile"_s)->text(), zusammenfassung);
    }

    // The register's own columns: after Kesvano's, in the file's order, named as in the file, sorted
    // as text; the status line names them in the window's language; a cell is edited with undo and
    // saved in place, every other byte as it was.
    void eigeneSpalten_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("zusammenfassung");
        QTest::addColumn<QString>("undo");
        QTest::newRow("German")
            << qint64(0)
            << u"eigene.csv: 2 Zeilen, ohne Fehler; Spalten, die Kesvano nicht auswertet (sie "
               u"bleiben, wie sie sind): „Standort“, „Hersteller“"_s
            << u"„Standort“ geändert B-2"_s;
        QTest::newRow("English")
            << qint64(1)
            << u"eigene.csv: 2 lines, no errors; columns Kesvano does not use, kept as they "
               u"are: 'Standort', 'Hersteller'"_s
            << u"'Standort' changed B-2"_s;
    }
    void eigeneSpalten() {
        QFETCH(qint64, sprache);
        QFETCH(QString, zusammenfassung);
        QFETCH(QString, undo);
        TestApp t;
        t.state.sprache = sprache;
        const QByteArray vorher =
            "id;Standort;kind;state;group;betrsichv-group;ps;volume;special;Hersteller\r\n"
            "B-1;Halle 3;vessel;gas;2;2;10;500;none;\"ACME; Werk \"\"Nord\"\"\"\r\n"
            "B-2;Halle 1;vessel;gas;2;2;10;50;none;\r\n";
        const QString pfad = schreibe(m_ordner, u"eigene.csv"_s, vorher);
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        const RegisterModell* m = r->modell();
        QCOMPARE(m->columnCount(), RegisterModell::anzahl + 2);
        QCOMPARE(m->headerData(RegisterModell::anzahl, Qt::Horizontal).toString(), u"Standort"_s);
        QCOMPARE(m->headerData(RegisterModell::anzahl + 1, Qt::Horizontal).toString(), u"Hersteller"_s);
        QCOMPARE(spalte(m, RegisterModell::anzahl), (QStringList{u"Halle 3"_s, u"Halle 1"_s}));
        QCOMPARE(spalte(m, RegisterModell::anzahl + 1), (QStringList{u"ACME; Werk \"Nord\""_s, QString()}));
        // Kesvano's columns are not edited in the table; the own ones are.
        QVERIFY(!(m->flags(m->index(0, RegisterModell::ps)) & Qt::ItemIsEditable));
        QVERIFY(m->flags(m->index(0, RegisterModell::anzahl)) & Qt::ItemIsEditable);
        QCOMPARE(finde<QLabel>(r, u"statusZeile"_s)->text(), zusammenfassung);

        QTableView* tabelle = r->tabelle();
        tabelle->sortByColumn(RegisterModell::anzahl, Qt::AscendingOrder);
        QCOMPARE(spalte(tabelle->model(), RegisterModell::id), (QStringList{u"B-2"_s, u"B-1"_s}));

        // Edited as the table edits: through the sorted view, into the session.
        QAbstractItemModel* sicht = tabelle->model();
        QVERIFY(sicht->setData(sicht->index(0, RegisterModell::anzahl), u"Halle 9"_s));
        TestApp::verarbeiten();
        QCOMPARE(m->index(1, RegisterModell::anzahl).data().toString(), u"Halle 9"_s);
        QVERIFY(r->sitzung()->geaendert());
        QCOMPARE(r->sitzung()->undoStack()->undoText(), undo);
        QVERIFY(r->speichern());
        QByteArray erwartet = vorher;
        erwartet.replace("B-2;Halle 1;", "B-2;Halle 9;");
        QCOMPARE(lies(pfad), erwartet);
        r->sitzung()->undoStack()->undo();
        TestApp::verarbeiten();
        QCOMPARE(m->index(1, RegisterModell::anzahl).data().toString(), u"Halle 1"_s);
        QVERIFY(r->speichern());
        QCOMPARE(lies(pfad), vorher);
        // Kesvano's own columns are changed only through their dialogs, which check them.
        QVERIFY(!r->sitzung()->eigeneZelleSetzen(0, u"ps"_s, u"12"_s).isEmpty());
        QVERIFY(!r->sitzung()->eigeneZelleSetzen(0, u"Druck"_s, u"12"_s).isEmpty());
        QVERIFY(!r->sitzung()->geaendert());
    }

    // An own column of numbers sorts by number (987 before 2019, an empty cell last), one with any
    // other text as text.
    void eigeneSpalteSortiert() {
        TestApp t;
        RegisterScreen* r =
            geladen(t, schreibe(m_ordner, u"baujahr.csv"_s,
                                "id,kind,state,group,betrsichv-group,ps,volume,special,Baujahr,Ort\n"
                                "A,vessel,gas,2,2,10,50,none,2019,Halle 10\n"
                                "B,vessel,gas,2,2,10,50,none,,Halle 2\n"
                                "C,vessel,gas,2,2,10,50,none,987,Halle 1\n"));
        QVERIFY(r);
        QTableView* tabelle = r->tabelle();
        tabelle->sortByColumn(RegisterModell::anzahl, Qt::AscendingOrder);
        QCOMPARE(spalte(tabelle->model(), RegisterModell::id), (QStringList{u"C"_s, u"A"_s, u"B"_s}));
        tabelle->sortByColumn(RegisterModell::anzahl + 1, Qt::AscendingOrder);
        QCOMPARE(spalte(tabelle->model(), RegisterModell::id), (QStringList{u"C"_s, u"A"_s, u"B"_s}));
        tabelle->sortByColumn(RegisterModell::anzahl + 1, Qt::DescendingOrder);
        QCOMPARE(spalte(tabelle->model(), RegisterModell::id), (QStringList{u"B"_s, u"A"_s, u"C"_s}));
    }

    // A register that German Excel saved as "CSV (Trennzeichen-getrennt)" is read, and the window says
    // how it was read and why it is not edited: in the status line and on every control it greys.
    // "Als UTF-8 speichern unter …" writes a copy with every character, which opens and can be edited.
    void windows1252ImFenster_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<QString>("knopf");
        QTest::newRow("German") << 0 << u"excel.csv: 1 Zeile, ohne Fehler; gelesen als Windows-1252 (ANSI)"_s
                                << u"Das Register ist Windows-1252-Text (ANSI) und wird hier nur gelesen"_s
                                << u"Als UTF-8 speichern unter …"_s;
        QTest::newRow("English") << 1 << u"excel.csv: 1 line, no errors; read as Windows-1252 (ANSI)"_s
                                 << u"The register is Windows-1252 (ANSI) text and is only read here"_s
                                 << u"Save as UTF-8 …"_s;
    }
    void windows1252ImFenster() {
        QFETCH(int, sprache);
        QFETCH(QString, status);
        QFETCH(QString, grund);
        QFETCH(QString, knopf);
        TestApp t;
        t.state.sprache = sprache;
        const QString pfad = schreibe(m_ordner, u"excel.csv"_s,
                                      "id;kind;state;group;betrsichv-group;unstable;ps;volume;special\r\n"
                                      "K\xFChler;vessel;gas;1;1;no;10;50;none\r\n");
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        QCOMPARE(r->modell()->index(0, RegisterModell::id).data().toString(), u"Kühler"_s);
        const QString zeile = finde<QLabel>(r, u"statusZeile"_s)->text();
        QVERIFY2(zeile.startsWith(status + u" – "_s + grund), qPrintable(zeile));
        for (const QString& name : {u"speichern"_s, u"erfassen"_s, u"termineBearbeiten"_s,
                                    u"angabenBearbeiten"_s, u"bearbeiten"_s}) {
            auto* a = finde<QAction>(r, name);
            QVERIFY(a);
            QVERIFY2(!a->isEnabled(), qPrintable(name));
            QVERIFY2(a->toolTip().startsWith(grund), qPrintable(name + u": "_s + a->toolTip()));
        }
        auto* utf8 = finde<QAction>(r, u"alsUtf8Speichern"_s);
        QVERIFY(utf8 && utf8->isVisible() && utf8->isEnabled());
        QCOMPARE(utf8->text(), knopf);

        const QString kopie = m_ordner.filePath(u"excel-utf8.csv"_s);
        QVERIFY(r->alsUtf8Speichern(kopie));
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        TestApp::verarbeiten();
        QFile f(kopie);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("\xEF\xBB\xBFid;kind;state;group;betrsichv-group;unstable;ps;volume;"
                                         "special\r\nK\xC3\xBChler;vessel;gas;1;1;no;10;50;none\r\n"));
        QCOMPARE(r->sitzung()->pfad(), kopie);
        QVERIFY(r->sitzung()->nichtBearbeitbar().isEmpty());
        QVERIFY(finde<QAction>(r, u"erfassen"_s)->isEnabled());
        QVERIFY(!utf8->isVisible());
        // The original is untouched.
        QFile original(pfad);
        QVERIFY(original.open(QIODevice::ReadOnly));
        QVERIFY(original.readAll().contains("K\xFChler"));
    }

    // A Windows-1252 register's own column is shown but not edited: the cell and the file stay.
    void windows1252EigeneSpalte() {
        TestApp t;
        const QByteArray mitOrt = "id;kind;state;group;betrsichv-group;unstable;ps;volume;special;Ort\r\n"
                                  "K\xFChler;vessel;gas;1;1;no;10;50;none;S\xFC"
                                  "d\r\n";
        const QString pfad = schreibe(m_ordner, u"excel-ort.csv"_s, mitOrt);
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        RegisterModell* m = r->modell();
        QCOMPARE(m->index(0, RegisterModell::anzahl).data().toString(), u"Süd"_s);
        QVERIFY(!m->setData(m->index(0, RegisterModell::anzahl), u"Nord"_s));
        QCOMPARE(m->index(0, RegisterModell::anzahl).data().toString(), u"Süd"_s);
        QVERIFY(!r->sitzung()->geaendert());
        QCOMPARE(lies(pfad), mitOrt);
    }

    // The close button of an item opened from the register says that it goes back to the register;
    // without a register it ends the program and says so.
    void schliessenNenntDasRegister_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("zurueck");
        QTest::addColumn<QString>("beenden");
        QTest::newRow("German") << 0 << u"Zurück zum Register"_s << u"Programm beenden"_s;
        QTest::newRow("English") << 1 << u"back to the register"_s << u"exit program"_s;
    }
    void schliessenNenntDasRegister() {
        QFETCH(int, sprache);
        QFETCH(QString, zurueck);
        QFETCH(QString, beenden);
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"schliessen.csv"_s, kRegister));
        QVERIFY(r);
        r->postenOeffnen(0);
        TestApp::verarbeiten();
        auto* x = finde<QToolButton>(t.top(), u"closeButton"_s);
        QVERIFY(x);
        QCOMPARE(x->accessibleName(), zurueck);
        QCOMPARE(x->toolTip(), zurueck);
        QVERIFY(r->angabenBearbeiten(0));
        TestApp::verarbeiten();
        auto* y = finde<QToolButton>(t.top(), u"schliessenButton"_s);
        QVERIFY(y);
        QCOMPARE(y->accessibleName(), zurueck);
        QCOMPARE(y->toolTip(), zurueck);

        TestApp ohne;
        ohne.state.sprache = sprache;
        QTest::mouseClick(finde<Ui::Flaeche>(ohne.top(), u"startButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        auto* z = finde<QToolButton>(ohne.top(), u"schliessenButton"_s);
        QVERIFY(z);
        QCOMPARE(z->accessibleName(), beenden);
        QCOMPARE(z->toolTip(), u"exit"_s);
    }

    // An item opened from the register is left back to the register by every road that would
    // otherwise end the program or start afresh; the register stays loaded.
    void postenZurueckZumRegister_data() {
        QTest::addColumn<QString>("seite"); // menu entry opened first, empty: none
        QTest::addColumn<QString>("knopf"); // the button pressed there
        QTest::newRow("close button") << QString() << u"closeButton"_s;
        QTest::newRow("start page") << QString() << u"startseiteButton"_s;
        QTest::newRow("new calculation") << QString() << u"neueKalkulationButton"_s;
        QTest::newRow("chart, fast rewind") << u"diagrammButton"_s << u"neuStartButton"_s;
        QTest::newRow("modules, fast rewind") << u"moduleButton"_s << u"neuStartButton"_s;
        QTest::newRow("reasoning, fast rewind") << u"begruendungButton"_s << u"neuStartButton"_s;
        QTest::newRow("dates, fast rewind") << u"pruefTermineButton"_s << u"neuStartButton"_s;
    }
    void postenZurueckZumRegister() {
        QFETCH(QString, seite);
        QFETCH(QString, knopf);
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"zurueck.csv"_s, kRegister));
        QVERIFY(r);
        emit r->tabelle()->activated(r->tabelle()->model()->index(0, RegisterModell::id));
        TestApp::verarbeiten();
        QVERIFY(t.topAs<ResultScreen>());
        if (!seite.isEmpty()) {
            QTest::mouseClick(finde<QWidget>(t.top(), seite), Qt::LeftButton);
            TestApp::verarbeiten();
            QVERIFY(!t.topAs<ResultScreen>());
        }
        QWidget* w = finde<QWidget>(t.top(), knopf);
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            b->click();
        else
            QTest::mouseClick(w, Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(t.desktop.beendetMit, -1);
        QCOMPARE(t.top(), r);
        QCOMPARE(r->modell()->rowCount(), 4);
        QVERIFY(t.historie.historie().isEmpty());
        QCOMPARE(t.app->windowTitle(), u"zurueck.csv – Kesvano"_s);
    }

    // The item names its line: the result's title says its id (or line), the dates screen shows
    // the dates of its register line and the status the register shows, and the report's header
    // names it.
    void postenZeigtIdUndDaten_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("name");
        QTest::newRow("German") << qint64(0) << u"Prüfkriterien – B-2"_s << u"B-2 (Kennung im Register)"_s;
        QTest::newRow("English") << qint64(1) << u"Test Criteria – B-2"_s << u"B-2 (id in the register)"_s;
    }
    void postenZeigtIdUndDaten() {
        QFETCH(qint64, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, name);
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"daten.csv"_s, kRegister));
        QVERIFY(r);
        finde<QLineEdit>(r, u"stichtag"_s)->setText(u"2030-05"_s);
        const QModelIndex b2 = r->tabelle()->model()->index(1, RegisterModell::id);
        QCOMPARE(b2.data().toString(), u"B-2"_s);
        emit r->tabelle()->activated(b2);
        TestApp::verarbeiten();
        auto* ergebnis = t.topAs<ResultScreen>();
        QVERIFY(ergebnis);
        QCOMPARE(finde<QLabel>(ergebnis, u"titel"_s)->text(), titel);

        QTest::mouseClick(finde<QWidget>(ergebnis, u"pruefTermineButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QWidget* termine = t.top();
        QCOMPARE(finde<QLineEdit>(termine, u"faelligFeld_anlage"_s)->text(), u"06/2020"_s);
        QCOMPARE(finde<QLineEdit>(termine, u"durchgefuehrtFeld_anlage"_s)->text(), u"06/2020"_s);
        QCOMPARE(finde<QLineEdit>(termine, u"stichtagFeld"_s)->text(), u"05/2030"_s);
        QCOMPARE(finde<QComboBox>(termine, u"beheiztFeld"_s)->currentIndex(), 2); // no
        // Plant examination: performed on time in 06/2020, 120 months: due 06/2030, soon as of 05/2030.
        QVERIFY2(finde<QLabel>(termine, u"status_anlage"_s)->text().startsWith(u"06/2030"_s),
                 qPrintable(finde<QLabel>(termine, u"status_anlage"_s)->text()));
        QCOMPARE(finde<QLabel>(termine, u"kalenderGeraetName"_s)->text(), name);
        QVERIFY(!termine->findChild<QLineEdit*>(u"kalenderGeraetNameFeld"_s));
    }

    // A workbook of the same register loads to the same rows; a refused value names its cell.
    void arbeitsmappeWieCsv() {
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"wie.csv"_s, kRegister));
        QVERIFY(r);
        const QList<QStringList> ausCsv = zellen(r->modell());
        QCOMPARE(ausCsv.size(), 4);
        const QByteArray mappe = registerMappe();
        QVERIFY(!mappe.isEmpty());
        QCOMPARE(geladen(t, schreibe(m_ordner, u"wie.xlsx"_s, mappe)), r);
        QCOMPARE(t.app->windowTitle(), u"wie.xlsx – Kesvano"_s);
        QList<QStringList> ausMappe = zellen(r->modell());
        QCOMPARE(ausMappe.size(), 4);
        QCOMPARE(ausMappe[3][RegisterModell::meldung],
                 u"Tabelle1!G5: "_s + ausCsv[3][RegisterModell::meldung]);
        ausMappe[3][RegisterModell::meldung] = ausCsv[3][RegisterModell::meldung];
        QCOMPARE(ausMappe, ausCsv);
        QCOMPARE(
            ausMappe[1][RegisterModell::spalte(Pruefplan::Pruefung::anlage, RegisterModell::Teil::naechste)],
            u"06/2030"_s);
        auto* liste = finde<QListWidget>(r, u"fehlerListe"_s);
        QVERIFY(liste);
        QVERIFY(liste->item(1)->text().startsWith(u"Zeile 5: Tabelle1!G5: Spalte „ps“: "_s));
    }

    // The window reads a register as the command line does: the same lines fail with the same
    // messages, whatever is wrong with the file.
    void meldungenWieBatch_data() {
        QTest::addColumn<QByteArray>("inhalt");
        const QByteArray kopf = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n";
        const QByteArray gut = "G,vessel,gas,1,1,no,10,50,none\n";
        QTest::newRow("unknown column") << QByteArray("id,kind,colour\nA,vessel,red\n");
        QTest::newRow("header like a known column")
            << QByteArray("id,kind,state,group,betrsichv-group,unstable,ps,Volumn,special,Standort\n"
                          "a,vessel,gas,1,1,no,10,50,none,Halle 1\nb,vessel,gas,1,1,no,16,50,none,Halle 2\n");
        QTest::newRow("column named twice") << QByteArray("id,ps,kind,--PS\nA,10,vessel,12\n");
        QTest::newRow("column without a name") << QByteArray("id,,kind\nA,x,vessel\n");
        QTest::newRow("line neither UTF-8 nor Windows-1252")
            << kopf + gut + "N\x81,vessel,gas,1,1,no,10,50,none\n" + gut;
        QTest::newRow("header neither UTF-8 nor Windows-1252") << QByteArray("id\x9d,kind\n") + gut;
        QTest::newRow("column missing")
            << QByteArray("id,kind,state,betrsichv-group,ps,volume,special\n"
                          "a,vessel,gas,1,10,50,none\nb,vessel,gas,1,16,50,none\n");
        QTest::newRow("too many fields") << kopf + gut + "T,vessel,gas,1,1,no,10,50,none,extra\n";
        QTest::newRow("unclosed quote") << kopf + gut + "\"Q,vessel,gas,1,1,no,10,50,none\n";
        QTest::newRow("bad values") << kopf +
                                           "B,vessel,gas,1,1,no,10.123,50,none\nC,boat,gas,1,1,no,1,1,none\n";
        QTest::newRow("workbook") << registerMappe();
        QTest::newRow("empty") << QByteArray();
    }
    void meldungenWieBatch() {
        QFETCH(QByteArray, inhalt);
        TestApp t;
        t.state.sprache = 1; // the window's list then words the line errors as the command line
        const QString name = inhalt.startsWith("PK") ? u"wie-batch.xlsx"_s : u"wie-batch.csv"_s;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, name, inhalt));
        QVERIFY(r);
        auto* liste = finde<QListWidget>(r, u"fehlerListe"_s);
        QVERIFY(liste);
        QStringList imFenster;
        for (int i = 0; i < liste->count(); ++i)
            imFenster.append(liste->item(i)->text());
        QStringList batch = registerTexte(
            RegisterAusgabe::register_(inhalt, RegisterAusgabe::Format::csv, r->modell()->lauf()).fehler);
        QVERIFY(!batch.isEmpty());
        imFenster.sort();
        batch.sort();
        QCOMPARE(imFenster, batch);
    }

    // A file that is not a usable workbook is refused with the reader's reason, never read as CSV.
    void kaputteArbeitsmappe_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("meldung"); // in a message box when it starts with '!', else in the list
        QTest::newRow("text named .xlsx") << u"text.xlsx"_s << kRegister << u"!keine .xlsx-Arbeitsmappe"_s;
        QTest::newRow("cut off") << u"halb.xlsx"_s << registerMappe().left(900)
                                 << u"the workbook cannot be opened; the file is damaged or cut off"_s;
        QTest::newRow("old or encrypted")
            << u"alt.xlsx"_s << QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(504, '\0')
            << u"encrypted or in the old .xls format"_s;
    }
    void kaputteArbeitsmappe() {
        QFETCH(QString, name);
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, meldung);
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, name, inhalt));
        QVERIFY(r);
        QCOMPARE(r->modell()->rowCount(), 0);
        if (meldung.startsWith(u'!')) {
            auto* box = r->findChild<QMessageBox*>(u"registerMeldung"_s);
            QVERIFY(box);
            QVERIFY2(box->text().contains(meldung.mid(1)), qPrintable(box->text()));
            return;
        }
        auto* liste = finde<QListWidget>(r, u"fehlerListe"_s);
        QVERIFY(liste);
        QCOMPARE(liste->count(), 1);
        QVERIFY2(liste->item(0)->text().contains(meldung), qPrintable(liste->item(0)->text()));
    }

    // The exports are the command line's batch output and a PDF; a failed save is shown.
    void exporte() {
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"export.csv"_s, kRegister));
        QVERIFY(r);
        const QString csv = m_ordner.filePath(u"aus.csv"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::csv, csv));
        QFile c(csv);
        QVERIFY(c.open(QIODevice::ReadOnly));
        const CsvDatei gelesen = leseCsv(c.readAll());
        QCOMPARE(gelesen.datensaetze.size(), 5);
        const qsizetype kat = gelesen.datensaetze[0].felder.indexOf(u"kategorie"_s);
        QCOMPARE(gelesen.datensaetze[1].felder.value(kat), u"3"_s);
        QCOMPARE(gelesen.datensaetze[2].felder.value(1), u"B-2"_s);

        const QString json = m_ordner.filePath(u"aus.json"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::json, json));
        QFile j(json);
        QVERIFY(j.open(QIODevice::ReadOnly));
        const QJsonArray liste = QJsonDocument::fromJson(j.readAll()).array();
        QCOMPARE(liste.size(), 4);
        QCOMPARE(liste[1].toObject()[u"id"_s].toString(), u"B-2"_s);
        QCOMPARE(liste[2].toObject()[u"line"_s].toInt(), 4);
        QVERIFY(liste[2].toObject().contains(u"error"_s));

        // The workbook: read back with the register reader, numbers as numbers, errors on their sheet.
        const QString xlsx = m_ordner.filePath(u"aus.xlsx"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::xlsx, xlsx));
        QFile x(xlsx);
        QVERIFY(x.open(QIODevice::ReadOnly));
        QList<QStringList> blatt;
        QString blattName;
        const auto [mappeFehler, mappeZeile] = Xlsx::leseSaetze(
            x.readAll(),
            [&](int, const QList<QStringView>& felder) {
                QStringList zeile;
                for (const QStringView f : felder)
                    zeile.append(f.toString());
                blatt.append(zeile);
                return true;
            },
            [](qsizetype) { return false; }, &blattName);
        QVERIFY2(mappeFehler.isEmpty(), qPrintable(mappeFehler));
        QCOMPARE(blattName, u"Ergebnisse"_s);
        QCOMPARE(blatt.size(), 5);
        QCOMPARE(blatt[0].mid(0, 4), (QStringList{u"line"_s, u"id"_s, u"error"_s, u"kategorie"_s}));
        QCOMPARE(blatt[2].mid(0, 4), (QStringList{u"3"_s, u"B-2"_s, QString(), u"3"_s}));
        QVERIFY(blatt[4].value(2).startsWith(u"column 'ps': '10.123'"_s));

        const QString pdf = m_ordner.filePath(u"aus.pdf"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::pdf, pdf));
        QFile p(pdf);
        QVERIFY(p.open(QIODevice::ReadOnly));
        QVERIFY(p.readAll().startsWith("%PDF-"));
        // The report's footer: the day it was made, the page of all and the program.
        if (!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
            QProcess pdftotext;
            pdftotext.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
            QVERIFY(pdftotext.waitForFinished(30000));
            const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
            QVERIFY2(text.contains(u"Seite 1 von 1"_s), qPrintable(text));
            QVERIFY(text.contains(u"Erstellt am "_s + QDate::currentDate().toString(u"dd.MM.yyyy"_s)));
            QVERIFY(text.contains(u"Kesvano "_s + AppInfo::version()));
        }

        const QString ics = m_ordner.filePath(u"aus.ics"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::ics, ics));
        QFile k(ics);
        QVERIFY(k.open(QIODevice::ReadOnly));
        const QByteArray kalender = k.readAll();
        QVERIFY(kalender.startsWith("BEGIN:VCALENDAR"));
        QCOMPARE(kalender.count("BEGIN:VEVENT"), 2); // the plant examinations of B-1 and B-2
        QVERIFY(kalender.contains("DTSTART;VALUE=DATE:20300601"));

        QCOMPARE(t.desktop.geoeffnet, QStringList{pdf}); // the report is opened once written
    }

    // The exports follow the table: what the filter shows, in the order of its sort, each line with
    // its own line number; they say how many of all they hold, and all items can still be chosen.
    void exporteFolgenDerAnsicht_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("umfang");
        QTest::addColumn<QString>("sortiert");
        QTest::newRow("German") << 0 << u"2 von 4 Posten"_s
                                << u"alle 4 Posten in der Sortierung der Tabelle"_s;
        QTest::newRow("English") << 1 << u"2 of 4 items"_s << u"all 4 items in the table's order"_s;
    }
    void exporteFolgenDerAnsicht() {
        QFETCH(int, sprache);
        QFETCH(QString, umfang);
        QFETCH(QString, sortiert);
        // are overdue (their plant examinations were due in 2020 and 2021).
        const QByteArray datei = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special,due-plant,"
                                 "done-plant\n"
                                 "A-1,vessel,gas,1,1,no,10,50,none,2023-09,2023-09\n"
                                 "A-2,vessel,gas,1,1,no,10,50,none,2020-01,\n"
                                 "A-3,vessel,gas,1,1,no,10,50,none,2033-05,\n"
                                 "A-4,vessel,gas,1,1,no,10,50,none,2021-03,\n";
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"ansicht.csv"_s, datei));
        QVERIFY(r);
        finde<QComboBox>(r, u"filterWahl"_s)->setCurrentIndex(1); // overdue and due
        r->tabelle()->sortByColumn(RegisterModell::id, Qt::DescendingOrder);
        TestApp::verarbeiten();
        QCOMPARE(r->gezeigteZeilen(), (QList<int>{3, 1}));

        const QString csv = m_ordner.filePath(u"ansicht.csv.out"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::csv, csv));
        QFile c(csv);
        QVERIFY(c.open(QIODevice::ReadOnly));
        const CsvDatei gelesen = leseCsv(c.readAll());
        QCOMPARE(gelesen.datensaetze.size(), 3);
        QCOMPARE(gelesen.datensaetze[1].felder.mid(0, 2), (QStringList{u"5"_s, u"A-4"_s}));
        QCOMPARE(gelesen.datensaetze[2].felder.mid(0, 2), (QStringList{u"3"_s, u"A-2"_s}));
        QVERIFY2(finde<QLabel>(r, u"statusZeile"_s)->text().endsWith(u"("_s + umfang + u")"_s),
                 qPrintable(finde<QLabel>(r, u"statusZeile"_s)->text()));

        const QString ics = m_ordner.filePath(u"ansicht.ics"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::ics, ics));
        QFile k(ics);
        QVERIFY(k.open(QIODevice::ReadOnly));
        const QByteArray kalender = k.readAll();
        QCOMPARE(kalender.count("BEGIN:VEVENT"), 2);
        QVERIFY(kalender.contains("A-4"));
        QVERIFY(kalender.contains("A-2"));
        QVERIFY(!kalender.contains("A-1"));
        QVERIFY(!kalender.contains("A-3"));

        const QString pdf = m_ordner.filePath(u"ansicht.pdf"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::pdf, pdf));
        if (!QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty()) {
            QProcess pdftotext;
            pdftotext.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, pdf, u"-"_s});
            QVERIFY(pdftotext.waitForFinished(30000));
            const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
            QVERIFY2(text.contains(umfang), qPrintable(text));
            QVERIFY(text.indexOf(u"A-4"_s) >= 0 && text.indexOf(u"A-4"_s) < text.indexOf(u"A-2"_s));
            QVERIFY(!text.contains(u"A-1"_s));
            QVERIFY(!text.contains(u"A-3"_s));
        }

        // The export buttons ask: the part shown, or all items in file order.
        QStringList gefragt;
        r->frageSetzen([&](const QString& text, QMessageBox::StandardButtons knoepfe) {
            gefragt.append(text);
            return knoepfe & QMessageBox::No ? QMessageBox::No : QMessageBox::Cancel;
        });
        const QString json = m_ordner.filePath(u"alle.json"_s);
        t.desktop.zuSpeichern = json;
        finde<QAction>(r, u"exportJson"_s)->trigger();
        QVERIFY(QTest::qWaitFor([r] { return !r->exportLaeuft(); }, 60000));
        TestApp::verarbeiten();
        QCOMPARE(gefragt.size(), 1);
        QVERIFY2(gefragt.first().contains(umfang), qPrintable(gefragt.first()));
        QFile j(json);
        QVERIFY(j.open(QIODevice::ReadOnly));
        const QJsonArray liste = QJsonDocument::fromJson(j.readAll()).array();
        QCOMPARE(liste.size(), 4);
        QCOMPARE(liste[0].toObject()[u"id"_s].toString(), u"A-1"_s);
        QCOMPARE(liste[3].toObject()[u"id"_s].toString(), u"A-4"_s);

        // What the search leaves is what is shown, too.
        finde<QComboBox>(r, u"filterWahl"_s)->setCurrentIndex(0);
        finde<QLineEdit>(r, u"suche"_s)->setText(u"A-3"_s);
        QVERIFY(QTest::qWaitFor([r] { return r->gezeigteZeilen() == QList<int>{2}; }, 5000));
        const QString nurA3 = m_ordner.filePath(u"a3.json"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::json, nurA3));
        QFile a3(nurA3);
        QVERIFY(a3.open(QIODevice::ReadOnly));
        const QJsonArray eine = QJsonDocument::fromJson(a3.readAll()).array();
        QCOMPARE(eine.size(), 1);
        QCOMPARE(eine[0].toObject()[u"line"_s].toInt(), 4);

        // Sorted only: every item, in the table's order.
        finde<QLineEdit>(r, u"suche"_s)->clear();
        QVERIFY(QTest::qWaitFor([r] { return r->gezeigteZeilen() == QList<int>{3, 2, 1, 0}; }, 5000));
        const QString sortiertCsv = m_ordner.filePath(u"sortiert.csv"_s);
        QVERIFY(exportiere(r, RegisterExport::Art::csv, sortiertCsv));
        QFile so(sortiertCsv);
        QVERIFY(so.open(QIODevice::ReadOnly));
        const CsvDatei alleSortiert = leseCsv(so.readAll());
        QCOMPARE(alleSortiert.datensaetze.size(), 5);
        QCOMPARE(alleSortiert.datensaetze[1].felder.value(0), u"5"_s);
        QCOMPARE(alleSortiert.datensaetze[4].felder.value(0), u"2"_s);
        QVERIFY2(finde<QLabel>(r, u"statusZeile"_s)->text().endsWith(u"("_s + sortiert + u")"_s),
                 qPrintable(finde<QLabel>(r, u"statusZeile"_s)->text()));
    }

    // A failed export writes nothing and says why, whatever the kind.
    void exportFehlerGezeigt_data() {
        QTest::addColumn<int>("nr");
        QTest::newRow("csv") << int(RegisterExport::Art::csv);
        QTest::newRow("json") << int(RegisterExport::Art::json);
        QTest::newRow("xlsx") << int(RegisterExport::Art::xlsx);
        QTest::newRow("ics") << int(RegisterExport::Art::ics);
        QTest::newRow("pdf") << int(RegisterExport::Art::pdf);
    }
    void exportFehlerGezeigt() {
        QFETCH(int, nr);
        const auto art = RegisterExport::Art(nr);
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"fehler.csv"_s, kRegister));
        QVERIFY(r);
        const QString ziel = m_ordner.filePath(u"fehlt/aus."_s + RegisterExport::endung(art));
        QVERIFY(!exportiere(r, art, ziel));
        QVERIFY(!QFile::exists(ziel));
        auto* box = r->findChild<QMessageBox*>(u"registerMeldung"_s);
        QVERIFY(box);
        QVERIFY(box->text().contains(QDir::toNativeSeparators(ziel)));
        QVERIFY(!finde<QLabel>(r, u"statusZeile"_s)->text().startsWith(u"Gespeichert"_s));
        QVERIFY(t.desktop.geoeffnet.isEmpty());
    }

    // An export runs on a worker thread: the event loop keeps running, the export buttons wait
    // for it, and it can be cancelled without writing anything.
    void exportBlockiertNicht() {
        QByteArray inhalt = "id,kind,state,group,betrsichv-group,unstable,ps,volume,special\n";
        for (int i = 0; i < 20000; ++i)
            inhalt += "E-" + QByteArray::number(i) + ",vessel,gas,1,1,no," + QByteArray::number(1 + i % 90) +
                      ",50,none\n";
        TestApp t;
        RegisterScreen* r = geladen(t, schreibe(m_ordner, u"export-gross.csv"_s, inhalt));
        QVERIFY(r);
        QCOMPARE(r->modell()->rowCount(), 20000);

        int takte = 0;
        QTimer takt;
        connect(&takt, &QTimer::timeout, [&] { ++takte; });
        takt.start(5);
        const QString csv = m_ordner.filePath(u"gross.csv"_s);
        QVERIFY(r->exportStarten(RegisterExport::Art::csv, csv));
        QVERIFY(r->exportLaeuft());
        QVERIFY(!r->exportStarten(RegisterExport::Art::json, m_ordner.filePath(u"zweiter.json"_s)));
        QVERIFY(!r->findChild<QAction*>(u"exportJson"_s)->isEnabled());
        QVERIFY(finde<QWidget>(r, u"ladeZeile"_s)->isVisibleTo(r));
        QVERIFY(QTest::qWaitFor([r] { return !r->exportLaeuft(); }, 120000));
        QVERIFY2(takte >= 3, qPrintable(QString::number(takte)));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const CsvDatei gelesen = leseCsv(f.readAll());
        QCOMPARE(gelesen.datensaetze.size(), 20001);
        QCOMPARE(gelesen.datensaetze.last().felder.value(1), u"E-19999"_s);
        QVERIFY(r->findChild<QAction*>(u"exportJson"_s)->isEnabled());
        QVERIFY(!finde<QWidget>(r, u"ladeZeile"_s)->isVisibleTo(r));

        const QString abgebrochen = m_ordner.filePath(u"abgebrochen.xlsx"_s);
        QVERIFY(r->exportStarten(RegisterExport::Art::xlsx, abgebrochen));
        finde<QToolButton>(r, u"abbrechenButton"_s)->click();
        QVERIFY(QTest::qWaitFor([r] { return !r->exportLaeuft(); }, 120000));
        TestApp::verarbeiten();
        QVERIFY(!QFile::exists(abgebrochen));
        QVERIFY(!r->findChild<QMessageBox*>(u"registerMeldung"_s));
        QVERIFY(finde<QLabel>(r, u"statusZeile"_s)->text().startsWith(u"Export abgebrochen"_s));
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

        // What was cancelled is not the register: nothing of it can be exported until a file has
        // been loaded to its end.
        const QStringList exporte{u"exportCsv"_s, u"exportJson"_s, u"exportXlsx"_s, u"exportPdf"_s,
                                  u"exportIcs"_s};
        for (const QString& name : exporte)
            QVERIFY2(!r->findChild<QAction*>(name)->isEnabled(), qPrintable(name));
        const QString ziel = m_ordner.filePath(u"nach-abbruch.csv"_s);
        QVERIFY(!r->exportStarten(RegisterExport::Art::csv, ziel));
        TestApp::verarbeiten();
        QVERIFY(!QFile::exists(ziel));

        r->oeffnen(schreibe(m_ordner, u"danach.csv"_s, kRegister));
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        for (const QString& name : exporte)
            QVERIFY2(r->findChild<QAction*>(name)->isEnabled(), qPrintable(name));
    }

private:
    QTemporaryDir m_ordner;
};

QTEST_MAIN(TestRegisterScreen)
#include "tst_register_screen.moc"
