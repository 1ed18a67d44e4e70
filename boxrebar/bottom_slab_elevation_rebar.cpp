// The bottom slab's bars in the girder elevation: the lower main longitudinal bar and the upper
// construction bar (through the girder or span by span) as lines, the longitudinal haunch bars
// where the slab thickens at both ends of every span, and the transverse bars of both layers as dots
// at their spacing, every family called out; the stakes of the transverse bars are handed back for
// the plans, and the spacing is dimensioned under and over the girder.
//
// The transverse bars of a span are laid from both ends towards the middle as in the top slab: the
// girder's free ends keep the lower cover, an end span puts its first bar on the pier line, a middle
// span keeps one spacing from both piers. Where two end spans meet at one pier (a two-span girder)
// the pier keeps one bar and its stake once. Inside the diaphragms, within a spacing of their faces
// and on a pier only the lower bar stands: the upper layer's bars are those the plans draw.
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
#include "draw/plane_geometry.h"
#include "drafting/annotation_symbols.h"
#include "drafting/rebar_callouts.h"
#include "project/drawing_parameters.h"

std::vector<double> CBoxGirderRebarDrawer::DrawBottomSlabElevationRebar(const BoxPointList& cornerPoints,
                                                                        DrawnMarks& marks, const char* group) {
    if (cornerPoints.size() < 4 || Spans.empty()) return {};
    SetCurrentLayer("钢筋");
    const double h = AnnotationTextHeight(Style);
    const BoxRebarTable& t = RebarTable;
    AcGePoint3d TL = cornerPoints[0], BL = cornerPoints[0], BR = cornerPoints[0];
    for (const AcGePoint3d& p : cornerPoints) {
        if (p.x <= TL.x && p.y >= TL.y) TL = p;
        if (p.x >= BR.x && p.y <= BR.y) BR = p;
        if (p.x <= BL.x && p.y <= BL.y) BL = p;
    }
    const double cl = t.BottomLowerCover, cu = t.BottomUpperCover, s = t.BottomTransSpacing;
    if (!(s > 0)) return {};
    std::vector<double> stakes;  // the transverse bars', from the left
    const double Dll = BarOuterDiameter(t.BottomLowerLongMainKind, t.BottomLowerLongMainDia);
    const double Dul = BarOuterDiameter(t.BottomUpperLongDistKind, t.BottomUpperLongDistDia);
    const double Dt = BarOuterDiameter(t.BottomTransDistKind, t.BottomTransDistDia);
    const double Dh = BarOuterDiameter(t.BottomLongHaunchKind, t.BottomLongHaunchDia);
    const double La = BarAnchorage(t.BottomUpperLongDistKind, t.BottomUpperLongDistDia);
    const double Lh = BarAnchorage(t.BottomLongHaunchKind, t.BottomLongHaunchDia);
    const BoxSectionRecord &first = Spans.front(), &lastSpan = Spans.back();
    const int nF = std::max(first.BoxNumber, 1);
    const bool multiCell = first.TransectType == "单箱多室";
    auto label = [&](AcDbObjectId id) {
        if (!id.isNull()) marks.rebar.append(id);
    };

    // The lower main bar between the covers at the girder's ends.
    const AcGePoint3d mainStart = XY(BL.x + cl, BL.y + cl);
    AddLinePolyline(mainStart, XY(BR.x - cl, BR.y + cl), group, Dll);
    DrawBoxRebarCallout(t.BottomLowerLongComboCount != 0 ? "A" : "1a",
                        XY(mainStart.x + 0.25 * first.BoxLength, mainStart.y), 4, 2 * h, marks, group);

    // The upper construction bar through the girder, anchored past the thickenings at its ends.
    if (t.BottomUpperLongDistFullLength) {
        const double m0 = std::max(La, first.CavityBotWidth1), mN = std::max(La, lastSpan.CavityBotWidth2);
        const double y = BL.y + first.Section[0].BottomDeckPly - cu;
        const AcGePoint3d a = XY(BL.x + first.DiaphragmWidthL + first.CavityBotWidth1 - m0, y);
        AddLinePolyline(a, XY(BR.x - lastSpan.DiaphragmWidthR - lastSpan.CavityBotWidth2 + mN, y), group, Dul);
        DrawBoxRebarCallout("2a", XY(a.x + 0.25 * first.BoxLength, y), 2, 3 * h, marks, group);
    }

    BoxPointList lowerDims, upperDims;
    double X0 = TL.x;
    const double Y0 = TL.y;
    bool pierBarDrawn = false;  // the previous span put a bar on its right end's pier line
    const int spans = static_cast<int>(Spans.size());
    for (int i = 0; i < spans; ++i) {
        const BoxSectionRecord& r = Spans[static_cast<std::size_t>(i)];
        const double L = r.BoxLength, DL = r.DiaphragmWidthL, DR = r.DiaphragmWidthR;
        const double cL = r.CavityBotWidth1, cR = r.CavityBotWidth2;
        const double b = r.Section[0].BottomDeckPly, bs = r.Section[1].BottomDeckPly;
        const double Yb = Y0 - r.EndHeightL;
        const int ni = std::max(r.BoxNumber, 1);

        if (!t.BottomUpperLongDistFullLength) {
            const double mL = std::max(La, cL), mR = std::max(La, cR), y = Yb + b - cu;
            const AcGePoint3d a = XY(X0 + DL + cL - mL, y);
            AddLinePolyline(a, XY(X0 + L - DR - cR + mR, y), group, Dul);
            DrawBoxRebarCallout(FamilyMark('2', i * ni).c_str(), XY(a.x + 0.25 * L, y), 2, 3 * h, marks, group);
        }

        // The haunch faces, the haunch bars cu under them, and the lines the upper dots sit on there.
        ViewLine dotLine[2];
        for (const bool left : {true, false}) {
            const AcGePoint3d P1 = left ? XY(X0 + DL, Yb + bs) : XY(X0 + L - DR, Yb + bs);
            const AcGePoint3d P2 = left ? XY(X0 + DL + cL, Yb + b) : XY(X0 + L - DR - cR, Yb + b);
            const ViewLine bar = OffsetLine(P1, P2, cu, -1);
            dotLine[left ? 0 : 1] = OffsetLine(P1, P2, cu - (Dh + Dt) / 2, -1);
            // Each end anchored Lh on along the haunch, but never past the lower mat: an end running
            // down into the slab rests on the lower main bar.
            const double lowest = Yb + cl + (Dll + Dh) / 2;
            const auto anchored = [&](AcGePoint3d end, AcGePoint3d from) {
                const double dx = end.x - from.x, dy = end.y - from.y, len = std::hypot(dx, dy);
                double reach = Lh;
                if (len > 0 && dy < 0) reach = std::min(reach, std::max(0.0, (end.y - lowest) / (-dy / len)));
                return MovedAlong(end, from, end, reach);
            };
            const AcGePoint3d B0 = anchored(bar.a, bar.b), B1 = anchored(bar.b, bar.a);
            if (std::fabs(B0.y - B1.y) < 1e-9) continue;
            const AcDbObjectId id = AddLinePolyline(B0, B1, group, Dh);
            // One bar drawn stands for the bar of every box.
            const AcGePoint3d at = XY((B0.x + B1.x) / 2, (B0.y + B1.y) / 2);
            for (int j = 0; j < ni; ++j) {
                const std::string mark = FamilyMark('6', 2 * (i * ni + j) + (left ? 0 : 1));
                RegisterRebarPolyline(mark, t.BottomLongHaunchDia, t.BottomLongHaunchKind, -1, -1, 1, id, false, false);
                if (left && j + 1 < ni) continue;
                if (j == 0) {
                    DrawBoxRebarCallout(mark.c_str(), at, 2, 3 * h, marks, group);
                } else {
                    // The boxes' marks of one bar stand in a column of circles over its callout.
                    label(DrawNumberCircle(Style, XY(at.x, at.y + (4 + 2 * j) * h), mark.c_str(), group, "注释"));
                }
            }
        }

        // The transverse bars.
        const ElevationSpanLayout lay = ElevationBarLayout(r.SpanPosition, L, s, cl, 0);
        const double Xd = X0 + DL, Xh = Xd + cL, Xr = X0 + L - DR, Xrh = Xr - cR;
        const double lowerY = Yb + cl - (Dll + Dt) / 2, betweenY = Yb + b - cu + (Dul + Dt) / 2;
        auto stakeOf = [&](double x) { return (x - X0) * 0.01 + r.GirderStartStake; };
        // The upper dot of the bar at x; none inside a diaphragm, nor within a spacing of its face,
        // where the plans' end zones stop (their bars stand at least a spacing from the diaphragm).
        auto upperDot = [&](double x, bool left, AcGePoint3d* out) {
            if ((left ? x - Xd : Xr - x) < s * (1 - 1e-9)) return false;
            if (left && x < Xh) *out = AtX(dotLine[0], x, betweenY);
            else if (!left && x > Xrh) *out = AtX(dotLine[1], x, betweenY);
            else *out = XY(x, betweenY);
            DrawBarDot(*out, Dt, group);
            return true;
        };
        const int half = std::max(lay.count, 0) / 2;
        double innermost[2] = {X0 + L / 2, X0 + L / 2};
        std::size_t leftEnd = stakes.size();  // where the left half's stakes end
        for (const bool left : {true, false}) {
            BoxPointList lowerRow, changeRow, otherRow, halfLower;
            const std::size_t insertAt = stakes.size();
            for (int k = 0; k < half; ++k) {
                const double x = left ? (k == 0 ? X0 + lay.leftOffset : X0 + lay.leftOffset + lay.leftGap + (k - 1) * s)
                                      : (k == 0 ? X0 + L - lay.rightOffset
                                                : X0 + L - lay.rightOffset - lay.rightGap - (k - 1) * s);
                innermost[left ? 0 : 1] = x;
                const AcGePoint3d low = XY(x, lowerY);
                halfLower.push_back(low);
                // The pier bar of the span before stands here already.
                if (left && k == 0 && lay.leftOffset == 0 && pierBarDrawn) continue;
                DrawBarDot(low, Dt, group);
                if (left)
                    stakes.push_back(stakeOf(x));
                else
                    stakes.insert(stakes.begin() + static_cast<long>(insertAt), stakeOf(x));
                if (lowerRow.size() < 20) lowerRow.push_back(low);
                AcGePoint3d up;
                if (!upperDot(x, left, &up)) continue;
                const bool change = left ? x < Xd + r.WebChangeSect1 : x > Xr - r.WebChangeSect2;
                if (change)
                    changeRow.push_back(up);
                else if (otherRow.size() < 20)
                    otherRow.push_back(up);
            }
            if (left) leftEnd = stakes.size();
            const int side = left ? 1 : -1;
            const int changeK = multiCell ? 4 * i + (left ? 3 : 4) : (4 * i + 1) * nF + (left ? 2 : 3);
            if (!lowerRow.empty()) label(DrawRebarCallout(Style, lowerRow, "3a", 1.5 * h, side, 1, group));
            if (!changeRow.empty())
                label(DrawRebarCallout(Style, changeRow, FamilyMark('4', changeK).c_str(), 2 * h, -side, -1, group));
            if (!otherRow.empty()) label(DrawRebarCallout(Style, otherRow, "4a", 2 * h, -side, 1, group));
            if (halfLower.size() >= 2) {
                lowerDims.push_back(halfLower[left ? 0 : 1]);
                lowerDims.push_back(halfLower[left ? 1 : 0]);
            }
            if (!changeRow.empty())
                upperDims.push_back(changeRow.front());
            else if (!otherRow.empty())
                upperDims.push_back(otherRow.front());
        }
        if (lay.count > 0 && lay.count % 2 == 1) {
            // The middle bar; a span of one bar has it at its middle.
            const double x = half > 0 ? (innermost[0] + innermost[1]) / 2 : X0 + L / 2;
            DrawBarDot(XY(x, lowerY), Dt, group);
            stakes.insert(stakes.begin() + static_cast<long>(leftEnd), stakeOf(x));
            if (Xh <= x && x <= Xrh) DrawBarDot(XY(x, betweenY), Dt, group);
        }
        pierBarDrawn = half > 0 && lay.rightOffset == 0;
        // The pier between two middle spans, where neither span places a bar.
        if (i > 0 && i < spans - 2) {
            DrawBarDot(XY(X0 + L, lowerY), Dt, group);
            stakes.push_back(stakeOf(X0 + L));
        }
        X0 += L;
    }
    DrawBottomSlabElevationDims(lowerDims, upperDims, cornerPoints, group);
    return stakes;
}

