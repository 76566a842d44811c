#include "reasoning/begruendung.h"

#include "app/number_format.h"
#include "app/pruef_codes.h"

#include <QHashFunctions>

#include <array>
#include <cmath>
#include <limits>
#include <unordered_map>

using namespace Qt::StringLiterals;

void Begruendung::schritt(Teil teil, const QString& de, const QString& en) {
    schritt(teil, BegruendungsSchritt{de, en});
}

void Begruendung::schritt(Teil teil, const BegruendungsSchritt& s) {
    Liste& l = liste(teil);
    l.schritte.append(s);
    l.kennungen.append(QString());
}

void Begruendung::einfuegen(Teil teil, qsizetype stelle, const QString& de, const QString& en) {
    Liste& l = liste(teil);
    const qsizetype i = qBound(qsizetype(0), stelle, l.schritte.size());
    l.schritte.insert(i, BegruendungsSchritt{de, en});
    l.kennungen.insert(i, QString());
}

void Begruendung::setzen(Teil teil, const QString& kennung, const BegruendungsSchritt& s) {
    Liste& l = liste(teil);
    const qsizetype i = l.kennungen.indexOf(kennung);
    if (i >= 0) {
        l.schritte[i] = s;
        return;
    }
    l.schritte.append(s);
    l.kennungen.append(kennung);
}

void Begruendung::leeren() {
    m_dgrl = {};
    m_betrSichV = {};
}

qsizetype Begruendung::anzahl(Teil teil) const {
    return liste(teil).schritte.size();
}

QList<BegruendungsSchritt> Begruendung::schritte(bool mitBetrSichV) const {
    QList<BegruendungsSchritt> alle = m_dgrl.schritte;
    if (mitBetrSichV)
        alle += m_betrSichV.schritte;
    return alle;
}

QStringList Begruendung::texte(qint64 sprache, bool mitBetrSichV) const {
    QStringList liste;
    for (const BegruendungsSchritt& s : schritte(mitBetrSichV))
        liste.append(s.in(sprache));
    return liste;
}

namespace {

BegruendungsSchritt groessenNameText(const Groesse& g) {
    // Each language with its decimal mark.
    const QString z = BegruendungText::zahl(g.wert, 0);
    const QString e = BegruendungText::zahl(g.wert, 1);
    switch (g.art) {
    case Groesse::Art::ps:
        return {u"PS = "_s + z + u" bar"_s, u"PS = "_s + e + u" bar"_s};
    case Groesse::Art::v:
        return {u"V = "_s + z + u" L"_s, u"V = "_s + e + u" L"_s};
    case Groesse::Art::dn:
        return {u"DN = "_s + z, u"DN = "_s + e};
    case Groesse::Art::psv:
        return {u"PS·V = "_s + z + u" bar·L"_s, u"PS·V = "_s + e + u" bar·L"_s};
    case Groesse::Art::psdn:
        return {u"PS·DN = "_s + z + u" bar·mm"_s, u"PS·DN = "_s + e + u" bar·mm"_s};
    case Groesse::Art::pb:
        return {u"P_B = "_s + z + u" bar"_s, u"P_B = "_s + e + u" bar"_s};
    case Groesse::Art::pbv:
        return {u"P_B·V = "_s + z + u" bar·L"_s, u"P_B·V = "_s + e + u" bar·L"_s};
    case Groesse::Art::pbdn:
        return {u"P_B·DN = "_s + z + u" bar·mm"_s, u"P_B·DN = "_s + e + u" bar·mm"_s};
    }
    return {};
}

// Texts kept per thread. Not with the MinGW runtime, which runs the destructors of a worker thread's
// thread_local objects on memory already freed, so that the thread faults on its way out and the
// process never ends (see AppInfo::laufzeitEinrichten): there each text is put together anew.
#ifdef Q_OS_WIN
constexpr bool textePerThread = false;
#else
constexpr bool textePerThread = true;
#endif

// The rules of one item name its few quantities again and again: each thread keeps the names of
// the last few it wrote.
BegruendungsSchritt groessenName(const Groesse& g) {
    if constexpr (!textePerThread)
        return groessenNameText(g);
    struct Name {
        Groesse::Art art = Groesse::Art::ps;
        double wert = std::numeric_limits<double>::quiet_NaN(); // equal to nothing
        BegruendungsSchritt text;
    };
    thread_local std::array<Name, 8> namen;
    thread_local size_t naechster = 0;
    for (const Name& n : namen)
        if (n.art == g.art && n.wert == g.wert && std::signbit(n.wert) == std::signbit(g.wert))
            return n.text;
    Name& n = namen[naechster];
    naechster = (naechster + 1) % namen.size();
    n = {g.art, g.wert, groessenNameText(g)};
    return n.text;
}

} // namespace

