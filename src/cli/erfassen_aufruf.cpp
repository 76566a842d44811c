#include "cli/erfassen_aufruf.h"

#include "cli/optionen_leser.h"

using namespace Qt::StringLiterals;

namespace ErfassenAufruf {

Aufruf lies(const QStringList& argumente) {
    Aufruf a;
    const auto fehler = [&](const QString& text) {
        a.fehler = text;
        return a;
    };
    QString art;
    QString erledigt;
    QString faellig;
    bool idDa = false;
    bool anlageDa = false;
    OptionenLeser leser(argumente);
    while (leser.weiter()) {
        const QString& arg = leser.text();
        if (arg == u"--help"_s) {
            a.hilfe = true;
            return a;
        }
        if (!leser.istOption()) {
            if (!a.registerPfad.isEmpty())
                return fehler(u"unexpected argument '%1' (see --help)"_s.arg(arg));
            a.registerPfad = arg;
            continue;
        }
        const QString& name = leser.name();
        QString* ziel = name == u"id"_s            ? &a.id
                        : name == u"plant"_s       ? &a.anlage
                        : name == u"exam"_s        ? &art
                        : name == u"done"_s        ? &erledigt
                        : name == u"due"_s         ? &faellig
                        : name == u"certificate"_s ? &a.vermerk.bescheinigung
                        : name == u"examiner"_s    ? &a.vermerk.pruefer
                                                   : nullptr;
        if (!ziel)
            return fehler(u"unknown option '%1' for record (see --help)"_s.arg(arg));
        const std::optional<QString> wert = leser.wert();
        if (!wert)
            return fehler(leser.fehler());
        *ziel = *wert;
        idDa = idDa || name == u"id"_s;
        anlageDa = anlageDa || name == u"plant"_s;
    }
    if (a.registerPfad.isEmpty())
        return fehler(u"record needs a register file (see --help)"_s);
    if (idDa && anlageDa)
        return fehler(u"record takes --id or --plant, not both"_s);
    if (anlageDa) {
        if (a.anlage.trimmed().isEmpty())
            return fehler(u"record needs --plant NAME"_s);
        // A plant has one examination of its own.
        if (art.isEmpty())
            art = u"plant"_s;
        if (art != u"plant"_s)
            return fehler(u"--plant records the plant examination: --exam plant"_s);
    } else if (!idDa || a.id.trimmed().isEmpty()) {
        return fehler(u"record needs --id"_s);
    }
    if (art.isEmpty())
        return fehler(u"record needs --exam plant|external|internal|strength"_s);
    if (erledigt.isEmpty())
        return fehler(u"record needs --done MONTH"_s);
    const auto pruefung = PruefungErfassen::pruefungVon(art);
    if (!pruefung)
        return fehler(u"--exam: '%1' is not one of plant, external, internal, strength"_s.arg(art));
    a.pruefung = *pruefung;
    const auto durchgefuehrt = Pruefplan::leseMonat(erledigt);
    if (!durchgefuehrt)
        return fehler(u"--done: '%1' is not a month (%2)"_s.arg(erledigt, Pruefplan::akzeptierteFormen()));
    a.durchgefuehrt = *durchgefuehrt;
    if (!faellig.isEmpty()) {
        a.faellig = Pruefplan::leseMonat(faellig);
        if (!a.faellig)
            return fehler(u"--due: '%1' is not a month (%2)"_s.arg(faellig, Pruefplan::akzeptierteFormen()));
    }
    return a;
}

} // namespace ErfassenAufruf
