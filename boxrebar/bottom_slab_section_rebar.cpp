// The bottom slab's bars in a cross-section: the lower transverse bar of each box over the soffit,
// the upper transverse bar on each cell's floor (one across all cells of a multi-cell box), the
// transverse haunch bars in the cells' lower corners, and the longitudinal bars as dots in both
// layers; every family called out, the upper dots dimensioned under the section.
//
// The registering section (the first span's mid-span section) registers the transverse bars, lays
// the longitudinal rows out between each cell's webs and keeps them; the later sections draw the
// same rows on their own floors and call some families by the marks the plans give the bars near a
// skewed support. Every mid-span section leaves its haunch bars' extents for the upper plan.
//
// The outline P runs clockwise; box i (from the left) has its bottom right corner at P[n-6-6i] and
// its bottom left corner at P[n-5-6i] (P[6] and P[7] for one box). A cell C of L points ends with
// C[L-7] on the right web over the haunch, C[L-6] the right haunch top, C[L-5] and C[L-4] the
// floor's right and left corners, C[L-3] the left haunch top, C[L-2] on the left web; a corner
// without haunch repeats its point.
#include <algorithm>
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/dimension_rows.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_marks.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/rebar_callouts.h"
#include "platform/ed/print.h"
#include "project/drawing_parameters.h"

namespace {

using Points = std::vector<AcGePoint3d>;

AcGePoint3d MidOf(AcGePoint3d a, AcGePoint3d b) { return XY((a.x + b.x) / 2, (a.y + b.y) / 2); }

struct BottomSectionBars {
    CBoxGirderRebarDrawer& d;
    DrawnMarks& marks;  // the section's bar marks go in it
    const char* group;
    bool registering;
    int position;
    double h;
    const SectionFaces& section;  // the section being drawn
    double baseX;                 // the sections' centre line x
    BottomSlabSectionBars& bars;  // the registering section's bars: it fills them, a later section draws them
    const BoxRebarTable& t = d.RebarTable;
    const BoxPointList& P = section.outline;
    const BoxSectionRecord& first = d.Spans.front();
    const int n = std::max(first.BoxNumber, 1);
    const bool multiCell = first.TransectType == "单箱多室";
    const bool multiBox = first.TransectType == "多箱单室";
    const bool skewed = first.PierAngleStart != 90.0;
    const double dL = BarOuterDiameter(t.BottomLowerLongMainKind, t.BottomLowerLongMainDia);
    const double dU = BarOuterDiameter(t.BottomUpperLongDistKind, t.BottomUpperLongDistDia);
    const double dT = BarOuterDiameter(t.BottomTransDistKind, t.BottomTransDistDia);
    const double dH = BarOuterDiameter(t.BottomTransHaunchKind, t.BottomTransHaunchDia);

