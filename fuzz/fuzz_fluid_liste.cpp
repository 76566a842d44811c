// Bytes as the user's own fluid list. Every line after the header that is neither blank nor a
// comment is taken as a fluid or named with its line and a reason, never both and never the whole
// file; a file whose first such line does not name the columns is refused at that line, and a file of
// nothing but comments as naming none. Every fluid
// taken has a unique id of its allowed form, both names, finite numbers, is marked as the user's,
// is found by its id, and derives answers within the questionnaire's options at any TS.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "fluid/fluid_einstufung.h"
#include "fluid/fluid_liste.h"
#include "pruefe.h"

using namespace Qt::StringLiterals;

namespace {

bool option(const std::optional<int>& wert, int anzahl) {
    return !wert || (*wert >= 0 && *wert < anzahl);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    const QByteArray eingabe(reinterpret_cast<const char*>(daten), qsizetype(groesse));
    const FluidListe liste = FluidListen::lies(eingabe, true);

    // The lines that count, as the list's own rules name them: not blank, not a comment.
    QString text = QString::fromUtf8(eingabe);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    const QStringList zeilen = text.split(u'\n');
    QList<int> zaehlen;
    for (qsizetype i = 0; i < zeilen.size(); ++i) {
        const QString z = zeilen.at(i).trimmed();
        if (!z.isEmpty() && !z.startsWith(u'#'))
            zaehlen.append(int(i + 1));
    }

    int vorige = 0;
    for (const FluidZeilenFehler& f : liste.fehler) {
        PRUEFE(f.zeile > vorige && f.zeile <= zeilen.size());
        PRUEFE(!f.grund.trimmed().isEmpty());
        vorige = f.zeile;
    }
    if (zaehlen.isEmpty()) {
        // Nothing but comments: no fluid, and unless the file is blank, no line names the columns.
        PRUEFE(liste.eintraege.isEmpty());
        PRUEFE(liste.fehler.size() == (text.trimmed().isEmpty() ? 0 : 1));
        return 0;
    }
    if (!liste.fehler.isEmpty() && liste.fehler.first().zeile == zaehlen.first()) {
        // The header refused: nothing else read.
        PRUEFE(liste.eintraege.isEmpty() && liste.fehler.size() == 1);
        return 0;
    }
    PRUEFE(liste.eintraege.size() + liste.fehler.size() == zaehlen.size() - 1);

    QStringList ids;
    for (const FluidEintrag& e : liste.eintraege) {
        PRUEFE(e.eigeneListe);
        PRUEFE(!e.id.isEmpty() && !ids.contains(e.id));
        ids.append(e.id);
        for (const QChar c : e.id)
            PRUEFE((c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-');
        PRUEFE(e.id.at(0) != u'-');
        PRUEFE(!e.nameDe.isEmpty() && !e.nameEn.isEmpty() && e.nameDe != u"-"_s && e.nameEn != u"-"_s);
        PRUEFE(!e.flammpunkt || std::isfinite(*e.flammpunkt));
        PRUEFE(!(e.flammpunkt && e.ohneFlammpunkt));
        PRUEFE(!e.t1513 || std::isfinite(*e.t1513));
        PRUEFE(!e.t1513NurUntergrenze || e.t1513);
        for (const Gefahrenklasse& k : e.klassen)
            PRUEFE(k.hinweis.startsWith(u'H') || k.hinweis.startsWith(u"EUH"_s));
        // The line's own text checks as good again.
        const QList<FluidEintrag> treffer = FluidListen::genaueTreffer(liste.eintraege, e.id);
        bool gefunden = false;
        for (const FluidEintrag& t : treffer)
            gefunden = gefunden || t.id == e.id;
        PRUEFE_TEXT(gefunden, e.id);

        for (const std::optional<double> ts :
             {std::optional<double>(), std::optional<double>(-270.0), std::optional<double>(20.0),
              e.flammpunkt, e.t1513, std::optional<double>(1e6)}) {
            const FluidAbleitung d = FluidEinstufung::leite(e, ts);
            PRUEFE(option(d.zustand, 2) && option(d.gruppe, 2) && option(d.betrSichVGruppe, 2));
            PRUEFE(option(d.gasGefahr, 4) && option(d.fluessigGefahr, 3));
            for (const FluidGrund& g : d.gruende())
                PRUEFE(!g.in(0).isEmpty() && !g.in(1).isEmpty());
        }
    }
    return 0;
}
