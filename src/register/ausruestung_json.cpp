#include "register/ausruestung_json.h"

#include "classify/ausruestung.h"
#include "register/json_text.h"

using namespace Qt::StringLiterals;

namespace Ausruestung {

void jsonFelder(JsonText& j, const Ergebnis& e, qint64 sprache) {
    const auto entscheidend = [&] {
        switch (e.entscheidend) {
        case Ergebnis::Entscheidend::regel:
            return u"rule"_s;
        case Ergebnis::Entscheidend::ausnahme:
            return u"protected-equipment"_s;
        case Ergebnis::Entscheidend::v:
            return u"volume"_s;
        case Ergebnis::Entscheidend::dn:
            return u"dn"_s;
        case Ergebnis::Entscheidend::beide:
            return u"both"_s;
        }
        return QString();
    };
    j.schluessel(u"ausruestung"_s);
    j.beginObjekt()
        .feld(u"art"_s, artName(e.art))
        .feld(u"kategorie"_s, e.kategorie)
        .feld(u"entscheidend"_s, entscheidend());
    if (e.kategorieGeschuetzt)
        j.feld(u"kategorieGeschuetzt"_s, qint64(*e.kategorieGeschuetzt));
    else
        j.feldNull(u"kategorieGeschuetzt"_s);
    for (const bool rohr : {false, true}) {
        const Tabelle& t = rohr ? e.nachDN : e.nachV;
        const QString name = rohr ? u"nachDN"_s : u"nachV"_s;
        if (!t.angewandt) {
            j.feldNull(name);
            continue;
        }
        j.schluessel(name);
        j.beginObjekt()
            .feldZahl(rohr ? u"dn"_s : u"volumen"_s, rohr ? e.dn : e.v)
            .feld(u"kategorie"_s, t.kategorie)
            .feld(u"diagrammNr"_s, t.diagrammNr)
            .endeObjekt();
    }
    j.feld(u"module"_s, moduleKurz(e.kategorie).in(sprache))
        .feld(u"betrSichV"_s, e.betrSichV.in(sprache))
        .endeObjekt();
}

} // namespace Ausruestung
