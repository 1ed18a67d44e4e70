// The rule that a bend table's fillets fit between its points.
#include "tendons/tendon_bends.h"

#include <algorithm>
#include <cmath>

#include "draw/number_text.h"
#include "tendons/duct_room.h"

namespace {

constexpr double kFitSlack = 1e-9;  // relative: a fillet that just meets its neighbour's fits

// What a fillet of radius 1 at a point reaches on each of its legs: along the leg (|tan(Δ/2)|) and
// along x (|k2 − k1|/2); 0 at an end point.
struct UnitReach {
    double along = 0, x = 0;
};

// Both legs must run forward in x, which the caller checks first: the slopes then never divide by
// zero and the turn stays below half a turn, so the tangent is finite. For (0,0), (100,0),
// (200,100) the turn is 45°, giving 0.414 along the leg and 0.5 along x, so a radius of 100 takes
// 41.4 and 50.
UnitReach UnitReachAt(const std::vector<AcGePoint3d>& p, std::size_t i, bool alongX) {
    if (i == 0 || i + 1 >= p.size()) return {};
    const double a1 = std::atan2(p[i].y - p[i - 1].y, p[i].x - p[i - 1].x);
    const double a2 = std::atan2(p[i + 1].y - p[i].y, p[i + 1].x - p[i].x);
    const double k1 = (p[i].y - p[i - 1].y) / (p[i].x - p[i - 1].x);
    const double k2 = (p[i + 1].y - p[i].y) / (p[i + 1].x - p[i].x);
    // An x reach of 0 switches the second measure off everywhere below, because a sum of 0 never
    // exceeds a leg's positive dx.
    return {std::fabs(std::tan((a2 - a1) / 2)), alongX ? std::fabs(k2 - k1) / 2 : 0.0};
}

// The 1e-9 keeps a value that is already a whole multiple from losing a unit to rounding: 0.3 /
// 0.1 computes just under 3 and would otherwise floor to 2. A unit of 0 means no rounding.
double Floored(double value, double unit) { return unit > 0 ? std::floor(value / unit + 1e-9) * unit : value; }

// How much the two fillets on leg j (points j and j + 1) must shrink to fit it: 1 where they fit.
struct LegFit {
    double factor = 1;
    bool alongX = false;
    double reach = 0, otherReach = 0, leg = 0;  // of the metric that binds
};

// Adds up what both fillets take of the leg by each measure and keeps the tighter ratio. Reaches
// of 80 and 45 on a leg of 100 make 125, so the factor is 100 / 125 = 0.8.
LegFit FitOfLeg(const std::vector<AcGePoint3d>& p, const std::vector<UnitReach>& unit, const std::vector<double>& r,
                std::size_t j) {
    const double along = std::hypot(p[j + 1].x - p[j].x, p[j + 1].y - p[j].y), dx = p[j + 1].x - p[j].x;
    const double ra = r[j] * unit[j].along + r[j + 1] * unit[j + 1].along;
    const double rx = r[j] * unit[j].x + r[j + 1] * unit[j + 1].x;
    LegFit fit;
    const double fa = ra > along * (1 + kFitSlack) ? along / ra : 1, fx = rx > dx * (1 + kFitSlack) ? dx / rx : 1;
    fit.factor = std::min(fa, fx);
    // On a tie, including a leg where both measures fit, the length along the leg is the one
    // reported.
    fit.alongX = fx < fa;
    fit.leg = fit.alongX ? dx : along;
    fit.reach = r[j] * (fit.alongX ? unit[j].x : unit[j].along);
    fit.otherReach = r[j + 1] * (fit.alongX ? unit[j + 1].x : unit[j + 1].along);
    return fit;
}

}  // namespace

