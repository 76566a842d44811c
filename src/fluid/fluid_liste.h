#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/sprach_text.h"

// One hazard class of a fluid as its label shows it: "Flam. Gas 1" with "H220".
struct Gefahrenklasse {
    QString klasse;    // "Flam. Gas 1", "Acute Tox. 2"
    QString hinweis;   // "H220", "EUH066"
    bool harmonisiert; // from the harmonised entry in CLP Annex VI, else the supplier's own
};

// One fluid of the list shipped with the program or of the user's own list.
struct FluidEintrag {
    QString id;
    QString nameDe;
    QString nameEn;
    QStringList synonyme;
    QString rNummer;  // "R290", empty when none
    QString cas;      // empty for mixtures
    QString anhangVI; // index number of the harmonised entry, empty when none
    QList<Gefahrenklasse> klassen;
    std::optional<double> flammpunkt; // °C
    bool ohneFlammpunkt = false;      // a liquid that has none ("none"); else unknown when not given
    // The temperature at which the vapour pressure reaches 1.513 bar absolute, in °C; nurUntergrenze
    // when the list knows only that it lies above this value.
    std::optional<double> t1513;
    bool t1513NurUntergrenze = false;
    QString datenquelle;
    bool eigeneListe = false; // from the user's list

    QString name(int sprache) const { return sprachText(sprache, nameDe, nameEn); }
    // The H-statements without duplicates, in the order of the list.
    QStringList hinweise() const;
};

// A line that was not taken, with its number (1-based) and why.
struct FluidZeilenFehler {
    int zeile = 0;
    QString grund;
};

struct FluidListe {
    QList<FluidEintrag> eintraege;
    QList<FluidZeilenFehler> fehler;
};

namespace FluidListen {

// The columns, in their order, as the header line names them.
const QStringList& spalten();

// Reads a list: comments (#) and empty lines are skipped, the first other line must name the
// columns; each faulty line is named and skipped, never the whole file.
FluidListe lies(const QByteArray& inhalt, bool eigeneListe);

// Checks one data line; empty when it is good. Exposed for the test of the shipped list.
QString pruefeZeile(const QString& zeile, FluidEintrag* eintrag = nullptr);

// The list shipped with the program (compiled in).
const FluidListe& mitgeliefert();

// Where the user's own list is looked for: "fluide.csv" in the application's data folder.
QString eigeneListePfad();

// The shipped list followed by the user's own list (read once per call; the window reads it when
// the list opens). A user's fluid whose id is already taken is refused with its line.
FluidListe alle(const QString& eigenerPfad = eigeneListePfad());

// The fluids whose id, CAS number, R-number, name, one part of a name listing two or synonym is
// the query (ignoring case, blanks, "-" in R-numbers).
QList<FluidEintrag> genaueTreffer(const QList<FluidEintrag>& liste, const QString& anfrage);

// Finds fluids by id, CAS number, R-number, name, one part of a name listing two ("Wasser" of
// "Wasser, Wasserdampf") or synonym. An exact match (ignoring case, blanks, "-" in R-numbers) wins;
// otherwise every fluid whose names contain the query.
QList<FluidEintrag> suche(const QList<FluidEintrag>& liste, const QString& anfrage);

// Whether the fluid's names, CAS or R-number contain the text (for filtering while typing).
bool passt(const FluidEintrag& e, const QString& text);

} // namespace FluidListen
