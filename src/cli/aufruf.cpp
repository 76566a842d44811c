#include "cli/aufruf.h"

#include "cli/optionen_leser.h"
#include "cli/text_ausgabe.h"
#include "register/datensatz.h"
#include "register/spalten_namen.h"

using namespace Qt::StringLiterals;

namespace CliAufruf {

bool planOption(const QString& name, const QString& wert, Pruefplan::Lauf& lauf, QString& problem) {
    if (name == u"as-of"_s) {
        const auto monat = Pruefplan::leseMonat(wert);
        if (!monat)
            problem =
                u"--as-of: '%1' is not a month (accepted: %2)"_s.arg(wert, Pruefplan::akzeptierteFormen());
        else
            lauf.stichtag = *monat;
        return true;
    }
    if (name == u"soon"_s) {
        bool ok = false;
        const int monate = wert.trimmed().toInt(&ok);
        if (!ok || monate < 0 || monate > 1200)
            problem = u"--soon: '%1' is not a number of months from 0 to 1200"_s.arg(wert);
        else
            lauf.bald = monate;
        return true;
    }
    return false;
}

bool erinnerungOption(const QString& wert, int& tage, QString& problem) {
    bool ok = false;
    const int n = wert.trimmed().toInt(&ok);
    if (!ok || n < 0 || n > 3650)
        problem = u"--remind-days: '%1' is not a number of days from 0 to 3650"_s.arg(wert);
    else
        tage = n;
    return true;
}

namespace {

// "unknown option --volumn", with the option it most likely means where there is one.
QString unbekannteOption(const QString& name) {
    const SpaltenNamen::Aehnlich gemeint = SpaltenNamen::aehnlich(name, false);
    if (!gemeint.isEmpty())
        return Meldung(Meldung::Code::spalteAehnlich, {textImFehler(name), gemeint.spalte, gemeint.spalte})
            .befehlszeilenText();
    return Meldung(Meldung::Code::unbekannteAngabe, {textImFehler(name)}).befehlszeilenText();
}

} // namespace

Classify classify(const QStringList& argumente, const Pruefplan::Lauf& lauf) {
    Classify a;
    a.lauf = lauf;
    const auto fehler = [&](const QString& text) {
        a.fehler = text;
        return a;
    };
    OptionenLeser leser(argumente);
    while (leser.weiter()) {
        if (!leser.istOption())
            return fehler(u"unexpected argument '%1' (see --help)"_s.arg(leser.text()));
        const QString& name = leser.name();
        if (name == u"help"_s) {
            a.hilfe = true;
            return a;
        }
        if (name == u"no-betrsichv"_s) {
            a.anfrage.mitBetrSichV = false;
            continue;
        }
        // An option the command does not know is named as such, even as the last argument, where it
        // would otherwise be said to lack a value.
        static const QStringList eigene = {u"as-of"_s,       u"soon"_s,   u"format"_s,  u"ics"_s,
                                           u"remind-days"_s, u"pdf"_s,    u"project"_s, u"chart"_s,
                                           u"width"_s,       u"height"_s, u"id"_s};
        if (!eigene.contains(name) && angabeArt(name) == AngabeArt::unbekannt)
            return fehler(unbekannteOption(name));
        const std::optional<QString> gegeben = leser.wert();
        if (!gegeben)
            return fehler(leser.fehler());
        const QString& wert = *gegeben;
        QString planProblem;
        if (planOption(name, wert, a.lauf, planProblem)) {
            if (!planProblem.isEmpty())
                return fehler(planProblem);
        } else if (name == u"format"_s) {
            if (wert != u"text"_s && wert != u"json"_s && wert != u"csv"_s)
                return fehler(u"--format: '%1' is not one of text, json, csv"_s.arg(wert));
            a.format = wert;
        } else if (name == u"ics"_s) {
            a.ics = wert;
        } else if (name == u"remind-days"_s) {
            erinnerungOption(wert, a.erinnerungTage, planProblem);
            if (!planProblem.isEmpty())
                return fehler(planProblem);
        } else if (name == u"pdf"_s) {
            a.pdf = wert;
        } else if (name == u"project"_s) {
            a.projekt = wert;
        } else if (name == u"chart"_s) {
            a.chart = wert;
        } else if (name == u"width"_s || name == u"height"_s) {
            bool ok = false;
            const int n = wert.toInt(&ok);
            if (!ok || n < 100 || n > 10000)
                return fehler(u"--%1: '%2' is not a whole number from 100 to 10000"_s.arg(name, wert));
            (name == u"width"_s ? a.breite : a.hoehe) = n;
        } else if (name == u"id"_s) {
            a.anfrage.id = wert;
        } else {
            const Meldung problem = setzeAngabe(a.anfrage, name, wert);
            if (problem.code() == Meldung::Code::unbekannteAngabe)
                return fehler(unbekannteOption(name));
            if (!problem.isEmpty())
                return fehler(problem.befehlszeilenText());
        }
    }
    return a;
}

Ergebnis fuehreAus(const Classify& aufruf) {
    Ergebnis e;
    e.k = klassifiziere(aufruf.anfrage, aufruf.lauf);
    if (!e.k.fehler.isEmpty()) {
        e.fehler = e.k.fehler.befehlszeilenText();
        e.code = 2;
        return e;
    }
    if (aufruf.format == u"json"_s)
        e.ausgabe = Datensatz::json(e.k) + u"\n"_s;
    else if (aufruf.format == u"csv"_s)
        e.ausgabe = Datensatz::csv(e.k);
    else
        e.ausgabe = CliAusgabe::text(e.k);
    return e;
}

} // namespace CliAufruf
