// The top-slab and bottom-slab plans of a box girder along the route: the design line, the girder
// axis and the slab edges as offset copies of it, the support lines and girder end lines on the
// supports' skew lines, for the top slab two pairs of hidden longitudinal lines and the
// expansion-joint grooves, at every span the diaphragm regions, then the plan's dimensions and
// title and the plan rebar of the mode. The two plans are one procedure on different data:
//
//                       top slab                       bottom slab
//   outline width W     the first span's TopWidth[0]   the sum of X
//   stations per span   12 (with the grooves)          10
//   hidden lines        two pairs, X[0] and X[1] in    none
//   grooves             layer index 0 only             none
#include "boxrebar/slab_plan.h"

#include <cmath>
#include <numeric>

#include "draw/entity_creators.h"
#include "draw/callout_spacing.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "route/alignment.h"

namespace {

constexpr double kDegree = 0.017453292519944444;
constexpr double kHalfTurnRoute = 3.14159265359;

// The point `distance` along the angle, the route's way: a negative distance goes the half turn
// round.
AcGePoint3d Along(AcGePoint3d p, double angle, double distance) {
    AcGePoint3d out;
    if (distance >= 0)
        PolarPoint(p, angle, distance, &out);
    else
        PolarPoint(p, angle + kHalfTurnRoute, -distance, &out);
    return out;
}

// How many entries of X the plan reads: the top slab its first three and the first cell's, both
// slabs every cell's up to the last.
std::size_t EntriesRead(bool top, const CString& transectType, int boxes) {
    const std::size_t e = top ? 3 : 1;
    const std::size_t more = boxes > 1 ? static_cast<std::size_t>(boxes - 1) : 0;
    if (transectType == "单箱单室") return e + 1;
    if (transectType == "单箱多室") return e + 2 * more + 1;
    if (transectType == "多箱单室") return e + 4 * more + 1;
    return top ? 2 : 0;
}

}  // namespace

SlabPlan::SlabPlan(CBoxGirderRebarDrawer& drawer, bool top, const char* group, const AcGeMatrix3d& transform)
    : d(drawer), top(top), group(group), transform(transform) {}

AcGePoint3d SlabPlan::Station(std::size_t span, SlabStation station) const {
    AcGePoint3d p = stationPoints[span][station];
    p.transformBy(transform);
    return p;
}

double SlabPlan::Direction(std::size_t span, bool atStart) const {
    return atStart ? startDirection[span] : endDirection[span];
}

double SlabPlan::Skew(std::size_t span, bool atStart) const {
    const BoxSectionRecord& r = d.Spans[span];
    return (atStart ? r.PierAngleStart : r.PierAngleEnd) * kDegree;
}

AcGePoint3d SlabPlan::SkewPoint(std::size_t span, SlabStation station, double t) const {
    const bool atStart = station % 2 == 0;
    const double psi = Skew(span, atStart);
    AcGePoint3d p = Along(stationPoints[span][station], Direction(span, atStart) - psi, t / std::sin(psi));
    p.transformBy(transform);
    return p;
}

AcDbObjectId SlabPlan::Line(AcGePoint3d a, AcGePoint3d b) const { return AddLinePolyline(a, b, group, -1); }

AcDbObjectId SlabPlan::Offset(double t, AcDbObjectId bound1, AcDbObjectId bound2, const char* layer) const {
    AcDbObjectId out;
    AcDbEntity* source = nullptr;
    AcDbEntity *b1 = nullptr, *b2 = nullptr;
    if (acdbOpenObject(source, designLine, AcDb::kForRead) == Acad::eOk) {
        acdbOpenObject(b1, bound1, AcDb::kForRead);
        acdbOpenObject(b2, bound2, AcDb::kForRead);
        CBoxGirderRebarDrawer::OffsetCurveCopy(out, source, b1, b2, t, layer, group, -1);
        if (b1) b1->close();
        if (b2) b2->close();
    }
    if (out.isNull()) acutPrintf("\n箱梁平面图中距设计线%.1f的纵向线未能生成,依赖它的线未画出。", t);
    return out;
}

