#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QTest>

#include <tuple>

#include "register/csv.h"
#include "register/register_ausgabe.h"
#include "register/register_posten.h"
#include "register/register_strom.h"

using namespace Qt::StringLiterals;

class TestRegisterAusgabe : public QObject {
    Q_OBJECT
private slots:
    // Good lines are all written; every bad line is reported with its line number.
    void mixedRegister() {
        const QByteArray eingabe = "id,kind,state,group,betrsichv-group,unstable,ps,volume,dn,special\n"
                                   "ok-1,vessel,gas,1,1,,10,50,,none\n"
                                   "missing,vessel,gas,1,1,,10,5,,none\n"     // asks 'unstable gas'
                                   "badnum,vessel,gas,1,1,,10.123,50,,none\n" // three decimals
                                   "\"quoted, id\",vessel,liquid,2,2,,10,\"80,5\",,none\n"
                                   "notoffered,vessel,gas,1,1,,10,50,,7.5\n" // 7.5 is for piping tables
                                   "ok-2,vessel,gas,1,1,no,10,5,,none\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv);
        QCOMPARE(reg.gut, 3);
        QCOMPARE(reg.fehler.size(), 3);
        QVERIFY(reg.fehler[0].registerText().startsWith(u"line 3: question 'unstable gas' is asked"_s));
        QVERIFY(reg.fehler[1].registerText().startsWith(u"line 4: column 'ps': '10.123'"_s));
        QVERIFY(reg.fehler[2].registerText().startsWith(
            u"line 6: column 'special' 7.5 is not offered by BetrSichV for table 3"_s));

        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        QCOMPARE(aus.datensaetze.size(), 7); // header and one line per input line
        const QStringList kopf = aus.datensaetze[0].felder;
        const qsizetype kat = kopf.indexOf(u"kategorie"_s);
        const qsizetype fehler = kopf.indexOf(u"error"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(1), u"ok-1"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(kat), u"3"_s);
        QCOMPARE(aus.datensaetze[2].felder.value(0), u"3"_s);
        QVERIFY(!aus.datensaetze[2].felder.value(fehler).isEmpty());
        QCOMPARE(aus.datensaetze[4].felder.value(1), u"quoted, id"_s);
        QVERIFY(aus.datensaetze[4].felder.value(fehler).isEmpty());
        QCOMPARE(aus.datensaetze[6].felder.value(kat), u"1"_s); // Table 1, PS·V = 50: category I, stable gas
    }

    // German Excel's "CSV (Trennzeichen-getrennt)": Windows-1252 with semicolons. It is read as such
    // (umlauts, ß and € as Excel wrote them), and the output is UTF-8 with a byte order mark, so that
    // Excel reads it back right, in the register's separator.
    void windows1252WieExcel() {
        const QByteArray eingabe = "id;kind;state;group;betrsichv-group;ps;volume;special\r\n"
                                   "K\xFChler S\xFC"
                                   "d;vessel;gas;1;1;10,5;50;none\r\n"
                                   "Sto\xDF"
                                   "d\xE4mpfer \x80 2;vessel;liquid;2;2;10;50;none\r\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv);
        QVERIFY2(reg.fehler.isEmpty(), qPrintable(registerTexte(reg.fehler).join(u"\n"_s)));
        QCOMPARE(reg.gut, 2);
        QVERIFY(reg.windows1252);
        QVERIFY(reg.ausgabe.startsWith(QChar(0xFEFF)));
        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        QCOMPARE(aus.trenner, QLatin1Char(';'));
        QCOMPARE(aus.datensaetze.size(), 3);
        QCOMPARE(aus.datensaetze[1].felder.value(1), u"Kühler Süd"_s);
        QCOMPARE(aus.datensaetze[2].felder.value(1), u"Stoßdämpfer € 2"_s);

        // The same register in UTF-8 stays UTF-8, and gets no mark it did not have.
        const RegisterAusgabe::Register utf8 =
            RegisterAusgabe::register_("id;kind;state;group;betrsichv-group;ps;volume;special\r\n"
                                       "K\xC3\xBChler S\xC3\xBC"
                                       "d;vessel;gas;1;1;10,5;50;none\r\n",
                                       RegisterAusgabe::Format::csv);
        QVERIFY(!utf8.windows1252);
        QVERIFY(!utf8.ausgabe.startsWith(QChar(0xFEFF)));
        QCOMPARE(leseCsv(utf8.ausgabe.toUtf8()).datensaetze[1].felder.value(1), u"Kühler Süd"_s);
    }

    // The first byte outside ASCII decides, also when it comes blocks after the start of the file.
    void windows1252NachVielenZeilen() {
        QByteArray eingabe = "id;kind;state;group;betrsichv-group;ps;volume;special\n";
        for (int i = 0; i < 3000; ++i)
            eingabe += "B-" + QByteArray::number(i) + ";vessel;gas;1;1;10;50;none\n";
        QVERIFY(eingabe.size() > 70000); // more than one block of the reader
        eingabe += "Gr\xFC\xDF"
                   "e;vessel;gas;1;1;10;50;none\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::json);
        QVERIFY2(reg.fehler.isEmpty(), qPrintable(registerTexte(reg.fehler).join(u"\n"_s)));
        QCOMPARE(reg.gut, 3001);
        QVERIFY(reg.windows1252);
        const QJsonArray zeilen = QJsonDocument::fromJson(reg.ausgabe.toUtf8()).array();
        QCOMPARE(zeilen.last()[u"id"_s].toString(), u"Grüße"_s);
    }

