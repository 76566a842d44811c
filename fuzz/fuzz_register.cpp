// Bytes as a CSV register: every record is either a result or an error with its line number, and
// the output is CSV or JSON that our own reader reads back with one record per input record.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "register/ausgabe.h"
#include "register/csv.h"
#include "register/xlsx.h"

using namespace Qt::StringLiterals;

namespace {

// The CSV output puts a quote before register text that a spreadsheet would take for a formula.
QString geschuetzt(const QString& text) {
    return alsFormelGelesen(text) ? u"'"_s + text : text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const Pruefplan::Lauf lauf{Pruefplan::monat(2026, 12), 3};

    // The records as the reader finds them, read or refused, with their lines.
    QList<int> saetze;
    leseCsvSaetze(
        csvText(eingabe),
        [&](int zeile, const QList<QStringView>&) {
            saetze.append(zeile);
            return true;
        },
        [&](int zeile, const QString& problem) {
            PRUEFE(!problem.isEmpty());
            saetze.append(zeile);
            return true;
        });

    static const QRegularExpression meldung(u"^line [1-9][0-9]*: \\S"_s);
    const CliAusgabe::Register csv = CliAusgabe::register_(eingabe, CliAusgabe::Format::csv, lauf);
    const CliAusgabe::Register json = CliAusgabe::register_(eingabe, CliAusgabe::Format::json, lauf);
    PRUEFE(csv.fehler == json.fehler);
    PRUEFE(csv.gut == json.gut);
    // A workbook (an Excel file given as the register) is read by the workbook reader, whose
    // damaged files have no line to name; here only the agreement above is checked for it.
    if (Xlsx::istZipPaket(eingabe) || Xlsx::istOleDatei(eingabe))
        return 0;
    for (const QString& f : csv.fehler)
        PRUEFE_TEXT(meldung.match(f).hasMatch(), f);

    if (csv.ausgabe.isEmpty()) {
        // Stopped at the header, or nothing to read: said so, and nothing classified.
        PRUEFE(json.ausgabe.isEmpty());
        PRUEFE(!csv.fehler.isEmpty());
        PRUEFE(csv.gut == 0);
        return 0;
    }
    PRUEFE(!saetze.isEmpty());
    const QList<int> daten_ = saetze.mid(1); // after the header

    const CsvDatei aus = leseCsv(csv.ausgabe.toUtf8());
    PRUEFE_TEXT(aus.fehler.isEmpty(), aus.fehler);
    PRUEFE(aus.datensaetze.size() == daten_.size() + 1);
    const QStringList kopf = aus.datensaetze.first().felder;
    PRUEFE(kopf.mid(0, 3) == (QStringList{u"line"_s, u"id"_s, u"error"_s}));
    int gut = 0;
    for (qsizetype i = 1; i < aus.datensaetze.size(); ++i) {
        const QStringList& felder = aus.datensaetze.at(i).felder;
        PRUEFE(felder.size() == kopf.size());
        PRUEFE(felder.at(0) == QString::number(daten_.at(i - 1)));
        if (felder.at(2).isEmpty()) {
            ++gut;
            PRUEFE(!felder.at(3).isEmpty()); // kategorie
        } else {
            bool gefunden = false;
            for (const QString& f : csv.fehler)
                gefunden = gefunden || (f.startsWith(u"line %1: "_s.arg(felder.at(0))) &&
                                        geschuetzt(f.section(u": "_s, 1)) == felder.at(2));
            // A line stopped by a column the register lacks is reported once for the file.
            static const QRegularExpression spalte(u"fill in column '([^']+)'"_s);
            const QRegularExpressionMatch m = spalte.match(felder.at(2));
            for (const QString& f : csv.fehler)
                gefunden = gefunden || (m.hasMatch() &&
                                        f.contains(u"the register has no column '%1'"_s.arg(m.captured(1))));
            PRUEFE_TEXT(gefunden, felder.at(2));
        }
    }
    PRUEFE(gut == csv.gut);

    QJsonParseError problem;
    const QJsonDocument doc = QJsonDocument::fromJson(json.ausgabe.toUtf8(), &problem);
    PRUEFE_TEXT(problem.error == QJsonParseError::NoError, problem.errorString());
    PRUEFE(doc.isArray());
    const QJsonArray liste = doc.array();
    PRUEFE(liste.size() == daten_.size());
    for (qsizetype i = 0; i < liste.size(); ++i) {
        const QJsonObject o = liste.at(i).toObject();
        PRUEFE(o.value(u"line"_s).toInt() == daten_.at(i));
        PRUEFE(o.contains(u"error"_s) != o.contains(u"kategorie"_s));
        // QJsonDocument drops one U+FEFF at the start of a string value (Python's json keeps it, and
        // our writer writes it); compare without it.
        const QString csvId = aus.datensaetze.at(i + 1).felder.at(1);
        const QString jsonId = o.value(u"id"_s).toString();
        PRUEFE_TEXT(csvId == geschuetzt(jsonId) || csvId == QChar(0xFEFF) + jsonId,
                    jsonId + u" | "_s + csvId);
    }
    return 0;
}
