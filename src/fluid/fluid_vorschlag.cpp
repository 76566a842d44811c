#include "fluid/fluid_vorschlag.h"

using namespace Qt::StringLiterals;

FluidVorschlag FluidVorschlag::aus(const FluidEintrag& f, const FluidAbleitung& a, std::optional<double> ts) {
    FluidVorschlag v;
    v.aktiv = true;
    v.id = f.id;
    v.nameDe = f.nameDe;
    v.nameEn = f.nameEn;
    v.ts = ts;
    const auto setze = [&](int frage, const std::optional<int>& w, const FluidGrund& g) {
        if (w) {
            v.antwort.insert(frage, *w);
            v.grund.insert(frage, g);
        }
    };
    setze(2, a.zustand, a.zustandGrund);
    setze(3, a.gruppe, a.gruppeGrund);
    setze(4, a.betrSichVGruppe, a.betrSichVGrund);
    setze(5, a.gasGefahr, a.gasGefahrGrund);
    setze(6, a.fluessigGefahr, a.fluessigGefahrGrund);
    if (a.instabil) {
        setze(9, *a.instabil ? 1 : 0, a.instabilGrund);
        setze(11, *a.instabil ? 1 : 0, a.instabilGrund);
    }
    const QString cas = f.cas.isEmpty() ? QString() : u" (CAS "_s + f.cas + u")"_s;
    const QString tsDe = ts ? u", TS "_s + FluidEinstufung::temperatur(*ts, 0) : QString();
    const QString tsEn = ts ? u", TS "_s + FluidEinstufung::temperatur(*ts, 1) : QString();
    v.notiz = {u"Fluid: "_s + f.nameDe + cas + tsDe + u"; Einstufung: "_s + a.quelle.de +
                   u". Die Einstufung ist mit dem Sicherheitsdatenblatt des Lieferanten zu prüfen."_s,
               u"Fluid: "_s + f.nameEn + cas + tsEn + u"; classification: "_s + a.quelle.en +
                   u". The classification must be checked against the supplier's safety data sheet."_s};
    return v;
}
