// Arbitrary row texts (any Unicode, line breaks, long words, many lines) through the report's
// layout alone, with the writer's line breaking: every text inside the printable area, every row
// text wrapped into its rectangle without a line cut off, and every character of the rows on a
// page. Without writing and reading back a PDF per input this takes up to 60 rows per input at
// less than half the time fuzz_report needs for eight, so the long runs reach the layout's rare
// cases: rows taller than a page, pages too full for another line.
#include <QHash>

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "pruefe.h"
#include "report_eingabe.h"
#include "results/pdf_layout.h"
#include "results/pdf_writer.h"

namespace {

// Characters of a row that must be drawn somewhere: the blanks at a line break are not. Counted in
// the form the writer draws, since the pieces of a row split between pages come back in that form
// ("‑" as "-", "→" as "->").
void zaehlen(QHash<char32_t, int>& anzahl, const QString& text, int richtung) {
    for (const char32_t c : PdfWriter::darstellbar(text).toUcs4())
        if (!QChar::isSpace(c))
            anzahl[c] += richtung;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    FuzzedDataProvider eingabe(daten, groesse);
    const ReportEingabe::Bericht b = ReportEingabe::lesen(eingabe, 60);
    QHash<char32_t, int> offen;
    for (const AusgabeZeile& z : b.zeilen) {
        zaehlen(offen, z.bezeichnung, 1);
        zaehlen(offen, z.wert, 1);
    }

    static const PdfLayout::ZeilenUmbruch umbruch = PdfWriter::zeilenUmbruch();
    PRUEFE(umbruch);
    const QList<PdfSeite> seiten = PdfLayout::seiten(b.projekt, b.datei, b.sprache, b.zeilen, umbruch);
    PRUEFE(!seiten.isEmpty());
    for (const PdfSeite& seite : seiten) {
        PRUEFE(!seite.texte.isEmpty());
        for (const PdfText& t : seite.texte) {
            PRUEFE(std::isfinite(t.oben) && std::isfinite(t.unten));
            PRUEFE(t.oben >= 0 && t.oben <= t.unten && t.unten <= PdfLayout::druckHoehe);
            PRUEFE(t.links >= 0 && t.links < t.rechts && t.rechts <= PdfLayout::druckBreite);
            if (t.art != PdfText::Art::zeilenLabel && t.art != PdfText::Art::zeilenWert)
                continue; // the header's lines have fixed rectangles of one line
            const auto zeilen = int(umbruch(t.text, t.schriftgroesse, t.rechts - t.links).size());
            PRUEFE_TEXT(PdfLayout::benoetigteHoehe(zeilen, t.schriftgroesse) <= t.unten - t.oben,
                        QStringLiteral("%1 lines in %2 points").arg(zeilen).arg(t.unten - t.oben));
            zaehlen(offen, t.text, -1);
        }
    }
    for (auto i = offen.cbegin(); i != offen.cend(); ++i)
        PRUEFE_TEXT(i.value() <= 0, QStringLiteral("U+%1 missing %2 times")
                                        .arg(uint(i.key()), 4, 16, QLatin1Char('0'))
                                        .arg(i.value()));
    return 0;
}
