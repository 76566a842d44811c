#include "classify/anfrage.h"

#include <QHash>

#include <cmath>
#include <limits>

#include "app/geraete_art.h"
#include "classify/ausruestung.h"
#include "sizing/sizing_flow.h"

using namespace Qt::StringLiterals;

const QList<AnfrageOption>& anfrageOptionen() {
    static const QList<AnfrageOption> optionen = {
        {u"lang"_s, u"de|en"_s, u"language of the texts (default de)"_s},
        {u"no-betrsichv"_s, u"(flag; in a register: yes|no)"_s,
         u"determine only the PED category and modules, not the BetrSichV examinations"_s},
        {u"kind"_s, Geraeteart::namenListe(u"|"),
         u"pressure vessel, pressure equipment at risk of overheating, piping, simple pressure vessel "
         u"(Directive 2014/29/EU, BetrSichV Table 7) or transportable pressure equipment (Directive "
         u"2010/35/EU, BetrSichV Tables 3 to 6); or a safety accessory or pressure accessory of Directive "
         u"2014/68/EU (Article 2 points 4 and 5) on its own"_s},
        {u"state"_s, u"gas|liquid"_s, u"physical state of the fluid"_s},
        {u"group"_s, u"1|2"_s, u"fluid group under the Pressure Equipment Directive"_s},
        {u"betrsichv-group"_s, u"1|2"_s, u"fluid group under BetrSichV (asked when BetrSichV is included)"_s},
        {u"gas-hazard"_s, u"0..3"_s, u"piping with gases: danger characteristics (option index)"_s},
        {u"liquid-hazard"_s, u"0..2"_s, u"piping with liquids: hazard characteristics (option index)"_s},
        {u"unstable"_s, u"yes|no"_s, u"unstable gas (asked for vessels of Table 1 and piping of Table 6)"_s},
        {u"above-350"_s, u"yes|no"_s, u"maximum allowable temperature TS above 350 °C (piping, Table 7)"_s},
        {u"series"_s, u"yes|no"_s,
         u"simple pressure vessel: manufactured in series (Article 1(1) of 2014/29/EU)"_s},
        {u"air-nitrogen"_s, u"yes|no"_s,
         u"simple pressure vessel: intended to contain air or nitrogen and not intended to be fired (Article "
         u"1(1)(a))"_s},
        {u"welded"_s, u"yes|no"_s, u"simple pressure vessel: welded (Article 1(1)(a))"_s},
        {u"material"_s, u"steel|aluminium|other"_s,
         u"simple pressure vessel: non-alloy quality steel, non-alloy aluminium or non-age hardening "
         u"aluminium "
         u"alloy, or another material (Article 1(1)(b))"_s},
        {u"shape"_s, u"yes|no"_s,
         u"simple pressure vessel: a cylinder closed by outwardly dished or flat ends, or two dished ends "
         u"(Article 1(1)(c))"_s},
        {u"excluded"_s, u"yes|no"_s,
         u"simple pressure vessel: excluded by Article 1(2) (specifically designed for nuclear use, for "
         u"installation in or the propulsion of ships and aircraft, or a fire extinguisher)"_s},
        {u"temp-min"_s, u"°C"_s, u"simple pressure vessel: minimum working temperature (Article 1(1)(e))"_s},
        {u"temp-max"_s, u"°C"_s, u"simple pressure vessel: maximum working temperature (Article 1(1)(e))"_s},
        {u"temp-band"_s, u"100|300|outside"_s,
         u"simple pressure vessel: the working temperatures as the window asks them, in place of --temp-min "
         u"and "
         u"--temp-max: from -50 up to 100 °C, above 100 up to 300 °C, or below -50 or above 300 °C"_s},
        {u"ps"_s, u"BAR"_s, u"maximum allowable pressure PS in bar"_s},
        {u"pb"_s, u"BAR"_s,
         u"permissible operating pressure P_B in bar set by the employer, above 0 and at most PS (BetrSichV "
         u"Annex 2 Section 4 No. 2.4): the BetrSichV examinations are assigned with it, the PED category "
         u"stays on PS; empty: none"_s},
        {u"volume"_s, u"LITRES"_s,
         u"volume V in litres (every kind but piping and safety accessories; pressure accessories)"_s},
        {u"dn"_s, u"MM"_s, u"nominal size DN in millimetres (piping, pressure accessories)"_s},
        {u"fluid"_s, u"NAME|CAS|R-NUMBER"_s,
         u"a fluid of the fluid list: fills the state, fluid groups, danger characteristics and unstable gas "
         u"not "
         u"given (see kesvano-cli fluid)"_s},
        {u"ts"_s, u"°C"_s, u"maximum allowable temperature TS in °C, for the answers derived from --fluid"_s},
        {u"special"_s, u"none|7.1…7.30"_s, u"special pressure equipment of BetrSichV Table 12"_s},
        {u"sub"_s, u"a|b|…"_s, u"sub-item of the special pressure equipment"_s},
        {u"hazardous-medium"_s, u"yes|no"_s,
         u"7.3 c): the heat-transfer medium holds substances or mixtures hazardous under Article 3 of "
         u"Regulation (EC) No 1272/2008 (default: yes for BetrSichV fluid group 1, otherwise no)"_s},
        {u"protected-category"_s, u"1..4"_s,
         u"safety accessory manufactured for specific equipment: the category of the equipment it protects "
         u"(Directive 2014/68/EU Annex II point 2); without it a safety accessory is category IV"_s},
        {u"assembly"_s, u"NAME"_s,
         u"the assembly the item belongs to (Article 2 point 6 of Directive 2014/68/EU; register column "
         u"'assembly' or 'Baugruppe')"_s},
        {u"protects"_s, u"ID;ID…"_s,
         u"safety accessory in an assembly: the ids of the items it protects (default: all items of the "
         u"assembly other than safety accessories)"_s},
        {u"commissioned"_s, u"MONTH"_s,
         u"month of commissioning: the first recurring examinations fall due one interval later"_s},
        {u"out-of-service"_s, u"yes|no"_s,
         u"out of service at the last due month (default no): the next period starts when it was examined"_s},
        {u"heated"_s, u"yes|no"_s,
         u"heated vessel; asked when the external examination applies to heated vessels only, or when "
         u"heating decides its examiner (7.14 c) and d))"_s},
        {u"due-plant"_s, u"MONTH"_s,
         u"due month of the last recurring plant examination, as on its certificate (likewise "
         u"--due-external, "
         u"--due-internal, --due-strength)"_s},
        {u"due-external"_s, u"MONTH"_s, u"due month of the last recurring external examination"_s},
        {u"due-internal"_s, u"MONTH"_s, u"due month of the last recurring internal examination"_s},
        {u"due-strength"_s, u"MONTH"_s, u"due month of the last recurring strength test"_s},
        {u"done-plant"_s, u"MONTH"_s,
         u"month that examination was performed; needs its --due-… month (likewise --done-external, "
         u"--done-internal, --done-strength)"_s},
        {u"done-external"_s, u"MONTH"_s, u"month the last external examination was performed"_s},
        {u"done-internal"_s, u"MONTH"_s, u"month the last internal examination was performed"_s},
        {u"done-strength"_s, u"MONTH"_s, u"month the last strength test was performed"_s},
        {u"interval-plant"_s, u"MONTHS"_s,
         u"the operator's own interval from the risk assessment, at most the maximum (likewise "
         u"--interval-external, --interval-internal, --interval-strength)"_s},
        {u"interval-external"_s, u"MONTHS"_s, u"own interval of the external examination"_s},
        {u"interval-internal"_s, u"MONTHS"_s, u"own interval of the internal examination"_s},
        {u"interval-strength"_s, u"MONTHS"_s, u"own interval of the strength test"_s},
        {u"plant"_s, u"NAME"_s,
         u"the pressure plant the item is a part of (a register's lines with the same plant are its parts; "
         u"German header Anlage): the plant examination is planned once for the plant, its examiners by "
         u"BetrSichV Annex 2 Section 4 No. 6 sentence 3 over all parts"_s},
    };
    return optionen;
}

