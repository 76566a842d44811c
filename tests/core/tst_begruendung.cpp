#include <QTest>

#include "app/calculation_state.h"
#include "classify/klassifizierung.h"
#include "cli/text_ausgabe.h"
#include "questionnaire/classification_rules.h"
#include "register/datensatz.h"
#include "register/register_ausgabe.h"
#include "sizing/overheating_rules.h"

using namespace Qt::StringLiterals;

// The reasoning the rules record: for each line of each table, a case on either side of its
// boundary, whose steps must name that boundary and the category or examiners the result holds.

namespace {

const QString bPbP =
    u"Prüfung der Druckanlage: befähigte Person; Prüfungen des Druckgeräts: befähigte Person"_s;
const QString zuesBP = u"Prüfung der Druckanlage: ZÜS; Prüfungen des Druckgeräts: befähigte Person"_s;
const QString zuesZues = u"Prüfung der Druckanlage: ZÜS; Prüfungen des Druckgeräts: ZÜS"_s;
const QString keine = u"Prüfung der Druckanlage: keine; Prüfungen des Druckgeräts: keine"_s;
const QString unterHalbemBar = u" (die Richtlinie gilt erst über 0,5 bar)"_s;
const QString a05 = u" (sehr kleines Volumen: Einstufung nach Leitlinie A-05, siehe Bemerkungen)"_s;
const QString klein = u" (sehr kleines Volumen)"_s;

// The steps of a classification by chart (1 to 9), with the danger characteristic of piping.
QStringList schritte(int diagramm, double ps, double v, int antwort = 0, qint64 sprache = 0) {
    CalculationState st;
    st.sprache = sprache;
    static const int art[] = {0, 0, 0, 0, 0, 1, 2, 2, 2, 2};
    static const int zustand[] = {0, 0, 0, 1, 1, 99, 0, 0, 1, 1};
    static const int gruppe[] = {0, 0, 1, 0, 1, 99, 0, 1, 0, 1};
    st.listenFeld[1] = art[diagramm];
    st.listenFeld[2] = zustand[diagramm];
    st.listenFeld[3] = gruppe[diagramm];
    // The BetrSichV fluid group as the directive's: the examination table follows it.
    st.listenFeld[4] = art[diagramm] == 0 ? gruppe[diagramm] : 0;
    if (art[diagramm] == 2)
        st.listenFeld[zustand[diagramm] == 0 ? 5 : 6] = antwort;
    st.druckPS = ps;
    st.volumenDN = v;
    if (diagramm == 5)
        calculationResult5(st);
    else
        calculationResult(st);
    return st.begruendung.texte(sprache, true);
}

void spalten() {
    QTest::addColumn<int>("diagramm");
    QTest::addColumn<double>("ps");
    QTest::addColumn<double>("v");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<qint64>("sprache");
}

void zeile(const char* name, int diagramm, double ps, double v, const QString& schritt, int antwort = 0) {
    QTest::newRow(name) << diagramm << ps << v << antwort << schritt << qint64(0);
}

void zeileEn(const char* name, int diagramm, double ps, double v, const QString& schritt, int antwort = 0) {
    QTest::newRow(name) << diagramm << ps << v << antwort << schritt << qint64(1);
}

GeraetAnfrage anfrage(int art, int zustand, int gruppe, const QString& ps, const QString& v) {
    GeraetAnfrage a;
    a.art = art;
    a.zustand = zustand;
    a.gruppe = gruppe;
    // The BetrSichV fluid group as the directive's: the examination table follows it.
    a.betrSichVGruppe = gruppe;
    a.psText = ps;
    if (art == 2)
        a.dnText = v;
    else
        a.volumenText = v;
    return a;
}

} // namespace

Q_DECLARE_METATYPE(GeraetAnfrage)

class TestBegruendung : public QObject {
    Q_OBJECT

