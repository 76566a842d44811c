// kesvano-cli: classifies equipment without a window, with the same flow and rules as the window.
#include <QCoreApplication>
#include <QGuiApplication>

#include <memory>

#include "app/app_info.h"
#include "cli/befehl_hilfen.h"
#include "cli/befehle.h"
#include "cli/fluid_aufruf.h"
#include "cli/hilfe.h"
#include "cli/volumen_aufruf.h"
#include "fluid/fluid_liste.h"

using namespace Qt::StringLiterals;
using namespace Befehl;

namespace {

int volume(const QStringList& argumente) {
    const VolumenAufruf::Aufruf aufruf = VolumenAufruf::lies(argumente.mid(2));
    if (aufruf.hilfe) {
        aus() << VolumenAufruf::hilfe();
        return 0;
    }
    if (!aufruf.fehler.isEmpty())
        return fehler(aufruf.fehler);
    const VolumenAufruf::Ergebnis e = VolumenAufruf::fuehreAus(aufruf);
    if (e.code != 0)
        return fehler(e.fehler, e.code);
    aus() << e.ausgabe;
    return 0;
}

int fluid(const QStringList& argumente) {
    const FluidAufruf::Aufruf aufruf = FluidAufruf::lies(argumente.mid(2));
    if (aufruf.hilfe) {
        aus() << FluidAufruf::hilfe();
        return 0;
    }
    if (!aufruf.fehler.isEmpty())
        return fehler(aufruf.fehler);
    const FluidListe liste = FluidListen::alle();
    // A faulty line of the user's own list is named and skipped.
    for (const FluidZeilenFehler& z : liste.fehler)
        err() << FluidListen::eigeneListePfad() << ":" << z.zeile << ": " << z.grund << "\n";
    const FluidAufruf::Ergebnis e = FluidAufruf::fuehreAus(aufruf, liste);
    aus() << e.ausgabe;
    aus().flush();
    if (!e.fehler.isEmpty())
        return fehler(e.fehler, e.code);
    return e.code;
}

} // namespace

int main(int argc, char* argv[]) {
    AppInfo::laufzeitEinrichten();
    // Only the chart needs fonts and painting, and it is drawn without a display.
    bool mitBild = false;
    for (int i = 1; i < argc; ++i)
        mitBild = mitBild || qstrncmp(argv[i], "--chart", 7) == 0;
    std::unique_ptr<QCoreApplication> app;
    if (mitBild) {
#ifndef Q_OS_WIN
        // Windows always has its own platform, with the system's fonts; elsewhere there may be
        // no display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QStringList argumente = QCoreApplication::arguments();
    const QString befehl = argumente.size() > 1 ? argumente.at(1) : QString();
    if (befehl == u"classify"_s)
        return classifyBefehl(argumente);
    if (befehl == u"batch"_s)
        return batchBefehl(argumente);
    if (befehl == u"volume"_s)
        return volume(argumente);
    if (befehl == u"fluid"_s)
        return fluid(argumente);
    if (befehl == u"record"_s)
        return erfassenBefehl(argumente);
    if (befehl == u"assembly"_s)
        return baugruppeBefehl(argumente);
    if (befehl == u"--version"_s) {
        aus() << "kesvano " << AppInfo::version() << "\n";
        return 0;
    }
    if (befehl == u"--help"_s || befehl == u"-h"_s || befehl == u"help"_s) {
        aus() << cliHilfe();
        return 0;
    }
    err() << cliHilfe();
    return 2;
}
