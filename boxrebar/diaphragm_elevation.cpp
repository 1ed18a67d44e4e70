// The diaphragm's elevation: the girder's section at the support cut along the skewed support line
// (widths across the girder divided by the sine of the skew), the bearing centre lines, the
// stirrups of the diaphragm by zone ("1a" the cantilever tips, "1b" the haunches under their roots,
// "1c" over inclined webs, "1d" over the bottom slab, "1e" and "1f" at the slabs joining boxes), the
// top transverse bar, the side bars "2a", the leaders, the dimensions and the title, then the
// skeleton in it and as its details.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/view_points.h"
#include "boxrebar/rebar_registration.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/geometry_drawing.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "draw/point_input.h"
#include "draw/rebar_store.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"
#include "rebar/rebar_store_clearing.h"

namespace {

constexpr std::size_t kMostLeaderBars = 35;


// The bars of one stirrup mark with the points where they cross their zone's leader line.
struct StirrupZone {
    const char* mark;
    std::vector<AcGePoint3d> leaderPoints;
    std::size_t most = SIZE_MAX;
};

// What the steps of drawing the elevation's bars share: the outline, the bars' offsets from its
// faces, the zones' leader lines and the bars each has listed, the places stirrups stand, and the
// lines and ends the later steps start from.
struct DiaphragmElevationBars {
    DiaphragmSheetViews& views;
    const char* group;
    const std::vector<AcGePoint3d> P;
    std::size_t n = 0;
    double h = 0, s = 0, H = 0, S = 0;  // S: the stirrups' spacing
    double dStir = 0, dSide = 0, dTT = 0;
    double dTopUpper = 0, dTopLower = 0, dTopWeb = 0, dBottom = 0, webOffset = 0, cover = 0;
    DiaphragmLine L1{}, L2{}, L3{}, L4{};  // the zones' leader lines
    StirrupZone zones[6] = {{"1a", {}}, {"1b", {}}, {"1c", {}}, {"1d", {}, kMostLeaderBars},
                            {"1e", {}, kMostLeaderBars}, {"1f", {}, kMostLeaderBars}};
    std::vector<double> standing{};  // where stirrups stand
    double xs = 0;                   // where the next stirrup of a walk stands
    double leftmostTip = 0, rightmostTip = 0;
    AcGePoint3d lastLeftTop{}, lastRightTop{};
    DiaphragmLine topLeft{}, topRight{}, tipLeft{}, tipRight{};  // the cantilevers' stirrups' ends
    DiaphragmLine webTopLeft{}, webTopRight{};                    // the web zone's top, to the crown
    std::optional<AcGePoint3d> crown{};
    int boxes = 1;
};

// Where stirrups stand: the two halves (and the joints' two passes) step from their own webs and
// meet at the crown, where both may reach one x; a place is taken once.
bool StirrupPlaceTaken(DiaphragmElevationBars& e, double x) {
    std::vector<double>& standing = e.standing;
    if (std::any_of(standing.begin(), standing.end(), [&](double at) { return std::fabs(at - x) < e.S / 10; }))
        return true;
    standing.push_back(x);
    return false;
}

// A stirrup of the zone from a to b: drawn, registered under its mark, named among the bars at the
// ducts where it meets one.
AcDbObjectId DrawZoneStirrup(const CDiaphragmRebarDrawer& drawer, DiaphragmElevationBars& e, AcGePoint3d a,
                             AcGePoint3d b, const char* mark) {
    const AcDbObjectId bar = AddLinePolyline(a, b, e.group, e.dStir);
    RegisterRebarPolyline(mark, drawer.Rebar.StirrupDiameter, drawer.Rebar.StirrupKind, -1, -1, 0, bar, true, false);
    if (drawer.MeetsDuct({a, b}, e.dStir / 2, e.views.elevationBase)) e.views.ductMarks.insert(mark);
    return bar;
}

// One stirrup from the top boundary down to the lower one at x, rising from y; registered under its
// mark, its crossing with the leader line (when given) kept.
// `valley`: the other inside edge of a soffit corner both of whose faces rise away from it, which
// the stirrup's foot stays above too.
std::optional<AcGePoint3d> DrawElevationStirrup(const CDiaphragmRebarDrawer& drawer, DiaphragmElevationBars& e,
                                                double x, double yFrom, const DiaphragmLine& top, bool topBounded,
                                                const DiaphragmLine& lower, int zone, const DiaphragmLine* leader,
                                                const DiaphragmLine* valley = nullptr) {
    const DiaphragmLine up = UpFrom(x, yFrom, e.H);
    const std::optional<AcGePoint3d> a = CrossingOf(up, top, topBounded);
    std::optional<AcGePoint3d> b = CrossingOf(up, lower);
    if (b && valley)
        if (const std::optional<AcGePoint3d> c = CrossingOf(up, *valley); c && c->y > b->y) b = c;
    if (!a || !b || StirrupPlaceTaken(e, x)) return std::nullopt;
    StirrupZone* zones = e.zones;
    DrawZoneStirrup(drawer, e, *a, *b, zones[zone].mark);
    if (leader && zones[zone].leaderPoints.size() < zones[zone].most)
        if (const auto c = CrossingOf(DiaphragmLine{*a, *b}, *leader)) zones[zone].leaderPoints.push_back(*c);
    return a;
}

// The cantilevers' stirrups, left then right: a haunch's ("1b") and a tip's ("1a"). A cantilever
// whose outer part ends deeper than its root has its soffit's lowest corner there: the stirrups
// beside it keep their cover from both faces.
void DrawCantileverStirrups(const CDiaphragmRebarDrawer& drawer, DiaphragmElevationBars& e) {
    const std::vector<AcGePoint3d>& P = e.P;
    const std::size_t n = e.n;
    const double S = e.S, cover = e.cover, dTopLower = e.dTopLower;
    double& xs = e.xs;
    auto stirrup = [&](auto&&... args) { return DrawElevationStirrup(drawer, e, args...); };
    auto valley = [](AcGePoint3d a, AcGePoint3d b, AcGePoint3d c) {
        return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) > 1e-9;
    };
    // The left cantilever: its haunch ("1b") and its tip ("1a").
    const DiaphragmLine& topLeft = e.topLeft = InsideEdge(P[0], P[1], e.dTopUpper);
    xs = P[n - 2].x, e.leftmostTip = P[n - 1].x;
    const DiaphragmLine& tipLeft = e.tipLeft = InsideEdge(P[n - 2], P[n - 1], dTopLower);
    const bool hasHaunchLeft = P[n - 3].x != P[n - 2].x || P[n - 3].y != P[n - 2].y;
    const DiaphragmLine haunchLeft = hasHaunchLeft ? InsideEdge(P[n - 3], P[n - 2], dTopLower) : tipLeft;
    const bool valleyLeft = hasHaunchLeft && valley(P[n - 1], P[n - 2], P[n - 3]);
    if (hasHaunchLeft)
        for (xs = P[n - 3].x; xs > P[n - 2].x; xs -= S)
            stirrup(xs, P[n - 3].y, topLeft, false, haunchLeft, 1, &e.L2, valleyLeft ? &tipLeft : nullptr);
    for (const double y0 = P[n - 2].y; xs > P[n - 1].x + cover; xs -= S)
        if (stirrup(xs, y0, topLeft, false, tipLeft, 0, &e.L1, valleyLeft ? &haunchLeft : nullptr)) e.leftmostTip = xs;
    // The right cantilever, mirrored.
    const DiaphragmLine& topRight = e.topRight = InsideEdge(P[1], P[2], e.dTopUpper);
    xs = P[4].x;
    e.rightmostTip = P[3].x;
    const DiaphragmLine& tipRight = e.tipRight = InsideEdge(P[3], P[4], dTopLower);
    const bool hasHaunchRight = P[4].x != P[5].x || P[4].y != P[5].y;
    const DiaphragmLine haunchRight = hasHaunchRight ? InsideEdge(P[4], P[5], dTopLower) : tipRight;
    const bool valleyRight = hasHaunchRight && valley(P[5], P[4], P[3]);
    const DiaphragmLine* none = nullptr;
    if (hasHaunchRight)
        for (xs = P[5].x; xs < P[4].x; xs += S)
            stirrup(xs, P[5].y, topRight, false, haunchRight, 1, none, valleyRight ? &tipRight : nullptr);
    for (const double y0 = P[4].y; xs < P[3].x - cover; xs += S)
        if (stirrup(xs, y0, topRight, false, tipRight, 0, none, valleyRight ? &haunchRight : nullptr)) e.rightmostTip = xs;
}

