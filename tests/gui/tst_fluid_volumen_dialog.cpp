#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include "fluid/fluid_dialog.h"
#include "fluid/fluid_einstufung.h"
#include "fluid/fluid_liste.h"
#include "questionnaire/auswahl_liste.h"
#include "sizing/size_screen.h"
#include "sizing/volumen_dialog.h"
#include "test_support.h"

using namespace Qt::StringLiterals;

// The two helpers for the inputs users get wrong: the volume from the dimensions on the sizing
// screen, and the fluid from the list or its H-statements on the first fluid question.
class TestFluidVolumenDialog : public QObject {
    Q_OBJECT

    template <typename T> static T* dialog() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void volumenAusMassen() {
        VolumenDialog d(1);
        d.setzeFeld(u"durchmesser"_s, u"1000"_s);
        d.setzeFeld(u"laenge"_s, u"2000"_s);
        // Klöpper heads are preset: π/4 · 10² · 20 dm³ + 2 × 98.97 l.
        const QString teile = d.findChild<QLabel*>(u"teile"_s)->text();
        QVERIFY2(teile.contains(u"V = 1768.73 l"_s), qPrintable(teile));
        QVERIFY(d.findChild<QPushButton*>(u"uebernehmen"_s)->isEnabled());
        // A bad dimension is refused with the field named, and V cannot be taken.
        d.setzeFeld(u"laenge"_s, u"0"_s);
        QVERIFY(!d.findChild<QPushButton*>(u"uebernehmen"_s)->isEnabled());
        QVERIFY(d.findChild<QLabel*>(u"fehler"_s)->text().contains(u"cylindrical length"_s));
        // A cone with an outlet as wide as the shell.
        d.setzeFeld(u"laenge"_s, u"2000"_s);
        d.setzeFeld(u"boden2"_s, u"5"_s);
        d.setzeFeld(u"winkel2"_s, u"30"_s);
        d.setzeFeld(u"auslass2"_s, u"1000"_s);
        QVERIFY(d.findChild<QLabel*>(u"fehler"_s)->text().contains(u"outlet"_s));
        d.setzeFeld(u"auslass2"_s, u"abc"_s);
        QVERIFY(!d.findChild<QPushButton*>(u"uebernehmen"_s)->isEnabled());
    }

