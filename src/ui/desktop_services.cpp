#include "ui/desktop_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QStandardPaths>

bool SystemDesktopServices::openUrl(const QUrl& adresse) {
    return QDesktopServices::openUrl(adresse);
}

QString SystemDesktopServices::documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool SystemDesktopServices::openFile(const QString& pfad) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pfad));
}

void SystemDesktopServices::quit(int exitCode) {
    QCoreApplication::exit(exitCode);
}
