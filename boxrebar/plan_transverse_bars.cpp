/*
 * Lays transverse bars station by station and gathers the points where label lines cross them.
 * Square bars start from route points; ParallelBar and BarPart work from crossings of drawn
 * entities, which are plan points already, and so draw without the plan transform. Whether bars
 * are still being replaced, and which square bar was the first left inside, carry over from
 * station to station, so the stations must run from the end inward. Parallel bars and their haunch
 * parts are registered here, while for square bars the caller gets counts and crossing points.
 */
#include "boxrebar/plan_transverse_bars.h"

#include <optional>

#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_plan.h"
#include "draw/entity_creators.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "platform/db/entity.h"

namespace {
constexpr std::size_t kListRoom = 35;
}  // namespace

AcDbObjectId ParallelBar(const LowerPlanFrame& f, AcGePoint3d pivot, double direction, const AcDbObjectId ends[2],
                         double width) {
    AcGePoint3d far;
    PolarPoint(pivot, direction, 1000.0, &far);
    const AcDbObjectId aux = AddLinePolyline(pivot, far, f.pb.group, -1);
    const auto a = SingleCrossing(aux, ends[0], AcDb::kExtendThis);
    const auto b = SingleCrossing(aux, ends[1], AcDb::kExtendThis);
    // The auxiliary line gives only a direction, which the crossings extend both ways. It is
    // erased before the check so that a miss leaves nothing in the group.
    EraseEntity(aux);
    if (!a || !b) return AcDbObjectId();
    return AddLinePolyline(*a, *b, f.pb.group, width);
}

// The bar is extended to both lines, so a part can reach past the bar's own end; the bar itself
// stays as drawn.
AcDbObjectId BarPart(const LowerPlanFrame& f, AcDbObjectId bar, AcDbObjectId from, AcDbObjectId to, double width) {
    const auto a = SingleCrossing(bar, from, AcDb::kExtendThis);
    const auto b = SingleCrossing(bar, to, AcDb::kExtendThis);
    if (!a || !b) return AcDbObjectId();
    return AddLinePolyline(*a, *b, f.pb.group, width);
}

AcDbObjectId CrossingLine(const LowerPlanFrame& f, AcGePoint3d routePoint, double az, double offset) {
    AcGePoint3d a, b;
    PolarPoint(routePoint, az - kPlanQuarterTurn, offset, &a);
    PolarPoint(a, az, 1000.0, &b);
    return f.pb.Line(a, b);
}

void AddCrossing(AcDbObjectId line, AcDbObjectId bar, std::vector<AcGePoint3d>& list, std::size_t room) {
    // A full list drops later crossings, so with stations running inward it keeps those nearest
    // the end.
    if (line.isNull() || bar.isNull() || list.size() >= room) return;
    if (auto p = SingleCrossing(line, bar, AcDb::kExtendThis)) list.push_back(*p);
}

TransverseHalfResult DrawTransverseHalf(const LowerPlanFrame& f, const TransverseHalf& h) {
    TransverseHalfResult out;
    bool replacing = h.skew != 90.0;
    AcDbObjectId firstInside;
    AcGePoint3d pivotStart, pivotEnd;
    const bool pivotKnown = CurveEnds(h.pivotLine, &pivotStart, &pivotEnd);
    for (std::size_t i = 0; i < h.stations.size(); ++i) {
        AcGePoint3d a, b;
        PolarPoint(h.stations[i], h.azimuths[i] - kPlanQuarterTurn, h.near, &a);
        PolarPoint(h.stations[i], h.azimuths[i] - kPlanQuarterTurn, h.far, &b);
        AcDbObjectId S = f.pb.Line(a, b, h.width);
        bool crosses = false;
        {
            // The end line is extended, so a bar passing beside its drawn length still counts as
            // crossing. Both handles go out of scope before S may be erased.
            OpenedObject<AcDbEntity> z(h.endLine, AcDb::kForRead), s(S, AcDb::kForRead);
            AcGePoint3dArray points;
            if (z && s) z->intersectWith(s.get(), AcDb::kExtendThis, points);
            crosses = !points.isEmpty();
        }
        AcDbObjectId K;
        if (replacing) {
            std::optional<AcGePoint3d> pivot;
            if (i == 0 && h.firstTurnsAtPivotStart && pivotKnown)
                pivot = h.pivotAtItsEnd ? pivotEnd : pivotStart;
            else
                pivot = SingleCrossing(S, h.pivotLine, AcDb::kOnBothOperands);
            if (pivot) K = ParallelBar(f, *pivot, h.direction, h.barEnds, h.width);
        }
        if (crosses && replacing) {
            EraseEntity(S);
            S = AcDbObjectId();
            ++out.replaced;
        } else if (!crosses && replacing) {
            if (firstInside.isNull()) firstInside = S;
            // Suppose stations 0 and 1 cross the end: they keep parallel bars only. Station 2
            // clears it and becomes firstInside; while its parallel bar meets that square bar,
            // both stay. If the parallel bar of station 3 misses bar 2, it is erased, and from
            // station 3 on there are square bars alone.
            if (!K.isNull() && !EntitiesCross(K, firstInside)) {
                EraseEntity(K);
                K = AcDbObjectId();
                replacing = false;
            }
        }
        if (!K.isNull()) {
            RegisterRebarPolyline(h.parallelMark, h.dia, h.kind, -1, -1, 1, K, true, false);
            AddCrossing(h.crossParallel, K, out.parallel);
        }
        if (!S.isNull() && h.listSquare && (!crosses || (h.listSquareAtSquareEnd && h.skew == 90.0)))
            AddCrossing(h.crossSquare, S, out.square, kListRoom);
        for (int p = 0; p < 2; ++p) {
            if (!h.haunch[p]) continue;
            if (!S.isNull() && (h.skew == 90.0 || !firstInside.isNull())) {
                const AcDbObjectId part = BarPart(f, S, h.haunchEnds[p][0], h.haunchEnds[p][1], h.haunchWidth);
                if (!part.isNull()) {
                    ++out.squareHaunch[p];
                    AddCrossing(h.crossSquareHaunch[p], part, out.squareHaunchPoints[p], kListRoom);
                }
            }
            if (!K.isNull()) {
                const AcDbObjectId part = BarPart(f, K, h.haunchEnds[p][0], h.haunchEnds[p][1], h.haunchWidth);
                // A side without a part skips only itself; the other haunch is still tried.
                if (part.isNull()) continue;
                RegisterRebarPolyline(h.parallelHaunchMark[p], h.haunchDia, h.haunchKind, -1, -1, 1, part, true, false);
                AddCrossing(h.crossParallelHaunch[p], part, out.parallelHaunch[p]);
            }
        }
    }
    return out;
}
