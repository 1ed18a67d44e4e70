// Evaluating a filleted profile: straight pieces between the fillets, circular fillets at the inner
// points. A fillet's half-width d along x also serves as the distance of its tangent points along
// the segments; the two agree for the small slope changes of tendon profiles.
#include "draw/curved_profile.h"
#include <cmath>
#include "draw/plane_geometry.h"

namespace {

double Slope(const double* X, const double* Y, int a, int b) { return (Y[b] - Y[a]) / (X[b] - X[a]); }

// The ordinate on the fillet of inner point i; false when no circle of the radius fits.
bool FilletOrdinate(const double* X, const double* Y, double R, int i, double k1, double k2, double d, double x,
                    double* y) {
    // A straight-through point or a sharp corner: the fillet shrinks to the point itself.
    if (k1 == k2 || d == 0) {
        *y = Y[i];
        return true;
    }
    const double lp = std::hypot(X[i] - X[i - 1], Y[i] - Y[i - 1]);
    const double t1 = std::atan(k1), t2 = std::atan(k2);
    const AcGePoint3d p1(X[i - 1] + (lp - d) * std::cos(t1), Y[i - 1] + (lp - d) * std::sin(t1), 0);
    const AcGePoint3d p2(X[i] + d * std::cos(t2), Y[i] + d * std::sin(t2), 0);
    // A chord longer than the diameter has no centre: an evaluation answers "no value" rather than
    // stopping on the drawing's message.
    if (std::hypot(p2.x - p1.x, p2.y - p1.y) > 2 * R) return false;
    AcGePoint3d c(0, 0, 0);
    if (!ArcCentreFromChord(p1, p2, R, k1 < k2 ? 1 : -1, &c)) return false;
    const double across = R * R - (c.x - x) * (c.x - x);
    if (across < 0) return false;
    *y = k1 < k2 ? c.y - std::sqrt(across) : c.y + std::sqrt(across);
    return true;
}

bool Evaluate(int k, double x, const int* counts, double** xs, double** ys, double** radii, double* out) {
    if (k < 1 || !counts || !xs || !ys || !radii) return false;
    const int n = counts[k - 1];
    const double* X = xs[k - 1];
    const double* Y = ys[k - 1];
    const double* R = radii[k - 1];
    if (n < 2 || !X || !Y || !R) return false;
    if (x < X[0] || x > X[n - 1]) return false;
    if (x == X[0]) return *out = Y[0], true;
    if (x == X[n - 1]) return *out = Y[n - 1], true;
    double y = 0;
    bool found = false;
    if (n == 2) {
        y = Y[0] + (Y[1] - Y[0]) / (X[1] - X[0]) * (x - X[0]);
        found = true;
    }
    for (int i = 1; !found && i <= n - 2; ++i) {
        const double k1 = Slope(X, Y, i - 1, i), k2 = Slope(X, Y, i, i + 1);
        const double d = std::abs(k2 - k1) * R[i] * 0.5;
        const double t = i == n - 2 ? 0 : std::abs(Slope(X, Y, i + 1, i + 2) - k2) * R[i + 1] * 0.5;
        if (X[i] - d <= x && x <= X[i] + d) {
            if (!FilletOrdinate(X, Y, R[i], i, k1, k2, d, x, &y)) return false;
            found = true;
        } else if (X[i] + d <= x && x <= X[i + 1] - t) {
            y = Y[i] + k2 * (x - X[i]);
            found = true;
        } else if (X[i - 1] <= x && x <= X[i] - d) {
            y = Y[i - 1] + k1 * (x - X[i - 1]);
            found = true;
        }
    }
    if (!found || !std::isfinite(y)) return false;
    *out = y;
    return true;
}

}  // namespace

double EvaluateCurvedProfile(int k, double x, const int* counts, double** xs, double** ys, double** radii) {
    double y = 0;
    return Evaluate(k, x, counts, xs, ys, radii, &y) ? y : kNoProfileValue;
}

int TryEvaluateCurvedProfile(int k, double x, const int* counts, double** xs, double** ys, double** radii,
                             double* out) {
    double y = 0;
    if (!Evaluate(k, x, counts, xs, ys, radii, &y)) return 0;
    if (out) *out = y;
    return 1;
}
