// Pedestals (垫石) under girder ends where two spans of different depth share a support. The
// support's cap is set for the deeper girder; the shallower precast girder on the other side
// (T-beams, hollow slabs) rests on a pedestal exactly as high as the two girders' depths differ
// there, so that both keep the same room for their bearings. A pedestal is a part of its own: the
// layout elevation and the layout cross-sections draw the same one, each into a group of its own,
// and the girders' groups hold their bodies only.
#pragma once
#include <vector>

#include "platform/dao/dao.h"
#include "platform/ge/point.h"
#include "superstructure/span_rows.h"
#include "superstructure/superstructure_drawer.h"

// A pedestal under a girder end: its height (cm) and the girder end it carries.
struct GirderEndPedestal {
    double height = 0;
    LayoutGirderEnd end;
};

// A span's girders as the layout elevation hangs them, read without a word once for every support
// and view that asks: its row of [上构布置明细表], and where the layout draws its structure type and its
// rows give them, its two girder ends.
struct LayoutSpanGirders {
    bool hasRow = false;     // the span has a row (span 0 and a span past the last have none)
    SpanRow row;
    bool drawn = false;      // the layout has a drawer for its StructureType
    bool hasEnds = false;    // its rows give its girder ends
    bool precast = false;    // precast girders (T-beams, hollow slabs)
    LayoutGirderEnd start, end;
};
LayoutSpanGirders ReadLayoutSpanGirders(CDaoDatabase* db, int span);

// The pedestal under span `span`'s girder end on support `support` (span - 1 its start, span its
// end), `mine` the span's girders and `theirs` those of the span on the support's other side: there
// is one where the span is of precast girders with a bearing distance and the girder of the other
// span on that support is deeper there. False where there is none or the rows do not tell (the
// spans' own drawings say what is missing).
bool GirderEndPedestalOf(const LayoutSpanGirders& mine, const LayoutSpanGirders& theirs, int span, int support,
                         GirderEndPedestal* pedestal);

// The group of the pedestals on a support in the layout elevation: "Pedestal_<support>_V" (_L, _R
// by side).
CString ElevationPedestalGroupName(int support, int side);

// The layout elevation's pedestals on every support of db's spans, each into its support's group
// (emptied first): from the cap top as the elevation places it up by the pedestal's height, along
// the girder from its end over twice its bearing distance (the bearing line in the middle).
// girders[s] is span s's girders, for s from 0 to one past the last span (the supports are 0 to the
// last span). On layer 桥梁 in the outline width.
void DrawLayoutElevationPedestals(CDaoDatabase* db, const std::vector<LayoutSpanGirders>& girders, int side,
                                  double outlineWidth);

// The cap's top line of a layout cross-section at x: through capTop, rising capSlope to the right,
// as the pier's drawing lays it.
double SectionCapTopAt(AcGePoint3d capTop, double capSlope, double x);

// A layout cross-section's pedestals under the soffits of its girders (drawing units of the
// section): each as wide as its soffit, from the cap's top line (through capTop, rising capSlope to
// the right) up to `room` under the soffit; none where the cap reaches that high. On layer 桥梁 in
// the outline width, into the group.
void DrawSectionPedestals(const std::vector<SectionSoffit>& soffits, AcGePoint3d capTop, double capSlope, double room,
                          const char* group, double outlineWidth);
