#include <QTest>

#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"

using namespace Qt::StringLiterals;

// The report of a simple pressure vessel and of transportable pressure equipment: the rows of their
// directive, the chart and the procedures of 2014/29/EU, and for transportable equipment neither a
// chart nor modules of 2014/68/EU; in both languages, no text cut by its rectangle.
class TestBerichtArten : public QObject {
    Q_OBJECT

    static GeraetAnfrage anfrage(const QString& angaben) {
        GeraetAnfrage a;
        for (const QString& paar : angaben.split(u' ', Qt::SkipEmptyParts)) {
            const qsizetype gleich = paar.indexOf(u'=');
            const Meldung fehler = setzeAngabe(a, paar.left(gleich), paar.mid(gleich + 1));
            if (!fehler.isEmpty())
                qFatal("%s", qPrintable(fehler.befehlszeilenText()));
        }
        return a;
    }
    static QString allerText(const QList<PdfSeite>& seiten) {
        QStringList t;
        for (const PdfSeite& s : seiten)
            for (const PdfText& x : s.texte)
                t.append(x.text);
        return t.join(u'\n');
    }

private slots:
    void bericht_data() {
        QTest::addColumn<QString>("angaben");
        QTest::addColumn<QStringList>("enthaelt");
        QTest::addColumn<QStringList>("nicht");
        const QString einfach =
            u"kind=simple series=yes air-nitrogen=yes welded=yes material=steel shape=yes "
            u"excluded=no temp-min=-10 temp-max=60 ps=11 volume=500 special=none "_s;
        const QString flasche =
            u"kind=transportable state=gas betrsichv-group=2 ps=200 volume=50 special=none "_s;
        QTest::newRow("einfacher Druckbehälter, deutsch")
            << einfach + u"lang=de"_s
            << QStringList{u"Angaben nach der Richtlinie 2014/29/EU (einfache Druckbehälter)"_s,
                           u"Diagramm 2014/29/EU"_s, u"Konformitätsbewertung nach Richtlinie 2014/29/EU"_s,
                           u"Modul C1"_s, u"Tabelle 7 Zeile 4"_s}
            << QStringList{u"DGRL-Diagramm"_s, u"Kategorie nach der DGRL"_s};
        QTest::newRow("simple pressure vessel, English")
            << einfach + u"lang=en"_s
            << QStringList{u"Evaluation acc. Directive 2014/29/EU (simple pressure vessels)"_s,
                           u"Chart 2014/29/EU"_s, u"Conformity assessment under Directive 2014/29/EU"_s,
                           u"Module C1"_s}
            << QStringList{u"PED chart"_s};
        QTest::newRow("ortsbewegliches Druckgerät, deutsch")
            << flasche + u"lang=de"_s
            << QStringList{u"Angaben nach der Richtlinie 2010/35/EU (ortsbewegliche Druckgeräte)"_s,
                           u"Tabelle 4 Zeile 5"_s}
            << QStringList{u"DGRL-Diagramm"_s, u"Module für die Herstellung"_s, u"Kategorie nach der DGRL"_s};
        QTest::newRow("transportable pressure equipment, English")
            << flasche + u"lang=en"_s
            << QStringList{u"Evaluation acc. Directive 2010/35/EU (transportable pressure equipment)"_s}
            << QStringList{u"PED chart"_s, u"Modules for manufacturing"_s};
    }
    void bericht() {
        QFETCH(QString, angaben);
        QFETCH(QStringList, enthaelt);
        QFETCH(QStringList, nicht);
        const Klassifizierung k = klassifiziere(anfrage(angaben));
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const Bericht::Angaben a{u"Halle 2"_s, u"bericht.pdf"_s, QString(), QDate(2026, 12, 15), k.zeilen};
        const QList<PdfSeite> seiten = Bericht::seiten(k.st, a, PdfWriter::zeilenUmbruch());
        const QString text = allerText(seiten);
        for (const QString& t : enthaelt)
            QVERIFY2(text.contains(t), qPrintable(t));
        for (const QString& t : nicht)
            QVERIFY2(!text.contains(t), qPrintable(t));
        const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(seiten);
        QVERIFY(pdf.ok());
        QCOMPARE(pdf.gekuerzt, 0);
    }
};

QTEST_MAIN(TestBerichtArten)
#include "tst_bericht_arten.moc"
