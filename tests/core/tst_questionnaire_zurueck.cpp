#include <QTest>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "questionnaire/questionnaire_flow.h"
#include "sizing/sizing_flow.h"

using namespace Qt::StringLiterals;

namespace {

// One calculation driven as the questionnaire and sizing screens drive it.
struct Lauf {
    explicit Lauf(bool mitBetrSichV = true, int sprache = 0) {
        st.mitBetrSichV = mitBetrSichV;
        st.sprache = sprache;
        flow.aufbauen(800, 1000);
    }
    void antworte(int i) {
        flow.selectNew(i);
        flow.aufbauen(800, 1000);
    }
    // The forward button of the sizing screen.
    void groesse(const QString& ps, const QString& v, const QString& pb = QString()) {
        SizingFlow::vorwaerts(st, historie, ps, v, pb);
        flow.aufbauen(800, 1000);
    }
    bool zurueck() {
        const bool ok = flow.zurueck();
        flow.aufbauen(800, 1000);
        return ok;
    }

    CalculationState st;
    ListProvider historie;
    QuestionnaireFlow flow{st, historie};
};

QString zahlen(const QList<qint64>& l) {
    QStringList t;
    for (qint64 z : l)
        t.append(QString::number(z));
    return t.join(u',');
}

// Everything an answer can change, one line per field, so that a difference names its field.
QStringList zustand(const Lauf& l) {
    const CalculationState& s = l.st;
    const QuestionnaireFlow& f = l.flow;
    return {
        u"listenFeld "_s + zahlen(s.listenFeld),
        u"item1Text "_s + s.item1Text.join(u'|'),
        u"item2Text "_s + s.item2Text.join(u'|'),
        u"druckPS "_s + QString::number(s.druckPS),
        u"druckPB "_s + QString::number(s.druckPB),
        u"volumenDN "_s + QString::number(s.volumenDN),
        u"kategorie "_s + QString::number(s.kategorie),
        u"diagrammNr "_s + QString::number(s.diagrammNr),
        u"tabelleBetrSichV "_s + QString::number(s.tabelleBetrSichV),
        u"pruefer "_s + zahlen({s.prueferAnlage, s.prueferDruckgeraet, s.prueferAnlageWiederkehrend}),
        u"fristen "_s + zahlen({s.fristWap, s.fristWaep, s.fristWip, s.fristWfp}),
        u"bemerkungen "_s +
            QStringList{s.bemerkungWap, s.bemerkungWaep, s.bemerkungWip, s.bemerkungWfp}.join(u'|'),
        u"datanote1 "_s + s.datanote1.join(u'|'),
        u"besonders "_s + QStringList{s.besondersNr, s.besondersName, s.besondersUnterpunkt}.join(u'|'),
        u"hinweisHoeherstufung "_s + s.hinweisHoeherstufung,
        u"begruendung "_s + s.begruendung.texte(0, true).join(u'|'),
        u"historie "_s + l.historie.historie().join(u'|'),
        u"aktuelleListe "_s + QString::number(f.aktuelleListe),
        u"neueListe "_s + QString::number(f.neueListe),
        u"_auswahl "_s + QString::number(f._auswahl),
        u"anzahlListen "_s + QString::number(f.anzahlListen),
        u"titel "_s + f.titelZeile(),
        u"optionen "_s + f.auswahlTexte.join(u'|') + u" / "_s + f.kurzTexte.join(u'|'),
    };
}

} // namespace