// The top transverse bar from tip to tip through the crown.
void DrawTopTransverseBar(const DiaphragmElevationBars& e) {
    const std::vector<AcGePoint3d>& P = e.P;
    const double cover = e.cover, H = e.H;
    const DiaphragmLine downL{XY(P[0].x + cover, P[0].y), XY(P[0].x + cover, P[0].y - 2 * H)};
    const DiaphragmLine downR{XY(P[2].x - cover, P[2].y), XY(P[2].x - cover, P[2].y - 2 * H)};
    std::vector<AcGePoint3d> bar;
    for (const auto& c : {CrossingOf(downL, e.tipLeft), CrossingOf(downL, e.topLeft), CrossingOf(e.topLeft, e.topRight),
                          CrossingOf(downR, e.topRight), CrossingOf(downR, e.tipRight)})
        if (c) bar.push_back(*c);
    if (bar.size() > 1) AddPolylineRange(bar.data(), static_cast<int>(bar.size()), e.group, e.dTT, 1);
}

// A joint's three boundaries inside the box beside it: its inner web, the haunch and the underside
// of the joining slab, each moved in by the depth of its kind (an odd joint has the web at the
// slab's depth and the haunch and slab at the bottom's, an even one the other way round) and cut
// where it meets the next. The four points run in the outline's order: from the left, the slab's
// far end, the haunch's two ends and the web's foot; from the right, the web's foot, the haunch's
// two ends and the slab's far end. x walks by step while it stays on this side of that far end.
void DrawJointStirrups(const CDiaphragmRebarDrawer& drawer, DiaphragmElevationBars& e, int number,
                       const AcGePoint3d (&q)[4], double step, const DiaphragmLine& top, bool fromRight) {
    const bool odd = number % 2 == 1;
    const double webDepth = odd ? e.dTopLower : e.dBottom, otherDepth = odd ? e.dBottom : e.dTopLower;
    DiaphragmLine web, haunch, slab;
    if (fromRight) {
        web = InsideEdge(q[0], q[1], webDepth), haunch = InsideEdge(q[1], q[2], otherDepth);
        slab = InsideEdge(q[2], q[3], otherDepth);
        if (const auto c = CrossingOf(web, haunch)) web.b = haunch.a = *c;
        if (const auto c = CrossingOf(haunch, slab)) haunch.b = slab.a = *c;
    } else {
        slab = InsideEdge(q[0], q[1], otherDepth), haunch = InsideEdge(q[1], q[2], otherDepth);
        web = InsideEdge(q[2], q[3], webDepth);
        if (const auto c = CrossingOf(web, haunch)) web.a = haunch.b = *c;
        if (const auto c = CrossingOf(haunch, slab)) haunch.a = slab.b = *c;
    }
    const double farEnd = fromRight ? slab.b.x : slab.a.x;
    const int marks[3][2] = {{2, 4}, {4, 2}, {5, 3}};  // web, haunch, slab: {even, odd} joint
    double& xs = e.xs;
    for (; step > 0 ? xs < farEnd : xs > farEnd; xs += step) {
        const DiaphragmLine up = UpFrom(xs, e.P[e.n - 4].y, e.H);
        const std::optional<AcGePoint3d> a = CrossingOf(up, top, true);
        if (!a) continue;
        int boundary = 0;
        std::optional<AcGePoint3d> b;
        for (const DiaphragmLine* line : {&web, &haunch, &slab}) {
            if ((b = CrossingOf(up, *line, true))) break;
            ++boundary;
        }
        if (!b || StirrupPlaceTaken(e, xs)) continue;
        const int zone = marks[boundary][odd ? 1 : 0];
        DrawZoneStirrup(drawer, e, *a, *b, e.zones[zone].mark);
        StirrupZone& listed = e.zones[boundary == 2 ? 5 : 4];
        if (fromRight && listed.leaderPoints.size() < listed.most)
            if (const auto c = CrossingOf(DiaphragmLine{*a, *b}, e.L4)) listed.leaderPoints.push_back(*c);
    }
}

