// The top slab's bars in the girder elevation: the upper main longitudinal bar and the lower
// construction bar as lines, the longitudinal haunch bars at both ends of every span, and the
// transverse bars of both layers as dots at their spacing, every family called out; the stakes of the
// upper transverse bars are handed back for the plans, and the spacing is dimensioned above and below.
//
// The transverse bars of a span are laid from both ends towards the middle: the girder's free ends
// and a simple span's ends take up the remainder of the spacing, an end span puts its first bar on
// the pier line, a middle span keeps one spacing from both piers. Where two end spans meet at one
// pier (a two-span girder) the pier keeps one bar and its stake once.
#include <algorithm>
#include <cmath>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/dimension_rows.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "boxrebar/slab_marks.h"
#include "draw/annotation_text.h"
#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "drafting/rebar_callouts.h"
#include "project/drawing_parameters.h"

namespace {

using Points = std::vector<AcGePoint3d>;

}  // namespace

std::vector<double> CBoxGirderRebarDrawer::DrawTopSlabElevationRebar(const BoxPointList& cornerPoints,
                                                                     DrawnMarks& marks, const char* group) {
    if (cornerPoints.size() < 4 || Spans.empty()) return {};
    SetCurrentLayer("钢筋");
    const double h = AnnotationTextHeight(Style);
    const BoxRebarTable& t = RebarTable;
    AcGePoint3d TL = cornerPoints[0], TR = cornerPoints[0];
    for (const AcGePoint3d& p : cornerPoints) {
        if (p.x <= TL.x && p.y >= TL.y) TL = p;
        if (p.x >= TR.x && p.y >= TR.y) TR = p;
    }
    const double Yt = TL.y, ct = t.TopUpperCover, cb = t.TopLowerCover, g = t.GrooveWidth, s = t.TopTransSpacing;
    if (!(s > 0)) return {};
    std::vector<double> stakes;  // the transverse bars', from the left
    const double Dul = BarOuterDiameter(t.TopUpperLongMainKind, t.TopUpperLongMainDia);
    const double Dut = BarOuterDiameter(t.TopUpperTransMainKind, t.TopUpperTransMainDia);
    const double Dll = BarOuterDiameter(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const double Dlt = BarOuterDiameter(t.TopLowerMidTransMainKind, t.TopLowerMidTransMainDia);
    const double Dh = BarOuterDiameter(t.TopLongHaunchKind, t.TopLongHaunchDia);
    const double La = BarAnchorage(t.TopLowerMidLongDistKind, t.TopLowerMidLongDistDia);
    const double Lh = BarAnchorage(t.TopLongHaunchKind, t.TopLongHaunchDia);
    const BoxSectionRecord& first = Spans.front();
    const int nF = std::max(first.BoxNumber, 1);
    auto label = [&](AcDbObjectId id) {
        if (!id.isNull()) marks.rebar.append(id);
    };

    // The upper main bar between the grooves.
    const AcGePoint3d mainStart = XY(TL.x + g + ct, TL.y - ct);
    AddLinePolyline(mainStart, XY(TR.x - ct - g, TR.y - ct), group, Dul);
    DrawBoxRebarCallout(t.TopUpperLongComboCount != 0 ? "A" : "1a", XY(mainStart.x + 0.5 * first.BoxLength, mainStart.y),
                        2, 2 * h, marks, group);

    // The lower construction bar over the whole girder, anchored past the haunches at its ends.
    const BoxSectionRecord& lastSpan = Spans.back();
    if (t.TopLowerMidLongDistFullLength) {
        const double m0 = std::max(La, first.CavityTopWidth1), mN = std::max(La, lastSpan.CavityTopWidth2);
        const double y = TL.y - first.Section[0].TopDeckPly + cb;
        const AcGePoint3d a = XY(TL.x + first.DiaphragmWidthL + first.CavityTopWidth1 - m0, y);
        AddLinePolyline(a, XY(TR.x - lastSpan.DiaphragmWidthR - lastSpan.CavityTopWidth2 + mN, y), group, Dll);
        const SlabMarkPlace place{0, nF, 0, first.TransectType == "多箱单室", true};
        DrawBoxRebarCallout(TopSlabMark(SlabMark::ThroughLowerLongitudinal, place).c_str(),
                            XY(a.x + 0.5 * first.BoxLength, y), 4, 2 * h, marks, group);
    }

    Points upperDims, lowerDims;
    double X0 = TL.x;
    bool pierBarDrawn = false;  // the previous span put a bar on its right end's pier line
    const int spans = static_cast<int>(Spans.size());
    for (int i = 0; i < spans; ++i) {
        const BoxSectionRecord& r = Spans[static_cast<std::size_t>(i)];
        const double L = r.BoxLength, DL = r.DiaphragmWidthL, DR = r.DiaphragmWidthR;
        const double aL = r.CavityTopWidth1, aR = r.CavityTopWidth2;
        const double ti = r.Section[0].TopDeckPly, tp = r.Section[1].TopDeckPly;
        const int ni = std::max(r.BoxNumber, 1);
        const bool multiBox = r.TransectType == "多箱单室";

        if (!t.TopLowerMidLongDistFullLength) {
            const double mL = std::max(La, aL), mR = std::max(La, aR), y = Yt - ti + cb;
            const AcGePoint3d a = XY(X0 + DL + aL - mL, y);
            AddLinePolyline(a, XY(X0 + L - DR - aR + mR, y), group, Dll);
            const SlabMarkPlace place{i, ni, 0, multiBox, true};
            DrawBoxRebarCallout(TopSlabMark(SlabMark::SpanLowerLongitudinal, place).c_str(), XY(a.x + 0.5 * L, y), 4,
                                2 * h, marks, group);
        }

        // The haunch faces, the haunch bars cb inside them, and the lines the lower dots sit on there.
        ViewLine dotLine[2];
        for (const bool left : {true, false}) {
            const AcGePoint3d P1 = left ? XY(X0 + DL, Yt - tp) : XY(X0 + L - DR, Yt - tp);
            const AcGePoint3d P2 = left ? XY(X0 + DL + aL, Yt - ti) : XY(X0 + L - DR - aR, Yt - ti);
            const int up = left ? 1 : -1;  // into the slab: θ + 90° at the left end, θ − 90° at the right
            double theta = 0;
            AngleOfPoints(P1, P2, &theta);
            const double normal = theta + up * 1.5707963267948966;
            AcGePoint3d Q1, Q2, D1, D2;
            PolarPoint(P1, normal, cb, &Q1);
            PolarPoint(P2, normal, cb, &Q2);
            PolarPoint(P1, normal, cb - (Dh + Dlt) / 2, &D1);
            PolarPoint(P2, normal, cb - (Dh + Dlt) / 2, &D2);
            dotLine[left ? 0 : 1] = {D1, D2};
            const AcGePoint3d B0 = MovedAlong(Q1, Q2, Q1, Lh), B1 = MovedAlong(Q2, Q1, Q2, Lh);
            if (std::fabs(B0.y - B1.y) < 1e-9) continue;
            const AcDbObjectId bar = AddLinePolyline(B0, B1, group, Dh);
            const SlabMarkPlace place{i, ni, 0, multiBox, true};
            const std::string mark = TopSlabMark(left ? SlabMark::SpanLeftHaunch : SlabMark::SpanRightHaunch, place);
            RegisterRebarPolyline(mark, t.TopLongHaunchDia, t.TopLongHaunchKind, -1, -1, 1, bar, false, false);
            DrawBoxRebarCallout(mark.c_str(), XY((B0.x + B1.x) / 2, (B0.y + B1.y) / 2), 4, 2.5 * h, marks, group);
        }

        // The transverse bars.
        const ElevationSpanLayout lay = ElevationBarLayout(r.SpanPosition, L, s, ct, g);
        const double Xd = X0 + DL, Xh = Xd + aL, Xr = X0 + L - DR, Xrh = Xr - aR;
        const double upperY = Yt - ct + (Dul + Dut) / 2, betweenY = Yt - ti + cb - (Dll + Dlt) / 2;
        std::size_t leftEnd = stakes.size();  // where the left half's stakes end
        auto stakeOf = [&](double x) { return (x - X0) * 0.01 + r.GirderStartStake; };
        auto lowerDot = [&](double x, bool left, AcGePoint3d* out) {
            if (left ? x < Xd : x > Xr) return false;
            if (left && x < Xh) *out = AtX(dotLine[0], x, betweenY);
            else if (!left && x > Xrh) *out = AtX(dotLine[1], x, betweenY);
            else *out = XY(x, betweenY);
            DrawBarDot(*out, Dlt, group);
            return true;
        };
        const int half = std::max(lay.count, 0) / 2;
        const SlabMarkPlace place{i, nF, 0, false, true};
        double innermost[2] = {X0 + L / 2, X0 + L / 2};
        for (const bool left : {true, false}) {
            Points upperRow, changeRow, otherRow, halfUpper;
            Points lowerFirst;
            const std::size_t insertAt = stakes.size();
            for (int k = 0; k < half; ++k) {
                const double x = left ? (k == 0 ? X0 + lay.leftOffset : X0 + lay.leftOffset + lay.leftGap + (k - 1) * s)
                                      : (k == 0 ? X0 + L - lay.rightOffset
                                                : X0 + L - lay.rightOffset - lay.rightGap - (k - 1) * s);
                innermost[left ? 0 : 1] = x;
                const AcGePoint3d up = XY(x, upperY);
                halfUpper.push_back(up);
                // The pier bar of the span before stands here already.
                if (left && k == 0 && lay.leftOffset == 0 && pierBarDrawn) continue;
                DrawBarDot(up, Dut, group);
                if (left)
                    stakes.push_back(stakeOf(x));
                else
                    stakes.insert(stakes.begin() + static_cast<long>(insertAt), stakeOf(x));
                if (upperRow.size() < 20) upperRow.push_back(up);
                AcGePoint3d low;
                if (!lowerDot(x, left, &low)) continue;
                const bool change = left ? x < Xd + r.WebChangeSect1 : x > Xr - r.WebChangeSect2;
                if (change)
                    changeRow.push_back(low);
                else if (otherRow.size() < 20)
                    otherRow.push_back(low);
            }
            if (left) leftEnd = stakes.size();
            const int side = left ? 1 : -1;
            if (!upperRow.empty()) label(DrawRebarCallout(Style, upperRow, "5a", 2 * h, -side, 1, group));
            const SlabMark changeMark = left ? SlabMark::SpanLeftWebChangeTransverse : SlabMark::SpanRightWebChangeTransverse;
            if (!changeRow.empty())
                label(DrawRebarCallout(Style, changeRow, TopSlabMark(changeMark, place).c_str(), 2 * h, side, -1,
                                       group));
            if (!otherRow.empty()) label(DrawRebarCallout(Style, otherRow, "7a", 2 * h, side, 1, group));
            if (halfUpper.size() >= 2) {
                if (left) {
                    upperDims.push_back(halfUpper[0]);
                    upperDims.push_back(halfUpper[1]);
                } else {
                    upperDims.push_back(halfUpper[1]);
                    upperDims.push_back(halfUpper[0]);
                }
            }
            if (!changeRow.empty())
                lowerDims.push_back(changeRow.front());
            else if (!otherRow.empty())
                lowerDims.push_back(otherRow.front());
        }
        if (lay.count > 0 && lay.count % 2 == 1) {
            // The middle bar; a span of one bar has it at its middle.
            const double x = half > 0 ? (innermost[0] + innermost[1]) / 2 : X0 + L / 2;
            DrawBarDot(XY(x, upperY), Dut, group);
            stakes.insert(stakes.begin() + static_cast<long>(leftEnd), stakeOf(x));
            if (Xh <= x && x <= Xrh) DrawBarDot(XY(x, betweenY), Dlt, group);
        }
        pierBarDrawn = half > 0 && lay.rightOffset == 0;
        // The pier between two middle spans, where neither span places a bar.
        if (i > 0 && i < spans - 2) {
            DrawBarDot(XY(X0 + L, upperY), Dut, group);
            stakes.push_back(stakeOf(X0 + L));
        }
        X0 += L;
    }
    DrawTopSlabElevationDims(upperDims, lowerDims, cornerPoints, group);
    return stakes;
}

void CBoxGirderRebarDrawer::DrawTopSlabElevationDims(BoxPointList upperRow, BoxPointList lowerRow,
                                                     const BoxPointList& cornerPoints, const char* group) {
    if (cornerPoints.empty()) return;
    ScopedCurrentLayer keepLayer("标注");
    const double h = AnnotationTextHeight(Style), s = RebarTable.TopTransSpacing, g = RebarTable.GrooveWidth;
    double xmin = cornerPoints[0].x, xmax = xmin, ymin = cornerPoints[0].y, ymax = ymin;
    for (const AcGePoint3d& p : cornerPoints) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    const CString style = Style.DimTextStyle;
    DimensionRow upper(Style, ymax + 2.5 * h, XY(xmin, ymax + 4.5 * h), style, group);
    DimensionRow lower(Style, ymin - 0.5 * h, XY(xmin, ymin - 2.5 * h), style, group);
    auto runText = [&](double length) {
        CString text;
        text.Format("%d×%3.1f", static_cast<int>(std::fabs(length) / s + 1e-6), s);
        return text;
    };
    if (!upperRow.empty()) {
        upper.Add(xmin + g, upperRow.front().x, nullptr);
        double previous = upperRow.front().x;
        for (std::size_t k = 0; k + 3 < upperRow.size(); k += 4) {
            const double L0 = upperRow[k].x, L1 = upperRow[k + 1].x, R1 = upperRow[k + 2].x, R0 = upperRow[k + 3].x;
            upper.Add(previous, L0, nullptr);
            double start = L0, end = R0;
            if (std::fabs((L1 - L0) - s) > 1e-6) {
                upper.Add(L0, L1, nullptr);
                start = L1;
            }
            const bool endGap = std::fabs((R0 - R1) - s) > 1e-6;
            if (endGap) end = R1;
            upper.Add(start, end, runText(end - start));
            if (endGap) upper.Add(R1, R0, nullptr);
            previous = R0;
        }
        upper.Add(previous, xmax - g, nullptr);
    }
    for (std::size_t k = 0; k + 1 < lowerRow.size(); k += 2)
        lower.Add(lowerRow[k].x, lowerRow[k + 1].x, runText(lowerRow[k + 1].x - lowerRow[k].x));
}
