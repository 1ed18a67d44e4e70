// The welded skeleton of a diaphragm: the top chord "A" under the top slab, the bottom chord "B" down
// the webs and along the bottom (through the joints of several boxes), the bent bars "C", "D", …
// from the top over the supports down into the spans, and the inclined bars beside each support at
// 45°, each clear of the ducts through the diaphragm (one that would meet a duct moves on a
// spacing). Mode 0 draws it into the elevation; modes 1 and 2 draw skeleton details A and B below it, where
// every bar is marked, registered and labelled.
#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "boxrebar/bar_label_spacing.h"
#include "boxrebar/diaphragm_rebar_drawer.h"
#include "boxrebar/view_points.h"
#include "boxrebar/rebar_registration.h"
#include "boxrebar/slab_bar_geometry.h"
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/plane_geometry.h"
#include "draw/view_title.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"

namespace {

constexpr double kQuarter = 0.785398163397;

AcGePoint3d AlongTo(AcGePoint3d from, AcGePoint3d towards, double length) {
    double a = 0;
    AngleOfPoints(from, towards, &a);
    AcGePoint3d out;
    PolarPoint(from, a, length, &out);
    return out;
}

// The course of a bar along the bottom of the box(es) at its offsets: up the left web from the top
// line, along the bottoms through the joints, up the right web to the top line, left to right.
std::vector<AcGePoint3d> LowerPath(const std::vector<AcGePoint3d>& P, int boxes, double bottomOffset, double webOffset,
                                   const DiaphragmLine& topLeft, const DiaphragmLine& topRight, double s) {
    // Offsets square to the faces in the girder, the elevation cut along the skewed support line.
    const auto InsideEdge = [s](AcGePoint3d p, AcGePoint3d q, double d) { return InsideEdgeAcross(p, q, d, s); };
    const std::size_t n = P.size();
    const DiaphragmLine webL = InsideEdge(P[n - 4], P[n - 3], webOffset), webR = InsideEdge(P[5], P[6], webOffset);
    DiaphragmLine bottom = InsideEdge(P[n - 5], P[n - 4], bottomOffset);
    std::vector<AcGePoint3d> path;
    auto add = [&](const std::optional<AcGePoint3d>& p) {
        if (p) path.push_back(*p);
    };
    add(CrossingOf(webL, topLeft));
    add(CrossingOf(bottom, webL));
    for (int k = 1; k < boxes; ++k) {
        const std::size_t q = n - 6 * static_cast<std::size_t>(k);
        const DiaphragmLine U = InsideEdge(P[q], P[q + 1], webOffset), V = InsideEdge(P[q - 2], P[q - 1], webOffset);
        add(CrossingOf(U, bottom));
        if (P[q - 1].x != P[q].x || P[q - 1].y != P[q].y) {
            const DiaphragmLine W = InsideEdge(P[q - 1], P[q], webOffset);
            add(CrossingOf(W, U));
            add(CrossingOf(W, V));
        } else {
            add(CrossingOf(U, V));
        }
        const DiaphragmLine next = InsideEdge(P[q - 5], P[q - 4], bottomOffset);
        const DiaphragmLine X = InsideEdge(P[q - 4], P[q - 3], webOffset);
        if (P[q - 3].x != P[q - 2].x || P[q - 3].y != P[q - 2].y) {
            const DiaphragmLine Y = InsideEdge(P[q - 3], P[q - 2], webOffset);
            add(CrossingOf(Y, V));
            add(CrossingOf(Y, X));
        } else {
            add(CrossingOf(V, X));
        }
        add(CrossingOf(X, next));
        bottom = next;
    }
    add(CrossingOf(bottom, webR));
    add(CrossingOf(webR, topRight));
    return path;
}

// Where the ray from p in the direction meets the path first: the point and the index of the path
// segment it lies on.
std::optional<std::pair<AcGePoint3d, std::size_t>> FirstOnPath(AcGePoint3d p, double angle, double length,
                                                               const std::vector<AcGePoint3d>& path) {
    AcGePoint3d far;
    PolarPoint(p, angle, length, &far);
    const DiaphragmLine ray{p, far};
    std::optional<std::pair<AcGePoint3d, std::size_t>> best;
    double nearest = 0;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        const auto c = CrossingOf(DiaphragmLine{path[i], path[i + 1]}, ray, true);
        if (!c || !CrossingOf(ray, DiaphragmLine{path[i], path[i + 1]}, true)) continue;
        const double d = Distance2d(p, *c);
        if (d < 1e-6) continue;
        if (!best || d < nearest) best = std::make_pair(*c, i), nearest = d;
    }
    return best;
}

