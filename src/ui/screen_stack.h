#pragma once

#include <QStackedWidget>

class Screen;

// The screen stack: open a screen on top, close the top one, or replace the whole stack with one.
class ScreenStack : public QStackedWidget {
    Q_OBJECT
public:
    using QStackedWidget::QStackedWidget;

    void push(Screen* screen);
    // Closes the top screen; the last screen is never closed.
    void pop();
    void replaceAll(Screen* screen);
    Screen* top() const;
    int depth() const { return count(); }

signals:
    void screenChanged();
};
