/*
 * Pins down the texts of the module page character by character, including the blanks at the ends
 * of names and around separators. Two levels are checked: the name lists with the joined text per
 * category from generateConformityCategories(), and the finished entries of modulSeiteEintraege()
 * with their font sizes and weights. The second level takes its expected category texts from the
 * first through kategorieTexte(). Language 0 is German and 1 English; categories 1 to 4 list
 * modules, 0 gives the rule of sound engineering practice and -1 the notice that the directive
 * does not apply.
 */
#include <QTest>

#include "app/calculation_state.h"
#include "chart/module_texts.h"

using namespace Qt::StringLiterals;

namespace {

// The four sizes differ from each other, so a comparison shows which of them an entry took. Their
// fraction keeps a hard-coded whole number such as 20 from passing for the size in the state.
CalculationState zustand(qint64 sprache, qint64 kategorie) {
    CalculationState st;
    st.sprache = sprache;
    st.kategorie = kategorie;
    st.fontSize14 = 14.1;
    st.fontSize16 = 16.1;
    st.fontSize18 = 18.1;
    st.fontSize20 = 20.1;
    return st;
}

QStringList kategorieTexte(qint64 sprache) {
    const CalculationState st = zustand(sprache, 1);
    return generateConformityCategories(generateModules(st), generateShortModules(), st);
}

using W = AnzeigeEintrag::FontWeight;

} // namespace

class TestModuleTexts : public QObject {
    Q_OBJECT

private slots:
    // Short names and long names run in parallel with 13 places each. B stands twice among the
    // short names because its two variants, production type and design type, have separate long
    // names.
    void catalogue() {
        QCOMPARE(generateShortModules(),
                 (QStringList{u"A"_s, u"A2"_s, u"B"_s, u"B"_s, u"C2"_s, u"D"_s, u"D1"_s, u"E"_s, u"E1"_s,
                              u"F"_s, u"G"_s, u"H"_s, u"H1"_s}));
        const QStringList de = generateModules(zustand(0, 1));
        const QStringList en = generateModules(zustand(1, 1));
        QCOMPARE(de.size(), 13);
        QCOMPARE(en.size(), 13);
        // Read by enumerator, so the places of the two B variants in the lists have to match
        // Modul.
        QCOMPARE(de[Modul::BBaumuster], u"EU-Baumusterprüfung (Baumuster)"_s);
        QCOMPARE(de[Modul::BEntwurfsmuster], u"EU-Baumusterprüfung (Entwurfsmuster)"_s);
        QCOMPARE(en[Modul::BBaumuster], u"EU-type examination  (production type)    "_s);
        QCOMPARE(en[Modul::BEntwurfsmuster], u"EU-Type examination (design type)  "_s);
        // The English names keep their trailing blanks: 1, 0, 4, 2, 4, 4, 4, 4, 4, 3, 4, 4, 4.
        const QList<int> blanks = {1, 0, 4, 2, 4, 4, 4, 4, 4, 3, 4, 4, 4};
        // trimmed() cuts both ends, so the difference would count leading blanks too. The German
        // names must have blanks at neither end.
        for (int i = 0; i < 13; ++i) {
            const QString& name = en[i];
            const int anzahl = static_cast<int>(name.size() - name.trimmed().size());
            QVERIFY2(anzahl == blanks[i], qPrintable(name));
            QCOMPARE(de[i], de[i].trimmed());
        }
    }

    void categoryTextsGerman() {
        const QStringList t = kategorieTexte(0);
        QCOMPARE(t.size(), 4);
        QCOMPARE(t[0], u"Modul A -- Interne Fertigungskontrolle"_s);
        QCOMPARE(t[1], u"Modul A2 -- Interne Fertigungskontrolle mit Überwachung der Abnahme  oder  \n\n"
                       u"Modul D1 -- Qualitätssicherung Produktionsprozess  oder  \n\n"
                       u"Modul E1 -- Qualitätssicherung Endabnahme und Prüfung der Druckgeräte"_s);
        // Five lines, the second and fourth empty, the first ending in two blanks.
        const QStringList zeilen = t[1].split(u'\n');
        // Three alternatives need two separators with two line breaks each, and four breaks give
        // five parts.
        QCOMPARE(zeilen.size(), 5);
        QVERIFY(zeilen[1].isEmpty() && zeilen[3].isEmpty());
        QVERIFY(zeilen[0].endsWith(u"Abnahme  oder  "_s));
        // A plus sign pairs B with a module for the production stage. In category III, D and F go
        // with the design type, E and C2 with the production type; H stands alone.
        QCOMPARE(
            t[2],
            u"Modul B -- EU-Baumusterprüfung (Entwurfsmuster) + Modul D -- Konformität mit der Bauart; "
            u"Qualitätssicherung Produktionsprozess  oder  \n\n"
            u"Modul B -- EU-Baumusterprüfung (Entwurfsmuster) + Modul F -- Konformität mit der Bauart - "
            u"Prüfung der Druckgeräte  oder  \n\n"
            u"Modul B -- EU-Baumusterprüfung (Baumuster) + Modul E -- Konformität mit der Bauart "
            u"Qualitätssicherung Druckgerät  oder  \n\n"
            u"Modul B -- EU-Baumusterprüfung (Baumuster) + Modul C2 -- Konformität mit der Bauart  oder  \n\n"
            u"Modul H -- Umfassende Qualitätssicherung"_s);
        QCOMPARE(t[3],
                 u"Modul B -- EU-Baumusterprüfung (Baumuster) + Modul D -- Konformität mit der Bauart; "
                 u"Qualitätssicherung Produktionsprozess  oder  \n\n"
                 u"Modul B -- EU-Baumusterprüfung (Baumuster) + Modul F -- Konformität mit der Bauart - "
                 u"Prüfung der Druckgeräte  oder  \n\n"
                 u"Modul G -- Einzelprüfung  oder  \n\n"
                 u"Modul H1 -- Umfassende Qualitätssicherung mit Entwurfsprüfung"_s);
    }

