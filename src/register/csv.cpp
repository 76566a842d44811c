#include "register/csv.h"

#include <QIODevice>
#include <QStringDecoder>

#include <utility>

#include "register/zeichen_suche.h"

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

namespace {

// A byte as the messages name it: two lower-case hex digits.
QString hex(uchar b) {
    return QStringLiteral("%1").arg(uint(b), 2, 16, QLatin1Char('0'));
}

// Where in a line of bytes its text is broken: the 1-based byte of the first NUL or of the first
// byte that is not UTF-8, with what is wrong; no message when the line is UTF-8 text.
Meldung zeilenProblem(QByteArrayView zeile) {
    const qsizetype nul = zeile.indexOf('\0');
    // The shortest start of the line that the decoder refuses ends with the first bad byte; a
    // start that merely cuts a character in two is not refused, so the search may halve.
    const auto fehlerIn = [&](qsizetype laenge) {
        QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        [[maybe_unused]] const QString text = dekoder.decode(zeile.first(laenge));
        return dekoder.hasError();
    };
    qsizetype kaputt = -1;
    const qsizetype bis = nul >= 0 ? nul : zeile.size();
    if (fehlerIn(bis)) {
        qsizetype gut = 0;
        qsizetype schlecht = bis;
        while (schlecht - gut > 1) {
            const qsizetype mitte = gut + (schlecht - gut) / 2;
            (fehlerIn(mitte) ? schlecht : gut) = mitte;
        }
        kaputt = schlecht - 1;
        // The byte that shows the fault may only end a character begun before it; then that
        // character's first byte is the one to name.
        for (qsizetype j = kaputt - 1; j >= 0 && j >= kaputt - 3; --j) {
            const auto b = uchar(zeile[j]);
            if ((b & 0xC0) == 0x80)
                continue; // a continuation byte
            const qsizetype laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
            if (laenge > kaputt - j)
                kaputt = j;
            break;
        }
    } else if (nul < 0) {
        QStringDecoder dekoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString text = dekoder.decode(zeile);
        if (!dekoder.hasError())
            return Meldung();
        kaputt = zeile.size() - 1; // the line ends inside a character
    }
    if (kaputt < 0)
        return Meldung(Meldung::Code::nulByteUtf8, {QString::number(nul + 1)});
    return Meldung(Meldung::Code::keinUtf8, {QString::number(kaputt + 1), hex(uchar(zeile[kaputt]))});
}

// The lines that are not text, counted as the reader counts them: LF, CRLF and a lone CR each end a
// Windows-1252 ("ANSI", what German Excel writes as "CSV (Trennzeichen-getrennt)"): Latin-1 except
// for 0x80 to 0x9F, where five bytes have no character.
constexpr char16_t keinZeichen = 0xFFFD;
constexpr char16_t ansi80bis9F[32] = {0x20AC, keinZeichen, 0x201A,      0x0192, 0x201E, 0x2026, 0x2020,
                                      0x2021, 0x02C6,      0x2030,      0x0160, 0x2039, 0x0152, keinZeichen,
                                      0x017D, keinZeichen, keinZeichen, 0x2018, 0x2019, 0x201C, 0x201D,
                                      0x2022, 0x2013,      0x2014,      0x02DC, 0x2122, 0x0161, 0x203A,
                                      0x0153, keinZeichen, 0x017E,      0x0178};

char16_t ansiZeichen(uchar b) {
    return b >= 0x80 && b <= 0x9F ? ansi80bis9F[b - 0x80] : char16_t(b);
}

QString ansiText(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* ziel = reinterpret_cast<char16_t*>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        ziel[i] = ansiZeichen(uchar(bytes[i]));
    return text;
}

// Where a line of Windows-1252 bytes is not text: a NUL or a byte without a character.
Meldung ansiProblem(QByteArrayView zeile) {
    for (qsizetype i = 0; i < zeile.size(); ++i) {
        const auto b = uchar(zeile[i]);
        if (b == 0)
            return Meldung(Meldung::Code::nulByte, {QString::number(i + 1)});
        if (ansiZeichen(b) == keinZeichen)
            return Meldung(Meldung::Code::keinText, {QString::number(i + 1), hex(b)});
    }
    return Meldung();
}

bool ansiUnlesbar(QByteArrayView bytes) {
    for (const char c : bytes)
        if (c == '\0' || ansiZeichen(uchar(c)) == keinZeichen)
            return true;
    return false;
}

// How a register's bytes are read. A file without a UTF-8 byte order mark whose first byte outside
// ASCII does not begin a UTF-8 character is Windows-1252, as German Excel saves CSV; a file whose
// first such byte is UTF-8 stays UTF-8, its broken lines being errors. offen: only ASCII so far.
enum class Kodierung { offen, utf8, ansi };

Kodierung kodierungVon(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && uchar(bytes[i]) < 0x80)
        ++i;
    if (i == bytes.size())
        return Kodierung::offen;
    const auto b = uchar(bytes[i]);
    const qsizetype laenge = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
    if (laenge == 0 || i + laenge > bytes.size())
        return Kodierung::ansi;
    QStringDecoder dekoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString zeichen = dekoder.decode(bytes.sliced(i, laenge));
    return dekoder.hasError() ? Kodierung::ansi : Kodierung::utf8;
}

