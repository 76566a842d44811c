#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

// Ends the program once the watched widget has finished its first paint: for timing the start.
class NachErstemMalen : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint && !m_gemalt) {
            m_gemalt = true;
            // The event loop ends once the paint (and the flush to the screen that belongs to it) has
            // finished, before any work that was queued behind it.
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(ziel, ereignis);
    }

private:
    bool m_gemalt = false;
};
