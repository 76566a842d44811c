#include "planner/pruef_termine.h"

#include "app/calculation_state.h"
#include "app/sprach_text.h"
#include "classify/klassifizierung.h"

using namespace Qt::StringLiterals;

namespace PruefTermine {

namespace {

// Months of warning before a due month ("bald fällig").
constexpr int baldMonate = 3;

QString monatsFehler(int sprache) {
    return sprachText(
        sprache, u"Kein gültiger Monat. Möglich: MM/JJJJ, MM.JJJJ, JJJJ-MM, TT.MM.JJJJ oder JJJJ-MM-TT"_s,
        u"Not a valid month. Accepted: MM/YYYY, MM.YYYY, YYYY-MM, DD.MM.YYYY or YYYY-MM-DD"_s);
}

// A month field: empty is "not given"; text that is no month is refused.
std::optional<int> monatLesen(const QString& text, Feld feld, std::optional<Pruefplan::Pruefung> p,
                              int sprache, QList<Meldung>& meldungen, bool& abgelehnt) {
    abgelehnt = false;
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<int> m = Pruefplan::leseMonat(text);
    if (!m) {
        meldungen.append({feld, p, monatsFehler(sprache)});
        abgelehnt = true;
    }
    return m;
}

// Whole months, digits only (no sign, no decimals); a number too long to be an interval is refused
// as not being one.
std::optional<int> monateLesen(const QString& text) {
    const QString z = text.trimmed();
    if (z.isEmpty() || z.size() > 4)
        return std::nullopt;
    int wert = 0;
    for (const QChar c : z) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        wert = wert * 10 + (c.unicode() - u'0');
    }
    return wert;
}

QString jaNein(bool wert, int sprache) {
    return wert ? sprachText(sprache, u"ja"_s, u"yes"_s) : sprachText(sprache, u"nein"_s, u"no"_s);
}

} // namespace

const Meldung* Auswertung::meldung(Feld feld, std::optional<Pruefplan::Pruefung> pruefung) const {
    for (const Meldung& m : meldungen)
        if (m.feld == feld && m.pruefung == pruefung)
            return &m;
    return nullptr;
}

QList<Pruefplan::Eintrag> Auswertung::eintraege() const {
    QList<Pruefplan::Eintrag> liste;
    for (const Art& a : arten)
        if (a.eintrag)
            liste.append(*a.eintrag);
    return liste;
}

