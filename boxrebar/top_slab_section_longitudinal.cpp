// The top slab's longitudinal bars in a cross-section, drawn as dots: the upper layer under the deck
// (the outermost bars of each cantilever construction bars, the others main bars) and the lower layer
// over the cantilevers' undersides, the cells' ceilings and haunches and the joints' undersides; each
// row labelled, and the upper rows dimensioned across the section. The registering section lays out
// the cells' rows and keeps them; the later sections repeat them on their own ceilings.
#include <algorithm>
#include <cmath>
#include <optional>

#include "boxrebar/dimension_rows.h"
#include "boxrebar/slab_marks.h"
#include "boxrebar/top_slab_section.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/layers.h"
#include "drafting/rebar_callouts.h"
#include "project/drawing_parameters.h"

namespace {

using Points = std::vector<AcGePoint3d>;

// The lower line of a cell at x: the left haunch, the ceiling (over the crown: its part on that
// side) or the right haunch; none outside the cell's top. `clamp` takes the haunch-less sides and the
// ends onto the nearest ceiling part (the later sections' stored positions all get a dot).
bool CellLowerLine(const BoxPointList& C, bool middle, double x, double cb, bool clamp, ViewLine* line) {
    const std::size_t m = C.size();
    const AcGePoint3d webLeft = C[m - 2], ceilLeft = C[0], ceilRight = C[m - 8], webRight = C[m - 7];
    auto ceiling = [&](bool leftPart) {
        if (!middle) return OffsetLine(C[0], C[1], cb, 1);
        return leftPart ? OffsetLine(C[0], C[1], cb, 1) : OffsetLine(C[1], C[2], cb, 1);
    };
    if (x < ceilLeft.x) {
        if (!clamp && x < webLeft.x) return false;
        *line = SamePoint(webLeft, ceilLeft) ? ceiling(true) : OffsetLine(webLeft, ceilLeft, cb, 1);
        return true;
    }
    if (x > ceilRight.x) {
        if (!clamp && x > webRight.x) return false;
        *line = SamePoint(ceilRight, webRight) ? ceiling(false) : OffsetLine(ceilRight, webRight, cb, 1);
        return true;
    }
    *line = ceiling(!middle || x <= C[1].x);
    return true;
}

struct LongitudinalBars {
    TopSlabSection& s;
    const BoxRebarTable& t = s.rebar();
    const double dUL = BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia);
    const double dUC = BarOuterDiameter(t.TopUpperLongDistKind, t.TopUpperLongDistDia);
    const double dLC = BarOuterDiameter(t.TopLowerCantLongDistKind, t.TopLowerCantLongDistDia);
    const double dLM = BarOuterDiameter(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const double sc = t.TopCantLongSpacing, sm = t.TopMidLongMainSpacing;
    const ViewLine mainLeft = OffsetLine(s.p(0), s.p(1), t.TopUpperCover, -1);
    const ViewLine mainRight = OffsetLine(s.p(1), s.p(2), t.TopUpperCover, -1);
    const double constructionCover = t.TopUpperCover - (dUL - dUC) / 2;
    const ViewLine constructionLeft = OffsetLine(s.p(0), s.p(1), constructionCover, -1);
    const ViewLine constructionRight = OffsetLine(s.p(1), s.p(2), constructionCover, -1);
    const bool combined = t.TopUpperLongComboCount != 0;

    void Dot(AcGePoint3d at, double d) const { DrawBarDot(at, d, s.group); }
    void Label(AcDbObjectId id) const {
        if (!id.isNull()) s.marks.rebar.append(id);
    }
    void Callout(const Points& row, const char* mark, double length, int side, int end) const {
        if (row.size() == 1) {
            // A lone bar (one construction bar a side) makes no row: a leader of its own, up or down
            // as the row's would go (a cantilever's rows run from its edge inwards).
            const bool up = (side < 0) == (row.front().x < s.base);
            s.drawer.DrawBoxRebarCallout(mark, row.front(), up ? 2 : 4, length, s.marks, s.group);
        } else if (!row.empty()) {
            Label(DrawRebarCallout(s.drawer.Style, row, mark, length, side, end, s.group));
        }
    }
    void DotCallout(const Points& row, const std::string& mark, double length, int side, double f) const {
        if (!row.empty()) Label(DrawDotRebarCallout(s.drawer.Style, row, mark.c_str(), length, side, f, s.group));
    }
    // The upper main rows of combined bars, whose letters are written once the section is dimensioned.
    std::vector<Points> combinedRows = {};

    // An upper main row: its combination letters (kept for later), or its mark.
    void MainRow(const Points& row, double length, int side, double f, bool dots) {
        if (row.empty()) return;
        if (combined)
            combinedRows.push_back(row);
        else if (dots)
            DotCallout(row, "1a", length, side, f);
        else
            Callout(row, "1a", length, side, -1);
    }
    SlabMarkPlace Place(int i) const { return {i, s.N, s.S, s.multiBox, s.registering}; }

    Points Cantilever(bool left);
    void RegisteringCells();
    void LaterCells();
    Points Joints();
};

// One cantilever's rows from its edge inwards; the upper row for the dimensions.
Points LongitudinalBars::Cantilever(bool left) {
    const double side = left ? 1 : -1;
    const AcGePoint3d edge = left ? s.p(0) : s.p(2), tip = left ? s.p(-2) : s.p(3);
    const AcGePoint3d brk = left ? s.p(-3) : s.p(4), root = left ? s.p(-4) : s.p(5);
    const ViewLine& main = left ? mainLeft : mainRight;
    const ViewLine& construction = left ? constructionLeft : constructionRight;
    // The bars reach the leftmost web's outer face at the main bars' level, by the same count on
    // both sides.
    AcGePoint3d X;
    if (!CrossLines(mainLeft, {s.p(-5), s.p(-4)}, &X)) X = s.p(-4);
    const int K = std::max(0, static_cast<int>((X.x - s.p(0).x - t.TopCantOuterCover) / sc + 1));
    const bool tipPart = Across(tip, brk), rootPart = Across(brk, root);
    const ViewLine tipLine = OffsetLine(tip, brk, t.TopLowerCover, 1);
    const ViewLine rootLine = rootPart ? OffsetLine(brk, root, t.TopLowerCover, 1) : tipLine;
    // Within the underside, measured inwards from the edge.
    auto inward = [&](double x) { return side * x; };
    // The lower layer's dot at x on the part of the underside over it; none past the root.
    auto lowerAt = [&](double x) -> std::optional<AcGePoint3d> {
        if (tipPart && inward(x) <= inward(brk.x)) return AtXWithin(tipLine, x, tip.y);
        if (inward(x) <= inward(root.x) && (rootPart || tipPart)) return AtXWithin(rootLine, x, brk.y);
        return std::nullopt;
    };
    Points constructionRow, mainRow, lowerRow;
    double x = edge.x;
    for (int j = 0; j < K; ++j) {
        x = edge.x + side * (t.TopCantOuterCover + j * sc);
        if (j < t.TopUpperLongDistCountPerSide) {
            constructionRow.push_back(AtX(construction, x, edge.y));
            Dot(constructionRow.back(), dUC);
        } else {
            mainRow.push_back(AtX(main, x, edge.y));
            Dot(mainRow.back(), dUL);
        }
        if (const std::optional<AcGePoint3d> at = lowerAt(x)) {
            lowerRow.push_back(*at);
            Dot(lowerRow.back(), dLC);
        }
    }
    // The lower layer goes on at the spacing up to the web, on the tip part where the main bars end
    // short of it (a root part only a little wide).
    if (K > 0 && (rootPart || tipPart))
        for (x += side * sc; inward(x) <= inward(root.x); x += side * sc)
            if (const std::optional<AcGePoint3d> at = lowerAt(x)) {
                lowerRow.push_back(*at);
                Dot(lowerRow.back(), dLC);
            }
    const int s1 = left ? -1 : 1;
    MainRow(mainRow, 2.5 * s.h, s1, 0, false);
    Callout(constructionRow, left ? "2a" : "2b", 1.5 * s.h, s1, -1);
    Callout(lowerRow, left ? "3a" : "3b", 1.5 * s.h, -s1, -1);
    Points row = constructionRow;
    row.insert(row.end(), mainRow.begin(), mainRow.end());
    return row;
}

void LongitudinalBars::RegisteringCells() {
    for (int i = 0; i < static_cast<int>(s.cells.size()); ++i) {
        const BoxPointList& C = s.cells[static_cast<std::size_t>(i)];
        if (C.size() < 9) continue;
        const std::size_t m = C.size();
        const bool middle = s.MiddleCell(i);
        const ViewLine& upper = i < s.N / 2 ? mainLeft : mainRight;
        AcGePoint3d XL, XR;
        if (!CrossLines({C[m - 3], C[m - 2]}, middle ? mainLeft : upper, &XL) ||
            !CrossLines({C[m - 7], C[m - 6]}, middle ? mainRight : upper, &XR))
            continue;
        // A web leaning out past the deck's edge (a short cantilever over a wide bottom) meets the
        // upper layer outside the deck: the row ends at the edge's cover.
        const double leftEdge = s.p(0).x + t.TopCantOuterCover, rightEdge = s.p(2).x - t.TopCantOuterCover;
        if (XL.x < leftEdge) XL = AtX(mainLeft, leftEdge, XL.y);
        if (XR.x > rightEdge) XR = AtX(mainRight, rightEdge, XR.y);
        const int M = std::max(0, static_cast<int>((XR.x - XL.x) / sm + 1));
        const double g = ((XR.x - XL.x) - (M - 1) * sm) / 2;
        Points upperRow, lowerRow;
        for (int j = 0; j < M; ++j) {
            const double x = XL.x + g + j * sm;
            const ViewLine& line = middle ? (j < M / 2 ? mainLeft : mainRight) : upper;
            upperRow.push_back(AtX(line, x, XL.y));
            Dot(upperRow.back(), dUL);
            ViewLine lower;
            if (!CellLowerLine(C, middle, x, t.TopLowerCover, false, &lower)) continue;
            lowerRow.push_back(AtX(lower, x, C[0].y));
            Dot(lowerRow.back(), dLM);
        }
        s.bars.upperCellDots.push_back(upperRow);
        s.bars.lowerCellDots.push_back(lowerRow);
    }
    const int rows = static_cast<int>(s.bars.upperCellDots.size());
    for (int k = 0; k < rows; ++k) {
        const double f = k < rows / 2.0 ? 0.7 : 0.3;
        MainRow(s.bars.upperCellDots[static_cast<std::size_t>(k)], 2 * s.h, -1, f, true);
        DotCallout(s.bars.lowerCellDots[static_cast<std::size_t>(k)],
                   TopSlabMark(SlabMark::CellLowerLongitudinal, Place(k)), 2 * s.h, 1, f);
    }
}

// The stored rows: the upper dots where they were, the lower ones on this section's ceilings.
void LongitudinalBars::LaterCells() {
    const int rows = static_cast<int>(s.bars.upperCellDots.size());
    for (int k = 0; k < rows; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        Points upperRow, lowerRow;
        for (const AcGePoint3d& p : s.bars.upperCellDots[i]) {
            upperRow.push_back(XY(p.x, p.y - s.offsetY));
            Dot(upperRow.back(), dUL);
        }
        if (i < s.cells.size() && s.cells[i].size() >= 9 && i < s.bars.lowerCellDots.size())
            for (const AcGePoint3d& p : s.bars.lowerCellDots[i]) {
                ViewLine lower;
                CellLowerLine(s.cells[i], s.MiddleCell(k), p.x, t.TopLowerCover, true, &lower);
                // Over a web thicker here than where the row was laid out, or past a shorter haunch.
                lowerRow.push_back(AtXHeld(lower, p.x, p.y, s.P, t.TopLowerCover, XY(p.x, p.y - s.offsetY)));
                Dot(lowerRow.back(), dLM);
            }
        const double f = k < rows / 2.0 ? 0.7 : 0.3;
        MainRow(upperRow, 1.5 * s.h, -1, f, true);
        DotCallout(lowerRow, "9" + MarkSuffix(k), 2 * s.h, 1, f);
    }
}

// The joints of a multi-box section, in every section; the first and last upper dot of each.
Points LongitudinalBars::Joints() {
    Points ends;
    if (!s.multiBox) return ends;
    const int n = static_cast<int>(s.P.size()), joints = s.N - 1;
    std::vector<Points> upperRows, lowerRows;
    for (int k = 0; k < joints; ++k) {
        if (n - 11 - 6 * k < 6) break;
        const AcGePoint3d R = s.p(n - 10 - 6 * k), B = s.p(n - 9 - 6 * k), A = s.p(n - 8 - 6 * k), L = s.p(n - 7 - 6 * k);
        const bool middle = joints % 2 == 1 && k == (s.N - 2) / 2;
        const ViewLine& upper = k < s.N / 2 ? mainLeft : mainRight;
        AcGePoint3d XL, XR;
        if (!CrossLines({L, s.p(n - 6 - 6 * k)}, middle ? mainLeft : upper, &XL) ||
            !CrossLines({R, s.p(n - 11 - 6 * k)}, middle ? mainRight : upper, &XR))
            continue;
        const int M = std::max(0, static_cast<int>((XR.x - XL.x) / sm + 1));
        const double g = ((XR.x - XL.x) - (M - 1) * sm) / 2;
        const ViewLine flat = OffsetLine(B, A, t.TopLowerCover, 1);
        const ViewLine leftHaunch = SamePoint(A, L) ? flat : OffsetLine(A, L, t.TopLowerCover, 1);
        const ViewLine rightHaunch = SamePoint(R, B) ? flat : OffsetLine(R, B, t.TopLowerCover, 1);
        Points upperRow, lowerRow;
        auto lowerDot = [&](const ViewLine& line, double x) {
            lowerRow.push_back(AtX(line, x, A.y));
            Dot(lowerRow.back(), dLM);
        };
        for (int j = 0; j < M; ++j) {
            const double x = XL.x + g + j * sm;
            upperRow.push_back(AtX(middle ? (j < M / 2 ? mainLeft : mainRight) : upper, x, XL.y));
            Dot(upperRow.back(), dUL);
            if (L.x <= x && x < A.x)
                lowerDot(leftHaunch, x);
            else if (A.x <= x && x <= B.x)
                lowerDot(flat, x);
            else if (B.x < x && x <= R.x)
                lowerDot(rightHaunch, x);
        }
        if (M > 0) {
            for (double x = XL.x + g - sm; x >= L.x; x -= sm) lowerDot(leftHaunch, x);
            for (double x = XL.x + g + (M - 1) * sm + sm; x <= R.x; x += sm) lowerDot(rightHaunch, x);
        }
        std::sort(lowerRow.begin(), lowerRow.end(), [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x < b.x; });
        upperRows.push_back(upperRow);
        lowerRows.push_back(lowerRow);
    }
    const int rows = static_cast<int>(upperRows.size());
    for (int k = 0; k < rows; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const double f = k < rows / 2.0 ? 0.7 : 0.3;
        MainRow(upperRows[i], 2 * s.h, -1, f, true);
        DotCallout(lowerRows[i], TopSlabMark(SlabMark::JointLowerLongitudinal, Place(k)), 2 * s.h, 1, f);
        if (!upperRows[i].empty()) {
            ends.push_back(upperRows[i].front());
            ends.push_back(upperRows[i].back());
        }
    }
    return ends;
}

}  // namespace

