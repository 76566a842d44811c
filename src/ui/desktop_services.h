#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QWidget;

// The platform services the program uses, behind one interface so tests can substitute them.
class DesktopServices {
public:
    virtual ~DesktopServices() = default;
    // Opens an address in the system browser; false when the platform could not.
    virtual bool openUrl(const QUrl& adresse) = 0;
    // The user's documents folder; empty when the platform has none.
    virtual QString documentsFolder() = 0;
    // Opens a file with the system's default application; false when the platform could not.
    virtual bool openFile(const QString& pfad) = 0;
    // Ends the program with the exit code.
    virtual void quit(int exitCode) = 0;
    // Asks the user for a file to open (starting in `ordner`, or the documents folder when it is
    // empty) or a path to save to; empty when the user cancelled.
    virtual QString fileToOpen(QWidget* parent, const QString& titel, const QString& filter,
                               const QString& ordner) = 0;
    virtual QString fileToSave(QWidget* parent, const QString& titel, const QString& vorschlag,
                               const QString& filter) = 0;
};

class SystemDesktopServices : public DesktopServices {
public:
    bool openUrl(const QUrl& adresse) override;
    QString documentsFolder() override;
    bool openFile(const QString& pfad) override;
    void quit(int exitCode) override;
    QString fileToOpen(QWidget* parent, const QString& titel, const QString& filter,
                       const QString& ordner) override;
    QString fileToSave(QWidget* parent, const QString& titel, const QString& vorschlag,
                       const QString& filter) override;
};
