// The top slab's lower layer in plan: the frame of every family (directions, points, cell zones,
// the girder's limit lines), the cantilevers' construction bars (3a, 3b), the joints' and cells'
// construction bars (4x) through the girder or span by span, the longitudinal haunch bars (9x)
// where the slab thickens; then the transverse bars of the cells and of the cantilevers and
// joints.
#include "boxrebar/top_slab_lower_plan.h"

#include <algorithm>
#include <cmath>

#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_marks.h"
#include "boxrebar/slab_plan.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "route/alignment.h"

// An entry past the list counts as width 0, so a short list narrows the layout rather than reading
// beyond its end.
double LowerPlanFrame::X(std::size_t k) const {
    const std::vector<double>& x = widths.topLower;
    return k < x.size() ? x[k] : 0.0;
}

// The direction comes from the azimuth at the pier station and the pier's skew, not from the
// azimuth at the point itself. All limits made for one end of a span are therefore parallel, also
// on a curved route.
AcDbObjectId LowerPlanFrame::SpanLimit(int j, LowerPlanPoint p, bool atStart, double width) const {
    const BoxSectionRecord& r = span(j);
    return pb.LimitLine(P[static_cast<std::size_t>(j)][p], az[static_cast<std::size_t>(j)][atStart ? 0 : 1],
                        atStart ? r.PierAngleStart : r.PierAngleEnd, width);
}

void LowerPlanFrame::Leader(const std::string& mark, const std::vector<AcGePoint3d>& points, bool positiveSide,
                            double w) const {
    // The leader ends three text heights outside the slab edge: with e = 0, w = 1200 and h = 30 it
    // lies at 690 or -690.
    pb.LeaderAlong(mark, points, positiveSide ? pb.e + w / 2 + 3 * pb.h : pb.e - w / 2 - 3 * pb.h, startLine,
                   endLine);
}

