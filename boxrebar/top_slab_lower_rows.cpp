// The top slab's lower transverse bars under the cantilevers (6a–6f) and across the joints between
// boxes with their haunch bars (7x, 8x): each a row along the whole girder, its stations spread span
// by span with end margins by the span's place in the girder; only the girder's two ends turn bars
// parallel to a skewed end.
#include <cmath>

#include "boxrebar/plan_transverse_bars.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_plan.h"
#include "draw/plane_geometry.h"
#include "route/alignment.h"

namespace {

// One row to draw: bars of length L centred on the offset y from the route, the same at every
// station. DrawTopSlabLowerRowBars fills it with marks and sizes; DrawRow finds the stations and
// draws. With joint false the haunch marks stay empty and no haunch bars are asked for.
struct Row {
    double y = 0, L = 0, width = 0;
    int dia = 0;
    CString kind;
    bool joint = false;
    std::string square, parallel[2];              // square bars; parallel at the start, the end
    std::string squareHaunch[2], parallelHaunch[2][2];  // [left/right], [left/right][start/end]
};

}  // namespace

// Fills the span from both ends inward with q = N / 2 bars a side, so both margins are exact and
// any remainder falls where g0, g1 or the middle gap take it. For a single span with D = 100, cl =
// 5, st = 20: N = 5, rho = 10, g0 = g1 = 25, giving 5, 30, 50, 70, 95 from U.
std::vector<double> RowSpanStations(const CString& position, double U, double V, double cl, double st, bool pierAfter) {
    const double D = V - U;
    int N = 0;
    double m0 = 0, m1 = 0, g0 = st, g1 = st;
    if (position == "单跨") {
        // The cast truncates towards zero, so a span a little shorter than its two margins still
        // gives N = 1 and gets its one middle bar; N of zero or less gives no bars of its own.
        N = static_cast<int>((D - 2 * cl) / st) + 1;
        const double rho = (D - 2 * cl) - (N - 1) * st;
        m0 = m1 = cl, g0 = g1 = st + rho / 2;
    } else if (position == "左边跨" || position == "右边跨") {
        N = static_cast<int>((D - cl) / st) + 1;
        const double rho = (D - cl) - (N - 1) * st;
        const bool left = position == "左边跨";
        m0 = left ? cl : 0, m1 = left ? 0 : cl;
        // The whole remainder goes beside the girder end, since the margin at the pier is zero and
        // a bar stands on the pier itself.
        g0 = left ? st + rho : st, g1 = left ? st : st + rho;
    } else {
        // No remainder is spread here: it stays in the gap between the two halves. With D = 110
        // and st = 20, N = 4 gives 20, 40, 70, 90, the middle gap being 30.
        N = static_cast<int>((D - 2 * st) / st) + 1;
        m0 = m1 = st;
    }
    std::vector<double> out;
    if (N == 1) {
        out.push_back((U + V) / 2);  // one bar: at the span's middle
    } else if (N > 1) {
        const int q = N / 2;
        for (int k = 0; k < q; ++k) out.push_back(k == 0 ? U + m0 : U + m0 + g0 + (k - 1) * st);
        std::vector<double> last;
        // Built from V backwards, hence inserted reversed below so that the result ascends.
        for (int k = 0; k < q; ++k) last.push_back(k == 0 ? V - m1 : V - m1 - g1 - (k - 1) * st);
        if (std::fabs(last.back() - out.back() - 2 * st) < 0.01) out.push_back((out.back() + last.back()) / 2);
        out.insert(out.end(), last.rbegin(), last.rend());
    }
    // A middle span's own bars stop st short of V, so this does not repeat one of them.
    if (pierAfter) out.push_back(V);
    return out;
}

