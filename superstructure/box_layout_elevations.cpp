// The box girders in the layout elevation, one outline per kind. A stake s is the girder top point
// D(s) under the pavement (superstructure/layout_girder_body.h); girder depths are centimetres,
// taken straight off drawing y. Every segment goes on layer "桥梁" with the outline
// width, into the span's elevation group.
//
// A girder whose deck points the profile cannot give is not drawn at all: every point is found
// before the first segment is drawn.
#include <cmath>

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "superstructure/box_girder_kinds.h"
#include "superstructure/layout_girder_body.h"

namespace {

AcGePoint3d Below(AcGePoint3d p, double depth) { return AcGePoint3d(p.x, p.y - depth, p.z); }

// The direction angle from p to q.
double Direction(AcGePoint3d p, AcGePoint3d q) { return std::atan2(q.y - p.y, q.x - p.x); }

void Segment(AcGePoint3d a, AcGePoint3d b, const char* group, double width) { AddLinePolyline(a, b, group, width); }

// The transition arc from a to b, turning clockwise, that meets the line of direction `tangent` at
// one of its ends: radius |ab| / 2 / sin(the angle between the chord direction and the tangent).
// The sine is taken by its size, so a chord pointing across the -x axis gives the same arc as one
// just beside it; collinear points give the straight segment.
void TransitionArc(AcGePoint3d a, AcGePoint3d b, double chordDirection, double tangent, const char* group,
                   double width) {
    const double radius = a.distanceTo(b) * 0.5 / std::fabs(std::sin(chordDirection - tangent));
    if (!AddArcByChord(a, b, radius, -1, group, width)) Segment(a, b, group, width);
}

// The girder ends of a continuous span from its middle stake and its length in metres.
void GirderEndsAroundMidSpan(const GirderEndRule& rule, double midSpanStake, double spanLength, double boxLength,
                             double* start, double* end) {
    GirderEndStakes(rule, midSpanStake - 0.5 * spanLength, spanLength * 100, boxLength, start, end);
}

}  // namespace

void CBoxKindDrawer::DrawSimpleUniformElevation(CDaoDatabase* project, double midSpanStake, double spanLength,
                                                const char* group) {
    // The girder is centred on mid-span.
    DrawHungGirderBody(project, midSpanStake, BoxLength, BoxHeight, group, Parameters.ThickLineWidth, &ElevationBasePoint);
}

void CBoxKindDrawer::DrawSimpleVariableElevation(CDaoDatabase* project, double midSpanStake, double spanLength,
                                                 const char* group) {
    const double width = Parameters.ThickLineWidth;
    const double s1 = midSpanStake - BoxLength * 0.005;
    const double s2 = midSpanStake + BoxLength * 0.005;
    const double t1 = s1 + EndLineLength * 0.01;  // the straight end parts of the bottom end here
    const double t2 = s2 - EndLineLength * 0.01;
    const double u1 = midSpanStake + CenterLineLength * 0.005;  // the straight middle part
    const double u2 = midSpanStake - CenterLineLength * 0.005;
    AcGePoint3d top1, top2, end1, end2, middle1, middle2, middle;
    if (!DesignDeckPoint(project, s1, &top1) || !DesignDeckPoint(project, s2, &top2) || !DesignDeckPoint(project, t1, &end1) ||
        !DesignDeckPoint(project, t2, &end2) || !DesignDeckPoint(project, u2, &middle1) || !DesignDeckPoint(project, u1, &middle2) ||
        !DesignDeckPoint(project, midSpanStake, &middle))
        return;
    ScopedCurrentLayer layer("桥梁");
    // The top runs straight between the girder ends, not along the profile.
    Segment(top1, top2, group, width);
    const AcGePoint3d r0 = Below(top1, BoxEndHeight), r1 = Below(top2, BoxEndHeight);
    Segment(top1, r0, group, width);
    Segment(top2, r1, group, width);
    const AcGePoint3d a = Below(end1, BoxEndHeight), z = Below(end2, BoxEndHeight);
    Segment(r0, a, group, width);
    Segment(r1, z, group, width);
    const AcGePoint3d k = Below(middle1, BoxCenterHeight), i = Below(middle2, BoxCenterHeight);
    Segment(k, i, group, width);
    const double bottom = Direction(k, i);
    TransitionArc(a, k, Direction(a, k), bottom, group, width);
    TransitionArc(i, z, Direction(i, z), bottom, group, width);
    ElevationBasePoint = middle;
}