// The web zone under the top slab, both top lines ending at the crown: each half from its web to the
// crown (over an inclined web "1c", then "1d"), and with several boxes the joints between them from
// that half's x on.
void DrawWebZoneStirrups(const CDiaphragmRebarDrawer& drawer, DiaphragmElevationBars& e) {
    const std::vector<AcGePoint3d>& P = e.P;
    const std::size_t n = e.n;
    const double S = e.S, s = e.s, webOffset = e.webOffset, dBottom = e.dBottom;
    const int boxes = e.boxes;
    double& xs = e.xs;
    DiaphragmLine& webTopLeft = e.webTopLeft = InsideEdge(P[0], P[1], e.dTopWeb);
    DiaphragmLine& webTopRight = e.webTopRight = InsideEdge(P[1], P[2], e.dTopWeb);
    e.crown = CrossingOf(webTopLeft, webTopRight);
    if (e.crown) webTopLeft.b = webTopRight.a = *e.crown;
    // The left half from the left web to the crown: over an inclined web "1c", then "1d".
    e.lastLeftTop = P[n - 4], e.lastRightTop = P[6];
    xs = P[n - 4].x + S;
    if (P[n - 3].x != P[n - 4].x) {
        const DiaphragmLine web = InsideEdgeAcross(P[n - 4], P[n - 3], webOffset, s);
        for (xs = P[n - 3].x + S; xs < P[n - 4].x; xs += S)
            if (auto a = DrawElevationStirrup(drawer, e, xs, P[n - 3].y, webTopLeft, true, web, 2, &e.L3)) e.lastLeftTop = *a;
    }
    const DiaphragmLine bottomLeft = InsideEdge(P[n - 5], P[n - 4], dBottom);
    for (; xs < P[n - 5].x - webOffset / s; xs += S)
        if (auto a = DrawElevationStirrup(drawer, e, xs, P[n - 4].y, webTopLeft, true, bottomLeft, 3, &e.L4))
            e.lastLeftTop = *a;
    // Box j from the right has its bottom corners R = P[6 + 6 j] and L = P[7 + 6 j] and, but the last,
    // the joint to its left under C1 … C4 = P[8 + 6 j] … P[11 + 6 j]. The joints from the left half's
    // x on and left of the crown.
    for (int number = 0; number + 1 < boxes; ++number) {
        const std::size_t c = 8 + 6 * static_cast<std::size_t>(boxes - 2 - number);
        const AcGePoint3d q[4] = {P[c + 1], P[c + 2], P[c + 3], P[c + 4]};
        DrawJointStirrups(drawer, e, number, q, S, webTopLeft, false);
    }
    // The right half, mirrored.
    xs = P[6].x - S;
    if (P[5].x != P[6].x) {
        const DiaphragmLine web = InsideEdgeAcross(P[5], P[6], webOffset, s);
        for (xs = P[5].x - S; xs > P[6].x; xs -= S)
            if (auto a = DrawElevationStirrup(drawer, e, xs, P[6].y, webTopRight, true, web, 2, nullptr)) e.lastRightTop = *a;
    }
    const DiaphragmLine bottomRight = InsideEdge(P[6], P[7], dBottom);
    for (; xs > P[7].x + webOffset / s; xs -= S)
        if (auto a = DrawElevationStirrup(drawer, e, xs, P[6].y, webTopRight, true, bottomRight, 3, nullptr))
            e.lastRightTop = *a;
    // The joints from the right half's x on and right of the crown.
    for (int number = 0; number + 1 < boxes; ++number) {
        const std::size_t c = 8 + 6 * static_cast<std::size_t>(number);
        const AcGePoint3d q[4] = {P[c - 1], P[c], P[c + 1], P[c + 2]};
        DrawJointStirrups(drawer, e, number, q, -S, webTopRight, true);
    }
}

