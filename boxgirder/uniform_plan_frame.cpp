/*
 * Asks for the base point and rotation, builds the transform from route to drawing, and hands a
 * UniformPlan to the drawing function of the section type. UniformPlan turns stakes and offsets
 * into transformed curves and points, which the section types draw, cut against each other and
 * join. Entities land on whichever layer is current, so the layer has to be set before each
 * drawing call. The old group is erased only after the questions are answered and the pitches
 * accepted.
 */
#include <cmath>
#include <cstring>

#include "boxgirder/uniform_plan.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "platform/db/line.h"
#include "platform/ed/editor_input.h"
#include "platform/ed/print.h"
#include "platform/ge/short_pi.h"
#include "route/alignment.h"
#include "route/route_offset_spline.h"
#include "project/drawing_parameters.h"

namespace {

constexpr const char* kBasePointPrompt = "\n请定位箱梁平面图左端中心点:";

struct SectionType {
    const char* transectType;
    void (*draw)(const UniformPlan& p);
};

// Matched against the view's TransectType by equality; a new section type needs a row here.
const SectionType kSectionTypes[] = {
    {"单箱单室", DrawUniformSingleCellPlan},
    {"单箱多室", DrawUniformMultiCellPlan},
    {"多箱单室", DrawUniformMultiBoxPlan},
};


// Into (-pi, pi].
double Wrapped(double angle) {
    // fmod keeps the sign and leaves less than one full turn, so a single correction is enough:
    // -358 degrees stays -358 and then becomes 2.
    const double twoPi = 2 * ge::kPiShort;
    angle = std::fmod(angle, twoPi);
    if (angle > ge::kPiShort) angle -= twoPi;
    if (angle <= -ge::kPiShort) angle += twoPi;
    return angle;
}

// The answer to the rotation question: 0, 1 or 2; -1 when cancelled.
int AskRotationMode() {
    // The keywords hold for the next input call only, so nothing that asks the user may come
    // between these two calls.
    acedInitGet(0, kPlanRotationKeywords);
    char answer[kMaxInputText] = "";
    const int status = acedGetKword(kPlanRotationPrompt, answer);
    if (status == RTCAN) return -1;
    if (status == RTNORM && std::strcmp(answer, "1") == 0) return 1;
    if (status == RTNORM && std::strcmp(answer, "2") == 0) return 2;
    // Enter alone, or an answer other than 1 and 2, means no rotation.
    return 0;
}

// The end angles of an offset line on the side, for the route's offset spline.
void SideAngles(PlanSide side, double phi0, double phi1, double* a0, double* a1) {
    // The two sides differ by half a turn, so left and right ends at one stake lie on one straight
    // skew line. A pitch of 60 degrees gives 120 on the left and -60 on the right; 90 gives a line
    // square to the route.
    if (side == PlanSide::Left) {
        *a0 = ge::kPiShort - phi0;
        *a1 = ge::kPiShort - phi1;
    } else {
        *a0 = -phi0;
        *a1 = -phi1;
    }
}

}  // namespace

double PlanRotationAngle(int mode, double startDirection, double endDirection) {
    if (mode == 1) return startDirection;
    // Halving the wrapped difference takes the short way round. From 350 to 20 degrees the
    // difference of -330 wraps to 30, and half of it gives 365, the same direction as 5.
    if (mode == 2) return startDirection + 0.5 * Wrapped(endDirection - startDirection);
    return 0;
}

AcGeMatrix3d PlanTransform(AcGePoint3d a0, AcGePoint3d basePoint, double angle) {
    const AcGeMatrix3d move = AcGeMatrix3d::translation(basePoint - a0);
    if (angle == 0) return move;
    // The right-hand factor acts first: the rotation leaves a0 where it is, and the move then
    // carries it onto the base point. Swapped, the plan would turn about a point it has already
    // left.
    return move * AcGeMatrix3d::rotation(-angle, AcGeVector3d(0, 0, 1), a0);
}

// Keeps a reference to the view and the bare group pointer, so both must outlive the plan.
UniformPlan::UniformPlan(const BoxPlanView& view, const char* group, const AcGeMatrix3d& transform)
    : view_(view),
      group_(group),
      transform_(transform),
      phi0_(view.Girder.StartPitch * ge::kDegToRad),
      phi1_(view.Girder.EndPitch * ge::kDegToRad),
      span_(PlanSpanOf(view)) {
    UniformPlanEnds(view, &start_, &end_);
}

UniformPlan::~UniformPlan() = default;

PlanOffsetLine UniformPlan::BuildOffsetLine(double s0, double s1, double offset, PlanSide side) const {
    double a0 = 0, a1 = 0;
    SideAngles(side, phi0_, phi1_, &a0, &a1);
    return BuildLine(s0, s1, offset, a0, a1);
}

