#pragma once

#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>

#include "app/meldung.h"
#include "register/text_puffer.h"

// One record of a CSV file with the line on which it starts (1-based), so that errors can name it.
struct CsvDatensatz {
    int zeile = 0;
    QStringList felder;
};

struct CsvDatei {
    QChar trenner = QLatin1Char(',');
    QList<CsvDatensatz> datensaetze; // the header is the first record
    Meldung fehler;                  // none when the file was read completely
    int fehlerZeile = 0;
};

// Reads CSV text as spreadsheets write it: UTF-8 with or without BOM or Windows-1252 (see CsvText),
// comma or semicolon separated
// (decided by the header line: whichever occurs more often outside quotes), fields in double quotes
// with embedded separators, doubled quotes and line breaks, CRLF, LF or CR line ends. Empty lines are
// skipped. A record on a line that is not UTF-8 text (see CsvText::unlesbar) is left out, and so is a
// record whose quoted field is not closed at the end; the first such problem is the file's error.
CsvDatei leseCsv(const QByteArray& inhalt);

// The same record by record, for a register of many thousand lines: the text of the file (UTF-8
// without BOM), its separator, and every record that is not empty, handed to satz with the line it
// starts on and its fields. A field that was not quoted is a view of text, a quoted one a view of
// the reader's copy; both are valid only during the call. satz returns false to stop reading.
// A record that reaches a line of unlesbar is not handed to satz but to unlesbarerSatz, with that
// line and its problem (without one, it counts as the file's error). Returns the error of the file
// and its line, as CsvDatei holds them.
struct CsvText {
    QString text;
    QChar trenner;
    // The lines (1-based, ascending) that are not text: invalid UTF-8 or a NUL byte, with what is
    // wrong in the user's terms. Their bytes are not replaced silently; their records are refused.
    QList<std::pair<int, Meldung>> unlesbar{};
    // Read as Windows-1252 ("ANSI"): no UTF-8 byte order mark, and the first byte outside ASCII
    // begins no UTF-8 character. Its lines not text are NULs and the five bytes without a character.
    bool windows1252 = false;
};
CsvText csvText(const QByteArray& inhalt);
// True when csvText reads these bytes as Windows-1252.
bool istWindows1252(QByteArrayView inhalt);
using CsvSatz = std::function<bool(int zeile, const QList<QStringView>& felder)>;
using CsvUnlesbarerSatz = std::function<bool(int zeile, const Meldung& problem)>;
std::pair<Meldung, int> leseCsvSaetze(const CsvText& datei, const CsvSatz& satz,
                                      const CsvUnlesbarerSatz& unlesbarerSatz = {});

// The same read from a device block by block, for a register too large to hold as text: only the
// record being read is kept. trenner receives the separator the header line shows.
// The lines that are not text are found block by block and handed over as for a whole file, with
// the lines counted across blocks.
// windows1252, when given, receives whether the text was read as Windows-1252 (as CsvText says).
std::pair<Meldung, int> leseCsvSaetze(QIODevice& quelle, QChar& trenner, const CsvSatz& satz,
                                      const CsvUnlesbarerSatz& unlesbarerSatz = {},
                                      bool* windows1252 = nullptr);

// One CSV field, quoted when it holds the separator, a quote or a line break.
QString csvFeld(const QString& wert, QChar trenner = QLatin1Char(','));
// The same field appended to a line being written: a register of many thousand lines is written
// without building each field and line on its own.
void csvFeldAnhaengen(TextPuffer& zeile, QStringView wert, QChar trenner = QLatin1Char(','));
QString csvZeile(const QStringList& felder, QChar trenner = QLatin1Char(','));

// Whether a spreadsheet opening the text would run it as a formula: it begins with "=", "+", "-",
// "@", a tab or a carriage return.
bool alsFormelGelesen(QStringView wert);
// A text field written so that a spreadsheet shows it as text: prefixed with a single quote when
// it would be read as a formula, then quoted as csvFeldAnhaengen does.
void csvTextFeldAnhaengen(TextPuffer& zeile, QStringView wert, QChar trenner = QLatin1Char(','));