// The lines that are not text, counted as the reader counts them: LF, CRLF and a lone CR each end a
// line. A line break byte never occurs inside a UTF-8 character, so the lines can be cut first.
// The lines are numbered from ersteZeile; returns the number of the last line.
int unlesbareZeilen(QByteArrayView bytes, QList<std::pair<int, Meldung>>& ergebnis, int ersteZeile = 1,
                    bool ansi = false) {
    int zeile = ersteZeile;
    qsizetype anfang = 0;
    const qsizetype n = bytes.size();
    while (true) {
        qsizetype ende = anfang;
        while (ende < n && bytes[ende] != '\n' && bytes[ende] != '\r')
            ++ende;
        const QByteArrayView zeile_ = bytes.sliced(anfang, ende - anfang);
        Meldung problem = ansi ? ansiProblem(zeile_) : zeilenProblem(zeile_);
        if (!problem.isEmpty())
            ergebnis.append({zeile, std::move(problem)});
        if (ende >= n)
            return zeile;
        anfang = ende + (bytes[ende] == '\r' && ende + 1 < n && bytes[ende + 1] == '\n' ? 2 : 1);
        ++zeile;
    }
}

// The number of line breaks in bytes, counted as unlesbareZeilen counts them.
int zeilenUmbrueche(QByteArrayView bytes) {
    int umbrueche = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] == '\n')
            ++umbrueche;
        else if (bytes[i] == '\r' && (i + 1 >= n || bytes[i + 1] != '\n'))
            ++umbrueche;
    }
    return umbrueche;
}

// Spreadsheets also save "Unicode text", which is UTF-16; say so rather than name a byte.
bool istUtf16(QByteArrayView bytes) {
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
}
Meldung utf16Problem() {
    return Meldung(Meldung::Code::utf16);
}

} // namespace

bool istWindows1252(QByteArrayView inhalt) {
    return !inhalt.startsWith("\xEF\xBB\xBF") && !istUtf16(inhalt) && kodierungVon(inhalt) == Kodierung::ansi;
}

