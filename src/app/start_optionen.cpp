#include "app/start_optionen.h"

#include <QCommandLineParser>
#include <QLocale>

#include "app/app_info.h"

using namespace Qt::StringLiterals;

namespace {

QString hilfeText(int sprache) {
    if (sprache == 0)
        return u"Aufruf: kesvano [Optionen] [Datei]\n"
               u"Kesvano ermittelt die Kategorie eines Druckgeräts nach der Druckgeräterichtlinie "
               u"2014/68/EU,\ndie Konformitätsbewertungsmodule und die Prüfungen nach der "
               u"Betriebssicherheitsverordnung.\n\n"
               u"Argumente:\n"
               u"  Datei           ein Register (CSV-Datei, ein Druckgerät je Zeile), das geöffnet wird\n\n"
               u"Optionen:\n"
               u"  -h, --help      zeigt diese Hilfe\n"
               u"  -v, --version   zeigt die Version\n\n"
               u"Qt-Optionen wie -platform oder -style gelten ebenfalls.\n"
               u"Register ohne Fenster bearbeitet kesvano-cli (siehe kesvano-cli --help).\n"_s;
    return u"Usage: kesvano [options] [file]\n"
           u"Kesvano determines the category of pressure equipment under the Pressure Equipment "
           u"Directive\n2014/68/EU, the conformity assessment modules and the examinations under the "
           u"German\nBetriebssicherheitsverordnung (BetrSichV).\n\n"
           u"Arguments:\n"
           u"  file            a register (CSV file, one piece of equipment per line) to open\n\n"
           u"Options:\n"
           u"  -h, --help      show this help\n"
           u"  -v, --version   show the version\n\n"
           u"Qt's options such as -platform or -style apply as well.\n"
           u"Registers without a window: kesvano-cli (see kesvano-cli --help).\n"_s;
}

QString fehlerText(const QString& problem, int sprache) {
    return u"kesvano: %1\n%2\n"_s.arg(problem, sprache == 0 ? u"Mehr mit: kesvano --help"_s
                                                            : u"See: kesvano --help"_s);
}

} // namespace

StartOptionen leseStartOptionen(const QStringList& argumente, int sprache) {
    QCommandLineParser parser;
    // "-reverse" and the like are one option each, never a bundle of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe({u"h"_s, u"help"_s}, QString());
    const QCommandLineOption version({u"v"_s, u"version"_s}, QString());
    parser.addOption(hilfe);
    parser.addOption(version);
    parser.addPositionalArgument(u"file"_s, QString(), u"[file]"_s);

    StartOptionen o;
    const bool gelesen = parser.parse(argumente);
    // Help and version win over everything else on the line, as users expect of them.
    if (parser.isSet(hilfe)) {
        o.aktion = StartOptionen::Aktion::hilfe;
        o.text = hilfeText(sprache);
        return o;
    }
    if (parser.isSet(version)) {
        o.aktion = StartOptionen::Aktion::version;
        o.text = u"kesvano "_s + AppInfo::version() + u"\n"_s;
        return o;
    }
    if (!gelesen) {
        const QStringList unbekannt = parser.unknownOptionNames();
        QString problem;
        if (!unbekannt.isEmpty()) {
            const QString name = unbekannt.constFirst();
            const QString strich = name.size() == 1 ? u"-"_s : u"--"_s;
            problem = sprache == 0 ? u"unbekannte Option '%1%2'"_s.arg(strich, name)
                                   : u"unknown option '%1%2'"_s.arg(strich, name);
        } else {
            problem = parser.errorText();
        }
        o.aktion = StartOptionen::Aktion::fehler;
        o.text = fehlerText(problem, sprache);
        return o;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        o.aktion = StartOptionen::Aktion::fehler;
        o.text =
            fehlerText(sprache == 0 ? u"nur eine Datei kann geöffnet werden, nicht %1"_s.arg(dateien.size())
                                    : u"only one file can be opened, not %1"_s.arg(dateien.size()),
                       sprache);
        return o;
    }
    if (!dateien.isEmpty())
        o.datei = dateien.constFirst();
    return o;
}

int startSprache() {
    return QLocale::system().language() == QLocale::German ? 0 : 1;
}
