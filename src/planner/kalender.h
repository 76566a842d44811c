#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

struct CalculationState;
struct Klassifizierung;

// One calendar entry for a planned examination: an all-day event on the first day of its due month.
struct KalenderTermin {
    // Depends only on the equipment's id, the examination and the due month, so that importing a
    // newer file updates the entry instead of adding a second one.
    QString uid;
    QString zusammenfassung; // "B-101: Äußere Prüfung fällig (ZÜS)"
    QString beschreibung;    // category, BetrSichV table, interval, last month still on time
    int monat = 0;           // the due month (months as the planner counts them)
    QString erinnerung;      // the reminder's text
};

// The entries of a classification's plan, in the language of the classification. id names the
// equipment; without one a register line is named by its line number (zeile > 0) and a single
// equipment "Druckgerät" / "pressure equipment", its UIDs then following from geraeteSchluessel.
// With mitAntworten the id names the equipment but identifies it only together with
// geraeteSchluessel: a name that stays when the next calculation starts (the window's project
// name) must not give another item the same UIDs.
QList<KalenderTermin> kalenderTermine(const Klassifizierung& k, const QString& id, int zeile = 0,
                                      bool mitAntworten = false);

// What identifies an item that has no name: its answers, PS and V or DN and the special equipment,
// never a text of the chosen language. Two items that differ in any of them get different UIDs.
QString geraeteSchluessel(const CalculationState& st);

// An iCalendar file (RFC 5545) with one event per entry, each with a reminder erinnerungTage days
// before (0: on the day). stempel is the DTSTAMP of every event. Written with libical.
struct IcsDatei {
    QByteArray bytes;
    QString fehler; // empty when written
};
IcsDatei schreibeIcs(const QList<KalenderTermin>& termine, int erinnerungTage, const QDateTime& stempel);
