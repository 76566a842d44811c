#include <QTest>

#include "app/start_optionen.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(StartOptionen::Aktion)

class TestStartOptionen : public QObject {
    Q_OBJECT
private slots:
    void liest_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<StartOptionen::Aktion>("aktion");
        QTest::addColumn<QString>("datei");
        using A = StartOptionen::Aktion;
        const QString k = u"kesvano"_s;
        QTest::newRow("nothing") << QStringList{k} << A::starten << QString();
        QTest::newRow("a register") << QStringList{k, u"/tmp/anlage 1.csv"_s} << A::starten
                                    << u"/tmp/anlage 1.csv"_s;
        QTest::newRow("a file that looks like an option, after --")
            << QStringList{k, u"--"_s, u"-register.csv"_s} << A::starten << u"-register.csv"_s;
        QTest::newRow("--version") << QStringList{k, u"--version"_s} << A::version << QString();
        QTest::newRow("-v") << QStringList{k, u"-v"_s} << A::version << QString();
        QTest::newRow("--help") << QStringList{k, u"--help"_s} << A::hilfe << QString();
        QTest::newRow("-h") << QStringList{k, u"-h"_s} << A::hilfe << QString();
        QTest::newRow("help wins over a file and an unknown option")
            << QStringList{k, u"a.csv"_s, u"--colour"_s, u"--help"_s} << A::hilfe << QString();
        // Qt's own options are one word each: "-reverse" must not read as -r -e -v …
        QTest::newRow("a Qt option is no bundle of letters")
            << QStringList{k, u"-reverse"_s} << A::fehler << QString();
        QTest::newRow("unknown option") << QStringList{k, u"--colour=red"_s} << A::fehler << QString();
        QTest::newRow("two files") << QStringList{k, u"a.csv"_s, u"b.csv"_s} << A::fehler << QString();
    }
    void liest() {
        QFETCH(QStringList, argumente);
        QFETCH(StartOptionen::Aktion, aktion);
        QFETCH(QString, datei);
        const StartOptionen o = leseStartOptionen(argumente, 1);
        QCOMPARE(o.aktion, aktion);
        QCOMPARE(o.datei, datei);
        QCOMPARE(o.text.isEmpty(), aktion == StartOptionen::Aktion::starten);
    }

    void texte_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QStringList>("teile");
        const QString k = u"kesvano"_s;
        QTest::newRow("version") << QStringList{k, u"--version"_s} << 0 << QStringList{u"kesvano 2.2.2\n"_s};
        QTest::newRow("help, German") << QStringList{k, u"-h"_s} << 0
                                      << QStringList{u"Aufruf: kesvano [Optionen] [Datei]"_s,
                                                     u"ein Register (CSV-Datei"_s, u"-v, --version"_s};
        QTest::newRow("help, English") << QStringList{k, u"-h"_s} << 1
                                       << QStringList{u"Usage: kesvano [options] [file]"_s,
                                                      u"a register (CSV file"_s, u"-v, --version"_s};
        QTest::newRow("unknown option, German")
            << QStringList{k, u"--colour"_s} << 0
            << QStringList{u"kesvano: unbekannte Option '--colour'\n"_s, u"kesvano --help"_s};
        QTest::newRow("unknown short option, English")
            << QStringList{k, u"-x"_s} << 1 << QStringList{u"kesvano: unknown option '-x'\n"_s};
        QTest::newRow("two files, English")
            << QStringList{k, u"a"_s, u"b"_s} << 1 << QStringList{u"only one file can be opened, not 2"_s};
    }
    void texte() {
        QFETCH(QStringList, argumente);
        QFETCH(int, sprache);
        QFETCH(QStringList, teile);
        const QString text = leseStartOptionen(argumente, sprache).text;
        for (const QString& t : teile)
            QVERIFY2(text.contains(t), qPrintable(text));
    }
};

QTEST_GUILESS_MAIN(TestStartOptionen)
#include "tst_start_optionen.moc"