CsvText csvText(const QByteArray& inhalt) {
    QByteArrayView bytes = inhalt;
    const bool mitBom = bytes.startsWith("\xEF\xBB\xBF");
    if (mitBom)
        bytes = bytes.sliced(3);
    if (istWindows1252(inhalt)) {
        CsvText datei{ansiText(bytes), QLatin1Char(','), {}, true};
        if (ansiUnlesbar(bytes))
            unlesbareZeilen(bytes, datei.unlesbar, 1, true);
        datei.trenner = erkenneTrenner(datei.text);
        return datei;
    }
    // Decoded in one go; only a file with a fault is looked at line by line.
    QStringDecoder dekoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
    CsvText datei{dekoder.decode(bytes), QLatin1Char(','), {}};
    if (dekoder.hasError() || bytes.contains('\0')) {
        unlesbareZeilen(bytes, datei.unlesbar);
        if (istUtf16(bytes))
            datei.unlesbar.first().second = utf16Problem();
    }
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

using Unlesbar = QList<std::pair<int, Meldung>>;

// The reader. mehr, when set, appends the next lines of the file to the text (and their lines that
// are not text to unlesbar) and returns false at the file's end; the records already read are then
// dropped from the text, and the lines of unlesbar they passed.
std::pair<Meldung, int> leseSaetze(QString& text, QChar trenner, Unlesbar& unlesbar,
                                   const std::function<bool(QString&)>& mehr, const CsvSatz& satz,
                                   const CsvUnlesbarerSatz& unlesbarerSatz) {
    bool nochMehr = bool(mehr);
    Meldung fehler;
    int fehlerZeile = 0;
    qsizetype naechstesUnlesbar = 0; // the first line of unlesbar not yet passed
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
    // letzteZeile: the line on which the record ends.
    auto satzAbschliessen = [&](qsizetype ende, int letzteZeile) {
        feldAbschliessen(ende);
        while (naechstesUnlesbar < unlesbar.size() && unlesbar.at(naechstesUnlesbar).first < satzZeile)
            ++naechstesUnlesbar;
        if (naechstesUnlesbar < unlesbar.size() && unlesbar.at(naechstesUnlesbar).first <= letzteZeile) {
            const auto& [zeile_, problem] = unlesbar.at(naechstesUnlesbar);
            if (unlesbarerSatz) {
                weiter = unlesbarerSatz(zeile_, problem);
            } else if (fehler.isEmpty()) {
                fehler = problem;
                fehlerZeile = zeile_;
            }
        } else if (!nurLeer(felder)) {
            weiter = satz(satzZeile, felder);
        }
        felder.clear();
        zitierte.clear();
        satzZeile = zeile;
    };
    for (qsizetype i = 0; weiter; ++i) {
        // Every character is read with the one after it in view, so the next lines are fetched
        // first; the record begun is then read again from its start, with its fields pointing into
        // the new text.
        if (nochMehr && i + 1 >= n) {
            text.remove(0, satzAnfang);
            unlesbar.remove(0, naechstesUnlesbar);
            naechstesUnlesbar = 0;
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
            satzAbschliessen(ende, zeile - 1);
            feldAnfang = i + 1;
            satzAnfang = i + 1;
        } else if (feldWarZitiert) {
            if (!c.isSpace() && fehler.isEmpty()) {
                fehler = Meldung(Meldung::Code::textNachAnfuehrung);
                fehlerZeile = zeile;
            }
        }
    }
    if (!weiter)
        return {fehler, fehlerZeile};
    // A field whose quote is never closed has swallowed the rest of the file; its record would be
    // read with whatever followed, so it is reported instead.
    if (inAnfuehrung) {
        if (fehler.isEmpty() || fehlerZeile > anfuehrungsZeile) {
            fehler = Meldung(Meldung::Code::feldOffen);
            fehlerZeile = anfuehrungsZeile;
        }
        return {fehler, fehlerZeile};
    }
    satzAbschliessen(n, zeile);
    return {fehler, fehlerZeile};
}

} // namespace

std::pair<Meldung, int> leseCsvSaetze(const CsvText& datei, const CsvSatz& satz,
                                      const CsvUnlesbarerSatz& unlesbarerSatz) {
    QString text = datei.text;
    Unlesbar unlesbar = datei.unlesbar;
    return leseSaetze(text, datei.trenner, unlesbar, {}, satz, unlesbarerSatz);
}