    // Names keep their trailing blanks inside the joined text, so the gaps before "or" vary: D1
    // ends in 4 and the separator adds 2, which makes 6; F with 3 makes 5; A2 with 0 makes 2.
    // Trimming a name anywhere on the way would break these strings.
    void categoryTextsEnglish() {
        const QStringList t = kategorieTexte(1);
        QCOMPARE(t[0], u"module A -- Internal production control "_s);
        QCOMPARE(t[1],
                 u"module A2 -- plus supervised pressure equipment checks  or  \n\n"
                 u"module D1 -- Quality assurance of the production process      or  \n\n"
                 u"module E1 -- Quality assurance of final pressure equipment inspection and testing    "_s);
        // Three blanks between the name of B (design type) and the plus sign.
        QVERIFY(t[2].startsWith(u"module B -- EU-Type examination (design type)   + module D -- "_s));
        // The plus sign brings one blank of its own: the production type name ends in 4 blanks,
        // which makes 5 before the sign.
        QCOMPARE(
            t[2],
            u"module B -- EU-Type examination (design type)   + module D -- Conformity to type based on "
            u"quality "
            u"assurance of the production process      or  \n\n"
            u"module B -- EU-Type examination (design type)   + module F -- Conformity to type based on "
            u"pressure equipment verification     or  \n\n"
            u"module B -- EU-type examination  (production type)     + module E -- Conformity to type based "
            u"on "
            u"pressure equipment quality assurance      or  \n\n"
            u"module B -- EU-type examination  (production type)     + module C2 -- Conformity to type      "
            u"or  \n\n"
            u"module H -- Conformity based on full quality assurance    "_s);
        QCOMPARE(t[3],
                 u"module B -- EU-type examination  (production type)     + module D -- Conformity to type "
                 u"based on "
                 u"quality assurance of the production process      or  \n\n"
                 u"module B -- EU-type examination  (production type)     + module F -- Conformity to type "
                 u"based on "
                 u"pressure equipment verification     or  \n\n"
                 u"module G -- Conformity based on unit verification      or  \n\n"
                 u"module H1 -- Conformity based on full quality assurance plus design examination    "_s);
        // Category IV uses only the production type of module B.
        QVERIFY(!t[3].contains(u"design type"_s));
    }

