#include "app/app_info.h"

using namespace Qt::StringLiterals;

namespace AppInfo {
QString version() {
    return u"2.2.2"_s;
}
QString autor() {
    return u"Kesvano-Team"_s;
}
QString datenschutzAdresse() {
    return u"https://kesvano.example.org/datenschutz"_s;
}
} // namespace AppInfo
