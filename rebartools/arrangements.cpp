/*
 * Draws the bars or dots of an arrangement into a named group, adds the dimensions and labels
 * asked for and, except for offset copies, stores the values an edit needs to build it again.
 * Angles come in as radians and positions follow from a start point or reference moved by
 * multiples of a step. The functions return 1 when the arrangement was made and 0 when it was
 * refused. Except for equal-length copies, they empty the group before drawing, so the same name
 * can be used again for a rebuild.
 */
#include "rebartools/arrangements.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "draw/dimension_builder.h"
#include "draw/drawing_records.h"
#include "draw/entity_creators.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "platform/db/curve.h"
#include "platform/db/ename.h"
#include "platform/db/polyline.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/drawing_parameters.h"
#include "rebartools/bar_placement.h"
#include "rebartools/polar.h"
#include "rebartools/rebar_labels.h"
#include "rebartools/rebartools_state.h"

namespace {

constexpr double kHalfTurn = 3.14159265359;
constexpr double kFullTurn = 6.28318530718;
// The extension lines of a dimension across the bars stand square to its dimension line.
constexpr double kSquareOblique = 1.570796326795;
// The distance to a second point that only fixes a line's direction; it does not affect where
// lines cross.
constexpr double kAuxiliary = 30.0;
// In radians, about 0.06 degrees.
constexpr double kParallel = 0.001;

// Both sizes follow SymbolScale: at a scale of 10 they are 1.5 and 3.
void AddPointBar(const DrawingParameters& style, AcGePoint3d at, const char* group) {
    AddRebarDot(at, 0.15 * style.SymbolScale, group, 0.3 * style.SymbolScale);
}

// Where the user wants the arrangement's dimension; false (no dimension) when not answered.
bool AskDimensionPoint(AcGePoint3d* p0) {
    return GetPointOrOrigin(p0, "\n 选择尺寸标注定位点:", false) == 1;
}

// An "n×spacing" dimension of the arrangement from first to second through the line point, on 标注.
void RangeDimension(const DrawingParameters& style, const char* group, AcGePoint3d first, AcGePoint3d second, AcGePoint3d linePoint, double rotation,
                    double oblique, int count, double distance) {
    // The text is composed from count and distance and handed to the dimension, so it shows the
    // nominal spacing whatever the points measure.
    const std::string text = RangeDimensionText(count, distance);
    DimensionBuilder dimension;
    dimension.SetAllWithAngles(first, second, linePoint, rotation, oblique, 10.0, text.c_str(),
                               style.DimTextStyle, group);
    dimension.CreateRotated();
}

// An along-edge dimension whose line never meets the reference (a reference of no length, or one
// running along the dimension's line) is left out, and the engineer is told.
void SayAlongDimensionSkipped() {
    acutPrintf("\n 尺寸标注线与参考钢筋不相交，未标注该尺寸!");
}

// The serial of a group "STEEL_RANGE_<kind>_<serial>" of the two linear kinds, else 0.
int LinearGroupSerial(const std::string& name) {
    // Kinds 1 and 2 draw their serials from one sequence, so both prefixes count.
    // "STEEL_RANGE_2_17" gives 17, while a group of kind 4 gives 0 and cannot raise the maximum.
    for (const char* prefix : {"STEEL_RANGE_1_", "STEEL_RANGE_2_"})
        if (name.rfind(prefix, 0) == 0) return std::atoi(name.c_str() + std::strlen(prefix));
    return 0;
}

// The entity has to be in model space first, since the group takes its object id and that exists
// only from then on.
bool AppendToGroup(AcDbEntity* entity, const char* group) {
    AcDbObjectId id;
    AppendToModelSpace(id, entity);
    if (id.isNull()) return false;
    AddToNamedGroup(id, group);
    return true;
}

// A bar of the arrangement drawn as the rebar defaults say.
void TakeRebarLook(AcDbEntity* bar) {
    bar->setColorIndex(static_cast<Adesk::UInt16>(g_RebarDrawDefaults.RebarColor));
    // Only polylines have a constant width; other curves take just the colour. A negative default
    // is raised to 0.
    if (AcDbPolyline* p = AcDbPolyline::cast(bar)) p->setConstantWidth(std::max(0.0, g_RebarDrawDefaults.RebarLineWidth));
}

}  // namespace

