#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "register/csv.h"
#include "register/register_ausgabe.h"
#include "register/register_dokument.h"
#include "register/register_leser.h"
#include "register/register_sitzung.h"
#include "register/spalten_namen.h"
#include "register/xlsx_leser.h"
#include "register_testdaten.h"

using namespace Qt::StringLiterals;
using namespace RegisterTestdaten;

// The operator's own columns in a register (location, maker, notes): kept byte for byte, ignored by
// the classification and carried through to the output; the German headers of the known columns;
// and the headers that look like a known column, which stop the lines instead of being ignored.
namespace {

using Format = RegisterAusgabe::Format;

const Pruefplan::Lauf kLauf{2027 * 12, 3}; // as of 01/2027

// An air receiver (Table 2, PS·V = 5000: category IV) and a line whose PS the sizing field refuses.
const QByteArray kOhneEigene = "id,kind,state,group,betrsichv-group,ps,volume,special\n"
                               "B-1,vessel,gas,2,2,10,500,none\n"
                               "B-2,vessel,gas,2,2,abc,500,none\n";
// The same with two own columns, one before the known ones and one after; a quoted own cell
// with the separator, a quote and a line break, and one a spreadsheet would run as a formula.
const QByteArray kMitEigenen = "id,Standort,kind,state,group,betrsichv-group,ps,volume,special,Hersteller\n"
                               "B-1,Halle 1,vessel,gas,2,2,10,500,none,=1+1\n"
                               "B-2,Halle 3,vessel,gas,2,2,abc,500,none,\"ACME, \"\"Nord\"\"\nWerk 2\"\n";

QList<QStringList> csvSaetze(const QString& text) {
    QList<QStringList> saetze;
    for (const CsvDatensatz& d : leseCsv(text.toUtf8()).datensaetze)
        saetze.append(d.felder);
    return saetze;
}

QList<QStringList> mappenZeilen(const QByteArray& mappe) {
    QList<QStringList> zeilen;
    QString blatt;
    Xlsx::leseSaetze(
        mappe,
        [&](int, const QList<QStringView>& felder) {
            QStringList z;
            for (const QStringView f : felder)
                z.append(f.toString());
            zeilen.append(z);
            return true;
        },
        [](qsizetype) { return false; }, &blatt);
    return zeilen;
}

// Every record without the columns [von, von + anzahl).
QList<QStringList> ohneSpalten(QList<QStringList> saetze, qsizetype von, qsizetype anzahl) {
    for (QStringList& s : saetze)
        s.remove(von, qMin(anzahl, s.size() - von));
    return saetze;
}

// A register's records joined with their separator and line end, the fields as they are written
// in the file (quoted or not); the last line may end without a line end.
QByteArray datei(const QList<QList<QByteArray>>& zeilen, char t, const QByteArray& ende, bool bom,
                 bool letzteOhneEnde = false) {
    QByteArray b = bom ? QByteArray("\xEF\xBB\xBF") : QByteArray();
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        b += zeilen.at(i).join(t);
        if (!(letzteOhneEnde && i == zeilen.size() - 1))
            b += ende;
    }
    return b;
}

} // namespace