AcGePoint3d SlabPlan::Cut(AcDbObjectId construction, AcDbObjectId curve, bool extendBoth, AcGePoint3d fallback) const {
    AcDbEntity *c = nullptr, *e = nullptr;
    AcGePoint3dArray points;
    if (acdbOpenObject(c, construction, AcDb::kForRead) == Acad::eOk) {
        if (acdbOpenObject(e, curve, AcDb::kForRead) == Acad::eOk) {
            c->intersectWith(e, extendBoth ? AcDb::kExtendBoth : AcDb::kExtendThis, points);
            e->close();
        }
        c->close();
    }
    if (points.length() == 1 || (points.length() == 2 && Distance2d(points[0], points[1]) < 0.001)) return points[0];
    return fallback;
}

bool CurveEnds(AcDbObjectId id, AcGePoint3d* start, AcGePoint3d* end) {
    AcDbCurve* curve = nullptr;
    if (id.isNull() || acdbOpenObject(curve, id, AcDb::kForRead) != Acad::eOk) return false;
    curve->getStartPoint(*start);
    curve->getEndPoint(*end);
    curve->close();
    return true;
}

void EraseEntity(AcDbObjectId id) {
    AcDbEntity* e = nullptr;
    if (id.isNull() || acdbOpenObject(e, id, AcDb::kForWrite) != Acad::eOk) return;
    e->erase();
    e->close();
}

void CBoxGirderRebarDrawer::DrawTopSlabPlan(const BoxPointList& designLinePoints, AcGeMatrix3d planTransform,
                                            GirderSheetViews& views, const char* group, int layerIndex, int titleFlag) {
    DrawSlabPlan(true, designLinePoints, planTransform, views, group, layerIndex, titleFlag);
}

void CBoxGirderRebarDrawer::DrawBottomSlabPlan(const BoxPointList& designLinePoints, AcGeMatrix3d planTransform,
                                               GirderSheetViews& views, const char* group, int layerIndex,
                                               int titleFlag) {
    DrawSlabPlan(false, designLinePoints, planTransform, views, group, layerIndex, titleFlag);
}