namespace {

Meldung falscherWert(const QString& name, const QString& text, const QString& erlaubt) {
    return Meldung(Meldung::Code::keinerDerWerte, {textImFehler(name), textImFehler(text), erlaubt});
}

// Whether the ASCII text, lower-cased, is klein (lower-case ASCII).
bool gleichKlein(QStringView text, QLatin1StringView klein) {
    if (text.size() != klein.size())
        return false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t c = text[i].unicode();
        if (c >= u'A' && c <= u'Z')
            c += u'a' - u'A';
        if (c != klein[i].unicode())
            return false;
    }
    return true;
}

// The index of the trimmed, lower-cased text in werte (all lower-case ASCII). Register lines are
// mostly plain ASCII, compared here without building the lower-cased text; any other text is
// lower-cased by QString::toLower as always.
std::optional<int> auswahl(QStringView text, std::initializer_list<QLatin1StringView> werte) {
    const QStringView t = text.trimmed();
    bool ascii = true;
    for (QChar c : t)
        ascii = ascii && c.unicode() < 0x80;
    const QString klein = ascii ? QString() : t.toString().toLower();
    int i = 0;
    for (QLatin1StringView wert : werte) {
        if (ascii ? gleichKlein(t, wert) : klein == wert)
            return i;
        ++i;
    }
    return std::nullopt;
}

