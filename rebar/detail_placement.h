// The rebar details (钢筋大样) of the parametric member drawings: each bar kind drawn once more apart
// from the member, at the origin (the sheet arrangement places it), with its hooks, labelled with
// count, grade, diameter, length and number, and recorded in the drawing's rebar store under its
// number so that the schedule lists it (the bar's own schedule row is in rebar/schedule.h, the cut
// length of a bent bar in rebar/cut_length.h). The substructure, tie-beam, wall, approach-slab,
// pile-cap, footing and cap-beam rebar drawings all place their details through these routines.
//
// Lengths are drawing units (cm); diameters mm, also used as lengths for the hook legs of a detail
// (a hook leg is 0.6 D long, a U-hook 0.4 D across). Grade 1 is the plain bar ("^"), 2 the ribbed
// bar ("&"); the bar data table's type is grade - 1. h is the notes text height.
#pragma once
#include <string>
#include "platform/db/object_id.h"
#include "platform/ge/array.h"
#include "platform/ge/extents.h"
#include "platform/ge/point.h"

// The detail of a polyline bar. Hook angles in degrees, one per end: strictly between 0 and 180 one
// leg turned that far counter-clockwise from the bar's outward direction, exactly 180 a U-hook,
// anything else none. Prints "\n请定位第%d号钢筋大样基点:" and asks nothing: the points are moved so
// that the first lies at the origin and handed back so (without the hook points), the polyline is
// drawn in the thick line width on layer 钢筋 into the group (erased first; an empty name becomes
// "N%d" of the number and is handed back), labelled at the middle of the drawn points (hook points
// counted) and recorded. 1.
int PlaceRebarDetail(AcGePoint3dArray& points, int number, int grade, int count, double diameter, double length,
                     std::string& group, double startHook, double endHook);
// The same with the polyline drawn in the width given (the single-column cap beam's details).
int PlaceCapBeamRebarDetail(AcGePoint3dArray& points, int number, int grade, int count, double diameter,
                            double width, double length, std::string& group, double startHook, double endHook);
// The detail of a circular hoop: its leftmost point at the origin, its centre handed back through
// `centre` (x and y), a horizontal dimension of its diameter 2 h below it, labelled at its rightmost
// point and recorded. With a step, the hoop stands for `count` hoops whose diameters grow by the step
// (2r - ((count - 1)/2 - i) × step): the dimension's text is a blank, the first count/2 diameters are
// written h above its line and the others h below it; without a step the dimension shows its
// measurement. 1; 0 when the hoop could not be drawn into its group (nothing is recorded).
int PlaceDimensionedRebarDetail(AcGePoint3d* centre, double radius, int number, int grade, int count,
                                double diameter, double length, double step, std::string& group);

// Writes the basis record of the bar under the decimal text of its number (replacing one of the same
// number): the diameter cut to whole millimetres, the length as all three lengths.
void RecordRebarBasis(int number, double diameter, int kind, int grade, int style, double length, int count,
                      int startHook, int endHook, int lengthReduction);

// The first and the second point of a record that opens with two: the ends of a segment, the
// minimum and maximum points of extents.
inline AcGePoint3d GetSegmentStartPoint(const AcDbExtents& extents) { return extents.minPoint(); }
inline AcGePoint3d GetSegmentEndPoint(const AcDbExtents& extents) { return extents.maxPoint(); }
