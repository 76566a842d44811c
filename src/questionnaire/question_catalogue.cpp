#include "questionnaire/question_catalogue.h"

#include "classify/ausruestung.h"

using namespace Qt::StringLiterals;

// The texts are the program's established wording and are kept verbatim, odd spacing and
// spelling included: the chosen labels and short explanations travel into the history, the
// result table and the PDF report, where users compare them with earlier reports.

namespace {

// Long explanation of fluid group 1 under the Pressure Equipment Directive (Art. 13(1)(a) of
// Directive 2014/68/EU), German.
const QString fluidgruppe1DgrlDe =
    u"[siehe Artikel 13 - Einstufung von Druckgeräten]\n"
    u"Die Einstufung der Fluidgruppen in der DGRL und Betriebssicherheitsverordnung "
    u"unterscheiden sich geringfügig.\n"
    u"Fluidgruppe 1: Fluide, die aus Stoffen und Gemischen gemäß den Definitionen in "
    u"Artikel 2 Nummern 7 und 8 der Verordnung (EG) Nr. 1272/2008 bestehen, die nach "
    u"folgenden physikalischen Gefahrenklassen oder Gesundheitsgefahrenklassen gemäß "
    u"Anhang I Teile 2 und 3 der genannten Verordnung als gefährlich eingestuft sind:\n"
    u"\n"
    u"i) instabile explosive Stoffe und Gemische oder explosive Stoffe und Gemische der "
    u"Unterklassen 1.1, 1.2, 1.3, 1.4 und 1.5;\n"
    u"ii) entzündbare Gase der Kategorien 1 und 2;\n"
    u"iii) oxidierende Gase der Kategorie 1;\n"
    u"iv) entzündbare Flüssigkeiten der Kategorien 1 und 2;\n"
    u"v) entzündbare Flüssigkeiten der Kategorie 3, wenn die maximal zulässige "
    u"Temperatur über dem Flammpunkt liegt;\n"
    u"vi) entzündbare Feststoffe der Kategorien 1 und 2;\n"
    u"vii) selbstzersetzliche Stoffe und Gemische der Typen A bis F;\n"
    u"viii) pyrophore Flüssigkeiten der Kategorie 1;\n"
    u"ix) pyrophore Feststoffe der Kategorie 1;\n"
    u"x) Stoffe und Gemische, die in Berührung mit Wasser entzündbare Gase entwickeln, "
    u"der Kategorien 1, 2 und 3;\n"
    u"xi) oxidierende Flüssigkeiten der Kategorien 1, 2 und 3;\n"
    u"xii) oxidierende Feststoffe der Kategorien 1, 2 und 3;\n"
    u"xiii) organische Peroxide der Typen A bis F;\n"
    u"xiv) akute orale Toxizität, Kategorien 1 und 2;\n"
    u"xv) akute dermale Toxizität, Kategorien 1 und 2;\n"
    u"xvi) akute inhalative Toxizität, Kategorien 1, 2 und 3;\n"
    u"xvii) spezifische Zielorgan-Toxizität — einmalige Exposition, Kategorie 1.\n"
    u"\n"
    u"Zudem umfasst Gruppe 1 in Druckgeräten enthaltene Stoffe und Gemische, deren "
    u"maximal zulässige Temperatur TS über dem Flammpunkt des Fluids liegt."_s;

// The same in the official English wording of the directive.
const QString fluidgruppe1DgrlEn =
    u"[see Article 13 - Classification of pressure equipment]\n"
    u"The classification of the fluid groups in the PED and  Betriebssicherheitsverordnung "
    u"differ slightly.\n"
    u"a) group 1 consisting of substances and mixtures, as defined in points (7) and (8) "
    u"of Article 2 of Regulation (EC) No 1272/2008, which are classified as hazardous "
    u"according to the following physical or health hazard classes laid down in Parts 2 "
    u"and 3 of Annex I to that Regulation:\n"
    u"\n"
    u"(i) unstable explosives or explosives of Divisions 1.1, 1.2, 1.3, 1.4 and 1.5;\n"
    u"(ii) flammable gases, categories 1 and 2;\n"
    u"(iii) oxidising gases, category 1;\n"
    u"(iv) flammable liquids, categories 1 and 2;\n"
    u"(v) flammable liquids, category 3 where the maximum allowable temperature is "
    u"above flashpoint;\n"
    u"(vi) flammable solids, categories 1 and 2;\n"
    u"(vii) self-reactive substances and mixtures, types A to F;\n"
    u"(viii) pyrophoric liquids, category 1;\n"
    u"(ix) pyrophoric solids, category 1;\n"
    u"(x) substances and mixtures which in contact with water emit flammable gases, "
    u"categories 1, 2 and 3;\n"
    u"(xi) oxidising liquids, categories 1, 2 and 3;\n"
    u"(xii) oxidising solids, categories 1, 2 and 3;\n"
    u"(xiii) organic peroxides, types A to F;\n"
    u"(xiv) acute oral toxicity: category 1 and 2;\n"
    u"(xv) acute dermal toxicity: category 1 and 2;\n"
    u"(xvi) acute inhalation toxicity: category 1, 2 and 3;\n"
    u"(xvii) specific target organ toxicity — single exposure: category 1.\n"
    u"\n"
    u" Group 1 comprises also substances and mixtures contained in pressure equipment "
    u"with a maximum allowable temperature TS which exceeds the flashpoint of the fluid."_s;

// Fluid group 1 in the sense of BetrSichV Annex 2 Section 4 No. 2.3 (b), German (official wording).
const QString fluidgruppe1BetrSichVDe =
    u"Fluidgruppe 1 im Sinne dieses Abschnitts umfasst Fluide, die nach Anhang I der Verordnung (EG) "
    u"Nr. 1272/2008 zu kennzeichnen sind als \n"
    u"aa) explosive Stoffe/Gemische mit den Gefahrenhinweisen H200, H201, H202, H203, H204 oder H205,\n"
    u"bb) entzündbare Gase mit den Gefahrenhinweisen H220 oder H221,\n"
    u"cc) entzündbare Flüssigkeiten mit den Gefahrenhinweisen H224, H225 oder H226,\n"
    u"dd) pyrophore Flüssigkeiten mit dem Gefahrenhinweis H250,\n"
    u"ee) akut toxisch mit den Gefahrenhinweisen H300, H310 oder H330,\n"
    u"ff) oxidierende Flüssigkeiten mit den Gefahrenhinweisen H271 oder H272,\n"
    u"gg) oxidierende Gase mit dem Gefahrenhinweis H270.\n"
    u"Entzündbare Flüssigkeiten, die mit dem Gefahrenhinweis H226 zu kennzeichnen sind, zählen nur dann zur "
    u"Fluidgruppe 1, wenn sie einen Flammpunkt von höchstens 55 Grad Celsius haben und die bei der "
    u"Verwendung "
    u"maximal zulässige Temperatur über dem Flammpunkt liegt.\n"
    u"Die Fluidgruppe 2 umfasst alle Fluide, die nicht unter Fluidgruppe 1 genannt sind."_s;

// The same translated (the BetrSichV has no official English version).
const QString fluidgruppe1BetrSichVEn =
    u"Fluid group 1 within the meaning of this section includes fluids which are to be marked according to "
    u"Annex I of Regulation (EC) No. 1272/2008 as \n"
    u"aa) explosive substances/mixtures with the hazard statements H200, H201, H202, H203, H204 or H205,\n"
    u"bb) flammable gases with the hazard statements H220 or H221,\n"
    u"cc) flammable liquids with the hazard statements H224, H225 or H226,\n"
    u"dd) pyrophoric liquids with the hazard statement H250,\n"
    u"ee) acutely toxic with the hazard statements H300, H310 or H330,\n"
    u"ff) oxidizing liquids with the hazard statements H271 or H272,\n"
    u"gg) oxidizing gases with the hazard statement H270.\n"
    u"Flammable liquids, which are to be labeled with the hazard statement H226, only belong to Fluid Group "
    u"1 "
    u"if they have a flash point of not more than 55 degrees Celsius and the maximum allowable temperature "
    u"in "
    u"use is above the flash point.\n"
    u"Fluid group 2 includes all fluids that are not listed under fluid group 1."_s;

// Gases of BetrSichV Annex 2 Section 4 Table 8 (heading), without the acutely toxic ones, which
// have an option of their own.
const QString entzuendbareGaseDe =
    u"Eigenschaften nach Verordnung (EG) Nr. 1272/2008\n"
    u"- entzündbare Gase mit den Gefahrenhinweisen H220 oder H221,\n"
    u"- entzündbare Flüssigkeiten mit den Gefahrenhinweisen H224 oder H225,\n"
    u"- entzündbare Flüssigkeiten, wenn bei der Verwendung die maximal zulässige Temperatur über dem "
    u"Flammpunkt liegt, aber begrenzt auf einen Flammpunkt von 55 Grad Celsius, mit dem Gefahrenhinweis "
    u"H226,\n"
    u"- pyrophore Flüssigkeiten mit dem Gefahrenhinweis H250"_s;

const QString entzuendbareGaseEn =
    u"Properties according to Regulation (EC) No. 1272/2008\n"
    u"- flammable gases with the hazard statements H220 or H221,\n"
    u"- flammable liquids with the hazard statements H224 or H225,\n"
    u"- flammable liquids, if the maximum allowable temperature in use is above the flash point, but limited "
    u"to a flash point of 55 degrees Celsius, with the hazard statement H226,\n"
    u"- pyrophoric liquids with the hazard statement H250"_s;

// The note on BetrSichV Annex 2 Section 4 Table 8 for acutely toxic fluids of category 1.
const QString akutToxischGaseDe =
    u"Eigenschaften nach Verordnung (EG) Nr. 1272/2008\n"
    u"Für akut toxische Fluide der Kategorie 1 sind in der Anmerkung zu Tabelle 8, Anhang 2, Abschnitt 4 "
    u"BetrSichV besondere Prüfbedingungen aufgeführt:\n"
    u"Bei Rohrleitungen mit DN > 25 und PS > 0,5 bar für Gase, Dämpfe oder überhitzte Flüssigkeiten, die "
    u"nach "
    u"Anhang I der Verordnung (EG) Nr. 1272/2008 als akut toxisch Kategorie 1 mit den Gefahrenhinweisen "
    u"H300, "
    u"H310 oder H330 zu kennzeichnen sind, müssen die Prüfungen vor Inbetriebnahme und die wiederkehrenden "
    u"Prüfungen von einer zugelassenen Überwachungsstelle durchgeführt werden."_s;

const QString akutToxischGaseEn =
    u"Properties according to Regulation (EC) No. 1272/2008\n"
    u"For acutely toxic fluids of Category 1, special test conditions are listed in the annotation to Table "
    u"8, "
    u"Annex 2, Section 4 BetrSichV:\n"
    u"For pipelines with DN > 25 and PS > 0.5 bar for gases, vapours or superheated liquids which are to be "
    u"labelled according to Annex I of Regulation (EC) No. 1272/2008 as acutely toxic Category 1 with the "
    u"hazard statements H300, H310 or H330, the examinations before commissioning and the recurring "
    u"examinations must be carried out by an approved inspection body (ZÜS)."_s;

// Liquids of BetrSichV Annex 2 Section 4 Table 10 (heading).
const QString entzuendbareFluessigkeitenDe =
    u"Eigenschaften nach CLP-Verordnung (EG) Nr. 1272/2008 \n"
    u"- entzündbare Flüssigkeiten mit den Gefahrenhinweisen H224 oder H225,\n"
    u"- entzündbare Flüssigkeiten, wenn bei der Verwendung die maximal zulässige Temperatur über dem "
    u"Flammpunkt liegt, aber begrenzt auf einen Flammpunkt von 55 Grad Celsius, mit dem Gefahrenhinweis "
    u"H226,\n"
    u"- pyrophore Flüssigkeiten mit dem Gefahrenhinweis H250,\n"
    u"- akut toxisch mit dem Gefahrenhinweis H300, H310 oder H330"_s;

const QString entzuendbareFluessigkeitenEn =
    u"Properties according to the CLP Regulation, (EC) No 1272/2008 \n"
    u"- flammable liquids with the hazard statements H224 or H225,\n"
    u"- flammable liquids, if the maximum allowable temperature in use is above the flash point, but limited "
    u"to a flash point of 55 degrees Celsius, with the hazard statement H226,\n"
    u"- pyrophoric liquids with the hazard statement H250,\n"
    u"- acutely toxic with the hazard statement H300, H310 or H330"_s;

QList<KatalogFrage> baueKatalog() {
    QList<KatalogFrage> k;

    k.append(
        {1,
         {u"Eingruppierung des Druckgerätes "_s,
          {u"Druckbehälter"_s, u"Überhitzungsgefährdetes Druckgerät"_s, u"Rohrleitung"_s,
           u"einfacher Druckbehälter (Richtlinie 2014/29/EU)"_s,
           u"ortsbewegliches Druckgerät (Richtlinie 2010/35/EU) als Teil einer Druckanlage"_s},
          {u"nicht überhitzungsgefährdet"_s,
           u"zur Erzeugung von Wasserdampf  pD > 0,5 bar / Heißwasser T > 110°C"_s,
           u"zum Durchleiten von Fluiden"_s,
           u"in Serie hergestellt, geschweißt, für Luft oder Stickstoff, nicht befeuert"_s,
           u"z. B. Gasflasche, Tank, Druckfass nach ADR/RID"_s},
          {u"Behälter, mit Ausnahme der überhitzungsgefährdeten Behälter, für Gase und Flüssigkeiten"_s,
           u"befeuerte oder anderweitig beheizte Druckgeräte mit Überhitzungsrisiko zur Erzeugung von "
           u"Dampf mit einem Dampfdruck > 0,5 bar oder Heißwasser mit einer Temperatur > 110°C"_s,
           u"Rohrleitungen zum Durchleiten von Gasen und Flüssigkeiten"_s,
           u"Einfache Druckbehälter im Sinne der Richtlinie 2014/29/EU (Artikel 1 Absatz 1): in Serie "
           u"hergestellte, geschweißte Behälter, die einem inneren Überdruck von mehr als 0,5 bar ausgesetzt "
           u"und dazu bestimmt sind, Luft oder Stickstoff aufzunehmen, und die nicht befeuert werden; aus "
           u"unlegiertem Qualitätsstahl, unlegiertem Aluminium oder nicht aushärtbaren Aluminiumlegierungen; "
           u"ein "
           u"Zylinder mit nach außen gewölbten oder flachen Böden oder zwei gewölbte Böden; PS höchstens 30 "
           u"bar, "
           u"PS·V höchstens 10 000 bar·L; Betriebstemperaturen von -50 °C bis 300 °C (Stahl) bzw. 100 °C "
           u"(Aluminium). Typisch: der Druckluftbehälter eines Kompressors. Die Bedingungen werden nach der "
           u"Dimensionierung einzeln abgefragt. BetrSichV: Anhang 2 Abschnitt 4 Nr. 2.2 Buchstabe d, Tabelle 7."_s,
           u"Ortsbewegliche Druckgeräte im Sinne der Richtlinie 2010/35/EU (Druckgefäße, Tanks, "
           u"Batterie-Fahrzeuge, "
           u"MEGC mit ihren Ventilen und Ausrüstungsteilen nach den Anlagen zur Richtlinie 2008/68/EG, "
           u"ADR/RID), "
           u"die als Teil einer Druckanlage verwendet werden. Bau und wiederkehrende Prüfung für die "
           u"Beförderung "
           u"regeln die Richtlinie 2010/35/EU und das ADR/RID; als Anlagenteil einer Druckanlage (BetrSichV "
           u"Anhang 2 Abschnitt 4 Nr. 2.2 Buchstabe e) werden sie nach den Tabellen 3 bis 6 geprüft."_s}},
         {u"Classification of the pressure device "_s,
          {u"pressure vessel"_s, u"pressure equipment at risk of overheating"_s, u"piping"_s,
           u"simple pressure vessel (Directive 2014/29/EU)"_s,
           u"transportable pressure equipment (Directive 2010/35/EU) as part of a pressure plant"_s},
          {u"not at risk of overheating"_s,
           u"to generate steam  pD > 0,5 bar / super heated water T > 110°C"_s, u"for conducting fluids"_s,
           u"series-made, welded, for air or nitrogen, not fired"_s,
           u"e.g. gas cylinder, tank, pressure drum under ADR/RID"_s},
          {u"vessels, with the exception of containers at risk of overheating, for gases and liquids"_s,
           u"Fired or otherwise heated pressure equipment with the risk of overheating intended for "
           u"generation of steam or super-heated water at "
           u"temperatures higher than 110 °C  and all pressure cookers"_s,
           u"Piping for conducting gases and liquids"_s,
           u"Simple pressure vessels within the meaning of Directive 2014/29/EU (Article 1(1)): vessels "
           u"manufactured in series, welded, intended to be subjected to an internal gauge pressure greater "
           u"than "
           u"0.5 bar and to contain air or nitrogen, and not intended to be fired; made of non-alloy quality "
           u"steel, non-alloy aluminium or non-age hardening aluminium alloys; a cylinder closed by "
           u"outwardly "
           u"dished or flat ends, or two dished ends; PS not more than 30 bar, PS·V not more than 10 000 "
           u"bar·L; "
           u"working temperatures from -50 °C to 300 °C (steel) or 100 °C (aluminium). Typical: the "
           u"compressed-air receiver of a compressor. The conditions are asked one by one after the sizing. "
           u"BetrSichV: Annex 2 Section 4 No. 2.2 (d), Table 7."_s,
           u"Transportable pressure equipment within the meaning of Directive 2010/35/EU (receptacles, "
           u"tanks, "
           u"battery vehicles, MEGCs with their valves and accessories under the Annexes to Directive "
           u"2008/68/EC, "
           u"ADR/RID) used as part of a pressure plant. Its construction and its periodic inspection for "
           u"transport are governed by Directive 2010/35/EU and ADR/RID; as a part of a pressure plant "
           u"(BetrSichV "
           u"Annex 2 Section 4 No. 2.2 (e)) it is examined by Tables 3 to 6."_s}}});
    // The accessories of Directive 2014/68/EU come last on question 1.
    Ausruestung::frageEinsErgaenzen(k.last());

    k.append(
        {2,
         {u"Aggregatzustand "_s,
          {u"gasförmig"_s, u"flüssig"_s},
          {u"Gase oder Flüssigkeiten mit Dampfdruck > 0,5 bar bei TSmax"_s,
           u"mit Dampfdruck <= 0,5 bar bei TSmax"_s},
          {u"Gase, verflüssigte Gase, unter Druck gelöste Gase, Dämpfe und diejenigen Flüssigkeiten, "
           u"deren Dampfdruck bei der zulässigen maximalen Temperatur TS um mehr als 0,5 bar über dem "
           u"normalen Atmosphärendruck (1013 mbar) liegt"_s,
           u"Flüssigkeiten, deren Dampfdruck bei der zulässigen maximalen Temperatur höchstens 0,5 bar "
           u"über dem normalen Atmosphärendruck (1,013 mbar) liegt"_s}},
         {u"physical state "_s,
          {u"gaseous"_s, u"liquid"_s},
          {u"Gases or liquids with vapor pressure > 0.5 bar at TSmax"_s,
           u"with steam pressure <= 0.5 bar at TSmax"_s},
          {u"gases, liquefied gases, gases dissolved under pressure, vapours and also those liquids whose "
           u"vapour pressure at the maximum allowable temperature is greater than 0,5 bar above normal "
           u"atmospheric pressure (1 013 mbar)"_s,
           u"liquids having a vapour pressure at the maximum allowable temperature of not more than 0,5 "
           u"bar above normal atmospheric pressure (1 013 mbar)"_s}}});

    k.append(
        {3,
         {u"Fluidgruppe nach DGRL 2014/68/EU"_s,
          {u"Fluidgruppe (DGRL) 1"_s, u"Fluidgruppe (DGRL) 2"_s},
          {u"mit besonderen Gefährlichkeitsmerkmalen (entzündbar TS >= T Flammpkt. oder oxidierend oder "
           u"toxisch)"_s,
           u"ohne besondere Gefährlichkeitsmerkmale"_s},
          {fluidgruppe1DgrlDe,
           u"b) Gruppe 2 umfasst alle Stoffe und Gemische, die nicht unter Fluidgruppe 1 aufgeführt sind."_s}},
         {u"fluid group according PED 2014/68/EU"_s,
          {u"fluid group (PED) 1"_s, u"fluid group (PED) 2"_s},
          {u"with special danger characteristics (flammable TS >= T flame pont or oxidizing or toxic)"_s,
           u"without special danger characteristics"_s},
          {fluidgruppe1DgrlEn,
           u"\nb) Group 2 consists of all substances and mixtures not referred to in point (a)."_s}}});

    k.append(
        {4,
         {u"Fluidgruppe nach BetrSichV"_s,
          {u"Fluidgruppe (BetrSichV) 1 "_s, u"Fluidgruppe (BetrSichV) 2 "_s},
          {u"mit besonderen Gefährlichkeitsmerkmalen (entzündbar T Flammpkt. <= 55°C oder toxisch oder "
           u"oxidierend)"_s,
           u"ohne besondere Gefährlichkeitsmerkmale"_s},
          {fluidgruppe1BetrSichVDe, u"Alle Stoffe, die nicht unter Fluidgruppe 1 aufgeführt sind"_s}},
         {u"Fluid group according BetrSichV"_s,
          {u"fluid group (BetrSichV) 1 "_s, u"fluid group (BetrSichV) 2 "_s},
          {u"with special danger characteristics (flammable T flame pont <= 55°C or toxic or oxidizing)"_s,
           u"without special danger characteristics"_s},
          {fluidgruppe1BetrSichVEn, u"All substances that are not listed under fluid group 1"_s}}});

    k.append(
        {5,
         {u"Gefährlichkeitsmerkmale für Gase"_s,
          {u"entzündbare oder aktut toxische Kat. 2 Gase "_s,
           u"entzündbare oder ätzende Flüssigkeit [pd(TS)> 0,5 bar ü]"_s, u"akut toxisch Kat.  1 Gase"_s,
           u"keine besonderen Gefährlichkeitsmerkmale"_s},
          {u"entzündbare Flüssigkeiten mit TS > T Flammpunkt, aber begrenzt auf 55°C"_s,
           u"TS > T Flammpunkt, aber Flammpunkt bis 55°C "_s, u"H300, H310, H330"_s,
           u"nach den oben genannten Eigenschaften"_s},
          {entzuendbareGaseDe,
           u"Eigenschaften nach Verordnung (EG) Nr. 1272/2008\n"
           u"- entzündbare Flüssigkeiten, wenn die Flüssigkeit höchstens bis zum Flammpunkt erwärmt wird, "
           u"aber begrenzt auf einen Flammpunkt von 55 Grad Celsius,\n"
           u"mit dem Gefahrenhinweis H226 \n – ätzend mit dem Gefahrenhinweis H314"_s,
           akutToxischGaseDe,
           u"Keine der oben aufgeführten Gefährlichkeitseigenschaften\n"
           u"Folgende Eigenschaften fallen aber unter diese Gruppe:\n"
           u"ff) oxidierende Flüssigkeiten mit den Gefahrenhinweisen H271 oder H272, \n"
           u"gg) oxidierende Gase mit dem Gefahrenhinweis H270. "_s}},
         {u"Danger characteristics for gases"_s,
          {u"flammable or acutely toxic cat. 2 gas"_s,
           u"flammable or corrosive liquid [pd(TS)> 0,5 bar gauge]"_s, u"acutely toxic cat. 1 gas"_s,
           u"no special hazardous characteristics"_s},
          {u"flammable liquids with TS > T flash point but limited to 55°C"_s,
           u"TS > T flash point, but Flash point up to 55°C"_s, u"H300, H310, H330"_s,
           u"according to the above properties"_s},
          {entzuendbareGaseEn,
           u"Properties according to Regulation (EC) No. 1272/2008\n"
           u"- flammable liquids when the liquid is heated to no more than the flash point, but limited "
           u"to a flash point of 55 degrees Celsius,\n"
           u"with the hazard statement H226 \n - corrosive with the hazard statement H314"_s,
           akutToxischGaseEn,
           u"None of the dangerous properties listed above\n"
           u"However, the following properties fall under this group:\n"
           u"ff) oxidizing liquids with the hazard statements H271 or H272, \n"
           u" gg) oxidizing gases with the hazard statement H270. "_s}}});

    k.append({6,
              {u"Gefährlichkeitsmerkmale für Flüssigkeiten"_s,
               {u"entzündbar TS > T Fl, pyrophor, akut toxisch"_s, u"entzündbar TS <=  T Fl oder ätzend"_s,
                u"sonstige Flüssigkeiten"_s},
               {u"TS > T Flammpunkt und T Flp <= 55°C"_s, u"TS <= T Flammpunkt und T Flp <= 55°C"_s,
                u"soweit oben nicht erfasst (z.B. oxidierend)"_s},
               {entzuendbareFluessigkeitenDe,
                u" Eigenschaften nach Verordnung (EG) Nr. 1272/2008\n"
                u" - entzündbare Flüssigkeiten, wenn die Flüssigkeit höchstens bis zum Flammpunkt erwärmt "
                u"wird, aber begrenzt auf einenFlammpunkt von 55 Grad Celsius, mit dem Gefahrenhinweis H226\n"
                u"– ätzend mit dem Gefahrenhinweis H314"_s,
                u"Die Flüssigkeit weisen keine der oben genannten Gefährlichkeitseigenschaften auf (aber: "
                u"oxidierende Flüssigkeiten).\n"
                u"Folgende Eigenschaften fallen aber unter diese Gruppe:\n"
                u"    ff) oxidierende Flüssigkeiten mit den Gefahrenhinweisen H271 oder H272, \n"
                u"gg) oxidierende Gase mit dem Gefahrenhinweis H270. "_s}},
              {u"Hazard characteristics for liquids"_s,
               {u"flammable TS > T Flp or pyrophoric"_s, u"flammable TS <=  T flp or corrosive"_s,
                u"other liquids"_s},
               {u"TS > T flash point and T flp <= 55°C"_s, u"TS <= T Flash point and T flp <=55°C "_s,
                u"not included above (e.g. oxidizing)"_s},
               {entzuendbareFluessigkeitenEn,
                u" Properties according to Regulation (EC) No. 1272/2008\n"
                u" - flammable liquids, if the liquid is heated to no more than the flash point, but limited "
                u"to a flash point of 55 degrees Celsius, with hazard statement H226\n"
                u"– corrosive with the hazard statement H314"_s,
                u"The liquid does not have any of the hazardous properties listed above (but: oxidizing "
                u"liquids).\n"
                u"However, the following properties fall under this group:\n"
                u" ff) oxidizing liquids with the hazard statements H271 or H272, \n"
                u"gg) oxidizing gases with the hazard statement H270. "_s}}});

    // Both options explain the same note of Table 7, so they share one text.
    const QString anmerkung7De =
        u"Anmerkung im Diagramm 7 DGRL: Als Ausnahme hiervon sind Rohrleitungen, die "
        u"Fluide mit Temperaturen von mehr als 350°C "
        u" enthalten und nach Diagramm 7 unter die Kategorie II fallen, in die "
        u"Kategorie III einzustufen"_s;
    const QString anmerkung7En =
        u"Note in Diagram 7 PED: Exceptionally, all piping containing fluids at a "
        u"temperature greater than 350 °C and falling within category II on the basis "
        u"of Table 7 shall be classified in category III."_s;
    k.append({8,
              {u"Maximal zulässige Betriebstemperatur TS "_s,
               {u"max. Betriebstemperatur <= 350°C"_s, u"max. Betriebstemperatur > 350°C"_s},
               {u"keine Änderung der Einstufung"_s, u"Höherstufung entsprechend Diagramm 7 DGRL"_s},
               {anmerkung7De, anmerkung7De}},
              {u"Maximum permissible operating temperature TS "_s,
               {u"max. operating temperatur <= 350°C"_s, u"max. operating temperatur > 350°C"_s},
               {u"no change of classification"_s, u"Upgrading according to diagram 7 PED"_s},
               {anmerkung7En, anmerkung7En}}});

    k.append(
        {9,
         {u"Ist das Gas instabil? "_s,
          {u"k e i n   instabiles Gas"_s, u"instabiles Gas"_s},
          {u"keine Höherstufung nach Anmerkung in Diagramm 6"_s,
           u"Höherstufung nach Anmerkung in Diagramm 6"_s},
          {u"Anmerkung in Diagramm 6 Druckgeräterichtlinie:  Als  Ausnahme  hiervon  sind  Rohrleitungen,  "
           u"die  für  instabile  Gase  bestimmt  sind  und  nach  Diagramm  6, "
           u"unter die Kategorie  I  oder  II  fallen,  in  die  Kategorie  III  einzustufen."_s,
           u"Anmerkung in Diagramm 6 Druckgeräterichtlinie :  Als  Ausnahme  hiervon  sind  Rohrleitungen,  "
           u"die  für  instabile  Gase  bestimmt  sind  und  nach  Diagramm  6, "
           u"unter die Kategorie  I  oder  II  fallen,  in  die  Kategorie  III  einzustufen."_s}},
         {u"Is the gas unstable? "_s,
          {u"n o  unstable gas"_s, u"unstable gas"_s},
          {u"no upgrade as noted in diagram 6"_s, u"upgrade as noted in diagram 6"_s},
          {u"Exceptionally, piping intended for unstable gases and falling within categories I or II on "
           u"the basis of Table 6 shall be classified in category III."_s,
           u"Exceptionally, piping intended for unstable gases and falling within categories I or II on "
           u"the basis of Table 6 shall be classified in category III.."_s}}});

    k.append(
        {11,
         {u"Ist das Gas instabil? "_s,
          {u"k e i n   instabiles Gas"_s, u"instabiles Gas"_s},
          {u"keine Höherstufung nach Anmerkung in Diagramm 1"_s,
           u"Höherstufung nach Anmerkung in Diagramm 1"_s},
          {u"Anmerkung in Diagramm 1 Druckgeräterichtlinie:  Als Ausnahme hiervon sind Behälter, die für "
           u"ein instabiles Gas bestimmt sind und nach Diagramm 1 unter die Kategorie I oder II fallen, in "
           u"die Kategorie III einzustufen."_s,
           u"Anmerkung in Diagramm 1 Druckgeräterichtlinie : Als Ausnahme hiervon sind Behälter, die für "
           u"ein instabiles Gas bestimmt sind und nach Diagramm 1 unter die Kategorie I oder II fallen, in "
           u"die Kategorie III einzustufen."_s}},
         {u"Is the gas unstable?? "_s,
          {u"n o  unstable gas"_s, u"unstable gas"_s},
          {u"no upgrade as noted in diagram 1"_s, u"upgrade as noted in diagram 1"_s},
          {u"Exceptionally, vessels intended to contain an unstable gas and falling within categories I "
           u"or II on the basis of table 1 shall be classified in category III."_s,
           u"Exceptionally, vessels intended to contain an unstable gas and falling within categories I "
           u"or II on the basis of table 1 shall be classified in category III."_s}}});

    return k;
}

const QList<KatalogFrage>& katalog() {
    static const QList<KatalogFrage> k = baueKatalog();
    return k;
}

} // namespace

