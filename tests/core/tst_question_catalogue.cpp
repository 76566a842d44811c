#include <QRegularExpression>
#include <QTest>

#include <array>

#include "app/calculation_state.h"
#include "questionnaire/question_catalogue.h"

using namespace Qt::StringLiterals;

namespace {

enum class Feld { Titel, Label, Kurz, Lang };

const FrageText& sprachText(int q, bool englisch) {
    const KatalogFrage* f = QuestionCatalogue::frage(q);
    Q_ASSERT(f);
    return englisch ? f->englisch : f->deutsch;
}

QString text(int q, bool englisch, Feld feld, int option) {
    const FrageText& t = sprachText(q, englisch);
    switch (feld) {
    case Feld::Titel:
        return t.titel;
    case Feld::Label:
        return t.labels.value(option);
    case Feld::Kurz:
        return t.kurz.value(option);
    case Feld::Lang:
        return t.lang.value(option);
    }
    return {};
}

// The lines of a long explanation between its first and second empty line.
QStringList zwischenLeerzeilen(const QString& s) {
    const QStringList zeilen = s.split(u'\n');
    const qsizetype erste = zeilen.indexOf(QString());
    const qsizetype zweite = zeilen.indexOf(QString(), erste + 1);
    if (erste < 0 || zweite < 0) {
        return {};
    }
    return zeilen.mid(erste + 1, zweite - erste - 1);
}

const QStringList roemisch = {u"i"_s,    u"ii"_s,   u"iii"_s, u"iv"_s,  u"v"_s,   u"vi"_s,
                              u"vii"_s,  u"viii"_s, u"ix"_s,  u"x"_s,   u"xi"_s,  u"xii"_s,
                              u"xiii"_s, u"xiv"_s,  u"xv"_s,  u"xvi"_s, u"xvii"_s};

} // namespace

Q_DECLARE_METATYPE(Feld)

class TestQuestionCatalogue : public QObject {
    Q_OBJECT
private slots:
    void frageNummern() {
        QCOMPARE(QuestionCatalogue::frageNummern(), (QList<int>{1, 2, 3, 4, 5, 6, 8, 9, 11}));
        for (int q : QuestionCatalogue::frageNummern()) {
            const KatalogFrage* f = QuestionCatalogue::frage(q);
            QVERIFY(f);
            QCOMPARE(f->nummer, q);
        }
        for (int q : {-1, 0, 7, 10, 12, 99}) {
            QVERIFY2(!QuestionCatalogue::frage(q), qPrintable(QString::number(q)));
        }
    }

    void optionenJeSprache_data() {
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("anzahl");
        // Question 1: the three kinds of 2014/68/EU, then the simple pressure vessel and transportable
        // equipment (BetrSichV Nr. 2.2 d and e), then the safety and pressure accessories of 2014/68/EU.
        const QList<std::pair<int, int>> erwartet = {{1, 7}, {2, 2}, {3, 2}, {4, 2}, {5, 4},
                                                     {6, 3}, {8, 2}, {9, 2}, {11, 2}};
        for (const auto& [q, n] : erwartet) {
            QTest::addRow("frage %d", q) << q << n;
        }
    }
    void optionenJeSprache() {
        QFETCH(int, q);
        QFETCH(int, anzahl);
        for (bool englisch : {false, true}) {
            const FrageText& t = sprachText(q, englisch);
            QCOMPARE(t.labels.size(), anzahl);
            QCOMPARE(t.kurz.size(), anzahl);
            QCOMPARE(t.lang.size(), anzahl);
            QVERIFY(!t.titel.isEmpty());
            for (int o = 0; o < anzahl; ++o) {
                QVERIFY(!t.labels[o].trimmed().isEmpty());
                QVERIFY(!t.kurz[o].trimmed().isEmpty());
                QVERIFY(!t.lang[o].trimmed().isEmpty());
            }
        }
    }

