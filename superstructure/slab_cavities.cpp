/*
 * Works out the cavity geometry of a slab from its dimension record and judges whether enough
 * concrete is left around the cavities. Offsets, elevation levels and plan half widths come
 * straight from the record. The wall check compares closed point lists, the slab's outline and
 * each cavity's boundary, in one section frame with its origin at the left end of the bottom face.
 * SlabCavityRefusal first turns away cavities lacking a size their shape needs, then repeats the
 * wall check on changed copies of the record to find what to suggest. No state is kept between
 * calls.
 */
#include "superstructure/slab_cavities.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "draw/number_text.h"
#include "draw/plane_geometry.h"
#include "project/refusals.h"

CavityShape CavityShapeOf(const CString& cavityType) {
    if (cavityType == "多边形") return CavityShape::Polygon;
    if (cavityType == "水平圆端形") return CavityShape::HorizontalRounded;
    if (cavityType == "竖直圆端形") return CavityShape::VerticalRounded;
    return CavityShape::Unknown;
}

// Centres are spread evenly about the slab's middle: three cavities 40 apart give -40, 0, 40, two
// give -20, 20. A count below 1 gives an empty list.
std::vector<double> CavityCentreOffsets(const SlabDimensions& slab) {
    std::vector<double> offsets;
    const int n = slab.CavityNum;
    for (int i = 0; i < n; ++i) offsets.push_back((i - (n - 1) / 2.0) * slab.CavityDist);
    return offsets;
}

// Each pair is a distance above and one below the cavity's centre. A polygon 60 high with corner
// heights 10 at the top and 15 at the bottom gives {30, 30} and {20, 15}. A vertical rounded
// cavity adds its half circles' radius: height 40 and width 30 give 20 and 35.
std::vector<CavityLevel> CavityElevationLevels(const SlabDimensions& s) {
    const double half = s.CavityHeight / 2;
    switch (CavityShapeOf(s.CavityType)) {
    case CavityShape::Polygon: return {{half, half}, {half - s.CavityTopHeight, half - s.CavityBotHeight}};
    case CavityShape::HorizontalRounded: return {{half, half}};
    case CavityShape::VerticalRounded:
        // Without a width the round ends have no radius, and the second level would repeat the
        // first.
        if (s.CavityWidth == 0) return {{half, half}};
        return {{half, half}, {(s.CavityHeight + s.CavityWidth) / 2, (s.CavityHeight + s.CavityWidth) / 2}};
    case CavityShape::Unknown: break;
    }
    return {};
}

// Half widths seen from above; a polygon's inner one follows its top corners only. A horizontal
// rounded cavity 50 wide and 30 high reaches 40 from its centre, its straight part 25.
std::vector<double> CavityPlanHalfWidths(const SlabDimensions& s) {
    const double half = s.CavityWidth / 2;
    switch (CavityShapeOf(s.CavityType)) {
    case CavityShape::Polygon: return {half, half - s.CavityTopWidth};
    case CavityShape::VerticalRounded: return {half};
    case CavityShape::HorizontalRounded:
        if (s.CavityWidth == 0) return {(s.CavityWidth + s.CavityHeight) / 2};
        return {(s.CavityWidth + s.CavityHeight) / 2, half};
    case CavityShape::Unknown: break;
    }
    return {};
}

// Points run counter-clockwise from the bottom left. Side 0 centres the top on the bottom and has
// joints on both faces; a negative side puts the overhang on the left, a positive one on the
// right, with a joint on the opposite face. Overhang heights are taken down from the top: H 80,
// SuspendEndHeight 15 and SuspendHeight 10 put the tip's underside at 65 and the root at 55.
std::vector<AcGePoint3d> SlabSectionOutline(const SlabDimensions& s, int side) {
    const double B = s.BottomWidth, T = s.TopWidth, H = s.Height;
    const double JTW = s.JointTopWidth, JTH = s.JointTopHeight, JBW = s.JointBotWidth;
    const double recess = s.JointToeHeight + s.JointBotHeight, toe = s.JointToeHeight;
    const double SW = s.SuspendWidth, root = H - s.SuspendEndHeight - s.SuspendHeight, endBottom = H - s.SuspendEndHeight;
    const auto P = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    if (side == 0)
        return {P(0, 0),           P(B, 0),     P(B, toe),     P(B - JBW, recess), P((B + T) / 2 + JTW, H - JTH),
                P((B + T) / 2, H), P((B - T) / 2, H), P((B - T) / 2 - JTW, H - JTH), P(JBW, recess), P(0, toe)};
    if (side < 0)
        return {P(0, 0),         P(B, 0),      P(B, toe),      P(B - JBW, recess), P(-SW + T + JTW, H - JTH),
                P(-SW + T, H),   P(-SW, H),    P(-SW, endBottom), P(0, root)};
    return {P(0, 0),           P(B, 0),          P(B, root),         P(B + SW, endBottom), P(B + SW, H),
            P(B + SW - T, H),  P(B + SW - T - JTW, H - JTH), P(JBW, recess), P(0, toe)};
}

