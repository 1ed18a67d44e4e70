// A T-beam's cross-section outline as every T-beam drawing draws it: the general sections, the deck
// pieces of the layout cross-section, the tendon drawings' outlines, and the tendon sheets' rule that
// a duct stands in the beam.
//
// The base point (X0, Y0) is the lower left corner of the bottom bulb; the beam axis is
// xa = X0 + b/2. The flange reaches wl left and wr right of the axis with thin tip parts Fl and Fr;
// its top is yT(x) = Y0 + TBeamHeight + i (x - xa) for the crossfall i. The bulb and the web stand
// plumb; only the flange follows the crossfall.
#pragma once
#include <array>

#include "platform/ge/point.h"
#include "superstructure/tbeam_dimensions.h"

// The flanges of a section: the reach of each side from the axis and its thin tip part.
struct TBeamFlanges {
    double wl, Fl, wr, Fr;
};
// The middle beam's flange is symmetric; the edge beam's outer flange lies left of its general
// section and outline.
TBeamFlanges MiddleBeamFlanges(const TBeamDimensions& b);
TBeamFlanges EdgeBeamFlanges(const TBeamDimensions& b);

// What changes from the beam end to mid-span: the bottom bulb's width, the web's, the toe's height
// and the bulb's height over it.
struct TBeamSectionWidths {
    double bottom = 0, web = 0, toe = 0, bulb = 0;
};
// The mid-span section's (position 0) or the support section's (any other).
TBeamSectionWidths TBeamSectionWidthsAt(const TBeamDimensions& b, int position);
// At the distance d from the beam end: the end's up to DistToChangeSect, mid-span's past the change
// of section (ChangeSectLength on), each width and height changing evenly along the change.
TBeamSectionWidths TBeamSectionWidthsAlong(const TBeamDimensions& b, double d);

// The 14 points of the closed outline, from the bulb's lower left corner round by the right.
std::array<AcGePoint3d, 14> TBeamSectionOutline(const TBeamDimensions& b, const TBeamFlanges& flanges,
                                                const TBeamSectionWidths& widths, double crossfall, AcGePoint3d base);
