// What the slab bar drawers measure and draw with: a bar's drawn size and anchorage by its type text,
// lines offset from a face into the concrete, their crossings, and the dot of a bar seen end-on.
// Lengths are centimetres, diameters as the rebar table gives them (mm).
#pragma once
#include "boxrebar/box_section_record.h"
#include "boxrebar/view_points.h"
#include "platform/mfc/cstring.h"

// "螺纹钢筋" is the ribbed bar; every other type text is drawn and anchored as a plain bar.
bool IsRibbedBar(const CString& type);
// The bar's outer diameter in cm: its drawn width, the diameter of its dot.
double BarOuterDiameter(const CString& type, double diameter);
// 35 diameters for a ribbed bar, 30 for a plain one, in cm.
double BarAnchorage(const CString& type, double diameter);

// The line through a and b moved by t at right angles into the concrete: up (ySide 1) from an
// underside, a ceiling or a haunch, down (-1) from the deck.
ViewLine OffsetLine(AcGePoint3d a, AcGePoint3d b, double t, int ySide);
// The crossing of two lines; false when they are parallel (out untouched).
bool CrossLines(const ViewLine& l, const ViewLine& m, AcGePoint3d* out);
// The point of the line at x; the point (x, fallbackY) when the line is vertical.
AcGePoint3d AtX(const ViewLine& l, double x, double fallbackY = 0);
// The point of the line at x, as AtX; beyond the line's ends a line steeper than 1:1 (a steep haunch
// or step, which carried on runs far out of the concrete in a short way) gives its nearer end's
// height: a bar laid out by another section's face keeps to this one's.
AcGePoint3d AtXWithin(const ViewLine& l, double x, double fallbackY);
// The point of the line at x, as AtXWithin, where it stands inside the outline at least `cover` from
// its every face; else, beyond the line's ends, its nearer end's height where that stands so; else
// `laid`, where the bar stands as laid out in another section: a haunch carried on into a leaning web
// leaves the concrete through the web's outer face.
AcGePoint3d AtXHeld(const ViewLine& l, double x, double fallbackY, const BoxPointList& outline, double cover,
                    AcGePoint3d laid);
// The point d from `from` along the direction from p to q.
AcGePoint3d MovedAlong(AcGePoint3d from, AcGePoint3d p, AcGePoint3d q, double d);
bool SamePoint(AcGePoint3d a, AcGePoint3d b);
// Whether the part of an outline from a to b runs across the section: a cantilever's part of no
// width (a step in its underside) has no line to lay bars along.
bool Across(AcGePoint3d a, AcGePoint3d b);

// A bar seen end-on: a filled disc of the outer diameter d, into the group.
void DrawBarDot(AcGePoint3d centre, double d, const char* group);
// "%d×%3.1f": the spaces of a run of bars at the spacing, counted to the nearest whole space.
CString SpacingChainText(double length, double spacing);

// The transverse bars of a span in the girder elevation, by its place in the girder ("单跨",
// "左边跨", "中跨", "右边跨"), laid from both ends inward at the spacing s: the offsets of the
// outermost bars from the span's ends and the gaps to their neighbours, and the count. A girder's
// free end keeps the cover c and the groove g, an end span's pier end has its bar on the pier line,
// a middle span keeps one spacing from both piers; the remainder widens the gaps at the free ends.
struct ElevationSpanLayout {
    double leftOffset, leftGap, rightOffset, rightGap;
    int count;
};
ElevationSpanLayout ElevationBarLayout(const CString& position, double L, double s, double c, double g);
