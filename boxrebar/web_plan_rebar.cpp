// The webs' bars in the two plans along the route: under the top slab the skeletons' top chords
// ("A%d"), over the bottom slab their bottom chords ("B%d"), each an offset copy of the design line
// between the girder's end lines spread evenly between the web's faces inset by the web's cover;
// the stirrups of every web at their stakes, zone by zone, square to the route, turned parallel to
// a skewed girder end where they would cross it, with a wider one where the web thickens towards a
// support; and the bars along the flared faces ("5%s"). The upper plan registers the skewed, groove
// and widened stirrups and sets every stirrup family's count; the lower plan only draws and labels.
//
// Stirrup families of web i (N webs): "2" with the letter i (regular), i + N (skewed at the start),
// i + 2N (skewed at the end), i + 3N and i + 4N (under the groove at the start and the end); the
// widened ones "3" with 2 (n i + s) and 2 (n i + s) + 1 for the halves of span s.
#include <algorithm>
#include <array>
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/plan_bars.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_plan.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "platform/ed/print.h"
#include "route/alignment.h"

namespace {

// Slack for comparing the middle zone's gap with two and three spacings: 0.1 mm, far above the
// scatter of stakes read back off a curve and far below a spacing.
constexpr double kStakeTolerance = 1e-4;  // m

// The advance must differ for every family under one digit, since the mark is the key under which
// stirrups are registered and counted; two families with one advance would merge.
std::string Family(const char* digit, int advance) { return IncrementMarkSuffix(std::string(digit) + "a", advance); }

// The x of the crossing of the face a-b, moved by the cover into the web (turn -pi/2 for a left
// face, +pi/2 for a right one), with the base line; and of the face itself.
double InsetAlongBase(AcGePoint3d a, AcGePoint3d b, double turn, double cover, AcGePoint3d p, AcGePoint3d q,
                      double* faceX) {
    // The turn is relative to the direction a to b, so faces must be given bottom to top: an
    // upright left face runs at +90 degrees, and turning it by -90 moves it by the cover towards
    // +x. On a leaning face the distance along the base line comes out larger than the cover.
    double angle = 0;
    AngleOfPoints(a, b, &angle);
    const AcGePoint3d a2 = Polar(a, angle + turn, cover), b2 = Polar(b, angle + turn, cover);
    AcGePoint3d x1, x2;
    if (!IntersectLines(a, b, p, q, &x1) || !IntersectLines(a2, b2, p, q, &x2)) {
        *faceX = 0;
        return 0;
    }
    *faceX = x1.x;
    return x2.x;
}

// The crossings of two entities, the first extended by the mode, in the kernel's order.
std::vector<AcGePoint3d> Crossings(AcDbObjectId a, AcDbObjectId b, AcDb::Intersect mode) {
    std::vector<AcGePoint3d> out;
    // An entity that can't be opened gives no crossings, which callers can't tell from entities
    // that do not meet. Heights are dropped so that the points compare in the plan.
    OpenedObject<AcDbEntity> A(a, AcDb::kForRead), B(b, AcDb::kForRead);
    if (!A || !B) return out;
    AcGePoint3dArray points;
    A->intersectWith(B.get(), mode, points);
    for (int i = 0; i < points.length(); ++i) out.push_back(AcGePoint3d(points[i].x, points[i].y, 0));
    return out;
}

}  // namespace

// Moves a and b outward to the nearest of the points beyond them, all taken as lying on one line.
// A side without a point beyond it keeps its end. With a at x = 0, b at 10 and points at -2, 13
// and 20, a goes to -2 and b to 13; without the -2, a stays.
void CBoxGirderRebarDrawer::ExtendToNeighbourPoints(BoxPointList points, AcGePoint3d& a, AcGePoint3d& b) {
    BoxPointList list = {a, b};
    // The order runs from a towards b, by x unless the two share it, so that a always stands
    // before b in the list whichever way the line was drawn.
    const bool byX = a.x != b.x;
    const bool descending = byX ? a.x > b.x : a.y > b.y;
    auto key = [&](const AcGePoint3d& p) { return byX ? p.x : p.y; };
    auto before = [&](const AcGePoint3d& p, const AcGePoint3d& q) { return descending ? key(p) > key(q) : key(p) < key(q); };
    for (const AcGePoint3d& p : points) {
        // The caller passes a and b among the points; a second copy in the list would make an end
        // its own neighbour and shift the indices used below.
        if (p.isEqualTo(a) || p.isEqualTo(b)) continue;
        auto at = std::find_if(list.begin(), list.end(), [&](const AcGePoint3d& q) { return before(p, q); });
        list.insert(at, p);
    }
    const std::size_t n = list.size();
    if (n < 3) return;
    // With a at the front nothing lies before it, so only b can move: in a, b, p the third entry
    // is the nearest point beyond b. The back of the list is handled as the mirror image.
    if (list.front().isEqualTo(a)) {
        b = list[2];
    } else if (list.front().isEqualTo(b)) {
        a = list[2];
    } else if (list.back().isEqualTo(a)) {
        b = list[n - 3];
    } else if (list.back().isEqualTo(b)) {
        a = list[n - 3];
    } else {
        // Neither end is at the edge of the list here, so i - 1 and i + 2 exist once the pair is
        // found. If other points separate a and b, no adjacent pair is found and both stay where
        // they are.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const bool ab = list[i].isEqualTo(a) && list[i + 1].isEqualTo(b);
            const bool ba = list[i].isEqualTo(b) && list[i + 1].isEqualTo(a);
            if (!ab && !ba) continue;
            AcGePoint3d& outerLow = ab ? a : b;
            AcGePoint3d& outerHigh = ab ? b : a;
            outerLow = list[i - 1];
            outerHigh = list[i + 2];
            break;
        }
    }
}

