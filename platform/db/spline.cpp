// AcDbSpline: global cubic interpolation of fit points (chord-length parameters, averaged knots,
// a banded solve), de Boor evaluation, and the SPLINE form with knots, control and fit points.
#include "platform/db/spline.h"
#include <optional>
#include <algorithm>
#include <cmath>

using namespace db;

// Fits, evaluates, measures and exchanges B-splines held as a degree, knots and control points.
// Fit points become control points in fit(), run by the fitting constructor and, for a file with
// fit points alone, by dxfInDone(). Evaluation goes through deBoor(), which finds the knot span
// and blends the control points that act there; derivatives, lengths and nearest-point searches
// build on it. samples() keeps a polyline of the curve in sampled_, which serves the extents, the
// kernel curve and the start of the nearest-point search. A null spline has fewer than two control
// points, and the parameter queries check for it before touching the knots.
ACDB_DEFINE_MEMBERS(AcDbSpline, AcDbCurve, "SPLINE")

namespace {

// The knot span holding u (the last span for u at the end).
int findSpan(int n, int p, double u, const std::vector<double>& U) {
    // The spans are half open, so the end parameter belongs to none of them and is given the last
    // one, n. With p = 3, n = 4 and knots 0 0 0 0 0.5 1 1 1 1, u = 1 gives 4, u = 0 gives 3 and u
    // = 0.5 gives 4.
    if (u >= U[n + 1]) return n;
    if (u <= U[p]) return p;
    int low = p, high = n + 1, mid = (low + high) / 2;
    // Bisection needs knots in ascending order. The two returns above leave u strictly between
    // U[p] and U[n + 1], so a span is found, and the result stays within p..n, which keeps the
    // control point indices of the callers in range.
    while (u < U[mid] || u >= U[mid + 1]) {
        if (u < U[mid]) high = mid;
        else low = mid;
        mid = (low + high) / 2;
    }
    return mid;
}

// Room for the basis functions of the usual degrees without taking memory for each point.
struct BasisRoom {
    // N, left and right may point into this object's own stack array, so a copy would point into
    // the object it was copied from.
    BasisRoom(const BasisRoom&) = delete;
    explicit BasisRoom(int p) {
        // One block holds three arrays of p + 1 numbers each. Up to degree 7 they fit in the stack
        // array; a higher degree takes the heap.
        if (p + 1 > kOnStack) heap.resize(3 * static_cast<std::size_t>(p + 1));
        double* b = heap.empty() ? stack : heap.data();
        N = b, left = b + (p + 1), right = b + 2 * (p + 1);
    }
    static constexpr int kOnStack = 8;
    double stack[3 * kOnStack];
    std::vector<double> heap;
    double *N, *left, *right;
};

// The p+1 non-zero basis functions at u in span i, into room.N.
void basis(int i, double u, int p, const std::vector<double>& U, BasisRoom& room) {
    // Builds the functions degree by degree in place: round j turns the j values of degree j - 1
    // into j + 1 values of degree j. With p = 1, knots 0 0 1 1, span 1 and u = 0.25, left[1] is
    // 0.25 and right[1] is 0.75, so N becomes 0.75, 0.25.
    double *N = room.N, *left = room.left, *right = room.right;
    N[0] = 1;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - U[i + 1 - j];
        right[j] = U[i + j] - u;
        double saved = 0;
        for (int r = 0; r < j; ++r) {
            double den = right[r + 1] + left[j - r];
            // Coincident knots give an empty interval, whose share counts as 0 instead of dividing
            // by zero.
            double t = den == 0 ? 0 : N[r] / den;
            N[r] = saved + right[r + 1] * t;
            saved = left[j - r] * t;
        }
        N[j] = saved;
    }
}

}  // namespace

// Only the p + 1 control points from span - p to span act at u, so the cost does not grow with the
// length of the spline.
AcGePoint3d db::deBoor(int p, const std::vector<double>& U, const std::vector<AcGePoint3d>& P, double u) {
    int n = static_cast<int>(P.size()) - 1;
    int span = findSpan(n, p, u, U);
    BasisRoom room(p);
    basis(span, u, p, U, room);
    AcGePoint3d out(0, 0, 0);
    for (int j = 0; j <= p; ++j) {
        const AcGePoint3d& c = P[span - p + j];
        out.x += room.N[j] * c.x, out.y += room.N[j] * c.y, out.z += room.N[j] * c.z;
    }
    return out;
}

