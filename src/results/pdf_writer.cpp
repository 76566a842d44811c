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
QStringList zerlegeZeilen(HPDF_Font font, const QString& original, double groesse, double breite) {
    const QString text = darstellbar(original);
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

HPDF_REAL pt(double wert) {
    return static_cast<HPDF_REAL>(wert);
}

void farbe(HPDF_Page page, quint32 rgb, bool fuellen) {
    const auto anteil = [rgb](int verschiebung) { return pt(((rgb >> verschiebung) & 0xFF) / 255.0); };
    if (fuellen)
        HPDF_Page_SetRGBFill(page, anteil(16), anteil(8), anteil(0));
    else
        HPDF_Page_SetRGBStroke(page, anteil(16), anteil(8), anteil(0));
}

// Lines, areas and dots with the path operators; layout positions run downwards from the top left
// of the printable area, PDF runs upwards from the bottom left of the page.
void formZeichnen(HPDF_Page page, const PdfForm& f, double seitenHoehe) {
    const auto x = [](double wert) { return pt(PdfLayout::rand + wert); };
    const auto y = [seitenHoehe](double wert) { return pt(seitenHoehe - PdfLayout::rand - wert); };
    if (f.punkte.isEmpty())
        return;
    if (f.art == PdfForm::Art::punkt) {
        farbe(page, f.fuellung.value_or(0), true);
        HPDF_Page_Circle(page, x(f.punkte.first().x()), y(f.punkte.first().y()), pt(f.radius));
        HPDF_Page_Fill(page);
        return;
    }
    if (!f.fuellung && !f.strich)
        return;
    HPDF_Page_SetLineWidth(page, pt(f.strichBreite));
    HPDF_Page_SetLineCap(page, f.rundeEnden ? HPDF_ROUND_END : HPDF_BUTT_END);
    HPDF_Page_SetLineJoin(page, f.rundeEnden ? HPDF_ROUND_JOIN : HPDF_MITER_JOIN);
    if (f.fuellung)
        farbe(page, *f.fuellung, true);
    if (f.strich)
        farbe(page, *f.strich, false);
    HPDF_Page_MoveTo(page, x(f.punkte.first().x()), y(f.punkte.first().y()));
    for (qsizetype i = 1; i < f.punkte.size(); ++i)
        HPDF_Page_LineTo(page, x(f.punkte.at(i).x()), y(f.punkte.at(i).y()));
    if (f.schliessen)
        HPDF_Page_ClosePath(page);
    if (f.fuellung && f.strich)
        HPDF_Page_EofillStroke(page);
    else if (f.fuellung)
        HPDF_Page_Eofill(page);
    else
        HPDF_Page_Stroke(page);
}

HPDF_TextAlignment ausrichtung(PdfText::Ausrichtung a) {
    switch (a) {
    case PdfText::Ausrichtung::mitte:
        return HPDF_TALIGN_CENTER;
    case PdfText::Ausrichtung::rechts:
        return HPDF_TALIGN_RIGHT;
    case PdfText::Ausrichtung::links:
        break;
    }
    return HPDF_TALIGN_LEFT;
}

} // namespace

QString darstellbar(const QString& text) {
    // Signs the program's texts use that WinAnsi lacks, in a form that reads the same.
    static const QList<std::pair<char16_t, QString>> ersatz = {
        {u'\u2192', u"->"_s}, {u'\u2190', u"<-"_s}, {u'\u2264', u"<="_s}, {u'\u2265', u">="_s},
        {u'\u2212', u"-"_s},  {u'\u2010', u"-"_s},  {u'\u2011', u"-"_s},  {u'\u2248', u"~"_s},
        {u'\u2260', u"!="_s}, {u'\u2009', u" "_s},  {u'\u202F', u" "_s},  {u'\u2032', u"'"_s},
        {u'\u2033', u"\""_s},
    };
    QString ergebnis = text;
    for (const auto& [zeichen, form] : ersatz)
        if (ergebnis.contains(QChar(zeichen)))
            ergebnis.replace(QChar(zeichen), form);
    return ergebnis;
}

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
        for (const PdfForm& f : seite.formen)
            formZeichnen(page, f, hoehe);
        HPDF_Page_SetRGBFill(page, 0, 0, 0);
        if (fehlgeschlagen())
            return ergebnis;
        HPDF_Page_BeginText(page);
        for (const QList<PdfText>* liste : {&seite.texte, &seite.randTexte})
            for (const PdfText& t : *liste) {
                // Layout positions run downwards from the top left of the printable area; PDF runs
                // upwards from the bottom left of the page.
                HPDF_Page_SetFontAndSize(page, helvetica, pt(t.schriftgroesse));
                // The line distance the layout reckoned with.
                HPDF_Page_SetTextLeading(page, pt(t.schriftgroesse * PdfLayout::zeilenAbstand));
                // Broken into lines here, as the layout counted them: HPDF_Page_TextRect itself would
                // stop at a word wider than the rectangle and drop the rest of the text.
                const QByteArray text = winAnsi(
                    zerlegeZeilen(helvetica, t.text, t.schriftgroesse, t.rechts - t.links).join(u'\n'));
                HPDF_UINT gezeichnet = 0;
                const HPDF_STATUS status = HPDF_Page_TextRect(
                    page, pt(PdfLayout::rand + t.links), pt(hoehe - PdfLayout::rand - t.oben),
                    pt(PdfLayout::rand + t.rechts), pt(hoehe - PdfLayout::rand - t.unten), text.constData(),
                    ausrichtung(t.ausrichtung), &gezeichnet);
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
