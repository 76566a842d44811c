#include <QFile>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "fluid/fluid_einstufung.h"
#include "fluid/fluid_liste.h"

using namespace Qt::StringLiterals;

// The shipped fluid list is read line by line as the program reads it; a user's own list with a
// faulty line loses only that line.
class TestFluidListe : public QObject {
    Q_OBJECT
private slots:
    void jedeZeileDerMitgeliefertenListe() {
        QFile f(u":/fluid/fluide.csv"_s);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList zeilen = QString::fromUtf8(f.readAll()).split(u'\n');
        bool kopf = false;
        QSet<QString> ids;
        int daten = 0;
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QString z = zeilen.at(i).trimmed();
            if (z.isEmpty() || z.startsWith(u'#'))
                continue;
            if (!kopf) {
                QCOMPARE(z.split(u';'), FluidListen::spalten());
                kopf = true;
                continue;
            }
            FluidEintrag e;
            const QString grund = FluidListen::pruefeZeile(z, &e);
            QVERIFY2(grund.isEmpty(), qPrintable(u"line %1: %2"_s.arg(i + 1).arg(grund)));
            QVERIFY2(!ids.contains(e.id), qPrintable(e.id));
            ids.insert(e.id);
            // Every statement the derivation reads is one it knows; the others (H3xx health, H4xx
            // environment, EUH) are shown but decide nothing.
            for (const Gefahrenklasse& k : e.klassen) {
                // Supplemental EUH statements stand without a hazard class.
                QVERIFY2(!k.klasse.isEmpty() || k.hinweis.startsWith(u"EUH"_s),
                         qPrintable(e.id + u": "_s + k.hinweis));
                const int nr = k.hinweis.mid(1, 3).toInt();
                if (k.hinweis.startsWith(u"H2"_s))
                    QVERIFY2(FluidEinstufung::bekannteHinweise().contains(k.hinweis) || nr == 290,
                             qPrintable(e.id + u": "_s + k.hinweis));
            }
            // A gas at ambient temperature says so by H280; a liquid says whether it has a flash point.
            const bool gas = e.hinweise().contains(u"H280"_s) || e.hinweise().contains(u"H281"_s);
            if (!gas)
                QVERIFY2(e.flammpunkt || e.ohneFlammpunkt || e.id == u"waermetraegeroel"_s, qPrintable(e.id));
            // The source of the classification: a harmonised entry or the self-classification.
            QVERIFY2(!e.anhangVI.isEmpty() || !e.klassen.isEmpty() || !e.datenquelle.isEmpty(),
                     qPrintable(e.id));
            ++daten;
        }
        QVERIFY(kopf);
        QVERIFY(daten > 0);
        QVERIFY2(FluidListen::mitgeliefert().fehler.isEmpty(),
                 qPrintable(FluidListen::mitgeliefert().fehler.value(0).grund));
        QCOMPARE(FluidListen::mitgeliefert().eintraege.size(), daten);
    }

    // Faults a hand-written line really has.
    void falscheZeile_data() {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<QString>("teil");
        const QString gut = u"x;X;X;-;-;74-98-6;601-003-00-5;Flam. Gas 1 H220;-;-;-32.6;q"_s;
        QTest::newRow("good") << gut << QString();
        QTest::newRow("column missing")
            << u"x;X;X;-;-;74-98-6;601-003-00-5;Flam. Gas 1 H220;-;-;q"_s << u"columns"_s;
        QTest::newRow("CAS check digit") << QString(gut).replace(u"74-98-6"_s, u"74-98-7"_s) << u"cas"_s;
        QTest::newRow("H-statement without class")
            << QString(gut).replace(u"Flam. Gas 1 H220"_s, u"Flam. Gas 1"_s) << u"harmonised"_s;
        QTest::newRow("harmonised without index")
            << QString(gut).replace(u"601-003-00-5"_s, u"-"_s) << u"annex_vi"_s;
        QTest::newRow("temperature text") << QString(gut).replace(u"-32.6"_s, u"cold"_s) << u"t_1513_c"_s;
        QTest::newRow("empty column") << QString(gut).replace(u";q"_s, u"; "_s) << u"empty"_s;
        QTest::newRow("id with blank") << QString(gut).replace(u"x;X"_s, u"a b;X"_s) << u"id"_s;
    }
    void falscheZeile() {
        QFETCH(QString, zeile);
        QFETCH(QString, teil);
        const QString grund = FluidListen::pruefeZeile(zeile);
        if (teil.isEmpty())
            QVERIFY2(grund.isEmpty(), qPrintable(grund));
        else
            QVERIFY2(grund.contains(teil), qPrintable(grund));
    }

    // The user's own list: the faulty line is named with its number and skipped, the others stay;
    // an id of the shipped list is not taken over.
    void eigeneListe() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pfad = dir.filePath(u"fluide.csv"_s);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("# Werksliste\n"
                "id;name_de;name_en;synonyms;r_number;cas;annex_vi;harmonised;self;flash_point_c;t_1513_c;"
                "data_source\n"
                "werkoel;Werköl W1;plant oil W1;W1;-;-;-;-;Asp. Tox. 1 H304;190;-;SDB 2024\n"
                "kaputt;Kaputt;broken;-;-;12-34-5;-;-;-;-;-;x\n"
                "propan;Propan;propane;-;R290;74-98-6;601-003-00-5;Flam. Gas 1 H220;-;-;-32.6;doppelt\n"
                "sole2;Sole 2;brine 2;-;-;-;-;-;-;none;>111.7;eigene Messung\r\n");
        f.close();
        const FluidListe alle = FluidListen::alle(pfad);
        QStringList ids;
        for (const FluidEintrag& e : alle.eintraege)
            if (e.eigeneListe)
                ids.append(e.id);
        QCOMPARE(ids, (QStringList{u"werkoel"_s, u"sole2"_s}));
        QCOMPARE(alle.fehler.size(), 2);
        QCOMPARE(alle.fehler.at(0).zeile, 4);
        QVERIFY(alle.fehler.at(0).grund.contains(u"cas"_s));
        QVERIFY(alle.fehler.at(1).grund.contains(u"propan"_s));
        QCOMPARE(alle.eintraege.size(), FluidListen::mitgeliefert().eintraege.size() + 2);
    }

    void eigeneListeOhneKopf() {
        const FluidListe l = FluidListen::lies("werkoel;Werköl;oil;-;-;-;-;-;-;190;-;x\n", true);
        QVERIFY(l.eintraege.isEmpty());
        QCOMPARE(l.fehler.size(), 1);
        QCOMPARE(l.fehler.at(0).zeile, 1);
    }

    void suche_data() {
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("CAS") << u"74-98-6"_s << QStringList{u"propan"_s};
        QTest::newRow("R-number with dash") << u"R-717"_s << QStringList{u"ammoniak"_s};
        QTest::newRow("R-number lower case") << u"r134a"_s << QStringList{u"r134a"_s};
        QTest::newRow("English name") << u"Propane"_s << QStringList{u"propan"_s};
        QTest::newRow("synonym") << u"Eisessig"_s << QStringList{u"essigsaeure"_s};
        QTest::newRow("synonym Glykol") << u"glykol"_s << QStringList{u"ethylenglykol"_s};
        // "glycol" is no fluid's name: every fluid whose names contain it.
        QTest::newRow("ambiguous") << u"glycol"_s
                                   << QStringList{u"ethylenglykol"_s, u"propylenglykol"_s, u"glykol-wasser"_s,
                                                  u"propylenglykol-wasser"_s};
        // A name that matches one entry exactly finds that entry, not every fluid whose names
        // contain the word ("Ethylenglykol-Wasser-Gemisch", "hot water", "Wasserstoff"); one part of
        // a name that lists two counts as that entry's name.
        QTest::newRow("exact, German") << u"Wasser"_s << QStringList{u"wasser"_s};
        QTest::newRow("name part, English") << u"water"_s << QStringList{u"wasser"_s};
        QTest::newRow("name part, German second") << u"Wasserdampf"_s << QStringList{u"wasser"_s};
        QTest::newRow("name part, diesel") << u"heating oil"_s << QStringList{u"diesel"_s};
        // A part of a word is no name part: every fluid that contains it.
        QTest::newRow("word part")
            << u"wass"_s
            << QStringList{u"wasser"_s,           u"wasserstoff"_s,          u"ammoniak"_s,
                           u"chlorwasserstoff"_s, u"schwefelwasserstoff"_s,  u"ammoniak-loesung"_s,
                           u"glykol-wasser"_s,    u"propylenglykol-wasser"_s};
        // The heat-transfer oil as operators write it, without the hyphen of its name.
        QTest::newRow("heat transfer oil") << u"heat transfer oil"_s << QStringList{u"waermetraegeroel"_s};
        // One CAS number for the anhydrous gas and its solution: both, to choose from.
        QTest::newRow("CAS of gas and solution")
            << u"7647-01-0"_s << QStringList{u"chlorwasserstoff"_s, u"salzsaeure"_s};
        QTest::newRow("HCl") << u"HCl"_s << QStringList{u"chlorwasserstoff"_s};
        QTest::newRow("ammonia, anhydrous or solution")
            << u"ammonia"_s << QStringList{u"ammoniak"_s, u"ammoniak-loesung"_s};
        QTest::newRow("nothing") << u"unobtainium"_s << QStringList{};
    }
    void suche() {
        QFETCH(QString, anfrage);
        QFETCH(QStringList, ids);
        QStringList gefunden;
        for (const FluidEintrag& e : FluidListen::suche(FluidListen::mitgeliefert().eintraege, anfrage))
            gefunden.append(e.id);
        QCOMPARE(gefunden, ids);
    }
};

QTEST_GUILESS_MAIN(TestFluidListe)
#include "tst_fluid_liste.moc"
