#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "register/csv.h"
#include "register/register_dokument.h"
#include "register/xlsx.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray dateiInhalt(const QString& pfad) {
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(pfad));
    return f.readAll();
}

// A workbook made with libxlsxwriter directly, for what Kesvano itself never writes.
QByteArray mappe(const std::function<void(lxw_workbook*, lxw_worksheet*)>& fuellen) {
    QTemporaryDir ordner;
    const QByteArray pfad = (ordner.path() + u"/m.xlsx"_s).toUtf8();
    lxw_workbook* m = workbook_new(pfad.constData());
    lxw_worksheet* b = workbook_add_worksheet(m, "Tabelle1");
    worksheet_write_string(b, 0, 0, "id", nullptr);
    worksheet_write_string(b, 0, 1, "ps", nullptr);
    worksheet_write_string(b, 1, 0, "B-1", nullptr);
    worksheet_write_number(b, 1, 1, 10, nullptr);
    fuellen(m, b);
    workbook_close(m);
    return dateiInhalt(QString::fromUtf8(pfad));
}

} // namespace

class TestRegisterDokument : public QObject {
    Q_OBJECT
private slots:
    // Opening and saving without a change gives the file's bytes, whatever its dialect.
    void unveraendertGespeichert_data() {
        QTest::addColumn<QByteArray>("datei");
        const QDir beispiele(QStringLiteral(KESVANO_EXAMPLES));
        for (const QString& name : beispiele.entryList({u"*.csv"_s}, QDir::Files))
            QTest::newRow(qPrintable(name)) << dateiInhalt(beispiele.filePath(name));
        QTest::newRow("comma LF") << QByteArray("id,ps\nB-1,10\nB-2,16\n");
        QTest::newRow("semicolon CRLF BOM") << QByteArray("\xEF\xBB\xBFid;ps\r\nB-1;10,5\r\nB-2;16\r\n");
        QTest::newRow("CR only") << QByteArray("id,ps\rB-1,10\rB-2,16\r");
        QTest::newRow("no final line end") << QByteArray("id,ps\nB-1,10\nB-2,16");
        QTest::newRow("all quoted") << QByteArray("\"id\",\"ps\"\n\"B-1\",\"10\"\n");
        QTest::newRow("mixed line ends") << QByteArray("id,ps\r\nB-1,10\nB-2,16\r\n");
        QTest::newRow("blank lines") << QByteArray("id,ps\n\nB-1,10\n,\n\n");
        QTest::newRow("multi-line field") << QByteArray("id,note\n\"B-1\nHalle 2\",\"a \"\"b\"\"\"\nB-2,x\n");
        QTest::newRow("unknown column") << QByteArray("id,Standort,ps\nB-1,Halle 2,10\n");
        QTest::newRow("not UTF-8") << QByteArray("id,ps\nB-\xC3\xA4,10\nB-\xE4,16\nB-3,16\n");
        QTest::newRow("NUL byte") << QByteArray("id,ps\nB-1\0,10\n", 14);
        QTest::newRow("open quote at end") << QByteArray("id,ps\nB-1,10\n\"B-2,16\n");
        QTest::newRow("blanks and tabs") << QByteArray("id , ps\n  B-1 ,\t10 \n");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("only BOM") << QByteArray("\xEF\xBB\xBF");
        QTest::newRow("U+FEFF starting a line") << QByteArray("id,ps\n\xEF\xBB\xBF"
                                                              "B-1,10\n");
        QTest::newRow("U+FEFF after the BOM") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFid,ps\nB-1,10\n");
    }
    void unveraendertGespeichert() {
        QFETCH(QByteArray, datei);
        const auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        QCOMPARE(d->format(), RegisterDokument::Format::csv);
        QCOMPARE(d->bytes(), datei);
    }

    // German Excel's "CSV" is Windows-1252: the reader reads it, but an edited line would be the
    // only UTF-8 in it, so the document refuses it with the way out.
    void windows1252NichtBearbeitet() {
        QString fehler;
        QVERIFY(!RegisterDokument::lesen(QByteArray("id,Standort\nB-1,Halle S\xFC"
                                                    "d\n"),
                                         &fehler));
        QCOMPARE(fehler, u"the register is Windows-1252 (ANSI) text; save it as UTF-8 (\"CSV UTF-8\") to "
                         u"edit it here"_s);
        QVERIFY(RegisterDokument::lesen(QByteArray("\xEF\xBB\xBFid,Standort\nB-1,Halle S\xC3\xBC"
                                                   "d\n")));
    }

