#include "register/json_text.h"

#include <QLocale>

#include <cstring>

#include "register/zeichen_suche.h"

// The writer appends straight to its text: a register of many thousand equipment items is written
// without building each quoted value on its own.

void JsonText::zitiertAnhaengen(TextPuffer& out, QStringView wert) {
    using namespace ZeichenSuche;
    // At most six characters for each character of the value, and the quotes.
    out.platz(6 * wert.size() + 2);
    char16_t*& p = out.schreibStelle();
    const char16_t* const zeichen = wert.utf16();
    const qsizetype n = wert.size();
    *p++ = u'"';
    qsizetype i = 0;
    while (i < n) {
        // Runs without a character to escape are copied four at a time.
        while (i + 4 <= n) {
            const quint64 v = vier(zeichen + i);
            if (einerKleiner(v, 0x20) || einerGleich(v, u'"') || einerGleich(v, u'\\'))
                break;
            std::memcpy(p, zeichen + i, sizeof v);
            p += 4;
            i += 4;
        }
        if (i == n)
            break;
        const char16_t c = zeichen[i++];
        if (c >= 0x20 && c != u'"' && c != u'\\') {
            *p++ = c;
            continue;
        }
        *p++ = u'\\';
        switch (c) {
        case u'"':
        case u'\\':
            *p++ = c;
            break;
        case u'\n':
            *p++ = u'n';
            break;
        case u'\r':
            *p++ = u'r';
            break;
        case u'\t':
            *p++ = u't';
            break;
        default: {
            static constexpr char16_t hex[] = u"0123456789abcdef";
            *p++ = u'u';
            *p++ = u'0';
            *p++ = u'0';
            *p++ = hex[c >> 4];
            *p++ = hex[c & 0xF];
        }
        }
    }
    *p++ = u'"';
}

QString JsonText::zitiert(const QString& wert) {
    TextPuffer out;
    zitiertAnhaengen(out, wert);
    return out.nimmText();
}

void JsonText::zahlAnhaengen(TextPuffer& out, qint64 wert) {
    // As QString::number writes it: the digits, with a minus sign when negative.
    char16_t puffer[24];
    qsizetype i = std::size(puffer);
    quint64 betrag = wert < 0 ? 0 - quint64(wert) : quint64(wert);
    do {
        puffer[--i] = char16_t(u'0' + betrag % 10);
        betrag /= 10;
    } while (betrag != 0);
    if (wert < 0)
        puffer[--i] = u'-';
    out.anhaengen(QStringView(puffer + i, qsizetype(std::size(puffer)) - i));
}

void JsonText::trennen() {
    if (!m_ersterEintrag)
        m_text.anhaengen(QLatin1Char(','));
    m_ersterEintrag = false;
}

JsonText& JsonText::schluessel(const QString& s) {
    trennen();
    zitiertAnhaengen(m_text, s);
    m_text.anhaengen(QLatin1Char(':'));
    m_ersterEintrag = true; // the value that follows needs no separator
    return *this;
}

JsonText& JsonText::beginObjekt() {
    trennen();
    m_text.anhaengen(QLatin1Char('{'));
    m_ersterEintrag = true;
    return *this;
}

JsonText& JsonText::endeObjekt() {
    m_text.anhaengen(QLatin1Char('}'));
    m_ersterEintrag = false;
    return *this;
}

JsonText& JsonText::beginListe(const QString& s) {
    if (!s.isNull())
        schluessel(s);
    trennen();
    m_text.anhaengen(QLatin1Char('['));
    m_ersterEintrag = true;
    return *this;
}

JsonText& JsonText::endeListe() {
    m_text.anhaengen(QLatin1Char(']'));
    m_ersterEintrag = false;
    return *this;
}

JsonText& JsonText::wert(const QString& w) {
    trennen();
    zitiertAnhaengen(m_text, w);
    return *this;
}

JsonText& JsonText::wert(qint64 w) {
    trennen();
    zahlAnhaengen(m_text, w);
    return *this;
}

JsonText& JsonText::rohWert(QStringView json) {
    trennen();
    m_text.anhaengen(json);
    return *this;
}

JsonText& JsonText::feld(const QString& s, const QString& w) {
    schluessel(s);
    return wert(w);
}

JsonText& JsonText::feld(const QString& s, qint64 w) {
    schluessel(s);
    trennen();
    zahlAnhaengen(m_text, w);
    return *this;
}

JsonText& JsonText::feld(const QString& s, bool w) {
    schluessel(s);
    trennen();
    m_text.anhaengen(w ? QLatin1StringView("true") : QLatin1StringView("false"));
    return *this;
}

JsonText& JsonText::feldZahl(const QString& s, double w) {
    schluessel(s);
    trennen();
    m_text.anhaengen(QString::number(w, 'g', QLocale::FloatingPointShortest));
    return *this;
}

JsonText& JsonText::feldNull(const QString& s) {
    schluessel(s);
    trennen();
    m_text.anhaengen(QLatin1StringView("null"));
    return *this;
}
