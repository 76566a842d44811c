// The report of one calculation as the PDF holds it: pages, header and footer on each, the dates
// table, the chart drawn with path operators, the modules and the disclaimer. Read back with
// poppler's tools and from the page content streams.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "../core/pruefplan_fixture.h"
#include "app/app_info.h"
#include "planner/pruef_termine.h"
#include "results/bericht.h"
#include "results/pdf_writer.h"
#include "test_support.h"

using namespace Qt::StringLiterals;

namespace {

bool popplerDa() {
    for (const QString& w : {u"pdftotext"_s, u"pdfinfo"_s, u"pdftoppm"_s})
        if (QStandardPaths::findExecutable(w).isEmpty())
            return false;
    return true;
}

// Runs a poppler tool on the PDF and returns its standard output; for pdftoppm the picture.
QByteArray poppler(const QString& werkzeug, const QStringList& argumente, const QByteArray& pdf) {
    QTemporaryDir ordner;
    const QString pfad = ordner.filePath(u"t.pdf"_s);
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly) || datei.write(pdf) != pdf.size())
        return {};
    datei.close();
    QProcess p;
    QStringList rest{pfad};
    if (werkzeug == u"pdftotext"_s)
        rest << u"-"_s;
    if (werkzeug == u"pdftoppm"_s)
        rest << ordner.filePath(u"seite"_s);
    p.start(werkzeug, argumente + rest);
    p.waitForFinished(60000);
    if (werkzeug == u"pdftoppm"_s) {
        const QStringList bilder = QDir(ordner.path()).entryList({u"seite*.png"_s});
        QFile bild(ordner.filePath(bilder.value(0)));
        return bild.open(QIODevice::ReadOnly) ? bild.readAll() : QByteArray();
    }
    return p.readAllStandardOutput();
}

QString seitenText(const QByteArray& pdf, int seite) {
    const QString s = QString::number(seite);
    return QString::fromUtf8(poppler(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, u"-f"_s, s, u"-l"_s, s}, pdf))
        .replace(QRegularExpression(u"\\s+"_s), u" "_s);
}

// The content streams of the pages, in page order, inflated (libharu writes them with Flate).
QList<QByteArray> inhaltsStroeme(const QByteArray& pdf) {
    QList<QByteArray> stroeme;
    static const QRegularExpression anfangRe(u"(?<!end)stream\\r?\\n"_s);
    const QString latin = QString::fromLatin1(pdf);
    qsizetype pos = 0;
    QRegularExpressionMatch treffer;
    while ((treffer = anfangRe.match(latin, pos)).hasMatch()) {
        const qsizetype anfang = treffer.capturedEnd();
        const qsizetype ende = pdf.indexOf("endstream", anfang);
        if (ende < 0)
            break;
        QByteArray gepackt = pdf.mid(anfang, ende - anfang);
        // qUncompress wants the expected size in front; it grows its buffer when that is too small.
        gepackt.prepend(QByteArray("\x00\x01\x00\x00", 4));
        const QByteArray strom = qUncompress(gepackt);
        if (strom.contains(" Td") || strom.contains(" m\n") || strom.contains(" re\n"))
            stroeme.append(strom);
        pos = ende;
    }
    return stroeme;
}

// One path-painting sequence of a content stream: the numbers and operators between two
// painting operators.
struct Operation {
    QByteArray op;
    QList<double> zahlen;
};
QList<Operation> operationen(const QByteArray& strom) {
    QList<Operation> liste;
    QList<double> zahlen;
    bool imText = false;
    for (const QByteArray& wort : strom.simplified().split(' ')) {
        bool ok = false;
        const double z = wort.toDouble(&ok);
        if (ok) {
            zahlen.append(z);
            continue;
        }
        if (wort == "BT")
            imText = true;
        if (!imText)
            liste.append({wort, zahlen});
        if (wort == "ET")
            imText = false;
        zahlen.clear();
    }
    return liste;
}