// The crown's own stirrup when the spaces between the web tops are odd.
void DrawCrownStirrup(const CDiaphragmRebarDrawer& drawer, DiaphragmElevationBars& e) {
    const std::vector<AcGePoint3d>& P = e.P;
    const std::size_t n = e.n;
    const std::optional<AcGePoint3d>& crown = e.crown;
    const int m = static_cast<int>((P[5].x - P[n - 3].x) / e.S);
    if (m % 2 == 1 && crown) {
        const std::size_t i = (n + 1) / 2;
        const DiaphragmLine middle = InsideEdge(P[i], P[i + 1], ((n - 5) / 6) % 2 == 1 ? e.dBottom : e.dTopLower);
        const DiaphragmLine down{*crown, XY(crown->x, crown->y - 2 * e.H)};
        const auto b = CrossingOf(down, middle);
        if (b && !StirrupPlaceTaken(e, crown->x)) DrawZoneStirrup(drawer, e, *crown, *b, "1d");
    }
}

// The side bars of each box, from the right, between its own two webs, level over level from its
// bottom slab up to the top slab: box j's webs rise from its bottom corners R = P[6 + 6 j] and
// L = P[7 + 6 j] to the points beside them. The webs of the boxes right of the middle end under
// the right top boundary, those left of it under the left one. The leader line of "2a" stands a
// third of the bottom in from the leftmost box's left corner.
void DrawElevationSideBars(CDiaphragmRebarDrawer& drawer, DiaphragmElevationBars& e) {
    const std::vector<AcGePoint3d>& P = e.P;
    const std::size_t n = e.n;
    const double s = e.s, H = e.H, webOffset = e.webOffset, dSide = e.dSide;
    const int boxes = e.boxes;
    const char* group = e.group;
    DiaphragmSheetViews& views = e.views;
    const DiaphragmLine sideGuide{XY(P[n - 4].x + drawer.BottomWidth / 3, P[n - 4].y),
                                  XY(P[n - 4].x + drawer.BottomWidth / 3, P[n - 4].y + H)};
    std::vector<AcGePoint3d> sidePoints;
    for (int j = 0; j < boxes; ++j) {
        const std::size_t r = 6 + 6 * static_cast<std::size_t>(j);
        const DiaphragmLine webL = InsideEdgeAcross(P[r + 1], P[r + 2], webOffset, s),
                            webR = InsideEdgeAcross(P[r - 1], P[r], webOffset, s);
        const double middle = boxes / 2.0 - 0.5;
        const DiaphragmLine& topOfLeft = j < middle ? e.webTopRight : e.webTopLeft;
        const DiaphragmLine& topOfRight = j > middle ? e.webTopLeft : e.webTopRight;
        const std::optional<AcGePoint3d> endL = CrossingOf(webL, topOfLeft), endR = CrossingOf(webR, topOfRight);
        int drawn = 0;
        if (endL && endR)
            for (double d = e.dBottom + drawer.Rebar.SideBarSpacing;; d += drawer.Rebar.SideBarSpacing) {
                const DiaphragmLine level = InsideEdge(P[r], P[r + 1], d);
                const auto a = CrossingOf(level, webL), b = CrossingOf(level, webR);
                if (!a || !b || !(a->y < endL->y && b->y < endR->y)) break;
                const AcDbObjectId bar = AddLinePolyline(*a, *b, group, dSide);
                views.sideBarIds.append(bar);
                views.sideBarsAtDucts.push_back(drawer.MeetsDuct({*a, *b}, dSide / 2, views.elevationBase) ? 1 : 0);
                ++drawn;
                if (const auto c = CrossingOf(DiaphragmLine{*a, *b}, sideGuide, true)) sidePoints.push_back(*c);
            }
        views.sideBarGroupCounts.push_back(drawn);
    }
    drawer.DrawDiaphragmRebarLeader(views, "2a", sidePoints, sideGuide.a, sideGuide.b, group);
}

}  // namespace

