// The rebar drawing of a solid pier body of rectangular section tapering from the top (B1 × T1) to
// the bottom (B2 × T2) (SolidBody), from [矩形截面实体式墩身钢筋布置信息表]: the elevation of the wide
// face and the side view of the narrow face with their vertical bars and stirrups, the upper and the
// lower cross-section, the details of the four bars (their labels give length ranges when the body
// tapers), the schedule of the drawing's bars, the material quantities of the K equal bodies the
// drawing stands for (the concrete of the tapered body) and the notes. It shows the chosen row alone.
//
//   N1 vertical bars of the wide faces, corners included   2 m1
//   N2 vertical bars of the narrow faces between them      2 m2
//   N3 stirrups                                            (La + H - c)/t3 + 1
//   N4 cross ties across the thickness                     (La + H - c)/t4 × q4
#pragma once
#include <vector>
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "rebarsheet/rebar_drawing_frame.h"
#include "subrebar/rebar_layout_rows.h"

// What the drawing derives from its row once (cm; outer diameters mm).
struct SolidPierValues {
    int k1 = 0, k2 = 0;         // intervals across the width (m1 - 1) and the thickness (m2 + 1)
    double s1t = 0, s1b = 0;    // their spacing at the top and the bottom
    double s2t = 0, s2b = 0;
    double D1 = 0, D2 = 0, D3 = 0, D4 = 0;
    double F = 0;               // the wide faces' slant: √(((B2 - B1)/2)² + H²)/H
    double L0 = 0;              // the straight vertical bar: La + H - c
    double tied = 0;            // the height the stirrups and ties hold: La + H less c above 0
};
SolidPierValues SolidPierValuesOf(const SolidPierRebarRecord& body);

// The concrete of the K bodies, m³: each a prismoid tapering from B1 × T1 to B2 × T2 over H,
// H/6·(A1 + 4 Am + A2) with Am the section halfway.
double SolidPierConcreteVolume(const SolidPierRebarRecord& body);

// Refuses (said, naming the pier and the column) a row the drawing cannot work with.
bool CheckSolidPierRebarRow(const SolidPierRebarRecord& body);

// The depths below the body's top of its stirrups, every t from the vertical bars' tops (c below the
// top; from the top itself where c is below 0 and the bars reach into the cap) down into the
// anchorage: (La + H - c)/t + 1 of them, the elevation's and the side view's. The ties' levels every
// t4 from there, (La + H - c)/t4 of them.
std::vector<double> SolidPierStirrupDepths(double H, double La, double c, double t);
std::vector<double> SolidPierTieDepths(const SolidPierRebarRecord& body);

// The four bars with their details' shapes and labels (taken so that their texts read from below or
// from the right): N1 and N2 from the elevation's base, N3 and N4 about the upper section's centre.
// Where the body tapers the wide faces' bars, the stirrups and the ties each stand for bars of several
// lengths: their length is the mean of the bars' own (the bars leaning with the faces, the stirrups
// and ties as wide and thick as the body at their levels), the detail drawn at the mean and each
// side that varies labelled with its range.
std::vector<RebarBar> SolidPierBars(const SolidPierRebarRecord& body, AcGePoint3d elevationBase,
                                        AcGePoint3d sectionCentre);

// One face of the body: Bt wide at the top, Bb at the bottom, H high over an anchorage La; n
// intervals of s between the vertical bars at the top, the bars following the taper down to the
// anchorage; the bars' upper ends c below the top; stirrups every t from there down into the
// anchorage, widening with the taper. A c below 0 takes the bars -c up into the cap, drawn broken off
// over the body with that anchorage dimensioned; the stirrups then start at the body's top. Outer
// diameters Dv (vertical bar) and Ds (stirrup) in mm.
void DrawSolidBodyElevationRebar(AcGePoint3d base, double Bt, double Bb, double H, double La, int n, double s,
                                 double c, double Dv, double Ds, double t, const char* title, const char* group,
                                 const DrawingParameters& style);

void SolidBody();
