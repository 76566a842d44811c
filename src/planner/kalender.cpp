#include "planner/kalender.h"

#include <QCryptographicHash>

#include "app/geraete_art.h"
#include "app/sprach_text.h"
#include "classify/klassifizierung.h"

using namespace Qt::StringLiterals;

namespace {

QString kategorieText(qint64 kategorie, int sprache) {
    if (kategorie < 0)
        return sprache == 0 ? u"fällt nicht unter die DGRL"_s : u"not in the scope of PED"_s;
    if (kategorie == 0)
        return sprache == 0 ? u"gute Ingenieurpraxis"_s : u"sound engineering practice"_s;
    return QString::number(kategorie);
}

// The directive the item was classified by: the category of 2014/68/EU, or the directive of its own.
QString richtlinieText(const CalculationState& st, int sprache) {
    const qint64 art = st.listenFeld.value(1, CalculationState::nichtBeantwortet);
    if (art == Geraeteart::einfacherDruckbehaelter)
        return sprachText(sprache, u"Richtlinie 2014/29/EU (einfacher Druckbehälter)"_s,
                          u"Directive 2014/29/EU (simple pressure vessel)"_s);
    if (art == Geraeteart::ortsbeweglich)
        return sprachText(sprache, u"Richtlinie 2010/35/EU (ortsbewegliches Druckgerät)"_s,
                          u"Directive 2010/35/EU (transportable pressure equipment)"_s);
    return sprachText(sprache, u"Kategorie nach der DGRL: %1"_s, u"category acc. PED: %1"_s)
        .arg(kategorieText(st.kategorie, sprache));
}

QString tabelleText(const CalculationState& st, int sprache) {
    QString text = sprache == 0 ? u"BetrSichV Anhang 2 Abschnitt 4, Tabelle "_s
                                : u"BetrSichV Annex 2 Section 4, Table "_s;
    const QString nr = st.besondersNr.trimmed();
    if (nr.isEmpty() || nr == u"0"_s)
        return text + QString::number(st.tabelleBetrSichV);
    text += (sprache == 0 ? u"12, Nr. "_s : u"12, item "_s) + nr;
    const QString unter = st.besondersUnterpunkt.trimmed();
    if (!unter.isEmpty())
        text += u" "_s + unter.left(2);
    return text;
}

} // namespace

QString geraeteSchluessel(const CalculationState& st) {
    // Option indices and numbers only: the same item gives the same key in either language.
    QStringList teile;
    for (CalculationState::Int antwort : st.listenFeld)
        teile << QString::number(antwort);
    teile << (st.mitBetrSichV ? u"b1"_s : u"b0"_s) << QString::number(st.druckPS, 'g', 17)
          << QString::number(st.volumenDN, 'g', 17);
    const QString nr = st.besondersNr.trimmed();
    if (!nr.isEmpty() && nr != u"0"_s)
        teile << nr << st.besondersUnterpunkt.trimmed().left(2);
    return u"answers "_s + teile.join(QLatin1Char(' '));
}

QList<KalenderTermin> kalenderTermine(const Klassifizierung& k, const QString& id, int zeile,
                                      bool mitAntworten) {
    QList<KalenderTermin> termine;
    const int sp = k.st.sprache;
    QString name = id.trimmed();
    QString schluessel = name;
    if (name.isEmpty() && zeile > 0) {
        name = sprachText(sp, u"Zeile %1"_s, u"line %1"_s).arg(zeile);
        schluessel = u"line %1"_s.arg(zeile);
    } else if (name.isEmpty()) {
        name = sprachText(sp, u"Druckgerät"_s, u"pressure equipment"_s);
        schluessel = geraeteSchluessel(k.st);
    } else if (mitAntworten && zeile <= 0) {
        schluessel = name + u" | "_s + geraeteSchluessel(k.st);
    }
    // A hash keeps the UID to letters and digits whatever the id holds.
    const QString idHash = QString::fromLatin1(
        QCryptographicHash::hash(schluessel.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    for (const Pruefplan::Eintrag& e : k.pruefplan) {
        KalenderTermin termin;
        termin.monat = e.naechsteFaelligkeit;
        termin.uid = u"%1-%2-%3@kesvano"_s.arg(idHash, Pruefplan::code(e.pruefung),
                                               Pruefplan::monatIso(e.naechsteFaelligkeit));
        termin.zusammenfassung =
            sprachText(sp, u"%1: %2 fällig (%3)"_s, u"%1: %2 due (%3)"_s)
                .arg(name, Pruefplan::name(e.pruefung, sp), Pruefplan::name(e.pruefer, sp));
        QString intervall = sprachText(sp, u"%1 Monate"_s, u"%1 months"_s).arg(e.intervallMonate);
        if (e.intervallMonate < e.hoechstfrist)
            intervall +=
                sprachText(sp, u" (Höchstfrist %1 Monate)"_s, u" (maximum %1 months)"_s).arg(e.hoechstfrist);
        QStringList zeilen;
        zeilen << richtlinieText(k.st, sp) << tabelleText(k.st, sp)
               << sprachText(sp, u"Intervall: %1"_s, u"interval: %1"_s).arg(intervall);
        if (e.status == Pruefplan::Status::vorWiederinbetriebnahme)
            zeilen << sprachText(
                sp, u"außer Betrieb: vor der Wiederinbetriebnahme durchzuführen (§ 14 Abs. 5 BetrSichV)"_s,
                u"out of service: to be performed before it returns to service (§ 14 (5) BetrSichV)"_s);
        else if (e.bisJahresende)
            zeilen << sprachText(sp, u"noch fristgerecht bis: %1 (Ende des Fälligkeitsjahres, %2)"_s,
                                 u"still on time until: %1 (end of the year it falls due, %2)"_s)
                          .arg(Pruefplan::monatAnzeige(e.letzterFristgerechterMonat()),
                               tabelleText(k.st, sp));
        else
            zeilen << sprachText(sp, u"noch fristgerecht bis: %1 (§ 14 Abs. 5 BetrSichV)"_s,
                                 u"still on time until: %1 (§ 14 (5) BetrSichV)"_s)
                          .arg(Pruefplan::monatAnzeige(e.letzterFristgerechterMonat()));
        for (const Pruefplan::Text& h : e.hinweise)
            zeilen << h.in(sp);
        termin.beschreibung = zeilen.join(QLatin1Char('\n'));
        termin.erinnerung = termin.zusammenfassung;
        termine.append(termin);
    }
    return termine;
}
