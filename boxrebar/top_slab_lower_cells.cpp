// The top slab's lower transverse bars in the cells, span by span and cell by cell: between the
// ends of the web transitions square to the route at the transverse spacing, centred; near a skewed
// span end the square bars reaching past the transition's end give way to bars parallel to the
// end; over the web transitions next to the end diaphragms every bar parallel to its end. The bars'
// lengths and places across the cell are those the registering section drew; each bar's parts in
// the cell's corners are the transverse haunch bars.
#include <cmath>

#include "boxrebar/plan_transverse_bars.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_plan.h"
#include "draw/plane_geometry.h"
#include "route/alignment.h"

namespace {

// An index past the list gives 0, which Draw reads as "not there": a haunch whose centre or length
// comes back 0 is left out, and a missing support length never beats the mid-span one.
double Entry(const std::vector<double>& v, std::size_t k) { return k < v.size() ? v[k] : 0.0; }

// The station where the cell's centre line meets the zone line; none when it misses it.
std::optional<double> ZoneStation(const LowerPlanFrame& f, AcDbObjectId zone, AcDbObjectId centre) {
    auto p = SingleCrossing(zone, centre, AcDb::kExtendThis);
    if (!p) return std::nullopt;
    // The crossing is found on entities already moved by the plan transform, while stations are
    // measured on the route itself, so the point goes back through the inverse before
    // PointToStake. Without this the station would belong to the moved place.
    AcGeMatrix3d back = f.pb.transform;
    back.invert();
    p->transformBy(back);
    double stake = 0;
    AcGePoint3d foot;
    PointToStake(f.d().Database, *p, &stake, &foot);
    return stake;
}

void Stations(const LowerPlanFrame& f, const std::vector<double>& stakes, std::vector<AcGePoint3d>* points,
              std::vector<double>* azimuths) {
    // Both outputs get one entry for each stake in the same order, so index i means the same bar
    // in stakes, points and azimuths. With no stakes they end up empty and the route is not asked.
    points->assign(stakes.size(), AcGePoint3d());
    azimuths->assign(stakes.size(), 0.0);
    if (stakes.empty()) return;
    StakeToPoints(f.d().Database, static_cast<int>(stakes.size()), stakes.data(), points->data());
    StakesToAzimuths(f.d().Database, static_cast<int>(stakes.size()), stakes.data(), azimuths->data());
}

// A line whose ends cannot be read gives direction 0.
double LineDirection(AcDbObjectId line) {
    AcGePoint3d a, b;
    double out = 0;
    if (CurveEnds(line, &a, &b)) AngleOfPoints(a, b, &out);
    return out;
}

// One cell c of span j. Z and direction hold the start end at index 0 and the far end at 1, the
// same index as side in Draw. The zone lines are borrowed: the other cells of the span use them
// too, so Draw must leave them in place.
struct Cell {
    LowerPlanFrame& f;
    int j, c;
    AcDbObjectId Z[2];
    double direction[2];

