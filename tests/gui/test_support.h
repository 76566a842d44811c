#pragma once

#include <QStringList>
#include <QTest>
#include <QUrl>

#include <memory>
#include <source_location>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/my_app.h"
#include "ui/desktop_services.h"
#include "ui/screen.h"
#include "ui/screen_stack.h"

// Desktop services that record what the program asked for instead of doing it.
class FakeDesktop : public DesktopServices {
public:
    bool openUrl(const QUrl& adresse) override {
        urls.append(adresse);
        return urlGelingt;
    }
    QString documentsFolder() override { return dokumente; }
    bool openFile(const QString& pfad) override {
        geoeffnet.append(pfad);
        return oeffnenGelingt;
    }
    void quit(int exitCode) override { beendetMit = exitCode; }
    QString fileToOpen(QWidget*, const QString&, const QString&, const QString& ordner) override {
        oeffnenOrdner.append(ordner);
        return zuOeffnen;
    }
    QString fileToSave(QWidget*, const QString&, const QString& vorschlag, const QString&) override {
        vorschlaege.append(vorschlag);
        return zuSpeichern;
    }

    QList<QUrl> urls;
    bool urlGelingt = true;
    QString dokumente;
    QStringList geoeffnet;
    bool oeffnenGelingt = true;
    int beendetMit = -1;
    QString zuOeffnen;         // what the open dialog answers
    QStringList oeffnenOrdner; // the folders the open dialog started in
    QString zuSpeichern;       // what the save dialog answers
    QStringList vorschlaege;   // the paths the save dialog was offered
};

// The whole program in a window of the given size on the offscreen platform.
struct TestApp {
    explicit TestApp(int breite = 1000, int hoehe = 1000);

    // Lets deleteLater and the queued events run.
    static void verarbeiten();
    // The settings the program keeps between runs go to a temporary folder of this test program.
    static void einstellungenUmleiten();

    Screen* top() const { return app->stack().top(); }
    template <typename T> T* topAs() const { return qobject_cast<T*>(top()); }

    CalculationState state;
    ListProvider historie;
    FakeDesktop desktop;
    std::unique_ptr<MyApp> app;
};

// Finds a widget by object name inside a screen, failing the test when it is missing: a renamed
// control must not let a test pass without pressing anything. The failure names the caller's line.
template <typename T>
T* finde(QObject* wurzel, const QString& name, std::source_location ort = std::source_location::current()) {
    T* w = wurzel ? wurzel->findChild<T*>(name) : nullptr;
    if (!w)
        QTest::qFail(qPrintable(QStringLiteral("widget not found: ") + name), ort.file_name(),
                     int(ort.line()));
    return w;
}