// The checks run from the table's shape to its fillets, since the reaches may only be computed
// once x is known to rise. Negative radii are looked for in the whole table before any overlap is
// reported, so one at a late point comes ahead of an overlap on an earlier leg.
std::optional<BendTableFlaw> BendTableFlawOf(const std::vector<AcGePoint3d>& points,
                                                 const std::vector<double>& radii, double unit, bool alongX) {
    using Kind = BendTableFlaw::Kind;
    const std::size_t n = points.size();
    // Every point needs a radius entry, the end points too, because the loops below index both
    // vectors alike; surplus radii are ignored.
    if (n < 2 || radii.size() < n) return BendTableFlaw{Kind::FewPoints, 0, -1, false, 0, 0, 0, false, {}, {}};
    // Written as a negated comparison so that a NaN coordinate is refused as well.
    for (std::size_t i = 1; i < n; ++i)
        if (!(points[i].x > points[i - 1].x))
            return BendTableFlaw{Kind::XNotRising, static_cast<int>(i), static_cast<int>(i - 1), false, 0, 0, 0, false, {}, {}};
    std::vector<double> r(n, 0.0);
    std::vector<UnitReach> reach(n);
    // The absolute value lets a negative radius still get a usable proposal, -90 becoming 90 where
    // that fits. End points stay at 0 and take nothing of their leg.
    for (std::size_t i = 1; i + 1 < n; ++i) r[i] = std::fabs(radii[i]), reach[i] = UnitReachAt(points, i, alongX);
    // Each point's fillet shrunk by the least factor of its two legs.
    std::vector<LegFit> legs;
    for (std::size_t j = 0; j + 1 < n; ++j) legs.push_back(FitOfLeg(points, reach, r, j));
    std::vector<double> fitting(n, 0.0);
    for (std::size_t i = 0; i < n; ++i) {
        // Taking the smaller factor makes both legs fit at once, and rounding down can only free
        // more room. With factors 0.8 and 0.5 a radius of 100 becomes 50; a small one may floor to
        // 0, a sharp corner.
        const double f = std::min(i > 0 ? legs[i - 1].factor : 1.0, i + 1 < n ? legs[i].factor : 1.0);
        fitting[i] = i == 0 || i + 1 == n ? radii[i] : f < 1 ? Floored(r[i] * f, unit) : r[i];
    }
    for (std::size_t i = 1; i + 1 < n; ++i)
        if (radii[i] < 0) {
            BendTableFlaw fault{Kind::NegativeRadius, static_cast<int>(i), -1, false, 0, 0, 0, false, {}, fitting};
            return fault;
        }
    for (std::size_t j = 0; j + 1 < n; ++j) {
        const LegFit& leg = legs[j];
        if (!(leg.factor < 1)) continue;
        // The point to blame: the one whose fillet alone overruns the leg, else the leg's first bend.
        const bool secondAlone = leg.otherReach > leg.leg * (1 + kFitSlack);
        const bool firstBends = j > 0 && r[j] > 0 && (reach[j].along > 0 || reach[j].x > 0);
        // The named point is always an inner one: on the first leg only its second point can bend,
        // and on the last leg the second reach is 0. The neighbours read below therefore exist. On
        // a leg of 100, reaches of 60 and 70 name the first point, 30 and 120 the second.
        const std::size_t named = secondAlone || !firstBends ? j + 1 : j;
        const std::size_t other = named == j ? j + 1 : j;
        const bool otherBends = other > 0 && other + 1 < n && r[other] > 0;
        BendTableFlaw fault{Kind::FilletsOverlap, static_cast<int>(named), static_cast<int>(other), otherBends,
                              named == j ? leg.reach : leg.otherReach, named == j ? leg.otherReach : leg.reach,
                              leg.leg, leg.alongX, {}, fitting};
        // Its largest radius beside its neighbours as they are: what each leg leaves it, by both measures.
        double largest = 1e300;
        // Visits the leg before the named point, then the leg after it, with `near` the point at
        // the far end. A leg of 100 whose neighbour takes 45 leaves 55, which at a unit reach of
        // 0.5 allows a radius of 110.
        for (const std::size_t k : {named - 1, named}) {
            const std::size_t near = k == named ? named + 1 : named - 1;
            const double along = std::hypot(points[k + 1].x - points[k].x, points[k + 1].y - points[k].y);
            const double dx = points[k + 1].x - points[k].x;
            if (reach[named].along > 0) largest = std::min(largest, (along - r[near] * reach[near].along) / reach[named].along);
            if (reach[named].x > 0) largest = std::min(largest, (dx - r[near] * reach[near].x) / reach[named].x);
        }
        // Stays unset when a neighbour already fills its leg, or when what is left rounds down to
        // nothing.
        if (largest > 0 && largest < 1e300 && Floored(largest, unit) > 0) fault.largest = Floored(largest, unit);
        return fault;
    }
    return std::nullopt;
}

