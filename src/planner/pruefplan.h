#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>
#include <utility>

#include "app/meldung.h"
#include "app/pruef_codes.h"
#include "app/sprach_text.h"

struct CalculationState;

// The examination planner: when each recurring examination under BetrSichV falls due next, as
// § 14 (5) BetrSichV counts it, and where that stands as of a given month.
//
// Months are plain integers, year * 12 + month - 1 (March 2031 = 2031 * 12 + 2), so that "two
// months after" is + 2 across a year's end too. Texts come in only through leseMonat and go out
// only through monatIso / monatAnzeige.
namespace Pruefplan {

// The recurring examinations, in the order the result table and every output list them.
enum class Pruefung { anlage, aeussere, innere, festigkeit };
inline constexpr std::array<Pruefung, 4> allePruefungen = {Pruefung::anlage, Pruefung::aeussere,
                                                           Pruefung::innere, Pruefung::festigkeit};
// As the calculation state codes the examiners.
enum class Pruefer { befaehigtePerson = PrueferCode::befaehigtePerson, zues = PrueferCode::zues };
// vorWiederinbetriebnahme: the equipment was out of service at the due month and the examination is
// not yet performed; it is not late, but the equipment must not run again before it (§ 14 (5) Satz 5).
// Ordered by urgency, overdue last.
enum class Status { ok, bald, faellig, nachfrist, vorWiederinbetriebnahme, ueberfaellig };
inline constexpr std::array<Status, 6> alleStatus = {
    Status::ok,          Status::bald, Status::faellig, Status::nachfrist, Status::vorWiederinbetriebnahme,
    Status::ueberfaellig};

// --- months ---
int monat(int jahr, int monatImJahr); // monatImJahr 1 … 12
int jahrVon(int monat);
int monatImJahrVon(int monat); // 1 … 12
// YYYY-MM, MM/YYYY, MM.YYYY, YYYY-MM-DD or DD.MM.YYYY (month and day with one or two digits; a day
// must exist in its month but is otherwise ignored; years 1900 to 9999). Blanks around are ignored.
std::optional<int> leseMonat(QStringView text);
// The accepted forms as an error message names them: in English (the command line's), or in the
// language given ("JJJJ-MM, MM/JJJJ, … oder TT.MM.JJJJ" in German).
QString akzeptierteFormen();
QString akzeptierteFormen(int sprache);
QString monatIso(int monat);     // "2031-03"
QString monatAnzeige(int monat); // "03/2031"
int aktuellerMonat();            // the month of the system clock's local date

// --- names ---
QString code(Pruefung p);          // "anlage", "aeussere", "innere", "festigkeit"
QString optionsEndung(Pruefung p); // "plant", "external", "internal", "strength" (--due-plant …)
QString code(Pruefer p);           // "bP", "ZÜS"
QString code(Status s); // "ok", "bald", "faellig", "nachfrist", "vorWiederinbetriebnahme", "ueberfaellig"
// Texts in the language sprache (0 German, other English).
QString name(Pruefung p, int sprache);
QString name(Pruefer p, int sprache);
QString name(Status s, int sprache);
// Notes of several examinations as lines "Name: text"; a text that several examinations share is
// given once, after all their names ("Anlagenprüfung, Innere Prüfung: …"), where the first stood.
QStringList hinweisZeilen(const QList<std::pair<QString, QString>>& namenUndTexte);

// A text the planner shows in both languages.
using Text = SprachText;

// --- what the classification requires ---
// One recurring examination the result table shows with an examiner and an interval.
struct Vorgabe {
    Pruefung pruefung = Pruefung::anlage;
    Pruefer pruefer = Pruefer::befaehigtePerson;
    int hoechstfrist = 0;    // months; FristCode::bp24Monate and zues24Monate count as 24
    bool nurBeheizt = false; // external examination required only for heated vessels
    // External examination by a qualified person, but by a ZÜS for a heated vessel (Table 12, 7.14 c)
    // and d)): the rules decided pruefer from the heated answer of the calculation; planning it needs
    // that answer given (--heated).
    bool zuesWennBeheizt = false;
    // On time until the end of the year it falls due instead of two months after (the external
    // examinations of Table 12 items 7.14 c), d), f), g) and 7.15 by their footnotes).
    bool bisJahresende = false;
    // A longer interval the regulation allows on a condition the operator documents: up to
    // verlaengerbarBis months (0: none), with the condition in bedingung.
    int verlaengerbarBis = 0;
    Text bedingung = {};
    // The first period from the commissioning must not exceed hoechstfrist even where a longer one
    // is allowed later (7.30: five years for the first internal examination).
    bool verlaengerungNachErsterPruefung = false;
};
// The examinations to plan, read from a finished classification (after its result rows were built,
// which may set the external examination's remark): only while BetrSichV is included; an examiner
// without an interval (FristCode::nurBeiAnlass or keine) is not planned.
QList<Vorgabe> vorgaben(const CalculationState& st);
// Whether an external-examination remark limits that examination to heated vessels.
bool nurBeheizteBemerkung(QStringView bemerkungWaep);
// "BetrSichV Annex 2 Section 4, Table 3" or "… Table 12, item 7.11 a)", for messages.
QString tabellenName(const CalculationState& st, int sprache = 1);
// Where the maximum interval of v comes from, for messages: "BetrSichV Annex 2 Section 4 No. 5.8,
// Table 1 row 2", "… No. 5.9", "… No. 5.3" (the plant) or "… Table 12, item 7.30".
Text fristGrundlage(const CalculationState& st, const Vorgabe& v);
// Whether the external examination of the Table 12 item counts as on time until the end of the
// year it falls due (items 7.14 c), d), f), g) and 7.15).
bool aeussereBisJahresende(const CalculationState& st);
// December of the year of month m.
int jahresende(int m);

// --- § 14 (5) ---
struct Faelligkeit {
    int naechste = 0;                 // the next due month N
    std::optional<bool> fristgerecht; // whether the last one was on time; empty without one
};
// intervall I (≥ 1); faellig F, durchgefuehrt D, inBetrieb C as months. Empty when nothing can be
// planned: no F and no C, or D without F (the caller reports that; the law counts from F).
// bisJahresende: on time until December of F's year instead of F + 2.
std::optional<Faelligkeit> naechsteFaelligkeit(int intervall, std::optional<int> faellig,
                                               std::optional<int> durchgefuehrt, std::optional<int> inBetrieb,
                                               bool ausserBetrieb, bool bisJahresende = false);
// The last month an examination due in month naechste is still on time.
int letzterFristgerechterMonat(int naechste, bool bisJahresende);
// As of month stichtag, with bald months of warning.
Status status(int naechste, int stichtag, int bald, bool bisJahresende = false);

// --- one equipment ---
// The operator's inputs, per examination kind in the order of allePruefungen.
struct Angaben {
    struct Je {
        std::optional<int> faellig;       // --due-K: due month of the last recurring examination
        std::optional<int> durchgefuehrt; // --done-K: the month it was performed
        std::optional<int> intervall;     // --interval-K: the operator's own interval, months
    };
    std::optional<int> inBetrieb; // --commissioned
    bool ausserBetrieb = false;   // --out-of-service: out of service at the last due month
    std::optional<bool> beheizt;  // --heated
    std::array<Je, 4> je;
    Je& fuer(Pruefung p) { return je[size_t(p)]; }
    const Je& fuer(Pruefung p) const { return je[size_t(p)]; }
    // Whether any date or interval was given (an empty register cell gives none).
    bool leer() const;
};

// The run's settings: the month the status is computed for and the warning months.
struct Lauf {
    int stichtag = 0;
    int bald = 3;
    static Lauf heute() { return {aktuellerMonat(), 3}; }
};

struct Eintrag {
    Pruefung pruefung = Pruefung::anlage;
    Pruefer pruefer = Pruefer::befaehigtePerson;
    int intervallMonate = 0;
    int hoechstfrist = 0;
    std::optional<int> letzteFaelligkeit;
    std::optional<int> durchgefuehrt;
    std::optional<bool> fristgerecht;
    int naechsteFaelligkeit = 0;
    Status status = Status::ok;
    int monateBisFaellig = 0;   // N − stichtag; negative when past
    bool bisJahresende = false; // as Vorgabe::bisJahresende
    // What the operator must know about this entry: the condition of a longer interval, an entry
    // that looks mistyped, a first examination counted from the commissioning.
    QList<Text> hinweise;
    int letzterFristgerechterMonat() const {
        return Pruefplan::letzterFristgerechterMonat(naechsteFaelligkeit, bisJahresende);
    }
};

struct Plan {
    QList<Eintrag> eintraege; // planned kinds only, in the order of allePruefungen
    Meldung fehler;           // naming the answer's option; none when planned
};
// Plans the examinations a finished classification requires from the operator's inputs.
Plan plane(const CalculationState& st, const Angaben& angaben, const Lauf& lauf);

} // namespace Pruefplan