    AcGePoint3d p(int k) const { return P[static_cast<std::size_t>(k)]; }
    int len() const { return static_cast<int>(P.size()); }
    // A marked transverse bar: drawn, registered by the registering section, called out.
    void Bar(Points bar, double width, const std::string& mark, int dia, const CString& kind, AcGePoint3d at,
             int direction, double length) const {
        const AcDbObjectId id = AddPolylineRange(bar.data(), static_cast<int>(bar.size()), group, width, 1);
        if (registering) RegisterRebarPolyline(mark, dia, kind, -1, -1, 1, id, false, false);
        d.DrawBoxRebarCallout(mark.c_str(), at, direction, length, marks, group);
    }
    void LowerTransverse() const;
    void Cell(int i) const;
    void Haunch(int i, bool left) const;
};

void BottomSectionBars::LowerTransverse() const {
    const double t1 = t.BottomLowerCover - (dT + dL) / 2;
    for (int i = 0; i < (multiBox ? n : 1); ++i) {
        const int k = multiBox ? len() - 6 - 6 * i : 6;
        if (k < 0 || k + 1 >= len()) continue;
        const ViewLine l = OffsetLine(p(k + 1), p(k), t1, 1);
        Points bar = {l.a, l.b};
        const AcGePoint3d at = MidOf(l.a, l.b);
        FindBottomSectionIntersections(section, bar);
        // Beside a skewed support the bars run parallel to it: the plan's skewed marks.
        const int mark = multiBox ? (registering || !skewed ? i : n + i) : (registering || !skewed ? 0 : 1);
        Bar(bar, dT, FamilyMark('3', mark), t.BottomTransDistDia, t.BottomTransDistKind, at, 4, h);
    }
}

// Cell i's upper transverse bar on its floor; a multi-cell box's one bar from the first cell's
// floor to the last's, drawn with the last cell.
void BottomSectionBars::Cell(int i) const {
    const BoxPointList& C = section.cells[static_cast<std::size_t>(i)];
    const std::size_t L = C.size();
    const double t2 = t.BottomUpperCover - (dT + dU) / 2;
    ViewLine l;
    if (multiCell) {
        if (i != static_cast<int>(section.cells.size()) - 1) return;
        const BoxPointList& F = section.cells.front();
        if (F.size() < 9) return;
        l = OffsetLine(F[F.size() - 4], C[L - 5], t2, -1);
    } else {
        l = OffsetLine(C[L - 4], C[L - 5], t2, -1);
    }
    Points bar = {l.a, l.b};
    const AcGePoint3d at = MidOf(l.a, l.b);
    FindBottomSectionIntersections(section, bar);
    const int k = multiCell ? (registering || !skewed ? 0 : 1) : (registering || !skewed ? i : n + 4 * i + 2);
    Bar(bar, dT, FamilyMark('4', k), t.BottomTransDistDia, t.BottomTransDistKind, at, 2, 2.5 * h);
}

// The haunch bar in cell i's left or right lower corner: along the haunch face, outside the upper
// longitudinal bars, an anchorage past both ends of the face.
void BottomSectionBars::Haunch(int i, bool left) const {
    const BoxPointList& C = section.cells[static_cast<std::size_t>(i)];
    const std::size_t L = C.size();
    const AcGePoint3d a = left ? C[L - 3] : C[L - 5], b = left ? C[L - 4] : C[L - 6];
    std::vector<double>& widths = left ? bars.leftHaunchWidths : bars.rightHaunchWidths;
    std::vector<double>& centres = left ? bars.leftHaunchCentres : bars.rightHaunchCentres;
    if (SamePoint(a, b)) {
        if (position == 0) widths.push_back(0), centres.push_back(0);
        return;
    }
    const double t3 = t.BottomUpperCover - (dH + dU) / 2;
    const double La = BarAnchorage(t.BottomTransHaunchKind, t.BottomTransHaunchDia);
    const ViewLine l = OffsetLine(a, b, t3, -1);
    Points bar = {MovedAlong(l.a, b, a, La), MovedAlong(l.b, a, b, La)};
    const AcGePoint3d at = MidOf(l.a, l.b);
    FindSectionIntersections(section, bar);
    // Its anchorage below the haunch ends in the slab's lower mat, resting on the lower transverse
    // bar, not in the cover under it.
    const int k = multiBox ? len() - 6 - 6 * i : 6;
    if (k >= 0 && k + 1 < len()) {
        const ViewLine mat = OffsetLine(p(k + 1), p(k), t.BottomLowerCover - (dT + dL) / 2 + (dT + dH) / 2, 1);
        AcGePoint3d& low = bar.front().y < bar.back().y ? bar.front() : bar.back();
        const AcGePoint3d high = bar.front().y < bar.back().y ? bar.back() : bar.front();
        auto side = [&](AcGePoint3d q) {
            return (q.x - mat.a.x) * (mat.b.y - mat.a.y) - (q.y - mat.a.y) * (mat.b.x - mat.a.x);
        };
        AcGePoint3d end;
        if (side(low) * side(high) < 0 && CrossLines({low, high}, mat, &end)) low = end;
    }
    if (position == 0) {
        widths.push_back(bar.back().x - bar.front().x);
        centres.push_back((bar.front().x + bar.back().x) / 2 - baseX);
    }
    // Beside a skewed support the plan's haunch bars on the skewed bars; at a square one there are
    // none of those, and the bar is the registering section's.
    const int mark = registering || !skewed ? 2 * i + (left ? 0 : 1) : 2 * (n + i) + (left ? 0 : 1);
    Bar(bar, dH, FamilyMark('5', mark), t.BottomTransHaunchDia, t.BottomTransHaunchKind, at, 2, 1.5 * h);
}

// The line an upper longitudinal bar of the cell sits on at x: the haunch face on its side (the
// floor where that corner has none) or the floor, cU inside; none outside the haunch tops unless
// `clamp`, which takes every x onto its side's line.
bool UpperBarLine(const BoxPointList& C, double x, double cU, bool clamp, ViewLine* line) {
    const std::size_t L = C.size();
    const AcGePoint3d rTop = C[L - 6], rFloor = C[L - 5], lFloor = C[L - 4], lTop = C[L - 3];
    const bool floor = !SamePoint(lFloor, rFloor);
    const bool leftHaunch = !SamePoint(lTop, lFloor), rightHaunch = !SamePoint(rFloor, rTop);
    if (x < lFloor.x) {
        if (!clamp && x < lTop.x) return false;
        if (!leftHaunch && !floor) return false;
        *line = leftHaunch ? OffsetLine(lTop, lFloor, cU, -1) : OffsetLine(lFloor, rFloor, cU, -1);
    } else if (x <= rFloor.x) {
        if (!floor) return false;
        *line = OffsetLine(lFloor, rFloor, cU, -1);
    } else {
        if (!clamp && x > rTop.x) return false;
        if (!rightHaunch && !floor) return false;
        *line = rightHaunch ? OffsetLine(rFloor, rTop, cU, -1) : OffsetLine(lFloor, rFloor, cU, -1);
    }
    return true;
}

}  // namespace

