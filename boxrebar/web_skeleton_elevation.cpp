// The welded skeleton of the webs seen in the girder's elevation: the bottom and top chords (round
// the expansion-joint groove at the girder's ends when it has one), the bent bars of the rebar row's
// entries, the end bar and the diagonals at each span's left end mirrored to the right, and the
// right-angle bars over the inner supports. Drawn into the elevation, and as the skeleton details
// A and B below it, where every bar carries its mark, is registered and the bends are dimensioned.
//
// Marks: the chords "A%d" and "B%d" of the detail (registered "At" for detail A, "Bt1" and "Bt2");
// bent bar i the letter "C" advanced by i with the detail's number ("C1", "D2"), a bar cut into
// pieces a third letter ("C1A", "C1B"); the diagonals the next letter with kind + b × webs for the
// b-th diagonal, the end bar and the support bars the two letters after it with the detail's number.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/dimension_rows.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/web_bent_bar_runs.h"
#include "boxrebar/web_bent_bars.h"
#include "boxrebar/web_skeleton_marks.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "platform/db/polyline.h"
#include "project/drawing_parameters.h"

void CBoxGirderRebarDrawer::AppendMirroredPoints(BoxPointList source, double mirrorX, BoxPointList* target) {
    for (const AcGePoint3d& p : source) target->push_back(AcGePoint3d(2 * mirrorX - p.x, p.y, 0));
}

namespace {

AcGePoint3d Pt(double x, double y) { return AcGePoint3d(x, y, 0); }

// The point where the line through p falling at 45° (to the right for a positive run) meets the
// level y.
AcGePoint3d FallTo(AcGePoint3d p, double y, int run) { return Pt(p.x + run * (p.y - y), y); }

}  // namespace