    // The document numbers and reads every record as the register reader does.
    void liestWieDerLeser_data() { unveraendertGespeichert_data(); }
    void liestWieDerLeser() {
        QFETCH(QByteArray, datei);
        const auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        const CsvText text = csvText(datei);
        QCOMPARE(d->trenner(), text.trenner);
        int gelesen = 0;
        leseCsvSaetze(
            text,
            [&](int zeile, const QList<QStringView>& felder) {
                const int i = d->indexVon(zeile);
                [&] {
                    QVERIFY2(i >= 0, qPrintable(u"line %1"_s.arg(zeile)));
                    QVERIFY(d->lesbar(i));
                    QStringList erwartet;
                    for (const QStringView f : felder)
                        erwartet.append(f.toString());
                    QCOMPARE(d->zellen(i), erwartet);
                }();
                ++gelesen;
                return true;
            },
            [&](int zeile, const Meldung&) {
                const int i = d->indexVon(zeile);
                [&] {
                    QVERIFY(i >= 0);
                    QVERIFY(!d->lesbar(i));
                }();
                return true;
            });
        QVERIFY(!QTest::currentTestFailed());
        Q_UNUSED(gelesen);
    }

    // Setting cells changes only those cells; a new column goes at the end of the header; the rest
    // of the file, unknown columns and unreadable lines included, stays byte for byte.
    void zellenSetzen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QByteArray>("erwartet");
        QTest::newRow("comma LF, new column")
            << QByteArray(
                   "id,Standort,due-external\nB-1,Halle \xC3\xA4,2026-12\nB-\xE4,x,\nB-2,  Dach ,2027-01\n")
            << QByteArray("id,Standort,due-external,done-external\nB-1,Halle \xC3\xA4,2026-12\nB-\xE4,x,\n"
                          "B-2,  Dach ,2026-12,2026-11\n");
        QTest::newRow("semicolon CRLF BOM, quoted field kept quoted")
            << QByteArray("\xEF\xBB\xBFid;due-external;done-external\r\n\"B-2\";\"2027-01\";x\r\n")
            << QByteArray("\xEF\xBB\xBFid;due-external;done-external\r\n\"B-2\";\"2026-12\";2026-11\r\n");
        QTest::newRow("all quoted, short line padded")
            << QByteArray("\"id\",\"due-external\",\"x\"\n\"B-2\"\n")
            << QByteArray(
                   "\"id\",\"due-external\",\"x\",\"done-external\"\n\"B-2\",\"2026-12\",,\"2026-11\"\n");
        QTest::newRow("CR, no final line end")
            << QByteArray("id,due-external\rB-2,2027-01")
            << QByteArray("id,due-external,done-external\rB-2,2026-12,2026-11");
    }
    void zellenSetzen() {
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, erwartet);
        auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        const QList<int> treffer = d->mitId(u"B-2"_s);
        QCOMPARE(treffer.size(), 1);
        QList<RegisterDokument::Schritt> schritte;
        const int faellig = d->spalteAnhaengen(u"due-external"_s, &schritte);
        const int erledigt = d->spalteAnhaengen(u"done-external"_s, &schritte);
        QVERIFY(d->zelleSetzen(treffer.first(), faellig, u"2026-12"_s, &schritte));
        QVERIFY(d->zelleSetzen(treffer.first(), erledigt, u"2026-11"_s, &schritte));
        QCOMPARE(d->bytes(), erwartet);
        // Undone step by step, the file is back to its bytes; done again, to the edited ones.
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), datei);
        for (const auto& s : std::as_const(schritte))
            d->anwenden(s);
        QCOMPARE(d->bytes(), erwartet);
    }

    void werteMitTrennerUndAnfuehrung() {
        auto d = RegisterDokument::lesen("id;note\nB-1;a\n");
        QVERIFY(d->zelleSetzen(1, 1, u"Halle \"Nord\"; 2"_s));
        QCOMPARE(d->bytes(), QByteArray("id;note\nB-1;\"Halle \"\"Nord\"\"; 2\"\n"));
        QCOMPARE(d->zelle(1, 1), u"Halle \"Nord\"; 2"_s);
        // A line Kesvano cannot read is never changed.
        auto kaputt = RegisterDokument::lesen("id,ps\nB-\xC3\xA4,10\nB-\xE4,10\n");
        QVERIFY(kaputt);
        QVERIFY(!kaputt->zelleSetzen(2, 1, u"16"_s));
        QCOMPARE(kaputt->bytes(), QByteArray("id,ps\nB-\xC3\xA4,10\nB-\xE4,10\n"));
        // Nor is the header through zelleSetzen.
        QVERIFY(!d->zelleSetzen(0, 0, u"x"_s));
    }

    void anhaengenUndEntfernen_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QByteArray>("angehaengt");
        QTest::addColumn<QByteArray>("ohneErste");
        QTest::newRow("CRLF") << QByteArray("id,ps\r\nB-1,10\r\n")
                              << QByteArray("id,ps\r\nB-1,10\r\nB-9,4\r\n")
                              << QByteArray("id,ps\r\nB-9,4\r\n");
        QTest::newRow("no final line end")
            << QByteArray("id,ps\nB-1,10") << QByteArray("id,ps\nB-1,10\nB-9,4")
            << QByteArray("id,ps\nB-9,4");
    }
    void anhaengenUndEntfernen() {
        QFETCH(QByteArray, datei);
        QFETCH(QByteArray, angehaengt);
        QFETCH(QByteArray, ohneErste);
        auto d = RegisterDokument::lesen(datei);
        QList<RegisterDokument::Schritt> schritte;
        QCOMPARE(d->satzAnhaengen({u"B-9"_s, u"4"_s}, &schritte), 2);
        QCOMPARE(d->bytes(), angehaengt);
        QCOMPARE(d->zeileVon(2), 3);
        d->satzEntfernen(1, &schritte);
        QCOMPARE(d->bytes(), ohneErste);
        QCOMPARE(d->indexVon(2), 1);
        // Removing the last line of a file without a final line end keeps it so.
        d->satzEntfernen(1, &schritte);
        QCOMPARE(d->satzAnzahl(), 1);
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), datei);
    }

    // An emptied line between a lone CR and an LF stays a line of its own: the file keeps as many lines
    // as the document counts, and the reader numbers them alike.
    void leereZeileZwischenCrUndLf_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("aenderung");
        QTest::addColumn<QByteArray>("erwartet");
        QTest::newRow("cell emptied")
            << QByteArray("id\rB-1\nB-2\n") << u"leeren"_s << QByteArray("id\r\"\"\nB-2\n");
        QTest::newRow("line removed before an empty one")
            << QByteArray("id\rB-1\n\nB-2") << u"entfernen"_s << QByteArray("id\r\"\"\nB-2");
        QTest::newRow("empty line appended")
            << QByteArray("id\n\nid2\r") << u"anhaengen"_s << QByteArray("id\n\nid2\r\"\"\n");
        QTest::newRow("LF file, cell emptied: written as it is")
            << QByteArray("id\nB-1\nB-2\n") << u"leeren"_s << QByteArray("id\n\nB-2\n");
    }
    void leereZeileZwischenCrUndLf() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, aenderung);
        QFETCH(QByteArray, erwartet);
        auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        QList<RegisterDokument::Schritt> schritte;
        if (aenderung == u"leeren"_s)
            QVERIFY(d->zelleSetzen(1, 0, QString(), &schritte));
        else if (aenderung == u"entfernen"_s)
            d->satzEntfernen(1, &schritte);
        else
            QVERIFY(d->satzAnhaengen({QString()}, &schritte) > 0);
        QCOMPARE(d->bytes(), erwartet);
        // As many line ends in the file (LF, CRLF and a lone CR each end one) as the document has.
        const QByteArray b = d->bytes();
        int enden = 0;
        for (qsizetype i = 0; i < b.size(); ++i)
            enden += b[i] == '\n' || (b[i] == '\r' && (i + 1 == b.size() || b[i + 1] != '\n'));
        int saetzeMitEnde = 0;
        for (int i = 0; i < d->satzAnzahl(); ++i)
            saetzeMitEnde += !d->satz(i).ende.isEmpty();
        QCOMPARE(enden, saetzeMitEnde);
        for (auto it = schritte.crbegin(); it != schritte.crend(); ++it)
            d->zuruecknehmen(*it);
        QCOMPARE(d->bytes(), datei);
    }

    // After a last line whose quoted field is never closed, a new line would land inside that field:
    // it is refused and the file stays as it is.
    void anhaengenNachOffenemFeld_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<bool>("offen");
        QTest::newRow("open at the end") << QByteArray("id,ps\nB-1,\"10") << true;
        QTest::newRow("open over two lines") << QByteArray("id,ps\nB-1,\"10\nB-2,4") << true;
        QTest::newRow("closed") << QByteArray("id,ps\nB-1,\"10\"") << false;
        QTest::newRow("doubled quote inside") << QByteArray("id,ps\nB-1,\"1\"\"0") << true;
        QTest::newRow("quote inside an unquoted field") << QByteArray("id,ps\nB-1,1\"0") << false;
        QTest::newRow("open, with a line end") << QByteArray("id,ps\nB-1,\"10\n") << true;
    }
    void anhaengenNachOffenemFeld() {
        QFETCH(QByteArray, datei);
        QFETCH(bool, offen);
        auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        QCOMPARE(d->letzteZeileOffen(), offen);
        QList<RegisterDokument::Schritt> schritte;
        const int index = d->satzAnhaengen({u"B-9"_s, u"4"_s}, &schritte);
        if (offen) {
            QCOMPARE(index, -1);
            QVERIFY(schritte.isEmpty());
            QCOMPARE(d->bytes(), datei);
        } else {
            QCOMPARE(index, d->satzAnzahl() - 1);
            QCOMPARE(d->zellen(index), (QStringList{u"B-9"_s, u"4"_s}));
        }
    }

    // A file with bytes that are not UTF-8 is read as UTF-8 because its first character outside ASCII
    // is one; an edit that takes that character out would make the saved file read as Windows-1252,
    // and one that ends a header running over several lines would change the separator read.
    void andereLesart_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<int>("satz");
        QTest::addColumn<QString>("wert");
        QTest::addColumn<int>("code");
        QTest::newRow("first UTF-8 character taken out")
            << QByteArray("id,ps\nB-\xC3\xA4,10\nB-\xE4,10\n") << 1 << u"B-a"_s
            << int(Meldung::Code::wirdWindows1252);
        QTest::newRow("another UTF-8 character before it") << QByteArray("id,ps\nB-\xC3\xA4,10\nB-\xE4,10\n")
                                                           << 1 << u"B-\u00f6"_s << int(Meldung::Code::keine);
        QTest::newRow("an edit after the first UTF-8 character")
            << QByteArray("id,ps\nB-\xC3\xA4,10\nB-\xE4,10\nB-3,1\n") << 3 << u"B-4"_s
            << int(Meldung::Code::keine);
        QTest::newRow("UTF-8 file: never looked at")
            << QByteArray("id,ps\nB-\xC3\xA4,10\n") << 1 << u"B-a"_s << int(Meldung::Code::keine);
    }
    void andereLesart() {
        QFETCH(QByteArray, datei);
        QFETCH(int, satz);
        QFETCH(QString, wert);
        QFETCH(int, code);
        auto d = RegisterDokument::lesen(datei);
        QVERIFY(d);
        QVERIFY(d->andereLesart().isEmpty());
        QVERIFY(d->zelleSetzen(satz, 0, wert));
        QCOMPARE(int(d->andereLesart().code()), code);
        QCOMPARE(csvText(d->bytes()).windows1252, code == int(Meldung::Code::wirdWindows1252));
    }

    // A workbook Kesvano writes reads back with the same cells and may be saved over; one that holds
    // what Kesvano would not keep may not.
    void mappeSchreibenUndLesen() {
        const QByteArray beispiel = dateiInhalt(QStringLiteral(KESVANO_EXAMPLES) + u"/register.xlsx"_s);
        auto d = RegisterDokument::lesen(beispiel);
        QVERIFY(d);
        QCOMPARE(d->format(), RegisterDokument::Format::xlsx);
        const QList<int> treffer = d->mitId(u"B-102 Ammoniakabscheider"_s);
        QCOMPARE(treffer.size(), 1);
        const int s = d->spalteAnhaengen(u"done-external"_s);
        QVERIFY(d->zelleSetzen(treffer.first(), s, u"2026-11"_s));
        QString fehler;
        const QByteArray neu = d->bytes(&fehler);
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler));
        QVERIFY(RegisterDokument::mappeErsetzbar(neu, 1).isEmpty());
        const auto wieder = RegisterDokument::lesen(neu);
        QVERIFY(wieder);
        QCOMPARE(wieder->spalten(), d->spalten());
        QCOMPARE(wieder->satzAnzahl(), d->satzAnzahl());
        const int w = wieder->mitId(u"B-102 Ammoniakabscheider"_s).value(0, -1);
        QVERIFY(w > 0);
        // A month cell is written as a date, and reads back as its first day.
        QCOMPARE(wieder->zelle(w, s), u"2026-11-01"_s);
        for (int i = 1; i < d->satzAnzahl(); ++i)
            for (int c = 0; c < d->spalten().size(); ++c)
                if (c != s && !d->zelle(i, c).isEmpty())
                    QCOMPARE(wieder->zelle(i, c), d->zelle(i, c));
    }

    void mappeErsetzbar_data() {
        QTest::addColumn<QByteArray>("datei");
        QTest::addColumn<QString>("grund"); // empty: may be saved over
        QTest::newRow("plain") << mappe([](lxw_workbook*, lxw_worksheet*) {}) << QString();
        QTest::newRow("bold header") << mappe([](lxw_workbook* m, lxw_worksheet* b) {
            lxw_format* f = workbook_add_format(m);
            format_set_bold(f);
            worksheet_write_string(b, 0, 0, "id", f);
        }) << QString();
        QTest::newRow("date format") << mappe([](lxw_workbook* m, lxw_worksheet* b) {
            lxw_format* f = workbook_add_format(m);
            format_set_num_format(f, "mm.yyyy");
            lxw_datetime d = {2026, 11, 1, 0, 0, 0};
            worksheet_write_datetime(b, 1, 2, &d, f);
        }) << QString();
        QTest::newRow("two sheets") << mappe([](lxw_workbook* m, lxw_worksheet*) {
            workbook_add_worksheet(m, "Notizen");
        }) << u"2 worksheets"_s;
        QTest::newRow("formula") << mappe([](lxw_workbook*, lxw_worksheet* b) {
            worksheet_write_formula(b, 2, 1, "=B2*2", nullptr);
        }) << u"formulas"_s;
        QTest::newRow("merged") << mappe([](lxw_workbook*, lxw_worksheet* b) {
            worksheet_merge_range(b, 3, 0, 3, 1, "Summe", nullptr);
        }) << u"merged cells"_s;
        QTest::newRow("fill below header") << mappe([](lxw_workbook* m, lxw_worksheet* b) {
            lxw_format* f = workbook_add_format(m);
            format_set_bg_color(f, 0xFFFF00);
            worksheet_write_string(b, 1, 0, "B-1", f);
        }) << u"formatting below the header row"_s;
        QTest::newRow("comment") << mappe([](lxw_workbook*, lxw_worksheet* b) {
            worksheet_write_comment(b, 1, 0, "geprüft");
        }) << u"comments"_s;
    }
    void mappeErsetzbar() {
        QFETCH(QByteArray, datei);
        QFETCH(QString, grund);
        const QString problem = RegisterDokument::mappeErsetzbar(datei, 1);
        if (grund.isEmpty())
            QVERIFY2(problem.isEmpty(), qPrintable(problem));
        else
            QVERIFY2(problem.contains(grund), qPrintable(problem));
        QVERIFY(RegisterDokument::lesen(datei));
    }

    // A save replaces the file only when the new bytes are complete; a failed one leaves the file
    // and says why.
    void speichern() {
        QTemporaryDir ordner;
        const QString pfad = ordner.path() + u"/register.csv"_s;
        const QByteArray alt = "id,ps\nB-1,10\n";
        QVERIFY(RegisterDatei::speichern(pfad, alt).isEmpty());
        QVERIFY(RegisterDatei::unveraendert(pfad, alt));
        QVERIFY(!RegisterDatei::unveraendert(pfad, "id,ps\nB-1,16\n"));
        QVERIFY(!RegisterDatei::unveraendert(ordner.path() + u"/fehlt.csv"_s, alt));
#ifdef Q_OS_UNIX
        // A write that stops short (here: the file size limit) leaves the original as it was.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit vorher{};
        getrlimit(RLIMIT_FSIZE, &vorher);
        rlimit klein = vorher;
        klein.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &klein), 0);
        const QString grund = RegisterDatei::speichern(pfad, QByteArray(100000, 'x'));
        setrlimit(RLIMIT_FSIZE, &vorher);
        QVERIFY(!grund.isEmpty());
        QCOMPARE(dateiInhalt(pfad), alt);
        QCOMPARE(QDir(ordner.path()).entryList(QDir::Files), QStringList{u"register.csv"_s});
        if (geteuid() != 0) {
            QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::ExeOwner);
            QVERIFY(!RegisterDatei::speichern(pfad, "id\n").isEmpty());
            QFile::setPermissions(ordner.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QCOMPARE(dateiInhalt(pfad), alt);
        }
#endif
    }
};

QTEST_GUILESS_MAIN(TestRegisterDokument)
#include "tst_register_dokument.moc"
