// The cavities of a hollow slab as the three kinds of view see them. The section draws each cavity
// whole; the elevation (from the side) and the plan (from above) draw only its edges as hidden
// lines, and those edges must be where the section puts them:
//   - every cavity of a slab has one shape; n = CavityNum of them stand CavityDist apart, centred
//     on the middle of the underside and at mid-depth;
//   - "多边形" is a CW x CH rectangle with chamfered corners, "水平圆端形" a CW-long straight part
//     between two semicircular ends of diameter CH, and "竖直圆端形" a CH-high straight part between
//     a semicircular top and bottom of diameter CW (also any type the slab tables do not name, in
//     the section; the side and top views draw no hidden lines for an unknown type).
#pragma once
#include <optional>
#include <vector>

#include "draw/refusal.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "superstructure/slab_dimensions.h"

enum class CavityShape { Polygon, HorizontalRounded, VerticalRounded, Unknown };

CavityShape CavityShapeOf(const CString& cavityType);

// The cavity centres across the slab, from the middle of the underside: (i - (n - 1) / 2) CavityDist,
// i = 0 ... n - 1; none for a count below 1.
std::vector<double> CavityCentreOffsets(const SlabDimensions& slab);

// The heights above mid-depth of the lines the side view sees, each also taken below it (a
// symmetric cavity): the polygon's top and the end of its top chamfers (CH/2, CH/2 - CTH) with the
// bottom ones (CBH from the bottom, given here as CH/2 - CBH below); the horizontal arc-ended
// cavity's straight top; the vertical one's straight sides' ends and, when CW is not 0, its top.
struct CavityLevel {
    double up;    // above mid-depth
    double down;  // below mid-depth
};
std::vector<CavityLevel> CavityElevationLevels(const SlabDimensions& slab);

// The half widths, from a cavity's centre, of the lines the top view sees: the polygon's side walls
// and the inner ends of its top chamfers; the vertical arc-ended cavity's sides; the horizontal
// one's ends and, when CW is not 0, where its straight part meets the arcs.
std::vector<double> CavityPlanHalfWidths(const SlabDimensions& slab);

// The slab's section outline as the sections draw it, from the underside's lower left corner at the
// origin: a middle slab (side 0) with the hinge-joint profile on both side faces, an edge slab with
// its cantilever on the left (side < 0) or the right (side > 0) and the joint on the other face.
std::vector<AcGePoint3d> SlabSectionOutline(const SlabDimensions& slab, int side);
// A cavity's boundary about its centre, as the sections draw it, each round end in chords of 5°.
std::vector<AcGePoint3d> CavityBoundary(const SlabDimensions& slab, AcGePoint3d centre);

// The least concrete a wall of a hollow slab keeps, between two cavities and between a cavity and
// the slab's faces (cm): a bar of the slab's 12 mm with its 1.5 cm cover to each face and room to
// place it.
inline constexpr double kLeastSlabWall = 6;
// Cavities that overlap or leave a wall thinner than kLeastSlabWall, refused in the one form naming
// the slab type, the table, the cavity fields (CavityType, CavityNum, CavityDist, CavityWidth,
// CavityHeight), the thinnest wall and where it stands, with the cavity width or height (or the
// spacing) that keeps every wall, where one does; none where every wall holds. Lengths as read (the
// check scales kLeastSlabWall by `scale`).
std::optional<Refusal> SlabCavityRefusal(const SlabDimensions& slab, const char* table, bool edge, double scale = 1.0);
