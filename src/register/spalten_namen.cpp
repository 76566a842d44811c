#include "register/spalten_namen.h"

#include <QHash>

#include <algorithm>
#include <cstdlib>

#include "classify/anfrage.h"
#include "planner/pruefplan.h"
#include "register/pruefung_erfassen.h"

using namespace Qt::StringLiterals;

namespace SpaltenNamen {

const QList<Deutsch>& deutscheNamen() {
    // One German header per column, as an operator's register names it; the examinations by the
    // short names of the register window's columns ("Anlage", "äußere", "innere", "Festigkeit").
    static const QList<Deutsch> namen = [] {
        QList<Deutsch> n = {
            {u"id"_s, u"Kennung"_s},
            {u"lang"_s, u"Sprache"_s},
            {u"no-betrsichv"_s, u"ohne BetrSichV"_s},
            {u"kind"_s, u"Art"_s},
            {u"state"_s, u"Zustand"_s},
            {u"group"_s, u"Fluidgruppe"_s},
            {u"betrsichv-group"_s, u"Fluidgruppe BetrSichV"_s},
            {u"gas-hazard"_s, u"Gefahr Gas"_s},
            {u"liquid-hazard"_s, u"Gefahr Flüssigkeit"_s},
            {u"unstable"_s, u"instabil"_s},
            {u"above-350"_s, u"über 350 °C"_s},
            // The scope of Directive 2014/29/EU of a simple pressure vessel.
            {u"series"_s, u"Serienfertigung"_s},
            {u"air-nitrogen"_s, u"Luft oder Stickstoff"_s},
            {u"welded"_s, u"geschweißt"_s},
            {u"material"_s, u"Werkstoff"_s},
            {u"shape"_s, u"Behälterform"_s},
            {u"excluded"_s, u"ausgenommen"_s},
            {u"temp-min"_s, u"niedrigste Betriebstemperatur"_s},
            {u"temp-max"_s, u"höchste Betriebstemperatur"_s},
            {u"temp-band"_s, u"Betriebstemperaturbereich"_s},
            {u"ps"_s, u"Druck"_s},
            {u"pb"_s, u"Betriebsdruck"_s},
            {u"volume"_s, u"Volumen"_s},
            {u"dn"_s, u"Nennweite"_s},
            // "fluid" is German as well.
            {u"ts"_s, u"Temperatur"_s},
            {u"special"_s, u"besonderes Druckgerät"_s},
            {u"sub"_s, u"Unterpunkt"_s},
            {u"hazardous-medium"_s, u"gefährlicher Wärmeträger"_s},
            {u"protected-category"_s, u"Kategorie des geschützten Geräts"_s},
            {u"assembly"_s, u"Baugruppe"_s},
            {u"protects"_s, u"schützt"_s},
            {u"commissioned"_s, u"Inbetriebnahme"_s},
            {u"out-of-service"_s, u"außer Betrieb"_s},
            {u"heated"_s, u"beheizt"_s},
            {u"plant"_s, u"Anlage"_s},
        };
        const QList<std::pair<Pruefplan::Pruefung, QString>> pruefungen = {
            {Pruefplan::Pruefung::anlage, u"Anlage"_s},
            {Pruefplan::Pruefung::aeussere, u"äußere"_s},
            {Pruefplan::Pruefung::innere, u"innere"_s},
            {Pruefplan::Pruefung::festigkeit, u"Festigkeit"_s}};
        for (const auto& [p, kurz] : pruefungen) {
            const QString endung = Pruefplan::optionsEndung(p);
            n.append({u"due-"_s + endung, u"fällig "_s + kurz});
            n.append({u"done-"_s + endung, u"durchgeführt "_s + kurz});
            n.append({u"interval-"_s + endung, u"Frist "_s + kurz});
            n.append({PruefungErfassen::bescheinigungSpalte(p), u"Bescheinigung "_s + kurz});
            n.append({PruefungErfassen::prueferSpalte(p), u"Prüfer "_s + kurz});
        }
        return n;
    }();
    return namen;
}

namespace {

// Lower case with the umlauts and ß spelled out, as a German header is written either way.
QString ohneUmlaute(QStringView text) {
    QString t = text.toString().toLower();
    t.replace(u"ä"_s, u"ae"_s).replace(u"ö"_s, u"oe"_s).replace(u"ü"_s, u"ue"_s).replace(u"ß"_s, u"ss"_s);
    return t;
}

// A German header as it is looked up: trimmed, lower case, umlauts spelled out, and blanks,
// underscores and dashes between its words as one blank ("Fällig_Anlage", "faellig  anlage").
QString deutscheForm(QStringView text) {
    const QString t = ohneUmlaute(text.trimmed());
    QString form;
    bool trenner = false;
    for (const QChar c : t) {
        if (c == u' ' || c == u'_' || c == u'-' || c == u'\t') {
            trenner = !form.isEmpty();
            continue;
        }
        if (trenner)
            form += u' ';
        trenner = false;
        form += c;
    }
    return form;
}

// A name as it is compared for a resemblance: letters and digits only, without a trailing unit
// in brackets.
QString vergleichsForm(QStringView text) {
    QString t = ohneUmlaute(text.trimmed());
    for (const QChar klammer : {QChar(u'['), QChar(u'(')}) {
        const qsizetype i = t.indexOf(klammer);
        if (i > 0)
            t.truncate(i);
    }
    QString form;
    for (const QChar c : std::as_const(t))
        if (c.isLetterOrNumber())
            form += c;
    return form;
}

// The edit distance of a and b, or hoechstens + 1 once it is larger.
int abstand(QStringView a, QStringView b, int hoechstens) {
    if (std::abs(int(a.size()) - int(b.size())) > hoechstens)
        return hoechstens + 1;
    QList<int> vorige(b.size() + 1);
    QList<int> zeile(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        vorige[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        zeile[0] = int(i);
        int kleinste = zeile[0];
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int ersetzen = vorige[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            zeile[j] = std::min({vorige[j] + 1, zeile[j - 1] + 1, ersetzen});
            kleinste = std::min(kleinste, zeile[j]);
        }
        if (kleinste > hoechstens)
            return hoechstens + 1;
        std::swap(vorige, zeile);
    }
    return vorige[b.size()];
}

// How far a header may be from a name of this compared length and still resemble it.
int erlaubterAbstand(qsizetype laenge) {
    return laenge >= 6 ? 2 : laenge >= 4 ? 1 : 0;
}

// The English names: "id", the options and the free-text columns of an examination.
const QStringList& englischeNamen() {
    static const QStringList namen = [] {
        QStringList n = {u"id"_s};
        for (const AnfrageOption& o : anfrageOptionen())
            n.append(o.name);
        for (const Pruefplan::Pruefung p : Pruefplan::allePruefungen) {
            n.append(PruefungErfassen::bescheinigungSpalte(p));
            n.append(PruefungErfassen::prueferSpalte(p));
        }
        return n;
    }();
    return namen;
}

const QHash<QString, QString>& deutscheSpalten() {
    static const QHash<QString, QString> spalten = [] {
        QHash<QString, QString> h;
        for (const Deutsch& d : deutscheNamen())
            h.insert(deutscheForm(d.deutsch), d.spalte);
        return h;
    }();
    return spalten;
}

} // namespace

bool bekannt(const QString& schluessel) {
    return angabeArt(schluessel) != AngabeArt::unbekannt || PruefungErfassen::istVermerkSpalte(schluessel);
}

QString schluessel(QStringView kopfZelle) {
    QString name = kopfZelle.trimmed().toString().toLower();
    qsizetype striche = 0;
    while (striche < name.size() && name.at(striche) == QLatin1Char('-'))
        ++striche;
    name.remove(0, striche);
    if (bekannt(name))
        return name;
    const auto deutsch = deutscheSpalten().constFind(deutscheForm(kopfZelle));
    return deutsch != deutscheSpalten().cend() ? *deutsch : name;
}

Aehnlich aehnlich(QStringView kopfZelle, bool deutsch) {
    // A long text is nobody's column name mistyped; it is not compared at all.
    if (kopfZelle.size() > 64)
        return {};
    const QString form = vergleichsForm(kopfZelle);
    if (form.isEmpty())
        return {};
    Aehnlich bestes;
    int besterAbstand = 3;
    const auto vergleichen = [&](const QString& name, const QString& spalte) {
        const QString andere = vergleichsForm(name);
        // The shorter of the two decides: "Lage" is no "Anlage" with two letters lost.
        const int erlaubt = erlaubterAbstand(qMin(andere.size(), form.size()));
        const int a = abstand(form, andere, erlaubt);
        // The English name first: on a tie it is the one named.
        if (a <= erlaubt && a < besterAbstand) {
            besterAbstand = a;
            bestes = {name, spalte};
        }
    };
    for (const QString& n : englischeNamen())
        if (!PruefungErfassen::istVermerkSpalte(n))
            vergleichen(n, n);
    if (deutsch)
        for (const Deutsch& d : deutscheNamen())
            if (!PruefungErfassen::istVermerkSpalte(d.spalte))
                vergleichen(d.deutsch, d.spalte);
    return bestes;
}

} // namespace SpaltenNamen