// Where a mark's text stands: the box of its height and width along the segment a -> b (a left of
// b), centred one height beside the segment's middle.
struct LabelBox {
    AcGePoint3d centre;
    double angle = 0, halfLength = 0, halfHeight = 0;
};
LabelBox LabelBoxOf(AcGePoint3d a, AcGePoint3d b, double width, double height) {
    const double angle = std::atan2(b.y - a.y, b.x - a.x);
    const AcGePoint3d centre((a.x + b.x) / 2 - height * std::sin(angle), (a.y + b.y) / 2 + height * std::cos(angle), 0);
    return {centre, angle, width / 2, height / 2};
}
// Whether two boxes overlap: no axis of either separates them.
bool BoxesMeet(const LabelBox& p, const LabelBox& q) {
    for (const LabelBox* box : {&p, &q})
        for (double axis : {box->angle, box->angle + kHalfPi}) {
            const double ux = std::cos(axis), uy = std::sin(axis);
            auto reach = [&](const LabelBox& r) {
                return std::fabs(r.halfLength * (std::cos(r.angle) * ux + std::sin(r.angle) * uy)) +
                       std::fabs(r.halfHeight * (-std::sin(r.angle) * ux + std::cos(r.angle) * uy));
            };
            const double apart = std::fabs((q.centre.x - p.centre.x) * ux + (q.centre.y - p.centre.y) * uy);
            if (apart >= reach(p) + reach(q)) return false;
        }
    return true;
}

// Whether two bars of one skeleton pass through each other (two segments crossing strictly inside
// both) or lie on one line, nearer than `near` along more than `along`: in a welded skeleton's one
// plane neither can be built. Bars that only meet (an end on another's side) are welded there.
bool BarsClash(const std::vector<AcGePoint3d>& p, const std::vector<AcGePoint3d>& q, double near, double along) {
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        for (std::size_t j = 0; j + 1 < q.size(); ++j) {
            const AcGePoint3d a = p[i], b = p[i + 1], c = q[j], d = q[j + 1];
            const double lu = Distance2d(a, b), lv = Distance2d(c, d);
            if (lu < 1e-9 || lv < 1e-9) continue;
            const double den = (b.x - a.x) * (d.y - c.y) - (b.y - a.y) * (d.x - c.x);
            const double ux = (b.x - a.x) / lu, uy = (b.y - a.y) / lu;
            if (std::fabs(den) / (lu * lv) > 1e-6) {
                const double u = ((c.x - a.x) * (d.y - c.y) - (c.y - a.y) * (d.x - c.x)) / den;
                const double v = ((c.x - a.x) * (b.y - a.y) - (c.y - a.y) * (b.x - a.x)) / den;
                if (u > 1e-3 / lu && u < 1 - 1e-3 / lu && v > 1e-3 / lv && v < 1 - 1e-3 / lv) return true;
                continue;
            }
            if (std::fabs(-uy * (c.x - a.x) + ux * (c.y - a.y)) >= near) continue;
            double from = (c.x - a.x) * ux + (c.y - a.y) * uy, to = (d.x - a.x) * ux + (d.y - a.y) * uy;
            if (from > to) std::swap(from, to);
            if (std::min(lu, to) - std::max(0.0, from) > along) return true;
        }
    return false;
}

// The top line at x: left of the crown the left one.
const DiaphragmLine& TopAt(double x, const DiaphragmLine& left, const DiaphragmLine& right) {
    return x <= left.b.x ? left : right;
}

std::optional<AcGePoint3d> OnTop(double x, double y, double height, const DiaphragmLine& left,
                                 const DiaphragmLine& right) {
    return CrossingOf(UpFrom(x, y, height), TopAt(x, left, right));
}

// A run of a bent bar along the top or the bottom, from x to x, and the outer diameter it takes.
struct SkeletonRun {
    double from, to;
    double od;
};

// What the steps of drawing one skeleton share: the view it draws into, its outline lowered to its
// place, the offsets of its chords from the faces, the supports, and what the bars laid so far take
// (the bars themselves, their marks, the bends and the runs the inclined bars keep clear of).
struct Skeleton {
    DiaphragmSheetViews& views;
    const char* group;
    int mode = 0;
    bool marked = false, grooved = false;
    double h = 0, H = 0, s = 0;
    std::vector<AcGePoint3d> P{};  // the elevation's outline, lowered
    AcGePoint3d ductBase{};      // where the ducts stand, lowered with the view
    double dTop = 0, dBot = 0, dTopLong = 0, dBotLong = 0, dStir = 0, dDiag = 0;
    double sumT = 0, cTop = 0, cBot = 0, webCover = 0;
    int boxes = 1;
    std::vector<LabelBox> placed{};               // the marks written so far
    std::vector<std::vector<AcGePoint3d>> drawn{};  // every bar of the skeleton so far
    std::vector<double> supports{};
    double ySupport = 0;
    std::vector<SkeletonRun> topRuns{}, bottomRuns{};
    std::vector<double> bends{};
    double allBent = 0;  // the outer diameters of all the bent bars
};

void WriteSkeletonMark(const CDiaphragmRebarDrawer& drawer, Skeleton& k, AcGePoint3d a, AcGePoint3d b,
                       const BarLabel::Leg& leg, const CString& mark) {
    const AcDbObjectId id = DrawLengthLabel(drawer.Style, a, b, mark, k.group, 0);
    if (id.isNull()) return;
    k.views.skeletonLabels.append(id);
    k.views.skeletonMarks.push_back({{id}, leg});
}