void BuildDiaphragmElevationOutline(const CDiaphragmRebarDrawer& d, AcGePoint3d base, std::vector<AcGePoint3d>* out) {
    const double s = std::sin(d.SkewAngle), H = d.BoxHeight, Bt = d.TopWidth, Bb = d.BottomWidth;
    const double iTL = d.TopLeftSlope, iTR = d.TopRightSlope, iBL = d.BottomLeftSlope, iBR = d.BottomRightSlope;
    const double SW1 = d.SuspendWidth1, SW2 = d.SuspendWidth2;
    const double SH1 = d.SuspendHeight1, SH2 = d.SuspendHeight2, SH3 = d.SuspendHeight3, SH4 = d.SuspendHeight4;
    const double x0 = base.x, y0 = base.y;
    std::vector<AcGePoint3d>& P = *out;
    P.clear();
    P.push_back(XY(x0, y0 + H));
    P.push_back(XY(P[0].x + Bt / (2 * s), P[0].y + Bt * iTL / 2));
    P.push_back(XY(P[1].x + Bt / (2 * s), P[1].y + Bt * iTR / 2));
    P.push_back(XY(P[2].x, P[2].y - SH1));
    P.push_back(XY(P[3].x - SW1 / s, P[3].y + SH1 - iTR * SW1 - SH2));
    P.push_back(XY(P[4].x - SW2 / s, P[4].y + SH2 - iTR * SW2 - SH3));
    if (d.TransectType != "多箱单室") {
        P.push_back(XY(x0 + (Bt + Bb) / (2 * s), y0 + (Bt * iTL + Bb * iBR) / 2));
        P.push_back(XY(x0 + (Bt - Bb) / (2 * s), y0 + Bt * iTL / 2 - Bb * iBL / 2));
    } else {
        const int n = std::max(1, d.CellCount);
        const double W = n * Bb + (n - 1) * d.BottomSpace, xc = x0 + Bt / (2 * s);
        auto top = [&](double x) {
            return x <= xc ? y0 + H + (x - x0) * s * iTL : y0 + H + Bt * iTL / 2 + ((x - x0) * s - Bt / 2) * iTR;
        };
        for (int j = 0; j < n; ++j) {
            const double D = (Bb + d.BottomSpace) * j;
            AcGePoint3d R = XY(x0 + (W + Bt) / (2 * s) - D / s, 0);
            R.y = R.x <= xc ? y0 + (R.x - x0) * s * iBL : y0 + Bt * iTL / 2 + (W / 2 - D) * iBR;
            AcGePoint3d L = XY(R.x - Bb / s, 0);
            L.y = R.y - Bb * (L.x > xc ? iBR : iBL);
            P.push_back(R);
            P.push_back(L);
            if (j == n - 1) break;
            // The joining slab stands in the middle of the gap, as in the girder's own section.
            const double c1 = L.x - (d.BottomSpace - 2 * d.ConnectWidth1 - d.ConnectWidth2) / (2 * s);
            const double c2 = c1 - d.ConnectWidth1 / s, c3 = c2 - d.ConnectWidth2 / s, c4 = c3 - d.ConnectWidth1 / s;
            P.push_back(XY(c1, top(c1) - SH3));
            P.push_back(XY(c2, top(c2) - SH4));
            P.push_back(XY(c3, top(c3) - SH4));
            P.push_back(XY(c4, top(c4) - SH3));
        }
    }
    P.push_back(XY(x0 + (SW1 + SW2) / s, y0 + H + (SW1 + SW2) * iTL - SH3));
    P.push_back(XY(x0 + SW1 / s, y0 + H + SW1 * iTL - SH2));
    P.push_back(XY(x0, y0 + H - SH1));
}