    // A column the lines need and the header lacks is the file's fault: one message that names the
    // column, however many lines it stops; a line's own errors name its columns, not options.
    void fehlendeSpalteEinmal() {
        const QByteArray eingabe = "id,kind,state,betrsichv-group,ps,volume,special\n"
                                   "a,vessel,gas,1,10,50,none\n"
                                   "b,vessel,gas,1,16,50,none\n"
                                   "c,vessel,gas,1,1x,50,none\n";
        const QString frage =
            u"question 'fluid group' is asked for this equipment: fill in column 'group' (1|2)"_s;
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv);
        QCOMPARE(
            registerTexte(reg.fehler),
            (QStringList{u"line 2: the register has no column 'group' (reported once for every line that "
                         u"needs it): "_s +
                             frage,
                         u"line 4: column 'ps': '1x' is not a number the sizing field accepts (digits, one "
                         u"decimal point or comma, at most two decimals, no sign)"_s}));
        QCOMPARE(reg.gut, 0);
        // Every line still has its record, with its error.
        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        const qsizetype fehler = aus.datensaetze[0].felder.indexOf(u"error"_s);
        QCOMPARE(aus.datensaetze.size(), 4);
        QCOMPARE(aus.datensaetze[1].felder.value(fehler), frage);
        QCOMPARE(aus.datensaetze[2].felder.value(fehler), frage);
    }

    // The window says the register's messages in German when German is chosen.
    void meldungenAufDeutsch_data() {
        using Code = Meldung::Code;
        QTest::addColumn<Meldung>("meldung");
        QTest::addColumn<QString>("englisch");
        QTest::addColumn<QString>("deutsch");
        const Meldung gruppe(Code::frageFehlt, {u"group"_s, u"1|2"_s, u"fluid group"_s, u"Fluidgruppe"_s});
        QTest::newRow("missing answer")
            << Meldung::inZeile(3, gruppe)
            << u"line 3: question 'fluid group' is asked for this equipment: fill in column 'group' (1|2)"_s
            << u"Zeile 3: Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: Spalte „group“ ausfüllen (1|2)"_s;
        QTest::newRow("missing column")
            << Meldung::inZeile(2, Meldung::spalteFehlt(u"group"_s, gruppe))
            << u"line 2: the register has no column 'group' (reported once for every line that needs it): "
               u"question 'fluid group' is asked for this equipment: fill in column 'group' (1|2)"_s
            << u"Zeile 2: Dem Register fehlt die Spalte „group“ (einmal gemeldet für jede Zeile, die sie "
               u"braucht): "
               u"Frage „Fluidgruppe“ wird für dieses Druckgerät gestellt: Spalte „group“ ausfüllen (1|2)"_s;
        QTest::newRow("value not offered")
            << Meldung::inZeile(2, Meldung(Code::keinerDerWerte, {u"state"_s, u"fest"_s, u"gas, liquid"_s}))
            << u"line 2: column 'state': 'fest' is not one of gas, liquid"_s
            << u"Zeile 2: Spalte „state“: „fest“ ist keiner der Werte gas, liquid"_s;
        QTest::newRow("cell of a workbook")
            << Meldung::inZeile(
                   7, Meldung::inZelle(u"Tabelle1!F7"_s, Meldung(Code::zahlAbgelehnt, {u"ps"_s, u"0"_s})))
            << u"line 7: Tabelle1!F7: column 'ps': '0' is refused by the sizing screen (empty, \"0\" or too large)"_s
            << u"Zeile 7: Tabelle1!F7: Spalte „ps“: „0“ nimmt die Eingabe der Abmessungen nicht an (leer, "
               u"„0“ "
               u"oder zu groß)"_s;
        QTest::newRow("sizing")
            << Meldung(Code::abmessungFehlt, {u"volume"_s, u"V"_s})
            << u"the sizing screen asks for V for this equipment: fill in column 'volume'"_s
            << u"Die Eingabe der Abmessungen verlangt für dieses Druckgerät V: Spalte „volume“ ausfüllen"_s;
        QTest::newRow("header") << Meldung::inZeile(1, Meldung(Code::unbekannteAngabe, {u"druck"_s}))
                                << u"line 1: unknown column 'druck'"_s
                                << u"Zeile 1: unbekannte Spalte „druck“"_s;
        QTest::newRow("not text")
            << Meldung::inZeile(3, Meldung(Code::keinText, {u"2"_s, u"81"_s}))
            << u"line 3: neither UTF-8 nor Windows-1252 text (byte 2 of the line is 0x81)"_s
            << u"Zeile 3: weder UTF-8- noch Windows-1252-Text (Byte 2 der Zeile ist 0x81)"_s;
    }
    void meldungenAufDeutsch() {
        QFETCH(Meldung, meldung);
        QFETCH(QString, englisch);
        QFETCH(QString, deutsch);
        QCOMPARE(meldungImFenster(meldung, 0), deutsch);
        QCOMPARE(meldungImFenster(meldung, 1), englisch);
    }

    // The window's summary reads right for none, one and many lines and errors.
    void zusammenfassung_data() {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<int>("fehlerhaft");
        QTest::addColumn<int>("dateiFehler");
        QTest::addColumn<bool>("ansi");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("englisch");
        QTest::newRow("header refused")
            << 0 << 0 << 1 << false << u"r.csv: keine Zeilen gelesen; 1 Fehler der Datei"_s
            << u"r.csv: no lines read; 1 error of the file"_s;
        QTest::newRow("one good line")
            << 1 << 0 << 0 << false << u"r.csv: 1 Zeile, ohne Fehler"_s << u"r.csv: 1 line, no errors"_s;
        QTest::newRow("one bad line")
            << 1 << 1 << 0 << false << u"r.csv: 1 Zeile, fehlerhaft"_s << u"r.csv: 1 line, with an error"_s;
        QTest::newRow("one of five bad") << 5 << 1 << 0 << false << u"r.csv: 5 Zeilen, davon 1 fehlerhaft"_s
                                         << u"r.csv: 5 lines, 1 of them with an error"_s;
        QTest::newRow("three of five bad, ANSI")
            << 5 << 3 << 2 << true
            << u"r.csv: 5 Zeilen, davon 3 fehlerhaft; 2 Fehler der Datei; gelesen als Windows-1252 (ANSI)"_s
            << u"r.csv: 5 lines, 3 of them with errors; 2 errors of the file; read as Windows-1252 (ANSI)"_s;
        QTest::newRow("all bad") << 2 << 2 << 0 << false << u"r.csv: 2 Zeilen, alle fehlerhaft"_s
                                 << u"r.csv: 2 lines, all with errors"_s;
    }
    void zusammenfassung() {
        QFETCH(int, zeilen);
        QFETCH(int, fehlerhaft);
        QFETCH(int, dateiFehler);
        QFETCH(bool, ansi);
        QFETCH(QString, deutsch);
        QFETCH(QString, englisch);
        QCOMPARE(registerZusammenfassung(0, u"r.csv"_s, zeilen, fehlerhaft, dateiFehler, ansi), deutsch);
        QCOMPARE(registerZusammenfassung(1, u"r.csv"_s, zeilen, fehlerhaft, dateiFehler, ansi), englisch);
    }

    void semicolonRegisterWithBom() {
        const QByteArray eingabe =
            "\xEF\xBB\xBFid;kind;state;group;betrsichv-group;ps;volume;special;lang\n"
            "\"Beh\xC3\xA4lter \"\"Nord\"\"; Halle 2\";vessel;gas;1;1;10,5;50;none;en\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::json);
        QVERIFY2(reg.fehler.isEmpty(), qPrintable(registerTexte(reg.fehler).join(u"\n"_s)));
        QCOMPARE(reg.gut, 1);
        QVERIFY(reg.ausgabe.startsWith(
            u"[{\"line\":2,\"id\":\"Behälter \\\"Nord\\\"; Halle 2\",\"kategorie\":3,"_s));
        QVERIFY(reg.ausgabe.contains(u"\"PS= 10.5 bar - V = 50.0 ltr.\""_s));
    }

    // What the reader makes of broken or unusual registers: which lines fail, with which line number,
    // and that every output record keeps the header's number of fields.
    void readingErrors_data() {
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<QStringList>("fehler");
        QTest::addColumn<int>("gut");
        QTest::addColumn<int>("datensaetze"); // of the output, header included; 0 for no output
        const QByteArray kopf = "id,kind,state,group,betrsichv-group,ps,volume,special";
        const QByteArray gut = "vessel,gas,1,1,10,50,none";
        QTest::newRow("text after a closing quote")
            << kopf + "\n\"a\"b," + gut + "\n"
            << QStringList{u"line 2: text after a closing quote"_s} << 1 << 2;
        QTest::newRow("bare CR line ends")
            << kopf + "\ra," + gut + "\rb," + gut + "\r" << QStringList{} << 2 << 3;
        QTest::newRow("CRLF inside a quoted field")
            << kopf +
                   "\r\n\"Nord\r\nS\xC3\xBC"
                   "d\"," +
                   gut + "\r\nleer,vessel,gas,1,1,10,,none\r\n"
            << QStringList{u"line 4: the sizing screen asks for V for this equipment: fill in column 'volume'"_s}
            << 1 << 3;
        QTest::newRow("CR inside a quoted field")
            << kopf +
                   "\r\"Nord\rS\xC3\xBC"
                   "d\"," +
                   gut + "\rleer,vessel,gas,1,1,10,,none\r"
            << QStringList{u"line 4: the sizing screen asks for V for this equipment: fill in column 'volume'"_s}
            << 1 << 3;
        QTest::newRow("more fields than the header")
            << kopf + "\na," + gut + ",extra\nb," + gut + "\n"
            << QStringList{u"line 2: 9 fields, but the header names 8"_s} << 1 << 3;
        QTest::newRow("empty register")
            << QByteArray() << QStringList{u"line 1: the register is empty"_s} << 0 << 0;
        QTest::newRow("blank lines only")
            << QByteArray("\n \r\n,,\n") << QStringList{u"line 1: the register is empty"_s} << 0 << 0;
        // Without BetrSichV a line has fewer result rows than one with it; a failed line has none.
        QTest::newRow("short lines padded")
            << QByteArray("id,kind,state,group,betrsichv-group,ps,volume,special,no-betrsichv\n"
                          "ohne,vessel,gas,1,,10,50,,yes\n"
                          "mit,vessel,gas,1,1,10,50,none,no\n"
                          "leer,vessel,gas,1,1,10,,none,no\n")
            << QStringList{u"line 4: the sizing screen asks for V for this equipment: fill in column 'volume'"_s}
            << 2 << 4;
    }
    void readingErrors() {
        QFETCH(QByteArray, eingabe);
        QFETCH(QStringList, fehler);
        QFETCH(int, gut);
        QFETCH(int, datensaetze);
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv);
        QCOMPARE(registerTexte(reg.fehler), fehler);
        QCOMPARE(reg.gut, gut);
        if (datensaetze == 0) {
            QVERIFY(reg.ausgabe.isEmpty());
            return;
        }
        const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
        QVERIFY(aus.fehler.isEmpty());
        QCOMPARE(aus.datensaetze.size(), datensaetze);
        const qsizetype spalten = aus.datensaetze[0].felder.size();
        for (const CsvDatensatz& d : aus.datensaetze)
            QCOMPARE(d.felder.size(), spalten);
    }

    // Worker threads write the same bytes and report the same lines as one thread: lines in both
    // languages (so columns are first met late and earlier lines are filled up), failing lines,
    // quoted ids with line breaks, more lines than one chunk holds.
    void jobsWriteTheSameBytes_data() {
        QTest::addColumn<RegisterAusgabe::Format>("format");
        QTest::newRow("csv") << RegisterAusgabe::Format::csv;
        QTest::newRow("json") << RegisterAusgabe::Format::json;
    }
    void jobsWriteTheSameBytes() {
        QFETCH(RegisterAusgabe::Format, format);
        QByteArray eingabe =
            "id,kind,state,group,betrsichv-group,ps,volume,dn,special,unstable,lang,gas-hazard\n";
        const char* arten[] = {"vessel,gas,1,1,%1,%2,,none,no", "vessel,liquid,2,2,%1,%2,,none,",
                               "piping,gas,1,,%1,,%2,none,no"};
        for (int i = 0; i < 1500; ++i) {
            QByteArray zeile = arten[i % 3];
            // Every 17th line has three decimals and fails.
            zeile.replace("%1", QByteArray::number(1 + i % 400) + (i % 17 == 5 ? ".125" : ".5"))
                .replace("%2", QByteArray::number(1 + (i * 53) % 3000));
            const QByteArray id =
                i % 7 == 3 ? "\"E " + QByteArray::number(i) + ",\nNord\"" : "E" + QByteArray::number(i);
            // German first, English from line 600: the English columns are new there.
            eingabe += id + ',' + zeile + (i >= 600 && i % 2 ? ",en,0\n" : ",de,0\n");
        }
        const Pruefplan::Lauf lauf{Pruefplan::leseMonat(u"2030-03"_s).value(), 3};
        const auto lauf_ = [&](int jobs) {
            QBuffer ein;
            ein.setData(eingabe);
            ein.open(QIODevice::ReadOnly);
            QBuffer aus;
            aus.open(QIODevice::WriteOnly);
            RegisterAusgabe::RegisterOptionen optionen;
            optionen.format = format;
            optionen.lauf = lauf;
            optionen.jobs = jobs;
            const RegisterAusgabe::RegisterLauf r = RegisterAusgabe::registerSchreiben(ein, aus, optionen);
            return std::tuple(aus.data(), registerTexte(r.fehler), r.gut);
        };
        const auto [bytes, fehler, gut] = lauf_(1);
        QCOMPARE(gut, 1500 - 88);
        QCOMPARE(fehler.size(), 88);
        QVERIFY(fehler.first().startsWith(u"line 8: column 'ps': '6.125'"_s));
        QVERIFY(fehler.last().startsWith(u"line 1698: column 'ps': '285.125'"_s));
        if (format == RegisterAusgabe::Format::csv) {
            // The English columns come after the German ones; lines before them are filled up.
            const CsvDatei aus = leseCsv(bytes);
            QCOMPARE(aus.datensaetze.size(), 1501);
            const QStringList kopf = aus.datensaetze.first().felder;
            QVERIFY(kopf.indexOf(u"volume"_s) > kopf.indexOf(u"Volumen"_s));
            for (const CsvDatensatz& d : aus.datensaetze)
                QCOMPARE(d.felder.size(), kopf.size());
            QCOMPARE(aus.datensaetze.at(4).felder.at(1), u"E 3,\nNord"_s);
        }
        for (const int jobs : {2, 3, 4, 8}) {
            const auto [andere, andereFehler, andereGut] = lauf_(jobs);
            QCOMPARE(andereGut, gut);
            QCOMPARE(andereFehler, fehler);
            QVERIFY2(andere == bytes, qPrintable(u"--jobs %1 differs"_s.arg(jobs)));
        }
    }

    // Read from a device block by block, a register gives the same records as read whole, also
    // where a block ends inside a character, a quoted line break or between CR and LF.
    void readerAcrossBlocks() {
        QByteArray text = "\xEF\xBB\xBFid;name;wert\r\n";
        for (int i = 0; text.size() < 600000; ++i) {
            text += QByteArray::number(i) + ';';
            text += i % 5 == 0 ? "\"B\xC3\xA4r \xE2\x82\xAC\xF0\x9D\x84\x9E\r\nzwei \"\"x\"\"\""
                               : "Ta\xC3\x9F" + QByteArray(i % 37, 'x');
            text += ';' + QByteArray::number(i * 7) + (i % 3 ? "\r\n" : "\n");
        }
        QList<std::pair<int, QStringList>> ganz;
        const auto [fehler, fehlerZeile] =
            leseCsvSaetze(csvText(text), [&](int zeile, const QList<QStringView>& felder) {
                QStringList f;
                for (const QStringView v : felder)
                    f.append(v.toString());
                ganz.append({zeile, f});
                return true;
            });
        QVERIFY(fehler.isEmpty());
        QCOMPARE(ganz.first().second, QStringList({u"id"_s, u"name"_s, u"wert"_s}));
        QCOMPARE(ganz.at(1).second.at(1), u"Bär €\U0001D11E\nzwei \"x\""_s);
        // Shifted by one byte at a time, so that the ends of the blocks fall everywhere in a line.
        for (int versatz = 0; versatz < 4; ++versatz) {
            QByteArray verschoben = text;
            verschoben.insert(3 + 3, QByteArray(versatz, 'y')); // into the header's first name
            QBuffer quelle;
            quelle.setData(verschoben);
            quelle.open(QIODevice::ReadOnly);
            QChar trenner;
            qsizetype i = 0;
            bool gleich = true;
            const auto [fehler2, zeile2] =
                leseCsvSaetze(quelle, trenner, [&](int zeile, const QList<QStringView>& felder) {
                    if (i > 0 && i < ganz.size()) {
                        QStringList f;
                        for (const QStringView v : felder)
                            f.append(v.toString());
                        gleich = gleich && ganz.at(i).first == zeile && ganz.at(i).second == f;
                    }
                    ++i;
                    return true;
                });
            QVERIFY(fehler2.isEmpty());
            QCOMPARE(trenner, QLatin1Char(';'));
            QCOMPARE(i, ganz.size());
            QVERIFY2(gleich, qPrintable(u"records differ, shifted by %1"_s.arg(versatz)));
        }
    }

    // Lines that are not text are found block by block with the same line numbers and messages
    // as in the whole file, wherever a block ends: in a bad character, in a quoted field that
    // spans lines with a bad byte, after a CR.
    void unreadableLinesAcrossBlocks() {
        QByteArray text = "id,name,wert\n";
        int zeile = 2;
        QList<int> erwartet; // the lines made unreadable
        for (int i = 0; text.size() < 400000; ++i) {
            QByteArray satz = QByteArray::number(i) + ",";
            if (i % 97 == 5) {
                satz += "a\xFF" + QByteArray(i % 13, 'x'); // invalid UTF-8
                erwartet.append(zeile);
            } else if (i % 89 == 7) {
                satz += QByteArray("b\0c", 3); // NUL byte
                erwartet.append(zeile);
            } else if (i % 83 == 11) {
                satz += "\"eins\r\nzw\xC3\""; // a character cut by the quote, on the field's second line
                erwartet.append(zeile + 1);
                ++zeile;
            } else {
                satz += "Ma\xC3\x9F " + QByteArray(i % 41, 'y');
            }
            satz += "," + QByteArray::number(i * 3);
            text += satz + (i % 4 == 0 ? "\r" : i % 4 == 1 ? "\r\n" : "\n");
            ++zeile;
        }
        using Satz = std::pair<int, QString>; // line, fields or problem
        const auto sammeln = [](QList<Satz>& ziel) {
            return std::pair{[&ziel](int nr, const QList<QStringView>& felder) {
                                 QStringList f;
                                 for (const QStringView v : felder)
                                     f.append(v.toString());
                                 ziel.append({nr, f.join(u'|')});
                                 return true;
                             },
                             [&ziel](int nr, const Meldung& problem) {
                                 ziel.append({nr, u"!"_s + problem.registerText()});
                                 return true;
                             }};
        };
        QList<Satz> ganz;
        const auto [satzGanz, unlesbarGanz] = sammeln(ganz);
        const auto [fehler, fehlerZeile] = leseCsvSaetze(csvText(text), satzGanz, unlesbarGanz);
        QVERIFY(fehler.isEmpty());
        QList<int> gefunden;
        for (const Satz& s : std::as_const(ganz))
            if (s.second.startsWith(u'!'))
                gefunden.append(s.first);
        QCOMPARE(gefunden, erwartet);
        QVERIFY(erwartet.size() > 30);
        QVERIFY(erwartet.last() > 4000); // far beyond the first block
        for (int versatz = 0; versatz < 4; ++versatz) {
            QByteArray verschoben = text;
            verschoben.insert(1, QByteArray(versatz, 'd'));
            QBuffer quelle;
            quelle.setData(verschoben);
            quelle.open(QIODevice::ReadOnly);
            QChar trenner;
            QList<Satz> bloecke;
            const auto [satzBlock, unlesbarBlock] = sammeln(bloecke);
            const auto [fehler2, zeile2] = leseCsvSaetze(quelle, trenner, satzBlock, unlesbarBlock);
            QVERIFY(fehler2.isEmpty());
            QCOMPARE(bloecke.size(), ganz.size());
            // The header differs by the inserted bytes only.
            for (qsizetype i = 1; i < ganz.size(); ++i)
                QCOMPARE(bloecke.at(i), ganz.at(i));
        }
    }

    // Registers that other programs or people spoil: each ends in a clear message with its line, or
    // in a clean result, and every line that was read has its record in the output.
    void hostileRegisters_data() {
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<int>("gut");
        QTest::addColumn<QStringList>("fehler");
        QTest::addColumn<QList<int>>("ausgabeZeilen"); // the "line" column of the output, in order

        const QByteArray kopf = "id,kind,state,group,betrsichv-group,ps,volume,special\n";
        const QByteArray gut = ",vessel,gas,1,1,10,50,none";
        // A register whose first byte outside ASCII is UTF-8 is UTF-8: its broken lines are errors.
        const QByteArray utf8 = "Ma\xC3\x9F" + gut + "\n";
        QTest::newRow("invalid UTF-8 on one line")
            << kopf + utf8 + "a" + gut + "\nb\xFF" + gut + "\nc" + gut + "\n"
            << 3
            << QStringList{u"line 4: not valid UTF-8 (byte 2 of the line is 0xff): save the register as "
                           u"UTF-8 "
                           u"text"_s}
            << QList<int>{2, 3, 4, 5};
        QTest::newRow("line ends inside a character")
            << kopf + utf8 + "a" + gut + "\xC3\n"
            << 1
            << QStringList{u"line 3: not valid UTF-8 (byte 28 of the line is 0xc3): save the register as "
                           u"UTF-8 "
                           u"text"_s}
            << QList<int>{2, 3};
        QTest::newRow("invalid UTF-8 inside a quoted field names its own line")
            << kopf + utf8 + "\"a\nb\xE4\"" + gut + "\nc" + gut + "\n"
            << 2
            << QStringList{u"line 4: not valid UTF-8 (byte 2 of the line is 0xe4): save the register as "
                           u"UTF-8 "
                           u"text"_s}
            << QList<int>{2, 4, 5};
        // Otherwise it is Windows-1252, where five bytes stand for no character.
        QTest::newRow("neither UTF-8 nor Windows-1252 on one line")
            << kopf + "a" + gut + "\nb\x81" + gut + "\nc\xE4" + gut + "\n"
            << 2 << QStringList{u"line 3: neither UTF-8 nor Windows-1252 text (byte 2 of the line is 0x81)"_s}
            << QList<int>{2, 3, 4};
        QTest::newRow("neither UTF-8 nor Windows-1252 in the header")
            << QByteArray("id,k\x8Dnd\n1,vessel\n") << 0
            << QStringList{u"line 1: neither UTF-8 nor Windows-1252 text (byte 5 of the line is 0x8d)"_s}
            << QList<int>{};
        QTest::newRow("NUL byte")
            << kopf + QByteArray("a\0b", 3) + gut + "\nc" + gut + "\n"
            << 1 << QStringList{u"line 2: a NUL byte (byte 2 of the line): a register is UTF-8 text"_s}
            << QList<int>{2, 3};
        QTest::newRow("UTF-16 file")
            << QByteArray("\xFF\xFEi\0d\0,\0k\0i\0n\0d\0\n\0", 18) << 0
            << QStringList{u"line 1: the register is UTF-16 text: save it as UTF-8 text (\"CSV UTF-8\")"_s}
            << QList<int>{};
        // A CRLF register whose first block (the reader takes 65536 bytes at a time) ends on the CR
        // of a CRLF, the next line not being text: the first line is 16330 bytes and six more of 8192
        // bytes each put the CR of line 8 on byte 65535.
        QByteArray grenze = "id,kind,state,group,betrsichv-group,ps,volume,special\r\n";
        grenze += QByteArray(16302, 'a') + ",vessel,gas,1,1,10,50,none\r\n";
        for (int i = 0; i < 6; ++i)
            grenze += QByteArray(8164, 'a') + ",vessel,gas,1,1,10,50,none\r\n";
        QCOMPARE(grenze.indexOf("\r\n", 65534), 65535);
        grenze += "b\x8D,vessel,gas,1,1,10,50,none\r\nc,vessel,gas,1,1,10,50,none\r\n";
        QList<int> grenzZeilen;
        for (int z = 2; z <= 10; ++z)
            grenzZeilen.append(z);
        QTest::newRow("CRLF split by the block end, a byte that is no text on the next line")
            << grenze << 8
            << QStringList{u"line 9: neither UTF-8 nor Windows-1252 text (byte 2 of the line is 0x8d)"_s}
            << grenzZeilen;
        QTest::newRow("10 MiB id") << kopf + QByteArray(10 << 20, 'x') + gut + "\n"
                                   << 1 << QStringList{} << QList<int>{2};
        QTest::newRow("10 MiB quoted number is quoted short in the message")
            << kopf + "a,vessel,gas,1,1,\"" + QByteArray(10 << 20, '7') + "\",50,none\n"
            << 0
            << QStringList{u"line 2: column 'ps': '"_s + QString(60, u'7') +
                           u"…' is refused by the sizing screen (empty, \"0\" or too large)"_s}
            << QList<int>{2};
        QTest::newRow("10000 fields on a line")
            << kopf + "a" + gut + QByteArray(10000 - 8, ',') + "\n"
            << 0 << QStringList{u"line 2: 10000 fields, but the header names 8"_s} << QList<int>{2};
        QTest::newRow("10000 columns, one without a name")
            << QByteArray("id") + QByteArray(9999, ',') + "\n1\n"
            << 0 << QStringList{u"line 1: column 2 has no name"_s} << QList<int>{};
        QTest::newRow("unclosed quote at the end")
            << kopf + "a" + gut + "\n\"b" + gut + "\n"
            << 1 << QStringList{u"line 3: a quoted field is not closed"_s} << QList<int>{2};
        QTest::newRow("only a header") << kopf << 0 << QStringList{} << QList<int>{};
        QTest::newRow("only a header and an unclosed quote")
            << kopf + "\"a" + gut << 0 << QStringList{u"line 2: a quoted field is not closed"_s}
            << QList<int>{};
        QTest::newRow("only a BOM") << QByteArray("\xEF\xBB\xBF") << 0
                                    << QStringList{u"line 1: the register is empty"_s} << QList<int>{};
        QTest::newRow("CR line ends")
            << QByteArray(kopf).replace('\n', '\r') + "a" + gut + "\rb,vessel\r\rc" + gut << 2
            << QStringList{u"line 3: the sizing screen asks for PS for this equipment: fill in column 'ps'"_s}
            << QList<int>{2, 3, 5};
        QTest::newRow("CR inside a quoted field counts a line")
            << QByteArray("id,kind\r\"a\rb\",vessel,x\r") << 0
            << QStringList{u"line 2: 3 fields, but the header names 2"_s} << QList<int>{2};
        QTest::newRow("column named twice")
            << QByteArray("id,kind,PS,volume,--ps\n1,vessel,1,2,3\n") << 0
            << QStringList{u"line 1: column 'ps' is named twice (columns 3 and 5)"_s} << QList<int>{};
        QTest::newRow("id named twice")
            << QByteArray("id,kind,id\n1,vessel,2\n") << 0
            << QStringList{u"line 1: column 'id' is named twice (columns 1 and 3)"_s} << QList<int>{};
        QTest::newRow("escape sequence in a value")
            << kopf + "a,vessel,\x1B[2J,1,1,10,50,none\n"
            << 0 << QStringList{u"line 2: column 'state': '\\x1b[2J' is not one of gas, liquid"_s}
            << QList<int>{2};
    }

    void hostileRegisters() {
        QFETCH(QByteArray, eingabe);
        QFETCH(int, gut);
        QFETCH(QStringList, fehler);
        QFETCH(QList<int>, ausgabeZeilen);
        for (const auto format : {RegisterAusgabe::Format::csv, RegisterAusgabe::Format::json}) {
            const RegisterAusgabe::Register reg = RegisterAusgabe::register_(eingabe, format);
            QCOMPARE(registerTexte(reg.fehler), fehler);
            QCOMPARE(reg.gut, gut);
            // The output grows with the input, not beyond: a line's results are a few kilobytes.
            QVERIFY(reg.ausgabe.size() <= 2 * eingabe.size() + 20000);
            QList<int> zeilen;
            if (format == RegisterAusgabe::Format::csv) {
                const CsvDatei aus = leseCsv(reg.ausgabe.toUtf8());
                QVERIFY(aus.fehler.isEmpty());
                for (qsizetype i = 1; i < aus.datensaetze.size(); ++i) {
                    zeilen.append(aus.datensaetze[i].felder.first().toInt());
                    QCOMPARE(aus.datensaetze[i].felder.size(), aus.datensaetze[0].felder.size());
                }
            } else if (!reg.ausgabe.isEmpty()) {
                QJsonParseError problem;
                const QJsonDocument doc = QJsonDocument::fromJson(reg.ausgabe.toUtf8(), &problem);
                QCOMPARE(problem.error, QJsonParseError::NoError);
                for (const QJsonValue v : doc.array())
                    zeilen.append(v[u"line"_s].toInt());
            }
            QCOMPARE(zeilen, ausgabeZeilen);
        }
    }

    // The output's separator and byte order mark follow the input unless an option says otherwise;
    // our own reader reads every variant back with the same fields.
    void csvDialect_data() {
        QTest::addColumn<QByteArray>("eingabe");
        QTest::addColumn<QString>("trenner"); // option, "" = not given
        QTest::addColumn<QString>("bom");     // option, "" = not given
        QTest::addColumn<QChar>("erwarteterTrenner");
        QTest::addColumn<bool>("erwarteteBom");
        const QByteArray komma = "id,kind,state,group,betrsichv-group,ps,volume,special\n"
                                 "\"B1, Nord\",vessel,gas,1,1,\"10,5\",50,none\n"
                                 "B2,vessel,gas,1,1,10,,none\n";
        const QByteArray semikolon = "\xEF\xBB\xBFid;kind;state;group;betrsichv-group;ps;volume;special\n"
                                     "B1, Nord;vessel;gas;1;1;10,5;50;none\n"
                                     "B2;vessel;gas;1;1;10;;none\n";
        QTest::newRow("comma follows") << komma << u""_s << u""_s << QChar(u',') << false;
        QTest::newRow("semicolon with BOM follows") << semikolon << u""_s << u""_s << QChar(u';') << true;
        QTest::newRow("semicolon to comma") << semikolon << u"comma"_s << u""_s << QChar(u',') << true;
        QTest::newRow("BOM dropped") << semikolon << u""_s << u"no"_s << QChar(u';') << false;
        QTest::newRow("comma to semicolon with BOM")
            << komma << u"semicolon"_s << u"yes"_s << QChar(u';') << true;
    }
    void csvDialect() {
        QFETCH(QByteArray, eingabe);
        QFETCH(QString, trenner);
        QFETCH(QString, bom);
        QFETCH(QChar, erwarteterTrenner);
        QFETCH(bool, erwarteteBom);
        RegisterAusgabe::CsvDialekt dialekt;
        if (!trenner.isEmpty())
            dialekt.trenner = trenner == u"comma"_s ? QLatin1Char(',') : QLatin1Char(';');
        if (!bom.isEmpty())
            dialekt.bom = bom == u"yes"_s;
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv, {2026 * 12, 3}, false, dialekt);
        QCOMPARE(reg.gut, 1);
        const QByteArray bytes = reg.bytes();
        QCOMPARE(bytes.startsWith("\xEF\xBB\xBF"), erwarteteBom);
        const QByteArray ohneBom = erwarteteBom ? bytes.mid(3) : bytes;
        QVERIFY(ohneBom.startsWith(QByteArray("line") + char(erwarteterTrenner.unicode()) + "id"));

        const CsvDatei aus = leseCsv(bytes);
        QVERIFY(aus.fehler.isEmpty());
        QCOMPARE(aus.trenner, erwarteterTrenner);
        QCOMPARE(aus.datensaetze.size(), 3);
        const qsizetype spalten = aus.datensaetze[0].felder.size();
        for (const CsvDatensatz& d : aus.datensaetze)
            QCOMPARE(d.felder.size(), spalten);
        const QStringList kopf = aus.datensaetze[0].felder;
        QCOMPARE(aus.datensaetze[1].felder.value(1), u"B1, Nord"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(kopf.indexOf(u"kategorie"_s)), u"3"_s);
        QCOMPARE(aus.datensaetze[2].felder.value(kopf.indexOf(u"error"_s)),
                 u"the sizing screen asks for V for this equipment: fill in column 'volume'"_s);
    }

    // Register text that a spreadsheet would run is written with a leading quote; our own numbers
    // stay as they are.
    void formulasAreWrittenAsText() {
        const QByteArray eingabe = "id;kind;state;group;betrsichv-group;ps;volume;special\n"
                                   "\"=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\";vessel;gas;1;1;10;50;none\n"
                                   "-1+2;vessel;gas;1;1;10;50;none\n"
                                   "@SUM(A1);vessel;gas;1;1;abc;50;none\n"
                                   "+A1;vessel;gas;1;1;10;50;none\n"
                                   "plain;vessel;gas;1;1;10;50;none\n"
                                   "\"\t=1+2\";vessel;gas;1;1;10;50;none\n";
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_(eingabe, RegisterAusgabe::Format::csv, {2026 * 12, 3});
        QCOMPARE(reg.gut, 5);
        // The quote goes inside the field's quotes, where a spreadsheet sees it first.
        QVERIFY(reg.ausgabe.contains(u"\n2;\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\";;3;"_s));
        const CsvDatei aus = leseCsv(reg.bytes());
        QVERIFY(aus.fehler.isEmpty());
        const QStringList kopf = aus.datensaetze[0].felder;
        const qsizetype kat = kopf.indexOf(u"kategorie"_s);
        const qsizetype fehler = kopf.indexOf(u"error"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(1), u"'=HYPERLINK(\"http://x\",\"y\")"_s);
        QCOMPARE(aus.datensaetze[2].felder.value(1), u"'-1+2"_s);
        QCOMPARE(aus.datensaetze[3].felder.value(1), u"'@SUM(A1)"_s);
        // A register's error names the column, so it does not begin like a formula.
        QVERIFY(aus.datensaetze[3].felder.value(fehler).startsWith(u"column 'ps': 'abc'"_s));
        QCOMPARE(aus.datensaetze[4].felder.value(1), u"'+A1"_s);
        QCOMPARE(aus.datensaetze[5].felder.value(1), u"plain"_s);
        // A spreadsheet drops a leading tab and runs the rest.
        QCOMPARE(aus.datensaetze[6].felder.value(1), u"'\t=1+2"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(kat), u"3"_s);
        QCOMPARE(aus.datensaetze[1].felder.value(0), u"2"_s);
    }

    // A column the tool does not know is the operator's own: it answers nothing, so the line fails
    // only for what it lacks (tst_eigene_spalten follows these columns through).
    void unknownColumnAnswersNothing() {
        const RegisterAusgabe::Register reg =
            RegisterAusgabe::register_("id,kind,colour\n1,vessel,red\n", RegisterAusgabe::Format::csv);
        QCOMPARE(reg.gut, 0);
        QCOMPARE(registerTexte(reg.fehler),
                 QStringList({u"line 2: the register has no column 'ps' (reported once for every line that "
                              u"needs it): the sizing screen asks for PS for this equipment: fill in column "
                              u"'ps'"_s}));
        QCOMPARE(reg.ignoriert.registerText(), u"columns Kesvano does not use, kept as they are: 'colour'"_s);
    }
};

QTEST_GUILESS_MAIN(TestRegisterAusgabe)
#include "tst_register_ausgabe.moc"