// The marks of a detail stay clear of each other: a mark stands beside the segment from vertex
// labelAt − 1 to labelAt (lowered by labelDrop), at the fraction `along` of it when given (the
// inclined bars of one run, a spacing apart, take their marks at different heights), else at its
// middle; where that would meet a mark already drawn, further along that segment step by step,
// then along the bar's other segments, the longest first.
void LabelSkeletonBar(const CDiaphragmRebarDrawer& drawer, Skeleton& k, const std::vector<AcGePoint3d>& points,
                      std::size_t labelAt, double labelDrop, double along, const CString& mark) {
    const double h = k.h;
    const char* group = k.group;
    std::vector<LabelBox>& placed = k.placed;
    const double width = 0.75 * h * std::max(3, mark.GetLength());
    std::vector<std::size_t> segments = {labelAt};
    for (std::size_t i = 1; i < points.size(); ++i)
        if (i != labelAt) segments.push_back(i);
    std::stable_sort(segments.begin() + 1, segments.end(), [&](std::size_t i, std::size_t j) {
        return Distance2d(points[i - 1], points[i]) > Distance2d(points[j - 1], points[j]);
    });
    struct Spot {
        AcGePoint3d a, b;
        BarLabel::Leg leg;
    };
    std::optional<Spot> first;
    for (std::size_t segment : segments) {
        // From the wanted place outward in twentieths of the segment.
        const double wanted = along >= 0 && segment == labelAt ? along : 0.5;
        std::vector<double> fractions;
        for (int i = 1; i < 20; ++i) fractions.push_back(i / 20.0);
        std::stable_sort(fractions.begin(), fractions.end(),
                         [&](double p, double q) { return std::fabs(p - wanted) < std::fabs(q - wanted); });
        fractions.insert(fractions.begin(), wanted);
        for (double f : fractions) {
            AcGePoint3d a = points[segment - 1], b = points[segment];
            if (a.x > b.x) std::swap(a, b);
            const BarLabel::Leg leg{a, b, group};
            a.y -= labelDrop, b.y -= labelDrop;
            const AcGePoint3d at(a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, 0);
            if (Distance2d(a, b) < 1e-6) continue;
            a = AlongTo(at, a, 10), b = AlongTo(at, b, 10);
            if (!first) first = {a, b, leg};
            const LabelBox box = LabelBoxOf(a, b, width, h);
            if (std::any_of(placed.begin(), placed.end(), [&](const LabelBox& q) { return BoxesMeet(box, q); }))
                continue;
            placed.push_back(box);
            WriteSkeletonMark(drawer, k, a, b, leg, mark);
            return;
        }
    }
    // Nowhere clear: written at the wanted place, to be set apart once the bars are numbered.
    if (!first) return;
    placed.push_back(LabelBoxOf(first->a, first->b, width, h));
    WriteSkeletonMark(drawer, k, first->a, first->b, first->leg, mark);
}

// A bar, and in the details its record and its mark; a chord or bent bar that meets a duct is named
// among the bars that give way to the ducts.
void DrawSkeletonBar(const CDiaphragmRebarDrawer& drawer, Skeleton& k, const std::vector<AcGePoint3d>& points,
                     const CString& mark, const CString& kind, int diameter, std::size_t labelAt, double labelDrop,
                     double along = -1) {
    if (points.size() < 2) return;
    k.drawn.push_back(points);
    if (k.marked && drawer.MeetsDuct(points, BarOuterDiameter(kind, diameter) / 2, k.ductBase))
        k.views.ductMarks.insert(static_cast<LPCTSTR>(mark)), k.views.skeletonAtDucts = true;
    const AcDbObjectId id = AddPolylineRange(points.data(), static_cast<int>(points.size()), k.group, -1, 1);
    if (!k.marked) return;
    RegisterRebarPolyline(static_cast<LPCTSTR>(mark), diameter, kind, -1, -1, 1, id, true, false);
    LabelSkeletonBar(drawer, k, points, labelAt, labelDrop, along, mark);
}

