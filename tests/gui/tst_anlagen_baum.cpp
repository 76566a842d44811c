#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <QUndoStack>

#include "register/anlagen_baum.h"
#include "register/register_leser.h"
#include "register/register_modell.h"
#include "register/register_posten.h"
#include "register/register_screen.h"
#include "register/register_sitzung.h"
#include "test_support.h"
#include "ui/navigator.h"

using namespace Qt::StringLiterals;

namespace {

const Pruefplan::Lauf januar2027{2027 * 12, 3};

QList<RegisterPosten> beispiel() {
    QFile f(QFINDTESTDATA("../../examples/register_anlagen.csv"));
    if (!f.open(QIODevice::ReadOnly))
        qFatal("examples/register_anlagen.csv");
    QList<RegisterPosten> posten;
    RegisterLeser::lesen(
        f.readAll(),
        [&](const RegisterLeser::Zeile& z) {
            posten.append(RegisterPosten::aus(z));
            return true;
        },
        0, januar2027);
    return posten;
}

// A row's cells as shown.
QStringList zellen(const QAbstractItemModel& m, const QModelIndex& i) {
    QStringList texte;
    for (int s = 0; s < m.columnCount(); ++s)
        texte.append(m.index(i.row(), s, i.parent()).data().toString());
    return texte;
}

// A register of two plants, recorded in the window: KA-1 of three parts, DL-1 of two.
const QByteArray kRegister = "id;plant;kind;state;group;betrsichv-group;unstable;ps;volume;special;due-plant;"
                             "done-plant\n"
                             "K-1;KA-1;vessel;gas;1;1;no;16;10;none;12/2016;12/2016\n"
                             "D-1;DL-1;vessel;gas;2;2;;11;500;none;04/2024;03/2024\n"
                             "K-2;KA-1;vessel;gas;1;1;no;16;50;none;12/2016;12/2016\n"
                             "K-3;KA-1;vessel;gas;1;1;no;16;20;none;12/2016;12/2016\n"
                             "D-2;DL-1;vessel;gas;2;2;;11;250;none;04/2024;03/2024\n";

RegisterScreen* geladen(TestApp& t, const QString& pfad) {
    t.app->navigator().registerOeffnen(pfad);
    TestApp::verarbeiten();
    auto* r = t.topAs<RegisterScreen>();
    if (r && !QTest::qWaitFor([r] { return !r->laedt(); }, 60000))
        qWarning("register did not finish loading");
    TestApp::verarbeiten();
    return r;
}

QByteArray stand(RegisterScreen* r) {
    QString fehler;
    return r->sitzung()->stand(&fehler);
}

} // namespace

class TestAnlagenBaum : public QObject {
    Q_OBJECT
private slots:
    // A filling plant of a compressed-air receiver (2014/29/EU) and a gas cylinder (2010/35/EU): the plant
    // row names both directives, although neither has a category of 2014/68/EU.
    void einfacherDruckbehaelterUndOrtsbeweglich() {
        const QByteArray register_ = "id,plant,kind,state,betrsichv-group,ps,volume,series,air-nitrogen,"
                                     "welded,material,shape,excluded,"
                                     "temp-band,special\n"
                                     "K-1,F-1,simple,,,11,500,yes,yes,yes,steel,yes,no,100,none\n"
                                     "G-1,F-1,transportable,gas,2,200,50,,,,,,,,none\n";
        QList<RegisterPosten> posten;
        RegisterLeser::lesen(
            register_,
            [&](const RegisterLeser::Zeile& z) {
                posten.append(RegisterPosten::aus(z));
                return true;
            },
            0, januar2027);
        RegisterModell modell;
        modell.setzen(posten, 0, januar2027);
        AnlagenBaum baum(&modell);
        QVERIFY(baum.mitAnlagen());
        QCOMPARE(zellen(baum, baum.index(0, 0)).value(3), u"2014/29/EU, 2010/35/EU"_s);
    }

