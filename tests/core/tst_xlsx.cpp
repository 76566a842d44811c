#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>
#include <zip.h>

#include <algorithm>
#include <functional>

#include "register/csv.h"
#include "register/register_ausgabe.h"
#include "register/register_dokument.h"
#include "register/register_leser.h"
#include "register/xlsx.h"

using namespace Qt::StringLiterals;

namespace {

// A workbook as Excel users make them, written by libxlsxwriter into a temporary file.
QByteArray mappe(const char* blattName, const std::function<void(lxw_workbook*, lxw_worksheet*)>& fuellen) {
    QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.filePath(u"register.xlsx"_s));
    lxw_workbook* wb = workbook_new(pfad.constData());
    lxw_worksheet* ws = workbook_add_worksheet(wb, blattName);
    fuellen(wb, ws);
    if (workbook_close(wb) != LXW_NO_ERROR)
        return {};
    QFile f(QString::fromLocal8Bit(pfad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One part of a ZIP package, empty when it is missing.
QByteArray teil(const QByteArray& paket, const QString& name) {
    zip_source_t* quelle =
        zip_source_buffer_create(paket.constData(), zip_uint64_t(paket.size()), 0, nullptr);
    zip_t* zip = quelle ? zip_open_from_source(quelle, ZIP_RDONLY, nullptr) : nullptr;
    if (!zip) {
        zip_source_free(quelle);
        return {};
    }
    QByteArray bytes;
    if (zip_file_t* f = zip_fopen(zip, name.toUtf8().constData(), 0)) {
        char puffer[4096];
        zip_int64_t n = 0;
        while ((n = zip_fread(f, puffer, sizeof puffer)) > 0)
            bytes.append(puffer, qsizetype(n));
        zip_fclose(f);
    }
    zip_discard(zip);
    return bytes;
}

// A ZIP package that holds one text file and no workbook.
QByteArray zipOhneMappe() {
    QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.filePath(u"notes.zip"_s));
    zip_t* zip = zip_open(pfad.constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    static const char text[] = "hello";
    zip_source_t* quelle = zip_source_buffer(zip, text, 5, 0);
    zip_file_add(zip, "notes.txt", quelle, ZIP_FL_ENC_UTF_8);
    if (zip_close(zip) != 0)
        return {};
    QFile f(QString::fromLocal8Bit(pfad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A workbook of one sheet made by hand, its sheet XML as given (as a damaged or hostile file has
// it), with shared strings and further parts when they are given.
QByteArray mappeAusTeilen(const QByteArray& blattTeil, const QByteArray& texteXml = {},
                          const QList<std::pair<const char*, QByteArray>>& weitere = {}) {
    QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.filePath(u"register.xlsx"_s));
    const QByteArray texteBeziehung =
        texteXml.isEmpty()
            ? QByteArray()
            : "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/"
              "officeDocument/2006/relationships/sharedStrings\" Target=\"sharedStrings.xml\"/>";
    QList<std::pair<const char*, QByteArray>> teile = {
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Tabelle1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/>" +
             texteBeziehung + "</Relationships>"},
        {"xl/worksheets/sheet1.xml", blattTeil}};
    if (!texteXml.isEmpty())
        teile.append({"xl/sharedStrings.xml", texteXml});
    // A further part of a name given above takes its place.
    for (const auto& [name, inhalt] : weitere) {
        const auto gleich = [&](const auto& t) { return qstrcmp(t.first, name) == 0; };
        if (const auto stelle = std::find_if(teile.begin(), teile.end(), gleich); stelle != teile.end())
            stelle->second = inhalt;
        else
            teile.append({name, inhalt});
    }
    zip_t* zip = zip_open(pfad.constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, inhalt] : teile)
        zip_file_add(zip, name, zip_source_buffer(zip, inhalt.constData(), zip_uint64_t(inhalt.size()), 0),
                     ZIP_FL_ENC_UTF_8);
    if (zip_close(zip) != 0)
        return {};
    QFile f(QString::fromLocal8Bit(pfad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The XML of a sheet of these rows, after the prolog given.
QByteArray blattXml(const QByteArray& zeilen, const QByteArray& prolog = {}) {
    return prolog +
           "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
           zeilen + "</sheetData></worksheet>";
}

// A workbook of one sheet of these rows (their numbers as a damaged file has them).
QByteArray mappeMitBlatt(const QByteArray& zeilen) {
    return mappeAusTeilen(blattXml(zeilen));
}

// A row of one inline string.
QByteArray zeile(const QByteArray& nummer, const char* text) {
    return "<row r=\"" + nummer + "\"><c t=\"inlineStr\"><is><t>" + text + "</t></is></c></row>";
}

// A workbook of one sheet whose workbook part carries the given workbookPr element (the date
// system Excel and LibreOffice note there), its sheet XML as given.
QByteArray mappeMitEigenschaften(const QByteArray& eigenschaften, const QByteArray& zeilen) {
    QTemporaryDir ordner;
    const QByteArray pfad = QFile::encodeName(ordner.filePath(u"register.xlsx"_s));
    const QList<std::pair<const char*, QByteArray>> teile = {
        {"_rels/.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">" +
             eigenschaften +
             "<sheets><sheet name=\"Tabelle1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
         "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>" +
             zeilen + "</sheetData></worksheet>"}};
    zip_t* zip = zip_open(pfad.constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    for (const auto& [name, inhalt] : teile)
        zip_file_add(zip, name, zip_source_buffer(zip, inhalt.constData(), zip_uint64_t(inhalt.size()), 0),
                     ZIP_FL_ENC_UTF_8);
    if (zip_close(zip) != 0)
        return {};
    QFile f(QString::fromLocal8Bit(pfad));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Gelesen {
    QList<QStringList> saetze;
    QList<int> zeilen;
    QString fehler;
    int fehlerZeile = 0;
    QString blatt;
};
Gelesen lies(const QByteArray& inhalt, const std::function<bool(qsizetype)>& datum = {}) {
    Gelesen g;
    std::tie(g.fehler, g.fehlerZeile) = Xlsx::leseSaetze(
        inhalt,
        [&](int zeile, const QList<QStringView>& felder) {
            QStringList satz;
            for (const QStringView f : felder)
                satz.append(f.toString());
            g.saetze.append(satz);
            g.zeilen.append(zeile);
            return true;
        },
        datum, &g.blatt);
    return g;
}

const Pruefplan::Lauf maerz2026{2026 * 12 + 2, 3};

// A header row of the columns a vessel needs, and a row of such a vessel with the PS given.
const QByteArray kopfZeile = zeile("1", "kind").replace("</c></row>", "</c>") +
                             "<c t=\"inlineStr\"><is><t>state</t></is></c>"
                             "<c t=\"inlineStr\"><is><t>group</t></is></c>"
                             "<c t=\"inlineStr\"><is><t>ps</t></is></c>"
                             "<c t=\"inlineStr\"><is><t>volume</t></is></c>"
                             "<c t=\"inlineStr\"><is><t>betrsichv-group</t></is></c>"
                             "<c t=\"inlineStr\"><is><t>special</t></is></c></row>";

// Elements nested n levels deep around a text.
QByteArray verschachtelt(int n, const QByteArray& innen = "1") {
    QByteArray xml;
    xml.reserve(qsizetype(n) * 7 + innen.size());
    for (int i = 0; i < n; ++i)
        xml += "<x>";
    xml += innen;
    for (int i = 0; i < n; ++i)
        xml += "</x>";
    return xml;
}

// A document type declaration with one internal entity of 4000 characters, and its name referenced
// a million times: 4 MB of XML that would expand to 8 GB of text.
QByteArray mitEntitaet(const QByteArray& wurzel) {
    return "<?xml version=\"1.0\"?><!DOCTYPE " + wurzel + " [<!ENTITY a \"" + QByteArray(4000, 'x') + "\">]>";
}
QByteArray entitaetsBezuege() {
    return QByteArray("&a;").repeated(1000000);
}

const QByteArray texteKopf = "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">";

// How a hostile workbook ends: the reader's error, the one error of the register as the command
// line's batch reads it, and the error of the window's and record's editing reader.
struct Verweigert {
    QString leser;
    int zeile = -1;
    QStringList register_;
    QString dokument;
    bool gelesenAlsDokument = false;
};
Verweigert verweigert(const QByteArray& inhalt) {
    Verweigert v;
    const Gelesen g = lies(inhalt);
    v.leser = g.fehler;
    v.zeile = g.fehlerZeile;
    v.register_ =
        registerTexte(RegisterAusgabe::register_(inhalt, RegisterAusgabe::Format::csv, maerz2026).fehler);
    v.gelesenAlsDokument = RegisterDokument::lesen(inhalt, &v.dokument).has_value();
    return v;
}

// The same register as CSV and as a workbook (see roundTrip).
const QByteArray registerCsv =
    "id,kind,state,group,betrsichv-group,ps,volume,special,unstable,commissioned,lang,heated\n"
    "\"B1\nNord\",vessel,gas,1,1,10.5,50,none,,2020-03-15,de,no\n"
    "102,vessel,gas,1,1,10,5,none,yes,03.2021,de,yes\n"
    "B3,vessel,gas,1,1,12.345,50,none,,,de,\n"
    "B4,vessel,gas,1,1,10,50,none,no,2014-11-03,de,no\n";

QByteArray registerMappe() {
    return mappe("Tabelle1", [](lxw_workbook* wb, lxw_worksheet* ws) {
        lxw_format* datum = workbook_add_format(wb);
        format_set_num_format(datum, "dd.mm.yyyy");
        const char* kopf[] = {"id",   "kind",   "state",   "group",    "betrsichv-group",
                              "ps",   "volume", "special", "unstable", "commissioned",
                              "lang", "heated"};
        for (lxw_col_t c = 0; c < 12; ++c)
            worksheet_write_string(ws, 0, c, kopf[c], nullptr);
        // A formatted but empty cell right of the header, as Excel keeps them.
        lxw_format* fett = workbook_add_format(wb);
        format_set_bold(fett);
        worksheet_write_blank(ws, 0, 12, fett);
        const auto geraet = [&](lxw_row_t r) {
            worksheet_write_string(ws, r, 1, "vessel", nullptr);
            worksheet_write_string(ws, r, 2, "gas", nullptr);
            worksheet_write_number(ws, r, 3, 1, nullptr);
            worksheet_write_number(ws, r, 4, 1, nullptr);
            worksheet_write_string(ws, r, 7, "none", nullptr);
            worksheet_write_string(ws, r, 10, "de", nullptr);
        };
        // A line break in a cell, numbers, a date cell and an empty cell (unstable).
        geraet(1);
        worksheet_write_string(ws, 1, 0, "B1\nNord", nullptr);
        worksheet_write_number(ws, 1, 5, 10.5, nullptr);
        worksheet_write_number(ws, 1, 6, 50, nullptr);
        lxw_datetime d1 = {2020, 3, 15, 0, 0, 0};
        worksheet_write_datetime(ws, 1, 9, &d1, datum);
        worksheet_write_string(ws, 1, 11, "no", nullptr);
        // A number as id, a boolean, a month as text.
        geraet(2);
        worksheet_write_number(ws, 2, 0, 102, nullptr);
        worksheet_write_number(ws, 2, 5, 10, nullptr);
        worksheet_write_number(ws, 2, 6, 5, nullptr);
        worksheet_write_boolean(ws, 2, 8, 1, nullptr);
        worksheet_write_string(ws, 2, 9, "03.2021", nullptr);
        worksheet_write_boolean(ws, 2, 11, 1, nullptr);
        // Three decimals: an error naming the cell, not a rounding.
        geraet(3);
        worksheet_write_string(ws, 3, 0, "B3", nullptr);
        worksheet_write_number(ws, 3, 5, 12.345, nullptr);
        worksheet_write_number(ws, 3, 6, 50, nullptr);
        // A blank row between is skipped; the rows keep the sheet's numbers.
        geraet(5);
        worksheet_write_string(ws, 5, 0, "B4", nullptr);
        worksheet_write_number(ws, 5, 5, 10, nullptr);
        worksheet_write_number(ws, 5, 6, 50, nullptr);
        worksheet_write_boolean(ws, 5, 8, 0, nullptr);
        lxw_datetime d4 = {2014, 11, 3, 0, 0, 0};
        worksheet_write_datetime(ws, 5, 9, &d4, datum);
        worksheet_write_boolean(ws, 5, 11, 0, nullptr);
    });
}

} // namespace

class TestXlsx : public QObject {
    Q_OBJECT
private slots:
    // The cells as the register reader hands them on: strings, numbers, booleans, dates only in
    // the month columns, empty cells, line breaks.
    void readsCellsAsTheirText() {
        const QByteArray m = registerMappe();
        QVERIFY(!m.isEmpty());
        const Gelesen g = lies(m, [](qsizetype s) { return s == 9; });
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE(g.blatt, u"Tabelle1"_s);
        QCOMPARE(g.zeilen, QList<int>({1, 2, 3, 4, 6}));
        QCOMPARE(g.saetze[0].size(), 12); // the formatted empty cell after the header is no column
        QCOMPARE(g.saetze[1], QStringList({u"B1\nNord"_s, u"vessel"_s, u"gas"_s, u"1"_s, u"1"_s, u"10.5"_s,
                                           u"50"_s, u"none"_s, u""_s, u"2020-03-15"_s, u"de"_s, u"no"_s}));
        QCOMPARE(g.saetze[2].value(0), u"102"_s);
        QCOMPARE(g.saetze[2].value(8), u"yes"_s);
        QCOMPARE(g.saetze[2].value(9), u"03.2021"_s);
        QCOMPARE(g.saetze[3].value(5), u"12.345"_s);
        QCOMPARE(g.saetze[4].value(8), u"no"_s);
        QCOMPARE(g.saetze[4].value(9), u"2014-11-03"_s);
        QCOMPARE(g.saetze[2].value(11), u"yes"_s);
        QCOMPARE(g.saetze[4].value(11), u"no"_s);
    }

    // The workbook classifies to the same results as the same register as CSV; the error of the
    // bad line names its cell as well as its row.
    void roundTripMatchesCsv() {
        const RegisterAusgabe::Register ausCsv =
            RegisterAusgabe::register_(registerCsv, RegisterAusgabe::Format::csv, maerz2026);
        const RegisterAusgabe::Register ausMappe =
            RegisterAusgabe::register_(registerMappe(), RegisterAusgabe::Format::csv, maerz2026);
        QCOMPARE(ausCsv.gut, 3);
        QCOMPARE(ausMappe.gut, 3);
        QCOMPARE(ausCsv.fehler.size(), 1);
        // The CSV file's first record spans two lines; the sheet numbers rows.
        QVERIFY(ausCsv.fehler[0].registerText().startsWith(u"line 5: column 'ps': '12.345'"_s));
        QCOMPARE(registerTexte(ausMappe.fehler),
                 QStringList{u"line 4: Tabelle1!F4: "_s +
                             ausCsv.fehler[0].registerText().mid(u"line 5: "_s.size())});

        const CsvDatei csv = leseCsv(ausCsv.bytes());
        const CsvDatei xl = leseCsv(ausMappe.bytes());
        QCOMPARE(xl.datensaetze.size(), 5);
        QCOMPARE(xl.datensaetze[0].felder, csv.datensaetze[0].felder);
        QCOMPARE(xl.datensaetze[1].felder, csv.datensaetze[1].felder);
        QCOMPARE(xl.datensaetze[2].felder.mid(1), csv.datensaetze[2].felder.mid(1));
        QCOMPARE(xl.datensaetze[4].felder, csv.datensaetze[4].felder);
        QCOMPARE(xl.datensaetze[2].felder.value(0), u"3"_s);
        QCOMPARE(csv.datensaetze[2].felder.value(0), u"4"_s);
        const QStringList kopf = xl.datensaetze[0].felder;
        QCOMPARE(xl.datensaetze[1].felder.value(1), u"B1\nNord"_s);
        QCOMPARE(xl.datensaetze[1].felder.value(kopf.indexOf(u"kategorie"_s)), u"3"_s);
    }

    // The results workbook: read back with our reader, header frozen, autofilter, no formula
    // anywhere, numbers and dates as such, the error sheet with the bad lines.
    void outputWorkbook() {
        QByteArray eingabe = registerCsv;
        eingabe += "\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",vessel,gas,1,1,10,50,none,,,en,\n"
                   "-1+2,vessel,gas,1,1,10,50,none,,,de,\n"
                   "\"\t=1+2\",vessel,gas,1,1,10,50,none,,,de,\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::xlsx, maerz2026);
        QVERIFY(reg.ausgabeFehler.isEmpty());
        QVERIFY(reg.ausgabe.isEmpty());
        QCOMPARE(reg.gut, 6);
        const QByteArray m = reg.bytes();
        QVERIFY(Xlsx::istZipPaket(m));

        const Gelesen g = lies(m);
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE(g.blatt, u"Ergebnisse"_s); // the first line classified is German
        QCOMPARE(g.saetze.size(), 8);
        const QStringList kopf = g.saetze[0];
        const CsvDatei csv =
            leseCsv(RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv, maerz2026).bytes());
        QCOMPARE(kopf, csv.datensaetze[0].felder);
        QCOMPARE(g.saetze[1].value(1), u"B1\nNord"_s);
        QCOMPARE(g.saetze[3].value(0), u"5"_s);
        QCOMPARE(g.saetze[3].value(2).left(26), u"column 'ps': '12.345' is no"_s.left(26));
        QCOMPARE(g.saetze[5].value(1), u"=HYPERLINK(\"http://x\",\"y\")"_s);
        QCOMPARE(g.saetze[6].value(1), u"-1+2"_s);
        QCOMPARE(g.saetze[7].value(1), u"\t=1+2"_s);
        const qsizetype kat = kopf.indexOf(u"kategorie"_s);
        const qsizetype faellig = kopf.indexOf(u"naechsteFaelligkeitInnere"_s);
        const qsizetype status = kopf.indexOf(u"statusInnere"_s);
        QVERIFY(kat > 0 && faellig > 0 && status > 0);
        QCOMPARE(g.saetze[1].value(kat), u"3"_s);
        // Every cell of the results that is not a number or date reads as the CSV shows it (the CSV
        // guards formulas with a quote, the workbook's string cells need none).
        for (qsizetype z = 1; z < g.saetze.size(); ++z)
            for (qsizetype s = 0; s < kopf.size(); ++s) {
                QString erwartet = csv.datensaetze[z].felder.value(s);
                if (erwartet.startsWith(u'\'') && alsFormelGelesen(QStringView(erwartet).mid(1)))
                    erwartet = erwartet.mid(1);
                if (s == faellig || kopf.at(s).startsWith(u"naechsteFaelligkeit"))
                    continue;
                QCOMPARE(g.saetze[z].value(s), erwartet);
            }
        // The due month is a date: read as one, it is the first of the month.
        const Gelesen mitDatum = lies(m, [&](qsizetype s) { return s == faellig; });
        QCOMPARE(csv.datensaetze[1].felder.value(faellig), u"2030-03"_s);
        QCOMPARE(mitDatum.saetze[1].value(faellig), u"2030-03-01"_s);

        const QString blatt = QString::fromUtf8(teil(m, u"xl/worksheets/sheet1.xml"_s));
        QVERIFY(blatt.contains(
            u"<pane ySplit=\"1\" topLeftCell=\"A2\" activePane=\"bottomLeft\" state=\"frozen\"/>"_s));
        QVERIFY(blatt.contains(u"<autoFilter ref=\"A1:"_s));
        QVERIFY(!blatt.contains(u"<f>"_s));
        QVERIFY(blatt.contains(u"<cols>"_s));
        const QString stile = QString::fromUtf8(teil(m, u"xl/styles.xml"_s));
        QVERIFY(stile.contains(u"formatCode=\"mm.yyyy\""_s));
        QVERIFY(stile.contains(u"rgb=\"FFF44336\""_s)); // overdue
        const QString status4 = g.saetze[4].value(status);
        QCOMPARE(status4, u"ueberfaellig"_s); // commissioned 11/2014, never examined

        // The error sheet: line, id and message of the bad line.
        const QString mappenXml = QString::fromUtf8(teil(m, u"xl/workbook.xml"_s));
        QVERIFY(mappenXml.contains(u"<sheet name=\"Fehler\""_s));
        const QString fehlerBlatt = QString::fromUtf8(teil(m, u"xl/worksheets/sheet2.xml"_s));
        QVERIFY(fehlerBlatt.contains(u"<c r=\"A2\" s=\""_s));
        QVERIFY(fehlerBlatt.contains(u"<v>5</v>"_s));
        // Written row by row (libxlsxwriter's constant memory): the texts are in their cells.
        const QString texte = fehlerBlatt;
        QVERIFY(texte.contains(u"t=\"inlineStr\"><is><t>Meldung</t>"_s));
        QVERIFY(texte.contains(u"column 'ps': '12.345'"_s) ||
                texte.contains(u"column &apos;ps&apos;: &apos;12.345&apos;"_s));
        QCOMPARE(reg.fehler.size(), 1);
    }

    // A date cell in any column that takes a month reads as its day, whatever time of day it holds.
    void dateCellsInMonthColumns_data() {
        QTest::addColumn<QString>("spalte");
        QTest::addColumn<double>("serial");
        QTest::addColumn<QString>("text");
        for (const char* s : {"commissioned", "due-plant", "due-external", "due-internal", "due-strength",
                              "done-plant", "done-external", "done-internal", "done-strength"})
            QTest::newRow(s) << QString::fromLatin1(s) << 43862.0 << u"2020-02-01"_s;
        QTest::newRow("18:00 on the last day of a month") << u"due-plant"_s << 47938.75 << u"2031-03-31"_s;
    }
    void dateCellsInMonthColumns() {
        QFETCH(QString, spalte);
        QFETCH(double, serial);
        QFETCH(QString, text);
        const QByteArray name = spalte.toLatin1();
        QByteArray m = mappe("Tabelle1", [&](lxw_workbook*, lxw_worksheet* ws) {
            worksheet_write_string(ws, 0, 0, "kind", nullptr);
            worksheet_write_string(ws, 0, 1, name.constData(), nullptr);
            worksheet_write_string(ws, 1, 0, "vessel", nullptr);
            worksheet_write_number(ws, 1, 1, serial, nullptr);
        });
        QBuffer puffer(&m);
        QVERIFY(puffer.open(QIODevice::ReadOnly));
        RegisterLeser::Spalten spalten;
        QStringList felder;
        RegisterLeser::Empfaenger empfaenger;
        empfaenger.satz = [&](int, const QList<QStringView>& f) {
            for (const QStringView v : f)
                felder.append(v.toString());
            return true;
        };
        empfaenger.unlesbar = [](int, const Meldung&) { return true; };
        const RegisterLeser::Stand stand = RegisterLeser::saetzeLesen(puffer, spalten, empfaenger);
        QVERIFY2(stand.fehler.isEmpty(), qPrintable(stand.fehler.registerText()));
        QCOMPARE(felder, (QStringList{u"vessel"_s, text}));
    }

    // A date in a month column as the workbook holds it: an ISO 8601 date cell (t="d") with or
    // without its time of day reads as its day; a serial counts from the workbook's date system,
    // which Excel writes date1904="1" and other programs date1904="true" (both the 1904 system).
    void datesOfTheWorkbook_data() {
        QTest::addColumn<QByteArray>("eigenschaften");
        QTest::addColumn<QByteArray>("zelle");
        QTest::addColumn<QString>("text");
        const QByteArray serial = "<c r=\"B2\"><v>46460</v></c>";
        QTest::newRow("t=\"d\" with a time of day")
            << QByteArray() << QByteArray("<c r=\"B2\" t=\"d\"><v>2031-03-15T10:00:00</v></c>")
            << u"2031-03-15"_s;
        QTest::newRow("t=\"d\" without a time of day")
            << QByteArray() << QByteArray("<c r=\"B2\" t=\"d\"><v>2031-03-15</v></c>") << u"2031-03-15"_s;
        QTest::newRow("serial, no workbookPr: 1900 system") << QByteArray() << serial << u"2027-03-14"_s;
        QTest::newRow("serial, date1904=\"0\"")
            << QByteArray("<workbookPr date1904=\"0\"/>") << serial << u"2027-03-14"_s;
        QTest::newRow("serial, date1904=\"false\"")
            << QByteArray("<workbookPr date1904=\"false\"/>") << serial << u"2027-03-14"_s;
        QTest::newRow("serial, date1904=\"1\"")
            << QByteArray("<workbookPr date1904=\"1\"/>") << serial << u"2031-03-15"_s;
        QTest::newRow("serial, date1904=\"true\"")
            << QByteArray("<workbookPr date1904=\"true\"/>") << serial << u"2031-03-15"_s;
    }
    void datesOfTheWorkbook() {
        QFETCH(QByteArray, eigenschaften);
        QFETCH(QByteArray, zelle);
        QFETCH(QString, text);
        const QByteArray m = mappeMitEigenschaften(
            eigenschaften, "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>kind</t></is></c>"
                           "<c r=\"B1\" t=\"inlineStr\"><is><t>due-plant</t></is></c></row>"
                           "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>vessel</t></is></c>" +
                               zelle + "</row>");
        QVERIFY(!m.isEmpty());
        const Gelesen g = lies(m, [](qsizetype s) { return s == 1; });
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE(g.saetze.size(), 2);
        QCOMPARE(g.saetze.at(1), (QStringList{u"vessel"_s, text}));
    }

    // Row numbers a damaged sheet has: refused at the row after the last one read, which the
    // message names, never as an earlier row nor with an overflowing count.
    void damagedRowNumbers_data() {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QList<int>>("gelesen");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<int>("fehlerZeile");
        QTest::newRow("past the last row, then a row without a number")
            << zeile("1", "a") + zeile("2147483647", "b") +
                   "<row><c t=\"inlineStr\"><is><t>c</t></is></c></row>"
            << QList<int>{1} << u"Tabelle1: the row number 2147483647 is not a row of a sheet"_s << 2;
        QTest::newRow("a row before the previous one")
            << zeile("1", "a") + zeile("3", "b") + zeile("2", "c") << QList<int>{1, 3}
            << u"Tabelle1: row 2 follows row 3; the rows of the sheet are out of order"_s << 4;
        // A damaged cell whose inline string holds a row: its text ends with its own element, so the
        // nested row's end does not close row 1 a second time.
        QTest::newRow("a row inside a cell's string")
            << "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>a</t><row r=\"5\"><c r=\"A5\" "
               "t=\"inlineStr\"><is><t>x</t></is></c></row></is></c></row>"_ba +
                   zeile("2", "b")
            << QList<int>{1, 2} << QString() << 0;
        QTest::newRow("a negative row number")
            << zeile("1", "a") + zeile("-3", "b") << QList<int>{1}
            << u"Tabelle1: the row number -3 is not a row of a sheet"_s << 2;
    }
    void damagedRowNumbers() {
        QFETCH(QByteArray, zeilen);
        QFETCH(QList<int>, gelesen);
        QFETCH(QString, fehler);
        QFETCH(int, fehlerZeile);
        const Gelesen g = lies(mappeMitBlatt(zeilen));
        QCOMPARE(g.zeilen, gelesen);
        QCOMPARE(g.fehler, fehler);
        QCOMPARE(g.fehlerZeile, fehlerZeile);
    }

    // Files that are not workbooks, or not whole ones, are refused with a clear message.
    void brokenWorkbooks_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("fehler");
        const QByteArray gut = registerMappe();
        QTest::newRow("not a zip") << QByteArray("id,kind\nB1,vessel\n")
                                   << u"the file is not an .xlsx workbook"_s;
        QTest::newRow("truncated") << gut.left(gut.size() / 2)
                                   << u"the workbook cannot be opened; the file is damaged or cut off"_s;
        QTest::newRow("encrypted or .xls")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0')
            << u"the workbook is encrypted or in the old .xls format; save it as an .xlsx workbook without a "
               u"password"_s;
        const QByteArray zip = zipOhneMappe();
        QVERIFY(Xlsx::istZipPaket(zip));
        QTest::newRow("zip without a workbook")
            << zip << u"the file is a ZIP package but not an .xlsx workbook"_s;
    }
    void brokenWorkbooks() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, fehler);
        const Gelesen g = lies(inhalt);
        QCOMPARE(g.fehler, fehler);
        QVERIFY(g.saetze.isEmpty());
        // Through the register, a workbook that cannot be read is its only error.
        if (Xlsx::istZipPaket(inhalt) || Xlsx::istOleDatei(inhalt)) {
            const RegisterAusgabe::Register reg =
                RegisterAusgabe::register_(inhalt, RegisterAusgabe::Format::csv, maerz2026);
            QCOMPARE(registerTexte(reg.fehler), QStringList{fehler});
            QVERIFY(reg.ausgabe.isEmpty());
        }
    }

    // A cell's text holding 100 000 nested elements (1.6 KB packed) once overflowed the stack
    // reading it; every part is refused past 64 levels, naming the part, at once and in little
    // memory.
    void deepNestingIsRefused_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("teil");
        QTest::addColumn<int>("zeile");
        const QByteArray tief = verschachtelt(100000);
        QTest::newRow("a number's <v>")
            << mappeMitBlatt(kopfZeile + "<row r=\"2\"><c><v>" + tief + "</v></c></row>")
            << u"xl/worksheets/sheet1.xml"_s << 2;
        QTest::newRow("an inline string's <t>")
            << mappeMitBlatt(kopfZeile + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" + tief +
                             "</t></is></c></row>")
            << u"xl/worksheets/sheet1.xml"_s << 2;
        QTest::newRow("a shared string")
            << mappeAusTeilen(blattXml(kopfZeile + "<row r=\"2\"><c t=\"s\"><v>0</v></c></row>"),
                              texteKopf + "<si><t>" + tief + "</t></si></sst>")
            << u"xl/sharedStrings.xml"_s << 0;
        QTest::newRow("between the rows")
            << mappeMitBlatt(kopfZeile + tief) << u"xl/worksheets/sheet1.xml"_s << 1;
    }
    void deepNestingIsRefused() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, teil);
        QFETCH(int, zeile);
        QVERIFY(inhalt.size() < 8 * 1024);
        QElapsedTimer uhr;
        uhr.start();
        const Verweigert v = verweigert(inhalt);
        const QString text =
            u"the part %1 of the workbook nests its elements more than 64 levels deep, as no "
            u"workbook does; the file is damaged"_s.arg(teil);
        QCOMPARE(v.leser, text);
        QCOMPARE(v.zeile, zeile);
        const QString mitZeile = zeile > 0 ? u"line %1: "_s.arg(zeile) + text : text;
        QCOMPARE(v.register_, QStringList{mitZeile});
        QVERIFY(!v.gelesenAlsDokument);
        QCOMPARE(v.dokument, mitZeile);
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
    }

    // Up to 64 levels a cell's text is read with that of the elements inside it, as before; the
    // worksheet, sheetData, row, c and v are five of them.
    void nestingUpTo64LevelsIsRead() {
        const Gelesen g = lies(
            mappeMitBlatt(kopfZeile + "<row r=\"2\"><c><v>1" + verschachtelt(59, "2") + "3</v></c></row>"));
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE(g.saetze.value(1), QStringList{u"123"_s});
        const Gelesen tiefer =
            lies(mappeMitBlatt(kopfZeile + "<row r=\"2\"><c><v>" + verschachtelt(60) + "</v></c></row>"));
        QVERIFY(tiefer.fehler.startsWith(u"the part xl/worksheets/sheet1.xml of the workbook nests"_s));
    }

    // An entity of 4000 characters referenced a million times (a 4.7 KB workbook) once took
    // gigabytes; a part with a document type declaration is refused before anything is expanded,
    // and so an external entity is too.
    void documentTypeDeclarationIsRefused_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("teil");
        QTest::addColumn<bool>("klein");
        QTest::newRow("in the sheet")
            << mappeAusTeilen(blattXml(kopfZeile + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" +
                                           entitaetsBezuege() + "</t></is></c></row>",
                                       mitEntitaet("worksheet")))
            << u"xl/worksheets/sheet1.xml"_s << true;
        QTest::newRow("in the shared strings")
            << mappeAusTeilen(blattXml(kopfZeile + "<row r=\"2\"><c t=\"s\"><v>0</v></c></row>"),
                              mitEntitaet("sst") + texteKopf + "<si><t>" + entitaetsBezuege() +
                                  "</t></si></sst>")
            << u"xl/sharedStrings.xml"_s << true;
        QTest::newRow("an external entity")
            << mappeAusTeilen(
                   blattXml(kopfZeile + "<row r=\"2\"><c t=\"inlineStr\"><is><t>&e;</t></is></c></row>",
                            "<!DOCTYPE worksheet [<!ENTITY e SYSTEM \"file:///etc/passwd\">]>"))
            << u"xl/worksheets/sheet1.xml"_s << true;
        QTest::newRow("without entities, in the workbook part")
            << mappeAusTeilen(
                   blattXml(kopfZeile), {},
                   {{"xl/workbook.xml",
                     "<!DOCTYPE workbook><workbook "
                     "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                     "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                     "<sheets><sheet name=\"Tabelle1\" sheetId=\"1\" r:id=\"rId1\"/></sheets>"
                     "</workbook>"}})
            << u"xl/workbook.xml"_s << false;
    }
    void documentTypeDeclarationIsRefused() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, teil);
        QFETCH(bool, klein);
        if (klein)
            QVERIFY(inhalt.size() < 8 * 1024);
        QElapsedTimer uhr;
        uhr.start();
        const Verweigert v = verweigert(inhalt);
        const QString text =
            u"the part %1 of the workbook has a document type declaration (<!DOCTYPE>), which "
            u"Excel and LibreOffice never write; the workbook is refused, as its entities could "
            u"fill the memory or read other files"_s.arg(teil);
        QCOMPARE(v.leser, text);
        QCOMPARE(v.zeile, 0);
        QCOMPARE(v.register_, QStringList{text});
        QVERIFY(!v.gelesenAlsDokument);
        QCOMPARE(v.dokument, text);
        QVERIFY2(uhr.elapsed() < 5000, qPrintable(QString::number(uhr.elapsed())));
    }

    // A cell holds at most 32 767 characters in Excel. Longer text is refused, by the length of the
    // text read and, before the XML reader gathers it, by the length of the bytes between two tags: a
    // 200 MB cell took 1.8 GB.
    void overlongCellTextIsRefused_data() {
        QTest::addColumn<QByteArray>("inhalt");
        QTest::addColumn<QString>("teil");
        QTest::addColumn<int>("zeile");
        const auto inline_ = [](const QByteArray& text) {
            return mappeMitBlatt(kopfZeile + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" + text +
                                 "</t></is></c></row>");
        };
        QTest::newRow("32 768 characters inline")
            << inline_(QByteArray(32768, 'x')) << u"xl/worksheets/sheet1.xml"_s << 2;
        QTest::newRow("two runs of 20 000 characters")
            << mappeMitBlatt(kopfZeile + "<row r=\"2\"><c t=\"inlineStr\"><is><r><t>" +
                             QByteArray(20000, 'x') + "</t></r><r><t>" + QByteArray(20000, 'y') +
                             "</t></r></is></c></row>")
            << u"xl/worksheets/sheet1.xml"_s << 2;
        QTest::newRow("32 768 characters shared")
            << mappeAusTeilen(blattXml(kopfZeile + "<row r=\"2\"><c t=\"s\"><v>0</v></c></row>"),
                              texteKopf + "<si><t>" + QByteArray(32768, 'x') + "</t></si></sst>")
            << u"xl/sharedStrings.xml"_s << 0;
        QTest::newRow("3 MB between two tags")
            << inline_(QByteArray(3000000, 'x')) << u"xl/worksheets/sheet1.xml"_s << 2;
    }
    void overlongCellTextIsRefused() {
        QFETCH(QByteArray, inhalt);
        QFETCH(QString, teil);
        QFETCH(int, zeile);
        const Verweigert v = verweigert(inhalt);
        const QString text =
            u"the part %1 of the workbook holds a text of more than 32767 characters, more than "
            u"Excel allows in a cell; the file is damaged"_s.arg(teil);
        QCOMPARE(v.leser, text);
        const QString mitZeile = zeile > 0 ? u"line %1: "_s.arg(zeile) + text : text;
        QCOMPARE(v.register_, QStringList{mitZeile});
        QVERIFY(!v.gelesenAlsDokument);
        QCOMPARE(v.dokument, mitZeile);
    }
    void longestCellTextIsRead() {
        const QByteArray text(32767, 'x');
        const Gelesen g = lies(mappeMitBlatt(kopfZeile + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" + text +
                                             "</t></is></c></row>"));
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE(g.saetze.value(1), QStringList{QString::fromLatin1(text)});
        // Written as character references, the same text is nine times as long in bytes.
        QByteArray bezuege;
        for (int i = 0; i < 32767; ++i)
            bezuege += "&#x00041;";
        const Gelesen b = lies(mappeMitBlatt(kopfZeile + "<row r=\"2\"><c t=\"inlineStr\"><is><t>" + bezuege +
                                             "</t></is></c></row>"));
        QVERIFY2(b.fehler.isEmpty(), qPrintable(b.fehler));
        QCOMPARE(b.saetze.value(1), QStringList{QString(32767, u'A')});
    }

    // The parts only the inspection reads before a workbook is written over: one it refuses makes
    // the workbook one that is not written over.
    void inspectionRefusesWhatTheReaderRefuses() {
        const QByteArray gut = mappeAusTeilen(blattXml(kopfZeile));
        QVERIFY(Xlsx::untersuche(gut).lesbar);
        const QByteArray stile =
            mitEntitaet("styleSheet") +
            "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><cellXfs><xf "
            "fontId=\"&a;\"/></cellXfs></styleSheet>";
        QVERIFY(
            !Xlsx::untersuche(mappeAusTeilen(blattXml(kopfZeile), {}, {{"xl/styles.xml", stile}})).lesbar);
        const QByteArray tief = "<Properties>" + verschachtelt(100000) + "</Properties>";
        QVERIFY(!Xlsx::untersuche(mappeAusTeilen(blattXml(kopfZeile), {}, {{"docProps/custom.xml", tief}}))
                     .lesbar);
        QVERIFY(!Xlsx::untersuche(mappeAusTeilen(blattXml(kopfZeile + verschachtelt(100000)))).lesbar);
    }

    // Cells and rows without their reference follow the previous ones, and end where a sheet ends
    // as referenced ones do: at column XFD and row 1048576.
    void unaddressedCellsAndRowsEndWithTheSheet_data() {
        QTest::addColumn<QByteArray>("zeilen");
        QTest::addColumn<QList<int>>("gelesen");
        QTest::addColumn<int>("spalten");
        QTest::addColumn<QString>("fehler");
        QTest::addColumn<int>("fehlerZeile");
        const QByteArray wert = "<c t=\"inlineStr\"><is><t>x</t></is></c>";
        QTest::newRow("16384 cells") << "<row r=\"1\">" + QByteArray("<c/>").repeated(16383) + wert + "</row>"
                                     << QList<int>{1} << 16384 << QString() << 0;
        QTest::newRow("a cell after XFD")
            << zeile("1", "a") + "<row r=\"2\">" + QByteArray("<c/>").repeated(16384) + wert + "</row>"
            << QList<int>{1} << 1 << u"Tabelle1: row 2 has more cells than the 16384 columns of a sheet"_s
            << 2;
        QTest::newRow("a cell after XFD1, referenced")
            << "<row r=\"1\"><c r=\"XFD1\"/>" + wert + "</row>" << QList<int>{} << 0
            << u"Tabelle1: row 1 has more cells than the 16384 columns of a sheet"_s << 1;
        QTest::newRow("the last row without its number")
            << zeile("1048575", "a") + "<row>" + wert + "</row>" << QList<int>{1048575, 1048576} << 1
            << QString() << 0;
        QTest::newRow("a row after the last one")
            << zeile("1048576", "a") + "<row>" + wert + "</row>" << QList<int>{1048576} << 1
            << u"Tabelle1: a row follows row 1048576, the last row of a sheet"_s << 1048577;
    }
    void unaddressedCellsAndRowsEndWithTheSheet() {
        QFETCH(QByteArray, zeilen);
        QFETCH(QList<int>, gelesen);
        QFETCH(int, spalten);
        QFETCH(QString, fehler);
        QFETCH(int, fehlerZeile);
        const Gelesen g = lies(mappeMitBlatt(zeilen));
        QCOMPARE(g.zeilen, gelesen);
        if (!g.saetze.isEmpty())
            QCOMPARE(g.saetze.first().size(), spalten);
        QCOMPARE(g.fehler, fehler);
        QCOMPARE(g.fehlerZeile, fehlerZeile);
    }

    // A number cell of 1e21 or more keeps Excel's exponent form, so that where a number is asked
    // for it is refused as the same text in a CSV register is (1e308 once gave "Infinity" as
    // PS·V); smaller ones are read as before.
    void hugeNumbersAreRefusedAsInCsv_data() {
        QTest::addColumn<QByteArray>("v");
        QTest::addColumn<QString>("text");
        QTest::newRow("1E+308") << "1E+308"_ba << u"1E+308"_s;
        QTest::newRow("1E+21") << "1E+21"_ba << u"1E+21"_s;
        QTest::newRow("-1E+300") << "-1E+300"_ba << u"-1E+300"_s;
        QTest::newRow("1E+20") << "1E+20"_ba << u"100000000000000000000"_s;
        QTest::newRow("9.99E+20") << "9.99E+20"_ba << u"999000000000000000000"_s;
        QTest::newRow("1.25E+1") << "1.25E+1"_ba << u"12.5"_s;
        QTest::newRow("5E-2") << "5E-2"_ba << u"0.05"_s;
        QTest::newRow("12.5") << "12.5"_ba << u"12.5"_s;
    }
    void hugeNumbersAreRefusedAsInCsv() {
        QFETCH(QByteArray, v);
        QFETCH(QString, text);
        const QByteArray m = mappeMitBlatt(kopfZeile +
                                           "<row r=\"2\"><c t=\"inlineStr\"><is><t>vessel</t></is></c>"
                                           "<c t=\"inlineStr\"><is><t>gas</t></is></c><c><v>1</v></c><c><v>" +
                                           v +
                                           "</v></c><c><v>50</v></c><c><v>1</v></c>"
                                           "<c t=\"inlineStr\"><is><t>none</t></is></c></row>");
        const Gelesen g = lies(m);
        QVERIFY2(g.fehler.isEmpty(), qPrintable(g.fehler));
        QCOMPARE(g.saetze.value(1).value(3), text);
        // Through the register: the same message as the CSV register with the cell's text.
        const RegisterAusgabe::Register ausMappe =
            RegisterAusgabe::register_(m, RegisterAusgabe::Format::csv, maerz2026);
        const RegisterAusgabe::Register ausCsv =
            RegisterAusgabe::register_("kind,state,group,ps,volume,betrsichv-group,special\nvessel,gas,1," +
                                           text.toLatin1() + ",50,1,none\n",
                                       RegisterAusgabe::Format::csv, maerz2026);
        QCOMPARE(ausMappe.gut, ausCsv.gut);
        QCOMPARE(ausMappe.fehler.size(), ausCsv.fehler.size());
        if (!ausCsv.fehler.isEmpty())
            QCOMPARE(ausMappe.fehler[0].registerText(),
                     u"line 2: Tabelle1!D2: "_s + ausCsv.fehler[0].registerText().mid(u"line 2: "_s.size()));
        QVERIFY(!QString::fromUtf8(ausMappe.bytes()).contains(u"Infinity"_s));
        if (text.contains(u'E'))
            QCOMPARE(registerTexte(ausMappe.fehler),
                     QStringList{
                         u"line 2: Tabelle1!D2: column 'ps': '%1' is not a number the sizing field accepts "
                         u"(digits, one decimal point or comma, at most two decimals, no sign)"_s.arg(text)});
    }

    void cellNames_data() {
        QTest::addColumn<QString>("blatt");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("name");
        QTest::newRow("C7") << u"Tabelle1"_s << 2 << 7 << u"Tabelle1!C7"_s;
        QTest::newRow("Z and AA") << u"S"_s << 26 << 1 << u"S!AA1"_s;
        QTest::newRow("AZ") << u"S"_s << 51 << 2 << u"S!AZ2"_s;
        QTest::newRow("blank in the name") << u"Plant register"_s << 0 << 3 << u"'Plant register'!A3"_s;
        QTest::newRow("quote in the name") << u"O'Neil"_s << 1 << 3 << u"'O''Neil'!B3"_s;
    }
    void cellNames() {
        QFETCH(QString, blatt);
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        QFETCH(QString, name);
        QCOMPARE(Xlsx::zellName(blatt, spalte, zeile), name);
    }
};

QTEST_GUILESS_MAIN(TestXlsx)
#include "tst_xlsx.moc"
