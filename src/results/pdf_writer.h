#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "results/pdf_layout.h"

// Writes laid-out report pages as a PDF document with libharu: A4 portrait, the standard Helvetica
// (not embedded) with WinAnsiEncoding, each text wrapped inside its rectangle.
namespace PdfWriter {

struct Ergebnis {
    QByteArray bytes; // the whole document; empty when writing failed
    QString fehler;   // why writing failed; empty on success
    int gekuerzt = 0; // texts that did not fit their rectangle and were cut
    bool ok() const { return fehler.isEmpty(); }
};

Ergebnis schreibe(const QList<PdfSeite>& seiten);

// Counts wrapped lines with the metrics of the standard Helvetica, as the writer will wrap them.
PdfLayout::ZeilenZaehler zeilenZaehler();
// The wrapped lines themselves, as the writer will draw them; for PdfLayout::seiten and
// PdfLayout::SeitenFluss, which split a tall row between them.
PdfLayout::ZeilenUmbruch zeilenUmbruch();

// The text with the signs WinAnsi lacks written in a form it has: "→" as "->", "≤" as "<=", "≥" as
// ">=", "−" as "-", "≈" as "~", "≠" as "!=" (see README). The writer prints every text this way.
QString darstellbar(const QString& text);

// The text as WinAnsi (Windows-1252) bytes; a character the encoding lacks becomes "?". Line breaks
// stay, other control characters become "?".
QByteArray winAnsi(const QString& text);

} // namespace PdfWriter
