#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "classify/klassifizierung.h"
#include "register/json_text.h"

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

// The JSON objects of result rows for one classification after another (a register's worker): a
// row whose texts are shared with the rows before (those a Klassifizierer keeps per distinct result)
// is written once and found again by the texts' addresses. An entry holds its texts, so that no
// other text comes to lie at those addresses while it is kept.
class ZeilenJson {
public:
    QStringView objekt(const AusgabeZeile& z);

private:
    struct Schluessel {
        const QChar* bezeichnung;
        qsizetype bezeichnungLaenge;
        const QChar* wert;
        qsizetype wertLaenge;
        int schriftstaerke;
        bool operator==(const Schluessel&) const = default;
    };
    friend size_t qHash(const Schluessel& s, size_t seed = 0) {
        return qHashMulti(seed, quintptr(s.bezeichnung), s.bezeichnungLaenge, quintptr(s.wert), s.wertLaenge,
                          s.schriftstaerke);
    }
    struct Eintrag {
        QString bezeichnung, wert; // kept at their addresses
        QString json;
    };
    QHash<Schluessel, Eintrag> m_eintraege;
    JsonText m_json;
};

// The members of the JSON object, written into the object j has begun (a register's line puts its
// own before them); with zeilen, the result rows are taken from it.
void rohFelder(JsonText& j, const Klassifizierung& k, ZeilenJson* zeilen = nullptr);

// A heading row only names a section: no column is made of it.
bool istUeberschrift(const AusgabeZeile& z);

} // namespace Datensatz
