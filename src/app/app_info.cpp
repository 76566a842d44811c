#include "app/app_info.h"

using namespace Qt::StringLiterals;

namespace AppInfo {
QString version() {
    // The one version of the program, from the project() line of the build.
    return QStringLiteral(KESVANO_VERSION);
}
QString autor() {
    return u"Kesvano-Team"_s;
}
} // namespace AppInfo
