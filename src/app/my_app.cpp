#include "app/my_app.h"

#include <QGuiApplication>
#include <QScreen>

#include "ui/screen_stack.h"

MyApp::MyApp(CalculationState& state, ListProvider& historie, DesktopServices& desktop, QWidget* parent)
    : QMainWindow(parent), m_stack(new ScreenStack(this)),
      m_nav(m_ctx), m_ctx{state, historie, *m_stack, desktop, m_nav} {
    setWindowTitle(QStringLiteral("Kesvano"));
    setCentralWidget(m_stack);
    resize(anfangsGroesse());
    m_nav.oeffnen(Navigator::Ziel::start);
}

QSize MyApp::anfangsGroesse() {
    QSize groesse(1000, 1000);
    if (const QScreen* bildschirm = QGuiApplication::primaryScreen()) {
        // Leave room for the window frame and the desktop's panels.
        const QRect frei = bildschirm->availableGeometry();
        groesse = groesse.boundedTo(QSize(frei.width() - 40, frei.height() - 60));
    }
    return groesse.expandedTo(QSize(300, 300));
}
