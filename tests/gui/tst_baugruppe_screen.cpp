#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "classify/baugruppe_screen.h"
#include "register/register_screen.h"
#include "test_support.h"
#include "ui/navigator.h"

using namespace Qt::StringLiterals;

// "Als Baugruppe bewerten" in the register window: the chosen lines as one assembly, assessed by
// Article 14(6) of 2014/68/EU, on a page of their own with its report. The register holds a
// category III vessel (Table 1, PS·V 800), a category I piping (Table 6, DN 50, PS·DN 500) and a
// safety valve (category IV, Annex II point 2) protecting the vessel: integration III (not IV),
// protection III.
namespace {
const QByteArray kRegister = "id;kind;state;group;betrsichv-group;gas-hazard;unstable;ps;volume;dn;special;"
                             "assembly;protects\n"
                             "B-1;vessel;gas;1;1;;no;10;80;;none;V1;\n"
                             "R-1;piping;gas;1;1;0;no;10;;50;none;V1;\n"
                             "SV-1;safety-accessory;;;;;;;;;;V1;B-1\n"
                             "R-2;piping;gas;1;1;0;no;10;;50;none;;\n"
                             "X-1;vessel;gas;1;1;;no;10;;;none;V2;\n";
} // namespace

class TestBaugruppeScreen : public QObject {
    Q_OBJECT

    QTemporaryDir m_ordner;

    RegisterScreen* geladen(TestApp& t) {
        const QString pfad = m_ordner.filePath(u"baugruppe.csv"_s);
        QFile f(pfad);
        if (!f.open(QIODevice::WriteOnly) || f.write(kRegister) != kRegister.size())
            return nullptr;
        f.close();
        t.app->navigator().registerOeffnen(pfad);
        TestApp::verarbeiten();
        auto* r = t.topAs<RegisterScreen>();
        if (r && !QTest::qWaitFor([r] { return !r->laedt(); }, 60000))
            return nullptr;
        TestApp::verarbeiten();
        return r;
    }
    static void waehle(RegisterScreen* r, const QList<int>& zeilen) {
        auto* tabelle = finde<QTableView>(r, u"registerTabelle"_s);
        tabelle->clearSelection();
        for (int z : zeilen)
            tabelle->selectionModel()->select(tabelle->model()->index(z, 0),
                                              QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

private slots:
    void auswahlAlsBaugruppe() {
        TestApp t;
        RegisterScreen* r = geladen(t);
        QVERIFY(r);
        waehle(r, {0, 1, 2});
        QAction* a = r->findChild<QAction*>(u"alsBaugruppe"_s);
        QVERIFY(a);
        QVERIFY(a->isEnabled());
        QCOMPARE(a->text(), u"Als Baugruppe bewerten"_s);
        a->trigger();
        TestApp::verarbeiten();
        auto* s = t.topAs<BaugruppeScreen>();
        QVERIFY(s);
        const Baugruppe::Bewertung& b = s->bewertung();
        QCOMPARE(b.name, u"V1"_s);
        QCOMPARE(b.posten.size(), 3);
        QCOMPARE(b.integration.kategorie, qint64(3));
        QCOMPARE(b.posten.at(b.integration.posten).name, u"B-1"_s);
        QCOMPARE(b.schutz.kategorie, qint64(3));
        QStringList texte;
        for (const QLabel* l : s->findChildren<QLabel*>())
            texte.append(l->text());
        QVERIFY2(texte.contains(u"Kategorie III (entscheidet: B-1)"_s), qPrintable(texte.join(u"\n"_s)));

        // The report goes where the save dialog says, and is opened.
        t.desktop.zuSpeichern = m_ordner.filePath(u"bericht.pdf"_s);
        QCOMPARE(s->_berichtSpeichern(), QString());
        QVERIFY(QFile::exists(t.desktop.zuSpeichern));
        QCOMPARE(t.desktop.geoeffnet, QStringList{t.desktop.zuSpeichern});
        QFile pdf(t.desktop.zuSpeichern);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        // Back to the register.
        QTest::mouseClick(finde<QToolButton>(s, u"zurueckButton"_s), Qt::LeftButton);
        TestApp::verarbeiten();
        QCOMPARE(t.topAs<RegisterScreen>(), r);
    }

    // Lines of different assemblies (or none) are assessed together as "Auswahl".
    void gemischteAuswahl() {
        TestApp t;
        RegisterScreen* r = geladen(t);
        QVERIFY(r);
        waehle(r, {0, 3});
        r->alsBaugruppeBewerten();
        TestApp::verarbeiten();
        auto* s = t.topAs<BaugruppeScreen>();
        QVERIFY(s);
        QCOMPARE(s->bewertung().name, u"Auswahl"_s);
        QCOMPARE(s->bewertung().integration.kategorie, qint64(3));
    }

    // Some lines of a named assembly only: named as a selection of it.
    void teilEinerBaugruppe() {
        TestApp t;
        RegisterScreen* r = geladen(t);
        QVERIFY(r);
        waehle(r, {0, 2});
        r->alsBaugruppeBewerten();
        TestApp::verarbeiten();
        auto* s = t.topAs<BaugruppeScreen>();
        QVERIFY(s);
        QCOMPARE(s->bewertung().name, u"V1 (Auswahl)"_s);
    }

    // One line of a named assembly: the whole assembly.
    void eineZeileDerBaugruppe() {
        TestApp t;
        RegisterScreen* r = geladen(t);
        QVERIFY(r);
        waehle(r, {2});
        r->alsBaugruppeBewerten();
        TestApp::verarbeiten();
        auto* s = t.topAs<BaugruppeScreen>();
        QVERIFY(s);
        QCOMPARE(s->bewertung().name, u"V1"_s);
        QCOMPARE(s->bewertung().posten.size(), 3);
    }

    // A line that does not classify (the vessel without V) is not assessed: a message says which.
    void fehlerhafteZeile() {
        TestApp t;
        RegisterScreen* r = geladen(t);
        QVERIFY(r);
        waehle(r, {0, 4});
        r->alsBaugruppeBewerten();
        TestApp::verarbeiten();
        QCOMPARE(t.topAs<RegisterScreen>(), r);
        auto* box = r->findChild<QMessageBox*>(u"baugruppeHinweis"_s);
        QVERIFY(box);
        QVERIFY2(box->text().startsWith(u"Zeile 6 ist nicht eingestuft: die Baugruppe wird nicht bewertet"_s),
                 qPrintable(box->text()));
        box->close();
    }
};

QTEST_MAIN(TestBaugruppeScreen)
#include "tst_baugruppe_screen.moc"
