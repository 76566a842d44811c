/*
 * Drives the start screen of the program through simulated mouse clicks and checks what the user
 * sees against the shared state behind it. Each test builds its own TestApp, so language, switch
 * position and window size never carry over from one test to the next. Widgets are looked up by
 * object name, clicked, and the pending events are processed before anything is compared. The
 * checks then read label texts and widget properties on one side and the fields of t.state on the
 * other, because both have to change together.
 */
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "app/start_screen.h"
#include "questionnaire/auswahl_liste.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

class TestStartScreen : public QObject {
    Q_OBJECT

    static QString text(QObject* wurzel, const QString& name) {
        // A label that is not found yields an empty string instead of a crash, so a comparison
        // with a non-empty expected text fails and shows the difference.
        auto* label = finde<QLabel>(wurzel, name);
        return label ? label->text() : QString();
    }
    static void klick(QObject* wurzel, const QString& name) {
        auto* knopf = finde<QToolButton>(wurzel, name);
        // QVERIFY returns from klick only, not from the test that called it; the failure is still
        // recorded for the running test.
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton);
        // The click only has its full effect once the queued events have run, so callers may
        // compare state and texts right after klick returns.
        TestApp::verarbeiten();
    }

private slots:
    void germanAtStart() {
        TestApp t;
        auto* start = t.topAs<StartScreen>();
        QVERIFY(start);
        QCOMPARE(t.app->windowTitle(), u"Kesvano"_s);
        QCOMPARE(text(start, u"titel"_s), u"Kesvano"_s);
        QCOMPARE(text(start, u"kopfText"_s), u"Druckgeräterichtlinie und Betriebssicherheitsverordnung"_s);
        QCOMPARE(t.state.flagDeutsch, u"image/flagDable.png"_s);
        QCOMPARE(t.state.flagEnglisch, u"image/flagUKunable.png"_s);
        // The button carries its picture path in the dynamic property "bild", which has to agree
        // with the path held in t.state.
        QCOMPARE(finde<QToolButton>(start, u"deutschButton"_s)->property("bild").toString(),
                 u"image/flagDable.png"_s);
        QCOMPARE(finde<QToolButton>(start, u"betrSichVSchalter"_s)->property("codePoint").toUInt(), 0xe837u);
        QCOMPARE(text(start, u"betrSichVText"_s), u"BetrSichV einschließen"_s);
        QCOMPARE(text(start, u"version"_s), u"Version 2.2.2"_s);
        QCOMPARE(text(start, u"autor"_s), u"Autor: Kesvano-Team"_s);
        QVERIFY(text(start, u"info7"_s).startsWith(u"In Europa unterliegt"_s));
        QVERIFY(text(start, u"info7"_s).endsWith(u"Betriebssicherheitsverordnung geregelt. "_s));
    }

    void englishAndBack() {
        TestApp t;
        klick(t.top(), u"englishButton"_s);
        auto* start = t.topAs<StartScreen>();
        QCOMPARE(t.state.sprache, 1);
        QCOMPARE(text(start, u"titel"_s), u"Kesvano"_s);
        QCOMPARE(text(start, u"kopfText"_s),
                 u"Pressure Equipment Directive and Betriebssicherheitsverordnung"_s);
        // Both sides would also be equal if both labels were missing and gave empty strings; the
        // next check excludes that by asking for a text in info4.
        QCOMPARE(text(start, u"info5"_s), text(start, u"info4"_s));
        QVERIFY(text(start, u"info4"_s).startsWith(u"The contents of the regulations"_s));
        QCOMPARE(text(start, u"info6"_s), u"Check rules"_s);
        QCOMPARE(text(start, u"betrSichVText"_s), u"Include BetrSichV"_s);
        QCOMPARE(t.state.flagDeutsch, u"image/flagDunable.png"_s);
        QCOMPARE(t.state.flagEnglisch, u"image/flagUKable.png"_s);
        QCOMPARE(finde<QToolButton>(start, u"englishButton"_s)->property("bild").toString(),
                 u"image/flagUKable.png"_s);
        // The footer keeps its German texts.
        QCOMPARE(finde<QToolButton>(start, u"datenschutzButton"_s)->text(), u"Datenschutz"_s);

        // The texts are kept before English is clicked a second time: choosing the language
        // already in use must change neither the texts, nor the flags, nor the language number.
        const QStringList englisch = start->texte();
        klick(t.top(), u"englishButton"_s);
        QCOMPARE(t.state.sprache, 1);
        QCOMPARE(start->texte(), englisch);
        QCOMPARE(t.state.flagEnglisch, u"image/flagUKable.png"_s);

        klick(t.top(), u"deutschButton"_s);
        QCOMPARE(t.state.sprache, 0);
        QCOMPARE(text(start, u"info6"_s), u"Prüfregularien:"_s);
        QCOMPARE(t.state.flagDeutsch, u"image/flagDable.png"_s);
        QCOMPARE(t.state.flagEnglisch, u"image/flagUKunable.png"_s);
    }

    void switchTogglesAndRestores() {
        TestApp t;
        klick(t.top(), u"betrSichVSchalter"_s);
        QVERIFY(!t.state.mitBetrSichV);
        QCOMPARE(t.state.iconBetrsichv[0], CalculationState::iconRadioUnchecked);
        // The switch shows its position as an icon code point: 0xe837 while BetrSichV is included,
        // as at the start, and 0xe836 after it is switched off.
        QCOMPARE(finde<QToolButton>(t.top(), u"betrSichVSchalter"_s)->property("codePoint").toUInt(),
                 0xe836u);
        klick(t.top(), u"betrSichVSchalter"_s);
        QVERIFY(t.state.mitBetrSichV);
        QCOMPARE(t.state.iconBetrsichv[0], CalculationState::iconRadioChecked);
    }

    void contentWidthAndScaledSizes_data() {
        QTest::addColumn<int>("fenster");
        QTest::addColumn<double>("spalte");
        QTest::addColumn<double>("faktor");
        // Each row gives window width, expected column width and font factor. At 1200 the column
        // stops at 800 and the factor is 1.3; at 650 and 350 the column is as wide as the window,
        // with factors 1.0 and 0.7.
        QTest::newRow("1200") << 1200 << 800.0 << 1.3;
        QTest::newRow("650") << 650 << 650.0 << 1.0;
        QTest::newRow("350") << 350 << 350.0 << 0.7;
    }
    void contentWidthAndScaledSizes() {
        QFETCH(int, fenster);
        QFETCH(double, spalte);
        QFETCH(double, faktor);
        TestApp t(fenster, 900);
        auto* start = t.topAs<StartScreen>();
        QCOMPARE(start->inhaltsBreiteGebaut(), spalte);
        // The column may be narrower than its limit, so its real width is only bounded here, while
        // its maximum and the footer's width must match the rounded figure exactly.
        QVERIFY(finde<QWidget>(start, u"inhaltsSpalte"_s)->width() <= qRound(spalte));
        QCOMPARE(finde<QWidget>(start, u"inhaltsSpalte"_s)->maximumWidth(), qRound(spalte));
        QCOMPARE(finde<QWidget>(start, u"fuss"_s)->width(), qRound(spalte));
        // With the factor 1.3 of the widest window, size 12 becomes 15.6; the sizes stay
        // fractional and are not rounded to whole pixels.
        QCOMPARE(t.state.fontSize12, 12 * faktor);
        QCOMPARE(t.state.fontSize16, 16 * faktor);
        QCOMPARE(t.state.fontSize30, 30 * faktor);
    }

    void startButtonOpensQuestionnaire() {
        TestApp t;
        // klick searches for a QToolButton, but this button is looked up as a Ui::Flaeche, so the
        // click and the event processing are written out here.
        auto* knopf = finde<Ui::Flaeche>(t.top(), u"startButton"_s);
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton);
        TestApp::verarbeiten();
        QVERIFY(t.topAs<AuswahlListe>());
        // A depth of 2 shows that the questionnaire was put on top of the start screen rather than
        // in its place.
        QCOMPARE(t.app->stack().depth(), 2);
    }

    // Qt's own texts (file dialogs, message box buttons) follow the chosen language.
    void qtTexteInDerGewaehltenSprache() {
        TestApp t;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "File &name:"), u"Datei&name:"_s);
        klick(t.top(), u"englishButton"_s);
        // translate returns the source text when no translator knows it, so getting "Cancel" back
        // shows that the German texts no longer apply.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Cancel"_s);
        klick(t.top(), u"deutschButton"_s);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), u"Abbrechen"_s);
    }

    // The privacy link shows the statement in the program, in the chosen language, and opens no
    // address; its back button returns to the start screen.
    void privacyStatementInTheProgram_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<QString>("erster");
        QTest::newRow("German") << qint64(0) << u"Datenschutz"_s
                                << u"Kesvano erhebt keine Daten und sendet nichts."_s;
        QTest::newRow("English") << qint64(1) << u"Privacy"_s
                                 << u"Kesvano collects no data and sends nothing."_s;
    }
    void privacyStatementInTheProgram() {
        QFETCH(qint64, sprache);
        QFETCH(QString, titel);
        QFETCH(QString, erster);
        TestApp t;
        // The program starts in German, so only the English row needs a click before the privacy
        // page is opened.
        if (sprache != 0)
            klick(t.top(), u"englishButton"_s);
        klick(t.top(), u"datenschutzButton"_s);
        QWidget* seite = t.top();
        QCOMPARE(seite->objectName(), u"DatenschutzScreen"_s);
        QCOMPARE(finde<QLabel>(seite, u"titel"_s)->text(), titel);
        QCOMPARE(finde<QLabel>(seite, u"absatz0"_s)->text(), erster);
        QVERIFY(t.desktop.urls.isEmpty());
        klick(seite, u"zurueckButton"_s);
        QVERIFY(t.topAs<StartScreen>());
    }
};

QTEST_MAIN(TestStartScreen)
#include "tst_start_screen.moc"
