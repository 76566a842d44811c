#include "planner/anlagen_pruefung.h"

#include <QStringList>

#include <algorithm>

#include "app/calculation_state.h"
#include "classify/anfrage.h"
#include "reasoning/begruendung.h"

using namespace Qt::StringLiterals;

namespace AnlagenPruefung {

namespace {

// Nr. 5.3: the plant examination at most every ten years.
constexpr int zehnJahre = 120;

QString tabelle12Punkt(const CalculationState& st) {
    const QString nr = st.besondersNr.trimmed();
    if (nr.isEmpty() || nr == u"0"_s || nr == u"none"_s)
        return QString();
    const QString unter = st.besondersUnterpunkt.trimmed();
    return unter.isEmpty() ? nr : nr + u" "_s + unter.left(2);
}

// "ZÜS wegen B-102 (Tabelle 3 Zeile 5)".
Text wegen(const Text& was, const Text& teil, const Text& grundlage) {
    const auto klammer = [](const QString& g) { return g.isEmpty() ? QString() : u" ("_s + g + u")"_s; };
    return {was.de + u" wegen "_s + teil.de + klammer(grundlage.de),
            was.en + u" because of "_s + teil.en + klammer(grundlage.en)};
}

Text prueferWort(qint64 code) {
    return code == PrueferCode::zues ? Text{u"ZÜS"_s, u"ZÜS"_s} : Text{u"bP"_s, u"bP"_s};
}

Text monateWort(int monate) {
    const QString n = QString::number(monate);
    return {n + u" Monate"_s, n + u" months"_s};
}

QString zeilenListe(const QList<int>& zeilen) {
    QStringList texte;
    for (int z : zeilen)
        texte.append(QString::number(z));
    return texte.join(u", "_s);
}

// "Zeile 4", "Zeilen 4, 7" / "line 4", "lines 4, 7".
Text zeilenText(const QList<int>& zeilen) {
    const QString liste = zeilenListe(zeilen);
    return zeilen.size() == 1 ? Text{u"Zeile "_s + liste, u"line "_s + liste}
                              : Text{u"Zeilen "_s + liste, u"lines "_s + liste};
}

// Every part alike: the Nr. 6 Satz 3 case, or the one part that has such an examination.
Text alleTeile(qint64 code, int teile, const Entscheid& einziger, const Text& grundlage) {
    if (teile <= 1)
        return wegen(prueferWort(code), teilName(einziger.teil, einziger.zeile), grundlage);
    const QString n = QString::number(teile);
    return {
        u"bP: alle "_s + n +
            u" Anlagenteile dürfen von einer bP geprüft werden (BetrSichV Anhang 2 Abschnitt 4 Nr. 6 Satz 3)"_s,
        u"bP: all "_s + n +
            u" parts may be examined by a qualified person (BetrSichV Annex 2 Section 4 No. 6 sentence 3)"_s};
}

} // namespace

Text teilName(const QString& id, int zeile) {
    if (!id.trimmed().isEmpty())
        return {id.trimmed(), id.trimmed()};
    const QString z = QString::number(zeile);
    return {u"Zeile "_s + z, u"line "_s + z};
}

Text grundlage(const CalculationState& st) {
    const qint64 t = st.tabelleBetrSichV;
    const QString n = QString::number(t);
    Text zeile;
    if (t > 0 && st.zeileBetrSichV >= 0)
        zeile = BegruendungText::tabellenZeile(t, int(st.zeileBetrSichV));
    else if (t > 0 && st.kategorie >= 1)
        zeile = {u"Tabelle "_s + n + u", Nr. 6 Satz 1"_s, u"Table "_s + n + u", No. 6 sentence 1"_s};
    else if (t > 0)
        zeile = {u"Tabelle "_s + n, u"Table "_s + n};
    // A Table 12 item: its row, after the row of the table it refers to where the rules went there.
    if (const QString punkt = tabelle12Punkt(st); !punkt.isEmpty()) {
        const Text punktText{u"Tabelle 12 Nr. "_s + punkt, u"Table 12 item "_s + punkt};
        if (zeile.istLeer())
            return punktText;
        return {zeile.de + u", "_s + punktText.de, zeile.en + u", "_s + punktText.en};
    }
    return zeile;
}

Teil teil(const CalculationState& st, const GeraetAnfrage& anfrage, int zeile) {
    Teil t;
    t.zeile = zeile;
    t.id = anfrage.id;
    t.sprache = int(st.sprache);
    if (st.mitBetrSichV) {
        t.prueferNr4 = st.prueferAnlage;
        t.prueferNr5 = st.prueferAnlageWiederkehrend;
    }
    // The plant examination the part requires, as the planner plans it for the part alone.
    for (const Pruefplan::Vorgabe& v : Pruefplan::vorgaben(st))
        if (v.pruefung == Pruefplan::Pruefung::anlage)
            t.hoechstfrist = std::min(v.hoechstfrist, zehnJahre);
    t.grundlage = grundlage(st);
    if (const QString punkt = tabelle12Punkt(st); !punkt.isEmpty())
        t.fristGrundlage = {u"Tabelle 12 Nr. "_s + punkt, u"Table 12 item "_s + punkt};
    else
        t.fristGrundlage = {u"Nr. 5.3"_s, u"No. 5.3"_s};
    const Pruefplan::Angaben::Je& je = anfrage.plan.fuer(Pruefplan::Pruefung::anlage);
    t.eigeneFrist = je.intervall;
    t.faellig = je.faellig;
    t.durchgefuehrt = je.durchgefuehrt;
    t.inBetrieb = anfrage.plan.inBetrieb;
    t.ausserBetrieb = anfrage.plan.ausserBetrieb;
    return t;
}

Teil fehlerhafterTeil(const GeraetAnfrage& anfrage, int zeile) {
    Teil t;
    t.zeile = zeile;
    t.id = anfrage.id;
    t.fehlerhaft = true;
    return t;
}

std::optional<Pruefplan::Pruefer> Anlage::pruefer(bool wiederkehrend) const {
    const qint64 code = wiederkehrend ? prueferNr5 : prueferNr4;
    if (code == PrueferCode::zues)
        return Pruefplan::Pruefer::zues;
    if (code == PrueferCode::befaehigtePerson)
        return Pruefplan::Pruefer::befaehigtePerson;
    return std::nullopt;
}

QString Sammlung::schluessel(const QString& anlage, int zeile) {
    // A trimmed name never begins with a line break, so a part alone cannot meet a named plant.
    const QString name = anlage.trimmed();
    return name.isEmpty() ? u"\n"_s + QString::number(zeile) : name;
}

void Sammlung::hinzufuegen(const QString& name, const Teil& t) {
    const QString s = schluessel(name, t.zeile);
    auto it = m_staende.find(s);
    if (it == m_staende.end()) {
        it = m_staende.insert(s, Stand());
        it->anlage.id = name.trimmed();
        it->anlage.ersteZeile = t.zeile;
        m_reihenfolge.append(s);
    }
    Stand& st = *it;
    Anlage& a = st.anlage;
    ++a.teile;
    if (a.teilNamen.size() < hoechstensNamen)
        a.teilNamen.append(teilName(t.id, t.zeile).in(t.sprache));
    if (t.fehlerhaft) {
        a.fehlerhafteZeilen.append(t.zeile);
        return;
    }
    if (a.teile == a.fehlerhafteZeilen.size() + 1)
        a.sprache = t.sprache;
    const Entscheid dieser{t.zeile, t.id, {}};
    // Nr. 6 Satz 3: one part that needs the ZÜS makes it the plant's; the first such part decides.
    const auto pruefer = [&](qint64 code, qint64& ziel, Entscheid& grund, int& teile) {
        if (code != PrueferCode::befaehigtePerson && code != PrueferCode::zues)
            return; // no examination under Section 4 (not a part of a pressure plant)
        ++teile;
        if (ziel == PrueferCode::keiner || (code == PrueferCode::zues && ziel != PrueferCode::zues)) {
            ziel = code;
            grund = dieser;
            grund.grund = t.grundlage; // the part's row, worded at the end
        }
    };
    pruefer(t.prueferNr4, a.prueferNr4, a.nr4, st.nr4Teile);
    pruefer(t.prueferNr5, a.prueferNr5, a.nr5, st.nr5Teile);
    if (t.hoechstfrist <= 0)
        return;
    // Nr. 5.3 and the Table 12 rows: the shortest plant interval of the parts.
    if (a.hoechstfrist == 0 || t.hoechstfrist < a.hoechstfrist) {
        a.hoechstfrist = t.hoechstfrist;
        a.frist = dieser;
        a.frist.grund = wegen(monateWort(t.hoechstfrist), teilName(t.id, t.zeile), t.fristGrundlage);
    }
    if (t.eigeneFrist && (!st.kuerzesteEigene || *t.eigeneFrist < *st.kuerzesteEigene)) {
        st.kuerzesteEigene = t.eigeneFrist;
        st.eigeneGrund = dieser;
        st.eigeneGrund.grund = wegen(monateWort(*t.eigeneFrist), teilName(t.id, t.zeile),
                                     {u"eigene Frist, interval-plant"_s, u"own interval, interval-plant"_s});
    }
    // The plant's dates, which every line of the plant should hold alike.
    qsizetype i = 0;
    while (i < st.termine.size() &&
           (st.termine.at(i).faellig != t.faellig || st.termine.at(i).durchgefuehrt != t.durchgefuehrt))
        ++i;
    if (i == st.termine.size()) {
        st.termine.append({t.faellig, t.durchgefuehrt, t.inBetrieb, t.ausserBetrieb});
        if (i == 0)
            a.vergleichsZeile = t.zeile;
    } else {
        Termine& d = st.termine[i];
        if (t.inBetrieb && (!d.inBetrieb || *t.inBetrieb < *d.inBetrieb))
            d.inBetrieb = t.inBetrieb;
        // The plant is out of service only while all its parts are: one that runs keeps it running.
        d.ausserBetrieb = d.ausserBetrieb && t.ausserBetrieb;
    }
    if (i > 0)
        a.abweichendeZeilen.append(t.zeile);
}

void Sammlung::abschliessen(const Pruefplan::Lauf& lauf) {
    for (Stand& st : m_staende) {
        planen(st, lauf);
        st.anlage.begruendungDe = begruendung(st.anlage, 0);
        st.anlage.begruendungEn = begruendung(st.anlage, 1);
    }
}

void Sammlung::planen(Stand& st, const Pruefplan::Lauf& lauf) {
    {
        Anlage& a = st.anlage;
        if (!a.vollstaendig()) {
            // A part that failed may need the ZÜS or a shorter interval: nothing is decided.
            a.prueferNr4 = a.prueferNr5 = PrueferCode::keiner;
            a.nr4 = a.nr5 = a.frist = a.intervallGrund = Entscheid();
            a.hoechstfrist = a.intervall = 0;
            a.abweichendeZeilen.clear();
            return;
        }
        if (a.prueferNr4 != PrueferCode::keiner)
            a.nr4.grund =
                a.prueferNr4 == PrueferCode::zues
                    ? wegen(prueferWort(a.prueferNr4), teilName(a.nr4.teil, a.nr4.zeile), a.nr4.grund)
                    : alleTeile(a.prueferNr4, st.nr4Teile, a.nr4, a.nr4.grund);
        if (a.prueferNr5 != PrueferCode::keiner)
            a.nr5.grund =
                a.prueferNr5 == PrueferCode::zues
                    ? wegen(prueferWort(a.prueferNr5), teilName(a.nr5.teil, a.nr5.zeile), a.nr5.grund)
                    : alleTeile(a.prueferNr5, st.nr5Teile, a.nr5, a.nr5.grund);
        a.intervall = a.hoechstfrist;
        a.intervallGrund = a.frist;
        if (st.kuerzesteEigene && *st.kuerzesteEigene < a.hoechstfrist) {
            a.intervall = *st.kuerzesteEigene;
            a.intervallGrund = st.eigeneGrund;
        }
        const std::optional<Pruefplan::Pruefer> p = a.pruefer(true);
        if (!p || a.intervall <= 0)
            return;
        // The earliest next due month of the plant's sets of dates: never a later one.
        std::optional<Pruefplan::Faelligkeit> frueheste;
        const Termine* von = nullptr;
        for (const Termine& d : std::as_const(st.termine)) {
            const auto f = Pruefplan::naechsteFaelligkeit(a.intervall, d.faellig, d.durchgefuehrt,
                                                          d.inBetrieb, d.ausserBetrieb);
            if (f && (!frueheste || f->naechste < frueheste->naechste)) {
                frueheste = f;
                von = &d;
            }
        }
        if (!frueheste)
            return;
        Pruefplan::Eintrag e;
        e.pruefung = Pruefplan::Pruefung::anlage;
        e.pruefer = *p;
        e.intervallMonate = a.intervall;
        e.hoechstfrist = a.hoechstfrist;
        e.letzteFaelligkeit = von->faellig;
        e.durchgefuehrt = von->durchgefuehrt;
        e.fristgerecht = frueheste->fristgerecht;
        e.naechsteFaelligkeit = frueheste->naechste;
        e.status = Pruefplan::status(e.naechsteFaelligkeit, lauf.stichtag, lauf.bald);
        // Out of service at its due month and not yet performed: due before it runs again (§ 14 (5) Satz 5).
        if (von->ausserBetrieb && !von->durchgefuehrt && lauf.stichtag > e.naechsteFaelligkeit)
            e.status = Pruefplan::Status::vorWiederinbetriebnahme;
        e.monateBisFaellig = e.naechsteFaelligkeit - lauf.stichtag;
        e.hinweise.append(a.intervallGrund.grund);
        if (!a.abweichendeZeilen.isEmpty())
            e.hinweise.append({u"Termine der Anlagenprüfung weichen ab ("_s +
                                   zeilenText(a.abweichendeZeilen).de + u"): früheste nächste Fälligkeit"_s,
                               u"plant examination dates differ ("_s + zeilenText(a.abweichendeZeilen).en +
                                   u"): the earliest next due month"_s});
        if (!von->faellig)
            e.hinweise.append({u"gezählt ab der Inbetriebnahme: die bei der Prüfung vor Inbetriebnahme "
                               u"festgelegte Frist gilt (§ 15 (2) BetrSichV)"_s,
                               u"counted from the commissioning: the interval set at the examination before "
                               u"commissioning governs (§ 15 (2) BetrSichV)"_s});
        a.eintrag = e;
    }
}

const Anlage* Sammlung::anlage(const QString& name, int zeile) const {
    const auto it = m_staende.constFind(schluessel(name, zeile));
    return it == m_staende.cend() ? nullptr : &it->anlage;
}

QList<const Anlage*> Sammlung::benannte() const {
    QList<const Anlage*> liste;
    for (const QString& s : m_reihenfolge)
        if (!s.startsWith(QLatin1Char('\n')))
            liste.append(&m_staende.find(s)->anlage);
    return liste;
}

QList<Meldung> Sammlung::meldungen() const {
    QList<Meldung> liste;
    for (const Anlage* a : benannte()) {
        if (!a->vollstaendig())
            liste.append(
                Meldung(Meldung::Code::anlageTeilFehlerhaft, {a->id, zeilenListe(a->fehlerhafteZeilen)}));
        else if (!a->abweichendeZeilen.isEmpty())
            liste.append(
                Meldung(Meldung::Code::anlageTermineAbweichend,
                        {a->id, zeilenListe(a->abweichendeZeilen), QString::number(a->vergleichsZeile),
                         a->eintrag ? Pruefplan::monatIso(a->eintrag->naechsteFaelligkeit) : QString()}));
    }
    return liste;
}

Anlage anlageAus(const QList<Teil>& teile, const Pruefplan::Lauf& lauf, const QString& name) {
    Sammlung s;
    for (const Teil& t : teile)
        s.hinzufuegen(name, t);
    s.abschliessen(lauf);
    if (teile.isEmpty())
        return Anlage();
    const Anlage* a = s.anlage(name, teile.first().zeile);
    return a ? *a : Anlage();
}

QStringList begruendung(const Anlage& a, int sprache) {
    const auto t = [sprache](const QString& de, const QString& en) { return sprachText(sprache, de, en); };
    QStringList zeilen;
    if (!a.vollstaendig()) {
        zeilen.append(t(u"fehlerhafte Anlagenteile (%1): Prüfer und Anlagenprüfung nicht bestimmt"_s,
                        u"parts with errors (%1): examiners and plant examination not decided"_s)
                          .arg(zeilenText(a.fehlerhafteZeilen).in(sprache)));
        return zeilen;
    }
    if (a.prueferNr4 != PrueferCode::keiner)
        zeilen.append(t(u"Prüfungen nach Nr. 4: "_s, u"examinations under No. 4: "_s) +
                      a.nr4.grund.in(sprache));
    if (a.prueferNr5 != PrueferCode::keiner)
        zeilen.append(t(u"wiederkehrende Prüfung der Druckanlage (Nr. 5): "_s,
                        u"recurring examination of the pressure plant (No. 5): "_s) +
                      a.nr5.grund.in(sprache));
    if (a.hoechstfrist > 0)
        zeilen.append(t(u"Höchstfrist der Prüfung der Druckanlage: "_s,
                        u"maximum interval of the plant examination: "_s) +
                      a.frist.grund.in(sprache));
    if (a.intervall > 0 && a.intervall < a.hoechstfrist)
        zeilen.append(t(u"geplant mit "_s, u"planned with "_s) + a.intervallGrund.grund.in(sprache));
    if (!a.abweichendeZeilen.isEmpty())
        zeilen.append(
            t(u"Termine der Anlagenprüfung weichen ab (%1 gegenüber Zeile %2): früheste nächste "
              u"Fälligkeit"_s,
              u"plant examination dates differ (%1 from line %2): the earliest next due month"_s)
                .arg(zeilenText(a.abweichendeZeilen).in(sprache), QString::number(a.vergleichsZeile)));
    return zeilen;
}

QString prueferText(qint64 code) {
    if (code == PrueferCode::zues)
        return u"ZÜS"_s;
    if (code == PrueferCode::befaehigtePerson)
        return u"bP"_s;
    return u"–"_s;
}

} // namespace AnlagenPruefung
