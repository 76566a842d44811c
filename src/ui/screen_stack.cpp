#include "ui/screen_stack.h"

#include "ui/screen.h"

void ScreenStack::push(Screen* screen) {
    addWidget(screen);
    setCurrentWidget(screen);
    if (!screen->isVisible())
        screen->rebuild(); // a stack that is not shown yet still builds what it holds
    // A screen just opened starts at its first control, wherever the stack put the focus.
    screen->fokusVergessen();
    screen->fokusSetzen();
    emit screenChanged();
}

void ScreenStack::pop() {
    if (count() <= 1)
        return;
    QWidget* oben = widget(count() - 1);
    // The screen below gets the focus back where it was when the top one opened.
    Screen* unten = qobject_cast<Screen*>(widget(count() - 2));
    const QString fokus = unten ? unten->letzterFokus() : QString();
    removeWidget(oben);
    oben->hide();
    oben->setParent(nullptr); // gone from the tree at once, deleted once the handler returned
    oben->deleteLater();
    setCurrentIndex(count() - 1);
    if (unten) {
        unten->setLetzterFokus(fokus);
        unten->fokusSetzen();
    }
    emit screenChanged();
}

void ScreenStack::replaceAll(Screen* screen) {
    while (count() > 0) {
        QWidget* w = widget(count() - 1);
        removeWidget(w);
        w->hide();
        w->setParent(nullptr);
        w->deleteLater();
    }
    push(screen);
}

Screen* ScreenStack::top() const {
    return qobject_cast<Screen*>(currentWidget());
}