    void pruefeZeile() {
        QFETCH(int, diagramm);
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(int, antwort);
        QFETCH(QString, schritt);
        QFETCH(qint64, sprache);
        const QStringList liste = schritte(diagramm, ps, v, antwort, sprache);
        QVERIFY2(liste.contains(schritt), qPrintable(liste.join(u"\n"_s)));
    }

private slots:
    void kategorie_data() {
        spalten();
        // Table 1, above 1 L: the lines of PS·V; up to 1 L: the lines of PS; the special bands.
        zeile("T1 P=25", 1, 10, 2.5, u"PS·V = 25 bar·L: höchstens 25 → Art. 4 Abs. 3"_s);
        zeile("T1 P=26", 1, 13, 2, u"PS·V = 26 bar·L: über 25 und höchstens 50 → Kategorie I"_s);
        zeile("T1 P=50", 1, 10, 5, u"PS·V = 50 bar·L: über 25 und höchstens 50 → Kategorie I"_s);
        zeile("T1 P=51", 1, 17, 3, u"PS·V = 51 bar·L: über 50 und höchstens 200 → Kategorie II"_s);
        zeile("T1 P=200", 1, 10, 20, u"PS·V = 200 bar·L: über 50 und höchstens 200 → Kategorie II"_s);
        zeile("T1 P=201", 1, 67, 3, u"PS·V = 201 bar·L: über 200 und höchstens 1000 → Kategorie III"_s);
        zeile("T1 P=1000", 1, 10, 100, u"PS·V = 1000 bar·L: über 200 und höchstens 1000 → Kategorie III"_s);
        zeile("T1 P=1001", 1, 7, 143, u"PS·V = 1001 bar·L: über 1000 → Kategorie IV"_s);
        zeile("T1 PS=1001 V=2", 1, 1001, 2, u"PS = 1001 bar: über 1000 → Kategorie IV"_s);
        zeile(
            "T1 V=1 PS=200", 1, 200, 1,
            u"V = 1 L: über 0,1 und höchstens 1; PS = 200 bar: über 0,5 und höchstens 200 → Art. 4 Abs. 3"_s);
        zeile(
            "T1 V=1 PS=201", 1, 201, 1,
            u"V = 1 L: über 0,1 und höchstens 1; PS = 201 bar: über 200 und höchstens 1000 → Kategorie III"_s);
        zeile(
            "T1 V=1 PS=1000", 1, 1000, 1,
            u"V = 1 L: über 0,1 und höchstens 1; PS = 1000 bar: über 200 und höchstens 1000 → Kategorie III"_s);
        zeile("T1 V=1 PS=1001", 1, 1001, 1,
              u"V = 1 L: über 0,1 und höchstens 1; PS = 1001 bar: über 1000 → Kategorie IV"_s);
        zeile("T1 V=0.1 PS=250", 1, 250, 0.1,
              u"V = 0,1 L: höchstens 0,1; PS = 250 bar: über 200 und höchstens 1000 → Art. 4 Abs. 3"_s + a05);
        zeile("T1 V=0.1 PS=150", 1, 150, 0.1,
              u"V = 0,1 L: höchstens 0,1; PS = 150 bar: über 0,5 und höchstens 200 → außerhalb des "
              u"Anwendungsbereichs"_s +
                  klein);
        zeile("T1 PS=0.5", 1, 0.5, 50,
              u"PS = 0,5 bar: höchstens 0,5 → außerhalb des Anwendungsbereichs"_s + unterHalbemBar);
        zeile("T1 PS=0.75", 1, 0.75, 40, u"PS·V = 30 bar·L: über 25 und höchstens 50 → Kategorie I"_s);

        // Table 2, with the band of large low-pressure vessels.
        zeile("T2 P=50", 2, 10, 5, u"PS·V = 50 bar·L: höchstens 50 → Art. 4 Abs. 3"_s);
        // 3.3 · 81.85 is 270.10499999999996 in binary: shown as the decimal product.
        zeile("T2 P=270.105", 2, 3.3, 81.85,
              u"PS·V = 270,105 bar·L: über 200 und höchstens 1000 → Kategorie II"_s);
        zeile("T2 P=51", 2, 17, 3, u"PS·V = 51 bar·L: über 50 und höchstens 200 → Kategorie I"_s);
        zeile("T2 P=200", 2, 10, 20, u"PS·V = 200 bar·L: über 50 und höchstens 200 → Kategorie I"_s);
        zeile("T2 P=201", 2, 67, 3, u"PS·V = 201 bar·L: über 200 und höchstens 1000 → Kategorie II"_s);
        zeile("T2 P=1000", 2, 10, 100, u"PS·V = 1000 bar·L: über 200 und höchstens 1000 → Kategorie II"_s);
        zeile("T2 P=1001", 2, 7, 143, u"PS·V = 1001 bar·L: über 1000 und höchstens 3000 → Kategorie III"_s);
        zeile("T2 P=3000", 2, 10, 300, u"PS·V = 3000 bar·L: über 1000 und höchstens 3000 → Kategorie III"_s);
        zeile("T2 P=3003", 2, 7, 429, u"PS·V = 3003 bar·L: über 3000 → Kategorie IV"_s);
        zeile("T2 PS=4 V=1000", 2, 4, 1000,
              u"PS = 4 bar: über 0,5 und höchstens 4; V = 1000 L: mindestens 750 → Kategorie III (großer "
              u"Behälter "
              u"mit niedrigem Druck: Kategorie III auch über PS·V = 3000)"_s);
        zeile("T2 PS=4.5 V=1000", 2, 4.5, 1000, u"PS·V = 4500 bar·L: über 3000 → Kategorie IV"_s);
        zeile(
            "T2 V=1 PS=1000", 2, 1000, 1,
            u"V = 1 L: über 0,1 und höchstens 1; PS = 1000 bar: über 0,5 und höchstens 1000 → Art. 4 Abs. 3"_s);
        zeile(
            "T2 V=1 PS=1001", 2, 1001, 1,
            u"V = 1 L: über 0,1 und höchstens 1; PS = 1001 bar: über 1000 und höchstens 3000 → Kategorie III"_s);
        zeile(
            "T2 V=1 PS=3000", 2, 3000, 1,
            u"V = 1 L: über 0,1 und höchstens 1; PS = 3000 bar: über 1000 und höchstens 3000 → Kategorie III"_s);
        zeile("T2 V=1 PS=3001", 2, 3001, 1,
              u"V = 1 L: über 0,1 und höchstens 1; PS = 3001 bar: über 3000 → Kategorie IV"_s);
        zeile("T2 V=0.1 PS=1001", 2, 1001, 0.1,
              u"V = 0,1 L: höchstens 0,1; PS = 1001 bar: über 1000 und höchstens 3000 → Art. 4 Abs. 3"_s +
                  a05);
        zeile("T2 V=0.1 PS=1000", 2, 1000, 0.1,
              u"V = 0,1 L: höchstens 0,1; PS = 1000 bar: über 0,5 und höchstens 1000 → außerhalb des "
              u"Anwendungsbereichs"_s +
                  klein);
        zeile("T2 PS=0.5", 2, 0.5, 50,
              u"PS = 0,5 bar: höchstens 0,5 → außerhalb des Anwendungsbereichs"_s + unterHalbemBar);

        // Table 3.
        zeile("T3 PS=10 P=300", 3, 10, 30,
              u"PS = 10 bar: über 0,5 und höchstens 10; PS·V = 300 bar·L: über 200 → Kategorie I"_s);
        zeile("T3 PS=10 P=200", 3, 10, 20,
              u"PS = 10 bar: über 0,5 und höchstens 10; PS·V = 200 bar·L: höchstens 200 → Art. 4 Abs. 3"_s);
        zeile("T3 PS=11 V=30", 3, 11, 30,
              u"PS = 11 bar: über 10 und höchstens 500; V = 30 L: über 1; PS·V = 330 bar·L: über 200 → "
              u"Kategorie II"_s);
        zeile("T3 PS=11 V=1", 3, 11, 1,
              u"PS = 11 bar: über 10 und höchstens 500; V = 1 L: über 0,1 und höchstens 1; PS·V = 11 bar·L → "
              u"Art. 4 Abs. 3"_s);
        zeile("T3 PS=500 V=2", 3, 500, 2,
              u"PS = 500 bar: über 10 und höchstens 500; V = 2 L: über 1; PS·V = 1000 bar·L: über 200 → "
              u"Kategorie II"_s);
        zeile("T3 PS=501 V=2", 3, 501, 2, u"PS = 501 bar: über 500; V = 2 L: über 1 → Kategorie III"_s);
        zeile("T3 PS=501 V=1", 3, 501, 1,
              u"PS = 501 bar: über 500; V = 1 L: über 0,1 und höchstens 1 → Kategorie II"_s);
        zeile("T3 V=0.1 PS=501", 3, 501, 0.1,
              u"V = 0,1 L: höchstens 0,1; PS = 501 bar: über 500 → Art. 4 Abs. 3"_s + a05);
        zeile("T3 V=0.1 PS=500", 3, 500, 0.1,
              u"V = 0,1 L: höchstens 0,1; PS = 500 bar: über 10 und höchstens 500 → außerhalb des "
              u"Anwendungsbereichs"_s +
                  klein);
        zeile("T3 PS=0.5", 3, 0.5, 50,
              u"PS = 0,5 bar: höchstens 0,5 → außerhalb des Anwendungsbereichs"_s + unterHalbemBar);

        // Table 4.
        zeile("T4 P=10000", 4, 625, 16,
              u"PS = 625 bar: über 0,5 und höchstens 1000; V = 16 L: über 0,1; PS·V = 10000 bar·L: höchstens "
              u"10000 → Art. 4 Abs. 3"_s);
        zeile(
            "T4 P=10312.5", 4, 625, 16.5,
            u"PS·V = 10312,5 bar·L: über 10000; PS = 625 bar: über 500 und höchstens 1000; V = 16,5 L: über "
            u"10 → Kategorie II"_s);
        zeile("T4 PS=1001 V=10", 4, 1001, 10,
              u"PS = 1001 bar: über 1000; V = 10 L: über 0,1 und höchstens 10 → Kategorie I"_s);
        zeile(
            "T4 PS=1000 V=10", 4, 1000, 10,
            u"PS = 1000 bar: über 0,5 und höchstens 1000; V = 10 L: über 0,1; PS·V = 10000 bar·L: höchstens "
            u"10000 → Art. 4 Abs. 3"_s);
        zeile("T4 PS=500 V=30", 4, 500, 30,
              u"PS·V = 15000 bar·L: über 10000; PS = 500 bar: über 10 und höchstens 500 → Kategorie I"_s);
        zeile(
            "T4 PS=10 V=1500", 4, 10, 1500,
            u"PS = 10 bar: über 0,5 und höchstens 10; V = 1500 L: über 0,1; PS·V = 15000 bar·L: über 10000 → "
            u"Art. 4 Abs. 3"_s);
        zeile("T4 V=0.1 PS=1001", 4, 1001, 0.1,
              u"V = 0,1 L: höchstens 0,1; PS = 1001 bar: über 1000 → Art. 4 Abs. 3"_s + a05);
        zeile("T4 PS=0.5", 4, 0.5, 50,
              u"PS = 0,5 bar: höchstens 0,5 → außerhalb des Anwendungsbereichs"_s + unterHalbemBar);

        // Table 5: the first line that applies.
        zeile("T5 PS=0.5", 5, 0.5, 50,
              u"PS = 0,5 bar: höchstens 0,5 → außerhalb des Anwendungsbereichs"_s + unterHalbemBar);
        zeile("T5 V=2", 5, 0.75, 2, u"V = 2 L: höchstens 2 → Art. 4 Abs. 3"_s);
        zeile("T5 V=2.5", 5, 0.75, 2.5, u"PS·V = 1,875 bar·L: höchstens 50 → Kategorie I"_s);
        zeile("T5 P=50", 5, 10, 5, u"PS·V = 50 bar·L: höchstens 50 → Kategorie I"_s);
        zeile(
            "T5 P=51", 5, 17, 3,
            u"PS·V = 51 bar·L: über 50 und höchstens 200; PS = 17 bar: über 0,5 und höchstens 32 → Kategorie II"_s);
        zeile(
            "T5 P=200", 5, 10, 20,
            u"PS·V = 200 bar·L: über 50 und höchstens 200; PS = 10 bar: über 0,5 und höchstens 32 → Kategorie II"_s);
        zeile("T5 P=300", 5, 10, 30,
              u"PS·V = 300 bar·L: über 200 und höchstens 3000; PS = 10 bar: über 0,5 und höchstens 32; V = "
              u"30 L: "
              u"über 2 und höchstens 1000 → Kategorie III"_s);
        zeile("T5 P=3000", 5, 10, 300,
              u"PS·V = 3000 bar·L: über 200 und höchstens 3000; PS = 10 bar: über 0,5 und höchstens 32; V = "
              u"300 "
              u"L: über 2 und höchstens 1000 → Kategorie III"_s);
        zeile("T5 P=3010", 5, 10, 301,
              u"PS·V = 3010 bar·L: über 3000; PS = 10 bar: über 0,5; V = 301 L: über 2 → Kategorie IV (keine "
              u"der "
              u"Zeilen bis Kategorie III trifft zu)"_s);
        zeile(
            "T5 PS=32", 5, 32, 3,
            u"PS·V = 96 bar·L: über 50 und höchstens 200; PS = 32 bar: über 0,5 und höchstens 32 → Kategorie II"_s);
        zeile("T5 PS=33", 5, 33, 3,
              u"PS·V = 99 bar·L: über 50 und höchstens 200; PS = 33 bar: über 32; V = 3 L: über 2 → "
              u"Kategorie IV "
              u"(keine der Zeilen bis Kategorie III trifft zu)"_s);
        zeile("T5 V=1000", 5, 2, 1000,
              u"PS·V = 2000 bar·L: über 200 und höchstens 3000; PS = 2 bar: über 0,5 und höchstens 32; V = "
              u"1000 "
              u"L: über 2 und höchstens 1000 → Kategorie III"_s);
        zeile("T5 V=1001", 5, 2, 1001,
              u"PS·V = 2002 bar·L: über 200 und höchstens 3000; PS = 2 bar: über 0,5 und höchstens 32; V = "
              u"1001 "
              u"L: über 1000 → Kategorie IV (keine der Zeilen bis Kategorie III trifft zu)"_s);

        // Table 6.
        zeile("T6 DN=25", 6, 10, 25, u"DN = 25: höchstens 25 → Art. 4 Abs. 3"_s);
        zeile("T6 DN=26", 6, 10, 26,
              u"PS·DN = 260 bar·mm: höchstens 1000; DN = 26: über 25 und höchstens 100 → Kategorie I"_s);
        zeile("T6 P=1000", 6, 10, 100,
              u"PS·DN = 1000 bar·mm: höchstens 1000; DN = 100: über 25 und höchstens 100 → Kategorie I"_s);
        // Category II says why not I: PS·DN above 1000 up to DN 100, DN above 100 beyond.
        zeile("T6 P=1200", 6, 20, 60,
              u"DN = 60: über 25 und höchstens 100; PS·DN = 1200 bar·mm: über 1000 → Kategorie II"_s);
        zeile(
            "T6 DN=101 PS=5", 6, 5, 101,
            u"PS = 5 bar: über 0,5 und höchstens 10; DN = 101: über 100 und höchstens 350 → Kategorie II"_s);
        zeile("T6 DN=351 PS=5", 6, 5, 351,
              u"DN = 351: über 350; PS = 5 bar: über 0,5 und unter 10; PS·DN = 1755 bar·mm: über 1000 → "
              u"Kategorie III"_s);
        zeile(
            "T6 P=3500", 6, 20, 175,
            u"DN = 175: über 100; PS = 20 bar: über 10 und höchstens 35; PS·DN = 3500 bar·mm: über 1000 und "
            u"höchstens 3500 → Kategorie II"_s);
        zeile("T6 P=3520", 6, 20, 176,
              u"DN = 176: über 100; PS = 20 bar: über 10 und höchstens 35; PS·DN = 3520 bar·mm: über 3500 → "
              u"Kategorie III"_s);
        zeile("T6 PS=36", 6, 36, 150,
              u"DN = 150: über 100; PS = 36 bar: über 35; PS·DN = 5400 bar·mm: über 1000 → Kategorie III"_s);
        zeile("T6 PS=0.5", 6, 0.5, 50,
              u"PS = 0,5 bar: höchstens 0,5 → außerhalb des Anwendungsbereichs"_s + unterHalbemBar);

        // Table 7: of an "or" the part that held; above Art. 4(3) both DN and PS·DN, whose bounds of the
        // next lower category are both exceeded (DGRL Annex II Table 7).
        zeile("T7 P=990", 7, 30, 33, u"PS·DN = 990 bar·mm: höchstens 1000 → Art. 4 Abs. 3"_s);
        zeile("T7 P=1023", 7, 31, 33,
              u"DN = 33: über 32 und höchstens 100; PS·DN = 1023 bar·mm: über 1000 → Kategorie I"_s);
        zeile("T7 DN=32", 7, 100, 32, u"DN = 32: höchstens 32 → Art. 4 Abs. 3"_s);
        zeile("T7 DN=100", 7, 40, 100,
              u"DN = 100: über 32 und höchstens 100; PS·DN = 4000 bar·mm: über 1000 → Kategorie I"_s);
        zeile("T7 DN=101", 7, 40, 101,
              u"DN = 101: über 100 und höchstens 250; PS·DN = 4040 bar·mm: über 3500 → Kategorie II"_s);
        zeile("T7 P=3500", 7, 10, 350,
              u"DN = 350: über 250; PS·DN = 3500 bar·mm: über 1000 und höchstens 3500 → Kategorie I"_s);
        zeile("T7 P=3510", 7, 10, 351,
              u"DN = 351: über 250; PS·DN = 3510 bar·mm: über 3500 und höchstens 5000 → Kategorie II"_s);
        zeile("T7 DN=250", 7, 30, 250,
              u"DN = 250: über 100 und höchstens 250; PS·DN = 7500 bar·mm: über 3500 → Kategorie II"_s);
        zeile("T7 DN=251", 7, 30, 251,
              u"DN = 251: über 250; PS·DN = 7530 bar·mm: über 5000 → Kategorie III"_s);
        zeile("T7 P=5000", 7, 10, 500,
              u"DN = 500: über 250; PS·DN = 5000 bar·mm: über 3500 und höchstens 5000 → Kategorie II"_s);

        // Table 8.
        zeile("T8 PS=10", 8, 10, 300, u"PS = 10 bar: über 0,5 und höchstens 10 → Kategorie I"_s);
        zeile("T8 PS=11", 8, 11, 300, u"PS = 11 bar: über 10 und höchstens 500 → Kategorie II"_s);
        zeile("T8 PS=500", 8, 500, 30, u"PS = 500 bar: über 10 und höchstens 500 → Kategorie II"_s);
        zeile("T8 PS=501", 8, 501, 30, u"PS = 501 bar: über 500 → Kategorie III"_s);
        zeile("T8 DN=25", 8, 100, 25, u"DN = 25: höchstens 25 → Art. 4 Abs. 3"_s);
        zeile("T8 P=2000", 8, 20, 100, u"PS·DN = 2000 bar·mm: höchstens 2000 → Art. 4 Abs. 3"_s);
        zeile("T8 P=2020", 8, 20, 101, u"PS = 20 bar: über 10 und höchstens 500 → Kategorie II"_s);

        // Table 9.
        zeile("T9 PS=600", 9, 600, 300, u"PS = 600 bar: über 500 → Kategorie II"_s);
        zeile("T9 PS=500", 9, 500, 300, u"PS = 500 bar: über 10 und höchstens 500 → Kategorie I"_s);
        zeile("T9 DN=200", 9, 100, 200, u"DN = 200: höchstens 200 → Art. 4 Abs. 3"_s);
        zeile("T9 DN=201", 9, 100, 201, u"PS = 100 bar: über 10 und höchstens 500 → Kategorie I"_s);
        zeile("T9 PS=10", 9, 10, 1000, u"PS = 10 bar: über 0,5 und höchstens 10 → Art. 4 Abs. 3"_s);
        zeile("T9 P=5000", 9, 20, 250, u"PS·DN = 5000 bar·mm: höchstens 5000 → Art. 4 Abs. 3"_s);
        zeile("T9 P=5020", 9, 20, 251, u"PS = 20 bar: über 10 und höchstens 500 → Kategorie I"_s);
    }
    void kategorie() { pruefeZeile(); }

