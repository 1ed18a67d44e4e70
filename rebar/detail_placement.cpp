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

// The label of a detail at the anchor: up and right by 3 h to a shoulder 6 h long.
void LabelDetail(AcGePoint3d anchor, const DetailLabelValues& v, const DrawingParameters& style,
                 const std::string& group) {
    const double h = AnnotationTextHeight(style);
    const AcGePoint3d elbow = anchor + AcGeVector3d(3 * h, 3 * h, 0);
    const AcGePoint3d end = elbow + AcGeVector3d(6 * h, 0, 0);
    DrawRebarCountLabel(anchor, elbow, end, v.number, v.markKind, v.diameter, v.length, v.count, style, group.c_str());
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
    LabelDetail(anchor, label, style, group);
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

DetailTextBox DetailLabelBox(AcGePoint3d anchor, double h) {
    return {anchor.x + 1.5 * h, anchor.y + 1.5 * h, anchor.x + 11 * h, anchor.y + 4.5 * h};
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
