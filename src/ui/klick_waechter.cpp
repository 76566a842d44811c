#include "ui/klick_waechter.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QVariant>
#include <QWidget>

#include "ui/screen.h"

namespace {

constexpr const char* abgeloestMarke = "kesvanoAbgeloest";

// The screen a widget belongs to, not looking beyond its window (a dialog is no part of it).
const Screen* screenVon(QObject* ziel) {
    for (auto* w = qobject_cast<QWidget*>(ziel); w; w = w->parentWidget()) {
        if (auto* s = qobject_cast<const Screen*>(w))
            return s;
        if (w->isWindow())
            return nullptr;
    }
    return nullptr;
}

// A widget of content that a rebuild replaced.
bool istAbgeloest(QObject* ziel) {
    for (auto* w = qobject_cast<QWidget*>(ziel); w; w = w->parentWidget()) {
        if (w->property(abgeloestMarke).toBool())
            return true;
    }
    return false;
}

} // namespace

KlickWaechter::KlickWaechter(QObject* parent) : QObject(parent) {}

KlickWaechter& KlickWaechter::instanz() {
    static KlickWaechter* waechter = [] {
        auto* w = new KlickWaechter(qApp);
        qApp->installEventFilter(w);
        return w;
    }();
    return *waechter;
}

void KlickWaechter::abgeloest(QWidget* alterInhalt) {
    alterInhalt->setProperty(abgeloestMarke, true);
}

bool KlickWaechter::eventFilter(QObject* ziel, QEvent* event) {
    const QEvent::Type typ = event->type();
    if (typ != QEvent::MouseButtonPress && typ != QEvent::MouseButtonDblClick &&
        typ != QEvent::MouseButtonRelease)
        return false;
    if (!ziel->isWidgetType())
        return false;
    // The old content keeps the mouse grab of a press held while it was replaced: its button must
    // not click on the release.
    if (typ != QEvent::MouseButtonPress && istAbgeloest(ziel))
        return true;
    // A press travels up the parents until one takes it; only its first delivery is spontaneous
    // (the copies for the parents are not), and only the user's presses count.
    if (!event->spontaneous())
        return false;
    const Screen* screen = screenVon(ziel);
    const auto* maus = static_cast<QMouseEvent*>(event);
    const qint64 zeit = qint64(maus->timestamp());

    if (typ == QEvent::MouseButtonPress) {
        const QStyleHints* hinweise = QGuiApplication::styleHints();
        const qint64 abstand = zeit - m_letzterDruck;
        const QPoint ort = maus->globalPosition().toPoint();
        // As Qt tells a double-click: soon after the last press, and where it was; a quick click
        // elsewhere is a click of its own.
        const bool zweiterKlick =
            m_druecke > 0 && abstand >= 0 && abstand < hinweise->mouseDoubleClickInterval() &&
            (ort - m_letzterOrt).manhattanLength() <= hinweise->mouseDoubleClickDistance();
        // The second press of a double-click (or the third of a triple one) whose first press came
        // before this screen was built.
        const bool sperren = screen && zweiterKlick && (m_druecke <= screen->gebautNachDruck() || m_gesperrt);
        ++m_druecke;
        m_letzterDruck = zeit;
        m_letzterOrt = ort;
        m_gesperrt = sperren;
        return sperren;
    }
    if (!screen)
        return false;
    if (typ == QEvent::MouseButtonDblClick)
        return m_gesperrt;
    // A release whose press was refused or came before the screen was built clicks nothing here.
    return m_gesperrt || m_druecke <= screen->gebautNachDruck();
}