class TestEigeneSpalten : public QObject {
    Q_OBJECT
private slots:
    // The classification does not see the own columns: every other column of the output is the
    // same, byte for byte, and the own columns stand after the id with the file's headers and cells.
    void csvAusgabe() {
        const RegisterAusgabe::Register ohne = RegisterAusgabe::register_(kOhneEigene, Format::csv, kLauf);
        const RegisterAusgabe::Register mit = RegisterAusgabe::register_(kMitEigenen, Format::csv, kLauf);
        QCOMPARE(mit.gut, 1);
        QCOMPARE(registerTexte(mit.fehler), registerTexte(ohne.fehler));
        const QList<QStringList> saetze = csvSaetze(mit.ausgabe);
        QCOMPARE(saetze.size(), 3);
        QCOMPARE(saetze.at(0).mid(0, 5),
                 (QStringList{u"line"_s, u"id"_s, u"Standort"_s, u"Hersteller"_s, u"error"_s}));
        // A formula is guarded as every register text is; a failed line keeps its own cells.
        QCOMPARE(saetze.at(1).mid(1, 3), (QStringList{u"B-1"_s, u"Halle 1"_s, u"'=1+1"_s}));
        QCOMPARE(saetze.at(2).mid(1, 3), (QStringList{u"B-2"_s, u"Halle 3"_s, u"ACME, \"Nord\"\nWerk 2"_s}));
        QCOMPARE(ohneSpalten(saetze, 2, 2), csvSaetze(ohne.ausgabe));
        QCOMPARE(mit.ignoriert.registerText(),
                 u"columns Kesvano does not use, kept as they are: 'Standort', 'Hersteller'"_s);
        QCOMPARE(
            mit.ignoriert.text(Meldung::deutsch, Meldung::Kontext::anlagenregister),
            u"Spalten, die Kesvano nicht auswertet (sie bleiben, wie sie sind): „Standort“, „Hersteller“"_s);
        QVERIFY(ohne.ignoriert.isEmpty());
    }

    // A header a spreadsheet would run as a formula is guarded in the CSV output as the cells are;
    // a workbook holds it as text.
    void formelImKopf() {
        const QByteArray eingabe = "id,kind,state,group,betrsichv-group,ps,volume,special,=HYPERLINK(\"x\")\n"
                                   "B-1,vessel,gas,2,2,10,500,none,@A1\n";
        const RegisterAusgabe::Register reg = RegisterAusgabe::register_(eingabe, Format::csv, kLauf);
        const QList<QStringList> saetze = csvSaetze(reg.ausgabe);
        QCOMPARE(saetze.at(0).value(2), u"'=HYPERLINK(\"x\")"_s);
        QCOMPARE(saetze.at(1).value(2), u"'@A1"_s);
        const QList<QStringList> zeilen =
            mappenZeilen(RegisterAusgabe::register_(eingabe, Format::xlsx, kLauf).arbeitsmappe);
        QCOMPARE(zeilen.at(0).value(2), u"=HYPERLINK(\"x\")"_s);
        QCOMPARE(zeilen.at(1).value(2), u"@A1"_s);
    }

    // A header holding the other separator is quoted, so that the output's separator is told right.
    void trennerImKopf() {
        const QByteArray eingabe =
            "id,kind,state,group,betrsichv-group,ps,volume,special,Ort;Halle;Tor;Feld\n"
            "B-1,vessel,gas,2,2,10,500,none,a\n";
        const RegisterAusgabe::Register reg = RegisterAusgabe::register_(eingabe, Format::csv, kLauf);
        QVERIFY2(reg.ausgabe.startsWith(u"line,id,\"Ort;Halle;Tor;Feld\",error,"_s),
                 qPrintable(reg.ausgabe.left(60)));
        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        QCOMPARE(aus.trenner, QLatin1Char(','));
        QCOMPARE(aus.datensaetze.value(1).felder.mid(1, 2), (QStringList{u"B-1"_s, u"a"_s}));
    }

    // JSON: an object of the own columns per line, named as in the header, right after the id; the
    // other members are those of the register without them.
    void jsonAusgabe() {
        const QJsonArray ohne =
            QJsonDocument::fromJson(
                RegisterAusgabe::register_(kOhneEigene, Format::json, kLauf).ausgabe.toUtf8())
                .array();
        const QString text = RegisterAusgabe::register_(kMitEigenen, Format::json, kLauf).ausgabe;
        const QJsonArray mit = QJsonDocument::fromJson(text.toUtf8()).array();
        QCOMPARE(mit.size(), 2);
        QCOMPARE(mit.at(0)[u"eigeneSpalten"_s].toObject(),
                 (QJsonObject{{u"Standort"_s, u"Halle 1"_s}, {u"Hersteller"_s, u"=1+1"_s}}));
        QCOMPARE(
            mit.at(1)[u"eigeneSpalten"_s].toObject(),
            (QJsonObject{{u"Standort"_s, u"Halle 3"_s}, {u"Hersteller"_s, u"ACME, \"Nord\"\nWerk 2"_s}}));
        QVERIFY(
            text.startsWith(u"[{\"line\":2,\"id\":\"B-1\",\"eigeneSpalten\":{\"Standort\":\"Halle 1\""_s));
        for (qsizetype i = 0; i < mit.size(); ++i) {
            QJsonObject o = mit.at(i).toObject();
            o.remove(u"eigeneSpalten"_s);
            QCOMPARE(o, ohne.at(i).toObject());
        }
    }

