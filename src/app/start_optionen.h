#pragma once

#include <QString>
#include <QStringList>

// What the window's command line asks for: start (with or without a register file), print the
// version or the help, or refuse the arguments.
struct StartOptionen {
    enum class Aktion { starten, version, hilfe, fehler };
    Aktion aktion = Aktion::starten;
    // The register file to open, as given; empty when none was given.
    QString datei;
    // What to print: the version line, the help, or the error (then with the exit code 2).
    QString text;
};

// Reads the arguments (the program name first, as QCoreApplication::arguments() has it). The texts
// are German when sprache is 0, English otherwise. Qt's own options (-platform, -style, …) are to be
// taken out before, as QApplication does; an unknown option is an error.
StartOptionen leseStartOptionen(const QStringList& argumente, int sprache);

// The language of the command-line texts: German on a German system, English elsewhere.
int startSprache();
