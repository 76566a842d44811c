#pragma once

#include <QIODevice>

#include <functional>

#include "register/register_ausgabe.h"

namespace RegisterAusgabe {

// Reads the register from eingabe and writes the output to ausgabe while the lines are classified,
// so that neither the lines nor their results are kept: memory does not grow with a CSV register
// (a workbook is read whole). With jobs > 1 the lines are classified and formatted in blocks on
// worker threads and written in input order (register_fliessband.h); the output is the same byte
// for byte. Every failed line is handed to
// fehlerMelden as it is met (when set; else collected in RegisterLauf::fehler).
RegisterLauf registerSchreiben(QIODevice& eingabe, QIODevice& ausgabe, const RegisterOptionen& optionen,
                               const std::function<void(const Meldung&)>& fehlerMelden = {});

// The register as a workbook (sheets of results and errors), written to ausgabe. The lines go through
// the streamed run into a temporary CSV file, which is then read back row by row into a workbook
// written in libxlsxwriter's constant-memory mode: memory does not grow with the register. The
// errors are reported as registerSchreiben reports them; the errors sheet holds them too.
RegisterLauf mappeSchreiben(QIODevice& eingabe, QIODevice& ausgabe, const RegisterOptionen& optionen,
                            const std::function<void(const Meldung&)>& fehlerMelden = {});

} // namespace RegisterAusgabe
