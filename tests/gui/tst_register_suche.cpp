#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "register/register_modell.h"
#include "register/register_posten.h"
#include "register/register_screen.h"
#include "test_support.h"
#include "ui/navigator.h"

using namespace Qt::StringLiterals;

// Find in the register: the search field looks at the id, the fluid and the register's own columns,
// and the status line says how many items are shown.
class TestRegisterSuche : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    RegisterScreen* laden(TestApp& t, const QByteArray& inhalt) {
        const QString pfad = m_ordner.filePath(u"suche.csv"_s);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly))
            return nullptr;
        f.write(inhalt);
        f.close();
        t.app->navigator().registerOeffnen(pfad);
        auto* r = t.topAs<RegisterScreen>();
        if (!r || !QTest::qWaitFor([r] { return !r->laedt(); }, 60000))
            return nullptr;
        return r;
    }
    static QStringList ids(RegisterScreen* r) {
        QStringList l;
        const QAbstractItemModel* m = r->tabelle()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            l.append(m->index(i, RegisterModell::id).data().toString());
        return l;
    }

    // The examiner and certificate columns are the register's own notes, which Kesvano keeps but does
    // not read; "kind" is one of Kesvano's columns.
    const QByteArray kRegister = "id;kind;state;group;betrsichv-group;unstable;ps;volume;special;fluid;"
                                 "examiner-external;certificate-external\n"
                                 "B-1;vessel;gas;2;2;no;10;50;none;druckluft;Halle 7;\n"
                                 "B-2;vessel;gas;2;2;no;10;50;none;;Werk Süd;vessel aus Halle 3\n"
                                 "K-3;vessel;liquid;2;2;no;10;50;none;wasser;Keller;\n";

private slots:
    void initTestCase() { TestApp::einstellungenUmleiten(); }

    void findsInIdFluidAndOwnColumns_data() {
        QTest::addColumn<QString>("suche");
        QTest::addColumn<QStringList>("gefunden");
        QTest::newRow("id") << u"k-3"_s << QStringList{u"K-3"_s};
        QTest::newRow("fluid") << u"DRUCKLUFT"_s << QStringList{u"B-1"_s};
        QTest::newRow("own column") << u"halle"_s << QStringList{u"B-1"_s, u"B-2"_s};
        QTest::newRow("own column, umlaut") << u"süd"_s << QStringList{u"B-2"_s};
        QTest::newRow("blanks around") << u"  keller "_s << QStringList{u"K-3"_s};
        // Kesvano's own columns are not searched: "vessel" stands in column kind of every line and in
        // one remark.
        QTest::newRow("not a Kesvano column") << u"vessel"_s << QStringList{u"B-2"_s};
        QTest::newRow("nothing") << u"xyz"_s << QStringList{};
        QTest::newRow("empty") << u""_s << QStringList{u"B-1"_s, u"B-2"_s, u"K-3"_s};
    }
    void findsInIdFluidAndOwnColumns() {
        QFETCH(QString, suche);
        QFETCH(QStringList, gefunden);
        TestApp t;
        RegisterScreen* r = laden(t, kRegister);
        QVERIFY(r);
        QVERIFY(r->dateiFehler().isEmpty());
        auto* feld = finde<QLineEdit>(r, u"suche"_s);
        QVERIFY(feld);
        feld->setText(suche);
        QCOMPARE(ids(r), gefunden);
    }

    // "n von m Posten" while a search or a filter leaves out lines, and not otherwise.
    void theStatusLineCountsTheItemsShown_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("text");
        QTest::newRow("German") << 0 << u"2 von 3 Posten"_s;
        QTest::newRow("English") << 1 << u"2 of 3 items"_s;
    }
    void theStatusLineCountsTheItemsShown() {
        QFETCH(int, sprache);
        QFETCH(QString, text);
        TestApp t;
        t.state.sprache = sprache;
        RegisterScreen* r = laden(t, kRegister);
        QVERIFY(r);
        auto* status = finde<QLabel>(r, u"statusZeile"_s);
        QVERIFY(!status->text().contains(text));
        finde<QLineEdit>(r, u"suche"_s)->setText(u"halle"_s);
        QVERIFY2(status->text().endsWith(text), qPrintable(status->text()));
        finde<QLineEdit>(r, u"suche"_s)->clear();
        QVERIFY(!status->text().contains(sprache == 0 ? u" von "_s : u" of "_s));
    }

    // Ctrl+F goes to the search field; another register starts without the search.
    void ctrlFAndAnotherRegister() {
        TestApp t;
        RegisterScreen* r = laden(t, kRegister);
        QVERIFY(r);
        r->tabelle()->setFocus();
        QTest::keyClick(r->tabelle(), Qt::Key_F, Qt::ControlModifier);
        auto* feld = finde<QLineEdit>(r, u"suche"_s);
        QVERIFY(feld->hasFocus());
        QTest::keyClicks(feld, u"K-3"_s);
        QCOMPARE(ids(r), QStringList{u"K-3"_s});
        QVERIFY(laden(t, kRegister));
        QVERIFY(feld->text().isEmpty());
        QCOMPARE(ids(r).size(), 3);
    }
};

QTEST_MAIN(TestRegisterSuche)
#include "tst_register_suche.moc"