namespace {

constexpr double kArcStep = 3.14159265358979 / 36;  // 5°

// The half circle from a to b, counter-clockwise about their middle, without its ends.
void HalfCircleInside(AcGePoint3d a, AcGePoint3d b, std::vector<AcGePoint3d>& out) {
    const AcGePoint3d c((a.x + b.x) / 2, (a.y + b.y) / 2, 0);
    const double r = a.distanceTo(b) / 2, start = std::atan2(a.y - c.y, a.x - c.x);
    // The caller adds a and b itself; the small margin keeps the rounding of the summed steps from
    // adding b a second time.
    for (double t = kArcStep; t < 3.14159265358979 - 1e-9; t += kArcStep)
        out.push_back(AcGePoint3d(c.x + r * std::cos(start + t), c.y + r * std::sin(start + t), 0));
}

// Counts the edges crossed by a ray to the right; an odd count is inside. The one-sided comparison
// of y counts a shared corner once and skips level edges, so the division never meets a zero
// height.
bool Inside(const std::vector<AcGePoint3d>& polygon, AcGePoint3d p) {
    bool in = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const AcGePoint3d &a = polygon[i], &b = polygon[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// The concrete between a closed boundary and a closed polygon's edges, edge to edge: negative where
// the boundary stands on the other side of them (outside the outline, or into the other cavity), by
// as much as its furthest point does.
double Wall(const std::vector<AcGePoint3d>& boundary, const std::vector<AcGePoint3d>& polygon, bool insidePolygon) {
    // beyond stays at -1 until a corner of the boundary is found on the wrong side; from then on
    // it outranks least, so a corner 3 past the outline gives -3 however close the edges run
    // elsewhere.
    double least = 1e300, beyond = -1;
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        const AcGePoint3d &a = boundary[i], &b = boundary[(i + 1) % boundary.size()];
        double nearest = 1e300;
        for (std::size_t j = 0; j < polygon.size(); ++j) {
            const AcGePoint3d &c = polygon[j], &d = polygon[(j + 1) % polygon.size()];
            least = std::min(least, SegmentDistance(a, b, c, d));
            nearest = std::min(nearest, DistanceToSegment(a, c, d));
        }
        if (Inside(polygon, a) != insidePolygon) beyond = std::max(beyond, nearest);
    }
    return beyond >= 0 ? -beyond : least;
}

// The thinnest wall of the slab's cavities: to the outline, and between neighbours; where it stands.
struct ThinnestWall {
    double wall = 1e300;
    bool between = false;  // between two cavities, else to the slab's face
};
// An edge slab is measured with its overhang on the right only: the left outline is its mirror
// image and the cavities lie symmetrically about the middle, so both give the same wall.
ThinnestWall ThinnestWallOf(const SlabDimensions& s, bool edge) {
    ThinnestWall w;
    const std::vector<AcGePoint3d> outline = SlabSectionOutline(s, edge ? 1 : 0);
    std::vector<std::vector<AcGePoint3d>> cavities;
    for (const double offset : CavityCentreOffsets(s))
        cavities.push_back(CavityBoundary(s, AcGePoint3d(s.BottomWidth / 2 + offset, s.Height / 2, 0)));
    for (std::size_t i = 0; i < cavities.size(); ++i) {
        if (const double d = Wall(cavities[i], outline, true); d < w.wall) w = {d, false};
        // With equal spacing the next cavity is the nearest, so other pairs need no measuring.
        if (i + 1 < cavities.size())
            if (const double d = Wall(cavities[i], cavities[i + 1], false); d < w.wall) w = {d, true};
    }
    return w;
}

}  // namespace

// The corners run counter-clockwise from the lower left. HalfCircleInside relies on that order:
// taken the other way, the round ends would bulge into the cavity.
std::vector<AcGePoint3d> CavityBoundary(const SlabDimensions& s, AcGePoint3d c) {
    const double CW = s.CavityWidth, CH = s.CavityHeight;
    const double xL = c.x - CW / 2, xR = c.x + CW / 2, yb = c.y - CH / 2, yt = c.y + CH / 2;
    const auto P = [](double x, double y) { return AcGePoint3d(x, y, 0); };
    const AcGePoint3d p0 = P(xL, yb), p1 = P(xR, yb), p2 = P(xR, yt), p3 = P(xL, yt);
    std::vector<AcGePoint3d> out;
    switch (CavityShapeOf(s.CavityType)) {
    case CavityShape::Polygon: {
        const double CTW = s.CavityTopWidth, CTH = s.CavityTopHeight, CBW = s.CavityBotWidth, CBH = s.CavityBotHeight;
        return {P(xL + CBW, yb), P(xR - CBW, yb), P(xR, yb + CBH), P(xR, yt - CTH),
                P(xR - CTW, yt), P(xL + CTW, yt), P(xL, yt - CTH), P(xL, yb + CBH)};
    }
    case CavityShape::HorizontalRounded:
        // Its straight top and bottom CW long, its ends half circles on the height.
        out = {p0, p1};
        HalfCircleInside(p1, p2, out);
        out.push_back(p2);
        out.push_back(p3);
        HalfCircleInside(p3, p0, out);
        return out;
    case CavityShape::VerticalRounded:
    case CavityShape::Unknown:
        // Its straight sides CH high, its bottom and top half circles on the width.
        out = {p0};
        HalfCircleInside(p0, p1, out);
        out.push_back(p1);
        out.push_back(p2);
        HalfCircleInside(p2, p3, out);
        out.push_back(p3);
        return out;
    }
    return out;
}

// The slab's sizes must already carry the scale; the least wall is multiplied by it to match, and
// sizes are divided by it again for the message, which speaks in table units. A scale of 0 or less
// counts as 1.
std::optional<Refusal> SlabCavityRefusal(const SlabDimensions& slab, const char* table, bool edge, double scale) {
    const double least = kLeastSlabWall * (scale > 0 ? scale : 1);
    // The tolerance lets a wall of exactly the least thickness pass despite rounding.
    const auto holds = [&](const SlabDimensions& s) { return ThinnestWallOf(s, edge).wall >= least - 1e-6; };
    if (slab.CavityNum < 1) return std::nullopt;
    // A cavity of no size across where its shape needs one (a polygon's width and height, a rounded
    // end's diameter) is no hole: its outline runs through one point twice.
    const CavityShape shape = CavityShapeOf(slab.CavityType);
    // A horizontal rounded cavity of no width is still a circle on its height, and a vertical one
    // of no height a circle on its width. An unknown type follows the vertical rule because
    // CavityBoundary shapes it so.
    const bool needsWidth = shape != CavityShape::HorizontalRounded, needsHeight = shape != CavityShape::VerticalRounded &&
                                                                                  shape != CavityShape::Unknown;
    const double unit0 = scale > 0 ? scale : 1;
    for (const auto& [column, value, needed, what] : {std::tuple{"CavityWidth", slab.CavityWidth, needsWidth, "孔宽"},
                                                      std::tuple{"CavityHeight", slab.CavityHeight, needsHeight, "孔高"}})
        if (needed && !(value > 0))
            return Refusal(BadValueText(slab.SlabType, table, column, TableSizeText(value / unit0),
                                        "CavityType为" + slab.CavityType + "，" + what + "须大于0", CString("请修改") + column));
    if (holds(slab)) return std::nullopt;
    const ThinnestWall thinnest = ThinnestWallOf(slab, edge);
    const double unit = scale > 0 ? scale : 1;
    const auto size = [&](double v) { return TableSizeText(v / unit); };
    CString fields;
    fields.Format("CavityType为%s、CavityNum为%d、CavityDist为%s、CavityWidth为%s、CavityHeight为%s",
                  static_cast<LPCTSTR>(slab.CavityType), static_cast<int>(slab.CavityNum),
                  static_cast<LPCTSTR>(size(slab.CavityDist)), static_cast<LPCTSTR>(size(slab.CavityWidth)),
                  static_cast<LPCTSTR>(size(slab.CavityHeight)));
    const CString where = thinnest.between ? (thinnest.wall < 0 ? "相邻两孔相互重叠" + FigureText(-thinnest.wall / unit)
                                                                : "相邻两孔之间仅余" + FigureText(thinnest.wall / unit))
                                           : (thinnest.wall < 0 ? "孔伸出板面" + FigureText(-thinnest.wall / unit)
                                                                : "孔至板面仅余" + FigureText(thinnest.wall / unit));
    // The nearest whole value of each cavity size, and of the spacing, that keeps every wall.
    CString change;
    const struct {
        const char* column;
        double SlabDimensions::*field;
        double way;
    } tries[] = {{"CavityWidth", &SlabDimensions::CavityWidth, -1},
                 {"CavityHeight", &SlabDimensions::CavityHeight, -1},
                 {"CavityDist", &SlabDimensions::CavityDist, 1},
                 {"CavityDist", &SlabDimensions::CavityDist, -1}};
    // Each try alters one size and leaves the others as they are, so every suggestion suffices
    // alone.
    for (const auto& t : tries) {
        SlabDimensions changed = slab;
        const double from = slab.*(t.field) / unit;
        // Whole table values are tried outward from the present one: 42.5 goes 42, 41 and on down
        // to 1, or 43, 44 and on up to at most 1000 more. The first that holds is the smallest
        // change.
        for (double v = t.way < 0 ? std::floor(from) : std::ceil(from); v >= 1 && v <= from + 1000; v += t.way) {
            changed.*(t.field) = v * unit;
            if (!holds(changed)) continue;
            if (change.Find(CString(t.column) + (t.way < 0 ? "减小" : "加大")) < 0)
                change += CString(change.IsEmpty() ? "请将" : "，或将") + t.column + (t.way < 0 ? "减小至" : "加大至") +
                          TableSizeText(v);
            break;
        }
    }
    // No single size mends the wall, so the advice becomes general.
    if (change.IsEmpty()) change = "请减少CavityNum，或减小孔的尺寸";
    return Refusal("数据错误：" + slab.SlabType + "：[" + table + "]的" + fields + "，" + where + "，小于孔壁所需的" +
                   FigureText(kLeastSlabWall) + "（两侧保护层各1.5、钢筋12mm及其排放余地），不能用于绘图。" + change + "。");
}
