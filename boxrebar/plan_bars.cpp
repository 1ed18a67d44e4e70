/*
 * Turns route points and offsets into plan entities: Line draws straight pieces through the plan
 * transform, and Offset cuts pieces from copies of the design line that it keeps for reuse. A
 * leader needs a guide entity, which the caller gives, LeaderAlong makes and erases, or
 * EndLabelLines picks by free space. Bounds must stay in the drawing until the last cut between
 * them, and EndLabelLines is erased after its last label.
 */
#include "boxrebar/plan_bars.h"

#include <algorithm>
#include <cmath>

#include "boxrebar/slab_plan.h"
#include "draw/entity_creators.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "route/alignment.h"

AcGePoint3d PlanBars::Plan(AcGePoint3d p) const {
    p.transformBy(transform);
    return p;
}

double PlanBars::Stake(AcGePoint3d p) const {
    AcGeMatrix3d back = transform;
    back.invert();
    p.transformBy(back);
    double stake = 0;
    AcGePoint3d foot;
    PointToStake(d.Database, p, &stake, &foot);
    return stake;
}

std::string SlabMainMark(int groups, int j) {
    return groups > 0 ? std::string(1, static_cast<char>('A' + j % groups)) : std::string("1a");
}

AcDbObjectId PlanBars::Line(AcGePoint3d a, AcGePoint3d b, double width) const {
    return AddLinePolyline(Plan(a), Plan(b), group, width);
}

AcDbObjectId PlanBars::LimitLine(AcGePoint3d P, double az, double skew, double W) const {
    // Dividing by s keeps the offsets true when measured square to the girder. With W = 10, e = 1
    // and skew 30, s is 0.5: A lies 12 out along the line and B 20 back from A, which is 6 and -4
    // across. The skew must not be 0, where s is 0.
    const double s = std::sin(skew * kPlanDegree);
    AcGePoint3d A, B;
    PolarPoint(P, az - skew * kPlanDegree, (W / 2 + e) / s, &A);
    PolarPoint(A, az - skew * kPlanDegree + kPlanHalfTurn, W / s, &B);
    return Line(A, B);
}

AcDbObjectId PlanBars::Offset(double offset, AcDbObjectId bound1, AcDbObjectId bound2, const char* layer,
                              double width) const {
    AcDbObjectId out;
    auto kept = copies->find(offset);
    if (kept == copies->end()) {
        OpenedObject<AcDbCurve> source(designLine, AcDb::kForRead);
        if (!source) return out;
        // A null copy is kept too, so that offset is not tried again; a design line that does not
        // open leaves no entry.
        kept = copies->emplace(offset, CBoxGirderRebarDrawer::OffsetCopyOf(source.get(), offset)).first;
    }
    if (!kept->second) return out;
    OpenedObject<AcDbEntity> b1(bound1, AcDb::kForRead), b2(bound2, AcDb::kForRead);
    // The cut gets a clone, so the kept copy stays whole for the next pair of bounds.
    CBoxGirderRebarDrawer::CutCopyBetween(out, static_cast<AcDbCurve*>(kept->second->clone()), b1.get(), b2.get(), layer,
                                          group, width);
    return out;
}

void PlanBars::Leader(const std::string& mark, const std::vector<AcGePoint3d>& points, AcDbObjectId guide) const {
    if (points.empty()) return;
    OpenedObject<AcDbEntity> g(guide, AcDb::kForRead);
    if (g) d.DrawRebarLeader(mark.c_str(), points, g.get(), marks, group);
}

void PlanBars::LeaderAlong(const std::string& mark, const std::vector<AcGePoint3d>& points, double offset,
                           AcDbObjectId bound1, AcDbObjectId bound2) const {
    if (points.empty()) return;
    const AcDbObjectId guide = Offset(offset, bound1, bound2, "注释", -1);
    Leader(mark, points, guide);
    EraseEntity(guide);
}

double LeaderStep(double h) { return std::max(1.0, 2.2 * h * 0.01); }

std::optional<AcGePoint3d> SingleCrossing(AcDbObjectId a, AcDbObjectId b, AcDb::Intersect mode) {
    OpenedObject<AcDbEntity> A(a, AcDb::kForRead), B(b, AcDb::kForRead);
    if (!A || !B) return std::nullopt;
    AcGePoint3dArray points;
    A->intersectWith(B.get(), mode, points);
    // Two points under 0.001 apart count as one crossing; more points, or two further apart, are
    // ambiguous and give none.
    if (points.length() == 1 || (points.length() == 2 && points[0].distanceTo(points[1]) < 0.001)) return points[0];
    return std::nullopt;
}

bool EntitiesCross(AcDbObjectId a, AcDbObjectId b) {
    OpenedObject<AcDbEntity> A(a, AcDb::kForRead), B(b, AcDb::kForRead);
    if (!A || !B) return false;
    AcGePoint3dArray points;
    A->intersectWith(B.get(), AcDb::kOnBothOperands, points);
    return !points.isEmpty();
}

void EndLabelLines::Label(const PlanBars& pb, const std::string& mark, const std::vector<AcGePoint3d>& points,
                          double offset) {
    if (points.empty()) return;
    const double clear = 2.2 * pb.h;
    std::size_t level = 0;
    for (; level < offsets.size(); ++level) {
        bool free = true;
        for (const double o : offsets[level]) free = free && std::fabs(o - offset) >= clear;
        if (free) break;
    }
    if (level == offsets.size()) {
        AcGePoint3d at;
        PolarPoint(base, outward, first + 2.5 * pb.h * static_cast<double>(level), &at);
        // Both vectors grow together, so level indexes the line and its circles alike.
        lines.push_back(pb.LimitLine(at, az, skew, width));
        offsets.emplace_back();
    }
    offsets[level].push_back(offset);
    pb.Leader(mark, points, lines[level]);
}

void EndLabelLines::Erase() {
    for (const AcDbObjectId id : lines) EraseEntity(id);
    lines.clear();
    offsets.clear();
}
