#include "sizing/behaelter_volumen.h"

#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/sprach_text.h"

using namespace Qt::StringLiterals;

namespace BehaelterVolumen {

namespace {

constexpr double pi = std::numbers::pi;

// DIN 28011 (Klöpper) and DIN 28013 (Korbbogen): crown and knuckle radius as fractions of D.
constexpr double kloepperKrone = 1.0;
constexpr double kloepperKrempe = 0.1;
constexpr double korbbogenKrone = 0.8;
constexpr double korbbogenKrempe = 0.154;

bool endlichPositiv(double x) {
    return std::isfinite(x) && x > 0;
}

// An angle or a dimension as the user typed it: 15, not 15.0.
QString zahl(double x) {
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}

} // namespace

// The head seen in a section through its axis: a knuckle arc of radius r about a centre at
// c = D/2 - r from the axis in the tangent plane, and a crown arc of radius R about a centre on the
// axis at depth -d inside the shell, where the two arcs meet tangentially (centre distance R - r).
double kloepperartigTiefeMm(double durchmesserMm, double kronenRadiusMm, double krempenRadiusMm) {
    const double c = durchmesserMm / 2 - krempenRadiusMm;
    const double d =
        std::sqrt((kronenRadiusMm - krempenRadiusMm) * (kronenRadiusMm - krempenRadiusMm) - c * c);
    return kronenRadiusMm - d;
}

double kloepperartigVolumenMm3(double durchmesserMm, double kronenRadiusMm, double krempenRadiusMm) {
    const double r = krempenRadiusMm;
    const double rk = kronenRadiusMm;
    const double c = durchmesserMm / 2 - r;
    const double d = std::sqrt((rk - r) * (rk - r) - c * c);
    // Height of the meeting point above the tangent plane, on the line through both centres.
    const double zj = r * d / (rk - r);
    // Knuckle: radius c + sqrt(r² - z²) for 0 <= z <= zj, integrated in closed form.
    const double wurzel = std::sqrt(r * r - zj * zj);
    const double kreisFlaeche = (zj * wurzel + r * r * std::asin(zj / r)) / 2;
    const double krempe = pi * (c * c * zj + 2 * c * kreisFlaeche + r * r * zj - zj * zj * zj / 3);
    // Crown: a spherical zone of radius R from u1 = zj + d to R, measured from the sphere's centre.
    const double u1 = zj + d;
    const double krone = pi * (rk * rk * (rk - u1) - (rk * rk * rk - u1 * u1 * u1) / 3);
    return krempe + krone;
}

double bodenTiefe(const Boden& b, double D) {
    switch (b.art) {
    case BodenArt::flach:
        return 0;
    case BodenArt::halbkugel:
        return D / 2;
    case BodenArt::ellipsoid:
        return D / 4;
    case BodenArt::kloepper:
        return kloepperartigTiefeMm(D, kloepperKrone * D, kloepperKrempe * D);
    case BodenArt::korbbogen:
        return kloepperartigTiefeMm(D, korbbogenKrone * D, korbbogenKrempe * D);
    case BodenArt::kegel:
        return (D - b.auslassMm) / 2 / std::tan(b.halbwinkelGrad * pi / 180);
    }
    return 0;
}

double bodenVolumenMm3(const Boden& b, double D) {
    switch (b.art) {
    case BodenArt::flach:
        return 0;
    case BodenArt::halbkugel:
        return pi * D * D * D / 12;
    case BodenArt::ellipsoid:
        // Half an ellipsoid of revolution with semi-axes D/2, D/2 and D/4.
        return 2.0 / 3.0 * pi * (D / 2) * (D / 2) * (D / 4);
    case BodenArt::kloepper:
        return kloepperartigVolumenMm3(D, kloepperKrone * D, kloepperKrempe * D);
    case BodenArt::korbbogen:
        return kloepperartigVolumenMm3(D, korbbogenKrone * D, korbbogenKrempe * D);
    case BodenArt::kegel: {
        const double h = bodenTiefe(b, D);
        const double d = b.auslassMm;
        return pi * h / 12 * (D * D + D * d + d * d);
    }
    }
    return 0;
}

QList<QPointF> bodenProfil(const Boden& b, double D, int punkte) {
    QList<QPointF> p;
    const double a = D / 2;
    const double h = bodenTiefe(b, D);
    switch (b.art) {
    case BodenArt::flach:
        return {{0, a}, {0, 0}};
    case BodenArt::kegel:
        return {{0, a}, {h, b.auslassMm / 2}};
    case BodenArt::halbkugel:
    case BodenArt::ellipsoid:
        for (int i = 0; i <= punkte; ++i) {
            const double z = h * i / punkte;
            p.append({z, a * std::sqrt(std::max(0.0, 1 - (z / h) * (z / h)))});
        }
        return p;
    case BodenArt::kloepper:
    case BodenArt::korbbogen: {
        const bool kl = b.art == BodenArt::kloepper;
        const double R = (kl ? kloepperKrone : korbbogenKrone) * D;
        const double r = (kl ? kloepperKrempe : korbbogenKrempe) * D;
        const double c = a - r;
        const double d = std::sqrt((R - r) * (R - r) - c * c);
        const double zj = r * d / (R - r);
        for (int i = 0; i <= punkte; ++i) {
            const double z = h * i / punkte;
            const double rad = z <= zj ? c + std::sqrt(std::max(0.0, r * r - z * z))
                                       : std::sqrt(std::max(0.0, R * R - (z + d) * (z + d)));
            p.append({z, rad});
        }
        return p;
    }
    }
    return p;
}

QString bodenName(BodenArt art) {
    switch (art) {
    case BodenArt::flach:
        return u"flat"_s;
    case BodenArt::halbkugel:
        return u"hemispherical"_s;
    case BodenArt::ellipsoid:
        return u"ellipsoidal"_s;
    case BodenArt::kloepper:
        return u"kloepper"_s;
    case BodenArt::korbbogen:
        return u"korbbogen"_s;
    case BodenArt::kegel:
        return u"cone"_s;
    }
    return QString();
}

QString bodenText(const Boden& b, int sprache) {
    switch (b.art) {
    case BodenArt::flach:
        return sprachText(sprache, u"ebener Boden"_s, u"flat end"_s);
    case BodenArt::halbkugel:
        return sprachText(sprache, u"Halbkugelboden"_s, u"hemispherical head"_s);
    case BodenArt::ellipsoid:
        return sprachText(sprache, u"Ellipsoidboden 2:1"_s, u"2:1 ellipsoidal head"_s);
    case BodenArt::kloepper:
        return sprachText(sprache, u"Klöpperboden DIN 28011 (R = D, r = 0,1 D)"_s,
                          u"torispherical head DIN 28011 (Klöpper, R = D, r = 0.1 D)"_s);
    case BodenArt::korbbogen:
        return sprachText(sprache, u"Korbbogenboden DIN 28013 (R = 0,8 D, r = 0,154 D)"_s,
                          u"torispherical head DIN 28013 (Korbbogen, R = 0.8 D, r = 0.154 D)"_s);
    case BodenArt::kegel: {
        const QString winkel = zahl(b.halbwinkelGrad);
        if (b.auslassMm > 0)
            return sprachText(sprache, u"Kegel, halber Öffnungswinkel %1°, Auslass %2 mm"_s,
                              u"cone, half angle %1°, outlet %2 mm"_s)
                .arg(winkel, zahl(b.auslassMm));
        return sprachText(sprache, u"Kegel, halber Öffnungswinkel %1°, spitz"_s,
                          u"cone, half angle %1°, to a point"_s)
            .arg(winkel);
    }
    }
    return QString();
}

QString leseBoden(const QString& text, Boden& boden) {
    const QStringList teile = text.trimmed().toLower().split(QLatin1Char(':'));
    const QString& name = teile.first();
    boden = Boden{};
    const auto nurName = [&](BodenArt art) {
        if (teile.size() != 1)
            return u"--heads: '%1' takes no values after ':'"_s.arg(name);
        boden.art = art;
        return QString();
    };
    if (name == u"flat"_s)
        return nurName(BodenArt::flach);
    if (name == u"hemispherical"_s)
        return nurName(BodenArt::halbkugel);
    if (name == u"ellipsoidal"_s)
        return nurName(BodenArt::ellipsoid);
    if (name == u"kloepper"_s)
        return nurName(BodenArt::kloepper);
    if (name == u"korbbogen"_s)
        return nurName(BodenArt::korbbogen);
    if (name == u"cone"_s) {
        if (teile.size() < 2 || teile.size() > 3)
            return u"--heads: a cone is written cone:ANGLE or cone:ANGLE:OUTLET_MM"_s;
        bool ok = false;
        boden.art = BodenArt::kegel;
        boden.halbwinkelGrad = teile.at(1).toDouble(&ok);
        if (!ok)
            return u"--heads: the cone's half angle '%1' is not a number"_s.arg(teile.at(1));
        if (teile.size() == 3) {
            boden.auslassMm = teile.at(2).toDouble(&ok);
            if (!ok)
                return u"--heads: the cone's outlet diameter '%1' is not a number"_s.arg(teile.at(2));
        }
        return QString();
    }
    return u"--heads: '%1' is not one of flat, hemispherical, ellipsoidal, kloepper, korbbogen, "
           u"cone:ANGLE[:OUTLET_MM]"_s.arg(text.trimmed());
}

Ergebnis berechne(const Geometrie& g) {
    Ergebnis e;
    const auto fehler = [&](const QString& feld, const QString& text) {
        e.fehlerFeld = feld;
        e.fehler = text;
        e.teile.clear();
        e.liter = 0;
        return e;
    };
    const double D = g.durchmesserMm;
    if (!endlichPositiv(D))
        return fehler(u"diameter"_s, u"--diameter: the inner diameter must be a number above 0 mm"_s);
    if (g.kugel) {
        const double v = pi * D * D * D / 6 / 1e6;
        if (!std::isfinite(v))
            return fehler(u"diameter"_s, u"--diameter: too large"_s);
        e.teile.append({u"Kugel π/6 · D³"_s, u"sphere π/6 · D³"_s, v});
        e.liter = v;
        return e;
    }
    if (!endlichPositiv(g.laengeMm))
        return fehler(u"length"_s, u"--length: the cylindrical length must be a number above 0 mm"_s);
    for (const Boden* b : {&g.boden1, &g.boden2}) {
        if (b->art != BodenArt::kegel)
            continue;
        if (!std::isfinite(b->halbwinkelGrad) || b->halbwinkelGrad <= 0 || b->halbwinkelGrad >= 90)
            return fehler(u"angle"_s, u"--heads: the cone's half angle must lie between 0° and 90°"_s);
        if (!std::isfinite(b->auslassMm) || b->auslassMm < 0 || b->auslassMm >= D)
            return fehler(u"outlet"_s,
                          u"--heads: the cone's outlet diameter must be at least 0 and smaller than the "
                          u"diameter"_s);
    }
    const double zylinder = pi / 4 * D * D * g.laengeMm / 1e6;
    e.teile.append({u"Zylinder π/4 · D² · L"_s, u"cylinder π/4 · D² · L"_s, zylinder});
    int nr = 1;
    for (const Boden* b : {&g.boden1, &g.boden2}) {
        const double v = bodenVolumenMm3(*b, D) / 1e6;
        e.teile.append({u"Boden %1: %2"_s.arg(nr).arg(bodenText(*b, 0)),
                        u"head %1: %2"_s.arg(nr).arg(bodenText(*b, 1)), v});
        ++nr;
    }
    for (const Teil& teil : e.teile)
        e.liter += teil.liter;
    if (!std::isfinite(e.liter))
        return fehler(u"diameter"_s, u"the dimensions are too large for a volume"_s);
    return e;
}

double aufgerundet(double liter) {
    const double x = liter * 100;
    const double naechste = std::nearbyint(x);
    // A value that is a whole number of hundredths up to the rounding of the computation stays as
    // it is (1.1 must not become 1.11).
    if (std::fabs(x - naechste) <= 1e-9 * std::max(1.0, std::fabs(x)))
        return naechste / 100;
    return std::ceil(x) / 100;
}

} // namespace BehaelterVolumen
