// Matrix construction, products and inversion.
#include "platform/ge/matrix.h"
#include <utility>

// Builds 4×4 and 3×3 transformation matrices, multiplies them, inverts them and tests their shape.
// The builders start from the identity that the default constructor gives and fill in just the
// entries that differ. Those that take a centre or a mirror line work about the origin first and
// then wrap the result between two translations. Because products apply right to left, the
// rightmost factor acts on a point first. Inversion answers a singular matrix with the identity,
// which alignCoordSys inherits through its call to inverse().
const AcGeMatrix3d AcGeMatrix3d::kIdentity;
const AcGeMatrix2d AcGeMatrix2d::kIdentity;

AcGeMatrix3d::AcGeMatrix3d() {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
}

// The sum goes into a separate matrix, so both operands stay intact while they are read and a
// matrix may be multiplied by itself.
AcGeMatrix3d AcGeMatrix3d::operator*(const AcGeMatrix3d& m) const {
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double s = 0;
            for (int k = 0; k < 4; ++k) s += entry[r][k] * m.entry[k][c];
            out.entry[r][c] = s;
        }
    return out;
}

AcGeMatrix3d AcGeMatrix3d::translation(const AcGeVector3d& v) {
    AcGeMatrix3d m;
    m.entry[0][3] = v.x; m.entry[1][3] = v.y; m.entry[2][3] = v.z;
    return m;
}

// Rodrigues' formula, with the angle in radians and counter-clockwise when the axis points at the
// viewer. The axis need not be a unit vector but must be longer than the vector tolerance, or
// normal() leaves no direction. For π/2 about z, c = 0, s = 1 and t = 1, so entry[1][0] is 1 and
// (1,0,0) goes to (0,1,0).
AcGeMatrix3d AcGeMatrix3d::rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center) {
    AcGeVector3d u = axis.normal();
    double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    AcGeMatrix3d r;
    r.entry[0][0] = t * u.x * u.x + c;       r.entry[0][1] = t * u.x * u.y - s * u.z; r.entry[0][2] = t * u.x * u.z + s * u.y;
    r.entry[1][0] = t * u.x * u.y + s * u.z; r.entry[1][1] = t * u.y * u.y + c;       r.entry[1][2] = t * u.y * u.z - s * u.x;
    r.entry[2][0] = t * u.x * u.z - s * u.y; r.entry[2][1] = t * u.y * u.z + s * u.x; r.entry[2][2] = t * u.z * u.z + c;
    // Read from the right: the centre goes to the origin, the turn happens there, and the centre
    // goes back. Swapping the two translations would turn about the mirrored point −center.
    return translation(center.asVector()) * r * translation(-center.asVector());
}

// The centre stays fixed: with s = 3 and centre x = 2 the x row becomes 3x − 4, which takes 2 to
// 2.
AcGeMatrix3d AcGeMatrix3d::scaling(double s, const AcGePoint3d& center) {
    AcGeMatrix3d m;
    m.entry[0][0] = m.entry[1][1] = m.entry[2][2] = s;
    return translation(center.asVector()) * m * translation(-center.asVector());
}

AcGeMatrix3d AcGeMatrix3d::mirroring(const AcGePoint3d& a, const AcGePoint3d& b) {
    // The direction is flattened to XY, so a and b must differ there by more than the vector
    // tolerance; a difference in z alone gives no line.
    AcGeVector3d d = AcGeVector3d(b.x - a.x, b.y - a.y, 0).normal();
    AcGeMatrix3d m;
    // With d = (cos θ, sin θ) these entries are cos 2θ and sin 2θ, a reflection about the line's
    // direction. A line at 45° gives 0 and 1, which swaps x and y. The z row stays as in the
    // identity, so heights are kept.
    m.entry[0][0] = d.x * d.x - d.y * d.y; m.entry[0][1] = 2 * d.x * d.y;
    m.entry[1][0] = 2 * d.x * d.y;         m.entry[1][1] = d.y * d.y - d.x * d.x;
    return translation(a.asVector()) * m * translation(-a.asVector());
}