    // The workbook: the own columns as text cells after the id ("0012" keeps its zeros).
    void mappenAusgabe() {
        QByteArray eingabe = kMitEigenen;
        eingabe.replace("Halle 1", "0012");
        const RegisterAusgabe::Register mit = RegisterAusgabe::register_(eingabe, Format::xlsx, kLauf);
        const RegisterAusgabe::Register ohne = RegisterAusgabe::register_(kOhneEigene, Format::xlsx, kLauf);
        QVERIFY(mit.ausgabeFehler.isEmpty());
        const QList<QStringList> zeilen = mappenZeilen(mit.arbeitsmappe);
        QCOMPARE(zeilen.size(), 3);
        QCOMPARE(zeilen.at(0).mid(0, 5),
                 (QStringList{u"line"_s, u"id"_s, u"Standort"_s, u"Hersteller"_s, u"error"_s}));
        QCOMPARE(zeilen.at(1).mid(1, 3), (QStringList{u"B-1"_s, u"0012"_s, u"=1+1"_s}));
        QCOMPARE(zeilen.at(2).mid(1, 3), (QStringList{u"B-2"_s, u"Halle 3"_s, u"ACME, \"Nord\"\nWerk 2"_s}));
        QCOMPARE(ohneSpalten(zeilen, 2, 2), mappenZeilen(ohne.arbeitsmappe));
    }

    // --keep-columns no: the output is that of the register without its own columns, byte for byte.
    void ohneEigeneSpalten_data() {
        QTest::addColumn<Format>("format");
        QTest::newRow("csv") << Format::csv;
        QTest::newRow("json") << Format::json;
        QTest::newRow("xlsx") << Format::xlsx;
    }
    void ohneEigeneSpalten() {
        QFETCH(Format, format);
        const RegisterAusgabe::Register mit =
            RegisterAusgabe::register_(kMitEigenen, format, kLauf, false, {}, false);
        const RegisterAusgabe::Register ohne = RegisterAusgabe::register_(kOhneEigene, format, kLauf);
        if (format == Format::xlsx)
            QCOMPARE(mappenZeilen(mit.arbeitsmappe), mappenZeilen(ohne.arbeitsmappe));
        else
            QCOMPARE(mit.ausgabe, ohne.ausgabe);
        QVERIFY(!mit.ausgabe.contains(u"Standort"_s));
        // The columns are still named as ignored.
        QVERIFY(mit.ignoriert.registerText().contains(u"'Standort'"_s));
    }

