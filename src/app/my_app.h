#pragma once

#include <QList>
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include "ui/app_context.h"
#include "ui/navigator.h"

class ScreenStack;

// The application frame: the window titled "Kesvano" with the screen stack; its home screen is
// the start screen.
class MyApp : public QMainWindow {
    Q_OBJECT
public:
    MyApp(CalculationState& state, ListProvider& historie, DesktopServices& desktop,
          QWidget* parent = nullptr);

    AppContext& context() { return m_ctx; }
    ScreenStack& stack() { return *m_stack; }
    Navigator& navigator() { return m_nav; }

    // A size that fits the available screen, at most 1000 x 1000.
    static QSize anfangsGroesse();

    // The register files among dropped URLs (local .csv and .xlsx files).
    static QStringList registerDateien(const QList<QUrl>& urls);
    // Opens the first register file among dropped URLs; false when there is none.
    bool registerAblegen(const QList<QUrl>& urls);

protected:
    // A .csv file dropped on the window opens as a register.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // A register with unsaved changes asks to save, discard or cancel first.
    void closeEvent(QCloseEvent* event) override;
    // Dialogs, message boxes and menus of the window that set no font of their own take the size of
    // the window's body text (getFontSize of 14, at least 12 px), so that a dialog does not stand
    // beside the window in a much smaller font.
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    ScreenStack* m_stack;
    // Holds the context by reference; it is filled in the line below before anything opens.
    Navigator m_nav;
    AppContext m_ctx;
};
