#include <QCryptographicHash>

#include "planner/anlagen_pruefung.h"

using namespace Qt::StringLiterals;

namespace AnlagenPruefung {

QList<KalenderTermin> kalenderTermine(const Sammlung& anlagen) {
    QList<KalenderTermin> termine;
    for (const Anlage* a : anlagen.benannte()) {
        if (!a->eintrag)
            continue;
        const Pruefplan::Eintrag& e = *a->eintrag;
        const int sp = a->sprache;
        const auto t = [sp](const QString& de, const QString& en) { return sprachText(sp, de, en); };
        // Its own kind in the UID ("druckanlage"), so that no part's plant examination ("anlage")
        // can have the same one whatever the names.
        const QString hash = QString::fromLatin1(
            QCryptographicHash::hash((u"plant "_s + a->id).toUtf8(), QCryptographicHash::Sha256)
                .toHex()
                .left(32));
        KalenderTermin termin;
        termin.monat = e.naechsteFaelligkeit;
        termin.uid = u"%1-druckanlage-%2@kesvano"_s.arg(hash, Pruefplan::monatIso(e.naechsteFaelligkeit));
        termin.zusammenfassung =
            t(u"Druckanlage %1: %2 fällig (%3)"_s, u"pressure plant %1: %2 due (%3)"_s)
                .arg(a->id, Pruefplan::name(e.pruefung, sp), Pruefplan::name(e.pruefer, sp));
        QString teile = a->teilNamen.join(u", "_s);
        if (a->teile > a->teilNamen.size())
            teile += t(u" und %1 weitere"_s, u" and %1 more"_s).arg(a->teile - a->teilNamen.size());
        QStringList zeilen;
        zeilen << t(u"Anlagenteile (%1): %2"_s, u"parts (%1): %2"_s).arg(a->teile).arg(teile);
        QString intervall = t(u"%1 Monate"_s, u"%1 months"_s).arg(e.intervallMonate);
        if (e.intervallMonate < e.hoechstfrist)
            intervall += t(u" (Höchstfrist %1 Monate)"_s, u" (maximum %1 months)"_s).arg(e.hoechstfrist);
        zeilen << t(u"Intervall: %1"_s, u"interval: %1"_s).arg(intervall);
        if (e.status == Pruefplan::Status::vorWiederinbetriebnahme)
            zeilen << t(
                u"außer Betrieb: vor der Wiederinbetriebnahme durchzuführen (§ 14 Abs. 5 BetrSichV)"_s,
                u"out of service: to be performed before it returns to service (§ 14 (5) BetrSichV)"_s);
        else
            zeilen << t(u"noch fristgerecht bis: %1 (§ 14 Abs. 5 BetrSichV)"_s,
                        u"still on time until: %1 (§ 14 (5) BetrSichV)"_s)
                          .arg(Pruefplan::monatAnzeige(e.letzterFristgerechterMonat()));
        zeilen += begruendung(*a, sp);
        termin.beschreibung = zeilen.join(QLatin1Char('\n'));
        termin.erinnerung = termin.zusammenfassung;
        termine.append(termin);
    }
    return termine;
}

} // namespace AnlagenPruefung
