// Transformation matrices: AcGeMatrix3d (4×4, homogeneous, for 3D points) and AcGeMatrix2d (3×3).
// Points transform as columns: p' = M · p. Products compose right to left, as the host's do.
#pragma once
#include "platform/ge/point.h"

// Holds an affine or projective transformation as a plain table of numbers that callers may read
// and write directly. Static functions build a new matrix, while the setTo functions overwrite the
// whole object with such a result and return it for chaining. The multiplying members differ in
// which side the argument goes, and so in which transformation acts first. Points and vectors
// apply a matrix through their own transformBy, which reads the entries directly.
class AcGeMatrix3d {
public:
    // Row first, then column. The x, y and z axes are the first three columns and the translation
    // is entry[0..2][3].
    double entry[4][4];
    AcGeMatrix3d();  // identity
    static const AcGeMatrix3d kIdentity;

    AcGeMatrix3d operator*(const AcGeMatrix3d& m) const;
    // The argument acts before the transformation already held. The product is complete before it
    // is assigned, so m may be this same matrix.
    AcGeMatrix3d& operator*=(const AcGeMatrix3d& m) { return *this = *this * m; }
    // The argument acts after the transformation already held: a rotation pre-multiplied by a
    // translation turns first and then moves.
    AcGeMatrix3d& preMultBy(const AcGeMatrix3d& m) { return *this = m * *this; }
    AcGeMatrix3d& postMultBy(const AcGeMatrix3d& m) { return *this = *this * m; }
    double operator()(int r, int c) const { return entry[r][c]; }
    // Indices must lie in 0 to 3; there is no range check.
    double& operator()(int r, int c) { return entry[r][c]; }

    AcGeMatrix3d& setToIdentity() { return *this = AcGeMatrix3d(); }
    AcGeMatrix3d& setToTranslation(const AcGeVector3d& v) { return *this = translation(v); }
    AcGeMatrix3d& setToRotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = AcGePoint3d::kOrigin) {
        return *this = rotation(angle, axis, center);
    }
    AcGeMatrix3d& setToScaling(double s, const AcGePoint3d& center = AcGePoint3d::kOrigin) {
        return *this = scaling(s, center);
    }
    AcGeMatrix3d& setToMirroring(const AcGePoint3d& a, const AcGePoint3d& b);  // about the line a–b in the XY plane
    AcGeMatrix3d& setCoordSystem(const AcGePoint3d& origin, const AcGeVector3d& x, const AcGeVector3d& y, const AcGeVector3d& z);
    AcGeMatrix3d inverse() const;
    // A singular matrix is replaced by the identity, and its old entries are lost.
    AcGeMatrix3d& invert() { return *this = inverse(); }
    double det() const;
    // Uniform scale of the matrix (the length a unit x vector takes).
    double scale() const;
    // Reads the last column; the static overload with a vector argument builds a matrix instead.
    AcGeVector3d translation() const { return {entry[0][3], entry[1][3], entry[2][3]}; }
    bool isEqualTo(const AcGeMatrix3d& m, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isUniScaledOrtho(const AcGeTol& tol = AcGeContext::gTol) const;

    static AcGeMatrix3d translation(const AcGeVector3d& v);
    static AcGeMatrix3d rotation(double angle, const AcGeVector3d& axis, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d scaling(double s, const AcGePoint3d& center = AcGePoint3d::kOrigin);
    static AcGeMatrix3d mirroring(const AcGePoint3d& a, const AcGePoint3d& b);
    static AcGeMatrix3d alignCoordSys(const AcGePoint3d& fromOrigin, const AcGeVector3d& fromX, const AcGeVector3d& fromY,
                                      const AcGeVector3d& fromZ, const AcGePoint3d& toOrigin, const AcGeVector3d& toX,
                                      const AcGeVector3d& toY, const AcGeVector3d& toZ);
};

// The planar counterpart, with the translation in entry[0][2] and entry[1][2]. It follows the same
// column convention and order of products.
class AcGeMatrix2d {
public:
    double entry[3][3];
    AcGeMatrix2d();  // identity
    static const AcGeMatrix2d kIdentity;
    AcGeMatrix2d operator*(const AcGeMatrix2d& m) const;
    static AcGeMatrix2d translation(const AcGeVector2d& v);
    static AcGeMatrix2d rotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    static AcGeMatrix2d scaling(double s, const AcGePoint2d& center = AcGePoint2d::kOrigin);
    // Unlike rotation and scaling it has no default place: the line must be given by two distinct
    // points.
    static AcGeMatrix2d mirroring(const AcGePoint2d& a, const AcGePoint2d& b);
    AcGeMatrix2d& setToTranslation(const AcGeVector2d& v) { return *this = translation(v); }
    AcGeMatrix2d& setToRotation(double angle, const AcGePoint2d& center = AcGePoint2d::kOrigin) { return *this = rotation(angle, center); }
    AcGeMatrix2d& setToScaling(double s, const AcGePoint2d& center = AcGePoint2d::kOrigin) { return *this = scaling(s, center); }
    AcGeMatrix2d inverse() const;
};
