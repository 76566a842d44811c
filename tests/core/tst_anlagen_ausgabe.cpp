#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <algorithm>

#include "register/csv.h"
#include "register/register_ausgabe.h"
#include "register/register_bericht.h"
#include "register/register_leser.h"
#include "register/register_posten.h"
#include "register/register_strom.h"
#include "register/xlsx.h"

using namespace Qt::StringLiterals;

namespace {

const Pruefplan::Lauf januar2027{2027 * 12, 3};

// Standard input: read once, front to back, no seeking.
class Einmal : public QIODevice {
public:
    explicit Einmal(QByteArray daten) : m_daten(std::move(daten)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* ziel, qint64 n) override {
        const qint64 k = qMin(n, qint64(m_daten.size() - m_pos));
        memcpy(ziel, m_daten.constData() + m_pos, size_t(k));
        m_pos += k;
        return k;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_daten;
    qsizetype m_pos = 0;
};

struct Lauf {
    QByteArray ausgabe;
    QStringList fehler;
    int gut = 0;
};

Lauf lauf(QIODevice& ein, RegisterAusgabe::Format format, int jobs) {
    QBuffer aus;
    aus.open(QIODevice::WriteOnly);
    RegisterAusgabe::RegisterOptionen optionen;
    optionen.format = format;
    optionen.lauf = januar2027;
    optionen.jobs = jobs;
    const RegisterAusgabe::RegisterLauf r = format == RegisterAusgabe::Format::xlsx
                                                ? RegisterAusgabe::mappeSchreiben(ein, aus, optionen)
                                                : RegisterAusgabe::registerSchreiben(ein, aus, optionen);
    return {aus.data(), registerTexte(r.fehler), r.gut};
}

Lauf lauf(const QByteArray& eingabe, RegisterAusgabe::Format format = RegisterAusgabe::Format::csv,
          int jobs = 1) {
    QBuffer ein;
    ein.setData(eingabe);
    ein.open(QIODevice::ReadOnly);
    return lauf(ein, format, jobs);
}

const QByteArray kopf =
    "id,Anlage,kind,state,group,betrsichv-group,ps,volume,unstable,special,due-plant,done-plant\n";

// Vessels for a gas of BetrSichV fluid group 1 at PS 10 bar (Table 3): V 10 row 1 (bP, bP), V 50
// row 4 (ZÜS, bP), V 150 row 6 (ZÜS, ZÜS). The part that decides plant A-1 comes last.
const QByteArray zweiAnlagen = kopf + "B-101,A-1,vessel,gas,1,1,10,10,no,none,2026-05,2026-05\n"
                                      "B-201,A-2,vessel,gas,1,1,10,10,no,none,2025-03,2025-03\n"
                                      "B-102,A-1,vessel,gas,1,1,10,20,no,none,2026-05,2026-05\n"
                                      "B-202,A-2,vessel,gas,1,1,10,20,no,none,2025-03,2025-03\n"
                                      "B-301,,vessel,gas,1,1,10,50,no,none,2025-03,2025-03\n"
                                      "B-103,A-1,vessel,gas,1,1,10,150,no,7.2,2026-05,2026-05\n";

// The value of a column of the line with the id.
QString spalte(const CsvDatei& csv, const QString& id, const QString& name) {
    const QStringList kopfZeile = csv.datensaetze.first().felder;
    for (const CsvDatensatz& d : csv.datensaetze)
        if (d.felder.value(1) == id)
            return d.felder.value(kopfZeile.indexOf(name));
    return u"(no line)"_s;
}

} // namespace

class TestAnlagenAusgabe : public QObject {
    Q_OBJECT
private slots:
    // Each line carries its plant's values, also those decided by a part further down the file.
    // B-103 is Table 3 row 6 (ZÜS for Nr. 4 and Nr. 5) and 7.2 a) (Table 12 row 5: "wenn ZÜS",
    // 5 Jahre): ZÜS, ZÜS, 60 months, due 2026-05 + 60 = 2031-05. A-2: bP parts only (row 1):
    // bP, bP (Nr. 6 Satz 3), 120 months (Nr. 5.3), 2025-03 + 120 = 2035-03. B-301 alone (row 4):
    // its own ZÜS and bP.
    void csvSpalten_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("werte");
        QTest::newRow("A-1, first part: decided by B-103 below")
            << u"B-101"_s << QStringList{u"A-1"_s, u"2"_s, u"2"_s, u"60"_s, u"2031-05"_s, u"ok"_s};
        QTest::newRow("A-1, deciding part")
            << u"B-103"_s << QStringList{u"A-1"_s, u"2"_s, u"2"_s, u"60"_s, u"2031-05"_s, u"ok"_s};
        QTest::newRow("A-2, bP parts only")
            << u"B-202"_s << QStringList{u"A-2"_s, u"1"_s, u"1"_s, u"120"_s, u"2035-03"_s, u"ok"_s};
        QTest::newRow("no plant: a plant of its own")
            << u"B-301"_s << QStringList{QString(), u"2"_s, u"1"_s, u"120"_s, u"2035-03"_s, u"ok"_s};
    }
    void csvSpalten() {
        QFETCH(QString, id);
        QFETCH(QStringList, werte);
        const Lauf l = lauf(zweiAnlagen);
        QCOMPARE(l.fehler, QStringList());
        QCOMPARE(l.gut, 6);
        const CsvDatei csv = leseCsv(l.ausgabe);
        const QStringList namen = {u"anlageId"_s,    u"anlagePrueferNr4"_s,          u"anlagePrueferNr5"_s,
                                   u"anlageFrist"_s, u"anlageNaechsteFaelligkeit"_s, u"anlageStatus"_s};
        for (qsizetype i = 0; i < namen.size(); ++i)
            QCOMPARE(spalte(csv, id, namen.at(i)), werte.at(i));
        // The line's own values stay: B-101 alone is row 1, bP for the plant recurring.
        QCOMPARE(spalte(csv, u"B-101"_s, u"prueferAnlage"_s), u"1"_s);
        QCOMPARE(spalte(csv, u"B-101"_s, u"naechsteFaelligkeitAnlage"_s), u"2036-05"_s);
        QVERIFY(
            spalte(csv, u"B-101"_s, u"anlageBegruendung"_s)
                .startsWith(
                    u"Prüfungen nach Nr. 4: ZÜS wegen B-103 (Tabelle 3 Zeile 6, Tabelle 12 Nr. 7.2)\n"_s));
    }