// The item numbers "none", "0" and "7.1" … "7.30" (the lower-cased text), as the regular expression
// ^(none|0|7\.([1-9]|[12][0-9]|30))$ took them, but without a regular expression on every line.
bool istBesondersNummer(QStringView klein) {
    if (klein == u"none" || klein == u"0")
        return true;
    if (klein.size() < 3 || klein.size() > 4 || !klein.startsWith(u"7."))
        return false;
    const auto ziffer = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const QChar erste = klein[2];
    if (klein.size() == 3)
        return erste >= u'1' && erste <= u'9';
    const QChar zweite = klein[3];
    return ((erste == u'1' || erste == u'2') && ziffer(zweite)) || (erste == u'3' && zweite == u'0');
}

// A sub-item letter with or without its parenthesis ("a", "b)"), as ^[a-z]\)?$ took it.
bool istUnterpunkt(QStringView klein) {
    if (klein.isEmpty() || klein.size() > 2)
        return false;
    return klein[0] >= u'a' && klein[0] <= u'z' && (klein.size() == 1 || klein[1] == u')');
}

// A month in one of the accepted forms; anything else names the option and the forms.
Meldung monatSetzen(std::optional<int>& ziel, const QString& name, QStringView text) {
    ziel = Pruefplan::leseMonat(text);
    if (ziel)
        return Meldung();
    return Meldung(Meldung::Code::keinMonat, {name, text.toString(), Pruefplan::akzeptierteFormen()});
}

} // namespace

QString textImFehler(QStringView text) {
    constexpr qsizetype hoechstens = 60;
    QString ergebnis;
    qsizetype i = 0;
    for (; i < text.size() && i < hoechstens; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            ergebnis += u"\\x%1"_s.arg(uint(c), 2, 16, QLatin1Char('0'));
        else
            ergebnis += QChar(c);
    }
    // A surrogate pair is not cut in two.
    if (i < text.size() && text[i].isLowSurrogate() && !ergebnis.isEmpty() &&
        ergebnis.back().isHighSurrogate())
        ergebnis.chop(1);
    if (i < text.size())
        ergebnis += u"…"_s;
    return ergebnis;
}