BegruendungsSchritt Vergleiche::bandText(const Groesse& g, const Liste& liste) {
    // The nearest boundary below (the value lies above or on it) and above (the value lies below or
    // on it); at the same boundary the strict comparison says more.
    bool hatUnten = false, untenStreng = false, hatOben = false, obenStreng = false;
    double unten = 0.0, oben = 0.0;
    auto nachUnten = [&](double grenze, bool streng) {
        if (!hatUnten || grenze > unten || (grenze == unten && streng && !untenStreng)) {
            hatUnten = true;
            unten = grenze;
            untenStreng = streng;
        }
    };
    auto nachOben = [&](double grenze, bool streng) {
        if (!hatOben || grenze < oben || (grenze == oben && streng && !obenStreng)) {
            hatOben = true;
            oben = grenze;
            obenStreng = streng;
        }
    };
    for (const Vergleich& v : liste) {
        if (v.groesse.art != g.art)
            continue;
        switch (v.op) {
        case Op::le: // value <= g, or value > g
            v.ergebnis ? nachOben(v.grenze, false) : nachUnten(v.grenze, true);
            break;
        case Op::lt:
            v.ergebnis ? nachOben(v.grenze, true) : nachUnten(v.grenze, false);
            break;
        case Op::gt:
            v.ergebnis ? nachUnten(v.grenze, true) : nachOben(v.grenze, false);
            break;
        case Op::ge:
            v.ergebnis ? nachUnten(v.grenze, false) : nachOben(v.grenze, true);
            break;
        }
    }
    BegruendungsSchritt s = groessenName(g);
    if (!hatUnten && !hatOben)
        return s;
    // The band's words depend on its boundaries only, which are the few of the tables: each thread
    // (a register's worker) keeps those it has put into words.
    struct Band {
        bool hatUnten, untenStreng, hatOben, obenStreng;
        double unten, oben;
        bool operator==(const Band&) const = default;
    };
    struct Hash {
        size_t operator()(const Band& b) const {
            return qHashMulti(0, b.hatUnten, b.untenStreng, b.hatOben, b.obenStreng, b.unten, b.oben);
        }
    };
    const auto worteDesBands = [&] {
        QStringList de, en;
        if (hatUnten) {
            de.append((untenStreng ? u"über "_s : u"mindestens "_s) + BegruendungText::zahl(unten, 0));
            en.append((untenStreng ? u"above "_s : u"at least "_s) + BegruendungText::zahl(unten, 1));
        }
        if (hatOben) {
            de.append((obenStreng ? u"unter "_s : u"höchstens "_s) + BegruendungText::zahl(oben, 0));
            en.append((obenStreng ? u"below "_s : u"at most "_s) + BegruendungText::zahl(oben, 1));
        }
        return BegruendungsSchritt{u": "_s + de.join(u" und "_s), u": "_s + en.join(u" and "_s)};
    };
    if constexpr (!textePerThread) {
        const BegruendungsSchritt w = worteDesBands();
        s.de += w.de;
        s.en += w.en;
        return s;
    }
    thread_local std::unordered_map<Band, BegruendungsSchritt, Hash> worte;
    const Band band{hatUnten, untenStreng, hatOben, obenStreng, hatUnten ? unten : 0.0, hatOben ? oben : 0.0};
    auto it = worte.find(band);
    if (it == worte.end()) {
        if (worte.size() >= 1024)
            worte.clear();
        it = worte.emplace(band, worteDesBands()).first;
    }
    s.de += it->second.de;
    s.en += it->second.en;
    return s;
}

BegruendungsSchritt Vergleiche::band(std::span<const Groesse> groessen) const {
    QStringList de, en;
    for (const Groesse& g : groessen) {
        const BegruendungsSchritt s = bandText(g, m_liste);
        de.append(s.de);
        en.append(s.en);
    }
    return {de.join(u"; "_s), en.join(u"; "_s)};
}

BegruendungsSchritt Vergleiche::erfuellt() const {
    Liste gehalten;
    QVarLengthArray<Groesse, 8> reihenfolge;
    for (const Vergleich& v : m_liste) {
        if (!v.ergebnis)
            continue;
        gehalten.append(v);
        bool bekannt = false;
        for (const Groesse& g : std::as_const(reihenfolge))
            bekannt = bekannt || g.art == v.groesse.art;
        if (!bekannt)
            reihenfolge.append(v.groesse);
    }
    QStringList de, en;
    for (const Groesse& g : std::as_const(reihenfolge)) {
        const BegruendungsSchritt s = bandText(g, gehalten);
        de.append(s.de);
        en.append(s.en);
    }
    return {de.join(u"; "_s), en.join(u"; "_s)};
}

