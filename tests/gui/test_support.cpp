#include "test_support.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

TestApp::TestApp(int breite, int hoehe) {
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