Auswertung auswerten(const CalculationState& st, int heute) {
    Auswertung aus;
    const int sp = st.sprache == 0 ? 0 : 1;
    const PruefTerminEingaben& ein = st.pruefTermine;
    bool abgelehnt = false;

    aus.stichtag = heute;
    if (!ein.stichtag.trimmed().isEmpty()) {
        const std::optional<int> s =
            monatLesen(ein.stichtag, Feld::stichtag, std::nullopt, sp, aus.meldungen, abgelehnt);
        aus.stichtagGueltig = !abgelehnt;
        if (s)
            aus.stichtag = *s;
    }

    // Only the entries that were accepted go to the planner; a refused one leaves its kind unplanned.
    Pruefplan::Angaben angaben;
    angaben.ausserBetrieb = ein.ausserBetrieb;
    angaben.beheizt = ein.beheizt;
    angaben.inBetrieb =
        monatLesen(ein.inBetrieb, Feld::inBetrieb, std::nullopt, sp, aus.meldungen, abgelehnt);
    const bool inBetriebAbgelehnt = abgelehnt;

    const QList<Pruefplan::Vorgabe> vorgaben = Pruefplan::vorgaben(st);
    QList<bool> artFehler;
    for (const Pruefplan::Vorgabe& v : vorgaben) {
        const PruefTerminEingaben::Je& je = ein.je[size_t(v.pruefung)];
        Pruefplan::Angaben::Je& ziel = angaben.fuer(v.pruefung);
        bool fehler = false;
        ziel.faellig = monatLesen(je.faellig, Feld::faellig, v.pruefung, sp, aus.meldungen, abgelehnt);
        fehler = fehler || abgelehnt;
        ziel.durchgefuehrt =
            monatLesen(je.durchgefuehrt, Feld::durchgefuehrt, v.pruefung, sp, aus.meldungen, abgelehnt);
        fehler = fehler || abgelehnt;
        if (ziel.durchgefuehrt && je.faellig.trimmed().isEmpty()) {
            aus.meldungen.append(
                {Feld::faellig, v.pruefung,
                 sprachText(sp,
                            u"Bitte auch den Monat angeben, in dem diese Prüfung fällig war: die "
                            u"nächste Frist zählt von ihm"_s,
                            u"Please give the month this examination was due as well: the next "
                            u"period counts from it"_s)});
            fehler = true;
        }
        if (!je.intervall.trimmed().isEmpty()) {
            const std::optional<int> monate = monateLesen(je.intervall);
            if (!monate || *monate < 1) {
                aus.meldungen.append(
                    {Feld::intervall, v.pruefung,
                     sprachText(sp, u"Die Frist ist eine ganze Zahl von Monaten, mindestens 1"_s,
                                u"The interval is a whole number of months, at least 1"_s)});
                fehler = true;
            } else if (*monate > qMax(v.hoechstfrist, v.verlaengerbarBis)) {
                const QString grundlage = Pruefplan::fristGrundlage(st, v).in(sp);
                aus.meldungen.append(
                    {Feld::intervall, v.pruefung,
                     v.verlaengerbarBis > v.hoechstfrist
                         ? sprachText(
                               sp,
                               u"Die eigene Frist darf die Höchstfrist von %1 Monaten (%2), mit dem Nachweis "
                               u"der Bedingung %3 Monate, nicht überschreiten; die Gefährdungsbeurteilung "
                               u"darf "
                               u"sie nur verkürzen"_s,
                               u"Your own interval must not exceed the maximum of %1 months (%2), %3 months "
                               u"with the proof of its condition; the risk assessment may only shorten it"_s)
                               .arg(v.hoechstfrist)
                               .arg(grundlage)
                               .arg(v.verlaengerbarBis)
                         : sprachText(
                               sp,
                               u"Die eigene Frist darf die Höchstfrist von %1 Monaten (%2) nicht "
                               u"überschreiten; "
                               u"die Gefährdungsbeurteilung darf sie nur verkürzen"_s,
                               u"Your own interval must not exceed the maximum of %1 months (%2); the risk "
                               u"assessment may only shorten it"_s)
                               .arg(v.hoechstfrist)
                               .arg(grundlage)});
                fehler = true;
            } else if (*monate > v.hoechstfrist && v.verlaengerungNachErsterPruefung &&
                       je.faellig.trimmed().isEmpty() && !ein.inBetrieb.trimmed().isEmpty()) {
                aus.meldungen.append(
                    {Feld::intervall, v.pruefung,
                     sprachText(
                         sp,
                         u"%1 Monate erst nach der ersten wiederkehrenden Prüfung, die höchstens %2 Monate "
                         u"nach "
                         u"der Inbetriebnahme fällig ist (%3): bitte die letzte Fälligkeit angeben"_s,
                         u"%1 months only after the first recurring examination, due at most %2 months after "
                         u"the commissioning (%3): please give the last due month"_s)
                         .arg(*monate)
                         .arg(v.hoechstfrist)
                         .arg(Pruefplan::fristGrundlage(st, v).in(sp))});
                fehler = true;
            } else {
                ziel.intervall = monate;
            }
        }
        // Counted from the commissioning, a kind without a due month depends on that field too.
        if (!ziel.faellig && inBetriebAbgelehnt)
            fehler = true;
        if (v.nurBeheizt || v.zuesWennBeheizt) {
            aus.beheiztGefragt = true;
            aus.beheiztPrueftZues = aus.beheiztPrueftZues || v.zuesWennBeheizt;
            const bool datum = ziel.faellig || angaben.inBetrieb;
            if (datum && !fehler && !ein.beheizt) {
                aus.meldungen.append(
                    {Feld::beheizt, std::nullopt,
                     v.zuesWennBeheizt
                         ? sprachText(
                               sp,
                               u"Die äußere Prüfung eines beheizten Druckbehälters macht die ZÜS: "
                               u"bitte angeben, ob dieser beheizt ist"_s,
                               u"The outer examination of a heated vessel is done by the ZUES: please state "
                               u"whether this one is heated"_s)
                         : sprachText(sp,
                                      u"Die äußere Prüfung ist nur für beheizte Druckgeräte vorgeschrieben: "
                                      u"bitte angeben, ob dieses beheizt ist"_s,
                                      u"The outer examination is required only for heated pressure "
                                      u"equipment: please state whether this one is heated"_s)});
                fehler = true;
            }
        }
        if (fehler || !aus.stichtagGueltig)
            ziel = {};
        artFehler.append(fehler || !aus.stichtagGueltig);
    }
    // A refused kind is not planned; counted from the commissioning it would be, so its entry is
    // dropped below. The external examination's missing answer must not stop the others: it is
    // left out here.
    for (qsizetype i = 0; i < vorgaben.size(); ++i)
        if ((vorgaben[i].nurBeheizt || vorgaben[i].zuesWennBeheizt) && artFehler[i] && !angaben.beheizt)
            angaben.beheizt = false;

    Pruefplan::Plan plan;
    if (aus.stichtagGueltig) {
        Pruefplan::Angaben ohneBetrieb = angaben;
        if (inBetriebAbgelehnt)
            ohneBetrieb.inBetrieb.reset();
        plan = Pruefplan::plane(st, ohneBetrieb, Pruefplan::Lauf{aus.stichtag, baldMonate});
        // Every input was checked above in the user's terms; a refusal here would be a gap in them.
        if (!plan.fehler.isEmpty())
            aus.meldungen.append({Feld::stichtag, std::nullopt, plan.fehler.befehlszeilenText()});
    }

    for (qsizetype i = 0; i < vorgaben.size(); ++i) {
        Art art;
        art.vorgabe = vorgaben[i];
        for (const Pruefplan::Eintrag& e : std::as_const(plan.eintraege))
            if (e.pruefung == art.vorgabe.pruefung)
                art.eintrag = e;
        const Pruefplan::Angaben::Je& je = angaben.fuer(art.vorgabe.pruefung);
        if (artFehler[i]) {
            art.stand = Art::Stand::fehler;
            art.eintrag.reset();
        } else if (art.eintrag)
            art.stand = Art::Stand::geplant;
        else if (art.vorgabe.nurBeheizt && ein.beheizt == false && (je.faellig || angaben.inBetrieb))
            art.stand = Art::Stand::nichtBeheizt;
        else
            art.stand = Art::Stand::keineAngaben;
        aus.arten.append(art);
    }
    return aus;
}