int CDiaphragmRebarDrawer::DrawDiaphragmElevation(DiaphragmSheetViews& views) {
    ClearRebarStore();
    views.leaderCircles.clear();
    ScopedCurrentLayer keep;
    const CString group = ViewGroupName("_V");
    EraseNamedGroup(group);
    if (!GetPointOrOrigin(&views.elevationBase, "\n请定位横隔梁立面图左下角定位点:", true)) return 0;
    const double h = AnnotationTextHeight(Style), s = std::sin(SkewAngle);
    SetCurrentLayer("结构");
    BuildDiaphragmElevationOutline(*this, views.elevationBase, &views.elevationOutline);
    const std::vector<AcGePoint3d>& P = views.elevationOutline;
    const std::size_t n = P.size();
    AddClosedPolyline(P.data(), static_cast<int>(n), group, -1);
    DrawDiaphragmDucts(views.elevationBase, group);

    SetCurrentLayer("点划线");
    const double y = P[n - 4].y - 2 * h;
    const double x = P[0].x + Rebar.FirstSupportOffset / s;
    for (int line = 0; line == 0 || line < Rebar.SupportLineCount; ++line) {
        AcDbObjectId id;
        DrawWidePolarLine(&id, XY(x + line * Rebar.SupportSpacing / s, y), kHalfPi, 4 * h + BoxHeight, group, -1);
    }
    DrawDiaphragmElevationRebar(views, group);
    return 1;
}