class TestQuestionnaireZurueck : public QObject {
    Q_OBJECT
private slots:
    // For every question: the answers that lead to it (a sizing step as "PS;V"), then the answer that
    // is undone. After the answer and one step back the state is the state before the answer.
    void backUndoesTheLastAnswerExactly_data() {
        QTest::addColumn<QStringList>("weg");
        QTest::addColumn<int>("antwort");
        QTest::addColumn<bool>("mitBetrSichV");
        QTest::addColumn<int>("frage");
        // Question 1 with the sizing screen that its answer opens: both are undone together.
        QTest::newRow("question 1, vessel, with sizing") << QStringList{} << 0 << true << 1;
        QTest::newRow("question 1, piping, with sizing") << QStringList{} << 2 << true << 1;
        // Table 5: the sizing screen classifies the equipment at risk of overheating itself.
        QTest::newRow("question 1, overheating, classified") << QStringList{} << 1 << true << 1;
        QTest::newRow("question 2") << QStringList{u"0"_s, u"10;50"_s} << 0 << true << 2;
        QTest::newRow("question 3, BetrSichV question follows")
            << QStringList{u"0"_s, u"10;50"_s, u"0"_s} << 0 << true << 3;
        // Without BetrSichV the answer to question 3 runs the classification.
        QTest::newRow("question 3, classification follows")
            << QStringList{u"0"_s, u"10;50"_s, u"0"_s} << 0 << false << 3;
        QTest::newRow("question 4, classification")
            << QStringList{u"0"_s, u"10;50"_s, u"0"_s, u"0"_s} << 0 << true << 4;
        QTest::newRow("question 5") << QStringList{u"2"_s, u"20;200"_s, u"0"_s, u"1"_s} << 0 << true << 5;
        QTest::newRow("question 6") << QStringList{u"2"_s, u"20;200"_s, u"1"_s, u"0"_s} << 1 << true << 6;
        // The raising questions: Table 7 cat. II (question 8), Table 6 cat. I (9), Table 1 cat. I (11).
        QTest::newRow("question 8, raise")
            << QStringList{u"2"_s, u"20;200"_s, u"0"_s, u"1"_s, u"0"_s} << 1 << true << 8;
        QTest::newRow("question 8, no raise")
            << QStringList{u"2"_s, u"20;200"_s, u"0"_s, u"1"_s, u"0"_s} << 0 << true << 8;
        QTest::newRow("question 9, raise")
            << QStringList{u"2"_s, u"10;26"_s, u"0"_s, u"0"_s, u"0"_s} << 1 << true << 9;
        QTest::newRow("question 11, raise")
            << QStringList{u"0"_s, u"10;4"_s, u"0"_s, u"0"_s, u"0"_s} << 1 << true << 11;
        QTest::newRow("question 11, no raise")
            << QStringList{u"0"_s, u"10;4"_s, u"0"_s, u"0"_s, u"0"_s} << 0 << true << 11;
        // Back on question 1 after the result of overheating equipment: question number 0.
        QTest::newRow("question 0") << QStringList{u"1"_s, u"10;50"_s} << 0 << true << 0;
    }
    void backUndoesTheLastAnswerExactly() {
        QFETCH(QStringList, weg);
        QFETCH(int, antwort);
        QFETCH(bool, mitBetrSichV);
        QFETCH(int, frage);
        Lauf l(mitBetrSichV);
        for (const QString& schritt : std::as_const(weg)) {
            if (schritt.contains(u';'))
                l.groesse(schritt.section(u';', 0, 0), schritt.section(u';', 1, 1));
            else
                l.antworte(schritt.toInt());
        }
        QCOMPARE(l.flow.aktuelleListe, frage);
        const QStringList vorher = zustand(l);
        const bool frage1 = l.flow.aktuelleListe == 1 && l.st.listenFeld[7] != 1;
        l.antworte(antwort);
        if (frage1)
            l.groesse(u"10"_s, u"50"_s, u"8"_s);
        QVERIFY(zustand(l) != vorher);
        QVERIFY(l.flow.kannZurueck());
        QVERIFY(l.zurueck());
        QCOMPARE(zustand(l), vorher);
    }

    // Step by step back to the start: each step restores the state before its answer, and at the
    // start nothing is left to undo.
    void backThroughEveryAnswer() {
        Lauf l;
        QList<QStringList> zustaende{zustand(l)};
        l.antworte(0);
        l.groesse(u"10"_s, u"4"_s);
        zustaende.append(zustand(l));
        for (int i = 0; i < 4; ++i) { // gaseous, group 1, BetrSichV group 1, unstable gas: result
            l.antworte(i == 3 ? 1 : 0);
            zustaende.append(zustand(l));
        }
        QCOMPARE(l.st.kategorie, 3);
        QCOMPARE(l.flow.aktuelleListe, 1);
        zustaende.removeLast();
        while (!zustaende.isEmpty()) {
            QVERIFY(l.zurueck());
            QCOMPARE(zustand(l), zustaende.takeLast());
        }
        QVERIFY(!l.flow.kannZurueck());
        QVERIFY(!l.zurueck());
        QCOMPARE(l.flow.aktuelleListe, 1);
        QVERIFY(l.historie.historie().isEmpty());
    }

    // A step back keeps what no answer sets; a refused index is no answer to undo.
    void backKeepsSettingsAndHeader() {
        Lauf l;
        QVERIFY(!l.flow.kannZurueck());
        l.antworte(7);
        QVERIFY(!l.flow.kannZurueck());
        l.antworte(0);
        l.groesse(u"10"_s, u"50"_s);
        l.st.projektName = u"Anlage Nord"_s;
        l.st.headerDatenGesetzt = true;
        l.st.sprache = 1;
        l.flow.aufbauen(500, 700);
        QVERIFY(l.zurueck());
        QCOMPARE(l.st.projektName, u"Anlage Nord"_s);
        QVERIFY(l.st.headerDatenGesetzt);
        QCOMPARE(l.st.sprache, 1);
        QCOMPARE(l.st.inhaltsBreite, 500.0);
        // Question 1 asked again in the language now chosen.
        QCOMPARE(l.flow.auswahlTexte.value(0), u"pressure vessel"_s);
        QCOMPARE(l.st.listenFeld[1], 99);
        QCOMPARE(l.st.druckPS, 0.0);
    }

    // A new calculation starts with nothing to undo.
    void newCalculationForgetsTheSteps() {
        Lauf l;
        l.antworte(0);
        l.groesse(u"10"_s, u"50"_s);
        QVERIFY(l.flow.kannZurueck());
        l.flow.neueKalkulationAnfordern();
        l.flow.aufbauen(800, 1000);
        QVERIFY(!l.flow.kannZurueck());
    }
};

QTEST_GUILESS_MAIN(TestQuestionnaireZurueck)
#include "tst_questionnaire_zurueck.moc"
