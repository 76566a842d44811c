/*
 * Follows a table of result rows until it is a PDF report that is saved and opened.
 * PdfLayout::seiten spreads the rows over pages, PdfWriter::schreibe turns the pages into bytes,
 * and PdfReport writes them to the documents folder and has the file opened. The earlier tests
 * examine the bytes, partly with poppler tools, and skip where a tool they need is not installed.
 * The later ones go through PdfReport with a TestApp whose desktop points at a temporary folder
 * and records what was opened. A failure there has to show as a false return value, a logged
 * warning and a message box.
 */
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "results/pdf_layout.h"
#include "results/pdf_report.h"
#include "results/pdf_writer.h"
#include "test_support.h"

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

using namespace Qt::StringLiterals;

namespace {

// An ordinary row has size 18.2; the two section headings in ergebnisTabelle pass 20.8 instead.
AusgabeZeile zeile(const QString& bezeichnung, const QString& wert, double groesse = 18.2) {
    return AusgabeZeile{bezeichnung, wert, 0xFF000000, groesse, AusgabeZeile::normal};
}

// The line break goes in front of each note but the first, so the text does not end in an empty
// line, and a count of 0 gives an empty string.
QString hinweise(int anzahl) {
    QString text;
    for (int i = 1; i <= anzahl; ++i)
        text += (i > 1 ? u"\n"_s : QString()) +
                u"Hinweis %1: Für Dampfkessel ist eine Erlaubnis nach § 18 BetrSichV erforderlich; "
                u"Betrieb über 110 °C – Prüfung durch die ZÜS."_s.arg(i);
    return text;
}

// A full result table of a vessel with a special item and notes, in German or English.
QList<AusgabeZeile> ergebnisTabelle(qint64 sprache, int anzahlHinweise = 2) {
    // Only 0 selects German, any other value English. Both languages have the same rows in the
    // same order, so tests can insert a row by index whatever the language.
    const bool de = sprache == 0;
    return {
        zeile(u" "_s,
              de ? u"Angaben nach der Druckgeräterichtlinie 2014/68/EU"_s
                 : u"Evaluation acc. PED 2014/68/EU"_s,
              20.8),
        zeile(de ? u"max. Druck PS"_s : u"max. pressure PS "_s, u"10.00 bar"_s),
        zeile(de ? u"Volumen"_s : u"volume"_s, u"50.00 ltr."_s),
        zeile(de ? u"Druckinhaltsprodukt PS*V"_s : u"pressure-volume-product PS*V"_s, u"500.00 bar*ltr."_s),
        zeile(de ? u"Druckgeräteart"_s : u"classification of pressure device"_s,
              de ? u"Druckbehälter"_s : u"pressure vessel"_s),
        zeile(de ? u"Aggregatzustand"_s : u"physical state"_s, de ? u"gasförmig"_s : u"gaseous"_s),
        zeile(de ? u"Fluidgruppe DGRL"_s : u"fluid group acc. PED"_s,
              de ? u"Fluidgruppe 1"_s : u"fluid group 1"_s),
        zeile(de ? u"Kategorie nach der DGRL"_s : u"category acc. PED"_s, u"3"_s),
        zeile(de ? u"Diagramm in der DGRL Anhang 2"_s : u"table acc. PED annex II"_s, u"1"_s),
        zeile(u" "_s,
              de ? u"Angaben nach der Betriebssicherheitsverordnung"_s
                 : u"Evaluation acc. Betriebssicherheitsverordnung"_s,
              20.8),
        zeile(de ? u"Besonderes Druckgerät nach BetrSichV Nr. "_s
                 : u"Special pressure devise acc. BetrsichV No."_s,
              u"7.4  Druckbehälter in Tankwagen\nBehälter für Flüssiggas"_s),
        zeile(de ? u"Tabelle in Anh. 2 - Abschitt 4 BetrSichV"_s
                 : u"Table in Anh. 2 - Abschitt 4 BetrSichV"_s,
              u"3"_s),
        zeile(de ? u"Fluidgruppe BetrSichV"_s : u"fluid group acc. BetrSichV"_s,
              de ? u"Fluidgruppe 1"_s : u"fluid group 1"_s),
        zeile(
            de ? u"Anlagenprüfung"_s : u"plant examination"_s,
            de ? u"Relevant ist das Druckgerät mit der höchsten Einstufung in der Anlage - bezogen auf "
                 u"dieses "
                 u"Druckgerät: \nZÜS\nvor Inbetriebnahme und prüfpflichtigen Änderungen sowie wiederkehrend "
                 u"Frist: max. 120 Monate "_s
               : u"The pressure device with the highest classification in the system is relevant - related "
                 u"to "
                 u"this pressure device: \nZUES\ndeadline: before initial operation and changes that require "
                 u"examination, as well as recurring  max 120 months "_s),
        zeile(de ? u"Äußere Prüfung"_s : u"outer examination"_s,
              de ? u"ZÜS - Frist: max 24 Monate nur beheizte Druckgeräte "_s
                 : u"ZUES - deadline: max 24 months only heated pressure vessels"_s),
        zeile(de ? u"Innere Prüfung"_s : u"Inner examination"_s,
              de ? u"ZÜS - Frist: max 60 Monate -"_s : u"ZUES - deadline: max 60 months -"_s),
        zeile(de ? u"Festigkeitsprüfung"_s : u"Strength test"_s,
              de ? u"ZÜS - Frist: max: 120 Monate -"_s : u"ZUES - deadline: max 120 months -"_s),
        zeile(de ? u"Bemerkungen"_s : u"Remarks"_s, hinweise(anzahlHinweise)),
    };
}

// Runs a poppler tool on the PDF bytes and returns its standard output.
QString poppler(const QString& werkzeug, const QStringList& argumente, const QByteArray& pdf) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"t.pdf"_s);
    QFile datei(pfad);
    // An empty result makes the callers' searches for expected text fail, so a file that could not
    // be written does not pass unnoticed.
    if (!datei.open(QIODevice::WriteOnly) || datei.write(pdf) != pdf.size())
        return {};
    // The tool opens the file by its path, so buffered bytes have to reach the disk before it
    // starts.
    datei.close();
    QProcess p;
    // pdftotext writes a text file unless its output argument is "-", while pdfinfo and pdffonts
    // print to standard output by themselves. The output argument has to follow the PDF path.
    p.start(werkzeug, argumente + QStringList{pfad} +
                          (werkzeug == u"pdftotext"_s ? QStringList{u"-"_s} : QStringList{}));
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Wrapping in the PDF puts line breaks where the source text has spaces. Expected and extracted
// text both go through here, so that "PS\n10.00  bar" and "PS 10.00 bar" compare as equal.
QString einfacheLeerzeichen(QString text) {
    return text.replace(QRegularExpression(u"\\s+"_s), u" "_s).trimmed();
}