PlanOffsetLine UniformPlan::BuildLine(double s0, double s1, double offset, double a0, double a1) const {
    PlanOffsetLine line;
    // Offsets arrive in centimetres and the route works in metres: 250 becomes 2.5. The same
    // offset at both ends keeps the line parallel to the route, and the curve takes ownership of
    // the spline.
    line.curve.reset(BuildRouteOffsetSpline(view_.Project, s0, s1, offset * 0.01, a0, offset * 0.01, a1));
    if (!line.curve) {
        // Diaphragms and web changes that reach over the girder's length leave no room for a line
        // between them: the plan goes on without it and says so once.
        if (!toldMissing_)
            acutPrintf("\n第%d跨箱梁平面图: 纵向线的起点桩号不小于终点桩号(端横梁与腹板渐变段超过梁长),该线未绘制。",
                       view_.SpanNumber);
        // Shared by all lines of this plan, and mutable because the building methods are const.
        toldMissing_ = true;
        return line;
    }
    // Must come before the fit points are read, so that the drawn vertices and the curve used for
    // cuts lie in the same place.
    line.curve->transformBy(transform_);
    const int n = line.curve->numFitPoints();
    line.points.resize(n);
    for (int i = 0; i < n; ++i) line.curve->getFitPointAt(i, line.points[i]);
    return line;
}

void UniformPlan::AddCentreLine(double s0, double s1) const {
    // Goes round SideAngles so that the girder's pitches do not skew the ends.
    DrawOffsetLine(BuildLine(s0, s1, 0, ge::kHalfPiShort, ge::kHalfPiShort), -1);
}

void UniformPlan::DrawOffsetLine(const PlanOffsetLine& line, double width) const {
    // A line that could not be built has no points, so callers may pass it on without checking.
    if (line.points.empty()) return;
    AddPolylineRange(line.points.data(), static_cast<int>(line.points.size()), group_, width, 1);
}

PlanOffsetLine UniformPlan::AddPlanOffsetLine(double s0, double s1, double offset, PlanSide side,
                                              double width) const {
    PlanOffsetLine line = BuildOffsetLine(s0, s1, offset, side);
    DrawOffsetLine(line, width);
    return line;
}

AcGePoint3d UniformPlan::RoutePoint(double stake) const {
    AcGePoint3d a(0, 0, 0);
    StakeToPoint(view_.Project, stake, &a);
    return a.transformBy(transform_);
}

AcGePoint3d UniformPlan::PlanSkewPoint(double stake, PlanSide side, double offset, double phi) const {
    AcGePoint3d a(0, 0, 0);
    double theta = 0;
    StakeToPoint(view_.Project, stake, &a);
    StakeToAzimuth(view_.Project, stake, &theta);
    // The angles of SideAngles, turned by the route's azimuth at this stake. The pitch must not be
    // 0 or 180 degrees, since its sine is a divisor below.
    const double direction = side == PlanSide::Left ? theta + ge::kPiShort - phi : theta - phi;
    AcGePoint3d point = a;
    PolarPoint(a, direction, offset / std::sin(phi), &point);
    return point.transformBy(transform_);
}

AcGePoint3d UniformPlan::CutOnPlanOffsetLine(AcGePoint3d p, AcGePoint3d q, const PlanOffsetLine& line,
                                             AcGePoint3d fallback) const {
    if (!line.curve) return fallback;
    AcDbLine cut(p, q);
    AcGePoint3dArray points;
    // Only the cutting line is extended, not the curve, so p and q need only fix its direction; a
    // miss beyond the curve's ends gives the fallback.
    if (cut.intersectWith(line.curve.get(), AcDb::kExtendThis, points) != Acad::eOk || points.isEmpty())
        return fallback;
    return points[0];
}

void UniformPlan::Refuse(const char* what) const { acutPrintf("\n第%d跨箱梁平面图: %s", view_.SpanNumber, what); }

void UniformPlan::Line(AcGePoint3d a, AcGePoint3d b, double width) const { AddLinePolyline(a, b, group_, width); }

void UniformPlan::Polyline(std::initializer_list<AcGePoint3d> points, double width) const {
    const std::vector<AcGePoint3d> v(points);
    AddPolylineRange(v.data(), static_cast<int>(v.size()), group_, width, 1);
}

namespace {

// Serves both ends by turning the direction: a bearing distance of 50 gives 100.5 from a start at
// 100 and 129.5 from an end at 130. The values are positional and must follow the field order of
// PlanEndStakes.
PlanEndStakes StakesOf(const UniformPlan& p, bool start) {
    const PlanEndMembers& e = start ? p.Start() : p.End();
    const double s = start ? p.S0() : p.S1(), dir = start ? 1 : -1;
    return {s,
            s + dir * p.G().DistToBearing * 0.01,
            s + dir * e.diaphragm * 0.01,
            s + dir * (e.diaphragm + e.webChange) * 0.01,
            s + dir * (e.cavityBot + e.diaphragm) * 0.01,
            s + dir * (e.cavityTop + e.diaphragm) * 0.01,
            start ? p.Phi0() : p.Phi1()};
}

}  // namespace

PlanEndStakes PlanStartStakes(const UniformPlan& p) { return StakesOf(p, true); }
PlanEndStakes PlanEndStakesOf(const UniformPlan& p) { return StakesOf(p, false); }

