#include "boxrebar/web_bent_bar_growth.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double kTolerance = 1e-6;

}  // namespace

double WebGrowthRate(double planRun, double elevationRun) {
    return elevationRun > kTolerance ? (planRun - elevationRun) / elevationRun : 0.0;
}

std::vector<AcGePoint3d> GrownBentBar(const std::vector<AcGePoint3d>& bar, double rate) {
    const std::size_t n = bar.size();
    // The runs: the level pieces but the first and the last (the tails), by their first vertex.
    std::vector<std::size_t> runs;
    for (std::size_t k = 1; k + 2 < n; ++k)
        if (std::fabs(bar[k + 1].y - bar[k].y) <= kTolerance && std::fabs(bar[k + 1].x - bar[k].x) > kTolerance)
            runs.push_back(k);
    std::vector<AcGePoint3d> grown = bar;
    if (runs.empty() || rate == 0.0) return grown;
    std::vector<double> growthAt(n, 0.0);  // what the run ending at a vertex grows by
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const std::size_t k = runs[r];
        const double from = r == 0 ? bar.front().x : (bar[runs[r - 1] + 1].x + bar[k].x) / 2;
        const double to = r + 1 == runs.size() ? bar.back().x : (bar[k + 1].x + bar[runs[r + 1]].x) / 2;
        growthAt[k + 1] += rate * (to - from);
    }
    double shift = 0;
    for (std::size_t i = 0; i < n; ++i) {
        shift += growthAt[i];
        grown[i].x += shift;
    }
    return grown;
}
