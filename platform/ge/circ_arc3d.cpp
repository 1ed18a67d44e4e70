// Arcs in space: the reference direction, points at angles, and the arc through three points.
#include "platform/ge/circ_arc3d.h"
#include <cmath>

namespace {

// Holds an arc as a centre, a radius and two unit vectors, normal and reference, from which points
// follow by cosine and sine. The constructors take the reference or derive it here; set() works
// everything out from three points.
AcGeVector3d defaultRef(const AcGeVector3d& normal) {
    if (std::fabs(normal.x) < 1e-12 && std::fabs(normal.y) < 1e-12) return {1, 0, 0};
    return normal.perpVector();
}

}  // namespace

// defaultRef's 1e-12 limits are absolute, so the normal is scaled to unit length before the test.
AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle,
                             double endAngle)
    : AcGeCircArc3d(center, normal, defaultRef(normal.normal()), radius, startAngle, endAngle) {}

AcGeCircArc3d::AcGeCircArc3d(const AcGePoint3d& center, const AcGeVector3d& normal, const AcGeVector3d& refVec,
                             double radius, double startAngle, double endAngle)
    : center_(center), normal_(normal.normal()), ref_(refVec.normal()), radius_(radius), start_(startAngle),
      end_(endAngle) {}

AcGePoint3d AcGeCircArc3d::pointAtAngle(double a) const {
    // side is the quarter-turn direction; points lie on the circle only if ref_ is perpendicular
    // to normal_, which the constructor doesn't enforce.
    AcGeVector3d side = normal_.crossProduct(ref_);
    return center_ + (ref_ * std::cos(a) + side * std::sin(a)) * radius_;
}

AcGeCircArc3d& AcGeCircArc3d::set(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) {
    *this = AcGeCircArc3d();
    AcGeVector3d a = p2 - p1, b = p3 - p1;
    AcGeVector3d n = a.crossProduct(b);
    double n2 = n.lengthSqrd();
    // Collinear (or coincident) points: no circle; judged relative to the points' spread.
    if (n2 <= 1e-24 * a.lengthSqrd() * b.lengthSqrd() || n2 == 0) return *this;
    // Circumcentre: p1 + (|a|²(b×n) + |b|²(n×a)) / (2|n|²).
    AcGeVector3d toCenter = (b.crossProduct(n) * a.lengthSqrd() + n.crossProduct(a) * b.lengthSqrd()) / (2 * n2);
    // For (1,0,0), (0,1,0), (-1,0,0), n is (0,0,2) and toCenter (-1,0,0): centre at the origin,
    // radius 1, end angle π.
    center_ = p1 + toCenter;
    radius_ = toCenter.length();
    normal_ = n.normal();
    ref_ = (p1 - center_).normal();
    start_ = 0;
    end_ = ref_.angleTo((p3 - center_).normal(), normal_);
    return *this;
}