namespace BegruendungText {

QString zahl(double wert) {
    // Products and quotients at most to four decimals, so that binary noise (3.3 · 81.85 =
    // 270.10499999999996) does not show; the rules compare the exact value all the same.
    const double gerundet = std::abs(wert) < 1e15 ? std::round(wert * 10000.0) / 10000.0 : wert;
    QString text = formatShortest(gerundet);
    if (text.endsWith(u".0"_s))
        text.chop(2);
    return text;
}

QString zahl(double wert, int sprache) {
    QString text = zahl(wert);
    if (sprache == 0)
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

QString roemisch(qint64 k) {
    switch (k) {
    case 1:
        return u"I"_s;
    case 2:
        return u"II"_s;
    case 3:
        return u"III"_s;
    case 4:
        return u"IV"_s;
    default:
        return QString::number(k);
    }
}

BegruendungsSchritt kategorie(qint64 k) {
    if (k == -1)
        return {u"außerhalb des Anwendungsbereichs"_s, u"outside the scope"_s};
    if (k == 0)
        return {u"Art. 4 Abs. 3"_s, u"Article 4(3)"_s};
    return {u"Kategorie "_s + roemisch(k), u"category "_s + roemisch(k)};
}

BegruendungsSchritt pruefer(qint64 p) {
    switch (p) {
    case PrueferCode::befaehigtePerson:
        return {u"befähigte Person"_s, u"specially qualified person"_s};
    case PrueferCode::zues:
        return {u"ZÜS"_s, u"ZUES"_s};
    default:
        return {u"keine"_s, u"none"_s};
    }
}

BegruendungsSchritt prueferPaar(qint64 anlage, qint64 druckgeraet) {
    const BegruendungsSchritt a = pruefer(anlage);
    const BegruendungsSchritt d = pruefer(druckgeraet);
    return {u"Prüfung der Druckanlage: "_s + a.de + u"; Prüfungen des Druckgeräts: "_s + d.de,
            u"plant examination: "_s + a.en + u"; examinations of the pressure equipment: "_s + d.en};
}

BegruendungsSchritt frist(qint64 f) {
    switch (f) {
    case FristCode::keine:
        return {u"keine"_s, u"none"_s};
    case FristCode::nurBeiAnlass:
        return {u"nur aus dem Anlass der Bemerkung"_s, u"only on the occasion of the remark"_s};
    case FristCode::bp24Monate:
        return {u"24 Monate durch eine befähigte Person"_s, u"24 months by a specially qualified person"_s};
    case FristCode::zues24Monate:
        return {u"24 Monate durch die ZÜS"_s, u"24 months by the ZUES"_s};
    default:
        return {QString::number(f) + u" Monate"_s, QString::number(f) + u" months"_s};
    }
}

BegruendungsSchritt betrSichVTabelle(qint64 tabelle) {
    BegruendungsSchritt was;
    switch (tabelle) {
    case 2:
        was = {u"beheizte überhitzungsgefährdete Druckgeräte für Dampf oder Heißwasser über 110 °C"_s,
               u"heated pressure equipment at risk of overheating for steam or hot water above 110 °C"_s};
        break;
    case 3:
        was = {u"Druckbehälter für Gase, Dämpfe und überhitzte Flüssigkeiten der Fluidgruppe 1"_s,
               u"pressure vessels for gases, vapours and superheated liquids of fluid group 1"_s};
        break;
    case 4:
        was = {u"Druckbehälter für Gase, Dämpfe und überhitzte Flüssigkeiten der Fluidgruppe 2"_s,
               u"pressure vessels for gases, vapours and superheated liquids of fluid group 2"_s};
        break;
    case 5:
        was = {u"Druckbehälter für nicht überhitzte Flüssigkeiten der Fluidgruppe 1"_s,
               u"pressure vessels for liquids that are not superheated, fluid group 1"_s};
        break;
    case 6:
        was = {u"Druckbehälter für nicht überhitzte Flüssigkeiten der Fluidgruppe 2"_s,
               u"pressure vessels for liquids that are not superheated, fluid group 2"_s};
        break;
    case 7:
        was = {u"einfache Druckbehälter nach Nr. 2.2 Satz 1 Buchstabe d"_s,
               u"simple pressure vessels by No. 2.2 sentence 1 (d)"_s};
        break;
    case 8:
    case 9:
        was = {u"Rohrleitungen für Gase, Dämpfe und überhitzte Flüssigkeiten"_s,
               u"piping for gases, vapours and superheated liquids"_s};
        break;
    case 10:
    case 11:
        was = {u"Rohrleitungen für nicht überhitzte Flüssigkeiten"_s,
               u"piping for liquids that are not superheated"_s};
        break;
    default:
        break;
    }
    const QString n = QString::number(tabelle);
    BegruendungsSchritt s{u"BetrSichV Anhang 2 Abschnitt 4 Nr. 6 Tabelle "_s + n,
                          u"BetrSichV Annex 2 Section 4 No. 6 Table "_s + n};
    if (!was.istLeer()) {
        s.de += u" ("_s + was.de + u")"_s;
        s.en += u" ("_s + was.en + u")"_s;
    }
    return s;
}

BegruendungsSchritt tabellenZeile(qint64 tabelle, int zeile) {
    const QString t = QString::number(tabelle);
    if (zeile == 0)
        return {u"Satz unter Tabelle "_s + t, u"sentence below Table "_s + t};
    const QString z = QString::number(zeile);
    return {u"Tabelle "_s + t + u" Zeile "_s + z, u"Table "_s + t + u" row "_s + z};
}

BegruendungsSchritt fristen(qint64 wap, qint64 waep, qint64 wip, qint64 wfp) {
    const BegruendungsSchritt a = frist(wap), ae = frist(waep), i = frist(wip), f = frist(wfp);
    return {u"Prüfung der Druckanlage: "_s + a.de + u", äußere Prüfung: "_s + ae.de +
                u", innere Prüfung: "_s + i.de + u", Festigkeitsprüfung: "_s + f.de,
            u"plant examination: "_s + a.en + u", external examination: "_s + ae.en +
                u", internal examination: "_s + i.en + u", strength test: "_s + f.en};
}

BegruendungsSchritt diagramm(const BegruendungsSchritt& warum, qint64 nr) {
    const QString n = QString::number(nr);
    return folgt(warum, {u"Diagramm "_s + n + u" (DGRL Anhang II Tabelle "_s + n + u")"_s,
                         u"chart "_s + n + u" (PED Annex II Table "_s + n + u")"_s});
}

namespace {

BegruendungsSchritt fristenHerkunftText(qint64 pD, int zeile, qint64 wap, qint64 waep, qint64 wip,
                                        qint64 wfp) {
    BegruendungsSchritt herkunft;
    if (pD == PrueferCode::befaehigtePerson) {
        herkunft = {u"Fristen: höchstens zehn Jahre für die Prüfung der Druckanlage (Nr. 5.3) und die "
                    u"Prüfungen durch eine befähigte Person (Nr. 5.9)"_s,
                    u"Intervals: at most ten years for the plant examination (No. 5.3) and the "
                    u"examinations by a specially qualified person (No. 5.9)"_s};
    } else if (pD == PrueferCode::zues) {
        BegruendungsSchritt was;
        if (zeile == 1)
            was = {u"Dampfkessel"_s, u"steam boilers"_s};
        else if (zeile == 2)
            was = {u"Druckbehälter"_s, u"pressure vessels"_s};
        else if (zeile == 3)
            was = {u"einfache Druckbehälter"_s, u"simple pressure vessels"_s};
        else
            was = {u"Rohrleitungen"_s, u"piping"_s};
        const QString z = QString::number(zeile);
        herkunft = {u"Fristen: Prüfung der Druckanlage höchstens zehn Jahre (Nr. 5.3); Höchstfristen der "
                    u"ZÜS nach Nr. 5.8 Tabelle 1 Zeile "_s +
                        z + u" ("_s + was.de + u")"_s,
                    u"Intervals: plant examination at most ten years (No. 5.3); maximum intervals of the "
                    u"ZUES by No. 5.8 Table 1 row "_s +
                        z + u" ("_s + was.en + u")"_s};
    } else {
        return {u"Fristen: keine, da niemand prüft"_s, u"Intervals: none, as nobody examines"_s};
    }
    return folgt(herkunft, fristen(wap, waep, wip, wfp));
}

} // namespace

BegruendungsSchritt fristenHerkunft(qint64 pD, int zeile, qint64 wap, qint64 waep, qint64 wip, qint64 wfp) {
    // A register's lines share a few dozen of these steps: each thread (a register's worker) keeps
    // the texts it has put together.
    using Schluessel = std::array<qint64, 6>;
    struct Hash {
        size_t operator()(const Schluessel& k) const { return qHashRange(k.begin(), k.end()); }
    };
    if constexpr (!textePerThread)
        return fristenHerkunftText(pD, zeile, wap, waep, wip, wfp);
    thread_local std::unordered_map<Schluessel, BegruendungsSchritt, Hash> gemacht;
    const Schluessel k{pD, zeile, wap, waep, wip, wfp};
    if (const auto it = gemacht.find(k); it != gemacht.end())
        return it->second;
    if (gemacht.size() >= 256)
        gemacht.clear();
    return gemacht.emplace(k, fristenHerkunftText(pD, zeile, wap, waep, wip, wfp)).first->second;
}

BegruendungsSchritt folgt(const BegruendungsSchritt& a, const BegruendungsSchritt& b) {
    return {a.de + u" → "_s + b.de, a.en + u" → "_s + b.en};
}

} // namespace BegruendungText