bool TendonBendsFit(const std::vector<AcGePoint3d>& points, const std::vector<double>& radii) {
    // The unit only rounds the proposed radii, never the verdict, so 0 will do. Both measures are
    // applied here, as `alongX` keeps its default.
    return !BendTableFlawOf(points, radii, 0);
}

// Takes the same points and radii the fault was found in, since it indexes them by the fault's
// point; `names.point` must be set.
TendonBendWords BendTableFlawWords(const BendTableFlaw& fault, const std::vector<AcGePoint3d>& points,
                                     const std::vector<double>& radii, const TendonBendNames& names) {
    using Kind = BendTableFlaw::Kind;
    const auto size = [&](double value) { return TableSizeText(value * names.scale); };
    const auto figure = [&](double value) { return FigureText(value * names.scale, 0.001); };
    TendonBendWords words;
    const std::size_t i = static_cast<std::size_t>(fault.point);
    switch (fault.kind) {
        case Kind::FewPoints:
            words.field = names.count;
            words.value = static_cast<double>(points.size());
            words.why = "一条钢束须至少两个导线点";
            words.change = "请补足导线点，使其至少两个且X逐点增大";
            return words;
        case Kind::XNotRising: {
            const CString before = names.point(fault.other) + names.x;
            const double prev = points[i - 1].x;
            words.field = names.point(fault.point) + names.x;
            words.value = points[i].x * names.scale;
            words.why = points[i].x == prev ? "与" + before + "同为" + size(prev) + "，两点在同一竖线上，钢束无从折弯"
                                            : "小于" + before + "（" + size(prev) + "），钢束在此折返";
            words.change = "请将" + words.field + "改为大于" + size(prev);
            // The upper bound is given only when the next point leaves a range. For x of 0, 300,
            // 250, 400 the third is asked to lie between 300 and 400; were the next 280, only the
            // lower bound would be written.
            if (i + 1 < points.size() && points[i + 1].x > prev) words.change += "且小于" + size(points[i + 1].x);
            words.change += "的值，使X逐点增大";
            return words;
        }
        case Kind::NegativeRadius:
        case Kind::FilletsOverlap: break;
    }
    words.field = names.point(fault.point) + names.radius;
    words.value = radii[i] * names.scale;
    if (fault.kind == Kind::NegativeRadius) {
        words.why = "半径小于0（0为不设圆弧的折角）";
    } else {
        const CString tangent = fault.alongX ? "圆弧沿X的长度" : "圆弧切线长";
        words.why = "该点" + tangent + "为" + figure(fault.reach);
        if (fault.otherBends)
            words.why += "，与" + names.point(fault.other) + "的" + tangent + figure(fault.otherReach) + "之和超过两点间" +
                         (fault.alongX ? "的X距离" : "的导线长") + figure(fault.leg);
        else
            words.why += "，超过到" + names.point(fault.other) + "的" +
                         (fault.alongX ? "X距离" : "导线长") + figure(fault.leg);
        words.why += "，圆弧放不下，钢束将折返；";
        words.why += fault.largest ? "其余各点半径不变时，该点半径最大为" + size(*fault.largest)
                                   : CString("其余各点半径不变时，该点放不下圆弧");
    }
    std::vector<CString> asked;
    // An exact comparison is enough, because a radius that fits was copied unchanged. Other
    // points' radii are asked for too when they must shrink, so the whole change clears every
    // overlap.
    for (std::size_t k = 0; k < radii.size() && k < fault.fitting.size(); ++k)
        if (fault.fitting[k] != radii[k]) asked.push_back(names.point(static_cast<int>(k)) + names.radius + "改为" + size(fault.fitting[k]));
    words.change = DuctChangesAsked(asked);
    return words;
}
