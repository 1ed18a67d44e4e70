// The bottom slab's upper layer in plan: its frame (the stations of every span, their points and
// directions, the zones across the slab, the girder's end lines); the longitudinal construction bars
// through the girder (centred in each box's zone) or span by span (where the registering section
// laid them), anchored back past the thickenings; the longitudinal haunch bars over the
// thickenings at both ends of every span where the slab thickens; then the transverse bars.
#include "boxrebar/bottom_slab_upper_plan.h"

#include <algorithm>
#include <cmath>

#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_marks.h"
#include "boxrebar/slab_plan.h"
#include "draw/annotation_text.h"
#include "draw/layers.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "route/alignment.h"

namespace {

// The projected anchorage of a haunch bar along its thickening of length c and rise `rise`.
double ProjectedAnchorage(double LH, double rise, double c) {
    // With either value zero the anchorage stays whole, which also avoids dividing by a zero
    // length.
    if (rise == 0 || c == 0) return LH;
    // The slope angle comes from rise over length, and its cosine shortens the anchorage to its
    // length in plan. For LH = 500, rise 300 and c 400 the cosine is 0.8 and the result 400; a
    // negative rise gives the same.
    return LH * std::cos(std::atan(rise / c));
}

// The frame; false (said) when the section's widths are missing or the kind has no zones.
bool BuildUpperFrame(UpperPlanFrame& f) {
    const CBoxGirderRebarDrawer& d = f.d();
    const BoxRebarTable& t = f.t;
    const BoxSectionRecord& first = d.Spans.front();
    f.spans = static_cast<int>(d.Spans.size());
    f.nB = std::max(first.BoxNumber, 1);
    f.type = first.TransectType;
    f.multiBox = f.type == "多箱单室";
    f.BW0 = first.Section[0].BottomWidth;
    f.BS0 = first.Section[0].BottomSpace;
    f.u = f.widths.bottomUpper;
    const bool known = f.type == "单箱单室" || f.type == "单箱多室" || f.multiBox;
    // Both spacings have to be positive before anything is laid out, since the bar count divides
    // by the longitudinal one; written as !(x > 0), the test turns away NaN too. It comes before
    // the first limit line is made, so a false return leaves no entity to erase.
    if (f.u.size() < 3 || !known || !(t.BottomLongMainSpacing > 0) || !(t.BottomTransSpacing > 0)) {
        acutPrintf("\n底板上层的横向宽度或钢筋间距不全,底板上层平面钢筋未画出。");
        return false;
    }
    for (const double w : f.u) f.W += w;
    // A zone is the width that takes one box's or cell's bars, and `after` is the distance from
    // its end to the next zone, 0 behind the last one. ConstructionBars adds the two up to find
    // where each zone starts, so both lists need the same length.
    for (int i = 0; i < (f.type == "单箱单室" ? 1 : f.nB); ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const bool last = i + 1 == f.nB;
        if (f.multiBox) {
            // The width list advances four entries per box: box 0 has its zone in U(1) and the gap
            // U(2) + U(3) + U(4), then box 1 has its zone in U(5).
            f.zone.push_back(f.U(1 + 4 * k));
            f.after.push_back(last ? 0 : f.U(2 + 4 * k) + f.U(3 + 4 * k) + f.U(4 + 4 * k));
        } else if (f.type == "单箱多室") {
            // Here zones and the widths between them alternate: U(1) is a zone, U(2) the width
            // after it, U(3) the next zone.
            f.zone.push_back(f.U(2 * k + 1));
            f.after.push_back(last ? 0 : f.U(2 * k + 2));
        } else {
            f.zone.push_back(f.U(1));
            f.after.push_back(0);
        }
    }

    const double LA = BarAnchorage(t.BottomUpperLongDistKind, t.BottomUpperLongDistDia);
    const double LH = BarAnchorage(t.BottomLongHaunchKind, t.BottomLongHaunchDia);
    std::vector<double> pierStakes;
    for (int k = 0; k < f.spans; ++k) {
        const BoxSectionRecord& r = f.span(k);
        const double rise = r.Section[1].BottomDeckPly - r.Section[0].BottomDeckPly;
        const double c0 = r.CavityBotWidth1, c1 = r.CavityBotWidth2;
        // The construction bar reaches back from the thickening's inner end by the larger of its
        // anchorage and the thickening. With DL = 100 and c0 = 300, an anchorage of 200 starts the
        // bar at 100, the diaphragm's face; one of 350 starts it at 50, inside the diaphragm.
        const double b0 = std::max(LA, c0), b1 = std::max(LA, c1);
        const double t0 = ProjectedAnchorage(LH, rise, c0), t1 = ProjectedAnchorage(LH, rise, c1);
        const double G0 = r.GirderStartStake, G1 = r.GirderEndStake, DL = r.DiaphragmWidthL, DR = r.DiaphragmWidthR;
        // Lengths are scaled by 0.01 to stake units. Every span adds exactly eight stakes in this
        // order: construction bar ends, outer haunch bar ends, inner haunch bar ends, web changes.
        // The f.At lookups and n8 below rely on it, so a stake added or moved here has to be
        // matched there.
        f.T.insert(f.T.end(), {G0 + (DL + c0 - b0) * 0.01, G1 - (c1 + DR - b1) * 0.01, G0 + (DL - t0) * 0.01,
                               G1 - (DR - t1) * 0.01, G0 + (c0 + DL + t0) * 0.01, G1 - (c1 + DR + t1) * 0.01,
                               G0 + (r.WebChangeSect1 + DL) * 0.01, G1 - (r.WebChangeSect2 + DR) * 0.01});
        // Two stakes per span, so span k finds its azimuths at az[2k] and az[2k + 1].
        pierStakes.push_back(r.PierStakeStart);
        pierStakes.push_back(r.PierStakeEnd);
    }
    // The girder's two ends follow the spans' stakes, at indices 8 * spans and 8 * spans + 1.
    f.T.push_back(first.GirderStartStake);
    f.T.push_back(d.Spans.back().GirderEndStake);
    f.P.assign(f.T.size(), AcGePoint3d());
    StakeToPoints(d.Database, static_cast<int>(f.T.size()), f.T.data(), f.P.data());
    f.az.assign(pierStakes.size(), 0.0);
    StakesToAzimuths(d.Database, static_cast<int>(pierStakes.size()), pierStakes.data(), f.az.data());
    const BoxSectionRecord& last = d.Spans.back();
    const std::size_t n8 = static_cast<std::size_t>(8 * f.spans);
    // These two lines are temporary entities. They bound the full-length bars and are passed to
    // every leader, so they have to last until the caller has drawn all the bars.
    f.EL0 = f.pb.LimitLine(f.P[n8], f.az.front(), first.PierAngleStart, first.Section[0].TopWidth);
    f.EL1 = f.pb.LimitLine(f.P[n8 + 1], f.az.back(), last.PierAngleEnd, last.Section[0].TopWidth);
    return true;
}

// The construction bars (2x): through the girder, centred in each box's zone at the spacing; or in
// every span where the registering section laid the box's upper bars.
void ConstructionBars(const UpperPlanFrame& f) {
    const BoxRebarTable& t = f.t;
    const CBoxGirderRebarDrawer& d = f.d();
    const PlanBars& pb = f.pb;
    const double e = pb.e, h = pb.h, s = t.BottomLongMainSpacing, step = LeaderStep(h);
    const double D2 = BarOuterDiameter(t.BottomUpperLongDistKind, t.BottomUpperLongDistDia);
    const BoxSectionRecord& first = d.Spans.front();
    const double T = f.multiBox ? (f.nB - 1) * f.BS0 + f.nB * f.BW0 : f.BW0;
    // Draws one bar between two limit lines, registers it under the mark and collects the point
    // where the leader's stake line crosses it. A bar that could not be made is neither registered
    // nor pointed at.
    auto bar = [&](double offset, AcDbObjectId from, AcDbObjectId to, const std::string& mark, double stake,
                   std::vector<AcGePoint3d>& points) {
        const AcDbObjectId id = pb.Offset(offset, from, to, "钢筋", D2);
        if (id.isNull()) return;
        RegisterRebarPolyline(mark, t.BottomUpperLongDistDia, t.BottomUpperLongDistKind, -1, -1, 0, id, true, false);
        if (auto p = d.IntersectStakeLineWithPolyline(id, stake, pb.transform, 90.0)) points.push_back(*p);
    };
    if (t.BottomUpperLongDistFullLength) {
        const double Smid = first.GirderStartStake + first.BoxLength * 0.01 * 0.5;
        double acc = 0;
        for (std::size_t i = 0; i < f.zone.size(); ++i) {
            const std::string mark = FamilyMark('2', f.nB - 1 - static_cast<int>(i));
            const double z = f.zone[i];
            // The 1e-9 keeps a zone that is an exact multiple of the spacing from losing a bar to
            // rounding. At spacing 100 a zone of 470 gets 5 bars with margins of 35, and one of
            // 400 gets 5 bars with none.
            const int count = static_cast<int>(z / s + 1e-9) + 1;
            const double margin = (z - (count - 1) * s) / 2;
            std::vector<AcGePoint3d> points;
            // Offsets start from half the total width and pass the edge width U(0), the zones
            // already done (acc) and the margin. With W = 1000, U(0) = 50 and a margin of 35, the
            // first zone's bars lie at e - 415, e - 315 and so on. Each zone's leader stake moves
            // on by one step, so that the leaders do not coincide.
            for (int j = 0; j < count; ++j)
                bar(e - (f.W / 2 - f.U(0) - margin - acc - j * s), f.EL0, f.EL1, mark, Smid + static_cast<double>(i) * step,
                    points);
            const bool positive = static_cast<double>(i) < (f.nB - 1) * 0.5;
            pb.LeaderAlong(mark, points, positive ? e + f.BW0 / 2 + 3 * h : e - f.BW0 / 2 - 3 * h, f.EL0, f.EL1);
            acc += z + f.after[i];
        }
        return;
    }
    for (int k = 0; k < f.spans; ++k) {
        const BoxSectionRecord& r = f.span(k);
        // The limits take the azimuth at the pier and the pier's angle, not the direction at the
        // bar's own end, so the bars stop along lines that follow the support.
        const AcDbObjectId L0 = pb.LimitLine(f.P[f.At(k, kUpConstructionStart)], f.az[2 * static_cast<std::size_t>(k)],
                                             r.PierAngleStart, r.Section[0].TopWidth);
        const AcDbObjectId L1 = pb.LimitLine(f.P[f.At(k, kUpConstructionEnd)], f.az[2 * static_cast<std::size_t>(k) + 1],
                                             r.PierAngleEnd, r.Section[0].TopWidth);
        const double Smid = r.GirderStartStake + r.BoxLength * 0.01 * 0.5;
        // A span may name more boxes than the registering section laid rows for; the smaller
        // number keeps the index into upperRows valid.
        const int boxes = std::min(std::max(r.BoxNumber, 1), static_cast<int>(f.section.upperRows.size()));
        for (int i = 0; i < boxes; ++i) {
            // Numbers run backwards within a span and carry on from span to span: with two boxes
            // the first span uses 1 and 0, the second 3 and 2.
            const std::string mark = FamilyMark('2', f.nB * (k + 1) - 1 - i);
            std::vector<AcGePoint3d> points;
            for (const AcGePoint3d& q : f.section.upperRows[static_cast<std::size_t>(i)])
                bar(e - (q.x - f.section.baseX), L0, L1, mark, Smid + i * step, points);
            const bool positive = i < (f.nB - 1) * 0.5;
            pb.LeaderAlong(mark, points, positive ? e + T / 2 + 3 * h : e - T / 2 - 3 * h, f.EL0, f.EL1);
        }
        // The span's limit lines only served to bound its bars and must not stay in the drawing.
        EraseEntity(L0);
        EraseEntity(L1);
    }
}

// The longitudinal haunch bars (6x) over the thickenings at both ends of every span whose slab
// thickens, one at every upper bar of the box; only counted, the elevation registered their shape.
void HaunchBars(const UpperPlanFrame& f) {
    const BoxRebarTable& t = f.t;
    const CBoxGirderRebarDrawer& d = f.d();
    const PlanBars& pb = f.pb;
    const double e = pb.e, h = pb.h;
    const double D6 = BarOuterDiameter(t.BottomLongHaunchKind, t.BottomLongHaunchDia);
    const double LH = BarAnchorage(t.BottomLongHaunchKind, t.BottomLongHaunchDia);
    for (int k = 0; k < f.spans; ++k) {
        const BoxSectionRecord& r = f.span(k);
        const double BHm = r.Section[0].BottomDeckPly, BHs = r.Section[1].BottomDeckPly;
        // Without a change of thickness there is no haunch, so the span gets neither bars nor a
        // count.
        if (BHm == BHs) continue;
        const int boxes = std::max(r.BoxNumber, 1);
        const double BW = r.Section[0].BottomWidth;
        const double T = f.multiBox ? (f.nB - 1) * f.BS0 + f.nB * f.BW0 : BW;
        for (int side = 0; side < 2; ++side) {
            const bool atStart = side == 0;
            // This has to be the same projection BuildUpperFrame used for the haunch stakes,
            // because sigma below is meant to fall between them.
            const double p = ProjectedAnchorage(LH, BHs - BHm, atStart ? r.CavityBotWidth1 : r.CavityBotWidth2);
            const double az = f.az[2 * static_cast<std::size_t>(k) + static_cast<std::size_t>(side)];
            const double alpha = atStart ? r.PierAngleStart : r.PierAngleEnd;
            const AcDbObjectId b1 = pb.LimitLine(f.P[f.At(k, atStart ? kUpHaunchStartOuter : kUpHaunchEndInner)], az,
                                                 alpha, BW);
            const AcDbObjectId b2 = pb.LimitLine(f.P[f.At(k, atStart ? kUpHaunchStartInner : kUpHaunchEndOuter)], az,
                                                 alpha, BW);
            // The leader crosses the bars a tenth of the projected anchorage outside the
            // thickening's outer end, a stake that lies within the bars' length.
            const double sigma = atStart ? r.GirderStartStake + (r.DiaphragmWidthL - p * 0.1) * 0.01
                                         : r.GirderEndStake - (r.DiaphragmWidthR - p * 0.1) * 0.01;
            for (int i = 0; i < boxes; ++i) {
                // Even numbers belong to the span's start and odd ones to its end: with two boxes,
                // box 0 of the second span has 4 and 5.
                const std::string mark = FamilyMark('6', 2 * (boxes * k + i) + side);
                std::vector<AcGePoint3d> points;
                long count = 0;
                if (static_cast<std::size_t>(i) < f.section.upperRows.size())
                    for (const AcGePoint3d& q : f.section.upperRows[static_cast<std::size_t>(i)]) {
                        // Each bar takes its distance from the section's centre line, x less
                        // baseX, as its plan offset from the axis.
                        const AcDbObjectId id = pb.Offset(e + (q.x - f.section.baseX), b1, b2, "钢筋", D6);
                        if (id.isNull()) continue;
                        ++count;
                        if (auto at = d.IntersectStakeLineWithPolyline(id, sigma, pb.transform, alpha)) points.push_back(*at);
                    }
                // The count covers only bars really drawn, and is set to 0 when the box has no
                // row.
                UpdateRebarCount(mark, count, 0);
                // At a pier the two spans' labels would stand a metre apart: the later span's go to the
                // girder's other side.
                const bool negative = (i < boxes * 0.5) != (atStart && k > 0);
                // With two boxes, box 0 is labelled on the negative side at both ends of the first
                // span, but on the positive side at the start of a later one; box 1 does the
                // opposite.
                pb.LeaderAlong(mark, points, negative ? e - T / 2 - 3 * h : e + T / 2 + 3 * h, f.EL0, f.EL1);
            }
            EraseEntity(b1);
            EraseEntity(b2);
        }
    }
}

}  // namespace

void CBoxGirderRebarDrawer::DrawBottomSlabUpperPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform,
                                                         const SlabWidthLists& widths,
                                                         const BottomSlabSectionBars& section,
                                                         const TransverseBarStakes& stakes, DrawnMarks& marks,
                                                         const char* group) {
    acutPrintf("\n 正在绘制箱梁底板上层钢筋，请您耐心等候...");
    SetCurrentLayer("钢筋");
    if (Spans.empty() || !designLine) return;
    UpperPlanFrame f(
        PlanBars{*this, marks, designLine->objectId(), planTransform, group, AxisOffset, AnnotationTextHeight(Style)},
        RebarTable, widths, section, stakes);
    // The frame comes first because all three bar steps read its points, azimuths and end lines.
    if (!BuildUpperFrame(f)) return;
    ConstructionBars(f);
    HaunchBars(f);
    DrawBottomSlabUpperTransverseBars(f);
    // Erased only now, after the last step that is given the frame.
    EraseEntity(f.EL0);
    EraseEntity(f.EL1);
    acutPrintf("\n 箱梁底板上层钢筋绘制完毕!");
}