void DrawTopSlabLongitudinalBars(TopSlabSection& s) {
    const BoxRebarTable& t = s.rebar();
    if (!(t.TopCantLongSpacing > 0) || !(t.TopMidLongMainSpacing > 0)) return;
    LongitudinalBars bars{s};
    const Points left = bars.Cantilever(true);
    const Points right = bars.Cantilever(false);
    if (s.registering)
        bars.RegisteringCells();
    else
        bars.LaterCells();
    const Points joints = bars.Joints();
    s.drawer.DrawTopSlabSectionDims(left, s.bars.upperCellDots, joints, right, s.section, s.group);
    // The letters after the dimensions, so that they stand clear of them.
    if (!bars.combinedRows.empty())
        s.drawer.DrawSectionMarkLabels(bars.combinedRows, "A", t.TopUpperLongComboCount, s.p(1).y + 3.5 * s.h,
                                       std::min(bars.sc, bars.sm), s.drawer.Style, s.group);
}

void CBoxGirderRebarDrawer::DrawTopSlabSectionDims(BoxPointList leftRow, const std::vector<BoxPointList>& cellRows,
                                                   BoxPointList jointEnds, BoxPointList rightRow,
                                                   const SectionFaces& section, const char* group) {
    const BoxPointList& outline = section.outline;
    if (outline.empty()) return;
    ScopedCurrentLayer keepLayer("标注");
    const double h = AnnotationTextHeight(Style);
    double minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (const AcGePoint3d& p : outline) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const CString style = Style.DimTextStyle;
    DimensionRow row(Style, maxY + 3 * h, XY(minX - 5 * h, maxY + 5 * h), style, group);
    auto dimension = [&](double x1, double x2, const char* text) { row.Add(x1, x2, text); };
    auto chain = [&](double x1, double x2, double spacing) {
        dimension(x1, x2, SpacingChainText(x2 - x1, spacing));
    };
    const double sc = RebarTable.TopCantLongSpacing, sm = RebarTable.TopMidLongMainSpacing;
    const AcGePoint3d P0 = outline[0], P2 = outline.size() > 2 ? outline[2] : P0;
    double previous = P0.x;
    if (!leftRow.empty()) {
        dimension(P0.x, leftRow.front().x, nullptr);
        chain(leftRow.front().x, leftRow.back().x, sc);
        previous = leftRow.back().x;
    }
    for (std::size_t k = 0; k < cellRows.size(); ++k) {
        const BoxPointList& cell = cellRows[k];
        if (cell.empty()) continue;
        dimension(previous, cell.front().x, nullptr);
        chain(cell.front().x, cell.back().x, sm);
        previous = cell.back().x;
        if (2 * k + 1 < jointEnds.size()) {
            dimension(previous, jointEnds[2 * k].x, nullptr);
            chain(jointEnds[2 * k].x, jointEnds[2 * k + 1].x, sm);
            previous = jointEnds[2 * k + 1].x;
        }
    }
    if (!rightRow.empty()) {
        dimension(previous, rightRow.back().x, nullptr);
        chain(rightRow.back().x, rightRow.front().x, sc);
        dimension(rightRow.front().x, P2.x, nullptr);
    } else {
        dimension(previous, P2.x, nullptr);
    }
    DimensionBuilder cover;
    cover.SetAll(XY(maxX + 3 * h, P2.y), XY(maxX + 3 * h, P2.y - RebarTable.TopUpperCover), XY(maxX + 5 * h, minY - 3 * h),
                 nullptr, style, group);
    cover.CreateVertical(1.0);
}
