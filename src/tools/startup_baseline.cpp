// A bare Qt window timed the same way as the start-up probe: the baseline for its figures.
#include <QApplication>

#include "tools/erstes_malen.h"
#include <QMainWindow>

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
