#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/meldung.h"
#include "classify/baugruppe.h"
#include "planner/pruefplan.h"
#include "register/register_leser.h"
#include "register/register_posten.h"

// The assemblies of a register: the lines that name one assembly in column assembly (German header
// Baugruppe) are its items, each classified on its own as the register classifies it (the safety and
// pressure accessories of Directive 2014/68/EU included); the assembly's categories follow from
// theirs (classify/baugruppe.h). An assembly with a line that could not be classified is not
// assessed: its categories cannot be known while the line fails.
namespace BaugruppenRegister {

struct Gruppe {
    QString name;
    QList<int> zeilen;              // the lines of its items, in order
    QList<Meldung> fehler;          // its lines that failed, each with its line
    Baugruppe::Bewertung bewertung; // the items that classified; assessed only when complete
    bool vollstaendig() const { return fehler.isEmpty(); }
};

// The assemblies of a register summed up line by line, in the order of their first lines.
class Sammlung {
public:
    // A line as the register reader hands it; lines without an assembly are left out. sprache names
    // a line without an id ("Zeile 4" / "line 4").
    void hinzufuegen(const RegisterLeser::Zeile& zeile, qint64 sprache);
    // Assesses the complete assemblies. Once, after the last line.
    void abschliessen();
    const QList<Gruppe>& gruppen() const { return m_gruppen; }
    // The assembly of that name (trimmed), or nullptr.
    const Gruppe* gruppe(const QString& name) const;

private:
    QList<Gruppe> m_gruppen;
    QList<QList<Baugruppe::Posten>> m_posten;
    QHash<QString, qsizetype> m_index;
};

struct Ergebnis {
    QList<Meldung> fehler; // the file's own errors (header, broken quoting)
    bool kopfGelesen = false;
    bool mitSpalte = false; // the register has the column assembly
    Sammlung sammlung;
};
// Reads and classifies the register and sums up its assemblies; with a language every line is
// classified in it.
Ergebnis lesen(const QByteArray& eingabe, std::optional<int> sprache, const Pruefplan::Lauf& lauf);
// The same from a device, block by block.
Ergebnis lesen(QIODevice& eingabe, std::optional<int> sprache, const Pruefplan::Lauf& lauf);

// The lines chosen in the register window as one assembly: named after the assembly they all name
// ("V1 (Auswahl)" / "V1 (selection)" when other lines of the register, alle, name it too), else
// "Auswahl" / "selection". A line that is not classified cannot be assessed: *fehler (when given)
// names it, and nothing is assessed.
std::optional<Baugruppe::Bewertung> ausPosten(const QList<RegisterPosten>& posten, qint64 sprache,
                                              QString* fehler = nullptr,
                                              const QList<RegisterPosten>& alle = {});

// The item's name in an assembly: its id, or "Zeile 4" / "line 4".
QString postenName(const GeraetAnfrage& anfrage, int zeile, qint64 sprache);

// The assemblies as text or as a JSON list of objects (name, items with their categories and
// modules, integration and protection with their deciding items, the modules of the highest, the
// reasoning, the errors of an incomplete one).
QString text(const QList<const Gruppe*>& gruppen, qint64 sprache);
QString json(const QList<const Gruppe*>& gruppen, qint64 sprache);

} // namespace BaugruppenRegister
