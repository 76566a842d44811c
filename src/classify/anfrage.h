#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include "app/meldung.h"
#include "planner/pruefplan.h"

// The answers for one piece of equipment, as given on the command line or in one register line.
// Every answer is optional: the flow asks only what applies, and a missing answer is an error only
// when the flow asks for it.
struct GeraetAnfrage {
    QString id;
    // The pressure plant (BetrSichV Annex 2 Section 4 Nr. 2.1) the item is a part of, as named in
    // the register; empty: a plant of its own. Lines naming the same plant are its parts.
    QString anlage;
    int sprache = 0;
    bool mitBetrSichV = true;
    std::optional<int> art;             // question 1: a Geraeteart (app/geraete_art.h), 0 vessel … 6
    std::optional<int> zustand;         // question 2: 0 gas, 1 liquid
    std::optional<int> gruppe;          // question 3: 0 group 1, 1 group 2
    std::optional<int> betrSichVGruppe; // question 4
    std::optional<int> gasGefahr;       // question 5: 0..3
    std::optional<int> fluessigGefahr;  // question 6: 0..2
    std::optional<int> instabil;        // questions 9 and 11: 0 no, 1 yes
    std::optional<int> ueber350;        // question 8: 0 no, 1 yes
    // The scope of Directive 2014/29/EU for a simple pressure vessel (1 yes, 0 no; material 0 steel,
    // 1 aluminium, 2 other) and its working temperatures in °C
    std::optional<int> serie;
    std::optional<int> luftStickstoff;
    std::optional<int> geschweisst;
    std::optional<int> werkstoff;
    std::optional<int> form;
    std::optional<int> ausgenommen; // excluded by Article 1(2): 1 yes, 0 no
    std::optional<double> tMin;
    std::optional<double> tMax;
    // The working temperatures as the window's band (0 up to 100 °C, 1 up to 300 °C, 2 outside), where
    // the numbers are not given
    std::optional<int> temperaturBand;
    QString psText; // as typed; checked like the window's field
    QString pbText; // permissible operating pressure P_B as typed; empty: none
    QString volumenText;
    QString dnText;
    QString fluid;            // a fluid of the fluid list: fills the fluid answers not given
    std::optional<double> ts; // maximum allowable temperature TS in °C
    QString besonders;        // empty: not given; "none" or "7.1" … "7.30"
    QString unterpunkt;       // "a", "b", …
    // 7.3 c): heat-transfer medium hazardous under Article 3 CLP (0 no, 1 yes); unset takes the
    // question's preset
    std::optional<int> gefaehrlichesMedium;
    // A safety accessory manufactured for specific equipment: the category (1..4) of the equipment it
    // protects (Annex II point 2 of Directive 2014/68/EU); unset: category IV.
    std::optional<int> kategorieGeschuetzt;
    // The assembly the item belongs to (register column "assembly", "Baugruppe"; empty: none) and,
    // for a safety accessory, the ids of the items of its assembly it protects.
    QString baugruppe;
    QStringList schuetzt;
    // For the examination planner: commissioning, due and performed months, own intervals.
    Pruefplan::Angaben plan;
};

// One option of the equipment: its name (the command-line option without the dashes, and the
// column name of a register), the values it takes and what it means.
struct AnfrageOption {
    QString name;
    QString werte;
    QString bedeutung;
};
const QList<AnfrageOption>& anfrageOptionen();

// Sets one answer from its option name and text. Returns why it is refused, or no message. An empty
// text leaves the answer unset (an empty register cell).
Meldung setzeAngabe(GeraetAnfrage& anfrage, const QString& name, const QString& text);

// The answer an option name sets, so that a register looks up its column names once and not on
// every line.
enum class AngabeArt {
    id,
    lang,
    noBetrSichV,
    kind,
    state,
    group,
    betrSichVGroup,
    gasHazard,
    liquidHazard,
    unstable,
    above350,
    series,
    airNitrogen,
    welded,
    material,
    shape,
    excluded,
    tempMin,
    tempMax,
    tempBand,
    ps,
    pb,
    volume,
    dn,
    special,
    sub,
    fluid,
    ts,
    hazardousMedium,
    protectedCategory,
    assembly,
    protects,
    commissioned,
    outOfService,
    heated,
    duePlant,
    dueExternal,
    dueInternal,
    dueStrength,
    donePlant,
    doneExternal,
    doneInternal,
    doneStrength,
    intervalPlant,
    intervalExternal,
    intervalInternal,
    intervalStrength,
    plant,
    unbekannt,
};
AngabeArt angabeArt(const QString& name);
// The same as setzeAngabe(anfrage, name, text) with art = angabeArt(name).
Meldung setzeAngabe(GeraetAnfrage& anfrage, AngabeArt art, const QString& name, QStringView text);

// A text of the user's as an error message quotes it: at most 60 characters (then "…"), control
// characters written as \xNN, so that a hostile register can neither flood the messages nor send
// escape sequences to the terminal.
QString textImFehler(QStringView text);

// Checks a number as the window's sizing field takes it: a decimal point or comma, at most two
// decimals, no sign; empty and "0" are refused as the window's forward button refuses them.
// Returns the error or no message; on success the value is stored in *wert.
Meldung pruefeZahl(const QString& name, const QString& text, double* wert);