AcDbSpline::AcDbSpline(const AcGePoint3dArray& fitPoints, int, double fitTolerance) : fitTol_(fitTolerance) {
    // Two equal neighbours would get the same parameter in fit() and so two equal rows in its
    // matrix, which could not be solved.
    for (const AcGePoint3d& q : fitPoints)
        if (fits_.empty() || !fits_.back().isEqualTo(q)) fits_.push_back(q);  // repeated points carry no shape
    fit();
}

AcDbSpline::AcDbSpline(int degree, bool, bool closed, bool periodic, const AcGePoint3dArray& controlPoints,
                       const AcGeDoubleArray& knots, const AcGeDoubleArray&, double controlPtTol, double knotTol)
    : degree_(static_cast<short>(degree)), knots_(knots.begin(), knots.end()), cps_(controlPoints.begin(), controlPoints.end()),
      knotTol_(knotTol), cpTol_(controlPtTol) {
    if (closed) flags_ |= 1;
    if (periodic) flags_ |= 2;
    // Evaluation indexes the knots from the control point count and the degree without checking,
    // so the counts must agree: degree 2 with 4 control points needs 7 knots.
    if (degree_ < 1 || static_cast<int>(knots_.size()) != numControlPoints() + degree_ + 1) {
        cps_.clear();  // inconsistent data: a null spline
        knots_.clear();
    }
}

namespace {

double binomial(int n, int k) {
    double r = 1;
    // Multiplying before dividing keeps each intermediate value a whole number: for 4 over 2, r
    // goes 1, 3, 6.
    for (int i = 1; i <= k; ++i) r = r * (n - k + i) / i;
    return r;
}

// Inserts the knot u once (Boehm): the curve is unchanged.
void insertKnot(int p, std::vector<double>& U, std::vector<AcGePoint3d>& P, double u) {
    int n = static_cast<int>(P.size()) - 1;
    // The span is found on the old knots. Only p - 1 old control points inside the span's reach
    // are replaced, by p new ones; the rest are copied, those from k onwards one place up.
    int k = findSpan(n, p, u, U);
    std::vector<AcGePoint3d> Q(P.size() + 1);
    for (int i = 0; i <= k - p; ++i) Q[i] = P[i];
    for (int i = k; i <= n; ++i) Q[i + 1] = P[i];
    // Each new point lies between two old neighbours, at the fraction a of the way. For p = 2,
    // knots 0 0 0 1 1 1 and u = 0.5, k is 2 and both new points are midpoints: of P[0] and P[1],
    // and of P[1] and P[2].
    for (int i = k - p + 1; i <= k; ++i) {
        double den = U[i + p] - U[i];
        double a = den == 0 ? 0 : (u - U[i]) / den;
        Q[i] = AcGePoint3d(a * P[i].x + (1 - a) * P[i - 1].x, a * P[i].y + (1 - a) * P[i - 1].y,
                           a * P[i].z + (1 - a) * P[i - 1].z);
    }
    // Placing u after index k keeps the knots sorted, and the one extra knot matches the one extra
    // control point.
    U.insert(U.begin() + k + 1, u);
    P = std::move(Q);
}

}  // namespace

