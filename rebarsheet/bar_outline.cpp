#include "rebarsheet/bar_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "draw/number_text.h"
#include "rebarsheet/bar_room.h"

namespace {

double Cross(const AcGePoint2d& o, const AcGePoint2d& a, const AcGePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The samples of a field's values and the halvings of the step at each end of the run.
constexpr int kSamples = 90;
constexpr int kHalvings = 30;

}  // namespace

bool ConvexOutline(const std::vector<AcGePoint2d>& outline) {
    const std::size_t n = outline.size();
    if (n < 3) return false;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double turn = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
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
    const double turn = area > 0 ? 1 : -1;
    double least = std::numeric_limits<double>::max();
    for (std::size_t i = 0; i < n; ++i) {
        const AcGePoint2d &a = outline[i], &b = outline[(i + 1) % n];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        if (length == 0) continue;
        least = std::min(least, turn * Cross(a, b, point) / length);
    }
    return least;
}

bool InsideBy(const std::vector<AcGePoint2d>& outline, const std::vector<AcGePoint2d>& points, double radius) {
    return std::all_of(points.begin(), points.end(),
                       [&](const AcGePoint2d& p) { return DepthInside(outline, p) >= radius - 1e-9; });
}

std::optional<FieldRange> RangeThatDraws(const std::function<bool(double)>& draws, double value, double low,
                                         double high) {
    const double step = (high - low) / kSamples;
    std::vector<bool> drawn(kSamples);
    auto at = [&](int k) { return low + step * (k + 0.5); };
    int nearest = -1;
    for (int k = 0; k < kSamples; ++k) {
        drawn[k] = draws(at(k));
        if (drawn[k] && (nearest < 0 || std::fabs(at(k) - value) < std::fabs(at(nearest) - value))) nearest = k;
    }
    if (nearest < 0) return std::nullopt;
    int first = nearest, last = nearest;
    while (first > 0 && drawn[first - 1]) --first;
    while (last + 1 < kSamples && drawn[last + 1]) ++last;
    // Each end halved between the last value that draws and the first that does not (or the end of
    // the field's values), then to the tenth inwards, where it still draws.
    auto edge = [&](double in, double out) {
        for (int i = 0; i < kHalvings; ++i) {
            const double middle = (in + out) / 2;
            (draws(middle) ? in : out) = middle;
        }
        return in;
    };
    FieldRange range;
    range.fromLow = first == 0 && draws(low + step / 8);
    range.toHigh = last == kSamples - 1 && draws(high - step / 8);
    range.low = range.fromLow ? low : FigureAtLeast(edge(at(first), first == 0 ? low : at(first - 1)), false);
    range.high = range.toHigh ? high : FigureAtMost(edge(at(last), last == kSamples - 1 ? high : at(last + 1)), false);
    for (int i = 0; i < 5 && !range.fromLow && !draws(range.low); ++i) range.low += 0.1;
    for (int i = 0; i < 5 && !range.toHigh && !draws(range.high); ++i) range.high -= 0.1;
    return range;
}

double DistanceToRange(const std::optional<FieldRange>& range, double value, double scale) {
    if (!range) return std::numeric_limits<double>::max();
    const double below = range->fromLow ? 0 : std::max(0.0, range->low - value);
    const double above = range->toHigh ? 0 : std::max(0.0, value - range->high);
    return (below + above) / scale;
}

CString RangeText(const std::optional<FieldRange>& range, const char* unit) {
    if (!range) return "取任何值钢筋均伸出轮廓";
    if (range->fromLow && !range->toHigh) return "须不大于" + TableSizeText(range->high) + unit;
    if (range->toHigh && !range->fromLow) return "须不小于" + TableSizeText(range->low) + unit;
    return "须在" + TableSizeText(range->low) + "至" + TableSizeText(range->high) + unit + "之间";
}
