#pragma once

#include <QStringList>

// The commands of kesvano-cli that read or write files, each given the whole command line (the
// arguments come from the application, not argv: on Windows argv holds only what the code page can
// spell). Each returns the exit code.
int classifyBefehl(const QStringList& argumente);
int batchBefehl(const QStringList& argumente);
int erfassenBefehl(const QStringList& argumente);
int baugruppeBefehl(const QStringList& argumente);
