#include "cli/csv.h"

#include <utility>

#include "cli/zeichen_suche.h"

namespace {

// ganzeZeile, when given, tells whether the header line ended within text.
QChar erkenneTrenner(const QString& text, bool* ganzeZeile = nullptr) {
    int kommas = 0;
    int semikolons = 0;
    bool inAnfuehrung = false;
    if (ganzeZeile)
        *ganzeZeile = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"'))
            inAnfuehrung = !inAnfuehrung;
        else if (!inAnfuehrung && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            if (ganzeZeile)
                *ganzeZeile = true;
            break;
        } else if (!inAnfuehrung && c == QLatin1Char(','))
            ++kommas;
        else if (!inAnfuehrung && c == QLatin1Char(';'))
            ++semikolons;
    }
    return semikolons > kommas ? QLatin1Char(';') : QLatin1Char(',');
}

bool nurLeer(const QList<QStringView>& felder) {
    for (const QStringView f : felder)
        if (!f.trimmed().isEmpty())
            return false;
    return true;
}

} // namespace

CsvText csvText(const QByteArray& inhalt) {
    QByteArray bytes = inhalt;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    CsvText datei{QString::fromUtf8(bytes), QLatin1Char(',')};
    datei.trenner = erkenneTrenner(datei.text);
    return datei;
}

CsvDatei leseCsv(const QByteArray& inhalt) {
    const CsvText text = csvText(inhalt);
    CsvDatei datei;
    datei.trenner = text.trenner;
    std::tie(datei.fehler, datei.fehlerZeile) =
        leseCsvSaetze(text, [&](int zeile, const QList<QStringView>& felder) {
            CsvDatensatz satz{zeile, {}};
            satz.felder.reserve(felder.size());
            for (const QStringView feld : felder)
                satz.felder.append(feld.isEmpty() ? QString() : feld.toString());
            datei.datensaetze.append(std::move(satz));
            return true;
        });
    return datei;
}

namespace {

using SatzFunktion = std::function<bool(int zeile, const QList<QStringView>& felder)>;

// The reader. mehr, when set, appends the next block of the file to the text and returns false at
// its end; the records already read are then dropped from the text.
std::pair<QString, int> leseSaetze(QString& text, QChar trenner, const std::function<bool(QString&)>& mehr,
                                   const SatzFunktion& satz) {
    bool nochMehr = bool(mehr);
    QString fehler;
    int fehlerZeile = 0;
    // An unquoted field is a view of the text; only a quoted field, whose doubled quotes and line
    // breaks change, is collected character by character.
    int zeile = 1;
    int satzZeile = 1;
    QList<QStringView> felder;
    QStringList zitierte; // the quoted fields of the record
    QString feld;         // the quoted field being read
    qsizetype feldAnfang = 0;
    bool inAnfuehrung = false;
    bool feldWarZitiert = false;
    bool weiter = true;
    int anfuehrungsZeile = 0;
    qsizetype satzAnfang = 0; // where the record being read starts
    qsizetype n = text.size();
    auto feldAbschliessen = [&](qsizetype ende) {
        if (feldWarZitiert) {
            zitierte.append(std::exchange(feld, QString()));
            felder.append(zitierte.last());
        } else {
            felder.append(QStringView(text).sliced(feldAnfang, ende - feldAnfang));
        }
        feldWarZitiert = false;
    };
    auto satzAbschliessen = [&](qsizetype ende) {
        feldAbschliessen(ende);
        if (!nurLeer(felder))
            weiter = satz(satzZeile, felder);
        felder.clear();
        zitierte.clear();
        satzZeile = zeile;
    };
    for (qsizetype i = 0; weiter; ++i) {
        // Every character is read with the one after it in view, so the next block is fetched
        // first; the record begun is then read again from its start, with its fields pointing into
        // the new text.
        if (nochMehr && i + 1 >= n) {
            text.remove(0, satzAnfang);
            nochMehr = mehr(text);
            n = text.size();
            satzAnfang = 0;
            felder.clear();
            zitierte.clear();
            feld.clear();
            inAnfuehrung = false;
            feldWarZitiert = false;
            feldAnfang = 0;
            zeile = satzZeile;
            i = -1;
            continue;
        }
        if (i >= n)
            break;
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
                if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                    continue; // a CRLF inside a field is one line break
                // A bare CR ends a line here as it does between records.
                if (c == QLatin1Char('\n') || c == QLatin1Char('\r'))
                    ++zeile;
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
        } else if (c == trenner) {
            feldAbschliessen(i);
            feldAnfang = i + 1;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            const qsizetype ende = i;
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            ++zeile;
            satzAbschliessen(ende);
            feldAnfang = i + 1;
            satzAnfang = i + 1;
        } else if (feldWarZitiert) {
            if (!c.isSpace() && fehler.isEmpty()) {
                fehler = QStringLiteral("text after a closing quote");
                fehlerZeile = zeile;
            }
        }
    }
    if (!weiter)
        return {fehler, fehlerZeile};
    if (inAnfuehrung) {
        fehler = QStringLiteral("a quoted field is not closed");
        fehlerZeile = anfuehrungsZeile;
    }
    satzAbschliessen(n);
    return {fehler, fehlerZeile};
}

} // namespace