AcGeMatrix3d& AcGeMatrix3d::setToMirroring(const AcGePoint3d& a, const AcGePoint3d& b) { return *this = mirroring(a, b); }

// The axes become the columns and the origin the last column, so local (1,0,0) maps to o + x. The
// axes are used as given, neither normalised nor checked for being perpendicular.
AcGeMatrix3d& AcGeMatrix3d::setCoordSystem(const AcGePoint3d& o, const AcGeVector3d& x, const AcGeVector3d& y,
                                           const AcGeVector3d& z) {
    setToIdentity();
    for (int r = 0; r < 3; ++r) {
        entry[r][0] = x[r]; entry[r][1] = y[r]; entry[r][2] = z[r]; entry[r][3] = o[r];
    }
    return *this;
}

AcGeMatrix3d AcGeMatrix3d::alignCoordSys(const AcGePoint3d& fo, const AcGeVector3d& fx, const AcGeVector3d& fy,
                                         const AcGeVector3d& fz, const AcGePoint3d& to, const AcGeVector3d& tx,
                                         const AcGeVector3d& ty, const AcGeVector3d& tz) {
    AcGeMatrix3d from, dest;
    from.setCoordSystem(fo, fx, fy, fz);
    dest.setCoordSystem(to, tx, ty, tz);
    // The inverse turns a point into coordinates of the first system, and dest places the same
    // coordinates in the second. With equal axes and origins at x = 1 and x = 5, the point x = 2
    // becomes 1 and then 6.
    return dest * from.inverse();
}

double AcGeMatrix3d::det() const {
    // Laplace expansion over the upper 3×3 block plus the projective row, by Gaussian elimination.
    double a[4][4];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) a[r][c] = entry[r][c];
    double d = 1;
    for (int c = 0; c < 4; ++c) {
        // The largest entry left in the column becomes the pivot, which keeps the factors f within
        // ±1 and limits rounding error.
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        if (a[p][c] == 0) return 0;
        // Swapping two rows reverses the sign of a determinant; subtracting a multiple of a row,
        // as below, leaves it alone. The result is thus the signed product of the pivots.
        if (p != c) { for (int k = 0; k < 4; ++k) std::swap(a[p][k], a[c][k]); d = -d; }
        d *= a[c][c];
        for (int r = c + 1; r < 4; ++r) {
            double f = a[r][c] / a[c][c];
            for (int k = c; k < 4; ++k) a[r][k] -= f * a[c][k];
        }
    }
    return d;
}

// Gauss-Jordan elimination on the matrix with the identity attached at its right: the steps that
// turn the left half into the identity turn the right half into the inverse.
AcGeMatrix3d AcGeMatrix3d::inverse() const {
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) { a[r][c] = entry[r][c]; a[r][c + 4] = r == c ? 1 : 0; }
    for (int c = 0; c < 4; ++c) {
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(a[r][c]) > std::fabs(a[p][c])) p = r;
        if (a[p][c] == 0) return AcGeMatrix3d();  // singular: the identity, as a harmless answer
        if (p != c) for (int k = 0; k < 8; ++k) std::swap(a[p][k], a[c][k]);
        // Copied first, because the loop overwrites a[c][c] with 1 at k = c and the later columns
        // still need the old pivot.
        double piv = a[c][c];
        for (int k = 0; k < 8; ++k) a[c][k] /= piv;
        for (int r = 0; r < 4; ++r)
            if (r != c) {
                // Saved for the same reason: a[r][c] becomes 0 within the loop.
                double f = a[r][c];
                for (int k = 0; k < 8; ++k) a[r][k] -= f * a[c][k];
            }
    }
    AcGeMatrix3d out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.entry[r][c] = a[r][c + 4];
    return out;
}

double AcGeMatrix3d::scale() const {
    return AcGeVector3d(entry[0][0], entry[1][0], entry[2][0]).length();
}

bool AcGeMatrix3d::isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol) const {
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if (std::fabs(entry[r][c] - m.entry[r][c]) > tol.equalVector()) return false;
    return true;
}