QString artTitel(const Pruefplan::Vorgabe& v, int sprache) {
    return sprachText(sprache, u"%1 – %2, max. %3 Monate"_s, u"%1 – %2, max. %3 months"_s)
        .arg(Pruefplan::name(v.pruefung, sprache), Pruefplan::name(v.pruefer, sprache))
        .arg(v.hoechstfrist);
}

QString standText(const Art& art, int sprache) {
    switch (art.stand) {
    case Art::Stand::geplant:
        return u"%1 – %2"_s.arg(Pruefplan::monatAnzeige(art.eintrag->naechsteFaelligkeit),
                                Pruefplan::name(art.eintrag->status, sprache));
    case Art::Stand::keineAngaben:
        return sprachText(sprache, u"keine Angaben"_s, u"no dates given"_s);
    case Art::Stand::nichtBeheizt:
        return sprachText(sprache, u"entfällt (nicht beheizt)"_s, u"not required (not heated)"_s);
    case Art::Stand::fehler:
        break;
    }
    return sprachText(sprache, u"Angaben prüfen"_s, u"check the entries"_s);
}

QString hinweisText(const Art& art, int sprache) {
    QStringList zeilen;
    if (art.eintrag)
        for (const Pruefplan::Text& h : art.eintrag->hinweise)
            zeilen.append(h.in(sprache));
    return zeilen.join(u"\n"_s);
}

