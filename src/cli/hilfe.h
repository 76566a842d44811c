#pragma once

#include <QString>

// The usage text of kesvano-cli, printed by --help and after a command it does not know.
QString cliHilfe();
