#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "chart/page_module.h"
#include "classify/ausruestung_screen.h"
#include "questionnaire/auswahl_liste.h"
#include "register/register_screen.h"
#include "register/register_sitzung.h"
#include "results/result_screen.h"
#include "test_support.h"
#include "ui/navigator.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

// The accessories of Directive 2014/68/EU in the window: question 1 offers them, their screen asks
// what Annex II points 2 and 3 need, the result shows the category (for a pressure accessory both the
// one by V, Table 1, and the one by DN, Table 6) and the modules page the modules of Article 14(2).
class TestAusruestungScreen : public QObject {
    Q_OBJECT

    static void klick(QWidget* w) {
        QVERIFY(w);
        QTest::mouseClick(w, Qt::LeftButton);
        TestApp::verarbeiten();
    }
    static AusruestungScreen* waehle(TestApp& t, const QString& label) {
        klick(finde<Ui::Flaeche>(t.top(), u"startButton"_s));
        AuswahlListe* liste = t.topAs<AuswahlListe>();
        if (!liste)
            return nullptr;
        // The option by its label: its place among the options does not matter.
        for (Ui::Flaeche* f : liste->findChildren<Ui::Flaeche*>()) {
            auto* l = f->findChild<QLabel*>(u"optionLabel"_s);
            if (l && l->text() == label) {
                klick(f);
                break;
            }
        }
        return t.topAs<AusruestungScreen>();
    }
    static QString texte(QWidget* w) {
        QStringList t;
        for (const QLabel* l : w->findChildren<QLabel*>())
            t.append(l->text());
        return t.join(u"\n"_s);
    }

private slots:
    void sicherheitsventilFuerKategorieII() {
        TestApp t;
        QVERIFY(waehle(t, u"Ausrüstungsteil mit Sicherheitsfunktion"_s));
        klick(finde<Ui::Flaeche>(t.top(), u"geschuetzt2"_s));
        ResultScreen* r = t.topAs<ResultScreen>();
        QVERIFY(r);
        QCOMPARE(t.state.kategorie, qint64(2));
        const QString alles = texte(r);
        QVERIFY2(alles.contains(u"Kategorie II (Anhang II Nr. 2 Satz 2: wie das zu schützende Gerät)"_s),
                 qPrintable(alles));
        QVERIFY(alles.contains(u"keine eigenen: dem Anlagenteil zugeordnet"_s));
        // No chart for a safety accessory, no examination dates, no special items.
        QVERIFY(!r->findChild<QWidget*>(u"diagrammButton"_s));
        QVERIFY(!r->findChild<QWidget*>(u"pruefTermineButton"_s));
        QVERIFY(!r->findChild<QWidget*>(u"anmerkungButton"_s));
        klick(finde<QWidget>(r, u"moduleButton"_s));
        PageModule* m = t.topAs<PageModule>();
        QVERIFY(m);
        QVERIFY2(texte(m).contains(u"ermittelte Kategorie  2"_s), qPrintable(texte(m)));
    }

    void sicherheitsventilKategorieIV() {
        TestApp t;
        QVERIFY(waehle(t, u"Ausrüstungsteil mit Sicherheitsfunktion"_s));
        klick(finde<Ui::Flaeche>(t.top(), u"geschuetzt0"_s));
        QVERIFY(t.topAs<ResultScreen>());
        QCOMPARE(t.state.kategorie, qint64(4));
    }

    void druckhaltendMitVundDN() {
        TestApp t;
        AusruestungScreen* s = waehle(t, u"druckhaltendes Ausrüstungsteil"_s);
        QVERIFY(s);
        // Without PS and a size the screen stays and marks them.
        klick(finde<QToolButton>(s, u"forwardButton"_s));
        QCOMPARE(t.topAs<AusruestungScreen>(), s);
        QVERIFY(finde<QLineEdit>(s, u"druckFeld"_s)->property("invalid").toBool());
        finde<QLineEdit>(s, u"druckFeld"_s)->setText(u"10"_s);
        finde<QLineEdit>(s, u"volumenFeld"_s)->setText(u"2"_s);
        finde<QLineEdit>(s, u"dnFeld"_s)->setText(u"200"_s);
        klick(finde<QToolButton>(s, u"forwardButton"_s));
        ResultScreen* r = t.topAs<ResultScreen>();
        QVERIFY(r);
        const QString alles = texte(r);
        QVERIFY2(alles.contains(u"nach V = 2,00 ltr. (Behälter, Tabelle 1)"_s), qPrintable(alles));
        QVERIFY(alles.contains(u"Art. 4 Abs. 3"_s));
        QVERIFY(alles.contains(u"nach DN = 200,00 mm (Rohrleitungen, Tabelle 6)"_s));
        QVERIFY(alles.contains(u"Kategorie II (nach DN, die höhere; Anhang II Nr. 3)"_s));
        QCOMPARE(t.state.diagrammNr, qint64(6));
        QVERIFY(r->findChild<QWidget*>(u"diagrammButton"_s));
    }