void CBoxGirderRebarDrawer::DrawBottomSlabSectionRebar(const SectionFaces& section, double baseX, double offsetY,
                                                        BottomSlabSectionBars& bars, DrawnMarks& marks,
                                                        const char* group, bool isFirst, int position) {
    SetCurrentLayer("钢筋");
    if (Spans.empty() || section.outline.size() < 12) return;
    const BottomSectionBars s{*this, marks, group, isFirst, position, AnnotationTextHeight(Style), section, baseX,
                              bars};
    const BoxRebarTable& t = RebarTable;
    s.LowerTransverse();
    const int cells = static_cast<int>(section.cells.size());
    for (int i = 0; i < cells; ++i) {
        if (section.cells[static_cast<std::size_t>(i)].size() < 9) continue;
        s.Cell(i);
        s.Haunch(i, true);
        s.Haunch(i, false);
    }

    const double sp = t.BottomLongMainSpacing, cL = t.BottomLowerCover, cU = t.BottomUpperCover;
    if (!(sp > 0)) {
        // The rows are laid out at the spacing: without one they would never end.
        if (isFirst) acutPrintf("\n底板纵向主筋间距不是正数,底板纵向钢筋未画出。");
        DrawBottomSlabSectionDims(section, bars.upperRows, group);
        return;
    }
    std::vector<BoxPointList> lowerRows, upperRows;
    if (isFirst) {
        for (int i = 0; i < cells; ++i) {
            const BoxPointList& C = section.cells[static_cast<std::size_t>(i)];
            const std::size_t L = C.size();
            if (L < 9) continue;
            const int k = s.multiBox ? s.len() - 6 - 6 * i : 6;
            if (k < 0) continue;
            const ViewLine R = OffsetLine(s.p(k + 1), s.p(k), cL, 1);
            AcGePoint3d W1, W2;
            if (!CrossLines({C[L - 2], C[L - 3]}, R, &W1) || !CrossLines({C[L - 7], C[L - 6]}, R, &W2)) continue;
            const double w = W2.x - W1.x;
            const int N = w < 0 ? 0 : static_cast<int>(w / sp + 1.0 + 1e-9);
            const double e = (w - (N - 1) * sp) / 2;
            BoxPointList lower, upper;
            for (int j = 0; j < N; ++j) {
                const double x = W1.x + e + j * sp;
                lower.push_back(AtX(R, x, W1.y));
                DrawBarDot(lower.back(), s.dL, group);
                ViewLine line;
                if (!UpperBarLine(C, x, cU, false, &line)) continue;
                upper.push_back(AtX(line, x, C[L - 4].y));
                DrawBarDot(upper.back(), s.dU, group);
            }
            // The upper layer goes on at the spacing over the haunches, up to their tops.
            const AcGePoint3d lTop = C[L - 3], lFloor = C[L - 4], rFloor = C[L - 5], rTop = C[L - 6];
            const bool floor = !SamePoint(lFloor, rFloor);
            if (N > 0 && (!SamePoint(lTop, lFloor) || floor)) {
                const ViewLine line = !SamePoint(lTop, lFloor) ? OffsetLine(lTop, lFloor, cU, -1)
                                                               : OffsetLine(lFloor, rFloor, cU, -1);
                for (int r = 1; W1.x + e - r * sp >= lTop.x; ++r) {
                    upper.insert(upper.begin(), AtX(line, W1.x + e - r * sp, lFloor.y));
                    DrawBarDot(upper.front(), s.dU, group);
                }
            }
            if (N > 0 && (!SamePoint(rFloor, rTop) || floor)) {
                const ViewLine line = !SamePoint(rFloor, rTop) ? OffsetLine(rFloor, rTop, cU, -1)
                                                               : OffsetLine(lFloor, rFloor, cU, -1);
                const double x1 = W1.x + e + (N - 1) * sp;
                for (int r = 1; x1 + r * sp <= rTop.x; ++r) {
                    upper.push_back(AtX(line, x1 + r * sp, rFloor.y));
                    DrawBarDot(upper.back(), s.dU, group);
                }
            }
            bars.lowerRows.push_back(lower);
            bars.upperRows.push_back(upper);
        }
        lowerRows = bars.lowerRows;
        upperRows = bars.upperRows;
    } else {
        for (std::size_t c = 0; c < bars.lowerRows.size(); ++c) {
            BoxPointList lower, upper;
            for (const AcGePoint3d& q : bars.lowerRows[c]) {
                lower.push_back(XY(q.x, q.y - offsetY));
                DrawBarDot(lower.back(), s.dL, group);
            }
            if (c < section.cells.size() && section.cells[c].size() >= 9 && c < bars.upperRows.size()) {
                const BoxPointList& C = section.cells[c];
                for (const AcGePoint3d& u : bars.upperRows[c]) {
                    ViewLine line;
                    if (!UpperBarLine(C, u.x, cU, true, &line)) continue;
                    // Over a web thicker here than where the row was laid out, or past a shorter haunch.
                    upper.push_back(AtXHeld(line, u.x, u.y, section.outline, cU, XY(u.x, u.y - offsetY)));
                    DrawBarDot(upper.back(), s.dU, group);
                }
            }
            lowerRows.push_back(lower);
            upperRows.push_back(upper);
        }
    }

    // The rows' labels, cell by cell: the circles towards the middle of the section.
    const int rows = static_cast<int>(lowerRows.size());
    auto label = [&](AcDbObjectId id) {
        if (!id.isNull()) marks.rebar.append(id);
    };
    std::vector<BoxPointList> combined;
    for (int c = 0; c < rows; ++c) {
        const BoxPointList& lower = lowerRows[static_cast<std::size_t>(c)];
        const double f = c < rows * 0.5 ? 0.7 : 0.3;
        if (lower.empty()) continue;
        if (t.BottomLowerLongComboCount > 0)
            combined.push_back(lower);
        else
            label(DrawDotRebarCallout(Style, lower, "1a", 1.5 * s.h, 1, f, group));
    }
    for (int c = 0; c < rows; ++c) {
        const BoxPointList& upper = upperRows[static_cast<std::size_t>(c)];
        if (upper.empty()) continue;
        const std::string mark = isFirst ? FamilyMark('2', c) : FamilyMark('6', 2 * c);
        label(DrawDotRebarCallout(Style, upper, mark.c_str(), 1.5 * s.h, -1, c < rows * 0.5 ? 0.7 : 0.3, group));
    }
    DrawBottomSlabSectionDims(section, bars.upperRows, group);
    // The combination letters after the dimensions, so that they stand clear of them.
    if (!combined.empty())
        DrawSectionMarkLabels(combined, "A", t.BottomLowerLongComboCount, s.p(6).y - 3.25 * s.h, sp, Style, group);
}

void CBoxGirderRebarDrawer::DrawBottomSlabSectionDims(const SectionFaces& section,
                                                       const std::vector<BoxPointList>& upperRows, const char* group) {
    const BoxPointList& outline = section.outline;
    if (outline.size() < 12) return;
    ScopedCurrentLayer keepLayer("标注");
    const double h = AnnotationTextHeight(Style), s = RebarTable.BottomLongMainSpacing;
    double minX = outline[0].x, minY = outline[0].y;
    for (const AcGePoint3d& p : outline) minX = std::min(minX, p.x), minY = std::min(minY, p.y);
    const double y0 = minY - 3.5 * h;
    DimensionRow row(Style, y0, XY(minX - 5 * h, minY - 5.5 * h), Style.DimTextStyle, group);
    double previous = outline[outline.size() - 5].x;
    for (const BoxPointList& upper : upperRows) {
        if (upper.empty()) continue;  // a cell without bars has nothing to measure
        const double first = upper.front().x, last = upper.back().x;
        row.Add(previous, first, nullptr);
        row.Add(first, last, SpacingChainText(last - first, s));
        previous = last;
    }
    row.Add(previous, outline[6].x, nullptr);
}
