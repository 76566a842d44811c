#include "cli/volumen_aufruf.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

#include "app/sprach_text.h"
#include "classify/anfrage.h"
#include "cli/optionen_leser.h"

using namespace Qt::StringLiterals;

namespace VolumenAufruf {

namespace {

// A dimension in mm: a decimal point or comma, nothing else. Returns the error naming the option.
QString leseMass(const QString& name, const QString& text, double& wert) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    wert = t.toDouble(&ok);
    if (!ok || !std::isfinite(wert))
        return u"--%1: '%2' is not a number of millimetres"_s.arg(name, textImFehler(text));
    if (wert <= 0)
        return u"--%1: '%2' must be above 0 mm"_s.arg(name, textImFehler(text));
    return QString();
}

QString zahl(double x, int stellen) {
    return QLocale::c().toString(x, 'f', stellen);
}

} // namespace

QString hilfe() {
    return u"Usage:\n"
           u"  kesvano-cli volume --diameter MM --length MM --heads TYPE[,TYPE] [--format text|json] [--lang "
           u"de|en]\n"
           u"  kesvano-cli volume --diameter MM --heads sphere\n\n"
           u"The internal volume of a vessel from its dimensions, each head computed exactly from its\n"
           u"geometry. V includes the internal volume up to the first connection, less permanent internals;\n"
           u"nozzles are yours to add.\n"
           u"  --diameter MM            inner diameter D\n"
           u"  --length MM              cylindrical length L, tangent line to tangent line (straight "
           u"flanges\n"
           u"                           of the heads included)\n"
           u"  --heads TYPE[,TYPE]      the two ends; one TYPE for both. TYPE is one of\n"
           u"                           flat, hemispherical, ellipsoidal (2:1),\n"
           u"                           kloepper (DIN 28011: crown radius D, knuckle radius 0.1 D),\n"
           u"                           korbbogen (DIN 28013: crown radius 0.8 D, knuckle radius 0.154 D),\n"
           u"                           cone:ANGLE[:OUTLET_MM] (half angle in degrees, outlet diameter;\n"
           u"                           without an outlet the cone runs to a point);\n"
           u"                           sphere alone for a spherical vessel of diameter D (no --length)\n"
           u"  --format text|json       json: one object with \"volume\" (litres, rounded up to two\n"
           u"                           decimals as the sizing field takes it), \"volumeExact\" and the "
           u"parts\n"
           u"  --lang de|en             language of the text output (default en)\n"
           u"The radii of the DIN heads are taken from the inner diameter.\n"_s;
}

Aufruf lies(const QStringList& argumente) {
    Aufruf a;
    bool hatDurchmesser = false;
    bool hatLaenge = false;
    bool hatBoeden = false;
    const auto fehler = [&](const QString& text) {
        a.fehler = text;
        return a;
    };
    OptionenLeser leser(argumente);
    while (leser.weiter()) {
        if (!leser.istOption())
            return fehler(u"unexpected argument '%1' (see volume --help)"_s.arg(textImFehler(leser.text())));
        const QString& name = leser.name();
        if (name == u"help"_s) {
            a.hilfe = true;
            return a;
        }
        if (name != u"diameter"_s && name != u"length"_s && name != u"heads"_s && name != u"format"_s &&
            name != u"lang"_s)
            return fehler(u"unknown option --%1 for volume (see volume --help)"_s.arg(textImFehler(name)));
        const std::optional<QString> gegeben = leser.wert();
        if (!gegeben)
            return fehler(leser.fehler());
        const QString& wert = *gegeben;
        if (name == u"format"_s) {
            if (wert != u"text"_s && wert != u"json"_s)
                return fehler(u"--format: '%1' is not one of text, json"_s.arg(textImFehler(wert)));
            a.format = wert;
        } else if (name == u"lang"_s) {
            if (wert != u"de"_s && wert != u"en"_s)
                return fehler(u"--lang: '%1' is not one of de, en"_s.arg(textImFehler(wert)));
            a.sprache = wert == u"de"_s ? 0 : 1;
        } else if (name == u"diameter"_s) {
            const QString p = leseMass(name, wert, a.geometrie.durchmesserMm);
            if (!p.isEmpty())
                return fehler(p);
            hatDurchmesser = true;
        } else if (name == u"length"_s) {
            const QString p = leseMass(name, wert, a.geometrie.laengeMm);
            if (!p.isEmpty())
                return fehler(p);
            hatLaenge = true;
        } else {
            hatBoeden = true;
            const QStringList typen = wert.split(QLatin1Char(','));
            if (typen.size() > 2)
                return fehler(u"--heads: at most two types, one for each end"_s);
            if (typen.size() == 1 && typen.first().trimmed().compare(u"sphere"_s, Qt::CaseInsensitive) == 0) {
                a.geometrie.kugel = true;
                continue;
            }
            a.geometrie.kugel = false;
            QString p = BehaelterVolumen::leseBoden(typen.first(), a.geometrie.boden1);
            if (p.isEmpty())
                p = BehaelterVolumen::leseBoden(typen.last(), a.geometrie.boden2);
            if (!p.isEmpty())
                return fehler(p);
        }
    }
    if (!hatDurchmesser)
        return fehler(u"--diameter is needed (see volume --help)"_s);
    if (!hatBoeden)
        return fehler(u"--heads is needed (see volume --help)"_s);
    if (a.geometrie.kugel && hatLaenge)
        return fehler(u"--length: a sphere has no cylindrical length"_s);
    if (!a.geometrie.kugel && !hatLaenge)
        return fehler(u"--length is needed (see volume --help)"_s);
    return a;
}

Ergebnis fuehreAus(const Aufruf& aufruf) {
    Ergebnis e;
    const BehaelterVolumen::Ergebnis v = BehaelterVolumen::berechne(aufruf.geometrie);
    if (!v.fehler.isEmpty()) {
        e.fehler = v.fehler;
        e.code = 2;
        return e;
    }
    const double feld = BehaelterVolumen::aufgerundet(v.liter);
    if (aufruf.format == u"json"_s) {
        QJsonArray teile;
        for (const BehaelterVolumen::Teil& t : v.teile)
            teile.append(QJsonObject{{u"part"_s, sprachText(aufruf.sprache, t.deutsch, t.englisch)},
                                     {u"litres"_s, t.liter}});
        const QJsonObject o{{u"volume"_s, feld}, {u"volumeExact"_s, v.liter}, {u"parts"_s, teile}};
        e.ausgabe = QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) + u"\n"_s;
        return e;
    }
    for (const BehaelterVolumen::Teil& t : v.teile)
        e.ausgabe += u"%1  %2 l\n"_s.arg(sprachText(aufruf.sprache, t.deutsch, t.englisch), -60)
                         .arg(zahl(t.liter, 3), 12);
    e.ausgabe +=
        u"%1  %2 l\n"_s
            .arg(sprachText(aufruf.sprache, u"V (auf 0,01 l aufgerundet)"_s, u"V (rounded up to 0.01 l)"_s),
                 -60)
            .arg(zahl(feld, 2), 12);
    return e;
}

} // namespace VolumenAufruf
