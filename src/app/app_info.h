#pragma once

#include <QString>

// Fixed settings of the program shown in the start screen's footer and printed by --version.
namespace AppInfo {
QString version();
QString autor();
// Settings of the Qt runtime that must be made before main() uses Qt: both programs call it first.
void laufzeitEinrichten();
} // namespace AppInfo
