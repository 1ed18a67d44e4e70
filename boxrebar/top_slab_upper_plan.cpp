// The top slab's upper layer in plan: the main longitudinal bars of the cells' and joints' zones
// and of the cantilevers, the construction bars at the cantilevers' edges, all along the route
// between the girder's end lines; the transverse bars square to the route at the elevation's
// stakes, and at a skewed girder end the bars parallel to it that fill the corner the square bars
// leave. Each family is led to its number; the longitudinal and skewed bars are registered bar by
// bar, the square transverse bars only counted (the registering section drew their shape).
#include <cmath>

#include "boxrebar/plan_bars.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_plan.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "route/alignment.h"

namespace {

constexpr std::size_t kUpperLeaderPoints = 35;

// The upper bar level's zones across the slab from its first edge: where each inner zone starts
// (from the cantilever zone's end), its width, and the joint zones of a multi-box section.
struct UpperZones {
    std::vector<double> start, width;
    std::vector<double> jointStart, jointWidth;
};

UpperZones ZonesOf(const CString& type, int n, const std::vector<double>& w) {
    UpperZones z;
    auto at = [&](std::size_t k) { return k < w.size() ? w[k] : 0.0; };
    double acc = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        double zone = 0, after = 0;
        if (type == "单箱单室") {
            if (i > 0) break;
            zone = at(3);
        } else if (type == "单箱多室") {
            zone = at(3 + 2 * k), after = i + 1 < n ? at(4 + 2 * k) : 0;
        } else if (type == "多箱单室") {
            zone = at(3 + 4 * k);
            if (i + 1 < n) {
                after = at(4 + 4 * k) + at(5 + 4 * k) + at(6 + 4 * k);
                z.jointStart.push_back(acc + zone + at(4 + 4 * k));
                z.jointWidth.push_back(at(5 + 4 * k));
            }
        } else {
            break;
        }
        z.start.push_back(acc);
        z.width.push_back(zone);
        acc += zone + after;
    }
    return z;
}

}  // namespace