void CDiaphragmRebarDrawer::DrawDiaphragmElevationRebar(DiaphragmSheetViews& views, const char* group) {
    ScopedCurrentLayer keep("钢筋");
    DiaphragmElevationBars e{views, group, views.elevationOutline};
    const std::vector<AcGePoint3d>& P = e.P;
    const std::size_t n = e.n = P.size();
    e.h = AnnotationTextHeight(Style), e.s = std::sin(SkewAngle), e.H = BoxHeight, e.S = Rebar.StirrupSpacing;
    const double h = e.h, s = e.s, H = e.H, S = e.S;
    const double dStir = e.dStir = BarOuterDiameter(Rebar.StirrupKind, Rebar.StirrupDiameter);
    e.dSide = BarOuterDiameter(Rebar.SideBarKind, Rebar.SideBarDiameter);
    const double dTT = e.dTT = BarOuterDiameter(TopTransverseBarKind, TopTransverseBarDiameter);
    const double dCT = BarOuterDiameter(CantileverTransverseBarKind, CantileverTransverseBarDiameter);
    const double dTL = BarOuterDiameter(TopLongitudinalBarKind, TopLongitudinalBarDiameter);
    const double dBL = BarOuterDiameter(BottomLongitudinalBarKind, BottomLongitudinalBarDiameter);
    const double t = WebBentBarAllowance(WebBentBarInfo, WebBentBarCount);
    e.dTopUpper = TopUpperCover - (dTT + dStir) / 2;
    e.dTopLower = TopLowerCover - (dStir + dCT) / 2;
    e.dTopWeb = (dTL + dStir) / 2 + TopUpperCover + t;
    e.dBottom = (dStir + dBL) / 2 + BottomLowerCover;
    e.webOffset = BottomLowerCover;
    e.cover = CantileverOuterCover / s;

    // The leader lines of the zones, across the whole outline.
    auto across = [&](double yLine) { return DiaphragmLine{XY(P[0].x, yLine), XY(P[0].x + TopWidth / s, yLine)}; };
    e.L1 = across((P[0].y + P[n - 1].y) / 2), e.L2 = across(P[n - 2].y), e.L3 = across(P[n - 3].y);
    e.L4 = across((P[n - 4].y + P[n - 3].y) / 2);
    if (!(S > 0)) return;

    DrawCantileverStirrups(*this, e);
    DrawTopTransverseBar(e);
    e.boxes = TransectType == "多箱单室" ? std::max(1, CellCount) : 1;
    DrawWebZoneStirrups(*this, e);
    DrawCrownStirrup(*this, e);

    // The leaders of the zones: the cantilever and web zones to the left of the outline, the joints'
    // to its right.
    for (int z = 0; z < 6; ++z) {
        if (e.zones[z].leaderPoints.empty()) continue;
        const AcGePoint3d at = z < 4 ? XY(P[0].x - 2 * h, P[0].y) : XY(P[2].x + 2 * h, P[2].y);
        DrawDiaphragmRebarLeader(views, e.zones[z].mark, e.zones[z].leaderPoints, at, XY(at.x, at.y - H), group);
    }

    DrawElevationSideBars(*this, e);

    views.elevationDims = {{XY(e.leftmostTip, 0), e.lastLeftTop, e.lastRightTop, XY(e.rightmostTip, 0)},
                           views.elevationOutline, group};

    // The skeleton in the elevation and as its details, B under the groove at a grooved end.
    DrawDiaphragmSkeletonRebar(views, 0, group);
    const CString detailA = CString(group) + "_GJ_1";
    EraseNamedGroup(detailA);
    DrawDiaphragmSkeletonRebar(views, 1, detailA);
    if (HasGrooveDetail()) {
        for (int i = 0; i < 3; ++i) views.elevationOutline[static_cast<std::size_t>(i)].y -= GrooveDepth;
        const CString detailB = CString(group) + "_GJ_2";
        EraseNamedGroup(detailB);
        DrawDiaphragmSkeletonRebar(views, 2, detailB);
    }
}

void CDiaphragmRebarDrawer::DrawDiaphragmRebarLeader(DiaphragmSheetViews& views, const char* mark,
                                                     const std::vector<AcGePoint3d>& bars,
                                                     AcGePoint3d guideStart, AcGePoint3d guideEnd, const char* group) {
    if (bars.empty()) return;
    double a = 0;
    AngleOfPoints(bars.front(), bars.back(), &a);
    AcGePoint3d far;
    PolarPoint(bars.front(), a, 1000, &far);
    const std::optional<AcGePoint3d> P = CrossingOf(DiaphragmLine{bars.front(), far}, DiaphragmLine{guideStart, guideEnd});
    if (!P) return;
    for (const AcGePoint3d& bar : bars) DrawArrowText(Style, *P, bar, "", group);
    double out = 0;
    AngleOfPoints(bars.front(), *P, &out);
    const double h = AnnotationTextHeight(Style);
    AcGePoint3d centre;
    PolarPoint(*P, out, h, &centre);
    // Zones lying closer than a circle's size (a thin cantilever tip over its haunch) would put
    // their circles on each other: a later circle steps up or down beside the earlier one and a
    // short line joins it to its leader.
    const AcGePoint3d wanted = centre;
    for (int tries = 0; tries < 16; ++tries) {
        const auto met = std::find_if(views.leaderCircles.begin(), views.leaderCircles.end(),
                                      [&](const AcGePoint3d& c) { return Distance2d(c, centre) < 2.2 * h; });
        if (met == views.leaderCircles.end()) break;
        centre.y = centre.y > met->y ? met->y + 2.2 * h : met->y - 2.2 * h;
    }
    if (Distance2d(centre, wanted) > 1e-9) {
        AcGePoint3d edge;
        double back = 0;
        AngleOfPoints(centre, *P, &back);
        PolarPoint(centre, back, h, &edge);
        ScopedCurrentLayer annotation("注释");
        AddLinePolyline(*P, edge, group, 0);
    }
    views.leaderCircles.push_back(centre);
    const AcDbObjectId text = DrawNumberCircle(Style, centre, mark, group, "注释");
    if (!text.isNull()) views.markTexts.append(text);
}