    void kategorieEnglisch_data() {
        spalten();
        zeileEn("T1 P=201", 1, 67, 3, u"PS·V = 201 bar·L: above 200 and at most 1000 → category III"_s);
        zeileEn("T1 P=25", 1, 10, 2.5, u"PS·V = 25 bar·L: at most 25 → Article 4(3)"_s);
        zeileEn("T7 DN=101", 7, 40, 101,
                u"DN = 101: above 100 and at most 250; PS·DN = 4040 bar·mm: above 3500 → category II"_s);
        zeileEn("T2 P=270.105", 2, 3.3, 81.85,
                u"PS·V = 270.105 bar·L: above 200 and at most 1000 → category II"_s);
        zeileEn(
            "T1 PS=0.5", 1, 0.5, 50,
            u"PS = 0.5 bar: at most 0.5 → outside the scope (the directive applies only above 0.5 bar)"_s);
        zeileEn(
            "T1 V=0.1 PS=250", 1, 250, 0.1,
            u"V = 0.1 L: at most 0.1; PS = 250 bar: above 200 and at most 1000 → Article 4(3) (very small "
            u"volume: classification by guideline A-05, see remarks)"_s);
        zeileEn("T2 PS=4 V=1000", 2, 4, 1000,
                u"PS = 4 bar: above 0.5 and at most 4; V = 1000 L: at least 750 → category III (large "
                u"low-pressure "
                u"vessel: category III also above PS·V = 3000)"_s);
        zeileEn("T6 DN=351 PS=5", 6, 5, 351,
                u"DN = 351: above 350; PS = 5 bar: above 0.5 and below 10; PS·DN = 1755 bar·mm: above 1000 → "
                u"category III"_s);
        zeileEn("T5 P=3010", 5, 10, 301,
                u"PS·V = 3010 bar·L: above 3000; PS = 10 bar: above 0.5; V = 301 L: above 2 → category IV "
                u"(none of "
                u"the lines up to category III applies)"_s);
    }
    void kategorieEnglisch() { pruefeZeile(); }

