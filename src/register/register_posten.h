#pragma once

#include <QList>
#include <QString>

#include "app/meldung.h"
#include "classify/anfrage.h"
#include "planner/anlagen_pruefung.h"
#include "planner/pruefplan.h"

namespace RegisterLeser {
struct Zeile;
}

// What the register screen keeps of one register line: enough to show its row, sort and filter
// it, and the answers to classify it again when it is opened. A register of many thousand lines
// keeps no calculation state per line.
struct RegisterPosten {
    int zeile = 0;  // line of the file
    Meldung fehler; // none when the line was classified
    // It failed for a column the header lacks, which the file's errors report once for all lines.
    bool fehltSpalte = false;
    GeraetAnfrage anfrage;
    QStringList eigene; // the cells of the operator's own columns, in the file's order

    qint64 art = -1; // a Geraeteart: 0 vessel … 4 transportable
    double ps = 0.0;
    double pb = 0.0; // the permissible operating pressure P_B; 0 when none was given
    double volumenDN = 0.0;
    qint64 kategorie = 0;
    qint64 tabelleBetrSichV = 0;
    QString artText;       // as the result table writes it, in the language of the load
    QString kategorieText; // likewise

    // The recurring examinations the classification requires (examiner, maximum interval) and,
    // where dates were given, their plan.
    QList<Pruefplan::Vorgabe> vorgaben;
    QList<Pruefplan::Eintrag> plan;
    // The line as a part of its plant (anfrage.anlage; a plant of its own without one).
    AnlagenPruefung::Teil teil;

    const Pruefplan::Vorgabe* vorgabe(Pruefplan::Pruefung p) const;
    const Pruefplan::Eintrag* eintrag(Pruefplan::Pruefung p) const;
    // Due, in the grace months or overdue for any planned examination.
    bool faelligOderUeberfaellig() const;

    // Takes what it needs from a line as the register reader handed it.
    static RegisterPosten aus(const RegisterLeser::Zeile& z);

    // The status of every planned examination as of another month (the due months stay).
    void stichtagSetzen(const Pruefplan::Lauf& lauf);
};

// The plants of the register's lines, planned as of the run's month.
AnlagenPruefung::Sammlung anlagenAus(const QList<RegisterPosten>& posten, const Pruefplan::Lauf& lauf);

// The register window's summary after a load, in the language sprache: the file, its lines, how
// many of them failed, the errors of the file itself, that it was read as Windows-1252 and the
// columns Kesvano ignores (RegisterLeser::ignorierteSpaltenMeldung).
// "register.csv: 12 Zeilen, davon 3 fehlerhaft" … written to read right for 0, 1 and more.
QString registerZusammenfassung(int sprache, const QString& datei, int zeilen, int fehlerhaft,
                                int dateiFehler, bool windows1252, const Meldung& ignoriert = Meldung());

// A register message (a line's or the file's) as the window shows it: in the window's language,
// German for sprache 0, naming the register's columns.
QString meldungImFenster(const Meldung& meldung, int sprache);

struct CalculationState;

// Puts the answers and results of a register line's classification into the window's calculation
// state, so the result screen and everything opened from it show that line. The settings of the
// start screen other than BetrSichV (which the line decides), the PDF header and the layout values
// stay.
void uebernehmeKlassifizierung(CalculationState& ziel, const CalculationState& quelle);
