#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

#include "app/geraete_art.h"
#include "app/meldung.h"
#include "app/sprach_text.h"
#include "classify/anfrage.h"
#include "classify/klassifizierung.h"
#include "planner/pruefplan.h"
#include "results/ausgabe_zeile.h"

struct CalculationState;
struct KatalogFrage;

// Safety accessories and pressure accessories of Directive 2014/68/EU as single items: their
// definitions (Article 2 points 4 and 5), their classification (Annex II points 2 and 3, Article 13),
// the modules of their category (Article 14(2)) and their place under BetrSichV (Annex 2 Section 4
// Nr. 2.2 last sentence: they belong to the parts they serve).
namespace Ausruestung {

// The two kinds of equipment on question 1 (app/geraete_art.h).
inline constexpr int artSicherheit = int(Geraeteart::sicherheitsAusruestung);           // safety accessory
inline constexpr int artDruckhaltend = int(Geraeteart::druckhaltendesAusruestungsteil); // pressure accessory

bool istAusruestung(std::optional<int> art);
bool istAusruestung(qint64 art);
// The command line's and the register's value of the kind: "safety-accessory", "pressure-accessory".
QString artName(int art);

// The label, short explanation and help text (the directive's definition) of the two kinds.
SprachText bezeichnung(int art);
SprachText kurzText(int art);
SprachText hilfeText(int art);

// Appends the two kinds to question 1 of the catalogue (labels, short explanations, help texts).
void frageEinsErgaenzen(KatalogFrage& frage);
// The kind an option label of question 1 stands for (in either language), or nullopt.
std::optional<int> artVonOption(const QString& label);

// A size with two decimals and the language's decimal mark ("2,00" in German, "2.00" in English).
QString zahl(double wert, qint64 sprache);
// The sizes of an accessory as the register window's column shows them: "V 1,00 / DN 100,00" with
// the values given for a pressure accessory, empty for a safety accessory.
QString groessenText(const GeraetAnfrage& a, qint64 sprache);

// "1".."4" or "I".."IV" (either case) as a category; nullopt for anything else.
std::optional<int> kategorieAusText(QStringView text);
// "Kategorie IV", "Art. 4 Abs. 3", … in both languages.
SprachText kategorieText(qint64 kategorie);
// The modules of a category by Article 14(2), short ("B (Baumuster) + D, B (Baumuster) + F, G, H1");
// "—" outside categories I to IV.
SprachText moduleKurz(qint64 kategorie);

// One classification of a pressure accessory by one of the tables (vessels for V, piping for DN).
struct Tabelle {
    bool angewandt = false; // the quantity was given, so the table was used
    qint64 kategorie = 0;
    qint64 diagrammNr = 0;
    QList<SprachText> begruendung; // the steps of the table's rules
};

struct Ergebnis {
    Meldung fehler; // none when the item was classified
    int art = artSicherheit;
    qint64 kategorie = 0;
    // Safety accessory: the category of the equipment it was manufactured for, where given.
    std::optional<int> kategorieGeschuetzt;
    // Pressure accessory: the table for vessels (by V) and the table for piping (by DN).
    Tabelle nachV;
    Tabelle nachDN;
    enum class Entscheidend { regel, ausnahme, v, dn, beide };
    Entscheidend entscheidend = Entscheidend::regel;
    double ps = 0.0;
    double v = 0.0;
    double dn = 0.0;
    QString zustand; // the chosen state and fluid group as the questionnaire labels them
    QString gruppe;
    // The steps under the directive and the one under BetrSichV, in both languages.
    QList<SprachText> begruendung;
    SprachText betrSichV;
    // The notes of the tables' rules (the fluid taken from the list, a raise, guideline A-05), once
    // each; the one on equipment outside the categories is the BetrSichV sentence's business here.
    QList<SprachText> notizen;
    // The answers it was classified from, for its register line.
    GeraetAnfrage anfrage;
};

// Classifies the item of kind a.art (artSicherheit or artDruckhaltend). A safety accessory needs no
// further answer; a pressure accessory needs PS, V or DN (or both) and the answers the tables ask
// (state, fluid group, unstable gas, TS above 350 °C), taken as the questionnaire takes them.
Ergebnis bewerte(const GeraetAnfrage& a, const Pruefplan::Lauf& lauf);

// The BetrSichV sentence: no examination of its own (Annex 2 Section 4 Nr. 2.2 last sentence).
SprachText betrSichVHinweis();

// The result rows of the item in the language sprache, as the result table shows them.
// The BetrSichV section only with BetrSichV included.
QList<AusgabeZeile> zeilen(const Ergebnis& e, qint64 sprache, double schrift, double schriftUeberschrift,
                           bool mitBetrSichV = true);

// Fills the calculation state as far as it describes the item (kind, sizes, category, chart, no
// BetrSichV table and no examiner, the reasoning, the BetrSichV note), so that the outputs that read
// it (register columns, JSON, modules page) read the accessory's result.
void inZustand(const Ergebnis& e, CalculationState& st);

// The item as a classification of the program (classify/klassifizierung.h): the state filled as
// inZustand does, the result rows and notes, no examinations planned (it has none of its own).
Klassifizierung klassifizierung(const GeraetAnfrage& a, const Pruefplan::Lauf& lauf);

// The item's answers as the cells of a register line (kind, the category of the protected equipment;
// or state, fluid group, the two raising answers, PS, V, DN; no-betrsichv), in the order of the
// register's columns.
QList<std::pair<QString, QString>> registerZellen(const Ergebnis& e, bool mitBetrSichV);

// The window's road: classifies the item and, when it classified, puts its result into the state
// (inZustand, st.ausruestung). Returns the error or no message.
Meldung imZustandBewerten(CalculationState& st, const GeraetAnfrage& a, const Pruefplan::Lauf& lauf);

} // namespace Ausruestung