// The top chord, from web to web under the top slab, 100 cm on beyond each web; the bottom chord
// under its legs, down the webs, along the bottom. False where the top chord meets no web: then no
// skeleton is drawn.
bool DrawSkeletonChords(const CDiaphragmRebarDrawer& drawer, Skeleton& k) {
    const std::vector<AcGePoint3d>& P = k.P;
    const std::size_t n = P.size();
    const double s = k.s, h = k.h, webCover = k.webCover;
    const int mode = k.mode;
    const char* group = k.group;
    const DiaphragmRebarRow& Rebar = drawer.Rebar;
    DiaphragmLine topL = InsideEdge(P[0], P[1], k.cTop), topR = InsideEdge(P[1], P[2], k.cTop);
    const DiaphragmLine webL = InsideEdgeAcross(P[n - 4], P[n - 3], webCover, s), webR = InsideEdgeAcross(P[5], P[6], webCover, s);
    const std::optional<AcGePoint3d> endL = CrossingOf(topL, webL), endR = CrossingOf(topR, webR);
    if (!endL || !endR) return false;
    const AcGePoint3d middle = CrossingOf(topL, topR).value_or(XY((endL->x + endR->x) / 2, (endL->y + endR->y) / 2));
    topL.b = topR.a = middle;
    CString mark;
    mark.Format("A%d", mode);
    const std::vector<AcGePoint3d> chord = {AlongTo(*endL, middle, -100), middle, AlongTo(*endR, middle, -100)};
    k.drawn.push_back(chord);
    if (k.marked) {
        if (drawer.MeetsDuct(chord, k.dTop / 2, k.ductBase))
            k.views.ductMarks.insert(static_cast<LPCTSTR>(mark)), k.views.skeletonAtDucts = true;
        const AcDbObjectId id = AddPolylineRange(chord.data(), 3, group, -1, 1);
        RegisterRebarPolyline(static_cast<LPCTSTR>(mark), Rebar.SkeletonTopBarDiameter, Rebar.SkeletonTopBarKind, -1,
                              -1, 1, id, true, false);
        LabelSkeletonBar(drawer, k, {XY(middle.x - 10, middle.y), XY(middle.x + 10, middle.y)}, 1, 0, 0.5, mark);
    } else {
        AddPolylineRange(chord.data(), 3, group, -1, 1);
    }

    const double under = (k.dTop + k.dBot) / 2;
    DiaphragmLine legL = InsideEdge(*endL, middle, under), legR = InsideEdge(middle, *endR, under);
    const auto cornerL = CrossingOf(legL, webL), cornerR = CrossingOf(legR, webR);
    std::vector<AcGePoint3d> path = LowerPath(P, k.boxes, k.cBot, webCover, legL, legR, s);
    if (cornerL && cornerR && path.size() >= 4) {
        const double leg = Rebar.SkeletonBottomBarDiameter;
        path.insert(path.begin(), AlongTo(*cornerL, legL.b, -leg));
        path.push_back(AlongTo(*cornerR, legR.a, -leg));
        mark.Format("B%d", mode);
        DrawSkeletonBar(drawer, k, path, mark, Rebar.SkeletonBottomBarKind, Rebar.SkeletonBottomBarDiameter,
                        path.size() / 2, 2 * h);
    }
    return true;
}

// Where one bent bar lies: its top lines, the course along the bottom and up the webs, and the
// supports it bends beside.
struct BentBarCourse {
    const SkeletonBentBar& b;
    double od;
    DiaphragmLine tL, tR;
    std::vector<AcGePoint3d> path;
    const std::vector<double>& supports;
    double ySupport, H;
};

