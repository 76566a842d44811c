#pragma once

#include <QDate>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "results/ausgabe_zeile.h"

// Where each text of the PDF report goes. Positions are points measured from the top left corner
// of the printable area (inside the 40-point margins of an A4 portrait page); a rectangle runs
// from (links, oben) to (rechts, unten).
struct PdfText {
    enum class Art {
        titel,
        untertitel,
        kopfLabel,
        kopfWert,
        zeilenLabel,
        zeilenWert,
        seitenKopf,   // the running header in the top margin
        seitenFuss,   // the footer in the bottom margin
        tabellenKopf, // the head of a table
        tabellenZelle,
        absatz,   // a paragraph across the printable width
        diagramm, // numbers, titles and labels of the chart
    };
    enum class Ausrichtung { links, mitte, rechts };

    Art art = Art::titel;
    QString text;
    double links = 0.0;
    double oben = 0.0;
    double rechts = 0.0;
    double unten = 0.0;
    double schriftgroesse = 0.0; // Helvetica, points
    Ausrichtung ausrichtung = Ausrichtung::links;

    bool operator==(const PdfText&) const = default;
};

// A line, an area or a dot, drawn with the PDF's path operators in the coordinates of the texts.
// Colours are 0xRRGGBB.
struct PdfForm {
    enum class Art { pfad, punkt };
    Art art = Art::pfad;
    QList<QPointF> punkte;           // pfad: the vertices in order; punkt: the centre
    bool schliessen = false;         // pfad: back to the first vertex
    std::optional<quint32> fuellung; // filled by the even-odd rule
    std::optional<quint32> strich;   // stroked
    double strichBreite = 1.0;
    bool rundeEnden = false;
    double radius = 0.0; // punkt

    bool operator==(const PdfForm&) const = default;
};

struct PdfSeite {
    QList<PdfText> texte;
    QList<PdfForm> formen;    // drawn before the texts, which may cover them
    QList<PdfText> randTexte; // header and footer, in the margins (outside the printable area)
    bool quer = false;        // A4 landscape instead of portrait
};

namespace PdfLayout {

inline constexpr double seitenBreite = 595.0;
inline constexpr double seitenHoehe = 842.0;
inline constexpr double rand = 40.0;
inline constexpr double druckBreite = seitenBreite - 2 * rand; // 515
inline constexpr double druckHoehe = seitenHoehe - 2 * rand;   // 762

// The rows start below the header at this position with this assumed height of a previous row.
inline constexpr double ersteZeileY = 140.0;
inline constexpr double anfangsHoehe = 15.0;
// A new page is begun before a row when the position plus the previous row's height passes this.
inline constexpr double seitenUmbruchAb = 750.0;
// Where the rows continue on a new page.
inline constexpr double neueSeiteY = 30.0;

// The height of a row: 25 for rows shown larger than 14 on screen, 15 otherwise; 12 more for every
// full 60 characters of the value and 12 more when the value holds a line break. Lengths count
// UTF-16 units like the screen's texts do, so an umlaut counts once, not as its two UTF-8 bytes.
double zeilenHoehe(const AusgabeZeile& zeile);

// Lines of a text are this many times the font size apart.
inline constexpr double zeilenAbstand = 1.1;

// How many lines a text takes in Helvetica of the size when wrapped at word boundaries inside the
// width (points); "\n" starts a new line. Given by the PDF writer, which knows the font's metrics.
using ZeilenZaehler = std::function<int(const QString& text, double schriftgroesse, double breite)>;

// The same lines themselves, as the writer will draw them: a text made of some of them joined by
// "\n" is drawn as exactly those lines. Lets a row be split between two lines.
using ZeilenUmbruch = std::function<QStringList(const QString& text, double schriftgroesse, double breite)>;

// The height a text of so many lines needs in its rectangle: the line distances and room for the
// descenders of the last line.
double benoetigteHoehe(int zeilen, double schriftgroesse);

// One text of a row: where it stands across the page and how large.
struct Zelle {
    PdfText::Art art = PdfText::Art::zeilenWert;
    QString text;
    double links = 0.0;
    double rechts = 0.0;
    double schriftgroesse = 0.0;
};

// Places rows of texts one below the other onto pages, for any page format. A row that does not
// fit into the room left on the page begins the next page when it fits on one; a row taller than
// that is split between its lines (never inside one) and continues on the following pages, so
// nothing is cut. Without a line breaker no row can be split.
class SeitenFluss {
public:
    // seiten gets the pages (its last page is written on, from y); a row ends at unten at most;
    // on a new page the rows begin at obenNeueSeite.
    SeitenFluss(QList<PdfSeite>& seiten, double y, ZeilenUmbruch umbruch, double unten = druckHoehe,
                double obenNeueSeite = neueSeiteY);

