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
    void anhaengen(QChar c) {
        platz(1);
        *m_pos++ = c.unicode();
    }
    void anhaengen(QStringView text) {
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

    qsizetype laenge() const { return m_pos - m_anfang; }
    QStringView text() const { return QStringView(m_anfang, laenge()); }
    // Hands the text over without a copy; the writer is empty afterwards.
    QString nimmText() {
        m_text.truncate(laenge());
        m_anfang = m_pos = m_ende = nullptr;
        return std::exchange(m_text, QString());
    }

private:
    void wachsen(qsizetype n) {
        const qsizetype laenge_ = laenge();
        m_text.resize(std::max(laenge_ + n, 2 * laenge_ + 4096));
        m_anfang = reinterpret_cast<char16_t*>(m_text.data());
        m_pos = m_anfang + laenge_;
        m_ende = m_anfang + m_text.size();
    }

    QString m_text; // its size is the room made; the text is its first laenge() characters
    char16_t* m_anfang = nullptr;
    char16_t* m_pos = nullptr;
    char16_t* m_ende = nullptr;
};