// Returns null while no message is open, so the tests use it both to require the failure message
// and to rule it out.
QMessageBox* meldung(TestApp& t) {
    return t.app->findChild<QMessageBox*>(QString::fromLatin1(PdfReport::meldungsName));
}

// A missing or unreadable file gives empty bytes, so a comparison with non-empty content also
// proves that the file exists.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The slots do not build on one another: each one that saves has its own temporary folder and its
// own TestApp, so neither files nor calculation state carry over.
class TestPdfReport : public QObject {
    Q_OBJECT

private slots:
    void winAnsiBytes_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("ascii") << u"PS*V 10 bar"_s << QByteArray("PS*V 10 bar");
        // One byte for each letter, where UTF-8 would need two.
        QTest::newRow("umlauts") << u"äöüÄÖÜß"_s << QByteArray("\xE4\xF6\xFC\xC4\xD6\xDC\xDF");
        QTest::newRow("signs") << u"§ ° ² µ"_s << QByteArray("\xA7 \xB0 \xB2 \xB5");
        // Windows-1252 keeps these signs between 0x80 and 0x9F, where Latin-1 has control codes,
        // so a plain Latin-1 conversion would not do. The euro sign, U+20AC, becomes 0x80.
        QTest::newRow("upper range") << u"€–—„“”…•™"_s << QByteArray("\x80\x96\x97\x84\x93\x94\x85\x95\x99");
        QTest::newRow("line break stays") << u"a\nb"_s << QByteArray("a\nb");
        QTest::newRow("outside") << u"Ω→✓"_s << QByteArray("???");
        QTest::newRow("surrogate pair is one character") << u"a😀b"_s << QByteArray("a?b");
        // Unlike the line feed, which separates lines, tab and carriage return are replaced.
        QTest::newRow("control") << u"a\tb\rc"_s << QByteArray("a?b?c");
    }
    void winAnsiBytes() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(PdfWriter::winAnsi(text), bytes);
    }

    void documentPagesFontsAndText_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("projektLabel");
        QTest::addColumn<QString>("dateiLabel");
        QTest::newRow("German") << qint64(0) << u"Projektname"_s << u"Dateiname"_s;
        QTest::newRow("English") << qint64(1) << u"Project name"_s << u"File name"_s;
    }
    void documentPagesFontsAndText() {
        QFETCH(qint64, sprache);
        QFETCH(QString, projektLabel);
        QFETCH(QString, dateiLabel);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pdffonts"_s).isEmpty() ||
            QStandardPaths::findExecutable(u"pdfinfo"_s).isEmpty())
            QSKIP("poppler-utils are not installed");

        // Six notes make the table long enough for the two pages expected below.
        const QList<AusgabeZeile> zeilen = ergebnisTabelle(sprache, 6);
        // The last argument gives the layout the writer's own line breaking, so the row heights
        // fit the lines that are really drawn. Without it the heights are only estimated and the
        // notes lose text.
        const auto seiten = PdfLayout::seiten(u"Kessel Süd – Halle 3"_s, u"Prüfbericht.pdf"_s, sprache,
                                              zeilen, PdfWriter::zeilenUmbruch());
        QCOMPARE(seiten.size(), 2);
        const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(seiten);
        QVERIFY2(pdf.ok(), qPrintable(pdf.fehler));
        QVERIFY(pdf.bytes.startsWith("%PDF-"));
        // Trimmed because a line break may follow the end marker.
        QVERIFY(pdf.bytes.trimmed().endsWith("%%EOF"));
        QCOMPARE(pdf.gekuerzt, 0); // every row holds its whole text

        // With a page range pdfinfo prints one size line for each page instead of a single one for
        // the document. The 99 is merely beyond the last page, so both pages are listed and the
        // count below must be 2.
        const QString info = poppler(u"pdfinfo"_s, {u"-f"_s, u"1"_s, u"-l"_s, u"99"_s}, pdf.bytes);
        QVERIFY(info.contains(QRegularExpression(u"Pages:\\s+2\\n"_s)));
        QCOMPARE(info.count(QRegularExpression(u"Page\\s+\\d+ size:\\s+595 x 842 pts"_s)), 2);

        const QString fonts = poppler(u"pdffonts"_s, {}, pdf.bytes);
        // pdffonts prints two heading lines, the column names and a rule of dashes. What remains
        // is one line for each font, so a size of 1 means the whole report uses a single font.
        const QStringList fontZeilen = fonts.split(u'\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(fontZeilen.size(), 1);
        // The three "no" stand in the columns for embedded, subset and Unicode map: the report
        // relies on the viewer's standard Helvetica.
        QVERIFY2(fontZeilen[0].contains(
                     QRegularExpression(u"^Helvetica\\s+Type 1\\s+WinAnsi\\s+no\\s+no\\s+no"_s)),
                 qPrintable(fonts));

        // The encoding is set explicitly because poppler() decodes the output as UTF-8, and the
        // umlauts and the dash must survive for the searches below.
        const QString text = einfacheLeerzeichen(poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s}, pdf.bytes));
        QVERIFY(text.startsWith(u"Kesvano"_s));
        QVERIFY(text.contains(einfacheLeerzeichen(
            sprache == 0
                ? u"Prüfungen an Druckgeräten nach der Druckgeräterichtlinie 2014/68/EU und "
                  u"Betriebssicherheitsverordnung"_s
                : u"Examinations on pressure equipment according to the Pressure Equipment Directive "
                  u"2014/68/EU and the Industrial Safety Ordinance (Betriebssicherheitsverordnung)"_s)));
        QVERIFY(text.contains(projektLabel + u" Kessel Süd – Halle 3"_s));
        QVERIFY(text.contains(dateiLabel + u" Prüfbericht.pdf"_s));
        // Label and value are searched separately, so the check does not depend on the order in
        // which the tool returns the two columns of a wrapped row.
        for (const AusgabeZeile& z : zeilen) {
            QVERIFY2(text.contains(einfacheLeerzeichen(z.bezeichnung)), qPrintable(z.bezeichnung));
            QVERIFY2(text.contains(einfacheLeerzeichen(z.wert)), qPrintable(z.wert));
        }
    }

    // The notes run over many lines: by the estimated height alone their end would be cut off.
    void longNotesAreCutWithoutTheLineCounter() {
        const QList<AusgabeZeile> zeilen = ergebnisTabelle(0, 6);
        // A count above 0 also shows that gekuerzt really reports lost text, which gives the
        // checks for 0 in the other tests their meaning.
        QVERIFY(PdfWriter::schreibe(PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen)).gekuerzt > 0);
        QCOMPARE(
            PdfWriter::schreibe(PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen, PdfWriter::zeilenUmbruch()))
                .gekuerzt,
            0);
    }

    // A row far taller than a page continues over the following pages, split between its lines:
    // every line is in the document, once and in order, and nothing is cut.
    void rowOfTwoHundredLinesIsNotCut_data() {
        // Joined with line breaks the text has at least 200 lines of its own. Joined with spaces
        // it is one paragraph broken only by width, so a line may end in the middle of an entry.
        QTest::addColumn<QString>("zeilenTrenner");
        QTest::newRow("line breaks") << u"\n"_s;
        QTest::newRow("wrapped words") << u" "_s;
    }
    void rowOfTwoHundredLinesIsNotCut() {
        QFETCH(QString, zeilenTrenner);
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed");
        QStringList teile;
        for (int i = 1; i <= 200; ++i)
            teile.append(u"Zeile%1 Prüfung über 1 °C"_s.arg(i, 3, 10, QLatin1Char('0')));
        QList<AusgabeZeile> zeilen = ergebnisTabelle(0);
        // Index 3 lies before the pressure-volume row, so the rows from there on have to find
        // their place after the split one.
        zeilen.insert(3, zeile(u"Notizen"_s, teile.join(zeilenTrenner)));
        const auto seiten = PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, zeilen, PdfWriter::zeilenUmbruch());
        QVERIFY(seiten.size() >= 3);
        const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(seiten);
        QVERIFY2(pdf.ok(), qPrintable(pdf.fehler));
        QCOMPARE(pdf.gekuerzt, 0);
        // With white space reduced, an entry that was wrapped over two lines still matches the
        // pattern in one piece.
        const QString text = einfacheLeerzeichen(poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s}, pdf.bytes));
        QStringList gefunden;
        for (const auto& treffer : QRegularExpression(u"Zeile\\d{3} Prüfung über 1 °C"_s).globalMatch(text))
            gefunden.append(treffer.captured());
        // Comparing the whole lists catches an entry that is missing, doubled at a page change or
        // out of order; the three-digit numbers tell the entries apart.
        QCOMPARE(gefunden, teile);
        // The rows after it are there too.
        QVERIFY(text.contains(u"Druckinhaltsprodukt PS*V"_s));
        QVERIFY(text.contains(u"Innere Prüfung"_s));
    }

    // A word wider than its rectangle is broken inside, not dropped.
    void overlongWordIsBrokenNotCut() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("poppler-utils are not installed");
        // In Helvetica 10 the 150 letters alone are 750 points wide, more than a whole page of
        // 595. "Ende" shows that the tail of the word survives.
        const QString wort = QString(150, u'x') + u"Ende"_s;
        const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(
            PdfLayout::seiten(u"P"_s, u"D.pdf"_s, 0, {zeile(u"Wort"_s, wort)}, PdfWriter::zeilenUmbruch()));
        QCOMPARE(pdf.gekuerzt, 0);
        QString text = poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s}, pdf.bytes);
        // A break inside the word leaves white space between its letters, so all of it is removed
        // here; einfacheLeerzeichen would keep a space and the search would fail.
        text.remove(QRegularExpression(u"\\s"_s));
        QVERIFY2(text.contains(wort), qPrintable(text));
    }

    void lineCounterMatchesWrapping() {
        const PdfLayout::ZeilenZaehler zaehler = PdfWriter::zeilenZaehler();
        QVERIFY(zaehler);
        // The arguments are the text, the font size and the line width in points. An empty text
        // still counts as one line, and each line break adds one, so "a\nb\nc" gives 3.
        QCOMPARE(zaehler(u"kurz"_s, 10, 320), 1);
        QCOMPARE(zaehler(QString(), 10, 320), 1);
        QCOMPARE(zaehler(u"a\nb\nc"_s, 10, 320), 3);
        // Helvetica 10: 60 letters "x" are 300 points wide, 70 are 350.
        QCOMPARE(zaehler(QString(60, u'x'), 10, 320), 1);
        QCOMPARE(zaehler(QString(70, u'x'), 10, 320), 2);
        // "wort " is 21.67 points wide in Helvetica 10: 14 words to a line of 320, so 30 take 3 lines.
        QCOMPARE(zaehler(u"wort "_s.repeated(30).trimmed(), 10, 320), 3);
        // The notes mix line breaks with wrapping by width. They differ only in one digit, and
        // Helvetica's digits are equally wide, so each note takes three of the nine lines.
        QCOMPARE(zaehler(hinweise(3), 11, 320), 9);
    }

    void createPdfSavesAndOpens() {
        QTemporaryDir ordner;
        TestApp t;
        t.desktop.dokumente = ordner.path();
        QVERIFY(PdfReport::createPdf(t.app->context(), u"Projekt"_s, u"Bericht.pdf"_s, ergebnisTabelle(0)));
        const QString pfad = ordner.filePath(u"Bericht.pdf"_s);
        QCOMPARE(t.desktop.geoeffnet, QStringList{pfad});
        QVERIFY(lesen(pfad).startsWith("%PDF-"));
        QVERIFY(!meldung(t));
        // The report must be the only entry: a temporary file left over from saving would show up
        // here.
        QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{u"Bericht.pdf"_s});
    }

    void secondRunReplacesTheFile() {
        QTemporaryDir ordner;
        TestApp t;
        t.desktop.dokumente = ordner.path();
        const QString pfad = ordner.filePath(u"Bericht.pdf"_s);
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write(QByteArray(50000, 'A')); // longer than the new report: nothing of it may remain
        alt.close();
        // Laid out without rows, since only the bytes that arrive in the file matter here.
        const QByteArray neu = PdfWriter::schreibe(PdfLayout::seiten(u"P"_s, u"Bericht.pdf"_s, 0, {})).bytes;
        // Called directly, this replaces a file the calculation did not write without asking; the
        // question belongs to createPdf.
        QVERIFY(PdfReport::saveAndLaunchFile(t.app->context(), neu, u"Bericht.pdf"_s));
        QCOMPARE(lesen(pfad), neu);
        // The second run needs different bytes, otherwise a file left from the first save would
        // pass for a new one.
        const QByteArray zweite = neu + "\n% zweite";
        QVERIFY(PdfReport::saveAndLaunchFile(t.app->context(), zweite, u"Bericht.pdf"_s));
        QCOMPARE(lesen(pfad), zweite);
        // The extra parentheses keep the preprocessor from taking the comma in the braces as a
        // separator of macro arguments.
        QCOMPARE(t.desktop.geoeffnet, (QStringList{pfad, pfad}));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{u"Bericht.pdf"_s});
    }

    // A file of the name that this calculation did not write may be another calculation's report:
    // it is replaced only when the user says so. The calculation's own report is rewritten silently,
    // until a new calculation starts.
    void otherReportReplacedOnlyWhenConfirmed_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("frage");
        QTest::newRow("German") << qint64(0) << u"bericht1.pdf besteht bereits. Ersetzen?"_s;
        QTest::newRow("English") << qint64(1) << u"bericht1.pdf already exists. Replace it?"_s;
    }
    void otherReportReplacedOnlyWhenConfirmed() {
        QFETCH(qint64, sprache);
        QFETCH(QString, frage);
        QTemporaryDir ordner;
        TestApp t;
        t.state.sprache = sprache;
        t.desktop.dokumente = ordner.path();
        const QString pfad = ordner.filePath(u"bericht1.pdf"_s);
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        alt.write("Bericht einer anderen Kalkulation");
        alt.close();
        // Looked up anew each time, because the box is gone once a button has been clicked.
        const auto frageBox = [&t] {
            return t.app->findChild<QMessageBox*>(QString::fromLatin1(PdfReport::ersetzenName));
        };
        const auto bericht = [&t, sprache] {
            return PdfReport::createPdf(t.app->context(), u"P"_s, u"bericht1.pdf"_s,
                                        ergebnisTabelle(sprache));
        };

        // createPdf does not wait for the answer: it returns false while the question is still
        // open, and the buttons decide afterwards what happens to the file.
        QVERIFY(!bericht());
        QMessageBox* box = frageBox();
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QCOMPARE(box->text(), frage);
        finde<QPushButton>(box, u"behaltenButton"_s)->click();
        TestApp::verarbeiten();
        QCOMPARE(lesen(pfad), QByteArray("Bericht einer anderen Kalkulation"));
        QVERIFY(t.desktop.geoeffnet.isEmpty());
        // The answered box must be gone, or the next lookup could find it instead of the new
        // question.
        QVERIFY(!frageBox());

        QVERIFY(!bericht());
        box = frageBox();
        QVERIFY(box);
        // The click alone has to finish the job, saving and opening included; bericht() is not
        // called again before the checks.
        finde<QPushButton>(box, u"ersetzenButton"_s)->click();
        TestApp::verarbeiten();
        QVERIFY(lesen(pfad).startsWith("%PDF-"));
        QCOMPARE(t.desktop.geoeffnet, QStringList{pfad});

        // Its own report now: written again without a question.
        QVERIFY(bericht());
        QVERIFY(!frageBox());
        QCOMPARE(t.desktop.geoeffnet.size(), 2);

        // Another calculation did not write it.
        t.state.druckPS = 16.0;
        // Changing one input value is enough to count as another calculation, so the question
        // returns although the file came from this same run.
        QVERIFY(!bericht());
        QVERIFY(frageBox());
        // The question has its own object name and must not be accompanied by the failure message.
        QVERIFY(!meldung(t));
    }

    // Tests run as root, where a read-only folder does not stop a write; a folder standing where the
    // report should go makes the save fail the same way.
    void targetIsAFolder_data() {
        QTest::addColumn<qint64>("sprache");
        QTest::addColumn<QString>("kopf");
        QTest::newRow("German") << qint64(0) << u"Die PDF-Datei konnte nicht gespeichert werden."_s;
        QTest::newRow("English") << qint64(1) << u"The PDF file could not be saved."_s;
    }
    void targetIsAFolder() {
        QFETCH(qint64, sprache);
        QFETCH(QString, kopf);
        QTemporaryDir ordner;
        TestApp t;
        t.state.sprache = sprache;
        t.desktop.dokumente = ordner.path();
        const QString pfad = ordner.filePath(u"Bericht.pdf"_s);
        // Creates a folder with the very name of the report. The file put inside shows afterwards
        // that the folder's content was left alone.
        QVERIFY(QDir().mkpath(pfad));
        QFile darin(pfad + u"/alt.txt"_s);
        QVERIFY(darin.open(QIODevice::WriteOnly));
        darin.write("alt");
        darin.close();

        // Has to be set before the call. It also demands the warning: Qt Test fails a test whose
        // announced message does not arrive. The \S requires some reason after the prefix.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Fehler beim Speichern/Öffnen: \\S"_s));
        QVERIFY(!PdfReport::createPdf(t.app->context(), u"P"_s, u"Bericht.pdf"_s, ergebnisTabelle(sprache)));
        QVERIFY(t.desktop.geoeffnet.isEmpty());
        QVERIFY(QFileInfo(pfad).isDir());
        QCOMPARE(lesen(pfad + u"/alt.txt"_s), QByteArray("alt"));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{u"Bericht.pdf"_s});
        QMessageBox* box = meldung(t);
        QVERIFY(box);
        QVERIFY(box->isVisible());
        QVERIFY(box->text().startsWith(kopf));
        // The message shows the path with the separators of the platform, so the expected path is
        // converted as well.
        QVERIFY(box->text().contains(QDir::toNativeSeparators(pfad)));
    }

    // A write that fails half way (file size limit) leaves the old report as it was, and is not taken
    // for success (without an explicit flush, the save file commits the truncated data).
    void failedWriteKeepsOldFile() {
#ifdef Q_OS_UNIX
        QTemporaryDir ordner;
        TestApp t;
        t.desktop.dokumente = ordner.path();
        const QString pfad = ordner.filePath(u"Bericht.pdf"_s);
        // The calculation's own earlier report, so it is rewritten without a question.
        QVERIFY(PdfReport::createPdf(t.app->context(), u"P"_s, u"Bericht.pdf"_s, ergebnisTabelle(0)));
        // The first report was opened too; clearing the record lets the check below speak only for
        // the failed run.
        t.desktop.geoeffnet.clear();
        QFile alt(pfad);
        QVERIFY(alt.open(QIODevice::WriteOnly));
        // Written past PdfReport, with the calculation state unchanged, so the file still counts
        // as the calculation's own. The short text is easy to tell from a new or truncated report.
        alt.write("alter Bericht");
        alt.close();

        rlimit vorher{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &vorher), 0);
        rlimit knapp = vorher;
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        knapp.rlim_cur = 512;
        // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
        // ignored, the write returns an error instead, and that is the case to be tested.
        auto* alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &knapp), 0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Fehler beim Speichern/Öffnen: \\S"_s));
        // Kept in a variable and checked only after the limit is restored: a failing QVERIFY here
        // would leave the function and keep the limit of 512 bytes for the tests that follow.
        const bool gespeichert =
            PdfReport::createPdf(t.app->context(), u"P"_s, u"Bericht.pdf"_s, ergebnisTabelle(0));
        // The limit goes back before the handler, so the signal is still ignored as long as a
        // write could raise it.
        setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, alterHandler);

        QVERIFY(!gespeichert);
        QCOMPARE(lesen(pfad), QByteArray("alter Bericht"));
        QCOMPARE(QDir(ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{u"Bericht.pdf"_s});
        QVERIFY(t.desktop.geoeffnet.isEmpty());
        QVERIFY(meldung(t));
        QVERIFY(meldung(t)->text().contains(QDir::toNativeSeparators(pfad)));
#else
        QSKIP("needs a file size limit");
#endif
    }

    void otherFailures_data() {
        // ORDNER is a placeholder, because the temporary folder does not exist yet when the rows
        // are made. The test replaces it with the real path and passes an empty value on
        // unchanged.
        QTest::addColumn<QString>("dokumente");
        QTest::addColumn<QString>("dateiName");
        QTest::addColumn<bool>("oeffnenGelingt");
        QTest::addColumn<QString>("grund");
        QTest::addColumn<bool>("dateiDa");
        QTest::newRow("no file name (fast rewind)")
            << u"ORDNER"_s << QString() << true << u"Es wurde kein Dateiname festgelegt."_s << false;
        QTest::newRow("no documents folder")
            << QString() << u"Bericht.pdf"_s << true << u"Es gibt keinen Dokumentenordner."_s << false;
        // Followed literally, this name would land one level above the documents folder, which is
        // why the test also looks for Bericht.pdf in the parent folder.
        QTest::newRow("path in the name") << u"ORDNER"_s << u"../Bericht.pdf"_s << true
                                          << u"Der Dateiname darf keines dieser Zeichen enthalten"_s << false;
        // Here saving succeeds and only opening fails: the result is still false, but the report
        // stays on disk.
        QTest::newRow("no application") << u"ORDNER"_s << u"Bericht.pdf"_s << false
                                        << u"Keine Anwendung konnte die Datei öffnen."_s << true;
    }
    void otherFailures() {
        QFETCH(QString, dokumente);
        QFETCH(QString, dateiName);
        QFETCH(bool, oeffnenGelingt);
        QFETCH(QString, grund);
        QFETCH(bool, dateiDa);
        QTemporaryDir oben;
        const QString ordner = oben.filePath(u"Dokumente"_s); // not there yet: it is created
        TestApp t;
        t.desktop.dokumente = dokumente == u"ORDNER"_s ? ordner : dokumente;
        t.desktop.oeffnenGelingt = oeffnenGelingt;
        // The reason is escaped so that its full stops match only full stops. The language is left
        // at its default, and the expected reasons are the German ones.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"^Fehler beim Speichern/Öffnen: "_s +
                                                              QRegularExpression::escape(grund)));
        QVERIFY(!PdfReport::createPdf(t.app->context(), u"P"_s, dateiName, ergebnisTabelle(0)));
        QVERIFY(meldung(t));
        QVERIFY(meldung(t)->text().contains(grund));
        QCOMPARE(QFileInfo::exists(ordner + u"/Bericht.pdf"_s), dateiDa);
        QCOMPARE(QFileInfo::exists(oben.filePath(u"Bericht.pdf"_s)), false);
        // Only the row without an application gets as far as opening, so just that one leaves a
        // recorded attempt; the others stop before a file is written.
        QCOMPARE(t.desktop.geoeffnet.size(), oeffnenGelingt ? 0 : 1);
    }
};

QTEST_MAIN(TestPdfReport)
#include "tst_pdf_report.moc"
