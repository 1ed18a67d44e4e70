#include "boxrebar/web_bent_bar_growth.h"

#include <cmath>

namespace {

constexpr double kRadiansPerDegree = 0.017453292519944444;

// How far along a web `right` of the route the support's line stands from its station.
double Shift(const SupportLine& s, double right) {
    const double a = s.skew * kRadiansPerDegree, sine = std::sin(a);
    return std::fabs(sine) < 1e-9 ? 0.0 : right * std::cos(a) / sine;
}

}  // namespace

double WebStation(double x, const GirderTurn& turn, const std::vector<SupportLine>& supports, double right) {
    // The nearest support's: a bend stands by the support it is laid out from.
    const SupportLine* nearest = nullptr;
    for (const SupportLine& s : supports)
        if (!nearest || std::fabs(x - s.station) < std::fabs(x - nearest->station)) nearest = &s;
    return x + right * turn.Between(0, x) + (nearest ? Shift(*nearest, right) : 0.0);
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
