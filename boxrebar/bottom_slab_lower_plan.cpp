// The bottom slab's lower layer in plan: the main longitudinal bars of each box's (or cell's) zone
// along the route between the girder's end lines, and per box the transverse bars square to the
// route at the elevation's stakes (a multi-box girder: at stations laid along each box's own centre
// line); near a skewed girder end the square bars reaching past the end give way to bars parallel
// to it, and more of those follow as long as they meet the first square bar left inside. Each family
// is led to its number; the longitudinal and skewed bars are registered bar by bar, the square bars
// only counted (the registering section drew their shape).
#include <algorithm>
#include <cmath>

#include "boxrebar/plan_bars.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_marks.h"
#include "boxrebar/slab_plan.h"
#include "boxrebar/top_slab_lower_plan.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "route/alignment.h"

namespace {

// Stops the collecting of crossings for the square bars' label at the girder's start; bars past
// the limit are still drawn and counted, only their leader points are dropped.
constexpr std::size_t kLowerLeaderPoints = 35;

// Whether the bar, or its line carried on, crosses the line `end`.
bool ReachesLine(AcDbObjectId bar, AcDbObjectId end) {
    // kExtendArg carries on the argument, the end line, and leaves the bar at its own length, so a
    // bar counts only where it meets that line itself. An entity that cannot be opened gives
    // false, which the caller takes as a bar that stays inside.
    OpenedObject<AcDbEntity> a(bar, AcDb::kForRead), b(end, AcDb::kForRead);
    if (!a || !b) return false;
    AcGePoint3dArray points;
    a->intersectWith(b.get(), AcDb::kExtendArg, points);
    return !points.isEmpty();
}

// What one girder end of a box leaves: the square bars that gave way and the parallel ones added,
// the crossings of the labels.
struct LowerHalfResult {
    // The two counts are kept apart because they work differently on the numbers: a replaced bar
    // leaves the square family and joins the skewed one, an extra bar only joins the skewed one.
    // The square points are gathered at the girder's start alone.
    int replaced = 0, extra = 0;
    std::vector<AcGePoint3d> square, skewed;
};

}  // namespace

