// Where a box girder's ducts stand in a cross-section.
#include "boxrebar/tendon_ducts.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "boxrebar/tendon_profile.h"

// Cuts each tendon's elevation and plan profiles at one station, the first giving the duct's
// height and the second its offset; a tendon without both values yields no duct, so results can be
// fewer than tendons.
std::vector<BoxDuct> BoxDuctsAt(const BoxTendons& tendons, double station, double beyond) {
    std::vector<BoxDuct> ducts;
    const AcGePoint3d origin(0, 0, 0);
    for (std::size_t i = 0; i < tendons.Tendons.size(); ++i) {
        const TendonRecord& t = tendons.Tendons[i];
        const TendonViewProfile elevation(t.Vertical, tendons.SpanStartX, tendons.SpanStartY, origin);
        const TendonViewProfile plan(t.Horizontal, tendons.SpanStartX, 0.0, origin);
        // The front() and back() calls below need at least one point in each profile.
        if (!elevation.Valid() || plan.Count() == 0) continue;
        double x = station;
        bool past = false;
        const double first = std::max(elevation.points.front().x, plan.points.front().x);
        const double last = std::min(elevation.points.back().x, plan.points.back().x);
        if (x < first || x > last) {
            // Elevation and plan share no stretch here, and std::clamp requires low <= high.
            if (first > last) continue;
            x = std::clamp(x, first, last);
            // With first 12 and station 0, x becomes 12: kept for beyond 15, dropped for 0.
            if (std::fabs(x - station) > beyond) continue;
            past = true;
        }
        const std::optional<double> y = elevation.At(x), z = plan.At(x);
        if (!y || !z) continue;
        ducts.push_back({i, *z, *y, TendonDuctRadius(t.DuctArea), past});
    }
    return ducts;
}
