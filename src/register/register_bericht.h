#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "register/register_posten.h"
#include "results/pdf_layout.h"

// The PDF report of a register: A4 landscape, a header with the register's file name and the
// as-of month, one table row per line with its id, category, BetrSichV table, and per examination
// kind the examiner, the interval and the next due month with its status; lines that could not be
// classified with their message. The table head is repeated on every page; every page has the
// report's footer (the date it was made, "Seite 1 von 3", the program and its version).
// A register with plants is reported plant by plant: a row for the plant (its examiners for Nr. 4
// and Nr. 5 and its plant interval, each with the part that decides it, and its next plant
// examination), then its parts, whose plant examination is the plant's; the lines of no plant last.
namespace RegisterBericht {

inline constexpr double seitenBreite = PdfLayout::seitenHoehe; // landscape: 842
inline constexpr double seitenHoehe = PdfLayout::seitenBreite; // 595
inline constexpr double druckBreite = seitenBreite - 2 * PdfLayout::rand;
inline constexpr double druckHoehe = seitenHoehe - 2 * PdfLayout::rand;

// umfang, when given, says on the as-of line which part of the register the rows are ("12 von 140
// Posten").
QList<PdfSeite> seiten(const QString& dateiName, int stichtag, int sprache,
                       const QList<RegisterPosten>& posten, const PdfLayout::ZeilenZaehler& zaehler = {},
                       const QDate& erstellt = QDate::currentDate(), int bald = 3,
                       const QString& umfang = QString());

} // namespace RegisterBericht
