// The views of a cap-beam tendon drawing: the elevation along the beam with its outline, the columns
// cut short by break lines, the axes, dimensions, section marks, title and every tendon filleted at
// its bends; the cross-sections with outline, column, axis, title and the ducts of the tendons that
// pass there, each numbered with its type. Three beams: the double-column beam of T section, the
// same of inverted-T section (a stem on top of the elevation, its own section) and the single-column
// beam with sloping top and bottom and one rectangular section on the column's axis.
//
// Every view is built at the origin, the elevation's top-left corner; a section's top lies on the
// elevation's top line (the top at the column axis for the single column), so all tops line up.
// Lengths in cm; symbols as the tables give them (A: left end to the left column's axis, S: column
// spacing, Wc: column width along the beam, Dc: across it, seen in the sections).
#pragma once
#include <string>
#include <vector>

#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"
#include "tendons/cap_tendon_types.h"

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

// The base point the tendon details measure heights from (before they are moved): the bottom at
// mid-span or at the column axis; and the height over it where the first detail's title stands.
AcGePoint3d TendonDetailBase(const CapTendonBeam& beam);
double TendonDetailTitleRise(const CapTendonBeam& beam, double h);

// The elevation "LM" with its title, its dimensions in the style's DimTextStyle, the tendons drawn at
// `tendonWidth`.
void DrawCapTendonElevation(const CapTendonBeam& beam, const std::vector<CapBeamTendonType>& types, double h,
                            const DrawingParameters& style, double tendonWidth);

// The sections: "HDM_1" to "HDM_3" (beam end, support, mid-span) for the double-column beams, "HDM"
// for the single column; type.sections[k] holds each type's placement in section k. A type the
// section misses draws no duct there and adds a line to `lines`. The duct numbers in the style's notes
// text style, the views sized by its height.
void DrawCapTendonSections(const CapTendonBeam& beam, const std::vector<CapBeamTendonType>& types,
                           const DrawingParameters& style, std::vector<std::string>& lines);

// The number of sections the beam's drawing has, and their titles.
int CapTendonSectionCount(const CapTendonBeam& beam);
