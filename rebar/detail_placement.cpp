// The rebar details of the parametric member drawings: shape, hooks, label and record of each bar
// kind, built at the origin without asking.
#include "rebar/detail_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/number_text.h"
#include "draw/opened_object.h"
#include "draw/text_rectangle.h"
#include "platform/db/text.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "rebar/count_label.h"

namespace {

constexpr double kDegree = 0.017453292519944444;

// Says where the detail goes (nothing is asked: it is built at the origin), names the group when
// the caller left it empty and clears it.
void StartDetail(int number, std::string& group) {
    acutPrintf("\n请定位第%d号钢筋大样基点:", number);
    if (group.empty()) group = "N" + std::to_string(number);
    EraseNamedGroup(group.c_str());
}

// The label of a detail at the anchor: up and right by `rise` (3 h unless told) to a shoulder 6 h long.
void LabelDetail(AcGePoint3d anchor, const DetailLabelValues& v, const DrawingParameters& style,
                 const std::string& group, double rise = 0) {
    const double h = AnnotationTextHeight(style);
    if (!(rise > 0)) rise = 3 * h;
    const AcGePoint3d elbow = anchor + AcGeVector3d(rise, rise, 0);
    const AcGePoint3d end = elbow + AcGeVector3d(6 * h, 0, 0);
    DrawRebarCountLabel(anchor, elbow, end, v.number, v.markKind, v.diameter, v.length, v.count, style, group.c_str(),
                        v.averaged);
}

// How far a polyline detail's label rises from its anchor: 3 h, or where its shoulder, its two texts
// and its number circle would lie along a level or gently sloping line of the bar (a U bar labelled
// between its legs, its shoulder on the upper legs and its length over theirs), over the bar's
// highest point by the room of that point's length text and the label's own lower text. A label
// that only crosses a steep leg keeps its place: it reads as a leader crossing a line; so does one
// hung from a segment that itself runs up at 45° (a longer leader would only run further along it).
// The anchor is the middle of the segment a - b.
double LabelRise(const std::vector<AcGePoint3d>& drawn, AcGePoint3d a, AcGePoint3d b, double h) {
    const double rise = 3 * h;
    const AcGePoint3d anchor = a + 0.5 * (b - a);
    const AcGeVector3d own = b - a;
    if (own.length() > 0 && std::fabs(std::fabs(own.x) - std::fabs(own.y)) < 0.35 * own.length() && own.x * own.y > 0)
        return rise;
    const AcGePoint3d elbow = anchor + AcGeVector3d(rise, rise, 0);
    const TextRectangle label{elbow + AcGeVector3d(4 * h, 0, 0), 0, 4 * h, 1.25 * h};
    bool meets = false;
    for (std::size_t k = 0; k + 1 < drawn.size() && !meets; ++k) {
        const AcGeVector3d run = drawn[k + 1] - drawn[k];
        meets = std::fabs(run.y) <= 0.6 * std::fabs(run.x) && SegmentMeetsTextRectangle(drawn[k], drawn[k + 1], label, 0);
    }
    if (!meets) return rise;
    double top = anchor.y;
    for (const AcGePoint3d& p : drawn) top = std::max(top, p.y);
    return std::max(rise, top + 3.5 * h - anchor.y);
}

// How many points a hook of that angle adds: one leg, a U of two, or none.
int HookPoints(double angle) { return angle == 180 ? 2 : (angle > 0 && angle < 180) ? 1 : 0; }

}  // namespace

bool DrawPolylineDetail(std::vector<AcGePoint3d>& points, double hookDiameter, double startHook, double endHook,
                        double width, const DrawingParameters& style, const DetailLabelValues& label,
                        std::string& group, const DetailRecorder& record) {
    ScopedCurrentLayer layer("钢筋");
    StartDetail(label.number, group);
    const int n = static_cast<int>(points.size());
    if (n < 2) return false;
    const AcGeVector3d toOrigin = AcGePoint3d(0, 0, 0) - points[0];
    for (AcGePoint3d& p : points) p += toOrigin;

    double a0 = 0, a1 = 0;  // out of the bar at its start and at its end
    AngleOfPoints(points[1], points[0], &a0);
    AngleOfPoints(points[n - 2], points[n - 1], &a1);
    const int f = HookPoints(startHook), g = HookPoints(endHook);
    std::vector<AcGePoint3d> drawn(n + f + g);
    std::copy(points.begin(), points.end(), drawn.begin() + f);
    // Both hooks turn counter-clockwise from the bar's outward direction.
    const double d = hookDiameter;
    if (f == 1) {
        PolarPoint(drawn[f], a0 + startHook * kDegree, 0.6 * d, &drawn[0]);
    } else if (f == 2) {
        PolarPoint(drawn[f], a0 + kHalfPi, 0.4 * d, &drawn[1]);
        PolarPoint(drawn[1], a0 + 2 * kHalfPi, 0.6 * d, &drawn[0]);
    }
    const int last = n + f + g - 1;
    const AcGePoint3d barEnd = drawn[f + n - 1];
    if (g == 1) {
        PolarPoint(barEnd, a1 + endHook * kDegree, 0.6 * d, &drawn[last]);
    } else if (g == 2) {
        PolarPoint(barEnd, a1 + kHalfPi, 0.4 * d, &drawn[last - 1]);
        PolarPoint(drawn[last - 1], a1 + 2 * kHalfPi, 0.6 * d, &drawn[last]);
    }
    const AcDbObjectId shape = AddPolylineRange(drawn.data(), static_cast<int>(drawn.size()), group.c_str(), width, 1);

    AcGePoint3d anchor;
    MidPoint(&anchor, drawn[n / 2 - 1], drawn[n / 2]);
    LabelDetail(anchor, label, style, group, LabelRise(drawn, drawn[n / 2 - 1], drawn[n / 2], AnnotationTextHeight(style)));
    record(shape);
    return true;
}