    void viewsZeigenAufDieFelder() {
        CalculationState st;
        using namespace QuestionCatalogue;
        QCOMPARE(titelView(st, 1), &st.titel1);
        QCOMPARE(titelView(st, 2), &st.titel2);
        QCOMPARE(titelView(st, 3), &st.titel3);
        QCOMPARE(titelView(st, 4), &st.titel4);
        QCOMPARE(titelView(st, 5), &st.titel5);
        QCOMPARE(titelView(st, 6), &st.titel6);
        QCOMPARE(titelView(st, 8), &st.titel8);
        QCOMPARE(titelView(st, 9), &st.titel9);
        QCOMPARE(titelView(st, 11), &st.titel11);

        const QList<std::pair<int, std::array<QStringList*, 3>>> listen = {
            {1, {&st.item10, &st.item11, &st.item12}},     {2, {&st.item20, &st.item21, &st.item22}},
            {3, {&st.item30, &st.item31, &st.item32}},     {4, {&st.item40, &st.item41, &st.item42}},
            {5, {&st.item50, &st.item51, &st.item52}},     {6, {&st.item60, &st.item61, &st.item62}},
            {8, {&st.item80, &st.item81, &st.item82}},     {9, {&st.item90, &st.item91, &st.item92}},
            {11, {&st.item110, &st.item111, &st.item112}},
        };
        for (const auto& [q, felder] : listen) {
            for (int stelle = 0; stelle < 3; ++stelle) {
                QCOMPARE(itemView(st, q, stelle), felder[stelle]);
            }
            QVERIFY(!itemView(st, q, -1));
            QVERIFY(!itemView(st, q, 3));
        }
        for (int q : {-1, 0, 7, 10, 12}) {
            QVERIFY(!titelView(st, q));
            for (int stelle = 0; stelle < 3; ++stelle) {
                QVERIFY(!itemView(st, q, stelle));
            }
        }
    }

    void veroeffentlichenFolgtDerSprache() {
        CalculationState st;
        QVERIFY(st.item10.isEmpty());
        QVERIFY(st.titel1.isEmpty());

        // German, then English, then any other value (English too), then German again.
        for (qint64 sprache : {0, 1, 7, 0}) {
            st.sprache = sprache;
            QuestionCatalogue::veroeffentlichen(st);
            const bool englisch = sprache != 0;
            for (int q : QuestionCatalogue::frageNummern()) {
                const FrageText& t = sprachText(q, englisch);
                QCOMPARE(*QuestionCatalogue::titelView(st, q), t.titel);
                QCOMPARE(*QuestionCatalogue::itemView(st, q, 0), t.labels);
                QCOMPARE(*QuestionCatalogue::itemView(st, q, 1), t.kurz);
                QCOMPARE(*QuestionCatalogue::itemView(st, q, 2), t.lang);
            }
            // A few fields named directly, so a mix-up of views and fields cannot hide.
            QCOMPARE(st.titel1, englisch ? u"Classification of the pressure device "_s
                                         : u"Eingruppierung des Druckgerätes "_s);
            QCOMPARE(st.item10.value(2), englisch ? u"piping"_s : u"Rohrleitung"_s);
            QCOMPARE(st.item51.value(2), u"H300, H310, H330"_s);
            QCOMPARE(st.item60.value(2), englisch ? u"other liquids"_s : u"sonstige Flüssigkeiten"_s);
            QCOMPARE(st.titel11, englisch ? u"Is the gas unstable?? "_s : u"Ist das Gas instabil? "_s);
            QCOMPARE(st.item111.value(1), englisch ? u"upgrade as noted in diagram 1"_s
                                                   : u"Höherstufung nach Anmerkung in Diagramm 1"_s);
            QCOMPARE(st.item92.size(), 2);
        }
    }

