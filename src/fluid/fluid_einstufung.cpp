#include "fluid/fluid_einstufung.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QList<FluidGrund> FluidAbleitung::gruende() const {
    QList<FluidGrund> g;
    for (const FluidGrund* f : {&zustandGrund, &gruppeGrund, &betrSichVGrund, &instabilGrund, &gasGefahrGrund,
                                &fluessigGefahrGrund})
        if (!f->de.isEmpty())
            g.append(*f);
    return g;
}

namespace FluidEinstufung {

namespace {

struct HText {
    QString h;
    QString de;
    QString en;
};

const QList<HText>& hTexte() {
    static const QList<HText> t = {
        {u"H200"_s, u"Instabil, explosiv."_s, u"Unstable explosive."_s},
        {u"H201"_s, u"Explosiv, Gefahr der Massenexplosion."_s, u"Explosive; mass explosion hazard."_s},
        {u"H202"_s, u"Explosiv; große Gefahr durch Splitter, Spreng- und Wurfstücke."_s,
         u"Explosive, severe projection hazard."_s},
        {u"H203"_s, u"Explosiv; Gefahr durch Feuer, Luftdruck oder Splitter, Spreng- und Wurfstücke."_s,
         u"Explosive; fire, blast or projection hazard."_s},
        {u"H204"_s, u"Gefahr durch Feuer oder Splitter, Spreng- und Wurfstücke."_s,
         u"Fire or projection hazard."_s},
        {u"H205"_s, u"Gefahr der Massenexplosion bei Feuer."_s, u"May mass explode in fire."_s},
        {u"H220"_s, u"Extrem entzündbares Gas."_s, u"Extremely flammable gas."_s},
        {u"H221"_s, u"Entzündbares Gas."_s, u"Flammable gas."_s},
        {u"H224"_s, u"Flüssigkeit und Dampf extrem entzündbar."_s,
         u"Extremely flammable liquid and vapour."_s},
        {u"H225"_s, u"Flüssigkeit und Dampf leicht entzündbar."_s, u"Highly flammable liquid and vapour."_s},
        {u"H226"_s, u"Flüssigkeit und Dampf entzündbar."_s, u"Flammable liquid and vapour."_s},
        {u"H228"_s, u"Entzündbarer Feststoff."_s, u"Flammable solid."_s},
        {u"H230"_s, u"Kann auch in Abwesenheit von Luft explosionsartig reagieren."_s,
         u"May react explosively even in the absence of air."_s},
        {u"H231"_s,
         u"Kann auch in Abwesenheit von Luft bei erhöhtem Druck und/oder erhöhter Temperatur explosionsartig "
         u"reagieren."_s,
         u"May react explosively even in the absence of air at elevated pressure and/or temperature."_s},
        {u"H240"_s, u"Erwärmung kann Explosion verursachen."_s, u"Heating may cause an explosion."_s},
        {u"H241"_s, u"Erwärmung kann Brand oder Explosion verursachen."_s,
         u"Heating may cause a fire or explosion."_s},
        {u"H242"_s, u"Erwärmung kann Brand verursachen."_s, u"Heating may cause a fire."_s},
        {u"H250"_s, u"Entzündet sich in Berührung mit Luft von selbst."_s,
         u"Catches fire spontaneously if exposed to air."_s},
        {u"H260"_s,
         u"In Berührung mit Wasser entstehen entzündbare Gase, die sich spontan entzünden können."_s,
         u"In contact with water releases flammable gases which may ignite spontaneously."_s},
        {u"H261"_s, u"In Berührung mit Wasser entstehen entzündbare Gase."_s,
         u"In contact with water releases flammable gases."_s},
        {u"H270"_s, u"Kann Brand verursachen oder verstärken; Oxidationsmittel."_s,
         u"May cause or intensify fire; oxidiser."_s},
        {u"H271"_s, u"Kann Brand oder Explosion verursachen; starkes Oxidationsmittel."_s,
         u"May cause fire or explosion; strong oxidiser."_s},
        {u"H272"_s, u"Kann Brand verstärken; Oxidationsmittel."_s, u"May intensify fire; oxidiser."_s},
        {u"H280"_s, u"Enthält Gas unter Druck; kann bei Erwärmung explodieren."_s,
         u"Contains gas under pressure; may explode if heated."_s},
        {u"H281"_s, u"Enthält tiefkaltes Gas; kann Kälteverbrennungen oder -Verletzungen verursachen."_s,
         u"Contains refrigerated gas; may cause cryogenic burns or injury."_s},
        {u"H300"_s, u"Lebensgefahr bei Verschlucken."_s, u"Fatal if swallowed."_s},
        {u"H310"_s, u"Lebensgefahr bei Hautkontakt."_s, u"Fatal in contact with skin."_s},
        {u"H314"_s, u"Verursacht schwere Verätzungen der Haut und schwere Augenschäden."_s,
         u"Causes severe skin burns and eye damage."_s},
        {u"H330"_s, u"Lebensgefahr bei Einatmen."_s, u"Fatal if inhaled."_s},
        {u"H331"_s, u"Giftig bei Einatmen."_s, u"Toxic if inhaled."_s},
        {u"H370"_s, u"Schädigt die Organe."_s, u"Causes damage to organs."_s},
    };
    return t;
}

// Article 13(1)(a) of Directive 2014/68/EU: the hazard classes of fluid group 1 by the H-statements
// that only they carry. Flammable liquids of category 3 (H226) count only above the flash point.
struct Art13Klasse {
    QStringList h;
    QString ziffer;
    QString de;
    QString en;
};

const QList<Art13Klasse>& art13() {
    static const QList<Art13Klasse> k = {
        {{u"H200"_s, u"H201"_s, u"H202"_s, u"H203"_s, u"H204"_s, u"H205"_s},
         u"i"_s,
         u"instabile explosive Stoffe oder explosive Stoffe der Unterklassen 1.1 bis 1.5"_s,
         u"unstable explosives or explosives of Divisions 1.1 to 1.5"_s},
        {{u"H220"_s, u"H221"_s},
         u"ii"_s,
         u"entzündbare Gase der Kategorien 1 und 2"_s,
         u"flammable gases, categories 1 and 2"_s},
        {{u"H270"_s}, u"iii"_s, u"oxidierende Gase der Kategorie 1"_s, u"oxidising gases, category 1"_s},
        {{u"H224"_s, u"H225"_s},
         u"iv"_s,
         u"entzündbare Flüssigkeiten der Kategorien 1 und 2"_s,
         u"flammable liquids, categories 1 and 2"_s},
        {{u"H228"_s},
         u"vi"_s,
         u"entzündbare Feststoffe der Kategorien 1 und 2"_s,
         u"flammable solids, categories 1 and 2"_s},
        {{u"H240"_s, u"H241"_s, u"H242"_s},
         u"vii, xiii"_s,
         u"selbstzersetzliche Stoffe und Gemische oder organische Peroxide der Typen A bis F"_s,
         u"self-reactive substances and mixtures or organic peroxides, types A to F"_s},
        {{u"H250"_s},
         u"viii, ix"_s,
         u"pyrophore Flüssigkeiten oder Feststoffe der Kategorie 1"_s,
         u"pyrophoric liquids or solids, category 1"_s},
        {{u"H260"_s, u"H261"_s},
         u"x"_s,
         u"Stoffe und Gemische, die in Berührung mit Wasser entzündbare Gase entwickeln, der Kategorien 1, 2 "
         u"und 3"_s,
         u"substances and mixtures which in contact with water emit flammable gases, categories 1, 2 and 3"_s},
        {{u"H271"_s, u"H272"_s},
         u"xi, xii"_s,
         u"oxidierende Flüssigkeiten oder Feststoffe der Kategorien 1, 2 und 3"_s,
         u"oxidising liquids or solids, categories 1, 2 and 3"_s},
        {{u"H300"_s},
         u"xiv"_s,
         u"akute orale Toxizität der Kategorien 1 und 2"_s,
         u"acute oral toxicity, categories 1 and 2"_s},
        {{u"H310"_s},
         u"xv"_s,
         u"akute dermale Toxizität der Kategorien 1 und 2"_s,
         u"acute dermal toxicity, categories 1 and 2"_s},
        {{u"H330"_s, u"H331"_s},
         u"xvi"_s,
         u"akute Toxizität beim Einatmen der Kategorien 1, 2 und 3"_s,
         u"acute inhalation toxicity, categories 1, 2 and 3"_s},
        {{u"H370"_s},
         u"xvii"_s,
         u"spezifische Zielorgan-Toxizität bei einmaliger Exposition der Kategorie 1"_s,
         u"specific target organ toxicity — single exposure, category 1"_s},
    };
    return k;
}

// BetrSichV Annex 2 Section 4 Nr. 2.3 b: the labels of fluid group 1, item by item.
struct BetrSichVMerkmal {
    QStringList h;
    QString buchstabe;
    QString de;
    QString en;
};

const QList<BetrSichVMerkmal>& betrSichV() {
    static const QList<BetrSichVMerkmal> m = {
        {{u"H200"_s, u"H201"_s, u"H202"_s, u"H203"_s, u"H204"_s, u"H205"_s},
         u"aa"_s,
         u"explosive Stoffe/Gemische"_s,
         u"explosive substances/mixtures"_s},
        {{u"H220"_s, u"H221"_s}, u"bb"_s, u"entzündbare Gase"_s, u"flammable gases"_s},
        {{u"H224"_s, u"H225"_s}, u"cc"_s, u"entzündbare Flüssigkeiten"_s, u"flammable liquids"_s},
        {{u"H250"_s}, u"dd"_s, u"pyrophore Flüssigkeiten"_s, u"pyrophoric liquids"_s},
        {{u"H300"_s, u"H310"_s, u"H330"_s}, u"ee"_s, u"akut toxisch"_s, u"acutely toxic"_s},
        {{u"H271"_s, u"H272"_s}, u"ff"_s, u"oxidierende Flüssigkeiten"_s, u"oxidising liquids"_s},
        {{u"H270"_s}, u"gg"_s, u"oxidierende Gase"_s, u"oxidising gases"_s},
    };
    return m;
}

QString ersterTreffer(const QStringList& vorhanden, const QStringList& gesucht) {
    for (const QString& h : vorhanden)
        if (gesucht.contains(h))
            return h;
    return QString();
}

bool hat(const QStringList& h, std::initializer_list<const char16_t*> liste) {
    for (const char16_t* x : liste)
        if (h.contains(QString::fromUtf16(x)))
            return true;
    return false;
}

// Acute toxicity of category 1 (H300, H310, H330 with "Acute Tox. 1"); a statement without a class,
// as the H-statement mode gives it, counts as category 1.
bool akutToxischKategorie1(const FluidEintrag& f) {
    for (const Gefahrenklasse& k : f.klassen) {
        if (k.hinweis != u"H300"_s && k.hinweis != u"H310"_s && k.hinweis != u"H330"_s)
            continue;
        if (k.klasse.isEmpty() || k.klasse.endsWith(u" 1"_s))
            return true;
    }
    return false;
}

} // namespace

QString temperatur(double grad, int sprache) {
    QString t = QString::number(grad, 'f', 1);
    if (t.endsWith(u".0"_s))
        t.chop(2);
    if (sprache == 0)
        t.replace(QLatin1Char('.'), QLatin1Char(','));
    return t + u" °C"_s;
}

const QStringList& bekannteHinweise() {
    static const QStringList h = [] {
        QStringList l;
        for (const HText& t : hTexte())
            l.append(t.h);
        return l;
    }();
    return h;
}

FluidGrund hinweisText(const QString& h) {
    for (const HText& t : hTexte())
        if (t.h == h)
            return {t.de, t.en};
    return {};
}

FluidEintrag ausHinweisen(const QStringList& hinweise, std::optional<double> flammpunkt, bool ohneFlammpunkt,
                          std::optional<double> t1513) {
    FluidEintrag e;
    e.id = u"h-saetze"_s;
    e.nameDe =
        u"Fluid nach H-Sätzen ("_s + (hinweise.isEmpty() ? u"keine"_s : hinweise.join(u", "_s)) + u")"_s;
    e.nameEn =
        u"fluid by H-statements ("_s + (hinweise.isEmpty() ? u"none"_s : hinweise.join(u", "_s)) + u")"_s;
    for (const QString& h : hinweise)
        e.klassen.append({QString(), h.trimmed().toUpper(), false});
    e.flammpunkt = flammpunkt;
    e.ohneFlammpunkt = ohneFlammpunkt && !flammpunkt;
    e.t1513 = t1513;
    e.datenquelle = u"safety data sheet"_s;
    return e;
}

FluidAbleitung leite(const FluidEintrag& f, std::optional<double> ts) {
    FluidAbleitung a;
    const QStringList h = f.hinweise();
    const auto T = [](double g) { return FluidGrund{temperatur(g, 0), temperatur(g, 1)}; };

    // Where the classification comes from.
    {
        bool harmonisiert = false;
        bool selbst = false;
        for (const Gefahrenklasse& k : f.klassen)
            (k.harmonisiert ? harmonisiert : selbst) = true;
        QStringList de;
        QStringList en;
        if (f.id == u"h-saetze"_s) {
            de << u"H-Sätze aus dem Sicherheitsdatenblatt"_s;
            en << u"H-statements from the safety data sheet"_s;
        } else {
            if (!f.anhangVI.isEmpty()) {
                de << u"CLP Anhang VI, Index-Nr. "_s + f.anhangVI;
                en << u"CLP Annex VI, index number "_s + f.anhangVI;
            }
            if (selbst || f.anhangVI.isEmpty()) {
                de << u"Selbsteinstufung, wie in Sicherheitsdatenblättern der Lieferanten üblich"_s;
                en << u"self-classification as commonly given in suppliers' safety data sheets"_s;
            }
            if (f.eigeneListe) {
                de << u"eigene Fluidliste"_s;
                en << u"own fluid list"_s;
            }
        }
        Q_UNUSED(harmonisiert);
        a.quelle = {de.join(u"; "_s), en.join(u"; "_s)};
    }

    const bool gasUnterDruck = hat(h, {u"H280", u"H281"});

    // Physical state: a liquid whose vapour pressure at TS exceeds 0.5 bar above 1.013 bar counts as a gas.
    if (f.t1513 && ts && !f.t1513NurUntergrenze) {
        const FluidGrund ts_ = T(*ts), g = T(*f.t1513);
        if (*ts > *f.t1513) {
            a.zustand = 0;
            a.zustandGrund = {
                u"TS %1 über %2 (Dampfdruck 1,513 bar abs.) → gasförmig: Dampfdruck bei TS mehr als "
                u"0,5 bar über dem Atmosphärendruck"_s.arg(ts_.de, g.de),
                u"TS %1 above %2 (vapour pressure 1.513 bar abs.) → gaseous: vapour pressure at TS "
                u"more than 0.5 bar above atmospheric pressure"_s.arg(ts_.en, g.en)};
        } else {
            a.zustand = 1;
            a.zustandGrund = {
                u"TS %1 nicht über %2 (Dampfdruck 1,513 bar abs.) → flüssig"_s.arg(ts_.de, g.de),
                u"TS %1 not above %2 (vapour pressure 1.513 bar abs.) → liquid"_s.arg(ts_.en, g.en)};
        }
    } else if (f.t1513 && ts && f.t1513NurUntergrenze && *ts <= *f.t1513) {
        a.zustand = 1;
        a.zustandGrund = {
            u"TS %1 nicht über %2, unter der Temperatur mit 1,513 bar Dampfdruck → flüssig"_s.arg(
                T(*ts).de, T(*f.t1513).de),
            u"TS %1 not above %2, below the temperature of 1.513 bar vapour pressure → liquid"_s.arg(
                T(*ts).en, T(*f.t1513).en)};
    } else if (gasUnterDruck) {
        a.zustand = 0;
        const QString hh = ersterTreffer(h, {u"H280"_s, u"H281"_s});
        a.zustandGrund = {hh + u" (Gas unter Druck) → gasförmig: Gase, verflüssigte und gelöste Gase"_s,
                          hh + u" (gas under pressure) → gaseous: gases, liquefied and dissolved gases"_s};
    } else if (!ts) {
        a.zustandGrund = {u"Aggregatzustand: TS angeben (Dampfdruck bei TS)"_s,
                          u"physical state: give TS (vapour pressure at TS)"_s};
    } else {
        a.zustandGrund = {
            u"Aggregatzustand: Temperatur mit 1,513 bar Dampfdruck bei TS %1 nicht bekannt – selbst "
            u"wählen"_s.arg(T(*ts).de),
            u"physical state: the temperature of 1.513 bar vapour pressure is not known at TS %1 – "
            u"choose it yourself"_s.arg(T(*ts).en)};
    }

    // The directive's fluid group, Article 13.
    bool gruppeEntschieden = false;
    for (const Art13Klasse& k : art13()) {
        const QString treffer = ersterTreffer(h, k.h);
        if (treffer.isEmpty())
            continue;
        a.gruppe = 0;
        a.gruppeGrund = {treffer + u" → Fluidgruppe 1 (Art. 13 Abs. 1 Buchst. a Ziff. "_s + k.ziffer +
                             u" DGRL: "_s + k.de + u")"_s,
                         treffer + u" → fluid group 1 (Art. 13(1)(a)("_s + k.ziffer + u") PED: "_s + k.en +
                             u")"_s};
        gruppeEntschieden = true;
        break;
    }
    if (!gruppeEntschieden && f.flammpunkt && ts && *ts > *f.flammpunkt) {
        a.gruppe = 0;
        const bool h226 = h.contains(u"H226"_s);
        a.gruppeGrund = {
            (h226 ? u"H226, "_s : QString()) +
                u"TS %1 über dem Flammpunkt %2 → Fluidgruppe 1 (Art. 13 Abs. 1 Buchst. a%3 DGRL)"_s.arg(
                    T(*ts).de, T(*f.flammpunkt).de, h226 ? u" Ziff. v"_s : u", letzter Satz"_s),
            (h226 ? u"H226, "_s : QString()) +
                u"TS %1 above the flash point %2 → fluid group 1 (Art. 13(1)(a)%3 PED)"_s.arg(
                    T(*ts).en, T(*f.flammpunkt).en, h226 ? u"(v)"_s : u", last sentence"_s)};
        gruppeEntschieden = true;
    }
    if (!gruppeEntschieden) {
        const bool flammpunktBekannt = f.flammpunkt.has_value() || f.ohneFlammpunkt;
        // A gas has no flash point; a liquid's unknown flash point or a missing TS leaves the group open.
        if (f.flammpunkt && !ts) {
            a.gruppeGrund = {u"Fluidgruppe: TS angeben (Flammpunkt %1)"_s.arg(T(*f.flammpunkt).de),
                             u"fluid group: give TS (flash point %1)"_s.arg(T(*f.flammpunkt).en)};
        } else if (!flammpunktBekannt && !gasUnterDruck && a.zustand != 0) {
            a.gruppeGrund = {
                u"Fluidgruppe: Flammpunkt nicht bekannt – aus dem Sicherheitsdatenblatt angeben"_s,
                u"fluid group: flash point not known – give it from the safety data sheet"_s};
        } else {
            a.gruppe = 1;
            const QString fp = f.flammpunkt ? u", TS nicht über dem Flammpunkt"_s : QString();
            const QString fpEn = f.flammpunkt ? u", TS not above the flash point"_s : QString();
            a.gruppeGrund = {u"keine Gefahrenklasse des Art. 13 Abs. 1 Buchst. a"_s + fp +
                                 u" → Fluidgruppe 2 (Art. 13 Abs. 1 Buchst. b DGRL)"_s,
                             u"no hazard class of Art. 13(1)(a)"_s + fpEn +
                                 u" → fluid group 2 (Art. 13(1)(b) PED)"_s};
        }
    }

    // BetrSichV Annex 2 Section 4 Nr. 2.3 b; H226 only with a flash point of at most 55 °C and TS above it.
    bool bEntschieden = false;
    for (const BetrSichVMerkmal& m : betrSichV()) {
        const QString treffer = ersterTreffer(h, m.h);
        if (treffer.isEmpty())
            continue;
        a.betrSichVGruppe = 0;
        a.betrSichVGrund = {treffer + u" → Fluidgruppe 1 (BetrSichV Anh. 2 Abschn. 4 Nr. 2.3 Buchst. b "_s +
                                m.buchstabe + u": "_s + m.de + u")"_s,
                            treffer + u" → fluid group 1 (BetrSichV Annex 2 Section 4 No. 2.3 b "_s +
                                m.buchstabe + u": "_s + m.en + u")"_s};
        bEntschieden = true;
        break;
    }
    const bool h226 = h.contains(u"H226"_s);
    // The H226 condition, when H226 decides: true, false, or not known.
    std::optional<bool> h226Gruppe1;
    FluidGrund h226Grund;
    if (h226) {
        if (!f.flammpunkt) {
            h226Grund = {u"H226: Flammpunkt angeben (Gruppe 1 nur bei höchstens 55 °C und TS darüber)"_s,
                         u"H226: give the flash point (group 1 only at 55 °C or less and TS above it)"_s};
        } else if (*f.flammpunkt > 55) {
            h226Gruppe1 = false;
            h226Grund = {
                u"H226, Flammpunkt %1 über 55 °C → nicht Fluidgruppe 1 (BetrSichV Anh. 2 Abschn. 4 Nr. 2.3 "
                u"Buchst. b, Satz nach gg)"_s.arg(T(*f.flammpunkt).de),
                u"H226, flash point %1 above 55 °C → not fluid group 1 (BetrSichV Annex 2 Section 4 No. "
                u"2.3 b, sentence after gg)"_s.arg(T(*f.flammpunkt).en)};
        } else if (!ts) {
            h226Grund = {u"H226, Flammpunkt %1: TS angeben"_s.arg(T(*f.flammpunkt).de),
                         u"H226, flash point %1: give TS"_s.arg(T(*f.flammpunkt).en)};
        } else if (*ts > *f.flammpunkt) {
            h226Gruppe1 = true;
            h226Grund = {
                u"H226, Flammpunkt %1 höchstens 55 °C und TS %2 darüber → Fluidgruppe 1 (BetrSichV Anh. 2 "
                u"Abschn. 4 Nr. 2.3 Buchst. b cc)"_s.arg(T(*f.flammpunkt).de, T(*ts).de),
                u"H226, flash point %1 at most 55 °C and TS %2 above it → fluid group 1 (BetrSichV Annex 2 "
                u"Section 4 No. 2.3 b cc)"_s.arg(T(*f.flammpunkt).en, T(*ts).en)};
        } else {
            h226Gruppe1 = false;
            h226Grund = {
                u"H226, TS %1 nicht über dem Flammpunkt %2 → nicht Fluidgruppe 1 (BetrSichV Anh. 2 Abschn. 4 "
                u"Nr. 2.3 Buchst. b, Satz nach gg)"_s.arg(T(*ts).de, T(*f.flammpunkt).de),
                u"H226, TS %1 not above the flash point %2 → not fluid group 1 (BetrSichV Annex 2 Section "
                u"4 No. 2.3 b, sentence after gg)"_s.arg(T(*ts).en, T(*f.flammpunkt).en)};
        }
    }
    if (!bEntschieden) {
        if (h226 && h226Gruppe1 == true) {
            a.betrSichVGruppe = 0;
            a.betrSichVGrund = h226Grund;
        } else if (h226 && !h226Gruppe1) {
            a.betrSichVGrund = h226Grund;
        } else {
            a.betrSichVGruppe = 1;
            a.betrSichVGrund =
                h226 ? FluidGrund{h226Grund.de + u" → Fluidgruppe 2"_s, h226Grund.en + u" → fluid group 2"_s}
                     : FluidGrund{
                           u"keines der Merkmale aa bis gg → Fluidgruppe 2 (BetrSichV Anh. 2 Abschn. 4 Nr. "
                           u"2.3 Buchst. b)"_s,
                           u"none of the labels aa to gg → fluid group 2 (BetrSichV Annex 2 Section 4 No. "
                           u"2.3 b)"_s};
        }
    }

    // Unstable gas.
    {
        const QString treffer = ersterTreffer(h, {u"H230"_s, u"H231"_s});
        a.instabil = !treffer.isEmpty();
        a.instabilGrund = treffer.isEmpty()
                              ? FluidGrund{u"kein H230/H231 → kein instabiles Gas"_s,
                                           u"no H230/H231 → not an unstable gas"_s}
                              : FluidGrund{treffer + u" (chemisch instabiles Gas) → instabiles Gas"_s,
                                           treffer + u" (chemically unstable gas) → unstable gas"_s};
    }

    // Danger characteristics of piping (BetrSichV Annex 2 Section 4, Tables 8 to 11).
    const QString entzuendbar = ersterTreffer(h, {u"H220"_s, u"H221"_s, u"H224"_s, u"H225"_s, u"H250"_s});
    const QString toxisch = ersterTreffer(h, {u"H300"_s, u"H310"_s, u"H330"_s});
    const bool kat1 = akutToxischKategorie1(f);
    const bool h314 = h.contains(u"H314"_s);
    const bool h226Offen = h226 && h226Gruppe1 == false && f.flammpunkt && *f.flammpunkt <= 55;
    const bool h226Unbekannt = h226 && (!f.flammpunkt || (*f.flammpunkt <= 55 && !ts));
    const FluidGrund t8 = {u"Tabelle 8"_s, u"Table 8"_s};
    if (kat1) {
        a.gasGefahr = 2;
        a.gasGefahrGrund = {
            toxisch + u" akut toxisch Kategorie 1 → Rohrleitung für Gase: akut toxisch Kat. 1 "
                      u"(Tabelle 8 mit Anmerkung)"_s,
            toxisch + u" acutely toxic category 1 → piping for gases: acutely toxic cat. 1 (Table 8 "
                      u"with its note)"_s};
    } else if (!entzuendbar.isEmpty() || !toxisch.isEmpty() || h226Gruppe1 == true) {
        const QString w = !entzuendbar.isEmpty() ? entzuendbar : !toxisch.isEmpty() ? toxisch : u"H226"_s;
        a.gasGefahr = 0;
        a.gasGefahrGrund = {
            w + u" → Rohrleitung für Gase: entzündbar oder akut toxisch Kat. 2 ("_s + t8.de + u")"_s,
            w + u" → piping for gases: flammable or acutely toxic cat. 2 ("_s + t8.en + u")"_s};
    } else if (h226Unbekannt) {
        a.gasGefahrGrund = h226Grund;
    } else if (h226Offen || h314) {
        const QString w = h226Offen ? u"H226"_s : u"H314"_s;
        a.gasGefahr = 1;
        a.gasGefahrGrund = {
            w + u" → Rohrleitung für Gase: entzündbar bis zum Flammpunkt oder ätzend (Tabelle 9)"_s,
            w + u" → piping for gases: flammable up to the flash point or corrosive (Table 9)"_s};
    } else {
        a.gasGefahr = 3;
        a.gasGefahrGrund = {
            u"keines der Merkmale der Tabellen 8 und 9 → keine besonderen Gefährlichkeitsmerkmale"_s,
            u"none of the characteristics of Tables 8 and 9 → no special hazardous characteristics"_s};
    }
    if (!entzuendbar.isEmpty() || !toxisch.isEmpty() || h226Gruppe1 == true) {
        const QString w = !entzuendbar.isEmpty() ? entzuendbar : !toxisch.isEmpty() ? toxisch : u"H226"_s;
        a.fluessigGefahr = 0;
        a.fluessigGefahrGrund = {
            w + u" → Rohrleitung für Flüssigkeiten: entzündbar über dem Flammpunkt, pyrophor oder akut "
                u"toxisch "
                u"(Tabelle 10)"_s,
            w + u" → piping for liquids: flammable above the flash point, pyrophoric or acutely toxic (Table 10)"_s};
    } else if (h226Unbekannt) {
        a.fluessigGefahrGrund = h226Grund;
    } else if (h226Offen || h314) {
        const QString w = h226Offen ? u"H226"_s : u"H314"_s;
        a.fluessigGefahr = 1;
        a.fluessigGefahrGrund = {
            w + u" → Rohrleitung für Flüssigkeiten: entzündbar bis zum Flammpunkt oder ätzend (Tabelle 11)"_s,
            w + u" → piping for liquids: flammable up to the flash point or corrosive (Table 11)"_s};
    } else {
        a.fluessigGefahr = 2;
        a.fluessigGefahrGrund = {u"keines der Merkmale der Tabellen 10 und 11 → sonstige Flüssigkeit"_s,
                                 u"none of the characteristics of Tables 10 and 11 → other liquid"_s};
    }
    return a;
}

} // namespace FluidEinstufung