void CBoxKindDrawer::DrawContinuousUniformElevation(CDaoDatabase* project, double midSpanStake, double spanLength,
                                                    const char* group) {
    const double width = Parameters.ThickLineWidth;
    const GirderEndRule& rule = ContinuousGirderEnds(Position);
    double start = 0, end = 0;
    GirderEndsAroundMidSpan(rule, midSpanStake, spanLength, BoxLength, &start, &end);
    AcGePoint3d topStart, topEnd, middle;
    if (!DesignDeckPoint(project, start, &topStart) || !DesignDeckPoint(project, end, &topEnd) ||
        !DesignDeckPoint(project, midSpanStake, &middle))
        return;
    ScopedCurrentLayer layer("桥梁");
    const AcGePoint3d bottomStart = Below(topStart, BoxHeight), bottomEnd = Below(topEnd, BoxHeight);
    Segment(bottomEnd, bottomStart, group, width);
    Segment(topStart, topEnd, group, width);
    // Over a pier the girder runs on into the next span: only a free end is closed.
    if (rule.freeStart) Segment(bottomStart, topStart, group, width);
    if (rule.freeEnd) Segment(bottomEnd, topEnd, group, width);
    ElevationBasePoint = middle;
}

void CBoxKindDrawer::DrawContinuousVariableElevation(CDaoDatabase* project, double midSpanStake, double spanLength,
                                                     const char* group) {
    const double width = Parameters.ThickLineWidth;
    const GirderEndRule& rule = ContinuousGirderEnds(Position);
    double start = 0, end = 0;
    GirderEndsAroundMidSpan(rule, midSpanStake, spanLength, BoxLength, &start, &end);
    const bool middleSpan = Position == "中跨";
    const double u1 = midSpanStake + CenterLineLength * 0.005;
    const double u2 = midSpanStake - CenterLineLength * 0.005;
    AcGePoint3d ts, te, middle, middle1, middle2;
    if (!DesignDeckPoint(project, start, &ts) || !DesignDeckPoint(project, end, &te) || !DesignDeckPoint(project, midSpanStake, &middle)) return;
    if (middleSpan && (!DesignDeckPoint(project, u2, &middle1) || !DesignDeckPoint(project, u1, &middle2))) return;
    if (te.x == ts.x) return;  // a girder of no length has no slope to follow
    ScopedCurrentLayer layer("桥梁");
    Segment(ts, te, group, width);
    // The straight end parts of the bottom run parallel to the top.
    const double slope = (te.y - ts.y) / (te.x - ts.x);
    const AcGePoint3d h = Below(ts, BoxEndHeightL), k = Below(te, BoxEndHeightR);
    const AcGePoint3d g(ts.x + EndLineLengthL, h.y + slope * EndLineLengthL, 0);
    const AcGePoint3d j(te.x - EndLineLengthR, k.y - slope * EndLineLengthR, 0);
    Segment(h, g, group, width);
    Segment(j, k, group, width);
    if (rule.freeStart) Segment(h, ts, group, width);
    if (rule.freeEnd) Segment(te, k, group, width);
    if (middleSpan) {
        const AcGePoint3d w = Below(middle1, BoxCenterHeight), u = Below(middle2, BoxCenterHeight);
        Segment(u, w, group, width);
        const double top = Direction(te, ts);
        TransitionArc(g, w, Direction(w, g), top, group, width);
        TransitionArc(u, j, Direction(j, u), top, group, width);
    } else {
        TransitionArc(g, j, Direction(j, g), Direction(h, g), group, width);
    }
    ElevationBasePoint = middle;
}
