#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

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
// equipment "Druckgerät" / "pressure equipment".
QList<KalenderTermin> kalenderTermine(const Klassifizierung& k, const QString& id, int zeile = 0);

// An iCalendar file (RFC 5545) with one event per entry, each with a reminder erinnerungTage days
// before (0: on the day). stempel is the DTSTAMP of every event. Written with libical.
struct IcsDatei {
    QByteArray bytes;
    QString fehler; // empty when written
};
IcsDatei schreibeIcs(const QList<KalenderTermin>& termine, int erinnerungTage, const QDateTime& stempel);
