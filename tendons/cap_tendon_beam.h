// A prestressed cap beam as its tendon sheets and its duct rule see it: the three beams (the
// double-column beam of T section, the same of inverted-T section with a stem on top of the
// elevation, and the single-column beam with sloping top and bottom), their elevation outline and
// their cross-section's, and where a tendon's control point stands in the elevation.
//
// Outlines stand with the elevation's top-left corner at the origin; a section's top lies on the
// elevation's top line (the top at the column axis for the single column). Lengths in cm; symbols
// as the tables give them (A: left end to the left column's axis, S: column spacing, Wc: column
// width along the beam, Dc: across it, seen in the sections).
#pragma once
#include <vector>

#include "platform/ge/point.h"

enum class CapTendonBeamKind { TSection, InvertedT, SingleColumn };

struct CapTendonBeam {
    CapTendonBeamKind kind = CapTendonBeamKind::TSection;
    // The double-column beams: length, height seen in the elevation, end chamfers, the end blocks
    // (thickness, height, distance from the left and right ends), the columns.
    double L = 0, H = 0, CL = 0, CH = 0, BT = 0, BH = 0, BL = 0, BR = 0, S = 0, Dc = 0, Wc = 0, A = 0;
    double Wt = 0, Wb = 0, E = 0;  // T: top and bottom widths, the ledge under the flange
    // Inverted T: stem width, bottom width, full width; the stem above the left ledge (H2), the right
    // ledge above the bottom (H3), the sides' vertical part above the bottom bevels (H4).
    double W1 = 0, W2 = 0, W = 0, H2 = 0, H3 = 0, H4 = 0;
    // Single column: end parts B1 and B4, B2 and B3 from them to the column axis, the height at the
    // axis (H1) and at the ends (Hl, Hr), the width C, slopes of the top left and right and of the
    // bottom (fractions).
    double B1 = 0, B2 = 0, B3 = 0, B4 = 0, H1 = 0, Hl = 0, Hr = 0, C = 0, i1 = 0, i2 = 0, i3 = 0;
};

// The single column's end heights once read: with B1 = 0 the left end meets the sloped bottom
// (Hl = H1 + (i3 − i1)·B2); the right end is Hl high, or with B4 = 0 H1 − (i3 − i2)·B3.
void CompleteSingleColumnHeights(CapTendonBeam& beam);

// The elevation's outline with the elevation's top-left corner at the origin: the double-column
// beams' with their end chamfers and end blocks (the inverted T's stem is drawn over it), the single
// column's with its sloping top and bottom.
std::vector<AcGePoint3d> CapTendonElevationOutline(const CapTendonBeam& beam);
// A section's outline, its left edge at x = 0 and its top on the elevation's top line (the top at the
// column axis for the single column), and its centre line's x.
std::vector<AcGePoint3d> CapTendonSectionOutline(const CapTendonBeam& beam);
double CapTendonSectionCentre(const CapTendonBeam& beam);

// A control point (X, Y) in the elevation: X from the left end and Y up from the bottom for the
// double-column beams, X from the column axis and Y down from the top at the axis for the single.
AcGePoint3d TendonElevationPoint(const CapTendonBeam& beam, double X, double Y);

// Whether the beam stands on two columns (the T and the inverted T), and the inverted T's stem over
// the elevation's top line (0 for the others).
bool CapTendonDoubleColumn(const CapTendonBeam& beam);
double CapTendonStem(const CapTendonBeam& beam);

// The single column's levels: the column axis and the right end (x), the top at both, the bottom at
// the axis (y).
struct SingleColumnLevels {
    double xc, xr, yc, yr, yb;
};
SingleColumnLevels CapTendonSingleColumnLevels(const CapTendonBeam& beam);
