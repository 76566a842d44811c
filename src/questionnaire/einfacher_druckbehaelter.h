#pragma once

#include <QList>
#include <QString>

#include "app/calculation_state.h"
#include "app/sprach_text.h"

// Directive 2014/29/EU on simple pressure vessels: the scope of its Article 1(1), the result of its
// Article 4 (sound engineering practice up to PS·V 50 bar·L, otherwise the essential safety requirements
// and the CE marking) and the conformity assessment procedures of its Article 13 and Annex II by PS·V.
namespace EinfacherDruckbehaelter {

// The conditions of Article 1(1), in its order, and the exclusions of Article 1(2); each is a question or
// a comparison of its own.
enum class Bedingung {
    serie,          // manufactured in series (Article 1(1), first sentence)
    luftStickstoff, // intended to contain air or nitrogen and not intended to be fired (a)
    geschweisst,    // welded (a)
    ueberdruck,     // internal gauge pressure greater than 0.5 bar (a)
    werkstoff,      // non-alloy quality steel, non-alloy aluminium or non-age hardening aluminium alloys (b)
    form,           // a cylinder closed by outwardly dished or flat ends, or two dished ends (c)
    druck,          // maximum working pressure PS not more than 30 bar (d)
    produkt,        // PS·V not more than 10 000 bar·L (d)
    tMin,           // minimum working temperature not lower than -50 °C (e)
    tMax,           // maximum working temperature not above 300 °C (steel) or 100 °C (aluminium) (e)
    ausschluss,     // none of the vessels Article 1(2) excludes
};

// Every condition, in the order of Article 1(1).
const QList<Bedingung>& alleBedingungen();

// The condition in the directive's words, with its point: "… (Artikel 1 Absatz 1 Buchstabe a)".
SprachText bedingungText(Bedingung b);

// The conditions the calculation state fails, in the order of Article 1(1); an answer not given fails
// its condition (nothing can be assumed about the vessel). Empty: the vessel is a simple pressure
// vessel in the sense of the directive.
QList<Bedingung> nichtErfuellt(const CalculationState& st);

// The sentence that names a failed condition with the vessel's value where there is one: "nicht
// erfüllt: PS = 30.01 bar über 30 bar (Artikel 1 Absatz 1 Buchstabe d)".
SprachText nichtErfuelltText(Bedingung b, const CalculationState& st);

// The temperature band of the window's question from the numbers, where both are given: 0 from -50 to
// 100 °C, 1 the maximum above 100 and at most 300 °C, 2 below -50 or above 300 °C.
CalculationState::Int temperaturBand(double tMin, double tMax);

// The bands of PS·V in bar·L that Articles 4 and 13 distinguish.
enum class Band {
    ingenieurpraxis, // at most 50: Article 4(2), sound engineering practice, no CE marking
    bis200,          // above 50, at most 200: Article 13(2)(c)
    bis3000,         // above 200, at most 3 000: Article 13(2)(b)
    ueber3000,       // above 3 000: Article 13(2)(a)
};
Band band(double psv);

// The directive's result for the band, one line: "Artikel 4 Absatz 2: gute Ingenieurpraxis …" or
// "Artikel 4 Absatz 1 und Artikel 13: grundlegende Sicherheitsanforderungen …".
SprachText ergebnis(Band b);

// One conformity assessment procedure of Annex II as a page lists it.
struct Verfahren {
    SprachText titel; // "Modul C1"
    SprachText text;  // its name and where the directive gives it
};

// The procedures of Article 13 for the band: the EU-type examination before manufacturing (Article
// 13(1)), then those of which the manufacturer chooses one before placing on the market (Article
// 13(2)); none for the band of sound engineering practice.
QList<Verfahren> verfahren(Band b);

// The sentence on the page above the procedures.
SprachText verfahrenEinleitung(Band b);

} // namespace EinfacherDruckbehaelter