BerichtsAbschnitt berichtsAbschnitt(const CalculationState& st, int heute) {
    BerichtsAbschnitt abschnitt;
    const PruefTerminEingaben& ein = st.pruefTermine;
    if (!st.mitBetrSichV || !ein.datenEingegeben())
        return abschnitt;
    const int sp = st.sprache == 0 ? 0 : 1;
    const Auswertung aus = auswerten(st, heute);
    QList<AusgabeZeile>& zeilen = abschnitt.zeilen;
    const auto zeile = [&](const QString& label, const QString& wert) {
        zeilen.append({label, wert, 0xFF000000, st.fontSize14, AusgabeZeile::normal});
    };
    zeilen.append({u" "_s, sprachText(sp, u"Prüftermine"_s, u"examination dates"_s), 0xFF000000,
                   st.fontSize16, AusgabeZeile::fett});
    // A refused entry is printed as typed, with the reason below it.
    const auto mitGrund = [&aus](const QString& wert, Feld feld) {
        const Meldung* m = aus.meldung(feld);
        return m ? wert + u"\n"_s + m->text : wert;
    };
    zeile(sprachText(sp, u"Stichtag"_s, u"as of"_s), aus.stichtagGueltig
                                                         ? Pruefplan::monatAnzeige(aus.stichtag)
                                                         : mitGrund(ein.stichtag.trimmed(), Feld::stichtag));
    if (!ein.inBetrieb.trimmed().isEmpty()) {
        const std::optional<int> m = Pruefplan::leseMonat(ein.inBetrieb);
        zeile(sprachText(sp, u"Inbetriebnahme"_s, u"commissioning"_s),
              m ? Pruefplan::monatAnzeige(*m) : mitGrund(ein.inBetrieb.trimmed(), Feld::inBetrieb));
    }
    if (ein.ausserBetrieb)
        zeile(sprachText(sp, u"außer Betrieb am letzten Fälligkeitsmonat"_s,
                         u"out of service at the last due month"_s),
              jaNein(true, sp));
    if (aus.beheiztGefragt && ein.beheizt)
        zeile(sprachText(sp, u"beheizt"_s, u"heated"_s), jaNein(*ein.beheizt, sp));
    else if (const Meldung* m = aus.meldung(Feld::beheizt))
        zeile(sprachText(sp, u"beheizt"_s, u"heated"_s), m->text);

    if (aus.arten.isEmpty()) {
        // As the dates screen says it.
        abschnitt.hinweise.append(sprachText(
            sp, u"Für dieses Druckgerät sind keine wiederkehrenden Prüfungen mit Frist zu planen."_s,
            u"This pressure equipment has no recurring examinations with an interval to plan."_s));
        return abschnitt;
    }
    abschnitt.kopf = {sprachText(sp, u"Prüfung"_s, u"examination"_s),
                      sprachText(sp, u"Prüfer"_s, u"examiner"_s),
                      sprachText(sp, u"Frist"_s, u"interval"_s),
                      sprachText(sp, u"letzte Fälligkeit"_s, u"last due"_s),
                      sprachText(sp, u"durchgeführt"_s, u"performed"_s),
                      sprachText(sp, u"nächste Fälligkeit"_s, u"next due"_s),
                      aus.stichtagGueltig ? sprachText(sp, u"Stand am %1"_s, u"status as of %1"_s)
                                                .arg(Pruefplan::monatAnzeige(aus.stichtag))
                                          : sprachText(sp, u"Stand"_s, u"status"_s)};
    const QString keins = u"–"_s;
    // A month as entered: in the display form where it could be read.
    const auto monatText = [&keins](const QString& text) {
        if (text.trimmed().isEmpty())
            return keins;
        const std::optional<int> m = Pruefplan::leseMonat(text);
        return m ? Pruefplan::monatAnzeige(*m) : text.trimmed();
    };
    const auto monate = [sp](int n) { return sprachText(sp, u"%1 Monate"_s, u"%1 months"_s).arg(n); };
    bool geplant = false;
    // Per examination; a note that several share is given once, after all their names.
    QList<std::pair<QString, QString>> notizen;
    for (const Art& art : aus.arten) {
        const PruefTerminEingaben::Je& je = ein.je[size_t(art.vorgabe.pruefung)];
        const QString name = Pruefplan::name(art.vorgabe.pruefung, sp);
        QString frist = monate(art.vorgabe.hoechstfrist);
        if (art.eintrag && art.eintrag->intervallMonate != art.vorgabe.hoechstfrist)
            frist = monate(art.eintrag->intervallMonate) + u" (max. %1)"_s.arg(art.vorgabe.hoechstfrist);
        else if (!art.eintrag && !je.intervall.trimmed().isEmpty())
            frist = sprachText(sp, u"%1 (max. %2)"_s, u"%1 (max. %2)"_s)
                        .arg(je.intervall.trimmed())
                        .arg(art.vorgabe.hoechstfrist);
        const bool mitEintrag = art.stand == Art::Stand::geplant;
        abschnitt.tabelle.append(
            {name, Pruefplan::name(art.vorgabe.pruefer, sp), frist, monatText(je.faellig),
             monatText(je.durchgefuehrt),
             mitEintrag ? Pruefplan::monatAnzeige(art.eintrag->naechsteFaelligkeit) : keins,
             mitEintrag ? Pruefplan::name(art.eintrag->status, sp) : standText(art, sp)});

        if (mitEintrag) {
            geplant = true;
            const Pruefplan::Eintrag& e = *art.eintrag;
            // The planner's notes: the condition of a longer interval, a month performed that is
            // most likely mistyped, and the first examination counted from the commissioning.
            for (const Pruefplan::Text& h : e.hinweise)
                notizen.append({name, h.in(sp)});
            if (e.letzteFaelligkeit && e.durchgefuehrt && *e.durchgefuehrt != *e.letzteFaelligkeit &&
                e.naechsteFaelligkeit == *e.durchgefuehrt + e.intervallMonate) {
                notizen.append(
                    {name,
                     sprachText(
                         sp,
                         u"die Frist läuft ab dem Monat der Durchführung %1, nicht ab der Fälligkeit %2."_s,
                         u"the period runs from the month performed %1, not from the due month %2."_s)
                         .arg(Pruefplan::monatAnzeige(*e.durchgefuehrt),
                              Pruefplan::monatAnzeige(*e.letzteFaelligkeit))});
            }
            if (e.fristgerecht == false)
                notizen.append(
                    {name,
                     sprachText(sp,
                                u"die letzte Prüfung (fällig %1, durchgeführt %2) war nicht fristgerecht."_s,
                                u"the last examination (due %1, performed %2) was not on time."_s)
                         .arg(Pruefplan::monatAnzeige(e.letzteFaelligkeit.value_or(0)),
                              Pruefplan::monatAnzeige(e.durchgefuehrt.value_or(0)))});
            if (e.bisJahresende)
                notizen.append(
                    {name,
                     sprachText(
                         sp,
                         u"gilt bis zum Ende des Jahres, in dem sie fällig wird, als fristgerecht (BetrSichV "
                         u"Anhang 2 Abschnitt 4 Tabelle 12)."_s,
                         u"counts as on time until the end of the year in which it falls due (BetrSichV "
                         u"Annex 2 Section 4 Table 12)."_s)});
            if (e.status == Pruefplan::Status::ueberfaellig)
                notizen.append({name, sprachText(sp, u"überfällig; fristgerecht wäre sie bis %1 gewesen."_s,
                                                 u"overdue; it was on time until %1."_s)
                                          .arg(Pruefplan::monatAnzeige(e.letzterFristgerechterMonat()))});
            if (e.status == Pruefplan::Status::nachfrist)
                notizen.append({name, sprachText(sp, u"fällig seit %1, noch fristgerecht bis %2."_s,
                                                 u"due since %1, still on time until %2."_s)
                                          .arg(Pruefplan::monatAnzeige(e.naechsteFaelligkeit),
                                               Pruefplan::monatAnzeige(e.letzterFristgerechterMonat()))});
        }
        if (art.stand == Art::Stand::fehler)
            for (const Meldung& m : aus.meldungen)
                if (m.pruefung == art.vorgabe.pruefung)
                    notizen.append({name, m.text});
    }
    abschnitt.hinweise += Pruefplan::hinweisZeilen(notizen);
    if (geplant)
        abschnitt.hinweise.prepend(
            sprachText(
                sp,
                u"Die Fristen sind Höchstfristen. Eine wiederkehrende Prüfung gilt als fristgerecht, wenn "
                u"sie "
                u"spätestens zwei Monate nach dem Fälligkeitsmonat durchgeführt wird (§ 14 Abs. 5 "
                u"BetrSichV); "
                u"„bald fällig“ heißt: in den nächsten %1 Monaten fällig."_s,
                u"The intervals are maxima. A recurring examination is on time when it is performed at the "
                u"latest two months after the due month (§ 14 (5) BetrSichV); \"due soon\" means due within "
                u"the next %1 months."_s)
                .arg(baldMonate));
    return abschnitt;
}