    void diagramm_data() {
        spalten();
        zeile("1", 1, 10, 50,
              u"Druckbehälter, gasförmig, Fluidgruppe 1 → Diagramm 1 (DGRL Anhang II Tabelle 1)"_s);
        zeile("4", 4, 10, 50,
              u"Druckbehälter, flüssig, Fluidgruppe 2 → Diagramm 4 (DGRL Anhang II Tabelle 4)"_s);
        zeile("5", 5, 10, 50,
              u"Überhitzungsgefährdetes Druckgerät (Dampf oder Heißwasser über 110 °C) → Diagramm 5 (DGRL "
              u"Anhang "
              u"II Tabelle 5)"_s);
        zeile("7", 7, 10, 50,
              u"Rohrleitung, gasförmig, Fluidgruppe 2 → Diagramm 7 (DGRL Anhang II Tabelle 7)"_s);
        zeileEn("9 en", 9, 10, 50, u"piping, liquid, fluid group 2 → chart 9 (PED Annex II Table 9)"_s);
        zeileEn("2 en", 2, 10, 50,
                u"pressure vessel, gaseous, fluid group 2 → chart 2 (PED Annex II Table 2)"_s);
    }
    void diagramm() { pruefeZeile(); }

    // Examiners: the condition of the rule that set them, on each side of its boundaries.
    void pruefer_data() {
        spalten();
        // Table 1 (BetrSichV table 3).
        zeile("T1 A", 1, 10, 20,
              u"V = 20 L: über 1 und höchstens 200; PS = 10 bar: über 0,5; PS·V = 200 bar·L: über 25 und "
              u"höchstens 200 → Tabelle 3 Zeile 1 → "_s +
                  bPbP);
        zeile("T1 A V=200", 1, 0.75, 200,
              u"V = 200 L: über 1 und höchstens 200; PS = 0,75 bar: über 0,5; PS·V = 150 bar·L: über 25 und "
              u"höchstens 200 → Tabelle 3 Zeile 1 → "_s +
                  bPbP);
        zeile("T1 B V=201", 1, 0.75, 201,
              u"V = 201 L: über 200; PS = 0,75 bar: über 0,5 und höchstens 1 → Tabelle 3 Zeile 2 → "_s +
                  bPbP);
        zeile("T1 B PS=1", 1, 1, 300,
              u"V = 300 L: über 200; PS = 1 bar: über 0,5 und höchstens 1 → Tabelle 3 Zeile 2 → "_s + bPbP);
        zeile("T1 D PS=1.5", 1, 1.5, 300,
              u"V = 300 L: über 1; PS = 1,5 bar: über 1 und höchstens 1000; PS·V = 450 bar·L: über 200 und "
              u"höchstens 1000 → Tabelle 3 Zeile 4 → "_s +
                  zuesBP);
        zeile("T1 D P=201", 1, 67, 3,
              u"V = 3 L: über 1; PS = 67 bar: über 1 und höchstens 1000; PS·V = 201 bar·L: über 200 und "
              u"höchstens "
              u"1000 → Tabelle 3 Zeile 4 → "_s +
                  zuesBP);
        zeile("T1 D P=1000", 1, 10, 100,
              u"V = 100 L: über 1; PS = 10 bar: über 1 und höchstens 1000; PS·V = 1000 bar·L: über 200 und "
              u"höchstens 1000 → Tabelle 3 Zeile 4 → "_s +
                  zuesBP);
        zeile(
            "T1 F P=1001", 1, 7, 143,
            u"V = 143 L: über 1; PS = 7 bar: über 1; PS·V = 1001 bar·L: über 1000 → Tabelle 3 Zeile 6 → "_s +
                zuesZues);
        zeile("T1 C PS=201", 1, 201, 1,
              u"V = 1 L: höchstens 1; PS = 201 bar: über 200 und höchstens 1000 → Tabelle 3 Zeile 3 → "_s +
                  zuesBP);
        zeile("T1 E PS=1001", 1, 1001, 1,
              u"V = 1 L: höchstens 1; PS = 1001 bar: über 1000 → Tabelle 3 Zeile 5 → "_s + zuesZues);
        zeile("T1 P=25", 1, 10, 2.5, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine);

        // Table 2 (BetrSichV table 4).
        zeile("T2 A", 2, 10, 20,
              u"V = 20 L: über 1 und höchstens 200; PS = 10 bar: über 0,5; PS·V = 200 bar·L: über 50 und "
              u"höchstens 200 → Tabelle 4 Zeile 1 → "_s +
                  bPbP);
        zeile(
            "T2 C P=201", 2, 67, 3,
            u"V = 3 L: über 1; PS = 67 bar: über 1; PS·V = 201 bar·L: über 200 und höchstens 1000 → Tabelle 4 Zeile 3 → "_s +
                zuesBP);
        zeile("T2 B PS=1", 2, 1, 300,
              u"V = 300 L: über 200; PS = 1 bar: über 0,5 und höchstens 1 → Tabelle 4 Zeile 2 → "_s + bPbP);
        zeile(
            "T2 C PS=1.5", 2, 1.5, 300,
            u"V = 300 L: über 1; PS = 1,5 bar: über 1; PS·V = 450 bar·L: über 200 und höchstens 1000 → Tabelle 4 Zeile 3 → "_s +
                zuesBP);
        zeile("T2 D", 2, 1001, 1,
              u"V = 1 L: höchstens 1; PS = 1001 bar: über 1000 → Tabelle 4 Zeile 4 → "_s + zuesZues);
        zeile(
            "T2 E P=1001", 2, 7, 143,
            u"V = 143 L: über 1; PS = 7 bar: über 1; PS·V = 1001 bar·L: über 1000 → Tabelle 4 Zeile 5 → "_s +
                zuesZues);
        zeile("T2 P=50", 2, 10, 5, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine);

        // Table 3 (BetrSichV table 5).
        zeile("T3 A PS=10", 3, 10, 30,
              u"PS = 10 bar: über 0,5 und höchstens 10; PS·V = 300 bar·L: über 200 → Tabelle 5 Zeile 1 → "_s +
                  bPbP);
        zeile(
            "T3 E PS=11", 3, 11, 30,
            u"V = 30 L: über 1; PS = 11 bar: über 10 und höchstens 500; PS·V = 330 bar·L: über 200 → Tabelle 5 Zeile 5 → "_s +
                zuesBP);
        zeile(
            "T3 B", 3, 600, 1,
            u"V = 1 L: höchstens 1; PS = 600 bar: über 500; PS·V = 600 bar·L: höchstens 1000 → Tabelle 5 Zeile 2 → "_s +
                bPbP);
        zeile(
            "T3 C", 3, 1001, 1,
            u"V = 1 L: höchstens 1; PS = 1001 bar: über 500; PS·V = 1001 bar·L: über 1000 und höchstens 10000 → Tabelle 5 Zeile 3 → "_s +
                zuesBP);
        zeile(
            "T3 D P=10000", 3, 625, 16,
            u"V = 16 L: über 1; PS = 625 bar: über 500; PS·V = 10000 bar·L: höchstens 10000 → Tabelle 5 Zeile 4 → "_s +
                zuesBP);
        zeile("T3 F P=12000", 3, 600, 20,
              u"PS = 600 bar: über 500; PS·V = 12000 bar·L: über 10000 → Tabelle 5 Zeile 6 → "_s + zuesZues);
        // Under Article 4(3) with note N1 no row applies: no part of a pressure plant (Nr. 2.1 Satz 2 a).
        zeile("T3 N1 Nr. 2.1 Satz 2 a)", 3, 600, 0.1,
              u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine);

        // Table 4 (BetrSichV table 6), whose row 2 the directive's category I of small vessels meets.
        zeile(
            "T4 A P=1000", 4, 2000, 0.5,
            u"V = 0,5 L: höchstens 1; PS = 2000 bar: über 1000; PS·V = 1000 bar·L: höchstens 1000 → Tabelle 6 Zeile 1 → "_s +
                bPbP);
        zeile(
            "T4 gap P=1001", 4, 2002, 0.5,
            u"V = 0,5 L: höchstens 10; PS = 2002 bar: über 1000; PS·V = 1001 bar·L: über 1000 und höchstens "
            u"10000 → Tabelle 6 Zeile 2 → "_s +
                zuesBP);
        zeile("T4 C P=10010", 4, 1001, 10,
              u"PS = 1001 bar: über 500; PS·V = 10010 bar·L: über 10000 → Tabelle 6 Zeile 4 → "_s + zuesZues);
        zeile(
            "T4 B", 4, 20, 600,
            u"PS = 20 bar: über 10 und höchstens 500; PS·V = 12000 bar·L: über 10000 → Tabelle 6 Zeile 3 → "_s +
                zuesBP);
        zeile("T4 PS=10", 4, 10, 1500, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine);
        zeile("T4 C", 4, 600, 20,
              u"PS = 600 bar: über 500; PS·V = 12000 bar·L: über 10000 → Tabelle 6 Zeile 4 → "_s + zuesZues);

        // Table 5 (BetrSichV table 2).
        zeile(
            "T5 A", 5, 0.75, 2.5,
            u"V = 2,5 L: über 2; PS = 0,75 bar: über 0,5 und höchstens 32; PS·V = 1,875 bar·L: höchstens 200 → Tabelle 2 Zeile 1 → "_s +
                bPbP);
        zeile(
            "T5 A P=200", 5, 10, 20,
            u"V = 20 L: über 2; PS = 10 bar: über 0,5 und höchstens 32; PS·V = 200 bar·L: höchstens 200 → Tabelle 2 Zeile 1 → "_s +
                bPbP);
        zeile("T5 B P=300", 5, 10, 30,
              u"V = 30 L: höchstens 1000; PS = 10 bar: über 0,5 und höchstens 32; PS·V = 300 bar·L: über 200 "
              u"und "
              u"höchstens 1000 → Tabelle 2 Zeile 2 → "_s +
                  zuesBP);
        zeile("T5 B P=1000", 5, 10, 100,
              u"V = 100 L: höchstens 1000; PS = 10 bar: über 0,5 und höchstens 32; PS·V = 1000 bar·L: über "
              u"200 und "
              u"höchstens 1000 → Tabelle 2 Zeile 2 → "_s +
                  zuesBP);
        zeile(
            "T5 D P=1500", 5, 10, 150,
            u"V = 150 L: höchstens 1000; PS = 10 bar: über 0,5 und höchstens 32; PS·V = 1500 bar·L: über 1000 → Tabelle 2 Zeile 4 → "_s +
                zuesZues);
        zeile("T5 C", 5, 2, 1001,
              u"V = 1001 L: über 1000; PS = 2 bar: über 0,5 und höchstens 32 → Tabelle 2 Zeile 3 → "_s +
                  zuesZues);
        zeile("T5 E", 5, 33, 3, u"V = 3 L: über 2; PS = 33 bar: über 32 → Tabelle 2 Zeile 5 → "_s + zuesZues);
        zeile("T5 V=2", 5, 0.75, 2, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine);

        // Piping for gases (BetrSichV tables 8 and 9) and liquids (10 and 11), by danger characteristic.
        zeile(
            "gas 0 P=260", 6, 10, 26,
            u"DN = 26: über 25; PS = 10 bar: über 0,5; PS·DN = 260 bar·mm: höchstens 2000 → Tabelle 8 Zeile 1 → "_s +
                bPbP);
        zeile(
            "gas 0 P=2400", 6, 30, 80,
            u"DN = 80: über 25; PS = 30 bar: über 0,5; PS·DN = 2400 bar·mm: über 2000 → Tabelle 8 Zeile 2 → "_s +
                zuesZues);
        zeile(
            "gas 1 P=1500", 7, 30, 50,
            u"DN = 50: über 32; PS = 30 bar: über 0,5; PS·DN = 1500 bar·mm: über 1000 und höchstens 2000 → Tabelle 9 Zeile 1 → "_s +
                bPbP,
            1);
        zeile("gas 1 P=1000", 7, 20, 50, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine, 1);
        zeile(
            "gas 1 P=2500", 7, 50, 50,
            u"DN = 50: über 32; PS = 50 bar: über 0,5; PS·DN = 2500 bar·mm: über 2000 → Tabelle 9 Zeile 2 → "_s +
                zuesZues,
            1);
        zeile("gas 2 DN=26", 6, 1, 26,
              u"DN = 26: über 25; PS = 1 bar: über 0,5 → Satz unter Tabelle 8 → "_s + zuesZues +
                  u" (Kategorie I)"_s,
              2);
        zeile("gas 2 DN=25", 6, 1, 25, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine, 2);
        zeile(
            "liquid 0 P=3000", 8, 100, 30,
            u"DN = 30: über 25; PS = 100 bar: über 0,5; PS·DN = 3000 bar·mm: über 2000 → Tabelle 10 Zeile 1 → "_s +
                zuesZues);
        zeile("liquid 0 P=2000", 8, 20, 100, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine);
        zeile(
            "liquid 1", 9, 600, 300,
            u"DN = 300: über 200; PS = 600 bar: über 10; PS·DN = 180000 bar·mm: über 5000 → Tabelle 11 Zeile 1 → "_s +
                zuesZues,
            1);
        zeile("liquid 1 DN=200", 9, 600, 200, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine, 1);
        // Under Article 4(3) the rule that would apply is not named (see below).
        zeile("gas 1 Art 4(3)", 7, 30, 33, u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine);
        // Category I (chart 6) with PS·DN 1000, which Table 9 row 1 ("1000 < PS ⋅ DN ≤ 2 000") leaves out:
        // Nr. 6 Satz 1.
        zeile("Nr. 6 Satz 1 gas group 1, Table 9", 6, 10, 100,
              u"keine Zeile der Tabelle 9 trifft zu: Anlagenteil nach Nr. 2.2, Prüfungen nach Nr. 4 und 5 "
              u"durch "
              u"eine ZÜS nach Nr. 6 Satz 1 → "_s +
                  zuesZues,
              1);
        zeileEn(
            "Nr. 6 Satz 1 gas group 1, Table 9, en", 6, 10, 100,
            u"no row of Table 9 applies: plant part by No. 2.2, examinations under No. 4 and 5 by a ZUES by "
            u"No. 6 sentence 1 → plant examination: ZUES; examinations of the pressure equipment: ZUES"_s,
            1);
    }
    void pruefer() { pruefeZeile(); }