// Checks that the three axis columns have equal length and are perpendicular in pairs. The slack
// grows with s for lengths and with s² for dot products, since those grow likewise: at s = 100 it
// is 101 and 10001 times the tolerance. Mirrored matrices pass too; translation and bottom row are
// not examined.
bool AcGeMatrix3d::isUniScaledOrtho(const AcGeTol& tol) const {
    AcGeVector3d x(entry[0][0], entry[1][0], entry[2][0]), y(entry[0][1], entry[1][1], entry[2][1]),
        z(entry[0][2], entry[1][2], entry[2][2]);
    double s = x.length();
    return std::fabs(y.length() - s) <= tol.equalVector() * (1 + s) && std::fabs(z.length() - s) <= tol.equalVector() * (1 + s) &&
           std::fabs(x.dotProduct(y)) <= tol.equalVector() * (1 + s * s) && std::fabs(y.dotProduct(z)) <= tol.equalVector() * (1 + s * s) &&
           std::fabs(x.dotProduct(z)) <= tol.equalVector() * (1 + s * s);
}

AcGeMatrix2d::AcGeMatrix2d() {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) entry[r][c] = r == c ? 1.0 : 0.0;
}
AcGeMatrix2d AcGeMatrix2d::operator*(const AcGeMatrix2d& m) const {
    AcGeMatrix2d out;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            double s = 0;
            for (int k = 0; k < 3; ++k) s += entry[r][k] * m.entry[k][c];
            out.entry[r][c] = s;
        }
    return out;
}
AcGeMatrix2d AcGeMatrix2d::translation(const AcGeVector2d& v) {
    AcGeMatrix2d m;
    m.entry[0][2] = v.x; m.entry[1][2] = v.y;
    return m;
}
AcGeMatrix2d AcGeMatrix2d::rotation(double angle, const AcGePoint2d& center) {
    AcGeMatrix2d m;
    double c = std::cos(angle), s = std::sin(angle);
    m.entry[0][0] = c; m.entry[0][1] = -s; m.entry[1][0] = s; m.entry[1][1] = c;
    return translation(center.asVector()) * m * translation(-center.asVector());
}
AcGeMatrix2d AcGeMatrix2d::scaling(double s, const AcGePoint2d& center) {
    AcGeMatrix2d m;
    m.entry[0][0] = m.entry[1][1] = s;
    return translation(center.asVector()) * m * translation(-center.asVector());
}
AcGeMatrix2d AcGeMatrix2d::mirroring(const AcGePoint2d& a, const AcGePoint2d& b) {
    AcGeVector2d d = (b - a).normal();
    AcGeMatrix2d m;
    m.entry[0][0] = d.x * d.x - d.y * d.y; m.entry[0][1] = 2 * d.x * d.y;
    m.entry[1][0] = 2 * d.x * d.y;         m.entry[1][1] = d.y * d.y - d.x * d.x;
    return translation(a.asVector()) * m * translation(-a.asVector());
}
// Closed form for an affine matrix: the 2×2 block is inverted by its determinant, and the bottom
// row is taken to be 0 0 1 without being read.
AcGeMatrix2d AcGeMatrix2d::inverse() const {
    double a = entry[0][0], b = entry[0][1], c = entry[1][0], d = entry[1][1];
    double det = a * d - b * c;
    AcGeMatrix2d m;
    if (det == 0) return m;
    m.entry[0][0] = d / det; m.entry[0][1] = -b / det; m.entry[1][0] = -c / det; m.entry[1][1] = a / det;
    // The new translation is minus the inverted block times the old one, so the block must be
    // filled in first. For x' = 2x + 6 this gives 0.5 and −3, and 10 goes back to 2.
    m.entry[0][2] = -(m.entry[0][0] * entry[0][2] + m.entry[0][1] * entry[1][2]);
    m.entry[1][2] = -(m.entry[1][0] * entry[0][2] + m.entry[1][1] * entry[1][2]);
    return m;
}
