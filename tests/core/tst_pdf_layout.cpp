#include <QTest>

#include "app/font_size.h"
#include "results/pdf_dateiname.h"
#include "results/pdf_layout.h"

using namespace Qt::StringLiterals;

namespace {

AusgabeZeile zeile(const QString& wert, double schriftgroesse, const QString& bezeichnung = u"Label"_s) {
    return AusgabeZeile{bezeichnung, wert, 0xFF000000, schriftgroesse, AusgabeZeile::normal};
}

QList<PdfText> texteDerArt(const PdfSeite& seite, PdfText::Art art) {
    QList<PdfText> ergebnis;
    for (const PdfText& t : seite.texte) {
        if (t.art == art)
            ergebnis.append(t);
    }
    return ergebnis;
}

// The value rectangles of all pages, as (page, text).
QList<QPair<int, PdfText>> werte(const QList<PdfSeite>& seiten) {
    QList<QPair<int, PdfText>> ergebnis;
    for (int s = 0; s < seiten.size(); ++s) {
        for (const PdfText& t : texteDerArt(seiten[s], PdfText::Art::zeilenWert))
            ergebnis.append({s, t});
    }
    return ergebnis;
}

// The German plant-examination value of a ZÜS plant with 120 months, as the result table builds it.
const QString anlagenpruefung =
    u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage "_s +
    u"- bezogen auf dieses Druckgerät: \n"_s +
    u"ZÜS\nvor Inbetriebnahme und prüfpflichtigen Änderungen sowie wiederkehrend Frist: max. "_s + u"120"_s +
    u" Monate "_s;

} // namespace

