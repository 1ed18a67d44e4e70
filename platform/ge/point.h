// Points and vectors in 2D and 3D (AcGePoint2d/3d, AcGeVector2d/3d) and their arrays.
// Plain value types: the drawing code does its own arithmetic with them.
#pragma once
#include <cmath>
#include "platform/ge/array.h"
#include "platform/ge/tol.h"

// Gives points and vectors separate types, so that the operators follow geometry: the difference
// of two points is a vector, and a point plus a vector is a point. Short arithmetic is inline
// here, while angles, normalising and transformations are defined elsewhere. Comparisons,
// including the == operators, allow a tolerance that defaults to the shared AcGeContext::gTol. The
// matrix classes are declared by name alone because their own header includes this one, and
// references to them need no more.
class AcGeMatrix3d;
class AcGeMatrix2d;
class AcGeVector2d;
class AcGeVector3d;

// A direction with a length, not tied to a place; a transformation therefore leaves out the
// translation.
class AcGeVector2d {
public:
    double x = 0, y = 0;
    AcGeVector2d() = default;
    AcGeVector2d(double x_, double y_) : x(x_), y(y_) {}
    // kIdentity is the zero vector, the identity of addition, and not a unit vector.
    static const AcGeVector2d kIdentity, kXAxis, kYAxis;

    AcGeVector2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGeVector2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    AcGeVector2d operator-() const { return {-x, -y}; }
    AcGeVector2d operator*(double s) const { return {x * s, y * s}; }
    // No check for zero: dividing by 0 yields infinities or NaN.
    AcGeVector2d operator/(double s) const { return {x / s, y / s}; }
    AcGeVector2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGeVector2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    AcGeVector2d& operator*=(double s) { x *= s; y *= s; return *this; }
    // Index 0 is x and any other value gives y, so a wrong index goes unnoticed.
    double operator[](int i) const { return i == 0 ? x : y; }
    double& operator[](int i) { return i == 0 ? x : y; }

    // hypot avoids overflow in the squares of very large components, which lengthSqrd does not.
    double length() const { return std::hypot(x, y); }
    double lengthSqrd() const { return x * x + y * y; }
    double dotProduct(const AcGeVector2d& v) const { return x * v.x + y * v.y; }
    // z of the cross product: positive when v lies counter-clockwise of this.
    double crossProduct(const AcGeVector2d& v) const { return x * v.y - y * v.x; }
    // Angle of the vector from the x axis in [0, 2π).
    double angle() const;
    // Counter-clockwise angle from this to v in [0, 2π).
    double angleTo(const AcGeVector2d& v) const;
    // Returns a unit copy and leaves this vector alone; normalize changes it in place. Within the
    // tolerance both give the zero vector.
    AcGeVector2d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector2d& normalize(const AcGeTol& tol = AcGeContext::gTol) { return *this = normal(tol); }
    // A quarter turn counter-clockwise that keeps the length: (3,0) becomes (0,3). The 3D function
    // of this name returns a unit vector instead.
    AcGeVector2d perpVector() const { return {-y, x}; }
    AcGeVector2d& rotateBy(double angle);
    AcGeVector2d& negate() { x = -x; y = -y; return *this; }
    // Takes its values by copy, so callers can pass expressions in the old x and y.
    AcGeVector2d& set(double x_, double y_) { x = x_; y = y_; return *this; }
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isParallelTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    // Parallel and pointing the same way, whereas isParallelTo also accepts opposite directions.
    bool isCodirectionalTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector2d& v, const AcGeTol& tol = AcGeContext::gTol) const {
        return (*this - v).length() <= tol.equalVector();
    }
    // Equality within a tolerance does not carry over: with tolerance t, 0 equals 0.8t and 0.8t
    // equals 1.6t, but 0 does not equal 1.6t. It is therefore unsuited to hashing or to sorted
    // keys.
    bool operator==(const AcGeVector2d& v) const { return isEqualTo(v); }
    AcGeVector2d& transformBy(const AcGeMatrix2d& m);
};
// Lets the factor stand on the left as well.
inline AcGeVector2d operator*(double s, const AcGeVector2d& v) { return v * s; }

