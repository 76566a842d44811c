#include "planner/pruef_termine.h"

#include "app/calculation_state.h"
#include "classify/klassifizierung.h"

using namespace Qt::StringLiterals;

namespace PruefTermine {

namespace {

QString t(int sprache, const QString& deutsch, const QString& englisch) {
    return sprache == 0 ? deutsch : englisch;
}

QString monatsFehler(int sprache) {
    return t(sprache,
             u"Kein gültiger Monat. Möglich: MM/JJJJ, MM.JJJJ, JJJJ-MM, TT.MM.JJJJ oder JJJJ-MM-TT"_s,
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
    return wert ? t(sprache, u"ja"_s, u"yes"_s) : t(sprache, u"nein"_s, u"no"_s);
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
            aus.meldungen.append({Feld::faellig, v.pruefung,
                                  t(sp,
                                    u"Bitte auch den Monat angeben, in dem diese Prüfung fällig war: die "
                                    u"nächste Frist zählt von ihm"_s,
                                    u"Please give the month this examination was due as well: the next "
                                    u"period counts from it"_s)});
            fehler = true;
        }
        if (!je.intervall.trimmed().isEmpty()) {
            const std::optional<int> monate = monateLesen(je.intervall);
            if (!monate || *monate < 1) {
                aus.meldungen.append({Feld::intervall, v.pruefung,
                                      t(sp, u"Die Frist ist eine ganze Zahl von Monaten, mindestens 1"_s,
                                        u"The interval is a whole number of months, at least 1"_s)});
                fehler = true;
            } else if (*monate > v.hoechstfrist) {
                aus.meldungen.append(
                    {Feld::intervall, v.pruefung,
                     t(sp,
                       u"Die eigene Frist darf die Höchstfrist von %1 Monaten nicht überschreiten; die "
                       u"Gefährdungsbeurteilung darf sie nur verkürzen"_s,
                       u"Your own interval must not exceed the maximum of %1 months; the risk assessment "
                       u"may only shorten it"_s)
                         .arg(v.hoechstfrist)});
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
                         ? t(sp,
                             u"Die äußere Prüfung eines beheizten Druckbehälters macht die ZÜS: "
                             u"bitte angeben, ob dieser beheizt ist"_s,
                             u"The outer examination of a heated vessel is done by the ZUES: please state "
                             u"whether this one is heated"_s)
                         : t(sp,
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
        plan = Pruefplan::plane(st, ohneBetrieb, Pruefplan::Lauf{aus.stichtag, 3});
        // Every input was checked above in the user's terms; a refusal here would be a gap in them.
        if (!plan.fehler.isEmpty())
            aus.meldungen.append({Feld::stichtag, std::nullopt, plan.fehler});
    }

    for (qsizetype i = 0; i < vorgaben.size(); ++i) {
        Art art;
        art.vorgabe = vorgaben[i];
        if (art.vorgabe.zuesWennBeheizt && ein.beheizt == true)
            art.vorgabe.pruefer = Pruefplan::Pruefer::zues;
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
    return t(sprache, u"%1 – %2, max. %3 Monate"_s, u"%1 – %2, max. %3 months"_s)
        .arg(Pruefplan::name(v.pruefung, sprache), Pruefplan::name(v.pruefer, sprache))
        .arg(v.hoechstfrist);
}

QString standText(const Art& art, int sprache) {
    switch (art.stand) {
    case Art::Stand::geplant:
        return u"%1 – %2"_s.arg(Pruefplan::monatAnzeige(art.eintrag->naechsteFaelligkeit),
                                Pruefplan::name(art.eintrag->status, sprache));
    case Art::Stand::keineAngaben:
        return t(sprache, u"keine Angaben"_s, u"no dates given"_s);
    case Art::Stand::nichtBeheizt:
        return t(sprache, u"entfällt (nicht beheizt)"_s, u"not required (not heated)"_s);
    case Art::Stand::fehler:
        break;
    }
    return t(sprache, u"Angaben prüfen"_s, u"check the entries"_s);
}

QList<AusgabeZeile> berichtsZeilen(const CalculationState& st, int heute) {
    QList<AusgabeZeile> zeilen;
    const PruefTerminEingaben& ein = st.pruefTermine;
    if (!st.mitBetrSichV || !ein.datenEingegeben())
        return zeilen;
    const int sp = st.sprache == 0 ? 0 : 1;
    const Auswertung aus = auswerten(st, heute);
    const auto zeile = [&](const QString& label, const QString& wert) {
        zeilen.append({label, wert, 0xFF000000, st.fontSize14, AusgabeZeile::normal});
    };
    zeilen.append({u" "_s, t(sp, u"Prüftermine"_s, u"examination dates"_s), 0xFF000000, st.fontSize16,
                   AusgabeZeile::fett});
    // A refused entry is printed as typed, with the reason below it.
    const auto mitGrund = [&aus](const QString& wert, Feld feld) {
        const Meldung* m = aus.meldung(feld);
        return m ? wert + u"\n"_s + m->text : wert;
    };
    zeile(t(sp, u"Stichtag"_s, u"as of"_s), aus.stichtagGueltig
                                                ? Pruefplan::monatAnzeige(aus.stichtag)
                                                : mitGrund(ein.stichtag.trimmed(), Feld::stichtag));
    if (!ein.inBetrieb.trimmed().isEmpty()) {
        const std::optional<int> m = Pruefplan::leseMonat(ein.inBetrieb);
        zeile(t(sp, u"Inbetriebnahme"_s, u"commissioning"_s),
              m ? Pruefplan::monatAnzeige(*m) : mitGrund(ein.inBetrieb.trimmed(), Feld::inBetrieb));
    }
    if (ein.ausserBetrieb)
        zeile(
            t(sp, u"außer Betrieb am letzten Fälligkeitsmonat"_s, u"out of service at the last due month"_s),
            jaNein(true, sp));
    if (aus.beheiztGefragt && ein.beheizt)
        zeile(t(sp, u"beheizt"_s, u"heated"_s), jaNein(*ein.beheizt, sp));
    else if (const Meldung* m = aus.meldung(Feld::beheizt))
        zeile(t(sp, u"beheizt"_s, u"heated"_s), m->text);

    for (const Art& art : aus.arten) {
        const PruefTerminEingaben::Je& je = ein.je[size_t(art.vorgabe.pruefung)];
        QString wert = art.stand == Art::Stand::geplant
                           ? t(sp, u"nächste Fälligkeit: "_s, u"next due: "_s) + standText(art, sp)
                           : standText(art, sp);
        // The dates as entered for this kind, in the display form where they could be read.
        QStringList angaben;
        const auto monatText = [](const QString& text) {
            const std::optional<int> m = Pruefplan::leseMonat(text);
            return m ? Pruefplan::monatAnzeige(*m) : text.trimmed();
        };
        if (!je.faellig.trimmed().isEmpty())
            angaben << t(sp, u"fällig %1"_s, u"due %1"_s).arg(monatText(je.faellig));
        if (!je.durchgefuehrt.trimmed().isEmpty())
            angaben << t(sp, u"durchgeführt %1"_s, u"performed %1"_s).arg(monatText(je.durchgefuehrt));
        const int intervall = art.eintrag ? art.eintrag->intervallMonate : art.vorgabe.hoechstfrist;
        if (!je.intervall.trimmed().isEmpty())
            angaben << t(sp, u"eigene Frist %1 Monate (max. %2)"_s, u"own interval %1 months (max. %2)"_s)
                           .arg(art.eintrag ? QString::number(intervall) : je.intervall.trimmed())
                           .arg(art.vorgabe.hoechstfrist);
        else if (art.stand == Art::Stand::geplant)
            angaben << t(sp, u"Frist %1 Monate"_s, u"interval %1 months"_s).arg(intervall);
        if (!angaben.isEmpty())
            wert += u"\n"_s + angaben.join(u", "_s);
        if (art.stand == Art::Stand::fehler) {
            QStringList gruende;
            for (const Meldung& m : aus.meldungen)
                if (m.pruefung == art.vorgabe.pruefung)
                    gruende << m.text;
            if (!gruende.isEmpty())
                wert += u"\n"_s + gruende.join(u"\n"_s);
        }
        zeile(Pruefplan::name(art.vorgabe.pruefung, sp), wert);
    }
    return zeilen;
}

QList<KalenderTermin> kalenderTermine(const CalculationState& st, const Auswertung& auswertung) {
    Klassifizierung k;
    k.st = st;
    k.pruefplan = auswertung.eintraege();
    k.stichtag = auswertung.stichtag;
    return ::kalenderTermine(k, st.projektName);
}

} // namespace PruefTermine