// Works in a fixed order: limit lines at both ends, main bars trimmed between them, then per box
// the stations, the bars of both ends and the counts. The limit lines, edges, guides and centre
// lines are real entities drawn only to be crossed, so each must outlive its last crossing and be
// erased afterwards. Lengths along the girder are a hundred times the stakes' unit, hence the
// factors 0.01 and 100.
void CBoxGirderRebarDrawer::DrawBottomSlabLowerPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform,
                                                         const SlabWidthLists& widths,
                                                         const TransverseBarStakes& barStakes, DrawnMarks& marks,
                                                         const char* group) {
    acutPrintf("\n 正在绘制箱梁底板下层钢筋，请您耐心等候...");
    SetCurrentLayer("钢筋");
    if (Spans.empty() || !designLine) return;
    const BoxRebarTable& t = RebarTable;
    const BoxSectionRecord &first = Spans.front(), &last = Spans.back();
    const PlanBars pb{*this, marks, designLine->objectId(), planTransform, group, AxisOffset,
                      AnnotationTextHeight(Style)};
    const double e = pb.e, h = pb.h;
    const CString type = first.TransectType;
    const int n = std::max(first.BoxNumber, 1);
    const bool multiBox = type == "多箱单室";
    const int m = std::max(t.BottomLowerLongComboCount, 0);
    const double s = t.BottomLongMainSpacing, st = t.BottomTransSpacing, cb = t.BottomLowerCover;
    const std::vector<double>& b = widths.bottomLower;
    // A width missing from the list reads as 0, so a short list gives zones of no width instead of
    // a read past its end.
    auto at = [&](std::size_t k) { return k < b.size() ? b[k] : 0.0; };
    double B = 0;
    for (const double w : b) B += w;
    const bool known = type == "单箱单室" || type == "单箱多室" || multiBox;
    if (b.size() < 3 || !known || !(s > 0) || !(st > 0)) {
        acutPrintf("\n底板下层的横向宽度或钢筋间距不全,底板下层平面钢筋未画出。");
        return;
    }
    const double BW = first.Section[0].BottomWidth, BS = first.Section[0].BottomSpace;
    const double Wc = first.Section[0].CenterWebPly;
    const double a0 = first.PierAngleStart, aL = last.PierAngleEnd;
    const double G0 = first.GirderStartStake, G1 = last.GirderEndStake;
    const double D1 = BarOuterDiameter(t.BottomLowerLongMainKind, t.BottomLowerLongMainDia);
    const double Dt = BarOuterDiameter(t.BottomTransDistKind, t.BottomTransDistDia);
    // The middle of the first span as a stake: a BoxLength of 3000 is 30 in stakes, so Smid lies
    // 15 past G0.
    const double Smid = G0 + first.BoxLength * 0.01 * 0.5;
    const double step = LeaderStep(h);

    // The route at the girder's ends: directions at its first and last pier, the points of its
    // ends and of the limit lines cb inside them.
    double azimuths[2] = {0, 0};
    const double pierStakes[2] = {first.PierStakeStart, last.PierStakeEnd};
    StakesToAzimuths(Database, 2, pierStakes, azimuths);
    const double az0 = azimuths[0], azL = azimuths[1];
    // The order counts below: P[0] and P[1] carry the limit lines the bars are trimmed to, P[2]
    // and P[3] are the girder's true ends, from which guides and labels start. A cover of 4 moves
    // the limits in by 0.04.
    const double ends[4] = {G0 + cb * 0.01, G1 - cb * 0.01, G0, G1};
    AcGePoint3d P[4];
    StakeToPoints(Database, 4, ends, P);
    const AcDbObjectId startLine = pb.LimitLine(P[0], az0, a0, B);
    const AcDbObjectId endLine = pb.LimitLine(P[1], azL, aL, B);
    double thetaS = 0, thetaE = 0;
    {
        AcGePoint3d p, q;
        if (CurveEnds(startLine, &p, &q)) AngleOfPoints(p, q, &thetaS);
        if (CurveEnds(endLine, &p, &q)) AngleOfPoints(p, q, &thetaE);
    }

    // The zones across the slab from its first edge: where each starts, its width.
    std::vector<double> zoneStart, zoneWidth;
    {
        double acc = 0;
        for (int i = 0; i < (type == "单箱单室" ? 1 : n); ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // The width list holds the first edge at 0. For several boxes four entries follow per
            // box, its zone first; for several cells the zones stand at every second entry and the
            // web between them is taken as Wc. Two cells of 300 with Wc 40 start at 0 and 340.
            const double z = multiBox ? at(1 + 4 * k) : type == "单箱多室" ? at(1 + 2 * k) : at(1);
            const double after = i + 1 == n ? 0 : multiBox ? at(2 + 4 * k) + at(3 + 4 * k) + at(4 + 4 * k) : Wc;
            zoneStart.push_back(acc);
            zoneWidth.push_back(z);
            acc += z + after;
        }
    }

    // The main bars, zone by zone; each group's (or "1a"'s) leader beside the girder on its side.
    const double T = multiBox ? (n - 1) * BS + n * BW : BW;
    for (std::size_t i = 0; i < zoneWidth.size(); ++i) {
        const double z = zoneWidth[i];
        // As many whole spacings as fit, the remainder shared by both sides: a zone of 310 at
        // spacing 15 takes 21 bars over 300 and leaves a margin of 5. The 1e-9 keeps a zone that
        // is an exact multiple from losing its last bar to rounding.
        const int count = static_cast<int>(z / s + 1e-9) + 1;
        const double margin = (z - (count - 1) * s) / 2;
        std::vector<std::vector<AcGePoint3d>> points(static_cast<std::size_t>(m > 0 ? m : 1));
        for (int j = 0; j < count; ++j) {
            const int k = m > 0 ? j % m : 0;
            // Counted from the slab's first edge at e - B / 2. With e 0, B 600, a first width of
            // 10, a margin of 5 and spacing 15, the first zone's bars lie at -285, -270 and so on.
            const AcDbObjectId bar = pb.Offset(e - (B / 2 - at(0) - margin - zoneStart[i] - j * s), startLine, endLine,
                                               "钢筋", D1);
            if (bar.isNull()) continue;
            RegisterRebarPolyline(SlabMainMark(m, j), t.BottomLowerLongMainDia, t.BottomLowerLongMainKind, -1, -1, 0, bar,
                                  true, false);
            // Bars of a combination take turns in its m groups, and each group is crossed at its
            // own stake, a step further on, so that the groups' leaders do not fall on one line.
            if (auto p = IntersectStakeLineWithPolyline(bar, m > 0 ? Smid + k * step : Smid, planTransform, 90.0))
                points[static_cast<std::size_t>(k)].push_back(*p);
        }
        // Zones of the first half are led out on one side and the rest on the other; with three
        // boxes, zones 0 and 1 go to the first side and zone 2 to the second.
        const double offset = static_cast<double>(i) < n * 0.5 ? e - T / 2 - 3 * h : e + T / 2 + 3 * h;
        for (int k = 0; k < static_cast<int>(points.size()); ++k)
            pb.LeaderAlong(SlabMainMark(m, k), points[static_cast<std::size_t>(k)], offset, startLine, endLine);
    }

    // The transverse bars, box by box.
    const int nb = multiBox ? n : 1;
    // The bar is centred on its box, so the 4 comes off as 2 at either end. Every box of a
    // multi-box girder takes the length worked out from the first box's widths.
    const double Lb = multiBox ? at(0) + at(1) + at(2) - 4.0 : B - 4.0;
    // A line along the girder end's direction at a given offset from the route. Its length of 1000
    // need not reach the bars, since it is crossed carried on.
    auto guide = [&](AcGePoint3d origin, double az, double offset) {
        AcGePoint3d Q, F;
        PolarPoint(origin, az - kPlanQuarterTurn, offset, &Q);
        PolarPoint(Q, az, 1000.0, &F);
        return pb.Line(Q, F);
    };
    // Made once, outside the loop over the boxes, so that the labels of all boxes at one girder
    // end go through the same object.
    EndLabelLines labels[2];
    for (int side = 0; side < 2; ++side) {
        EndLabelLines& l = labels[side];
        l.base = P[2 + side];
        l.az = side == 0 ? az0 : azL;
        l.skew = side == 0 ? a0 : aL;
        l.width = B;
        l.outward = side == 0 ? az0 + kPlanHalfTurn : azL;
        l.first = 3 * h;
    }
    for (int j = 0; j < nb; ++j) {
        double cj = e - B / 2 + BW / 2;
        // Each earlier box moves the centre on by its zone and the three widths after it, the same
        // four entries the main bars' zones step over.
        for (int i = 0; i < j; ++i) cj += at(1 + 4 * static_cast<std::size_t>(i)) +
                                          at(2 + 4 * static_cast<std::size_t>(i)) + at(3 + 4 * static_cast<std::size_t>(i)) +
                                          at(4 + 4 * static_cast<std::size_t>(i));
        // The guides' centre comes from the section's own sizes: three boxes give e - (BS + BW), e
        // and e + (BS + BW).
        const double gj = multiBox ? e - (nb - 1 - 2 * j) / 2.0 * (BS + BW) : e;
        // Three runs of nb numbers that cannot clash: with three boxes the square bars take 0 to
        // 2, the start's skewed bars 3 to 5 and the end's 6 to 8.
        const std::string square = FamilyMark('3', j), startMark = FamilyMark('3', j + nb),
                          endMark = FamilyMark('3', j + 2 * nb);

        // The stations: the elevation's, or those laid along the box's own centre line.
        AcDbObjectId centreLine;
        std::vector<double> stakes;
        if (multiBox) {
            centreLine = pb.Offset(cj, startLine, endLine, "结构", -1);
            AcGePoint3d cs, ce;
            // If the centre line's ends cannot be read, stakes stays empty and the box gets no
            // transverse bars.
            if (CurveEnds(centreLine, &cs, &ce)) {
                std::vector<AcGePoint3d> crossings = {cs};
                for (std::size_t k = 1; k < Spans.size(); ++k) {
                    const BoxSectionRecord& r = Spans[k];
                    double az = 0;
                    StakesToAzimuths(Database, 1, &r.PierStakeStart, &az);
                    AcGePoint3d Pk;
                    StakeToPoints(Database, 1, &r.GirderStartStake, &Pk);
                    AcGePoint3d far;
                    const double sa = std::sin(r.PierAngleStart * kPlanDegree);
                    // The distance is measured along the skewed pier line, so the square offset cj
                    // is divided by the sine: at 30 degrees an offset of 100 lies 200 along the
                    // line. A zero sine falls back to cj itself.
                    PolarPoint(Pk, az - r.PierAngleStart * kPlanDegree, sa != 0 ? cj / sa : cj, &far);
                    const AcDbObjectId pier = pb.Line(Pk, far);
                    const auto p = SingleCrossing(centreLine, pier, AcDb::kExtendArg);
                    crossings.push_back(p ? *p : pb.Plan(far));
                    EraseEntity(pier);
                }
                crossings.push_back(ce);
                // The crossings were taken in the plan as drawn, while PointToStake needs points
                // on the route, so the plan's transform is undone first.
                AcGeMatrix3d back = planTransform;
                back.invert();
                std::vector<double> tk;
                for (AcGePoint3d p : crossings) {
                    p.transformBy(back);
                    double stake = 0;
                    AcGePoint3d foot;
                    PointToStake(Database, p, &stake, &foot);
                    tk.push_back(stake);
                }
                // The centre line was trimmed at the limit lines, a cover inside the girder. Its
                // ends are moved back out because RowSpanStations is handed the cover itself and
                // would otherwise have it taken off twice.
                tk.front() -= cb * 0.01;
                tk.back() += cb * 0.01;
                for (std::size_t k = 0; k + 1 < tk.size(); ++k) {
                    const int sk = static_cast<int>(k), last = static_cast<int>(Spans.size()) - 1;
                    // True for the middle spans except the last of them, the same piers at which
                    // the elevation adds a bar of its own: with five spans, those after spans 1
                    // and 2, counted from 0.
                    const bool pierAfter = sk > 0 && sk < last - 1;
                    for (const double x : RowSpanStations(Spans[k].SpanPosition, 0, (tk[k + 1] - tk[k]) * 100, cb, st,
                                                          pierAfter)) {
                        const double stake = tk[k] + x * 0.01;
                        // Two end spans meeting at a pier keep one bar there.
                        if (!stakes.empty() && std::fabs(stake - stakes.back()) < 1e-6) continue;
                        stakes.push_back(stake);
                    }
                }
            }
        } else {
            stakes = barStakes.bottom;
        }
        const int nS = static_cast<int>(stakes.size());
        std::vector<AcGePoint3d> points(stakes.size());
        std::vector<double> dirs(stakes.size());
        if (nS > 0) {
            StakeToPoints(Database, nS, stakes.data(), points.data());
            StakesToAzimuths(Database, nS, stakes.data(), dirs.data());
        }
        const AcDbObjectId edges[2] = {pb.Offset(cj - Lb / 2, startLine, endLine, "钢筋", -1),
                                       pb.Offset(cj + Lb / 2, startLine, endLine, "钢筋", -1)};
        // Square bars are crossed on one quarter line of the box and skewed bars on the other, so
        // the two families' leaders at the start run apart.
        const AcDbObjectId GA = guide(P[2], az0, gj - BW / 4), GB = guide(P[2], az0, gj + BW / 4),
                           GC = guide(P[3], azL, gj + BW / 4);

        LowerHalfResult res[2];
        for (int side = 0; side < 2; ++side) {
            const bool atStart = side == 0;
            const double skew = atStart ? a0 : aL, az = atStart ? az0 : azL;
            LowerHalfResult& out = res[side];
            bool skewing = true;
            AcDbObjectId reference;
            // The halves share no bar. With 21 stations the start takes 0 to 9 and the end takes
            // 20 back to 10, the middle one included.
            const int q = nS / 2;
            for (int i = 0; i < (atStart ? q : nS - q); ++i) {
                // Both halves walk from the girder's end inwards. The search for skewed bars
                // relies on this: it stops for good at the first one no longer needed.
                const std::size_t k = static_cast<std::size_t>(atStart ? i : nS - 1 - i);
                AcGePoint3d S, E;
                PolarPoint(points[k], dirs[k] - kPlanQuarterTurn, cj + Lb / 2, &S);
                PolarPoint(S, dirs[k] + kPlanQuarterTurn, Lb, &E);
                AcDbObjectId bar = pb.Line(S, E, Dt);
                const bool crosses = ReachesLine(bar, atStart ? startLine : endLine);
                // A bar about to give way to a skewed one is passed over here, or the label would
                // point at an erased bar.
                if (atStart && !(crosses && skew != 90.0) && out.square.size() < kLowerLeaderPoints)
                    if (auto p = SingleCrossing(GA, bar, AcDb::kExtendThis)) out.square.push_back(*p);
                // A square end needs no parallel bars, so even a square bar that crosses the limit
                // line stays.
                if (skew == 90.0) skewing = false;
                if (!skewing) continue;
                // The bar parallel to the end, between the run's edges.
                AcGePoint3d from, to;
                const double theta = atStart ? thetaS : thetaE;
                if (multiBox) {
                    AcGePoint3d cs, ce;
                    CurveEnds(centreLine, &cs, &ce);
                    if (i == 0) {
                        from = atStart ? cs : ce;
                    } else if (auto p = SingleCrossing(bar, centreLine, AcDb::kExtendThis)) {
                        from = *p;
                    } else {
                        from = pb.Plan(S);
                    }
                    // Runs one way only from the centre line; the crossings with the edges below
                    // are taken with the line carried on, which gives the other half.
                    PolarPoint(from, theta, B, &to);
                } else {
                    const double sa = std::sin(skew * kPlanDegree);
                    AcGePoint3d A, Bp;
                    // Uses the direction at the girder's end, not the station's, so that the bars
                    // stay parallel to the end on a curved route. Square widths become lengths
                    // along the skew: at 30 degrees an Lb of 600 gives 1200.
                    PolarPoint(points[k], az - skew * kPlanDegree, (cj + Lb / 2) / sa, &A);
                    PolarPoint(A, az - skew * kPlanDegree + kPlanHalfTurn, Lb / sa, &Bp);
                    from = pb.Plan(A), to = pb.Plan(Bp);
                }
                const AcDbObjectId temp = AddLinePolyline(from, to, group, -1);
                const auto c0 = SingleCrossing(temp, edges[0], AcDb::kExtendThis);
                const auto c1 = SingleCrossing(temp, edges[1], AcDb::kExtendThis);
                EraseEntity(temp);
                // Without both crossings no parallel bar can be built: the square bar stays.
                if (!c0 || !c1) continue;
                AcDbObjectId K = AddLinePolyline(*c0, *c1, group, Dt);
                if (crosses) {
                    EraseEntity(bar);
                    ++out.replaced;
                } else {
                    // The first square bar left inside stays the reference while the skewed bars
                    // move away from it. On a straight route with cj 0, Lb 600, a skew of 45
                    // degrees and spacing 40, a skewed bar reaches 300 along the route from its
                    // middle: those 0 to 7 steps on still meet the reference, the next is erased
                    // and ends the run. The square bars at these stations stay too.
                    if (reference.isNull()) reference = bar;
                    if (!EntitiesCross(K, reference)) {
                        EraseEntity(K);
                        skewing = false;
                        continue;
                    }
                    ++out.extra;
                }
                RegisterRebarPolyline(atStart ? startMark : endMark, t.BottomTransDistDia, t.BottomTransDistKind, -1, -1,
                                      0, K, true, false);
                if (auto p = SingleCrossing(atStart ? GB : GC, K, AcDb::kExtendThis)) out.skewed.push_back(*p);
            }
        }
        for (const AcDbObjectId id : {GA, GB, GC}) EraseEntity(id);
        // With 200 stations, 7 bars replaced and 8 added at each end, the square mark counts 186
        // and each skewed mark 15.
        UpdateRebarCount(square, nS - res[0].replaced - res[1].replaced, 0);
        UpdateRebarCount(startMark, res[0].extra + res[0].replaced, 0);
        UpdateRebarCount(endMark, res[1].extra + res[1].replaced, 0);
        // The square bars are labelled at the girder's start only; the end's label object carries
        // just its skewed mark.
        labels[0].Label(pb, square, res[0].square, gj - BW / 4);
        labels[0].Label(pb, startMark, res[0].skewed, gj + BW / 4);
        labels[1].Label(pb, endMark, res[1].skewed, gj + BW / 4);
        for (const AcDbObjectId id : {edges[0], edges[1], centreLine}) EraseEntity(id);
    }
    labels[0].Erase();
    labels[1].Erase();
    // The limit lines go last, as every offset line of every box was trimmed to them.
    EraseEntity(startLine);
    EraseEntity(endLine);
    acutPrintf("\n 箱梁底板下层钢筋绘制完毕!");
}