// Works web by web from left to right: chords first, then the stirrup stakes, then two passes over
// the stirrups from the girder's ends inward, then leaders and counts. Stakes are in metres while
// widths, covers and spacings are in centimetres, hence the divisions by 100. Helper lines are
// real entities that must be erased before the end. Only the lower plan passes chords, to be given
// the offsets drawn.
void CBoxGirderRebarDrawer::DrawWebPlanRebar(bool upper, AcDbPolyline* designLine, AcGeMatrix3d planTransform,
                                             const PlanFaceLists& faces, const SlabWidthLists& slabWidths,
                                             const SectionFaces& section, DrawnMarks& marks, WebChordOffsets* chords,
                                             const char* group) {
    SetCurrentLayer("钢筋");
    if (Spans.empty() || !designLine || section.outline.size() < 12 || section.boxes.empty() ||
        !WebLayoutUsable(RebarTable))
        return;
    const BoxRebarTable& t = RebarTable;
    const std::size_t n = Spans.size();
    const BoxSectionRecord &first = Spans.front(), &last = Spans.back();
    const PlanBars pb{*this, marks, designLine->objectId(), planTransform, group, AxisOffset,
                      AnnotationTextHeight(Style)};
    const double h = pb.h, A = AxisOffset, cb = t.BottomLowerCover, cover = t.WebSideCover;
    const bool multiCell = first.TransectType == "单箱多室";
    // Cells of one box share their inner webs, separate boxes do not: three cells have 4 webs,
    // three boxes have 6.
    const int N = multiCell ? first.BoxNumber + 1 : 2 * first.BoxNumber;
    const std::vector<double>& widths = upper ? slabWidths.topUpper : slabWidths.bottomLower;
    // The upper list has two widths ahead of the first web, the lower one starts with it; from
    // there web and gap widths alternate. Two webs therefore need 5 upper or 3 lower entries. At
    // least two skeletons are required because the chord step divides by their number less one.
    const std::size_t u0 = upper ? 2 : 0;
    if (N < 1 || widths.size() < u0 + 2 * static_cast<std::size_t>(N) - 1 || t.WebSkeletonCount < 2) {
        acutPrintf("\n腹板的横向宽度不全,腹板平面钢筋未画出。");
        return;
    }
    const double Dc = upper ? BarOuterDiameter(t.TopUpperLongMainKind, static_cast<double>(t.TopUpperLongMainDia))
                            : BarOuterDiameter(t.BottomLowerLongMainKind, static_cast<double>(t.BottomLowerLongMainDia));
    const double Ds = BarOuterDiameter(t.WebStirrupKind, static_cast<double>(t.WebStirrupDia));
    const double Df = BarOuterDiameter(t.WebSideDistKind, static_cast<double>(t.WebSideDistDia));

    // The route at the supports and the girder's ends; the end lines.
    std::vector<double> supportStakes, girderStakes;
    // Span s owns entries 2s and 2s + 1 of both lists, its start and its end. The two stakes
    // appended below are the girder's ends moved in by the cover, so for three spans the points 0
    // to 5 belong to the spans and 6 and 7 to the end lines.
    for (const BoxSectionRecord& r : Spans) {
        supportStakes.insert(supportStakes.end(), {r.PierStakeStart, r.PierStakeEnd});
        girderStakes.insert(girderStakes.end(), {r.GirderStartStake, r.GirderEndStake});
    }
    girderStakes.insert(girderStakes.end(), {first.GirderStartStake + cb / 100, last.GirderEndStake - cb / 100});
    std::vector<double> az(2 * n);
    std::vector<AcGePoint3d> Pt(2 * n + 2);
    StakesToAzimuths(Database, static_cast<int>(2 * n), supportStakes.data(), az.data());
    StakeToPoints(Database, static_cast<int>(2 * n + 2), girderStakes.data(), Pt.data());
    double bottomWidth = 0;
    for (double w : slabWidths.bottomLower) bottomWidth += w;
    const double Bs = upper ? first.Section[0].TopWidth : bottomWidth, Be = upper ? last.Section[0].TopWidth : bottomWidth;
    const AcDbObjectId startLine = pb.LimitLine(Pt[2 * n], az[0], first.PierAngleStart, Bs);
    const AcDbObjectId endLine = pb.LimitLine(Pt[2 * n + 1], az[2 * n - 1], last.PierAngleEnd, Be);
    // Every offset copy in this plan is made between these two lines, so they must live until the
    // last web and are erased at the very end.
    std::vector<AcDbObjectId> construction = {startLine, endLine};

    // The webs' horizontal covers, across the deck or the bottom as the plan lies.
    const BoxPointList& SO = section.outline;
    // The inner webs of a multi-cell box keep the plain cover, since only the first and last
    // entries are replaced there; the outer webs need the cover measured along the slab instead of
    // square to their face.
    std::vector<double> W(static_cast<std::size_t>(N), cover);
    double faceX = 0;
    if (multiCell) {
        const SectionBoxFaces& box = section.boxes.front();
        if (upper) {
            W.front() = std::fabs(InsetAlongBase(box.leftBottom, box.leftTop, -kPlanQuarterTurn, cover, SO[0], SO[1], &faceX) - faceX);
            W.back() = std::fabs(InsetAlongBase(box.rightBottom, box.rightTop, kPlanQuarterTurn, cover, SO[1], SO[2], &faceX) - faceX);
        } else {
            // The inset face is cut with the box's bottom line, and the distance from the face's
            // foot is the horizontal cover. For a face leaning 1 in 4 and a cover of 4 this gives
            // about 4.12.
            W.front() = InsetAlongBase(box.leftBottom, box.leftTop, -kPlanQuarterTurn, cover, box.leftBottom, box.rightBottom, &faceX) - box.leftBottom.x;
            W.back() = box.rightBottom.x - InsetAlongBase(box.rightBottom, box.rightTop, kPlanQuarterTurn, cover, box.leftBottom, box.rightBottom, &faceX);
        }
    } else {
        const int boxes = static_cast<int>(section.boxes.size());
        for (int b = 0; b < boxes && 2 * b + 1 < N; ++b) {
            const SectionBoxFaces& box = section.boxes[static_cast<std::size_t>(b)];
            double& wl = W[static_cast<std::size_t>(2 * b)];
            double& wr = W[static_cast<std::size_t>(2 * b + 1)];
            if (upper) {
                // Both webs of a box left of the middle take the value found at its left face,
                // those right of it the one from the right face. With three boxes the centre one
                // uses each face for its own web; with two there is no centre box.
                const bool middle = boxes % 2 == 1 && b == boxes / 2;
                const double left = std::fabs(InsetAlongBase(box.leftBottom, box.leftTop, -kPlanQuarterTurn, cover, SO[0], SO[1], &faceX) - faceX);
                const double right = std::fabs(InsetAlongBase(box.rightBottom, box.rightTop, kPlanQuarterTurn, cover, SO[1], SO[2], &faceX) - faceX);
                if (middle) wl = left, wr = right;
                else if (b < boxes / 2) wl = wr = left;
                else wl = wr = right;
            } else {
                wl = InsetAlongBase(box.leftBottom, box.leftTop, -kPlanQuarterTurn, cover, box.leftBottom, box.rightBottom, &faceX) - box.leftBottom.x;
                wr = box.rightBottom.x - InsetAlongBase(box.rightBottom, box.rightTop, kPlanQuarterTurn, cover, box.leftBottom, box.rightBottom, &faceX);
            }
        }
    }

    // The faces of the web's flares, moved inward to where the stirrups' legs stand.
    const std::size_t edges = std::min({faces.supportFaces.size(), faces.midFaces.size(), faces.sideSigns.size()});
    std::vector<AcDbObjectId> faceLines;
    for (std::size_t k = 0; k < edges; ++k) {
        double angle = 0;
        AngleOfPoints(faces.supportFaces[k], faces.midFaces[k], &angle);
        // The chord's centre stands at the cover from the face, and the stirrup leg touches it
        // from outside. With cover 5, stirrup 1.2 and chord 2.8 the leg's centre line is 5 - 2 = 3
        // inside the face. The side sign selects which way is inward.
        const double inward = angle - faces.sideSigns[k] * kPlanQuarterTurn, d = cover - (Ds + Dc) / 2;
        faceLines.push_back(AddLinePolyline(Polar(faces.supportFaces[k], inward, d), Polar(faces.midFaces[k], inward, d), group, -1));
    }

    // Offset of the first web's left face from the design line, growing to the right of the route.
    // In the upper plan the two widths ahead of the web are stepped over: axis offset 0, top width
    // 1000 and widths 200 and 10 give -290.
    const double leftEdge = upper ? A - first.Section[0].TopWidth / 2 + widths[0] + widths[1] : A - bottomWidth / 2;
    // Half the first span in metres from a length in centimetres: 2540 gives 12.7. The chords'
    // leader points are taken at this stake.
    const double middleStake = first.GirderStartStake + first.BoxLength / 200;
    const int count = t.WebSkeletonCount;
    double acc = 0;
    for (int i = 0; i < N; ++i) {
        const std::size_t ui = u0 + 2 * static_cast<std::size_t>(i);
        // The gap after the last web counts as 0, as the list may end with that web. Web and gap
        // are added to the running offset before any early continue below, so a web that fails
        // does not shift the next one.
        const double U = widths[ui], V = i + 1 < N && ui + 1 < widths.size() ? widths[ui + 1] : 0;
        const double Wi = W[static_cast<std::size_t>(i)];
        const double F = leftEdge + acc;
        acc += U + V;

        // The chords, spread between the faces.
        const std::string chordMark = (upper ? "A" : "B") + std::to_string(i + 1);
        // The outermost chords stand at the web's cover from either face. A web of 50 with cover 5
        // and five skeletons gives a step of 10 and chords at 5, 15, 25, 35 and 45 from the left
        // face.
        const double step = (U - 2 * Wi) / (count - 1);
        std::vector<AcGePoint3d> chordPoints;
        double lastOffset = F + Wi;
        // The web's list is opened before its bars are drawn, so that list i belongs to web i even
        // when none of its chords could be made.
        if (chords) chords->bottom.emplace_back();
        for (int j = 0; j < count; ++j) {
            lastOffset = F + Wi + j * step;
            const AcDbObjectId bar = pb.Offset(lastOffset, startLine, endLine, "钢筋", Dc);
            // A chord that can't be offset is left out of the register, the leader and the
            // recorded offsets alike; the others keep their places because the offset comes from
            // j.
            if (bar.isNull()) continue;
            if (chords) chords->bottom.back().push_back(lastOffset);
            RegisterRebarPolyline(chordMark, upper ? t.TopUpperLongMainDia : t.BottomLowerLongMainDia,
                                  upper ? t.TopUpperLongMainKind : t.BottomLowerLongMainKind, -1, -1, 1, bar, true, false);
            if (auto p = IntersectStakeLineWithPolyline(bar, middleStake, planTransform, 90.0)) chordPoints.push_back(*p);
        }
        pb.LeaderAlong(chordMark, chordPoints, lastOffset + 3 * h, startLine, endLine);

        // The stirrups' stakes along the web's centre line, zone by zone span by span.
        const double c = F + U / 2, ti = U - 2 * Wi + Ds + Dc;
        const AcDbObjectId centre = pb.Offset(c, startLine, endLine, "结构", -1);
        if (centre.isNull()) continue;
        std::vector<AcDbObjectId> webConstruction = {centre};
        AcGePoint3d cStart, cEnd;
        CurveEnds(centre, &cStart, &cEnd);
        const AcGeMatrix3d back = planTransform.inverse();
        std::vector<double> Z(n + 1);
        // The point is taken by value because it is moved from the plan's placement back into
        // route coordinates before its stake is looked up.
        auto stakeOf = [&](AcGePoint3d p) {
            p.transformBy(back);
            double stake = 0;
            AcGePoint3d foot;
            PointToStake(Database, p, &stake, &foot);
            return stake;
        };
        // The centre line ends at the end lines, which already stand one cover inside the girder.
        // Taking the cover off again gives the girder's end on this web, so that the first
        // stirrup, one cover in, falls on the centre line's own end.
        Z[0] = stakeOf(cStart) - cb / 100;
        Z[n] = stakeOf(cEnd) + cb / 100;
        for (std::size_t s = 1; s < n; ++s) {
            // At a skewed joint each web meets the support at another stake, so the joint line is
            // cut with this web's centre line. Without a crossing the stake on the route serves
            // for the web.
            const double theta = Spans[s].PierAngleStart * kPlanDegree;
            const AcDbObjectId across = pb.Line(Pt[2 * s], Polar(Pt[2 * s], az[2 * s] - theta, 1000));
            const std::optional<AcGePoint3d> p = SingleCrossing(across, centre, AcDb::kExtendThis);
            Z[s] = p ? stakeOf(*p) : Spans[s].GirderStartStake;
            EraseEntity(across);
        }
        const double d = t.WebStirrupSpacingDiaphragm / 100, e = t.WebStirrupSpacingEnd / 100,
                     q = t.WebStirrupSpacingMid / 100, cv = cb / 100;
        std::vector<double> stakes;
        for (std::size_t s = 0; s < n; ++s) {
            const BoxSectionRecord& r = Spans[s];
            const bool firstSpan = s == 0, lastSpan = s + 1 == n;
            // The cover is taken off at the girder's end only. A diaphragm of 120 with cover 4 and
            // spacing 10 gives 12 stirrups, at 4 to 114; at an inner joint it gives 13, the first
            // on the joint itself. xl is left at the last one, from which the end zone steps on.
            int zone = static_cast<int>((r.DiaphragmWidthL - (firstSpan ? cb : 0)) / t.WebStirrupSpacingDiaphragm + 1);
            double xl = Z[s] + (firstSpan ? cv : 0) - d;
            for (int k = 0; k < zone; ++k) stakes.push_back(xl = Z[s] + k * d + (firstSpan ? cv : 0));
            // The outer end is tested first here, and likewise for the right zone below. A single
            // span is both first and last, and this order gives it the outer count at both ends.
            zone = firstSpan ? t.WebStirrupCountEndSpanOuter : lastSpan ? t.WebStirrupCountEndSpanInner : t.WebStirrupCountMidSpanEnd;
            for (int k = 0; k < zone; ++k) stakes.push_back(xl += e);
            double xr = Z[s + 1];
            if (lastSpan) {
                zone = static_cast<int>((r.DiaphragmWidthR - cb) / t.WebStirrupSpacingDiaphragm + 1);
                xr = Z[s + 1] - cv + d;
                for (int k = 0; k < zone; ++k) stakes.push_back(xr = Z[s + 1] - cv - k * d);
            } else {
                // Counting starts one spacing inside the joint, because the next span's left zone
                // places a stirrup on the joint; starting at 0 would put two there. With width 60
                // and spacing 10 the zone has six, at 10 to 60 from the joint.
                zone = static_cast<int>(r.DiaphragmWidthR / t.WebStirrupSpacingDiaphragm);
                for (int k = 0; k < zone; ++k) stakes.push_back(xr = Z[s + 1] - (k + 1) * d);
            }
            zone = lastSpan ? t.WebStirrupCountEndSpanOuter : firstSpan ? t.WebStirrupCountEndSpanInner : t.WebStirrupCountMidSpanEnd;
            for (int k = 0; k < zone; ++k) stakes.push_back(xr -= e);
            // The supports' stakes are read back off each web's centre line, to a few ten-thousandths
            // of a millimetre: a middle zone of a whole number of spacings is taken as such however
            // that falls (the demo's middle span, 25.4 m, had one web's last spacing split in two on
            // one curve and the other web's on its mirror).
            while (xr - xl >= 3 * q - kStakeTolerance) {
                stakes.push_back(xl += q);
                stakes.push_back(xr -= q);
            }
            // Each pass above takes two spacings off the gap, so a gap that entered the loop ends
            // between one and three. With spacing 0.2 a gap of 0.9 shrinks to 0.5 and gets one
            // stirrup in its middle, 0.25 from each neighbour. Less than two spacings is left
            // open.
            if (xr - xl >= 2 * q - kStakeTolerance && xr - xl < 3 * q - kStakeTolerance) stakes.push_back((xl + xr) / 2);
        }
        // The zones were appended from both sides of each span, but the passes below need the
        // stirrups in order along the web, as they split the list in half and walk in from either
        // end.
        std::sort(stakes.begin(), stakes.end());
        const int total = static_cast<int>(stakes.size());
        std::vector<AcGePoint3d> routePoints(stakes.size());
        std::vector<double> routeAz(stakes.size());
        if (total > 0) {
            StakeToPoints(Database, total, stakes.data(), routePoints.data());
            StakesToAzimuths(Database, total, stakes.data(), routeAz.data());
        }

        // The legs' lines, the leader lines at the ends, the halves of every span.
        const AcDbObjectId leg1 = pb.Offset(c - ti / 2, startLine, endLine, "结构", -1);
        const AcDbObjectId leg2 = pb.Offset(c + ti / 2, startLine, endLine, "结构", -1);
        auto reference = [&](std::size_t at, double azimuth, double p) {
            const AcGePoint3d from = Polar(Pt[at], azimuth - kPlanQuarterTurn, p);
            return pb.Line(from, Polar(from, azimuth, 1000));
        };
        // Each family's leader points are picked on a line of its own, so that the leader dots do
        // not coincide: at the start the regular ones left of the web's centre, the skewed ones
        // right of it and the groove ones on it; at the end the skewed ones right and the groove
        // ones left.
        const AcDbObjectId R1 = reference(2 * n, az[0], c - 0.4 * ti), R2 = reference(2 * n, az[0], c + 0.4 * ti),
                           R3 = reference(2 * n, az[0], c), R4 = reference(2 * n + 1, az[2 * n - 1], c + 0.4 * ti),
                           R5 = reference(2 * n + 1, az[2 * n - 1], c - 0.4 * ti);
        // For each span, one line along the web from either support to half the span's length. A
        // widened stirrup is assigned to a half by which of these lines it really crosses.
        std::vector<std::array<AcDbObjectId, 2>> halves(n);
        for (std::size_t s = 0; s < n; ++s) {
            const double th0 = Spans[s].PierAngleStart * kPlanDegree, th1 = Spans[s].PierAngleEnd * kPlanDegree;
            // Dividing by the sine turns the offset square to the route into the distance along
            // the skewed support line: offset 300 at 60 degrees is about 346.4 along it.
            const AcGePoint3d a0 = Polar(Pt[2 * s], az[2 * s] - th0, c / std::sin(th0));
            const AcGePoint3d a1 = Polar(Pt[2 * s + 1], az[2 * s + 1] - th1, c / std::sin(th1));
            halves[s] = {pb.Line(a0, Polar(a0, az[2 * s], Spans[s].BoxLength / 2)),
                         pb.Line(a1, Polar(a1, az[2 * s + 1] + kPlanHalfTurn, Spans[s].BoxLength / 2))};
        }
        webConstruction.insert(webConstruction.end(), {leg1, leg2, R1, R2, R3, R4, R5});
        for (const auto& pair : halves) webConstruction.insert(webConstruction.end(), pair.begin(), pair.end());

        // The steps of N keep the five families of all webs apart: with two webs, web 0 takes
        // advances 0, 2, 4, 6, 8 and web 1 takes 1, 3, 5, 7, 9.
        const std::string regular = Family("2", i), skewStart = Family("2", i + N), skewEnd = Family("2", i + 2 * N),
                          grooveStart = Family("2", i + 3 * N), grooveEnd = Family("2", i + 4 * N);
        std::vector<AcGePoint3d> regularPoints, skewPoints[2], groovePoints[2];
        int replacing = 0;
        // Web thickness in the span and at the support, read from the first span for the whole
        // girder; the inner webs of a multi-cell box have their own. Where the two are equal no
        // widened stirrup is drawn.
        const double innerMid = multiCell && i != 0 && i != N - 1 ? first.Section[0].CenterWebPly : first.Section[0].WebPly;
        const double innerSupport = multiCell && i != 0 && i != N - 1 ? first.Section[1].CenterWebPly : first.Section[1].WebPly;
        // One pass per girder end, each walking inward over its half of the stirrups: of seven,
        // the first takes 0 to 2 and the second 6 down to 3. The direction matters, because the
        // skewed stirrups start at the end and stop for good once they have turned square.
        for (int pass = 0; pass < 2; ++pass) {
            const bool startPass = pass == 0;
            const AcDbObjectId endLineOfPass = startPass ? startLine : endLine;
            const double thetaE = startPass ? first.PierAngleStart : last.PierAngleEnd;
            double endAngle = 0;
            {
                AcGePoint3d s0, s1;
                CurveEnds(endLineOfPass, &s0, &s1);
                AngleOfPoints(s0, s1, &endAngle);
            }
            bool skewMode = thetaE != 90;
            // The first square stirrup of this pass that clears the skewed end line; it marks how
            // far inward the skewed ones are needed.
            AcDbObjectId T;
            // The widened stirrups' leader points of each span reached, by half.
            std::vector<std::size_t> spansReached;
            std::vector<std::array<std::vector<AcGePoint3d>, 2>> widened(n);
            std::vector<int> order;
            if (startPass) for (int k = 0; k < total / 2; ++k) order.push_back(k);
            else for (int k = total - 1; k >= total / 2; --k) order.push_back(k);
            bool firstOfPass = true;
            for (int k : order) {
                const double stake = stakes[static_cast<std::size_t>(k)];
                // The span of the stake; a web at a skewed end runs beyond the support's stake on
                // the route, and its stirrups there are the end span's.
                std::size_t s = 0;
                while (s + 1 < n && !(stake < Spans[s].PierStakeEnd)) ++s;
                if (std::find(spansReached.begin(), spansReached.end(), s) == spansReached.end()) spansReached.push_back(s);
                const AcGePoint3d P = routePoints[static_cast<std::size_t>(k)];
                const double a = routeAz[static_cast<std::size_t>(k)];
                // From the route to the right leg, then back to the left by the leg distance,
                // square to the route at this stake.
                const AcGePoint3d P1 = Polar(P, a - kPlanQuarterTurn, c + ti / 2), P2 = Polar(P1, a + kPlanQuarterTurn, ti);
                AcDbObjectId square = pb.Line(P1, P2, Ds);
                // The end line is lengthened for this test but the stirrup is not, so it reports
                // only stirrups whose own width reaches across the end.
                const bool crossesEnd = !Crossings(endLineOfPass, square, AcDb::kExtendThis).empty();
                // Under the groove, or regular.
                if (!(crossesEnd && thetaE != 90)) {
                    // A square stirrup crossing a skewed end is replaced further down and so takes
                    // no part here. At a square end the cosine vanishes and the limit is simply
                    // the groove's width from the girder's end, 0.3 m for a groove of 30.
                    const double cosE = std::cos(thetaE * kPlanDegree);
                    const bool groove = startPass ? stake <= first.GirderStartStake + (cosE * c + t.GrooveWidth) / 100
                                                  : stake >= last.GirderEndStake + (cosE * c - t.GrooveWidth) / 100;
                    if (groove) {
                        const std::string& mark = startPass ? grooveStart : grooveEnd;
                        if (upper) RegisterRebarPolyline(mark, t.WebStirrupDia, t.WebStirrupKind, -1, -1, 0, square, true, false);
                        if (auto p = SingleCrossing(startPass ? R3 : R5, square, AcDb::kExtendThis))
                            groovePoints[pass].push_back(*p);
                    } else if (startPass && regularPoints.size() < 35) {
                        // Regular stirrups are only gathered for one leader, from the start pass
                        // and 35 at most; their number is worked out from the total after both
                        // passes, not from these points.
                        if (auto p = SingleCrossing(R1, square, AcDb::kExtendThis)) regularPoints.push_back(*p);
                    }
                }
                // The skewed companion through the stirrup's middle on the web's centre line.
                AcDbObjectId K;
                if (skewMode) {
                    // The first companion of a pass goes through the centre line's end itself, the
                    // later ones through the point where their square stirrup meets the centre
                    // line.
                    AcGePoint3d through = startPass ? cStart : cEnd;
                    if (!firstOfPass)
                        if (auto p = SingleCrossing(square, centre, AcDb::kExtendThis)) through = *p;
                    const AcGePoint3d far = Polar(through, endAngle, first.Section[0].TopWidth);
                    const AcDbObjectId line = AddLinePolyline(through, far, group, -1);
                    // The helper line only supplies the direction of the end line; cutting it,
                    // lengthened both ways, with the two leg lines gives the skewed stirrup its
                    // ends. If either cut fails there is no companion, and the square stirrup
                    // stays.
                    const auto k1 = SingleCrossing(line, leg1, AcDb::kExtendBoth), k2 = SingleCrossing(line, leg2, AcDb::kExtendBoth);
                    if (k1 && k2) K = AddLinePolyline(*k1, *k2, group, Ds);
                    EraseEntity(line);
                }
                firstOfPass = false;
                // The widened stirrup where the faces of the flares reach beyond the square one.
                {
                    AcGePoint3d e1, e2;
                    CurveEnds(square, &e1, &e2);
                    BoxPointList found;
                    // The stirrup is lengthened but the flare lines are not, so a face counts only
                    // where its flare really passes this stake. Crossings at the stirrup's own
                    // ends would bring no widening and are dropped.
                    for (AcDbObjectId f : faceLines)
                        for (const AcGePoint3d& p : Crossings(square, f, AcDb::kExtendThis))
                            if (!p.isEqualTo(e1) && !p.isEqualTo(e2)) found.push_back(p);
                    if (!found.empty()) {
                        AcGePoint3d w1 = e1, w2 = e2;
                        found.insert(found.end(), {e1, e2});
                        ExtendToNeighbourPoints(found, w1, w2);
                        const double growth = w1.distanceTo(w2) - e1.distanceTo(e2);
                        // The flare lines of all webs were tried, so the nearest crossing may
                        // belong to another web. The bound rejects such a reach: a web of 50 that
                        // thickens from 50 to 80 accepts a growth below 80. The lower limit drops
                        // mere rounding.
                        if (innerSupport != innerMid && growth < U + (innerSupport - innerMid) && growth > 1e-9) {
                            // The wide stirrup is drawn in addition to the square one. It has to
                            // come before the replacement below, which erases the square stirrup
                            // whose ends it is built from.
                            const AcDbObjectId wide = AddLinePolyline(w1, w2, group, Ds);
                            for (int half = 0; half < 2; ++half) {
                                const auto p = SingleCrossing(wide, halves[s][static_cast<std::size_t>(half)], AcDb::kOnBothOperands);
                                if (!p) continue;
                                const std::string mark = Family("3", 2 * (static_cast<int>(n) * i + static_cast<int>(s)) + half);
                                if (upper) RegisterRebarPolyline(mark, t.WebStirrupDia, t.WebStirrupKind, -1, -1, 1, wide, true, false);
                                widened[s][static_cast<std::size_t>(half)].push_back(*p);
                            }
                        }
                    }
                }
                if (!skewMode || K.isNull()) continue;
                bool keepK = true, replaces = false;
                // Across the end line the skewed companion takes the square stirrup's place, and
                // the number replaced is later taken off the regular count. Past it both are kept,
                // the companions filling the wedge between the skewed end and the first full
                // square stirrup.
                if (crossesEnd) {
                    EraseEntity(square);
                    square = AcDbObjectId();
                    ++replacing;
                    replaces = true;
                } else {
                    if (T.isNull()) T = square;
                    keepK = EntitiesCross(K, T);
                }
                if (!keepK) {
                    // This companion no longer touches the first clear square stirrup, so the
                    // wedge is filled. It is removed and skewing is off for the rest of the pass;
                    // T must not move on, or the companions would never end.
                    EraseEntity(K);
                    skewMode = false;
                    continue;
                }
                const int reduction = startPass ? (replaces ? 1 : 0) : (replaces ? 0 : 1);
                if (upper) RegisterRebarPolyline(startPass ? skewStart : skewEnd, t.WebStirrupDia, t.WebStirrupKind, -1, -1, reduction, K, true, false);
                if (auto p = SingleCrossing(startPass ? R2 : R4, K, AcDb::kExtendThis)) skewPoints[pass].push_back(*p);
            }
            // The widened stirrups' leaders, on a line across the web near each support.
            for (std::size_t s : spansReached)
                for (int half = 0; half < 2; ++half) {
                    const std::vector<AcGePoint3d>& points = widened[s][static_cast<std::size_t>(half)];
                    if (points.empty()) continue;
                    // The mark must be built exactly as when the stirrups were registered above,
                    // or the count and the leader would go to another family.
                    const std::string mark = Family("3", 2 * (static_cast<int>(n) * i + static_cast<int>(s)) + half);
                    if (upper) UpdateRebarCount(mark, static_cast<long>(points.size()), 0);
                    const bool atStart = half == 0;
                    const std::size_t at = atStart ? 2 * s : 2 * s + 1;
                    // At the span's end the direction is reversed, so that the guide lies four
                    // text heights inside the span at either support.
                    const double along = atStart ? az[2 * s] : az[2 * s + 1] + kPlanHalfTurn;
                    const double theta = (atStart ? Spans[s].PierAngleStart : Spans[s].PierAngleEnd) * kPlanDegree;
                    const double across = (atStart ? az[2 * s] : az[2 * s + 1]) - theta;
                    const AcGePoint3d base = Polar(Polar(Pt[at], along, 4 * h), across, c - ti / 2);
                    const AcDbObjectId guide = pb.Line(base, Polar(base, across, ti));
                    pb.Leader(mark, points, guide);
                    EraseEntity(guide);
                }
        }
        // The families' leaders beyond the girder's ends, and their counts.
        if (upper) {
            // What remains regular are the stirrups neither replaced by skewed ones nor standing
            // under a groove: 100 in all with 6 replaced and 4 under each groove leaves 86. The
            // skewed ones kept beside a square stirrup do not reduce it.
            UpdateRebarCount(regular, total - replacing - static_cast<long>(groovePoints[0].size() + groovePoints[1].size()), 0);
            UpdateRebarCount(skewStart, static_cast<long>(skewPoints[0].size()), 0);
            UpdateRebarCount(skewEnd, static_cast<long>(skewPoints[1].size()), 0);
            UpdateRebarCount(grooveStart, static_cast<long>(groovePoints[0].size()), 0);
            UpdateRebarCount(grooveEnd, static_cast<long>(groovePoints[1].size()), 0);
        }
        for (int end = 0; end < 2; ++end) {
            const bool atStart = end == 0;
            // The guide lies outside the girder, three text heights beyond each end line, which is
            // why the azimuth is turned round at the start only.
            const AcGePoint3d from = atStart ? Polar(Pt[2 * n], az[0] + kPlanHalfTurn, 3 * h) : Polar(Pt[2 * n + 1], az[2 * n - 1], 3 * h);
            const double across = (atStart ? az[0] - first.PierAngleStart * kPlanDegree : az[2 * n - 1] - last.PierAngleEnd * kPlanDegree);
            const AcGePoint3d base = Polar(from, across, c - ti / 2);
            const AcDbObjectId guide = pb.Line(base, Polar(base, across, ti));
            if (atStart) {
                pb.Leader(regular, regularPoints, guide);
                pb.Leader(skewStart, skewPoints[0], guide);
                pb.Leader(grooveStart, groovePoints[0], guide);
            } else {
                pb.Leader(skewEnd, skewPoints[1], guide);
                pb.Leader(grooveEnd, groovePoints[1], guide);
            }
            EraseEntity(guide);
        }
        // Only now are the leg, centre and reference lines of this web free to go; both passes and
        // the leaders depend on them.
        for (AcDbObjectId id : webConstruction) EraseEntity(id);
    }
    // The flare lines serve every web, so they outlast the loop.
    for (AcDbObjectId id : faceLines) EraseEntity(id);

    // The bars along the flared faces, their anchorage beyond both ends.
    const double La = BarAnchorage(t.WebSideDistKind, static_cast<double>(t.WebSideDistDia));
    int m = 0;
    for (std::size_t k = 0; k < edges; ++k) {
        // The two lists are indexed by edge, and an edge without a flag counts as not thickening.
        // The mark's letter advances over the drawn bars only, so skipped edges leave no holes in
        // the marks.
        if (k >= faces.thickeningFlags.size() || !faces.thickeningFlags[k]) continue;
        const AcGePoint3d S = faces.supportFaces[k], E = faces.midFaces[k];
        const AcGePoint3d mid((S.x + E.x) / 2, (S.y + E.y) / 2, 0);
        const AcDbObjectId upright = AddLinePolyline(mid, Polar(mid, kPlanQuarterTurn, 1000), group, -1);
        const std::string mark = Family("5", m++);
        double alpha = 0;
        AngleOfPoints(S, E, &alpha);
        // The bar lies outside the stirrup's leg and touches it. With cover 5, bar 1.2, chord 2.8
        // and stirrup 1.2 it stands 5 - 3.2 = 1.8 inside the face, against 3 for the leg: half of
        // each diameter apart.
        const double offset = cover - ((Df + Dc) / 2 + Ds), inward = alpha - faces.sideSigns[k] * kPlanQuarterTurn;
        // Both shifts run along the direction from support to mid face, so the negative one
        // lengthens the bar behind the support end; in all it is the face's length plus two
        // anchorages.
        const AcGePoint3d S2 = Polar(Polar(S, inward, offset), alpha, -La), E2 = Polar(Polar(E, inward, offset), alpha, La);
        const AcDbObjectId bar = AddLinePolyline(S2, E2, group, Df);
        RegisterRebarPolyline(mark, t.WebSideDistDia, t.WebSideDistKind, -1, -1, 1, bar, true, false);
        // Both plans register the bar, but its count is set from the lower plan alone.
        if (!upper) UpdateRebarCount(mark, 2, 0);
        if (auto p = SingleCrossing(upright, bar, AcDb::kExtendThis))
            DrawBoxRebarCallout(mark.c_str(), *p, k % 2 == 0 ? 4 : 2, 2 * h, marks, group);
        EraseEntity(upright);
    }
    for (AcDbObjectId id : construction) EraseEntity(id);
}

