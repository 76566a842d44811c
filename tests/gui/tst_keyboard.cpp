// The window works without a mouse: Tab reaches every control in reading order, Space and Enter
// press the focused control, Enter in the number and file-name fields goes forward, Escape closes
// a screen opened on top the way its back control does.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "app/start_screen.h"
#include "chart/diagramm.h"
#include "chart/page_module.h"
#include "questionnaire/auswahl_liste.h"
#include "questionnaire/help_screen.h"
#include "results/pdfdatei.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

QWidget* fokus() {
    return QApplication::focusWidget();
}

QString fokusName() {
    QWidget* w = fokus();
    return w ? w->objectName() : u"(none)"_s;
}

// One key to the focused control, as the keyboard sends it.
void taste(Qt::Key key, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QWidget* ziel = fokus();
    QVERIFY2(ziel, "nothing has the keyboard focus");
    QTest::keyClick(ziel, key, mod);
    for (int i = 0; i < 3; ++i)
        TestApp::verarbeiten();
}

void tippen(const QString& text) {
    QWidget* ziel = fokus();
    QVERIFY2(ziel, "nothing has the keyboard focus");
    QTest::keyClicks(ziel, text);
    TestApp::verarbeiten();
}

// Tab until the named control has the focus; fails after a full round.
void tabBis(const QString& name) {
    for (int i = 0; i < 40 && fokusName() != name; ++i)
        taste(Qt::Key_Tab);
    QCOMPARE(fokusName(), name);
}

void aktivieren(TestApp& t) {
    t.app->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(t.app.get()));
    TestApp::verarbeiten();
}

// The controls in the order Tab visits them, once round, from the focused one.
QList<QWidget*> tabRunde() {
    QList<QWidget*> runde;
    for (int i = 0; i < 60; ++i) {
        QWidget* w = fokus();
        if (!w || runde.contains(w))
            break;
        runde.append(w);
        QTest::keyClick(w, Qt::Key_Tab);
        TestApp::verarbeiten();
    }
    return runde;
}

// a comes before b when reading: a lies above b, or beside it on the left.
bool liestSichVor(QWidget* a, QWidget* b, QWidget* bezug) {
    const QRect ra(a->mapTo(bezug, QPoint(0, 0)), a->size());
    const QRect rb(b->mapTo(bezug, QPoint(0, 0)), b->size());
    if (ra.bottom() < rb.top())
        return true;
    if (rb.bottom() < ra.top())
        return false;
    return ra.left() < rb.left();
}

