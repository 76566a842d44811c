#include <QtTest>

#include "cli/optionen_leser.h"

using namespace Qt::StringLiterals;

// The reader every command of kesvano-cli walks its arguments with.
class TestOptionenLeser : public QObject {
    Q_OBJECT
private slots:
    // Each argument as the reader sees it: option or not, its name, its value or the message.
    void lesen_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QStringList>("erwartet"); // "o:name=value", "o:name!message", "a:text"
        QTest::newRow("value after =") << QStringList{u"--ps=10"_s} << QStringList{u"o:ps=10"_s};
        QTest::newRow("empty value after =") << QStringList{u"--id="_s} << QStringList{u"o:id="_s};
        QTest::newRow("= inside the value")
            << QStringList{u"--project=a=b"_s} << QStringList{u"o:project=a=b"_s};
        QTest::newRow("value as the next argument")
            << QStringList{u"--ps"_s, u"10"_s, u"x.csv"_s} << QStringList{u"o:ps=10"_s, u"a:x.csv"_s};
        // A value may itself begin with dashes: it is the option's, not an option of its own.
        QTest::newRow("value with dashes") << QStringList{u"--id"_s, u"--x"_s} << QStringList{u"o:id=--x"_s};
        QTest::newRow("last option without value")
            << QStringList{u"x.csv"_s, u"--ps"_s} << QStringList{u"a:x.csv"_s, u"o:ps!--ps needs a value"_s};
        QTest::newRow("short option") << QStringList{u"-o"_s, u"out.csv"_s} << QStringList{u"o:o=out.csv"_s};
        QTest::newRow("short option without value")
            << QStringList{u"-o"_s} << QStringList{u"o:o!-o needs a value"_s};
        // A single dash (standard input) and an unnamed short option are plain arguments.
        QTest::newRow("dash alone") << QStringList{u"-"_s} << QStringList{u"a:-"_s};
        QTest::newRow("unknown short option") << QStringList{u"-x"_s} << QStringList{u"a:-x"_s};
    }
    void lesen() {
        QFETCH(QStringList, argumente);
        QFETCH(QStringList, erwartet);
        OptionenLeser leser(argumente, {u"o"_s});
        QStringList gelesen;
        while (leser.weiter()) {
            if (!leser.istOption()) {
                gelesen.append(u"a:"_s + leser.text());
                continue;
            }
            const std::optional<QString> wert = leser.wert();
            gelesen.append(u"o:"_s + leser.name() + (wert ? u"="_s + *wert : u"!"_s + leser.fehler()));
        }
        QCOMPARE(gelesen, erwartet);
    }

    // A switch takes no value: the next argument stays for the next round.
    void schalterNimmtNichts() {
        OptionenLeser leser({u"--help"_s, u"--ps"_s, u"3"_s});
        QVERIFY(leser.weiter());
        QCOMPARE(leser.name(), u"help"_s);
        QVERIFY(leser.weiter());
        QCOMPARE(leser.text(), u"--ps"_s);
        QCOMPARE(leser.wert(), std::optional<QString>(u"3"_s));
        QCOMPARE(leser.wert(), std::optional<QString>(u"3"_s)); // asked twice, taken once
        QVERIFY(!leser.weiter());
    }
};

QTEST_GUILESS_MAIN(TestOptionenLeser)
#include "tst_optionen_leser.moc"