void CBoxGirderRebarDrawer::DrawSlabPlan(bool top, const BoxPointList& designLinePoints,
                                         const AcGeMatrix3d& planTransform, GirderSheetViews& views, const char* group,
                                         int layerIndex, int titleFlag) {
    acutPrintf(top ? "\n 正在绘制箱梁顶板的结构，请您耐心等候..." : "\n 正在绘制箱梁底板的结构，请您耐心等候...");
    if (layerIndex != 0 && layerIndex != 1) return;
    if (Spans.empty()) return;
    SlabPlan p(*this, top, group, planTransform);
    p.X = top ? (layerIndex == 0 ? views.widths.topUpper : views.widths.topLower)
              : (layerIndex == 0 ? views.widths.bottomLower : views.widths.bottomUpper);
    const BoxSectionRecord& first = Spans.front();
    const std::size_t needed = EntriesRead(top, first.TransectType, first.BoxNumber);
    if (p.X.size() < needed) {
        acutPrintf("\n箱梁%s平面图的横向宽度表(%s)只有%d项,需要%d项,该平面图未画出。", top ? "顶板" : "底板",
                   top ? (layerIndex == 0 ? "顶板上层" : "顶板下层") : (layerIndex == 0 ? "底板下层" : "底板上层"),
                   static_cast<int>(p.X.size()), static_cast<int>(needed));
        return;
    }
    p.A = AxisOffset;
    p.W = top ? first.Section[0].TopWidth : std::accumulate(p.X.begin(), p.X.end(), 0.0);
    const double G = top ? RebarTable.GrooveWidth : 0, W = p.W, A = p.A;

    // The design line, carried into the drawing.
    {
        auto* line = new AcDbPolyline(static_cast<unsigned>(designLinePoints.size()));
        unsigned i = 0;
        for (const AcGePoint3d& q : designLinePoints) line->addVertexAt(i++, AcGePoint2d(q.x, q.y));
        line->transformBy(planTransform);
        SetCurrentLayer("点划线");
        AppendToModelSpace(p.designLine, line);
        AddToNamedGroup(p.designLine, group);
        SetCurrentLayer("结构");
    }

    // The stations of every span and their route points, the directions at the spans' piers.
    std::vector<double> stakes, pierStakes;
    for (const BoxSectionRecord& r : Spans) {
        const double s0 = r.GirderStartStake, s1 = r.GirderEndStake, cm = 0.01;
        const double dL = r.DiaphragmWidthL * cm, dR = r.DiaphragmWidthR * cm;
        const double bearing = r.DistToBearing * cm;
        const double change1 = r.WebChangeSect1 * cm, change2 = r.WebChangeSect2 * cm;
        const double thickening = (top ? r.CavityTopWidth1 : r.CavityBotWidth1) * cm;
        std::vector<double> s(kStationCount, 0.0);
        s[kGirderStart] = s0, s[kGirderEnd] = s1, s[kBearingStart] = s0 + bearing, s[kBearingEnd] = s1 - bearing;
        s[kGrooveStart] = s0 + G * cm, s[kGrooveEnd] = s1 - G * cm;
        s[kDiaphragmStart] = s0 + dL, s[kDiaphragmEnd] = s1 - dR;
        s[kWebChangeStart] = s0 + dL + change1, s[kWebChangeEnd] = s1 - dR - change2;
        s[kThickeningStart] = s0 + dL + thickening, s[kThickeningEnd] = s1 - dR - thickening;
        stakes.insert(stakes.end(), s.begin(), s.end());
        pierStakes.push_back(r.PierStakeStart);
        pierStakes.push_back(r.PierStakeEnd);
    }
    std::vector<AcGePoint3d> points(stakes.size());
    StakeToPoints(Database, static_cast<int>(stakes.size()), stakes.data(), points.data());
    std::vector<double> directions(pierStakes.size(), 0.0);
    StakesToAzimuths(Database, static_cast<int>(pierStakes.size()), pierStakes.data(), directions.data());
    for (std::size_t j = 0; j < Spans.size(); ++j) {
        p.stationPoints.emplace_back(points.begin() + static_cast<long>(j * kStationCount),
                                     points.begin() + static_cast<long>((j + 1) * kStationCount));
        p.startDirection.push_back(directions[2 * j]);
        p.endDirection.push_back(directions[2 * j + 1]);
    }
    const std::size_t last = Spans.size() - 1;

    // Construction lines across the girder at its two ends, which end every line along it.
    const AcDbObjectId startLine = p.Line(p.SkewPoint(0, kGirderStart, -(W / 2 + A)),
                                          p.SkewPoint(0, kGirderStart, W / 2 + A));
    const AcDbObjectId endLine = p.Line(p.SkewPoint(last, kGirderEnd, -(W / 2 + A)),
                                        p.SkewPoint(last, kGirderEnd, W / 2 + A));
    BoxPointList startPoints, endPoints;
    AcGePoint3d s, e;
    if (CurveEnds(p.Offset(A, startLine, endLine, "点划线"), &s, &e)) {
        startPoints.push_back(s);
        endPoints.push_back(e);
    }
    p.edge1 = p.Offset(A + W / 2, startLine, endLine, "结构");
    p.edge2 = p.Offset(A - W / 2, startLine, endLine, "结构");
    if (top) {
        if (p.X[0] > 0) {
            p.Offset(A + W / 2 - p.X[0], startLine, endLine, "虚线");
            p.Offset(A - (W / 2 - p.X[0]), startLine, endLine, "虚线");
        }
        if (p.X[1] > 0) {
            p.Offset(A + W / 2 - p.X[0] - p.X[1], startLine, endLine, "虚线");
            p.Offset(A - (W / 2 - p.X[0] - p.X[1]), startLine, endLine, "虚线");
        }
    }
    EraseEntity(startLine);
    EraseEntity(endLine);

    // The supports: the span starts, then the girder's last end.
    for (std::size_t k = 0; k <= Spans.size(); ++k) {
        const bool atStart = k < Spans.size();
        const std::size_t j = atStart ? k : last;
        const BoxSectionRecord& r = Spans[j];
        const bool off = atStart ? r.GirderStartStake != r.PierStakeStart : r.GirderEndStake != r.PierStakeEnd;
        const SlabStation ref = atStart ? (off ? kBearingStart : kGirderStart) : (off ? kBearingEnd : kGirderEnd);
        const double psi = p.Skew(j, atStart), alpha = p.Direction(j, atStart);
        SetCurrentLayer("点划线");
        AcGePoint3d p1 = Along(p.stationPoints[j][ref], alpha - psi, (W / 2 + A + 50) / std::sin(psi));
        AcGePoint3d p2 = Along(p1, alpha - psi + kHalfTurnRoute, (W + 100) / std::sin(psi));
        p1.transformBy(planTransform);
        p2.transformBy(planTransform);
        p.Line(p1, p2);

        SetCurrentLayer("结构");
        AcGePoint3d s1, e1, s2, e2;
        if (off) {
            if (CurveEnds(p.edge1, &s1, &e1) && CurveEnds(p.edge2, &s2, &e2)) {
                const AcGePoint3d a = atStart ? s1 : e1, b = atStart ? s2 : e2;
                p.Line(a, b);
                (atStart ? startPoints : endPoints).insert((atStart ? startPoints : endPoints).end(), {a, b});
            } else {
                acutPrintf("\n箱梁平面图缺少翼缘边线,梁端线未画出。");
            }
        }
        if (top && layerIndex == 0 && G > 0 && off) {
            // The groove line runs G inside the girder end from edge to edge.
            AcGePoint3d g0 = p.stationPoints[j][atStart ? kGrooveStart : kGrooveEnd];
            AcGePoint3d g1 = Along(g0, alpha - psi, r.Section[0].TopWidth);
            g0.transformBy(planTransform);
            g1.transformBy(planTransform);
            const AcDbObjectId construction = p.Line(g0, g1);
            const AcGePoint3d a = p.Cut(construction, p.edge1, false, g0), b = p.Cut(construction, p.edge2, false, g1);
            EraseEntity(construction);
            p.Line(a, b);
        }
        if (atStart) p.DrawDiaphragmRegions(j);
    }
    p.SetThickeningFlags();

    acutPrintf(top ? "\n 箱梁顶板结构线绘制完毕!" : "\n 箱梁底板结构线绘制完毕!");

    AcDbPolyline* line = nullptr;
    if (acdbOpenObject(line, p.designLine, AcDb::kForRead) != Acad::eOk) return;
    const int mode = Mode;
    if (top) {
        if (mode == 1) {
            if (layerIndex == 0)
                DrawTopSlabUpperPlanRebar(line, planTransform, views.widths, views.stakes, views.marks, group);
            else
                DrawTopSlabLowerPlanRebar(line, planTransform, views.widths, views.bars.top, views.marks, group);
        } else if (mode == 9) {
            DrawTopSlabUpperPlanRebar(line, planTransform, views.widths, views.stakes, views.marks, group);
        }
        if (mode == 3 || mode == 9)
            DrawWebUpperPlanRebar(line, planTransform, p.faces, views.widths, views.lastSection, views.marks, group);
    } else {
        if (mode == 2) {
            if (layerIndex == 0)
                DrawBottomSlabLowerPlanRebar(line, planTransform, views.widths, views.stakes, views.marks, group);
            else
                DrawBottomSlabUpperPlanRebar(line, planTransform, views.widths, views.bars.bottom, views.stakes,
                                             views.marks, group);
        } else if (mode == 9) {
            DrawBottomSlabLowerPlanRebar(line, planTransform, views.widths, views.stakes, views.marks, group);
        }
        if (mode == 3 || mode == 9)
            DrawWebLowerPlanRebar(line, planTransform, p.faces, views.widths, views.lastSection, views.marks,
                                  views.chords, group);
    }
    // The widths, the design line's label and the title once the bars' marks are drawn and set
    // apart (as the sheet would set them): the widths' texts keep clear of the marks led out past
    // the girder's ends.
    SpreadGroupCallouts(group);
    DrawPlanTitle(line, startPoints, endPoints, layerIndex, group, titleFlag);
    line->close();
}