    // Places one row of at least the height hoehe; returns the height of its last piece (the
    // whole row unless it was split).
    double zeile(const QList<Zelle>& zellen, double hoehe);
    void neueSeite();
    double y() const { return m_y; }
    double unten() const { return m_unten; }
    double obenNeueSeite() const { return m_obenNeueSeite; }
    // The page being written on.
    PdfSeite& seite() { return m_seiten.last(); }
    // Moves the position down (within the page).
    void vor(double hoehe) { m_y += hoehe; }
    const ZeilenUmbruch& umbruch() const { return m_umbruch; }
    // The height the texts need, at least mindestens: every cell's lines in its font.
    double hoeheFuer(const QList<Zelle>& zellen, double mindestens) const;

private:
    void setzen(const QList<Zelle>& zellen, double hoehe);

    QList<PdfSeite>& m_seiten;
    double m_y;
    ZeilenUmbruch m_umbruch;
    double m_unten;
    double m_obenNeueSeite;
};

// The title, the subtitle and the two header lines on the first page; geraet, when given, names an
// item of a register in a third header line ("Druckgerät" / "Equipment"). Returns where the rows
// begin: one header line lower with the third line. With a line breaker, a value too long for its
// line wraps (a word wider than the line is broken) and the rows begin lower, so nothing is lost
// up to ten lines; beyond them it is shortened with "…".
double kopfSetzen(PdfSeite& seite, const QString& projektName, const QString& dateiName, qint64 sprache,
                  const QString& geraet = QString(), const ZeilenUmbruch& umbruch = {});

// The text as it fits on one line of the width: whole, or its longest beginning with "…".
QString aufEineZeile(const QString& text, double schriftgroesse, double breite, const ZeilenUmbruch& umbruch);
// The same for a number of lines.
QString aufZeilen(const QString& text, double schriftgroesse, double breite, const ZeilenUmbruch& umbruch,
                  int zeilen);

// Places rows as the result table does, continuing at the flow's position: a row begins a new page
// when the position plus the previous row's height (vorigeHoehe) passes 750. Returns the height of
// the last row, for rows that follow.
double zeilenSetzen(SeitenFluss& fluss, const QList<AusgabeZeile>& zeilen, double vorigeHoehe = anfangsHoehe);

// Lays out the whole report: title, subtitle, the two header lines and every row, page by page.
// sprache chooses the fixed texts (0 German, anything else English). With a line breaker, a row
// whose label or value needs more room than its height gives grows to hold it, and a row taller
// than a page continues on the next, so no text of the table is cut off; without one, the heights
// are those of zeilenHoehe alone. geraet, when given, names an item of a register in a third header
// line, and the rows begin one header line lower.
QList<PdfSeite> seiten(const QString& projektName, const QString& dateiName, qint64 sprache,
                       const QList<AusgabeZeile>& zeilen, const ZeilenUmbruch& umbruch = {},
                       const QString& geraet = QString());

// A table of equal-height rows across the printable width: a head and rows of cells, columns of
// the given widths (points, summing to the width). Lines under the head and between the rows. A
// table that fits on a page is kept together; a longer one repeats its head on each new page.
void tabelleSetzen(SeitenFluss& fluss, const QStringList& kopf, const QList<QStringList>& zeilen,
                   const QList<double>& breiten, double schriftgroesse);

// A paragraph across the printable width (or from links), flowing like a row.
void absatzSetzen(SeitenFluss& fluss, const QString& text, double schriftgroesse, double abstandDanach = 4,
                  double links = 0);

// What every page of a report carries in its margins: the footer with the date it was made,
// "Seite 1 von 3" / "Page 1 of 3" and the program's name and version; the header with the
// project name and the item's id, where there are any.
struct Seitenrahmen {
    QDate erstellt;
    qint64 sprache = 0;
    QString programm;    // "Kesvano 1.4.0"
    QString projektName; // empty: not named in the header
    QString kennung;     // the item's id in its register; empty: none
};
// "Erstellt am 15.12.2026" / "Created 15 Dec 2026".
QString erstelltText(const QDate& datum, qint64 sprache);
// "Seite 2 von 3" / "Page 2 of 3".
QString seitenText(qsizetype seite, qsizetype seiten, qint64 sprache);
// Adds header and footer to every page (portrait or landscape); call once all pages exist. With a
// line breaker, a project name or id too long for the header is shortened with "…" (the first
// page names them in full).
void rahmenSetzen(QList<PdfSeite>& seiten, const Seitenrahmen& rahmen, const ZeilenUmbruch& umbruch = {});

} // namespace PdfLayout