    // Without a plant column the output is as it always was: no plant columns, a JSON list.
    void ohneAnlagenWieBisher() {
        QByteArray ohne = zweiAnlagen;
        ohne.replace(",A-1,", ",").replace(",A-2,", ",").replace(",,", ",").replace("id,Anlage,", "id,");
        const Lauf csv = lauf(ohne);
        QCOMPARE(csv.fehler, QStringList());
        QVERIFY(!csv.ausgabe.contains("anlageId"));
        const Lauf json = lauf(ohne, RegisterAusgabe::Format::json);
        QVERIFY(json.ausgabe.startsWith("[{\"line\":2,\"id\":\"B-101\",\"kategorie\":"));
        QVERIFY(!json.ausgabe.contains("anlageId"));
        QVERIFY(!json.ausgabe.contains("plants"));
    }

    // JSON: the lines with their plant beside their own keys, then the plants.
    void json() {
        const Lauf l = lauf(zweiAnlagen, RegisterAusgabe::Format::json);
        QCOMPARE(l.fehler, QStringList());
        const QJsonObject o = QJsonDocument::fromJson(l.ausgabe).object();
        const QJsonArray zeilen = o.value(u"lines"_s).toArray();
        QCOMPARE(zeilen.size(), 6);
        const QJsonObject erste = zeilen.first().toObject();
        QCOMPARE(erste.value(u"id"_s).toString(), u"B-101"_s);
        QCOMPARE(erste.value(u"prueferAnlage"_s).toInt(), 1);
        QCOMPARE(erste.value(u"anlagePrueferNr4"_s).toInt(), 2);
        QCOMPARE(erste.value(u"anlageFrist"_s).toInt(), 60);
        QCOMPARE(erste.value(u"anlageNaechsteFaelligkeit"_s).toString(), u"2031-05"_s);
        const QJsonArray anlagen = o.value(u"plants"_s).toArray();
        QCOMPARE(anlagen.size(), 2);
        const QJsonObject a1 = anlagen.first().toObject();
        QCOMPARE(a1.value(u"anlageId"_s).toString(), u"A-1"_s);
        QCOMPARE(a1.value(u"teile"_s).toInt(), 3);
        QCOMPARE(a1.value(u"teileNamen"_s).toArray(), (QJsonArray{u"B-101"_s, u"B-102"_s, u"B-103"_s}));
        QCOMPARE(a1.value(u"prueferNr4Teil"_s).toString(), u"B-103"_s);
        QCOMPARE(a1.value(u"prueferNr5Grund"_s).toString(),
                 u"ZÜS wegen B-103 (Tabelle 3 Zeile 6, Tabelle 12 Nr. 7.2)"_s);
        QCOMPARE(a1.value(u"fristGrund"_s).toString(), u"60 Monate wegen B-103 (Tabelle 12 Nr. 7.2)"_s);
        const QJsonObject a2 = anlagen.at(1).toObject();
        QCOMPARE(
            a2.value(u"prueferNr5Grund"_s).toString(),
            u"bP: alle 2 Anlagenteile dürfen von einer bP geprüft werden (BetrSichV Anhang 2 Abschnitt 4 Nr. "
            u"6 Satz 3)"_s);
        QCOMPARE(a2.value(u"naechsteFaelligkeit"_s).toString(), u"2035-03"_s);
    }

