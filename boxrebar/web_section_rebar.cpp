// The webs' bars in a box girder's cross-section: each web face's side bars, the skeleton's top row
// A and bottom row B with boxed letters over row A, one closed stirrup round each skeleton and the
// bent bars that pass through the section's station as the skeleton's elevation lays them out (on
// the bottom row, under the top row or between), all called out, and the dimension chains of the
// rows and the side bars.
//
// The first span's mid-span section works everything out and leaves it in the webs' record it is
// handed (the skeleton corners, the side bars face after face, the support groups of the thickening
// webs, the faces' marks and counts); every later section draws those records again at its own
// height and adds what only the supports have: the side bars and widened stirrups of the webs that
// thicken there.
//
// Webs are numbered from the left (a multi-cell box draws its right outer web second but numbers it
// last); web j's faces are 2j and 2j + 1, marked "4a", "4b", …; its stirrup "2a" advanced by j.
#include <algorithm>
#include <cmath>
#include <string>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/web_bent_bar_runs.h"
#include "boxrebar/web_bent_bars.h"
#include "drafting/rebar_callouts.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "platform/db/polyline.h"
#include "project/drawing_parameters.h"

namespace {

constexpr double kHalfTurn = 3.14159265358979323846;
constexpr double kQuarter = kHalfTurn / 2;

// The line a-b moved by d at the angle of a-b plus turn (a quarter turn left or right).
ViewLine Moved(AcGePoint3d a, AcGePoint3d b, double turn, double d) {
    const double angle = Angle(a, b) + turn;
    return {Polar(a, angle, d), Polar(b, angle, d)};
}

bool Cross(const ViewLine& l, const ViewLine& m, AcGePoint3d* out) {
    AcGePoint3d p;
    if (!IntersectLines(l.a, l.b, m.a, m.b, &p)) return false;
    *out = AcGePoint3d(p.x, p.y, 0);
    return true;
}

// A bar seen end-on, "size" half its outer diameter: a filled disc of twice the size.
void Dot(AcGePoint3d p, double size, const char* group) { AddRebarPoint(p, size, group, size); }

// count points from a to b, evenly spaced.
BoxPointList Row(AcGePoint3d a, AcGePoint3d b, int count) {
    BoxPointList row;
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? static_cast<double>(i) / (count - 1) : 0;
        row.push_back(AcGePoint3d(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0));
    }
    return row;
}

AcGePoint3d Down(AcGePoint3d p, double dy) { return AcGePoint3d(p.x, p.y + dy, 0); }

// A face's side bars as a callout takes them: a face of one bar (a spacing past the face's height)
// is called out as a row running up its face (`along`, the face's direction from its lower point)
// from that bar, so that its bar is marked as every face's are.
BoxPointList CalloutRow(BoxPointList row, double along) {
    if (row.size() == 1) row.push_back(Polar(row.front(), along, 1e-3));
    return row;
}

std::string Mark(const char* family, int advance) { return IncrementMarkSuffix(std::string(family) + "a", advance); }

// One face of a web as the first view draws it: from its lower to its upper point, the web on its
// right (side 1) or left (-1); a cell face moves its bars by the web's thickening into the cell.
struct WebFace {
    AcGePoint3d a, b;
    int side = 1;
    bool outer = true;
    int shiftSign = 0;
    double shift = 0;
};

struct WebInSection {
    int number = 0;  // from the left, 0-based
    WebFace left, right;
};

// The faces of a cell's outline (closed, from the top-left haunch's end on the top slab): its left
// face from the bottom-left haunch up to the top-left one, its right face likewise, counted from
// the end, so that a cell with an apex at the crown reads as one without.
AcGePoint3d CellLeftLow(const BoxPointList& c) { return c[c.size() - 3]; }
AcGePoint3d CellLeftHigh(const BoxPointList& c) { return c[c.size() - 2]; }
AcGePoint3d CellRightLow(const BoxPointList& c) { return c[c.size() - 6]; }
AcGePoint3d CellRightHigh(const BoxPointList& c) { return c[c.size() - 7]; }

}  // namespace