    // V taken from the dialog lands in the field, and the result names the geometry.
    void volumenInDasFeld() {
        TestApp t;
        t.state.listenFeld[1] = 0;
        t.state.sprache = 0;
        AppContext& ctx = t.app->context();
        t.app->stack().push(new AuswahlListe(ctx));
        t.app->stack().push(new SizeInput(ctx));
        TestApp::verarbeiten();
        auto* knopf = finde<QPushButton>(t.top(), u"volumenBerechnen"_s);
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), u"V berechnen…"_s);
        QTest::mouseClick(knopf, Qt::LeftButton);
        TestApp::verarbeiten();
        auto* d = dialog<VolumenDialog>();
        QVERIFY(d);
        d->setzeFeld(u"form"_s, u"1"_s);
        d->setzeFeld(u"durchmesser"_s, u"1000"_s);
        d->accept();
        TestApp::verarbeiten();
        // π/6 · (10 dm)³ = 523.598… l, rounded up.
        QCOMPARE(finde<QLineEdit>(t.top(), u"volumenFeld"_s)->text(), u"523.60"_s);
        QTest::keyClicks(finde<QLineEdit>(t.top(), u"druckFeld"_s), u"10"_s);
        QTest::mouseClick(finde<QToolButton>(t.top(), u"forwardButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(t.state.volumenDN, 523.6);
        QVERIFY(t.state.datanote1.value(0).contains(u"V aus der Geometrie: Kugel, D = 1000 mm"_s));
    }

    void fluidAusDerListe() {
        FluidDialog d(1, FluidListen::mitgeliefert());
        const int alle = d.sichtbareFluide();
        d.suche(u"R29"_s);
        // Typing filters at once.
        QVERIFY(d.sichtbareFluide() < alle);
        d.suche(u"R290"_s);
        QCOMPARE(d.sichtbareFluide(), 1);
        d.setzeTs(u"50"_s);
        QVERIFY(d.findChild<QPushButton*>(u"uebernehmen"_s)->isEnabled());
        const FluidVorschlag& v = d.vorschlag();
        QCOMPARE(v.antwort.value(2), 0); // gas
        QCOMPARE(v.antwort.value(3), 0); // fluid group 1
        QCOMPARE(v.antwort.value(4), 0);
        QVERIFY(v.notiz.en.contains(u"601-003-00-5"_s));
        d.setzeTs(u"warm"_s);
        QVERIFY(!d.findChild<QPushButton*>(u"uebernehmen"_s)->isEnabled());
    }

    // A text that names one fluid exactly chooses it, while the fluids that merely contain it (the
    // glycol-water mixtures, hydrogen) stay in view; a part of a word chooses none.
    void fluidGenauGenannt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gewaehlt");
        QTest::newRow("German name part") << u"Wasser"_s << u"water, steam"_s;
        QTest::newRow("English name part") << u"water"_s << u"water, steam"_s;
        QTest::newRow("word part") << u"Wass"_s << QString();
    }
    void fluidGenauGenannt() {
        QFETCH(QString, text);
        QFETCH(QString, gewaehlt);
        FluidDialog d(1, FluidListen::mitgeliefert());
        d.suche(text);
        QVERIFY(d.sichtbareFluide() > 1);
        const QListWidgetItem* item = d.findChild<QListWidget*>(u"fluidListe"_s)->currentItem();
        if (gewaehlt.isEmpty())
            QVERIFY(!item);
        else
            QVERIFY2(item && item->text().startsWith(gewaehlt), qPrintable(item ? item->text() : QString()));
    }

    // Down in the search field moves into the list, onto the fluid chosen or the first one shown.
    void runterInDieListe() {
        FluidDialog d(1, FluidListen::mitgeliefert());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        auto* suche = finde<QLineEdit>(&d, u"suche"_s);
        auto* liste = finde<QListWidget>(&d, u"fluidListe"_s);
        QVERIFY(suche && liste);
        suche->setFocus();
        QTest::keyClicks(suche, u"Wass"_s);
        QVERIFY(!liste->currentItem());
        QTest::keyClick(suche, Qt::Key_Down);
        QVERIFY(liste->hasFocus());
        QVERIFY(liste->currentItem());
        QVERIFY(!liste->currentItem()->isHidden());
        // Down again goes on in the list.
        const int erste = liste->currentRow();
        QTest::keyClick(liste, Qt::Key_Down);
        QVERIFY(liste->currentRow() != erste);
        QVERIFY(!liste->currentItem()->isHidden());
    }

    // The H-statements' texts wrap in a narrow dialog, the long H231 as well; the text ticks its box.
    void hSaetzeUmbrechen_data() {
        QTest::addColumn<int>("sprache");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
    }
    void hSaetzeUmbrechen() {
        QFETCH(int, sprache);
        FluidDialog d(sprache, FluidListen::mitgeliefert());
        d.hSatzModus({}, QString());
        d.resize(360, 600);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        TestApp::verarbeiten();
        auto* text = finde<QLabel>(&d, u"hText_H231"_s);
        auto* kasten = finde<QCheckBox>(&d, u"h_H231"_s);
        QVERIFY(text && kasten);
        QCOMPARE(text->text(), FluidEinstufung::hinweisText(u"H231"_s).in(sprache));
        QVERIFY(text->wordWrap());
        // Within the dialog, and tall enough for all its lines.
        QVERIFY(text->mapTo(&d, QPoint(text->width(), 0)).x() <= d.width());
        QVERIFY2(text->height() >= text->heightForWidth(text->width()),
                 qPrintable(u"%1 < %2"_s.arg(text->height()).arg(text->heightForWidth(text->width()))));
        QVERIFY(text->heightForWidth(text->width()) > text->fontMetrics().height()); // it did wrap
        QVERIFY(!kasten->isChecked());
        QTest::mouseClick(text, Qt::LeftButton);
        QVERIFY(kasten->isChecked());
    }

    void fluidAusHSaetzen() {
        FluidDialog d(0, FluidListen::mitgeliefert());
        d.setzeTs(u"70"_s);
        // H226 with a flash point of 58 °C: the directive's group 1 above it, BetrSichV group 2.
        d.hSatzModus({u"H226"_s}, u"58"_s);
        QCOMPARE(d.vorschlag().antwort.value(3), 0);
        QCOMPARE(d.vorschlag().antwort.value(4), 1);
        QVERIFY(d.findChild<QLabel*>(u"ergebnis"_s)->text().contains(u"über 55 °C"_s));
    }

    // The chosen fluid's answer is marked on the question; the user still picks any option.
    void vorschlagAufDerFrage() {
        TestApp t;
        t.state.sprache = 1;
        AppContext& ctx = t.app->context();
        auto* fragen = new AuswahlListe(ctx);
        t.app->stack().push(fragen);
        TestApp::verarbeiten();
        fragen->selectNew(2); // piping: no sizing screen in between for this check
        TestApp::verarbeiten();
        while (t.top() != fragen) {
            t.app->stack().pop();
            TestApp::verarbeiten();
        }
        QCOMPARE(fragen->flow().aktuelleListe, 2);
        auto* knopf = finde<QPushButton>(fragen, u"fluidWaehlen"_s);
        QVERIFY(knopf);
        QCOMPARE(knopf->text(), u"Choose fluid…"_s);
        QTest::mouseClick(knopf, Qt::LeftButton);
        TestApp::verarbeiten();
        auto* d = dialog<FluidDialog>();
        QVERIFY(d);
        d->suche(u"74-98-6"_s);
        d->setzeTs(u"50"_s);
        d->accept();
        TestApp::verarbeiten();
        auto* grund = finde<QLabel>(fragen, u"vorschlag"_s);
        QVERIFY(grund);
        QVERIFY2(grund->text().contains(u"above -32.6 °C"_s), qPrintable(grund->text()));
        QVERIFY(t.state.datanote1.value(1).contains(u"propane (CAS 74-98-6), TS 50 °C"_s));
        // Choosing again replaces the note instead of adding a second one.
        QTest::mouseClick(finde<QPushButton>(fragen, u"fluidWaehlen"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        d = dialog<FluidDialog>();
        QVERIFY(d);
        d->suche(u"R717"_s);
        d->setzeTs(u"50"_s);
        d->accept();
        TestApp::verarbeiten();
        QVERIFY(!t.state.datanote1.value(1).contains(u"propane"_s));
        QVERIFY(t.state.datanote1.value(1).contains(u"ammonia"_s));
        // The calculation names the fluid chosen last, for a register line written from it.
        QCOMPARE(t.state.fluidId, u"ammoniak"_s); // the list's id
        QCOMPARE(t.state.fluidTs, std::optional<double>(50));
        // The user answers "liquid" against the suggestion: the answer is theirs.
        fragen->selectNew(1);
        QCOMPARE(t.state.listenFeld[2], 1);
    }
};

QTEST_MAIN(TestFluidVolumenDialog)
#include "tst_fluid_volumen_dialog.moc"
