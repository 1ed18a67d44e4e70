// The diaphragm's cross-section: a cut along the bridge through the diaphragm, its thickness across
// and the girder's depth up, with the expansion-joint groove at the girder's ends. In it the
// skeletons end-on (boxed "A", and "B" under the groove), the bent bars lying on the bottom bars, the
// closed stirrups "3a" … (a single tie first for an odd count of legs), the side bars "2a", "2b" at
// the faces with the records of the elevation's side bars, the dimensions and the title; then the
// bars become details, are numbered and scheduled.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

#include "boxrebar/box_girder_rebar_drawer.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/view_points.h"
#include "boxrebar/rebar_registration.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "drafting/rebar_callouts.h"
#include "platform/ed/print.h"
#include "project/drawing_parameters.h"

namespace {

// What the steps of drawing the cross-section's bars share: the outline, the bars' outer diameters,
// the stirrup's corners, the skeletons' bottom bars (right to left, j of them right of the groove's
// wall, r left of it) and the bars laid so far.
struct DiaphragmSectionBars {
    DiaphragmSheetViews& views;
    const char* group;
    const std::vector<AcGePoint3d>& P;
    std::size_t n = 0;
    bool grooved = false;
    double h = 0, H = 0;
    double dTop = 0, dBot = 0, dStir = 0, dSide = 0;
    std::vector<AcGePoint3d> C{};  // the stirrup's corners, one at each outline point
    AcGePoint3d BL{}, BR{}, TL{}, TR{};
    AcGePoint3d qL{}, qR{};  // the ends of the skeletons' bottom row
    int S = 2;               // the skeletons
    int j = 0, r = 0;
    std::vector<AcGePoint3d> bottom{};
    std::vector<AcGePoint3d> listA{}, listB{};  // the skeletons' top bars: under the top, under the groove floor
    std::vector<AcGePoint3d> left{}, right{};   // the side bars at each face
};

// The skeletons end-on: their bottom row, right to left, spread evenly on either side of the groove's
// wall; their top row under the top or under the groove floor, marked "A" and "B".
void LaySkeletonsEndOn(const CDiaphragmRebarDrawer& drawer, DiaphragmSectionBars& sec) {
    const DiaphragmRebarRow& Rebar = drawer.Rebar;
    const std::vector<AcGePoint3d>& P = sec.P;
    const std::vector<AcGePoint3d>& C = sec.C;
    const AcGePoint3d BL = sec.BL, BR = sec.BR, TL = sec.TL, TR = sec.TR;
    const bool grooved = sec.grooved;
    const double h = sec.h, H = sec.H, dTop = sec.dTop, dBot = sec.dBot, dStir = sec.dStir;
    const char* group = sec.group;
    std::vector<AcGePoint3d>& bottom = sec.bottom;
    int& j = sec.j;
    int& r = sec.r;
    const double e = (std::max(dTop, dBot) + dStir) / 2;
    const DiaphragmLine legL = InsideEdge(BL, TL, e), legR = InsideEdge(TR, BR, e);
    const DiaphragmLine legB = InsideEdge(BR, BL, (dStir + dBot) / 2);
    sec.qL = CrossingOf(legB, legL).value_or(BL), sec.qR = CrossingOf(legB, legR).value_or(BR);
    const AcGePoint3d qL = sec.qL, qR = sec.qR;
    sec.S = std::max<int>(2, Rebar.SkeletonCount);
    const int S = sec.S;
    auto spread = [&](AcGePoint3d from, AcGePoint3d to, int spaces, bool withLast) {
        for (int k = 0; k < spaces + (withLast ? 1 : 0); ++k)
            bottom.push_back(XY(from.x + (to.x - from.x) * k / spaces, from.y + (to.y - from.y) * k / spaces));
    };
    std::optional<AcGePoint3d> qW;
    if (grooved) qW = CrossingOf(legB, InsideEdge(C[2], C[3], e));
    if (qW && S >= 3) {
        const double right = Distance2d(qR, *qW), left = Distance2d(*qW, qL);
        int best = 1;
        double bestGap = -1;
        for (int k = 1; k <= S - 2; ++k) {
            const double gap = std::fabs(std::trunc(left / (S - 1 - k) - right / k));
            if (bestGap < 0 || gap < bestGap) bestGap = gap, best = k;
        }
        j = best, r = S - 1 - j;
        spread(qR, *qW, j, false);
        spread(*qW, qL, r, true);
    } else {
        spread(qR, qL, S - 1, true);
    }
    for (const AcGePoint3d& p : bottom) AddRebarPoint(p, dBot / 2, group, -1);

    // The top row: under the top, or under the groove floor.
    const bool grooveOnLeft = grooved && P[2].y < P[3].y;
    const std::size_t topEdge = grooveOnLeft ? 3 : 1, floorEdge = grooveOnLeft ? 1 : 3;
    const DiaphragmLine topLine = InsideEdge(C[topEdge], C[topEdge + 1], (dStir + dTop) / 2);
    std::optional<DiaphragmLine> grooveLine;
    if (grooved) grooveLine = InsideEdge(C[floorEdge], C[floorEdge + 1], (dStir + dTop) / 2);
    std::vector<AcGePoint3d>& listA = sec.listA;
    std::vector<AcGePoint3d>& listB = sec.listB;
    for (const AcGePoint3d& p : bottom) {
        const DiaphragmLine up = UpFrom(p.x, p.y, H / 2);
        if (const auto t = CrossingOf(up, topLine, true)) {
            AddRebarPoint(*t, dTop / 2, group, -1);
            listA.push_back(*t);
        } else if (grooveLine) {
            if (const auto g = CrossingOf(up, *grooveLine, true)) {
                ++sec.views.sectionLabelCount;
                AddRebarPoint(*g, dTop / 2, group, -1);
                listB.push_back(*g);
            }
        }
    }
    double size = 0;
    for (std::size_t i = 0; i + 1 < bottom.size(); ++i) {
        const double d = std::fabs(bottom[i].x - bottom[i + 1].x);
        if (size == 0 || d < size) size = d;
    }
    const double labelY = std::max(P[2].y, P[3].y) + h;
    if (!listA.empty()) CBoxGirderRebarDrawer::DrawSectionMarkLabels({listA}, "A", 1, labelY, size, drawer.Style, group);
    if (!listB.empty()) CBoxGirderRebarDrawer::DrawSectionMarkLabels({listB}, "B", 1, labelY, size, drawer.Style, group);
}

// The bent bars that run on through the span lie on the bottom bars and on each other.
void LayContinuousBentBarsEndOn(const CDiaphragmRebarDrawer& drawer, const DiaphragmSectionBars& sec) {
    std::vector<AcGePoint3d> raised = sec.bottom;
    double previous = sec.dBot;
    for (const SkeletonBentBar& b :
         ParseSkeletonBentBars(drawer.Rebar.SkeletonBentBarInfo, drawer.Rebar.SkeletonBentBarCount)) {
        if (!b.continuous) continue;
        const double od = BarOuterDiameter(b.kind, b.diameter);
        for (AcGePoint3d& p : raised) {
            p.y += (previous + od) / 2;
            AddRebarPoint(p, od / 2, sec.group, -1);
        }
        previous = od;
    }
}

// The stirrups: legs at the upper corners and over chosen bars, paired into closed stirrups; a
// single tie first for an odd count of legs, upright beside one bar, hooking it at the bottom and
// the top (a tie holds two bars square to them). Without the groove an odd count of legs loses one
// to the tie in the row too.
void DrawSectionStirrups(CDiaphragmRebarDrawer& drawer, const DiaphragmSectionBars& sec) {
    DiaphragmRebarRow& Rebar = drawer.Rebar;
    const std::vector<AcGePoint3d>& C = sec.C;
    const std::vector<AcGePoint3d>& bottom = sec.bottom;
    const AcGePoint3d BL = sec.BL, BR = sec.BR, TL = sec.TL, TR = sec.TR, qL = sec.qL, qR = sec.qR;
    const int S = sec.S, j = sec.j, r = sec.r;
    const double dStir = sec.dStir;
    const char* group = sec.group;
    std::string mark = "3a";
    auto registerBar = [&](const std::vector<AcGePoint3d>& points, int hook) {
        const AcDbObjectId id = AddPolylineRange(points.data(), static_cast<int>(points.size()), group, dStir, 1);
        RegisterRebarPolyline(mark, Rebar.StirrupDiameter, Rebar.StirrupKind, hook, hook, 0, id, true, false);
        mark = IncrementMarkSuffix(mark, 1);
    };
    auto b = [&](int i) { return bottom[static_cast<std::size_t>(std::clamp(i, 0, S - 1))]; };
    auto xL = [&](AcGePoint3d p) { return BL.x + (p.x - qL.x); };
    auto xR = [&](AcGePoint3d p) { return BR.x - (qR.x - p.x); };
    std::vector<AcGePoint3d> upperLegs, lowerLegs;
    int L = Rebar.StirrupLegCount;
    if (!sec.grooved) {
        if (L % 2 == 1) {
            --Rebar.StirrupLegCount;
            L = Rebar.StirrupLegCount;
            registerBar({XY(xR(b(S / 2)), BL.y), XY(xR(b(S / 2)), TR.y)}, 2);
        }
        upperLegs = {TL, TR};
        const int g = L > 1 ? (S - 1) / (L - 1) : 0;
        for (int k = 1; k <= L / 2 - 1; ++k) {
            upperLegs.push_back(XY(xL(b(S - 1 - k * g)), TL.y));
            upperLegs.push_back(XY(xR(b(k * g)), TR.y));
        }
    } else {
        const AcGePoint3d C1 = C[1], C2 = C[2], C3 = C[3], C4 = C[4];
        const AcGePoint3d Cw = C2.y > C3.y ? C2 : C3;
        int gR = j, gL = r;
        double best = S;
        for (int i = 1; i <= L - 2; ++i) {
            const int m = L - 1 - i;
            if (i <= j && m <= r && m > 0) {
                const int a = j / i, c = r / m;
                if (std::abs(a - c) < best) best = std::abs(a - c), gR = a, gL = c;
            }
        }
        gR = std::max(gR, 1), gL = std::max(gL, 1);
        const bool grooveLeft = C2.x - C1.x < C4.x - C3.x;
        if (grooveLeft) {
            lowerLegs.push_back(C1);
            for (int k = 1; k <= r / gL - 2; ++k) lowerLegs.push_back(XY(xL(b(S - 1 - k * gL)), C1.y));
            const int cR = j / gR + 1;
            upperLegs = {Cw, C4};
            for (int k = 1; k <= cR / 2 - 1; ++k) {
                upperLegs.push_back(XY(xL(b(j - k * gR)), C4.y));
                upperLegs.push_back(XY(xR(b(k * gR)), C4.y));
            }
            if (cR % 2 == 1) registerBar({XY(xR(b(j / 2)), BR.y), XY(xR(b(j / 2)), C4.y)}, 2);
        } else {
            lowerLegs.push_back(C4);
            for (int k = 1; k <= j / gR - 2; ++k) lowerLegs.push_back(XY(xR(b(k * gR)), C4.y));
            const int cL = r / gL + 1;
            upperLegs = {C1, Cw};
            for (int k = 1; k <= cL / 2 - 1; ++k) {
                upperLegs.push_back(XY(xL(b(S - 1 - k * gL)), C1.y));
                upperLegs.push_back(XY(xR(b(j + k * gL)), C1.y));
            }
            if (cL % 2 == 1) registerBar({XY(xR(b(j + r / 2)), BL.y), XY(xR(b(j + r / 2)), C1.y)}, 2);
        }
        std::sort(lowerLegs.begin(), lowerLegs.end(), [](auto& p, auto& q) { return p.x < q.x; });
        for (const AcGePoint3d& leg : lowerLegs)
            registerBar(grooveLeft ? std::vector<AcGePoint3d>{leg, XY(BR.x, leg.y), BR, XY(leg.x, BL.y), leg}
                                   : std::vector<AcGePoint3d>{leg, XY(leg.x, BL.y), BL, XY(BL.x, leg.y), leg},
                        -1);
    }
    std::sort(upperLegs.begin(), upperLegs.end(), [](auto& p, auto& q) { return p.x < q.x; });
    const std::size_t half = upperLegs.size() / 2;
    for (std::size_t i = 0; i < half; ++i) {
        const AcGePoint3d a = upperLegs[i], c = upperLegs[i + half];
        registerBar({a, c, XY(c.x, BR.y), XY(a.x, BL.y), a}, -1);
    }
}

// The side bars just inside the stirrup's legs (the side cover is the stirrup's), a spacing apart
// from a spacing above the bottom: the bars of the elevation seen end-on, as many as every box of
// it holds under its top (which slopes across the girder; all that fit without an elevation), each a
// bar's diameter clear under the skeletons' top bars at its face.
void LaySideBars(const CDiaphragmRebarDrawer& drawer, DiaphragmSectionBars& sec) {
    const DiaphragmRebarRow& Rebar = drawer.Rebar;
    const double dTop = sec.dTop, dStir = sec.dStir, dSide = sec.dSide;
    const AcGePoint3d BL = sec.BL, BR = sec.BR, TL = sec.TL, TR = sec.TR;
    std::vector<AcGePoint3d>& left = sec.left;
    std::vector<AcGePoint3d>& right = sec.right;
    std::size_t held = std::numeric_limits<std::size_t>::max();
    for (int count : sec.views.sideBarGroupCounts) held = std::min(held, static_cast<std::size_t>(std::max(0, count)));
    const double clear = (dTop + dSide) / 2 + std::max(Rebar.SkeletonTopBarDiameter, Rebar.SideBarDiameter) / 10.0;
    auto column = [&](std::vector<AcGePoint3d>& bars, double x, double bottomY, double cornerY) {
        const double under = cornerY - (dStir + dTop) / 2 - clear;
        for (int k = 1; bars.size() < held && bottomY + k * Rebar.SideBarSpacing <= under + 1e-6; ++k)
            bars.push_back(XY(x, bottomY + k * Rebar.SideBarSpacing));
    };
    if (Rebar.SideBarSpacing > 0) {
        column(left, BL.x + (dStir + dSide) / 2, BL.y, TL.y);
        column(right, BR.x - (dSide + dStir) / 2, BR.y, TR.y);
    }
    for (const AcGePoint3d& p : left) AddRebarPoint(p, dSide / 2, sec.group, -1);
    for (const AcGePoint3d& p : right) AddRebarPoint(p, dSide / 2, sec.group, -1);
}

// The faces that hold side bars, left then right, with the side each is on.
std::vector<std::pair<const std::vector<AcGePoint3d>*, int>> FacesWithSideBars(const DiaphragmSectionBars& sec) {
    std::vector<std::pair<const std::vector<AcGePoint3d>*, int>> faces;
    for (auto [column, side] : {std::pair{&sec.left, -1}, std::pair{&sec.right, 1}})
        if (!column->empty()) faces.push_back({column, side});
    return faces;
}

// The faces that hold side bars are marked "2a", "2b" in turn (a face under the groove may hold
// none: the other then carries the elevation's "2a"); a face of one bar gets the callout's leader,
// shoulder and circle alone.
void MarkSideBarFaces(const CDiaphragmRebarDrawer& drawer, const DiaphragmSectionBars& sec) {
    const std::vector<std::pair<const std::vector<AcGePoint3d>*, int>> faces = FacesWithSideBars(sec);
    const double h = sec.h;
    const char* group = sec.group;
    for (std::size_t c = 0; c < faces.size(); ++c) {
        const auto [column, side] = faces[c];
        const std::string name = IncrementMarkSuffix("2a", static_cast<int>(c));
        AcDbObjectId id;
        if (column->size() == 1) {
            ScopedCurrentLayer annotation("注释");
            const AcGePoint3d bar = column->front(), A = XY(bar.x + side * 2 * h, bar.y + 2 * h),
                              B = XY(A.x, A.y + 0.2 * h);
            AddLinePolyline(bar, A, group, -1);
            AddLinePolyline(A, B, group, -1);
            id = DrawNumberCircle(drawer.Style, XY(B.x, B.y + h), name.c_str(), group, "注释");
        } else {
            id = DrawRebarCallout(drawer.Style, *column, name.c_str(), 2 * h, side, 1, group);
        }
        if (!id.isNull()) sec.views.markTexts.append(id);
    }
}

// The records of the elevation's side bars: per region the lines of each face's column in turn.
// False, after saying so, where a face holds more bars than a region of the elevation: then nothing is
// recorded and the section is not dimensioned.
bool RegisterSideBarsOfElevation(const CDiaphragmRebarDrawer& drawer, const DiaphragmSectionBars& sec) {
    DiaphragmSheetViews& views = sec.views;
    const std::vector<std::pair<const std::vector<AcGePoint3d>*, int>> faces = FacesWithSideBars(sec);
    std::size_t startLine = 0;
    for (int count : views.sideBarGroupCounts)
        if (sec.left.size() > static_cast<std::size_t>(count) || sec.right.size() > static_cast<std::size_t>(count)) {
            acutPrintf("\n横隔梁侧面抗裂钢筋多于立面中的抗裂钢筋,未统计抗裂钢筋,未标注横断面尺寸。");
            return false;
        }
    for (std::size_t f = 0; f < views.sideBarGroupCounts.size(); ++f) {
        for (std::size_t c = 0; c < faces.size(); ++c) {
            const std::string sideMark = IncrementMarkSuffix("2a", static_cast<int>(2 * f + c));
            const std::size_t lines = faces[c].first->size();
            for (std::size_t i = 0; i < lines && static_cast<int>(startLine + i) < views.sideBarIds.length(); ++i) {
                RegisterRebarPolyline(sideMark, drawer.Rebar.SideBarDiameter, drawer.Rebar.SideBarKind, -1, -1, 0,
                                      views.sideBarIds[static_cast<int>(startLine + i)], true, false);
                if (startLine + i < views.sideBarsAtDucts.size() && views.sideBarsAtDucts[startLine + i])
                    views.ductMarks.insert(sideMark);
            }
        }
        startLine += static_cast<std::size_t>(views.sideBarGroupCounts[f]);
    }
    return true;
}

}  // namespace

