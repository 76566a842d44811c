#include "register/pruefung_erfassen.h"

#include <QRegularExpression>

#include "classify/register_angaben.h"
#include "register/register_leser.h"

using namespace Qt::StringLiterals;

namespace PruefungErfassen {

Posten lesen(const RegisterDokument& d, int index, const Pruefplan::Lauf& lauf, std::optional<int> sprache) {
    Posten p;
    p.index = index;
    if (index <= 0 || index >= d.satzAnzahl() || !d.lesbar(index)) {
        p.fehler = Meldung(Meldung::Code::zeileUnlesbar);
        return p;
    }
    const QStringList kopf = d.spalten();
    QList<QStringView> kopfFelder;
    for (const QString& n : kopf)
        kopfFelder.append(n);
    RegisterLeser::Spalten spalten;
    spalten.trenner = d.trenner();
    spalten.mappe = d.format() == RegisterDokument::Format::xlsx;
    spalten.blatt = d.blatt();
    const Meldung kopfFehler = RegisterLeser::kopfLesen(kopfFelder, spalten);
    if (!kopfFehler.isEmpty()) {
        p.fehler = Meldung::inZeile(d.zeileVon(0), kopfFehler);
        return p;
    }
    const QStringList zellen = d.zellen(index);
    p.eigene = RegisterLeser::eigeneWerte(spalten, zellen);
    p.fehler = RegisterLeser::anfrageLesen(spalten, d.zeileVon(index), zellen, p.anfrage);
    if (!p.fehler.isEmpty())
        return p;
    if (sprache)
        p.anfrage.sprache = *sprache;
    p.k = klassifiziere(p.anfrage, lauf, false);
    p.fehler = p.k.fehler;
    return p;
}

QList<AbgelehnteZelle> zellenEinzelnLesen(const RegisterDokument& d, int index, GeraetAnfrage& anfrage) {
    QList<AbgelehnteZelle> abgelehnt;
    if (index <= 0 || index >= d.satzAnzahl() || !d.lesbar(index))
        return abgelehnt;
    const QStringList kopf = d.spalten();
    QList<QStringView> kopfFelder;
    for (const QString& n : kopf)
        kopfFelder.append(n);
    RegisterLeser::Spalten spalten;
    if (!RegisterLeser::kopfLesen(kopfFelder, spalten).isEmpty())
        return abgelehnt;
    const QStringList felder = d.zellen(index);
    for (qsizetype s = 0; s < felder.size() && s < spalten.namen.size(); ++s) {
        if (spalten.arten.at(s) == AngabeArt::unbekannt && istVermerkSpalte(spalten.namen.at(s)))
            continue;
        const Meldung fehler = setzeAngabe(anfrage, spalten.arten.at(s), spalten.namen.at(s), felder.at(s));
        if (!fehler.isEmpty())
            abgelehnt.append({spalten.namen.at(s), felder.at(s), fehler});
    }
    return abgelehnt;
}

QList<Pruefplan::Pruefung> erfassbar(const Posten& p) {
    QList<Pruefplan::Pruefung> arten;
    if (!p.fehler.isEmpty())
        return arten;
    for (const Pruefplan::Vorgabe& v : Pruefplan::vorgaben(p.k.st)) {
        if (v.nurBeheizt && p.anfrage.plan.beheizt == std::optional<bool>(false))
            continue; // not required for an unheated vessel
        arten.append(v.pruefung);
    }
    return arten;
}

QString bescheinigungSpalte(Pruefplan::Pruefung p) {
    return u"certificate-"_s + Pruefplan::optionsEndung(p);
}

QString prueferSpalte(Pruefplan::Pruefung p) {
    return u"examiner-"_s + Pruefplan::optionsEndung(p);
}

bool istVermerkSpalte(const QString& name) {
    for (const Pruefplan::Pruefung p : Pruefplan::allePruefungen)
        if (name == bescheinigungSpalte(p) || name == prueferSpalte(p))
            return true;
    return false;
}

std::optional<Pruefplan::Pruefung> pruefungVon(const QString& name) {
    for (const Pruefplan::Pruefung p : Pruefplan::allePruefungen)
        if (Pruefplan::optionsEndung(p) == name.trimmed().toLower())
            return p;
    return std::nullopt;
}

QString monatImStil(int monat, const QString& vorbild) {
    const QString v = vorbild.trimmed();
    const int j = Pruefplan::jahrVon(monat);
    const int m = Pruefplan::monatImJahrVon(monat);
    const auto zwei = [](int n) { return u"%1"_s.arg(n, 2, 10, QLatin1Char('0')); };
    static const QRegularExpression punkt(u"^\\d{1,2}\\.\\d{4}$"_s);
    static const QRegularExpression schraeg(u"^\\d{1,2}/\\d{4}$"_s);
    static const QRegularExpression tagPunkt(u"^\\d{1,2}\\.\\d{1,2}\\.\\d{4}$"_s);
    static const QRegularExpression isoTag(u"^\\d{4}-\\d{1,2}-\\d{1,2}$"_s);
    if (punkt.match(v).hasMatch())
        return zwei(m) + u"."_s + QString::number(j);
    if (schraeg.match(v).hasMatch())
        return zwei(m) + u"/"_s + QString::number(j);
    if (tagPunkt.match(v).hasMatch())
        return u"01."_s + zwei(m) + u"."_s + QString::number(j);
    if (isoTag.match(v).hasMatch())
        return QString::number(j) + u"-"_s + zwei(m) + u"-01"_s;
    return Pruefplan::monatIso(monat);
}

namespace {

// A month of the register to take the style from: the cell itself, else the column's first month,
// else the first month in any month column of the line's neighbours.
QString vorbildFuer(const RegisterDokument& d, int index, int spalte) {
    if (spalte >= 0) {
        const QString eigen = d.zelle(index, spalte);
        if (Pruefplan::leseMonat(eigen))
            return eigen;
        for (int i = 1; i < d.satzAnzahl(); ++i) {
            const QString z = d.zelle(i, spalte);
            if (Pruefplan::leseMonat(z))
                return z;
        }
    }
    const QStringList kopf = d.spalten();
    for (int s = 0; s < kopf.size(); ++s) {
        const QString n = RegisterDokument::spaltenSchluessel(kopf.at(s));
        if (n != u"commissioned"_s && !n.startsWith(u"due-"_s) && !n.startsWith(u"done-"_s))
            continue;
        const QString z = d.zelle(index, s);
        if (Pruefplan::leseMonat(z))
            return z;
    }
    return QString();
}

// The answer the request holds for the column, in one form for every way of writing it.
QString antwortWert(const QString& spalte, const GeraetAnfrage& a) {
    const auto zahl = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
    const auto mass = [](const QString& t) {
        QString x = t.trimmed();
        x.replace(u',', u'.');
        bool ok = false;
        const double w = x.toDouble(&ok);
        return ok ? QString::number(w, 'g', 17) : x;
    };
    switch (angabeArt(spalte)) {
    case AngabeArt::kind:
        return zahl(a.art);
    case AngabeArt::state:
        return zahl(a.zustand);
    case AngabeArt::group:
        return zahl(a.gruppe);
    case AngabeArt::betrSichVGroup:
        return zahl(a.betrSichVGruppe);
    case AngabeArt::gasHazard:
        return zahl(a.gasGefahr);
    case AngabeArt::liquidHazard:
        return zahl(a.fluessigGefahr);
    case AngabeArt::unstable:
        return zahl(a.instabil);
    case AngabeArt::above350:
        return zahl(a.ueber350);
    case AngabeArt::series:
        return zahl(a.serie);
    case AngabeArt::airNitrogen:
        return zahl(a.luftStickstoff);
    case AngabeArt::welded:
        return zahl(a.geschweisst);
    case AngabeArt::material:
        return zahl(a.werkstoff);
    case AngabeArt::shape:
        return zahl(a.form);
    case AngabeArt::excluded:
        return zahl(a.ausgenommen);
    case AngabeArt::tempBand:
        return zahl(a.temperaturBand);
    case AngabeArt::tempMin:
        return a.tMin ? QString::number(*a.tMin, 'g', 17) : QString();
    case AngabeArt::tempMax:
        return a.tMax ? QString::number(*a.tMax, 'g', 17) : QString();
    case AngabeArt::ps:
        return mass(a.psText);
    case AngabeArt::pb:
        return mass(a.pbText);
    case AngabeArt::volume:
        return mass(a.volumenText);
    case AngabeArt::dn:
        return mass(a.dnText);
    case AngabeArt::special:
        return a.besonders;
    case AngabeArt::sub:
        return a.unterpunkt;
    case AngabeArt::hazardousMedium:
        return zahl(a.gefaehrlichesMedium);
    case AngabeArt::protectedCategory:
        return zahl(a.kategorieGeschuetzt);
    case AngabeArt::noBetrSichV:
        return a.mitBetrSichV ? QString() : u"1"_s;
    case AngabeArt::fluid:
        return a.fluid.trimmed().toLower();
    case AngabeArt::ts:
        return a.ts ? QString::number(*a.ts, 'g', 17) : QString();
    default:
        return QString();
    }
}

// A cell's text as that answer, so that two ways of writing it compare equal; a text that is not
// a valid answer stays itself.
QString antwortWert(const QString& spalte, const QString& text) {
    GeraetAnfrage a;
    if (!setzeAngabe(a, angabeArt(spalte), spalte, text).isEmpty())
        return u"?"_s + text;
    return antwortWert(spalte, a);
}

bool istMonatsSpalte(const QString& name) {
    const QString n = name.trimmed().toLower();
    return n == u"commissioned"_s || n.startsWith(u"due-"_s) || n.startsWith(u"done-"_s);
}

} // namespace

Angehaengt anhaengen(RegisterDokument& d, const QString& id, const QList<std::pair<QString, QString>>& zellen,
                     const Pruefplan::Lauf& lauf, QList<RegisterDokument::Schritt>* schritte) {
    Angehaengt a;
    const QString name = id.trimmed();
    if (name.isEmpty()) {
        a.fehler = Meldung(Meldung::Code::idFehlt);
        return a;
    }
    if (d.satzAnzahl() > 0 && !d.lesbar(0)) {
        a.fehler = Meldung(Meldung::Code::kopfUnlesbar);
        return a;
    }
    if (d.letzteZeileOffen()) {
        a.fehler =
            Meldung(Meldung::Code::letzteZeileOffen, {QString::number(d.zeileVon(d.satzAnzahl() - 1))});
        return a;
    }
    if (const QList<int> schon = d.mitId(name); !schon.isEmpty()) {
        a.fehler = Meldung(Meldung::Code::idVergeben,
                           {textImFehler(name), QString::number(d.zeileVon(schon.first()))});
        return a;
    }
    // A month is written as the register writes its months: the column's own, else any.
    QString vorbild;
    const QStringList kopf = d.spalten();
    for (int i = 1; i < d.satzAnzahl() && vorbild.isEmpty(); ++i) {
        for (int s = 0; s < kopf.size() && vorbild.isEmpty(); ++s)
            if (istMonatsSpalte(kopf.at(s)) && Pruefplan::leseMonat(d.zelle(i, s)))
                vorbild = d.zelle(i, s);
    }
    QList<RegisterDokument::Schritt> eigene;
    QList<std::pair<int, QString>> werte{{d.spalteAnhaengen(u"id"_s, &eigene), name}};
    for (const auto& [spalte, text] : zellen) {
        const bool neu = d.spalte(spalte) < 0;
        const int s = d.spalteAnhaengen(spalte, &eigene);
        QString wert = text;
        if (const auto monat = Pruefplan::leseMonat(text); monat && istMonatsSpalte(spalte)) {
            QString eigenes;
            for (int i = 1; !neu && i < d.satzAnzahl() && eigenes.isEmpty(); ++i)
                if (Pruefplan::leseMonat(d.zelle(i, s)))
                    eigenes = d.zelle(i, s);
            wert = monatImStil(*monat, eigenes.isEmpty() ? vorbild : eigenes);
        }
        werte.append({s, wert});
    }
    QStringList zeile(d.spalten().size());
    for (const auto& [s, wert] : werte)
        zeile[s] = wert;
    a.index = d.satzAnhaengen(zeile, &eigene);
    const Posten p = lesen(d, a.index, lauf);
    if (!p.fehler.isEmpty()) {
        for (auto it = eigene.crbegin(); it != eigene.crend(); ++it)
            d.zuruecknehmen(*it);
        a.fehler = p.fehler;
        a.index = -1;
        return a;
    }
    if (schritte)
        schritte->append(eigene);
    return a;
}

namespace {

// The dates that differ between two sets of entries, as (column, text) with months in the column's
// form; a text that is not a month stays as typed, so that checking the line names it.
QList<std::pair<QString, QString>> geaenderteTermine(const RegisterDokument& d, int index,
                                                     const PruefTerminEingaben& neu,
                                                     const PruefTerminEingaben& bisher) {
    QList<std::pair<QString, QString>> werte;
    const auto monat = [&](const QString& spalte, const QString& text, const QString& vorher) {
        if (text.trimmed() == vorher.trimmed())
            return;
        const std::optional<int> m = Pruefplan::leseMonat(text);
        const std::optional<int> alt = Pruefplan::leseMonat(vorher);
        if (m && alt && *m == *alt)
            return;
        werte.append({spalte, m ? monatImStil(*m, vorbildFuer(d, index, d.spalte(spalte))) : text.trimmed()});
    };
    const auto janein = [](std::optional<bool> b) { return !b ? QString() : *b ? u"yes"_s : u"no"_s; };
    monat(u"commissioned"_s, neu.inBetrieb, bisher.inBetrieb);
    if (neu.beheizt != bisher.beheizt)
        werte.append({u"heated"_s, janein(neu.beheizt)});
    if (neu.ausserBetrieb != bisher.ausserBetrieb)
        werte.append({u"out-of-service"_s, neu.ausserBetrieb ? u"yes"_s : QString()});
    for (size_t i = 0; i < Pruefplan::allePruefungen.size(); ++i) {
        const QString k = Pruefplan::optionsEndung(Pruefplan::allePruefungen[i]);
        const PruefTerminEingaben::Je& n = neu.je[i];
        const PruefTerminEingaben::Je& b = bisher.je[i];
        monat(u"due-"_s + k, n.faellig, b.faellig);
        monat(u"done-"_s + k, n.durchgefuehrt, b.durchgefuehrt);
        if (n.intervall.trimmed() != b.intervall.trimmed())
            werte.append({u"interval-"_s + k, n.intervall.trimmed()});
    }
    return werte;
}

} // namespace

Ersetzt angabenErsetzen(RegisterDokument& d, int index, const QList<std::pair<QString, QString>>& zellen,
                        const Pruefplan::Lauf& lauf, QList<RegisterDokument::Schritt>* schritte,
                        const std::optional<Termine>& termine) {
    Ersetzt e;
    if (index <= 0 || index >= d.satzAnzahl() || !d.lesbar(index)) {
        e.fehler = Meldung(Meldung::Code::zeileUnlesbar);
        return e;
    }
    const int zeile = d.zeileVon(index);
    // The answers, and the fluid and its TS when the calculation chose one from the list.
    QList<std::pair<QString, QString>> neu;
    for (const auto& [spalte, text] : zellen) {
        const QString name = RegisterDokument::spaltenSchluessel(spalte);
        if (RegisterAngaben::istAntwortSpalte(name) || name == u"fluid"_s || name == u"ts"_s)
            neu.append({name, text.trimmed()});
    }
    // The window asks a simple pressure vessel's temperatures as a band: the line's numbers, which would
    // decide in its place, go.
    const auto hat = [&neu](const QString& spalte) {
        return std::any_of(neu.cbegin(), neu.cend(), [&](const auto& n) { return n.first == spalte; });
    };
    if (hat(u"temp-band"_s) && !hat(u"temp-min"_s) && !hat(u"temp-max"_s)) {
        neu.append({u"temp-min"_s, QString()});
        neu.append({u"temp-max"_s, QString()});
    }
    // The result the answers give on their own: the calculation's.
    GeraetAnfrage nurAntworten;
    for (const auto& [spalte, text] : std::as_const(neu))
        setzeAngabe(nurAntworten, spalte, text);
    const Klassifizierung soll = klassifiziere(nurAntworten, lauf, false);
    if (!soll.fehler.isEmpty()) {
        e.fehler = soll.fehler;
        return e;
    }
    // What the line's fluid gives (the calculation's when it chose one), read before anything changes.
    GeraetAnfrage mitFluid = lesen(d, index, lauf).anfrage;
    for (const auto& [spalte, text] : std::as_const(neu))
        if (spalte == u"fluid"_s || spalte == u"ts"_s)
            setzeAngabe(mitFluid, spalte, text);
    const GeraetAnfrage bisher = mitFluidAntworten(mitFluid);
    const auto schreiben = [&](const QList<std::pair<QString, QString>>& werte,
                               QList<RegisterDokument::Schritt>& eigene) {
        int geaendert = 0;
        for (const auto& [spalte, text] : werte) {
            int s = d.spalte(spalte);
            const QString alt = s >= 0 ? d.zelle(index, s) : QString();
            if (antwortWert(spalte, alt) == antwortWert(spalte, text))
                continue;
            if (alt.trimmed().isEmpty() && !text.isEmpty() &&
                antwortWert(spalte, bisher) == antwortWert(spalte, text))
                continue;
            if (s < 0)
                s = d.spalteAnhaengen(spalte, &eigene);
            d.zelleSetzen(index, s, text, &eigene);
            ++geaendert;
        }
        return geaendert;
    };
    // A question the calculation did not ask keeps the line's answer (the flow does not read it).
    // P_B, the heat-transfer medium and "no-betrsichv" mean something when empty (none, the
    // preset, with BetrSichV): the line's own are kept while the line still gives the
    // calculation's result (an explicit "yes" that is also the preset), else emptied.
    QList<std::pair<QString, QString>> leeren;
    // So does the protected equipment's category of a safety accessory (empty: category IV).
    for (const QString& spalte : {u"pb"_s, u"hazardous-medium"_s, u"no-betrsichv"_s, u"protected-category"_s})
        if (std::none_of(neu.cbegin(), neu.cend(), [&](const auto& n) { return n.first == spalte; }))
            leeren.append({spalte, QString()});
    const QList<std::pair<QString, QString>> daten =
        termine ? geaenderteTermine(d, index, termine->neu, termine->bisher)
                : QList<std::pair<QString, QString>>();
    for (const bool mitLeeren : {false, true}) {
        QList<RegisterDokument::Schritt> eigene;
        e.geaendert = schreiben(neu, eigene) + (mitLeeren ? schreiben(leeren, eigene) : 0);
        for (const auto& [spalte, text] : daten) {
            int s = d.spalte(spalte);
            if (s < 0 && text.isEmpty())
                continue; // no column is added for an empty value
            if (s < 0)
                s = d.spalteAnhaengen(spalte, &eigene);
            if (d.zelle(index, s) != text) {
                d.zelleSetzen(index, s, text, &eigene);
                ++e.geaendert;
            }
        }
        const Posten p = lesen(d, index, lauf);
        const bool passt = p.fehler.isEmpty() && RegisterAngaben::gleichesErgebnis(p.k.st, soll.st);
        if (passt) {
            if (schritte)
                schritte->append(eigene);
            return e;
        }
        for (auto it = eigene.crbegin(); it != eigene.crend(); ++it)
            d.zuruecknehmen(*it);
        e.geaendert = 0;
        if (mitLeeren) {
            e.fehler = p.fehler.isEmpty()
                           ? Meldung(Meldung::Code::zeileNichtDasErgebnis, {QString::number(zeile)})
                           : Meldung::inZeile(zeile, p.fehler);
            return e;
        }
    }
    return e;
}

Ergebnis erfassen(RegisterDokument& d, const Auftrag& a, const Pruefplan::Lauf& lauf, int heute,
                  QList<RegisterDokument::Schritt>* schritte) {
    Ergebnis e;
    if (a.index <= 0 || a.index >= d.satzAnzahl()) {
        e.fehler = Meldung(Meldung::Code::keineSolcheZeile);
        return e;
    }
    const int zeile = d.zeileVon(a.index);
    const Posten vorher = lesen(d, a.index, lauf);
    if (!vorher.fehler.isEmpty()) {
        e.fehler = Meldung::inZeile(zeile, vorher.fehler);
        return e;
    }
    const QString endung = Pruefplan::optionsEndung(a.pruefung);
    const QList<Pruefplan::Pruefung> arten = erfassbar(vorher);
    if (!arten.contains(a.pruefung)) {
        QStringList namen;
        for (const Pruefplan::Pruefung p : arten)
            namen.append(Pruefplan::optionsEndung(p));
        e.fehler = Meldung::inZeile(
            zeile, Meldung(Meldung::Code::keinePruefungDieserArt, {endung, namen.join(u", "_s)}));
        return e;
    }
    if (a.durchgefuehrt > heute) {
        e.fehler = Meldung(Meldung::Code::nachAktuellemMonat,
                           {Pruefplan::monatIso(a.durchgefuehrt), Pruefplan::monatIso(heute)});
        return e;
    }
    std::optional<int> faellig = a.faellig;
    if (!faellig)
        for (const Pruefplan::Eintrag& eintrag : vorher.k.pruefplan)
            if (eintrag.pruefung == a.pruefung)
                faellig = eintrag.naechsteFaelligkeit;
    if (!faellig) {
        e.fehler = Meldung::inZeile(zeile, Meldung(Meldung::Code::keineFaelligkeit, {endung}));
        return e;
    }
    e.faellig = *faellig;
    e.durchgefuehrt = a.durchgefuehrt;

    QList<RegisterDokument::Schritt> eigene;
    const QString faelligName = u"due-"_s + endung;
    const QString erledigtName = u"done-"_s + endung;
    const QString vorbild = vorbildFuer(d, a.index, d.spalte(faelligName));
    const int faelligSpalte = d.spalteAnhaengen(faelligName, &eigene);
    const int erledigtSpalte = d.spalteAnhaengen(erledigtName, &eigene);
    d.zelleSetzen(a.index, faelligSpalte, monatImStil(*faellig, vorbild), &eigene);
    d.zelleSetzen(a.index, erledigtSpalte, monatImStil(a.durchgefuehrt, vorbild), &eigene);
    // The notes belong to the examination just recorded: one of the examination before would
    // otherwise stand beside the new month.
    for (const auto& [name, text] : {std::pair{bescheinigungSpalte(a.pruefung), a.vermerk.bescheinigung},
                                     std::pair{prueferSpalte(a.pruefung), a.vermerk.pruefer}}) {
        const QString wert = text.trimmed();
        int spalte = d.spalte(name);
        if (spalte < 0 && wert.isEmpty())
            continue;
        if (spalte < 0)
            spalte = d.spalteAnhaengen(name, &eigene);
        d.zelleSetzen(a.index, spalte, wert, &eigene);
    }
    e.posten = lesen(d, a.index, lauf);
    if (!e.posten.fehler.isEmpty()) {
        for (auto it = eigene.crbegin(); it != eigene.crend(); ++it)
            d.zuruecknehmen(*it);
        e.fehler = Meldung::inZeile(zeile, e.posten.fehler);
        return e;
    }
    for (const Pruefplan::Eintrag& eintrag : e.posten.k.pruefplan)
        if (eintrag.pruefung == a.pruefung)
            e.neu = eintrag;
    if (schritte)
        schritte->append(eigene);
    return e;
}

} // namespace PruefungErfassen
