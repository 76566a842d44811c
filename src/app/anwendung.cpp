#include "app/anwendung.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLibraryInfo>
#include <QTimer>
#include <QTranslator>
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

bool qtSpracheSetzen(int sprache) {
    static QTranslator* uebersetzer = nullptr;
    static bool geladen = false;
    if (!uebersetzer) {
        uebersetzer = new QTranslator(QCoreApplication::instance());
        const QStringList ordner{QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
        for (const QString& o : ordner)
            if (uebersetzer->load(QStringLiteral("qtbase_de"), o)) {
                geladen = true;
                break;
            }
    }
    // Installed once however often German is asked for: Qt would list it again each time.
    static bool installiert = false;
    const bool deutsch = sprache == 0 && geladen;
    if (deutsch && !installiert)
        QCoreApplication::installTranslator(uebersetzer);
    else if (!deutsch && installiert)
        QCoreApplication::removeTranslator(uebersetzer);
    installiert = deutsch;
    return sprache != 0 || geladen;
}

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