void BuildDiaphragmSectionOutline(const CDiaphragmRebarDrawer& d, AcGePoint3d base, std::vector<AcGePoint3d>* out) {
    const DiaphragmNameParts name = ParseDiaphragmName(d.DiaphragmName);
    const double x0 = base.x, yb = base.y + d.TopLeftSlope * d.TopWidth / 2, yt = yb + d.BoxHeight;
    const double W = d.DiaphragmWidth, GW = d.GrooveWidth, GD = d.GrooveDepth;
    std::vector<AcGePoint3d>& P = *out;
    const bool grooved = d.HasGrooveDetail();
    if (grooved && name.support == 0)
        P = {XY(x0, yb), XY(x0, yt - GD), XY(x0 + GW, yt - GD), XY(x0 + GW, yt), XY(x0 + W, yt), XY(x0 + W, yb)};
    else if (grooved)
        P = {XY(x0, yb), XY(x0, yt), XY(x0 + W - GW, yt), XY(x0 + W - GW, yt - GD), XY(x0 + W, yt - GD), XY(x0 + W, yb)};
    else
        P = {XY(x0, yb), XY(x0, yt), XY(x0 + W, yt), XY(x0 + W, yb)};
}

int CDiaphragmRebarDrawer::DrawDiaphragmSide(DiaphragmSheetViews& views) {
    ScopedCurrentLayer keep;
    const CString group = ViewGroupName("_S");
    EraseNamedGroup(group);
    if (!GetPointOrOrigin(&views.sectionBase, "\n请定位横隔梁横截面图左下角定位点:", true)) return 0;
    views.sectionBase.y = views.elevationBase.y;
    SetCurrentLayer("结构");
    BuildDiaphragmSectionOutline(*this, views.sectionBase, &views.sectionOutline);
    AddClosedPolyline(views.sectionOutline.data(), static_cast<int>(views.sectionOutline.size()), group, -1);
    DrawDiaphragmSectionDucts(views.sectionOutline, group);
    DrawDiaphragmSideRebar(views, group);
    ConvertDiaphragmBarsToDetails(views, group);
    NumberAndPlaceDiaphragmDetails(views);
    return 1;
}

