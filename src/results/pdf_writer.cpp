#include "results/pdf_writer.h"

#include <hpdf.h>

#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace PdfWriter {

namespace {

// Windows-1252 bytes 0x80 to 0x9F; 0 marks the five unassigned ones.
constexpr char16_t cp1252Oben[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char winAnsiZeichen(char32_t c) {
    if (c == U'\n')
        return '\n';
    if (c >= 0x20 && c < 0x7F)
        return static_cast<char>(c);
    if (c >= 0xA0 && c <= 0xFF)
        return static_cast<char>(static_cast<unsigned char>(c));
    for (int i = 0; i < 32; ++i) {
        if (cp1252Oben[i] != 0 && cp1252Oben[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

// libharu reports every failure here. Nothing is thrown or jumped over: the first failure is kept
// and the caller checks it after each step, so the document is always freed.
struct Fehlerstand {
    HPDF_STATUS fehler = HPDF_OK;
    HPDF_STATUS detail = 0;
};

void HPDF_STDCALL fehlerMelden(HPDF_STATUS fehler, HPDF_STATUS detail, void* daten) {
    auto* stand = static_cast<Fehlerstand*>(daten);
    // A text that does not fit its rectangle is cut; that is counted by the caller, not a failure.
    if (fehler == HPDF_PAGE_INSUFFICIENT_SPACE)
        return;
    if (stand->fehler == HPDF_OK) {
        stand->fehler = fehler;
        stand->detail = detail;
    }
}

QString fehlerText(const Fehlerstand& stand) {
    return u"libharu error 0x%1 (detail %2)"_s.arg(static_cast<qulonglong>(stand.fehler), 4, 16, QChar(u'0'))
        .arg(static_cast<qulonglong>(stand.detail));
}

struct DokumentFreigabe {
    void operator()(HPDF_Doc dokument) const { HPDF_Free(dokument); }
};
using Dokument = std::unique_ptr<std::remove_pointer_t<HPDF_Doc>, DokumentFreigabe>;

// The lines of one text as the writer draws them: broken at "\n" and, inside a paragraph, after the
// last blank before the width is reached; a word wider than the line is broken where it must be.
// The blanks at a break are dropped. Measured on the WinAnsi bytes, one for every character.
QStringList zerlegeZeilen(HPDF_Font font, const QString& text, double groesse, double breite) {
    const QList<uint> zeichen = text.toUcs4();
    QByteArray bytes;
    bytes.reserve(zeichen.size());
    for (const uint c : zeichen)
        bytes.append(winAnsiZeichen(c));
    const auto stueck = [&](qsizetype von, qsizetype bis) {
        while (bis > von && bytes[bis - 1] == ' ')
            --bis;
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(zeichen.constData()) + von, bis - von);
    };
    QStringList zeilen;
    const auto n = bytes.size();
    qsizetype p = 0;
    while (true) {
        qsizetype absatzEnde = bytes.indexOf('\n', p);
        if (absatzEnde < 0)
            absatzEnde = n;
        if (p == absatzEnde)
            zeilen.append(QString());
        while (p < absatzEnde) {
            const auto rest = static_cast<HPDF_UINT>(absatzEnde - p);
            const auto* anfang = reinterpret_cast<const HPDF_BYTE*>(bytes.constData() + p);
            HPDF_REAL breiteGenutzt = 0;
            HPDF_UINT passt =
                HPDF_Font_MeasureText(font, anfang, rest, static_cast<HPDF_REAL>(breite),
                                      static_cast<HPDF_REAL>(groesse), 0, 0, HPDF_TRUE, &breiteGenutzt);
            if (passt == 0)
                passt =
                    HPDF_Font_MeasureText(font, anfang, rest, static_cast<HPDF_REAL>(breite),
                                          static_cast<HPDF_REAL>(groesse), 0, 0, HPDF_FALSE, &breiteGenutzt);
            if (passt == 0)
                passt = 1;
            zeilen.append(stueck(p, p + passt));
            p += passt;
            while (p < absatzEnde && bytes[p] == ' ')
                ++p;
        }
        if (absatzEnde >= n)
            return zeilen;
        p = absatzEnde + 1;
    }
}

} // namespace

PdfLayout::ZeilenZaehler zeilenZaehler() {
    // One small document lends its Helvetica metrics to every count.
    auto stand = std::make_shared<Fehlerstand>();
    std::shared_ptr<std::remove_pointer_t<HPDF_Doc>> dokument(HPDF_New(fehlerMelden, stand.get()),
                                                              DokumentFreigabe{});
    HPDF_Font font = dokument ? HPDF_GetFont(dokument.get(), "Helvetica", "WinAnsiEncoding") : nullptr;
    if (!font || stand->fehler != HPDF_OK)
        return {}; // the writer will report the failure; the rows keep their estimated heights
    return [dokument, stand, font](const QString& text, double groesse, double breite) {
        return int(zerlegeZeilen(font, text, groesse, breite).size());
    };
}

PdfLayout::ZeilenUmbruch zeilenUmbruch() {
    auto stand = std::make_shared<Fehlerstand>();
    std::shared_ptr<std::remove_pointer_t<HPDF_Doc>> dokument(HPDF_New(fehlerMelden, stand.get()),
                                                              DokumentFreigabe{});
    HPDF_Font font = dokument ? HPDF_GetFont(dokument.get(), "Helvetica", "WinAnsiEncoding") : nullptr;
    if (!font || stand->fehler != HPDF_OK)
        return {};
    return [dokument, stand, font](const QString& text, double groesse, double breite) {
        return zerlegeZeilen(font, text, groesse, breite);
    };
}

QByteArray winAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const char32_t c : text.toUcs4())
        bytes.append(winAnsiZeichen(c));
    return bytes;
}

Ergebnis schreibe(const QList<PdfSeite>& seiten) {
    Ergebnis ergebnis;
    Fehlerstand stand;
    Dokument dokument(HPDF_New(fehlerMelden, &stand));
    if (!dokument) {
        ergebnis.fehler = u"libharu could not create a document"_s;
        return ergebnis;
    }
    HPDF_Doc pdf = dokument.get();
    auto fehlgeschlagen = [&] {
        if (stand.fehler == HPDF_OK)
            return false;
        ergebnis.fehler = fehlerText(stand);
        return true;
    };

    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    HPDF_Font helvetica = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    if (fehlgeschlagen())
        return ergebnis;

    using PdfLayout::seitenBreite;
    using PdfLayout::seitenHoehe;
    for (const PdfSeite& seite : seiten) {
        HPDF_Page page = HPDF_AddPage(pdf);
        const double hoehe = seite.quer ? seitenBreite : seitenHoehe;
        HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(seite.quer ? seitenHoehe : seitenBreite));
        HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(hoehe));
        HPDF_Page_BeginText(page);
        for (const PdfText& t : seite.texte) {
            // Layout positions run downwards from the top left of the printable area; PDF runs
            // upwards from the bottom left of the page.
            HPDF_Page_SetFontAndSize(page, helvetica, static_cast<HPDF_REAL>(t.schriftgroesse));
            // The line distance the layout reckoned with.
            HPDF_Page_SetTextLeading(page,
                                     static_cast<HPDF_REAL>(t.schriftgroesse * PdfLayout::zeilenAbstand));
            // Broken into lines here, as the layout counted them: HPDF_Page_TextRect itself would
            // stop at a word wider than the rectangle and drop the rest of the text.
            const QByteArray text =
                winAnsi(zerlegeZeilen(helvetica, t.text, t.schriftgroesse, t.rechts - t.links).join(u'\n'));
            HPDF_UINT gezeichnet = 0;
            const HPDF_STATUS status =
                HPDF_Page_TextRect(page, static_cast<HPDF_REAL>(PdfLayout::rand + t.links),
                                   static_cast<HPDF_REAL>(hoehe - PdfLayout::rand - t.oben),
                                   static_cast<HPDF_REAL>(PdfLayout::rand + t.rechts),
                                   static_cast<HPDF_REAL>(hoehe - PdfLayout::rand - t.unten),
                                   text.constData(), HPDF_TALIGN_LEFT, &gezeichnet);
            if (status == HPDF_PAGE_INSUFFICIENT_SPACE)
                ++ergebnis.gekuerzt;
            if (fehlgeschlagen())
                return ergebnis;
        }
        HPDF_Page_EndText(page);
        if (fehlgeschlagen())
            return ergebnis;
    }

    HPDF_SaveToStream(pdf);
    if (fehlgeschlagen())
        return ergebnis;
    const HPDF_UINT32 groesse = HPDF_GetStreamSize(pdf);
    HPDF_ResetStream(pdf);
    QByteArray bytes(static_cast<qsizetype>(groesse), '\0');
    HPDF_UINT32 gelesen = 0;
    while (gelesen < groesse) {
        HPDF_UINT32 stueck = groesse - gelesen;
        const HPDF_STATUS status =
            HPDF_ReadFromStream(pdf, reinterpret_cast<HPDF_BYTE*>(bytes.data()) + gelesen, &stueck);
        gelesen += stueck;
        if (status == HPDF_STREAM_EOF || stueck == 0)
            break;
        if (fehlgeschlagen())
            return ergebnis;
    }
    if (stand.fehler == HPDF_STREAM_EOF)
        stand.fehler = HPDF_OK;
    if (fehlgeschlagen())
        return ergebnis;
    if (gelesen != groesse) {
        ergebnis.fehler = u"libharu delivered %1 of %2 bytes"_s.arg(gelesen).arg(groesse);
        return ergebnis;
    }
    ergebnis.bytes = bytes;
    return ergebnis;
}

} // namespace PdfWriter