    // Piping under Article 4(3) has no examiner: the reasoning goes from the BetrSichV table straight to
    // that, without an examiner and intervals of a table row first assigned and then cancelled (Table 8's
    // row DN > 25, PS > 0.5 bar, PS·DN <= 2000 would give a qualified person here).
    void rohrleitungOhneKategorieOhnePruefer() {
        QCOMPARE(
            schritte(7, 30, 33),
            (QStringList{u"Rohrleitung, gasförmig, Fluidgruppe 2 → Diagramm 7 (DGRL Anhang II Tabelle 7)"_s,
                         u"PS·DN = 990 bar·mm: höchstens 1000 → Art. 4 Abs. 3"_s,
                         u"Gefährlichkeitsmerkmal „entzündbare oder aktut toxische Kat. 2 Gase“ → BetrSichV "
                         u"Anhang 2 Abschnitt 4 Nr. 6 Tabelle 8 (Rohrleitungen für Gase, Dämpfe und "
                         u"überhitzte Flüssigkeiten)"_s,
                         u"Art. 4 Abs. 3, keine Kategorie der DGRL → "_s + keine}));
    }

    // The table of BetrSichV and where the intervals come from.
    void tabelleUndFristen_data() {
        spalten();
        zeile(
            "vessel table", 1, 10, 20,
            u"BetrSichV Anhang 2 Abschnitt 4 Nr. 6 Tabelle 3 (Druckbehälter für Gase, Dämpfe und überhitzte "
            u"Flüssigkeiten der Fluidgruppe 1)"_s);
        zeile("vessel bP", 1, 10, 20,
              u"Fristen: höchstens zehn Jahre für die Prüfung der Druckanlage (Nr. 5.3) und die Prüfungen "
              u"durch "
              u"eine befähigte Person (Nr. 5.9) → Prüfung der Druckanlage: 120 Monate, äußere Prüfung: 120 "
              u"Monate, "
              u"innere Prüfung: 120 Monate, Festigkeitsprüfung: 120 Monate"_s);
        zeile("vessel ZÜS", 1, 7, 143,
              u"Fristen: Prüfung der Druckanlage höchstens zehn Jahre (Nr. 5.3); Höchstfristen der ZÜS nach "
              u"Nr. "
              u"5.8 Tabelle 1 Zeile 2 (Druckbehälter) → Prüfung der Druckanlage: 120 Monate, äußere Prüfung: "
              u"24 "
              u"Monate, innere Prüfung: 60 Monate, Festigkeitsprüfung: 120 Monate"_s);
        zeile(
            "steam boiler ZÜS", 5, 10, 150,
            u"Fristen: Prüfung der Druckanlage höchstens zehn Jahre (Nr. 5.3); Höchstfristen der ZÜS nach "
            u"Nr. "
            u"5.8 Tabelle 1 Zeile 1 (Dampfkessel) → Prüfung der Druckanlage: 120 Monate, äußere Prüfung: 12 "
            u"Monate, innere Prüfung: 36 Monate, Festigkeitsprüfung: 108 Monate"_s);
        zeile("piping ZÜS", 8, 100, 30,
              u"Fristen: Prüfung der Druckanlage höchstens zehn Jahre (Nr. 5.3); Höchstfristen der ZÜS nach "
              u"Nr. "
              u"5.8 Tabelle 1 Zeile 4 (Rohrleitungen) → Prüfung der Druckanlage: 120 Monate, äußere Prüfung: "
              u"60 "
              u"Monate, innere Prüfung: keine, Festigkeitsprüfung: 60 Monate"_s);
        zeile("piping table", 8, 100, 30,
              u"Gefährlichkeitsmerkmal „entzündbar TS > T Fl, pyrophor, akut toxisch“ → BetrSichV Anhang 2 "
              u"Abschnitt 4 Nr. 6 Tabelle 10 (Rohrleitungen für nicht überhitzte Flüssigkeiten)"_s);
        zeile("piping none", 6, 16, 100,
              u"Gefährlichkeitsmerkmal „keine besonderen Gefährlichkeitsmerkmale“ → keine Tabelle der "
              u"BetrSichV: "
              u"nicht überwachungsbedürftig, siehe Bemerkungen"_s,
              3);
        zeileEn("en vessel ZÜS", 1, 7, 143,
                u"Intervals: plant examination at most ten years (No. 5.3); maximum intervals of the ZUES by "
                u"No. 5.8 "
                u"Table 1 row 2 (pressure vessels) → plant examination: 120 months, external examination: 24 "
                u"months, "
                u"internal examination: 60 months, strength test: 120 months"_s);
        zeileEn("en examiners", 1, 201, 1,
                u"V = 1 L: at most 1; PS = 201 bar: above 200 and at most 1000 → Table 3 row 3 → plant "
                u"examination: ZUES; "
                u"examinations of the pressure equipment: specially qualified person"_s);
        zeileEn("en table", 5, 10, 150,
                u"BetrSichV Annex 2 Section 4 No. 6 Table 2 (heated pressure equipment at risk of "
                u"overheating for "
                u"steam or hot water above 110 °C)"_s);
    }
    void tabelleUndFristen() { pruefeZeile(); }

