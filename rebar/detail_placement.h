// The primitives under the rebar details of the parametric member drawings (rebar/bar_sheet.h is
// the road the drawings take to them): each bar kind drawn once more apart from the member, at the
// origin (the sheet arrangement places it), with its hooks, labelled with count, grade, diameter,
// length and number, and recorded in the drawing's rebar store under its number so that the schedule
// lists it (the bar's own schedule row is in rebar/schedule.h, the cut length of a bent bar in
// rebar/cut_length.h).
//
// Lengths are drawing units (cm); diameters mm, also used as lengths for the hook legs of a detail
// (a hook leg is 0.6 D long, a U-hook 0.4 D across). h is the notes text height.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "platform/db/object_id.h"
#include "platform/ge/array.h"
#include "platform/ge/extents.h"
#include "platform/ge/point.h"
#include "platform/mfc/cstring.h"
#include "project/drawing_parameters.h"

// What a detail's label says: the number in its circle, the mark kind (rebar/bar_marks.h) before the
// diameter, the length below the shoulder and the count before the mark.
struct DetailLabelValues {
    int number = 0;
    int markKind = 0;
    double diameter = 0, length = 0;
    int count = 0;
    bool averaged = false;  // the length is the mean of bars of several lengths: "平均" before it
};
// Records the bar once its detail's entity (`shape`) stands.
using DetailRecorder = std::function<void(AcDbObjectId shape)>;

// The detail of a polyline bar. Hook angles in degrees, one per end: strictly between 0 and 180 one
// leg turned that far counter-clockwise from the bar's outward direction, exactly 180 a U-hook,
// anything else none; the hook legs scale with hookDiameter. Prints "\n请定位第%d号钢筋大样基点:" and
// asks nothing: the points are moved so that the first lies at the origin and handed back so (without
// the hook points), the polyline is drawn in the width given on layer 钢筋 into the group (erased
// first; an empty name becomes "N%d" of the number and is handed back), labelled at the middle of the
// drawn points (hook points counted) and recorded. False for fewer than two points.
bool DrawPolylineDetail(std::vector<AcGePoint3d>& points, double hookDiameter, double startHook, double endHook,
                        double width, const DrawingParameters& style, const DetailLabelValues& label,
                        std::string& group, const DetailRecorder& record);
// The detail of a circular hoop: its leftmost point at the origin, its centre handed back through
// `centre` (x and y), the ring in the style's thick line width, a horizontal dimension of its diameter
// 2 h below it in the style's dimension text style, labelled at its rightmost point and recorded. With a step, the
// hoop stands for `label.count` hoops whose diameters grow by the step (2r - ((count - 1)/2 - i) ×
// step): the dimension's text is a blank, the first count/2 diameters are written h above its line
// and the others h below it; without a step the dimension shows its measurement. False when the ring
// could not be drawn into its group (nothing recorded).
bool DrawHoopDetail(AcGePoint3d* centre, double radius, double step, const DrawingParameters& style,
                    const DetailLabelValues& label, std::string& group, const DetailRecorder& record);
// A length beside a detail's segment from `from` to `to`, h to its left on layer 注释 in the notes
// style, reading from left to right or from bottom to top whatever the direction: a label along a
// segment running left or down keeps its side of the segment but is turned half round. An empty text
// shows the measured length ("%.1lf").
void DrawReadableLengthLabel(AcGePoint3d from, AcGePoint3d to, const CString& text, const DrawingParameters& style,
                             const char* group);

// A box of the plane, axis-aligned, that a detail's text takes.
struct DetailTextBox {
    double x0, y0, x1, y1;
    bool Meets(const DetailTextBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
// The box a length label takes beside the segment from -> to: its text one height h to the left.
DetailTextBox LengthLabelBox(AcGePoint3d from, AcGePoint3d to, const CString& text, double h);
// The boxes of the label of a polyline detail without hooks through these points: hung from the middle
// of its middle segment, its leader up and right as far as the bar's lines leave it room, the texts
// over and under the shoulder.
std::vector<DetailTextBox> DetailLabelBoxes(const std::vector<AcGePoint3d>& points, double h);

// The first and the second point of a record that opens with two: the ends of a segment, the
// minimum and maximum points of extents.
inline AcGePoint3d GetSegmentStartPoint(const AcDbExtents& extents) { return extents.minPoint(); }
inline AcGePoint3d GetSegmentEndPoint(const AcDbExtents& extents) { return extents.maxPoint(); }
