#include "cli/fluid_aufruf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "app/sprach_text.h"
#include "classify/anfrage.h"
#include "cli/optionen_leser.h"
#include "fluid/fluid_einstufung.h"

using namespace Qt::StringLiterals;

namespace FluidAufruf {

QString hilfe() {
    return u"Usage:\n"
           u"  kesvano-cli fluid QUERY [--ts C] [--format text|json] [--lang de|en]\n\n"
           u"Finds a fluid of the fluid list by id, CAS number, name, synonym or R-number and prints the "
           u"entry\n"
           u"with the answers derived from it: the physical state at TS, the fluid group under the Pressure\n"
           u"Equipment Directive (Article 13), the BetrSichV fluid group (Annex 2 Section 4 No. 2.3 b), "
           u"unstable\n"
           u"gas and the danger characteristics of piping, each with its reason. Several matches: the "
           u"candidates\n"
           u"are listed and the exit code is 2.\n"
           u"  --ts C                   maximum allowable temperature TS in °C (the state and the groups of\n"
           u"                           liquids with a flash point depend on it)\n"
           u"  --format text|json       json keys: id, name, cas, hStatements, flashPoint, group, "
           u"betrsichvGroup,\n"
           u"                           state (\"gas\"|\"liquid\"), unstable, reasons (null where the data "
           u"cannot\n"
           u"                           decide); for several matches: candidates\n"
           u"  --lang de|en             language of the names and reasons (default en)\n"
           u"Your own fluids: a file of the same columns as the shipped list, named fluide.csv in the "
           u"folder\n"
           u"kesvano of your data folder (on Linux ~/.local/share/kesvano/fluide.csv).\n"
           u"The classification must be checked against the supplier's safety data sheet.\n"_s;
}

Aufruf lies(const QStringList& argumente) {
    Aufruf a;
    const auto fehler = [&](const QString& text) {
        a.fehler = text;
        return a;
    };
    OptionenLeser leser(argumente);
    while (leser.weiter()) {
        if (!leser.istOption()) {
            if (!a.anfrage.isEmpty())
                return fehler(u"unexpected argument '%1' (one QUERY; quote a name with blanks)"_s.arg(
                    textImFehler(leser.text())));
            a.anfrage = leser.text();
            continue;
        }
        const QString& name = leser.name();
        if (name == u"help"_s) {
            a.hilfe = true;
            return a;
        }
        if (name != u"ts"_s && name != u"format"_s && name != u"lang"_s)
            return fehler(u"unknown option --%1 for fluid (see fluid --help)"_s.arg(textImFehler(name)));
        const std::optional<QString> gegeben = leser.wert();
        if (!gegeben)
            return fehler(leser.fehler());
        const QString& wert = *gegeben;
        if (name == u"ts"_s) {
            GeraetAnfrage g;
            const Meldung p = setzeAngabe(g, u"ts"_s, wert);
            if (!p.isEmpty() || !g.ts)
                return fehler(p.isEmpty() ? u"--ts needs a temperature"_s : p.befehlszeilenText());
            a.ts = g.ts;
        } else if (name == u"format"_s) {
            if (wert != u"text"_s && wert != u"json"_s)
                return fehler(u"--format: '%1' is not one of text, json"_s.arg(textImFehler(wert)));
            a.format = wert;
        } else {
            if (wert != u"de"_s && wert != u"en"_s)
                return fehler(u"--lang: '%1' is not one of de, en"_s.arg(textImFehler(wert)));
            a.sprache = wert == u"de"_s ? 0 : 1;
        }
    }
    if (a.anfrage.trimmed().isEmpty())
        return fehler(u"fluid needs a QUERY: an id, CAS number, name or R-number (see fluid --help)"_s);
    return a;
}

namespace {

QJsonValue optionalGruppe(const std::optional<int>& g) {
    return g ? QJsonValue(*g + 1) : QJsonValue(QJsonValue::Null);
}

} // namespace

Ergebnis fuehreAus(const Aufruf& aufruf, const FluidListe& liste) {
    Ergebnis e;
    const QList<FluidEintrag> treffer = FluidListen::suche(liste.eintraege, aufruf.anfrage);
    const int s = aufruf.sprache;
    if (treffer.isEmpty()) {
        e.fehler = u"no fluid of the list matches '%1'"_s.arg(textImFehler(aufruf.anfrage));
        e.code = 2;
        return e;
    }
    if (treffer.size() > 1) {
        e.code = 2;
        if (aufruf.format == u"json"_s) {
            QJsonArray kandidaten;
            for (const FluidEintrag& f : treffer)
                kandidaten.append(QJsonObject{{u"id"_s, f.id}, {u"name"_s, f.name(s)}, {u"cas"_s, f.cas}});
            e.ausgabe = QString::fromUtf8(QJsonDocument(QJsonObject{{u"candidates"_s, kandidaten}})
                                              .toJson(QJsonDocument::Compact)) +
                        u"\n"_s;
        } else {
            e.ausgabe =
                u"'%1' matches %2 fluids; ask again with one id:\n"_s.arg(aufruf.anfrage).arg(treffer.size());
            for (const FluidEintrag& f : treffer)
                e.ausgabe += u"  %1  %2%3\n"_s.arg(f.id, -22).arg(
                    f.name(s), f.cas.isEmpty() ? QString() : u"  CAS "_s + f.cas);
        }
        e.fehler = u"'%1' is ambiguous"_s.arg(textImFehler(aufruf.anfrage));
        return e;
    }
    const FluidEintrag& f = treffer.first();
    const FluidAbleitung d = FluidEinstufung::leite(f, aufruf.ts);
    QStringList gruende;
    for (const FluidGrund& g : d.gruende())
        gruende.append(g.in(s));
    if (aufruf.format == u"json"_s) {
        QJsonObject o{
            {u"id"_s, f.id},
            {u"name"_s, f.name(s)},
            {u"cas"_s, f.cas.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(f.cas)},
            {u"hStatements"_s, QJsonArray::fromStringList(f.hinweise())},
            {u"flashPoint"_s, f.flammpunkt ? QJsonValue(*f.flammpunkt) : QJsonValue(QJsonValue::Null)},
            {u"group"_s, optionalGruppe(d.gruppe)},
            {u"betrsichvGroup"_s, optionalGruppe(d.betrSichVGruppe)},
            {u"state"_s,
             d.zustand ? QJsonValue(*d.zustand == 0 ? u"gas"_s : u"liquid"_s) : QJsonValue(QJsonValue::Null)},
            {u"unstable"_s, d.instabil ? QJsonValue(*d.instabil) : QJsonValue(QJsonValue::Null)},
            {u"gasHazard"_s, d.gasGefahr ? QJsonValue(*d.gasGefahr) : QJsonValue(QJsonValue::Null)},
            {u"liquidHazard"_s,
             d.fluessigGefahr ? QJsonValue(*d.fluessigGefahr) : QJsonValue(QJsonValue::Null)},
            {u"ts"_s, aufruf.ts ? QJsonValue(*aufruf.ts) : QJsonValue(QJsonValue::Null)},
            {u"source"_s, d.quelle.in(s)},
            {u"reasons"_s, QJsonArray::fromStringList(gruende)},
        };
        e.ausgabe = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) + u"\n"_s;
        return e;
    }
    const auto zeile = [&](const QString& de, const QString& en, const QString& wert) {
        e.ausgabe += u"%1  %2\n"_s.arg(sprachText(s, de, en), -24).arg(wert);
    };
    const QString offen = sprachText(s, u"offen"_s, u"open"_s);
    zeile(u"Fluid"_s, u"fluid"_s, f.name(s) + u" ("_s + f.id + u")"_s);
    if (!f.cas.isEmpty())
        zeile(u"CAS"_s, u"CAS"_s, f.cas);
    QStringList klassen;
    for (const Gefahrenklasse& k : f.klassen)
        klassen.append((k.klasse.isEmpty() ? QString() : k.klasse + u" "_s) + k.hinweis);
    zeile(u"Einstufung"_s, u"classification"_s, klassen.isEmpty() ? u"-"_s : klassen.join(u", "_s));
    zeile(u"Quelle"_s, u"source"_s, d.quelle.in(s));
    zeile(u"Flammpunkt"_s, u"flash point"_s,
          f.flammpunkt ? FluidEinstufung::temperatur(*f.flammpunkt, s)
                       : (f.ohneFlammpunkt ? (sprachText(s, u"keiner"_s, u"none"_s)) : u"-"_s));
    if (aufruf.ts)
        zeile(u"TS"_s, u"TS"_s, FluidEinstufung::temperatur(*aufruf.ts, s));
    zeile(u"Aggregatzustand"_s, u"state"_s,
          d.zustand ? (*d.zustand == 0 ? sprachText(s, u"gasförmig"_s, u"gas"_s)
                                       : sprachText(s, u"flüssig"_s, u"liquid"_s))
                    : offen);
    zeile(u"Fluidgruppe DGRL"_s, u"fluid group (PED)"_s, d.gruppe ? QString::number(*d.gruppe + 1) : offen);
    zeile(u"Fluidgruppe BetrSichV"_s, u"fluid group (BetrSichV)"_s,
          d.betrSichVGruppe ? QString::number(*d.betrSichVGruppe + 1) : offen);
    zeile(u"instabiles Gas"_s, u"unstable gas"_s,
          d.instabil ? (*d.instabil ? sprachText(s, u"ja"_s, u"yes"_s) : sprachText(s, u"nein"_s, u"no"_s))
                     : offen);
    e.ausgabe += sprachText(s, u"Begründung:\n"_s, u"Reasons:\n"_s);
    for (const QString& g : gruende)
        e.ausgabe += u"  "_s + g + u"\n"_s;
    e.ausgabe +=
        sprachText(s, u"Die Einstufung ist mit dem Sicherheitsdatenblatt des Lieferanten zu prüfen.\n"_s,
                   u"The classification must be checked against the supplier's safety data sheet.\n"_s);
    return e;
}

} // namespace FluidAufruf