Meldung pruefeZahl(const QString& name, const QString& text, double* wert) {
    const QString t = text.trimmed();
    QString mitPunkt = t;
    mitPunkt.replace(QLatin1Char(','), QLatin1Char('.'));
    // The window's field would drop what its filter does not keep; here that is an error, so that
    // no register value is silently cut.
    if (SizingFlow::filtern(t) != mitPunkt)
        return Meldung(Meldung::Code::keineZahl, {name, textImFehler(text)});
    if (SizingFlow::fehltBeimWeiter(t))
        return Meldung(Meldung::Code::zahlAbgelehnt, {name, textImFehler(text)});
    *wert = SizingFlow::wert(t);
    return Meldung();
}

AngabeArt angabeArt(const QString& name) {
    static const QHash<QString, AngabeArt> arten = {
        {u"id"_s, AngabeArt::id},
        {u"lang"_s, AngabeArt::lang},
        {u"no-betrsichv"_s, AngabeArt::noBetrSichV},
        {u"kind"_s, AngabeArt::kind},
        {u"state"_s, AngabeArt::state},
        {u"group"_s, AngabeArt::group},
        {u"betrsichv-group"_s, AngabeArt::betrSichVGroup},
        {u"gas-hazard"_s, AngabeArt::gasHazard},
        {u"liquid-hazard"_s, AngabeArt::liquidHazard},
        {u"unstable"_s, AngabeArt::unstable},
        {u"above-350"_s, AngabeArt::above350},
        {u"series"_s, AngabeArt::series},
        {u"air-nitrogen"_s, AngabeArt::airNitrogen},
        {u"welded"_s, AngabeArt::welded},
        {u"material"_s, AngabeArt::material},
        {u"shape"_s, AngabeArt::shape},
        {u"excluded"_s, AngabeArt::excluded},
        {u"temp-min"_s, AngabeArt::tempMin},
        {u"temp-max"_s, AngabeArt::tempMax},
        {u"temp-band"_s, AngabeArt::tempBand},
        {u"ps"_s, AngabeArt::ps},
        {u"pb"_s, AngabeArt::pb},
        {u"volume"_s, AngabeArt::volume},
        {u"dn"_s, AngabeArt::dn},
        {u"fluid"_s, AngabeArt::fluid},
        {u"ts"_s, AngabeArt::ts},
        {u"special"_s, AngabeArt::special},
        {u"sub"_s, AngabeArt::sub},
        {u"hazardous-medium"_s, AngabeArt::hazardousMedium},
        {u"protected-category"_s, AngabeArt::protectedCategory},
        {u"assembly"_s, AngabeArt::assembly},
        {u"protects"_s, AngabeArt::protects},
        {u"commissioned"_s, AngabeArt::commissioned},
        {u"out-of-service"_s, AngabeArt::outOfService},
        {u"heated"_s, AngabeArt::heated},
        {u"due-plant"_s, AngabeArt::duePlant},
        {u"due-external"_s, AngabeArt::dueExternal},
        {u"due-internal"_s, AngabeArt::dueInternal},
        {u"due-strength"_s, AngabeArt::dueStrength},
        {u"done-plant"_s, AngabeArt::donePlant},
        {u"done-external"_s, AngabeArt::doneExternal},
        {u"done-internal"_s, AngabeArt::doneInternal},
        {u"done-strength"_s, AngabeArt::doneStrength},
        {u"interval-plant"_s, AngabeArt::intervalPlant},
        {u"interval-external"_s, AngabeArt::intervalExternal},
        {u"interval-internal"_s, AngabeArt::intervalInternal},
        {u"interval-strength"_s, AngabeArt::intervalStrength},
        {u"plant"_s, AngabeArt::plant},
    };
    return arten.value(name, AngabeArt::unbekannt);
}

Meldung setzeAngabe(GeraetAnfrage& a, const QString& name, const QString& text) {
    return setzeAngabe(a, angabeArt(name), name, text);
}

