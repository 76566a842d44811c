#include "app/anwendung.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "ui/widgets.h"

namespace {

// Runs the work once the window it watches has been shown on the screen: the window paints while it
// handles its first expose event, and the work waits until that is done.
class NachErstemZeigen : public QObject {
public:
    NachErstemZeigen(QObject* parent, void (*arbeit)()) : QObject(parent), m_arbeit(arbeit) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Expose) {
            ziel->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_arbeit();
                deleteLater();
            });
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    void (*m_arbeit)();
};

void fensterSymbolSetzen() {
    QIcon symbol;
    for (const char* groesse : {"48x48", "128x128", "256x256"})
        symbol.addPixmap(Ui::resourcenBild(
            QStringLiteral(":/icon/%1/apps/org.example.kesvano.png").arg(QLatin1StringView(groesse))));
    QApplication::setWindowIcon(symbol);
}

} // namespace

void anwendungEinrichten() {
    QApplication::setApplicationName(QStringLiteral("Kesvano"));
    // Lets the desktop match the window to the menu entry (and its icon) of the installed package.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.kesvano"));
}

void fensterZeigen(QWidget& fenster) {
    fenster.show();
    if (QWindow* fensterGriff = fenster.windowHandle())
        fensterGriff->installEventFilter(new NachErstemZeigen(&fenster, fensterSymbolSetzen));
    else
        fensterSymbolSetzen();
}