bool DrawHoopDetail(AcGePoint3d* centre, double radius, double step, const DrawingParameters& style,
                    const DetailLabelValues& label, std::string& group, const DetailRecorder& record) {
    ScopedCurrentLayer layer("钢筋");
    StartDetail(label.number, group);
    const double h = AnnotationTextHeight(style);
    const AcGePoint3d p0(0, 0, 0), p1(2 * radius, 0, 0);
    centre->x = radius;
    centre->y = 0;
    const AcDbObjectId ring = AddRebarRing(*centre, radius, group.c_str(), style.ThickLineWidth);
    if (ring.isNull()) return false;
    record(ring);

    AcGePoint3d dimLine;
    PolarPoint(p0, -kHalfPi, 2 * h + radius, &dimLine);
    DimensionBuilder dimension;
    if (step == 0) {
        dimension.SetAll(p0, p1, dimLine, nullptr, style.DimTextStyle, group.c_str());
    } else {
        dimension.SetAll(p0, p1, dimLine, " ", style.DimTextStyle, group.c_str());
        // The diameters of the hoops, the smaller half above the dimension line, the rest below.
        std::string above, below;
        const int count = label.count;
        for (int i = 0; i < count; ++i) {
            char value[64];
            std::snprintf(value, sizeof value, "%.1lf", 2 * radius - ((count - 1) * 0.5 - i) * step);
            std::string& list = i < count / 2 ? above : below;
            list += list.empty() ? value : std::string(",") + value;
        }
        ScopedCurrentLayer dimensions("标注");
        const char* noteStyle = AnnotationTextStyle(style);
        if (!above.empty())
            AddText(AcGePoint3d(centre->x, dimLine.y + h, 0), above.c_str(), noteStyle, group.c_str(), -1, -1, -1, -1);
        if (!below.empty())
            AddText(AcGePoint3d(centre->x, dimLine.y - h, 0), below.c_str(), noteStyle, group.c_str(), -1, -1, -1, -1);
    }
    dimension.CreateHorizontal(1.0);
    LabelDetail(p1, label, style, group);
    return true;
}

DetailTextBox LengthLabelBox(AcGePoint3d from, AcGePoint3d to, const CString& text, double h) {
    const AcGeVector3d along = (to - from).normal(), left(-along.y, along.x, 0);
    const AcGePoint3d centre = from + 0.5 * (to - from) + 1.2 * h * left;
    // Digits are about 0.7 of the height wide.
    const double half = 0.36 * h * text.GetLength() + 0.25 * h, high = 0.6 * h;
    const double dx = std::fabs(along.x) * half + std::fabs(left.x) * high;
    const double dy = std::fabs(along.y) * half + std::fabs(left.y) * high;
    return {centre.x - dx, centre.y - dy, centre.x + dx, centre.y + dy};
}

std::vector<DetailTextBox> DetailLabelBoxes(const std::vector<AcGePoint3d>& points, double h) {
    const std::size_t n = points.size();
    if (n < 2) return {};
    const AcGePoint3d anchor = points[n / 2 - 1] + 0.5 * (points[n / 2] - points[n / 2 - 1]);
    const double r = LabelRise(points, points[n / 2 - 1], points[n / 2], h);
    if (r <= 3 * h) return {{anchor.x + 1.5 * h, anchor.y + 1.5 * h, anchor.x + 11 * h, anchor.y + 4.5 * h}};
    // A label lifted over the bar keeps its long leader clear too, a box a step along it: a length it
    // crossed would be struck through.
    std::vector<DetailTextBox> boxes = {
        {anchor.x + r - 1.5 * h, anchor.y + r - 1.5 * h, anchor.x + r + 8 * h, anchor.y + r + 1.5 * h}};
    for (double t = 0.5 * h; t < r - 1.5 * h; t += 0.5 * h)
        boxes.push_back({anchor.x + t - 0.25 * h, anchor.y + t - 0.25 * h, anchor.x + t + 0.25 * h, anchor.y + t + 0.25 * h});
    return boxes;
}

void DrawReadableLengthLabel(AcGePoint3d from, AcGePoint3d to, const CString& given, const DrawingParameters& style,
                             const char* group) {
    const CString text = given.IsEmpty() ? FormatNumber("%.1lf", Distance2d(from, to)) : given;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double a = (dx == 0 && dy == 0) ? 0.0 : std::atan2(dy, dx);
    const AcGeVector3d across(-std::sin(a), std::cos(a), 0);
    const AcGePoint3d middle((from.x + to.x) / 2, (from.y + to.y) / 2, 0);
    ScopedCurrentLayer layer("注释");
    const double h = AnnotationTextHeight(style);
    const AcDbObjectId id = AddText(middle + h * across, text, AnnotationTextStyle(style), group, h, a, -1, -1);
    if (a <= ge::kHalfPiShort + 1e-9 && a > -ge::kHalfPiShort + 1e-9) return;
    // Turned half round within the band it stands in, h beyond the segment.
    OpenedObject<AcDbText> label(id, AcDb::kForWrite);
    if (!label) return;
    label->setAlignmentPoint(label->alignmentPoint() + h * across);
    label->setRotation(label->rotation() + ge::kPiShort);
}