// A callout's text is relabelled with the leaders' texts.
void CBoxGirderRebarDrawer::KeepCallout(AcDbObjectId id, DrawnMarks& marks) {
    if (id.isNull()) return;
    marks.rebar.append(id);
}

void CBoxGirderRebarDrawer::DrawWebSideBarRow(const char* mark, AcGePoint3d a, AcGePoint3d b, int side, int shiftSign,
                                              double offsetA, double offsetB, double startRise, double shift,
                                              double shiftAngle, double dotSize, WebSectionBars& bars,
                                              DrawnMarks& marks, const char* group) {
    const double spacing = RebarTable.WebSideDistSpacing, cover = RebarTable.WebSideCover;
    const double into = Angle(a, b) - side * kQuarter;
    const AcGePoint3d a2 = Polar(a, into, cover - offsetA), b2 = Polar(b, into, cover - offsetB);
    const int n = static_cast<int>((b.y - a.y - startRise) / spacing + 1);
    BoxPointList row, moved;
    for (int i = 0; i < n; ++i) {
        const double y = a.y + startRise + i * spacing;
        AcGePoint3d p;
        if (!Cross({a2, b2}, {AcGePoint3d(0, y, 0), AcGePoint3d(1, y, 0)}, &p)) continue;
        Dot(p, dotSize, group);
        bars.sideBars.push_back(p);
        row.push_back(p);
        if (shiftSign != 0 && shift != 0) moved.push_back(Polar(p, shiftAngle, shiftSign * shift));
    }
    if (!moved.empty()) bars.supportGroups.push_back(moved);
    bars.faceMoves.push_back(!moved.empty());
    // A face without side bars gets no callout.
    if (row.empty()) return;
    const AcDbObjectId id =
        DrawRebarCallout(Style, CalloutRow(row, Angle(a, b)), mark, 2 * AnnotationTextHeight(Style), -side, -side, group);
    KeepCallout(id, marks);
}

AcDbObjectId CBoxGirderRebarDrawer::DrawWebStirrup(const AcGePoint3d corners[4], double dTop, double dBottom,
                                                   double dStirrup, const char* group) const {
    const AcGePoint3d &TL = corners[0], &TR = corners[1], &BR = corners[2], &BL = corners[3];
    const double t = (dTop + dStirrup) / 2, b = (dBottom + dStirrup) / 2;
    // Each side moved out, to the left of the way round TL, TR, BR, BL, by the allowance at its ends.
    auto out = [](AcGePoint3d p, AcGePoint3d q, double dp, double dq) {
        const double angle = Angle(p, q) + kQuarter;
        return ViewLine{Polar(p, angle, dp), Polar(q, angle, dq)};
    };
    const ViewLine top = out(TL, TR, t, t), right = out(TR, BR, t, b), bottom = out(BR, BL, b, b),
                   left = out(BL, TL, b, t);
    AcGePoint3d v[5];
    if (!Cross(top, left, &v[0]) || !Cross(top, right, &v[1]) || !Cross(right, bottom, &v[2]) ||
        !Cross(bottom, left, &v[3]))
        return AcDbObjectId();
    v[4] = v[0];
    return AddPolylineRange(v, 5, group, dStirrup, 1);
}

namespace {

// The crossings of the horizontal line through y (carried on both ways) with the stirrup, along the
// line from the left; a shared vertex once.
std::vector<AcGePoint3d> CrossingsAt(AcDbObjectId stirrup, double x, double y, double length) {
    std::vector<AcGePoint3d> out;
    AcDbPolyline line(2);
    line.addVertexAt(0, AcGePoint2d(x, y));
    line.addVertexAt(1, AcGePoint2d(x + length, y));
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, stirrup, AcDb::kForRead) != Acad::eOk || !entity) return out;
    AcGePoint3dArray points;
    line.intersectWith(entity, AcDb::kExtendThis, points);
    entity->close();
    for (int i = 0; i < points.length(); ++i) out.push_back(AcGePoint3d(points[i].x, points[i].y, 0));
    return out;
}

}  // namespace