bool ArrangementAlongReference(double theta) {
    // Theta must be an absolute difference, as a negative value would pass as parallel. A full
    // turn is tested because two nearly equal directions can lie on either side of zero: 0.0001
    // and 6.2831 differ by 6.2830 yet are parallel.
    return theta <= kParallel || std::fabs(theta - kHalfTurn) <= kParallel || std::fabs(theta - kFullTurn) <= kParallel;
}

std::string RangeGroupName(int kind, int serial) {
    // CHANGE_RANGE, ProposedBarNumber and LinearGroupSerial take this name apart again, so the
    // format has to stay in step with them.
    return "STEEL_RANGE_" + std::to_string(kind) + "_" + std::to_string(serial);
}

int NextLinearRangeSerial() {
    // The largest serial found in the session, the stored counter, the group names or the record
    // keys is raised by one. With 3, 5, 7 and 6 the result is 8. Looking in all four keeps a
    // number from being reused when one of them lags behind.
    int largest = RebarTools().rangeSerial;
    long stored = 0;
    if (ReadLinearRangeCounter(&stored)) largest = std::max(largest, static_cast<int>(stored));
    for (const std::string& name : GroupNames()) largest = std::max(largest, LinearGroupSerial(name));
    for (const char* kind : {"STEEL_LINEAR_RANGE_DATA", "STEEL_LINEAR_RANGE_DATA_NQ"})
        for (const std::string& key : DictionaryKeys(kind)) largest = std::max(largest, std::atoi(key.c_str()));
    // The session value moves on with each call, even if nothing is drawn afterwards, so a second
    // call gives another serial. The counter in the drawing is written by ArrangeParallelBars.
    return RebarTools().rangeSerial = largest + 1;
}

std::string RangeDimensionText(int count, double distance) {
    char text[64];
    std::snprintf(text, sizeof text, "%d×%.1lf", count, distance);
    std::string s = text;
    // With one decimal printed, ".0" can only stand at the end. A count of 12 gives "12×15" for
    // 15.0 and also for 14.98, which rounds to 15.0, but "12×15.3" for 15.26.
    if (const size_t cut = s.find(".0"); cut != std::string::npos) s.resize(cut);
    return s;
}

int ArrangeDotsAlongLine(const DrawingParameters& style, const char* group, int number, int serial, double angle, int count, double spacing,
                         int dimensionFlag, int labelFlag, AcGePoint3d start) {
    // Tested before the group is erased, so a refused count leaves the existing dots alone.
    if (count < 1) {
        AfxMessageBox("钢筋根数太少，不能进行排列!");
        return 0;
    }
    EraseNamedGroup(group);
    std::vector<AcGePoint3d> dots;
    // Counting from 0 puts the first dot on the start point itself. The bar arrangements count
    // from 1 because their reference already stands at 0.
    for (int i = 0; i < count; ++i) {
        dots.push_back(Polar(start, angle, i * spacing));
        AddPointBar(style, dots.back(), group);
    }
    AcGePoint3d p0;
    // The dimension runs from the first dot to the last: count - 1 spaces (a single dot spans none).
    if (dimensionFlag && count > 1 && AskDimensionPoint(&p0)) {
        AcGePoint3d f;
        PerpendicularFoot(start, Polar(start, angle, 1.0), p0, &f);
        // Both ends of the dimension are lifted off the row by the offset of p0. For a row along x
        // from (0,0) and p0 at (40,25) the foot is (40,0), so a is 90 degrees, h is 25 and the
        // first end is (0,25).
        const double a = Angle(f, p0), h = p0.distanceTo(f);
        RangeDimension(style, group, Polar(start, a, h), Polar(dots.back(), a, h), Polar(p0, a, 3 * style.SymbolScale), angle,
                       kSquareOblique, count - 1, spacing);
    }
    // Recorded before the label is asked: a label given up leaves an arrangement that can be edited.
    WriteDotRangeRecord({number, serial, angle * kDegreesPerRadian, spacing, count, dimensionFlag, labelFlag}, start);
    if (!labelFlag) return 1;
    acutPrintf("\n 开始标注点钢筋...");
    ads_point first = {dots[0].x, dots[0].y, 0}, e, l;
    // Giving up either point still returns 1, because the dots are drawn and recorded by then.
    if (acedGetPoint(first, "\n 选择延伸线方向:", e) != RTNORM || acedGetPoint(e, "\n 选择标注线方向:", l) != RTNORM)
        return 1;
    LabelDotsParallel(style, std::to_string(number).c_str(), count, dots.data(), AcGePoint3d(e[0], e[1], 0),
                      AcGePoint3d(l[0], l[1], 0), group);
    return 1;
}

