#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

// Ends the program once the watched widget has finished its first paint: for timing the start.
class NachErstemMalen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !m_gemalt) {
            m_gemalt = true;
            // Quit once the paint has finished.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool m_gemalt = false;
};