void CBoxGirderRebarDrawer::DrawWebSectionRebar(const SectionFaces& section, double offsetY, WebSectionBars& bars,
                                                 DrawnMarks& marks, const char* group, bool isFirst, std::size_t span,
                                                 int position) {
    SetCurrentLayer("钢筋");
    if (Spans.empty() || section.outline.size() < 12 || section.boxes.empty() || !WebLayoutUsable(RebarTable)) return;
    const BoxRebarTable& t = RebarTable;
    const BoxSectionRecord& r0 = Spans.front();
    const BoxSectionDims &mid = r0.Section[0], &sup = r0.Section[1];
    const BoxPointList& O = section.outline;
    const std::size_t n = O.size();
    const double h = AnnotationTextHeight(Style);
    const double Dt = BarOuterDiameter(t.TopUpperLongMainKind, static_cast<double>(t.TopUpperLongMainDia));
    const double Db = BarOuterDiameter(t.BottomLowerLongMainKind, static_cast<double>(t.BottomLowerLongMainDia));
    const double Ds = BarOuterDiameter(t.WebStirrupKind, static_cast<double>(t.WebStirrupDia));
    const double Dw = BarOuterDiameter(t.WebSideDistKind, static_cast<double>(t.WebSideDistDia));
    const std::vector<BentBarSpec> bent = ParseBentBarSpecs(t.SkeletonBentBarInfo, t.SkeletonBentBarCount);
    const int count = t.WebSkeletonCount;
    const bool multiCell = r0.TransectType == "单箱多室";
    const int boxes = r0.BoxNumber;
    // The middle webs of a multi-cell box with inclined outer webs are skeletons of their own kind.
    const bool middleWebsB = multiCell && section.boxes.front().leftBottom.x != section.boxes.front().leftTop.x;
    const double topWidth = mid.TopWidth;
    const double auxX = O[n - 2].x, auxY25 = O[n - 2].y - (O[n - 2].y - O[n - 5].y) * 0.25,
                 auxY50 = O[n - 2].y - (O[n - 2].y - O[n - 5].y) * 0.5;

    // The stirrup's leader on the auxiliary line at y: where the line meets the stirrup once, or
    // twice apart, a short upright stroke 2 h left of the last crossing guides the leader.
    auto stirrupLeader = [&](const std::string& mark, AcDbObjectId stirrup, double y) {
        const std::vector<AcGePoint3d> points = CrossingsAt(stirrup, auxX, y, topWidth);
        const bool one = points.size() == 1, two = points.size() == 2 && points[0].distanceTo(points[1]) > 0.001;
        if (!one && !two) return;
        const AcGePoint3d q = points.back();
        AcDbPolyline stroke(2);
        stroke.addVertexAt(0, AcGePoint2d(q.x - 2 * h, q.y - h));
        stroke.addVertexAt(1, AcGePoint2d(q.x - 2 * h, q.y + h));
        DrawRebarLeader(mark.c_str(), points, &stroke, marks, group);
    };
    auto skeletonRows = [&](int number, const AcGePoint3d& TL, const AcGePoint3d& TR, const AcGePoint3d& BL,
                            const AcGePoint3d& BR, bool middle) {
        const BoxPointList top = Row(TL, TR, count), bottom = Row(BL, BR, count);
        for (const AcGePoint3d& p : top) Dot(p, Dt / 2, group);
        for (const AcGePoint3d& p : bottom) Dot(p, Db / 2, group);
        CString text;
        text.Format("A%d", number);
        AcDbObjectId id = DrawRebarCallout(Style, top, text, 2 * h, -1, -1, group);
        KeepCallout(id, marks);
        const double s = count > 1 ? TL.distanceTo(TR) / (count - 1) : 0;
        DrawSectionMarkLabels({top}, middle && middleWebsB ? "B" : "A", 1, TR.y + 3 * h, s, Style, group);
        text.Format("B%d", number);
        id = DrawRebarCallout(Style, bottom, text, 2 * h, 1, 1, group);
        KeepCallout(id, marks);
    };
    // The bent bars that pass through the section, where the skeleton's elevation has them at the
    // section's station: on the bottom row, under the top row or on their way between (each row of a
    // web led to one mark; the standing bars' marks above them, the hanging bars' under them).
    std::vector<double> lengths, depths;
    for (const BoxSectionRecord& r : Spans) lengths.push_back(r.BoxLength), depths.push_back(r.EndHeightL);
    const BentBarLayout layout =
        LayOutBentBars(GirderElevationCorners(lengths, depths), t, r0.DistToBearing, Spans.back().DistToBearing);
    const std::optional<double> station = SectionStation(layout, span, position);
    const double depth = span < depths.size() ? depths[span] : 0;
    auto passingBentBars = [&](int number, const AcGePoint3d& TL, const AcGePoint3d& TR, const AcGePoint3d& BL,
                               const AcGePoint3d& BR) {
        if (!station) return;
        const BoxPointList top = Row(TL, TR, count), bottom = Row(BL, BR, count);
        const double up = Angle(BL, TL), down = Angle(TL, BL);
        int standing = 0, hanging = 0;
        for (std::size_t i = 0; i < bent.size() && i < layout.entries.size(); ++i)
            for (const BentBarRun& run : layout.entries[i]) {
                const std::optional<double> y = RunHeightAt(run, *station);
                if (!y) continue;
                const double fromBottom = *y - t.BottomLowerCover, fromTop = depth - t.TopUpperCover - *y;
                const bool low = fromBottom <= fromTop;
                BoxPointList row;
                for (std::size_t k = 0; k < top.size() && k < bottom.size(); ++k)
                    row.push_back(low ? Polar(bottom[k], up, fromBottom) : Polar(top[k], down, fromTop));
                for (const AcGePoint3d& p : row) Dot(p, bent[i].outerDiameter / 2, group);
                const std::string mark =
                    IncrementMarkSuffix("C", static_cast<int>(i)) + std::to_string(number) + run.tail;
                const int side = low ? -1 : 1;
                const double reach = 2 * h * (1 + (low ? standing++ : hanging++));
                KeepCallout(DrawRebarCallout(Style, row, mark.c_str(), reach, side, -side, group), marks);
            }
    };

    if (isFirst) {
        const ViewLine topLeft = Moved(O[0], O[1], -kQuarter, t.TopUpperCover);
        const ViewLine topRight = Moved(O[1], O[2], -kQuarter, t.TopUpperCover);
        const double crownX = O[1].x;
        // The webs in drawing order: a box's left and right web; a multi-cell box's outer webs and
        // then its middle webs.
        std::vector<WebInSection> webs;
        const double webShift = sup.WebPly - mid.WebPly, centreShift = (sup.CenterWebPly - mid.CenterWebPly) / 2;
        auto outerFace = [](AcGePoint3d a, AcGePoint3d b, int side) { return WebFace{a, b, side, true, 0, 0}; };
        // A cell face's side bars move into the cell: to the right of a face with the web on its left.
        auto cellFace = [](AcGePoint3d a, AcGePoint3d b, int side, double shift) {
            return WebFace{a, b, side, false, -side, shift};
        };
        if (multiCell) {
            if (section.cells.size() != static_cast<std::size_t>(boxes) || boxes < 1) return;
            const SectionBoxFaces& box = section.boxes.front();
            webs.push_back({0, outerFace(box.leftBottom, box.leftTop, 1),
                            cellFace(CellLeftLow(section.cells.front()), CellLeftHigh(section.cells.front()), -1,
                                     webShift)});
            webs.push_back({boxes,
                            cellFace(CellRightLow(section.cells.back()), CellRightHigh(section.cells.back()), 1,
                                     webShift),
                            outerFace(box.rightBottom, box.rightTop, -1)});
            for (int k = 1; k < boxes; ++k) {
                const BoxPointList &before = section.cells[static_cast<std::size_t>(k - 1)],
                                   &after = section.cells[static_cast<std::size_t>(k)];
                webs.push_back({k, cellFace(CellRightLow(before), CellRightHigh(before), 1, centreShift),
                                cellFace(CellLeftLow(after), CellLeftHigh(after), -1, centreShift)});
            }
        } else {
            if (section.cells.size() != section.boxes.size()) return;
            for (std::size_t k = 0; k < section.boxes.size(); ++k) {
                const SectionBoxFaces& box = section.boxes[k];
                const BoxPointList& cell = section.cells[k];
                const int j = 2 * static_cast<int>(k);
                webs.push_back({j, outerFace(box.leftBottom, box.leftTop, 1),
                                cellFace(CellLeftLow(cell), CellLeftHigh(cell), -1, webShift)});
                webs.push_back({j + 1, cellFace(CellRightLow(cell), CellRightHigh(cell), 1, webShift),
                                outerFace(box.rightBottom, box.rightTop, -1)});
            }
        }

        // The side bars stand on the skeleton lines, the side cover to their centres as the skeleton's
        // bars have it, inside the stirrup's legs; a side bar thicker than the skeleton's bars moves in
        // so far that it still clears the leg.
        const double offsetA = std::min(0.0, (Db - Dw) / 2), offsetB = std::min(0.0, (Dt - Dw) / 2);
        for (const WebInSection& w : webs) {
            const bool middle = multiCell && w.number != 0 && w.number != boxes;
            // The box under the web: its bottom bar line.
            const SectionBoxFaces& box =
                section.boxes[multiCell ? 0 : static_cast<std::size_t>(w.number / 2)];
            const ViewLine bottomLine = Moved(box.leftBottom, box.rightBottom, kQuarter, t.BottomLowerCover);
            const double shiftAngle = Angle(bottomLine.a, bottomLine.b);
            for (int k = 0; k < 2; ++k) {
                const WebFace& f = k == 0 ? w.left : w.right;
                const int face = 2 * w.number + k;
                const std::string mark = Mark("4", face);
                const double rise = f.outer ? mid.BottomDeckPly : 0;
                bars.faceMarks.push_back(mark);
                bars.faceCounts.push_back(static_cast<int>((f.b.y - f.a.y - rise) / t.WebSideDistSpacing + 1));
                DrawWebSideBarRow(mark.c_str(), f.a, f.b, f.side, f.shiftSign, offsetA, offsetB, rise, f.shift,
                                  shiftAngle, Dw / 2, bars, marks, group);
            }
            // The skeleton lines, the side cover inside the faces; each meets the deck's bar line of
            // its own half.
            const ViewLine leftLine = Moved(w.left.a, w.left.b, -kQuarter, t.WebSideCover);
            const ViewLine rightLine = Moved(w.right.a, w.right.b, kQuarter, t.WebSideCover);
            auto topOf = [&](const ViewLine& l) { return l.a.x < crownX ? topLeft : topRight; };
            AcGePoint3d corners[4];  // TL, TR, BL, BR
            if (!Cross(leftLine, topOf(leftLine), &corners[0]) || !Cross(rightLine, topOf(rightLine), &corners[1]) ||
                !Cross(leftLine, bottomLine, &corners[2]) || !Cross(rightLine, bottomLine, &corners[3]))
                continue;
            bars.corners.insert(bars.corners.end(), corners, corners + 4);
            skeletonRows(w.number + 1, corners[0], corners[1], corners[2], corners[3], middle);
            const std::string stirrupMark = Mark("2", w.number);
            const AcGePoint3d round[4] = {corners[0], corners[1], corners[3], corners[2]};
            const AcDbObjectId stirrup = DrawWebStirrup(round, Dt, Db, Ds, group);
            if (!stirrup.isNull()) {
                RegisterRebarPolyline(stirrupMark, t.WebStirrupDia, t.WebStirrupKind, -1, -1, 0, stirrup, false, false);
                stirrupLeader(stirrupMark, stirrup, auxY25);
            }
            passingBentBars(w.number + 1, corners[0], corners[1], corners[2], corners[3]);
        }
        DrawWebSectionDims(section, bars, 0, group);
        return;
    }

    // A later view: the records moved to this view's height. At a support the side bars of a face
    // that the web's thickening moves stand at the thickened face (the "5" rows below), not where the
    // mid-span face was.
    const double dy = -offsetY;
    const bool support = position == 1 || position == -1;
    {
        std::size_t next = 0;
        for (std::size_t f = 0; f < bars.faceCounts.size(); ++f) {
            const bool moves = f < bars.faceMoves.size() && bars.faceMoves[f];
            for (int i = 0; i < bars.faceCounts[f] && next < bars.sideBars.size(); ++i, ++next)
                if (!(support && moves)) Dot(Down(bars.sideBars[next], dy), Dw / 2, group);
        }
    }
    if (bars.supportGroups.empty()) {
        std::size_t next = 0;
        for (std::size_t f = 0; f < bars.faceCounts.size() && f < bars.faceMarks.size(); ++f) {
            BoxPointList run;
            for (int i = 0; i < bars.faceCounts[f] && next < bars.sideBars.size(); ++i)
                run.push_back(Down(bars.sideBars[next++], dy));
            if (run.empty()) continue;
            const int flag = f % 2 == 0 ? -1 : 1;
            const AcDbObjectId id =
                DrawRebarCallout(Style, CalloutRow(run, kQuarter), bars.faceMarks[f].c_str(), 2 * h, flag, flag, group);
            KeepCallout(id, marks);
        }
    }
    if (support) {
        const bool negate = multiCell && mid.WebPly == sup.WebPly;
        for (std::size_t g = 0; g < bars.supportGroups.size(); ++g) {
            BoxPointList run;
            for (const AcGePoint3d& p : bars.supportGroups[g]) {
                run.push_back(Down(p, dy));
                Dot(run.back(), Dw / 2, group);
            }
            int flag = g % 2 == 0 ? 1 : -1;
            if (negate) flag = -flag;
            const AcDbObjectId id = DrawRebarCallout(Style, CalloutRow(run, kQuarter), Mark("5", static_cast<int>(g)).c_str(),
                                                     2 * h, flag, flag, group);
            KeepCallout(id, marks);
        }
    }
    const int recorded = static_cast<int>(bars.corners.size() / 4);
    const int spans = LastSpan - FirstSpan + 1;
    for (int w = 0; w < recorded; ++w) {
        const AcGePoint3d TL = Down(bars.corners[4 * w], dy), TR = Down(bars.corners[4 * w + 1], dy),
                          BL = Down(bars.corners[4 * w + 2], dy), BR = Down(bars.corners[4 * w + 3], dy);
        // A multi-cell box recorded its webs left outer, right outer, then the middle ones.
        const int number = !multiCell ? w + 1 : w == 0 ? 1 : w == 1 ? recorded : w;
        const bool middle = multiCell && w >= 2;
        skeletonRows(number, TL, TR, BL, BR, middle);
        const AcGePoint3d round[4] = {TL, TR, BR, BL};
        const AcDbObjectId stirrup = DrawWebStirrup(round, Dt, Db, Ds, group);
        if (!stirrup.isNull()) stirrupLeader(Mark("2", number - 1), stirrup, auxY25);
        passingBentBars(number, TL, TR, BL, BR);
        if (!support) continue;
        // The stirrup of a web that thickens at the support: its leg on the cell's side moved into
        // the cell, both legs of a middle web outward by half the thickening.
        const bool leftOuter = multiCell ? w == 0 : (number - 1) % 2 == 0;
        const double delta = middle ? (sup.CenterWebPly - mid.CenterWebPly) / 2 : sup.WebPly - mid.WebPly;
        if (delta == 0) continue;
        AcGePoint3d TL2 = TL, TR2 = TR, BL2 = BL, BR2 = BR;
        auto moveLeg = [&](AcGePoint3d& top, AcGePoint3d& bottomCorner, double dx) {
            const ViewLine leg{Polar(top, 0, dx), Polar(bottomCorner, 0, dx)};
            Cross(leg, {TL, TR}, &top);
            Cross(leg, {BL, BR}, &bottomCorner);
        };
        if (middle || leftOuter) moveLeg(TR2, BR2, delta);
        if (middle || !leftOuter) moveLeg(TL2, BL2, -delta);
        const AcGePoint3d widened[4] = {TL2, TR2, BR2, BL2};
        const AcDbObjectId wide = DrawWebStirrup(widened, Dt, Db, Ds, group);
        const int p = multiCell && w == 1 ? boxes : number - 1;
        if (!wide.isNull()) stirrupLeader(Mark("3", 2 * spans * p), wide, auxY50);
    }
    DrawWebSectionDims(section, bars, dy, group);
}

