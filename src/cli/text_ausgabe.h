#pragma once

#include <QString>

#include "classify/klassifizierung.h"

// The command line's text output of one classification.
namespace CliAusgabe {

// The result table as two aligned columns, label and value, as the result screen shows it; the
// continuation lines of a value keep to the value column.
QString text(const Klassifizierung& k);

// The planned examinations as a short table in the language of the classification, headed by the
// month the status is for; the text output ends with it when anything is planned.
QString pruefplanText(const Klassifizierung& k);

} // namespace CliAusgabe