int ArrangeDotsOnCircle(const DrawingParameters& style, const char* group, int number, int serial, int count, int labelFlag, AcGePoint3d placement,
                        AcGePoint3d centre) {
    if (count < 1) {
        AfxMessageBox("钢筋根数太少，不能进行排列!");
        return 0;
    }
    EraseNamedGroup(group);
    const double r = Distance2d(placement, centre);
    // From the placement point towards the centre: the last dot lies opposite the placement point.
    const double a0 = Angle(placement, centre), step = kFullTurn / count;
    std::vector<AcGePoint3d> dots;
    for (int i = 0; i < count; ++i) {
        dots.push_back(Polar(centre, a0 + (i + 1) * step, r));
        AddPointBar(style, dots.back(), group);
    }
    // The spacing stored is the arc between neighbours: a radius of 10 with 4 dots gives about
    // 15.7. A circle has no direction or row dimension, so those fields are 0.
    WriteDotRangeRecord({number, serial, 0.0, r * kFullTurn / count, count, 0, labelFlag}, placement);
    if (labelFlag) {
        acutPrintf("\n 开始标注点钢筋...");
        LabelDotsOnCurve(style, dots.data(), count, number);
    }
    return 1;
}

int ArrangeDotsAtVertices(const DrawingParameters& style, const char* group, int number, double /*cover*/, int serial, AcGePoint3d* points, int count,
                          int labelFlag, AcGePoint3d position) {
    // This function takes over the array and frees it on every return, the refusal included.
    // Callers must allocate it with new[] and not touch it afterwards.
    const std::unique_ptr<AcGePoint3d[]> owned(points);
    if (count < 1 || !points) {
        AfxMessageBox("钢筋根数太少，不能进行排列!");
        return 0;
    }
    EraseNamedGroup(group);
    for (int i = 0; i < count; ++i) AddPointBar(style, points[i], group);
    // Vertices have no common direction or spacing, so both are stored as 0.
    WriteDotRangeRecord({number, serial, 0.0, 0.0, count, 0, labelFlag}, position);
    if (labelFlag) {
        acutPrintf("\n 开始标注点钢筋...");
        LabelDotsOnCurve(style, points, count, number);
    }
    return 1;
}

