// What a screen reader hears: icon-only controls, option cards, result rows and the chart have a
// name (and where it helps a description) in the current language; the small helps of the sizing
// and notes screens.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "chart/diagramm.h"
#include "questionnaire/auswahl_liste.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "special_equipment/anmerkungBesondereDruckgeraete_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// The interface belongs to Qt's accessibility cache, so callers must not delete it. For an unknown
// name the result is null, and the warning tells which widget was looked for.
QAccessibleInterface* zugang(QWidget* wurzel, const QString& name) {
    QWidget* w = wurzel->findChild<QWidget*>(name);
    if (!w) {
        qWarning("widget not found: %s", qPrintable(name));
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(w);
}

// "(missing)" keeps an absent widget apart from one with an empty text. This matters in
// sizingHintLine, which expects an empty description at its end.
QString gehoert(QWidget* wurzel, const QString& name, QAccessible::Text art = QAccessible::Name) {
    QAccessibleInterface* i = zugang(wurzel, name);
    return i ? i->text(art) : u"(missing)"_s;
}

void sprache(TestApp& t, int sprache) {
    t.state.sprache = sprache;
}

// A failing check leaves only this function, so the calling test carries on and reports its own
// failures too.
void klicken(TestApp& t, const QString& name) {
    QWidget* ziel = t.top()->findChild<QWidget*>(name);
    QVERIFY2(ziel, qPrintable(name));
    QTest::mouseClick(ziel, Qt::LeftButton);
    TestApp::verarbeiten();
}

} // namespace

// Each test builds its own app, sets the state and then pushes the screen under test, since the
// texts are made for the language found in the state. Names and descriptions are read through
// QAccessible, the same way assistive software gets them.
class TestScreenReader : public QObject {
    Q_OBJECT

private slots:
    // Icon-only controls are named as their captions or purpose say, in the current language.
    void iconButtonsHaveNames_data() {
        // The language column is an int here, so the rows can use plain 0 and 1.
        QTest::addColumn<int>("spr");
        QTest::addColumn<QString>("hilfe");
        QTest::addColumn<QString>("neu");
        QTest::addColumn<QString>("schliessen");
        QTest::newRow("de") << 0 << u"Hilfe"_s << u"neue Kalkulation"_s << u"Programm beenden"_s;
        QTest::newRow("en") << 1 << u"help"_s << u"new calculation"_s << u"exit program"_s;
    }
    void iconButtonsHaveNames() {
        QFETCH(int, spr);
        QFETCH(QString, hilfe);
        QFETCH(QString, neu);
        QFETCH(QString, schliessen);
        TestApp t;
        // The language is set before the first push, and both screens of this test are built with
        // it.
        sprache(t, spr);
        t.app->stack().push(new AuswahlListe(t.app->context()));
        TestApp::verarbeiten();
        QCOMPARE(gehoert(t.top(), u"hilfe0"_s), hilfe);
        QCOMPARE(gehoert(t.top(), u"neuStartButton"_s), neu);
        QCOMPARE(gehoert(t.top(), u"schliessenButton"_s), schliessen);
        // No null check is needed before role(): the name comparison above has already ended the
        // test if the widget is absent.
        QCOMPARE(zugang(t.top(), u"hilfe0"_s)->role(), QAccessible::Button);

        // From here t.top() is the result screen, so the same expected texts are looked up in its
        // own controls.
        t.app->stack().push(new ResultScreen(t.app->context()));
        TestApp::verarbeiten();
        QCOMPARE(gehoert(t.top(), u"closeButton"_s), schliessen);
        QCOMPARE(gehoert(t.top(), u"neueKalkulationButton"_s), neu);
        QCOMPARE(gehoert(t.top(), u"startseiteButton"_s), spr == 0 ? u"Startseite"_s : u"Start page"_s);
        // The spoken name has no blank at its end, unlike the visible German label.
        QCOMPARE(gehoert(t.top(), u"diagrammButton"_s), spr == 0 ? u"DGRL-Diagramm"_s : u"PED-chart"_s);
        QCOMPARE(zugang(t.top(), u"diagrammButton"_s)->role(), QAccessible::Button);
    }