    // Lines of one plant whose plant dates differ are reported once, with their lines; a plant with
    // a part in error gets no values.
    void meldungen() {
        QByteArray eingabe = zweiAnlagen;
        eingabe.replace("B-202,A-2,vessel,gas,1,1,10,20,no,none,2025-03,2025-03",
                        "B-202,A-2,vessel,gas,1,1,10,20,no,none,2023-03,2023-03");
        eingabe += "B-104,A-1,vessel,gas,1,1,10,,no,none,2026-05,2026-05\n";
        const Lauf l = lauf(eingabe);
        QCOMPARE(
            l.fehler,
            (QStringList{
                u"line 8: the sizing screen asks for V for this equipment: fill in column 'volume'"_s,
                u"plant 'A-1': line 8 has an error; the plant's examiners and its plant examination "
                u"are decided only once all its parts are classified"_s,
                u"plant 'A-2': the plant examination dates ('due-plant', 'done-plant') of line 5 "
                u"differ from line 3's; the earliest next due month 2033-03 is used until they agree"_s}));
        const CsvDatei csv = leseCsv(l.ausgabe);
        QCOMPARE(spalte(csv, u"B-201"_s, u"anlageNaechsteFaelligkeit"_s), u"2033-03"_s);
        QCOMPARE(spalte(csv, u"B-101"_s, u"anlagePrueferNr4"_s), QString());
        QCOMPARE(spalte(csv, u"B-104"_s, u"anlageId"_s), u"A-1"_s);
    }

    // The plants are summed up in a first run; the output is the same byte for byte for every number
    // of jobs, in chunks of many lines, and from standard input.
    void jobsUndStandardeingabe_data() {
        QTest::addColumn<RegisterAusgabe::Format>("format");
        QTest::newRow("csv") << RegisterAusgabe::Format::csv;
        QTest::newRow("json") << RegisterAusgabe::Format::json;
        QTest::newRow("xlsx") << RegisterAusgabe::Format::xlsx;
    }
    void jobsUndStandardeingabe() {
        QFETCH(RegisterAusgabe::Format, format);
        // A workbook by its cells: its properties carry the second it was made.
        const auto inhalt = [format](const QByteArray& bytes) {
            if (format != RegisterAusgabe::Format::xlsx)
                return bytes;
            QByteArray zellen;
            Xlsx::leseSaetze(
                bytes,
                [&](int zeile, const QList<QStringView>& felder) {
                    zellen += QByteArray::number(zeile);
                    for (const QStringView f : felder)
                        zellen += '|' + f.toUtf8();
                    zellen += '\n';
                    return true;
                },
                {}, nullptr);
            return zellen;
        };
        QByteArray eingabe = kopf;
        for (int i = 0; i < 1200; ++i) {
            const int volumen = i % 97 == 40 ? 150 : 10 + i % 5;
            eingabe += "B-" + QByteArray::number(i) + ",A-" + QByteArray::number(i % 13) +
                       ",vessel,gas,1,1,10," + QByteArray::number(volumen) + ",no,none,2026-0" +
                       QByteArray::number(1 + i % 3) + ",2026-01\n";
        }
        const Lauf eins = lauf(eingabe, format, 1);
        QCOMPARE(eins.gut, 1200);
        QCOMPARE(eins.fehler.size(), 13); // every plant's dates differ
        for (int jobs : {2, 4, 7}) {
            const Lauf andere = lauf(eingabe, format, jobs);
            QCOMPARE(andere.fehler, eins.fehler);
            QVERIFY(inhalt(andere.ausgabe) == inhalt(eins.ausgabe));
        }
        Einmal standard(eingabe);
        const Lauf ausStandard = lauf(standard, format, 3);
        QCOMPARE(ausStandard.fehler, eins.fehler);
        QVERIFY(!inhalt(eins.ausgabe).isEmpty());
        QVERIFY(inhalt(ausStandard.ausgabe) == inhalt(eins.ausgabe));
    }