    // The last column holds category numbers, not list indexes; the test subtracts 1 from them.
    // Category IV has nothing above it, so its list is empty.
    void entriesForCategories_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<QList<int>>("hoehereKategorien"); // index 1..4 of the listed alternatives
        QTest::newRow("I de") << qint64(0) << qint64(1) << QList<int>{2, 3, 4};
        QTest::newRow("II en") << qint64(1) << qint64(2) << QList<int>{3, 4};
        QTest::newRow("III de") << qint64(0) << qint64(3) << QList<int>{4};
        QTest::newRow("IV en") << qint64(1) << qint64(4) << QList<int>{};
    }
    void entriesForCategories() {
        QFETCH(qint64, sprache);
        QFETCH(qint64, kategorie);
        QFETCH(QList<int>, hoehereKategorien);
        const CalculationState st = zustand(sprache, kategorie);
        const QStringList texte = kategorieTexte(sprache);
        const QList<AnzeigeEintrag> e = modulSeiteEintraege(st);
        QCOMPARE(e.size(), hoehereKategorien.isEmpty() ? 2 : 3 + hoehereKategorien.size());
        // Both headings end in blanks and the comparison adds one more before the number, which
        // makes two in German and three in English.
        const QString kopf =
            sprache == 0
                ? u"Mindestanforderungen bei der Anwendung der Module für die ermittelte Kategorie "_s
                : u"Minimum requirements when using the modules for the determined category  "_s;
        QCOMPARE(e[0].text, kopf + u" "_s + QString::number(kategorie) + u"\n"_s);
        QCOMPARE(e[0].fontSize, 20.1);
        QCOMPARE(e[0].fontWeight, W::bold);
        QCOMPARE(e[1].text, texte[kategorie - 1]);
        QCOMPARE(e[1].fontSize, 20.1);
        QCOMPARE(e[1].fontWeight, W::normal);
        // Category IV ends here, as there is no third entry to read.
        if (hoehereKategorien.isEmpty())
            return;
        QCOMPARE(e[2].text, sprache == 0
                                ? u"\nFolgende höherwertige Module können alternativ angewendet werden:"_s
                                : u"\nThe following higher quality modules can be used alternatively: "_s);
        QCOMPARE(e[2].fontSize, 18.1);
        QCOMPARE(e[2].fontWeight, W::bold);
        // The higher categories follow from index 3 in ascending order, in size 16.1 against 20.1
        // for the determined category.
        for (qsizetype i = 0; i < hoehereKategorien.size(); ++i) {
            QCOMPARE(e[3 + i].text, texte[hoehereKategorien[i] - 1]);
            QCOMPARE(e[3 + i].fontSize, 16.1);
            QCOMPARE(e[3 + i].fontWeight, W::normal);
        }
    }

    // Spells the heading out in full, with two blanks before the number, where the table test puts
    // it together from parts.
    void germanHeadingForCategoryTwo() {
        const QList<AnzeigeEintrag> e = modulSeiteEintraege(zustand(0, 2));
        QCOMPARE(e[0].text,
                 u"Mindestanforderungen bei der Anwendung der Module für die ermittelte Kategorie  2\n"_s);
    }

    // Category 0 has no modules and so no heading for higher ones: a title and the rule are the
    // whole page, the rule in size 14.1.
    void soundEngineeringPractice() {
        const QList<AnzeigeEintrag> de = modulSeiteEintraege(zustand(0, 0));
        QCOMPARE(de.size(), 2);
        QCOMPARE(de[0].text, u"Gute Ingenieurpraxis"_s);
        QCOMPARE(de[0].fontSize, 20.1);
        QCOMPARE(de[0].fontWeight, W::bold);
        QCOMPARE(de[1].fontSize, 14.1);
        QCOMPARE(de[1].fontWeight, W::normal);
        // The rule as Directive 2014/68/EU words it: limits of paragraph 1 (a) to (c) and paragraph 2,
        // CE marking of Article 18 (not the numbering of the repealed Directive 97/23/EC).
        QCOMPARE(
            de[1].text,
            u"Druckgeräte und/oder Baugruppen, die höchstens die in Absatz 1 Buchstaben a, b und c bzw. "
            u"Absatz 2 genannten Grenzwerte erreichen, müssen in Übereinstimmung mit der in einem "
            u"Mitgliedstaat geltenden guten Ingenieurpraxis ausgelegt und hergestellt werden, damit die "
            u"Sicherheit gewährleistet ist. Den Druckgeräten und/oder Baugruppen müssen ausreichende "
            u"Benutzungsanweisungen beiliegen. Unbeschadet anderer anwendbarer "
            u"Harmonisierungsrechtsvorschriften der Union, die ihre Anbringung vorsehen, dürfen diese "
            u"Druckgeräte und/oder Baugruppen nicht die in Artikel 18 genannte CE-Kennzeichnung tragen."_s);

        // The English page is compared by count and text; sizes and weights are checked on the
        // German one.
        const QList<AnzeigeEintrag> en = modulSeiteEintraege(zustand(1, 0));
        QCOMPARE(en.size(), 2);
        QCOMPARE(en[0].text, u"Sound engineering practice"_s);
        QCOMPARE(
            en[1].text,
            u"Pressure equipment and assemblies below or equal to the limits set out in points (a), (b) and "
            u"(c) of paragraph 1 and in paragraph 2 respectively shall be designed and manufactured in "
            u"accordance with the sound engineering practice of a Member State in order to ensure safe use. "
            u"Pressure equipment and assemblies shall be accompanied by adequate instructions for use. "
            u"Without prejudice to other applicable Union harmonisation legislation which provides for its "
            u"affixing, such equipment and assemblies shall not bear the CE marking referred to in "
            u"Article 18."_s);
    }

    // Category -1 gives the notice alone, bold and in the size of the main heading.
    void outsideTheDirective() {
        const QList<AnzeigeEintrag> de = modulSeiteEintraege(zustand(0, -1));
        QCOMPARE(de.size(), 1);
        QCOMPARE(de[0].text, u"Nicht im Anwendungsbereich der Druckgeräterichtlinie 2014/68/EU"_s);
        QCOMPARE(de[0].fontSize, 20.1);
        QCOMPARE(de[0].fontWeight, W::bold);
        const QList<AnzeigeEintrag> en = modulSeiteEintraege(zustand(1, -1));
        QCOMPARE(en.size(), 1);
        QCOMPARE(en[0].text, u"Not in the scope of the pressure equipment directive eq 2014/68/EU"_s);
    }
};

QTEST_GUILESS_MAIN(TestModuleTexts)
#include "tst_module_texts.moc"