int ArrangeParallelBars(const DrawingParameters& style, const char* group, ads_name reference, int number, int serial, double angle, double spacing,
                        int count, int perpendicularDimension, int alongDimension, int labelFlag, AcGePoint3d P1,
                        AcGePoint3d P2) {
    if (count <= 0 || !(spacing > 0)) return 0;
    AcDbObjectId referenceId;
    acdbGetObjectId(referenceId, reference);
    // The open fails for anything but a polyline, and the copying below depends on its vertices
    // and bulges.
    OpenedObject<AcDbPolyline> bar(referenceId, AcDb::kForRead);
    if (!bar) {
        acutPrintf("\n 选择的钢筋线必须为多义线!");
        return 0;
    }
    // Theta is the angle between bars and direction. The parallel test has to come before the
    // division by its sine, which would be zero or nearly so.
    const double theta = std::fabs(Angle(P1, P2) - angle);
    if (ArrangementAlongReference(theta)) {
        acutPrintf("\n 参考钢筋方向与排列方向平行!");
        return 0;
    }
    // The spacing is square to the bars; the step is along the arrangement's direction.
    const double step = std::fabs(spacing / std::sin(theta));
    // At a spacing of 10 and an angle of 30 degrees the step is 20, which leaves neighbours 10
    // apart measured square to the bars. The reference counts as bar 0: it is not copied and does
    // not join the group.
    for (int k = 1; k <= count; ++k) {
        auto* copy = new AcDbPolyline(bar->numVerts());
        for (unsigned i = 0; i < bar->numVerts(); ++i) {
            AcGePoint3d v;
            double bulge = 0;
            bar->getPointAt(i, v);
            bar->getBulgeAt(i, bulge);
            // Every vertex moves by the same vector and keeps its bulge, so the copy has the
            // reference's shape and length, arcs included.
            const AcGePoint3d q = Polar(v, angle, k * step);
            copy->addVertexAt(i, AcGePoint2d(q.x, q.y), bulge, -1, -1);
        }
        copy->setConstantWidth(std::max(0.0, g_RebarDrawDefaults.RebarLineWidth));
        // The colour comes from the reference, not from the rebar defaults that TakeRebarLook
        // applies, while the width is the default one.
        copy->setColorIndex(bar->colorIndex());
        copy->setClosed(bar->isClosed());
        AppendToGroup(copy, group);
    }
    const std::string handle = HandleText(referenceId);
    // The reference is closed before the user is asked for points, so it is not held open during
    // input. Nothing below needs it.
    bar.close();
    const double a2 = Angle(P1, P2);
    AcGePoint3d p0;
    if (perpendicularDimension && AskDimensionPoint(&p0)) {
        AcGePoint3d f;
        PerpendicularFoot(P1, P2, p0, &f);
        // The direction runs from the reference towards p0, so the side on which the point is
        // given decides which way the dimension goes. Its length is count times the square
        // spacing.
        const double a1 = Angle(f, p0);
        RangeDimension(style, group, f, Polar(f, a1, count * spacing), Polar(p0, a2, 3 * style.SymbolScale), a1, kSquareOblique,
                       count, spacing);
    }
    if (alongDimension && AskDimensionPoint(&p0)) {
        // From where the line through the point in the arrangement's direction meets the reference.
        AcGePoint3d f;
        // This dimension follows the direction of the copies, so it shows the step and not the
        // spacing: 20 in the case of 10 at 30 degrees. The oblique angle a2 - angle keeps its
        // extension lines along the bars.
        if (IntersectLines(P1, P2, p0, Polar(p0, angle, kAuxiliary), &f))
            RangeDimension(style, group, f, Polar(f, angle, count * step), Polar(p0, angle + kSquareOblique, 3 * style.SymbolScale),
                           angle, a2 - angle, count, step);
        else
            SayAlongDimensionSkipped();
    }
    // The record wants a writable char pointer, so it borrows this buffer, which has to outlive
    // the write. Unlike a handle that was read from a record, this one must not be passed to free.
    std::vector<char> handleText(handle.begin(), handle.end());
    handleText.push_back('\0');
    LinearRangeRecord record;
    record.value = number;
    record.rangeNumber = serial;
    record.referenceHandle = handleText.data();
    // Stored in degrees, as the edit dialog shows it; EditParallelBars converts it back.
    record.angleDegrees = angle * kDegreesPerRadian;
    record.spacing = spacing;
    record.count = count;
    record.option1 = perpendicularDimension;
    record.option2 = alongDimension;
    record.option3 = labelFlag;
    WriteLinearRangeRecord(record, P1, P2);
    WriteLinearRangeCounter(serial);
    return 1;
}