    // A register line of a safety accessory edited in the window: its choice is marked, the new one
    // goes back to the line, which classifies to it.
    void registerZeileBearbeiten() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(u"sv.csv"_s);
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("id;kind;protected-category\nSV-1;safety-accessory;2\n");
        f.close();
        TestApp t;
        t.app->navigator().registerOeffnen(pfad);
        TestApp::verarbeiten();
        auto* reg = t.topAs<RegisterScreen>();
        QVERIFY(reg);
        QVERIFY(QTest::qWaitFor([reg] { return !reg->laedt(); }, 60000));
        TestApp::verarbeiten();
        QVERIFY(reg->angabenBearbeiten(0));
        TestApp::verarbeiten();
        AuswahlListe* liste = t.topAs<AuswahlListe>();
        QVERIFY(liste);
        for (Ui::Flaeche* fl : liste->findChildren<Ui::Flaeche*>()) {
            auto* l = fl->findChild<QLabel*>(u"optionLabel"_s);
            if (l && l->text() == u"Ausrüstungsteil mit Sicherheitsfunktion"_s) {
                klick(fl);
                break;
            }
        }
        AusruestungScreen* s = t.topAs<AusruestungScreen>();
        QVERIFY(s);
        // The line's answer is marked.
        QVERIFY(finde<Ui::Flaeche>(s, u"geschuetzt2"_s)->styleSheet().contains(u"3px"_s));
        klick(finde<Ui::Flaeche>(s, u"geschuetzt3"_s));
        ResultScreen* r = t.topAs<ResultScreen>();
        QVERIFY(r);
        QCOMPARE(t.state.kategorie, qint64(3));
        {
            // The result screen goes once the line is written.
            QPointer<ResultScreen> ergebnis = r;
            klick(finde<Ui::Flaeche>(r, u"imRegisterUebernehmenButton"_s));
            if (QMessageBox* box =
                    ergebnis ? ergebnis->findChild<QMessageBox*>(u"uebernehmenHinweis"_s) : nullptr)
                QFAIL(qPrintable(box->text()));
        }
        QCOMPARE(t.topAs<RegisterScreen>(), reg);
        QFile nachher(pfad);
        QVERIFY(reg->speichern());
        QVERIFY(nachher.open(QIODevice::ReadOnly));
        QCOMPARE(nachher.readAll(), QByteArray("id;kind;protected-category\nSV-1;safety-accessory;3\n"));
        nachher.close();

        // Back to the rule: the cell is emptied, the line is category IV.
        QVERIFY(reg->angabenBearbeiten(0));
        TestApp::verarbeiten();
        liste = t.topAs<AuswahlListe>();
        QVERIFY(liste);
        for (Ui::Flaeche* fl : liste->findChildren<Ui::Flaeche*>()) {
            auto* l = fl->findChild<QLabel*>(u"optionLabel"_s);
            if (l && l->text() == u"Ausrüstungsteil mit Sicherheitsfunktion"_s) {
                klick(fl);
                break;
            }
        }
        s = t.topAs<AusruestungScreen>();
        QVERIFY(s);
        klick(finde<Ui::Flaeche>(s, u"geschuetzt0"_s));
        r = t.topAs<ResultScreen>();
        QVERIFY(r);
        {
            // The result screen goes once the line is written.
            QPointer<ResultScreen> ergebnis = r;
            klick(finde<Ui::Flaeche>(r, u"imRegisterUebernehmenButton"_s));
            if (QMessageBox* box =
                    ergebnis ? ergebnis->findChild<QMessageBox*>(u"uebernehmenHinweis"_s) : nullptr)
                QFAIL(qPrintable(box->text()));
        }
        QVERIFY(reg->speichern());
        QVERIFY(nachher.open(QIODevice::ReadOnly));
        QCOMPARE(nachher.readAll(), QByteArray("id;kind;protected-category\nSV-1;safety-accessory;\n"));
    }
};

QTEST_MAIN(TestAusruestungScreen)
#include "tst_ausruestung_screen.moc"