    // A header that resembles a known column the register lacks is reported, once, and no line is
    // classified, even when the column is optional; the distances on both sides of the bound.
    void aehnlicheKoepfe_data() {
        QTest::addColumn<QByteArray>("kopf");     // the header of the air receiver's register
        QTest::addColumn<int>("gut");             // lines classified
        QTest::addColumn<QStringList>("meldung"); // the file's messages
        const QByteArray zeile = "\nB-1,vessel,gas,2,2,10,500,none";
        const auto fehlt = [](const QString& spalte, const QString& innen) {
            return QStringList{u"line 2: the register has no column '%1' (reported once for every line that "
                               u"needs it): %2"_s.arg(spalte, innen)};
        };
        const QString ohneV = u"the sizing screen asks for V for this equipment: fill in column 'volume'"_s;
        QTest::newRow("volume") << "id,kind,state,group,betrsichv-group,ps,volume,special" + zeile << 1
                                << QStringList();
        QTest::newRow("VOLUME, its case aside")
            << "id,kind,state,group,betrsichv-group,ps, VOLUME ,special" + zeile << 1 << QStringList();
        QTest::newRow("Volumen, its German name")
            << "id,kind,state,group,betrsichv-group,ps,Volumen,special" + zeile << 1 << QStringList();
        QTest::newRow("Volumn: one edit")
            << "id,kind,state,group,betrsichv-group,ps,Volumn,special" + zeile << 0
            << fehlt(u"volume"_s, u"column 'Volumn' is not one of Kesvano's: did you mean 'volume'?"_s);
        QTest::newRow("voluxx: two edits")
            << "id,kind,state,group,betrsichv-group,ps,voluxx,special" + zeile << 0
            << fehlt(u"volume"_s, u"column 'voluxx' is not one of Kesvano's: did you mean 'volume'?"_s);
        QTest::newRow("vxxxme: three edits, an own column")
            << "id,kind,state,group,betrsichv-group,ps,vxxxme,special" + zeile << 0
            << fehlt(u"volume"_s, ohneV);
        QTest::newRow("Volumenn: near the German name")
            << "id,kind,state,group,betrsichv-group,ps,Volumenn,special" + zeile << 0
            << fehlt(u"volume"_s,
                     u"column 'Volumenn' is not one of Kesvano's: did you mean 'Volumen' (volume)?"_s);
        QTest::newRow("PS [bar]: a unit")
            << "id,kind,state,group,betrsichv-group,PS [bar],volume,special" + zeile << 0
            << fehlt(u"ps"_s, u"column 'PS [bar]' is not one of Kesvano's: did "
                              u"you mean 'ps'?"_s);
        // Names of four or five characters allow one edit, shorter ones none.
        QTest::newRow("kinf: one edit of four")
            << "id,kinf,state,group,betrsichv-group,ps,volume,special" + zeile << 0
            << fehlt(u"kind"_s, u"column 'kinf' is not one of Kesvano's: did you mean 'kind'?"_s);
        QTest::newRow("kixf: two edits of four, an own column")
            << "id,kixf,state,group,betrsichv-group,ps,volume,special" + zeile << 0
            << fehlt(
                   u"kind"_s,
                   u"question 'kind of equipment' is asked for this equipment: fill in column "
                   u"'kind' (vessel|overheating|piping|simple|transportable|safety-accessory|pressure-accessory)"_s);
        QTest::newRow("Ort, Nr, Typ, Lage: own columns beside Art, ps, ts and Anlage")
            << QByteArray("id,kind,state,group,betrsichv-group,ps,volume,special,Ort,Nr,Typ,Lage\nB-1,vessel,"
                          "gas,2,2,"
                          "10,500,none,Halle,7,A,Nord")
            << 1 << QStringList();
        // An optional column mistyped would be left out silently: the line waits for it.
        QTest::newRow("Betriebsdruk: P_B, optional")
            << "id,kind,state,group,betrsichv-group,ps,volume,special,Betriebsdruk" + zeile + ",8" << 0
            << fehlt(u"pb"_s,
                     u"column 'Betriebsdruk' is not one of Kesvano's: did you mean 'Betriebsdruck' (pb)?"_s);
        QTest::newRow("Due Plant: a date, optional")
            << "id,kind,state,group,betrsichv-group,ps,volume,special,Due Plant" + zeile + ",2026-05" << 0
            << fehlt(u"due-plant"_s,
                     u"column 'Due Plant' is not one of Kesvano's: did you mean 'due-plant'?"_s);
        QTest::newRow("two near misses, said together")
            << "id,kind,state,group,betrsichv-group,Drck,volume,special,intervall-plant" + zeile + ",12" << 0
            << fehlt(u"ps"_s, u"column 'Drck' is not one of Kesvano's: did you mean 'Druck' (ps)?; column "
                              u"'intervall-plant' is not one of Kesvano's: did you mean 'interval-plant'?"_s);
        // The notes of an examination answer no question: a header like them is the operator's own.
        QTest::newRow("Examiner Plant, like a note's column")
            << "id,kind,state,group,betrsichv-group,ps,volume,special,Examiner Plant,Pruefer Anlagen" +
                   zeile + ",K. Schmidt,K. Schmidt"
            << 1 << QStringList();
        // Beside the column it resembles, a header is the operator's own.
        QTest::newRow("Volumn beside volume")
            << "id,kind,state,group,betrsichv-group,ps,volume,special,Volumn" + zeile + ",5" << 1
            << QStringList();
    }
    void aehnlicheKoepfe() {
        QFETCH(QByteArray, kopf);
        QFETCH(int, gut);
        QFETCH(QStringList, meldung);
        const RegisterAusgabe::Register reg = RegisterAusgabe::register_(kopf + "\n", Format::csv, kLauf);
        QCOMPARE(reg.gut, gut);
        QCOMPARE(registerTexte(reg.fehler), meldung);
        // A line that refuses is still named by its id.
        QCOMPARE(csvSaetze(reg.ausgabe).value(1).value(1), u"B-1"_s);
        // A header that is reported is not among the ignored ones.
        const QStringList argumente = reg.ignoriert.argumente();
        for (const QString& m : meldung)
            for (const QString& n : argumente)
                QVERIFY2(!m.contains(u"column '%1' is not"_s.arg(n)), qPrintable(n));
    }