std::pair<QString, int> leseCsvSaetze(const CsvText& datei, const SatzFunktion& satz) {
    QString text = datei.text;
    return leseSaetze(text, datei.trenner, {}, satz);
}

std::pair<QString, int> leseCsvSaetze(QIODevice& quelle, QChar& trenner, const SatzFunktion& satz) {
    constexpr qsizetype block = 1 << 16;
    // Each block is decoded up to its last whole character; the bytes of a character cut by the end
    // of a block go with the next one. The byte order mark is dropped, as for a whole file.
    QByteArray rest;
    bool ersterBlock = true;
    const auto mehr = [&](QString& text) {
        // Only an empty read ends the file: a pipe may have nothing waiting yet.
        const QByteArray neu = quelle.read(block);
        const bool ende = neu.isEmpty();
        QByteArray bytes = rest + neu;
        rest.clear();
        if (ersterBlock) {
            ersterBlock = false;
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes.remove(0, 3);
        }
        if (!ende) {
            qsizetype anfang = bytes.size();
            while (anfang > 0 && bytes.size() - anfang < 4 && (uchar(bytes.at(anfang - 1)) & 0xC0) == 0x80)
                --anfang;
            if (anfang > 0) {
                const uchar b = uchar(bytes.at(anfang - 1));
                const qsizetype laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
                if (laenge > bytes.size() - (anfang - 1)) {
                    rest = bytes.sliced(anfang - 1);
                    bytes.truncate(anfang - 1);
                }
            }
        }
        text += QString::fromUtf8(bytes);
        return !ende;
    };
    // The separator is decided by the whole header line.
    QString text;
    bool weiter = true;
    bool ganzeZeile = false;
    while (weiter) {
        weiter = mehr(text);
        trenner = erkenneTrenner(text, &ganzeZeile);
        if (ganzeZeile)
            break;
    }
    return leseSaetze(text, trenner, weiter ? std::function<bool(QString&)>(mehr) : nullptr, satz);
}

namespace {

// Whether a field must be quoted: it holds the separator, a quote or a line break, or starts or ends
// with a blank (which a reader would trim). Quotes inside must also be doubled.
enum class Zitieren { nein, ja, mitAnfuehrungszeichen };

Zitieren mussZitieren(QStringView wert, QChar trenner) {
    using namespace ZeichenSuche;
    if (wert.isEmpty())
        return Zitieren::nein;
    Zitieren ergebnis =
        wert.front() == QLatin1Char(' ') || wert.back() == QLatin1Char(' ') ? Zitieren::ja : Zitieren::nein;
    const char16_t t = trenner.unicode();
    const char16_t* const zeichen = wert.utf16();
    const qsizetype n = wert.size();
    qsizetype i = 0;
    while (i < n) {
        // Four characters at a time while none of them is a line break (or another control
        // character), a quote or the separator.
        if (i + 4 <= n) {
            const quint64 v = vier(zeichen + i);
            if (!einerKleiner(v, u'\r' + 1) && !einerGleich(v, u'"') && !einerGleich(v, t)) {
                i += 4;
                continue;
            }
        }
        const qsizetype bis = qMin(n, i + 4);
        for (; i < bis; ++i) {
            const char16_t c = zeichen[i];
            if (c == u'"')
                return Zitieren::mitAnfuehrungszeichen;
            if (c == t || c == u'\n' || c == u'\r')
                ergebnis = Zitieren::ja;
        }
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

bool alsFormelGelesen(QStringView wert) {
    if (wert.isEmpty())
        return false;
    const QChar c = wert.front();
    return c == u'=' || c == u'+' || c == u'-' || c == u'@' || c == u'\t' || c == u'\r';
}

void csvTextFeldAnhaengen(TextPuffer& zeile, QStringView wert, QChar trenner) {
    if (!alsFormelGelesen(wert)) {
        csvFeldAnhaengen(zeile, wert, trenner);
        return;
    }
    QString geschuetzt;
    geschuetzt.reserve(wert.size() + 1);
    geschuetzt.append(QLatin1Char('\''));
    geschuetzt.append(wert);
    csvFeldAnhaengen(zeile, geschuetzt, trenner);
}