// A vessel of gas in fluid group 1 (Table 1): PS 10 bar and V 50 l give category III, ZÜS for the
// plant and a qualified person for the equipment, 120 months each, the external examination only
// for heated vessels. With dates: commissioned 05/2024, heated, external examination due 05/2026
// and performed 04/2026.
GeraetAnfrage anfrage(int sprache, bool mitDaten) {
    QList<QPair<QString, QString>> angaben{{u"id"_s, u"B-102"_s}};
    if (mitDaten)
        angaben += QList<QPair<QString, QString>>{{u"commissioned"_s, u"2024-05"_s},
                                                  {u"heated"_s, u"yes"_s},
                                                  {u"due-external"_s, u"2026-05"_s},
                                                  {u"done-external"_s, u"2026-04"_s}};
    GeraetAnfrage a = PruefplanFixture::behaelter(angaben);
    a.sprache = sprache;
    return a;
}

struct Dokument {
    CalculationState st;
    QList<PdfSeite> seiten;
    QByteArray pdf;
};

// The report as the window makes it on 15 December 2026, the dates as of that month.
Dokument bericht(int sprache, bool mitDaten) {
    const GeraetAnfrage a = anfrage(sprache, mitDaten);
    const Klassifizierung k = klassifiziere(a, {PruefplanFixture::ym(2026, 12), 3});
    if (!k.fehler.isEmpty())
        qFatal("%s", qPrintable(k.fehler.befehlszeilenText()));
    Dokument d;
    d.st = k.st;
    if (mitDaten)
        d.st.pruefTermine = PruefTermine::eingabenAus(a.plan, k.stichtag);
    const Bericht::Angaben angaben{u"Halle 2"_s, u"bericht.pdf"_s, a.id, QDate(2026, 12, 15), k.zeilen};
    d.seiten = Bericht::seiten(d.st, angaben, PdfWriter::zeilenUmbruch());
    const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(d.seiten);
    if (!pdf.ok())
        qFatal("%s", qPrintable(pdf.fehler));
    d.pdf = pdf.bytes;
    return d;
}

// Where the chart data puts a point on the page, worked out here from the frame read back from the
// PDF: the axes are logarithmic from 0.1 to 10000, five decades each.
QPointF erwarteterPunkt(const QRectF& rahmen, double v, double ps) {
    const double dekaden = std::log(100000.0);
    return {rahmen.left() + (std::log(v) - std::log(0.1)) / dekaden * rahmen.width(),
            rahmen.top() + (std::log(ps) - std::log(0.1)) / dekaden * rahmen.height()};
}

} // namespace

