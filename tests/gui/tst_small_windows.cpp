// Nothing is cut off at the sizes a window can have: every text of every screen fits the space its
// widget is given and lies inside the visible part of the window (not under a scroll bar), and the
// chart's tick numbers and axis titles lie inside the chart block and apart from each other.
#include <QAbstractButton>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

#include "chart/diagramm.h"
#include "results/result_screen.h"
#include "test_support.h"
#include "ui/widgets.h"

using namespace Qt::StringLiterals;

namespace {

// The widest piece of the text that has to stand on one line: a word where the label wraps, a
// whole line where it does not.
int breitestesStueck(const QString& text, const QFont& schrift, bool umbruch) {
    const QFontMetrics masse(schrift);
    int breite = 0;
    for (const QString& zeile : text.split(u'\n')) {
        if (!umbruch) {
            breite = qMax(breite, masse.horizontalAdvance(zeile));
            continue;
        }
        // A line may break at blanks and after a hyphen.
        for (const QString& wort :
             zeile.split(QRegularExpression(u"\\s+|(?<=-)(?=\\D)"_s), Qt::SkipEmptyParts))
            breite = qMax(breite, masse.horizontalAdvance(wort));
    }
    return breite;
}

// The rectangle lies across the whole width inside every widget between it and the screen.
QString ausserhalb(QWidget* w, const QRect& innen, QWidget* screen) {
    for (QWidget* a = w->parentWidget(); a; a = a->parentWidget()) {
        const QRect r(w->mapTo(a, innen.topLeft()), innen.size());
        if (r.left() < 0 || r.right() >= a->width())
            return u"%1 reaches %2..%3 in %4 (%5 wide)"_s.arg(w->objectName())
                .arg(r.left())
                .arg(r.right())
                .arg(a->objectName().isEmpty() ? QString::fromLatin1(a->metaObject()->className())
                                               : a->objectName())
                .arg(a->width());
        if (a == screen)
            break;
    }
    return {};
}

// Every label and every text button of the screen shows its whole text.
void nichtsAbgeschnitten(QWidget* screen, const QString& wo) {
    QVERIFY2(screen, qPrintable(wo));
    const QList<QLabel*> labels = screen->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (!label->isVisibleTo(screen) || label->text().isEmpty())
            continue;
        const QString name =
            wo + u" / "_s + label->objectName() + u" \""_s + label->text().left(40) + u"\""_s;
        const QRect innen = label->contentsRect();
        const int noetig = breitestesStueck(label->text(), label->font(), label->wordWrap());
        QVERIFY2(noetig <= innen.width(),
                 qPrintable(name + u": needs %1, has %2"_s.arg(noetig).arg(innen.width())));
        if (label->wordWrap())
            QVERIFY2(
                label->heightForWidth(label->width()) <= label->height(),
                qPrintable(name + u": needs height %1, has %2"_s.arg(label->heightForWidth(label->width()))
                                      .arg(label->height())));
        const QString fehler = ausserhalb(label, innen, screen);
        QVERIFY2(fehler.isEmpty(), qPrintable(name + u": "_s + fehler));
    }
    const QList<QToolButton*> knoepfe = screen->findChildren<QToolButton*>();
    for (QToolButton* knopf : knoepfe) {
        if (!knopf->isVisibleTo(screen))
            continue;
        const QString name = wo + u" / "_s + knopf->objectName();
        if (knopf->toolButtonStyle() != Qt::ToolButtonIconOnly && !knopf->text().isEmpty()) {
            const int noetig = QFontMetrics(knopf->font()).horizontalAdvance(knopf->text());
            QVERIFY2(noetig <= knopf->width(),
                     qPrintable(name + u": needs %1, has %2"_s.arg(noetig).arg(knopf->width())));
        }
        const QString fehler = ausserhalb(knopf, knopf->rect(), screen);
        QVERIFY2(fehler.isEmpty(), qPrintable(name + u": "_s + fehler));
    }
    const QList<QLineEdit*> felder = screen->findChildren<QLineEdit*>();
    for (QLineEdit* feld : felder) {
        if (!feld->isVisibleTo(screen))
            continue;
        const QString fehler = ausserhalb(feld, feld->rect(), screen);
        QVERIFY2(fehler.isEmpty(), qPrintable(wo + u": "_s + fehler));
    }
}