    // An option card is a button with the option's label as its name and the short explanation
    // as its description; the press action answers the question.
    void optionCardsReadLabelAndExplanation() {
        TestApp t;
        t.app->stack().push(new AuswahlListe(t.app->context()));
        TestApp::verarbeiten();
        QAccessibleInterface* karte = zugang(t.top(), u"option2"_s);
        QVERIFY(karte);
        QCOMPARE(karte->role(), QAccessible::Button);
        QCOMPARE(karte->text(QAccessible::Name), u"Rohrleitung"_s);
        QCOMPARE(karte->text(QAccessible::Description), u"zum Durchleiten von Fluiden"_s);
        // The action interface is what a screen reader uses to press a control, so this way must
        // work without a mouse event.
        QAccessibleActionInterface* aktion = karte->actionInterface();
        QVERIFY(aktion);
        QVERIFY(aktion->actionNames().contains(QAccessibleActionInterface::pressAction()));
        aktion->doAction(QAccessibleActionInterface::pressAction());
        TestApp::verarbeiten();
        // The number in the card's name is the stored answer: option2 writes 2, and that answer
        // leads on to the sizing screen.
        QCOMPARE(t.state.listenFeld[1], 2);
        QVERIFY(t.topAs<SizeInput>());
    }

    // Each row of the result table is read as label and value; a heading by its text.
    void resultRowsReadLabelAndValue() {
        TestApp t;
        t.state.sprache = 1;
        // Only the fields needed for the first rows are set. Row 0 is a heading, so just its name
        // is compared.
        t.state.druckPS = 10;
        t.state.volumenDN = 50;
        t.state.listenFeld[1] = 0;
        t.state.kategorie = 3;
        t.state.diagrammNr = 1;
        t.app->stack().push(new ResultScreen(t.app->context()));
        TestApp::verarbeiten();
        QCOMPARE(gehoert(t.top(), u"zeile0"_s), u"Evaluation acc. PED 2014/68/EU"_s);
        QCOMPARE(gehoert(t.top(), u"zeile1"_s), u"max. pressure PS"_s);
        // The value is read as the table shows it, with two decimals: 10 becomes "10.00 bar".
        QCOMPARE(gehoert(t.top(), u"zeile1"_s, QAccessible::Description), u"10.00 bar"_s);
        QCOMPARE(gehoert(t.top(), u"zeile2"_s), u"volume"_s);
        QCOMPARE(gehoert(t.top(), u"zeile2"_s, QAccessible::Description), u"50.00 ltr."_s);
    }

    // The chart has a text alternative: table, category and the equipment's point.
    void chartHasATextAlternative_data() {
        QTest::addColumn<int>("spr");
        QTest::addColumn<int>("diagramm");
        QTest::addColumn<double>("ps");
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("kategorie");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("beschreibung");
        // The point is given without padding zeros, so 10.0 is read as "PS 10 bar", unlike in the
        // result table. Category 3 is read as the Roman numeral III.
        QTest::newRow("vessel de")
            << 0 << 1 << 10.0 << 50.0 << 3 << u"Diagramm 1"_s
            << u"Diagramm 1, Behälter gemäß Artikel 4 Absatz 1 Buchstabe a Ziffer i erster "
               u"Gedankenstrich. Kategorie III. Punkt des Druckgeräts: PS 10 bar, V 50 Liter."_s;
        // Category 0 has no numeral and is read as the Article 4(3) sentence instead. For this
        // piping diagram the second size is a DN in mm, where the vessel diagrams give a volume.
        QTest::newRow("piping en")
            << 1 << 9 << 16.0 << 2.5 << 0 << u"Table 9"_s
            << u"Table 9, Piping referred to in Article 4(1)(c)(ii), second indent. Article "
               u"4(3), sound engineering practice. Point of the pressure equipment: PS 16 bar, "
               u"DN 2.5 mm."_s;
        // 20000 bar is off the scale, which adds the closing sentence; the point itself is still
        // read with its real values.
        QTest::newRow("beyond the scale en") << 1 << 3 << 20000.0 << 1.0 << 4 << u"Table 3"_s
                                             << u"Table 3, Vessels referred to in Article 4(1)(a)(ii), first "
                                                u"indent. Category IV. Point of the "
                                                u"pressure equipment: PS 20000 bar, V 1 litres. Data of the "
                                                u"pressure device are not in the scaling "
                                                u"of the diagram."_s;
    }
    void chartHasATextAlternative() {
        QFETCH(int, spr);
        QFETCH(int, diagramm);
        QFETCH(double, ps);
        QFETCH(double, v);
        QFETCH(int, kategorie);
        QFETCH(QString, name);
        QFETCH(QString, beschreibung);
        TestApp t;
        // These five fields are all the test sets. No questionnaire answer is given, so the choice
        // between V and DN has to follow from the diagram number.
        t.state.sprache = spr;
        t.state.diagrammNr = diagramm;
        t.state.druckPS = ps;
        t.state.volumenDN = v;
        t.state.kategorie = kategorie;
        t.app->stack().push(new DiagrammWidget(t.app->context()));
        TestApp::verarbeiten();
        QAccessibleInterface* bild = zugang(t.top(), u"diagrammFlaeche"_s);
        QVERIFY(bild);
        QCOMPARE(bild->role(), QAccessible::Chart);
        QCOMPARE(bild->text(QAccessible::Name), name);
        QCOMPARE(bild->text(QAccessible::Description), beschreibung);
    }

