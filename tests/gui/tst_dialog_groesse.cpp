#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "register/register_dialoge.h"
#include "test_support.h"

using namespace Qt::StringLiterals;

// A dialog that shows why an entry was refused grows until the message's lines fit.
class TestDialogGroesse : public QObject {
    Q_OBJECT

    // Every line of the label is inside the dialog, at the height its width needs.
    static void ganzSichtbar(QDialog* d, QLabel* l) {
        QVERIFY(l->isVisible());
        const int noetig = l->heightForWidth(l->width());
        QVERIFY2(l->height() >= noetig, qPrintable(u"%1 < %2"_s.arg(l->height()).arg(noetig)));
        const QRect imDialog(l->mapTo(d, QPoint(0, 0)), l->size());
        QVERIFY2(d->rect().contains(imDialog),
                 qPrintable(u"%1 px of %2"_s.arg(imDialog.bottom()).arg(d->height())));
        // Nothing overlaps the message: the buttons stand below it.
        auto* ok = d->findChild<QPushButton*>(u"okButton"_s);
        QVERIFY(ok->mapTo(d, QPoint(0, 0)).y() >= imDialog.bottom());
    }

private slots:
    void theAddDialogGrowsForItsMessage_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<int>("breite");
        QTest::newRow("German, narrow") << 0 << 300;
        QTest::newRow("English, narrow") << 1 << 300;
        QTest::newRow("German, wide") << 0 << 700;
    }
    void theAddDialogGrowsForItsMessage() {
        QFETCH(int, sprache);
        QFETCH(int, breite);
        // The session's message for an id in use, as long as it gets with a long id.
        const QString grund = u"Die Kennung „Werk-Nord/Halle-7/Behälter-0815“ steht schon in Zeile 2 des "
                              u"Registers.\nWählen Sie eine andere Kennung."_s;
        PostenHinzufuegenDialog d(sprache, [&](const QString&) { return grund; });
        d.resize(breite, d.sizeHint().height());
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        const int vorher = d.height();
        finde<QLineEdit>(&d, u"hinzufuegenId"_s)->setText(u"Werk-Nord/Halle-7/Behälter-0815"_s);
        finde<QPushButton>(&d, u"okButton"_s)->click();
        TestApp::verarbeiten();
        QVERIFY(d.isVisible());
        auto* meldung = finde<QLabel>(&d, u"hinzufuegenMeldung"_s);
        QCOMPARE(meldung->text(), grund);
        QVERIFY(d.height() > vorher);
        ganzSichtbar(&d, meldung);
    }
};

QTEST_MAIN(TestDialogGroesse)
#include "tst_dialog_groesse.moc"