// The chart's numbers and axis titles, measured here, lie inside the chart block and apart.
void diagrammBeschriftungenFrei(DiagrammFlaeche* flaeche, const QString& wo) {
    QVERIFY2(flaeche, qPrintable(wo));
    const QList<MyPainter::Beschriftung> liste = flaeche->beschriftungen();
    QCOMPARE(liste.size(), 14);
    QList<QRectF> rechtecke;
    for (const MyPainter::Beschriftung& b : liste) {
        const QFontMetricsF masse(b.schrift);
        // A font that shrank below 9 pixels is no longer readable.
        QVERIFY2(b.schrift.pixelSize() >= 9,
                 qPrintable(wo + u": "_s + b.text + u" at %1 px"_s.arg(b.schrift.pixelSize())));
        const QRectF r(b.obenLinks, QSizeF(masse.horizontalAdvance(b.text), masse.height()));
        const QRectF block(flaeche->rect());
        QVERIFY2(block.contains(r), qPrintable(wo + u": \""_s + b.text +
                                               u"\" at %1,%2 %3x%4 outside %5x%6"_s.arg(r.left())
                                                   .arg(r.top())
                                                   .arg(r.width())
                                                   .arg(r.height())
                                                   .arg(block.width())
                                                   .arg(block.height())));
        for (qsizetype i = 0; i < rechtecke.size(); ++i)
            QVERIFY2(!rechtecke[i].intersects(r),
                     qPrintable(wo + u": \""_s + b.text + u"\" lies on \""_s + liste[i].text + u"\""_s));
        rechtecke.append(r);
    }
    // The region labels: each inside the region it names, inside the block, on no number or title.
    const QList<MyPainter::BereichsText> bereiche = flaeche->bereichsBeschriftungen();
    QVERIFY2(!bereiche.isEmpty(), qPrintable(wo));
    for (const MyPainter::BereichsText& b : bereiche) {
        const QString name = wo + u": \""_s + b.text + u"\""_s;
        // Below 400 pixels the thin bands of some charts (I of Tables 1 and 2, II of Table 5) hold no
        // readable label; there the label stays at its own place in the smallest readable size.
        if (flaeche->width() >= 400)
            QVERIFY2(b.passt, qPrintable(name + u" finds no room in its region"_s));
        QVERIFY2(b.schrift.pixelSize() >= 9, qPrintable(name));
        QVERIFY2(QRectF(flaeche->rect()).contains(b.rechteck), qPrintable(name));
        for (qsizetype i = 0; i < rechtecke.size(); ++i)
            QVERIFY2(!rechtecke[i].intersects(b.rechteck),
                     qPrintable(name + u" lies on \""_s + liste[i].text));
    }
}

// Lets the layouts settle: a scroll bar that comes or goes changes the width of its content, which
// posts the next layout pass.
void ruhen() {
    for (int i = 0; i < 4; ++i)
        TestApp::verarbeiten();
}

void klicken(TestApp& t, const QString& name) {
    QWidget* ziel = t.top()->findChild<QWidget*>(name);
    // A menu entry that the bar has no room for is in its "more" menu.
    if (!ziel)
        for (QMenu* menue : t.top()->findChildren<QMenu*>())
            for (QAction* a : menue->actions())
                if (a->objectName() == name) {
                    a->trigger();
                    ruhen();
                    return;
                }
    QVERIFY2(ziel, qPrintable(u"not found: "_s + name));
    if (auto* knopf = qobject_cast<QAbstractButton*>(ziel))
        knopf->click();
    else
        QTest::mouseClick(ziel, Qt::LeftButton);
    ruhen();
}

void tippen(TestApp& t, const QString& name, const QString& text) {
    auto* feld = t.top()->findChild<QLineEdit*>(name);
    QVERIFY2(feld, qPrintable(u"not found: "_s + name));
    QTest::keyClicks(feld, text);
    ruhen();
}

void groessen() {
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<int>("sprache");
    const QList<QSize> liste = {{300, 650}, {350, 500}, {350, 800}, {650, 800}, {1200, 900}};
    for (int sprache : {0, 1})
        for (const QSize& g : liste)
            QTest::addRow("%dx%d %s", g.width(), g.height(), sprache == 0 ? "de" : "en")
                << g.width() << g.height() << sprache;
}

} // namespace