void CBoxGirderRebarDrawer::DrawWebElevationDetail(const BoxPointList& points, const char* group, int kind,
                                                   int detail, DrawnMarks& marks, const std::vector<int>& furtherWebs) {
    const std::size_t n = Spans.size();
    if (n == 0 || points.size() != 4 * n || !WebLayoutUsable(RebarTable)) return;
    if (detail != 0 && kind == 1) EraseNamedGroup(group);
    SetCurrentLayer("钢筋");
    const BoxRebarTable& t = RebarTable;
    const BoxSectionRecord& r0 = Spans.front();
    const ElevationCorners k = CornersOfPoints(points);
    const double h = AnnotationTextHeight(Style);
    const int webs = r0.TransectType == "单箱多室" ? r0.BoxNumber + 1 : 2 * r0.BoxNumber;
    const double dTop = BarOuterDiameter(t.TopUpperLongMainKind, static_cast<double>(t.TopUpperLongMainDia));
    const double dBot = BarOuterDiameter(t.BottomLowerLongMainKind, static_cast<double>(t.BottomLowerLongMainDia));
    const double cb = t.BottomLowerCover, ct = t.TopUpperCover, gw = t.GrooveWidth, gd = t.GrooveDepth;
    const double xL = k.UL.x, xR = k.UR.x, xRb = k.LR.x, yT = k.UL.y, yB = k.LL.y;
    const bool marked = detail != 0;
    // Ten bar diameters: the diameter's millimetres read as centimetres.
    const double tenTop = t.TopUpperLongMainDia, tenBot = t.BottomLowerLongMainDia;

    auto draw = [&](const BoxPointList& bar, double width) {
        return AddPolylineRange(bar.data(), static_cast<int>(bar.size()), group, width, 1);
    };
    // A detail standing for several webs' bars labels each bar with the mark of every web it serves,
    // the detail's own above the bar, the further webs' under it from the left web to the right.
    auto label = [&](AcGePoint3d a, AcGePoint3d b, const std::string& mark) {
        if (!marked) return;
        const AcDbObjectId id = DrawLengthLabel(Style, a, b, mark.c_str(), group, 0);
        if (id.isNull()) return;
        marks.webDetails.append(id);
        if (furtherWebs.empty()) return;
        std::vector<AcDbObjectId> stack = {id};
        const AcGeVector3d n = DirectionOf(a, b).n;
        for (std::size_t k = 0; k < furtherWebs.size(); ++k) {
            const AcGeVector3d down = -StackedMarkDepth(k, h) * n;
            const AcDbObjectId more =
                DrawLengthLabel(Style, a + down, b + down, WebMarkOf(mark, kind, furtherWebs[k], webs).c_str(),
                                group, 0);
            if (more.isNull()) continue;
            marks.webDetails.append(more);
            stack.push_back(more);
        }
        marks.stackedWebs.push_back(stack);
    };
    // The bars are cut to length less their bends' deductions; the chords' working records measure only
    // how far the bent bars stretch along them (their own records take the plans' lengths), drawn length.
    auto record = [&](const std::string& mark, AcDbObjectId id, int diameter, const CString& barKind,
                      int reduction = 1) {
        if (marked && !id.isNull()) RegisterRebarPolyline(mark, diameter, barKind, -1, -1, reduction, id, true, false);
    };
    auto numbered = [&](const std::string& letter, int number) { return letter + std::to_string(number); };

    // The chords.
    const double e = (dBot + dTop) / 2;
    const double yg = yT - gd - cb, yg2 = yg - tenBot;
    BoxPointList bottomChord, topChord;
    std::size_t bottomRun = 1;
    if (gd == 0) {
        bottomChord = {Pt(xL + cb, yT - ct - dTop / 2), Pt(xL + cb, yB + cb), Pt(xRb - cb, yB + cb),
                       Pt(xRb - cb, yT - ct - dTop / 2)};
        topChord = {Pt(xL + cb + e, yT - ct - tenTop), Pt(xL + cb + e, yT - ct), Pt(xR - cb - e, yT - ct),
                    Pt(xR - cb - e, yT - ct - tenTop)};
    } else {
        const double u = xL + gw + ct, v = xR - gw - ct;
        topChord = {Pt(u, yg2), Pt(u, yT - ct), Pt(v, yT - ct), Pt(v, yg2)};
        bottomChord = {Pt(u - e, yg2), Pt(u - e, yg),  Pt(xL + cb, yg),  Pt(xL + cb, yB + cb),
                       Pt(xRb - cb, yB + cb), Pt(xRb - cb, yg), Pt(v + e, yg), Pt(v + e, yg2)};
        bottomRun = 3;
    }
    AcDbObjectId id = draw(bottomChord, dBot);
    label(bottomChord[bottomRun], bottomChord[bottomRun + 1], numbered("B", kind));
    record(numbered("Bt", kind), id, t.BottomLowerLongMainDia, t.BottomLowerLongMainKind, 0);
    id = draw(topChord, dTop);
    label(topChord[1], topChord[2], numbered("A", kind));
    if (kind == 1) record("At", id, t.TopUpperLongMainDia, t.TopUpperLongMainKind, 0);
    if (marked) {
        ScopedCurrentLayer keep("标注");
        DimensionBuilder b;
        b.SetAll(Pt(xL - h / 2, yB + cb), Pt(xL - h / 2, yT - ct), Pt(xL - 2.5 * h, yT + 2.5 * h), nullptr,
                 Style.DimTextStyle, group);
        b.CreateVertical(1.0);
    }

    // The span's corners among the points: four per span from its bottom right.
    auto left = [&](std::size_t s) { return points[4 * s + 1].x; };
    auto bottom = [&](std::size_t s) { return points[4 * s + 1].y; };
    auto top = [&](std::size_t s) { return points[4 * s + 2].y; };

    // The bent bars, and the support lines followed by the bends as they are drawn.
    const std::vector<BentBarSpec> bent = ParseBentBarSpecs(t.SkeletonBentBarInfo, t.SkeletonBentBarCount);
    const BentBarLayout layout = LayOutBentBars(points, t, r0.DistToBearing, Spans.back().DistToBearing);
    const std::vector<double>& P = layout.supportsAndBends;
    const std::size_t supports = layout.supports;
    double reach = 0;
    for (const BentBarSpec& b : bent) reach = std::max({reach, b.endDistance, b.sideSpanDistance, b.middleDistance});
    for (std::size_t i = 0; i < bent.size() && i < layout.entries.size(); ++i) {
        const std::string letter = IncrementMarkSuffix("C", static_cast<int>(i));
        for (const BentBarRun& run : layout.entries[i]) {
            const std::string mark = numbered(letter, kind) + run.tail;
            id = draw(run.points, bent[i].outerDiameter);
            for (const auto& [p, q] : run.labelLegs) label(p, q, mark);
            record(mark, id, bent[i].diameter, bent[i].kind);
        }
    }
    if (marked) {
        // The bends beside each support, dimensioned from it.
        ScopedCurrentLayer keep("标注");
        DimensionRow row(Style, yT + h / 2, Pt(xL - 2.5 * h, yT + 2.5 * h), Style.DimTextStyle, group);
        for (std::size_t s = 0; s < supports; ++s) {
            std::vector<double> near = {P[s]};
            for (std::size_t j = supports; j < P.size(); ++j)
                if (std::fabs(P[j] - P[s]) <= reach) near.push_back(P[j]);
            std::sort(near.begin(), near.end());
            for (std::size_t j = 1; j < near.size(); ++j) row.Add(near[j - 1], near[j], nullptr);
        }
    }

    // The end bar and the diagonals, each drawn again mirrored about the girder's middle.
    const double dDiag = BarOuterDiameter(t.SkeletonDiagKind, static_cast<double>(t.SkeletonDiagDia));
    const double tenD = t.SkeletonDiagDia, s = t.SkeletonDiagSpacing, xm = (xL + xR) / 2;
    const int bentCount = static_cast<int>(bent.size());
    const std::string diagonalLetter = IncrementMarkSuffix("C", bentCount),
                      endLetter = IncrementMarkSuffix("C", bentCount + 1),
                      supportLetter = IncrementMarkSuffix("C", bentCount + 2);
    auto diagonalBar = [&](const BoxPointList& bar, std::size_t slope, const std::string& mark) {
        for (int mirrored = 0; mirrored < 2; ++mirrored) {
            BoxPointList drawn;
            if (mirrored) AppendMirroredPoints(bar, xm, &drawn);
            else drawn = bar;
            id = draw(drawn, dDiag);
            // The label reads from left to right along the slope.
            if (mirrored) label(drawn[slope + 1], drawn[slope], mark);
            else label(drawn[slope], drawn[slope + 1], mark);
            record(mark, id, t.SkeletonDiagDia, t.SkeletonDiagKind);
        }
    };
    const double x0 = left(0), bearing = r0.DistToBearing;
    const double diagonalBottom = yB + cb + (dDiag + dBot) / 2;
    {
        BoxPointList bar;
        std::size_t slope = 1;
        if (gd == 0) {
            const double y = yT - ct - (dDiag + dTop) / 2;
            bar = {Pt(x0 + bearing - tenD, y), Pt(x0 + bearing, y)};
        } else {
            const double yg3 = yg2 - dDiag / 2, xe = x0 + cb + (dDiag + dBot) / 2;
            bar = {Pt(xe, yg3 - tenD), Pt(xe, yg3), Pt(x0 + bearing, yg3)};
            slope = 2;
        }
        const AcGePoint3d foot = FallTo(bar.back(), diagonalBottom, 1);
        bar.push_back(foot);
        bar.push_back(Pt(foot.x + tenD, foot.y));
        diagonalBar(bar, slope, numbered(endLetter, kind));
    }
    int b = 0;
    for (std::size_t span = 0; span < n; ++span) {
        const bool first = span == 0, last = span + 1 == n;
        int count = t.SkeletonDiagCountMidSpanEnd;
        double a = t.SkeletonHasRightAngleBarAtSupport ? s : tenD;
        if (first) count = t.SkeletonDiagCountEndSpanOuter - 1, a = s;
        else if (last) count = t.SkeletonDiagCountEndSpanInner;
        // The bends of this end, which the diagonals keep clear of.
        std::vector<double> ends;
        for (const BentBarSpec& bb : bent)
            ends.push_back(first ? bb.endDistance : last ? bb.sideSpanDistance : bb.middleDistance);
        for (int j = 0; j < count; ++j, a += s) {
            for (std::size_t q = 0; q < bent.size(); ++q)
                if (std::fabs(a - ends[q]) < bent[q].diameter) a = ends[q] + s;
            std::size_t slot = bent.size();
            if (!bent.empty() && a < ends[0] - bent[0].diameter) slot = 0;
            for (std::size_t q = 1; q < bent.size() && slot == bent.size(); ++q)
                if (ends[q - 1] + bent[q].diameter < a && a < ends[q] - bent[q].diameter) slot = q;
            double lower = 0, raise = 0;
            for (std::size_t q = 0; q < bent.size(); ++q) {
                if (q >= slot && bent[q].ShowAtSupport) lower += bent[q].outerDiameter;
                if (q < slot && bent[q].ShowAtMidSpan) raise += bent[q].outerDiameter;
            }
            const double yTop = top(span) - ((dDiag + dTop) / 2 + ct) - (first ? 0 : lower);
            const double yBottom = bottom(span) + (dDiag + dBot) / 2 + cb + raise;
            const double xa = left(span) + a + (first ? bearing : 0);
            const AcGePoint3d foot = FallTo(Pt(xa, yTop), yBottom, 1);
            diagonalBar({Pt(xa - tenD, yTop), Pt(xa, yTop), foot, Pt(foot.x + tenD, foot.y)}, 1,
                        numbered(diagonalLetter, kind + b * webs));
            ++b;
        }
    }

    // The right-angle bars over the inner supports: up at 45°, a quarter circle of radius R over
    // the top, down at 45°.
    if (!t.SkeletonHasRightAngleBarAtSupport || n < 2) return;
    const double R = (IsRibbedBar(t.SkeletonDiagKind) ? 0.3 : 0.175) * t.SkeletonDiagDia;
    double tT = (dDiag + dTop) / 2 + ct;
    for (const BentBarSpec& bb : bent)
        if (bb.ShowAtSupport) tT += bb.outerDiameter;
    const double half = R / std::sqrt(2.0);
    const std::string mark = numbered(supportLetter, kind);
    for (std::size_t span = 0; span + 1 < n; ++span) {
        const double xs = points[4 * span + 3].x;
        const AcGePoint3d T1 = Pt(xs - half, yT - tT - R + half), T2 = Pt(xs + half, T1.y);
        const AcGePoint3d B1 = FallTo(T1, diagonalBottom, -1), B2 = Pt(2 * xs - B1.x, B1.y);
        const BoxPointList bar = {Pt(B1.x - tenD, B1.y), B1, T1, T2, B2, Pt(B2.x + tenD, B2.y)};
        id = draw(bar, dDiag);
        if (OpenedObject<AcDbPolyline> pl(id, AcDb::kForWrite); pl) pl->setBulgeAt(2, -(std::sqrt(2.0) - 1));
        label(B1, T1, mark);
        record(mark, id, t.SkeletonDiagDia, t.SkeletonDiagKind);
    }
}

