#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "register/register_modell.h"
#include "register/register_screen.h"
#include "test_support.h"
#include "ui/navigator.h"

using namespace Qt::StringLiterals;

// Sorting a register while a screen reader is active: the reader has asked for every cell of the
// table, and each of those keeps a persistent index. Moving them one by one with the rows made a
// sort of 20 000 lines take minutes; the sort now starts from a reset and keeps the current line
// and the selection.
class TestRegisterSortierenZugang : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    // As a screen reader walks the table: every cell.
    static int zellenErfragen(QTableView* tabelle) {
        QAccessibleInterface* t = QAccessible::queryAccessibleInterface(tabelle);
        QAccessibleTableInterface* ti = t ? t->tableInterface() : nullptr;
        if (!ti)
            return 0;
        int n = 0;
        for (int r = 0; r < ti->rowCount(); ++r)
            for (int c = 0; c < ti->columnCount(); ++c)
                if (QAccessibleInterface* zelle = ti->cellAt(r, c)) {
                    (void)zelle->text(QAccessible::Name);
                    ++n;
                }
        return n;
    }

private slots:
    void initTestCase() {
        TestApp::einstellungenUmleiten();
        // What a screen reader's bridge does: accessibility events are handled. (The offscreen platform
        // has no bridge, so QAccessible::isActive() stays false; the cells a reader asks for, and
        // their persistent indexes, are made all the same.)
        QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
        QAccessible::setActive(true);
    }

    void sortingStaysQuickAndKeepsTheSelection() {
        // 500 lines, 25 columns: 12 500 cells. Before, this sort took 10 to 40 s on a loaded machine.
        QByteArray inhalt = "id;kind;state;group;betrsichv-group;unstable;ps;volume;special\n";
        for (int i = 0; i < 500; ++i)
            inhalt += "E-" + QByteArray::number(i) + ";vessel;gas;2;2;no;" +
                      QByteArray::number(1 + (i * 37) % 600) + ";" + QByteArray::number(1 + (i * 53) % 3000) +
                      ";none\n";
        const QString pfad = m_ordner.filePath(u"gross.csv"_s);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        f.close();

        TestApp t(1200, 900);
        t.app->navigator().registerOeffnen(pfad);
        auto* r = t.topAs<RegisterScreen>();
        QVERIFY(r);
        QVERIFY(QTest::qWaitFor([r] { return !r->laedt(); }, 60000));
        QTableView* tabelle = r->tabelle();
        QCOMPARE(tabelle->model()->rowCount(), 500);
        // Lines E-7 and E-300 selected, E-300 current.
        const auto zeileVon = [&](const QString& id) {
            for (int i = 0; i < tabelle->model()->rowCount(); ++i)
                if (tabelle->model()->index(i, RegisterModell::id).data().toString() == id)
                    return i;
            return -1;
        };
        QItemSelectionModel* auswahl = tabelle->selectionModel();
        auswahl->select(tabelle->model()->index(zeileVon(u"E-7"_s), 0),
                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        auswahl->setCurrentIndex(tabelle->model()->index(zeileVon(u"E-300"_s), RegisterModell::ps),
                                 QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QVERIFY(zellenErfragen(tabelle) > RegisterFilter::vieleIndizes);

        QElapsedTimer uhr;
        uhr.start();
        tabelle->sortByColumn(RegisterModell::ps, Qt::DescendingOrder);
        TestApp::verarbeiten();
        // A generous bound: the sort itself takes some milliseconds.
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));

        // Sorted, with the same lines selected and the same cell current.
        const QAbstractItemModel* m = tabelle->model();
        for (int i = 1; i < m->rowCount(); ++i)
            QVERIFY(m->index(i - 1, RegisterModell::ps).data(Qt::UserRole).toDouble() >=
                    m->index(i, RegisterModell::ps).data(Qt::UserRole).toDouble());
        QStringList gewaehlt;
        for (const QModelIndex& i : auswahl->selectedRows(RegisterModell::id))
            gewaehlt.append(i.data().toString());
        gewaehlt.sort();
        QCOMPARE(gewaehlt, QStringList({u"E-300"_s, u"E-7"_s}));
        QCOMPARE(m->index(tabelle->currentIndex().row(), RegisterModell::id).data().toString(), u"E-300"_s);
        QCOMPARE(tabelle->currentIndex().column(), int(RegisterModell::ps));
        // The reader still finds every cell afterwards.
        QCOMPARE(zellenErfragen(tabelle), 500 * m->columnCount());

        // Finding in the register filters anew (which moves no persistent index): as quick, with the
        // selection kept where its lines are still shown.
        auto* suche = r->findChild<QLineEdit*>(u"suche"_s);
        QVERIFY(suche);
        uhr.restart();
        suche->setText(u"E-30"_s); // E-30, E-300 … E-309
        TestApp::verarbeiten();
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
        QCOMPARE(m->rowCount(), 11);
        gewaehlt.clear();
        for (const QModelIndex& i : auswahl->selectedRows(RegisterModell::id))
            gewaehlt.append(i.data().toString());
        QCOMPARE(gewaehlt, QStringList{u"E-300"_s});
        QCOMPARE(zellenErfragen(tabelle), 11 * m->columnCount());
    }
};

QTEST_MAIN(TestRegisterSortierenZugang)
#include "tst_register_sortieren_zugang.moc"
