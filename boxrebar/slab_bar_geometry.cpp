#include "boxrebar/slab_bar_geometry.h"

#include <algorithm>
#include <cmath>
#include "draw/entity_creators.h"
#include "draw/plane_geometry.h"
#include "draw/point_in_polygon.h"
#include "draw/rebar_data_table.h"

bool IsRibbedBar(const CString& type) { return type == "螺纹钢筋"; }

double BarOuterDiameter(const CString& type, double diameter) {
    return GetRebarOuterDiameter(diameter, IsRibbedBar(type) ? 1 : 0) * 0.1;
}

double BarAnchorage(const CString& type, double diameter) { return diameter * (IsRibbedBar(type) ? 35 : 30) * 0.1; }

ViewLine OffsetLine(AcGePoint3d a, AcGePoint3d b, double t, int ySide) {
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (length == 0) return {a, b};
    double nx = -dy / length, ny = dx / length;
    if (ny * ySide < 0) nx = -nx, ny = -ny;
    return {XY(a.x + t * nx, a.y + t * ny), XY(b.x + t * nx, b.y + t * ny)};
}

bool CrossLines(const ViewLine& l, const ViewLine& m, AcGePoint3d* out) {
    AcGePoint3d p;
    if (!IntersectLines(l.a, l.b, m.a, m.b, &p)) return false;
    *out = XY(p.x, p.y);
    return true;
}

AcGePoint3d AtX(const ViewLine& l, double x, double fallbackY) {
    AcGePoint3d p;
    if (!CrossLines(l, {XY(x, 0), XY(x, 1)}, &p)) return XY(x, fallbackY);
    return p;
}

AcGePoint3d AtXWithin(const ViewLine& l, double x, double fallbackY) {
    const double from = std::min(l.a.x, l.b.x), to = std::max(l.a.x, l.b.x);
    if ((x >= from && x <= to) || std::fabs(l.b.y - l.a.y) <= std::fabs(l.b.x - l.a.x)) return AtX(l, x, fallbackY);
    return XY(x, AtX(l, std::clamp(x, from, to), fallbackY).y);
}

namespace {

// Whether q stands inside the closed outline at least `cover` from each of its sides.
bool HeldIn(const BoxPointList& outline, AcGePoint3d q, double cover) {
    const std::size_t n = outline.size();
    if (n < 3) return true;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++)
        if (DistanceToSegment(q, outline[i], outline[j]) < cover - 1e-6) return false;
    return ClassifyPointInPolygon(outline.data(), static_cast<int>(n), q) == 2;
}

}  // namespace

AcGePoint3d AtXHeld(const ViewLine& l, double x, double fallbackY, const BoxPointList& outline, double cover,
                    AcGePoint3d laid) {
    const AcGePoint3d carried = AtXWithin(l, x, fallbackY);
    if (HeldIn(outline, carried, cover)) return carried;
    const double from = std::min(l.a.x, l.b.x), to = std::max(l.a.x, l.b.x);
    const AcGePoint3d level = XY(x, AtX(l, std::clamp(x, from, to), fallbackY).y);
    return HeldIn(outline, level, cover) ? level : laid;
}

AcGePoint3d MovedAlong(AcGePoint3d from, AcGePoint3d p, AcGePoint3d q, double d) {
    double angle = 0;
    AngleOfPoints(p, q, &angle);
    AcGePoint3d out;
    PolarPoint(from, angle, d, &out);
    return XY(out.x, out.y);
}

bool SamePoint(AcGePoint3d a, AcGePoint3d b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; }
bool Across(AcGePoint3d a, AcGePoint3d b) { return std::fabs(a.x - b.x) >= 1e-9; }

void DrawBarDot(AcGePoint3d centre, double d, const char* group) { AddRebarPoint(centre, d / 2, group, d / 2); }

CString SpacingChainText(double length, double spacing) {
    CString text;
    text.Format("%d×%3.1f", spacing > 0 ? static_cast<int>(std::lround(std::fabs(length) / spacing)) : 0, spacing);
    return text;
}

ElevationSpanLayout ElevationBarLayout(const CString& position, double L, double s, double c, double g) {
    double A = L - 2 * s;
    if (position == "单跨") A = L - 2 * c - 2 * g;
    else if (position == "左边跨" || position == "右边跨") A = L - c - g;
    const int k = A < 0 || !(s > 0) ? -1 : static_cast<int>(A / s + 1e-9);
    const double r = A - k * s;
    if (position == "单跨") return {g + c, s + r / 2, g + c, s + r / 2, k + 1};
    if (position == "左边跨") return {g + c, s + r, 0, s, k + 1};
    if (position == "右边跨") return {0, s, g + c, s + r, k + 1};
    return {s, s, s, s, k + 1};
}
