#include "boxrebar/web_bent_bar_growth.h"

#include <cmath>
#include <cstddef>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519944444;

// How far along a web `right` of the route the support's line stands from its station.
double Shift(const SupportLine& s, double right) {
    const double a = s.skew * kRadiansPerDegree, sine = std::sin(a);
    return std::fabs(sine) < 1e-9 ? 0.0 : right * std::cos(a) / sine;
}

}  // namespace

double WebStation(double x, const GirderTurn& turn, const std::vector<SupportLine>& supports, double right) {
    double shift = 0;
    const std::size_t n = supports.size();
    if (n == 1) {
        shift = Shift(supports.front(), right);
    } else if (n > 1) {
        // Between the two supports about x; before the first and after the last, theirs.
        std::size_t k = 0;
        while (k + 2 < n && x > supports[k + 1].station) ++k;
        const SupportLine &a = supports[k], &b = supports[k + 1];
        const double span = b.station - a.station;
        const double u = span > 0 ? std::fmin(1.0, std::fmax(0.0, (x - a.station) / span)) : 0.0;
        shift = Shift(a, right) + u * (Shift(b, right) - Shift(a, right));
    }
    return x + right * turn.Between(0, x) + shift;
}

std::vector<AcGePoint3d> BarAlongWeb(const std::vector<AcGePoint3d>& bar, const GirderTurn& turn,
                                     const std::vector<SupportLine>& supports, double right, double girderStart) {
    std::vector<AcGePoint3d> along = bar;
    if (bar.empty()) return along;
    const double from = bar.front().x - girderStart;
    const double start = WebStation(from, turn, supports, right);
    for (AcGePoint3d& p : along) {
        const double x = p.x - girderStart;
        p.x = bar.front().x + WebStation(x, turn, supports, right) - start;
    }
    return along;
}