// The bent bar laid on its upper bends (x, descending to the right), with the bends it takes and its
// bottom runs: top runs over the supports, bottom runs in the spans, a piece ending in a leg along
// the line it ends on, ten diameters long but never past a web.
std::vector<std::vector<AcGePoint3d>> LayBentBar(const BentBarCourse& c, const std::vector<std::pair<double, bool>>& upper,
                                                 std::vector<double>& bends, std::vector<SkeletonRun>& bottomRuns) {
    const SkeletonBentBar& b = c.b;
    const double od = c.od, H = c.H;
    const std::vector<AcGePoint3d>& path = c.path;
    const std::vector<double>& supports = c.supports;
    auto topPoint = [&](double x) { return OnTop(x, c.ySupport, 2 * H, c.tL, c.tR); };
    auto legAlongTop = [&](AcGePoint3d p, int side) {
        const DiaphragmLine& line = TopAt(p.x, c.tL, c.tR);
        const AcGePoint3d away = side < 0 ? line.a : line.b;
        return AlongTo(p, away, b.diameter);
    };
    auto legOnPath = [&](AcGePoint3d p, AcGePoint3d toward) {
        return Distance2d(p, toward) > b.diameter ? AlongTo(p, toward, b.diameter) : toward;
    };
    std::vector<std::vector<AcGePoint3d>> pieces(1);
    if (!b.bendsOutside)
        if (const auto p = topPoint(supports[0])) pieces.back() = {legAlongTop(*p, -1), *p};
    std::optional<std::pair<AcGePoint3d, std::size_t>> down;
    for (const auto& [x, right] : upper) {
        const auto top = topPoint(x);
        if (!top) continue;
        bends.push_back(x);
        // After a support the bar descends to the right, before one it rises from the left.
        const auto low = FirstOnPath(*top, right ? -kQuarter : -3 * kQuarter, 2 * H, path);
        if (!low) continue;
        if (right) {
            pieces.back().push_back(*top);
            down = low;
            continue;
        }
        if (down) {
            std::vector<AcGePoint3d> run = {down->first};
            for (std::size_t k = down->second + 1; k <= low->second; ++k) run.push_back(path[k]);
            run.push_back(low->first);
            // Legs that land (almost) on one point, or cross before they reach the bottom, leave
            // no room to bend the bar: the bottom run rises along them until it holds its two 45°
            // bends, each of radius R taking R·tan(22.5°) of it (R as the skeleton's bends, 3 d
            // ribbed and 1.75 d plain).
            const double R = (IsRibbedBar(b.kind) ? 0.3 : 0.175) * b.diameter;
            // A cut bar's two pieces lap side by side along the bottom run: it holds a leg.
            const double least = std::max(2 * R * std::tan(kQuarter / 2), b.continuous ? 0.0 : double(b.diameter));
            const AcGePoint3d before = pieces.back().back();
            const double across = Distance2d(before, *top);
            const double run0 = across > 0 ? ((run[1].x - run[0].x) * (top->x - before.x) +
                                               (run[1].y - run[0].y) * (top->y - before.y)) / across
                                            : 0;
            if (run.size() == 2 && run0 < least) {
                const double rise = (least - run0) / 2;
                run[0] = AlongTo(run[0], before, rise * std::sqrt(2.0));
                run[1] = AlongTo(run[1], *top, rise * std::sqrt(2.0));
            }
            bottomRuns.push_back({run.front().x, run.back().x, od});
            if (!b.continuous) {
                // A cut bar is divided at the middle of its bottom run, each piece running on by
                // half a leg past the cut: the first along the run, the second a diameter above it
                // (its rise starting that much higher), the two welded side by side.
                const AcGePoint3d cut((run.front().x + run.back().x) / 2, (run.front().y + run.back().y) / 2, 0);
                pieces.back().push_back(run.front());
                pieces.back().push_back(AlongTo(cut, run.back(), b.diameter / 2.0));
                pieces.emplace_back();
                const AcGePoint3d end = run.back(), start = AlongTo(cut, run.front(), b.diameter / 2.0);
                const double ax = top->x - end.x, ay = top->y - end.y, al = std::hypot(ax, ay);
                const double rx = end.x - start.x, ry = end.y - start.y, rl = std::hypot(rx, ry);
                // Up from the run, square to it; the rise reaches that height od further along it.
                const double nx = rl > 0 ? -ry / rl : 0, ny = rl > 0 ? rx / rl : 1;
                const double upAlong = al > 0 ? (ax * nx + ay * ny) / al : 1;
                pieces.back().push_back(XY(start.x + nx * od, start.y + ny * od));
                pieces.back().push_back(upAlong > 1e-6 ? XY(end.x + ax / al * od / upAlong, end.y + ay / al * od / upAlong)
                                                       : XY(end.x + nx * od, end.y + ny * od));
            } else {
                pieces.back().insert(pieces.back().end(), run.begin(), run.end());
            }
        } else {
            // The descent outside the girder's first support, its leg toward the web.
            pieces.back().push_back(legOnPath(low->first, path[low->second]));
            pieces.back().push_back(low->first);
        }
        pieces.back().push_back(*top);
        down.reset();
    }
    if (down) {
        // The descent outside the last support, its leg toward the web.
        pieces.back().push_back(down->first);
        pieces.back().push_back(legOnPath(down->first, path[std::min(down->second + 1, path.size() - 1)]));
    } else if (!b.bendsOutside) {
        if (const auto p = topPoint(supports.back())) {
            pieces.back().push_back(*p);
            pieces.back().push_back(legAlongTop(*p, 1));
        }
    }
    return pieces;
}

// What keeps a bar of outer diameter od from being built: the ducts each piece meets (a duct through
// the diaphragm's whole thickness, at every place it passes), and far more, a bar laid before it that
// it passes through or lies on.
int BentBarObstructions(const CDiaphragmRebarDrawer& drawer, const Skeleton& k,
                  const std::vector<std::vector<AcGePoint3d>>& pieces, double od) {
    int met = 0;
    for (const std::vector<AcGePoint3d>& points : pieces) {
        std::set<int> ducts;
        for (const DiaphragmDuct& duct : drawer.PassingDucts) {
            const AcGePoint3d c = drawer.DuctCentre(duct, k.ductBase);
            for (std::size_t j = 0; j + 1 < points.size(); ++j)
                if (DistanceToSegment(c, points[j], points[j + 1]) < duct.radius + od / 2) ducts.insert(duct.label);
        }
        met += static_cast<int>(ducts.size());
        for (const std::vector<AcGePoint3d>& other : k.drawn)
            if (BarsClash(points, other, od / 2, 2 * od)) met += 1000;
    }
    return met;
}

