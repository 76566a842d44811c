#pragma once

#include <QChar>
#include <QStringView>

#include <optional>

// Where an item of BetrSichV Annex 2 Section 4 Table 12 stands in the official table: its first and
// last row (the rows of its sub-item where it has sub-items, footnote rows included), so that the
// reasoning can name the row an examination comes from.
struct Tabelle12Zeilen {
    int erste = 0;
    int letzte = 0;
};

// nr "7.1" … "7.30"; unterpunkt the sub-item's letter ('a', 'b', …), or a null QChar for an item
// without sub-items. Empty for an item or sub-item the table does not have.
std::optional<Tabelle12Zeilen> tabelle12Zeilen(QStringView nr, QChar unterpunkt = QChar());
