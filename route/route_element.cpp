// Points and directions on circular and transition elements of the horizontal alignment.
//
// A transition element is a stretch of a clothoid, whose radius R at distance l from its origin
// (the point of infinite radius) satisfies A² = R·l. An entry spiral starts at its origin, an exit
// spiral ends at it, and a spiral between two radii lies wholly on one side of a virtual origin.
// Every point is found as origin + the clothoid's (x, y) at l turned into the tangent direction at
// the origin, mirrored in x when the element runs towards the origin.
#include "route/route_element.h"

#include <cmath>
#include <vector>

#include "draw/plane_geometry.h"

namespace {

double sideSign(double turn) { return turn >= 0 ? 1.0 : -1.0; }

// Rot(theta)(u, v).
AcGeVector3d rotated(double theta, double u, double v) {
    return {u * std::cos(theta) - v * std::sin(theta), u * std::sin(theta) + v * std::cos(theta), 0};
}

double factorial(int n) {
    double f = 1;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
}

// The powers of 2ρ are formed as ρ^n·2^n, as the stored results were.
double termX(int j, double l, double rho) {
    int n = 2 * j + 2;
    return std::pow(-1.0, j + 1) * std::pow(l, 2 * j + 3) /
           (factorial(n) * (4 * j + 5) * (std::pow(rho, n) * std::pow(2.0, n)));
}

double termY(int j, double l, double rho) {
    int n = 2 * j + 1;
    return std::pow(-1.0, j) * std::pow(l, 2 * j + 2) /
           (factorial(n) * (4 * j + 3) * (std::pow(rho, n) * std::pow(2.0, n)));
}

// Sums terms 0..10 after `first`; stops once a term and the next differ in size by less than tol.
// The stop rule and the 11-term limit are part of the results: keep them.
template <typename Term>
int sumSeries(double first, Term term, double l, double rho, double tolRef, double* out) {
    double tol = 0.01 * tolRef;
    double sum = first;
    for (int j = 0; j <= 10; ++j) {
        double t = term(j, l, rho);
        sum += t;
        double next = term(j + 1, l, rho);
        if (std::fabs(std::fabs(t) - std::fabs(next)) < tol) {
            *out = sum;
            return 1;
        }
    }
    *out = sum;
    return 0;
}

// Both coordinates at l with radius rho there; 0 when either series fails.
int clothoidXY(double l, double rho, double* x, double* y) {
    return SpiralSeriesX(l, rho, l * 1e-6, x) && SpiralSeriesY(l, rho, l * 1e-6, y) ? 1 : 0;
}

enum class SpiralKind { Straight, Entry, Exit, Between, Circular };

SpiralKind spiralKind(double r1, double r2) {
    if (r1 == 0 && r2 == 0) return SpiralKind::Straight;
    if (r1 == 0) return SpiralKind::Entry;
    if (r2 == 0) return SpiralKind::Exit;
    if (r1 == r2) return SpiralKind::Circular;
    return SpiralKind::Between;
}

// A² of the element, formed as A·A of the root, as stored results were.
double clothoidA2(SpiralKind kind, double r1, double r2, double length) {
    double a = 0;
    if (kind == SpiralKind::Entry) a = std::sqrt(r2 * length);
    if (kind == SpiralKind::Exit) a = std::sqrt(r1 * length);
    if (kind == SpiralKind::Between) a = std::sqrt(std::fabs(r1 * r2 * length / (r1 - r2)));
    return a * a;
}

// Where the element's clothoid has its origin and which way the element runs along it.
struct ClothoidFrame {
    AcGePoint3d origin;
    double theta0 = 0;      // tangent direction at the origin
    bool towards = false;   // the element runs towards the origin
    double startL = 0;      // distance of the start from the origin
};

AcGePoint3d onClothoid(const ClothoidFrame& f, double sigma, double x, double y) {
    return f.origin + rotated(f.theta0, f.towards ? -x : x, sigma * y);
}

// Exit and between-radii elements only: their origin lies away from the start.
int clothoidFrame(const AcGePoint3d& start, double r1, double alpha, double r2, double length, double sigma,
                  SpiralKind kind, double a2, ClothoidFrame* f) {
    double l0 = kind == SpiralKind::Exit ? length : a2 / r1;
    double beta = l0 / (2 * r1);
    double x0, y0;
    if (!clothoidXY(l0, r1, &x0, &y0)) return 0;
    f->towards = kind == SpiralKind::Exit || r1 < r2;
    f->theta0 = f->towards ? alpha + sigma * beta : alpha - sigma * beta;
    f->origin = start - rotated(f->theta0, f->towards ? -x0 : x0, sigma * y0);
    f->startL = l0;
    return 1;
}

// An angle of magnitude 2π or more is brought back with fmod; its sign stays.
double reduced(double angle) { return std::fabs(angle) >= kTwoPi ? std::fmod(angle, kTwoPi) : angle; }

}  // namespace

