#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The special pressure equipment of BetrSichV Annex 2, Section 4, Table 12 (items 7.1 to 7.30) as the
// selection offers them: row 0 is "no special pressure equipment", row k is item 7.k.
namespace Besonders {

// Whether a row is offered for each table of BetrSichV Annex 2, Section 4: 1 offered, 0 not.
struct TabellenKlasse {
    std::array<int, 11> tabelle1bis11 = {}; // Tables 1 to 11, in order

    // The field for table n; 0 for a number outside 1..11 (nothing is offered for it).
    int fuerTabelle(qint64 n) const;
};

struct KatalogZeile {
    QString nr;     // number text as stored in besondersNr ("7.4 ", "7.11", "0")
    QString nameDe; // names as stored, trailing blanks included
    QString nameEn;
    TabellenKlasse tabellen;
};

constexpr int letzteZeile = 30;

// The 31 catalogue rows, index = row.
const QList<KatalogZeile>& katalog();

// Name of a row in the language of sprache (0 German, otherwise English).
QString zeilenName(int row, qint64 sprache);

// Sub-item texts of a row in the language of sprache, as stored (with their trailing blanks);
// empty for rows without sub-items. The index passed to the rules is the position in this list.
QStringList unterpunkte(int row, qint64 sprache);

// The sub-item indices of a row offered while tabelleBetrSichV is the given table (7.11 offers its
// vessel sub-items for vessels and its piping sub-item for piping, 7.8 only a) for Table 7); all of
// them for other rows.
QList<int> angeboteneUnterpunkte(int row, qint64 tabelleBetrSichV);

// Rows offered while tabelleBetrSichV is the given table, in catalogue order (row 0 first).
QList<int> angeboteneZeilen(qint64 tabelleBetrSichV);
// The same for an item of the kind art (listenFeld[1]): transportable pressure equipment is offered,
// of its table's rows, those whose row concerns transportable equipment (ortsbewegliches Druckgerät):
// 7.27 (filling plants, a) and b) name it) and 7.29 (transportable pressure equipment of Nr. 2.1 Satz 2
// b). Every other kind gets all rows of its table.
QList<int> angeboteneZeilen(qint64 tabelleBetrSichV, qint64 art);
// Whether row is offered to an item of the kind art at all (whatever its table).
bool fuerArt(int row, qint64 art);

// The row whose number text, without its trailing blank, is nummer ("0", "7.14", "7.14 "); -1 if none.
int zeileFuerNummer(const QString& nummer);

// The index of the sub-item of a row that starts with the given letter ('e' of 7.14 is 2); -1 if the
// row has no such sub-item.
int unterpunktFuerBuchstabe(int row, QChar buchstabe);

} // namespace Besonders