class TestBericht : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!popplerDa())
            QSKIP("poppler-utils are not installed");
    }

    // Every page carries the date it was made, its number of all and the program; the header the
    // project and the item's id. The result table keeps its title and header lines on page one.
    void footerAndHeaderOnEveryPage_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("erstellt");
        QTest::addColumn<QString>("seite");
        QTest::addColumn<QString>("projekt");
        QTest::newRow("German") << 0 << u"Erstellt am 15.12.2026"_s << u"Seite %1 von %2"_s
                                << u"Projekt: Halle 2"_s;
        QTest::newRow("English") << 1 << u"Created 15 Dec 2026"_s << u"Page %1 of %2"_s
                                 << u"Project: Halle 2"_s;
    }
    void footerAndHeaderOnEveryPage() {
        QFETCH(int, sprache);
        QFETCH(QString, erstellt);
        QFETCH(QString, seite);
        QFETCH(QString, projekt);
        const Dokument d = bericht(sprache, true);
        const int anzahl = int(d.seiten.size());
        QVERIFY2(anzahl >= 3, qPrintable(QString::number(anzahl)));
        const QString info = QString::fromUtf8(poppler(u"pdfinfo"_s, {}, d.pdf));
        QVERIFY(info.contains(QRegularExpression(u"Pages:\\s+%1\\n"_s.arg(anzahl))));
        for (int i = 1; i <= anzahl; ++i) {
            const QString text = seitenText(d.pdf, i);
            QVERIFY2(text.contains(erstellt), qPrintable(text));
            QVERIFY2(text.contains(seite.arg(i).arg(anzahl)), qPrintable(text));
            QVERIFY2(text.contains(u"Kesvano "_s + AppInfo::version()), qPrintable(text));
            QVERIFY2(text.contains(projekt), qPrintable(text));
            QVERIFY2(text.contains(u"ID: B-102"_s), qPrintable(text));
            // No other page's number.
            QVERIFY(!text.contains(seite.arg(i % anzahl + 1).arg(anzahl)));
        }
        const QString erste = seitenText(d.pdf, 1);
        QVERIFY(erste.contains(sprache == 0 ? u"Projektname Halle 2"_s : u"Project name Halle 2"_s));
        QVERIFY(erste.contains(sprache == 0 ? u"Druckgerät B-102"_s : u"Equipment B-102"_s));
    }

    // A project name too long for its line is kept whole on the first page, wrapped where it must
    // be (a word without blanks is broken); the running header shortens it with "…" on one line.
    void langerProjektname_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("name");
        const QString wort = u"Sehr-langer-Projektname-ohne-jede-Leerstelle-Anlage-Nord-Werk-Zwei-Halle-7-"
                             u"Kesselhaus-Süd"_s;
        const QString saetze = u"Ein sehr langer Projektname mit Leerstellen, der ganz sicher nicht in eine "
                               u"einzige Zeile des Kopfes passt und deshalb umbrechen muss"_s;
        QTest::newRow("one long word, German") << 0 << wort;
        QTest::newRow("one long word, English") << 1 << wort;
        QTest::newRow("long with blanks, German") << 0 << saetze;
        QTest::newRow("long with blanks, English") << 1 << saetze;
    }
    void langerProjektname() {
        QFETCH(int, sprache);
        QFETCH(QString, name);
        const GeraetAnfrage a = anfrage(sprache, false);
        const Klassifizierung k = klassifiziere(a, {PruefplanFixture::ym(2026, 12), 3});
        QVERIFY(k.fehler.isEmpty());
        const Bericht::Angaben angaben{name, u"bericht.pdf"_s, a.id, QDate(2026, 12, 15), k.zeilen};
        const QList<PdfSeite> seiten = Bericht::seiten(k.st, angaben, PdfWriter::zeilenUmbruch());
        const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(seiten);
        QVERIFY(pdf.ok());
        // No text of the report was cut by its rectangle.
        QCOMPARE(pdf.gekuerzt, 0);
        const auto ohneLeere = [](QString t) { return t.remove(QRegularExpression(u"\\s+"_s)); };
        const QString erste = seitenText(pdf.bytes, 1);
        const QString label = sprache == 0 ? u"Projektname"_s : u"Project name"_s;
        const QString datei = sprache == 0 ? u"Dateiname"_s : u"File name"_s;
        // Every character of the name, in order, between its label and the next one.
        const qsizetype von = erste.indexOf(label + u" "_s + name.left(5));
        const qsizetype bis = erste.indexOf(datei, von);
        QVERIFY2(von >= 0 && bis > von, qPrintable(erste));
        QCOMPARE(ohneLeere(erste.mid(von + label.size(), bis - von - label.size())), ohneLeere(name));
        // The header: "Projekt: " and the name's beginning, shortened, on every page.
        const QString kopf = (sprache == 0 ? u"Projekt: "_s : u"Project: "_s);
        for (int i = 1; i <= seiten.size(); ++i) {
            const QString text = seitenText(pdf.bytes, i);
            QVERIFY2(text.contains(kopf + name.left(30)), qPrintable(text));
            QVERIFY2(text.contains(u"…"_s), qPrintable(text));
        }
        // The rows begin below the wrapped name: the first row's label stands lower than its value.
        double nameUnten = 0;
        double ersteZeile = 1e9;
        for (const PdfText& t : seiten.first().texte) {
            if (t.art == PdfText::Art::kopfWert && t.text == name)
                nameUnten = t.unten;
            if (t.art == PdfText::Art::zeilenLabel)
                ersteZeile = std::min(ersteZeile, t.oben);
        }
        QVERIFY(nameUnten > PdfLayout::ersteZeileY - 50);
        QVERIFY2(ersteZeile >= nameUnten, qPrintable(u"%1 %2"_s.arg(ersteZeile).arg(nameUnten)));
    }

    // The parts in their order: the result rows, the dates, the reasoning, the chart, the modules,
    // and the disclaimer last.
    void partsInOrder_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QStringList>("teile");
        QTest::newRow("German") << 0
                                << QStringList{u"Kategorie nach der DGRL"_s,
                                               u"Prüftermine"_s,
                                               u"nächste Fälligkeit"_s,
                                               u"Begründung"_s,
                                               u"DGRL-Diagramm"_s,
                                               u"Diagramm 1: Behälter gemäß Artikel 4 Absatz 1"_s,
                                               u"Module für die Herstellung"_s,
                                               u"Modul B -- EU-Baumusterprüfung (Entwurfsmuster) + Modul D"_s,
                                               u"Die Inhalte der Regelwerke wurden nach bestem Wissen "
                                               u"zusammengefasst."_s};
        QTest::newRow("English") << 1
                                 << QStringList{u"category acc. PED"_s,
                                                u"examination dates"_s,
                                                u"next due"_s,
                                                u"Reasoning"_s,
                                                u"PED chart"_s,
                                                u"Table 1: Vessels referred to in Article 4(1)(a)(i)"_s,
                                                u"Modules for manufacturing"_s,
                                                u"module B -- EU-Type examination (design type) + module D"_s,
                                                u"The contents of the regulations have been summarized"_s};
    }
    void partsInOrder() {
        QFETCH(int, sprache);
        QFETCH(QStringList, teile);
        const Dokument d = bericht(sprache, true);
        QString alles;
        for (int i = 1; i <= d.seiten.size(); ++i)
            alles += seitenText(d.pdf, i);
        qsizetype pos = 0;
        for (const QString& teil : teile) {
            const qsizetype neu = alles.indexOf(teil, pos);
            QVERIFY2(neu >= 0, qPrintable(teil + u" after "_s + QString::number(pos) + u" in "_s + alles));
            pos = neu;
        }
        // The disclaimer is the start screen's.
        QVERIFY(alles.contains(Bericht::haftungsausschluss(sprache).simplified()));
    }

    // The dates table with the next due months as of the report's month (§ 14 (5) BetrSichV, worked
    // out by hand): plant, internal and strength examinations counted from the commissioning
    // 05/2024 + 120 months = 05/2034; the external examination due 05/2026 was performed one month
    // early, which with an interval of more than two years does not move the period: 05/2026 + 120
    // months = 05/2036. All "ok" as of 12/2026.
    void datesTableInThePdf() {
        const Dokument d = bericht(0, true);
        QStringList zeilen;
        for (int i = 1; i <= d.seiten.size(); ++i) {
            const QString s = QString::number(i);
            for (const QString& z :
                 QString::fromUtf8(poppler(u"pdftotext"_s,
                                           {u"-layout"_s, u"-enc"_s, u"UTF-8"_s, u"-f"_s, s, u"-l"_s, s},
                                           d.pdf))
                     .split(u'\n'))
                zeilen.append(z.simplified());
        }
        for (const QString& reihe :
             {u"Anlagenprüfung befähigte Person 120 Monate – – 05/2034 ok"_s,
              u"Äußere Prüfung befähigte Person 120 Monate 05/2026 04/2026 05/2036 ok"_s,
              u"Innere Prüfung befähigte Person 120 Monate – – 05/2034 ok"_s,
              u"Festigkeitsprüfung befähigte Person 120 Monate – – 05/2034 ok"_s})
            QVERIFY2(zeilen.contains(reihe), qPrintable(reihe + u" in "_s + zeilen.join(u'\n')));
        QVERIFY(zeilen.join(u' ').contains(u"Stand am 12/2026"_s));
        // The three examinations counted from the commissioning share one note.
        const QString text = zeilen.join(u' ');
        QVERIFY2(text.contains(u"Anlagenprüfung, Innere Prüfung, Festigkeitsprüfung: Erste wiederkehrende "
                               u"Prüfung ab der Inbetriebnahme 05/2024 gezählt (Annahme)"_s),
                 qPrintable(text));
        QCOMPARE(text.count(u"ab der Inbetriebnahme 05/2024 gezählt"_s), 1);
    }

    void noDatesSectionWithoutDates_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<QString>("titel");
        QTest::newRow("German") << 0 << u"Prüftermine"_s;
        QTest::newRow("English") << 1 << u"examination dates"_s;
    }
    void noDatesSectionWithoutDates() {
        QFETCH(int, sprache);
        QFETCH(QString, titel);
        const Dokument d = bericht(sprache, false);
        QString alles;
        for (int i = 1; i <= d.seiten.size(); ++i)
            alles += seitenText(d.pdf, i);
        QVERIFY(!alles.contains(titel));
        for (const PdfSeite& s : d.seiten)
            for (const PdfText& t : s.texte)
                QVERIFY(t.art != PdfText::Art::tabellenKopf);
        // Everything else is there.
        QVERIFY(alles.contains(sprache == 0 ? u"DGRL-Diagramm"_s : u"PED chart"_s));
    }

    // The chart page draws the regions, the frame and the point with path operators; the point's
    // centre lies where the logarithmic axes put PS 10 bar and V 50 l inside the frame.
    void chartDrawnWithPathOperators() {
        const Dokument d = bericht(0, true);
        const QList<QByteArray> stroeme = inhaltsStroeme(d.pdf);
        QCOMPARE(stroeme.size(), d.seiten.size());
        int diagrammSeite = -1;
        for (int i = 0; i < d.seiten.size(); ++i)
            for (const PdfForm& f : d.seiten[i].formen)
                if (f.art == PdfForm::Art::punkt)
                    diagrammSeite = i;
        QVERIFY(diagrammSeite >= 0);
        const QList<Operation> ops = operationen(stroeme[diagrammSeite]);

        // Six regions of chart 1, each filled by the even-odd rule and outlined: "B*".
        QCOMPARE(int(std::count_if(ops.begin(), ops.end(), [](const Operation& o) { return o.op == "B*"; })),
                 6);
        // Their fills: white, then amber 50, 100, 300, 500 and 600, painted from IV down.
        QList<QList<double>> fuellungen;
        for (const Operation& o : ops)
            if (o.op == "rg" && o.zahlen.size() == 3)
                fuellungen.append(o.zahlen);
        QVERIFY(fuellungen.size() >= 7);
        const QList<QList<double>> amber{{1, 0xB3 / 255.0, 0},
                                         {1, 0xC1 / 255.0, 0x07 / 255.0},
                                         {1, 0xD5 / 255.0, 0x4F / 255.0},
                                         {1, 0xEC / 255.0, 0xB3 / 255.0},
                                         {1, 0xF8 / 255.0, 0xE1 / 255.0},
                                         {1, 1, 1}};
        for (qsizetype i = 0; i < amber.size(); ++i)
            for (qsizetype k = 0; k < 3; ++k)
                QVERIFY2(std::abs(fuellungen[i][k] - amber[i][k]) < 0.002, qPrintable(QString::number(i)));

        // The frame: the only closed path stroked two points wide.
        QRectF rahmen;
        double breite = 0;
        QList<QPointF> ecken;
        for (const Operation& o : ops) {
            if (o.op == "w")
                breite = o.zahlen.value(0);
            if (breite == 2 && (o.op == "m" || o.op == "l"))
                ecken.append({o.zahlen.value(0), o.zahlen.value(1)});
            if (breite == 2 && o.op == "S")
                break;
        }
        QCOMPARE(ecken.size(), 4);
        double links = 1e9, rechts = -1e9, unten = 1e9, oben = -1e9;
        for (const QPointF& e : ecken) {
            links = std::min(links, e.x());
            rechts = std::max(rechts, e.x());
            unten = std::min(unten, e.y());
            oben = std::max(oben, e.y());
        }
        // In PDF units: y runs upwards, so the rectangle's "top" is the bottom edge of the frame.
        rahmen = QRectF(QPointF(links, unten), QPointF(rechts, oben));
        QVERIFY(rahmen.width() > 400 && rahmen.height() > 250);

        // The dot: the blue fill, then four Bézier curves around its centre.
        qsizetype blau = -1;
        for (qsizetype i = 0; i < ops.size(); ++i)
            if (ops[i].op == "rg" && ops[i].zahlen.size() == 3 &&
                std::abs(ops[i].zahlen[0] - 0x21 / 255.0) < 0.002 &&
                std::abs(ops[i].zahlen[1] - 0x96 / 255.0) < 0.002 &&
                std::abs(ops[i].zahlen[2] - 0xF3 / 255.0) < 0.002)
                blau = i;
        QVERIFY(blau >= 0);
        QList<QPointF> enden;
        for (qsizetype i = blau + 1; i < ops.size() && ops[i].op != "f"; ++i)
            if (ops[i].op == "c")
                enden.append({ops[i].zahlen.value(4), ops[i].zahlen.value(5)});
        QCOMPARE(enden.size(), 4);
        QPointF mitte;
        for (const QPointF& e : enden)
            mitte += e / 4;
        const QPointF erwartet = erwarteterPunkt(rahmen, 50, 10);
        QVERIFY2(std::abs(mitte.x() - erwartet.x()) < 0.05 && std::abs(mitte.y() - erwartet.y()) < 0.05,
                 qPrintable(u"(%1, %2) instead of (%3, %4)"_s.arg(mitte.x())
                                .arg(mitte.y())
                                .arg(erwartet.x())
                                .arg(erwartet.y())));

        // And it shows: the page drawn at 72 dpi is blue there (PDF y runs upwards).
        QImage bild;
        QVERIFY(bild.loadFromData(
            poppler(u"pdftoppm"_s,
                    {u"-r"_s, u"72"_s, u"-png"_s, u"-f"_s, QString::number(diagrammSeite + 1), u"-l"_s,
                     QString::number(diagrammSeite + 1)},
                    d.pdf)));
        const QColor farbe = bild.pixelColor(qRound(mitte.x()), qRound(842 - mitte.y()));
        QVERIFY2(farbe.blue() > 200 && farbe.red() < 90 && farbe.green() > 120 && farbe.green() < 180,
                 qPrintable(farbe.name()));
    }

    // Signs WinAnsi lacks are written in a form that reads the same; those it has stay.
    void signsOutsideWinAnsi_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gedruckt");
        QTest::newRow("arrow") << u"ZÜS → bP"_s << u"ZÜS -> bP"_s;
        QTest::newRow("comparisons") << u"PS ≤ 0,5 bar, V ≥ 1 L, a ≠ b, ≈ 3"_s
                                     << u"PS <= 0,5 bar, V >= 1 L, a != b, ~ 3"_s;
        QTest::newRow("minus") << u"−10 °C"_s << u"-10 °C"_s;
        QTest::newRow("kept: middle dot, umlauts, signs")
            << u"PS·V = 500 bar·L, § 14, 2²"_s << u"PS·V = 500 bar·L, § 14, 2²"_s;
    }
    void signsOutsideWinAnsi() {
        QFETCH(QString, text);
        QFETCH(QString, gedruckt);
        QCOMPARE(PdfWriter::darstellbar(text), gedruckt);
        PdfSeite seite;
        seite.texte.append({PdfText::Art::zeilenWert, text, 0, 0, 500, 20, 10});
        const PdfWriter::Ergebnis pdf = PdfWriter::schreibe({seite});
        QVERIFY(pdf.ok());
        QCOMPARE(seitenText(pdf.bytes, 1).trimmed(), gedruckt);
    }

    // The start screen shows the same disclaimer the report ends with.
    void disclaimerIsTheStartScreens_data() {
        QTest::addColumn<int>("sprache");
        QTest::newRow("German") << 0;
        QTest::newRow("English") << 1;
    }
    void disclaimerIsTheStartScreens() {
        QFETCH(int, sprache);
        TestApp t;
        if (sprache == 1) {
            QTest::mouseClick(finde<QToolButton>(t.top(), u"englishButton"_s), Qt::LeftButton);
            TestApp::verarbeiten();
        }
        QCOMPARE(t.state.sprache, sprache);
        QCOMPARE(finde<QLabel>(t.top(), u"info4"_s)->text(), Bericht::haftungsausschluss(sprache));
    }
};

QTEST_MAIN(TestBericht)
#include "tst_bericht.moc"