void CDiaphragmRebarDrawer::DrawDiaphragmSideRebar(DiaphragmSheetViews& views, const char* group) {
    ScopedCurrentLayer keep("钢筋");
    DiaphragmSectionBars sec{views, group, views.sectionOutline};
    const std::vector<AcGePoint3d>& P = sec.P;
    sec.n = P.size();
    const std::size_t n = sec.n;
    sec.grooved = n == 6;
    sec.h = AnnotationTextHeight(Style), sec.H = BoxHeight;
    sec.dTop = BarOuterDiameter(Rebar.SkeletonTopBarKind, Rebar.SkeletonTopBarDiameter);
    sec.dBot = BarOuterDiameter(Rebar.SkeletonBottomBarKind, Rebar.SkeletonBottomBarDiameter);
    sec.dStir = BarOuterDiameter(Rebar.StirrupKind, Rebar.StirrupDiameter);
    sec.dSide = BarOuterDiameter(Rebar.SideBarKind, Rebar.SideBarDiameter);
    const double dStir = sec.dStir;
    const double dTopLong = BarOuterDiameter(TopLongitudinalBarKind, TopLongitudinalBarDiameter);
    const double dBotLong = BarOuterDiameter(BottomLongitudinalBarKind, BottomLongitudinalBarDiameter);
    const double sumT = WebBentBarAllowance(WebBentBarInfo, WebBentBarCount);
    const double ot = (dTopLong + dStir) / 2 + TopUpperCover + sumT, ob = (dBotLong + dStir) / 2 + BottomLowerCover;
    const double os = Rebar.SideCover;

    // The stirrup's corners, one at each outline point: the edges before and after it moved inside.
    std::vector<DiaphragmLine> edges;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t j = (i + 1) % n;
        double d = os;
        if (j == 0) d = ob;
        else if (i >= 1 && i + 2 < n && (i % 2 == 1)) d = ot;  // the top and the groove floor
        edges.push_back(InsideEdge(P[i], P[j], d));
    }
    std::vector<AcGePoint3d>& C = sec.C;
    C.resize(n);
    for (std::size_t i = 0; i < n; ++i)
        C[i] = CrossingOf(edges[(i + n - 1) % n], edges[i]).value_or(P[i]);
    sec.BL = C[0], sec.BR = C[n - 1], sec.TL = C[1], sec.TR = C[n - 2];

    LaySkeletonsEndOn(*this, sec);
    LayContinuousBentBarsEndOn(*this, sec);
    DrawSectionStirrups(*this, sec);
    LaySideBars(*this, sec);
    MarkSideBarFaces(*this, sec);
    if (!RegisterSideBarsOfElevation(*this, sec)) return;
    DrawDiaphragmSectionDims(views, sec.listA, sec.listB, sec.left, sec.right, group);
}