    // A missing or refused value: the line under the fields says what is needed.
    void sizingHintLine_data() {
        QTest::addColumn<int>("spr");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("de") << 0 << u"Bitte einen Wert größer 0 eingeben, höchstens zwei Nachkommastellen"_s;
        QTest::newRow("en") << 1 << u"Please enter a value above 0, at most two decimals"_s;
    }
    void sizingHintLine() {
        QFETCH(int, spr);
        QFETCH(QString, hinweis);
        TestApp t;
        t.state.sprache = spr;
        t.state.listenFeld[1] = 0;
        t.app->stack().push(new SizeInput(t.app->context()));
        TestApp::verarbeiten();
        auto* zeile = finde<QLabel>(t.top(), u"hinweis"_s);
        QVERIFY(zeile);
        QVERIFY(!zeile->isVisible()); // nothing asked yet
        // Going forward with both fields empty is what brings up the hint.
        klicken(t, u"forwardButton"_s);
        // Looked up again because a click may rebuild the screen, and the old pointer would then
        // dangle.
        zeile = finde<QLabel>(t.top(), u"hinweis"_s);
        QVERIFY(zeile->isVisible());
        QCOMPARE(zeile->text(), hinweis);
        // The hint is also the description of the pressure field, so it is heard when the field
        // has the focus and not only seen below it.
        QCOMPARE(gehoert(t.top(), u"druckFeld"_s, QAccessible::Description), hinweis);
        auto* druck = finde<QLineEdit>(t.top(), u"druckFeld"_s);
        auto* volumen = finde<QLineEdit>(t.top(), u"volumenFeld"_s);
        QTest::keyClicks(druck, u"10"_s);
        QVERIFY(zeile->isVisible()); // the volume is still missing
        QTest::keyClicks(volumen, u"0"_s);
        QVERIFY(zeile->isVisible()); // 0 is refused
        // keyClicks types on without clearing the field, so the 5 follows the 0 and the value
        // becomes positive. With both values accepted the line disappears at once, without another
        // click on forward.
        QTest::keyClicks(volumen, u"5"_s);
        QVERIFY(!zeile->isVisible());
        // The description has to go together with the line, or the field would still be read with
        // a request that has been met.
        QCOMPARE(gehoert(t.top(), u"druckFeld"_s, QAccessible::Description), QString());
    }

    // The notes screen of an item without notes says so; with notes it shows them.
    void notesScreenWithoutNotes_data() {
        QTest::addColumn<int>("spr");
        QTest::addColumn<QString>("anmerkung");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("de, none") << 0 << QString() << u"Zu diesem Druckgerät gibt es keine Anmerkungen."_s;
        QTest::newRow("en, none") << 1 << QString() << u"There are no notes for this pressure equipment."_s;
        // A text of nothing but a line break counts as no note, so testing for an empty string
        // alone would not be enough.
        QTest::newRow("en, a line break only")
            << 1 << u"\n"_s << u"There are no notes for this pressure equipment."_s;
        // A real note is shown unchanged, including the line break at its start.
        QTest::newRow("de, a note") << 0 << u"\nPrüfung durch die ZÜS."_s << u"\nPrüfung durch die ZÜS."_s;
    }
    void notesScreenWithoutNotes() {
        QFETCH(int, spr);
        QFETCH(QString, anmerkung);
        QFETCH(QString, erwartet);
        TestApp t;
        t.state.sprache = spr;
        t.state.besondersNr = u"7.1 "_s;
        t.state.besondersName = u"Röhrenöfen in verfahrenstechnischen Anlagen"_s;
        // Set before the screen is built, along with number and name, so that only the note text
        // differs between the rows.
        t.state.besondersAnmerkung = anmerkung;
        t.app->stack().push(new AnmerkungBesondDruckbeh(t.app->context()));
        TestApp::verarbeiten();
        auto* label = finde<QLabel>(t.top(), u"anmerkung"_s);
        QVERIFY(label);
        QCOMPARE(label->text(), erwartet);
        QCOMPARE(t.state.besondersAnmerkung, anmerkung); // only shown, not stored
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestScreenReader)
#include "tst_screen_reader.moc"
