#pragma once

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstring>
#include <utility>

// A text written piece by piece. QString::append checks the capacity and the sharing of the text in
// a call of its own for every piece, and a register writes hundreds of small pieces per line; this
// writer makes room in large steps and copies the pieces itself.
class TextPuffer {
public:
    TextPuffer() = default;
    // Keeps room for a head of up to vorspann characters before the text, to be written when the
    // text is complete (a register's header names the columns its lines met).
    // The room is made at once, so that the head has somewhere to go even when no text follows.
    explicit TextPuffer(qsizetype vorspann) : m_vorspann(vorspann) { wachsen(0); }

    void anhaengen(QChar c) {
        platz(1);
        *m_pos++ = c.unicode();
    }
    void anhaengen(QStringView text) {
        if (text.isEmpty())
            return; // an empty view may have no data pointer, and memcpy must not see a null one
        platz(text.size());
        std::memcpy(m_pos, text.utf16(), std::size_t(text.size()) * sizeof(char16_t));
        m_pos += text.size();
    }
    void anhaengen(QLatin1StringView text) {
        platz(text.size());
        for (const char c : text)
            *m_pos++ = char16_t(uchar(c));
    }
    // Room for at least n more characters, for a caller that writes them through schreibStelle().
    void platz(qsizetype n) {
        if (m_ende - m_pos < n)
            wachsen(n);
    }
    char16_t*& schreibStelle() { return m_pos; }

    // Starts the text again, keeping the room made.
    void leeren() { m_pos = m_anfang; }
    qsizetype laenge() const { return m_pos - m_anfang; }
    QStringView text() const { return QStringView(m_anfang, laenge()); }
    // Hands the text over without a copy; the writer is empty afterwards.
    QString nimmText() { return nimmText(QStringView()); }
    // The same with kopf before the text. Without a copy when kopf fits into the room kept for it:
    // the head is written at the end of that room and the rest of the room is removed from the
    // front, which QString does by moving its start.
    QString nimmText(QStringView kopf) {
        const qsizetype laenge_ = laenge();
        QString text = std::exchange(m_text, QString());
        m_anfang = m_pos = m_ende = nullptr;
        if (kopf.size() > m_vorspann) {
            QString ganz = kopf.toString();
            ganz.append(QStringView(text).sliced(m_vorspann, laenge_));
            return ganz;
        }
        text.truncate(m_vorspann + laenge_);
        const qsizetype vorn = m_vorspann - kopf.size();
        if (!kopf.isEmpty())
            std::memcpy(reinterpret_cast<char16_t*>(text.data()) + vorn, kopf.utf16(),
                        std::size_t(kopf.size()) * sizeof(char16_t));
        text.remove(0, vorn);
        return text;
    }

private:
    void wachsen(qsizetype n) {
        const qsizetype laenge_ = laenge();
        m_text.resize(m_vorspann + std::max(laenge_ + n, 2 * laenge_ + 4096));
        m_anfang = reinterpret_cast<char16_t*>(m_text.data()) + m_vorspann;
        m_pos = m_anfang + laenge_;
        m_ende = reinterpret_cast<char16_t*>(m_text.data()) + m_text.size();
    }

    qsizetype m_vorspann = 0;
    // Its size is the room made; the text is the laenge() characters after the room for the head.
    QString m_text;
    char16_t* m_anfang = nullptr;
    char16_t* m_pos = nullptr;
    char16_t* m_ende = nullptr;
};
