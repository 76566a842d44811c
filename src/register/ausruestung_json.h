#pragma once

#include <QtGlobal>

class JsonText;
namespace Ausruestung {
struct Ergebnis;
}

namespace Ausruestung {

// The accessory's own members of the JSON object ("ausruestung": kind, category, what decided, the
// results by V and by DN, the category of the protected equipment, the modules and the BetrSichV
// sentence), written into the object j has begun.
void jsonFelder(JsonText& j, const Ergebnis& e, qint64 sprache);

} // namespace Ausruestung