// A welded bent bar cannot give way to a duct on site: a bend whose leg meets one moves along the
// top, the nearest centimetre first either way (within its side of the support), to where the bar
// meets fewer ducts and passes through no bar laid before it. The upper bends, the pieces, their
// bends and bottom runs are those of the bar as it is finally laid.
void MoveBendsClearOfDucts(const CDiaphragmRebarDrawer& drawer, const Skeleton& k, const BentBarCourse& c,
                           std::vector<std::pair<double, bool>>& upper, std::vector<std::vector<AcGePoint3d>>& pieces,
                           std::vector<double>& barBends, std::vector<SkeletonRun>& barRuns) {
    const std::vector<double>& supports = k.supports;
    int worst = BentBarObstructions(drawer, k, pieces, c.od);
    for (std::size_t u = 0; u < upper.size() && worst > 0; ++u)
        for (int shift = 1; shift <= 60; ++shift) {
            bool moved = false;
            for (const int sign : {1, -1}) {
                std::vector<std::pair<double, bool>> tried = upper;
                tried[u].first += sign * shift;
                // A bend after a support stays after it, one before a support before it.
                const auto nearest = std::min_element(supports.begin(), supports.end(), [&](double p, double q) {
                    return std::fabs(p - upper[u].first) < std::fabs(q - upper[u].first);
                });
                if ((tried[u].first - *nearest) * (upper[u].first - *nearest) <= 0) continue;
                std::vector<double> triedBends;
                std::vector<SkeletonRun> triedRuns;
                std::vector<std::vector<AcGePoint3d>> laid = LayBentBar(c, tried, triedBends, triedRuns);
                const int left = BentBarObstructions(drawer, k, laid, c.od);
                if (left < worst) {
                    worst = left;
                    upper = tried, pieces = laid, barBends = triedBends, barRuns = triedRuns;
                    moved = true;
                    break;
                }
            }
            if (moved) break;
        }
}

// Bent bar i of outer diameter od, under the bent bars of outer diameters `above` at the top: laid,
// moved clear of the ducts, drawn piece by piece ("C0a", "C0b", … for the first), its bends and
// runs kept for the inclined bars.
void DrawBentBar(const CDiaphragmRebarDrawer& drawer, Skeleton& k, std::size_t i, const SkeletonBentBar& b, double od,
                 double above) {
    const std::vector<AcGePoint3d>& P = k.P;
    const std::vector<double>& supports = k.supports;
    const double allBent = k.allBent;
    const double topOffset = k.cTop + k.dTop / 2 + above + od / 2;
    const double bottomOffset = k.cBot + k.dBot / 2 + (allBent - above - od) + od / 2;
    const double sideOffset = k.webCover + k.dBot / 2 + (allBent - above - od) + od / 2;
    DiaphragmLine tL = InsideEdge(P[0], P[1], topOffset), tR = InsideEdge(P[1], P[2], topOffset);
    if (const auto c = CrossingOf(tL, tR)) tL.b = tR.a = *c;
    const BentBarCourse course{b, od, tL, tR, LowerPath(P, k.boxes, bottomOffset, sideOffset, tL, tR, k.s), supports,
                               k.ySupport, k.H};
    if (course.path.size() < 4) return;
    // Upper bends: (x, descending to the right).
    std::vector<std::pair<double, bool>> upper;
    const std::size_t last = supports.size() - 1;
    if (b.bendsOutside) upper.push_back({supports[0] - b.outside, false});
    for (std::size_t j = 0; j < last; ++j) {
        upper.push_back({supports[j] + (j == 0 ? b.endSupport : b.innerSupport), true});
        upper.push_back({supports[j + 1] - (j + 1 == last ? b.endSupport : b.innerSupport), false});
    }
    if (b.bendsOutside) upper.push_back({supports[last] + b.outside, true});
    std::vector<double> barBends;
    std::vector<SkeletonRun> barRuns;
    std::vector<std::vector<AcGePoint3d>> pieces = LayBentBar(course, upper, barBends, barRuns);
    MoveBendsClearOfDucts(drawer, k, course, upper, pieces, barBends, barRuns);
    k.bends.insert(k.bends.end(), barBends.begin(), barBends.end());
    k.bottomRuns.insert(k.bottomRuns.end(), barRuns.begin(), barRuns.end());
    // Where the bar runs on top: from each rise to the next descent, over the end supports too.
    for (std::size_t u = 0; u + 1 < upper.size(); ++u)
        if (!upper[u].second && upper[u + 1].second) k.topRuns.push_back({upper[u].first, upper[u + 1].first, od});
    if (!b.bendsOutside && !upper.empty()) {
        k.topRuns.push_back({supports.front(), upper.front().first, od});
        k.topRuns.push_back({upper.back().first, supports.back(), od});
    }
    CString piece = "a";
    for (const std::vector<AcGePoint3d>& points : pieces) {
        if (points.size() < 2) continue;
        CString name;
        name.Format("%c%d%s", 'C' + static_cast<int>(i), k.mode, static_cast<LPCTSTR>(piece));
        DrawSkeletonBar(drawer, k, points, name, b.kind, b.diameter, points.size() / 2, 0);
        piece = IncrementMarkSuffix(static_cast<LPCTSTR>(piece), 1).c_str();
    }
}

