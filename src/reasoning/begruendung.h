#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <span>

#include "app/sprach_text.h"

// The reasoning of a calculation: which chart, which boundaries, which rule and which special item
// decided each result. The rules write their steps here while they decide, in both languages, so the
// steps can never tell a different story from the results. A step is a text in both languages.
using BegruendungsSchritt = SprachText;

// A quantity the rules compare: PS, V, DN, PS·V or PS·DN with its value; for the BetrSichV
// assignment also the permissible operating pressure P_B and its products.
struct Groesse {
    enum class Art { ps, v, dn, psv, psdn, pb, pbv, pbdn };
    Art art = Art::ps;
    double wert = 0.0;
};

// The steps of one calculation. Steps under the Pressure Equipment Directive and those under
// BetrSichV are kept apart, so that a raise decided after the examinations still reads next to the
// category, and the BetrSichV steps can be left out when BetrSichV is not included.
class Begruendung {
public:
    enum class Teil { dgrl, betrSichV };

    // Whether steps are recorded at all. Rules check it before they put a step into words, so that
    // a register whose output holds no reasoning does not pay for it. Emptying keeps the setting.
    bool aufzeichnen() const { return m_aufzeichnen; }
    void setAufzeichnen(bool an) { m_aufzeichnen = an; }

    void schritt(Teil teil, const QString& de, const QString& en);
    void schritt(Teil teil, const BegruendungsSchritt& s);
    // Puts a step at a position of its part (at the end when the position is past it).
    void einfuegen(Teil teil, qsizetype stelle, const QString& de, const QString& en);
    // The step of a decision that a later answer may change (heated, for Table 12 Nr. 7.14 c) and d)):
    // replaces the step recorded under the same key in its place, or adds it at the end.
    void setzen(Teil teil, const QString& kennung, const BegruendungsSchritt& s);
    // Removes the steps of both parts.
    void leeren();
    qsizetype anzahl(Teil teil) const;

    // The steps in order: the directive first, then BetrSichV when it is included.
    QList<BegruendungsSchritt> schritte(bool mitBetrSichV) const;
    // The same in one language (0 German, anything else English).
    QStringList texte(qint64 sprache, bool mitBetrSichV) const;

private:
    struct Liste {
        QList<BegruendungsSchritt> schritte;
        QStringList kennungen; // beside each step; empty for a step that is never replaced
    };
    Liste& liste(Teil teil) { return teil == Teil::dgrl ? m_dgrl : m_betrSichV; }
    const Liste& liste(Teil teil) const { return teil == Teil::dgrl ? m_dgrl : m_betrSichV; }

    bool m_aufzeichnen = true;
    Liste m_dgrl;
    Liste m_betrSichV;
};

// The comparisons a rule makes, recorded as they are evaluated: each says on which side of a
// boundary a quantity lies, whether it held or not. From them follow the band between the nearest
// boundaries (for the category, between the lines of the chart) or the condition of a rule that
// applied (its comparisons that held).
class Vergleiche {
public:
    bool le(const Groesse& g, double grenze) { return merke(g, Op::le, grenze, g.wert <= grenze); }
    bool lt(const Groesse& g, double grenze) { return merke(g, Op::lt, grenze, g.wert < grenze); }
    bool gt(const Groesse& g, double grenze) { return merke(g, Op::gt, grenze, g.wert > grenze); }
    bool ge(const Groesse& g, double grenze) { return merke(g, Op::ge, grenze, g.wert >= grenze); }

    // "PS·V = 500 bar·L: über 200 und höchstens 1000" for each of the quantities, by every comparison
    // recorded (held or not): the nearest boundary on each side. Quantities joined by "; ".
    BegruendungsSchritt band(std::span<const Groesse> groessen) const;
    // The comparisons that held, by quantity in the order first compared: the condition of a rule
    // that applied.
    BegruendungsSchritt erfuellt() const;
    void leeren() { m_liste.clear(); }
    bool istLeer() const { return m_liste.isEmpty(); }

private:
    enum class Op { le, lt, gt, ge };
    struct Vergleich {
        Groesse groesse;
        Op op;
        double grenze;
        bool ergebnis;
    };
    bool merke(const Groesse& g, Op op, double grenze, bool ergebnis) {
        m_liste.append({g, op, grenze, ergebnis});
        return ergebnis;
    }
    using Liste = QVarLengthArray<Vergleich, 24>;
    static BegruendungsSchritt bandText(const Groesse& g, const Liste& liste);

    // A rule compares a handful of quantities, a whole category section a few dozen times: kept
    // without allocating.
    Liste m_liste;
};

// Texts shared by the rules' steps.
namespace BegruendungText {

// A number as the steps write it: the shortest form that reads back, without ".0" for whole numbers.
QString zahl(double wert);
// The same with the decimal mark of the language (0 German: a comma).
QString zahl(double wert, int sprache);
// "I" to "IV" for the categories 1 to 4; the number itself otherwise.
QString roemisch(qint64 kategorie);
// "Art. 4 Abs. 3", "Kategorie I" … "Kategorie IV", "außerhalb des Anwendungsbereichs".
BegruendungsSchritt kategorie(qint64 kategorie);
// "keine" / "befähigte Person" / "ZÜS" for the examiner codes (PrueferCode).
BegruendungsSchritt pruefer(qint64 pruefer);
// "Prüfung der Druckanlage: ZÜS; Prüfungen des Druckgeräts: befähigte Person".
BegruendungsSchritt prueferPaar(qint64 anlage, qint64 druckgeraet);
// An interval as the rules code it (months or FristCode): "keine", the occasion, the 24-month
// external examinations by a qualified person or the ZÜS, or the months.
BegruendungsSchritt frist(qint64 frist);
// "BetrSichV Anhang 2 Abschnitt 4 Nr. 6 Tabelle n (…)" with what the table covers.
BegruendungsSchritt betrSichVTabelle(qint64 tabelle);
// The row of Table n of BetrSichV Annex 2 Section 4 No. 6 that gives the examiners: "Tabelle 4 Zeile 5";
// row 0 is the sentence below the table (Table 8: acutely toxic category 1).
BegruendungsSchritt tabellenZeile(qint64 tabelle, int zeile);
// "Druckbehälter, gasförmig, Fluidgruppe 1 → Diagramm 1 (DGRL Anhang II Tabelle 1)".
BegruendungsSchritt diagramm(const BegruendungsSchritt& warum, qint64 diagrammNr);
// Where the intervals come from, for the examiner of the pressure equipment and the row of
// BetrSichV Annex 2 Section 4 Table 1 that holds the ZÜS intervals (1 steam boilers, 2 vessels,
// 4 piping), followed by the intervals.
BegruendungsSchritt fristenHerkunft(qint64 prueferDruckgeraet, int zeileTabelle1, qint64 wap, qint64 waep,
                                    qint64 wip, qint64 wfp);
// "a → b" in both languages: the two texts joined by an arrow.
BegruendungsSchritt folgt(const BegruendungsSchritt& a, const BegruendungsSchritt& b);
// "Prüfung der Druckanlage 120, äußere Prüfung 24, innere Prüfung 60, Festigkeitsprüfung 120 Monate".
BegruendungsSchritt fristen(qint64 wap, qint64 waep, qint64 wip, qint64 wfp);

} // namespace BegruendungText
