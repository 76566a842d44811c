#include <QAbstractButton>
#include <QDialog>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "app/gestaltung.h"
#include "questionnaire/auswahl_liste.h"
#include "register/register_dialoge.h"
#include "results/result_screen.h"
#include "sizing/size_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

// Every text at least 9 px high at every width the window allows, and dialogs in the window's size.
class TestSchriftgroessen : public QObject {
    Q_OBJECT

    static bool klick(TestApp& t, const QString& name) {
        auto* w = t.top()->findChild<QWidget*>(name);
        if (!w)
            return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        TestApp::verarbeiten();
        return true;
    }
    // The texts on the top screen smaller than 9 px, with where they are.
    static QStringList zuKlein(TestApp& t) {
        QStringList maengel;
        for (const QWidget* w : t.top()->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(t.top()))
                continue;
            QString text;
            if (auto* l = qobject_cast<const QLabel*>(w))
                text = l->text();
            else if (auto* b = qobject_cast<const QAbstractButton*>(w))
                text = b->text();
            else if (auto* e = qobject_cast<const QLineEdit*>(w))
                text = e->text().isEmpty() ? e->placeholderText() : e->text();
            if (text.trimmed().isEmpty())
                continue;
            const int px = QFontInfo(w->font()).pixelSize();
            if (px < 9)
                maengel << t.top()->objectName() + u"/"_s + w->objectName() + u" \""_s + text.left(30) +
                               u"\" at %1 px"_s.arg(px);
        }
        return maengel;
    }

private slots:
    void initTestCase() { TestApp::einstellungenUmleiten(); }

    // The floor of every font the program makes, on both sides of it.
    void theSmallestFont_data() {
        QTest::addColumn<double>("groesse");
        QTest::addColumn<int>("px");
        QTest::newRow("6 (12 at factor 0.5)") << 6.0 << 9;
        QTest::newRow("8.4 (12 at factor 0.7)") << 8.4 << 9;
        QTest::newRow("9") << 9.0 << 9;
        QTest::newRow("9.6") << 9.6 << 10;
        QTest::newRow("18") << 18.0 << 18;
    }
    void theSmallestFont() {
        QFETCH(double, groesse);
        QFETCH(int, px);
        QCOMPARE(Ui::schrift(groesse).pixelSize(), px);
        // A long word shrinks its label, but not below the floor.
        QScopedPointer<QLabel> label(Ui::textLabel(u"Druckgeräterichtlinie"_s, groesse));
        Ui::laengstesWortPasst(label.data(), 5);
        QCOMPARE(label->font().pixelSize(), 9);
    }

    // From the start to the result table, in both languages and at each width: no text below 9 px.
    void everyTextIsReadable_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("sprache");
        for (int breite : {250, 300, 350, 399, 650, 1200})
            for (int sprache : {0, 1})
                QTest::newRow(qPrintable(u"%1 %2"_s.arg(breite).arg(sprache == 0 ? u"de"_s : u"en"_s)))
                    << breite << sprache;
    }
    void everyTextIsReadable() {
        QFETCH(int, breite);
        QFETCH(int, sprache);
        TestApp t(breite, 900);
        t.state.sprache = sprache;
        t.top()->rebuild();
        QStringList maengel = zuKlein(t);
        QVERIFY(klick(t, u"startButton"_s));
        maengel << zuKlein(t);
        QVERIFY(klick(t, u"option0"_s));
        maengel << zuKlein(t);
        QTest::keyClicks(finde<QLineEdit>(t.top(), u"druckFeld"_s), u"10"_s);
        QTest::keyClicks(finde<QLineEdit>(t.top(), u"volumenFeld"_s), u"50"_s);
        QVERIFY(klick(t, u"forwardButton"_s));
        for (int i = 0; i < 3; ++i) {
            maengel << zuKlein(t);
            QVERIFY(klick(t, u"option0"_s));
        }
        maengel << zuKlein(t);
        QVERIFY(klick(t, u"zeile0"_s));
        QVERIFY(t.topAs<ResultScreen>());
        maengel << zuKlein(t);
        QVERIFY2(maengel.isEmpty(), qPrintable(maengel.join(u"\n"_s)));
    }

    // A dialog and a message box over the window take its body text's size; one with a font of its
    // own keeps it.
    void dialogsTakeTheWindowsSize_data() {
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("px");
        QTest::newRow("350: 14 x 0.7, at least 12") << 350 << 12;
        QTest::newRow("650: 14") << 650 << 14;
        QTest::newRow("1200: 14 x 1.3") << 1200 << 18;
    }
    void dialogsTakeTheWindowsSize() {
        QFETCH(int, breite);
        QFETCH(int, px);
        TestApp t(breite, 900);
        QDialog dialog(t.top());
        auto* text = new QLabel(u"Zum Register hinzufügen"_s, &dialog);
        dialog.show();
        QCOMPARE(QFontInfo(text->font()).pixelSize(), px);
        QMessageBox box(QMessageBox::Warning, u"Kesvano"_s, u"Das hat nicht geklappt."_s, QMessageBox::Ok,
                        t.top());
        box.show();
        QCOMPARE(QFontInfo(box.font()).pixelSize(), px);
        // The red message under a register dialog's form too.
        PostenHinzufuegenDialog hinzufuegen(
            0, [](const QString&) { return u"Die Kennung steht schon im Register."_s; }, t.top());
        hinzufuegen.show();
        finde<QPushButton>(&hinzufuegen, u"okButton"_s)->click();
        QCOMPARE(QFontInfo(finde<QLabel>(&hinzufuegen, u"hinzufuegenMeldung"_s)->font()).pixelSize(), px);
        QDialog eigene(t.top());
        eigene.setFont(Ui::schrift(10));
        eigene.show();
        QCOMPARE(eigene.font().pixelSize(), 10);
        // A window of another program part (no parent in this window) is left alone.
        QDialog fremd;
        const int vorher = QFontInfo(fremd.font()).pixelSize();
        fremd.show();
        QCOMPARE(QFontInfo(fremd.font()).pixelSize(), vorher);
    }
};

QTEST_MAIN(TestSchriftgroessen)
#include "tst_schriftgroessen.moc"