Meldung setzeAngabe(GeraetAnfrage& a, AngabeArt art, const QString& name, QStringView text) {
    using L = QLatin1StringView;
    const QStringView t = text.trimmed();
    if (t.isEmpty() && art != AngabeArt::noBetrSichV)
        return Meldung();
    const auto falsch = [&](const QString& erlaubt) { return falscherWert(name, text.toString(), erlaubt); };
    auto waehle = [&](std::optional<int>& ziel, std::initializer_list<QLatin1StringView> werte,
                      const QString& erlaubt) {
        ziel = auswahl(t, werte);
        return ziel ? Meldung() : falsch(erlaubt);
    };
    switch (art) {
    case AngabeArt::id:
        a.id = text.toString();
        return Meldung();
    case AngabeArt::plant:
        a.anlage = t.toString();
        return Meldung();
    case AngabeArt::lang: {
        const auto s = auswahl(t, {L("de"), L("en")});
        if (!s)
            return falsch(u"de, en"_s);
        a.sprache = *s;
        return Meldung();
    }
    case AngabeArt::noBetrSichV: {
        const auto s = auswahl(t.isEmpty() ? QStringView(u"no") : t,
                               {L("no"), L("yes"), L("false"), L("true"), L("0"), L("1")});
        if (!s)
            return falsch(u"yes, no"_s);
        a.mitBetrSichV = *s % 2 == 0;
        return Meldung();
    }
    case AngabeArt::kind: {
        const auto& namen = Geraeteart::namen();
        for (size_t i = 0; i < namen.size(); ++i)
            if (t.compare(namen[i], Qt::CaseInsensitive) == 0) {
                a.art = int(i);
                return Meldung();
            }
        a.art.reset();
        return falsch(Geraeteart::namenListe(u", "));
    }
    case AngabeArt::series:
        return waehle(a.serie, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::airNitrogen:
        return waehle(a.luftStickstoff, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::welded:
        return waehle(a.geschweisst, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::material:
        return waehle(a.werkstoff, {L("steel"), L("aluminium"), L("other")}, u"steel, aluminium, other"_s);
    case AngabeArt::shape:
        return waehle(a.form, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::excluded:
        return waehle(a.ausgenommen, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::tempBand:
        return waehle(a.temperaturBand, {L("100"), L("300"), L("outside")}, u"100, 300, outside"_s);
    case AngabeArt::tempMin:
    case AngabeArt::tempMax: {
        QString zahl = t.toString();
        zahl.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double grad = zahl.toDouble(&ok);
        if (!ok || !std::isfinite(grad) || grad < -273.15 || grad > 10000)
            return Meldung(Meldung::Code::keineTemperatur, {name, textImFehler(text)});
        (art == AngabeArt::tempMin ? a.tMin : a.tMax) = grad;
        return Meldung();
    }
    case AngabeArt::protectedCategory:
        a.kategorieGeschuetzt = Ausruestung::kategorieAusText(t);
        return a.kategorieGeschuetzt ? Meldung() : falsch(u"1, 2, 3, 4"_s);
    case AngabeArt::assembly:
        a.baugruppe = t.toString();
        return Meldung();
    case AngabeArt::protects:
        a.schuetzt.clear();
        for (const QStringView id : t.split(u';', Qt::SkipEmptyParts))
            if (!id.trimmed().isEmpty())
                a.schuetzt.append(id.trimmed().toString());
        return Meldung();
    case AngabeArt::state:
        return waehle(a.zustand, {L("gas"), L("liquid")}, u"gas, liquid"_s);
    case AngabeArt::group:
        return waehle(a.gruppe, {L("1"), L("2")}, u"1, 2"_s);
    case AngabeArt::betrSichVGroup:
        return waehle(a.betrSichVGruppe, {L("1"), L("2")}, u"1, 2"_s);
    case AngabeArt::gasHazard:
        return waehle(a.gasGefahr, {L("0"), L("1"), L("2"), L("3")}, u"0, 1, 2, 3"_s);
    case AngabeArt::liquidHazard:
        return waehle(a.fluessigGefahr, {L("0"), L("1"), L("2")}, u"0, 1, 2"_s);
    case AngabeArt::unstable:
        return waehle(a.instabil, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::above350:
        return waehle(a.ueber350, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::ps:
    case AngabeArt::volume:
    case AngabeArt::dn: {
        double unbenutzt = 0;
        const QString zahl = t.toString();
        const Meldung fehler = pruefeZahl(name, zahl, &unbenutzt);
        if (!fehler.isEmpty())
            return fehler;
        (art == AngabeArt::ps ? a.psText : art == AngabeArt::volume ? a.volumenText : a.dnText) = zahl;
        return Meldung();
    }
    case AngabeArt::pb: {
        // Checked against PS when the item is classified; here only that it is a number above 0.
        const QString zahl = t.toString();
        if (SizingFlow::pbUngueltig(zahl, std::numeric_limits<double>::max()))
            return Meldung(Meldung::Code::keinBetriebsdruck, {name, textImFehler(text)});
        a.pbText = zahl;
        return Meldung();
    }
    case AngabeArt::fluid:
        a.fluid = t.toString();
        return Meldung();
    case AngabeArt::ts: {
        QString zahl = t.toString();
        zahl.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double grad = zahl.toDouble(&ok);
        if (!ok || !std::isfinite(grad) || grad < -273.15 || grad > 10000)
            return Meldung(Meldung::Code::keineTemperatur, {name, textImFehler(text)});
        a.ts = grad;
        return Meldung();
    }
    case AngabeArt::special: {
        const QString klein = t.toString().toLower();
        if (!istBesondersNummer(klein))
            return falsch(u"none, 7.1 … 7.30"_s);
        a.besonders = klein == u"0"_s ? u"none"_s : klein;
        return Meldung();
    }
    case AngabeArt::sub: {
        const QString klein = t.toString().toLower();
        if (!istUnterpunkt(klein))
            return falsch(u"a letter a, b, …"_s);
        a.unterpunkt = klein.left(1);
        return Meldung();
    }
    case AngabeArt::hazardousMedium:
        return waehle(a.gefaehrlichesMedium, {L("no"), L("yes")}, u"yes, no"_s);
    case AngabeArt::commissioned:
        return monatSetzen(a.plan.inBetrieb, name, text);
    case AngabeArt::outOfService: {
        // A register kept in German may say ja/nein.
        const auto s = auswahl(t, {L("no"), L("yes"), L("nein"), L("ja")});
        if (!s)
            return falsch(u"yes, no"_s);
        a.plan.ausserBetrieb = *s % 2 == 1;
        return Meldung();
    }
    case AngabeArt::heated: {
        // A register kept in German may say ja/nein.
        const auto s = auswahl(t, {L("no"), L("yes"), L("nein"), L("ja")});
        if (!s)
            return falsch(u"yes, no"_s);
        a.plan.beheizt = *s % 2 == 1;
        return Meldung();
    }
    case AngabeArt::duePlant:
    case AngabeArt::dueExternal:
    case AngabeArt::dueInternal:
    case AngabeArt::dueStrength:
        return monatSetzen(a.plan.je[size_t(art) - size_t(AngabeArt::duePlant)].faellig, name, text);
    case AngabeArt::donePlant:
    case AngabeArt::doneExternal:
    case AngabeArt::doneInternal:
    case AngabeArt::doneStrength:
        return monatSetzen(a.plan.je[size_t(art) - size_t(AngabeArt::donePlant)].durchgefuehrt, name, text);
    case AngabeArt::intervalPlant:
    case AngabeArt::intervalExternal:
    case AngabeArt::intervalInternal:
    case AngabeArt::intervalStrength: {
        bool ok = false;
        const int monate = t.toInt(&ok);
        if (!ok || monate < 1)
            return Meldung(Meldung::Code::keineFrist, {name, text.toString()});
        a.plan.je[size_t(art) - size_t(AngabeArt::intervalPlant)].intervall = monate;
        return Meldung();
    }
    case AngabeArt::unbekannt:
        break;
    }
    return Meldung(Meldung::Code::unbekannteAngabe, {textImFehler(name)});
}