void leseReihenfolge(TestApp& t, const QString& wo) {
    const QList<QWidget*> runde = tabRunde();
    QVERIFY2(runde.size() >= 2, qPrintable(wo));
    // The round starts anywhere: begin with the control that reads first.
    qsizetype anfang = 0;
    for (qsizetype i = 1; i < runde.size(); ++i)
        if (liestSichVor(runde[i], runde[anfang], t.top()))
            anfang = i;
    for (qsizetype k = 0; k + 1 < runde.size(); ++k) {
        QWidget* a = runde[(anfang + k) % runde.size()];
        QWidget* b = runde[(anfang + k + 1) % runde.size()];
        QVERIFY2(t.top()->isAncestorOf(a), qPrintable(wo + u": Tab left the screen at "_s + a->objectName()));
        QVERIFY2(liestSichVor(a, b, t.top()),
                 qPrintable(wo + u": "_s + b->objectName() + u" comes after "_s + a->objectName()));
    }
}

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Enter with a field still empty keeps the sizing screen and takes the focus to the first field
    // that needs a value, so what is typed next goes there and the value entered stays.
    void enterFuehrtZumFehlendenFeld() {
        TestApp t(1000, 900);
        aktivieren(t);
        taste(Qt::Key_Return);
        taste(Qt::Key_Space); // Druckbehälter
        QVERIFY(t.topAs<SizeInput>());
        QCOMPARE(fokusName(), u"druckFeld"_s);
        tippen(u"10"_s);
        taste(Qt::Key_Return); // V is still empty
        QVERIFY(t.topAs<SizeInput>());
        QCOMPARE(fokusName(), u"volumenFeld"_s);
        tippen(u"50"_s);
        QCOMPARE(finde<QLineEdit>(t.top(), u"druckFeld"_s)->text(), u"10"_s);
        QCOMPARE(finde<QLineEdit>(t.top(), u"volumenFeld"_s)->text(), u"50"_s);

        // Both empty: PS first, even from the V field.
        finde<QLineEdit>(t.top(), u"druckFeld"_s)->clear();
        finde<QLineEdit>(t.top(), u"volumenFeld"_s)->clear();
        finde<QLineEdit>(t.top(), u"volumenFeld"_s)->setFocus();
        TestApp::verarbeiten();
        taste(Qt::Key_Return);
        QCOMPARE(fokusName(), u"druckFeld"_s);
        tippen(u"10"_s);
        taste(Qt::Key_Return);
        QCOMPARE(fokusName(), u"volumenFeld"_s);
        tippen(u"50"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.state.druckPS, 10.0);
        QCOMPARE(t.state.volumenDN, 50.0);
    }

    // The whole road with key events only: start, questions, sizing, special equipment, result,
    // chart and back.
    void overviewRoadWithKeysOnly() {
        TestApp t(1000, 900);
        aktivieren(t);
        QCOMPARE(fokusName(), u"startButton"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(fokusName(), u"option0"_s);
        taste(Qt::Key_Space); // Druckbehälter
        QVERIFY(t.topAs<SizeInput>());
        QCOMPARE(fokusName(), u"druckFeld"_s);
        tippen(u"10"_s);
        taste(Qt::Key_Tab);
        QCOMPARE(fokusName(), u"volumenFeld"_s);
        tippen(u"50"_s);
        taste(Qt::Key_Return); // Enter in a field is the forward arrow
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.state.druckPS, 10.0);
        QCOMPARE(t.state.volumenDN, 50.0);
        QCOMPARE(fokusName(), u"option0"_s);
        taste(Qt::Key_Return); // gasförmig
        taste(Qt::Key_Enter);  // fluid group 1 (keypad Enter)
        taste(Qt::Key_Return); // BetrSichV fluid group 1
        QVERIFY(t.topAs<BesonderesDruckgeraetScreen>());
        QCOMPARE(t.state.kategorie, 3);
        QCOMPARE(fokusName(), u"zeile0"_s);
        taste(Qt::Key_Return); // no special pressure equipment
        QVERIFY(t.topAs<ResultScreen>());
        tabBis(u"diagrammButton"_s);
        taste(Qt::Key_Space);
        QVERIFY(t.topAs<DiagrammWidget>());
        QCOMPARE(t.topAs<DiagrammWidget>()->eigenschaften().tableNumber, 1);
        taste(Qt::Key_Escape);
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(fokusName(), u"diagrammButton"_s);
        QCOMPARE(t.desktop.beendetMit, -1);
    }

    // Escape closes a screen opened on top like its back control; the questionnaire and the
    // result screen stay, since their close control ends the program.
    void escapeClosesScreensOnTop() {
        TestApp t(1000, 900);
        aktivieren(t);
        taste(Qt::Key_Return);
        taste(Qt::Key_Escape);
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.desktop.beendetMit, -1);

        tabBis(u"hilfe1"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<HelpScreen>());
        taste(Qt::Key_Escape);
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(fokusName(), u"hilfe1"_s);
        QCOMPARE(t.state.listenFeld[1], 99); // nothing recorded

        t.app->stack().push(new ResultScreen(t.app->context()));
        TestApp::verarbeiten();
        const int tiefe = t.app->stack().depth();
        tabBis(u"moduleButton"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<PageModule>());
        taste(Qt::Key_Escape);
        QVERIFY(t.topAs<ResultScreen>());
        taste(Qt::Key_Escape);
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.app->stack().depth(), tiefe);
        QCOMPARE(t.desktop.beendetMit, -1);
    }

    // The report dialog: Enter in the project field moves on, Enter in the file-name field is the
    // forward arrow; Escape leaves it without storing anything.
    void reportDialogWithKeys() {
        TestApp t(1000, 900);
        aktivieren(t);
        t.app->stack().push(new ResultScreen(t.app->context()));
        TestApp::verarbeiten();
        tabBis(u"headerPdfButton"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<PDFDatei>());
        QCOMPARE(fokusName(), u"projektFeld"_s);
        tippen(u"Anlage 7"_s);
        taste(Qt::Key_Return);
        QCOMPARE(fokusName(), u"dateiFeld"_s);
        taste(Qt::Key_Return); // no file name: the message, the dialog stays
        QVERIFY(t.topAs<PDFDatei>());
        QVERIFY(t.top()->findChild<QLabel*>(u"fehlerText"_s));
        QCOMPARE(fokusName(), u"dateiFeld"_s);
        tippen(u"bericht"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.dateiName, u"bericht.pdf"_s);
        QCOMPARE(t.state.projektName, u"Anlage 7"_s);

        tabBis(u"headerPdfButton"_s);
        taste(Qt::Key_Return);
        tippen(u"anders"_s);
        taste(Qt::Key_Escape);
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.projektName, u"Anlage 7"_s);
    }

    // Tab visits the controls of each screen in reading order and stays on the screen.
    void tabFollowsReadingOrder() {
        TestApp t(1000, 900);
        aktivieren(t);
        leseReihenfolge(t, u"start"_s);
        tabBis(u"startButton"_s);
        taste(Qt::Key_Return);
        leseReihenfolge(t, u"question 1"_s);
        tabBis(u"option0"_s);
        taste(Qt::Key_Return);
        leseReihenfolge(t, u"sizing"_s);
        tabBis(u"druckFeld"_s);
        tippen(u"10"_s);
        taste(Qt::Key_Tab);
        tippen(u"50"_s);
        taste(Qt::Key_Return);
        tabBis(u"option0"_s);
        taste(Qt::Key_Return);
        tabBis(u"option0"_s);
        taste(Qt::Key_Return);
        tabBis(u"option0"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<BesonderesDruckgeraetScreen>());
        leseReihenfolge(t, u"special equipment"_s);
        tabBis(u"zeile0"_s);
        taste(Qt::Key_Return);
        QVERIFY(t.topAs<ResultScreen>());
        leseReihenfolge(t, u"result"_s);
        for (const QString& eintrag :
             {u"diagrammButton"_s, u"moduleButton"_s, u"begruendungButton"_s, u"headerPdfButton"_s}) {
            tabBis(eintrag);
            taste(Qt::Key_Return);
            leseReihenfolge(t, eintrag);
            taste(Qt::Key_Escape);
            QVERIFY(t.topAs<ResultScreen>());
        }
    }

    // Every control that takes the focus shows it: the focused control looks different.
    void focusIsVisible_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("flag button") << u"englishButton"_s;
        QTest::newRow("BetrSichV switch") << u"betrSichVSchalter"_s;
        QTest::newRow("start button") << u"startButton"_s;
        QTest::newRow("privacy link") << u"datenschutzButton"_s;
    }
    void focusIsVisible() {
        QFETCH(QString, name);
        TestApp t(1000, 900);
        aktivieren(t);
        QWidget* w = t.top()->findChild<QWidget*>(name);
        QVERIFY(w);
        tabBis(u"startButton"_s == name ? u"englishButton"_s : u"startButton"_s);
        const QImage ohne = w->grab().toImage();
        tabBis(name);
        const QImage mit = w->grab().toImage();
        QVERIFY2(ohne != mit, "the focused control looks the same as without focus");
    }

    // Option cards, icon buttons, menu entries and special-equipment rows mark the focus too.
    void focusMarksOnEveryKindOfControl() {
        TestApp t(1000, 900);
        aktivieren(t);
        taste(Qt::Key_Return);
        auto markiert = [&](const QString& name) {
            QWidget* w = t.top()->findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable(name));
            const QImage ohne = w->grab().toImage();
            tabBis(name);
            QVERIFY2(w->grab().toImage() != ohne, qPrintable(name));
        };
        markiert(u"option1"_s);
        markiert(u"hilfe1"_s);
        markiert(u"neuStartButton"_s);
        t.state.tabelleBetrSichV = 3;
        t.app->stack().push(new BesonderesDruckgeraetScreen(t.app->context()));
        TestApp::verarbeiten();
        markiert(u"zeile1"_s);
        t.app->stack().push(new ResultScreen(t.app->context()));
        TestApp::verarbeiten();
        markiert(u"moduleButton"_s);
        markiert(u"ergebnisTabelle"_s);
        markiert(u"closeButton"_s);
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
