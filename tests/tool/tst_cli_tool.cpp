#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "register/csv.h"

#include <xlsxwriter.h>

#include "classify/anfrage.h"

using namespace Qt::StringLiterals;

namespace {
struct Lauf {
    int code = -1;
    QString aus;
    QString fehler;
};

Lauf starte(const QStringList& argumente, const QByteArray& eingabe = {}) {
    QProcess p;
    p.start(QString::fromUtf8(KESVANO_CLI), argumente);
    p.waitForStarted();
    p.write(eingabe);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

class TestCliTool : public QObject {
    Q_OBJECT
private slots:
    void helpDocumentsEveryOption() {
        const Lauf l = starte({u"--help"_s});
        QCOMPARE(l.code, 0);
        for (const AnfrageOption& o : anfrageOptionen())
            QVERIFY2(l.aus.contains(u"--"_s + o.name), qPrintable(o.name));
        for (const QString& o : {u"--format"_s, u"--pdf"_s, u"--project"_s, u"--chart"_s, u"--width"_s,
                                 u"--height"_s, u"-o OUTPUT"_s})
            QVERIFY2(l.aus.contains(o), qPrintable(o));
        // The hazard options list their labels.
        QVERIFY(l.aus.contains(u"keine besonderen Gefährlichkeitsmerkmale"_s));
    }

    // The two kinds of their own directive as a user runs them: the compressed-air receiver and a gas
    // cylinder; a scope answer missing is named and the run fails.
    void einfacherDruckbehaelterUndOrtsbeweglich() {
        const QStringList einfach = {
            u"classify"_s, u"--kind"_s,     u"simple"_s, u"--ps"_s,           u"11"_s,  u"--volume"_s,
            u"500"_s,      u"--series"_s,   u"yes"_s,    u"--air-nitrogen"_s, u"yes"_s, u"--welded"_s,
            u"yes"_s,      u"--material"_s, u"steel"_s,  u"--shape"_s,        u"yes"_s, u"--excluded"_s,
            u"no"_s,       u"--temp-min"_s, u"-10"_s,    u"--temp-max"_s,     u"60"_s,  u"--special"_s,
            u"none"_s,     u"--format"_s,   u"json"_s};
        const Lauf l = starte(einfach);
        QCOMPARE(l.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(l.aus.toUtf8()).object();
        QCOMPARE(o.value(u"kind"_s).toString(), u"simple"_s);
        QCOMPARE(o.value(u"tabelleBetrSichV"_s).toInt(), 7);
        QCOMPARE(o.value(u"diagrammNr"_s).toInt(), 10);
        QCOMPARE(o.value(u"richtlinie2014_29"_s).toObject().value(u"verfahren"_s).toArray().size(), 2);
        QStringList ohne = einfach;
        ohne.remove(ohne.indexOf(u"--welded"_s), 2);
        const Lauf fehlt = starte(ohne);
        QVERIFY2(fehlt.code != 0, qPrintable(fehlt.aus));
        QVERIFY2(fehlt.fehler.contains(u"--welded"_s), qPrintable(fehlt.fehler));
        const Lauf flasche = starte({u"classify"_s, u"--kind"_s, u"transportable"_s, u"--state"_s, u"gas"_s,
                                     u"--betrsichv-group"_s, u"2"_s, u"--ps"_s, u"200"_s, u"--volume"_s,
                                     u"50"_s, u"--special"_s, u"none"_s, u"--format"_s, u"json"_s});
        QCOMPARE(flasche.code, 0);
        const QJsonObject f = QJsonDocument::fromJson(flasche.aus.toUtf8()).object();
        QCOMPARE(f.value(u"kind"_s).toString(), u"transportable"_s);
        QCOMPARE(f.value(u"tabelleBetrSichV"_s).toInt(), 4);
        QCOMPARE(f.value(u"diagrammNr"_s).toInt(), 0);
    }

    // Both programs answer --version alike; the window's does so without a display.
    void version_data() {
        QTest::addColumn<QString>("programm");
        QTest::newRow("kesvano-cli") << QString::fromUtf8(KESVANO_CLI);
        QTest::newRow("kesvano") << QString::fromUtf8(KESVANO_WINDOW);
    }
    void version() {
        QFETCH(QString, programm);
        QProcess p;
        QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.remove(u"DISPLAY"_s);
        umgebung.remove(u"WAYLAND_DISPLAY"_s);
        umgebung.remove(u"QT_QPA_PLATFORM"_s);
        p.setProcessEnvironment(umgebung);
        p.start(programm, {u"--version"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), u"kesvano 2.2.2\n"_s);
    }

    // Qt's own options pass; an unknown one ends the program before a window opens.
    void windowRefusesUnknownOptions() {
        QProcess p;
        p.start(QString::fromUtf8(KESVANO_WINDOW), {u"-platform"_s, u"offscreen"_s, u"--colour"_s});
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 2);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(fehler.contains(u"'--colour'"_s), qPrintable(fehler));
    }

    void classifyPrintsTheTable() {
        const Lauf l = starte({u"classify"_s, u"--kind"_s, u"vessel"_s, u"--state"_s, u"gas"_s, u"--group"_s,
                               u"1"_s, u"--betrsichv-group"_s, u"1"_s, u"--ps"_s, u"10"_s, u"--volume"_s,
                               u"50"_s, u"--special"_s, u"none"_s});
        QCOMPARE(l.code, 0);
        QVERIFY(l.aus.contains(u"Kategorie nach der DGRL"_s));
        QVERIFY(l.aus.contains(u"Druckinhaltsprodukt PS*V                  500.00 bar*ltr."_s));
    }

    // Usage errors and files that cannot be written: exit code, message, what reaches standard output
    // and which files exist afterwards. "%D" stands for a fresh folder; "%D/fehlt" does not exist.
    void errors_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QByteArray>("eingabe"); // standard input
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung"); // on standard error; empty: nothing there
        QTest::addColumn<QString>("ausgabe"); // in standard output; empty: nothing there
        QTest::addColumn<QStringList>("dateien");

        const QStringList geraet = {u"classify"_s,    u"--kind=vessel"_s,       u"--state=gas"_s,
                                    u"--group=1"_s,   u"--betrsichv-group=1"_s, u"--ps=10"_s,
                                    u"--volume=50"_s, u"--special=none"_s};
        const QByteArray register_ = "id;kind;state;group;betrsichv-group;ps;volume;special\n"
                                     "a;vessel;gas;1;1;10;50;none\n";
        const QString tabelle = u"Druckinhaltsprodukt PS*V                  500.00 bar*ltr."_s;

        QTest::newRow("missing answer")
            << QStringList{u"classify"_s, u"--kind"_s, u"vessel"_s, u"--ps=10"_s, u"--volume=5"_s}
            << QByteArray() << 2 << u"question 'physical state' is asked"_s << QString() << QStringList{};
        QTest::newRow("unknown option") << QStringList{u"classify"_s, u"--colour"_s, u"red"_s} << QByteArray()
                                        << 2 << u"unknown option --colour"_s << QString() << QStringList{};
        // Last on the line, an unknown option is still named as unknown, not as lacking a value; a
        // known one lacks its value.
        QTest::newRow("unknown last option") << geraet + QStringList{u"--nochmal"_s} << QByteArray() << 2
                                             << u"unknown option --nochmal"_s << QString() << QStringList{};
        QTest::newRow("known last option without value")
            << geraet + QStringList{u"--pdf"_s} << QByteArray() << 2 << u"--pdf needs a value"_s << QString()
            << QStringList{};
        QTest::newRow("bad number") << QStringList{u"classify"_s, u"--ps"_s, u"1e5"_s} << QByteArray() << 2
                                    << u"--ps: '1e5' is not a number the sizing field accepts"_s << QString()
                                    << QStringList{};
        QTest::newRow("sub-item not there")
            << QStringList{u"classify"_s,    u"--kind=vessel"_s,       u"--state=gas"_s,
                           u"--group=1"_s,   u"--betrsichv-group=1"_s, u"--ps=10"_s,
                           u"--volume=50"_s, u"--special=7.14"_s,      u"--sub=a"_s}
            << QByteArray() << 2
            << u"--sub a: special pressure equipment 7.14 has the sub-items c, d, e, f, g, h"_s << QString()
            << QStringList{};
        QTest::newRow("width 50") << geraet + QStringList{u"--chart"_s, u"%D/c.png"_s, u"--width"_s, u"50"_s}
                                  << QByteArray() << 2
                                  << u"--width: '50' is not a whole number from 100 to 10000"_s << QString()
                                  << QStringList{};
        // The table is printed before the files are written; the exit code says a file is missing.
        QTest::newRow("pdf into a missing folder")
            << geraet + QStringList{u"--pdf"_s, u"%D/fehlt/b.pdf"_s} << QByteArray() << 2
            << u"the PDF report was not written: %D/fehlt/b.pdf"_s << tabelle << QStringList{};
        QTest::newRow("chart into a missing folder")
            << geraet + QStringList{u"--chart"_s, u"%D/fehlt/c.png"_s} << QByteArray() << 2
            << u"the chart was not written to %D/fehlt/c.png"_s << tabelle << QStringList{};
        QTest::newRow("-o into a missing folder")
            << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"%D/fehlt/aus.csv"_s} << register_ << 2
            << u"cannot write %D/fehlt/aus.csv"_s << QString() << QStringList{};
        // The output of a run that fails as a whole is not made at all.
        QTest::newRow("-o with a column named twice")
            << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"%D/aus.csv"_s}
            << QByteArray("id,kind,Art\n1,vessel,vessel\n") << 1
            << u"line 1: column 'kind' is named twice (columns 2 and 3)"_s << QString() << QStringList{};
        QTest::newRow("-o with an empty register")
            << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"%D/aus.json"_s, u"--format"_s, u"json"_s}
            << QByteArray() << 1 << u"line 1: the register is empty"_s << QString() << QStringList{};
        QTest::newRow("jobs 0") << QStringList{u"batch"_s, u"-"_s, u"--jobs"_s, u"0"_s} << register_ << 2
                                << u"--jobs: '0' is not a number of threads from 1 to 256"_s << QString()
                                << QStringList{};
        // The output keeps the register's separator unless told otherwise.
        QTest::newRow("register from standard input") << QStringList{u"batch"_s, u"-"_s} << register_ << 0
                                                      << QString() << u"\n2;a;;3;"_s << QStringList{};
        QTest::newRow("separator comma") << QStringList{u"batch"_s, u"-"_s, u"--separator"_s, u"comma"_s}
                                         << register_ << 0 << QString() << u"\n2,a,,3,"_s << QStringList{};
        QTest::newRow("separator tab")
            << QStringList{u"batch"_s, u"-"_s, u"--separator"_s, u"tab"_s} << register_ << 2
            << u"--separator: 'tab' is not one of comma, semicolon"_s << QString() << QStringList{};
        QTest::newRow("bom maybe") << QStringList{u"batch"_s, u"-"_s, u"--bom"_s, u"maybe"_s} << register_
                                   << 2 << u"--bom: 'maybe' is not one of yes, no"_s << QString()
                                   << QStringList{};
        QTest::newRow("format ods") << QStringList{u"batch"_s, u"-"_s, u"--format"_s, u"ods"_s} << register_
                                    << 2 << u"--format: 'ods' is not one of csv, json, xlsx"_s << QString()
                                    << QStringList{};
        // A workbook is written whole or not at all; the extension chooses it.
        QTest::newRow("workbook into a file")
            << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"%D/aus.xlsx"_s} << register_ << 0 << QString()
            << QString() << QStringList{u"aus.xlsx"_s};
        QTest::newRow("workbook into a missing folder")
            << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"%D/fehlt/aus.xlsx"_s} << register_ << 2
            << u"cannot write %D/fehlt/aus.xlsx"_s << QString() << QStringList{};
        QTest::newRow("register from standard input into a file")
            << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"%D/aus.csv"_s} << register_ << 0 << QString()
            << QString() << QStringList{u"aus.csv"_s};
        // Usage errors of the examination plan.
        QTest::newRow("not a month") << geraet + QStringList{u"--due-plant"_s, u"2031/03"_s} << QByteArray()
                                     << 2 << u"--due-plant: '2031/03' is not a month (accepted: YYYY-MM"_s
                                     << QString() << QStringList{};
        QTest::newRow("heated not said")
            << geraet + QStringList{u"--commissioned=2030-01"_s} << QByteArray() << 2
            << u"required only for heated ones (remark 'nur beheizte Druckgeräte'): "
               u"give --heated yes|no"_s
            << QString() << QStringList{};
        QTest::newRow("interval too long")
            << geraet + QStringList{u"--due-plant=2030-01"_s, u"--interval-plant=240"_s} << QByteArray() << 2
            << u"--interval-plant: 240 months is longer than the maximum of 120 months"_s << QString()
            << QStringList{};
        QTest::newRow("as-of not a month")
            << geraet + QStringList{u"--as-of=now"_s} << QByteArray() << 2
            << u"--as-of: 'now' is not a month"_s << QString() << QStringList{};
        QTest::newRow("soon negative")
            << geraet + QStringList{u"--soon=-1"_s} << QByteArray() << 2
            << u"--soon: '-1' is not a number of months from 0 to 1200"_s << QString() << QStringList{};
    }
    void errors() {
        QFETCH(QStringList, argumente);
        QFETCH(QByteArray, eingabe);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        QFETCH(QString, ausgabe);
        QFETCH(QStringList, dateien);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto ersetze = [&](QString t) { return t.replace(u"%D"_s, dir.path()); };
        for (QString& a : argumente)
            a = ersetze(a);

        const Lauf l = starte(argumente, eingabe);
        QCOMPARE(l.code, code);
        if (meldung.isEmpty())
            QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
        else
            QVERIFY2(l.fehler.contains(ersetze(meldung)), qPrintable(l.fehler));
        if (ausgabe.isEmpty())
            QVERIFY2(l.aus.isEmpty(), qPrintable(l.aus));
        else
            QVERIFY2(l.aus.contains(ausgabe), qPrintable(l.aus));
        // Nothing else is written: no folder made, no partial or temporary file left behind.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), dateien);
    }

    void batchWritesGoodLinesAndFails() {
        QTemporaryDir dir;
        const QString ein = dir.filePath(u"r.csv"_s);
        const QString aus = dir.filePath(u"out.csv"_s);
        QFile f(ein);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id;kind;state;group;betrsichv-group;ps;volume;special\n"
                "a;vessel;gas;1;1;10;50;none\n"
                "b;vessel;gas;1;1;10;;none\n");
        f.close();
        const Lauf l = starte({u"batch"_s, ein, u"-o"_s, aus});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(u"line 3: the sizing screen asks for V"_s), qPrintable(l.fehler));
        QFile out(aus);
        QVERIFY(out.open(QIODevice::ReadOnly));
        const QString inhalt = QString::fromUtf8(out.readAll());
        QVERIFY(inhalt.contains(u"\n2;a;;3;"_s));
        QVERIFY(inhalt.contains(u"\n3;b;the sizing screen asks for V"_s));
    }

    // A register with plants from standard input: the output and the report, plant by plant; the
    // messages on the plants once, on standard error.
    void batchPlantsFromStandardInputWithReport() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"bericht.pdf"_s);
        const QByteArray eingabe =
            "id,Anlage,kind,state,group,betrsichv-group,ps,volume,unstable,special,due-plant,"
            "done-plant\n"
            "B-1,A-1,vessel,gas,1,1,10,10,no,none,2026-05,2026-05\n"
            "B-2,A-1,vessel,gas,1,1,10,50,no,none,2025-05,2025-05\n";
        const Lauf l = starte({u"batch"_s, u"-"_s, u"--as-of"_s, u"2027-01"_s, u"--pdf"_s, pdf}, eingabe);
        QCOMPARE(l.code, 0);
        QCOMPARE(l.fehler,
                 u"-: plant 'A-1': the plant examination dates ('due-plant', 'done-plant') of line 3 "
                 u"differ from line 2's; the earliest next due month 2035-05 is used until they agree\n"_s);
        QVERIFY(l.aus.startsWith(u"line,id,error,"_s));
        QVERIFY(l.aus.contains(u",A-1,2,1,120,2035-05,ok,"_s));
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().startsWith("%PDF"));
    }

    // record --plant: the plant examination on every line of the plant, in the column's form; an
    // unknown plant exits with 2 and leaves the file as it was.
    void recordPlant() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(u"anlagen.csv"_s);
        const QByteArray vorher =
            "id;Anlage;kind;state;group;betrsichv-group;unstable;ps;volume;special;due-plant;"
            "done-plant\n"
            "K-1;KA-1;vessel;gas;1;1;no;16;10;none;12/2016;12/2016\n"
            "D-1;DL-1;vessel;gas;2;2;;11;500;none;04/2024;03/2024\n"
            "K-2;KA-1;vessel;gas;1;1;no;16;50;none;12/2016;12/2016\n";
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(vorher);
        f.close();
        Lauf l = starte({u"record"_s, pfad, u"--plant"_s, u"KA-9"_s, u"--done"_s, u"11/2026"_s});
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(u"no line has the plant 'KA-9'"_s), qPrintable(l.fehler));
        l = starte({u"record"_s, pfad, u"--plant"_s, u"KA-1"_s, u"--done"_s, u"11/2026"_s});
        QCOMPARE(l.code, 0);
        QVERIFY2(l.aus.startsWith(u"plant KA-1: plant examination performed 2026-11: recorded on 2 lines"_s),
                 qPrintable(l.aus));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray nachher = vorher;
        nachher
            .replace("KA-1;vessel;gas;1;1;no;16;10;none;12/2016;12/2016",
                     "KA-1;vessel;gas;1;1;no;16;10;none;12/2026;11/2026")
            .replace("KA-1;vessel;gas;1;1;no;16;50;none;12/2016;12/2016",
                     "KA-1;vessel;gas;1;1;no;16;50;none;12/2026;11/2026");
        QCOMPARE(f.readAll(), nachher);
        QCOMPARE(starte({u"record"_s, pfad, u"--plant"_s, u"KA-1"_s, u"--id"_s, u"K-1"_s, u"--done"_s,
                         u"11/2026"_s})
                     .code,
                 2);
    }

    // record changes the register in place: the line's two cells, nothing else; a request it cannot
    // carry out exits with 2 and leaves the file as it was.
    void recordInPlace_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("recorded") << QStringList{u"--id"_s,     u"B-7"_s,    u"--exam"_s,
                                                 u"internal"_s, u"--done"_s, u"11.2026"_s}
                                  << 0 << u"next due 2029-09"_s;
        QTest::newRow("unknown id") << QStringList{u"--id"_s,     u"B-8"_s,    u"--exam"_s,
                                                   u"internal"_s, u"--done"_s, u"2026-11"_s}
                                    << 2 << u"no line has the id 'B-8'"_s;
        QTest::newRow("unknown kind")
            << QStringList{u"--id"_s, u"B-7"_s, u"--exam=inner"_s, u"--done"_s, u"2026-11"_s} << 2
            << u"--exam: 'inner' is not one of"_s;
        QTest::newRow("kind the item has not")
            << QStringList{u"--id"_s, u"B-7"_s, u"--exam"_s, u"external"_s, u"--done"_s, u"2026-11"_s} << 2
            << u"no recurring external examination"_s;
        QTest::newRow("bad month") << QStringList{u"--id"_s,   u"B-7"_s,     u"--exam"_s, u"internal"_s,
                                                  u"--done"_s, u"2026-11"_s, u"--due"_s,  u"13/2026"_s}
                                   << 2 << u"--due: '13/2026' is not a month"_s;
        QTest::newRow("no id") << QStringList{u"--exam"_s, u"internal"_s, u"--done"_s, u"2026-11"_s} << 2
                               << u"record needs --id"_s;
    }
    void recordInPlace() {
        QFETCH(QStringList, argumente);
        QFETCH(int, code);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        const QString pfad = dir.filePath(u"register.csv"_s);
        // Internal examination every 36 months, due 09/2026, performed in the grace months.
        const QByteArray vorher = "id;kind;state;group;betrsichv-group;ps;volume;special;heated;due-internal;"
                                  "interval-internal\r\n"
                                  "\"B-7\";vessel;gas;1;1;\"16,0\";50;none;no;09.2026;36\r\n"
                                  "B-9;vessel;gas;1;1;16;50;none;no;;\r\n";
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(vorher);
        f.close();
        const Lauf l = starte(QStringList{u"record"_s, pfad} + argumente);
        QCOMPARE(l.code, code);
        QVERIFY2((code == 0 ? l.aus : l.fehler).contains(meldung), qPrintable(l.aus + l.fehler));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray nachher = f.readAll();
        if (code != 0) {
            QCOMPARE(nachher, vorher);
            return;
        }
        QCOMPARE(nachher,
                 QByteArray("id;kind;state;group;betrsichv-group;ps;volume;special;heated;due-internal;"
                            "interval-internal;done-internal\r\n"
                            "\"B-7\";vessel;gas;1;1;\"16,0\";50;none;no;09.2026;36;11.2026\r\n"
                            "B-9;vessel;gas;1;1;16;50;none;no;;\r\n"));
    }

    // The operator's own columns: batch classifies as without them, names them once on standard
    // error, however many lines, and writes them after the id, or not with --keep-columns no; record
    // names them once too and keeps them byte for byte.
    void eigeneSpalten() {
        QTemporaryDir dir;
        const QString ein = dir.filePath(u"r.csv"_s);
        QFile f(ein);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id,kind,state,group,betrsichv-group,ps,volume,special,Standort,Hersteller\n"
                "B-1,vessel,gas,2,2,10,500,none,Halle 1,ACME\n"
                "B-2,vessel,gas,2,2,16,500,none,\"Halle 2, Tor 3\",\n");
        f.close();
        const QString gemeldet =
            ein + u": columns Kesvano does not use, kept as they are: 'Standort', 'Hersteller'\n"_s;
        const Lauf mit = starte({u"batch"_s, ein});
        QCOMPARE(mit.code, 0);
        QCOMPARE(mit.fehler, gemeldet);
        const CsvDatei aus = leseCsv(mit.aus.toUtf8());
        QCOMPARE(aus.datensaetze.size(), 3);
        QCOMPARE(
            aus.datensaetze.at(0).felder.mid(0, 6),
            (QStringList{u"line"_s, u"id"_s, u"Standort"_s, u"Hersteller"_s, u"error"_s, u"kategorie"_s}));
        QCOMPARE(aus.datensaetze.at(1).felder.mid(0, 6),
                 (QStringList{u"2"_s, u"B-1"_s, u"Halle 1"_s, u"ACME"_s, QString(), u"4"_s}));
        QCOMPARE(aus.datensaetze.at(2).felder.mid(0, 6),
                 (QStringList{u"3"_s, u"B-2"_s, u"Halle 2, Tor 3"_s, QString(), QString(), u"4"_s}));
        const Lauf ohne = starte({u"batch"_s, ein, u"--keep-columns"_s, u"no"_s, u"--format"_s, u"json"_s});
        QCOMPARE(ohne.code, 0);
        QCOMPARE(ohne.fehler, gemeldet);
        QVERIFY(ohne.aus.startsWith(u"[{\"line\":2,\"id\":\"B-1\",\"kategorie\":4,"_s));
        const Lauf json = starte({u"batch"_s, ein, u"--format=json"_s});
        QVERIFY2(json.aus.startsWith(u"[{\"line\":2,\"id\":\"B-1\",\"eigeneSpalten\":{\"Standort\":\"Halle "
                                     u"1\",\"Hersteller\":\"ACME\"},"
                                     u"\"kategorie\":4,"_s),
                 qPrintable(json.aus));
        const Lauf falsch = starte({u"batch"_s, ein, u"--keep-columns"_s, u"maybe"_s});
        QCOMPARE(falsch.code, 2);
        QVERIFY(falsch.fehler.contains(u"--keep-columns: 'maybe' is not one of yes, no"_s));

        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id,kind,state,group,betrsichv-group,ps,volume,special,Standort,heated,due-external\n"
                "B-1,vessel,gas,2,2,10,500,none,Halle 1,yes,2026-12\n");
        f.close();
        const Lauf erfasst = starte(
            {u"record"_s, ein, u"--id"_s, u"B-1"_s, u"--exam"_s, u"external"_s, u"--done"_s, u"2026-11"_s});
        QCOMPARE(erfasst.code, 0);
        QCOMPARE(erfasst.fehler, ein + u": columns Kesvano does not use, kept as they are: 'Standort'\n"_s);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(),
                 QByteArray("id,kind,state,group,betrsichv-group,ps,volume,special,Standort,heated,"
                            "due-external,done-external\n"
                            "B-1,vessel,gas,2,2,10,500,none,Halle 1,yes,2026-12,2026-11\n"));
    }

    // A register with an own column: a mistyped column is reported with the one it most likely is, and
    // stops the lines; an option mistyped on the command line likewise.
    void aehnlicheNamen() {
        const Lauf l =
            starte({u"batch"_s, u"-"_s}, "id,kind,state,group,betrsichv-group,ps,volumen,special,Standort\n"
                                         "B-1,vessel,gas,2,2,10,500,none,Halle 1\n"
                                         "B-2,vessel,gas,2,2,10,500,none,Halle 2\n");
        QCOMPARE(l.code, 0);
        QCOMPARE(l.fehler, u"-: columns Kesvano does not use, kept as they are: 'Standort'\n"_s);
        const Lauf tippfehler =
            starte({u"batch"_s, u"-"_s}, "id,kind,state,group,betrsichv-group,ps,volumn,special,Standort\n"
                                         "B-1,vessel,gas,2,2,10,500,none,Halle 1\n"
                                         "B-2,vessel,gas,2,2,10,500,none,Halle 2\n");
        QCOMPARE(tippfehler.code, 1);
        QCOMPARE(
            tippfehler.fehler,
            u"-: line 2: the register has no column 'volume' (reported once for every line that needs it): "
            u"column 'volumn' is not one of Kesvano's: did you mean 'volume'?\n"
            u"-: columns Kesvano does not use, kept as they are: 'Standort'\n"_s);
        const Lauf option = starte({u"classify"_s, u"--kind=vessel"_s, u"--volumn=5"_s});
        QCOMPARE(option.code, 2);
        QVERIFY2(option.fehler.contains(u"unknown option --volumn: did you mean --volume?"_s),
                 qPrintable(option.fehler));
    }

    // A register kept as a workbook: read, classified and written as a workbook; a file named .xlsx
    // that is none is refused before anything is read from it.
    void workbookRegister() {
        QTemporaryDir dir;
        const QString ein = dir.filePath(u"r.xlsx"_s);
        const QString aus = dir.filePath(u"out.xlsx"_s);
        lxw_workbook* wb = workbook_new(QFile::encodeName(ein).constData());
        lxw_worksheet* ws = workbook_add_worksheet(wb, "Anlagen");
        const char* kopf[] = {"id", "kind", "state", "group", "betrsichv-group", "ps", "volume", "special"};
        for (lxw_col_t c = 0; c < 8; ++c)
            worksheet_write_string(ws, 0, c, kopf[c], nullptr);
        for (lxw_row_t r : {1, 2}) {
            worksheet_write_string(ws, r, 0, r == 1 ? "a" : "b", nullptr);
            worksheet_write_string(ws, r, 1, "vessel", nullptr);
            worksheet_write_string(ws, r, 2, "gas", nullptr);
            worksheet_write_number(ws, r, 3, 1, nullptr);
            worksheet_write_number(ws, r, 4, 1, nullptr);
            worksheet_write_number(ws, r, 5, r == 1 ? 10 : 10.125, nullptr);
            worksheet_write_number(ws, r, 6, 50, nullptr);
            worksheet_write_string(ws, r, 7, "none", nullptr);
        }
        QCOMPARE(workbook_close(wb), LXW_NO_ERROR);

        Lauf l = starte({u"batch"_s, ein, u"-o"_s, aus});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(u"r.xlsx: line 3: Anlagen!F3: column 'ps': '10.125' is not a number"_s),
                 qPrintable(l.fehler));
        QFile out(aus);
        QVERIFY(out.open(QIODevice::ReadOnly));
        QVERIFY(out.readAll().startsWith("PK\x03\x04"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({u"out.xlsx"_s, u"r.xlsx"_s}));

        l = starte({u"batch"_s, ein, u"--format"_s, u"csv"_s});
        QVERIFY2(l.aus.contains(u"\n2,a,,3,"_s), qPrintable(l.aus));

        const QString falsch = dir.filePath(u"falsch.xlsx"_s);
        QFile f(falsch);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id,kind\na,vessel\n");
        f.close();
        l = starte({u"batch"_s, falsch});
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(u"falsch.xlsx: the file is not an .xlsx workbook"_s),
                 qPrintable(l.fehler));
        QVERIFY(l.aus.isEmpty());
    }

    void outputNamesWindowsRefuses_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("meldung");
        const QStringList geraet{u"classify"_s,    u"--kind=vessel"_s,       u"--state=gas"_s,
                                 u"--group=1"_s,   u"--betrsichv-group=1"_s, u"--ps=10"_s,
                                 u"--volume=50"_s, u"--special=none"_s};
        QTest::newRow("report named CON") << geraet + QStringList{u"--pdf"_s, u"CON.pdf"_s}
                                          << u"--pdf 'CON.pdf': The file name is reserved for a device"_s;
        QTest::newRow("chart with trailing dot")
            << geraet + QStringList{u"--chart"_s, u"chart.png."_s}
            << u"--chart 'chart.png.': The file name must not end with a dot or a blank"_s;
        QTest::newRow("batch output aux") << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"sub/Aux.csv"_s}
                                          << u"-o 'sub/Aux.csv': The file name is reserved for a device"_s;
        QTest::newRow("calendar named nul") << geraet + QStringList{u"--ics"_s, u"nul.ics"_s}
                                            << u"--ics 'nul.ics': The file name is reserved for a device"_s;
        QTest::newRow("batch calendar with trailing blank")
            << QStringList{u"batch"_s, u"-"_s, u"--ics"_s, u"plan.ics "_s}
            << u"--ics 'plan.ics ': The file name must not end with a dot or a blank"_s;
        QTest::newRow("batch output colon") << QStringList{u"batch"_s, u"-"_s, u"-o"_s, u"a:b.csv"_s}
                                            << u"-o 'a:b.csv': The file name must not contain"_s;
    }
    // Refused before anything is computed or written, on Linux as on Windows.
    void outputNamesWindowsRefuses() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, meldung);
        QTemporaryDir dir;
        QProcess p;
        p.setWorkingDirectory(dir.path());
        p.start(QString::fromUtf8(KESVANO_CLI), argumente);
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
        const QString fehler = QString::fromUtf8(p.readAllStandardError());
        QVERIFY2(fehler.contains(meldung), qPrintable(fehler));
        QVERIFY(p.readAllStandardOutput().isEmpty());
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    // One equipment planned through classify and through a register line: the same plan and the
    // same calendar (apart from the time stamp of the run).
    void samePlanThroughClassifyAndBatch() {
        QTemporaryDir dir;
        const QString register_ = dir.filePath(u"r.csv"_s);
        QFile f(register_);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id;kind;state;group;betrsichv-group;ps;volume;special;commissioned;heated;due-external;"
                "done-external;interval-internal;out-of-service\n"
                "B-7;vessel;gas;1;1;10;50;none;05/2026;yes;2028-05;2028-04;48;no\n");
        f.close();
        const QStringList optionen = {u"--id=B-7"_s,
                                      u"--kind=vessel"_s,
                                      u"--state=gas"_s,
                                      u"--group=1"_s,
                                      u"--betrsichv-group=1"_s,
                                      u"--ps=10"_s,
                                      u"--volume=50"_s,
                                      u"--special=none"_s,
                                      u"--commissioned=05/2026"_s,
                                      u"--heated=yes"_s,
                                      u"--due-external=2028-05"_s,
                                      u"--done-external=2028-04"_s,
                                      u"--interval-internal=48"_s,
                                      u"--out-of-service=no"_s,
                                      u"--as-of=2030-03"_s};
        const QString icsA = dir.filePath(u"a.ics"_s);
        const QString icsB = dir.filePath(u"b.ics"_s);
        const QString icsC = dir.filePath(u"c.ics"_s);
        const Lauf a = starte(QStringList{u"classify"_s, u"--format=json"_s, u"--ics"_s, icsA} + optionen);
        QCOMPARE(a.code, 0);
        const Lauf b = starte(
            {u"batch"_s, register_, u"--format"_s, u"json"_s, u"--as-of"_s, u"2030-03"_s, u"--ics"_s, icsB});
        QVERIFY2(b.code == 0, qPrintable(b.fehler));
        const QJsonArray planA =
            QJsonDocument::fromJson(a.aus.toUtf8()).object().value(u"pruefplan"_s).toArray();
        const QJsonArray planB =
            QJsonDocument::fromJson(b.aus.toUtf8()).array().at(0).toObject().value(u"pruefplan"_s).toArray();
        QCOMPARE(planA.size(), 4);
        QCOMPARE(planA.at(1).toObject().value(u"naechsteFaelligkeit"_s).toString(), u"2038-05"_s);
        QCOMPARE(planA.at(2).toObject().value(u"intervallMonate"_s).toInt(), 48);
        QCOMPARE(planB, planA);

        const auto ohneStempel = [](const QString& pfad) {
            QFile d(pfad);
            if (!d.open(QIODevice::ReadOnly))
                return QByteArrayList();
            QByteArrayList zeilen = d.readAll().split('\n');
            zeilen.removeIf([](const QByteArray& z) { return z.startsWith("DTSTAMP:"); });
            return zeilen;
        };
        const QByteArrayList kalenderA = ohneStempel(icsA);
        QCOMPARE(kalenderA.count("BEGIN:VEVENT\r"), 4);
        QCOMPARE(ohneStempel(icsB), kalenderA);
        // A second run writes the same events with the same UIDs.
        QCOMPARE(starte(QStringList{u"classify"_s, u"--ics"_s, icsC, u"--remind-days=30"_s} + optionen).code,
                 0);
        QCOMPARE(ohneStempel(icsC), kalenderA);
    }

    void batchReportsBadDatesByLine() {
        QTemporaryDir dir;
        const QString ein = dir.filePath(u"r.csv"_s);
        QFile f(ein);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id,kind,state,group,betrsichv-group,ps,volume,special,heated,due-plant\n"
                "a,vessel,gas,1,1,10,50,none,no,2031-04\n"
                "b,vessel,gas,1,1,10,50,none,no,April 2031\n");
        f.close();
        const QString ics = dir.filePath(u"plan.ics"_s);
        const Lauf l = starte({u"batch"_s, ein, u"--ics"_s, ics, u"--as-of=2031-01"_s});
        QCOMPARE(l.code, 1);
        QVERIFY2(l.fehler.contains(u"line 3: column 'due-plant': 'April 2031' is not a month"_s),
                 qPrintable(l.fehler));
        QVERIFY(l.aus.contains(u",2031-04,bald,"_s));
        QFile kalender(ics);
        QVERIFY(kalender.open(QIODevice::ReadOnly));
        QCOMPARE(kalender.readAll().count("BEGIN:VEVENT"), 1);
    }

    void reportAndChart() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"bericht.pdf"_s);
        const QString png = dir.filePath(u"chart.png"_s);
        const Lauf l = starte({u"classify"_s, u"--kind=piping"_s, u"--state=gas"_s, u"--group=2"_s,
                               u"--gas-hazard=3"_s, u"--ps=16"_s, u"--dn=250"_s, u"--above-350=no"_s,
                               u"--format=json"_s, u"--pdf"_s, pdf, u"--project"_s, u"Halle 2"_s,
                               u"--chart"_s, png, u"--width"_s, u"800"_s, u"--height"_s, u"900"_s});
        QCOMPARE(l.code, 0);
        QVERIFY(l.aus.startsWith(u"{\"kategorie\":2,\"diagrammNr\":7,"_s));
        QFile bericht(pdf);
        QVERIFY(bericht.open(QIODevice::ReadOnly));
        QVERIFY(bericht.readAll().startsWith("%PDF-"));
        const QImage bild(png);
        QVERIFY(!bild.isNull());
        QCOMPARE(bild.width(), 800);
    }

    // A project name too long for one line stands whole on the report's first page, a word without
    // blanks broken where it must be.
    void reportKeepsALongProjectName_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("one long word") << u"Sehr-langer-Projektname-ohne-jede-Leerstelle-der-nicht-in-eine-"
                                          u"Zeile-passt-Anlage-Nord-Werk-Zwei"_s;
        QTest::newRow("long with blanks") << u"Ein sehr langer Projektname mit Leerstellen der ganz sicher "
                                             u"nicht in eine einzige Zeile des Kopfes passt und umbricht"_s;
    }
    void reportKeepsALongProjectName() {
        QFETCH(QString, name);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(u"bericht.pdf"_s);
        const Lauf l = starte({u"classify"_s, u"--kind=vessel"_s, u"--state=gas"_s, u"--group=1"_s,
                               u"--betrsichv-group=1"_s, u"--ps=10"_s, u"--volume=150"_s, u"--special=none"_s,
                               u"--pdf"_s, pdf, u"--project"_s, name});
        QCOMPARE(l.code, 0);
        QProcess p;
        p.start(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"-f"_s, u"1"_s, u"-l"_s, u"1"_s, pdf, u"-"_s});
        QVERIFY(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        // After the subtitle (the running header above it holds the name too).
        const qsizetype von =
            text.indexOf(u"Projektname"_s, text.indexOf(u"Betriebssicherheitsverordnung"_s));
        const qsizetype bis = text.indexOf(u"Dateiname"_s, von);
        QVERIFY2(von >= 0 && bis > von, qPrintable(text));
        static const QRegularExpression leer(u"\\s+"_s);
        QCOMPARE(text.mid(von + 11, bis - von - 11).remove(leer), QString(name).remove(leer));
        // The running header names its beginning on one line, shortened.
        QVERIFY2(text.contains(u"Projekt: "_s + name.left(30)), qPrintable(text));
    }

    // The volume from the dimensions: the sum of exact parts, and bad dimensions named.
    void volumen() {
        const Lauf l = starte({u"volume"_s, u"--diameter"_s, u"1000"_s, u"--length"_s, u"2000"_s,
                               u"--heads"_s, u"kloepper"_s, u"--format"_s, u"json"_s});
        QCOMPARE(l.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(l.aus.toUtf8()).object();
        // π/4 · 10² · 20 dm³ = 1570.796 l plus two Klöpper heads of 98.966 l, rounded up.
        QCOMPARE(o.value(u"volume"_s).toDouble(), 1768.73);
        QCOMPARE(o.value(u"parts"_s).toArray().size(), 3);
    }
    void volumenFehler_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("feld");
        QTest::newRow("diameter 0") << QStringList{u"--diameter"_s, u"0"_s,       u"--length"_s,
                                                   u"10"_s,         u"--heads"_s, u"flat"_s}
                                    << u"--diameter"_s;
        QTest::newRow("diameter text")
            << QStringList{u"--diameter"_s, u"wide"_s, u"--length"_s, u"10"_s, u"--heads"_s, u"flat"_s}
            << u"--diameter"_s;
        QTest::newRow("length negative")
            << QStringList{u"--diameter"_s, u"100"_s, u"--length=-5"_s, u"--heads"_s, u"flat"_s}
            << u"--length"_s;
        QTest::newRow("outlet not smaller")
            << QStringList{u"--diameter"_s, u"100"_s,     u"--length"_s,
                           u"10"_s,         u"--heads"_s, u"flat,cone:30:100"_s}
            << u"outlet"_s;
        QTest::newRow("unknown head")
            << QStringList{u"--diameter"_s, u"100"_s, u"--length"_s, u"10"_s, u"--heads"_s, u"dished"_s}
            << u"--heads"_s;
        QTest::newRow("heads missing")
            << QStringList{u"--diameter"_s, u"100"_s, u"--length"_s, u"10"_s} << u"--heads"_s;
    }
    void volumenFehler() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, feld);
        const Lauf l = starte(QStringList{u"volume"_s} + argumente);
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(feld), qPrintable(l.fehler));
        QVERIFY(l.aus.isEmpty());
    }

    void fluid() {
        const Lauf l = starte({u"fluid"_s, u"R290"_s, u"--ts"_s, u"50"_s, u"--format"_s, u"json"_s});
        QCOMPARE(l.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(l.aus.toUtf8()).object();
        QCOMPARE(o.value(u"id"_s).toString(), u"propan"_s);
        QCOMPARE(o.value(u"cas"_s).toString(), u"74-98-6"_s);
        QCOMPARE(o.value(u"state"_s).toString(), u"gas"_s);
        QCOMPARE(o.value(u"group"_s).toInt(), 1);
        QCOMPARE(o.value(u"betrsichvGroup"_s).toInt(), 1);
        QCOMPARE(o.value(u"unstable"_s).toBool(true), false);
        QVERIFY(o.value(u"hStatements"_s).toArray().contains(u"H220"_s));
        QVERIFY(!o.value(u"reasons"_s).toArray().isEmpty());

        const Lauf mehrere = starte({u"fluid"_s, u"glycol"_s, u"--format"_s, u"json"_s});
        QCOMPARE(mehrere.code, 2);
        QCOMPARE(
            QJsonDocument::fromJson(mehrere.aus.toUtf8()).object().value(u"candidates"_s).toArray().size(),
            4);
        const Lauf keiner = starte({u"fluid"_s, u"unobtainium"_s});
        QCOMPARE(keiner.code, 2);
        QVERIFY(keiner.fehler.contains(u"unobtainium"_s));
        QCOMPARE(starte({u"fluid"_s, u"R290"_s, u"--ts"_s, u"hot"_s}).code, 2);
    }

    // A register line names the fluid and TS; the answers come from the list.
    void classifyMitFluid() {
        const Lauf l = starte({u"classify"_s, u"--kind"_s, u"vessel"_s, u"--fluid"_s, u"propane"_s, u"--ts"_s,
                               u"50"_s, u"--ps"_s, u"10"_s, u"--volume"_s, u"50"_s, u"--special"_s, u"none"_s,
                               u"--group"_s, u"2"_s, u"--lang"_s, u"en"_s});
        QCOMPARE(l.code, 0);
        QVERIFY2(l.aus.contains(u"--group 2 given; the fluid list gives 1: H220"_s), qPrintable(l.aus));
    }
    // A safety valve made for a category II vessel takes its category (Annex II point 2 of
    // 2014/68/EU); without that, category IV.
    void classifySicherheitsventil() {
        Lauf l = starte({u"classify"_s, u"--kind"_s, u"safety-accessory"_s, u"--protected-category"_s, u"2"_s,
                         u"--format"_s, u"json"_s});
        QCOMPARE(l.code, 0);
        const QJsonObject o = QJsonDocument::fromJson(l.aus.toUtf8()).object();
        QCOMPARE(o.value(u"kategorie"_s).toInt(), 2);
        QCOMPARE(o.value(u"ausruestung"_s).toObject().value(u"entscheidend"_s).toString(),
                 u"protected-equipment"_s);
        l = starte({u"classify"_s, u"--kind"_s, u"safety-accessory"_s, u"--lang"_s, u"en"_s});
        QCOMPARE(l.code, 0);
        QVERIFY2(l.aus.contains(u"category IV (Annex II point 2, first sentence)"_s), qPrintable(l.aus));
        // No table of Annex II, no chart: refused, nothing written.
        QTemporaryDir dir;
        const QString bild = dir.filePath(u"sv.png"_s);
        l = starte({u"classify"_s, u"--kind"_s, u"safety-accessory"_s, u"--chart"_s, bild});
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(u"a safety accessory is classified without a table"_s),
                 qPrintable(l.fehler));
        QVERIFY(!QFile::exists(bild));
        l = starte({u"classify"_s, u"--kind"_s, u"safety-accessory"_s, u"--protected-category"_s, u"0"_s});
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(u"--protected-category: '0' is not one of 1, 2, 3, 4"_s),
                 qPrintable(l.fehler));
    }

    // assembly: the categories of Article 14(6), exit 1 for an assembly not assessed, 2 for a name
    // no line gives.
    void assembly() {
        QTemporaryDir dir;
        const QString ein = dir.filePath(u"r.csv"_s);
        QFile f(ein);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "id;kind;state;group;betrsichv-group;gas-hazard;unstable;ps;volume;dn;special;assembly;protects\n"
            "B-1;vessel;gas;1;1;;no;10;80;;none;V1;\n"
            "R-1;piping;gas;1;1;0;no;10;;50;none;V1;\n"
            "SV-1;safety-accessory;;;;;;;;;;V1;B-1\n"
            "R-2;piping;gas;1;1;;no;10;;50;none;V2;\n");
        f.close();
        Lauf l = starte({u"assembly"_s, ein, u"--assembly"_s, u"V1"_s, u"--lang"_s, u"en"_s});
        QCOMPARE(l.code, 0);
        QVERIFY2(l.aus.contains(u"integration (point (b)):  category III (decided by B-1)"_s),
                 qPrintable(l.aus));
        QVERIFY(l.aus.contains(u"protection (point (c)):   category III (decided by B-1)"_s));
        l = starte({u"assembly"_s, ein, u"--format"_s, u"json"_s});
        QCOMPARE(l.code, 1);
        const QJsonArray a = QJsonDocument::fromJson(l.aus.toUtf8()).array();
        QCOMPARE(a.size(), 2);
        QCOMPARE(a.at(0).toObject().value(u"integration"_s).toObject().value(u"kategorie"_s).toInt(), 3);
        QCOMPARE(a.at(1).toObject().value(u"bewertet"_s).toBool(), false);
        l = starte({u"assembly"_s, ein, u"--assembly"_s, u"V3"_s});
        QCOMPARE(l.code, 2);
        QVERIFY2(l.fehler.contains(u"no line names the assembly 'V3' (the register has: V1, V2)"_s),
                 qPrintable(l.fehler));
    }
};

QTEST_GUILESS_MAIN(TestCliTool)
#include "tst_cli_tool.moc"