    void Draw();
};

// Works from the middle outwards: a centred row of stations between the zone lines, drawn as two
// halves, then the same row carried on over the web transitions. The second part starts from the
// first and last station of the first, so the order cannot be swapped. The helper lines drawn on
// the way are erased before returning.
void Cell::Draw() {
    const BoxRebarTable& t = f.t;
    const std::size_t k = static_cast<std::size_t>(c);
    const BoxSectionRecord& r = f.span(j);
    const double e = f.pb.e, Wj = f.Wj(j), st = t.TopTransSpacing;
    const double centre = Entry(f.section.cellLowerCentres, k), length = Entry(f.section.cellLowerLengths, k);
    const double cL = Entry(f.section.leftHaunchCentres, k), lL = Entry(f.section.leftHaunchLengths, k);
    const double cR = Entry(f.section.rightHaunchCentres, k), lR = Entry(f.section.rightHaunchLengths, k);
    const bool haunch[2] = {cL != 0 && lL != 0, cR != 0 && lR != 0};
    const int B = f.B, n = f.spans;

    // The offset runs from the slab's negative edge, e - Wj / 2, over Inner0 and the cell's start
    // to half its width. Stations are measured where this line meets the zone lines, so a skewed
    // end gives each cell its own first and last station.
    const AcDbObjectId centreLine = f.pb.Offset(e - Wj / 2 + f.Inner0() + f.cellStart[k] + f.cellW[k] / 2,
                                                f.startLine, f.endLine, "结构", -1);
    const auto st0 = ZoneStation(f, Z[0], centreLine), st1 = ZoneStation(f, Z[1], centreLine);
    if (!st0 || !st1 || !(st > 0)) {  // a cell whose centre line misses a zone line gets no bars
        // Only the centre line has been drawn by now; a helper added above this return has to be
        // erased here as well.
        EraseEntity(centreLine);
        return;
    }
    // Stations are in metres, widths and spacings in centimetres, hence the factors 100 and 0.01
    // throughout.
    const double D = (*st1 - *st0) * 100;
    // Whole spacings plus one bar: D = 1000 and st = 15 give 66 + 1 = 67 bars over 990, leaving 5
    // at each end. The test on D is needed because the cast cuts towards zero, so a small negative
    // D would still yield one bar.
    const int N = D >= 0 ? static_cast<int>(D / st) + 1 : 0;
    std::vector<double> stakes;
    for (int i = 0; i < N; ++i) stakes.push_back(*st0 + ((D - (N - 1) * st) / 2 + i * st) * 0.01);
    std::vector<AcGePoint3d> points;
    std::vector<double> azimuths;
    Stations(f, stakes, &points, &azimuths);

    // Index 0 is the end at the greater offset, index 1 the one at the smaller; near and far below
    // and the haunch ends keep the same order.
    AcDbObjectId barEnds[2] = {f.pb.Offset(e + centre + length / 2, f.startLine, f.endLine, "钢筋", -1),
                               f.pb.Offset(e + centre - length / 2, f.startLine, f.endLine, "钢筋", -1)};
    AcDbObjectId haunchEnds[2][2];
    const double hc[2] = {cL, cR}, hl[2] = {lL, lR};
    for (int p = 0; p < 2; ++p)
        if (haunch[p])
            for (int s = 0; s < 2; ++s)
                haunchEnds[p][s] = f.pb.Offset(e + hc[p] + (s ? -1 : 1) * hl[p] / 2, f.startLine, f.endLine, "钢筋", -1);

    const double w7 = BarOuterDiameter(t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia);
    const double w8 = BarOuterDiameter(t.TopTransHaunchKind, t.TopTransHaunchDia);
    // An odd bar goes to the end half: 67 bars split into 33 and 34.
    const int q = N / 2;
    for (const int side : {0, 1}) {
        const bool atStart = side == 0;
        const std::size_t js = static_cast<std::size_t>(j);
        const AcGePoint3d P = f.P[js][atStart ? kLpDiaphragmStart : kLpDiaphragmEnd];
        const double theta = f.az[js][atStart ? 2 : 3];
        TransverseHalf h;
        for (int i = 0; i < (atStart ? q : N - q); ++i) {
            // Each half is listed from its own end towards the middle. With N = 67 the start half
            // takes 0 to 32 and the end half 66 down to 33, so no bar is drawn twice or left out.
            const std::size_t at = static_cast<std::size_t>(atStart ? i : N - 1 - i);
            h.stations.push_back(points[at]);
            h.azimuths.push_back(azimuths[at]);
        }
        h.near = e + centre + length / 2, h.far = e + centre - length / 2;
        h.endLine = Z[side];
        h.skew = atStart ? r.PierAngleStart : r.PierAngleEnd;
        h.direction = direction[side];
        h.pivotLine = centreLine;
        h.barEnds[0] = barEnds[0], h.barEnds[1] = barEnds[1];
        for (int p = 0; p < 2; ++p) {
            h.haunch[p] = haunch[p];
            h.haunchEnds[p][0] = haunchEnds[p][0], h.haunchEnds[p][1] = haunchEnds[p][1];
        }
        // These offsets are repeated in the Label calls below, so a family's points are collected
        // on the line its label is written for. Change both together. Square and parallel bars use
        // different offsets, which keeps their labels apart.
        h.crossSquare = CrossingLine(f, P, theta, e + centre);
        h.crossParallel = CrossingLine(f, P, theta, e + centre - 0.2 * length);
        if (haunch[0]) {
            h.crossSquareHaunch[0] = CrossingLine(f, P, theta, e + cL + 0.1 * lL);
            h.crossParallelHaunch[0] = CrossingLine(f, P, theta, e + cL - 0.1 * lL);
        }
        if (haunch[1]) {
            h.crossSquareHaunch[1] = CrossingLine(f, P, theta, e + cR - 0.1 * lR);
            h.crossParallelHaunch[1] = CrossingLine(f, P, theta, e + cR + 0.1 * lR);
        }
        // The square bars' mark depends on the cell alone, not on the span, so they are listed and
        // labelled only at the girder's two ends; the label condition further down must stay the
        // same as this one.
        h.listSquare = atStart ? j == 0 : j == n - 1;
        // Numbers 0 to B - 1 are the square bars', then come four for each cell of each span: two
        // here by side, two for the end zones. With B = 2, span 0 has 2 to 5 for cell 0 and 6 to 9
        // for cell 1, and span 1 starts at 10.
        h.parallelMark = FamilyMark('7', B * (4 * j + 1) + 4 * c + side);
        // The same scheme with twice the numbers, as each cell has two haunches: 0 to 2B - 1 are
        // square, then eight for each cell and span, the end zones taking the last four. With B =
        // 2, span 0 starts at 4 and span 1 at 20.
        for (int p = 0; p < 2; ++p) h.parallelHaunchMark[p] = FamilyMark('8', B * (8 * j + 2) + 8 * c + 2 * side + p);
        h.dia = t.TopLowerMidTransMainDia, h.kind = t.TopLowerMidTransMainKind, h.width = w7;
        h.haunchDia = t.TopTransHaunchDia, h.haunchKind = t.TopTransHaunchKind, h.haunchWidth = w8;
        const TransverseHalfResult res = DrawTransverseHalf(f, h);

        // The half's labels on the lines parallel to its end.
        EndLabelLines& labels = f.ends[2 * js + static_cast<std::size_t>(side)];
        // The square marks gather counts from both halves of every span, so 0 is passed just for
        // the start half of span 0 and 1 after that.
        const int mode = atStart && j == 0 ? 0 : 1;
        const std::string square = FamilyMark('7', c);
        UpdateRebarCount(square, (atStart ? q : N - q) - res.replaced, mode);
        if (atStart ? j == 0 : j == n - 1) labels.Label(f.pb, square, res.square, e + centre);
        labels.Label(f.pb, h.parallelMark, res.parallel, e + centre - 0.2 * length);
        const double squareAt[2] = {e + cL + 0.1 * lL, e + cR - 0.1 * lR};
        const double parallelAt[2] = {e + cL - 0.1 * lL, e + cR + 0.1 * lR};
        for (int p = 0; p < 2; ++p) {
            const std::string mark = FamilyMark('8', 2 * c + p);
            UpdateRebarCount(mark, res.squareHaunch[p], mode);
            labels.Label(f.pb, mark, res.squareHaunchPoints[p], squareAt[p]);
        }
        for (int p = 0; p < 2; ++p) labels.Label(f.pb, h.parallelHaunchMark[p], res.parallelHaunch[p], parallelAt[p]);
        for (const AcDbObjectId id : {h.crossSquare, h.crossParallel, h.crossSquareHaunch[0], h.crossSquareHaunch[1],
                                      h.crossParallelHaunch[0], h.crossParallelHaunch[1]})
            EraseEntity(id);
    }

    // The end zones over the web transitions: every bar parallel to its end, as long as the cell's
    // longer bar of mid-span and support.
    const double lS = Entry(f.section.cellLowerLengthsAtSupport, k), cS = Entry(f.section.cellLowerCentresAtSupport, k);
    // The centre has to come from the same section as the length: with 300 at mid-span and 320 at
    // the support, both the 320 and the support's centre are taken.
    const double endLength = std::max(length, lS), endCentre = lS > length ? cS : centre;
    // The halves above needed the mid-span limits, so the lines are swapped only now. The new ones
    // go back into barEnds, where the final clean-up finds them.
    if (endLength != length || endCentre != centre) {
        EraseEntity(barEnds[0]);
        EraseEntity(barEnds[1]);
        barEnds[0] = f.pb.Offset(e + endCentre + endLength / 2, f.startLine, f.endLine, "钢筋", -1);
        barEnds[1] = f.pb.Offset(e + endCentre - endLength / 2, f.startLine, f.endLine, "钢筋", -1);
    }
    for (const int side : {0, 1}) {
        const bool atStart = side == 0;
        const std::size_t js = static_cast<std::size_t>(j);
        std::vector<double> endStakes;
        // Without square bars there is no row to carry on, and front() and back() must not be
        // called on an empty list.
        if (N > 0) {
            const double t0 = stakes.front(), t1 = stakes.back();
            // Counts the whole spacings from the outermost square bar to the far end of the
            // transition. With that bar 5 inside the zone line, a transition of 200 and st = 15,
            // 205 / 15 gives 13 bars. The loop starts at 1 because the outermost bar itself is
            // already placed.
            const int m = atStart ? static_cast<int>((t0 - (*st0 - r.WebChangeSect1 * 0.01)) * 100 / st)
                                  : static_cast<int>((r.WebChangeSect2 * 0.01 + *st1 - t1) * 100 / st);
            for (int i = 1; i <= m; ++i) endStakes.push_back(atStart ? t0 - i * st * 0.01 : t1 + i * st * 0.01);
        }
        std::vector<AcGePoint3d> endPoints;
        std::vector<double> endAzimuths;
        Stations(f, endStakes, &endPoints, &endAzimuths);
        const AcGePoint3d P = f.P[js][atStart ? kLpDiaphragmStart : kLpDiaphragmEnd];
        const double theta = f.az[js][atStart ? 2 : 3];
        const AcDbObjectId cross7 = CrossingLine(f, P, theta, e + centre + 0.2 * length);
        const AcDbObjectId cross8[2] = {haunch[0] ? CrossingLine(f, P, theta, e + cL - 0.4 * lL) : AcDbObjectId(),
                                        haunch[1] ? CrossingLine(f, P, theta, e + cR + 0.4 * lR) : AcDbObjectId()};
        const std::string mark7 = FamilyMark('7', B * (4 * j + 1) + 4 * c + 2 + side);
        std::string mark8[2];
        for (int p = 0; p < 2; ++p) mark8[p] = FamilyMark('8', B * (8 * j + 2) + 8 * c + 4 + 2 * side + p);
        std::vector<AcGePoint3d> list7, list8[2];
        for (std::size_t i = 0; i < endPoints.size(); ++i) {
            AcGePoint3d a, b;
            PolarPoint(endPoints[i], endAzimuths[i] - kPlanQuarterTurn, e + endCentre + endLength / 2, &a);
            PolarPoint(endPoints[i], endAzimuths[i] - kPlanQuarterTurn, e + endCentre - endLength / 2, &b);
            const AcDbObjectId aux = f.pb.Line(a, b);
            // The line square to the route serves only to find where this station meets the cell's
            // centre line, about which the parallel bar is placed. Neither line is extended, so a
            // station past the end of the centre line gets no bar.
            const auto pivot = SingleCrossing(aux, centreLine, AcDb::kOnBothOperands);
            EraseEntity(aux);
            if (!pivot) continue;
            const AcDbObjectId K = ParallelBar(f, *pivot, direction[side], barEnds, w7);
            if (K.isNull()) continue;
            RegisterRebarPolyline(mark7, t.TopLowerMidTransMainDia, t.TopLowerMidTransMainKind, -1, -1, 1, K, true, false);
            AddCrossing(cross7, K, list7);
            for (int p = 0; p < 2; ++p) {
                if (!haunch[p]) continue;
                // The haunch bar is cut from the cell's bar K, so it shares its direction and
                // place; the limits are still the mid-span haunch ends.
                const AcDbObjectId part = BarPart(f, K, haunchEnds[p][0], haunchEnds[p][1], w8);
                if (part.isNull()) continue;
                RegisterRebarPolyline(mark8[p], t.TopTransHaunchDia, t.TopTransHaunchKind, -1, -1, 1, part, true, false);
                AddCrossing(cross8[p], part, list8[p]);
            }
        }
        EndLabelLines& labels = f.ends[2 * js + static_cast<std::size_t>(side)];
        labels.Label(f.pb, mark7, list7, e + centre + 0.2 * length);
        labels.Label(f.pb, mark8[0], list8[0], e + cL - 0.4 * lL);
        labels.Label(f.pb, mark8[1], list8[1], e + cR + 0.4 * lR);
        for (const AcDbObjectId id : {cross7, cross8[0], cross8[1]}) EraseEntity(id);
    }
    for (const AcDbObjectId id : {centreLine, barEnds[0], barEnds[1], haunchEnds[0][0], haunchEnds[0][1],
                                  haunchEnds[1][0], haunchEnds[1][1]})
        EraseEntity(id);
}

}  // namespace

// The zone lines and their directions are made once for a span and shared by its cells, so they
// may be erased only after the last cell is drawn. The frame must be fully built before, including
// the two label line sets for each span.
void DrawTopSlabLowerCellBars(LowerPlanFrame& f) {
    for (int j = 0; j < f.spans; ++j) {
        const AcDbObjectId Z1 = f.SpanLimit(j, kLpWebChangeStart, true, f.Wj(j));
        const AcDbObjectId Z2 = f.SpanLimit(j, kLpWebChangeEnd, false, f.Wj(j));
        for (int c = 0; c < f.B; ++c) {
            Cell cell{f, j, c, {Z1, Z2}, {LineDirection(Z1), LineDirection(Z2)}};
            cell.Draw();
        }
        EraseEntity(Z1);
        EraseEntity(Z2);
    }
}
