#include <QtTest>

#include "cli/batch_aufruf.h"
#include "cli/erfassen_aufruf.h"

using namespace Qt::StringLiterals;

// What "batch" and "record" read from their command lines, and their usage errors.
class TestBatchAufruf : public QObject {
    Q_OBJECT
private slots:
    void batch() {
        const Pruefplan::Lauf lauf{2026 * 12 + 5, 3};
        const BatchAufruf::Aufruf a = BatchAufruf::lies(
            {u"r.csv"_s, u"-o"_s, u"out.csv"_s, u"--format=json"_s, u"--separator"_s, u"semicolon"_s,
             u"--bom=no"_s, u"--jobs"_s, u"3"_s, u"--as-of=2030-01"_s, u"--keep-columns"_s, u"no"_s},
            lauf, 8);
        QCOMPARE(a.fehler, QString());
        QCOMPARE(a.eingabe, u"r.csv"_s);
        QCOMPARE(a.ausgabe, u"out.csv"_s);
        QVERIFY(a.format == RegisterAusgabe::Format::json);
        QCOMPARE(a.dialekt.trenner, std::optional<QChar>(QLatin1Char(';')));
        QCOMPARE(a.dialekt.bom, std::optional<bool>(false));
        QCOMPARE(a.jobs, 3);
        QCOMPARE(a.lauf.stichtag, 2030 * 12 + 0);
        QVERIFY(!a.eigeneSpalten);
        // Unset, the threads are the caller's and the month the run's.
        const BatchAufruf::Aufruf b = BatchAufruf::lies({u"-"_s}, lauf, 8);
        QCOMPARE(b.eingabe, u"-"_s);
        QCOMPARE(b.jobs, 8);
        QCOMPARE(b.lauf.stichtag, lauf.stichtag);
        QVERIFY(!b.format);
        QVERIFY(b.eigeneSpalten); // the own columns go through unless asked otherwise
        QVERIFY(BatchAufruf::lies({u"-"_s, u"--keep-columns=yes"_s}, lauf, 8).eigeneSpalten);
    }

    void batchFehler_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("no input") << QStringList{u"--jobs=2"_s}
                                  << u"batch needs an input file (see --help)"_s;
        QTest::newRow("two inputs") << QStringList{u"a.csv"_s, u"b.csv"_s}
                                    << u"unexpected argument 'b.csv' (see --help)"_s;
        QTest::newRow("unknown short option")
            << QStringList{u"a.csv"_s, u"-x"_s} << u"unknown option '-x' for batch (see --help)"_s;
        // -o is short only: "--o" is no name of it.
        QTest::newRow("long form of -o")
            << QStringList{u"a.csv"_s, u"--o"_s, u"x"_s} << u"unknown option '--o' for batch (see --help)"_s;
        QTest::newRow("-o without value") << QStringList{u"a.csv"_s, u"-o"_s} << u"-o needs a value"_s;
        QTest::newRow("jobs on the limit") << QStringList{u"a.csv"_s, u"--jobs=257"_s}
                                           << u"--jobs: '257' is not a number of threads from 1 to 256"_s;
        QTest::newRow("keep-columns") << QStringList{u"a.csv"_s, u"--keep-columns=No"_s}
                                      << u"--keep-columns: 'No' is not one of yes, no"_s;
        QTest::newRow("format") << QStringList{u"a.csv"_s, u"--format"_s, u"xml"_s}
                                << u"--format: 'xml' is not one of csv, json, xlsx"_s;
    }
    void batchFehler() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, fehler);
        QCOMPARE(BatchAufruf::lies(argumente, Pruefplan::Lauf{2026 * 12, 3}, 1).fehler, fehler);
    }

    void record() {
        const ErfassenAufruf::Aufruf a = ErfassenAufruf::lies(
            {u"r.csv"_s, u"--id= B-7 "_s, u"--exam"_s, u"internal"_s, u"--done=11.2026"_s, u"--due"_s,
             u"2026-12"_s, u"--examiner"_s, u"K. Schmidt"_s});
        QCOMPARE(a.fehler, QString());
        QCOMPARE(a.registerPfad, u"r.csv"_s);
        QCOMPARE(a.id, u" B-7 "_s);
        QVERIFY(a.pruefung == Pruefplan::Pruefung::innere);
        QCOMPARE(a.durchgefuehrt, 2026 * 12 + 10);
        QCOMPARE(a.faellig, std::optional<int>(2026 * 12 + 11));
        QCOMPARE(a.vermerk.pruefer, u"K. Schmidt"_s);
        QVERIFY(ErfassenAufruf::lies({u"--help"_s, u"--colour"_s}).hilfe);
    }

    void recordFehler_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("no register") << QStringList{u"--id=B"_s}
                                     << u"record needs a register file (see --help)"_s;
        QTest::newRow("blank id") << QStringList{u"r.csv"_s, u"--id"_s, u" "_s, u"--exam=plant"_s,
                                                 u"--done=2026-01"_s}
                                  << u"record needs --id"_s;
        QTest::newRow("unknown option")
            << QStringList{u"r.csv"_s, u"--idx=1"_s} << u"unknown option '--idx=1' for record (see --help)"_s;
        QTest::newRow("no value") << QStringList{u"r.csv"_s, u"--id"_s} << u"--id needs a value"_s;
        QTest::newRow("exam") << QStringList{u"r.csv"_s, u"--id=B"_s, u"--exam=inner"_s, u"--done=2026-01"_s}
                              << u"--exam: 'inner' is not one of plant, external, internal, strength"_s;
    }
    void recordFehler() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, fehler);
        QCOMPARE(ErfassenAufruf::lies(argumente).fehler, fehler);
    }
};

QTEST_GUILESS_MAIN(TestBatchAufruf)
#include "tst_batch_aufruf.moc"