// A place in the plane. Adding two points is not offered; asVector is the explicit way to treat
// one as an offset from the origin.
class AcGePoint2d {
public:
    double x = 0, y = 0;
    AcGePoint2d() = default;
    AcGePoint2d(double x_, double y_) : x(x_), y(y_) {}
    static const AcGePoint2d kOrigin;

    AcGePoint2d operator+(const AcGeVector2d& v) const { return {x + v.x, y + v.y}; }
    AcGePoint2d operator-(const AcGeVector2d& v) const { return {x - v.x, y - v.y}; }
    // The vector leads from p to this point, so b − a points from a to b.
    AcGeVector2d operator-(const AcGePoint2d& p) const { return {x - p.x, y - p.y}; }
    AcGePoint2d& operator+=(const AcGeVector2d& v) { x += v.x; y += v.y; return *this; }
    AcGePoint2d& operator-=(const AcGeVector2d& v) { x -= v.x; y -= v.y; return *this; }
    double operator[](int i) const { return i == 0 ? x : y; }
    double& operator[](int i) { return i == 0 ? x : y; }
    AcGeVector2d asVector() const { return {x, y}; }
    double distanceTo(const AcGePoint2d& p) const { return std::hypot(x - p.x, y - p.y); }
    AcGePoint2d& set(double x_, double y_) { x = x_; y = y_; return *this; }
    // Angles are in radians, counter-clockwise, about the origin unless wrt is given.
    AcGePoint2d& rotateBy(double angle, const AcGePoint2d& wrt = kOrigin);
    AcGePoint2d& transformBy(const AcGeMatrix2d& m);
    // Points are compared by distance against equalPoint, whereas vectors use equalVector; the two
    // limits are separate settings of the tolerance.
    bool isEqualTo(const AcGePoint2d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint();
    }
    bool operator==(const AcGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint2d& p) const { return !isEqualTo(p); }
};

// The spatial counterpart of AcGeVector2d, with a right-handed cross product.
class AcGeVector3d {
public:
    double x = 0, y = 0, z = 0;
    AcGeVector3d() = default;
    AcGeVector3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a 2D vector can be passed wherever a 3D one is expected and lies in the XY
    // plane.
    AcGeVector3d(const AcGeVector2d& v) : x(v.x), y(v.y), z(0) {}
    static const AcGeVector3d kIdentity, kXAxis, kYAxis, kZAxis;

    AcGeVector3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGeVector3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-() const { return {-x, -y, -z}; }
    AcGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    AcGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    AcGeVector3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGeVector3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    AcGeVector3d& operator*=(double s) { x *= s; y *= s; z *= s; return *this; }
    // Index 0 is x, 1 is y, and any other value gives z. Matrix code uses this to fill columns row
    // by row.
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }

    double length() const { return std::sqrt(x * x + y * y + z * z); }
    // Spares the square root where lengths are just compared; the limit must then be squared too.
    double lengthSqrd() const { return x * x + y * y + z * z; }
    double dotProduct(const AcGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    // Perpendicular to both vectors, with a length equal to the area they span: x × y gives z, y ×
    // x gives −z, and parallel vectors give zero.
    AcGeVector3d crossProduct(const AcGeVector3d& v) const {
        return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
    }
    // Unsigned angle to v in [0, π].
    double angleTo(const AcGeVector3d& v) const;
    // Angle to v measured counter-clockwise about the reference vector, in [0, 2π).
    double angleTo(const AcGeVector3d& v, const AcGeVector3d& reference) const;
    AcGeVector3d normal(const AcGeTol& tol = AcGeContext::gTol) const;
    AcGeVector3d& normalize(const AcGeTol& tol = AcGeContext::gTol) { return *this = normal(tol); }
    // One fixed choice among the many perpendicular directions, of unit length; a zero vector
    // gives zero.
    AcGeVector3d perpVector() const;
    // The angle is in radians, and the axis passes through the origin since a vector has no
    // position.
    AcGeVector3d& rotateBy(double angle, const AcGeVector3d& axis);
    AcGeVector3d& negate() { x = -x; y = -y; z = -z; return *this; }
    AcGeVector3d& set(double x_, double y_, double z_) { x = x_; y = y_; z = z_; return *this; }
    // Drops z, so a vector along the z axis becomes the zero vector.
    AcGeVector2d convert2d() const { return {x, y}; }
    bool isZeroLength(const AcGeTol& tol = AcGeContext::gTol) const { return length() <= tol.equalVector(); }
    bool isParallelTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isCodirectionalTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isPerpendicularTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const;
    bool isEqualTo(const AcGeVector3d& v, const AcGeTol& tol = AcGeContext::gTol) const {
        return (*this - v).length() <= tol.equalVector();
    }
    bool operator==(const AcGeVector3d& v) const { return isEqualTo(v); }
    // Applies the upper 3×3 block in place. A surface normal keeps its right angle to the surface
    // under rotation and uniform scaling, but in general not under uneven scaling.
    AcGeVector3d& transformBy(const AcGeMatrix3d& m);
};
inline AcGeVector3d operator*(double s, const AcGeVector3d& v) { return v * s; }

