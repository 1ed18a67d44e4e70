// The T-beam tendon's half elevation: line mode and detail mode.
#include "tendons/tbeam_tendon_half_elevation.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <memory>

#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "drafting/leader_note.h"
#include "tendons/tendon_notes.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/mfc/cstring.h"

namespace {

// As the direction of a polar offset this points up the sheet; negated, it points down.
constexpr double kUpward = 1.570796326795;
constexpr double kLeaderAngle = 1.0471975511966667;  // 60°
constexpr double kHeightStep = 100;

// Returns the point PolarPoint writes to its out parameter, so that offsets can be nested in one
// expression.
AcGePoint3d PolarFrom(AcGePoint3d origin, double angle, double distance) {
    AcGePoint3d out;
    PolarPoint(origin, angle, distance, &out);
    return out;
}

// The end of the extension: the leg continued beyond the anchor.
AcGePoint3d ExtensionEnd(const AcGePoint3d points[4], double extension) {
    const AcGeVector3d leg = points[0] - points[1];
    const double length = leg.length();
    if (length == 0 || extension == 0) return points[0];
    return points[0] + leg * (extension / length);
}

void AlignedDimension(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, const char* style, const char* group) {
    DimensionBuilder dimension;
    dimension.SetAll(a, b, linePoint, nullptr, style, group);
    dimension.CreateAligned(1.0);
}

}  // namespace

// The bulge is tan(θ/4), so four times its arctangent gives θ back: a bulge of 0.0875 is 20°.
// Doubling covers both halves: an extended leg of 570, a bend of 300 and a stretch of 700 give
// 3140.
double HalfElevationNoteLength(const AcGePoint3d points[4], double bulge, double radius, double extension) {
    const double theta = 4 * std::atan(bulge);
    return 2 * (ExtensionEnd(points, extension).distanceTo(points[1]) + theta * radius + points[2].distanceTo(points[3]));
}

// The points run anchor, bend end, bend end, mid-span with x rising; the height loop and the label
// angles depend on that order. The bulge and radius must describe the same arc, since the label
// positions use the radius while the line uses the bulge.
void DrawTendonHalfElevation(const AcGePoint3d points[4], double bulge, double radius, double midHeight, int number,
                             double extension, double strandDiameter, const char* group, int detail,
                             const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer("桥梁");
    const AcGePoint3d q0 = ExtensionEnd(points, extension);
    auto line = std::make_unique<AcDbPolyline>();
    line->addVertexAt(0, q0.convert2d());
    line->addVertexAt(1, points[1].convert2d(), bulge);
    line->addVertexAt(2, points[2].convert2d());
    line->addVertexAt(3, points[3].convert2d());
    line->setConstantWidth(dp.ThickLineWidth);
    // Copied before release() gives the entity away; the intersections and the arc centre below
    // are taken from this copy.
    const AcDbPolyline shape(*line);
    AcDbObjectId id;
    AppendToModelSpace(id, line.release());
    if (group) AddToNamedGroup(id, group);
    if (detail == 0) return;

    SetCurrentLayer("注释");
    const TendonNotes notes{AnnotationTextHeight(dp), AnnotationTextStyle(dp), group};
    const double h = notes.h;
    const double theta = 4 * std::atan(bulge);
    // The beam bottom is found from the mid-span point: a stretch drawn at y = 510 with midHeight
    // 10 puts it at 500, and the heights are measured from there.
    const double bottom = points[3].y - midHeight;

    // Heights from mid-span toward the anchor; a vertical that misses the line ends them. A station
    // closer than 1.5h to the anchor or to an end of the bend leaves its place to the text standing
    // there, so that no text is written over another.
    const double marks[] = {points[0].x, points[1].x, points[2].x};
    // Stations are counted from mid-span, so the anchor is seldom one of them; its height is
    // written separately after the loop.
    for (double x = points[3].x; x >= points[0].x; x -= kHeightStep) {
        AcDbLine vertical(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 1, 0));
        AcGePoint3dArray met;
        vertical.intersectWith(&shape, AcDb::kExtendThis, met);
        if (met.isEmpty()) break;
        // With a text height of 3, a station within 4.5 of one of the marks is left out.
        if (std::none_of(std::begin(marks), std::end(marks), [&](double m) { return std::fabs(x - m) < 1.5 * h; }))
            notes.Height(met[0], bottom);
    }
    notes.Height(points[0], bottom);

    // The leg descends at θ, so its normal stands at 90° - θ; the stretch is level and its normal
    // points straight up.
    notes.BendMark(points[1], kUpward - theta, "R=%.1f弯止点", radius);
    notes.BendMark(points[2], kUpward, "R=%.1f弯起点", radius);

    // P2 stands in for the centre when the bulge is 0 and there is no arc to ask.
    AcGePoint3d centre = points[2];
    AcGeCircArc2d arc;
    if (bulge != 0 && shape.getArcSegAt(1, arc) == Acad::eOk) centre = AcGePoint3d(arc.center().x, arc.center().y, 0);
    // Seen from the centre, the arc runs from -90° - θ to -90°, so its middle lies at -90° - θ/2:
    // for θ = 20°, at -100°.
    const AcGePoint3d middle = PolarFrom(centre, -kUpward - theta / 2, radius);
    AcGePoint3d elbow = PolarFrom(middle, kLeaderAngle, 9 * h);
    const CString upper = FormatNumber("^j%.2f", strandDiameter);
    const CString lower = FormatNumber("%.1f", HalfElevationNoteLength(points, bulge, radius, extension));
    DrawLeaderNote(dp, middle, elbow, upper, lower, group);
    // The longer of the two texts decides how far right the number circle goes: 7 bytes move it
    // 5.9h, clear of both lines.
    const double bytes = static_cast<double>(std::max(std::strlen(upper), std::strlen(lower)));
    elbow.x += (0.7 * bytes + 1) * h;
    CString circled;
    circled.Format("%d", number);
    DrawNumberCircle(dp, elbow, circled, group, "注释");

    const char* style = dp.DimTextStyle;
    // Perpendicular to the leg on its underside, which keeps the leg's dimension lines parallel to
    // it.
    const double below = -theta - kUpward;
    // The extension and the leg share one offset of 2h and so form a continuous chain along the
    // inclined line.
    AlignedDimension(q0, points[0], PolarFrom(points[0], below, 2 * h), style, group);
    AlignedDimension(points[0], points[1], PolarFrom(points[1], below, 2 * h), style, group);
    AlignedDimension(points[2], points[3], PolarFrom(points[2], -kUpward, 2 * h), style, group);

    // The same two points the leg and stretch dimensions were placed through. Both lie on radii
    // through the ends of the bend, so an arc of radius + 2h joins them concentrically and closes
    // the chain under the bend.
    const AcGePoint3d a = PolarFrom(points[1], below, 2 * h), b = PolarFrom(points[2], -kUpward, 2 * h);
    AddArcByChord(a, b, radius + 2 * h, 1, group, -1);
    // Set halfway between the tendon and that arc and turned by -θ/2 to follow the bend's middle.
    // The figure is the arc length: 20° at R = 1200 reads 418.9.
    notes.Text(PolarFrom(centre, -kUpward - theta / 2, radius + h), FormatNumber("%.1f", theta * radius), -theta / 2);
}
