#include "cli/json_text.h"

QString JsonText::zitiert(const QString& wert) {
    QString out;
    out.reserve(wert.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : wert) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

void JsonText::trennen() {
    if (!m_ersterEintrag)
        m_text += QLatin1Char(',');
    m_ersterEintrag = false;
}

JsonText& JsonText::schluessel(const QString& s) {
    trennen();
    m_text += zitiert(s) + QLatin1Char(':');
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
    m_text += zitiert(w);
    return *this;
}

JsonText& JsonText::feld(const QString& s, const QString& w) {
    schluessel(s);
    return wert(w);
}

JsonText& JsonText::feld(const QString& s, qint64 w) {
    schluessel(s);
    trennen();
    m_text += QString::number(w);
    return *this;
}

JsonText& JsonText::feld(const QString& s, bool w) {
    schluessel(s);
    trennen();
    m_text += w ? QStringLiteral("true") : QStringLiteral("false");
    return *this;
}