std::pair<Meldung, int> leseCsvSaetze(QIODevice& quelle, QChar& trenner, const CsvSatz& satz,
                                      const CsvUnlesbarerSatz& unlesbarerSatz, bool* windows1252) {
    constexpr qsizetype block = 1 << 16;
    // Only whole lines are decoded: a line break byte never sits inside a UTF-8 character, so each
    // piece decodes on its own and its lines are checked as those of a whole file. The bytes after
    // the last line break wait for the next block.
    QByteArray rest;
    bool anfangGeprueft = false;
    bool utf16 = false;
    bool schonUnlesbar = false;
    Kodierung kodierung = Kodierung::offen;
    int zeile = 1; // the line the next piece begins with
    Unlesbar unlesbar;
    const auto mehr = [&](QString& text) {
        bool ende = false;
        qsizetype schnitt = -1;
        while (schnitt < 0) {
            qsizetype bisher = rest.size();
            // A record larger than a block is read in ever larger pieces, so that reading it again
            // from its start after each piece costs no more than reading it twice.
            const QByteArray neu = quelle.read(qMax(block, 2 * text.size()));
            // Only an empty read ends the file: a pipe may have nothing waiting yet.
            ende = neu.isEmpty();
            rest.append(neu);
            // The byte order mark is dropped, as for a whole file.
            if (!anfangGeprueft && (rest.size() >= 3 || ende)) {
                anfangGeprueft = true;
                if (rest.startsWith("\xEF\xBB\xBF")) {
                    rest.remove(0, 3);
                    kodierung = Kodierung::utf8;
                }
                utf16 = istUtf16(rest);
                if (utf16)
                    kodierung = Kodierung::utf8; // refused line by line with its own message
                bisher = 0;
            }
            if (ende) {
                schnitt = rest.size();
                break;
            }
            // The piece ends after a line break; a CR at the very end may yet be the first half of
            // a CRLF.
            for (qsizetype p = rest.size() - 1; p >= qMax(qsizetype(0), bisher - 1); --p) {
                const char b = rest.at(p);
                if (b == '\n' || (b == '\r' && p + 1 < rest.size())) {
                    schnitt = p + 1;
                    break;
                }
            }
        }
        const QByteArrayView stueck = QByteArrayView(rest).first(schnitt);
        // Pieces of ASCII read alike either way; the first byte outside it decides.
        if (kodierung == Kodierung::offen)
            kodierung = kodierungVon(stueck);
        if (kodierung == Kodierung::ansi) {
            text += ansiText(stueck);
            if (ansiUnlesbar(stueck))
                unlesbareZeilen(stueck, unlesbar, zeile, true);
            zeile += zeilenUmbrueche(stueck);
            rest.remove(0, schnitt);
            return !ende;
        }
        QStringDecoder dekoder(QStringDecoder::Utf8,
                               QStringDecoder::Flag::ConvertInitialBom | QStringDecoder::Flag::Stateless);
        text += QString(dekoder.decode(stueck));
        if (dekoder.hasError() || stueck.contains('\0')) {
            const qsizetype vorher = unlesbar.size();
            unlesbareZeilen(stueck, unlesbar, zeile);
            if (utf16 && !schonUnlesbar && unlesbar.size() > vorher)
                unlesbar[vorher].second = utf16Problem();
            schonUnlesbar = schonUnlesbar || unlesbar.size() > vorher;
        }
        zeile += zeilenUmbrueche(stueck);
        rest.remove(0, schnitt);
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
    const std::pair<Meldung, int> stand =
        leseSaetze(text, trenner, unlesbar, weiter ? std::function<bool(QString&)>(mehr) : nullptr, satz,
                   unlesbarerSatz);
    if (windows1252)
        *windows1252 = kodierung == Kodierung::ansi;
    return stand;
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