Acad::ErrorStatus AcDbSpline::elevateDegree(int newDegree) {
    int p = degree_;
    if (isNull() || newDegree <= p) return Acad::eInvalidInput;
    int n = numControlPoints();
    // The work is done on copies, so a refusal further down leaves the spline as it was.
    std::vector<double> U = knots_;
    std::vector<AcGePoint3d> P = cps_;
    // Clamped ends: the first and the last knot p + 1 times.
    for (int i = 1; i <= p; ++i)
        if (U[i] != U[0] || U[n + i] != U[n]) return Acad::eInvalidInput;
    // Every inner knot up to multiplicity p: the spans become Bezier pieces.
    std::vector<double> inner;
    // Gathers each distinct inner knot once; the knots are sorted, so comparing with the last one
    // gathered is enough.
    for (int i = p + 1; i < n; ++i)
        if (inner.empty() || U[i] != inner.back()) inner.push_back(U[i]);
    for (double u : inner) {
        // The count runs over the whole vector, so an inner knot equal to an end knot exceeds p
        // and is refused too.
        int have = static_cast<int>(std::count(U.begin(), U.end(), u));
        if (have > p) return Acad::eInvalidInput;  // a break in the curve: no Bezier pieces
        for (int k = have; k < p; ++k) insertKnot(p, U, P, u);
    }
    // For a cubic with 5 control points and one inner knot at 0.5, two insertions make 7 points
    // and 2 pieces. Raised to degree 4 they give 5 + 4 = 9 points and 5 + 4 + 5 = 14 knots, which
    // is 9 + 4 + 1.
    const int q = newDegree, pieces = static_cast<int>(inner.size()) + 1, t = q - p;
    std::vector<AcGePoint3d> R;
    for (int s = 0; s < pieces; ++s) {
        // Neighbouring pieces share an end point, so piece s starts at s * p and not at s * (p +
        // 1).
        const AcGePoint3d* B = &P[static_cast<std::size_t>(s) * p];
        // Later pieces skip their first point, which the piece before has already added as its
        // last.
        for (int i = (s == 0 ? 0 : 1); i <= q; ++i) {
            AcGePoint3d r(0, 0, 0);
            // The bounds keep j within 0..p and i - j within 0..t, where the binomials are
            // defined. Raising a line to degree 2 gives the middle point c = 1 * 1 / 2 from each
            // end, their midpoint.
            for (int j = std::max(0, i - t); j <= std::min(p, i); ++j) {
                double c = binomial(p, j) * binomial(t, i - j) / binomial(q, i);
                r.x += c * B[j].x, r.y += c * B[j].y, r.z += c * B[j].z;
            }
            R.push_back(r);
        }
    }
    std::vector<double> V(static_cast<std::size_t>(q) + 1, U.front());
    // Each inner knot is repeated q times, the multiplicity that matches Bezier pieces sharing one
    // end point.
    for (double u : inner) V.insert(V.end(), static_cast<std::size_t>(q), u);
    V.insert(V.end(), static_cast<std::size_t>(q) + 1, U.back());
    degree_ = static_cast<short>(q);
    knots_ = std::move(V);
    cps_ = std::move(R);
    fits_.clear();
    // There was one weight for each old control point, and these no longer correspond to the new
    // ones.
    weights_.clear();
    fitOnly_ = false;
    startTangent_.reset(), endTangent_.reset();
    return Acad::eOk;
}

