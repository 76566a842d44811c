#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// Writing workbooks.
namespace Xlsx {

// A sheet to write: named columns with how their values are written, and rows of texts.
enum class Art {
    text,   // a string cell, never a formula
    zahl,   // a number when the text is one, else a string cell
    monat,  // "2031-03": the first day of the month as a date, shown as month and year
    status, // a planner status code, filled in its colour
};
struct Spalte {
    QString name;
    Art art = Art::text;
};
struct Blatt {
    QString name;
    QList<Spalte> spalten;
    QList<QStringList> zeilen;
};

// A workbook written sheet by sheet and row by row, as schreibe() writes it. With konstanterSpeicher
// (libxlsxwriter's constant_memory mode) each row goes to the library's working file as it is written
// and its texts are kept in the row (no shared string table), so that memory does not grow with the
// rows; the sheets are then written one after another. The workbook is a private temporary file.
class MappenSchreiber {
public:
    MappenSchreiber(int sprache, bool konstanterSpeicher, const QString& kennung = QString());
    ~MappenSchreiber();
    MappenSchreiber(const MappenSchreiber&) = delete;
    MappenSchreiber& operator=(const MappenSchreiber&) = delete;

    // Each returns false once something failed (then fehler() says what).
    bool blattBeginnen(const QString& name, const QList<Spalte>& spalten);
    bool zeile(const QList<QStringView>& felder);
    // Ends the workbook; then datei() holds it.
    bool schliessen();
    QString fehler() const { return m_fehler; }
    QString datei() const;

private:
    void blattBeenden();
    struct Daten;
    std::unique_ptr<Daten> d;
    QString m_fehler;
};

// Writes the sheets as one workbook: header row bold and frozen, an autofilter over the table,
// column widths after their contents, long and multi-line texts wrapped. sprache (0 German, other
// English) decides how months are shown ("MM.YYYY" or "YYYY-MM"). Returns the bytes of the file,
// or an empty array and the reason.
// With a kennung, the workbook carries it as the custom document property "Kesvano", so that
// Kesvano knows it wrote the file (see Inhalt::kennung).
std::pair<QByteArray, QString> schreibe(const QList<Blatt>& blaetter, int sprache,
                                        const QString& kennung = QString());

} // namespace Xlsx