int SpiralSeriesX(double l, double rho, double tolRef, double* out) {
    return sumSeries(l, termX, l, rho, tolRef, out);
}

int SpiralSeriesY(double l, double rho, double tolRef, double* out) {
    return sumSeries(0.0, termY, l, rho, tolRef, out);
}

int ArcPointAtLength(AcGePoint3d start, double alpha, double s, double radius, double turn, AcGePoint3d* out) {
    double half = std::sin(s / (radius + radius));
    double chord = half * radius + half * radius;
    double phi = alpha + sideSign(turn) * 0.5 * (s / radius);
    AcGePoint3d p(start.x + chord * std::cos(phi), start.y + chord * std::sin(phi), start.z);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0;  // radius 0
    *out = p;
    return 1;
}

int ArcAngleAtLength(double alpha, double s, double radius, double turn, double* out) {
    double a = alpha + sideSign(turn) * s / radius;
    if (!std::isfinite(a)) return 0;
    *out = a;
    return 1;
}

int SpiralPointAtLength(AcGePoint3d start, double r1, double alpha, double r2, double length, double turn, double s,
                        AcGePoint3d* out) {
    if (s == 0) {
        *out = start;
        return 1;
    }
    SpiralKind kind = spiralKind(r1, r2);
    if (kind == SpiralKind::Straight || kind == SpiralKind::Circular) return 0;
    double sigma = sideSign(turn);
    double a2 = clothoidA2(kind, r1, r2, length);
    double x, y;

    if (kind == SpiralKind::Entry) {
        // Only a failure of the whole element's series counts here.
        double xl, yl;
        if (!clothoidXY(length, r2, &xl, &yl)) return 0;
        if (!clothoidXY(s, a2 / s, &x, &y)) return 0;
        AcGePoint3d p = start + rotated(alpha, x, sigma * y);
        out->x = p.x;
        out->y = p.y;
        return 1;
    }

    ClothoidFrame f;
    if (!clothoidFrame(start, r1, alpha, r2, length, sigma, kind, a2, &f)) return 0;
    double l = f.towards ? f.startL - s : f.startL + s;
    if (kind == SpiralKind::Exit && std::fabs(l) <= 1e-6) {
        out->set(f.origin.x, f.origin.y, 0);
        return 1;
    }
    if (!clothoidXY(l, a2 / l, &x, &y)) return 0;
    AcGePoint3d p = onClothoid(f, sigma, x, y);
    out->x = p.x;
    out->y = p.y;
    return 1;
}

int SpiralEndPoint(AcGePoint3d start, double r1, double alpha, double r2, double length, double turn,
                   AcGePoint3d* out) {
    SpiralKind kind = spiralKind(r1, r2);
    if (kind == SpiralKind::Straight || kind == SpiralKind::Circular) return 0;
    double sigma = sideSign(turn);
    double a2 = clothoidA2(kind, r1, r2, length);
    double x, y;
    AcGePoint3d p;
    if (kind == SpiralKind::Entry) {
        if (!clothoidXY(length, r2, &x, &y)) return 0;
        p = start + rotated(alpha, x, sigma * y);
    } else {
        ClothoidFrame f;
        if (!clothoidFrame(start, r1, alpha, r2, length, sigma, kind, a2, &f)) return 0;
        if (kind == SpiralKind::Exit) {
            p = f.origin;
        } else {
            if (!clothoidXY(a2 / r2, r2, &x, &y)) return 0;
            p = onClothoid(f, sigma, x, y);
        }
    }
    out->x = p.x;
    out->y = p.y;
    return 1;
}

int SpiralAngleAtLength(double r1, double alpha, double r2, double length, double s, double turn, double* out) {
    SpiralKind kind = spiralKind(r1, r2);
    if (kind == SpiralKind::Straight || kind == SpiralKind::Circular) return 0;
    double a2 = clothoidA2(kind, r1, r2, length);
    double tau;
    if (kind == SpiralKind::Entry) {
        tau = s * s / (2 * a2);
    } else if (kind == SpiralKind::Exit) {
        tau = std::fabs(length * length / (2 * a2) - (length - s) * (length - s) / (2 * a2));
    } else {
        double l1 = a2 / r1;
        double l = r2 < r1 ? l1 + s : l1 - s;
        tau = std::fabs(l1 * l1 / (2 * a2) - l * l / (2 * a2));
    }
    double a = reduced(alpha + sideSign(turn) * tau);
    if (!std::isfinite(a)) return 0;  // an element of no length
    *out = a;
    return 1;
}

