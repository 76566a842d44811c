#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

// What the program keeps between runs, and nothing else: the registers opened last (newest first, at
// most eight) and the folder each file dialog was left in. Kept per user with QSettings (organisation
// and application "Kesvano"). Every object reads and writes the settings directly, so that the start
// screen and a register window opened at the same time see one list.
class Zuletzt {
public:
    static constexpr int hoechstens = 8;

    // The user's settings.
    Zuletzt();
    // The settings in an INI file of this path (tests).
    explicit Zuletzt(const QString& iniDatei);
    ~Zuletzt();
    Zuletzt(const Zuletzt&) = delete;
    Zuletzt& operator=(const Zuletzt&) = delete;

    // The registers opened last, newest first, as absolute paths.
    QStringList registerListe() const;
    // A register opened: first in the list, once, the oldest beyond eight dropped.
    void registerGeoeffnet(const QString& pfad);
    // A register that is no longer there, removed from the list.
    void registerEntfernen(const QString& pfad);
    // "Liste leeren": the list of registers emptied (the folders stay).
    void registerLeeren();

    // The folder a file dialog was left in last; `ersatz` when it has none or the folder is gone.
    QString ordner(const QString& dialog, const QString& ersatz) const;
    // Keeps the folder of the file chosen in the dialog.
    void ordnerMerken(const QString& dialog, const QString& datei);

    // The file dialogs by name.
    static QString registerOeffnenDialog() { return QStringLiteral("registerOeffnen"); }
    static QString registerSpeichernDialog() { return QStringLiteral("registerSpeichern"); }
    static QString exportDialog() { return QStringLiteral("export"); }

private:
    std::unique_ptr<QSettings> m_einstellungen;
};
