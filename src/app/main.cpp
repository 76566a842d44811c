#include <QApplication>

#include <cstdio>

#include "app/anwendung.h"
#include "app/app_info.h"
#include "app/calculation_state.h"
#include "app/list_provider.h"
#include "app/my_app.h"
#include "app/start_optionen.h"
#include "ui/desktop_services.h"
#include "ui/navigator.h"

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace {
int drucke(const QString& text, std::FILE* wohin, int code) {
#ifdef Q_OS_WIN
    // kesvano.exe is a GUI program: Windows starts it without a console, so that its text would go
    // nowhere. Unless the output is redirected, it goes to the console it was started from.
    if (GetStdHandle(wohin == stdout ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE) == nullptr &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* neu = nullptr;
        freopen_s(&neu, "CONOUT$", "w", wohin);
    }
#endif
    std::fputs(text.toLocal8Bit().constData(), wohin);
    return code;
}
} // namespace

int main(int argc, char* argv[]) {
    AppInfo::laufzeitEinrichten();
    const int sprache = startSprache();
    // --version and --help answer before a window system is needed, so they work without a display.
    QStringList roh;
    for (int i = 0; i < argc; ++i)
        roh << QString::fromLocal8Bit(argv[i]);
    const StartOptionen vorab = leseStartOptionen(roh, sprache);
    if (vorab.aktion == StartOptionen::Aktion::hilfe || vorab.aktion == StartOptionen::Aktion::version)
        return drucke(vorab.text, stdout, 0);

    QApplication app(argc, argv);
    anwendungEinrichten();
    // Read again without Qt's own options, which QApplication has taken out.
    const StartOptionen optionen = leseStartOptionen(QApplication::arguments(), sprache);
    if (optionen.aktion == StartOptionen::Aktion::fehler)
        return drucke(optionen.text, stderr, 2);

    CalculationState state;
    ListProvider historie;
    SystemDesktopServices desktop;
    MyApp fenster(state, historie, desktop);
    fensterZeigen(fenster);
    // A register file given on the command line (as a file manager or the desktop entry passes it).
    if (!optionen.datei.isEmpty())
        fenster.navigator().registerOeffnen(optionen.datei);
    return QApplication::exec();
}