int ArrangeUnequalBars(const DrawingParameters& style, const char* group, int number, int serial, double spacing, double angle, int count,
                       int perpendicularDimension, int alongEdge1, int alongEdge2, int labelFlag, AcGePoint3d R1,
                       AcGePoint3d R2, AcGePoint3d E1a, AcGePoint3d E1b, AcGePoint3d E2a, AcGePoint3d E2b) {
    if (count <= 0 || !(spacing > 0)) return 0;
    // An edge that coincides with the other edge or with the reference cannot bound the bars. Both
    // tests stand before the erasure, so a refusal keeps what was drawn.
    if (E1a == E2a && E1b == E2b) {
        acutPrintf("\n 两条排列方向边缘线不能重合!");
        return 0;
    }
    if ((E1a == R1 && E1b == R2) || (E2a == R1 && E2b == R2)) {
        acutPrintf("\n 参考钢筋与排列方向边缘线不能重合!");
        return 0;
    }
    EraseNamedGroup(group);
    for (int i = 1; i <= count; ++i) {
        // The reference is moved by whole spacings and then cut to the edges. With a reference
        // from (0,0) to (100,0), a direction of 90 degrees and a spacing of 20, bar 2 lies at y =
        // 40; an edge from (100,0) to (60,80) ends it at x = 80. The spacing is a true distance
        // only when the direction is square to the reference.
        const AcGePoint3d q1 = Polar(R1, angle, i * spacing), q2 = Polar(R2, angle, i * spacing);
        AcGePoint3d x1, x2;
        // An edge running along the bars meets them nowhere: that bar is left out.
        if (!IntersectLines(q1, q2, E1a, E1b, &x1) || !IntersectLines(q1, q2, E2a, E2b, &x2)) {
            acutPrintf("\n 第%d根钢筋与边缘线平行，未绘制!", i);
            continue;
        }
        auto* bar = new AcDbPolyline(2);
        bar->addVertexAt(0, AcGePoint2d(x1.x, x1.y));
        bar->addVertexAt(1, AcGePoint2d(x2.x, x2.y));
        TakeRebarLook(bar);
        AppendToGroup(bar, group);
    }
    const double aR = Angle(R1, R2);
    AcGePoint3d p0;
    // The reference foot is the first end, so the count covers the space between the reference and
    // bar 1 as well.
    if (perpendicularDimension && AskDimensionPoint(&p0)) {
        AcGePoint3d f;
        PerpendicularFoot(R1, R2, p0, &f);
        RangeDimension(style, group, f, Polar(f, angle, count * spacing), Polar(p0, aR, 3 * style.SymbolScale), angle,
                       kSquareOblique, count, spacing);
    }
    const struct {
        int flag;
        AcGePoint3d a, b;
    } edges[2] = {{alongEdge1, E1a, E1b}, {alongEdge2, E2a, E2b}};
    for (const auto& edge : edges) {
        if (!edge.flag) continue;
        const double aE = Angle(edge.a, edge.b), d = std::fabs(aR - aE);
        if (ArrangementAlongReference(d)) {
            acutPrintf("\n 参考钢筋方向与排列方向平行!");
            return 0;
        }
        // Along a slanted edge the bars are further apart than their spacing: 10 at 30 degrees
        // becomes 20.
        const double step = std::fabs(spacing / std::sin(d));
        // An unanswered point skips this edge's dimension only; the other edge and the record
        // still follow.
        if (!AskDimensionPoint(&p0)) continue;
        AcGePoint3d f, g;
        const AcGePoint3d q0 = Polar(p0, aE, kAuxiliary);
        if (!IntersectLines(R1, R2, p0, q0, &f)) {
            SayAlongDimensionSkipped();
            continue;
        }
        // An edge may have been drawn either way, so its sense is found with a point q on the
        // bars' side. For a reference on the x axis, bars upwards, f at (0,0) and an edge at 225
        // degrees, q is (0,30), its line meets the reference at (-30,0), and the direction from
        // there to q is 45 degrees.
        const AcGePoint3d q = Polar(f, angle, kAuxiliary);
        if (!IntersectLines(R1, R2, Polar(q, aE, kAuxiliary), q, &g)) {
            SayAlongDimensionSkipped();
            continue;
        }
        // The edge's direction turned towards the bars.
        const double aG = Angle(g, q);
        RangeDimension(style, group, f, Polar(f, aG, count * step), Polar(p0, aG + kSquareOblique, 3 * style.SymbolScale), aG, d,
                       count, step);
    }
    UnequalRangeRecord record;
    record.value = number;
    record.rangeNumber = serial;
    // Kept in radians; EditUnequalBars passes it back without conversion.
    record.real1 = angle;
    record.real2 = spacing;
    record.int1 = count;
    // EditUnequalBars reads the points back by position, so this order must not change. Z is
    // dropped.
    const AcGePoint3d kept[6] = {R1, R2, E1a, E1b, E2a, E2b};
    for (int i = 0; i < 6; ++i) {
        record.reals[2 * i] = kept[i].x;
        record.reals[2 * i + 1] = kept[i].y;
    }
    record.options[0] = perpendicularDimension;
    record.options[1] = alongEdge1;
    record.options[2] = alongEdge2;
    record.options[3] = labelFlag;
    WriteUnequalRangeRecord(record);
    return 1;
}