// The bent bars, each lying on the one before. They nest as a site welds them: the bar whose top
// runs reach further over the supports lies over the others there, and so (bending down further
// into the spans and further out beyond the end supports) above them in the spans and inside them
// along the webs; a bar whose top runs are shorter lies under it at the top, below it at the
// bottom, outside it at the webs. Returns how many the row gives.
std::size_t DrawBentBars(const CDiaphragmRebarDrawer& drawer, Skeleton& k) {
    const std::vector<SkeletonBentBar> bent =
        ParseSkeletonBentBars(drawer.Rebar.SkeletonBentBarInfo, drawer.Rebar.SkeletonBentBarCount);
    std::vector<std::size_t> over(bent.size());
    for (std::size_t i = 0; i < bent.size(); ++i) over[i] = i;
    auto reach = [](const SkeletonBentBar& b) {
        return std::make_tuple(b.endSupport, b.bendsOutside ? b.outside : -1.0, b.innerSupport);
    };
    std::stable_sort(over.begin(), over.end(), [&](std::size_t i, std::size_t j) { return reach(bent[i]) > reach(bent[j]); });
    std::vector<double> ods;
    for (const SkeletonBentBar& b : bent) ods.push_back(BarOuterDiameter(b.kind, b.diameter));
    for (double od : ods) k.allBent += od;
    for (std::size_t i = 0; i < bent.size(); ++i) {
        double above = 0;  // the bent bars over this one at the top
        for (std::size_t r = 0; over[r] != i; ++r) above += ods[over[r]];
        DrawBentBar(drawer, k, i, bent[i], ods[i], above);
    }
    return bent.size();
}

// The inclined bars beside each support, their letter the one after the bent bars'.
void DrawInclinedBars(const CDiaphragmRebarDrawer& drawer, Skeleton& k, char letter) {
    const DiaphragmRebarRow& Rebar = drawer.Rebar;
    const std::vector<AcGePoint3d>& P = k.P;
    const std::vector<double>& supports = k.supports;
    const double H = k.H, s = k.s, ySupport = k.ySupport, dDiag = k.dDiag, dTopLong = k.dTopLong,
                 dBotLong = k.dBotLong, dStir = k.dStir, dTop = k.dTop, dBot = k.dBot, sumT = k.sumT;
    const double TopUpperCover = drawer.TopUpperCover, BottomLowerCover = drawer.BottomLowerCover;
    int count = 0;
    const double leg = Rebar.DiagonalBarDiameter;
    for (std::size_t j = 0; j < supports.size(); ++j) {
        const bool first = j == 0, lastSupport = j + 1 == supports.size();
        for (int side : {-1, 1}) {
            const int run = side < 0 ? (first ? Rebar.EdgeColumnOuterDiagonalCount
                                           : lastSupport ? Rebar.EdgeColumnInnerDiagonalCount : Rebar.InnerColumnDiagonalCount)
                                  : (first ? Rebar.EdgeColumnInnerDiagonalCount
                                           : lastSupport ? Rebar.EdgeColumnOuterDiagonalCount : Rebar.InnerColumnDiagonalCount);
            int wanted = run;
            // The bars of a run are welded side by side: each further from the support a diameter
            // lower at the top, higher at the bottom and further in at the web than the one before,
            // so that each leg, pointing on along the bar's way down, passes by the next bar's end.
            double stacked = 0;
            for (int i = 1; wanted > 0 && i < 1000 && Rebar.DiagonalBarSpacing > 0; ++i) {
                const double x = supports[j] + side * i * Rebar.DiagonalBarSpacing;
                if (std::any_of(k.bends.begin(), k.bends.end(), [&](double bx) { return std::fabs(bx - x) < dDiag; })) continue;
                double above = 0, below = 0;
                for (const SkeletonRun& r : k.topRuns)
                    if (x >= r.from && x <= r.to) above += r.od;
                for (const SkeletonRun& r : k.bottomRuns)
                    if (x >= std::min(r.from, r.to) && x <= std::max(r.from, r.to)) below += r.od;
                const double up = (dDiag + dTopLong) / 2 + TopUpperCover + sumT + dStir + dTop + above + stacked;
                const double low = dStir + (dDiag + dBotLong) / 2 + BottomLowerCover + dBot + below + stacked;
                // Along a web inside the bottom chord and the bent bars that come down it.
                const double webIn = k.webCover + dBot / 2 + k.allBent + dDiag / 2 + stacked;
                DiaphragmLine uL = InsideEdge(P[0], P[1], up), uR = InsideEdge(P[1], P[2], up);
                if (const auto c = CrossingOf(uL, uR)) uL.b = uR.a = *c;
                const auto top = OnTop(x, ySupport, 2 * H, uL, uR);
                if (!top) break;
                const std::vector<AcGePoint3d> path = LowerPath(P, k.boxes, low, webIn, uL, uR, s);
                const auto bottom = FirstOnPath(*top, side < 0 ? -3 * kQuarter : -kQuarter, 4 * H, path);
                if (!bottom) break;
                // Both legs point on along their lines, the way the bar goes down: the upper one no
                // further than the bar's own line down the web, the lower one up a web no higher
                // than a diameter under the upper one.
                const AcGePoint3d on = OnTop(x + side, ySupport, 2 * H, uL, uR).value_or(XY(x + side, top->y));
                AcGePoint3d upper = AlongTo(*top, on, leg);
                const double webX = path[side < 0 ? 0 : path.size() - 1].x;
                if ((upper.x - webX) * side > 0) upper = OnTop(webX, ySupport, 2 * H, uL, uR).value_or(upper);
                std::vector<AcGePoint3d> points = {upper, *top, bottom->first};
                const AcGePoint3d& toward = path[side < 0 ? bottom->second : bottom->second + 1];
                const double toToward = Distance2d(bottom->first, toward);
                double lowerLeg = std::min<double>(leg, toToward);
                if (toToward > 1e-6 && toward.y > bottom->first.y)
                    lowerLeg = std::min(lowerLeg, (top->y - dDiag - bottom->first.y) * toToward / (toward.y - bottom->first.y));
                if (lowerLeg > 1e-6) points.push_back(AlongTo(bottom->first, toward, lowerLeg));
                // A welded inclined bar cannot give way to a duct on site, nor pass through another
                // bar of its skeleton: it moves on a spacing.
                if (drawer.MeetsDuct(points, dDiag / 2, k.ductBase)) continue;
                if (std::any_of(k.drawn.begin(), k.drawn.end(), [&](const std::vector<AcGePoint3d>& other) {
                        return BarsClash(points, other, dDiag / 2, 2 * dDiag);
                    }))
                    continue;
                CString name;
                name.Format("%c%d", letter, k.mode + (k.grooved ? 2 : 1) * count);
                DrawSkeletonBar(drawer, k, points, name, Rebar.DiagonalBarKind, Rebar.DiagonalBarDiameter,
                                points.size() / 2, 0, (run - wanted + 1.0) / (run + 1.0));
                ++count;
                --wanted;
                stacked += dDiag;
            }
        }
    }
}

}  // namespace

