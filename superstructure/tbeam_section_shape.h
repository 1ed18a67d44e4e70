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
#include <optional>

#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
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

// The sizes a T-beam type's row cannot have, in the one form naming the type, the table and the
// field: a length, a depth, a web, a bulb, a flange's tip or root, or a flange's reach (the middle
// beam's TopWidth across, the edge beam's TopWidth1 and TopWidth2 each side of its axis) of 0; a
// flange that does not reach past the web (the outline would fold over itself); a web of no height
// between the bulb and the flange's root. None where the row makes a beam.
std::optional<Refusal> TBeamShapeRefusal(const TBeamDimensions& b, const char* table, bool edge);

// Neighbouring beams' diaphragms, each drawn out DiaphragmWidth from its beam's axis, meeting at
// most at the middle between them: the middle beams' with each other (four beams or more), a middle
// and an edge beam's (three or more), the two edge beams' (two). The refusal names both dimension
// tables' values where they meet the layout's TransverseDist of the span, with the widths and the
// spacing that fit; none where they fit or a type has no diaphragm.
std::optional<Refusal> TBeamDiaphragmsRefusal(const TBeamDimensions& middle, const TBeamDimensions& edge, int beams,
                                               double transverseDist, int span);