// The edges are built first because the end lines are cut onto them.
void DrawSingleBoxPlanEdges(const UniformPlan& p) {
    const double thick = p.OutlineWidth();
    const double eT = p.M().TopWidth * 0.5, eB = p.M().BottomWidth * 0.5;
    const PlanOffsetLine deck = p.BuildOffsetLine(p.S0(), p.S1(), eT, PlanSide::Left);
    const PlanOffsetLine bottom = p.BuildOffsetLine(p.S0(), p.S1(), eB, PlanSide::Right);
    SetCurrentLayer("桥梁");
    p.DrawOffsetLine(deck, thick);
    p.DrawOffsetLine(bottom, thick);

    const PlanSpan span = p.Span();
    // A side span is free at its outer end only: the left one at its start, the right one at its
    // end. Other spans leave both flags false unless simply supported.
    const bool freeStart = span == PlanSpan::SimplySupported || span == PlanSpan::LeftSide;
    const bool freeEnd = span == PlanSpan::SimplySupported || span == PlanSpan::RightSide;
    AcGePoint3d top[2], low[2];
    const PlanEndStakes ends[2] = {PlanStartStakes(p), PlanEndStakesOf(p)};
    for (int i = 0; i < 2; ++i) {
        const AcGePoint3d kt = p.PlanSkewPoint(ends[i].s, PlanSide::Left, eT, ends[i].phi);
        const AcGePoint3d kb = p.PlanSkewPoint(ends[i].s, PlanSide::Right, eB, ends[i].phi);
        // kt and kb set the skew direction, and the cuts make the end line meet the drawn edges.
        // If an edge has no curve, the skew point itself is used.
        top[i] = p.CutOnPlanOffsetLine(kt, kb, deck, kt);
        low[i] = p.CutOnPlanOffsetLine(kt, kb, bottom, kb);
    }
    if (span != PlanSpan::Other) {
        for (int i = 0; i < 2; ++i) {
            const bool free = i == 0 ? freeStart : freeEnd;
            SetCurrentLayer(free ? "桥梁" : "点划线");
            p.Line(top[i], low[i], free ? thick : -1);
        }
    }
    SetCurrentLayer("点划线");
    for (int i = 0; i < 2; ++i) {
        // Skips ends over a pier, and both ends when the span is Other.
        if (!(i == 0 ? freeStart : freeEnd)) continue;
        p.Line(p.PlanSkewPoint(ends[i].g, PlanSide::Left, eT, ends[i].phi),
               p.PlanSkewPoint(ends[i].g, PlanSide::Right, eB, ends[i].phi), -1);
    }
}

bool DrawUniformBoxPlan(BoxPlanView& view, const char* group, AcGePoint3d basePoint) {
    // Neither asks with the origin flag: the plan is built with the girder's start at the origin.
    if (basePoint == AcGePoint3d(0, 0, 0))
        GetPointOrOrigin(&view.PlanBasePoint, kBasePointPrompt, true);
    else
        GetPointFromBaseOrOrigin(AcGePoint3d(0, 0, 0), &view.PlanBasePoint, kBasePointPrompt, true);
    // A pitch the skew lines cannot take leaves the plan drawn before as it was.
    if (!PlanPitchesUsable(view)) return false;
    // Asked before anything is erased, so cancelling here leaves the earlier plan in the drawing.
    const int mode = AskRotationMode();
    if (mode < 0) return false;
    ScopedCurrentLayer kept;  // the layer current at entry, current again on every way out
    // Every offset line samples the whole alignment and every skew point asks the route.
    AlignmentCacheScope cache;
    const BoxGirderSpanData& g = view.Girder;
    AcGePoint3d a0(0, 0, 0);
    StakeToPoint(view.Project, g.GirderStartStake, &a0);
    double angle = 0;
    // Without rotation the route's directions are not needed and the angle stays 0.
    if (mode != 0) {
        double start = 0, end = 0;
        StakeToAzimuth(view.Project, g.GirderStartStake, &start);
        StakeToAzimuth(view.Project, g.GirderEndStake, &end);
        angle = PlanRotationAngle(mode, start, end);
    }
    UniformPlan p(view, group, PlanTransform(a0, view.PlanBasePoint, angle));

    SetCurrentLayer("点划线");
    // Has to precede the first new entity, because the new plan goes into the group of the same
    // name.
    EraseNamedGroup(group);
    // The centre line runs between the support axes of a simply supported span, between the girder
    // ends of a continuous one.
    const double c0 = view.Continuous ? g.GirderStartStake : g.SpanStartStake;
    const double c1 = view.Continuous ? g.GirderEndStake : g.SpanEndStake;
    p.AddCentreLine(c0, c1);
    // The drawing functions set their own layers. A type not in the table gets the centre line
    // alone, and the result is still true.
    for (const SectionType& type : kSectionTypes) {
        if (view.TransectType != type.transectType) continue;
        type.draw(p);
        return true;
    }
    return true;
}