    // The calendar: one plant examination per plant, naming its parts; each part's own other
    // examinations as before; a line without a plant keeps its plant examination. UIDs unique, and
    // the same when the lines are in another order.
    void kalender() {
        const auto termine = [](const QByteArray& eingabe) {
            QBuffer ein;
            ein.setData(eingabe);
            ein.open(QIODevice::ReadOnly);
            QBuffer aus;
            aus.open(QIODevice::WriteOnly);
            RegisterAusgabe::RegisterOptionen optionen;
            optionen.lauf = januar2027;
            optionen.mitTerminen = true;
            return RegisterAusgabe::registerSchreiben(ein, aus, optionen).termine;
        };
        const QList<KalenderTermin> t = termine(zweiAnlagen);
        QStringList anlagen, uids;
        for (const KalenderTermin& k : t) {
            uids.append(k.uid);
            if (k.uid.contains(u"-druckanlage-"_s))
                anlagen.append(k.zusammenfassung + u"\n"_s + k.beschreibung.section(u'\n', 0, 0));
        }
        QCOMPARE(anlagen,
                 (QStringList{u"Druckanlage A-1: Anlagenprüfung fällig (ZÜS)\nAnlagenteile (3): B-101, "
                              u"B-102, B-103"_s,
                              u"Druckanlage A-2: Anlagenprüfung fällig (befähigte Person)\nAnlagenteile "
                              u"(2): B-201, B-202"_s}));
        // Of the parts' own plant examinations only B-301's, which is a plant of its own.
        QCOMPARE(uids.filter(u"-anlage-"_s).size(), 1);
        for (const KalenderTermin& k : t)
            if (k.uid.contains(u"-anlage-"_s))
                QCOMPARE(k.zusammenfassung, u"B-301: Anlagenprüfung fällig (befähigte Person)"_s);
        QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), uids.size());
        // B-103 (7.2) has no external examination; the Table 3 parts have none unless heated: the
        // plant events and B-301's are all there is.
        QCOMPARE(t.size(), 3);
        QByteArrayList zeilen = zweiAnlagen.split('\n');
        std::reverse(zeilen.begin() + 1, zeilen.end() - 1);
        QStringList andere;
        for (const KalenderTermin& k : termine(zeilen.join('\n')))
            andere.append(k.uid);
        std::sort(uids.begin(), uids.end());
        std::sort(andere.begin(), andere.end());
        QCOMPARE(andere, uids);
    }

    // The register report plant by plant: the plant's row with the part deciding each value, then its
    // parts with the plant's dates as their lines hold them; the lines of no plant last.
    void bericht() {
        QList<RegisterPosten> posten;
        RegisterLeser::lesen(
            zweiAnlagen,
            [&](const RegisterLeser::Zeile& z) {
                posten.append(RegisterPosten::aus(z));
                return true;
            },
            std::nullopt, januar2027);
        QCOMPARE(posten.size(), 6);
        QStringList texte;
        for (const PdfSeite& seite : RegisterBericht::seiten(u"r.csv"_s, januar2027.stichtag, 0, posten))
            for (const PdfText& t : seite.texte)
                if (t.art == PdfText::Art::zeilenLabel ||
                    (t.art == PdfText::Art::zeilenWert && t.text.startsWith(u"B-"_s)))
                    texte.append(t.text.section(u'\n', 0, 1));
        texte = texte.mid(8); // the table head
        QCOMPARE(
            texte,
            (QStringList{u"Druckanlage A-1 – 3 Anlagenteile\nPrüfungen nach Nr. 4: ZÜS wegen B-103 "
                         u"(Tabelle 3 Zeile 6, Tabelle 12 Nr. 7.2)"_s,
                         u"B-101"_s, u"B-102"_s, u"B-103"_s,
                         u"Druckanlage A-2 – 2 Anlagenteile\nPrüfungen nach Nr. 4: bP: alle 2 "
                         u"Anlagenteile dürfen von einer bP geprüft werden (BetrSichV Anhang 2 Abschnitt 4 "
                         u"Nr. 6 Satz 3)"_s,
                         u"B-201"_s, u"B-202"_s,
                         u"Druckgeräte ohne Anlage (jedes eine Druckanlage für sich)"_s, u"B-301"_s}));
        bool anlagenZelle = false;
        for (const PdfSeite& seite : RegisterBericht::seiten(u"r.csv"_s, januar2027.stichtag, 0, posten))
            for (const PdfText& t : seite.texte)
                anlagenZelle =
                    anlagenZelle || t.text == u"→ Druckanlage A-1\nfällig 05/2026, durchgeführt 05/2026"_s;
        QVERIFY(anlagenZelle);
    }

    // The example register: KA-1 of three parts of Table 12 item 7.2 a) (Table 3), one of them with
    // the ZÜS (Table 3 row 6), so five years (Table 12 row 5), counted from the commissioning 05/2022;
    // DL-1 of two Table 4 row 5 vessels (ZÜS), ten years from the plant examination due 04/2024 and
    // performed 03/2024. The operator's own columns are kept.
    void beispiel() {
        QFile f(QStringLiteral(KESVANO_EXAMPLES "/register_anlagen.csv"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const Lauf l = lauf(f.readAll(), RegisterAusgabe::Format::json);
        QCOMPARE(l.fehler, QStringList());
        QCOMPARE(l.gut, 6);
        const QJsonArray anlagen = QJsonDocument::fromJson(l.ausgabe).object().value(u"plants"_s).toArray();
        QCOMPARE(anlagen.size(), 2);
        const auto werte = [](const QJsonObject& a) {
            return QStringList{a.value(u"anlageId"_s).toString(),
                               QString::number(a.value(u"teile"_s).toInt()),
                               QString::number(a.value(u"prueferNr4"_s).toInt()),
                               QString::number(a.value(u"prueferNr5"_s).toInt()),
                               QString::number(a.value(u"frist"_s).toInt()),
                               a.value(u"naechsteFaelligkeit"_s).toString()};
        };
        QCOMPARE(werte(anlagen.at(0).toObject()),
                 (QStringList{u"KA-1 Kälteanlage"_s, u"3"_s, u"2"_s, u"2"_s, u"60"_s, u"2027-05"_s}));
        QCOMPARE(werte(anlagen.at(1).toObject()),
                 (QStringList{u"DL-1 Druckluftanlage"_s, u"2"_s, u"2"_s, u"2"_s, u"120"_s, u"2034-04"_s}));
        QCOMPARE(anlagen.at(0).toObject().value(u"fristGrund"_s).toString(),
                 u"60 Monate wegen K-102 Ammoniaksammler (Tabelle 12 Nr. 7.2)"_s);
    }

    // The workbook carries the plant columns too, the examiners and months as numbers and months.
    void arbeitsmappe() {
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(zweiAnlagen, RegisterAusgabe::Format::xlsx, januar2027);
        QVERIFY(reg.ausgabeFehler.isEmpty());
        QList<QStringList> saetze;
        qsizetype s = -1;
        Xlsx::leseSaetze(
            reg.arbeitsmappe,
            [&](int, const QList<QStringView>& felder) {
                QStringList satz;
                for (const QStringView f : felder)
                    satz.append(f.toString());
                if (saetze.isEmpty())
                    s = satz.indexOf(u"anlageId"_s);
                saetze.append(satz);
                return true;
            },
            [&](qsizetype spalte) { return spalte == s + 4; }, nullptr);
        QCOMPARE(saetze.size(), 7);
        QVERIFY(s > 0);
        // The month as a date cell of its first day.
        QCOMPARE(saetze.at(1).mid(s, 5), (QStringList{u"A-1"_s, u"2"_s, u"2"_s, u"60"_s, u"2031-05-01"_s}));
    }
};

QTEST_GUILESS_MAIN(TestAnlagenAusgabe)
#include "tst_anlagen_ausgabe.moc"
