// The footprint asked of the cap's own values.
#include "substructure/caps/cap_footprint.h"

#include <type_traits>
#include <variant>

namespace {

// half: the rectangles' half-length as a part of the cap's length (1 for the pile caps and pile
// hats, which take the whole length, 1/2 for the footings).
int BuildOutline(const CapInterface& cap, double half, CapFootprint* out) {
    return std::visit(
        [&](const auto& values) {
            if constexpr (std::is_same_v<std::decay_t<decltype(values)>, std::monostate>) {
                *out = CapFootprint{};
                return 1;
            } else {
                return values.Footprint(half, out);
            }
        },
        ReadCapRecord(cap));
}

}  // namespace

int BuildCapFootprint(const CapInterface& cap, CapFootprint* out) { return BuildOutline(cap, 1, out); }

int BuildFootingCapOutline(const CapInterface& cap, CapFootprint* out) { return BuildOutline(cap, 0.5, out); }

double CapFootprintWidth(const CapInterface& cap) { return CapAboveOf(cap, 0).Y; }
