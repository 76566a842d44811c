#pragma once

#include <QString>

// Checks of the report's file name as the user typed it (without ".pdf"). The name is joined to the
// documents folder, so it must stay a plain name in that folder on every platform. The command line
// checks the names of the files it writes with the same rules, so that a name works on Windows and
// Linux alike.
namespace PdfDateiname {

enum class Fehler {
    keiner,
    leer,              // nothing but white space
    verbotenesZeichen, // a path separator, a character Windows forbids or a control character
    nurPunkte,         // "." or "..": the folder itself or the one above
    geraetename,       // CON, PRN, AUX, NUL, COM1-9, LPT1-9, with any extension: devices on Windows
    endePunktLeer,     // a trailing dot or blank, which Windows drops from the name
};

// The characters a file name may not contain (besides control characters).
QString verboteneZeichen();

// name is already trimmed.
Fehler pruefe(const QString& name);

// The red message for the failure in the language (0 German, anything else English); empty for keiner.
QString meldung(Fehler fehler, qint64 sprache);

} // namespace PdfDateiname
