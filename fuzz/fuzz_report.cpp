// Arbitrary row texts (any Unicode, line breaks, long words) through the report's layout and the
// libharu writer: a PDF that poppler opens, nothing cut, and every character of the input that
// WinAnsi can show is in the document's text. Every input writes and reads back a whole PDF, so this
// runs far slower than the layout alone, which fuzz_report_layout fuzzes with up to 60 rows; here a
// few rows (still up to several pages) suffice to reach what the writer adds.
#include <QDate>
#include <QList>

#include <poppler-document.h>
#include <poppler-page.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "pruefe.h"
#include "report_eingabe.h"
#include "results/pdf_layout.h"
#include "results/pdf_writer.h"

namespace {

// Counts per character, indexed by the character: every character WinAnsi shows lies below U+2200
// (the highest is U+2122). A plain array, as a hash took a tenth of the time per input.
constexpr char32_t zeichenGrenze = 0x2200;
using Anzahlen = std::vector<int>;

// The characters to find: shown by WinAnsi and not blank (poppler gives blanks as it places them).
// The text is encoded once, not character by character: the allocations per character took a
// quarter of the time per input.
void zaehlen(Anzahlen& anzahl, const QString& text) {
    const QList<uint> zeichen = text.toUcs4();
    const QByteArray bytes = PdfWriter::winAnsi(text);
    // One byte for every character: the writer measures and breaks lines on these bytes.
    PRUEFE(bytes.size() == zeichen.size());
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const char32_t c = zeichen.at(i);
        if (bytes.at(i) == '?' && c != U'?')
            continue;
        if (QChar::isSpace(c) || c == 0xAD) // the soft hyphen is not drawn as a character
            continue;
        PRUEFE(c < zeichenGrenze);
        ++anzahl[c];
    }
}

// poppler builds its global tables (fonts, encodings) when the first document opens and drops
// them when the last one closes; one small document kept open for the whole run spares that work
// (a quarter of the time per input) and changes nothing in what each document shows.
void haltePopplerBereit() {
    static const QByteArray leer = PdfWriter::schreibe({PdfSeite{}}).bytes;
    static const std::unique_ptr<poppler::document> offen(
        poppler::document::load_from_raw_data(leer.constData(), int(leer.size())));
    PRUEFE(offen);
}

} // namespace

// Each document allocates and frees zlib's buffers (a quarter of a megabyte per compressed stream)
// and poppler's pages; with AddressSanitizer's default quarantine of 256 MiB those freed blocks are
// held back and every new one is fresh memory the kernel must fault in, which took more than half
// of the time per input. A smaller quarantine still catches a use after free of the same input.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    haltePopplerBereit();
    FuzzedDataProvider eingabe(daten, groesse);
    const ReportEingabe::Bericht b = ReportEingabe::lesen(eingabe, 8);
    // The header lines have fixed rectangles of one line; only the rows must hold all their text.
    Anzahlen gesucht(zeichenGrenze);
    for (const AusgabeZeile& z : b.zeilen) {
        zaehlen(gesucht, z.bezeichnung);
        zaehlen(gesucht, z.wert);
    }

    static const PdfLayout::ZeilenUmbruch umbruch = PdfWriter::zeilenUmbruch();
    PRUEFE(umbruch);
    QList<PdfSeite> seiten = PdfLayout::seiten(b.projekt, b.datei, b.sprache, b.zeilen, umbruch);
    for (const PdfSeite& seite : seiten)
        for (const PdfText& t : seite.texte)
            PRUEFE(t.oben >= 0 && t.oben <= t.unten && t.unten <= PdfLayout::druckHoehe);
    // Header and footer in the margins, with the project name and an id of any text.
    PdfLayout::rahmenSetzen(
        seiten, {QDate(2026, 12, 15), b.sprache, QStringLiteral("Kesvano 0"), b.projekt, b.datei});
    for (const PdfSeite& seite : seiten)
        for (const PdfText& t : seite.randTexte)
            PRUEFE(t.oben >= -PdfLayout::rand && t.oben <= t.unten &&
                   t.unten <= PdfLayout::druckHoehe + PdfLayout::rand);
    const PdfWriter::Ergebnis pdf = PdfWriter::schreibe(seiten);
    PRUEFE_TEXT(pdf.ok(), pdf.fehler);
    const std::unique_ptr<poppler::document> dokument(
        poppler::document::load_from_raw_data(pdf.bytes.constData(), int(pdf.bytes.size())));
    PRUEFE(dokument && !dokument->is_locked());
    PRUEFE(dokument->pages() == int(seiten.size()));
    QString inhalt;
    for (int s = 0; s < dokument->pages(); ++s) {
        const std::unique_ptr<poppler::page> seite(dokument->create_page(s));
        PRUEFE(seite);
        const poppler::byte_array utf8 = seite->text().to_utf8();
        inhalt += QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
    }
    Anzahlen gefunden(zeichenGrenze);
    for (const char32_t c : inhalt.toUcs4())
        if (c < zeichenGrenze)
            ++gefunden[c];
    for (char32_t c = 0; c < zeichenGrenze; ++c) {
        PRUEFE_TEXT(gefunden[c] >= gesucht[c], QStringLiteral("U+%1: %2 in the input, %3 in the PDF")
                                                   .arg(uint(c), 4, 16, QLatin1Char('0'))
                                                   .arg(gesucht[c])
                                                   .arg(gefunden[c]));
    }
    return 0;
}