void CDiaphragmRebarDrawer::DrawDiaphragmElevationDims(DiaphragmSheetViews& views, const std::vector<AcGePoint3d>& K,
                                                       const std::vector<AcGePoint3d>& P, const char* group) {
    ScopedCurrentLayer keep("标注");
    const std::size_t n = P.size();
    const double h = AnnotationTextHeight(Style), s = std::sin(SkewAngle);
    double minX = P[0].x, maxX = P[0].x, minY = P[0].y, maxY = P[0].y;
    for (const AcGePoint3d& p : P) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // The view's dimension texts stay clear of each other and of the leaders' circles: the short ones
    // of the cantilever's depths and of the covers move aside.
    std::vector<TextBox> placed;
    for (const AcGePoint3d& c : views.leaderCircles) placed.push_back({c.x - h, c.y - h, c.x + h, c.y + h});
    auto dim = [&](AcGePoint3d p1, AcGePoint3d p2, AcGePoint3d line, const char* text, bool vertical) {
        if (vertical)
            ClearDimension(Style, p1.y, p2.y, p1.x, line.x, text, true, placed, Style.DimTextStyle, group);
        else
            ClearDimension(Style, p1.x, p2.x, p1.y, line.y, text, false, placed, Style.DimTextStyle, group);
    };
    auto verticalChain = [&](std::initializer_list<std::size_t> points, double xExt, double xLine) {
        const std::vector<std::size_t> idx(points);
        for (std::size_t i = 0; i + 1 < idx.size(); ++i)
            dim(XY(xExt, P[idx[i]].y), XY(xExt, P[idx[i + 1]].y), XY(xLine, 0), nullptr, true);
    };
    // The side chains stand outside the leaders' circles (whose first stands 3 h beside the outline).
    double leftX = minX, rightX = maxX;
    for (const AcGePoint3d& c : views.leaderCircles) {
        if (c.x + 3 * h < leftX - 1e-6) leftX = c.x + 3 * h;
        if (c.x - 3 * h > rightX + 1e-6) rightX = c.x - 3 * h;
    }
    verticalChain({2, 3, 4, 5, 6}, rightX + 4 * h, rightX + 6 * h);
    verticalChain({0, n - 1, n - 2, n - 3, n - 4}, leftX - 4 * h, leftX - 6 * h);
    dim(XY(P[0].x, maxY + 2 * h), XY(P[1].x, maxY + 5 * h), XY(0, maxY + 7 * h), nullptr, false);
    dim(XY(P[1].x, maxY + 5 * h), XY(P[2].x, maxY + 2 * h), XY(0, maxY + 7 * h), nullptr, false);
    // The bearings' chain.
    std::vector<double> bearings = {P[0].x};
    for (int line = 0; line == 0 || line < Rebar.SupportLineCount; ++line)
        bearings.push_back(P[0].x + (Rebar.FirstSupportOffset + line * Rebar.SupportSpacing) / s);
    if (Rebar.SupportLineCount == 0) bearings.pop_back();
    bearings.push_back(P[2].x);
    for (std::size_t i = 0; i + 1 < bearings.size(); ++i)
        dim(XY(bearings[i], maxY + 2 * h), XY(bearings[i + 1], maxY + 2 * h), XY(0, maxY + 4 * h), nullptr, false);
    // The stirrups' chain: the runs of the two halves by their spacing, the middle in two halves.
    const double S = Rebar.StirrupSpacing;
    const double xs[6] = {P[3].x, K[3].x, K[2].x, K[1].x, K[0].x, P[n - 1].x};
    for (int i = 0; i < 5; ++i) {
        const double a = std::min(xs[i], xs[i + 1]), b = std::max(xs[i], xs[i + 1]), run = b - a;
        CString text;
        if ((i == 1 || i == 3) && S > 0)
            text.Format("%d×%3.1f", static_cast<int>(run / S), S);
        else if (i == 2)
            run > S ? text.Format("%d×%3.1f", 2, run / 2) : text.Format("%d×%3.1f", 1, run);
        dim(XY(a, minY - h), XY(b, minY - h), XY(0, minY - 3 * h), text.IsEmpty() ? nullptr : static_cast<LPCTSTR>(text),
            false);
    }
    // The outline along the bottom.
    std::vector<double> bottom;
    for (std::size_t i = 3; i < n; ++i) bottom.push_back(P[i].x);
    std::sort(bottom.begin(), bottom.end());
    bottom.erase(std::unique(bottom.begin(), bottom.end()), bottom.end());
    for (std::size_t i = 0; i + 1 < bottom.size(); ++i)
        dim(XY(bottom[i], minY - 4 * h), XY(bottom[i + 1], minY - 4 * h), XY(0, minY - 6 * h), nullptr, false);
    SetCurrentLayer("标题");
    const double H = TextStyleHeightOrDefault(Style.TitleTextStyle);
    DrawViewTitle(Style, XY((minX + maxX) / 2, maxY + 7 * h + 3 * H), "立面", group);
}
