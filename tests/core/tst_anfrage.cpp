#include <QRegularExpression>
#include <QTest>

#include "classify/anfrage.h"
#include "register/csv.h"
#include "register/json_text.h"

using namespace Qt::StringLiterals;

class TestAnfrage : public QObject {
    Q_OBJECT

    // The writers as they were written first, character by character.
    static QString jsonWieVorher(const QString& wert) {
        QString out = u"\""_s;
        for (QChar c : wert) {
            switch (c.unicode()) {
            case '"':
                out += u"\\\""_s;
                break;
            case '\\':
                out += u"\\\\"_s;
                break;
            case '\n':
                out += u"\\n"_s;
                break;
            case '\r':
                out += u"\\r"_s;
                break;
            case '\t':
                out += u"\\t"_s;
                break;
            default:
                if (c.unicode() < 0x20)
                    out += u"\\u%1"_s.arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    out += c;
            }
        }
        return out + u"\""_s;
    }
    static QString csvWieVorher(const QString& wert, QChar trenner) {
        const bool zitieren = wert.contains(trenner) || wert.contains(QLatin1Char('"')) ||
                              wert.contains(QLatin1Char('\n')) || wert.contains(QLatin1Char('\r')) ||
                              wert.startsWith(QLatin1Char(' ')) || wert.endsWith(QLatin1Char(' '));
        if (!zitieren)
            return wert;
        QString innen = wert;
        innen.replace(QLatin1Char('"'), u"\"\""_s);
        return QLatin1Char('"') + innen + QLatin1Char('"');
    }

    static void vergleicheMitVorher(const QString& text) {
        static const QRegularExpression nummer(u"^(none|0|7\\.([1-9]|[12][0-9]|30))$"_s);
        static const QRegularExpression buchstabe(u"^[a-z]\\)?$"_s);
        const QString klein = text.trimmed().toLower();
        GeraetAnfrage a;
        QCOMPARE(setzeAngabe(a, u"special"_s, text).isEmpty(),
                 klein.isEmpty() || nummer.match(klein).hasMatch());
        QCOMPARE(setzeAngabe(a, u"sub"_s, text).isEmpty(),
                 klein.isEmpty() || buchstabe.match(klein).hasMatch());
        const QStringList arten = {u"vessel"_s, u"overheating"_s, u"piping"_s};
        QCOMPARE(setzeAngabe(a, u"kind"_s, text).isEmpty(), klein.isEmpty() || arten.contains(klein));
        if (!klein.isEmpty())
            QCOMPARE(a.art,
                     arten.contains(klein) ? std::optional<int>(int(arten.indexOf(klein))) : std::nullopt);
        const QStringList schalter = {u"no"_s, u"yes"_s, u"false"_s, u"true"_s, u"0"_s, u"1"_s};
        a.mitBetrSichV = true;
        const qsizetype s = schalter.indexOf(klein.isEmpty() ? u"no"_s : klein);
        QCOMPARE(setzeAngabe(a, u"no-betrsichv"_s, text).isEmpty(), s >= 0);
        QCOMPARE(a.mitBetrSichV, s < 0 || s % 2 == 0);
    }
private slots:
    void csvCommaWithQuotes() {
        const CsvDatei d = leseCsv("id,kind,ps\r\n1,vessel,\"10,5\"\r\n\"a \"\"b\"\"\",piping,3\r\n");
        QVERIFY(d.fehler.isEmpty());
        QCOMPARE(d.trenner, QLatin1Char(','));
        QCOMPARE(d.datensaetze.size(), 3);
        QCOMPARE(d.datensaetze[1].felder, QStringList({u"1"_s, u"vessel"_s, u"10,5"_s}));
        QCOMPARE(d.datensaetze[2].felder[0], u"a \"b\""_s);
        QCOMPARE(d.datensaetze[2].zeile, 3);
    }

    void csvSemicolonBomAndLineBreakInField() {
        const QByteArray text =
            "\xEF\xBB\xBFid;kind;ps\n\"Beh\xC3\xA4lter\nzwei\";vessel;10,5\n\n3;piping;4\n";
        const CsvDatei d = leseCsv(text);
        QVERIFY(d.fehler.isEmpty());
        QCOMPARE(d.trenner, QLatin1Char(';'));
        QCOMPARE(d.datensaetze.size(), 3);
        QCOMPARE(d.datensaetze[0].felder[0], u"id"_s); // the BOM is not part of the first name
        QCOMPARE(d.datensaetze[1].felder, QStringList({u"Behälter\nzwei"_s, u"vessel"_s, u"10,5"_s}));
        QCOMPARE(d.datensaetze[1].zeile, 2);
        QCOMPARE(d.datensaetze[2].zeile, 5); // the record after the field's line break and an empty line
    }

