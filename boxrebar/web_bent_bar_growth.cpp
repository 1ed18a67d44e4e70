/*
 * Finds where the vertices of a bent bar stand on a web beside the route. GirderSupportLines and
 * GirderTurnOf take the supports and the turn from the same spans; WebStation adds the growth and
 * one support's shift to a station, and BarAlongWeb applies that to each vertex relative to the
 * first.
 */
#include "boxrebar/web_bent_bar_growth.h"

#include <cmath>

#include "platform/ed/print.h"

namespace {

constexpr double kRadiansPerDegree = 0.017453292519944444;

}  // namespace

double SupportLineShift(const SupportLine& s, double right) {
    const double a = s.skew * kRadiansPerDegree, sine = std::sin(a), cosine = std::cos(a);
    // Square (to the angle's last digits): exactly none, not what cos 90° leaves in floating point.
    if (std::fabs(cosine) < 1e-9 || std::fabs(sine) < 1e-9) return 0.0;
    // The cotangent of the skew: 500 cm right of the route, 60° gives about +289 and 120° about
    // -289.
    return right * cosine / sine;
}

std::vector<SupportLine> GirderSupportLines(const std::vector<BoxSectionRecord>& spans) {
    std::vector<SupportLine> supports;
    if (spans.empty()) return supports;
    const double g0 = spans.front().GirderStartStake;
    supports.push_back({0.0, spans.front().PierAngleStart});
    // Stakes are in metres: a pier at stake 130 on a girder from stake 100 gets station 3000.
    for (std::size_t j = 1; j < spans.size(); ++j) supports.push_back({(spans[j].PierStakeStart - g0) * 100, spans[j].PierAngleStart});
    supports.push_back({(spans.back().GirderEndStake - g0) * 100, spans.back().PierAngleEnd});
    return supports;
}

GirderTurn GirderTurnOf(CDaoDatabase* db, const std::vector<BoxSectionRecord>& spans, const char* asStraight) {
    GirderTurn turn;
    if (!spans.empty() && !ReadGirderTurn(db, spans.front().GirderStartStake, spans.back().GirderEndStake, &turn))
        acutPrintf("\n平曲线资料表无法读取,%s。", asStraight);
    return turn;
}

double WebStation(double x, const GirderTurn& turn, const std::vector<SupportLine>& supports, double right) {
    // The nearest support's: a bend stands by the support it is laid out from.
    const SupportLine* nearest = nullptr;
    // The strict comparison leaves a tie with the earlier support: between supports at 0 and 3000,
    // x = 1500 takes the shift of the one at 0.
    for (const SupportLine& s : supports)
        if (!nearest || std::fabs(x - s.station) < std::fabs(x - nearest->station)) nearest = &s;
    return x + right * turn.Between(0, x) + (nearest ? SupportLineShift(*nearest, right) : 0.0);
}

std::vector<AcGePoint3d> BarAlongWeb(const std::vector<AcGePoint3d>& bar, const GirderTurn& turn,
                                     const std::vector<SupportLine>& supports, double right, double girderStart) {
    std::vector<AcGePoint3d> along = bar;
    if (bar.empty()) return along;
    const double from = bar.front().x - girderStart;
    const double start = WebStation(from, turn, supports, right);
    for (AcGePoint3d& p : along) {
        const double x = p.x - girderStart;
        // The first vertex keeps its x, its own difference being zero.
        p.x = bar.front().x + WebStation(x, turn, supports, right) - start;
    }
    return along;
}