namespace {

// Works in three steps: it finds the stations along the girder, lays temporary guide lines at the
// bars' ends, then hands the start and end halves to DrawTransverseHalf and labels what comes
// back. The guides are entities in the drawing, so each must be erased once its last user is done.
void DrawRow(LowerPlanFrame& f, const Row& row) {
    const CBoxGirderRebarDrawer& d = f.d();
    const int n = f.spans;
    const AcDbObjectId rowLine = f.pb.Offset(row.y, f.startLine, f.endLine, "结构", -1);
    AcGePoint3d start, end;
    if (!CurveEnds(rowLine, &start, &end)) return;

    // The row's stations along the girder: its ends c_l outside its limit lines, and where every
    // pier's line meets it (a pier line that misses the row takes the pier's own stake).
    std::vector<double> b = {f.pb.Stake(start) - f.cl * 0.01};
    for (int j = 1; j < n; ++j) {
        const BoxSectionRecord& r = f.span(j);
        const double a = r.PierAngleStart * kPlanDegree;
        AcGePoint3d far;
        // The pier line leaves the route at the skew a, so reaching the offset row.y takes row.y /
        // sin(a) along it: 500 at 90°, about 577 at 60°. A negative offset gives a negative
        // distance, to the other side.
        PolarPoint(f.P[static_cast<std::size_t>(j)][kLpGirderStart], f.az[static_cast<std::size_t>(j)][0] - a,
                   row.y / std::sin(a), &far);
        const AcDbObjectId pier = f.pb.Line(f.P[static_cast<std::size_t>(j)][kLpGirderStart], far);
        const auto p = SingleCrossing(pier, rowLine, AcDb::kExtendBoth);
        EraseEntity(pier);
        b.push_back(p ? f.pb.Stake(*p) : r.GirderStartStake);
    }
    // The margin cl is put back here because RowSpanStations takes it off again, which brings the
    // outermost bars onto the limit lines.
    b.push_back(f.pb.Stake(end) + f.cl * 0.01);
    std::vector<double> stakes;
    const double st = f.t.TopTransSpacing;
    // RowSpanStations divides by the spacing, so a zero or negative one must stop here, with the
    // row line erased first.
    if (!(st > 0)) {
        EraseEntity(rowLine);
        return;
    }
    for (int j = 0; j < n; ++j) {
        // Decides which span draws the bar on a shared pier. End spans have no margin there and
        // draw it themselves, so the second-last span leaves its end pier to the last. With n = 5,
        // spans 1 and 2 add their end piers. With n = 2 both spans give the one pier, and the
        // distance test below drops the repeat.
        const bool pierAfter = j != 0 && j != n - 1 && j != n - 2;
        for (const double s : RowSpanStations(f.span(j).SpanPosition, b[static_cast<std::size_t>(j)] * 100,
                                              b[static_cast<std::size_t>(j) + 1] * 100, f.cl, st, pierAfter))
            if (stakes.empty() || s * 0.01 - stakes.back() > 0.0001) stakes.push_back(s * 0.01);  // a shared pier once
    }
    const int M = static_cast<int>(stakes.size());
    std::vector<AcGePoint3d> points(stakes.size());
    std::vector<double> azimuths(stakes.size());
    if (M > 0) {
        StakeToPoints(d.Database, M, stakes.data(), points.data());
        StakesToAzimuths(d.Database, M, stakes.data(), azimuths.data());
    }

    AcDbObjectId barEnds[2] = {f.pb.Offset(row.y - row.L / 2, f.startLine, f.endLine, "钢筋", -1),
                               f.pb.Offset(row.y + row.L / 2, f.startLine, f.endLine, "钢筋", -1)};
    const double hl = f.section.jointHaunchLength, ho = f.section.jointHaunchOffset;
    const bool haunch = row.joint && hl != 0 && ho != 0;
    // First index: the haunch before or after the joint's middle; second: that bar's near or far
    // end. With ho = 60 and hl = 80 the guides lie at -100, -20, 20 and 100 from row.y.
    AcDbObjectId haunchEnds[2][2];
    if (haunch)
        for (int p = 0; p < 2; ++p)
            for (int s = 0; s < 2; ++s)
                haunchEnds[p][s] = f.pb.Offset(row.y + (p ? ho : -ho) + (s ? 1 : -1) * hl / 2, f.startLine, f.endLine,
                                               "钢筋", -1);
    const double w8 = BarOuterDiameter(f.t.TopTransHaunchKind, f.t.TopTransHaunchDia);
    // The start half takes the first q stations and the end half the other M - q, so no station is
    // drawn twice: of 7 bars, 3 and 4.
    const int q = M / 2;
    for (const int side : {0, 1}) {
        const bool atStart = side == 0;
        const std::size_t js = atStart ? 0 : static_cast<std::size_t>(n - 1);
        const AcGePoint3d P = f.P[js][atStart ? kLpDiaphragmStart : kLpDiaphragmEnd];
        const double theta = f.az[js][atStart ? 2 : 3];
        const AcDbObjectId limit = atStart ? f.startLine : f.endLine;
        TransverseHalf h;
        for (int i = 0; i < (atStart ? q : M - q); ++i) {
            // Each half lists its stations from the girder's end inward, so the end half counts
            // down from M - 1.
            const std::size_t at = static_cast<std::size_t>(atStart ? i : M - 1 - i);
            h.stations.push_back(points[at]);
            h.azimuths.push_back(azimuths[at]);
        }
        h.near = row.y - row.L / 2, h.far = row.y + row.L / 2;
        h.endLine = limit;
        h.skew = atStart ? f.span(0).PierAngleStart : f.span(n - 1).PierAngleEnd;
        AcGePoint3d la, lb;
        h.direction = 0;
        if (CurveEnds(limit, &la, &lb)) AngleOfPoints(la, lb, &h.direction);
        h.pivotLine = rowLine;
        h.firstTurnsAtPivotStart = true;
        h.pivotAtItsEnd = !atStart;
        h.barEnds[0] = barEnds[0], h.barEnds[1] = barEnds[1];
        for (int p = 0; p < 2; ++p) {
            h.haunch[p] = haunch;
            h.haunchEnds[p][0] = haunchEnds[p][0], h.haunchEnds[p][1] = haunchEnds[p][1];
        }
        // Square and parallel bars are crossed at different offsets to keep their labels apart;
        // for L = 200, 20 to either side of the row. The Label calls below repeat these offsets,
        // so change both together.
        h.crossSquare = CrossingLine(f, P, theta, row.y + 0.1 * row.L);
        h.crossParallel = CrossingLine(f, P, theta, row.y - 0.1 * row.L);
        if (haunch) {
            // The square haunch bars are crossed on the side nearer the joint's middle, the
            // parallel ones on the outer side: with ho = 60 and hl = 80, at ±52 and ±68. squareAt
            // and parallelAt must match.
            h.crossSquareHaunch[0] = CrossingLine(f, P, theta, row.y - ho + 0.1 * hl);
            h.crossParallelHaunch[0] = CrossingLine(f, P, theta, row.y - ho - 0.1 * hl);
            h.crossSquareHaunch[1] = CrossingLine(f, P, theta, row.y + ho - 0.1 * hl);
            h.crossParallelHaunch[1] = CrossingLine(f, P, theta, row.y + ho + 0.1 * hl);
        }
        h.listSquareAtSquareEnd = true;
        h.parallelMark = row.parallel[side];
        for (int p = 0; p < 2; ++p) h.parallelHaunchMark[p] = row.parallelHaunch[p][side];
        h.dia = row.dia, h.kind = row.kind, h.width = row.width;
        h.haunchDia = f.t.TopTransHaunchDia, h.haunchKind = f.t.TopTransHaunchKind, h.haunchWidth = w8;
        const TransverseHalfResult res = DrawTransverseHalf(f, h);

        // The labels on the lines parallel to the girder's end, beside the cells' there.
        EndLabelLines& labels = f.ends[atStart ? 0 : f.ends.size() - 1];
        const int mode = atStart ? 0 : 1;
        // Both halves share the square mark, so its count is passed once for each half, with mode
        // 0 and then 1. Stations whose square bar was replaced are taken off first.
        UpdateRebarCount(row.square, (atStart ? q : M - q) - res.replaced, mode);
        labels.Label(f.pb, row.square, res.square, row.y + 0.1 * row.L);
        labels.Label(f.pb, h.parallelMark, res.parallel, row.y - 0.1 * row.L);
        if (row.joint) {
            const double squareAt[2] = {row.y - ho + 0.1 * hl, row.y + ho - 0.1 * hl};
            const double parallelAt[2] = {row.y - ho - 0.1 * hl, row.y + ho + 0.1 * hl};
            for (int p = 0; p < 2; ++p) {
                UpdateRebarCount(row.squareHaunch[p], res.squareHaunch[p], mode);
                labels.Label(f.pb, row.squareHaunch[p], res.squareHaunchPoints[p], squareAt[p]);
            }
            for (int p = 0; p < 2; ++p) labels.Label(f.pb, h.parallelHaunchMark[p], res.parallelHaunch[p], parallelAt[p]);
        }
        // These crossing lines belong to one half and are made anew for the other, while the row
        // line and the bar-end guides serve both halves and go after the loop.
        for (const AcDbObjectId id : {h.crossSquare, h.crossParallel, h.crossSquareHaunch[0], h.crossSquareHaunch[1],
                                      h.crossParallelHaunch[0], h.crossParallelHaunch[1]})
            EraseEntity(id);
    }
    for (const AcDbObjectId id : {rowLine, barEnds[0], barEnds[1], haunchEnds[0][0], haunchEnds[0][1],
                                  haunchEnds[1][0], haunchEnds[1][1]})
        EraseEntity(id);
}

}  // namespace

