#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "questionnaire/auswahl_liste.h"
#include "sizing/size_screen.h"
#include "test_support.h"
#include "ui/history_panel.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

// One step back in the questionnaire window: the button, Alt+Left and the last history line.
class TestQuestionnaireZurueckScreen : public QObject {
    Q_OBJECT

    static bool klick(TestApp& t, const QString& name) {
        auto* w = finde<QWidget>(t.top(), name);
        if (!w)
            return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        TestApp::verarbeiten();
        return true;
    }
    static QString titel(TestApp& t) {
        auto* l = finde<QLabel>(t.top(), u"titel"_s);
        return l ? l->text() : QString();
    }
    // Start, vessel, PS 10 and V 50 on the sizing screen, gaseous: question 3 on screen.
    static void bisFrage3(TestApp& t) {
        QVERIFY(klick(t, u"startButton"_s));
        QVERIFY(klick(t, u"option0"_s));
        QVERIFY(t.topAs<SizeInput>());
        QTest::keyClicks(finde<QLineEdit>(t.top(), u"druckFeld"_s), u"10"_s);
        QTest::keyClicks(finde<QLineEdit>(t.top(), u"volumenFeld"_s), u"50"_s);
        QVERIFY(klick(t, u"forwardButton"_s));
        QVERIFY(t.topAs<AuswahlListe>());
        QVERIFY(klick(t, u"option0"_s));
        QVERIFY(titel(t).startsWith(u"3  "_s));
    }

private slots:
    void theButtonAsksTheLastQuestionAgain_data() {
        QTest::addColumn<QString>("weg"); // button, key or history
        QTest::newRow("button") << u"button"_s;
        QTest::newRow("Alt+Left") << u"key"_s;
        QTest::newRow("last history line") << u"history"_s;
    }
    void theButtonAsksTheLastQuestionAgain() {
        QFETCH(QString, weg);
        TestApp t(650, 900);
        QVERIFY(klick(t, u"startButton"_s));
        // Nothing to undo on question 1.
        QVERIFY(!finde<QToolButton>(t.top(), u"zurueckButton"_s)->isEnabled());
        QVERIFY(!t.top()->findChild<QWidget*>(u"historieLetzte"_s));
        t.app->stack().pop();
        TestApp::verarbeiten();

        bisFrage3(t);
        if (QTest::currentTestFailed())
            return;
        const QStringList historieFrage2 = {t.historie.historie().at(0), t.historie.historie().at(1)};
        QCOMPARE(t.historie.historie().size(), 3);
        if (weg == u"button"_s) {
            QVERIFY(klick(t, u"zurueckButton"_s));
        } else if (weg == u"key"_s) {
            QTest::keyClick(t.top()->focusWidget() ? t.top()->focusWidget() : t.top(), Qt::Key_Left,
                            Qt::AltModifier);
            TestApp::verarbeiten();
        } else {
            QVERIFY(klick(t, u"historieLetzte"_s));
            TestApp::verarbeiten();
        }
        QVERIFY(titel(t).startsWith(u"2  "_s));
        QCOMPARE(t.historie.historie(), historieFrage2);
        QCOMPARE(t.state.listenFeld[2], 99);
        QVERIFY(t.state.item1Text[2].isEmpty());
        // The sizing values stay with the answer to question 1.
        QCOMPARE(t.state.druckPS, 10.0);

        // Once more: question 1 again, without the sizing values and their line.
        QVERIFY(klick(t, u"zurueckButton"_s));
        QVERIFY(titel(t).startsWith(u"1  "_s));
        QVERIFY(t.historie.historie().isEmpty());
        QCOMPARE(t.state.druckPS, 0.0);
        QCOMPARE(t.state.volumenDN, 0.0);
        QCOMPARE(t.state.listenFeld[1], 99);
        QVERIFY(!finde<QToolButton>(t.top(), u"zurueckButton"_s)->isEnabled());
    }

    // The control in both languages, and in the narrowest window its text is not cut.
    void theButtonInBothLanguages_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("text");
        QTest::newRow("German, 350") << 0 << 350 << u"Vorherige Frage"_s;
        QTest::newRow("English, 350") << 1 << 350 << u"Previous question"_s;
        QTest::newRow("German, 1200") << 0 << 1200 << u"Vorherige Frage"_s;
    }
    void theButtonInBothLanguages() {
        QFETCH(int, sprache);
        QFETCH(int, breite);
        QFETCH(QString, text);
        TestApp t(breite, 900);
        t.state.sprache = sprache;
        QVERIFY(klick(t, u"startButton"_s));
        auto* knopf = finde<QToolButton>(t.top(), u"zurueckButton"_s);
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), text);
        QVERIFY(knopf->width() >= knopf->sizeHint().width());
    }
};

QTEST_MAIN(TestQuestionnaireZurueckScreen)
#include "tst_fragebogen_zurueck.moc"