void CDiaphragmRebarDrawer::DrawDiaphragmSectionDims(DiaphragmSheetViews& views, const std::vector<AcGePoint3d>& A,
                                                     const std::vector<AcGePoint3d>& B,
                                                     const std::vector<AcGePoint3d>& left,
                                                     const std::vector<AcGePoint3d>& right, const char* group) {
    ScopedCurrentLayer keep("标注");
    const std::vector<AcGePoint3d>& P = views.sectionOutline;
    const std::size_t n = P.size();
    const double h = AnnotationTextHeight(Style);
    double xmin = P[0].x, xmax = P[0].x, ymin = P[0].y, ymax = P[0].y;
    for (const AcGePoint3d& p : P) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    // The view's dimension texts stay clear of each other: the section is narrow beside its texts, and
    // the covers and the groove give short dimensions.
    std::vector<TextBox> placed;
    auto horizontal = [&](double x1, double x2, double y, double line, const char* text) {
        ClearDimension(Style, x1, x2, y, line, text, false, placed, Style.DimTextStyle, group);
    };
    auto vertical = [&](double y1, double y2, double x, double line, const char* text) {
        ClearDimension(Style, y1, y2, x, line, text, true, placed, Style.DimTextStyle, group);
    };
    // The outline: across the top (the groove wall's two ends share their x: no dimension of 0), the
    // whole width under it, up both sides with the groove's depth.
    for (std::size_t i = 1; i + 2 < n; ++i) horizontal(P[i].x, P[i + 1].x, ymax + 2 * h, ymax + 4 * h, nullptr);
    horizontal(P[0].x, P[n - 1].x, ymin - 3 * h, ymin - 5 * h, nullptr);
    const double xl = xmin - 4 * h, ll = xmin - 6 * h, xr = xmax + 4 * h, lr = xmax + 6 * h;
    if (n == 4) {
        vertical(P[0].y, P[1].y, xl, ll, nullptr);
        vertical(P[3].y, P[2].y, xr, lr, nullptr);
    } else if (P[2].y < P[3].y) {
        vertical(P[1].y, P[3].y, xl, ll, nullptr);
        vertical(P[1].y, P[0].y, xl, ll, nullptr);
        vertical(P[4].y, P[5].y, xr, lr, nullptr);
    } else {
        vertical(P[0].y, P[1].y, xl, ll, nullptr);
        vertical(P[4].y, P[2].y, xr, lr, nullptr);
        vertical(P[4].y, P[5].y, xr, lr, nullptr);
    }
    // The skeletons along the bottom, right to left.
    const int t = views.sectionLabelCount, S = Rebar.SkeletonCount;
    const double y = ymin - h, line = ymin - 3 * h;
    const bool grooveRight = !B.empty() && !A.empty() && B.front().x > A.front().x;
    const bool grooveLeft = !B.empty() && !A.empty() && B.front().x < A.front().x;
    CString text;
    if (!A.empty()) {
        horizontal(P[n - 1].x, grooveRight ? B.front().x : A.front().x, y, line, nullptr);
        if (grooveRight && t > 0) {
            text.Format("%d×%3.1f", t, std::fabs(B.front().x - A.front().x) / t);
            horizontal(A.front().x, B.front().x, y, line, text);
        }
        if (S - t - 1 > 0) {
            text.Format("%d×%3.1f", S - t - 1, std::fabs(A.front().x - A.back().x) / (S - t - 1));
            horizontal(A.back().x, A.front().x, y, line, text);
        }
        if (grooveLeft && t > 0) {
            text.Format("%d×%3.1f", t, std::fabs(A.back().x - B.back().x) / t);
            horizontal(A.back().x, B.back().x, y, line, text);
        }
        horizontal(grooveLeft ? B.back().x : A.back().x, P[0].x, y, line, nullptr);
    }
    // The side bars up both faces.
    auto sideChain = [&](const std::vector<AcGePoint3d>& bars, double y0, double y1, double x, double lineX) {
        if (bars.empty()) return;
        vertical(y0, bars.front().y, x, lineX, nullptr);
        if (bars.size() > 1 && Rebar.SideBarSpacing > 0) {
            text.Format("%d×%3.1f", static_cast<int>(bars.size() - 1), Rebar.SideBarSpacing);
            vertical(bars.front().y, bars.back().y, x, lineX, text);
        }
        vertical(bars.back().y, y1, x, lineX, nullptr);
    };
    sideChain(left, P[0].y, P[1].y, xmin - 2 * h, xmin - 4 * h);
    sideChain(right, P[n - 1].y, P[n - 2].y, xmax + 2 * h, xmax + 4 * h);
    SetCurrentLayer("标题");
    const double ht = TextStyleHeightOrDefault(Style.TitleTextStyle);
    DrawViewTitle(Style, XY((xmin + xmax) / 2, ymax + 7 * h + 3 * ht), "横断面", group);
}
