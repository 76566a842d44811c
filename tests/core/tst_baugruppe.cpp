#include <QTest>

#include "classify/baugruppe.h"

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Baugruppe::Posten)

// The global conformity assessment of an assembly, Directive 2014/68/EU Article 14(6): (a) each item
// by its own category; (b) the integration by "the highest category applicable to the equipment
// concerned, other than that applicable to any safety accessories"; (c) the protection against
// exceeding the permissible operating limits "in the light of the highest category applicable to the
// items of equipment to be protected".
class TestBaugruppe : public QObject {
    Q_OBJECT

    static Baugruppe::Posten posten(const QString& name, qint64 kategorie, bool sicherheit = false,
                                    const QStringList& schuetzt = {}) {
        Baugruppe::Posten p;
        p.name = name;
        p.kategorie = kategorie;
        p.sicherheit = sicherheit;
        p.schuetzt = schuetzt;
        p.art = sicherheit ? SprachText{u"Ausrüstungsteil mit Sicherheitsfunktion"_s, u"safety accessory"_s}
                           : SprachText{u"Druckgerät"_s, u"pressure equipment"_s};
        return p;
    }

private slots:
    void kategorien_data() {
        QTest::addColumn<QList<Baugruppe::Posten>>("items");
        QTest::addColumn<qint64>("integration");
        QTest::addColumn<QString>("integrationDurch");
        QTest::addColumn<qint64>("schutz");
        QTest::addColumn<QString>("schutzDurch");
        QTest::addColumn<qint64>("hoechste");
        // A safety valve is category IV by Annex II point 2; it does not count for the integration.
        QTest::newRow("(b) III not IV; (c) the protected vessel III")
            << QList{posten(u"B-1"_s, 3), posten(u"R-1"_s, 1), posten(u"SV-1"_s, 4, true, {u"B-1"_s})}
            << qint64(3) << u"B-1"_s << qint64(3) << u"B-1"_s << qint64(3);
        QTest::newRow("(c) the valve protects only the piping: I")
            << QList{posten(u"B-1"_s, 3), posten(u"R-1"_s, 1), posten(u"SV-1"_s, 4, true, {u"R-1"_s})}
            << qint64(3) << u"B-1"_s << qint64(1) << u"R-1"_s << qint64(3);
        QTest::newRow("(c) no item named: every item other than a safety accessory")
            << QList{posten(u"R-1"_s, 1), posten(u"B-1"_s, 3), posten(u"SV-1"_s, 4, true)} << qint64(3)
            << u"B-1"_s << qint64(3) << u"B-1"_s << qint64(3);
        QTest::newRow("two of category II: the first decides")
            << QList{posten(u"B-1"_s, 2), posten(u"B-2"_s, 2), posten(u"SV-1"_s, 2, true)} << qint64(2)
            << u"B-1"_s << qint64(2) << u"B-1"_s << qint64(2);
        QTest::newRow("an Article 4(3) item beside category I")
            << QList{posten(u"R-1"_s, 0), posten(u"R-2"_s, 1)} << qint64(1) << u"R-2"_s << qint64(1)
            << u"R-2"_s << qint64(1);
    }
    void kategorien() {
        QFETCH(QList<Baugruppe::Posten>, items);
        QFETCH(qint64, integration);
        QFETCH(QString, integrationDurch);
        QFETCH(qint64, schutz);
        QFETCH(QString, schutzDurch);
        QFETCH(qint64, hoechste);
        const Baugruppe::Bewertung b = Baugruppe::bewerte(u"A"_s, items);
        QCOMPARE(b.integration.kategorie, integration);
        QCOMPARE(b.posten.at(b.integration.posten).name, integrationDurch);
        QCOMPARE(b.schutz.kategorie, schutz);
        QCOMPARE(b.posten.at(b.schutz.posten).name, schutzDurch);
        QCOMPARE(b.hoechste.kategorie, hoechste);
        // (a): every item with its own category in the reasoning.
        const QString text = Baugruppe::text(b, 1);
        for (const Baugruppe::Posten& p : items)
            QVERIFY2(text.contains(u"Article 14(6)(a): "_s + p.name + u" ("_s), qPrintable(text));
    }