    // The plants with their parts below, the line of no plant a row of its own. The plant's row:
    // its parts' categories, ZÜS for Nr. 4 and Nr. 5 (Nr. 6 Satz 3: a part needs the ZÜS), five
    // years (Table 12 row 5, 7.2 a) with ZÜS) counted from the commissioning 05/2022.
    void gruppiert() {
        RegisterModell modell;
        modell.setzen(beispiel(), 0, januar2027);
        AnlagenBaum baum(&modell);
        QVERIFY(baum.mitAnlagen());
        QCOMPARE(baum.rowCount(), 3);
        const QModelIndex ka = baum.index(0, 0);
        QCOMPARE(zellen(baum, ka),
                 (QStringList{u"KA-1 Kälteanlage"_s, u"2"_s, u"3 Anlagenteile"_s, u"II, III, IV"_s, u"ZÜS"_s,
                              u"ZÜS"_s, u"60 Monate"_s, u"05/2027"_s, u"ok"_s}));
        QVERIFY(ka.data(Qt::ToolTipRole).toString().contains(u"ZÜS wegen K-102 Ammoniaksammler"_s));
        QCOMPARE(baum.rowCount(ka), 3);
        QCOMPARE(zellen(baum, baum.index(2, 0, ka)),
                 (QStringList{u"K-103 Ölabscheider"_s, u"4"_s, u"KA-1 Kälteanlage"_s, u"II"_s, u"bP"_s,
                              u"bP"_s, u"120 Monate"_s, u"→ Anlage"_s, QString()}));
        QCOMPARE(baum.rowCount(baum.index(1, 0)), 2);
        const QModelIndex einzeln = baum.index(2, 0);
        QCOMPARE(baum.rowCount(einzeln), 0);
        QCOMPARE(einzeln.data().toString(), u"W-301 Warmwasserbereiter"_s);
        QCOMPARE(einzeln.data(AnlagenBaum::postenRolle).toInt(), 5);
        QCOMPARE(ka.data(AnlagenBaum::postenRolle).toInt(), -1);
    }

    // The register's own columns follow the plant's, as the table has them, and are found.
    void eigeneSpalten() {
        RegisterModell modell;
        modell.setzen(beispiel(), 0, januar2027, {u"Standort"_s, u"Hersteller"_s});
        AnlagenBaum baum(&modell);
        QCOMPARE(baum.columnCount(), AnlagenBaum::anzahl + 2);
        QCOMPARE(baum.headerData(AnlagenBaum::anzahl + 1, Qt::Horizontal).toString(), u"Hersteller"_s);
        const QModelIndex ka = baum.index(0, 0);
        QCOMPARE(baum.index(2, AnlagenBaum::anzahl + 1, ka).data().toString(), u"Bitzer"_s);
        QCOMPARE(baum.index(2, AnlagenBaum::anzahl).data().toString(), u"Heizraum"_s);
        QVERIFY(baum.index(0, AnlagenBaum::anzahl).data().toString().isEmpty());
        AnlagenBaumFilter filter;
        filter.setSourceModel(&baum);
        filter.sucheSetzen(u"Bitzer"_s);
        QCOMPARE(filter.rowCount(), 1);
        QCOMPARE(filter.rowCount(filter.index(0, 0)), 1);
        QCOMPARE(filter.index(0, 0, filter.index(0, 0)).data().toString(), u"K-103 Ölabscheider"_s);
    }

    // A text that matches a part shows it with its plant; sorting keeps parts under their plant.
    void suchenUndSortieren() {
        RegisterModell modell;
        modell.setzen(beispiel(), 0, januar2027);
        AnlagenBaum baum(&modell);
        AnlagenBaumFilter filter;
        filter.setSourceModel(&baum);
        filter.sucheSetzen(u"ölabscheider"_s);
        QCOMPARE(filter.rowCount(), 1);
        const QModelIndex ka = filter.index(0, 0);
        QCOMPARE(ka.data().toString(), u"KA-1 Kälteanlage"_s);
        QCOMPARE(filter.rowCount(ka), 1);
        QCOMPARE(filter.index(0, 0, ka).data().toString(), u"K-103 Ölabscheider"_s);
        filter.sucheSetzen(u"Druckluft"_s);
        QCOMPARE(filter.rowCount(), 1);
        QCOMPARE(filter.rowCount(filter.index(0, 0)), 2); // the plant matched: its parts as well
        filter.sucheSetzen(QString());
        filter.sort(AnlagenBaum::naechste, Qt::AscendingOrder);
        QCOMPARE(filter.index(0, 0).data().toString(), u"KA-1 Kälteanlage"_s);         // 05/2027
        QCOMPARE(filter.index(1, 0).data().toString(), u"W-301 Warmwasserbereiter"_s); // 03/2032
        QCOMPARE(filter.index(2, 0).data().toString(), u"DL-1 Druckluftanlage"_s);     // 04/2034
        filter.sort(AnlagenBaum::name, Qt::DescendingOrder);
        const QModelIndex ersteAnlage = filter.index(1, 0);
        QCOMPARE(ersteAnlage.data().toString(), u"KA-1 Kälteanlage"_s);
        QCOMPARE(filter.index(0, 0, ersteAnlage).data().toString(), u"K-103 Ölabscheider"_s);
    }