class TestPdfLayout : public QObject {
    Q_OBJECT

private slots:
    void rowHeight_data() {
        QTest::addColumn<QString>("wert");
        QTest::addColumn<double>("schriftgroesse");
        QTest::addColumn<double>("hoehe");
        const double schmal = getFontSize(500, 14); // window 400 to 699: 14, counts as small
        const double breit = getFontSize(700, 14);  // window from 700: 18.2, counts as large
        const QString zeichen125 = QString(125, u'x');
        QTest::newRow("125 characters, window 400") << zeichen125 << getFontSize(400, 14) << 39.0;
        QTest::newRow("125 characters, window 699") << zeichen125 << getFontSize(699, 14) << 39.0;
        QTest::newRow("125 characters, window 700") << zeichen125 << breit << 49.0;
        QTest::newRow("125 characters, window 1200") << zeichen125 << getFontSize(1200, 14) << 49.0;
        QTest::newRow("heading at 400-699 is large") << u"Angaben"_s << getFontSize(500, 16) << 25.0;
        QTest::newRow("exactly 14 is small") << u"x"_s << 14.0 << 15.0;
        QTest::newRow("59 characters") << QString(59, u'x') << schmal << 15.0;
        QTest::newRow("60 characters") << QString(60, u'x') << schmal << 27.0;
        QTest::newRow("119 characters") << QString(119, u'x') << schmal << 27.0;
        QTest::newRow("120 characters") << QString(120, u'x') << schmal << 39.0;
        // 60 umlauts are 120 bytes in UTF-8 but 60 characters.
        QTest::newRow("60 umlauts") << QString(60, u'ä') << schmal << 27.0;
        QTest::newRow("one line break") << u"a\nb"_s << schmal << 27.0;
        QTest::newRow("several line breaks count once") << u"a\nb\nc\nd"_s << breit << 37.0;
        QTest::newRow("empty value") << QString() << schmal << 15.0;
        // Plant examination: its 201 characters give 15 + 3 * 12, the line break 12 more.
        QTest::newRow("plant examination") << anlagenpruefung << schmal << 63.0;
    }
    void rowHeight() {
        QFETCH(QString, wert);
        QFETCH(double, schriftgroesse);
        QFETCH(double, hoehe);
        QCOMPARE(PdfLayout::zeilenHoehe(zeile(wert, schriftgroesse)), hoehe);

        // The laid-out rectangles of label and value have that height and the next row follows.
        const auto seiten =
            PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, {zeile(wert, schriftgroesse), zeile(u"x"_s, 10)});
        QCOMPARE(seiten.size(), 1);
        const auto labels = texteDerArt(seiten[0], PdfText::Art::zeilenLabel);
        const auto wertTexte = texteDerArt(seiten[0], PdfText::Art::zeilenWert);
        QCOMPARE(wertTexte[0].text, wert);
        QCOMPARE(wertTexte[0].oben, 140.0);
        QCOMPARE(wertTexte[0].unten - wertTexte[0].oben, hoehe);
        QCOMPARE(labels[0].unten - labels[0].oben, hoehe);
        QCOMPARE(wertTexte[1].oben, 140.0 + hoehe);
    }

    void plantExaminationGetsTwelveForItsBreak() {
        QVERIFY(anlagenpruefung.contains(u'\n'));
        QString ohneUmbruch = anlagenpruefung;
        ohneUmbruch.replace(u'\n', u' ');
        QCOMPARE(PdfLayout::zeilenHoehe(zeile(anlagenpruefung, 14)), 63.0);
        QCOMPARE(PdfLayout::zeilenHoehe(zeile(ohneUmbruch, 14)), 51.0);
    }

    void rowRectanglesAndFonts_data() {
        QTest::addColumn<double>("schriftgroesse");
        QTest::addColumn<double>("wertSchrift");
        QTest::newRow("small") << 14.0 << 10.0;
        QTest::newRow("large") << 18.2 << 11.0;
    }
    void rowRectanglesAndFonts() {
        QFETCH(double, schriftgroesse);
        QFETCH(double, wertSchrift);
        const auto seiten =
            PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, {zeile(u"Wert"_s, schriftgroesse, u"Bez"_s)});
        const PdfText label = texteDerArt(seiten[0], PdfText::Art::zeilenLabel).value(0);
        const PdfText wert = texteDerArt(seiten[0], PdfText::Art::zeilenWert).value(0);
        QCOMPARE(label.text, u"Bez"_s);
        QCOMPARE(label.links, 0.0);
        QCOMPARE(label.rechts, 180.0);
        QCOMPARE(label.schriftgroesse, 9.0);
        QCOMPARE(wert.links, 190.0);
        QCOMPARE(wert.rechts, 510.0);
        QCOMPARE(wert.schriftgroesse, wertSchrift);
    }

    void tenShortRowsFitOnFirstPage_data() {
        QTest::addColumn<double>("schriftgroesse");
        QTest::newRow("small") << 14.0;
        QTest::newRow("large") << 18.2;
    }
    void tenShortRowsFitOnFirstPage() {
        QFETCH(double, schriftgroesse);
        QList<AusgabeZeile> zeilen;
        for (int i = 0; i < 10; ++i)
            zeilen.append(zeile(QString(59, QChar(u'a' + i)), schriftgroesse));
        const auto seiten = PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen);
        QCOMPARE(seiten.size(), 1);
        const auto w = texteDerArt(seiten[0], PdfText::Art::zeilenWert);
        QCOMPARE(w.size(), 10);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(w[i].text, zeilen[i].wert);
    }

    // 1 large row (25) then small rows (15): after 38 small rows the position is 735, and
    // 735 + 15 = 750 does not exceed 750; the row after that starts page 2 at 30.
    void pageBreakOnlyWhenPositionPlusPreviousHeightExceeds750() {
        QList<AusgabeZeile> zeilen{zeile(u"gross"_s, 18.2)};
        for (int i = 0; i < 40; ++i)
            zeilen.append(zeile(u"Zeile %1"_s.arg(i), 14));
        const auto seiten = PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen);
        const auto w = werte(seiten);
        QCOMPARE(w.size(), 41);
        QCOMPARE(seiten.size(), 2);
        QCOMPARE(w[38].first, 0);
        QCOMPARE(w[38].second.oben, 720.0);
        QCOMPARE(w[39].first, 0); // 720 + 15 + 15 = 750: stays
        QCOMPARE(w[39].second.oben, 735.0);
        QCOMPARE(w[40].first, 1); // 750 + 15 > 750: new page
        QCOMPARE(w[40].second.oben, 30.0);
        QCOMPARE(texteDerArt(seiten[1], PdfText::Art::zeilenLabel).value(0).oben, 30.0);
        // Title and header only on the first page.
        QCOMPARE(texteDerArt(seiten[1], PdfText::Art::titel).size(), 0);
        QCOMPARE(texteDerArt(seiten[1], PdfText::Art::kopfWert).size(), 0);
    }

    // The previous row's height decides: a tall row at 485 ends at 620, and 620 + 135 > 750 moves
    // even a short next row to the new page.
    void tallPreviousRowMovesNextRow() {
        QList<AusgabeZeile> zeilen;
        for (int i = 0; i < 23; ++i)
            zeilen.append(zeile(u"kurz"_s, 14));
        zeilen.append(zeile(QString(600, u'x'), 14)); // 15 + 10 * 12 = 135
        zeilen.append(zeile(u"kurz"_s, 14));
        const auto w = werte(PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen));
        QCOMPARE(w[23].first, 0);
        QCOMPARE(w[23].second.oben, 485.0);
        QCOMPARE(w[23].second.unten, 620.0);
        QCOMPARE(w[24].first, 1);
        QCOMPARE(w[24].second.oben, 30.0);
    }

    // A row much taller than the previous one that would run past the printable area (762) begins
    // a new page, although position plus previous height (715) stays under 750.
    void tallRowNeverRunsIntoBottomMargin() {
        QList<AusgabeZeile> zeilen;
        for (int i = 0; i < 37; ++i)
            zeilen.append(zeile(u"kurz"_s, 14));
        zeilen.append(zeile(QString(600, u'x'), 14)); // at 695, 135 high: would end at 830
        const auto w = werte(PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen));
        QCOMPARE(w[36].second.oben, 680.0);
        QCOMPARE(w[37].first, 1);
        QCOMPARE(w[37].second.oben, 30.0);
    }

    void everythingInsidePrintableArea() {
        QList<AusgabeZeile> zeilen;
        for (int i = 0; i < 60; ++i)
            zeilen.append(
                zeile(QString((i * 37) % 400, u'y') + (i % 3 ? u"\nz"_s : QString()), i % 2 ? 18.2 : 14));
        const auto seiten = PdfLayout::seiten(u"Projekt"_s, u"Datei.pdf"_s, 1, zeilen);
        QVERIFY(seiten.size() > 3);
        for (const PdfSeite& seite : seiten) {
            for (const PdfText& t : seite.texte) {
                QVERIFY(t.links >= 0 && t.links < t.rechts && t.rechts <= PdfLayout::druckBreite);
                QVERIFY(t.oben >= 0 && t.oben < t.unten && t.unten <= PdfLayout::druckHoehe);
            }
        }
        QCOMPARE(werte(seiten).size(), 60);
    }

    void titleAndHeaderLines_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("untertitel");
        QTest::addColumn<QString>("projektLabel");
        QTest::addColumn<QString>("dateiLabel");
        QTest::newRow("German") << qint64(0)
                                << u"Prüfungen an Druckgeräten nach der Druckgeräterichtlinie 2014/68/EU und "
                                   u"Betriebssicherheitsverordnung"_s
                                << u"Projektname"_s << u"Dateiname"_s;
        QTest::newRow("English") << qint64(1)
                                 << u"Examinations on pressure equipment according to the Pressure Equipment "
                                    u"Directive 2014/68/EU and the Industrial Safety Ordinance "
                                    u"(Betriebssicherheitsverordnung)"_s
                                 << u"Project name"_s << u"File name"_s;
    }
    void titleAndHeaderLines() {
        QFETCH(qint64, sprache);
        QFETCH(QString, untertitel);
        QFETCH(QString, projektLabel);
        QFETCH(QString, dateiLabel);
        const QString projekt = u"  Kessel Süd "_s; // stored untrimmed
        const auto seiten = PdfLayout::seiten(projekt, u"report.pdf.pdf"_s, sprache, {});
        QCOMPARE(seiten.size(), 1);
        const PdfSeite& s = seiten[0];
        const PdfText titel = texteDerArt(s, PdfText::Art::titel).value(0);
        QCOMPARE(titel.text, u"Kesvano"_s);
        QCOMPARE(titel.schriftgroesse, 20.0);
        QCOMPARE(titel.oben, 0.0);
        QCOMPARE(titel.unten, 40.0);
        const PdfText unter = texteDerArt(s, PdfText::Art::untertitel).value(0);
        QCOMPARE(unter.text, untertitel);
        QCOMPARE(unter.schriftgroesse, 14.0);
        QCOMPARE(unter.oben, 40.0);
        QCOMPARE(unter.unten, 90.0);
        const auto labels = texteDerArt(s, PdfText::Art::kopfLabel);
        const auto kopfWerte = texteDerArt(s, PdfText::Art::kopfWert);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels[0].text, projektLabel);
        QCOMPARE(labels[1].text, dateiLabel);
        QCOMPARE(kopfWerte[0].text, projekt);
        QCOMPARE(kopfWerte[1].text, u"report.pdf.pdf"_s);
        QCOMPARE(labels[0].oben, 90.0);
        QCOMPARE(labels[0].rechts, 120.0);
        QCOMPARE(kopfWerte[0].links, 120.0);
        QCOMPARE(labels[1].oben, 110.0);
        QCOMPARE(kopfWerte[1].unten, 130.0);
        for (const PdfText& t : labels + kopfWerte)
            QCOMPARE(t.schriftgroesse, 12.0);
        // 520 wide in the original geometry; kept inside the 515 of the printable area.
        QCOMPARE(titel.rechts, 515.0);
        QCOMPARE(kopfWerte[0].rechts, 515.0);
    }

    // An item of a register is named in a third header line; the rows then begin 20 points lower.
    void registerItemNamedInHeader_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("label");
        QTest::newRow("German") << qint64(0) << u"Druckgerät"_s;
        QTest::newRow("English") << qint64(1) << u"Equipment"_s;
    }
    void registerItemNamedInHeader() {
        QFETCH(qint64, sprache);
        QFETCH(QString, label);
        const auto seiten =
            PdfLayout::seiten(u"P"_s, u"D.pdf"_s, sprache, {zeile(u"Wert"_s, 14)}, {}, u"B-101"_s);
        const auto labels = texteDerArt(seiten[0], PdfText::Art::kopfLabel);
        const auto kopfWerte = texteDerArt(seiten[0], PdfText::Art::kopfWert);
        QCOMPARE(labels.size(), 3);
        QCOMPARE(labels[2].text, label);
        QCOMPARE(kopfWerte[2].text, u"B-101"_s);
        QCOMPARE(labels[2].oben, 130.0);
        QCOMPARE(kopfWerte[2].unten, 150.0);
        QCOMPARE(texteDerArt(seiten[0], PdfText::Art::zeilenWert).value(0).oben, 160.0);
        // Without a name the header keeps its two lines and the rows their place.
        const auto ohne = PdfLayout::seiten(u"P"_s, u"D.pdf"_s, sprache, {zeile(u"Wert"_s, 14)});
        QCOMPARE(texteDerArt(ohne[0], PdfText::Art::kopfLabel).size(), 2);
        QCOMPARE(texteDerArt(ohne[0], PdfText::Art::zeilenWert).value(0).oben, 140.0);
    }

    // With a line counter a row grows to hold all its lines; rows that fit keep the estimated height.
    void lineCounterOnlyEverGrowsRows() {
        const PdfLayout::ZeilenUmbruch zaehler = [](const QString& text, double, double breite) {
            if (breite == 180)
                return QStringList{text}; // labels
            return text.startsWith(u"lang"_s) ? QStringList(18, text) : QStringList{text};
        };
        const QList<AusgabeZeile> zeilen{zeile(u"kurz"_s, 18.2), zeile(u"lang\nnotes"_s, 18.2),
                                         zeile(u"kurz"_s, 14)};
        const auto mit = werte(PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen, zaehler));
        const auto ohne = werte(PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen));
        QCOMPARE(mit[0].second, ohne[0].second);
        QCOMPARE(ohne[1].second.unten - ohne[1].second.oben, 37.0);
        // 18 lines of 11 points, 1.1 apart, and 3.3 for the descenders: 221.1, rounded up.
        QCOMPARE(mit[1].second.unten - mit[1].second.oben, 222.0);
        QCOMPARE(mit[2].second.oben, mit[1].second.unten);
        QCOMPARE(mit[2].second.unten - mit[2].second.oben, 15.0);
        // One line fits the base height of its row (10 points in 15, 11 points in 25), two lines the
        // height of a row with a line break, so short rows never grow.
        QCOMPARE(PdfLayout::benoetigteHoehe(1, 10), 14.0);
        QCOMPARE(PdfLayout::benoetigteHoehe(1, 11), 16.0);
        QCOMPARE(PdfLayout::benoetigteHoehe(2, 10), 25.0);
        QCOMPARE(PdfLayout::benoetigteHoehe(2, 11), 28.0);
        QCOMPARE(PdfLayout::benoetigteHoehe(1, 9), 13.0);
        QCOMPARE(PdfLayout::benoetigteHoehe(18, 11), 222.0);
    }

    // A row taller than a page is split between its lines and goes on over the next pages; a row
    // that fits on a page of its own begins one instead. Lines here are the text's "\n" lines.
    // A project name wraps in the header up to ten lines and is shown whole; one of more lines (or
    // of hundreds of line breaks) is shortened with "…", and the header stays on its page.
    void longHeaderValuesStayOnThePage_data() {
        QTest::addColumn<int>("zeilen");
        QTest::addColumn<bool>("gekuerzt");
        QTest::newRow("10 lines: whole") << 10 << false;
        QTest::newRow("11 lines: shortened") << 11 << true;
        QTest::newRow("300 lines: shortened") << 300 << true;
    }
    void longHeaderValuesStayOnThePage() {
        QFETCH(int, zeilen);
        QFETCH(bool, gekuerzt);
        const PdfLayout::ZeilenUmbruch umbruch = [](const QString& text, double, double) {
            return text.split(u'\n');
        };
        QStringList name;
        for (int i = 1; i <= zeilen; ++i)
            name.append(u"Teil %1"_s.arg(i));
        const QString projekt = name.join(u'\n');
        const auto seiten = PdfLayout::seiten(projekt, projekt, 0, {zeile(u"Wert"_s, 14)}, umbruch, projekt);
        int werte = 0;
        for (const PdfText& t : seiten.first().texte) {
            QVERIFY(t.oben >= 0 && t.oben < t.unten && t.unten <= PdfLayout::druckHoehe);
            if (t.art != PdfText::Art::kopfWert)
                continue;
            ++werte;
            QCOMPARE(t.text.endsWith(u"…"_s), gekuerzt);
            QCOMPARE(t.text.startsWith(u"Teil 1\n"_s), true);
            if (!gekuerzt)
                QCOMPARE(t.text, projekt);
            QVERIFY(PdfLayout::benoetigteHoehe(int(umbruch(t.text, 12, 0).size()), 12) <= t.unten - t.oben);
        }
        QCOMPARE(werte, 3);
    }

    void tallRowsAreSplitBetweenLines_data() {
        QTest::addColumn<int>("kurzeDavor"); // short rows before the tall one
        QTest::addColumn<int>("wertZeilen");
        QTest::addColumn<int>("labelZeilen");
        QTest::addColumn<QList<int>>("seitenDerStuecke");
        // 60 lines of 10 points take 661 points: a new page holds them (732 from 30 to 762).
        QTest::newRow("fits a page of its own") << 30 << 60 << 1 << QList<int>{1};
        // 200 lines of 10 points: 66 to a page (66 * 11 + 3 = 729 <= 732).
        QTest::newRow("200 lines at the top") << 0 << 200 << 1 << QList<int>{0, 1, 2, 3};
        QTest::newRow("200 lines after short rows") << 30 << 200 << 1 << QList<int>{0, 1, 2, 3};
        QTest::newRow("label of 300 lines")
            << 0 << 1 << 300 << QList<int>{0, 1, 2, 3, 4}; // 62, 73, 73, 73, 19 lines
    }
    void tallRowsAreSplitBetweenLines() {
        QFETCH(int, kurzeDavor);
        QFETCH(int, wertZeilen);
        QFETCH(int, labelZeilen);
        QFETCH(QList<int>, seitenDerStuecke);
        const PdfLayout::ZeilenUmbruch umbruch = [](const QString& text, double, double) {
            return text.split(u'\n');
        };
        const auto zeilenText = [](const QString& was, int n) {
            QStringList z;
            for (int i = 1; i <= n; ++i)
                z.append(u"%1 %2"_s.arg(was).arg(i));
            return z;
        };
        QList<AusgabeZeile> zeilen;
        for (int i = 0; i < kurzeDavor; ++i)
            zeilen.append(zeile(u"kurz"_s, 14));
        zeilen.append(zeile(zeilenText(u"Wert"_s, wertZeilen).join(u'\n'), 14,
                            zeilenText(u"Marke"_s, labelZeilen).join(u'\n')));
        zeilen.append(zeile(u"danach"_s, 14));
        const auto seiten = PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen, umbruch);

        QList<int> seitenDerWerte; // the pages on which pieces of the tall row stand
        QStringList wert;
        QStringList label;
        double vorigesUnten = 0; // where the last piece of the tall row ends, and on which page
        int letzteSeite = 0;
        for (int s = 0; s < seiten.size(); ++s) {
            for (const PdfText& t : seiten[s].texte) {
                QVERIFY(t.oben >= 0 && t.oben < t.unten && t.unten <= PdfLayout::druckHoehe);
                if (t.art == PdfText::Art::zeilenWert && t.text.startsWith(u"Wert"_s)) {
                    if (seitenDerWerte.isEmpty() || seitenDerWerte.last() != s)
                        seitenDerWerte.append(s);
                    // Each piece holds whole lines and gets the room its lines need.
                    const auto n = t.text.split(u'\n').size();
                    QVERIFY(t.unten - t.oben >= PdfLayout::benoetigteHoehe(int(n), 10));
                    wert += t.text.split(u'\n');
                    if (seitenDerWerte.size() > 1)
                        QCOMPARE(t.oben, PdfLayout::neueSeiteY);
                    vorigesUnten = t.unten;
                    letzteSeite = s;
                }
                if (t.art == PdfText::Art::zeilenLabel && t.text.startsWith(u"Marke"_s)) {
                    label += t.text.split(u'\n');
                    vorigesUnten = t.unten; // the label and value pieces of a page end alike
                    letzteSeite = s;
                    if (seitenDerWerte.isEmpty() || seitenDerWerte.last() != s)
                        seitenDerWerte.append(s);
                }
                // The next row follows right below, or at the top of the next page when the last
                // piece was tall (position plus previous height beyond 750).
                if (t.text == u"danach"_s && t.art == PdfText::Art::zeilenWert) {
                    QCOMPARE(s, seiten.size() - 1);
                    QVERIFY(t.oben == vorigesUnten || (t.oben == PdfLayout::neueSeiteY && s > letzteSeite));
                }
            }
        }
        QCOMPARE(seitenDerWerte, seitenDerStuecke);
        QCOMPARE(wert, zeilenText(u"Wert"_s, wertZeilen)); // every line once, in order
        QCOMPARE(label, zeilenText(u"Marke"_s, labelZeilen));
    }

    // The flow serves any page: a landscape page of 515 points height begins new pages at 20.
    void pageFlowForOtherPageFormats() {
        QList<PdfSeite> seiten;
        PdfLayout::SeitenFluss fluss(
            seiten, 100, [](const QString& text, double, double) { return text.split(u'\n'); }, 515, 20);
        QStringList zeilen;
        for (int i = 0; i < 100; ++i)
            zeilen.append(u"z%1"_s.arg(i));
        const QList<PdfLayout::Zelle> zellen{{PdfText::Art::zeilenWert, zeilen.join(u'\n'), 0, 700, 10}};
        const double h = fluss.hoeheFuer(zellen, 15);
        QCOMPARE(h, PdfLayout::benoetigteHoehe(100, 10));
        fluss.zeile(zellen, h);
        QCOMPARE(seiten.size(), 3);
        // 37 lines fit from 100 to 515 (37 * 11 + 3 = 410), 44 from 20 (487), 19 remain.
        QCOMPARE(seiten[0].texte[0].text.count(u'\n') + 1, 37);
        QCOMPARE(seiten[1].texte[0].text.count(u'\n') + 1, 44);
        QCOMPARE(seiten[1].texte[0].oben, 20.0);
        QCOMPARE(seiten[2].texte[0].text.count(u'\n') + 1, 19);
        QCOMPARE(fluss.y(), 20 + PdfLayout::benoetigteHoehe(19, 10));
    }

    void footerTexts_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QDate>("datum");
        QTest::addColumn<QString>("erstellt");
        QTest::addColumn<QString>("seite");
        QTest::newRow("German") << qint64(0) << QDate(2026, 12, 15) << u"Erstellt am 15.12.2026"_s
                                << u"Seite 2 von 3"_s;
        QTest::newRow("German, one digit")
            << qint64(0) << QDate(2027, 3, 5) << u"Erstellt am 05.03.2027"_s << u"Seite 2 von 3"_s;
        QTest::newRow("English") << qint64(1) << QDate(2026, 12, 15) << u"Created 15 Dec 2026"_s
                                 << u"Page 2 of 3"_s;
        QTest::newRow("English, May")
            << qint64(1) << QDate(2027, 5, 1) << u"Created 1 May 2027"_s << u"Page 2 of 3"_s;
    }
    void footerTexts() {
        QFETCH(qint64, sprache);
        QFETCH(QDate, datum);
        QFETCH(QString, erstellt);
        QFETCH(QString, seite);
        QCOMPARE(PdfLayout::erstelltText(datum, sprache), erstellt);
        QCOMPARE(PdfLayout::seitenText(2, 3, sprache), seite);
    }

    // Footer and header lie in the margins of every page, portrait or landscape, so the rows keep
    // their positions; the header only where there is a project name or an id.
    void frameOnEveryPageInTheMargins_data() {
        QTest::addColumn<bool>("quer");
        QTest::addColumn<QString>("projekt");
        QTest::addColumn<QString>("kennung");
        QTest::addColumn<QStringList>("kopf");
        QTest::newRow("portrait, project and id")
            << false << u"Halle 2"_s << u"B-102"_s << QStringList{u"Projekt: Halle 2"_s, u"ID: B-102"_s};
        QTest::newRow("landscape, no header") << true << QString() << u"  "_s << QStringList{};
        QTest::newRow("only the id") << false << QString() << u"B 7"_s << QStringList{u"ID: B 7"_s};
    }
    void frameOnEveryPageInTheMargins() {
        QFETCH(bool, quer);
        QFETCH(QString, projekt);
        QFETCH(QString, kennung);
        QFETCH(QStringList, kopf);
        QList<PdfSeite> seiten(3);
        for (PdfSeite& s : seiten)
            s.quer = quer;
        PdfLayout::rahmenSetzen(seiten, {QDate(2026, 12, 15), 0, u"Kesvano 9.9.9"_s, projekt, kennung});
        const double hoehe = quer ? 595 - 80 : 842 - 80;
        const double breite = quer ? 842 - 80 : 595 - 80;
        for (int i = 0; i < 3; ++i) {
            QStringList fuss;
            QStringList kopfTexte;
            QVERIFY(seiten[i].texte.isEmpty());
            for (const PdfText& t : seiten[i].randTexte) {
                QVERIFY(t.links >= 0 && t.rechts <= breite);
                if (t.art == PdfText::Art::seitenFuss) {
                    fuss.append(t.text);
                    QVERIFY(t.oben > hoehe && t.unten <= hoehe + 40);
                } else {
                    QCOMPARE(t.art, PdfText::Art::seitenKopf);
                    kopfTexte.append(t.text);
                    QVERIFY(t.oben >= -40 && t.unten < 0);
                }
            }
            QCOMPARE(fuss, (QStringList{u"Erstellt am 15.12.2026"_s, u"Kesvano 9.9.9"_s,
                                        u"Seite %1 von 3"_s.arg(i + 1)}));
            QCOMPARE(kopfTexte, kopf);
        }
    }

    // A short table stays in one piece: too little room left moves it to the next page; a table
    // longer than a page repeats its head.
    void tableKeptTogetherOrHeadRepeated() {
        const auto umbruch = [](const QString& text, double, double) { return text.split(u'\n'); };
        QList<PdfSeite> seiten(1);
        PdfLayout::SeitenFluss fluss(seiten, 720, umbruch);
        const QStringList kopf{u"a"_s, u"b"_s};
        PdfLayout::tabelleSetzen(fluss, kopf, {{u"1"_s, u"2"_s}, {u"3"_s, u"4\nzwei"_s}}, {200, 315}, 9);
        QCOMPARE(seiten.size(), 2);
        QVERIFY(seiten[0].texte.isEmpty());
        QCOMPARE(seiten[1].texte.value(0).oben, PdfLayout::neueSeiteY);
        QCOMPARE(seiten[1].texte.value(0).art, PdfText::Art::tabellenKopf);
        QCOMPARE(seiten[1].texte.size(), 6);
        // A line under the head and under each row.
        QCOMPARE(seiten[1].formen.size(), 3);

        QList<PdfSeite> lang(1);
        PdfLayout::SeitenFluss langFluss(lang, 140, umbruch);
        QList<QStringList> zeilen;
        for (int i = 0; i < 100; ++i)
            zeilen.append({QString::number(i), u"x"_s});
        PdfLayout::tabelleSetzen(langFluss, kopf, zeilen, {200, 315}, 9);
        QVERIFY(lang.size() >= 2);
        for (const PdfSeite& s : lang) {
            QCOMPARE(s.texte.value(0).art, PdfText::Art::tabellenKopf);
            for (const PdfText& t : s.texte)
                QVERIFY(t.unten <= PdfLayout::druckHoehe);
        }
    }

    void fileNameCheck_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("fehler");
        using F = PdfDateiname::Fehler;
        QTest::newRow("plain") << u"Bericht"_s << int(F::keiner);
        QTest::newRow("with .pdf") << u"report.pdf"_s << int(F::keiner);
        QTest::newRow("umlauts and blanks") << u"Prüfung Kessel 3"_s << int(F::keiner);
        QTest::newRow("dots inside") << u"a..b"_s << int(F::keiner);
        QTest::newRow("three dots") << u"..."_s << int(F::endePunktLeer);
        QTest::newRow("empty") << QString() << int(F::leer);
        QTest::newRow("dot") << u"."_s << int(F::nurPunkte);
        QTest::newRow("dot dot") << u".."_s << int(F::nurPunkte);
        QTest::newRow("parent path") << u"../x"_s << int(F::verbotenesZeichen);
        QTest::newRow("slash") << u"a/b"_s << int(F::verbotenesZeichen);
        QTest::newRow("backslash") << u"a\\b"_s << int(F::verbotenesZeichen);
        for (const QChar c : u"<>:\"|?*"_s)
            QTest::addRow("char %s", qPrintable(QString(c)))
                << (u"a"_s + c + u"b"_s) << int(F::verbotenesZeichen);
        QTest::newRow("tab") << u"a\tb"_s << int(F::verbotenesZeichen);
        QTest::newRow("line break") << u"a\nb"_s << int(F::verbotenesZeichen);
        QTest::newRow("NUL") << QString(QChar(0)) << int(F::verbotenesZeichen);
        // Device names on Windows, in any case, with any extension and blanks before it.
        QTest::newRow("CON") << u"CON"_s << int(F::geraetename);
        QTest::newRow("prn") << u"prn"_s << int(F::geraetename);
        QTest::newRow("Aux with extension") << u"Aux.pdf"_s << int(F::geraetename);
        QTest::newRow("nul two extensions") << u"nul.tar.gz"_s << int(F::geraetename);
        QTest::newRow("COM1") << u"COM1"_s << int(F::geraetename);
        QTest::newRow("com9 blank before dot") << u"com9 .txt"_s << int(F::geraetename);
        QTest::newRow("LPT5") << u"LPT5.bericht"_s << int(F::geraetename);
        QTest::newRow("COM superscript 2") << u"COM\u00B2"_s << int(F::geraetename);
        QTest::newRow("CONSOLE") << u"CONSOLE"_s << int(F::keiner);
        QTest::newRow("AUX inside") << u"Bericht AUX"_s << int(F::keiner);
        QTest::newRow("COM0") << u"COM0"_s << int(F::keiner);
        QTest::newRow("COM10") << u"COM10"_s << int(F::keiner);
        QTest::newRow("LPT without digit") << u"LPT.pdf"_s << int(F::keiner);
        QTest::newRow("device name after a dot") << u"x.con"_s << int(F::keiner);
        // Windows drops a trailing dot or blank and would write another file.
        QTest::newRow("trailing dot") << u"Bericht."_s << int(F::endePunktLeer);
        QTest::newRow("trailing blank") << u"Bericht.pdf "_s << int(F::endePunktLeer);
        QTest::newRow("dot and blank") << u"Bericht. "_s << int(F::endePunktLeer);
    }
    void fileNameCheck() {
        QFETCH(QString, name);
        QFETCH(int, fehler);
        QCOMPARE(int(PdfDateiname::pruefe(name)), fehler);
    }

    void fileNameMessages() {
        using F = PdfDateiname::Fehler;
        QCOMPARE(PdfDateiname::meldung(F::leer, 0), u"Es muss ein Dateiname festgelegt werden"_s);
        QCOMPARE(PdfDateiname::meldung(F::leer, 1), u"A file name must be specified"_s);
        QVERIFY(
            PdfDateiname::meldung(F::verbotenesZeichen, 0)
                .startsWith(u"Der Dateiname darf keines dieser Zeichen enthalten: / \\ < > : \" | ? *"_s));
        QVERIFY(PdfDateiname::meldung(F::verbotenesZeichen, 1)
                    .startsWith(
                        u"The file name must not contain any of these characters: / \\ < > : \" | ? *"_s));
        QVERIFY(PdfDateiname::meldung(F::nurPunkte, 0).startsWith(u"Der Dateiname darf nicht"_s));
        QVERIFY(PdfDateiname::meldung(F::nurPunkte, 1).startsWith(u"The file name must not"_s));
        QCOMPARE(
            PdfDateiname::meldung(F::geraetename, 0),
            u"Der Dateiname ist unter Windows einem Gerät vorbehalten (CON, PRN, AUX, NUL, COM1 bis COM9, "
            u"LPT1 bis LPT9, auch mit Endung)"_s);
        QCOMPARE(
            PdfDateiname::meldung(F::geraetename, 1),
            u"The file name is reserved for a device on Windows (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to "
            u"LPT9, also with an extension)"_s);
        QCOMPARE(PdfDateiname::meldung(F::endePunktLeer, 0),
                 u"Der Dateiname darf nicht auf einen Punkt oder ein Leerzeichen enden"_s);
        QCOMPARE(PdfDateiname::meldung(F::endePunktLeer, 1),
                 u"The file name must not end with a dot or a blank"_s);
        QVERIFY(PdfDateiname::meldung(F::keiner, 0).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPdfLayout)
#include "tst_pdf_layout.moc"
