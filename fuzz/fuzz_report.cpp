// Arbitrary row texts (any Unicode, line breaks, long words, many lines) through the report's
// layout and the libharu writer: a PDF that poppler opens, nothing cut, and every character of the
// input that WinAnsi can show is in the document's text.
#include <QHash>

#include <fuzzer/FuzzedDataProvider.h>
#include <poppler-document.h>
#include <poppler-page.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "pruefe.h"
#include "results/pdf_layout.h"
#include "results/pdf_writer.h"

namespace {

QString text(FuzzedDataProvider& eingabe, size_t hoechstens) {
    const std::string bytes = eingabe.ConsumeRandomLengthString(hoechstens);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// The characters to find: shown by WinAnsi and not blank (poppler gives blanks as it places them).
void zaehlen(QHash<char32_t, int>& anzahl, const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const QByteArray b = PdfWriter::winAnsi(QString::fromUcs4(&c, 1));
        if (b == "?" && c != U'?')
            continue;
        if (QChar::isSpace(c) || c == 0xAD) // the soft hyphen is not drawn as a character
            continue;
        ++anzahl[c];
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    FuzzedDataProvider eingabe(daten, groesse);
    const QString projekt = text(eingabe, 200);
    const QString datei = text(eingabe, 100);
    const qint64 sprache = eingabe.ConsumeIntegralInRange<qint64>(0, 1);
    QList<AusgabeZeile> zeilen;
    // The header lines have fixed rectangles of one line; only the rows must hold all their text.
    QHash<char32_t, int> gesucht;
    while (eingabe.remaining_bytes() > 0 && zeilen.size() < 60) {
        AusgabeZeile z;
        z.bezeichnung = text(eingabe, 300);
        z.wert = text(eingabe, 3000);
        z.schriftgroesse = eingabe.ConsumeBool() ? 18.2 : 14.0;
        zaehlen(gesucht, z.bezeichnung);
        zaehlen(gesucht, z.wert);
        zeilen.append(z);
    }

    static const PdfLayout::ZeilenUmbruch umbruch = PdfWriter::zeilenUmbruch();
    PRUEFE(umbruch);
    const QList<PdfSeite> seiten = PdfLayout::seiten(projekt, datei, sprache, zeilen, umbruch);
    for (const PdfSeite& seite : seiten)
        for (const PdfText& t : seite.texte)
            PRUEFE(t.oben >= 0 && t.oben <= t.unten && t.unten <= PdfLayout::druckHoehe);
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
    QHash<char32_t, int> gefunden;
    for (const char32_t c : inhalt.toUcs4())
        ++gefunden[c];
    for (auto it = gesucht.cbegin(); it != gesucht.cend(); ++it) {
        const char32_t c = it.key();
        PRUEFE_TEXT(gefunden.value(c) >= it.value(), QStringLiteral("U+%1: %2 in the input, %3 in the PDF")
                                                         .arg(uint(c), 4, 16, QLatin1Char('0'))
                                                         .arg(it.value())
                                                         .arg(gefunden.value(c)));
    }
    return 0;
}
