#include "cli/baugruppe_aufruf.h"

#include "cli/optionen_leser.h"

using namespace Qt::StringLiterals;

namespace BaugruppeAufruf {

Aufruf lies(const QStringList& argumente) {
    Aufruf a;
    const auto fehler = [&](const QString& text) {
        a.fehler = text;
        return a;
    };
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
        if (name != u"assembly"_s && name != u"format"_s && name != u"lang"_s && name != u"pdf"_s &&
            name != u"project"_s)
            return fehler(u"unknown option '%1' for assembly (see --help)"_s.arg(arg));
        const std::optional<QString> wert = leser.wert();
        if (!wert)
            return fehler(leser.fehler());
        if (name == u"assembly"_s) {
            if (wert->trimmed().isEmpty())
                return fehler(u"--assembly: give the name of an assembly"_s);
            a.name = wert->trimmed();
        } else if (name == u"pdf"_s) {
            a.pdf = *wert;
        } else if (name == u"project"_s) {
            a.projekt = *wert;
        } else if (name == u"format"_s) {
            if (*wert != u"text"_s && *wert != u"json"_s)
                return fehler(u"--format: '%1' is not one of text, json"_s.arg(*wert));
            a.format = *wert;
        } else {
            if (*wert != u"de"_s && *wert != u"en"_s)
                return fehler(u"--lang: '%1' is not one of de, en"_s.arg(*wert));
            a.sprache = *wert == u"de"_s ? 0 : 1;
        }
    }
    if (a.registerPfad.isEmpty())
        return fehler(u"assembly needs a register file (see --help)"_s);
    return a;
}

QString hilfe() {
    return u"Usage:\n"
           u"  kesvano-cli assembly REGISTER [--assembly NAME] [--format text|json] [--lang de|en]\n"
           u"                       [--pdf FILE] [--project NAME]\n\n"
           u"The global conformity assessment of the register's assemblies (Directive 2014/68/EU Article\n"
           u"14(6)): the lines that name one assembly in column assembly (German header Baugruppe) are its\n"
           u"items, each classified as batch classifies it; a safety accessory names the ids of the items "
           u"it\n"
           u"protects in column protects (separated by ;), otherwise it protects every item of its assembly\n"
           u"other than safety accessories.\n"
           u"  (a) each item by its own category;\n"
           u"  (b) the integration by the highest category of the items other than safety accessories;\n"
           u"  (c) the protection against exceeding the permissible operating limits by the highest\n"
           u"      category of the items to be protected;\n"
           u"each with the item that decides it, and the modules of the highest.\n"
           u"  --assembly NAME          only that assembly (default: every assembly of the register)\n"
           u"  --format text|json       text (default) or a JSON list with one object per assembly\n"
           u"  --lang de|en             the language of the texts (default: German)\n"
           u"  --pdf FILE               also write the assembly report (items, categories, deciding items,\n"
           u"                           modules, reasoning) of the assemblies assessed\n"
           u"  --project NAME           the project name in the report's header\n"
           u"An assembly with a line that cannot be classified is not assessed; its lines' errors are\n"
           u"shown. Exit codes: 0 success; 1 an assembly was not assessed; 2 a usage error, a register\n"
           u"without assemblies or an unknown --assembly.\n"_s;
}

} // namespace BaugruppeAufruf
