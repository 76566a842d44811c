#include "cli/anfrage.h"

#include <QRegularExpression>

#include "sizing/sizing_flow.h"

using namespace Qt::StringLiterals;

const QList<AnfrageOption>& anfrageOptionen() {
    static const QList<AnfrageOption> optionen = {
        {u"lang"_s, u"de|en"_s, u"language of the texts (default de)"_s},
        {u"no-betrsichv"_s, u"(flag; in a register: yes|no)"_s,
         u"determine only the PED category and modules, not the BetrSichV examinations"_s},
        {u"kind"_s, u"vessel|overheating|piping"_s,
         u"pressure vessel, pressure equipment at risk of overheating, or piping"_s},
        {u"state"_s, u"gas|liquid"_s, u"physical state of the fluid"_s},
        {u"group"_s, u"1|2"_s, u"fluid group under the Pressure Equipment Directive"_s},
        {u"betrsichv-group"_s, u"1|2"_s, u"fluid group under BetrSichV (asked when BetrSichV is included)"_s},
        {u"gas-hazard"_s, u"0..3"_s, u"piping with gases: danger characteristics (option index)"_s},
        {u"liquid-hazard"_s, u"0..2"_s, u"piping with liquids: hazard characteristics (option index)"_s},
        {u"unstable"_s, u"yes|no"_s, u"unstable gas (asked for vessels of Table 1 and piping of Table 6)"_s},
        {u"above-350"_s, u"yes|no"_s, u"maximum allowable temperature TS above 350 °C (piping, Table 7)"_s},
        {u"ps"_s, u"BAR"_s, u"maximum allowable pressure PS in bar"_s},
        {u"volume"_s, u"LITRES"_s, u"volume V in litres (vessels, equipment at risk of overheating)"_s},
        {u"dn"_s, u"MM"_s, u"nominal size DN in millimetres (piping)"_s},
        {u"special"_s, u"none|7.1…7.30"_s, u"special pressure equipment of BetrSichV Table 12"_s},
        {u"sub"_s, u"a|b|…"_s, u"sub-item of the special pressure equipment"_s},
    };
    return optionen;
}

namespace {

QString falscherWert(const QString& name, const QString& text, const QString& erlaubt) {
    return u"--%1: '%2' is not one of %3"_s.arg(name, text, erlaubt);
}

std::optional<int> auswahl(const QString& text, const QStringList& werte) {
    const qsizetype i = werte.indexOf(text.trimmed().toLower());
    if (i < 0)
        return std::nullopt;
    return static_cast<int>(i);
}

} // namespace

QString pruefeZahl(const QString& name, const QString& text, double* wert) {
    const QString t = text.trimmed();
    QString mitPunkt = t;
    mitPunkt.replace(QLatin1Char(','), QLatin1Char('.'));
    // The window's field would drop what its filter does not keep; here that is an error, so that
    // no register value is silently cut.
    if (SizingFlow::filtern(t) != mitPunkt)
        return u"--%1: '%2' is not a number the sizing field accepts (digits, one decimal point or comma, "
               u"at most two decimals, no sign)"_s.arg(name, text);
    if (SizingFlow::fehltBeimWeiter(t))
        return u"--%1: '%2' is refused by the sizing screen (empty, \"0\" or too large)"_s.arg(name, text);
    *wert = SizingFlow::wert(t);
    return QString();
}

QString setzeAngabe(GeraetAnfrage& a, const QString& name, const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() && name != u"no-betrsichv"_s)
        return QString();
    auto waehle = [&](std::optional<int>& ziel, const QStringList& werte, const QString& erlaubt) {
        ziel = auswahl(t, werte);
        return ziel ? QString() : falscherWert(name, text, erlaubt);
    };
    if (name == u"id"_s) {
        a.id = text;
        return QString();
    }
    if (name == u"lang"_s) {
        const auto s = auswahl(t, {u"de"_s, u"en"_s});
        if (!s)
            return falscherWert(name, text, u"de, en"_s);
        a.sprache = *s;
        return QString();
    }
    if (name == u"no-betrsichv"_s) {
        const auto s =
            auswahl(t.isEmpty() ? u"no"_s : t, {u"no"_s, u"yes"_s, u"false"_s, u"true"_s, u"0"_s, u"1"_s});
        if (!s)
            return falscherWert(name, text, u"yes, no"_s);
        a.mitBetrSichV = *s % 2 == 0;
        return QString();
    }
    if (name == u"kind"_s)
        return waehle(a.art, {u"vessel"_s, u"overheating"_s, u"piping"_s}, u"vessel, overheating, piping"_s);
    if (name == u"state"_s)
        return waehle(a.zustand, {u"gas"_s, u"liquid"_s}, u"gas, liquid"_s);
    if (name == u"group"_s)
        return waehle(a.gruppe, {u"1"_s, u"2"_s}, u"1, 2"_s);
    if (name == u"betrsichv-group"_s)
        return waehle(a.betrSichVGruppe, {u"1"_s, u"2"_s}, u"1, 2"_s);
    if (name == u"gas-hazard"_s)
        return waehle(a.gasGefahr, {u"0"_s, u"1"_s, u"2"_s, u"3"_s}, u"0, 1, 2, 3"_s);
    if (name == u"liquid-hazard"_s)
        return waehle(a.fluessigGefahr, {u"0"_s, u"1"_s, u"2"_s}, u"0, 1, 2"_s);
    if (name == u"unstable"_s)
        return waehle(a.instabil, {u"no"_s, u"yes"_s}, u"yes, no"_s);
    if (name == u"above-350"_s)
        return waehle(a.ueber350, {u"no"_s, u"yes"_s}, u"yes, no"_s);
    double unbenutzt = 0;
    if (name == u"ps"_s || name == u"volume"_s || name == u"dn"_s) {
        const QString fehler = pruefeZahl(name, t, &unbenutzt);
        if (!fehler.isEmpty())
            return fehler;
        (name == u"ps"_s ? a.psText : name == u"volume"_s ? a.volumenText : a.dnText) = t;
        return QString();
    }
    if (name == u"special"_s) {
        static const QRegularExpression nummer(u"^(none|0|7\\.([1-9]|[12][0-9]|30))$"_s);
        if (!nummer.match(t.toLower()).hasMatch())
            return falscherWert(name, text, u"none, 7.1 … 7.30"_s);
        a.besonders = t.toLower() == u"0"_s ? u"none"_s : t.toLower();
        return QString();
    }
    if (name == u"sub"_s) {
        static const QRegularExpression buchstabe(u"^[a-z]\\)?$"_s);
        if (!buchstabe.match(t.toLower()).hasMatch())
            return falscherWert(name, text, u"a letter a, b, …"_s);
        a.unterpunkt = t.toLower().left(1);
        return QString();
    }
    return u"unknown option --%1"_s.arg(name);
}