    // The German texts of the message.
    void aehnlichAufDeutsch() {
        const Meldung m(Meldung::Code::spalteAehnlich, {u"Volumenn"_s, u"Volumen"_s, u"volume"_s});
        QCOMPARE(m.text(Meldung::deutsch, Meldung::Kontext::anlagenregister),
                 u"Spalte „Volumenn“ kennt Kesvano nicht: meinten Sie „Volumen“ (volume)?"_s);
        QCOMPARE(m.verlangteAngabe(), u"volume"_s);
        const Meldung option(Meldung::Code::spalteAehnlich, {u"volumn"_s, u"volume"_s, u"volume"_s});
        QCOMPARE(option.befehlszeilenText(), u"unknown option --volumn: did you mean --volume?"_s);
        QCOMPARE(option.text(Meldung::deutsch, Meldung::Kontext::befehlszeile),
                 u"unbekannte Option --volumn: meinten Sie --volume?"_s);
    }

    // The German header set gives the very output of the English one: the example register with
    // dates, every header in German, written in three ways.
    void deutscheKoepfe_data() {
        QTest::addColumn<int>("schreibweise");
        QTest::newRow("as listed") << 0;
        QTest::newRow("upper case, umlauts spelled out") << 1;
        QTest::newRow("underscores, blanks around") << 2;
    }
    void deutscheKoepfe() {
        QFETCH(int, schreibweise);
        QFile f(QStringLiteral(KESVANO_EXAMPLES "/register_pruefplan.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray englisch = f.readAll();
        const qsizetype ende = englisch.indexOf('\n');
        QStringList kopf = QString::fromUtf8(englisch.left(ende)).split(u',');
        for (QString& name : kopf) {
            for (const SpaltenNamen::Deutsch& d : SpaltenNamen::deutscheNamen())
                if (d.spalte == name)
                    name = d.deutsch;
            if (schreibweise == 1)
                name = name.toUpper()
                           .replace(u"Ä"_s, u"AE"_s)
                           .replace(u"Ö"_s, u"OE"_s)
                           .replace(u"Ü"_s, u"UE"_s)
                           .replace(u"ß"_s, u"SS"_s);
            else if (schreibweise == 2)
                name = u"  "_s + QString(name).replace(u' ', u'_') + u" "_s;
        }
        QVERIFY(kopf.contains(u"Kennung"_s) || schreibweise != 0);
        QVERIFY(!kopf.contains(u"kind"_s));
        const QByteArray deutsch = kopf.join(u',').toUtf8() + englisch.mid(ende);
        const RegisterAusgabe::Register aufEnglisch =
            RegisterAusgabe::register_(englisch, Format::csv, kLauf);
        const RegisterAusgabe::Register aufDeutsch = RegisterAusgabe::register_(deutsch, Format::csv, kLauf);
        QVERIFY(aufEnglisch.gut > 5);
        QCOMPARE(aufDeutsch.gut, aufEnglisch.gut);
        QCOMPARE(registerTexte(aufDeutsch.fehler), registerTexte(aufEnglisch.fehler));
        QCOMPARE(aufDeutsch.ausgabe, aufEnglisch.ausgabe);
        QVERIFY(aufDeutsch.ignoriert.isEmpty());
    }

    // Every German name is a column of its own: none is taken for another column or resembles one.
    void deutscheNamenEindeutig() {
        QStringList spalten;
        for (const SpaltenNamen::Deutsch& d : SpaltenNamen::deutscheNamen()) {
            QCOMPARE(SpaltenNamen::schluessel(d.deutsch), d.spalte);
            QVERIFY2(SpaltenNamen::bekannt(d.spalte), qPrintable(d.spalte));
            QVERIFY2(!spalten.contains(d.spalte), qPrintable(d.spalte));
            spalten.append(d.spalte);
        }
        // Every column the reader knows has its German name.
        for (const AnfrageOption& o : anfrageOptionen())
            QVERIFY2(o.name == u"fluid"_s || spalten.contains(o.name), qPrintable(o.name));
        QVERIFY(spalten.contains(u"id"_s));
    }

    // Recording in a German register writes its German columns; the header gains only what it lacks,
    // in German too.
    void deutschesRegisterErfassen() {
        QByteArray deutsch = kRegister;
        deutsch.replace(
            "id;kind;state;group;betrsichv-group;unstable;ps;volume;special;heated;commissioned;due-"
            "external;interval-external",
            "Kennung;Art;Zustand;Fluidgruppe;Fluidgruppe BetrSichV;instabil;Druck;Volumen;besonderes "
            "Druckger\xC3\xA4t;beheizt;Inbetriebnahme;f\xC3\xA4llig \xC3\xA4u\xC3\x9F"
            "ere;Frist \xC3\xA4u\xC3\x9F"
            "ere");
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, deutsch);
        RegisterSitzung s([] { return 1; });
        QVERIFY(s.oeffnen(pfad).isEmpty());
        const QList<int> b1 = s.dokument()->mitId(u"B-1"_s);
        QCOMPARE(b1.size(), 1);
        const RegisterSitzung::Erfassung e = s.erfassen(b1, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10,
                                                        std::nullopt, {u"Z 1"_s, QString()});
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(s.speichern().hindernis, RegisterSitzung::Speicherung::Hindernis::keins);
        QByteArray erwartet = deutsch;
        erwartet.replace("Frist \xC3\xA4u\xC3\x9F"
                         "ere\r\n",
                         "Frist \xC3\xA4u\xC3\x9F"
                         "ere;durchgef\xC3\xBChrt \xC3\xA4u\xC3\x9F"
                         "ere;Bescheinigung \xC3\xA4u\xC3\x9F"
                         "ere\r\n");
        erwartet.replace("2026-12;24\r\nB-2", "2026-12;24;2026-11;Z 1\r\nB-2");
        QCOMPARE(lies(pfad), erwartet);
    }

    // Own columns survive an edit and its undo in every CSV dialect the reader takes: only the cells
    // of the record change, and undone the file is the very bytes it was.
    void csvByteFuerByte_data() {
        QTest::addColumn<QByteArray>("vorher");
        QTest::addColumn<QByteArray>("nachher"); // B-1's external examination recorded for 11/2026
        using Z = QList<QByteArray>;
        const Z kopf = {"id",           "Standort",          "kind",     "state",
                        "group",        "betrsichv-group",   "unstable", "ps",
                        "volume",       "special",           "heated",   "commissioned",
                        "due-external", "interval-external", "Notiz"};
        const Z mitte1 = {"vessel", "gas",  "1",   "1",       "no",      "10",
                          "50",     "none", "yes", "2019-05", "2026-12", "24"};
        const Z mitte2 = {"vessel", "gas",  "1",   "1",       "no",      "16",
                          "50",     "none", "yes", "2019-05", "2026-12", "24"};
        const auto zeile = [](const QByteArray& id, const QByteArray& ort, const Z& mitte,
                              const QByteArray& notiz) {
            return Z{id, ort} + mitte + Z{notiz};
        };
        const auto fall = [&](const char* name, char t, const QByteArray& ende, bool bom,
                              const QByteArray& ort2, const QByteArray& notiz2, bool letzteOhneEnde) {
            const Z b1 = zeile("B-1", " Halle 1 ", mitte1, "");
            const Z b2 = zeile("B-2", ort2, mitte2, notiz2);
            QTest::newRow(name) << datei({kopf, b1, b2}, t, ende, bom, letzteOhneEnde)
                                << datei({kopf + Z{"done-external"}, b1 + Z{"2026-11"}, b2}, t, ende, bom,
                                         letzteOhneEnde);
        };
        fall("comma LF", ',', "\n", false, "\"Halle 2, Tor 3\"", "\"sagt \"\"gut\"\"\nzweite Zeile\"", false);
        fall("semicolon CRLF BOM", ';', "\r\n", true, "\"Halle 2; Tor 3\"", "=A1", false);
        fall("comma CR", ',', "\r", false, "Halle 2", "\"a\r\nb\"", false);
        fall("semicolon LF, no final line end", ';', "\n", false, "Halle 2", "Ende", true);
        fall("umlauts and a tab", ',', "\r\n", false, "K\xC3\xBChlhaus\t2", "\xE2\x82\xAC 5", false);
        // Every field quoted: so are the new ones.
        const auto zitiert = [](Z z) {
            for (QByteArray& f : z)
                f = '"' + f + '"';
            return z;
        };
        const Z b1 = zitiert(zeile("B-1", "Halle 1", mitte1, ""));
        const Z b2 = zitiert(zeile("B-2", "Halle 2", mitte2, "x"));
        QTest::newRow("all quoted") << datei({zitiert(kopf), b1, b2}, ',', "\r\n", false)
                                    << datei({zitiert(kopf) + Z{"\"done-external\""}, b1 + Z{"\"2026-11\""},
                                              b2},
                                             ',', "\r\n", false);
    }
    void csvByteFuerByte() {
        QFETCH(QByteArray, vorher);
        QFETCH(QByteArray, nachher);
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, vorher);
        RegisterSitzung s([] { return 1; });
        QVERIFY(s.oeffnen(pfad).isEmpty());
        QVERIFY(s.dokument());
        // Unchanged, a save writes the same bytes.
        QCOMPARE(s.stand(nullptr), vorher);
        const RegisterSitzung::Erfassung e =
            s.erfassen(s.dokument()->mitId(u"B-1"_s), Pruefplan::Pruefung::aeussere, 2026 * 12 + 10);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(s.speichern().hindernis, RegisterSitzung::Speicherung::Hindernis::keins);
        QCOMPARE(lies(pfad), nachher);
        s.undoStack()->undo();
        QCOMPARE(s.speichern().hindernis, RegisterSitzung::Speicherung::Hindernis::keins);
        QCOMPARE(lies(pfad), vorher);
    }

