#include <QTest>

#include "cli/baugruppe_aufruf.h"
#include "register/baugruppen_register.h"
#include "register/csv.h"
#include "register/register_ausgabe.h"

using namespace Qt::StringLiterals;

// The assemblies of a register (column assembly, German header Baugruppe): a category III vessel
// (Table 1, PS·V 800 bar·L above 200 and at most 1000), a category I piping (Table 6, DN 50 with
// PS·DN 500 bar·mm) and a safety valve (category IV by Annex II point 2 of 2014/68/EU) protecting
// the vessel. By Article 14(6)(b) the integration takes the highest category of the items other
// than safety accessories, III; by (c) the protection the highest of the protected items, III.
namespace {
const QByteArray kopf =
    "id;kind;state;group;betrsichv-group;gas-hazard;unstable;ps;volume;dn;special;Baugruppe;"
    "protects\n";
const QByteArray verdichter = "B-1;vessel;gas;1;1;;no;10;80;;none;Verdichter 1;\n"
                              "R-1;piping;gas;1;1;0;no;10;;50;none;Verdichter 1;\n"
                              "SV-1;safety-accessory;;;;;;;;;;Verdichter 1;B-1\n";

Pruefplan::Lauf lauf() {
    Pruefplan::Lauf l;
    l.stichtag = *Pruefplan::leseMonat(u"2027-01");
    return l;
}
} // namespace

class TestBaugruppenRegister : public QObject {
    Q_OBJECT
private slots:
    void gruppiertNachSpalte() {
        const BaugruppenRegister::Ergebnis e = BaugruppenRegister::lesen(
            kopf + verdichter + "B-9;vessel;gas;1;1;;no;10;80;;none;;\n", 1, lauf());
        QVERIFY(e.kopfGelesen);
        QVERIFY(e.mitSpalte);
        QCOMPARE(e.sammlung.gruppen().size(), 1);
        const BaugruppenRegister::Gruppe* g = e.sammlung.gruppe(u" Verdichter 1 "_s);
        QVERIFY(g);
        QVERIFY(g->vollstaendig());
        QCOMPARE(g->zeilen, (QList<int>{2, 3, 4}));
        const Baugruppe::Bewertung& b = g->bewertung;
        QCOMPARE(b.posten.size(), 3);
        QCOMPARE(b.posten.at(0).kategorie, qint64(3));
        QCOMPARE(b.posten.at(1).kategorie, qint64(1));
        QCOMPARE(b.posten.at(2).kategorie, qint64(4));
        QVERIFY(b.posten.at(2).sicherheit);
        QCOMPARE(b.integration.kategorie, qint64(3)); // not IV: the safety valve does not count
        QCOMPARE(b.posten.at(b.integration.posten).name, u"B-1"_s);
        QCOMPARE(b.schutz.kategorie, qint64(3));
        QCOMPARE(b.posten.at(b.schutz.posten).name, u"B-1"_s);
        QVERIFY(!e.sammlung.gruppe(u"B-9"_s));
    }

    // A line of the assembly that does not classify: the assembly is not assessed.
    void fehlerhafteZeile() {
        const BaugruppenRegister::Ergebnis e = BaugruppenRegister::lesen(
            kopf + verdichter + "R-2;piping;gas;1;1;;no;10;;50;none;Verdichter 1;\n", 1, lauf());
        const BaugruppenRegister::Gruppe* g = e.sammlung.gruppe(u"Verdichter 1"_s);
        QVERIFY(g);
        QVERIFY(!g->vollstaendig());
        QCOMPARE(g->fehler.size(), 1);
        QCOMPARE(g->fehler.at(0).zeile(), 5);
        QVERIFY(!g->bewertung.integration.vorhanden());
        const QString text = BaugruppenRegister::text({g}, 1);
        QVERIFY2(text.contains(u"not assessed"_s), qPrintable(text));
        QVERIFY(text.contains(u"line 5: "_s));
    }