void AcDbSpline::fit() {
    sampled_.reset();
    // Cleared first, so that each early return leaves a null spline and not the curve of earlier
    // fit points.
    cps_.clear();
    knots_.clear();
    int n = static_cast<int>(fits_.size());
    if (n < 2) return;
    // Two points give a line, three a parabola, four or more a cubic.
    int p = std::min(3, n - 1);
    degree_ = static_cast<short>(p);
    std::vector<double> u(n, 0.0);
    double total = 0;
    for (int k = 1; k < n; ++k) total += fits_[k].distanceTo(fits_[k - 1]);
    if (total <= 0) return;
    for (int k = 1; k < n; ++k) u[k] = u[k - 1] + fits_[k].distanceTo(fits_[k - 1]) / total;
    // The summed fractions may miss 1 by rounding; at exactly 1 the last row of the matrix has a
    // single 1, so the curve ends on the last fit point.
    u[n - 1] = 1;
    knots_.assign(n + p + 1, 0.0);
    for (int k = n; k < n + p + 1; ++k) knots_[k] = 1;
    // Each inner knot is the mean of p successive parameters, which spreads the knots as the fit
    // points are spread. Five evenly spaced points have parameters 0, 0.25, 0.5, 0.75, 1, and the
    // one inner knot is (0.25 + 0.5 + 0.75) / 3 = 0.5.
    for (int j = 1; j <= n - p - 1; ++j) {
        double s = 0;
        for (int i = j; i < j + p; ++i) s += u[i];
        knots_[j + p] = s / p;
    }
    // Band matrix rows k: columns k-p .. k+p kept at index j - k + p.
    int w = 2 * p + 1;
    std::vector<double> A(static_cast<std::size_t>(n) * w, 0.0);
    // Valid only for columns within p of the row; a column further off would land in a
    // neighbouring row's storage. For a cubic a row has 7 places and the diagonal is at index 3.
    auto at = [&](int r, int c) -> double& { return A[static_cast<std::size_t>(r) * w + (c - r + p)]; };
    // Row k states that the curve at u[k] passes fit point k: its entries are the basis functions
    // there.
    for (int k = 0; k < n; ++k) {
        int span = findSpan(n - 1, p, u[k], knots_);
        BasisRoom room(p);
        basis(span, u[k], p, knots_, room);
        for (int j = 0; j <= p; ++j) {
            int c = span - p + j;
            if (std::abs(c - k) <= p) at(k, c) = room.N[j];
        }
    }
    std::vector<AcGePoint3d> rhs = fits_;
    // Elimination without pivoting: the collocation matrix is totally positive.
    for (int k = 0; k < n; ++k) {
        double piv = at(k, k);
        // A pivot this small cannot be divided by; the fit is given up and the spline is left
        // null.
        if (std::abs(piv) < 1e-14) {
            cps_.clear();
            return;
        }
        // Rows further down than k + p have nothing in column k, so the work grows with n and not
        // with its cube.
        for (int r = k + 1; r <= std::min(n - 1, k + p); ++r) {
            double f = at(r, k) / piv;
            if (f == 0) continue;
            for (int c = k; c <= std::min(n - 1, k + p); ++c) at(r, c) -= f * at(k, c);
            rhs[r] -= rhs[k].asVector() * f;
        }
    }
    cps_.assign(n, AcGePoint3d());
    // Back substitution from the last row up: each control point needs only the p already found
    // after it.
    for (int k = n - 1; k >= 0; --k) {
        AcGeVector3d v = rhs[k].asVector();
        for (int c = k + 1; c <= std::min(n - 1, k + p); ++c) v -= cps_[c].asVector() * at(k, c);
        v = v / at(k, k);
        cps_[k] = AcGePoint3d(v.x, v.y, v.z);
    }
}

bool AcDbSpline::isClosed() const {
    return !isNull() && (cps_.front().isEqualTo(cps_.back()) || (flags_ & 1));
}