// Passes no chord list, so the offsets of the top chords are drawn but not handed back.
void CBoxGirderRebarDrawer::DrawWebUpperPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform,
                                                  const PlanFaceLists& faces, const SlabWidthLists& widths,
                                                  const SectionFaces& section, DrawnMarks& marks, const char* group) {
    acutPrintf("\n 正在绘制箱梁腹板上层钢筋，请您耐心等候...");
    DrawWebPlanRebar(true, designLine, planTransform, faces, widths, section, marks, nullptr, group);
    acutPrintf("\n 箱梁腹板上层钢筋绘制完毕!");
}

void CBoxGirderRebarDrawer::DrawWebLowerPlanRebar(AcDbPolyline* designLine, AcGeMatrix3d planTransform,
                                                  const PlanFaceLists& faces, const SlabWidthLists& widths,
                                                  const SectionFaces& section, DrawnMarks& marks,
                                                  WebChordOffsets& chords, const char* group) {
    acutPrintf("\n 正在绘制箱梁腹板下层钢筋，请您耐心等候...");
    // Cleared first because the drawing appends one list per web; offsets left from an earlier run
    // would shift the web numbering. After an early return the caller gets an empty record.
    chords = {};
    DrawWebPlanRebar(false, designLine, planTransform, faces, widths, section, marks, &chords, group);
    acutPrintf("\n 箱梁腹板下层钢筋绘制完毕!");
}