void CBoxGirderRebarDrawer::DrawTopSlabUpperPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform,
                                                      const SlabWidthLists& widths, const TransverseBarStakes& barStakes,
                                                      DrawnMarks& marks, const char* group) {
    acutPrintf("\n 正在绘制箱梁顶板上层钢筋，请您耐心等候...");
    SetCurrentLayer("钢筋");
    if (Spans.empty() || !designLine) return;
    const BoxRebarTable& t = RebarTable;
    const BoxSectionRecord &first = Spans.front(), &last = Spans.back();
    const PlanBars pb{*this, marks, designLine->objectId(), planTransform, group, AxisOffset,
                      AnnotationTextHeight(Style)};
    const double e = pb.e, h = pb.h;
    const double W0 = first.Section[0].TopWidth, WL = last.Section[0].TopWidth;
    const double a0 = first.PierAngleStart, aL = last.PierAngleEnd;
    const double G0 = first.GirderStartStake, G1 = last.GirderEndStake;
    const int n = std::max(first.BoxNumber, 1);
    const int m = std::max(t.TopUpperLongComboCount, 0);
    const double s = t.TopMidLongMainSpacing, sc = t.TopCantLongSpacing, ct = t.TopUpperCover, co = t.TopCantOuterCover;
    const double g = t.GrooveWidth;
    const double D1 = BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia);
    const double Dc = BarOuterDiameter(t.TopUpperLongDistKind, t.TopUpperLongDistDia);
    const double Dt = BarOuterDiameter(t.TopUpperTransMainKind, t.TopUpperTransMainDia);
    // The transverse bars reach round the edge longitudinal bars, which stand the cantilever's outer
    // cover in from the edges, as the section draws them.
    const double L = W0 - 2 * co + Dt + (t.TopUpperLongDistCountPerSide != 0 ? Dc : D1), half = L / 2;
    const double Smid = G0 + first.BoxLength * 0.01 * 0.5;
    const double step = LeaderStep(h);
    const std::vector<double>& w = widths.topUpper;
    if (w.size() < 3 || !(s > 0) || !(sc > 0)) {
        acutPrintf("\n顶板上层的横向宽度或钢筋间距不全,顶板上层平面钢筋未画出。");
        return;
    }

    double azimuths[2] = {0, 0};
    const double pierStakes[2] = {first.PierStakeStart, last.PierStakeEnd};
    StakesToAzimuths(Database, 2, pierStakes, azimuths);
    const double az0 = azimuths[0], az1 = azimuths[1];
    const double ends[4] = {G0 + (ct + g) * 0.01, G1 - ct * 0.01 - g * 0.01, G0, G1};
    AcGePoint3d P[4];
    StakeToPoints(Database, 4, ends, P);
    const AcDbObjectId startLine = pb.LimitLine(P[0], az0, a0, W0);
    const AcDbObjectId endLine = pb.LimitLine(P[1], az1, aL, WL);

    // A longitudinal bar at the offset, registered under its mark; its leader point at the stake.
    auto longitudinal = [&](double offset, double width, const std::string& mark, int dia, const CString& kind,
                            double leaderStake, std::vector<AcGePoint3d>& points) {
        const AcDbObjectId bar = pb.Offset(offset, startLine, endLine, "钢筋", width);
        if (bar.isNull()) return;
        RegisterRebarPolyline(mark, dia, kind, -1, -1, 0, bar, true, false);
        if (auto p = IntersectStakeLineWithPolyline(bar, leaderStake, planTransform, 90.0)) points.push_back(*p);
    };
    // The main bars' leaders of one row on one side of the girder.
    auto mainLeaders = [&](std::vector<std::vector<AcGePoint3d>>& points, bool firstSide) {
        const double offset = firstSide ? e - W0 / 2 - 3 * h : e + W0 / 2 + 3 * h;
        for (int k = 0; k < static_cast<int>(points.size()); ++k)
            pb.LeaderAlong(SlabMainMark(m, k), points[static_cast<std::size_t>(k)], offset, startLine, endLine);
    };
    // The bars of a zone at spacing s, centred; from the slab's first edge at `from`.
    auto zone = [&](double from, double z, bool firstSide) {
        const int count = static_cast<int>(z / s) + 1;
        const double margin = (z - (count - 1) * s) / 2;
        std::vector<std::vector<AcGePoint3d>> points(static_cast<std::size_t>(m > 0 ? m : 1));
        for (int j = 0; j < count; ++j) {
            const int k = m > 0 ? j % m : 0;
            longitudinal(e - W0 / 2 + from + margin + j * s, D1, SlabMainMark(m, j), t.TopUpperLongMainDia,
                         t.TopUpperLongMainKind, m > 0 ? Smid + k * step : Smid, points[static_cast<std::size_t>(k)]);
        }
        mainLeaders(points, firstSide);
    };

    const double inner0 = w[0] + w[1] + w[2];
    const UpperZones zones = ZonesOf(first.TransectType, n, w);
    for (std::size_t i = 0; i < zones.width.size(); ++i)
        zone(inner0 + zones.start[i], zones.width[i], static_cast<double>(i) < n * 0.5);
    for (std::size_t k = 0; k < zones.jointWidth.size(); ++k)
        zone(inner0 + zones.jointStart[k], zones.jointWidth[k], static_cast<double>(k) < (n - 1) * 0.5);

    // The cantilevers: construction bars from the edge inward, then main bars.
    const int cantCount = static_cast<int>((w[0] + w[1] - co) / sc) + 1;
    const int c = t.TopUpperLongDistCountPerSide;
    for (const bool firstSide : {true, false}) {
        std::vector<AcGePoint3d> construction;
        std::vector<std::vector<AcGePoint3d>> points(static_cast<std::size_t>(m > 0 ? m : 1));
        const std::string distMark = firstSide ? "2a" : "2b";
        for (int j = 0; j < cantCount; ++j) {
            const double x = W0 / 2 - co - j * sc;
            const double offset = firstSide ? e - x : e + x;
            if (j < c) {
                longitudinal(offset, Dc, distMark, t.TopUpperLongDistDia, t.TopUpperLongDistKind, Smid - (m + 1) * step,
                             construction);
            } else {
                const int k = m > 0 ? (j - c) % m : 0;
                longitudinal(offset, D1, SlabMainMark(m, j - c), t.TopUpperLongMainDia, t.TopUpperLongMainKind,
                             m > 0 ? Smid + (k - m) * step : Smid, points[static_cast<std::size_t>(k)]);
            }
        }
        pb.LeaderAlong(distMark, construction, firstSide ? e - W0 / 2 - 3 * h : e + W0 / 2 + 3 * h, startLine, endLine);
        mainLeaders(points, firstSide);
    }

    // The square transverse bars "5a" at the elevation's stakes; those crossing a skewed end line give
    // way. At a square end the first bar stands at the end line's own stake, along it: on a curve the
    // end line, square to the route at the support, meets it at the girder's axis however the route
    // turns, so a bar that stands there is kept, on a straight, a curve and its mirror alike.
    const std::vector<double>& stakes = barStakes.top;
    const int nT = static_cast<int>(stakes.size());
    std::vector<AcGePoint3d> stations(stakes.size());
    std::vector<double> directions(stakes.size());
    if (nT > 0) {
        StakeToPoints(Database, nT, stakes.data(), stations.data());
        StakesToAzimuths(Database, nT, stakes.data(), directions.data());
    }
    auto guideLine = [&](AcGePoint3d origin, double az, double offset) {
        AcGePoint3d Q, F;
        PolarPoint(origin, az - kPlanQuarterTurn, offset, &Q);  // the route point moved to the offset
        PolarPoint(Q, az, 1000.0, &F);
        return pb.Line(Q, F);
    };
    const AcDbObjectId G1line = guideLine(P[2], az0, e - W0 * 0.25);
    int removedStart = 0, removedEnd = 0;
    AcDbObjectId firstKept, lastKept;
    std::vector<AcGePoint3d> leaderPoints;
    for (int k = 0; k < nT; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        AcGePoint3d S, E;
        PolarPoint(stations[i], directions[i] - kPlanQuarterTurn, half + e, &S);
        PolarPoint(S, directions[i] + kPlanQuarterTurn, L, &E);
        const AcDbObjectId bar = pb.Line(S, E, Dt);
        const bool atStart = k < nT / 2;
        if ((atStart ? a0 : aL) != 90.0 && EntitiesCross(bar, atStart ? startLine : endLine)) {
            EraseEntity(bar);
            ++(firstKept.isNull() ? removedStart : removedEnd);
            continue;
        }
        if (firstKept.isNull()) firstKept = bar;
        lastKept = bar;
        if (leaderPoints.size() < kUpperLeaderPoints)
            if (auto p = SingleCrossing(G1line, bar, AcDb::kExtendThis)) leaderPoints.push_back(*p);
    }
    EraseEntity(G1line);
    UpdateRebarCount("5a", nT - removedStart - removedEnd, 0);
    // A leader line 3h beyond a girder end, parallel to it.
    auto endLeaderLine = [&](AcGePoint3d end, double az, double skew, bool atStart) {
        AcGePoint3d Q, A, B;
        PolarPoint(end, atStart ? az + kPlanHalfTurn : az, 3 * h, &Q);
        PolarPoint(Q, az - skew * kPlanDegree, half + e, &A);
        PolarPoint(A, az - skew * kPlanDegree + kPlanHalfTurn, L, &B);
        return pb.Line(A, B);
    };
    {
        const AcDbObjectId line = endLeaderLine(P[2], az0, a0, true);
        pb.Leader("5a", leaderPoints, line);
        EraseEntity(line);
    }
    const AcDbObjectId edge1 = pb.Offset(e - half, startLine, endLine, "钢筋", -1);
    const AcDbObjectId edge2 = pb.Offset(e + half, startLine, endLine, "钢筋", -1);

    // The bars parallel to a skewed girder end: from its first station on, as long as they meet the
    // square bar nearest that end, and at least as many as the square bars that gave way there. Where
    // no square bar is left to meet, none; at a square end, where no square bar gives way, none. Each
    // end of such a bar goes to the edge on its side (T1 stands at e + half, T2 at e - half), and
    // where the bar misses that edge (the first lies along the end line, where the edges end) it
    // keeps its own end.
    auto skewed = [&](bool atStart) {
        const double alpha = atStart ? a0 : aL, az = atStart ? az0 : az1;
        const AcDbObjectId reference = atStart ? firstKept : lastKept;
        const int limit = atStart ? removedStart : removedEnd;
        const std::string mark = atStart ? "5b" : "5c";
        if (reference.isNull() || nT == 0 || alpha == 90.0) return;
        const AcDbObjectId G2 = guideLine(atStart ? P[2] : P[3], az, e + W0 * 0.25);
        std::vector<AcGePoint3d> points;
        const double sa = std::sin(alpha * kPlanDegree);
        for (int k = 0; k < nT; ++k) {
            const AcGePoint3d station = stations[static_cast<std::size_t>(atStart ? k : nT - 1 - k)];
            AcGePoint3d T1, T2;
            PolarPoint(station, az - alpha * kPlanDegree, (half + e) / sa, &T1);
            PolarPoint(T1, az - alpha * kPlanDegree + kPlanHalfTurn, L / sa, &T2);
            const AcDbObjectId temp = pb.Line(T1, T2, Dt);
            if (!EntitiesCross(temp, reference) && k + 1 > limit) {
                EraseEntity(temp);
                break;
            }
            AcGePoint3d a = pb.Plan(T1), b = pb.Plan(T2);
            if (auto p = SingleCrossing(temp, edge2, AcDb::kExtendThis)) a = *p;
            if (auto p = SingleCrossing(temp, edge1, AcDb::kExtendThis)) b = *p;
            const AcDbObjectId bar = AddLinePolyline(a, b, group, Dt);
            if (auto p = SingleCrossing(G2, temp, AcDb::kExtendThis)) points.push_back(*p);
            RegisterRebarPolyline(mark, t.TopUpperTransMainDia, t.TopUpperTransMainKind, -1, -1, 1, bar, true, false);
            EraseEntity(temp);
        }
        EraseEntity(G2);
        const AcDbObjectId line = atStart ? endLeaderLine(P[2], az0, a0, true) : endLeaderLine(P[3], az1, aL, false);
        pb.Leader(mark, points, line);
        EraseEntity(line);
    };
    skewed(true);
    skewed(false);

    for (const AcDbObjectId id : {edge1, edge2, startLine, endLine}) EraseEntity(id);
    acutPrintf("\n 箱梁顶板上层钢筋绘制完毕!");
}
