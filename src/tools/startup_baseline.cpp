// A bare Qt window timed the same way as the start-up probe: the baseline for its figures.
#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

namespace {
class NachErstemMalen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !m_gemalt) {
            m_gemalt = true;
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool m_gemalt = false;
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Kesvano"));
    fenster.resize(1000, 1000);
    NachErstemMalen filter;
    fenster.installEventFilter(&filter);
    fenster.show();
    return QApplication::exec();
}
