#include "cli/json_text.h"

// The writer appends straight to its text: a register of many thousand equipment items is written
// without building each quoted value on its own.

void JsonText::zitiertAnhaengen(QString& out, QStringView wert) {
    out.append(QLatin1Char('"'));
    const QChar* zeichen = wert.data();
    const qsizetype n = wert.size();
    qsizetype anfang = 0; // start of the text not yet written, which needs no escape
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = zeichen[i].unicode();
        if (c >= 0x20 && c != u'"' && c != u'\\')
            continue;
        out.append(zeichen + anfang, i - anfang);
        anfang = i + 1;
        switch (c) {
        case u'"':
            out.append(QLatin1StringView("\\\""));
            break;
        case u'\\':
            out.append(QLatin1StringView("\\\\"));
            break;
        case u'\n':
            out.append(QLatin1StringView("\\n"));
            break;
        case u'\r':
            out.append(QLatin1StringView("\\r"));
            break;
        case u'\t':
            out.append(QLatin1StringView("\\t"));
            break;
        default: {
            static const char hex[] = "0123456789abcdef";
            const char kodiert[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
            out.append(QLatin1StringView(kodiert, sizeof kodiert));
        }
        }
    }
    out.append(zeichen + anfang, n - anfang);
    out.append(QLatin1Char('"'));
}

QString JsonText::zitiert(const QString& wert) {
    QString out;
    out.reserve(wert.size() + 2);
    zitiertAnhaengen(out, wert);
    return out;
}

void JsonText::zahlAnhaengen(QString& out, qint64 wert) {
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
    out.append(reinterpret_cast<const QChar*>(puffer + i), qsizetype(std::size(puffer)) - i);
}

void JsonText::trennen() {
    if (!m_ersterEintrag)
        m_text += QLatin1Char(',');
    m_ersterEintrag = false;
}

JsonText& JsonText::schluessel(const QString& s) {
    trennen();
    zitiertAnhaengen(m_text, s);
    m_text += QLatin1Char(':');
    m_ersterEintrag = true; // the value that follows needs no separator
    return *this;
}

JsonText& JsonText::beginObjekt() {
    trennen();
    m_text += QLatin1Char('{');
    m_ersterEintrag = true;
    return *this;
}

JsonText& JsonText::endeObjekt() {
    m_text += QLatin1Char('}');
    m_ersterEintrag = false;
    return *this;
}

JsonText& JsonText::beginListe(const QString& s) {
    if (!s.isNull())
        schluessel(s);
    trennen();
    m_text += QLatin1Char('[');
    m_ersterEintrag = true;
    return *this;
}

JsonText& JsonText::endeListe() {
    m_text += QLatin1Char(']');
    m_ersterEintrag = false;
    return *this;
}

JsonText& JsonText::wert(const QString& w) {
    trennen();
    zitiertAnhaengen(m_text, w);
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
    m_text += w ? QLatin1StringView("true") : QLatin1StringView("false");
    return *this;
}