    // Texts whose oddities (spacing, spelling, punctuation) are part of the program's wording.
    void woertlicheTexte_data() {
        QTest::addColumn<int>("q");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<Feld>("feld");
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("erwartet");

        QTest::newRow("Q11 title en, two question marks")
            << 11 << true << Feld::Titel << 0 << u"Is the gas unstable?? "_s;
        QTest::newRow("Q11 title de") << 11 << false << Feld::Titel << 0 << u"Ist das Gas instabil? "_s;
        QTest::newRow("Q9 title en") << 9 << true << Feld::Titel << 0 << u"Is the gas unstable? "_s;
        QTest::newRow("Q1 title de, trailing blank")
            << 1 << false << Feld::Titel << 0 << u"Eingruppierung des Druckgerätes "_s;
        QTest::newRow("Q3 title en") << 3 << true << Feld::Titel << 0
                                     << u"fluid group according PED 2014/68/EU"_s;
        QTest::newRow("Q9 long en opt 1, two full stops")
            << 9 << true << Feld::Lang << 1
            << u"Exceptionally, piping intended for unstable gases and falling within categories I or II on "
               u"the "
               u"basis of Table 6 shall be classified in category III.."_s;
        QTest::newRow("Q5 label de 'aktut'")
            << 5 << false << Feld::Label << 0 << u"entzündbare oder aktut toxische Kat. 2 Gase "_s;
        QTest::newRow("Q5 label de doubled blank")
            << 5 << false << Feld::Label << 2 << u"akut toxisch Kat.  1 Gase"_s;
        QTest::newRow("Q5 label de gauge") << 5 << false << Feld::Label << 1
                                           << u"entzündbare oder ätzende Flüssigkeit [pd(TS)> 0,5 bar ü]"_s;
        QTest::newRow("Q5 short de trailing blank")
            << 5 << false << Feld::Kurz << 1 << u"TS > T Flammpunkt, aber Flammpunkt bis 55°C "_s;
        QTest::newRow("Q9 label de spaced")
            << 9 << false << Feld::Label << 0 << u"k e i n   instabiles Gas"_s;
        QTest::newRow("Q11 label en spaced") << 11 << true << Feld::Label << 0 << u"n o  unstable gas"_s;
        QTest::newRow("Q6 label de doubled blank")
            << 6 << false << Feld::Label << 1 << u"entzündbar TS <=  T Fl oder ätzend"_s;
        QTest::newRow("Q6 label en doubled blank")
            << 6 << true << Feld::Label << 1 << u"flammable TS <=  T flp or corrosive"_s;
        QTest::newRow("Q6 short en") << 6 << true << Feld::Kurz << 1
                                     << u"TS <= T Flash point and T flp <=55°C "_s;
        QTest::newRow("Q4 label de trailing blank")
            << 4 << false << Feld::Label << 0 << u"Fluidgruppe (BetrSichV) 1 "_s;
        QTest::newRow("Q3 short en 'pont'")
            << 3 << true << Feld::Kurz << 0
            << u"with special danger characteristics (flammable TS >= T flame pont or oxidizing or toxic)"_s;
        QTest::newRow("Q1 short de doubled blank")
            << 1 << false << Feld::Kurz << 1
            << u"zur Erzeugung von Wasserdampf  pD > 0,5 bar / Heißwasser T > 110°C"_s;
        QTest::newRow("Q8 label en 'temperatur'")
            << 8 << true << Feld::Label << 1 << u"max. operating temperatur > 350°C"_s;
        QTest::newRow("Q1 long en joined")
            << 1 << true << Feld::Lang << 1
            << u"Fired or otherwise heated pressure equipment with the risk of "
               u"overheating intended for generation of steam or super-heated water "
               u"at temperatures higher than 110 °C  and all pressure cookers"_s;
        QTest::newRow("Q2 long de '1,013 mbar'") << 2 << false << Feld::Lang << 1
                                                 << u"Flüssigkeiten, deren Dampfdruck bei der zulässigen "
                                                    u"maximalen Temperatur höchstens 0,5 bar über "
                                                    u"dem normalen Atmosphärendruck (1,013 mbar) liegt"_s;
        QTest::newRow("Q3 long en opt 1, leading line break")
            << 3 << true << Feld::Lang << 1
            << u"\nb) Group 2 consists of all substances and mixtures not referred to in point (a)."_s;
        QTest::newRow("Q3 long de opt 1, substances and mixtures")
            << 3 << false << Feld::Lang << 1
            << u"b) Gruppe 2 umfasst alle Stoffe und Gemische, die nicht unter Fluidgruppe 1 aufgeführt sind."_s;
        QTest::newRow("Q5 long de opt 1")
            << 5 << false << Feld::Lang << 1
            << u"Eigenschaften nach Verordnung (EG) Nr. 1272/2008\n- entzündbare "
               u"Flüssigkeiten, wenn die Flüssigkeit höchstens bis zum Flammpunkt "
               u"erwärmt wird, aber begrenzt auf einen Flammpunkt von 55 Grad "
               u"Celsius,\nmit dem Gefahrenhinweis H226 \n – ätzend mit dem "
               u"Gefahrenhinweis H314"_s;
        QTest::newRow("Q5 long en opt 3")
            << 5 << true << Feld::Lang << 3
            << u"None of the dangerous properties listed above\nHowever, the "
               u"following properties fall under this group:\nff) oxidizing liquids "
               u"with the hazard statements H271 or H272, \n gg) oxidizing gases with "
               u"the hazard statement H270. "_s;
        QTest::newRow("Q6 long de opt 1 'einenFlammpunkt'")
            << 6 << false << Feld::Lang << 1
            << u" Eigenschaften nach Verordnung (EG) Nr. 1272/2008\n - entzündbare Flüssigkeiten, wenn die "
               u"Flüssigkeit höchstens bis zum Flammpunkt erwärmt wird, aber begrenzt auf einenFlammpunkt "
               u"von 55 "
               u"Grad Celsius, mit dem Gefahrenhinweis H226\n– ätzend mit dem Gefahrenhinweis H314"_s;
        QTest::newRow("Q6 long de opt 2 indented ff)")
            << 6 << false << Feld::Lang << 2
            << u"Die Flüssigkeit weisen keine der oben genannten Gefährlichkeitseigenschaften auf (aber: "
               u"oxidierende Flüssigkeiten).\nFolgende Eigenschaften fallen aber unter diese Gruppe:\n    "
               u"ff) "
               u"oxidierende Flüssigkeiten mit den Gefahrenhinweisen H271 oder H272, \ngg) oxidierende Gase "
               u"mit "
               u"dem Gefahrenhinweis H270. "_s;
        QTest::newRow("Q8 long de joined with doubled blank")
            << 8 << false << Feld::Lang << 0
            << u"Anmerkung im Diagramm 7 DGRL: Als Ausnahme hiervon sind Rohrleitungen, die Fluide mit "
               u"Temperaturen von mehr als 350°C  enthalten und nach Diagramm 7 unter die Kategorie II "
               u"fallen, in "
               u"die Kategorie III einzustufen"_s;
        QTest::newRow("Q9 long de opt 1, blank before colon")
            << 9 << false << Feld::Lang << 1
            << u"Anmerkung in Diagramm 6 Druckgeräterichtlinie :  Als  Ausnahme  hiervon  sind  "
               u"Rohrleitungen,  "
               u"die  für  instabile  Gase  bestimmt  sind  und  nach  Diagramm  6, unter die Kategorie  I  "
               u"oder  "
               u"II  fallen,  in  die  Kategorie  III  einzustufen."_s;
        QTest::newRow("Q11 long de opt 0") << 11 << false << Feld::Lang << 0
                                           << u"Anmerkung in Diagramm 1 Druckgeräterichtlinie:  Als Ausnahme "
                                              u"hiervon sind Behälter, die für ein "
                                              u"instabiles Gas bestimmt sind und nach Diagramm 1 unter die "
                                              u"Kategorie I oder II fallen, in die "
                                              u"Kategorie III einzustufen."_s;
    }
    void woertlicheTexte() {
        QFETCH(int, q);
        QFETCH(bool, englisch);
        QFETCH(Feld, feld);
        QFETCH(int, option);
        QFETCH(QString, erwartet);
        QCOMPARE(text(q, englisch, feld, option), erwartet);
    }

