#include "ui/desktop_services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileDialog>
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

QString SystemDesktopServices::fileToOpen(QWidget* parent, const QString& titel, const QString& filter,
                                          const QString& ordner) {
    return QFileDialog::getOpenFileName(parent, titel, ordner.isEmpty() ? documentsFolder() : ordner, filter);
}

QString SystemDesktopServices::fileToSave(QWidget* parent, const QString& titel, const QString& vorschlag,
                                          const QString& filter) {
    return QFileDialog::getSaveFileName(parent, titel, vorschlag, filter);
}
