// No order of clicks may crash the program: press, type and resize at random through every screen.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

class TestRandomClicks : public QObject {
    Q_OBJECT

    // Everything on the top screen a user can press or type into.
    static QList<QWidget*> bedienbar(QWidget* oben) {
        QList<QWidget*> ziele;
        for (QWidget* w : oben->findChildren<QWidget*>()) {
            if ((!w->isVisibleTo(oben) && !qobject_cast<QMenu*>(w)) || !w->isEnabled())
                continue;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<Ui::Flaeche*>(w) ||
                qobject_cast<QLineEdit*>(w))
                ziele.append(w);
            // A menu a user could open (the result screen's "more" entries) is chosen from too.
            else if (auto* menue = qobject_cast<QMenu*>(w); menue && !menue->actions().isEmpty())
                ziele.append(w);
        }
        return ziele;
    }

private slots:
    void randomUse_data() {
        QTest::addColumn<quint32>("seed");
        for (quint32 seed : {1u, 7u, 42u, 2024u, 31337u, 99991u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void randomUse() {
        QFETCH(quint32, seed);
        QRandomGenerator zufall(seed);
        const QStringList eingaben = {u"10"_s,      u"0"_s,     u"0.0"_s,  u"12,5"_s,
                                      u"a5"_s,      u"1.2.3"_s, u"9999"_s, u"../x"_s,
                                      u"Bericht"_s, u"  "_s,    u"0.01"_s, QString(40, u'9')};
        TestApp t(1000, 1000);
        const QTemporaryDir dokumente;
        t.desktop.dokumente = dokumente.path(); // reports the walk writes go nowhere else
        int gedrueckt = 0;
        for (int schritt = 0; schritt < 1000; ++schritt) {
            if (zufall.bounded(40) == 0) {
                t.app->resize(300 + zufall.bounded(1000), 300 + zufall.bounded(800));
                TestApp::verarbeiten();
                continue;
            }
            QWidget* oben = t.top();
            QVERIFY(oben);
            m_besucht.insert(oben->objectName());
            const QList<QWidget*> ziele = bedienbar(oben);
            if (ziele.isEmpty())
                continue;
            QWidget* ziel = ziele.at(zufall.bounded(static_cast<int>(ziele.size())));
            if (auto* menue = qobject_cast<QMenu*>(ziel)) {
                const QList<QAction*> eintraege = menue->actions();
                eintraege.at(zufall.bounded(static_cast<int>(eintraege.size())))->trigger();
                ++gedrueckt;
            } else if (auto* feld = qobject_cast<QLineEdit*>(ziel)) {
                feld->setFocus();
                feld->clear();
                QTest::keyClicks(feld, eingaben.at(zufall.bounded(static_cast<int>(eingaben.size()))));
            } else if (auto* knopf = qobject_cast<QAbstractButton*>(ziel)) {
                // A button may open a menu that runs its own loop (the toolbar's overflow arrow);
                // a user closes it again, and so does the walk.
                QTimer schliesser;
                // The question whether to quit and lose the answers runs its own loop as well; the
                // walk answers it either way.
                const bool beenden = zufall.bounded(2) == 0;
                QObject::connect(&schliesser, &QTimer::timeout, [beenden] {
                    if (QWidget* popup = QApplication::activePopupWidget())
                        popup->close();
                    if (QWidget* frage = QApplication::activeModalWidget();
                        frage && frage->objectName() == u"beendenFrage"_s)
                        if (auto* k = frage->findChild<QAbstractButton*>(beenden ? u"beendenButton"_s
                                                                                 : u"bleibenButton"_s))
                            k->click();
                });
                schliesser.start(20);
                knopf->click();
                ++gedrueckt;
            } else {
                QTest::mouseClick(ziel, Qt::LeftButton);
                ++gedrueckt;
            }
            TestApp::verarbeiten();
            QVERIFY(t.app->stack().depth() >= 1);
        }
        QVERIFY(gedrueckt > 100);
        // The run went past the start screen at least once.
        QVERIFY(t.state.fontSize12 > 0);
    }

    // The walks must keep reaching deep screens, or they test little.
    void walksReachTheScreens() {
        for (const QString& name :
             {u"AuswahlListe"_s, u"SizeInput"_s, u"HelpScreen"_s, u"ResultScreen"_s, u"DiagrammWidget"_s,
              u"PageModule"_s, u"PDFDatei"_s, u"BesonderesDruckgeraetScreen"_s})
            QVERIFY2(m_besucht.contains(name), qPrintable(name));
    }

private:
    QSet<QString> m_besucht;
};

QTEST_MAIN(TestRandomClicks)
#include "tst_random_clicks.moc"