void CBoxGirderRebarDrawer::DrawWebSectionDims(const SectionFaces& section, const WebSectionBars& bars, double dy,
                                                const char* group) {
    ScopedCurrentLayer keep("标注");
    const BoxPointList& outline = section.outline;
    if (outline.empty() || section.boxes.empty()) return;
    const double h = AnnotationTextHeight(Style);
    const int count = RebarTable.WebSkeletonCount;
    const double spacing = RebarTable.WebSideDistSpacing;
    double xmin = outline[0].x, xmax = xmin, ymin = outline[0].y, ymax = ymin;
    for (const AcGePoint3d& p : outline) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    auto dimension = [&](AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d line, const char* text, bool vertical) {
        DimensionBuilder b;
        b.SetAll(p1, p2, line, text, Style.DimTextStyle, group);
        vertical ? b.CreateVertical(1.0) : b.CreateHorizontal(1.0);
    };
    auto chain = [&](int spaces, double step) {
        CString text;
        text.Format("%d×%3.1f", spaces, step);
        return text;
    };
    for (std::size_t w = 0; w + 4 <= bars.corners.size() && count > 1; w += 4) {
        const AcGePoint3d &TL = bars.corners[w], &TR = bars.corners[w + 1],
                          &BL = bars.corners[w + 2], &BR = bars.corners[w + 3];
        dimension(AcGePoint3d(TL.x, ymax + 3 * h, 0), AcGePoint3d(TR.x, ymax + 3 * h, 0),
                  AcGePoint3d(TL.x, ymax + 4 * h, 0), chain(count - 1, (TR.x - TL.x) / (count - 1)), false);
        dimension(AcGePoint3d(BL.x, ymin - 2.5 * h, 0), AcGePoint3d(BR.x, ymin - 2.5 * h, 0),
                  AcGePoint3d(BL.x, ymin - 4.5 * h, 0), chain(count - 1, (BR.x - BL.x) / (count - 1)), false);
    }
    // The side bars of the outer faces, the leftmost dimensioned at the left and the rightmost at the
    // right, each from the soffit to its lowest bar and on by its spaces to its highest.
    std::vector<BoxPointList> faces;
    for (std::size_t f = 0, next = 0; f < bars.faceCounts.size(); ++f) {
        BoxPointList face;
        for (int i = 0; i < bars.faceCounts[f] && next < bars.sideBars.size(); ++i)
            face.push_back(bars.sideBars[next++]);
        if (!face.empty()) faces.push_back(face);
    }
    if (faces.empty()) return;
    auto meanX = [](const BoxPointList& face) {
        double sum = 0;
        for (const AcGePoint3d& p : face) sum += p.x;
        return sum / static_cast<double>(face.size());
    };
    const auto [leftmost, rightmost] = std::minmax_element(
        faces.begin(), faces.end(), [&](const BoxPointList& a, const BoxPointList& b) { return meanX(a) < meanX(b); });
    auto byY = [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.y < b.y; };
    auto sideChain = [&](double x, double lineX, double from, BoxPointList face) {
        std::sort(face.begin(), face.end(), byY);
        const AcGePoint3d &low = face.front(), &high = face.back();
        dimension(AcGePoint3d(x, from, 0), AcGePoint3d(x, low.y + dy, 0), AcGePoint3d(lineX, low.y + dy, 0), nullptr,
                  true);
        if (face.size() > 1)
            dimension(AcGePoint3d(x, low.y + dy, 0), AcGePoint3d(x, high.y + dy, 0), AcGePoint3d(lineX, high.y + dy, 0),
                      chain(static_cast<int>(face.size()) - 1, spacing), true);
    };
    sideChain(xmin - 3 * h, xmin - 5 * h, section.boxes.front().leftBottom.y, *leftmost);
    sideChain(xmax + 3 * h, xmax + 5 * h, section.boxes.back().rightBottom.y, *rightmost);
}