namespace {

// The frame of the girder's spans; false (said) when the section's widths are missing.
bool BuildFrame(LowerPlanFrame& f) {
    // Collects the stations of all spans into two flat lists, asks the route for them in one call
    // each, and deals the answers back to the spans by position. The order in which stations are
    // inserted is thus tied to the indices used for reading.
    CBoxGirderRebarDrawer& d = f.pb.d;
    const BoxRebarTable& t = f.t;
    const BoxSectionRecord& first = d.Spans.front();
    f.spans = static_cast<int>(d.Spans.size());
    // Box count and layout are taken from the first span and used for the whole girder.
    f.B = std::max(first.BoxNumber, 1);
    f.multi = first.TransectType == "多箱单室";
    f.W = first.Section[0].TopWidth;
    f.cl = t.TopLowerCover;
    // Entry 3 is the first cell's width, so fewer than four entries cannot describe even one cell.
    // The return comes before any line is drawn, so the caller has nothing to erase.
    if (f.widths.topLower.size() < 4) {
        acutPrintf("\n顶板下层的横向宽度不全,顶板下层平面钢筋未画出。");
        return false;
    }

    const double L4 = BarAnchorage(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const double L9 = BarAnchorage(t.TopLongHaunchKind, t.TopLongHaunchDia);
    std::vector<double> azStakes, pointStakes;
    for (const BoxSectionRecord& r : d.Spans) {
        const double G0 = r.GirderStartStake, G1 = r.GirderEndStake, cm = 0.01;
        const double DL = r.DiaphragmWidthL, DR = r.DiaphragmWidthR, TL = r.WebChangeSect1, TR = r.WebChangeSect2;
        const double aL = r.CavityTopWidth1, aR = r.CavityTopWidth2;
        const double THm = r.Section[0].TopDeckPly, THs = r.Section[1].TopDeckPly;
        // The lap is measured along the sloping bar, and this is its length along the girder. A
        // rise of 30 over 40 has a cosine of 0.8, so a lap of 50 reaches 40. With no haunch length
        // there is no slope to divide by and the lap counts in full.
        const double RhL = aL > 0 ? L9 * std::cos(std::atan((THs - THm) / aL)) : L9;
        const double RhR = aR > 0 ? L9 * std::cos(std::atan((THs - THm) / aR)) : L9;
        // Four azimuths for each span: the two piers at 0 and 1, the two diaphragm faces at 2 and
        // 3.
        azStakes.insert(azStakes.end(), {r.PierStakeStart, r.PierStakeEnd, G0 + DL * cm, G1 - DR * cm});
        // The order must match the LowerPlanPoint values, by which the points are read back. The
        // lower bar starts at the diaphragm face when the haunch is longer than the anchorage,
        // otherwise beyond it: with L4 = 60 and aL = 40 it reaches 20 into the diaphragm.
        pointStakes.insert(pointStakes.end(),
                           {G0, G1, G0 + DL * cm, G1 - DR * cm, G0 + (DL + TL) * cm, G1 - (DR + TR) * cm,
                            G0 + (DL + aL - std::max(L4, aL)) * cm, G1 - (DR + aR - std::max(L4, aR)) * cm,
                            G0 + (DL - RhL) * cm, G1 - (DR - RhR) * cm, G0 + (DL + aL + RhL) * cm,
                            G1 - (DR + aR + RhR) * cm});
    }
    const BoxSectionRecord& last = d.Spans.back();
    // These two, the girder's ends less the cover, must stay last: Q[0] and Q[1] are read from the
    // back of the list, and the spans' points from the front.
    pointStakes.insert(pointStakes.end(), {first.GirderStartStake + f.cl * 0.01, last.GirderEndStake - f.cl * 0.01});
    std::vector<double> azimuths(azStakes.size());
    std::vector<AcGePoint3d> points(pointStakes.size());
    StakesToAzimuths(d.Database, static_cast<int>(azStakes.size()), azStakes.data(), azimuths.data());
    StakeToPoints(d.Database, static_cast<int>(pointStakes.size()), pointStakes.data(), points.data());
    for (int j = 0; j < f.spans; ++j) {
        std::array<double, 4> a{};
        std::array<AcGePoint3d, kLpPointCount> p{};
        for (int k = 0; k < 4; ++k) a[static_cast<std::size_t>(k)] = azimuths[static_cast<std::size_t>(4 * j + k)];
        for (int k = 0; k < kLpPointCount; ++k)
            p[static_cast<std::size_t>(k)] = points[static_cast<std::size_t>(kLpPointCount * j + k)];
        f.az.push_back(a);
        f.P.push_back(p);
    }
    f.Q[0] = points[points.size() - 2];
    f.Q[1] = points[points.size() - 1];
    f.Q[2] = f.P.front()[kLpLowerBarStart];
    f.Q[3] = f.P.back()[kLpLowerBarEnd];

    // Running start of each cell, measured from the inner face of the first web.
    double acc = 0;
    for (int c = 0; c < f.B; ++c) {
        const std::size_t k = static_cast<std::size_t>(c);
        double w = 0, g = 0;
        if (first.TransectType == "单箱单室") {
            // A single cell has no neighbour, so its gap stays 0. A layout matching none of the
            // three branches leaves both width and gap at 0.
            w = f.X(3);
        } else if (first.TransectType == "单箱多室") {
            // Cells and the webs between them alternate in the list: with 300 and 40 the second
            // cell starts at 340. The last cell has no gap.
            w = f.X(3 + 2 * k), g = c + 1 < f.B ? f.X(4 + 2 * k) : 0;
        } else if (f.multi) {
            // Four entries for each box: the cell, a web, the joint and the next box's web. With
            // 300, 40, 60 and 40 the second cell starts at 440.
            w = f.X(3 + 4 * k), g = c + 1 < f.B ? f.X(4 + 4 * k) + f.X(5 + 4 * k) + f.X(6 + 4 * k) : 0;
        }
        f.cellStart.push_back(acc);
        f.cellW.push_back(w);
        f.gap.push_back(g);
        acc += w + g;
    }
    // The middle of the first span: half the length and centimetres to metres in one factor, so
    // 3000 adds 15.
    f.stakeL = first.GirderStartStake + first.BoxLength * 0.005;
    for (int j = 0; j < f.spans; ++j)
        for (const bool atStart : {true, false}) {
            const BoxSectionRecord& r = d.Spans[static_cast<std::size_t>(j)];
            // The two sets of each span are pushed start first, then end; the cell bars find
            // theirs at 2 * j + side, so this order must not change.
            const bool girderEnd = atStart ? j == 0 : j == f.spans - 1;
            EndLabelLines l;
            l.base = f.P[static_cast<std::size_t>(j)][atStart ? kLpGirderStart : kLpGirderEnd];
            l.az = f.az[static_cast<std::size_t>(j)][atStart ? 0 : 1];
            l.skew = atStart ? r.PierAngleStart : r.PierAngleEnd;
            l.width = r.Section[0].TopWidth;
            // Outside the girder at its ends, into the span at a pier.
            l.outward = atStart == girderEnd ? l.az + kPlanHalfTurn : l.az;
            l.first = (girderEnd ? 3 : 4) * f.pb.h;
            f.ends.push_back(l);
        }
    // Made last because they need Q and the azimuths. They bound the lengthwise offset lines of
    // the whole girder and belong to the caller, which erases them when all families are drawn.
    f.startLine = f.pb.LimitLine(f.Q[0], f.az.front()[0], first.PierAngleStart, f.W);
    f.endLine = f.pb.LimitLine(f.Q[1], f.az.back()[1], last.PierAngleEnd, last.Section[0].TopWidth);
    return true;
}

// Longitudinal bars at the offsets between two limit lines, registered under the mark; their
// leader points where the line at the stake, turned by the angle, crosses them.
std::vector<AcGePoint3d> LongitudinalBars(const LowerPlanFrame& f, const std::vector<double>& offsets,
                                          AcDbObjectId from, AcDbObjectId to, double width, const std::string& mark,
                                          int dia, const CString& kind, double stake, double angle, bool registered) {
    std::vector<AcGePoint3d> points;
    for (const double offset : offsets) {
        const AcDbObjectId bar = f.pb.Offset(offset, from, to, "钢筋", width);
        // A bar that could not be made is neither registered nor given a leader point.
        if (bar.isNull()) continue;
        if (registered) RegisterRebarPolyline(mark, dia, kind, -1, -1, 0, bar, true, false);
        // A bar the stake line does not meet is still drawn and registered; it only lacks its
        // leader arrow. The number of points returned is therefore no count of bars.
        if (auto p = f.d().IntersectStakeLineWithPolyline(bar, stake, f.pb.transform, angle)) points.push_back(*p);
    }
    return points;
}

void CantileverBars(const LowerPlanFrame& f) {
    const BoxRebarTable& t = f.t;
    const double sc = t.TopCantLongSpacing, co = t.TopCantOuterCover;
    // The spacing is a divisor below; the negated test also turns away a value that is not a
    // number.
    if (!(sc > 0)) return;
    // With a width of 250 from the edge, a cover of 5 and a spacing of 20, 245 / 20 gives 12
    // spaces and 13 bars, the last one 245 from the edge.
    const int count = static_cast<int>((f.X(0) + f.X(1) - co) / sc) + 1;
    const double width = BarOuterDiameter(t.TopLowerCantLongDistKind, t.TopLowerCantLongDistDia);
    for (const bool positive : {false, true}) {
        std::vector<double> offsets;
        // Counted from the slab edge inwards and mirrored about the axis: with e = 0, W = 1200,
        // cover 5 and spacing 20 the positive side gets 595, 575 and so on. The remainder falls at
        // the inner end.
        for (int k = 0; k < count; ++k) offsets.push_back(f.pb.e + (positive ? 1 : -1) * (f.W / 2 - co - k * sc));
        const std::string mark = positive ? "3b" : "3a";
        // Leaders are kept apart by their stations: the cantilevers sit one step before stakeL,
        // the joints two or more steps before it, the cells of the first span at stakeL and after.
        f.Leader(mark,
                 LongitudinalBars(f, offsets, f.startLine, f.endLine, width, mark, t.TopLowerCantLongDistDia,
                                  t.TopLowerCantLongDistKind, f.stakeL - LeaderStep(f.pb.h), 90, true),
                 positive, f.W);
    }
}

// The offsets of cell c's lower longitudinal bars: where the registering section drew them.
std::vector<double> CellOffsets(const LowerPlanFrame& f, int c) {
    std::vector<double> offsets;
    const std::vector<BoxPointList>& rows = f.section.lowerCellDots;
    if (static_cast<std::size_t>(c) >= rows.size()) return offsets;
    // The dots lie in the section drawing's coordinates; taking off its base and adding the axis
    // offset turns them into plan offsets. A cell without a row gives no offsets and so no bars.
    for (const AcGePoint3d& p : rows[static_cast<std::size_t>(c)])
        offsets.push_back(p.x - f.section.baseX + f.pb.e);
    return offsets;
}

void ConstructionBars(const LowerPlanFrame& f) {
    const BoxRebarTable& t = f.t;
    const double width = BarOuterDiameter(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const int dia = t.TopLowerMidLongDistDia;
    const CString& kind = t.TopLowerMidLongDistKind;
    const double sm = t.TopMidLongMainSpacing;
    // The joints between boxes: bars at the main spacing, centred in the joint.
    if (f.multi && sm > 0)
        for (int j = 0; j + 1 < f.B; ++j) {
            const double J = f.X(5 + 4 * static_cast<std::size_t>(j));
            // A joint of 70 at a spacing of 20 takes 3 spaces, so 4 bars, with the remaining 10
            // split into 5 on each side.
            const int nj = static_cast<int>(J / sm);
            const double from = f.pb.e - f.W / 2 + f.Inner0() + f.cellStart[static_cast<std::size_t>(j)] +
                                f.cellW[static_cast<std::size_t>(j)] + f.X(4 + 4 * static_cast<std::size_t>(j)) +
                                (J - nj * sm) / 2;
            std::vector<double> offsets;
            for (int k = 0; k <= nj; ++k) offsets.push_back(from + k * sm);
            const std::string mark = FamilyMark('4', j);
            f.Leader(mark,
                     LongitudinalBars(f, offsets, f.startLine, f.endLine, width, mark, dia, kind, f.stakeL - (j + 2) * LeaderStep(f.pb.h), 90,
                                      true),
                     j >= (f.B - 1) / 2.0, f.W);
        }
    // The cells: through the girder, or in every span one diaphragm face to the other, reaching one
    // lap past the thickening.
    const int first = f.multi ? f.B - 1 : 0;
    if (t.TopLowerMidLongDistFullLength) {
        // The through bars get limits of their own, as they stop at the anchorage ends Q[2] and
        // Q[3] and not at the cover from the girder's ends.
        const AcDbObjectId a = f.pb.LimitLine(f.Q[2], f.az.front()[0], f.span(0).PierAngleStart, f.W);
        const AcDbObjectId b =
            f.pb.LimitLine(f.Q[3], f.az.back()[1], f.span(f.spans - 1).PierAngleEnd, f.Wj(f.spans - 1));
        for (int c = 0; c < f.B; ++c) {
            const std::string mark = FamilyMark('4', first + c);
            f.Leader(mark, LongitudinalBars(f, CellOffsets(f, c), a, b, width, mark, dia, kind, f.stakeL + c * LeaderStep(f.pb.h), 90, true),
                     c >= f.B / 2.0, f.W);
        }
        EraseEntity(a);
        EraseEntity(b);
        return;
    }
    for (int j = 0; j < f.spans; ++j) {
        const AcDbObjectId a = f.SpanLimit(j, kLpLowerBarStart, true, f.Wj(j));
        const AcDbObjectId b = f.SpanLimit(j, kLpLowerBarEnd, false, f.Wj(j));
        // Each span's leaders stand at its own middle, one step further for each cell so that they
        // do not fall on one another.
        const double stake = f.span(j).GirderStartStake + f.span(j).BoxLength * 0.005;
        for (int c = 0; c < f.B; ++c) {
            const std::string mark = FamilyMark('4', first + c + f.B * j);
            // Leaders of the first cells go to the negative side and those of the rest to the
            // positive: with B = 3, cells 0 and 1 against cell 2.
            f.Leader(mark, LongitudinalBars(f, CellOffsets(f, c), a, b, width, mark, dia, kind, stake + c * LeaderStep(f.pb.h), 90, true),
                     c >= f.B / 2.0, f.Wj(j));
        }
        EraseEntity(a);
        EraseEntity(b);
    }
}

// The longitudinal haunch bars at both ends of every span whose slab thickens towards its
// supports; counted into the marks the elevation registered.
void HaunchBars(const LowerPlanFrame& f) {
    const BoxRebarTable& t = f.t;
    const double width = BarOuterDiameter(t.TopLongHaunchKind, t.TopLongHaunchDia);
    const double L9 = BarAnchorage(t.TopLongHaunchKind, t.TopLongHaunchDia);
    for (int j = 0; j < f.spans; ++j) {
        const BoxSectionRecord& r = f.span(j);
        const double THm = r.Section[0].TopDeckPly, THs = r.Section[1].TopDeckPly;
        // A slab of even thickness has no slope for these bars. The elevation leaves them out in
        // the same case, so there would be no registered mark to count into.
        if (THm == THs) continue;
        for (const int s : {0, 1}) {
            const bool atStart = s == 0;
            const double a = atStart ? r.CavityTopWidth1 : r.CavityTopWidth2;
            // Must be worked out as in BuildFrame, where the limit points use the same reach; here
            // it only places the leader.
            const double Rh = a > 0 ? L9 * std::cos(std::atan((THs - THm) / a)) : L9;
            // From and to run in the direction of rising station at both ends, hence outer to
            // inner at the start and inner to outer at the end.
            const AcDbObjectId from = f.SpanLimit(j, atStart ? kLpHaunchStartOuter : kLpHaunchEndInner, atStart, f.Wj(j));
            const AcDbObjectId to = f.SpanLimit(j, atStart ? kLpHaunchStartInner : kLpHaunchEndOuter, atStart, f.Wj(j));
            const std::string mark = FamilyMark('9', 2 * j + s);
            // The leader line crosses the bars a tenth of their reach beyond the diaphragm face:
            // with a diaphragm of 150 and a reach of 40 it stands at 146, while the bars begin at
            // 110.
            const double stake = atStart ? r.GirderStartStake + (r.DiaphragmWidthL - Rh * 0.1) * 0.01
                                         : r.GirderEndStake - (r.DiaphragmWidthR - Rh * 0.1) * 0.01;
            // So close to the bars' skewed ends a line square to the route could miss some of
            // them, so the leader line is turned by the pier's angle instead of the 90 used for
            // the other families.
            const double skew = atStart ? r.PierAngleStart : r.PierAngleEnd;
            for (int c = 0; c < f.B; ++c) {
                const std::vector<double> offsets = CellOffsets(f, c);
                const std::vector<AcGePoint3d> points =
                    LongitudinalBars(f, offsets, from, to, width, mark, 0, "", stake, skew, false);
                // Counted from the offsets, not from the leader points, which may be fewer. All
                // cells of one span end share the mark, so the first passes 0 and the rest 1.
                UpdateRebarCount(mark, static_cast<long>(offsets.size()), c == 0 ? 0 : 1);
                f.Leader(mark, points, c >= f.B / 2.0, f.Wj(j));
            }
            EraseEntity(from);
            EraseEntity(to);
        }
    }
}

}  // namespace

// The frame comes first because every family reads its points and limit lines. The haunch bars are
// only counted here, so the elevation must have registered their marks before. The label lines and
// the two girder limits are erased last, after the families that use them. The frame refers to the
// caller's widths, section and marks and must not outlive this call.
void CBoxGirderRebarDrawer::DrawTopSlabLowerPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform,
                                                      const SlabWidthLists& widths, const TopSlabSectionBars& section,
                                                      DrawnMarks& marks, const char* group) {
    acutPrintf("\n 正在绘制箱梁顶板下层钢筋，请您耐心等候...");
    SetCurrentLayer("钢筋");
    if (Spans.empty() || !designLine) return;
    LowerPlanFrame f{
        PlanBars{*this, marks, designLine->objectId(), planTransform, group, AxisOffset, AnnotationTextHeight(Style)},
        RebarTable, widths, section};
    if (!BuildFrame(f)) return;
    CantileverBars(f);
    ConstructionBars(f);
    HaunchBars(f);
    DrawTopSlabLowerCellBars(f);
    DrawTopSlabLowerRowBars(f);
    for (EndLabelLines& l : f.ends) l.Erase();
    EraseEntity(f.startLine);
    EraseEntity(f.endLine);
    acutPrintf("\n 箱梁顶板下层钢筋绘制完毕!");
}