class TestSmallWindows : public QObject {
    Q_OBJECT

private slots:
    // The road of a calculation with a Table 12 item, every screen on it and off it.
    void everyScreenShowsItsWholeTexts_data() { groessen(); }
    void everyScreenShowsItsWholeTexts() {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, sprache);
        TestApp t(breite, hoehe);
        ruhen();
        if (sprache == 1)
            klicken(t, u"englishButton"_s);
        nichtsAbgeschnitten(t.top(), u"start"_s);
        klicken(t, u"startButton"_s);
        nichtsAbgeschnitten(t.top(), u"question 1"_s);
        klicken(t, u"option0"_s);
        klicken(t, u"forwardButton"_s); // both empty: amber marks
        nichtsAbgeschnitten(t.top(), u"sizing"_s);
        tippen(t, u"druckFeld"_s, u"10"_s);
        tippen(t, u"volumenFeld"_s, u"50"_s);
        klicken(t, u"forwardButton"_s);
        nichtsAbgeschnitten(t.top(), u"question 2"_s);
        klicken(t, u"option0"_s);
        nichtsAbgeschnitten(t.top(), u"question 3"_s);
        klicken(t, u"hilfe0"_s);
        nichtsAbgeschnitten(t.top(), u"help"_s);
        klicken(t, u"zurueckButton"_s);
        klicken(t, u"option0"_s);
        nichtsAbgeschnitten(t.top(), u"question 4"_s);
        klicken(t, u"option0"_s);
        nichtsAbgeschnitten(t.top(), u"special equipment"_s);
        klicken(t, u"zeile14"_s);
        nichtsAbgeschnitten(t.top(), u"sub-items"_s);
        klicken(t, u"unterpunkt5"_s);
        QVERIFY(t.topAs<ResultScreen>());
        nichtsAbgeschnitten(t.top(), u"result"_s);

        klicken(t, u"anmerkungButton"_s);
        nichtsAbgeschnitten(t.top(), u"notes"_s);
        klicken(t, u"zurueckButton"_s);
        klicken(t, u"diagrammButton"_s);
        nichtsAbgeschnitten(t.top(), u"chart"_s);
        klicken(t, u"zurueckButton"_s);
        klicken(t, u"moduleButton"_s);
        nichtsAbgeschnitten(t.top(), u"modules"_s);
        klicken(t, u"zurueckButton"_s);
        klicken(t, u"begruendungButton"_s);
        nichtsAbgeschnitten(t.top(), u"reasoning"_s);
        klicken(t, u"zurueckButton"_s);
        klicken(t, u"pruefTermineButton"_s);
        tippen(t, u"inBetriebFeld"_s, u"05/2020"_s);
        tippen(t, u"stichtagFeld"_s, u"x"_s);  // refused: amber field and the red message
        klicken(t, u"kalenderExportButton"_s); // no file name: the red message
        nichtsAbgeschnitten(t.top(), u"examination dates"_s);
        klicken(t, u"zurueckButton"_s);
        klicken(t, u"headerPdfButton"_s);
        klicken(t, u"weiterButton"_s); // no file name: the red message
        nichtsAbgeschnitten(t.top(), u"pdf header"_s);
    }

    // All nine charts: numbers and axis titles inside the block and apart, in both languages.
    void chartLabelsStayInsideAndApart_data() { groessen(); }
    void chartLabelsStayInsideAndApart() {
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(int, sprache);
        TestApp t(breite, hoehe);
        if (sprache == 1)
            klicken(t, u"englishButton"_s);
        klicken(t, u"startButton"_s); // records the window height
        t.state.druckPS = 10;
        t.state.volumenDN = 50;
        for (int n = 1; n <= 9; ++n) {
            t.state.diagrammNr = n;
            t.app->stack().push(new DiagrammWidget(t.app->context()));
            ruhen();
            const QString wo = u"chart %1"_s.arg(n);
            diagrammBeschriftungenFrei(t.top()->findChild<DiagrammFlaeche*>(u"diagrammFlaeche"_s), wo);
            nichtsAbgeschnitten(t.top(), wo);
            t.app->stack().pop();
            TestApp::verarbeiten();
        }
    }
};

QTEST_MAIN(TestSmallWindows)
#include "tst_small_windows.moc"
