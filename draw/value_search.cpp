#include "draw/value_search.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "draw/number_text.h"

namespace {

// The samples of a field's values and the halvings of the step at each end of the run.
constexpr int kSamples = 90;
constexpr int kHalvings = 30;

}  // namespace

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

std::optional<double> NearestSoundValue(double from, int direction, double unit, double reach,
                                        const std::function<bool(double)>& sound) {
    const double step = direction > 0 ? unit : -unit;
    // The first multiple of the unit beyond `from`, then every one after it.
    const double first = direction > 0 ? (std::floor(from / unit + 1e-9) + 1) * unit
                                       : (std::ceil(from / unit - 1e-9) - 1) * unit;
    const auto value = [&](long k) { return first + step * static_cast<double>(k); };
    const long most = static_cast<long>(reach / unit);
    // Out in strides growing by a quarter to a sound value, then back to the nearest. The strides grow
    // slowly: beyond a neighbour's duct or a slab lies unsound ground again, and a window of sound
    // values between must not be stepped over.
    long unsound = -1, found = -1;
    for (long k = 0; k <= most; k += std::max(1L, k / 4)) {
        if (sound(value(k))) {
            found = k;
            break;
        }
        unsound = k;
        if (k != most && k + std::max(1L, k / 4) > most) {
            if (sound(value(most))) found = most;
            break;
        }
    }
    if (found < 0) return std::nullopt;
    while (found - unsound > 1) {
        const long middle = unsound + (found - unsound) / 2;
        (sound(value(middle)) ? found : unsound) = middle;
    }
    return value(found);
}

std::optional<double> LeastWholeValue(double from, double to, const std::function<bool(double)>& draws) {
    for (double v = std::ceil(from + 1e-9); v <= to + 1e-9; v += 1)
        if (draws(v)) return v;
    return std::nullopt;
}
