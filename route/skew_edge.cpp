// The deck edges are no stored entity: both are built here, near the stake, by sampling the centre
// line every 2.0 m from the route's start and moving each sample sideways by the half deck width,
// and the skew line is cut with the edge polyline. The edges are chords between samples, so on a curve the
// point lies on the chord, within its sagitta of the true offset curve.
#include "route/skew_edge.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "route/alignment.h"
#include "draw/plane_geometry.h"
#include "project/general_rows.h"
#include "project/kept_rows.h"

namespace {

constexpr double kSampleStep = 2.0;   // metres along the route
constexpr double kSkewLineLength = 5000.0;  // drawing units; only its direction matters
// The edges are sampled only this far (metres) along the route each side of the stake, beyond
// 20 half widths: the skew line meets the edge near its stake, and a route element kilometres long
// (or 1e9 m) must not be sampled, and kept, whole for every point.
constexpr double kSampledReach = 1000.0;

struct HalfWidths {
    double left = 0.0;
    double right = 0.0;
};

int ReadHalfWidths(CDaoDatabase* db, HalfWidths* halves) {
    GeneralInfoRow general;
    // BridgeWidth is not used, but a project without it as a number has no trustworthy widths.
    if (!ReadFirstRowKept(db, general,
                          RowQuery::All().Requiring({"LeftBridgeWidth", "RightBridgeWidth", "BridgeWidth", "DividerWidth"})))
        return 0;
    // A bridge of two halves measures each half from the middle of the divider.
    if (general.TransectType == "整体式") {
        halves->left = general.LeftBridgeWidth;
        halves->right = general.RightBridgeWidth;
    } else {
        halves->left = general.LeftBridgeWidth + general.DividerWidth * 0.5;
        halves->right = general.RightBridgeWidth + general.DividerWidth * 0.5;
    }
    return 1;
}

}  // namespace

int DeckEdgePointAtStake(CDaoDatabase* db, double stake, double angle, AcGePoint3d* point) {
    PlacedAlignment route;
    if (!LoadPlacedAlignment(db, &route)) return 0;
    HalfWidths halves;
    if (!ReadHalfWidths(db, &halves)) return 0;
    if (route.rows.empty()) return 0;

    const RouteElement& last = route.rows.back();
    const double s0 = route.rows.front().StartPointStake;
    const double chainEnd = last.StartPointStake + last.CurveLength;
    // The samples stay on the whole route's grid of kSampleStep from its start, so the edges near the
    // stake are the same points whatever stretch is sampled.
    const double reach = kSampledReach + 20.0 * std::max(std::fabs(halves.left), std::fabs(halves.right));
    const double from = std::max(0.0, std::floor((stake - reach - s0) / kSampleStep));
    const double to = std::min(std::floor((chainEnd - s0) / kSampleStep) + 1, std::ceil((stake + reach - s0) / kSampleStep));
    if (!(from <= to)) return 0;
    std::vector<AcGePoint3d> leftEdge, rightEdge;
    for (long k = static_cast<long>(from);; ++k) {
        const double s = s0 + kSampleStep * static_cast<double>(k);
        if (s > chainEnd || static_cast<double>(k) > to) break;
        AcGePoint3d c(0, 0, 0);
        double a = 0.0;
        bool sampled = false, held = false;
        for (std::size_t i = 0; i < route.rows.size() && !held; ++i) {
            const RouteElement& e = route.rows[i];
            if (!(e.StartPointStake <= s && s < e.StartPointStake + e.CurveLength)) continue;
            held = true;
            const double along = (s - e.StartPointStake) * 100.0;
            sampled = ElementPointAtDistance(e, route.placements[i], along, &c) &&
                      ElementDirectionAtDistance(e, route.placements[i], along, &a);
        }
        if (!held && s == chainEnd) {
            c = route.placements.back().end;
            a = route.placements.back().endDirection;
            sampled = true;
        }
        // A stake in a gap of the chain, or on a row of no known type, has no centre point.
        if (!sampled) continue;
        const double l = halves.left * 100.0, r = halves.right * 100.0;
        leftEdge.emplace_back(c.x + l * std::cos(a + kHalfPi), c.y + l * std::sin(a + kHalfPi), c.z);
        rightEdge.emplace_back(c.x + r * std::cos(a - kHalfPi), c.y + r * std::sin(a - kHalfPi), c.z);
    }

    // Off the route the skew line would start from nowhere.
    AcGePoint3d p(0, 0, 0);
    double a = 0.0;
    if (!PointAtStake(route, stake, &p) || !DirectionAtStake(route, stake, &a)) return 0;
    AcGePoint3d far;
    PolarPoint(p, a + angle, kSkewLineLength, &far);

    const std::vector<AcGePoint3d>& edge = angle < 0.0 ? rightEdge : leftEdge;
    bool found = false;
    double nearest = 0.0;
    AcGePoint3d best;
    for (std::size_t k = 0; k + 1 < edge.size(); ++k) {
        AcGePoint3d x;
        if (!IntersectLines(p, far, edge[k], edge[k + 1], &x)) continue;
        if (IsPointOnSegment(edge[k], edge[k + 1], x) != 1) continue;
        const double d = Distance2d(p, x);
        if (!found || d < nearest) {
            nearest = d;
            best = x;
            found = true;
        }
    }
    if (!found) return 0;
    *point = best;
    return 1;
}
