#pragma once

#include <QString>

// Fixed settings of the program shown in the start screen's footer and printed by --version.
namespace AppInfo {
QString version();
QString autor();
} // namespace AppInfo