    void verwandteTexte() {
        using QuestionCatalogue::frage;
        // Question 8 explains one note for both options.
        QCOMPARE(frage(8)->deutsch.lang[0], frage(8)->deutsch.lang[1]);
        QCOMPARE(frage(8)->englisch.lang[0], frage(8)->englisch.lang[1]);
        // Questions 9 (piping, diagram 6) and 11 (vessels, diagram 1) share their labels only.
        QCOMPARE(frage(9)->deutsch.labels, frage(11)->deutsch.labels);
        QCOMPARE(frage(9)->englisch.labels, frage(11)->englisch.labels);
        QVERIFY(frage(9)->deutsch.kurz != frage(11)->deutsch.kurz);
        QVERIFY(frage(9)->englisch.kurz != frage(11)->englisch.kurz);
        // Their German long texts differ between the options only in the blanks around the colon.
        for (int q : {9, 11}) {
            const QStringList& lang = frage(q)->deutsch.lang;
            QVERIFY(lang[0].contains(u"richtlinie:"_s));
            QVERIFY(lang[1].contains(u"richtlinie :"_s));
            QCOMPARE(QString(lang[1]).remove(u' '), QString(lang[0]).remove(u' '));
        }
        QCOMPARE(frage(11)->englisch.lang[0], frage(11)->englisch.lang[1]);
        QCOMPARE(frage(9)->englisch.lang[0] + u"."_s, frage(9)->englisch.lang[1]);
    }