    // The raises follow the category, before the steps under BetrSichV, whichever answer is given.
    void hoeherstufung_data() {
        QTest::addColumn<GeraetAnfrage>("a");
        QTest::addColumn<QString>("schritt");
        GeraetAnfrage gas = anfrage(0, 0, 0, u"10"_s, u"5"_s);
        gas.instabil = 1;
        QTest::newRow("unstable vessel") << gas << u"instabiles Gas: Kategorie I → III"_s;
        gas.instabil = 0;
        QTest::newRow("stable vessel") << gas << u"kein instabiles Gas: Kategorie I bleibt"_s;
        gas.instabil = 1;
        gas.sprache = 1;
        QTest::newRow("unstable vessel en") << gas << u"unstable gas: category I → III"_s;
        GeraetAnfrage rohr = anfrage(2, 0, 1, u"30"_s, u"250"_s);
        rohr.gasGefahr = 0;
        rohr.ueber350 = 1;
        QTest::newRow("above 350") << rohr << u"TS über 350 °C: Kategorie II → III"_s;
        rohr.sprache = 1;
        QTest::newRow("above 350 en") << rohr << u"TS above 350 °C: category II → III"_s;
        rohr.ueber350 = 0;
        QTest::newRow("not above 350 en") << rohr << u"TS at most 350 °C: category II stays"_s;
        GeraetAnfrage rohr6 = anfrage(2, 0, 0, u"10"_s, u"50"_s);
        rohr6.gasGefahr = 0;
        rohr6.instabil = 1;
        QTest::newRow("unstable piping") << rohr6 << u"instabiles Gas: Kategorie I → III"_s;
    }
    void hoeherstufung() {
        QFETCH(GeraetAnfrage, a);
        QFETCH(QString, schritt);
        a.besonders = u"none"_s;
        const Klassifizierung k = klassifiziere(a);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QStringList liste = k.st.begruendung.texte(a.sprache, true);
        QVERIFY2(liste.size() > 3, qPrintable(liste.join(u"\n"_s)));
        QCOMPARE(liste.at(2), schritt);
    }