    // A Windows-1252 register is read with its own columns but not edited: nothing of it is written.
    void windows1252() {
        const QByteArray vorher = "id;Standort;kind;state;group;betrsichv-group;ps;volume;special\r\n"
                                  "B-1;K\xFChlhaus;vessel;gas;2;2;10;500;none\r\n";
        const RegisterAusgabe::Register reg = RegisterAusgabe::register_(vorher, Format::csv, kLauf);
        QVERIFY(reg.windows1252);
        QCOMPARE(reg.gut, 1);
        QCOMPARE(csvSaetze(reg.ausgabe).at(1).value(2), u"Kühlhaus"_s);
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.csv"_s, vorher);
        RegisterSitzung s([] { return 1; });
        QVERIFY(s.oeffnen(pfad).isEmpty());
        QVERIFY(!s.erfassen({1}, Pruefplan::Pruefung::aeussere, 2026 * 12 + 10).fehler.isEmpty());
        QCOMPARE(s.speichern().hindernis, RegisterSitzung::Speicherung::Hindernis::verweigert);
        QCOMPARE(lies(pfad), vorher);
    }

    // A workbook Kesvano wrote keeps its own columns' cells through a record and its undo, as text
    // whatever they look like.
    void mappe() {
        const QList<QStringList> zeilen = {
            {u"id"_s, u"Baujahr"_s, u"kind"_s, u"state"_s, u"group"_s, u"betrsichv-group"_s, u"unstable"_s,
             u"ps"_s, u"volume"_s, u"special"_s, u"heated"_s, u"commissioned"_s, u"due-external"_s,
             u"interval-external"_s, u"Notiz"_s},
            {u"B-1"_s, u"0012"_s, u"vessel"_s, u"gas"_s, u"1"_s, u"1"_s, u"no"_s, u"10"_s, u"50"_s, u"none"_s,
             u"yes"_s, u"2019-05"_s, u"2026-12"_s, u"24"_s, u"=1+1"_s},
            {u"B-2"_s, u"3,5"_s, u"vessel"_s, u"gas"_s, u"1"_s, u"1"_s, u"no"_s, u"16"_s, u"50"_s, u"none"_s,
             u"yes"_s, u"2019-05"_s, u"2026-12"_s, u"24"_s, u"zwei\nZeilen"_s}};
        QString fehler;
        const QByteArray vorher = RegisterDokument::mappeAus(zeilen, &fehler, 0);
        QVERIFY(fehler.isEmpty());
        QTemporaryDir ordner;
        const QString pfad = schreibe(ordner, u"register.xlsx"_s, vorher);
        RegisterSitzung s([] { return 1; });
        s.mappenSpracheSetzen(0);
        QVERIFY(s.oeffnen(pfad).isEmpty());
        QVERIFY(s.mappeNichtErsetzbar().isEmpty());
        const RegisterSitzung::Erfassung e =
            s.erfassen(s.dokument()->mitId(u"B-1"_s), Pruefplan::Pruefung::aeussere, 2026 * 12 + 10);
        QVERIFY2(e.fehler.isEmpty(), qPrintable(e.fehler));
        QCOMPARE(s.speichern().hindernis, RegisterSitzung::Speicherung::Hindernis::keins);
        // The months read back as the dates the workbook holds; every other cell as it was written.
        const std::optional<RegisterDokument> original = RegisterDokument::lesen(vorher);
        const std::optional<RegisterDokument> nachher = RegisterDokument::lesen(lies(pfad));
        QVERIFY(original && nachher);
        QCOMPARE(nachher->zellen(0), zeilen.at(0) + QStringList{u"done-external"_s});
        QCOMPARE(nachher->zellen(1).mid(0, 15), original->zellen(1));
        QCOMPARE(nachher->zellen(1).size(), 16);
        QCOMPARE(nachher->zellen(2), original->zellen(2));
        for (int i = 1; i < 3; ++i)
            for (const int eigene : {1, 14})
                QCOMPARE(nachher->zellen(i).at(eigene), zeilen.at(i).at(eigene));
        s.undoStack()->undo();
        QCOMPARE(s.speichern().hindernis, RegisterSitzung::Speicherung::Hindernis::keins);
        const std::optional<RegisterDokument> zurueck = RegisterDokument::lesen(lies(pfad));
        QVERIFY(zurueck);
        for (int i = 0; i < zeilen.size(); ++i)
            QCOMPARE(zurueck->zellen(i), original->zellen(i));
    }

    // The window's rows carry the own cells, as do the rows of a line edited in the session.
    void zeilenDerSitzung() {
        const RegisterLeser::Ergebnis e = RegisterLeser::lesen(
            kMitEigenen, [](const RegisterLeser::Zeile&) { return true; }, 1, kLauf);
        QCOMPARE(e.eigeneSpalten, (QStringList{u"Standort"_s, u"Hersteller"_s}));
        QStringList gesehen;
        RegisterLeser::lesen(
            kMitEigenen,
            [&](const RegisterLeser::Zeile& z) {
                gesehen.append(z.eigene.join(u'|'));
                return true;
            },
            1, kLauf);
        QCOMPARE(gesehen, (QStringList{u"Halle 1|=1+1"_s, u"Halle 3|ACME, \"Nord\"\nWerk 2"_s}));
    }
};

QTEST_GUILESS_MAIN(TestEigeneSpalten)
#include "tst_eigene_spalten.moc"
