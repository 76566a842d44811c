#include "app/app_info.h"

#include <QtGlobal>

using namespace Qt::StringLiterals;

namespace AppInfo {
QString version() {
    // The one version of the program, from the project() line of the build.
    return QStringLiteral(KESVANO_VERSION);
}
QString autor() {
    return u"Kesvano-Team"_s;
}
void laufzeitEinrichten() {
#ifdef Q_OS_WIN
    // Qt keeps PCRE2's JIT stack in a thread_local. With the MinGW runtime its destructor runs on
    // memory already freed when a worker thread that matched a regular expression ends (a register
    // line refused on a batch worker, the window's register loader): the thread faults on its way
    // out and the process never ends. The program's patterns are short and run as well interpreted.
    qputenv("QT_ENABLE_REGEXP_JIT", "0");
#endif
}
} // namespace AppInfo