    void csvUnclosedQuoteIsReported() {
        const CsvDatei d = leseCsv("id,kind\n1,\"vessel\n2,piping\n");
        QCOMPARE(d.fehler.registerText(), u"a quoted field is not closed"_s);
        QCOMPARE(d.fehlerZeile, 2);
    }

    void csvWriterRoundTrip() {
        const QStringList felder = {u"a,b"_s, u"x\"y"_s, u"line\nbreak"_s, u"plain"_s};
        const QString zeile = csvZeile(felder);
        QCOMPARE(zeile, u"\"a,b\",\"x\"\"y\",\"line\nbreak\",plain"_s);
        const CsvDatei d = leseCsv(u"h1,h2,h3,h4\n"_s.toUtf8() + zeile.toUtf8());
        QCOMPARE(d.datensaetze.last().felder, felder);
    }

    void jsonKeepsKeyOrderAndEscapes() {
        JsonText j;
        j.beginObjekt()
            .feld(u"z"_s, qint64(1))
            .feld(u"a"_s, u"x\"\n"_s)
            .beginListe(u"l"_s)
            .wert(u"1"_s)
            .wert(u"2"_s)
            .endeListe();
        j.beginListe(u"rows"_s).beginObjekt().feld(u"heading"_s, true).endeObjekt().endeListe().endeObjekt();
        QCOMPARE(j.text(),
                 u"{\"z\":1,\"a\":\"x\\\"\\n\",\"l\":[\"1\",\"2\"],\"rows\":[{\"heading\":true}]}"_s);
    }