int ArrangeOffsetBars(const char* group, int /*number*/, int /*serial*/, double spacing, double /*angle*/, int count,
                      int /*perpendicularDimension*/, int /*alongEdge1*/, int /*alongEdge2*/, int /*labelFlag*/,
                      AcDbEntity* reference, AcDbEntity* edge1, AcDbEntity* edge2) {
    if (count <= 0) return 0;
    EraseNamedGroup(group);
    const AcDbPolyline* bar = AcDbPolyline::cast(reference);
    auto fail = [] {
        acutPrintf("参考钢筋或边界线无效!");
        return 0;
    };
    if (!bar || !edge1 || !edge2) return fail();
    for (int i = 1; i <= count; ++i) {
        AcDbVoidPtrArray offsets;
        // The distance is taken from the reference each time, so errors do not add up from copy to
        // copy. The sign of the spacing chooses the side.
        if (bar->getOffsetCurves(i * spacing, offsets) != Acad::eOk || offsets.empty()) return fail();
        // The offset curves belong to the caller. The first is kept under a smart pointer, which
        // frees it on the failing returns too, and the rest are deleted.
        std::unique_ptr<AcDbCurve> copy(static_cast<AcDbCurve*>(offsets[0]));
        for (size_t k = 1; k < offsets.size(); ++k) delete static_cast<AcDbCurve*>(offsets[k]);
        TakeRebarLook(copy.get());
        // Where the copy meets an edge, or where it reaches it when lengthened; once only.
        bool extendedAtEdge1 = false;
        AcGePoint3d at[2];
        AcDbEntity* edges[2] = {edge1, edge2};
        for (int e = 0; e < 2; ++e) {
            AcGePoint3dArray crossings;
            // A real crossing is looked for first. More than one leaves it open where the bar
            // should end, so that fails.
            copy->intersectWith(edges[e], AcDb::kOnBothOperands, crossings);
            if (crossings.size() > 1) return fail();
            if (crossings.size() == 1) {
                at[e] = crossings[0];
                continue;
            }
            // With no crossing, only the copy is lengthened in the search, not the edge. A single
            // meeting point is needed again.
            copy->intersectWith(edges[e], AcDb::kExtendThis, crossings);
            if (crossings.size() != 1) return fail();
            at[e] = crossings[0];
            // Which end faces the edge is not known, so the start is tried first and then the end.
            if (copy->extend(Adesk::kTrue, at[e]) != Acad::eOk && copy->extend(Adesk::kFalse, at[e]) != Acad::eOk)
                return fail();
            if (e == 0) extendedAtEdge1 = true;
        }
        AcGePoint3dArray cuts;
        cuts.append(at[0]);
        cuts.append(at[1]);
        AcDbVoidPtrArray pieces;
        copy->getSplitCurves(cuts, pieces);
        acutPrintf("\ncurveSegments_length=%d", static_cast<int>(pieces.size()));
        // The piece between the edges: after the cut at edge 1, or the first when the copy was
        // lengthened to edge 1. A split with fewer pieces than that is no bar.
        const size_t keep = extendedAtEdge1 ? 0 : 1;
        // For a copy running from edge 1 to edge 2 and crossing both, the pieces are the part
        // before edge 1, the bar and the part beyond edge 2, so index 1 stays. When it was
        // lengthened to edge 1 nothing lies before that cut, and the bar is index 0. The others
        // are deleted before the test below, so its failure leaves none behind.
        for (size_t k = 0; k < pieces.size(); ++k)
            if (k != keep) delete static_cast<AcDbCurve*>(pieces[k]);
        if (keep >= pieces.size()) return fail();
        auto* piece = static_cast<AcDbCurve*>(pieces[keep]);
        // The piece is a new object, so it is given the colour and width itself. It alone goes
        // into the drawing; the copy it was cut from is freed at the end of the turn.
        TakeRebarLook(piece);
        AppendToGroup(piece, group);
    }
    return 1;
}