    // Due and overdue, and lines with errors, as the register's filter: a part shown shows its plant.
    // As of 06/2027 KA-1's plant examination (05/2027) is in its grace months, W-301's strength test
    // (counted from its commissioning 03/2017: 03/2027) overdue; a part's own plant examination does
    // not count, its plant's does; DL-1's internal examinations (04/2024 + 60 = 04/2029) are not due.
    void faelligUndFehler() {
        QList<RegisterPosten> posten = beispiel();
        posten[4].fehler = Meldung(Meldung::Code::keinErgebnis);
        RegisterModell modell;
        modell.setzen(posten, 0, januar2027);
        modell.stichtagSetzen({2027 * 12 + 5, 3});
        AnlagenBaum baum(&modell);
        AnlagenBaumFilter filter;
        filter.setSourceModel(&baum);
        filter.artSetzen(AnlagenBaumFilter::Art::faellig);
        QCOMPARE(filter.rowCount(), 2);
        QCOMPARE(filter.index(0, 0).data().toString(), u"KA-1 Kälteanlage"_s);
        QCOMPARE(filter.index(0, AnlagenBaum::status).data().toString(), u"fällig, noch fristgerecht"_s);
        QCOMPARE(filter.rowCount(filter.index(0, 0)), 0);
        QCOMPARE(filter.index(1, 0).data().toString(), u"W-301 Warmwasserbereiter"_s);
        filter.artSetzen(AnlagenBaumFilter::Art::fehler);
        QCOMPARE(filter.rowCount(), 1);
        const QModelIndex dl = filter.index(0, 0);
        QCOMPARE(dl.data().toString(), u"DL-1 Druckluftanlage"_s);
        QCOMPARE(filter.rowCount(dl), 1);
        QCOMPARE(filter.index(0, 0, dl).data().toString(), u"D-202 Druckluftbehälter"_s);
    }

    // The part's plant is edited in place; moving the ZÜS part K-102 out of KA-1 plans both plants
    // anew: KA-1 then has bP parts only for Nr. 5 (bP, ten years, Table 12 row 6), DL-1 gets K-102.
    void verschieben() {
        RegisterModell modell;
        modell.setzen(beispiel(), 0, januar2027);
        AnlagenBaum baum(&modell);
        QList<std::pair<int, QString>> auftraege;
        baum.anlageBearbeiten([&](int zeile, const QString& anlage) {
            auftraege.append({zeile, anlage});
            RegisterPosten p = modell.posten().at(zeile);
            p.anfrage.anlage = anlage;
            modell.postenErsetzen(zeile, p);
            return QString();
        });
        const QModelIndex k102 = baum.index(1, AnlagenBaum::anlage, baum.index(0, 0));
        QVERIFY(baum.flags(k102) & Qt::ItemIsEditable);
        QVERIFY(!(baum.flags(baum.index(0, AnlagenBaum::anlage)) & Qt::ItemIsEditable));
        QVERIFY(baum.setData(k102, u"DL-1 Druckluftanlage"_s));
        QCOMPARE(auftraege, (QList<std::pair<int, QString>>{{1, u"DL-1 Druckluftanlage"_s}}));
        const QModelIndex ka = baum.index(0, 0);
        QCOMPARE(baum.rowCount(ka), 2);
        QCOMPARE(baum.index(0, AnlagenBaum::prueferNr5).data().toString(), u"bP"_s);
        QCOMPARE(baum.index(0, AnlagenBaum::frist).data().toString(), u"120 Monate"_s);
        QCOMPARE(baum.rowCount(baum.index(1, 0)), 3);
        QCOMPARE(baum.index(1, AnlagenBaum::frist).data().toString(), u"60 Monate"_s);
    }