    // A special item: its number, sub-item and what it changed against the general rules.
    void besonderesDruckgeraet_data() {
        QTest::addColumn<GeraetAnfrage>("a");
        QTest::addColumn<QStringList>("schritte");
        const QString praefix =
            u"Besonderes Druckgerät nach BetrSichV Anhang 2 Abschnitt 4 Nr. 7 Tabelle 12, "_s;

        GeraetAnfrage rohrofen = anfrage(0, 0, 0, u"10"_s, u"150"_s);
        rohrofen.besonders = u"7.1"_s;
        QTest::newRow("7.1 rows 1 and 2")
            << rohrofen
            << QStringList{praefix +
                           u"7.1 Röhrenöfen in verfahrenstechnischen Anlagen (Zeilen 1 und 2): Prüfung der "
                           u"Druckanlage ZÜS → befähigte Person; Prüfungen des Druckgeräts "
                           u"ZÜS → befähigte Person; Frist der äußeren Prüfung 24 Monate → "
                           u"24 Monate durch eine befähigte Person"_s};
        rohrofen.sprache = 1;
        QTest::newRow("7.1 rows 1 and 2 en")
            << rohrofen
            << QStringList{
                   u"Special pressure equipment by BetrSichV Annex 2 Section 4 No. 7 Table 12, 7.1 Tube "
                   u"furnaces in process engineering plants (rows 1 and 2): plant examination ZUES → "
                   u"specially qualified "
                   u"person; examinations of the pressure equipment ZUES → specially qualified person; "
                   u"interval of the external examination 24 months → 24 months by a specially qualified "
                   u"person"_s};

        GeraetAnfrage verdampfer = anfrage(0, 0, 0, u"10"_s, u"150"_s);
        verdampfer.besonders = u"7.14"_s;
        verdampfer.unterpunkt = u"e"_s;
        // Rows 95 and 96: a qualified person before commissioning, recurringly and for the parts.
        QTest::newRow("7.14 e) rows 95 to 97")
            << verdampfer
            << QStringList{praefix +
                           u"7.14 Druckbehälter für Gase oder Gasgemische in flüssiger oder gasförmiger "
                           u"Phase, Unterpunkt e) Druckbehälter zum Verdampfen von Gasen oder Gasgemischen, "
                           u"die auf die drucktragende Wandung keine korrodierende Wirkung haben und die "
                           u"ausschließlich aus Rohranordnungen bestehen (Zeilen 95 bis 97): Prüfung der "
                           u"Druckanlage ZÜS → befähigte Person; Prüfungen des Druckgeräts ZÜS → befähigte "
                           u"Person; Frist der äußeren Prüfung 24 Monate → keine; Frist der "
                           u"inneren Prüfung 60 Monate → nur aus dem Anlass der Bemerkung; Frist der "
                           u"Festigkeitsprüfung 120 Monate → nur aus dem Anlass der Bemerkung"_s};

        // 7.16, rows 115 to 117: Table 4 row 1 (PS·V 100) gives a qualified person before commissioning
        // and for the parts, the row the ZÜS for the recurring plant examination.
        GeraetAnfrage zylinder = anfrage(0, 0, 1, u"10"_s, u"10"_s);
        zylinder.besonders = u"7.16"_s;
        QTest::newRow("7.16 rows 115-117")
            << zylinder
            << QStringList{praefix +
                           u"7.16 Rotierende dampfbeheizte Zylinder (Zeilen 114 bis 118): wiederkehrende "
                           u"Prüfung der Druckanlage befähigte Person → ZÜS; Frist der äußeren Prüfung 120 "
                           u"Monate → keine"_s};
        zylinder.sprache = 1;
        QTest::newRow("7.16 rows 115-117 en")
            << zylinder
            << QStringList{u"Special pressure equipment by BetrSichV Annex 2 Section 4 No. 7 Table 12, 7.16 "
                           u"Rotating steam-heated cylinders (rows 114 to 118): recurring plant examination "
                           u"specially qualified person → ZUES; interval of the external examination 120 "
                           u"months → none"_s};

        // 7.19 above PS·V 500: the ZÜS for both, the internal examination every five years.
        GeraetAnfrage oel = anfrage(0, 0, 0, u"10"_s, u"60"_s);
        oel.besonders = u"7.19"_s;
        QTest::newRow("7.19 rows 126 to 131, recurring plant examiner")
            << oel
            << QStringList{praefix +
                           u"7.19 Druckbehälter in Wärmeübertragungsanlagen mit Wärmeträgerölen (Zeilen 126 "
                           u"bis 131): "
                           u"wiederkehrende Prüfung der Druckanlage befähigte Person → ZÜS; "
                           u"Prüfungen des Druckgeräts befähigte Person → ZÜS; Frist der äußeren Prüfung "
                           u"120 Monate → 24 Monate; Frist der inneren Prüfung 120 Monate → 60 Monate"_s};

        // 7.4 c) in category IV: nothing changes against the steam boiler rules, but the permit is needed.
        GeraetAnfrage kessel;
        kessel.art = 1;
        kessel.psText = u"33"_s;
        kessel.volumenText = u"3"_s;
        kessel.besonders = u"7.4"_s;
        kessel.unterpunkt = u"c"_s;
        QTest::newRow("7.4 c) rows 22 to 24")
            << kessel
            << QStringList{
                   praefix +
                       u"7.4 Druckanlagen und Anlagenteile für die Erzeugung von "
                       u"Wasserdampf oder Heißwasser durch Wärmerückgewinnung, Unterpunkt "
                       u"c) Druckanlagen in denen Rauchgase gekühlt werden und der "
                       u"entstehende Wasserdampf oder das entstehende Heißwasser nicht "
                       u"überwiegend der Verfahrensanlage zugeführt wird (Zeilen 22 bis 24): Prüfer und Fristen wie nach den allgemeinen Regeln"_s,
                   u"Kategorie IV: die Dampfkesselanlage ist erlaubnispflichtig nach § 18 "
                   u"BetrSichV"_s};
    }
    void besonderesDruckgeraet() {
        QFETCH(GeraetAnfrage, a);
        QFETCH(QStringList, schritte);
        const Klassifizierung k = klassifiziere(a);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QStringList liste = k.st.begruendung.texte(a.sprache, true);
        QVERIFY2(liste.size() >= schritte.size(), qPrintable(liste.join(u"\n"_s)));
        QCOMPARE(liste.mid(liste.size() - schritte.size()), schritte);
    }

