#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "app/start_screen.h"
#include "app/zuletzt.h"
#include "register/register_screen.h"
#include "test_support.h"

using namespace Qt::StringLiterals;

// The registers opened last on the start screen and in the register window, and the folder the
// open dialog starts in. The settings live in the test program's temporary folder.
class TestZuletztFenster : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    QString schreibe(const QString& name) {
        const QString pfad = m_ordner.filePath(name);
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly))
            return {};
        f.write("id;kind;state;group;betrsichv-group;unstable;ps;volume;special\n"
                "B-1;vessel;gas;1;1;no;10;50;none\n");
        return pfad;
    }
    static bool klick(TestApp& t, const QString& name) {
        auto* w = finde<QWidget>(t.top(), name);
        if (!w)
            return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        TestApp::verarbeiten();
        return true;
    }
    static bool geladen(TestApp& t) {
        auto* r = t.topAs<RegisterScreen>();
        return r && QTest::qWaitFor([r] { return !r->laedt(); }, 60000);
    }

private slots:
    void initTestCase() { TestApp::einstellungenUmleiten(); }
    void init() { Zuletzt().registerLeeren(); }

    // A register opened is offered on the next start screen and opens from there.
    void theStartScreenOffersTheRegistersOpenedLast_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("German") << 0 << u"Zuletzt geöffnet:"_s;
        QTest::newRow("English") << 1 << u"Recent registers:"_s;
    }
    void theStartScreenOffersTheRegistersOpenedLast() {
        QFETCH(int, sprache);
        QFETCH(QString, kopf);
        const QString a = schreibe(u"a.csv"_s);
        const QString b = schreibe(u"unter/b.csv"_s);
        {
            TestApp t;
            QVERIFY(!t.top()->findChild<QLabel*>(u"zuletztKopf"_s));
            for (const QString& p : {a, b}) {
                t.desktop.zuOeffnen = p;
                t.app->navigator().registerOeffnen();
                QVERIFY(geladen(t));
            }
        }
        TestApp t;
        t.state.sprache = sprache;
        t.top()->rebuild();
        QCOMPARE(finde<QLabel>(t.top(), u"zuletztKopf"_s)->text(), kopf);
        auto* erster = finde<QToolButton>(t.top(), u"zuletzt0"_s);
        QCOMPARE(erster->text(), u"b.csv"_s);
        QCOMPARE(erster->toolTip(), QDir::toNativeSeparators(b));
        QCOMPARE(finde<QToolButton>(t.top(), u"zuletzt1"_s)->text(), u"a.csv"_s);
        QVERIFY(klick(t, u"zuletzt1"_s));
        QVERIFY(geladen(t));
        QCOMPARE(t.app->windowTitle(), u"a.csv – Kesvano"_s);
        QCOMPARE(Zuletzt().registerListe(), QStringList({a, b}));
    }

    // A register that is gone is removed from the list when chosen, with a message naming it.
    void aMissingRegisterIsRemovedWithAMessage() {
        const QString da = schreibe(u"da.csv"_s);
        const QString weg = m_ordner.filePath(u"weg.csv"_s);
        Zuletzt().registerGeoeffnet(da);
        Zuletzt().registerGeoeffnet(weg);
        TestApp t;
        QCOMPARE(finde<QToolButton>(t.top(), u"zuletzt0"_s)->text(), u"weg.csv"_s);
        QVERIFY(klick(t, u"zuletzt0"_s));
        QVERIFY(qobject_cast<StartScreen*>(t.top()));
        QVERIFY(finde<QLabel>(t.top(), u"zuletztMeldung"_s)->text().contains(QDir::toNativeSeparators(weg)));
        QCOMPARE(Zuletzt().registerListe(), QStringList({da}));
        QCOMPARE(finde<QToolButton>(t.top(), u"zuletzt0"_s)->text(), u"da.csv"_s);
        // "Liste leeren" empties it; the heading goes with it.
        QVERIFY(klick(t, u"zuletztLeeren"_s));
        QVERIFY(Zuletzt().registerListe().isEmpty());
        QVERIFY(!t.top()->findChild<QLabel*>(u"zuletztKopf"_s));
    }

    // The register window's open button has the list under its arrow, with "Liste leeren".
    void theRegisterWindowsMenu() {
        const QString a = schreibe(u"a.csv"_s);
        const QString b = schreibe(u"b.csv"_s);
        Zuletzt().registerGeoeffnet(b);
        TestApp t;
        t.desktop.zuOeffnen = a;
        t.app->navigator().registerOeffnen();
        QVERIFY(geladen(t));
        auto* menue = finde<QMenu>(t.top(), u"zuletztMenue"_s);
        QVERIFY(menue);
        emit menue->aboutToShow();
        auto* zweiter = menue->findChild<QAction*>(u"zuletzt1"_s);
        QVERIFY(zweiter);
        QCOMPARE(zweiter->text(), u"&2 b.csv"_s);
        QCOMPARE(zweiter->toolTip(), QDir::toNativeSeparators(b));
        zweiter->trigger();
        QVERIFY(geladen(t));
        QCOMPARE(t.app->windowTitle(), u"b.csv – Kesvano"_s);
        QCOMPARE(Zuletzt().registerListe(), QStringList({b, a}));
        emit menue->aboutToShow();
        auto* leeren = menue->findChild<QAction*>(u"zuletztLeeren"_s);
        QVERIFY(leeren && leeren->isEnabled());
        leeren->trigger();
        QVERIFY(Zuletzt().registerListe().isEmpty());
        QVERIFY(!menue->findChild<QAction*>(u"zuletzt0"_s));
    }

    // The open dialog starts in the folder it was left in, in the next run too.
    void theOpenDialogStartsInTheLastFolder() {
        const QString tief = schreibe(u"tief/unten/c.csv"_s);
        {
            TestApp t;
            t.desktop.zuOeffnen = tief;
            t.app->navigator().registerOeffnen();
            QVERIFY(geladen(t));
        }
        TestApp t;
        t.desktop.zuOeffnen.clear();
        t.app->navigator().registerOeffnen();
        TestApp::verarbeiten();
        QCOMPARE(t.desktop.oeffnenOrdner.value(0), QFileInfo(tief).absolutePath());
    }
};

QTEST_MAIN(TestZuletztFenster)
#include "tst_zuletzt_fenster.moc"