    // The window: a register with plants opens grouped; "Prüfung erfassen" on a plant's row records
    // its plant examination on every line of the plant in one undo step, which undo takes back to the
    // bytes; a closed plant stays closed when the tree is built anew.
    void imFenster() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"anlagen.csv"_s);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kRegister);
        f.close();
        TestApp t;
        RegisterScreen* r = geladen(t, pfad);
        QVERIFY(r);
        QVERIFY(r->gruppiert());
        QTreeView* baum = r->baumAnsicht();
        QVERIFY(baum->isVisibleTo(r));
        QVERIFY(!r->tabelle()->isVisibleTo(r));
        QAbstractItemModel* m = baum->model();
        QCOMPARE(m->rowCount(), 2);
        const QModelIndex ka = m->index(0, 0);
        QCOMPARE(ka.data().toString(), u"KA-1"_s);
        QVERIFY(baum->isExpanded(ka));
        baum->setCurrentIndex(ka);
        finde<QAction>(r, u"erfassen"_s)->trigger();
        TestApp::verarbeiten();
        auto* dialog = finde<QDialog>(r, u"pruefungErfassenDialog"_s);
        QVERIFY(dialog);
        finde<QLineEdit>(dialog, u"erfassenDurchgefuehrt"_s)->setText(u"11/2026"_s);
        QCOMPARE(finde<QLineEdit>(dialog, u"erfassenFaellig"_s)->text(), u"12/2026"_s);
        dialog->accept();
        TestApp::verarbeiten();
        QByteArray erfasst = kRegister;
        erfasst
            .replace("KA-1;vessel;gas;1;1;no;16;10;none;12/2016;12/2016",
                     "KA-1;vessel;gas;1;1;no;16;10;none;12/2026;11/2026")
            .replace("KA-1;vessel;gas;1;1;no;16;50;none;12/2016;12/2016",
                     "KA-1;vessel;gas;1;1;no;16;50;none;12/2026;11/2026")
            .replace("KA-1;vessel;gas;1;1;no;16;20;none;12/2016;12/2016",
                     "KA-1;vessel;gas;1;1;no;16;20;none;12/2026;11/2026");
        QCOMPARE(stand(r), erfasst);
        QCOMPARE(r->sitzung()->undoStack()->count(), 1);
        QCOMPARE(m->index(0, AnlagenBaum::naechste).data().toString(), u"12/2036"_s);
        baum->collapse(m->index(0, 0));
        QVERIFY(!baum->isExpanded(m->index(0, 0)));
        r->sitzung()->undoStack()->undo();
        TestApp::verarbeiten();
        QCOMPARE(stand(r), kRegister);
        QCOMPARE(m->index(0, AnlagenBaum::naechste).data().toString(), u"12/2026"_s);
        QVERIFY(!baum->isExpanded(m->index(0, 0)));
        QVERIFY(baum->isExpanded(m->index(1, 0)));
        // A part's plant cell edited in the tree moves it, with undo; both plants are planned anew.
        const QModelIndex k2 = m->index(1, AnlagenBaum::anlage, m->index(0, 0));
        QCOMPARE(k2.siblingAtColumn(0).data().toString(), u"K-2"_s);
        QVERIFY(m->setData(k2, u"DL-1"_s));
        TestApp::verarbeiten();
        QByteArray verschoben = kRegister;
        verschoben.replace("K-2;KA-1;", "K-2;DL-1;");
        QCOMPARE(stand(r), verschoben);
        QCOMPARE(m->rowCount(m->index(0, 0)), 2);
        // K-1 (Table 3 row 1) and K-3 (row 4): the ZÜS now because of K-3.
        QVERIFY(
            m->index(0, 0).data(Qt::ToolTipRole).toString().contains(u"ZÜS wegen K-3 (Tabelle 3 Zeile 4)"_s));
        r->sitzung()->undoStack()->undo();
        TestApp::verarbeiten();
        QCOMPARE(stand(r), kRegister);
        QVERIFY(
            m->index(0, 0).data(Qt::ToolTipRole).toString().contains(u"ZÜS wegen K-2 (Tabelle 3 Zeile 4)"_s));
        // The flat table again, and back.
        finde<QAction>(r, u"gruppieren"_s)->trigger();
        QVERIFY(!r->gruppiert());
        QVERIFY(r->tabelle()->isVisibleTo(r));
    }
};

QTEST_MAIN(TestAnlagenBaum)
#include "tst_anlagen_baum.moc"