void CBoxGirderRebarDrawer::DrawBottomSlabElevationDims(BoxPointList lowerRow, BoxPointList upperRow,
                                                        const BoxPointList& cornerPoints, const char* group) {
    if (cornerPoints.empty()) return;
    ScopedCurrentLayer keepLayer("标注");
    const double h = AnnotationTextHeight(Style), s = RebarTable.BottomTransSpacing;
    double xmin = cornerPoints[0].x, xmax = xmin, ymin = cornerPoints[0].y, ymax = ymin;
    for (const AcGePoint3d& p : cornerPoints) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    const CString style = Style.DimTextStyle;
    DimensionRow lower(Style, ymin - 2.5 * h, XY(xmin, ymin - 4.5 * h), style, group);
    DimensionRow upper(Style, ymax + 0.5 * h, XY(xmin, ymax + 2.5 * h), style, group);
    if (!lowerRow.empty()) {
        lower.Add(xmin, lowerRow.front().x, nullptr);
        double previous = lowerRow.front().x;
        for (std::size_t k = 0; k + 3 < lowerRow.size(); k += 4) {
            const double L0 = lowerRow[k].x, L1 = lowerRow[k + 1].x, R1 = lowerRow[k + 2].x, R0 = lowerRow[k + 3].x;
            lower.Add(previous, L0, nullptr);
            double start = L0, end = R0;
            if (std::fabs((L1 - L0) - s) > 1e-6) {
                lower.Add(L0, L1, nullptr);
                start = L1;
            }
            const bool endGap = std::fabs((R0 - R1) - s) > 1e-6;
            if (endGap) end = R1;
            lower.Add(start, end, SpacingChainText(end - start, s));
            if (endGap) lower.Add(R1, R0, nullptr);
            previous = R0;
        }
        lower.Add(previous, xmax, nullptr);
    }
    for (std::size_t k = 0; k + 1 < upperRow.size(); k += 2)
        upper.Add(upperRow[k].x, upperRow[k + 1].x, SpacingChainText(upperRow[k + 1].x - upperRow[k].x, s));
}