namespace QuestionCatalogue {

const QList<int>& frageNummern() {
    static const QList<int> nummern = {1, 2, 3, 4, 5, 6, 8, 9, 11};
    return nummern;
}

const KatalogFrage* frage(int q) {
    for (const KatalogFrage& f : katalog()) {
        if (f.nummer == q) {
            return &f;
        }
    }
    return nullptr;
}

namespace {

// Publishing runs at every build of the questionnaire, mostly with the views already holding the
// same lists; assigning a shared list again would still cost two atomic reference counts. The same
// data and length is the same text or list (a text from a literal has no shared block, so
// isSharedWith would not see it).
template <typename T> void uebernehmen(T& ziel, const T& quelle) {
    if (ziel.constData() != quelle.constData() || ziel.size() != quelle.size())
        ziel = quelle;
}

// The position of question q in frageNummern(), -1 for any other q.
int frageIndex(int q) {
    switch (q) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return q - 1;
    case 8:
    case 9:
        return q - 2;
    case 11:
        return 8;
    default:
        return -1;
    }
}

// Per question, in the order of frageNummern(): the title and the lists of labels, short and long
// explanations in the state.
struct Ansicht {
    QString CalculationState::*titel;
    QStringList CalculationState::*listen[3];
};
constexpr Ansicht ansichten[9] = {
    {&CalculationState::titel1,
     {&CalculationState::item10, &CalculationState::item11, &CalculationState::item12}},
    {&CalculationState::titel2,
     {&CalculationState::item20, &CalculationState::item21, &CalculationState::item22}},
    {&CalculationState::titel3,
     {&CalculationState::item30, &CalculationState::item31, &CalculationState::item32}},
    {&CalculationState::titel4,
     {&CalculationState::item40, &CalculationState::item41, &CalculationState::item42}},
    {&CalculationState::titel5,
     {&CalculationState::item50, &CalculationState::item51, &CalculationState::item52}},
    {&CalculationState::titel6,
     {&CalculationState::item60, &CalculationState::item61, &CalculationState::item62}},
    {&CalculationState::titel8,
     {&CalculationState::item80, &CalculationState::item81, &CalculationState::item82}},
    {&CalculationState::titel9,
     {&CalculationState::item90, &CalculationState::item91, &CalculationState::item92}},
    {&CalculationState::titel11,
     {&CalculationState::item110, &CalculationState::item111, &CalculationState::item112}},
};

} // namespace

void veroeffentlichen(CalculationState& st) {
    st.katalogSprache = st.sprache == 0 ? 0 : 1;
    for (const KatalogFrage& f : katalog()) {
        const FrageText& text = st.sprache == 0 ? f.deutsch : f.englisch;
        const Ansicht& ansicht = ansichten[frageIndex(f.nummer)];
        uebernehmen(st.*ansicht.titel, text.titel);
        uebernehmen(st.*ansicht.listen[0], text.labels);
        uebernehmen(st.*ansicht.listen[1], text.kurz);
        uebernehmen(st.*ansicht.listen[2], text.lang);
    }
}

QString* titelView(CalculationState& st, int q) {
    const int index = frageIndex(q);
    return index < 0 ? nullptr : &(st.*ansichten[index].titel);
}

QStringList* itemView(CalculationState& st, int q, int stelle) {
    const int index = frageIndex(q);
    if (index < 0 || stelle < 0 || stelle > 2)
        return nullptr;
    return &(st.*ansichten[index].listen[stelle]);
}

} // namespace QuestionCatalogue
