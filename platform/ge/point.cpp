// Vector and point operations that need more than one line.
#include "platform/ge/point.h"
#include "platform/ge/matrix.h"

// Defines the shared constants and the default tolerance, then the geometry that needs
// trigonometry, normalising or a matrix. Angles come from atan2 and, where a full circle is meant,
// are folded into one range by a common helper. The parallel and perpendicular tests compare unit
// vectors, so their result depends on direction and not on length. Vectors take just the linear
// part of a matrix, whereas points take its translation as well.
AcGeTol AcGeContext::gTol;
const AcGeVector2d AcGeVector2d::kIdentity(0, 0), AcGeVector2d::kXAxis(1, 0), AcGeVector2d::kYAxis(0, 1);
const AcGePoint2d AcGePoint2d::kOrigin(0, 0);
const AcGeVector3d AcGeVector3d::kIdentity(0, 0, 0), AcGeVector3d::kXAxis(1, 0, 0), AcGeVector3d::kYAxis(0, 1, 0),
    AcGeVector3d::kZAxis(0, 0, 1);
const AcGePoint3d AcGePoint3d::kOrigin(0, 0, 0);

namespace {
constexpr double kTwoPi = 6.283185307179586;
// fmod keeps the sign of its argument, so a negative remainder is lifted by one turn: −π/2 becomes
// 3π/2.
double wrapAngle(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    // A tiny negative angle such as −1e-20 plus 2π rounds to 2π itself; folding it to 0 keeps the
    // upper end excluded.
    if (a >= kTwoPi) a = 0;
    return a;
}
}  // namespace

double AcGeVector2d::angle() const { return wrapAngle(std::atan2(y, x)); }
double AcGeVector2d::angleTo(const AcGeVector2d& v) const { return wrapAngle(std::atan2(crossProduct(v), dotProduct(v))); }
// A vector no longer than the tolerance has no usable direction and gives the zero vector, which
// also avoids dividing by zero. Callers can detect it with isZeroLength.
AcGeVector2d AcGeVector2d::normal(const AcGeTol& tol) const {
    double l = length();
    return l <= tol.equalVector() ? AcGeVector2d(0, 0) : AcGeVector2d(x / l, y / l);
}
AcGeVector2d& AcGeVector2d::rotateBy(double a) {
    double c = std::cos(a), s = std::sin(a);
    // Both arguments are evaluated before set() stores either, so the old x is still there for the
    // new y.
    return set(x * c - y * s, x * s + y * c);
}
// The cross product of two unit vectors is the sine of the angle between them, so opposite vectors
// count as parallel. Vectors too short to normalise do not.
bool AcGeVector2d::isParallelTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    AcGeVector2d a = normal(tol), b = v.normal(tol);
    return std::fabs(a.crossProduct(b)) <= tol.equalVector() && !a.isZeroLength(tol) && !b.isZeroLength(tol);
}
bool AcGeVector2d::isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return isParallelTo(v, tol) && dotProduct(v) > 0;
}
// The dot product of unit vectors is the cosine between them. A vector too short to normalise
// gives 0 and so passes here, unlike in isParallelTo.
bool AcGeVector2d::isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol) const {
    return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}
AcGeVector2d& AcGeVector2d::transformBy(const AcGeMatrix2d& m) {
    return set(m.entry[0][0] * x + m.entry[0][1] * y, m.entry[1][0] * x + m.entry[1][1] * y);
}

// Turns the offset from wrt and adds it back, so wrt itself stays in place.
AcGePoint2d& AcGePoint2d::rotateBy(double angle, const AcGePoint2d& wrt) {
    AcGeVector2d v = *this - wrt;
    v.rotateBy(angle);
    return *this = wrt + v;
}
AcGePoint2d& AcGePoint2d::transformBy(const AcGeMatrix2d& m) {
    return set(m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2], m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2]);
}

double AcGeVector3d::angleTo(const AcGeVector3d& v) const {
    // atan2 of sine and cosine parts needs no unit vectors and stays accurate near 0 and π, where
    // acos loses digits.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}
double AcGeVector3d::angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const {
    AcGeVector3d c = crossProduct(v);
    double a = std::atan2(c.length(), dotProduct(v));
    // The length above gives at most π; a cross product pointing against the reference means the
    // turn goes the long way. From x to −y about z, π/2 becomes 3π/2.
    if (c.dotProduct(reference) < 0) a = kTwoPi - a;
    return wrapAngle(a);
}
AcGeVector3d AcGeVector3d::normal(const AcGeTol& tol) const {
    double l = length();
    return l <= tol.equalVector() ? AcGeVector3d(0, 0, 0) : AcGeVector3d(x / l, y / l, z / l);
}
AcGeVector3d AcGeVector3d::perpVector() const {
    // The arbitrary-axis choice: cross with z unless nearly parallel to it.
    AcGeVector3d axis = (std::fabs(x) < 1.0 / 64 && std::fabs(y) < 1.0 / 64) ? kYAxis : kZAxis;
    // The result is a unit vector: the z axis gives x, and the x axis gives y. The 1/64 limits
    // above apply to raw components, so they suit a vector of unit length.
    return axis.crossProduct(*this).normal();
}
AcGeVector3d& AcGeVector3d::rotateBy(double angle, const AcGeVector3d& axis) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis));
}
bool AcGeVector3d::isParallelTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    AcGeVector3d a = normal(tol), b = v.normal(tol);
    return !a.isZeroLength(tol) && !b.isZeroLength(tol) && a.crossProduct(b).length() <= tol.equalVector();
}
bool AcGeVector3d::isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return isParallelTo(v, tol) && dotProduct(v) > 0;
}
bool AcGeVector3d::isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol) const {
    return std::fabs(normal(tol).dotProduct(v.normal(tol))) <= tol.equalVector();
}
AcGeVector3d& AcGeVector3d::transformBy(const AcGeMatrix3d& m) {
    const auto& e = m.entry;
    return set(e[0][0] * x + e[0][1] * y + e[0][2] * z, e[1][0] * x + e[1][1] * y + e[1][2] * z,
               e[2][0] * x + e[2][1] * y + e[2][2] * z);
}

AcGePoint3d& AcGePoint3d::rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrt) {
    return transformBy(AcGeMatrix3d::rotation(angle, axis, wrt));
}
AcGePoint3d& AcGePoint3d::scaleBy(double factor, const AcGePoint3d& wrt) {
    // Factor 0 lands on wrt and a negative one goes through to its other side. With x = 5, wrt at
    // 2 and factor 3 the result is 2 + 9 = 11.
    return *this = wrt + (*this - wrt) * factor;
}
AcGePoint3d& AcGePoint3d::transformBy(const AcGeMatrix3d& m) {
    const auto& e = m.entry;
    double nx = e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3];
    double ny = e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3];
    double nz = e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3];
    double w = e[3][0] * x + e[3][1] * y + e[3][2] * z + e[3][3];
    // An affine matrix gives w = 1 and needs no division. At w = 0 there is no finite image, and
    // the coordinates are left undivided.
    if (w != 1.0 && w != 0.0) { nx /= w; ny /= w; nz /= w; }
    return set(nx, ny, nz);
}
