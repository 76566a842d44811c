#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "classify/klassifizierung.h"

class JsonText;

// A classification as a record: the JSON object and the CSV columns, on their own or as a
// register's line.
namespace Datensatz {

// The documented JSON object (keys in the documented order).
QString json(const Klassifizierung& k);

// The raw results, named as in the JSON object, in CSV order.
QStringList rohSpalten();
QStringList rohWerte(const Klassifizierung& k);

// Columns for the result rows: the labels of the non-heading rows (headings only name a section).
QList<QPair<QString, QString>> zeilenWerte(const Klassifizierung& k);

// Per examination kind the next due month ("2031-03") and the status code, empty when not planned.
QStringList pruefplanSpalten();
QStringList pruefplanWerte(const Klassifizierung& k);

// One header line and one line: the raw results, then one column per result row, then the plan.
QString csv(const Klassifizierung& k);

// The members of the JSON object, written into the object j has begun (a register's line puts its
// own before them).
void rohFelder(JsonText& j, const Klassifizierung& k);

// A heading row only names a section: no column is made of it.
bool istUeberschrift(const AusgabeZeile& z);

} // namespace Datensatz