    // Regulation 1272/2008 is an EC regulation: "(EU)" or "EG-Verordnung" would cite it wrongly.
    void clpVerordnungZitiert() {
        const QRegularExpression zitat(u"(\\S+ )?(\\(E[UGC]\\) )?(No\\.? |Nr\\. )?1272/2008"_s);
        for (int q : QuestionCatalogue::frageNummern()) {
            for (bool englisch : {false, true}) {
                for (const QString& lang : sprachText(q, englisch).lang) {
                    auto treffer = zitat.globalMatch(lang);
                    while (treffer.hasNext()) {
                        const QString z = treffer.next().captured(0);
                        const bool richtig = englisch ? z.contains(u"(EC) No"_s) : z.contains(u"(EG) Nr. "_s);
                        QVERIFY2(richtig, qPrintable(QString::number(q) + u": "_s + z));
                    }
                }
            }
        }
    }

    void fluidgruppe1NachDgrl_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("zeile1");
        QTest::addColumn<QString>("zeile2");
        QTest::addColumn<QString>("absatz");
        QTest::addColumn<QString>("schluss");
        QTest::addColumn<QString>("format");          // of the item mark, %1 the roman numeral
        QTest::addColumn<QStringList>("stichproben"); // whole lines among the classes

        QTest::newRow("de")
            << false << u"[siehe Artikel 13 - Einstufung von Druckgeräten]"_s
            << u"Die Einstufung der Fluidgruppen in der DGRL und Betriebssicherheitsverordnung "
               u"unterscheiden sich geringfügig."_s
            << u"Fluidgruppe 1: Fluide, die aus Stoffen und Gemischen gemäß den Definitionen in "
               u"Artikel 2 Nummern 7 und 8"_s
            << u"Zudem umfasst Gruppe 1 in Druckgeräten enthaltene Stoffe und Gemische, deren maximal "
               u"zulässige Temperatur TS über dem Flammpunkt des Fluids liegt."_s
            << u"%1) "_s
            << QStringList{
                   u"i) instabile explosive Stoffe und Gemische oder explosive Stoffe und Gemische der "
                   u"Unterklassen 1.1, 1.2, 1.3, 1.4 und 1.5;"_s,
                   u"v) entzündbare Flüssigkeiten der Kategorie 3, wenn die maximal zulässige "
                   u"Temperatur über dem Flammpunkt liegt;"_s,
                   u"xiv) akute orale Toxizität, Kategorien 1 und 2;"_s,
                   u"xv) akute dermale Toxizität, Kategorien 1 und 2;"_s,
                   u"xvi) akute inhalative Toxizität, Kategorien 1, 2 und 3;"_s,
                   u"xvii) spezifische Zielorgan-Toxizität — einmalige Exposition, Kategorie 1."_s};
        QTest::newRow("en")
            << true << u"[see Article 13 - Classification of pressure equipment]"_s
            << u"The classification of the fluid groups in the PED and  Betriebssicherheitsverordnung "
               u"differ slightly."_s
            << u"a) group 1 consisting of substances and mixtures, as defined in points (7) and (8) "
               u"of Article 2 of Regulation (EC) No 1272/2008"_s
            << u" Group 1 comprises also substances and mixtures contained in pressure equipment with a "
               u"maximum allowable temperature TS which exceeds the flashpoint of the fluid."_s
            << u"(%1) "_s
            << QStringList{
                   u"(i) unstable explosives or explosives of Divisions 1.1, 1.2, 1.3, 1.4 and 1.5;"_s,
                   u"(v) flammable liquids, category 3 where the maximum allowable temperature is "
                   u"above flashpoint;"_s,
                   u"(xiv) acute oral toxicity: category 1 and 2;"_s,
                   u"(xv) acute dermal toxicity: category 1 and 2;"_s,
                   u"(xvi) acute inhalation toxicity: category 1, 2 and 3;"_s,
                   u"(xvii) specific target organ toxicity — single exposure: category 1."_s};
    }
    void fluidgruppe1NachDgrl() {
        QFETCH(bool, englisch);
        QFETCH(QString, zeile1);
        QFETCH(QString, zeile2);
        QFETCH(QString, absatz);
        QFETCH(QString, schluss);
        QFETCH(QString, format);
        QFETCH(QStringList, stichproben);

        const QString s = sprachText(3, englisch).lang[0];
        const QStringList zeilen = s.split(u'\n');
        QCOMPARE(zeilen.value(0), zeile1);
        QCOMPARE(zeilen.value(1), zeile2);
        QVERIFY(zeilen.value(2).startsWith(absatz));
        QVERIFY(zeilen.value(2).endsWith(u':'));

        // The seventeen hazard classes, one per line between the two empty lines.
        const QStringList klassen = zwischenLeerzeilen(s);
        QCOMPARE(klassen.size(), 17);
        for (qsizetype i = 0; i < klassen.size(); ++i) {
            QVERIFY2(klassen[i].startsWith(format.arg(roemisch[i])), qPrintable(klassen[i]));
        }
        QVERIFY(klassen.last().endsWith(u'.'));
        QCOMPARE(zeilen.last(), schluss);
        // Classes whose wording the Official Journal fixes and a rewording would change in substance.
        for (const QString& klasse : stichproben) {
            QVERIFY2(klassen.contains(klasse), qPrintable(klasse));
        }
    }

    void fluidgruppe1NachBetrSichV_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("anfang");
        QTest::addColumn<QString>("h226Absatz");
        QTest::newRow("de")
            << false
            << u"Fluidgruppe 1 im Sinne dieses Abschnitts umfasst Fluide, die nach Anhang I der "
               u"Verordnung (EG) Nr. 1272/2008 zu kennzeichnen sind als "_s
            << u"Entzündbare Flüssigkeiten, die mit dem Gefahrenhinweis H226 zu kennzeichnen sind, "
               u"zählen nur dann zur Fluidgruppe 1"_s;
        QTest::newRow("en")
            << true
            << u"Fluid group 1 within the meaning of this section includes fluids which are to be "
               u"marked according to Annex I of Regulation (EC) No. 1272/2008 as "_s
            << u"Flammable liquids, which are to be labeled with the hazard statement H226, only "
               u"belong to Fluid Group 1"_s;
    }
    void fluidgruppe1NachBetrSichV() {
        QFETCH(bool, englisch);
        QFETCH(QString, anfang);
        QFETCH(QString, h226Absatz);

        const QStringList zeilen = sprachText(4, englisch).lang[0].split(u'\n');
        QCOMPARE(zeilen.value(0), anfang);
        // aa) to gg), one per line, each with exactly its hazard statements.
        const QList<std::pair<QString, QStringList>> punkte = {
            {u"aa) "_s, {u"H200"_s, u"H201"_s, u"H202"_s, u"H203"_s, u"H204"_s, u"H205"_s}},
            {u"bb) "_s, {u"H220"_s, u"H221"_s}},
            {u"cc) "_s, {u"H224"_s, u"H225"_s, u"H226"_s}},
            {u"dd) "_s, {u"H250"_s}},
            {u"ee) "_s, {u"H300"_s, u"H310"_s, u"H330"_s}},
            {u"ff) "_s, {u"H271"_s, u"H272"_s}},
            {u"gg) "_s, {u"H270"_s}},
        };
        for (qsizetype i = 0; i < punkte.size(); ++i) {
            const QString zeile = zeilen.value(i + 1);
            QVERIFY2(zeile.startsWith(punkte[i].first), qPrintable(zeile));
            QCOMPARE(zeile.count(QRegularExpression(u"H\\d{3}"_s)), punkte[i].second.size());
            for (const QString& h : punkte[i].second) {
                QVERIFY2(zeile.contains(h), qPrintable(zeile + u" / "_s + h));
            }
        }
        QVERIFY(zeilen.value(8).startsWith(h226Absatz));
        QVERIFY(zeilen.value(8).contains(u"55"_s));
        QCOMPARE(zeilen.size(), 10); // the closing line says what fluid group 2 is
        QVERIFY(zeilen.value(9).contains(englisch ? u"group 2"_s : u"Fluidgruppe 2"_s));
    }

    // The lists of hazard characteristics of the piping questions: first line, then one dash line per
    // property with its hazard statements.
    void eigenschaftslisten_data() {
        QTest::addColumn<int>("q");
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QString>("ersteZeile");
        QTest::addColumn<QStringList>("hSaetze");
        const QStringList gase = {u"H220 or H221"_s, u"H224 or H225"_s, u"H226"_s, u"H250"_s};
        const QStringList fluessig = {u"H224 or H225"_s, u"H226"_s, u"H250"_s, u"H300, H310 or H330"_s};
        const auto deutsch = [](QStringList l) { return l.replaceInStrings(u" or "_s, u" oder "_s); };
        QTest::newRow("Q5 de") << 5 << false << u"Eigenschaften nach Verordnung (EG) Nr. 1272/2008"_s
                               << deutsch(gase);
        QTest::newRow("Q5 en") << 5 << true << u"Properties according to Regulation (EC) No. 1272/2008"_s
                               << gase;
        QTest::newRow("Q6 de") << 6 << false << u"Eigenschaften nach CLP-Verordnung (EG) Nr. 1272/2008 "_s
                               << deutsch(fluessig);
        QTest::newRow("Q6 en") << 6 << true
                               << u"Properties according to the CLP Regulation, (EC) No 1272/2008 "_s
                               << fluessig;
    }
    void eigenschaftslisten() {
        QFETCH(int, q);
        QFETCH(bool, englisch);
        QFETCH(QString, ersteZeile);
        QFETCH(QStringList, hSaetze);

        const QStringList zeilen = sprachText(q, englisch).lang[0].split(u'\n');
        QCOMPARE(zeilen.size(), 1 + hSaetze.size());
        QCOMPARE(zeilen[0], ersteZeile);
        for (qsizetype i = 0; i < hSaetze.size(); ++i) {
            const QString& zeile = zeilen[i + 1];
            QVERIFY2(zeile.startsWith(u"- "_s), qPrintable(zeile));
            QVERIFY2(zeile.contains(hSaetze[i]), qPrintable(zeile + u" / "_s + hSaetze[i]));
        }
        // H226 only above the flash point, and only up to a flash point of 55 °C.
        for (const QString& zeile : zeilen) {
            if (zeile.contains(u"H226"_s)) {
                QVERIFY2(zeile.contains(u"55"_s), qPrintable(zeile));
            }
        }
    }

    void akutToxischeGase_data() {
        QTest::addColumn<bool>("englisch");
        QTest::addColumn<QStringList>("anfaenge");
        QTest::addColumn<QStringList>("inhalt");
        QTest::newRow("de")
            << false
            << QStringList{u"Eigenschaften nach Verordnung (EG) Nr. 1272/2008"_s,
                           u"Für akut toxische Fluide der Kategorie 1 sind in der Anmerkung zu "
                           u"Tabelle 8"_s,
                           u"Bei Rohrleitungen mit DN > 25 und PS > 0,5 bar"_s}
            << QStringList{u"akut toxisch Kategorie 1"_s, u"H300, H310 oder H330"_s, u"vor Inbetriebnahme"_s,
                           u"wiederkehrenden Prüfungen"_s, u"zugelassenen Überwachungsstelle"_s};
        QTest::newRow("en")
            << true
            << QStringList{u"Properties according to Regulation (EC) No. 1272/2008"_s,
                           u"For acutely toxic fluids of Category 1, special test conditions are "
                           u"listed in the annotation to Table 8, Annex 2, Section 4"_s,
                           u"For pipelines with DN > 25 and PS > 0.5 bar"_s}
            << QStringList{u"acutely toxic Category 1"_s, u"H300, H310 or H330"_s, u"before commissioning"_s,
                           u"recurring examinations"_s, u"approved inspection body"_s};
    }
    void akutToxischeGase() {
        QFETCH(bool, englisch);
        QFETCH(QStringList, anfaenge);
        QFETCH(QStringList, inhalt);
        const QString s = sprachText(5, englisch).lang[2];
        const QStringList zeilen = s.split(u'\n');
        QCOMPARE(zeilen.size(), anfaenge.size());
        for (qsizetype i = 0; i < anfaenge.size(); ++i) {
            QVERIFY2(zeilen[i].startsWith(anfaenge[i]), qPrintable(zeilen[i]));
        }
        for (const QString& probe : inhalt) {
            QVERIFY2(zeilen.last().contains(probe), qPrintable(probe));
        }
    }
};

QTEST_GUILESS_MAIN(TestQuestionCatalogue)
#include "tst_question_catalogue.moc"
