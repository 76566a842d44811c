#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

// The internal volume of a vessel from its dimensions: a cylindrical shell between two heads, or a
// sphere. Every shape is computed exactly from its geometry (no tabulated head factors), so that the
// volume can be checked by hand and against the drawing.
namespace BehaelterVolumen {

enum class BodenArt {
    flach,     // flat end
    halbkugel, // hemispherical head
    ellipsoid, // 2:1 semi-ellipsoidal head, depth D/4
    kloepper,  // torispherical head DIN 28011: crown radius D, knuckle radius 0.1 D
    korbbogen, // torispherical head DIN 28013: crown radius 0.8 D, knuckle radius 0.154 D
    kegel,     // conical end with a half angle, to an outlet diameter or to a point
};

struct Boden {
    BodenArt art = BodenArt::flach;
    double halbwinkelGrad = 0; // cone: angle between the axis and the wall, 0 < angle < 90
    double auslassMm = 0;      // cone: outlet diameter, 0 for a cone to a point
};

struct Geometrie {
    bool kugel = false; // a sphere of diameter D; length and heads are not used
    double durchmesserMm = 0;
    double laengeMm = 0; // cylindrical length, tangent line to tangent line
    Boden boden1;
    Boden boden2;
};

// One part of the volume with the formula it comes from, in litres.
struct Teil {
    QString deutsch; // "Zylinder π/4 · D² · L"
    QString englisch;
    double liter = 0;
};

struct Ergebnis {
    QList<Teil> teile;
    double liter = 0;   // the sum of the parts
    QString fehler;     // the field that is wrong and why; empty when the geometry is good
    QString fehlerFeld; // "diameter", "length", "heads", "angle", "outlet"
};

// The depth of a head (its height beyond the tangent line) in mm, and its volume in mm³.
double bodenTiefe(const Boden& b, double durchmesserMm);
double bodenVolumenMm3(const Boden& b, double durchmesserMm);

// The general torispherical head: crown radius and knuckle radius in mm, inner diameter D in mm.
double kloepperartigVolumenMm3(double durchmesserMm, double kronenRadiusMm, double krempenRadiusMm);
double kloepperartigTiefeMm(double durchmesserMm, double kronenRadiusMm, double krempenRadiusMm);

// Checks the geometry and computes the volume. The errors name the field in English, as the
// command line shows them; the window shows its own texts from fehlerFeld.
Ergebnis berechne(const Geometrie& g);

// The head's inner contour for a drawing: points (distance beyond the tangent line, radius) in mm,
// from the shell's edge (0, D/2) to the axis or the outlet.
QList<QPointF> bodenProfil(const Boden& b, double durchmesserMm, int punkte = 48);

// The names of the head types as the command line takes them.
QString bodenName(BodenArt art);
QString bodenText(const Boden& b, int sprache);

// Reads one head as the command line writes it: flat, hemispherical, ellipsoidal, kloepper,
// korbbogen, cone:ANGLE[:OUTLET_MM]. Returns the error or an empty text.
QString leseBoden(const QString& text, Boden& boden);

// The volume as the sizing field takes it: in litres, rounded up to two decimals, so that the
// volume handed on is never smaller than the vessel's.
double aufgerundet(double liter);

} // namespace BehaelterVolumen