// A place in space. Going to or from 2D takes an explicit call, unlike for vectors.
class AcGePoint3d {
public:
    double x = 0, y = 0, z = 0;
    AcGePoint3d() = default;
    AcGePoint3d(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}
    static const AcGePoint3d kOrigin;

    AcGePoint3d operator+(const AcGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    AcGePoint3d operator-(const AcGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    AcGeVector3d operator-(const AcGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    AcGePoint3d& operator+=(const AcGeVector3d& v) { x += v.x; y += v.y; z += v.z; return *this; }
    AcGePoint3d& operator-=(const AcGeVector3d& v) { x -= v.x; y -= v.y; z -= v.z; return *this; }
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }
    double& operator[](int i) { return i == 0 ? x : i == 1 ? y : z; }
    // The offset from the origin, which the matrix builders use to shift a centre there and back.
    AcGeVector3d asVector() const { return {x, y, z}; }
    AcGePoint2d convert2d() const { return {x, y}; }
    double distanceTo(const AcGePoint3d& p) const { return (*this - p).length(); }
    AcGePoint3d& set(double x_, double y_, double z_) { x = x_; y = y_; z = z_; return *this; }
    AcGePoint3d& rotateBy(double angle, const AcGeVector3d& axis, const AcGePoint3d& wrt = kOrigin);
    AcGePoint3d& scaleBy(double factor, const AcGePoint3d& wrt = kOrigin);
    // Changes this point in place, translation included; copy it first if the old position is
    // still needed.
    AcGePoint3d& transformBy(const AcGeMatrix3d& m);
    // Measures the straight distance, not each coordinate: being off by 0.8 of the tolerance in
    // both x and y makes about 1.13 and counts as different.
    bool isEqualTo(const AcGePoint3d& p, const AcGeTol& tol = AcGeContext::gTol) const {
        return distanceTo(p) <= tol.equalPoint();
    }
    bool operator==(const AcGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const AcGePoint3d& p) const { return !isEqualTo(p); }
};

// Point and vector arrays as the drawing code passes them around.
using AcGePoint2dArray = AcArray<AcGePoint2d>;
using AcGePoint3dArray = AcArray<AcGePoint3d>;
using AcGeVector2dArray = AcArray<AcGeVector2d>;
using AcGeVector3dArray = AcArray<AcGeVector3d>;
using AcGeDoubleArray = AcArray<double>;
using AcGeIntArray = AcArray<int>;

// Lifts a plan point to height z; convert2d takes it back, losing the height.
inline AcGePoint3d asPnt3d(const AcGePoint2d& p, double z = 0) { return {p.x, p.y, z}; }