Acad::ErrorStatus AcDbSpline::getControlPointAt(int i, AcGePoint3d& p) const {
    if (i < 0 || i >= numControlPoints()) return Acad::eInvalidIndex;
    p = cps_[i];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::setControlPointAt(int i, const AcGePoint3d& p) {
    if (i < 0 || i >= numControlPoints()) return Acad::eInvalidIndex;
    cps_[i] = p;
    fits_.clear();
    // With fitOnly_ off, the DXF writer puts out the control points and knots; left on, the moved
    // point would be lost from the file.
    fitOnly_ = false;
    startTangent_.reset(), endTangent_.reset();
    sampled_.reset();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFitPointAt(int i, AcGePoint3d& p) const {
    if (i < 0 || i >= numFitPoints()) return Acad::eInvalidIndex;
    p = fits_[i];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getStartParam(double& p) const {
    if (isNull()) return Acad::eDegenerateGeometry;
    // The curve runs from knot p to the knot at the control point count; with knots not clamped at
    // the ends this is narrower than the whole vector.
    p = knots_[degree_];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getEndParam(double& p) const {
    if (isNull()) return Acad::eDegenerateGeometry;
    p = knots_[numControlPoints()];
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getPointAtParam(double u, AcGePoint3d& p) const {
    double a = 0, b = 0;
    if (getStartParam(a) != Acad::eOk) return Acad::eDegenerateGeometry;
    getEndParam(b);
    // A parameter that rounding has pushed just past an end is accepted and clamped to the end.
    if (u < a - 1e-12 || u > b + 1e-12) return Acad::eInvalidInput;
    p = deBoor(degree_, knots_, cps_, std::clamp(u, a, b));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getFirstDeriv(double u, AcGeVector3d& d) const {
    double a = 0, b = 0;
    if (getStartParam(a) != Acad::eOk) return Acad::eDegenerateGeometry;
    getEndParam(b);
    if (u < a - 1e-12 || u > b + 1e-12) return Acad::eInvalidInput;
    int p = degree_;
    if (p < 1) return Acad::eDegenerateGeometry;
    // The derivative is a spline of one degree less on the inner knots.
    std::vector<AcGePoint3d> Q;
    for (int i = 0; i + 1 < numControlPoints(); ++i) {
        // Control vector i is p * (P[i + 1] - P[i]) / (U[i + p + 1] - U[i + 1]). For a line from x
        // = 0 to x = 4 with knots 0 0 2 2 it is 4 * 1 / 2 = 2. Coincident knots give a zero
        // vector.
        double den = knots_[i + p + 1] - knots_[i + 1];
        AcGeVector3d v = den == 0 ? AcGeVector3d() : (cps_[i + 1] - cps_[i]) * (p / den);
        Q.emplace_back(v.x, v.y, v.z);
    }
    // One control point and one degree less call for two knots less, so the first and the last are
    // dropped.
    std::vector<double> U(knots_.begin() + 1, knots_.end() - 1);
    // For degree 1 the derivative is constant on each span, so the vector of the span is taken
    // directly; at an inner corner it is that of the segment after it.
    AcGePoint3d r = p == 1 ? Q[std::min<int>(findSpan(static_cast<int>(Q.size()) - 1, 0, u, U), static_cast<int>(Q.size()) - 1)]
                           : deBoor(p - 1, U, Q, std::clamp(u, a, b));
    d.set(r.x, r.y, r.z);
    return Acad::eOk;
}

const AcDbSpline::Samples& AcDbSpline::samples() const {
    // Filled from const methods through a mutable member. The returned reference holds only until
    // sampled_ is reset.
    if (sampled_) return *sampled_;
    Samples& out = sampled_.emplace();
    if (isNull()) return out;
    const int perSpan = 16;
    const std::size_t spans = static_cast<std::size_t>(std::max(0, numControlPoints() - degree_));
    out.pts.reserve(spans * perSpan + 1);
    out.params.reserve(spans * perSpan + 1);
    for (int s = degree_; s < numControlPoints(); ++s) {
        double a = knots_[s], b = knots_[s + 1];
        // Repeated knots make empty spans, which would only repeat a point.
        if (b <= a) continue;
        // Each span gives its start and 15 points inside it; its end comes as the start of the
        // next. The curve's last point is added after the loop, so two spans give 33 points.
        for (int k = 0; k < perSpan; ++k) {
            double u = a + (b - a) * k / perSpan;
            out.params.push_back(u);
            out.pts.push_back(deBoor(degree_, knots_, cps_, u));
        }
    }
    double e = knots_[numControlPoints()];
    out.params.push_back(e);
    out.pts.push_back(deBoor(degree_, knots_, cps_, e));
    for (const AcGePoint3d& p : out.pts) out.extents.addPoint(p);
    return out;
}

bool AcDbSpline::toGeCurve(ge::Curve& c) const {
    const std::vector<AcGePoint3d>& pts = samples().pts;
    if (pts.size() < 2) return false;
    std::vector<AcGePoint2d> p2;
    for (const AcGePoint3d& p : pts) p2.push_back(p.convert2d());
    // The polyline is flat: x and y come from each sample, while the z of the first one is passed
    // for the whole.
    c = ge::Curve::polyline(std::move(p2), {}, false, pts.front().z);
    return true;
}

// The parameter of the point of the spline nearest to p: the nearest sample, then narrowing the
// span around it by thirds. Empty for a spline with no samples.
std::optional<double> AcDbSpline::nearestParam(const AcGePoint3d& p) const {
    const std::vector<AcGePoint3d>& pts = samples().pts;
    const std::vector<double>& params = samples().params;
    if (pts.empty()) return std::nullopt;
    std::size_t best = 0;
    for (std::size_t i = 1; i < pts.size(); ++i)
        if (pts[i].distanceTo(p) < pts[best].distanceTo(p)) best = i;
    // The nearest point is sought between the samples on either side of the best one; at the ends
    // of the curve the bracket has one side only.
    double lo = params[best > 0 ? best - 1 : 0], hi = params[std::min(best + 1, params.size() - 1)];
    // Each round keeps two thirds of the bracket, so 80 rounds shrink it by a factor of about
    // 1e-14. The search relies on the distance falling and then rising once within it.
    for (int it = 0; it < 80; ++it) {
        double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (deBoor(degree_, knots_, cps_, m1).distanceTo(p) < deBoor(degree_, knots_, cps_, m2).distanceTo(p)) hi = m2;
        else lo = m1;
    }
    return (lo + hi) / 2;
}

Acad::ErrorStatus AcDbSpline::getClosestPointTo(const AcGePoint3d& p, AcGePoint3d& closest, bool) const {
    std::optional<double> u = nearestParam(p);
    if (!u) return Acad::eDegenerateGeometry;
    closest = deBoor(degree_, knots_, cps_, *u);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getParamAtPoint(const AcGePoint3d& p, double& param) const {
    std::optional<double> u = nearestParam(p);
    if (!u) return Acad::eDegenerateGeometry;
    // The nearest parameter exists for a point anywhere, so the distance decides whether the point
    // counts as on the curve; param is left unset when it does not.
    if (deBoor(degree_, knots_, cps_, *u).distanceTo(p) > 1e-6) return Acad::eInvalidInput;
    param = *u;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getDistAtParam(double param, double& dist) const {
    double a = 0, b = 0;
    if (getStartParam(a) != Acad::eOk) return Acad::eDegenerateGeometry;
    getEndParam(b);
    if (param < a - 1e-12 || param > b + 1e-12) return Acad::eInvalidInput;
    // Simpson's rule on the speed, 64 panels per knot span crossed.
    dist = 0;
    auto speed = [&](double u) {
        AcGeVector3d d;
        getFirstDeriv(u, d);
        return d.length();
    };
    int spans = std::max(1, numControlPoints() - degree_);
    // Simpson's weights 1 4 2 ... 4 1 need an even number of panels, which a multiple of 64
    // ensures. The count follows the whole curve's spans, so a param near the start gets finer
    // steps.
    int n = 64 * spans;
    double h = (param - a) / n;
    // At the start parameter the length is 0, as already set.
    if (h <= 0) return Acad::eOk;
    double s = speed(a) + speed(param);
    for (int i = 1; i < n; ++i) s += speed(a + i * h) * (i % 2 ? 4 : 2);
    dist = s * h / 3;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getParamAtDist(double dist, double& param) const {
    double a = 0, b = 0, total = 0;
    if (getStartParam(a) != Acad::eOk) return Acad::eDegenerateGeometry;
    getEndParam(b);
    getDistAtParam(b, total);
    if (dist < -1e-9 || dist > total + 1e-9) return Acad::eInvalidInput;
    double lo = a, hi = b;
    // Length has no closed formula to invert, so the parameter is bisected; this works because
    // length never decreases along the curve. Each of the 60 rounds integrates afresh from the
    // start.
    for (int it = 0; it < 60; ++it) {
        double mid = (lo + hi) / 2, d = 0;
        getDistAtParam(mid, d);
        (d < dist ? lo : hi) = mid;
    }
    param = (lo + hi) / 2;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getGeomExtents(AcDbExtents& ext) const {
    ext = samples().extents;
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    // The control points serve as grips only when there are no fit points.
    for (const AcGePoint3d& p : fits_.empty() ? cps_ : fits_) pts.append(p);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSpline::subTransformBy(const AcGeMatrix3d& m) {
    sampled_.reset();
    // Moving the control points by an affine matrix moves the curve with them, so the fit need not
    // be solved again.
    for (AcGePoint3d& p : cps_) p.transformBy(m);
    for (AcGePoint3d& p : fits_) p.transformBy(m);
    for (std::optional<AcGePoint3d>* t : {&startTangent_, &endTangent_})
        if (*t) {
            // The tangents are stored as points but are directions: transformed as vectors, they
            // do not take up the matrix's translation.
            AcGeVector3d v = (*t)->asVector();
            v.transformBy(m);
            *t = AcGePoint3d(v.x, v.y, v.z);
        }
    return Acad::eOk;
}

void AcDbSpline::dxfInDone() {
    sampled_.reset();
    fitOnly_ = false;
    if (!cps_.empty() || fits_.size() < 2) return;
    // Fit points alone: the curve through them, the points themselves kept as the file gave them
    // (a repeated one carries no shape for the fit).
    fitOnly_ = true;
    // Saved before fit() overwrites degree_. A file of degree 3 with two distinct fit points is
    // drawn at degree 1 but still written as 3.
    fileDegree_ = degree_;
    const std::vector<AcGePoint3d> given = fits_;
    std::vector<AcGePoint3d> distinct;
    for (const AcGePoint3d& q : given)
        if (distinct.empty() || !distinct.back().isEqualTo(q)) distinct.push_back(q);
    // fit() reads fits_, so the distinct points stand in for the call and the given ones are put
    // back after it.
    fits_ = distinct;
    fit();
    fits_ = given;
}

// Control points are evaluated through the knots: a file's spline whose knots do not fit its degree
// and control points (or go backwards) would be read outside them.
std::string AcDbSpline::dxfInMissing() const {
    // Without control points there are no knots to check: dxfInDone() makes both from the fit
    // points.
    if (cps_.empty()) return "";
    // A degree below 1 becomes 0 and is refused below; converted directly, a negative one would
    // turn into a huge unsigned number.
    const std::size_t p = degree_ < 1 ? 0 : static_cast<std::size_t>(degree_);
    bool fits = p >= 1 && cps_.size() > p && knots_.size() == cps_.size() + p + 1 &&
                std::is_sorted(knots_.begin(), knots_.end());
    return fits ? "" : "knots that fit its degree and control points (groups 71, 40, 10)";
}

const DxfClass& AcDbSpline::dxfClass() const {
    using S = AcDbSpline;
    static const DxfClass c = DxfClass::derive(entityDxf(), "SPLINE",
        {DxfSection{"AcDbSpline",
                    {field<&S::normal_>(210), field<&S::flags_>(70),
                     custom(71, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                auto& k = static_cast<const S&>(o);
                                s.int16(code, k.fitOnly_ ? k.fileDegree_ : k.degree_);
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                static_cast<S&>(o).degree_ = static_cast<short>(t.i);
                                return true;
                            }),
                     custom(72, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                auto& k = static_cast<const S&>(o);
                                // The count must agree with the knots written further on, and a
                                // spline kept by its fit points alone writes none. On reading, the
                                // count is passed over, since the lists grow with the tags
                                // themselves.
                                s.int16(code, k.fitOnly_ ? 0 : k.numKnots());
                            },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     custom(73, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                auto& k = static_cast<const S&>(o);
                                s.int16(code, k.fitOnly_ ? 0 : k.numControlPoints());
                            },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     custom(74, [](const AcDbObject& o, TagSink& s, int code, unsigned) { s.int16(code, static_cast<const S&>(o).numFitPoints()); },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     field<&S::knotTol_>(42), field<&S::cpTol_>(43), field<&S::fitTol_>(44)},
                    [](const AcDbObject& o, TagSink& s) {
                        auto& k = static_cast<const S&>(o);
                        if (!k.fitOnly_) {
                            for (double u : k.knots_) s.real(40, u);
                            // Weights are written only when there is one for each control point.
                            if (k.weights_.size() == k.cps_.size())
                                for (double w : k.weights_) s.real(41, w);
                            for (const AcGePoint3d& p : k.cps_) s.point(10, p);
                        }
                        for (const AcGePoint3d& p : k.fits_) s.point(11, p);
                        if (k.startTangent_) s.point(12, *k.startTangent_);
                        if (k.endTangent_) s.point(13, *k.endTangent_);
                    },
                    [](AcDbObject& o, const Tag& t, DxfIn& in) {
                        auto& k = static_cast<S&>(o);
                        // The first of these tags empties the lists, so that reading into a spline
                        // that already holds data replaces it instead of adding to it.
                        if (in.extraCount == 0) {
                            k.knots_.clear();
                            k.cps_.clear();
                            k.fits_.clear();
                            k.weights_.clear();
                            k.startTangent_.reset(), k.endTangent_.reset();
                        }
                        // The groups repeat, one value or point at a time, so the order in the
                        // file becomes the order in the lists.
                        if (t.code == 40) k.knots_.push_back(t.v[0]);
                        else if (t.code == 10) k.cps_.push_back(t.point());
                        else if (t.code == 11) k.fits_.push_back(t.point());
                        else if (t.code == 41) k.weights_.push_back(t.v[0]);  // kept; drawn as if all were 1
                        else if (t.code == 12) k.startTangent_ = t.point();
                        else if (t.code == 13) k.endTangent_ = t.point();
                        else return false;
                        return true;
                    }}});
    return c;
}