void CBoxGirderRebarDrawer::DrawSkeletonDetailViews(const BoxPointList& outline, const SectionFaces& section,
                                                    DrawnMarks& marks, const char* group) {
    if (section.boxes.empty() || outline.empty()) return;
    const double h = AnnotationTextHeight(Style);
    const ElevationCorners k = CornersOfPoints(outline);
    const double depth = k.UL.y - k.LL.y;
    CString detailGroup;
    detailGroup.Format("%s_GuJia", group);
    const SectionBoxFaces& face = section.boxes.front();
    const bool inclined = face.leftTop.x != face.leftBottom.x;
    // Detail A stands for the outer webs, and for the middle ones too where there is no detail B.
    const BoxSectionRecord& r0 = Spans.front();
    const int webs = r0.TransectType == "单箱多室" ? r0.BoxNumber + 1 : 2 * r0.BoxNumber;
    const bool detailB = inclined && r0.TransectType == "单箱多室";
    auto drawDetail = [&](const BoxPointList& points, int kind) {
        std::vector<int> further;
        for (int w = kind + 1; w <= webs; ++w) {
            const bool outer = w == webs;
            if (kind == 1 ? (outer || !detailB) : !outer) further.push_back(w);
        }
        DrawWebElevationDetail(points, detailGroup, kind, 1, marks, further);
        const ElevationCorners c = CornersOfPoints(points);
        ScopedCurrentLayer keep;
        DrawViewTitle(Style, AcGePoint3d((c.UL.x + c.UR.x) / 2, (c.UL.y + c.UR.y) / 2 + 7.5 * h, 0),
                      kind == 1 ? "A骨架钢筋" : "B骨架钢筋", detailGroup);
    };
    int K = 1;
    if (inclined) {
        // The outer webs' skeleton stretched to the webs' slant: the lower points lowered further.
        double a = 0;
        AngleOfPoints(face.leftBottom, face.leftTop, &a);
        const double E = (std::fabs(1 / std::sin(a)) - 1) * (outline.back().y - outline.front().y);
        const double m = (outline.back().y + outline.front().y) / 2;
        BoxPointList lowered;
        for (const AcGePoint3d& p : outline)
            lowered.push_back(AcGePoint3d(p.x, p.y - 2.5 * depth - (p.y < m ? E : 0), 0));
        drawDetail(lowered, 1);
        K = 2;
    }
    if (Spans.front().TransectType == "单箱多室" || !inclined) {
        BoxPointList moved;
        for (const AcGePoint3d& p : outline) moved.push_back(AcGePoint3d(p.x, p.y - K * 2.5 * depth, 0));
        drawDetail(moved, K);
    }
}
