/*
 * Tests whether points keep a given distance inside a convex outline and words the range of values
 * that would. InsideBy asks DepthInside for each point, and DepthInside measures against the
 * edges' infinite lines, which is right only for an outline that ConvexOutline accepts. Nothing
 * here calls that check, so it is the caller's to make first.
 */
#include "rebarsheet/bar_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/value_search.h"
#include "draw/number_text.h"
#include "rebarsheet/bar_room.h"

namespace {

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the way from
// o to a.
double Cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

}  // namespace

bool ConvexOutline(const std::vector<AcGePoint2d>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double turn = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
        // Written as a negated comparison so that a NaN corner is refused along with three corners
        // in a line.
        if (!(std::fabs(turn) > 1e-9)) return false;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

double DepthInside(const std::vector<AcGePoint2d>& outline, const AcGePoint2d& point) {
    const std::size_t n = outline.size();
    double area = 0;
    for (std::size_t i = 0; i < n; ++i) area += Cross(AcGePoint2d(0, 0), outline[i], outline[(i + 1) % n]);
    // The sign of the area tells which way round the corners run; multiplying by it makes inside
    // positive for both.
    const double turn = area > 0 ? 1 : -1;
    double least = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const AcGePoint2d &a = outline[i], &b = outline[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        // A repeated corner makes an edge without length, which would divide by zero.
        if (length == 0) continue;
        least = std::min(least, turn * Cross(a, b, point) / length);
    }
    return least;
}

bool InsideBy(const std::vector<AcGePoint2d>& outline, const std::vector<AcGePoint2d>& points, double radius) {
    return std::all_of(points.begin(), points.end(),
                       [&](const AcGePoint2d& p) { return DepthInside(outline, p) >= radius - 1e-9; });
}

CString RangeText(const std::optional<FieldRange>& range, const char* unit) {
    if (!range) return "取任何值钢筋均伸出轮廓";
    if (range->fromLow && !range->toHigh) return "须不大于" + TableSizeText(range->high) + unit;
    if (range->toHigh && !range->fromLow) return "须不小于" + TableSizeText(range->low) + unit;
    return "须在" + TableSizeText(range->low) + "至" + TableSizeText(range->high) + unit + "之间";
}