// Places the rows and numbers their marks, joints first and then the two cantilevers. The offsets
// come from the first span's width W and hold along the whole girder. B boxes have B - 1 joints,
// so a single box gives no joint row.
void DrawTopSlabLowerRowBars(LowerPlanFrame& f) {
    const BoxRebarTable& t = f.t;
    const int n = f.spans, B = f.B;
    if (f.multi)
        for (int r = 0; r + 1 < B; ++r) {
            const std::size_t k = static_cast<std::size_t>(r);
            Row row;
            // Counts from the slab's first edge, e - W / 2, to the middle of the part at index 4k
            // + 5; the widths advance by four for each box.
            row.y = f.pb.e - f.W / 2 + f.Inner0() + f.cellStart[k] + f.X(4 * k + 3) + f.X(4 * k + 4) + f.X(4 * k + 5) / 2;
            row.L = f.section.jointLowerSpan;
            row.width = BarOuterDiameter(t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia);
            row.dia = t.TopLowerMidTransMainDia, row.kind = t.TopLowerMidTransMainKind;
            row.joint = true;
            // The numbers run on without gaps: B - 1 square marks, then a start and end pair for
            // each joint. For n = 3 and B = 3 the square ones are 39 and 40, the parallel ones 41
            // to 44.
            row.square = FamilyMark('7', (4 * n + 1) * B + r);
            row.parallel[0] = FamilyMark('7', (4 * n + 2) * B + 2 * r - 1);
            row.parallel[1] = FamilyMark('7', (4 * n + 2) * B + 2 * r);
            row.squareHaunch[0] = FamilyMark('8', (8 * n + 2) * B + 2 * r);
            row.squareHaunch[1] = FamilyMark('8', (8 * n + 2) * B + 2 * r + 1);
            // The start's left and right haunch come before the end's two, hence the steps of 2
            // between start and end: for n = 3, B = 2 they are 54 and 55, then 56 and 57, after
            // the square 52 and 53.
            row.parallelHaunch[0][0] = FamilyMark('8', (8 * n + 4) * B + 4 * r - 2);
            row.parallelHaunch[0][1] = FamilyMark('8', (8 * n + 4) * B + 4 * r);
            row.parallelHaunch[1][0] = FamilyMark('8', (8 * n + 4) * B + 4 * r - 1);
            row.parallelHaunch[1][1] = FamilyMark('8', (8 * n + 4) * B + 4 * r + 1);
            DrawRow(f, row);
        }
    const double L = f.section.cantileverLowerSpan;
    const double dut = BarOuterDiameter(t.TopUpperTransMainKind, t.TopUpperTransMainDia);
    // The outermost upper longitudinal bar is a construction bar if the side has at least one,
    // otherwise a main bar; its diameter sets how far out the transverse bars reach.
    const double dul = t.TopUpperLongDistCountPerSide >= 1 ? BarOuterDiameter(t.TopUpperLongDistKind, t.TopUpperLongDistDia)
                                                          : BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia);
    // The distance from the centre to the bar's middle. The outer end passes the outermost
    // longitudinal bar's centre by half of both diameters: with W = 1200, cover 5, diameters 1.6
    // and 1.4 and L = 200, it lies at 596.5 and w = 496.5.
    const double w = f.W / 2 - t.TopCantOuterCover + (dut + dul) / 2 - L / 2;
    for (const bool left : {true, false}) {
        Row row;
        row.y = f.pb.e + (left ? -w : w);
        row.L = L;
        row.width = BarOuterDiameter(t.TopLowerCantTransDistKind, t.TopLowerCantTransDistDia);
        row.dia = t.TopLowerCantTransDistDia, row.kind = t.TopLowerCantTransDistKind;
        row.square = left ? "6a" : "6b";
        row.parallel[0] = left ? "6c" : "6e";
        row.parallel[1] = left ? "6d" : "6f";
        DrawRow(f, row);
    }
}
