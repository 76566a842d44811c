#include "test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

TestApp::TestApp(int breite, int hoehe) {
    einstellungenUmleiten();
    app = std::make_unique<MyApp>(state, historie, desktop);
    app->resize(breite, hoehe);
    app->show();
    if (!QTest::qWaitForWindowExposed(app.get()))
        qWarning("test window was not exposed");
    verarbeiten();
}

void TestApp::verarbeiten() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void TestApp::einstellungenUmleiten() {
    // One folder for the whole test program, so that nothing of the user's settings is read or written.
    static QTemporaryDir ordner;
    static const bool umgeleitet = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ordner.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, ordner.path());
        return true;
    }();
    Q_UNUSED(umgeleitet);
}
