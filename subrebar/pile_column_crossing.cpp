// The pile's bar as the crank from its circle over the head down to its own and the straight bar
// below; the column's bar as a straight piece leaning out by its flare. Their distance is that of two
// segments in space; the turn is searched over one spacing of the pile's ring, finely about the best.
#include "subrebar/pile_column_crossing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/ge/short_pi.h"

namespace {

struct Point3 {
    double x, y, z;
};
Point3 operator-(Point3 a, Point3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Point3 operator+(Point3 a, Point3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Point3 operator*(double k, Point3 a) { return {k * a.x, k * a.y, k * a.z}; }
double Dot(Point3 a, Point3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The least distance between the segments p0-p1 and q0-q1.
double SegmentDistance(Point3 p0, Point3 p1, Point3 q0, Point3 q1) {
    const Point3 d1 = p1 - p0, d2 = q1 - q0, r = p0 - q0;
    const double a = Dot(d1, d1), e = Dot(d2, d2), f = Dot(d2, r);
    double s = 0, t = 0;
    if (a <= 1e-12 && e <= 1e-12) return std::sqrt(Dot(r, r));
    if (a <= 1e-12) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = Dot(d1, r);
        if (e <= 1e-12) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = Dot(d1, d2), denom = a * e - b * b;
            s = denom > 1e-12 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    const Point3 gap = (p0 + s * d1) - (q0 + t * d2);
    return std::sqrt(Dot(gap, gap));
}

// A pile bar at the angle: its crank and the bar below it, down past the column bars' reach.
std::array<std::array<Point3, 2>, 2> PileBar(const PileColumnCages& k, double angle) {
    const double c = std::cos(angle), s = std::sin(angle);
    const double foot = std::max(k.rise, k.reach) + 1;
    return {{{Point3{k.top * c, k.top * s, 0}, Point3{k.axis * c, k.axis * s, k.rise}},
             {Point3{k.axis * c, k.axis * s, k.rise}, Point3{k.axis * c, k.axis * s, foot}}}};
}

std::array<Point3, 2> ColumnBar(const PileColumnCages& k, AcGePoint2d at) {
    const double r = std::hypot(at.x, at.y), out = r > 1e-9 ? k.flare * k.reach / r : 0;
    return {Point3{at.x, at.y, 0}, Point3{at.x * (1 + out), at.y * (1 + out), k.reach}};
}

// The pile ring's radius at a depth below the head.
double PileRadiusAt(const PileColumnCages& k, double z) {
    return k.rise > 0 ? k.top + (k.axis - k.top) * std::min(z / k.rise, 1.0) : k.axis;
}

// The smaller of two angles between directions, 0 to π.
double AngleApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 2 * ge::kPiShort);
    return std::min(d, 2 * ge::kPiShort - d);
}

}  // namespace

double CagesClearDistance(const PileColumnCages& k, double turn, double enough) {
    const double half = (k.outer + k.columnOuter) / 2, pi = ge::kPiShort;
    // The column's bars by angle. Two radial pieces this far apart in angle stand at least r sin(apart)
    // apart in plan, r the least radius of the two: only the column bars within the angle that leaves
    // less than `enough` between them are looked at.
    struct Seen {
        double angle;
        AcGePoint2d at;
    };
    std::vector<Seen> column;
    double least = std::min(k.top, k.axis);
    for (const AcGePoint2d& at : k.column) {
        column.push_back({std::atan2(at.y, at.x), at});
        least = std::min(least, std::hypot(at.x, at.y));
    }
    std::sort(column.begin(), column.end(), [](const Seen& a, const Seen& b) { return a.angle < b.angle; });
    const double window = least > half + enough ? std::asin((half + enough) / least) : pi;
    double clear = enough;
    for (int i = 0; i < k.count; ++i) {
        const double angle = std::remainder(turn + 2 * pi * i / k.count, 2 * pi);
        const auto bar = PileBar(k, angle);
        auto look = [&](const Seen& c) {
            if (AngleApart(angle, c.angle) > window) return;
            const auto piece = ColumnBar(k, c.at);
            for (const auto& segment : bar)
                clear = std::min(clear, SegmentDistance(segment[0], segment[1], piece[0], piece[1]) - half);
        };
        if (window >= pi) {
            for (const Seen& c : column) look(c);
            continue;
        }
        // The column bars from angle − window to angle + window, round past ±π.
        for (double from : {angle - window - 2 * pi, angle - window, angle - window + 2 * pi}) {
            auto it = std::lower_bound(column.begin(), column.end(), from,
                                       [](const Seen& c, double a) { return c.angle < a; });
            for (; it != column.end() && it->angle <= from + 2 * window; ++it) look(*it);
        }
    }
    return clear;
}

CageCrossing CrossingBand(const PileColumnCages& k) {
    CageCrossing crossing;
    if (k.count < 1 || k.column.empty() || !(k.reach > 0)) return crossing;
    const double half = (k.outer + k.columnOuter) / 2;
    // The band where the two rings stand closer than half their diameters, a millimetre at a time.
    for (int step = 0; step * 0.1 <= k.reach + 1e-9; ++step) {
        const double z = step * 0.1, pile = PileRadiusAt(k, z);
        bool close = false;
        for (const AcGePoint2d& at : k.column)
            close = close || std::fabs(pile - (std::hypot(at.x, at.y) + k.flare * z)) < half;
        if (!close) continue;
        if (!crossing.meets) crossing.from = z;
        crossing.meets = true;
        crossing.to = z;
    }
    return crossing;
}

namespace {

// The turn over one spacing of the pile's bars, then finely about the best: the most room and its
// turn, or as soon as a turn leaves `enough`, that one.
std::pair<double, double> BestTurn(const PileColumnCages& k, double enough) {
    const double spacing = 2 * ge::kPiShort / k.count;
    constexpr int kCoarse = 720, kFine = 100;
    double best = -1e300, turn = 0;
    for (int n = 0; n < kCoarse; ++n) {
        const double t = spacing * n / kCoarse, clear = CagesClearDistance(k, t);
        if (clear > best + 1e-9) best = clear, turn = t;
        if (best >= enough) return {best, turn};
    }
    const double around = turn;
    for (int n = -kFine; n <= kFine; ++n) {
        const double t = around + spacing * n / (kCoarse * kFine), clear = CagesClearDistance(k, t);
        if (clear > best + 1e-9) best = clear, turn = t;
        if (best >= enough) return {best, turn};
    }
    return {best, std::fmod(turn + spacing, spacing)};
}

}  // namespace

CageCrossing CrossingOf(const PileColumnCages& k) {
    CageCrossing crossing = CrossingBand(k);
    if (!crossing.meets) return crossing;
    const auto [clear, turn] = BestTurn(k, 1e300);
    crossing.turn = turn;
    crossing.clear = clear;
    return crossing;
}

bool CagesPassClear(const PileColumnCages& k, double room) {
    if (!CrossingBand(k).meets) return true;
    // A glance at every twentieth of the turns CrossingOf looks at: one that leaves the room is one
    // of its turns; and a turn moves the pile's bars no further than their circle's radius times its
    // angle, so no turn between leaves more than the glance's best and that much.
    const double spacing = 2 * ge::kPiShort / k.count;
    constexpr int kGlance = 36;
    double glance = -1e300;
    for (int n = 0; n < kGlance; ++n) glance = std::max(glance, CagesClearDistance(k, spacing * n / kGlance));
    if (glance >= room) return true;
    if (glance + std::max(k.axis, k.top) * spacing / (2 * kGlance) < room) return false;
    return BestTurn(k, room).first >= room;
}