    void texteNennenDieEntscheidendenGeraete() {
        const Baugruppe::Bewertung b =
            Baugruppe::bewerte(u"Verdichter 1"_s, {posten(u"B-1"_s, 3), posten(u"R-1"_s, 1),
                                                   posten(u"SV-1"_s, 4, true, {u"B-1"_s, u"X-9"_s})});
        const QString en = Baugruppe::text(b, 1);
        QVERIFY2(en.contains(u"integration (point (b)):  category III (decided by B-1)"_s), qPrintable(en));
        QVERIFY(en.contains(u"protection (point (c)):   category III (decided by B-1)"_s));
        QVERIFY(en.contains(u"modules of the highest:   category III: B (design type) + D"_s));
        QVERIFY(
            en.contains(u"Article 14(6)(b): integration by the highest category of the equipment, other than "
                        u"that of any safety accessories: category III (decided by B-1)"_s));
        QVERIFY(en.contains(u"items to be protected (B-1): category III"_s));
        QVERIFY(en.contains(u"not in the assembly (left out): X-9"_s));
        QCOMPARE(b.unbekannt, QStringList{u"X-9"_s});
        const QString de = Baugruppe::text(b, 0);
        QVERIFY2(de.contains(u"Integration (Buchstabe b):  Kategorie III (entscheidet: B-1)"_s),
                 qPrintable(de));
        QVERIFY(de.contains(u"ohne die Ausrüstungsteile mit Sicherheitsfunktion: Kategorie III"_s));
    }

    // Annex II point 2 second sentence: made for specific equipment, a safety accessory takes the
    // category of the equipment it protects; one given another category is named.
    void ausnahmeKategoriePasstZumGeschuetzten_data() {
        QTest::addColumn<int>("gegeben");
        QTest::addColumn<bool>("hinweis");
        QTest::newRow("II for a category III vessel") << 2 << true;
        QTest::newRow("III for a category III vessel") << 3 << false;
        QTest::newRow("IV for a category III vessel") << 4 << true;
    }
    void ausnahmeKategoriePasstZumGeschuetzten() {
        QFETCH(int, gegeben);
        QFETCH(bool, hinweis);
        Baugruppe::Posten sv = posten(u"SV-1"_s, gegeben, true, {u"B-1"_s});
        sv.kategorieGeschuetzt = gegeben;
        const Baugruppe::Bewertung b =
            Baugruppe::bewerte(u"A"_s, {posten(u"B-1"_s, 3), posten(u"R-1"_s, 1), sv});
        QCOMPARE(b.hinweise.size(), hinweis ? 1 : 0);
        if (hinweis)
            QVERIFY2(b.hinweise.at(0).en.contains(u"the equipment it protects, B-1, is in category III"_s),
                     qPrintable(b.hinweise.at(0).en));
        // The categories of (b) and (c) do not change.
        QCOMPARE(b.integration.kategorie, qint64(3));
        QCOMPARE(b.schutz.kategorie, qint64(3));
    }

    // An assembly of safety accessories alone has nothing to integrate.
    void nurSicherheitsventile() {
        const Baugruppe::Bewertung b = Baugruppe::bewerte(u"A"_s, {posten(u"SV-1"_s, 4, true)});
        QVERIFY(!b.integration.vorhanden());
        QVERIFY(!b.schutz.vorhanden());
        QVERIFY(!b.hoechste.vorhanden());
        QVERIFY(Baugruppe::text(b, 1).contains(u"integration (point (b)):  no item"_s));
    }
};

QTEST_GUILESS_MAIN(TestBaugruppe)
#include "tst_baugruppe.moc"