    // batch writes the assembly's categories beside each of its lines; a line of no assembly gets
    // empty fields.
    void batchSpalten() {
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(kopf + verdichter + "B-9;vessel;gas;1;1;;no;10;80;;none;;\n",
                                       RegisterAusgabe::Format::csv, lauf());
        QVERIFY2(reg.fehler.isEmpty(), qPrintable(registerTexte(reg.fehler).join(u"\n"_s)));
        const CsvDatei csv = leseCsv(reg.ausgabe.toUtf8());
        QCOMPARE(csv.datensaetze.size(), 5);
        const QStringList& kopfZeile = csv.datensaetze.at(0).felder;
        QCOMPARE(
            kopfZeile.mid(kopfZeile.size() - 6),
            (QStringList{u"baugruppe"_s, u"baugruppeBewertet"_s, u"baugruppeIntegration"_s,
                         u"baugruppeIntegrationDurch"_s, u"baugruppeSchutz"_s, u"baugruppeSchutzDurch"_s}));
        for (int i = 0; i < 4; ++i) {
            const QStringList& z = csv.datensaetze.at(i + 1).felder;
            const QStringList erwartet =
                i < 3 ? QStringList{u"Verdichter 1"_s, u"yes"_s, u"3"_s, u"B-1"_s, u"3"_s, u"B-1"_s}
                      : QStringList(6, QString());
            QCOMPARE(z.mid(z.size() - 6), erwartet);
        }
        QVERIFY(reg.ausgabe.contains(u"B-9;"_s));
        const RegisterAusgabe::Register json =
            RegisterAusgabe::register_(kopf + verdichter, RegisterAusgabe::Format::json, lauf());
        QVERIFY2(json.ausgabe.contains(u"\"baugruppe\":{\"name\":\"Verdichter 1\",\"bewertet\":true,"
                                       u"\"integration\":{\"kategorie\":3,\"entscheidet\":\"B-1\"},"
                                       u"\"schutz\":{\"kategorie\":3,\"entscheidet\":\"B-1\"}}"_s),
                 qPrintable(json.ausgabe.left(3000)));
    }

    // A register without the column keeps its output as it was.
    void ohneSpalteUnveraendert() {
        const RegisterAusgabe::Register reg = RegisterAusgabe::register_(
            "id;kind;state;group;betrsichv-group;ps;volume;special\nB;vessel;gas;1;1;10;50;none\n",
            RegisterAusgabe::Format::csv, lauf());
        QVERIFY(!reg.ausgabe.contains(u"baugruppe"_s));
        const RegisterAusgabe::Register json = RegisterAusgabe::register_(
            "id;kind;state;group;betrsichv-group;ps;volume;special\nB;vessel;gas;1;1;10;50;none\n",
            RegisterAusgabe::Format::json, lauf());
        QVERIFY(!json.ausgabe.contains(u"baugruppe"_s));
    }

    void aufruf_data() {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<QString>("fehler");
        QTest::newRow("register and name") << QStringList{u"r.csv"_s, u"--assembly"_s, u"V 1"_s} << QString();
        QTest::newRow("json, English")
            << QStringList{u"r.csv"_s, u"--format=json"_s, u"--lang"_s, u"en"_s} << QString();
        QTest::newRow("no register") << QStringList{u"--format"_s, u"json"_s}
                                     << u"assembly needs a register file (see --help)"_s;
        QTest::newRow("empty name") << QStringList{u"r.csv"_s, u"--assembly"_s, u" "_s}
                                    << u"--assembly: give the name of an assembly"_s;
        QTest::newRow("csv format") << QStringList{u"r.csv"_s, u"--format"_s, u"csv"_s}
                                    << u"--format: 'csv' is not one of text, json"_s;
        QTest::newRow("unknown option") << QStringList{u"r.csv"_s, u"--plant"_s, u"x"_s}
                                        << u"unknown option '--plant' for assembly (see --help)"_s;
        QTest::newRow("two registers")
            << QStringList{u"r.csv"_s, u"s.csv"_s} << u"unexpected argument 's.csv' (see --help)"_s;
    }
    void aufruf() {
        QFETCH(QStringList, argumente);
        QFETCH(QString, fehler);
        const BaugruppeAufruf::Aufruf a = BaugruppeAufruf::lies(argumente);
        QCOMPARE(a.fehler, fehler);
        if (fehler.isEmpty())
            QCOMPARE(a.registerPfad, u"r.csv"_s);
    }
};

QTEST_GUILESS_MAIN(TestBaugruppenRegister)
#include "tst_baugruppen_register.moc"
