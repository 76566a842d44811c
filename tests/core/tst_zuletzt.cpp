#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "app/zuletzt.h"

using namespace Qt::StringLiterals;

// The registers opened last and the folders of the file dialogs, kept between runs.
class TestZuletzt : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;
    QString ini() const { return m_ordner.filePath(u"kesvano.ini"_s); }
    QString datei(int i) const { return m_ordner.filePath(u"register%1.csv"_s.arg(i)); }

private slots:
    void init() { QFile::remove(ini()); }

    void newestFirstAndOnce() {
        Zuletzt z(ini());
        QVERIFY(z.registerListe().isEmpty());
        z.registerGeoeffnet(datei(1));
        z.registerGeoeffnet(datei(2));
        z.registerGeoeffnet(datei(1));
        QCOMPARE(z.registerListe(), QStringList({datei(1), datei(2)}));
        // Another object (the start screen beside a register window) reads the same list.
        QCOMPARE(Zuletzt(ini()).registerListe(), QStringList({datei(1), datei(2)}));
    }

    // Eight are kept; the ninth drops the oldest.
    void atMostEight_data() {
        QTest::addColumn<int>("geoeffnet");
        QTest::addColumn<int>("behalten");
        QTest::newRow("8") << 8 << 8;
        QTest::newRow("9") << 9 << 8;
    }
    void atMostEight() {
        QFETCH(int, geoeffnet);
        QFETCH(int, behalten);
        Zuletzt z(ini());
        for (int i = 1; i <= geoeffnet; ++i)
            z.registerGeoeffnet(datei(i));
        const QStringList liste = z.registerListe();
        QCOMPARE(liste.size(), behalten);
        QCOMPARE(liste.first(), datei(geoeffnet));
        QCOMPARE(liste.last(), datei(geoeffnet - behalten + 1));
    }

    void relativePathsAreKeptAbsolute() {
        Zuletzt z(ini());
        z.registerGeoeffnet(u"unter/../lager.csv"_s);
        QCOMPARE(z.registerListe(), QStringList({QDir::current().absoluteFilePath(u"lager.csv"_s)}));
    }

    void removeAndClear() {
        Zuletzt z(ini());
        z.registerGeoeffnet(datei(1));
        z.registerGeoeffnet(datei(2));
        z.ordnerMerken(Zuletzt::exportDialog(), datei(1));
        z.registerEntfernen(datei(1));
        QCOMPARE(z.registerListe(), QStringList({datei(2)}));
        z.registerLeeren();
        QVERIFY(z.registerListe().isEmpty());
        // Clearing the list keeps the folders.
        QCOMPARE(z.ordner(Zuletzt::exportDialog(), u"ersatz"_s), m_ordner.path());
    }

    // What another program left in the file is read with care.
    void foreignValuesAreFiltered() {
        {
            QSettings s(ini(), QSettings::IniFormat);
            QStringList viele{u""_s, u"  "_s, datei(1), datei(1)};
            for (int i = 2; i <= 12; ++i)
                viele.append(datei(i));
            s.setValue(u"zuletzt/register"_s, viele);
        }
        const QStringList liste = Zuletzt(ini()).registerListe();
        QCOMPARE(liste.size(), 8);
        QCOMPARE(liste.first(), datei(1));
        QCOMPARE(liste.last(), datei(8));
    }

    // Each dialog has its folder; a folder that is gone gives way to the fallback.
    void foldersPerDialog() {
        Zuletzt z(ini());
        QCOMPARE(z.ordner(Zuletzt::registerOeffnenDialog(), u"/dokumente"_s), u"/dokumente"_s);
        QDir(m_ordner.path()).mkpath(u"a"_s);
        QDir(m_ordner.path()).mkpath(u"b"_s);
        z.ordnerMerken(Zuletzt::registerOeffnenDialog(), m_ordner.filePath(u"a/x.csv"_s));
        z.ordnerMerken(Zuletzt::registerSpeichernDialog(), m_ordner.filePath(u"b/y.csv"_s));
        QCOMPARE(z.ordner(Zuletzt::registerOeffnenDialog(), QString()), m_ordner.filePath(u"a"_s));
        QCOMPARE(z.ordner(Zuletzt::registerSpeichernDialog(), QString()), m_ordner.filePath(u"b"_s));
        QVERIFY(QDir(m_ordner.filePath(u"a"_s)).removeRecursively());
        QCOMPARE(z.ordner(Zuletzt::registerOeffnenDialog(), u"/dokumente"_s), u"/dokumente"_s);
    }
};

QTEST_GUILESS_MAIN(TestZuletzt)
#include "tst_zuletzt.moc"
