/*
 * Samples the route's heading at even stations, then answers a turn as the difference of two
 * interpolated headings, which holds only while neighbouring headings carry no jump.
 */
#include "boxrebar/girder_turn.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "route/alignment.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

}  // namespace

double GirderTurn::Between(double x0, double x1) const {
    const std::size_t n = directions.size();
    if (n < 2 || !(step > 0)) return 0.0;
    auto at = [&](double x) {
        const double u = x / step;
        // Capping k at n - 2 keeps k + 1 valid and lets the end segment extrapolate: three
        // directions, step 100 and x = 250 give k = 1, weight 1.5.
        const std::size_t k = static_cast<std::size_t>(std::clamp(std::floor(u), 0.0, static_cast<double>(n - 2)));
        return directions[k] + (u - static_cast<double>(k)) * (directions[k + 1] - directions[k]);
    };
    return at(x1) - at(x0);
}

bool ReadGirderTurn(CDaoDatabase* db, double startStake, double endStake, GirderTurn* turn) {
    *turn = {};
    PlacedAlignment alignment;
    if (!LoadPlacedAlignment(db, &alignment) || alignment.rows.empty() || !(endStake > startStake)) return false;
    // Evenly from the start to the end, a metre apart or a little less.
    const double length = (endStake - startStake) * 100;
    // The 1e-9 keeps rounding from adding a step; 25.3 m gives 26 steps of about 97.3 cm.
    const std::size_t steps = static_cast<std::size_t>(std::max(1.0, std::ceil(length / 100 - 1e-9)));
    turn->step = length / static_cast<double>(steps);
    for (std::size_t k = 0; k <= steps; ++k) {
        double a = 0;
        if (!DirectionAtStake(alignment, startStake + static_cast<double>(k) * turn->step * 0.01, &a)) {
            *turn = {};
            return false;
        }
        // A heading of -3.1 after 3.1 is stored as about 3.18, a turn of 0.08 instead of -6.2.
        if (!turn->directions.empty()) {
            const double before = turn->directions.back();
            while (a - before > kPi) a -= 2 * kPi;
            while (a - before < -kPi) a += 2 * kPi;
        }
        turn->directions.push_back(a);
    }
    return true;
}
