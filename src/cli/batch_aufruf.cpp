#include "cli/batch_aufruf.h"

#include "cli/aufruf.h"
#include "cli/optionen_leser.h"

using namespace Qt::StringLiterals;

namespace BatchAufruf {

Aufruf lies(const QStringList& argumente, const Pruefplan::Lauf& lauf, int jobs) {
    Aufruf a;
    a.lauf = lauf;
    a.jobs = jobs;
    const auto fehler = [&](const QString& text) {
        a.fehler = text;
        return a;
    };
    static const QStringList mitWert = {u"as-of"_s, u"soon"_s,         u"ics"_s,    u"remind-days"_s,
                                        u"jobs"_s,  u"output"_s,       u"format"_s, u"separator"_s,
                                        u"bom"_s,   u"keep-columns"_s, u"pdf"_s};
    OptionenLeser leser(argumente, {u"o"_s});
    while (leser.weiter()) {
        const QString& arg = leser.text();
        if (arg == u"--help"_s) {
            a.hilfe = true;
            return a;
        }
        if (!leser.istOption()) {
            // A lone "-" is standard input; any other dash is an option this command does not have.
            if (arg.startsWith(u"-"_s) && arg != u"-"_s)
                return fehler(u"unknown option '%1' for batch (see --help)"_s.arg(arg));
            if (!a.eingabe.isEmpty())
                return fehler(u"unexpected argument '%1' (see --help)"_s.arg(arg));
            a.eingabe = arg;
            continue;
        }
        const QString& name = leser.name();
        const bool kurz = !arg.startsWith(u"--"_s);
        if (kurz ? name != u"o"_s : !mitWert.contains(name))
            return fehler(u"unknown option '%1' for batch (see --help)"_s.arg(arg));
        const std::optional<QString> wert = leser.wert();
        if (!wert)
            return fehler(leser.fehler());
        QString problem;
        if (name == u"ics"_s) {
            a.ics = *wert;
        } else if (name == u"pdf"_s) {
            a.pdf = *wert;
        } else if (name == u"jobs"_s) {
            bool ok = false;
            a.jobs = wert->trimmed().toInt(&ok);
            if (!ok || a.jobs < 1 || a.jobs > 256)
                problem = u"--jobs: '%1' is not a number of threads from 1 to 256"_s.arg(*wert);
        } else if (name == u"remind-days"_s) {
            CliAufruf::erinnerungOption(*wert, a.erinnerungTage, problem);
        } else if (name == u"format"_s) {
            if (*wert == u"json"_s)
                a.format = RegisterAusgabe::Format::json;
            else if (*wert == u"xlsx"_s)
                a.format = RegisterAusgabe::Format::xlsx;
            else if (*wert == u"csv"_s)
                a.format = RegisterAusgabe::Format::csv;
            else
                problem = u"--format: '%1' is not one of csv, json, xlsx"_s.arg(*wert);
        } else if (name == u"separator"_s) {
            if (*wert != u"comma"_s && *wert != u"semicolon"_s)
                problem = u"--separator: '%1' is not one of comma, semicolon"_s.arg(*wert);
            else
                a.dialekt.trenner = *wert == u"comma"_s ? QLatin1Char(',') : QLatin1Char(';');
        } else if (name == u"bom"_s) {
            if (*wert != u"yes"_s && *wert != u"no"_s)
                problem = u"--bom: '%1' is not one of yes, no"_s.arg(*wert);
            else
                a.dialekt.bom = *wert == u"yes"_s;
        } else if (name == u"keep-columns"_s) {
            if (*wert != u"yes"_s && *wert != u"no"_s)
                problem = u"--keep-columns: '%1' is not one of yes, no"_s.arg(*wert);
            else
                a.eigeneSpalten = *wert == u"yes"_s;
        } else if (name == u"o"_s || name == u"output"_s) {
            a.ausgabe = *wert;
        } else {
            CliAufruf::planOption(name, *wert, a.lauf, problem);
        }
        if (!problem.isEmpty())
            return fehler(problem);
    }
    if (a.eingabe.isEmpty())
        return fehler(u"batch needs an input file (see --help)"_s);
    return a;
}

} // namespace BatchAufruf
