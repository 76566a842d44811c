#pragma once

#include <QList>
#include <QString>
#include <QTextStream>

#include "planner/kalender.h"

// What every command of kesvano-cli prints and writes with: standard output and standard error, the
// error line, the check of the names of the files it writes, and the calendar file.
namespace Befehl {

QTextStream& aus();
QTextStream& err();
// Prints "kesvano-cli: text" on standard error and gives the exit code back.
int fehler(const QString& text, int code = 2);
// The files the tool writes get names that Windows accepts too, on every platform, so that a
// command gives the same result everywhere. Empty when the name is fine.
QString ausgabeNameFehler(const QString& option, const QString& pfad);
// Writes the calendar file atomically, like the report. Returns the error or an empty text.
QString schreibeKalender(const QString& pfad, const QList<KalenderTermin>& termine, int erinnerungTage);

} // namespace Befehl