    void numbers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("gut");
        QTest::addColumn<double>("wert");
        QTest::newRow("comma") << u"12,5"_s << true << 12.5;
        QTest::newRow("two decimals") << u"3.14"_s << true << 3.14;
        QTest::newRow("three decimals") << u"3.141"_s << false << 0.0;
        QTest::newRow("zero blocks") << u"0"_s << false << 0.0;
        QTest::newRow("0.0 passes") << u"0.0"_s << true << 0.0;
        QTest::newRow("00 passes") << u"00"_s << true << 0.0;
        QTest::newRow("sign") << u"-1"_s << false << 0.0;
        QTest::newRow("letters") << u"a5"_s << false << 0.0;
        QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("too large") << QString(400, QLatin1Char('9')) << false << 0.0;
    }
    void numbers() {
        QFETCH(QString, text);
        QFETCH(bool, gut);
        QFETCH(double, wert);
        double v = -1;
        const Meldung fehler = pruefeZahl(u"ps"_s, text, &v);
        QCOMPARE(fehler.isEmpty(), gut);
        if (gut)
            QCOMPARE(v, wert);
        else
            QVERIFY(fehler.befehlszeilenText().startsWith(u"--ps: "_s));
    }

    // The item number and sub-item checks, and the choices, take exactly the texts that the regular
    // expressions and the lower-cased comparison took before them.
    void specialSubAndChoicesAsBefore_data() {
        QTest::addColumn<QString>("text");
        const QStringList texte = {
            u"none"_s,
            u"NONE"_s,
            u"None "_s,
            u" none"_s,
            u"nonee"_s,
            u"non"_s,
            u"0"_s,
            u"00"_s,
            u"7.0"_s,
            u"7.1"_s,
            u"7.9"_s,
            u"7.10"_s,
            u"7.19"_s,
            u"7.20"_s,
            u"7.29"_s,
            u"7.30"_s,
            u"7.31"_s,
            u"7.01"_s,
            u"7.100"_s,
            u"7."_s,
            u"7,1"_s,
            u"71"_s,
            u"8.1"_s,
            u"7.1\n"_s,
            u"7.1\nx"_s,
            u"x7.1"_s,
            u"a"_s,
            u"A"_s,
            u"z"_s,
            u"a)"_s,
            u"A)"_s,
            u"a))"_s,
            u"aa"_s,
            u")"_s,
            u"1"_s,
            u"ä"_s,
            u"\u00A0b\u00A0"_s,
            u"b\n"_s,
            u"yes"_s,
            u"YES"_s,
            u"Yes"_s,
            u"ye"_s,
            u"no"_s,
            u"No "_s,
            u"true"_s,
            u"TRUE"_s,
            u"vessel"_s,
            u"VESSEL"_s,
            u"Vessel"_s,
            u"\u212Aind"_s,
            u"pıping"_s,
            u"PİPİNG"_s,
            u"gas"_s,
            u"LIQUID"_s,
            u"de"_s,
            u"EN"_s,
            u"en "_s,
            u"2"_s,
            u"3"_s,
            QString(),
        };
        for (const QString& t : texte)
            QTest::newRow(qUtf8Printable(u"'"_s + t + u"'"_s)) << t;
    }
    void specialSubAndChoicesAsBefore() {
        QFETCH(QString, text);
        vergleicheMitVorher(text);
    }

    // Every short text over the characters that matter, and some that do not.
    void specialSubAndChoicesAsBeforeAllShortTexts() {
        const QString zeichen = u"7.0123n)aeoyszNAE \u00E9\u212A"_s;
        QString text;
        for (int laenge = 1; laenge <= 4; ++laenge) {
            qsizetype anzahl = 1;
            for (int i = 0; i < laenge; ++i)
                anzahl *= zeichen.size();
            for (qsizetype nr = 0; nr < anzahl; ++nr) {
                text.clear();
                for (qsizetype rest = nr, i = 0; i < laenge; ++i, rest /= zeichen.size())
                    text += zeichen.at(rest % zeichen.size());
                vergleicheMitVorher(text);
                if (QTest::currentTestFailed())
                    return;
            }
        }
    }

    // The writers look at four characters at once: every character that needs quoting or escaping
    // must be found at every place, beside characters of every range, alone and in pairs.
    void writersFindEveryCharacterEverywhere() {
        const QList<char16_t> zeichen = {u'a', u' ', u'"',   u'\\',  u'\n',  u'\r',  u'\t',  0x01,  0x0B,
                                         0x0C, 0x0E, 0x1F,   0x21,   0x23,   0x2C,   0x3B,   0x5B,  0x5D,
                                         0x7F, 0xE4, 0x2013, 0x7FFF, 0x8000, 0xD83D, 0xDE00, 0xFFFF};
        const auto pruefe = [](const QString& text) {
            QCOMPARE(JsonText::zitiert(text), jsonWieVorher(text));
            QCOMPARE(csvFeld(text), csvWieVorher(text, QLatin1Char(',')));
            QCOMPARE(csvFeld(text, QLatin1Char(';')), csvWieVorher(text, QLatin1Char(';')));
        };
        for (int laenge = 1; laenge <= 9; ++laenge) {
            for (int stelle = 0; stelle < laenge; ++stelle) {
                for (const char16_t fuell : {u'x', char16_t(0xE4), char16_t(0xFFFF), char16_t(0x20)}) {
                    for (const char16_t c : zeichen) {
                        QString text(laenge, QChar(fuell));
                        text[stelle] = QChar(c);
                        pruefe(text);
                        for (int zweite = stelle + 1; zweite < laenge && fuell == u'x'; ++zweite) {
                            for (const char16_t d : zeichen) {
                                QString zwei = text;
                                zwei[zweite] = QChar(d);
                                pruefe(zwei);
                            }
                        }
                        if (QTest::currentTestFailed())
                            return;
                    }
                }
            }
        }
    }

    void answers() {
        GeraetAnfrage a;
        QVERIFY(setzeAngabe(a, u"kind"_s, u"piping"_s).isEmpty());
        QCOMPARE(a.art, 2);
        QVERIFY(setzeAngabe(a, u"unstable"_s, u"yes"_s).isEmpty());
        QCOMPARE(a.instabil, 1);
        QVERIFY(setzeAngabe(a, u"group"_s, u"2"_s).isEmpty());
        QCOMPARE(a.gruppe, 1);
        QVERIFY(setzeAngabe(a, u"special"_s, u"7.14"_s).isEmpty());
        QCOMPARE(a.besonders, u"7.14"_s);
        QVERIFY(setzeAngabe(a, u"sub"_s, u"e"_s).isEmpty());
        QCOMPARE(a.unterpunkt, u"e"_s);
        QVERIFY(setzeAngabe(a, u"no-betrsichv"_s, u"yes"_s).isEmpty());
        QVERIFY(!a.mitBetrSichV);
        QVERIFY(setzeAngabe(a, u"state"_s, QString()).isEmpty()); // an empty cell leaves it unset
        QVERIFY(!a.zustand);
        QCOMPARE(setzeAngabe(a, u"kind"_s, u"boiler"_s).befehlszeilenText(),
                 u"--kind: 'boiler' is not one of vessel, overheating, piping, simple, transportable, "
                 u"safety-accessory, pressure-accessory"_s);
        QCOMPARE(setzeAngabe(a, u"special"_s, u"7.31"_s).befehlszeilenText(),
                 u"--special: '7.31' is not one of none, 7.1 … 7.30"_s);
        QCOMPARE(setzeAngabe(a, u"colour"_s, u"red"_s).befehlszeilenText(), u"unknown option --colour"_s);
    }
};

QTEST_GUILESS_MAIN(TestAnfrage)
#include "tst_anfrage.moc"
