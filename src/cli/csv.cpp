#include "cli/csv.h"

#include <utility>

namespace {

QChar erkenneTrenner(const QString& text) {
    int kommas = 0;
    int semikolons = 0;
    bool inAnfuehrung = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            inAnfuehrung = !inAnfuehrung;
        else if (!inAnfuehrung && (c == QLatin1Char('\n') || c == QLatin1Char('\r')))
            break;
        else if (!inAnfuehrung && c == QLatin1Char(','))
            ++kommas;
        else if (!inAnfuehrung && c == QLatin1Char(';'))
            ++semikolons;
    }
    return semikolons > kommas ? QLatin1Char(';') : QLatin1Char(',');
}

bool nurLeer(const QStringList& felder) {
    for (const QString& f : felder)
        if (!f.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

CsvDatei leseCsv(const QByteArray& inhalt) {
    CsvDatei datei;
    QByteArray bytes = inhalt;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);
    datei.trenner = erkenneTrenner(text);

    // An unquoted field is taken from the text in one piece when it ends; only a quoted field, whose
    // doubled quotes and line breaks change, is collected character by character.
    int zeile = 1;
    CsvDatensatz satz{1, {}};
    QString feld; // the quoted field being read
    qsizetype feldAnfang = 0;
    bool inAnfuehrung = false;
    bool feldWarZitiert = false;
    int anfuehrungsZeile = 0;
    const qsizetype n = text.size();
    auto feldAbschliessen = [&](qsizetype ende) {
        if (feldWarZitiert)
            satz.felder.append(std::exchange(feld, QString()));
        else
            satz.felder.append(ende > feldAnfang ? text.sliced(feldAnfang, ende - feldAnfang) : QString());
        feldWarZitiert = false;
    };
    auto satzAbschliessen = [&](qsizetype ende) {
        feldAbschliessen(ende);
        const qsizetype felder = satz.felder.size();
        if (!nurLeer(satz.felder))
            datei.datensaetze.append(std::move(satz));
        satz = CsvDatensatz{zeile, {}};
        // Records mostly have as many fields as the one before.
        satz.felder.reserve(felder);
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inAnfuehrung) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    feld += QLatin1Char('"');
                    ++i;
                } else {
                    inAnfuehrung = false;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++zeile;
                if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                    continue; // a CRLF inside a field is one line break
                feld += c == QLatin1Char('\r') ? QLatin1Char('\n') : c;
            }
            continue;
        }
        if (c == QLatin1Char('"') && !feldWarZitiert &&
            QStringView(text).sliced(feldAnfang, i - feldAnfang).trimmed().isEmpty()) {
            inAnfuehrung = true;
            feldWarZitiert = true;
            anfuehrungsZeile = zeile;
            feld.clear();
        } else if (c == datei.trenner) {
            feldAbschliessen(i);
            feldAnfang = i + 1;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            const qsizetype ende = i;
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++zeile;
            satzAbschliessen(ende);
            feldAnfang = i + 1;
        } else if (feldWarZitiert) {
            if (!c.isSpace() && datei.fehler.isEmpty()) {
                datei.fehler = QStringLiteral("text after a closing quote");
                datei.fehlerZeile = zeile;
            }
        }
    }
    if (inAnfuehrung) {
        datei.fehler = QStringLiteral("a quoted field is not closed");
        datei.fehlerZeile = anfuehrungsZeile;
    }
    satzAbschliessen(n);
    return datei;
}

namespace {

// Whether a field must be quoted: it holds the separator, a quote or a line break, or starts or ends
// with a blank (which a reader would trim). Quotes inside must also be doubled.
enum class Zitieren { nein, ja, mitAnfuehrungszeichen };

Zitieren mussZitieren(QStringView wert, QChar trenner) {
    if (wert.isEmpty())
        return Zitieren::nein;
    Zitieren ergebnis =
        wert.front() == QLatin1Char(' ') || wert.back() == QLatin1Char(' ') ? Zitieren::ja : Zitieren::nein;
    const char16_t t = trenner.unicode();
    for (const QChar zeichen : wert) {
        const char16_t c = zeichen.unicode();
        // All four characters lie below '0' unless the separator is unusual.
        if (c >= u'0' && c != t)
            continue;
        if (c == u'"')
            return Zitieren::mitAnfuehrungszeichen;
        if (c == t || c == u'\n' || c == u'\r')
            ergebnis = Zitieren::ja;
    }
    return ergebnis;
}

} // namespace

QString csvFeld(const QString& wert, QChar trenner) {
    if (mussZitieren(wert, trenner) == Zitieren::nein)
        return wert;
    TextPuffer feld;
    csvFeldAnhaengen(feld, wert, trenner);
    return feld.nimmText();
}

void csvFeldAnhaengen(TextPuffer& zeile, QStringView wert, QChar trenner) {
    switch (mussZitieren(wert, trenner)) {
    case Zitieren::nein:
        zeile.anhaengen(wert);
        return;
    case Zitieren::ja:
        zeile.anhaengen(QLatin1Char('"'));
        zeile.anhaengen(wert);
        zeile.anhaengen(QLatin1Char('"'));
        return;
    case Zitieren::mitAnfuehrungszeichen:
        break;
    }
    // Each quote doubled, and the quotes around.
    zeile.platz(2 * wert.size() + 2);
    char16_t*& p = zeile.schreibStelle();
    *p++ = u'"';
    for (const QChar c : wert) {
        if (c == QLatin1Char('"'))
            *p++ = u'"';
        *p++ = c.unicode();
    }
    *p++ = u'"';
}

QString csvZeile(const QStringList& felder, QChar trenner) {
    TextPuffer zeile;
    for (qsizetype i = 0; i < felder.size(); ++i) {
        if (i > 0)
            zeile.anhaengen(trenner);
        csvFeldAnhaengen(zeile, felder.at(i), trenner);
    }
    return zeile.nimmText();
}
