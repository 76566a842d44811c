#include <QApplication>

#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/my_app.h"
#include "ui/desktop_services.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kesvano"));
    CalculationState state;
    ListProvider historie;
    SystemDesktopServices desktop;
    MyApp fenster(state, historie, desktop);
    fenster.show();
    return QApplication::exec();
}
