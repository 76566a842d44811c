#pragma once

#include <QDir>

#include "ui/desktop_services.h"

// Services that open, ask and end nothing, for the programs that build screens without a user:
// the screenshot tool and the benchmarks. Files they would save go to the temporary folder.
class StillDesktopServices : public DesktopServices {
public:
    bool openUrl(const QUrl&) override { return true; }
    QString documentsFolder() override { return QDir::tempPath(); }
    bool openFile(const QString&) override { return true; }
    void quit(int) override {}
    QString fileToOpen(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QString fileToSave(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
};