int SpiralEndAngle(double r1, double alpha, double r2, double length, double turn, double* out) {
    SpiralKind kind = spiralKind(r1, r2);
    if (kind == SpiralKind::Straight || kind == SpiralKind::Circular) return 0;
    double a2 = clothoidA2(kind, r1, r2, length);
    double tau;
    if (kind == SpiralKind::Entry)
        tau = length * length / (2 * a2);
    else if (kind == SpiralKind::Exit)
        tau = length / (2 * r1);
    else
        tau = std::fabs((a2 / r2) / (2 * r2) - (a2 / r1) / (2 * r1));
    double a = reduced(alpha + sideSign(turn) * tau);
    if (!std::isfinite(a)) return 0;
    *out = a;
    return 1;
}

int SpiralLengthFromA(double r1, double r2, double a, double* out) {
    double a2 = a * a;
    if (r1 == 0 && r2 == 0) return 0;
    if (r1 == 0)
        *out = a2 / r2;
    else if (r2 == 0)
        *out = a2 / r1;
    else
        *out = std::fabs(a2 / r1 - a2 / r2);
    return 1;
}

int ProjectPointOnSpiral(const AcGePoint3d& start, double r1, double alpha, double r2, double length, double turn,
                         AcGePoint3d p, double* outLength, double* direction, AcGePoint3d* foot) {
    // phi(s): the angle between the tangent at s and the way from the curve to p; pi/2 at a foot.
    auto evaluate = [&](double s, AcGePoint3d* pt, double* phi) {
        AcGePoint3d q(0, 0, 0);
        double angle;
        if (!SpiralPointAtLength(start, r1, alpha, r2, length, turn, s, &q)) return 0;
        if (!SpiralAngleAtLength(r1, alpha, r2, length, s, turn, &angle)) return 0;
        AcGeVector3d tangent;
        UnitVectorAtAngle(q, angle, &tangent);
        AcGeVector3d toP = p - q;
        toP.normalize(AcGeContext::gTol);
        *phi = toP.angleTo(tangent);
        *pt = q;
        return 1;
    };
    auto sameSide = [](double f, double g) { return (f < kHalfPi && g < kHalfPi) || (f > kHalfPi && g > kHalfPi); };

    struct Candidate {
        AcGePoint3d foot;
        double s;
    };
    std::vector<Candidate> found;
    // The step, restart offset and tolerance are in the caller's unit and are part of the results.
    // The point at a, once worked out, is kept (at) while a stays or moves to a point already worked
    // out: the same values, each computed once.
    double a = 0, b = 0.25;
    AcGePoint3d at;
    double fat = 0;
    bool aKnown = false;
    while (a <= length - 0.25) {
        AcGePoint3d pa, pb, pm;
        double fa, fb, fm;
        if ((!aKnown && !evaluate(a, &at, &fat)) || !evaluate(b, &pb, &fb)) return 0;
        aKnown = true;
        pa = at, fa = fat;
        if (sameSide(fa, fb)) {
            a = b;
            at = pb, fat = fb;
            b = a + 0.25;
            continue;
        }
        while (std::fabs(a - b) >= 1e-6) {
            double m = (a + b) / 2;
            pa = at, fa = fat;
            if (!evaluate(m, &pm, &fm)) return 0;
            if (sameSide(fa, fm)) {
                a = m;
                at = pm, fat = fm;
            } else {
                b = m;
            }
        }
        found.push_back({AcGePoint3d((pa.x + pm.x) / 2, (pa.y + pm.y) / 2, 0), (a + b) / 2});
        a = b + 0.125;
        b = a + 0.25;
        aKnown = false;
    }
    if (found.empty()) {
        *outLength = -1.0;
        return 1;
    }
    // The nearest foot; the first of equal ones.
    const Candidate* best = &found.front();
    for (const Candidate& c : found)
        if (c.foot.distanceTo(p) < best->foot.distanceTo(p)) best = &c;
    double angle;
    if (!SpiralAngleAtLength(r1, alpha, r2, length, best->s, turn, &angle)) return 0;
    *outLength = best->s;
    *direction = angle;
    *foot = best->foot;
    return 1;
}