PruefTerminEingaben eingabenAus(const Pruefplan::Angaben& angaben, int stichtag) {
    const auto monat = [](const std::optional<int>& m) {
        return m ? Pruefplan::monatAnzeige(*m) : QString();
    };
    PruefTerminEingaben e;
    e.inBetrieb = monat(angaben.inBetrieb);
    e.ausserBetrieb = angaben.ausserBetrieb;
    e.beheizt = angaben.beheizt;
    for (size_t i = 0; i < e.je.size(); ++i) {
        e.je[i].faellig = monat(angaben.je[i].faellig);
        e.je[i].durchgefuehrt = monat(angaben.je[i].durchgefuehrt);
        if (angaben.je[i].intervall)
            e.je[i].intervall = QString::number(*angaben.je[i].intervall);
    }
    e.stichtag = Pruefplan::monatAnzeige(stichtag);
    return e;
}

QList<KalenderTermin> kalenderTermine(const CalculationState& st, const Auswertung& auswertung,
                                      const QString& registerId, int registerZeile) {
    Klassifizierung k;
    k.st = st;
    k.pruefplan = auswertung.eintraege();
    k.stichtag = auswertung.stichtag;
    // A register item keeps the UIDs the register's own calendar gives it.
    if (registerZeile > 0)
        return ::kalenderTermine(k, registerId, registerZeile);
    return ::kalenderTermine(k, st.projektName, 0, true);
}

} // namespace PruefTermine