void CDiaphragmRebarDrawer::DrawDiaphragmSkeletonRebar(DiaphragmSheetViews& views, int mode, const char* group) {
    Skeleton k{views, group};
    k.mode = mode;
    k.h = AnnotationTextHeight(Style), k.H = BoxHeight, k.s = std::sin(SkewAngle);
    const double h = k.h, H = k.H, s = k.s;
    k.P = views.elevationOutline;
    std::vector<AcGePoint3d>& P = k.P;
    const std::size_t n = P.size();
    if (n < 11) return;
    const double lower = mode * (10 * h + H) + (mode ? 5 * h : 0);
    for (AcGePoint3d& p : P) p.y -= lower;
    ScopedCurrentLayer keep("钢筋");
    k.dTop = BarOuterDiameter(Rebar.SkeletonTopBarKind, Rebar.SkeletonTopBarDiameter);
    k.dBot = BarOuterDiameter(Rebar.SkeletonBottomBarKind, Rebar.SkeletonBottomBarDiameter);
    k.dTopLong = BarOuterDiameter(TopLongitudinalBarKind, TopLongitudinalBarDiameter);
    k.dBotLong = BarOuterDiameter(BottomLongitudinalBarKind, BottomLongitudinalBarDiameter);
    k.dStir = BarOuterDiameter(Rebar.StirrupKind, Rebar.StirrupDiameter);
    k.dDiag = BarOuterDiameter(Rebar.DiagonalBarKind, Rebar.DiagonalBarDiameter);
    k.sumT = WebBentBarAllowance(WebBentBarInfo, WebBentBarCount);
    k.cTop = (k.dTopLong + k.dTop) / 2 + TopUpperCover + k.sumT + k.dStir;
    k.cBot = (k.dBotLong + k.dBot) / 2 + BottomLowerCover + k.dStir;
    k.webCover = BottomLowerCover;
    k.boxes = TransectType == "多箱单室" ? std::max(1, CellCount) : 1;
    k.marked = mode != 0;
    k.grooved = HasGrooveDetail();
    // The ducts through the diaphragm stand where they stand in the elevation, lowered with the view.
    k.ductBase = XY(views.elevationBase.x, views.elevationBase.y - lower);

    if (!DrawSkeletonChords(*this, k)) return;
    for (int j = 0; j < std::max<int>(1, Rebar.SupportLineCount); ++j)
        k.supports.push_back(P[0].x + (Rebar.FirstSupportOffset + j * Rebar.SupportSpacing) / s);
    k.ySupport = P[n - 4].y - H / 2;
    const std::size_t bentBars = DrawBentBars(*this, k);
    DrawInclinedBars(*this, k, static_cast<char>('C' + static_cast<int>(bentBars)));

    if (k.marked) {
        SetCurrentLayer("标题");
        const double ht = TextStyleHeightOrDefault(Style.TitleTextStyle);
        DrawViewTitle(Style, XY(P[1].x, P[1].y + 2.5 * ht), mode == 1 ? "骨架A" : "骨架B", group);
    }
}
