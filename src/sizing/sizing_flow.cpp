#include "sizing/sizing_flow.h"

#include <QStringBuilder>

#include <cmath>
#include <optional>

#include "app/calculation_state.h"
#include "app/geraete_art.h"
#include "app/list_provider.h"
#include "app/number_format.h"
#include "sizing/overheating_rules.h"

using namespace Qt::StringLiterals;

namespace SizingFlow {

namespace {

bool istZiffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

// A text of at most 15 digits with at most one point or comma, read exactly: the digits form an
// integer that a double holds exactly, and one division by an exact power of ten rounds once,
// correctly, which gives the very double QString::toDouble gives. toDouble goes through the locale
// machinery and cost more than all other steps of a register line; every other text still goes
// through it.
std::optional<double> kurzeZahl(QStringView text) {
    static constexpr double zehnHoch[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    quint64 ziffern = 0;
    int anzahl = 0;
    int nachkomma = 0;
    bool punkt = false;
    for (QChar c : text) {
        if (istZiffer(c)) {
            if (++anzahl > 15)
                return std::nullopt;
            ziffern = ziffern * 10 + (c.unicode() - u'0');
            if (punkt)
                ++nachkomma;
        } else if ((c == u'.' || c == u',') && !punkt) {
            punkt = true;
        } else {
            return std::nullopt;
        }
    }
    if (anzahl == 0)
        return std::nullopt;
    return double(ziffern) / zehnHoch[nachkomma];
}

// The number a field text stands for; not finite when its digits do not fit in a double.
double lesen(const QString& text, bool* ok) {
    if (const std::optional<double> w = kurzeZahl(text)) {
        *ok = true;
        return *w;
    }
    QString t = text;
    t.replace(u',', u'.');
    return t.toDouble(ok);
}

bool zuGross(const QString& text) {
    bool ok = false;
    return std::isinf(lesen(text, &ok));
}

} // namespace

Texte texte(const CalculationState& st) {
    const bool volumen = Geraeteart::mitVolumen(st.listenFeld[1]);
    return {
        st.textSprache(u"Dimensionierung"_s, u"Sizing"_s),
        st.textSprache(u"zulässiger Druck PS"_s, u"max. allowable pressure PS"_s),
        u"bar"_s,
        volumen ? st.textSprache(u"Volumen V"_s, u"volume V"_s)
                : st.textSprache(u"Durchmesser"_s, u"diameter"_s),
        volumen ? st.textSprache(u"Liter"_s, u"liter"_s) : u"mm"_s,
        st.textSprache(u"Historie:"_s, u"History:"_s),
        st.textSprache(u"Bitte einen Wert größer 0 eingeben, höchstens zwei Nachkommastellen"_s,
                       u"Please enter a value above 0, at most two decimals"_s),
        st.textSprache(u"zulässiger Betriebsdruck P_B [bar] (optional)"_s,
                       u"permissible operating pressure P_B [bar] (optional)"_s),
        st.textSprache(
            u"Vom Arbeitgeber unter PS festgelegt: ersetzt PS nur bei den Prüfungen nach BetrSichV "
            u"Anhang 2 Abschnitt 4 Nr. 2.4; die Kategorie nach der DGRL bleibt bei PS. Leer: kein P_B."_s,
            u"Set by the employer below PS: replaces PS only for the examinations by BetrSichV Annex 2 "
            u"Section 4 No. 2.4; the PED category stays on PS. Empty: no P_B."_s),
        st.textSprache(u"P_B muss größer als 0 und höchstens gleich PS sein"_s,
                       u"P_B must be above 0 and at most PS"_s),
        st.textSprache(u"„%1“ nicht übernommen: das Feld nimmt nur Ziffern mit einem Dezimalkomma oder "
                       u"-punkt und höchstens zwei Nachkommastellen, ohne Vorzeichen und Exponent."_s,
                       u"'%1' not pasted: the field takes only digits with one decimal point or comma and "
                       u"at most two decimals, no sign or exponent."_s),
        st.textSprache(u"Im Register abgelehnt: %1"_s, u"Refused in the register: %1"_s),
    };
}

Aenderung aendern(const QString& vorher, const QString& nachher) {
    // What changed: the part of nachher between the beginning and the end it shares with vorher.
    qsizetype vorne = 0;
    const qsizetype kuerzer = qMin(vorher.size(), nachher.size());
    while (vorne < kuerzer && vorher.at(vorne) == nachher.at(vorne))
        ++vorne;
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorne &&
           vorher.at(vorher.size() - 1 - hinten) == nachher.at(nachher.size() - 1 - hinten))
        ++hinten;
    const QString eingefuegt = nachher.mid(vorne, nachher.size() - vorne - hinten);
    if (eingefuegt.size() <= 1)
        return {filtern(nachher), false, {}};
    QString neu = nachher.left(vorne) + eingefuegt.trimmed() + nachher.right(hinten);
    const QString gefiltert = filtern(neu);
    neu.replace(u',', u'.');
    if (gefiltert == neu)
        return {gefiltert, false, {}};
    return {vorher, true, eingefuegt};
}

QString filtern(const QString& text) {
    QString t = text;
    t.replace(u',', u'.');
    // Leading match of (^\d*\.?\d{0,2}), with ASCII digits only.
    qsizetype i = 0;
    while (i < t.size() && istZiffer(t[i]))
        ++i;
    if (i < t.size() && t[i] == u'.') {
        ++i;
        for (int nachkomma = 0; nachkomma < 2 && i < t.size() && istZiffer(t[i]); ++nachkomma)
            ++i;
    }
    return t.left(i);
}

double wert(const QString& text) {
    bool ok = false;
    const double w = lesen(text, &ok);
    return ok ? w : 0.0;
}

bool ungueltigBeimTippen(const QString& text) {
    return wert(text) == 0.0 || zuGross(text);
}

bool fehltBeimWeiter(const QString& text) {
    // A value beyond the range of numbers would otherwise be stored as 0 and classify the equipment
    // as outside the directive.
    return text.isEmpty() || text == u"0"_s || zuGross(text);
}

QString historienZeile(qint64 geraeteArt, double druckPS, double volumenDN) {
    // Built in one piece (operator% of QStringBuilder): the line is written for every register line.
    if (geraeteArt == 2)
        return u"PS= "_s % formatShortest(druckPS) % u" bar - D = "_s % formatShortest(volumenDN) % u" mm"_s;
    return u"PS= "_s % formatShortest(druckPS) % u" bar - V = "_s % formatShortest(volumenDN) % u" ltr."_s;
}

bool pbUngueltig(const QString& pbText, double druckPS) {
    const QString pb = filtern(pbText);
    if (pb.isEmpty() && pbText.trimmed().isEmpty())
        return false;
    // What the filter would drop (a sign, letters, a third decimal) is refused, not cut.
    QString mitPunkt = pbText.trimmed();
    mitPunkt.replace(u',', u'.');
    if (pb != mitPunkt || zuGross(pb))
        return true;
    const double w = wert(pb);
    return !(w > 0.0 && w <= druckPS);
}

Vorwaerts vorwaerts(CalculationState& st, ListProvider& historie, const QString& druckText,
                    const QString& volumenText, const QString& pbText) {
    const QString druck = filtern(druckText);
    const QString volumen = filtern(volumenText);
    Vorwaerts v;
    v.pressureInvalid = fehltBeimWeiter(druck);
    v.volumeInvalid = fehltBeimWeiter(volumen);
    if (v.pressureInvalid || v.volumeInvalid)
        return v;
    // Each value within the range of numbers, but their product beyond it: PS·V (PS·DN) would read
    // "Infinity" and classify by it. Both fields are refused.
    if (std::isinf(wert(druck) * wert(volumen))) {
        v.pressureInvalid = v.volumeInvalid = true;
        return v;
    }
    const bool mitPB = st.mitBetrSichV && !pbText.trimmed().isEmpty();
    v.pbInvalid = mitPB && pbUngueltig(pbText, wert(druck));
    if (v.pbInvalid)
        return v;

    st.druckPS = wert(druck);
    st.druckPB = mitPB ? wert(filtern(pbText)) : 0.0;
    st.volumenDN = wert(volumen);
    historie.addString(historienZeile(st.listenFeld[1], st.druckPS, st.volumenDN));
    st.listenFeld[7] = st.listenFeld[1] == 1 ? 1 : CalculationState::nichtBeantwortet;

    // A simple pressure vessel goes on to the scope of Directive 2014/29/EU.
    if (st.listenFeld[1] == Geraeteart::einfacherDruckbehaelter) {
        v.weiter = Weiter::Geltungsbereich;
        return v;
    }
    if (st.listenFeld[1] != 1) {
        v.weiter = Weiter::Schliessen;
        return v;
    }
    calculationResult5(st);
    v.weiter = st.kategorie > 0 && st.mitBetrSichV ? Weiter::BesonderesDruckgeraet : Weiter::Ergebnis;
    return v;
}

void neuStart(CalculationState& st, ListProvider& historie) {
    st.neuStartGewuenscht = true;
    historie.clearHistorie();
}

} // namespace SizingFlow
