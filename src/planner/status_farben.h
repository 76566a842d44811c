#pragma once

#include <QtGlobal>

#include "planner/pruefplan.h"

// The colours that mark how an examination stands, the same in every screen and file that shows a
// plan: overdue red, due or in its grace months amber, due soon light amber, due before the equipment
// that is out of service runs again light blue. An examination in time has no colour (0 is
// returned). Colours are 0xRRGGBB.
namespace Pruefplan {

constexpr quint32 statusFarbe(Status s) {
    switch (s) {
    case Status::ueberfaellig:
        return 0xF44336; // red 500
    case Status::faellig:
    case Status::nachfrist:
        return 0xFFC107; // amber 500
    case Status::bald:
        return 0xFFECB3; // amber 100
    case Status::vorWiederinbetriebnahme:
        return 0x90CAF9; // blue 200
    case Status::ok:
        break;
    }
    return 0;
}

} // namespace Pruefplan
