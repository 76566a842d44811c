#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/list_provider.h"
#include "questionnaire/auswahl_liste.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/besonderesDruckgeraet_screen.h"
#include "test_support.h"
#include "ui/history_panel.h"

using namespace Qt::StringLiterals;

class TestSizeScreen : public QObject {
    Q_OBJECT

    // The questionnaire with the sizing screen opened on top, for the equipment kind given.
    static SizeInput* oeffnen(TestApp& t, qint64 art) {
        t.state.listenFeld[1] = art;
        AppContext& ctx = t.app->context();
        t.app->stack().push(new AuswahlListe(ctx));
        t.app->stack().push(new SizeInput(ctx));
        TestApp::verarbeiten();
        return t.topAs<SizeInput>();
    }
    static QLineEdit* feld(TestApp& t, const QString& name) { return finde<QLineEdit>(t.top(), name); }
    static void tippen(TestApp& t, const QString& name, const QString& text) {
        QLineEdit* f = feld(t, name);
        QVERIFY(f);
        f->setFocus();
        QTest::keyClicks(f, text);
    }
    static bool amber(TestApp& t, const QString& name) { return feld(t, name)->property("invalid").toBool(); }
    static void klick(TestApp& t, const QString& name) {
        auto* knopf = finde<QToolButton>(t.top(), name);
        QVERIFY(knopf);
        QTest::mouseClick(knopf, Qt::LeftButton);
        TestApp::verarbeiten();
    }
    static QString text(QObject* wurzel, const QString& name) {
        auto* label = finde<QLabel>(wurzel, name);
        return label ? label->text() : QString();
    }

private slots:
    void textsPerKind_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QStringList>("texte");
        QTest::newRow("vessel") << qint64(0) << qint64(0) << QStringList{u"Dimensionierung"_s,
                                                                         u"zulässiger Druck PS"_s,
                                                                         u"bar"_s,
                                                                         u"Volumen V"_s,
                                                                         u"Liter"_s,
                                                                         u"Historie:"_s};
        QTest::newRow("piping en") << qint64(2) << qint64(1)
                                   << QStringList{u"Sizing"_s, u"max. allowable pressure PS"_s,
                                                  u"bar"_s,    u"diameter"_s,
                                                  u"mm"_s,     u"History:"_s};
    }
    void textsPerKind() {
        QFETCH(qint64, art);
        QFETCH(qint64, sprache);
        QFETCH(QStringList, texte);
        TestApp t;
        t.state.sprache = sprache;
        SizeInput* s = oeffnen(t, art);
        QVERIFY(s);
        QCOMPARE(QStringList({text(s, u"titel"_s), text(s, u"druckLabel"_s), text(s, u"druckEinheit"_s),
                              text(s, u"volumenLabel"_s), text(s, u"volumenEinheit"_s),
                              text(s, u"historieKopf"_s)}),
                 texte);
        for (const QString& name : {u"druckFeld"_s, u"volumenFeld"_s}) {
            QLineEdit* f = feld(t, name);
            QVERIFY(f->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
            QCOMPARE(f->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
            QVERIFY(f->text().isEmpty());
            QVERIFY(!amber(t, name));
        }
    }

    void typedInputIsFiltered_data() {
        QTest::addColumn<QString>("getippt");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("markiert");
        QTest::newRow("comma") << u"12,5"_s << u"12.5"_s << false;
        QTest::newRow("third decimal") << u"3.14159"_s << u"3.14"_s << false;
        QTest::newRow("letter dropped at once") << u"1a2"_s << u"12"_s << false;
        QTest::newRow("sign dropped") << u"-7"_s << u"7"_s << false;
        QTest::newRow("second point dropped") << u"1.2.3"_s << u"1.23"_s << false;
        QTest::newRow("zero") << u"0"_s << u"0"_s << true;
        QTest::newRow("zero point") << u"0."_s << u"0."_s << true;
        QTest::newRow("double zero") << u"00"_s << u"00"_s << true;
        QTest::newRow("point") << u"."_s << u"."_s << true;
        QTest::newRow("zero then value") << u"0.5"_s << u"0.5"_s << false;
    }
    void typedInputIsFiltered() {
        QFETCH(QString, getippt);
        QFETCH(QString, feld);
        QFETCH(bool, markiert);
        TestApp t;
        SizeInput* s = oeffnen(t, 0);
        tippen(t, u"druckFeld"_s, getippt);
        QCOMPARE(this->feld(t, u"druckFeld"_s)->text(), feld);
        QCOMPARE(amber(t, u"druckFeld"_s), markiert);
        QCOMPARE(s->markierungDruck(), markiert);
        QCOMPARE(s->druckWert(), feld.toDouble());
        QVERIFY(!amber(t, u"volumenFeld"_s));
        // Typing marks only; nothing reaches the calculation before the forward button.
        QCOMPARE(t.state.druckPS, 0.0);
    }

    // A pasted text that the filter would change is refused whole: the field keeps the value it had
    // and says why under it; one the filter keeps goes in (a comma read as the point, blanks around
    // it dropped). The next edit takes the message away.
    void pastedTextIsTakenWholeOrNotAtAll_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<QString>("eingefuegt");
        QTest::addColumn<QString>("feld");
        QTest::addColumn<bool>("abgelehnt");
        QTest::newRow("1e400 in PS") << qint64(0) << u"1e400"_s << u"7"_s << true;
        QTest::newRow("1e4 in PS") << qint64(0) << u"1e4"_s << u"7"_s << true;
        QTest::newRow("-5 in DN") << qint64(2) << u"-5"_s << u"7"_s << true;
        QTest::newRow("a5") << qint64(0) << u"a5"_s << u"7"_s << true;
        QTest::newRow("1.2.3") << qint64(0) << u"1.2.3"_s << u"7"_s << true;
        QTest::newRow("third decimal") << qint64(0) << u"12,345"_s << u"7"_s << true;
        QTest::newRow("two decimals, comma") << qint64(0) << u"12,34"_s << u"12.34"_s << false;
        QTest::newRow("blanks around") << qint64(2) << u" 150 "_s << u"150"_s << false;
        QTest::newRow("whole number") << qint64(0) << u"10000"_s << u"10000"_s << false;
    }
    void pastedTextIsTakenWholeOrNotAtAll() {
        QFETCH(qint64, art);
        QFETCH(QString, eingefuegt);
        QFETCH(QString, feld);
        QFETCH(bool, abgelehnt);
        for (qint64 sprache : {0, 1}) {
            TestApp t;
            t.state.sprache = sprache;
            oeffnen(t, art);
            for (const QString& name : {u"druckFeld"_s, u"volumenFeld"_s}) {
                tippen(t, name, u"7"_s);
                QLineEdit* f = this->feld(t, name);
                f->selectAll();
                QGuiApplication::clipboard()->setText(eingefuegt);
                QTest::keySequence(f, QKeySequence::Paste);
                QCOMPARE(f->text(), feld);
                const QString meldungName = name == u"druckFeld"_s ? u"druckMeldung"_s : u"volumenMeldung"_s;
                auto* meldung = finde<QLabel>(t.top(), meldungName);
                QVERIFY(meldung);
                QCOMPARE(meldung->isVisible(), abgelehnt);
                if (abgelehnt) {
                    QVERIFY2(meldung->text().startsWith(
                                 (sprache == 0 ? u"„%1“ nicht übernommen"_s : u"'%1' not pasted"_s)
                                     .arg(eingefuegt)),
                             qPrintable(meldung->text()));
                    QVERIFY(!amber(t, name));
                }
                // Typing goes on with the filter (a typed "e" does nothing); an edit takes the message
                // away.
                f->end(false);
                QTest::keyClicks(f, u"e"_s);
                QCOMPARE(f->text(), feld);
                QTest::keyClick(f, Qt::Key_Backspace);
                QCOMPARE(f->text(), feld.chopped(1));
                QVERIFY(!meldung->isVisible());
            }
        }
    }

    void amberFollowsTheValue() {
        TestApp t;
        oeffnen(t, 0);
        tippen(t, u"druckFeld"_s, u"0"_s);
        QVERIFY(amber(t, u"druckFeld"_s));
        tippen(t, u"druckFeld"_s, u".2"_s);
        QCOMPARE(feld(t, u"druckFeld"_s)->text(), u"0.2"_s);
        QVERIFY(!amber(t, u"druckFeld"_s));
        QTest::keyClick(feld(t, u"druckFeld"_s), Qt::Key_Backspace);
        QVERIFY(amber(t, u"druckFeld"_s));
        // The style sheet carries the mark: amber against light grey.
        QVERIFY(feld(t, u"druckFeld"_s)->styleSheet().contains(u"#FFC107"_s));
        QTest::keyClick(feld(t, u"druckFeld"_s), Qt::Key_1);
        QVERIFY(!feld(t, u"druckFeld"_s)->styleSheet().contains(u"#FFC107"_s));
    }

    void forwardWithEmptyFieldsMarksBoth() {
        TestApp t;
        oeffnen(t, 0);
        const int tiefe = t.app->stack().depth();
        klick(t, u"forwardButton"_s);
        QVERIFY(t.topAs<SizeInput>());
        QCOMPARE(t.app->stack().depth(), tiefe);
        QVERIFY(amber(t, u"druckFeld"_s));
        QVERIFY(amber(t, u"volumenFeld"_s));
        QVERIFY(t.historie.historie().isEmpty());
        QCOMPARE(t.state.listenFeld[7], 99);
    }

    void zeroBlocksButZeroPointZeroPasses() {
        TestApp t;
        oeffnen(t, 0);
        tippen(t, u"druckFeld"_s, u"0"_s);
        tippen(t, u"volumenFeld"_s, u"50"_s);
        klick(t, u"forwardButton"_s);
        QVERIFY(t.topAs<SizeInput>());
        QVERIFY(amber(t, u"druckFeld"_s));
        QVERIFY(!amber(t, u"volumenFeld"_s));
        QCOMPARE(feld(t, u"volumenFeld"_s)->text(), u"50"_s);

        tippen(t, u"druckFeld"_s, u".0"_s);
        klick(t, u"forwardButton"_s);
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.state.druckPS, 0.0);
        QCOMPARE(t.state.volumenDN, 50.0);
        QCOMPARE(t.historie.historie(), QStringList{u"PS= 0.0 bar - V = 50.0 ltr."_s});
    }

    void forwardClosesForVesselAndPiping_data() {
        QTest::addColumn<qint64>("art");
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("v");
        QTest::addColumn<QString>("zeile");
        QTest::newRow("vessel") << qint64(0) << u"10"_s << u"50,5"_s << u"PS= 10.0 bar - V = 50.5 ltr."_s;
        QTest::newRow("piping") << qint64(2) << u"16"_s << u"100"_s << u"PS= 16.0 bar - D = 100.0 mm"_s;
    }
    void forwardClosesForVesselAndPiping() {
        QFETCH(qint64, art);
        QFETCH(QString, ps);
        QFETCH(QString, v);
        QFETCH(QString, zeile);
        TestApp t;
        oeffnen(t, art);
        const int tiefe = t.app->stack().depth();
        tippen(t, u"druckFeld"_s, ps);
        tippen(t, u"volumenFeld"_s, v);
        klick(t, u"forwardButton"_s);
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.app->stack().depth(), tiefe - 1);
        QCOMPARE(t.historie.historie(), QStringList{zeile});
        QCOMPARE(t.state.listenFeld[7], 99);
    }

    void overheatingOpensTheNextScreen_data() {
        QTest::addColumn<bool>("betrSichV");
        QTest::addColumn<QString>("ps");
        QTest::addColumn<QString>("v");
        QTest::addColumn<qint64>("kategorie");
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("besonders");
        QTest::newRow("BetrSichV, category III")
            << true << u"10"_s << u"30"_s << qint64(3) << u"PS= 10.0 bar - V = 30.0 ltr."_s << true;
        QTest::newRow("no BetrSichV, category III")
            << false << u"10"_s << u"30"_s << qint64(3) << u"PS= 10.0 bar - V = 30.0 ltr."_s << false;
        QTest::newRow("BetrSichV, outside")
            << true << u"0.5"_s << u"30"_s << qint64(-1) << u"PS= 0.5 bar - V = 30.0 ltr."_s << false;
        QTest::newRow("BetrSichV, sound practice")
            << true << u"0.6"_s << u"2"_s << qint64(0) << u"PS= 0.6 bar - V = 2.0 ltr."_s << false;
    }
    void overheatingOpensTheNextScreen() {
        QFETCH(bool, betrSichV);
        QFETCH(QString, ps);
        QFETCH(QString, v);
        QFETCH(qint64, kategorie);
        QFETCH(QString, zeile);
        QFETCH(bool, besonders);
        TestApp t;
        t.state.mitBetrSichV = betrSichV;
        oeffnen(t, 1);
        const int tiefe = t.app->stack().depth();
        tippen(t, u"druckFeld"_s, ps);
        tippen(t, u"volumenFeld"_s, v);
        klick(t, u"forwardButton"_s);
        if (besonders) {
            QVERIFY(t.topAs<BesonderesDruckgeraetScreen>());
        } else {
            auto* ergebnis = t.topAs<ResultScreen>();
            QVERIFY(ergebnis);
            QVERIFY(!ergebnis->zeilen().isEmpty());
        }
        // The sizing screen stays beneath.
        QCOMPARE(t.app->stack().depth(), tiefe + 1);
        QVERIFY(qobject_cast<SizeInput*>(t.app->stack().widget(tiefe - 1)));
        QCOMPARE(t.state.listenFeld[7], 1);
        QCOMPARE(t.state.kategorie, kategorie);
        QCOMPARE(t.state.diagrammNr, 5);
        QCOMPARE(t.historie.historie(), QStringList{zeile});
    }

    // The optional P_B field below PS: only while BetrSichV is included; refused above PS, with
    // the screen kept and nothing stored; taken at or below PS.
    void pbField_data() {
        QTest::addColumn<bool>("betrSichV");
        QTest::addColumn<QString>("pb");
        QTest::addColumn<bool>("bleibt");
        QTest::addColumn<double>("druckPB");
        QTest::newRow("empty") << true << u""_s << false << 0.0;
        QTest::newRow("below PS") << true << u"6"_s << false << 6.0;
        QTest::newRow("equal to PS") << true << u"10"_s << false << 10.0;
        QTest::newRow("above PS") << true << u"12"_s << true << 0.0;
        QTest::newRow("zero") << true << u"0"_s << true << 0.0;
        QTest::newRow("no BetrSichV: no field") << false << QString() << false << 0.0;
    }
    void pbField() {
        QFETCH(bool, betrSichV);
        QFETCH(QString, pb);
        QFETCH(bool, bleibt);
        QFETCH(double, druckPB);
        TestApp t;
        t.state.mitBetrSichV = betrSichV;
        oeffnen(t, 0);
        QCOMPARE(t.top()->findChild<QLineEdit*>(u"pbFeld"_s) != nullptr, betrSichV);
        if (betrSichV) {
            QCOMPARE(text(t.top(), u"pbLabel"_s), u"zulässiger Betriebsdruck P_B [bar] (optional)"_s);
            QVERIFY(!text(t.top(), u"pbHilfe"_s).isEmpty());
        }
        tippen(t, u"druckFeld"_s, u"10"_s);
        tippen(t, u"volumenFeld"_s, u"150"_s);
        if (!pb.isEmpty())
            tippen(t, u"pbFeld"_s, pb);
        if (betrSichV)
            QCOMPARE(amber(t, u"pbFeld"_s), bleibt);
        klick(t, u"forwardButton"_s);
        QCOMPARE(t.topAs<SizeInput>() != nullptr, bleibt);
        if (bleibt) {
            QVERIFY(amber(t, u"pbFeld"_s));
            auto* hinweis = finde<QLabel>(t.top(), u"pbHinweis"_s);
            QVERIFY(hinweis && hinweis->isVisibleTo(t.top()));
            QCOMPARE(hinweis->text(), u"P_B muss größer als 0 und höchstens gleich PS sein"_s);
            QVERIFY(t.historie.historie().isEmpty());
        }
        QCOMPARE(t.state.druckPB, druckPB);
    }

    void historyPanelFollowsTheList() {
        TestApp t;
        t.historie.addString(u"Druckbehälter  Behälter"_s);
        oeffnen(t, 0);
        auto* panel = finde<HistoryPanel>(t.top(), u"historie"_s);
        QVERIFY(panel);
        QCOMPARE(panel->gezeigteZeilen(), QStringList{u"Druckbehälter  Behälter"_s});
        tippen(t, u"druckFeld"_s, u"4,25"_s);
        QLineEdit* vorher = feld(t, u"druckFeld"_s);
        t.historie.addString(u"zweite Zeile"_s);
        TestApp::verarbeiten();
        QCOMPARE(panel->gezeigteZeilen(), QStringList({u"Druckbehälter  Behälter"_s, u"zweite Zeile"_s}));
        // Only the panel redraws: the field being typed in stays, with its text.
        QCOMPARE(feld(t, u"druckFeld"_s), vorher);
        QCOMPARE(vorher->text(), u"4.25"_s);
    }

    void typedTextSurvivesAResize() {
        TestApp t;
        SizeInput* s = oeffnen(t, 2);
        tippen(t, u"druckFeld"_s, u"0"_s);
        tippen(t, u"volumenFeld"_s, u"25"_s);
        const int bauten = s->buildCount();
        t.app->resize(600, 800);
        TestApp::verarbeiten();
        QVERIFY(s->buildCount() > bauten);
        QCOMPARE(feld(t, u"druckFeld"_s)->text(), u"0"_s);
        QVERIFY(amber(t, u"druckFeld"_s));
        QCOMPARE(feld(t, u"volumenFeld"_s)->text(), u"25"_s);
        QVERIFY(!amber(t, u"volumenFeld"_s));
    }

    void restartEmptiesHistoryAndOpensQuestionnaire() {
        TestApp t;
        t.historie.addString(u"Druckbehälter"_s);
        oeffnen(t, 0);
        t.state.druckPS = 10.0;
        const int tiefe = t.app->stack().depth();
        // The history is emptied before the new questionnaire is there, with the restart flag set.
        int tiefeBeimLeeren = -1;
        bool flagBeimLeeren = false;
        connect(&t.historie, &ListProvider::changed, this, [&] {
            if (tiefeBeimLeeren < 0) {
                tiefeBeimLeeren = t.app->stack().depth();
                flagBeimLeeren = t.state.neuStartGewuenscht;
            }
        });
        klick(t, u"restartButton"_s);
        QCOMPARE(tiefeBeimLeeren, tiefe);
        QVERIFY(flagBeimLeeren);
        QVERIFY(t.historie.historie().isEmpty());
        QVERIFY(t.topAs<AuswahlListe>());
        QCOMPARE(t.app->stack().depth(), tiefe + 1);
        // The new questionnaire has started a new calculation.
        QVERIFY(!t.state.neuStartGewuenscht);
        QCOMPARE(t.state.listenFeld[1], 99);
        QCOMPARE(t.state.druckPS, 0.0);
    }
};

QTEST_MAIN(TestSizeScreen)
#include "tst_size_screen.moc"