    // Without BetrSichV only the steps under the directive are given.
    void ohneBetrSichV() {
        CalculationState st;
        st.listenFeld[1] = 0;
        st.listenFeld[2] = 0;
        st.listenFeld[3] = 0;
        st.druckPS = 10;
        st.volumenDN = 50;
        calculationResult(st);
        QCOMPARE(
            st.begruendung.texte(0, false),
            QStringList({u"Druckbehälter, gasförmig, Fluidgruppe 1 → Diagramm 1 (DGRL Anhang II Tabelle 1)"_s,
                         u"PS·V = 500 bar·L: über 200 und höchstens 1000 → Kategorie III"_s}));
        QCOMPARE(st.begruendung.texte(0, true).size(), 5);
    }

    // The command line: the steps after the table in text, a last JSON key per item, none in CSV.
    void kommandozeile() {
        GeraetAnfrage a = anfrage(0, 0, 0, u"10"_s, u"50"_s);
        a.besonders = u"none"_s;
        a.sprache = 1;
        const Klassifizierung k = klassifiziere(a);
        QVERIFY2(k.fehler.isEmpty(), qPrintable(k.fehler.befehlszeilenText()));
        const QString text = CliAusgabe::text(k);
        QVERIFY2(
            text.contains(u"\nReasoning\n1. pressure vessel, gaseous, fluid group 1 → chart 1 (PED Annex II "
                          u"Table 1)\n2. PS·V = 500 bar·L: above 200 and at most 1000 → category III\n3. "_s),
            qPrintable(text));
        const QString json = Datensatz::json(k);
        const qsizetype plan = json.indexOf(u"\"pruefplan\":"_s);
        const qsizetype begruendung = json.indexOf(u"\"begruendung\":[\"pressure vessel, gaseous"_s);
        QVERIFY2(plan > 0 && begruendung > plan, qPrintable(json));
        QVERIFY2(json.endsWith(u"strength test: 120 months\"]}"_s), qPrintable(json));

        const QByteArray register_ = "kind,state,group,betrsichv-group,ps,volume,special\n"
                                     "vessel,gas,1,1,10,50,none\n";
        const QString jsonListe =
            RegisterAusgabe::register_(register_, RegisterAusgabe::Format::json).ausgabe;
        QVERIFY2(
            jsonListe.contains(u"\"begruendung\":[\"Druckbehälter, gasförmig, Fluidgruppe 1 → Diagramm 1"_s),
            qPrintable(jsonListe));
        const QString csv = RegisterAusgabe::register_(register_, RegisterAusgabe::Format::csv).ausgabe;
        QVERIFY(!csv.contains(u"Diagramm 1 (DGRL"_s));
        QVERIFY(!csv.contains(u"begruendung"_s));
    }

    // A new classification does not keep the steps of the one before.
    void neueRechnungLeert() {
        CalculationState st;
        st.listenFeld[1] = 0;
        st.listenFeld[2] = 0;
        st.listenFeld[3] = 0;
        st.druckPS = 10;
        st.volumenDN = 50;
        calculationResult(st);
        st.druckPS = 0.5;
        calculationResult(st);
        const QStringList liste = st.begruendung.texte(0, false);
        QCOMPARE(liste.size(), 2);
        // In German with the decimal comma.
        QCOMPARE(liste.at(1), u"PS = 0,5 bar: höchstens 0,5 → außerhalb des Anwendungsbereichs (die "
                              u"Richtlinie gilt erst über 0,5 bar)"_s);
    }
};

QTEST_GUILESS_MAIN(TestBegruendung)
#include "tst_begruendung.moc"
