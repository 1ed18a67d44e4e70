// The searches for the value of a field that draws, which every refusal's advice makes: the run of
// values round the designer's that draw (RangeThatDraws), the nearest value one way that does
// (NearestSoundValue) and the least whole value that does (LeastWholeValue). Each takes the question
// "does this value draw" as a predicate and knows nothing of what it draws.
#pragma once
#include <functional>
#include <optional>

// The run of a field's values between `low` and `high` (both left out) that draw, the one nearest
// `value`, its ends to the tenth that draws; `fromLow`, `toHigh` where the run reaches an end of the
// field's values (no bound that side). None where no value found draws.
struct FieldRange {
    double low = 0, high = 0;
    bool fromLow = false, toHigh = false;
};
std::optional<FieldRange> RangeThatDraws(const std::function<bool(double)>& draws, double value, double low,
                                         double high);
// How far `value` lies from the range, over `scale` (0 inside it, a large number without one).
double DistanceToRange(const std::optional<FieldRange>& range, double value, double scale);

// The value a designer writes into the row's field instead of `from`, moving it the way `direction`
// says (+1 larger, -1 smaller): the nearest multiple of `unit` beyond `from` at which
// `sound` holds, searched as far as `reach` in strides that grow by a quarter (a window of sound
// values narrower than a quarter of its distance may be missed); none where no value that far is sound.
std::optional<double> NearestSoundValue(double from, int direction, double unit, double reach,
                                        const std::function<bool(double)>& sound);

// The least whole value from above `from` to `to` at which `draws` holds, none where none does.
std::optional<double> LeastWholeValue(double from, double to, const std::function<bool(double)>& draws);
