#pragma once

#include <QString>

// Checks of the report's file name as the user typed it (without ".pdf"). The name is joined to the
// documents folder, so it must stay a plain name in that folder on every platform.
namespace PdfDateiname {

enum class Fehler {
    keiner,
    leer,              // nothing but white space
    verbotenesZeichen, // a path separator, a character Windows forbids or a control character
    nurPunkte,         // "." or "..": the folder itself or the one above
};

// The characters a file name may not contain (besides control characters).
QString verboteneZeichen();

// name is already trimmed.
Fehler pruefe(const QString& name);

// The red message for the failure in the language (0 German, anything else English); empty for keiner.
QString meldung(Fehler fehler, qint64 sprache);

} // namespace PdfDateiname
