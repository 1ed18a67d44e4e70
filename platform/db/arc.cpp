// AcDbArc.
#include "platform/db/arc.h"
#include <cmath>

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbArc, AcDbCircle, "ARC")

namespace {
constexpr double kTwoPi = 6.283185307179586;
// fmod keeps the sign of its argument, so a negative remainder gets one turn added: -π/2 becomes
// 3π/2. Infinities and NaN pass through unchanged.
double normalized(double a) {
    if (!std::isfinite(a)) return a;
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}
AcGePoint3d onCircle(const AcGePoint3d& c, double r, double a) {
    return {c.x + r * std::cos(a), c.y + r * std::sin(a), c.z};
}
}  // namespace

AcDbArc::AcDbArc(const AcGePoint3d& center, double radius, double startAngle, double endAngle)
    : AcDbCircle(center, AcGeVector3d::kZAxis, radius), start_(normalized(startAngle)), end_(normalized(endAngle)) {}

AcDbArc::AcDbArc(const AcGePoint3d& center, const AcGeVector3d& normal, double radius, double startAngle, double endAngle)
    : AcDbCircle(center, normal, radius), start_(normalized(startAngle)), end_(normalized(endAngle)) {}

Acad::ErrorStatus AcDbArc::setStartAngle(double a) { start_ = normalized(a); return Acad::eOk; }
Acad::ErrorStatus AcDbArc::setEndAngle(double a) { end_ = normalized(a); return Acad::eOk; }

// An end at or before the start means the arc passes angle zero: from 3π/2 to π/2 is -π + 2π = π.
// Equal angles give a whole turn, never an empty arc.
double AcDbArc::totalAngle() const {
    double s = end_ - start_;
    return s <= 0 ? s + kTwoPi : s;
}

Acad::ErrorStatus AcDbArc::getStartPoint(AcGePoint3d& p) const { p = onCircle(center(), radius(), start_); return Acad::eOk; }
Acad::ErrorStatus AcDbArc::getEndPoint(AcGePoint3d& p) const { p = onCircle(center(), radius(), end_); return Acad::eOk; }

Acad::ErrorStatus AcDbArc::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    AcGePoint3d a, b;
    getStartPoint(a);
    getEndPoint(b);
    ext.addPoint(a);
    ext.addPoint(b);
    // The quadrant points the arc passes.
    for (int q = 0; q < 4; ++q) {
        double ang = q * kTwoPi / 4;
        // Measured counter-clockwise from the start, so arcs across zero need no special case.
        // From 7π/4 to π/4 the sweep is π/2: angle 0 lies π/4 along and counts, π/2 lies 3π/4
        // along and does not.
        double rel = normalized(ang - start_);
        if (rel <= totalAngle()) ext.addPoint(onCircle(center(), radius(), ang));
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    AcGePoint3d a, b;
    getStartPoint(a);
    getEndPoint(b);
    pts.append(a);
    // Half the sweep from the start, since the mean of the two angles would land on the opposite
    // side when the arc crosses zero.
    pts.append(onCircle(center(), radius(), start_ + totalAngle() / 2));
    pts.append(b);
    pts.append(center());
    return Acad::eOk;
}

bool AcDbArc::toGeCurve(ge::Curve& c) const {
    double e = end_;
    // The curve gets an end angle greater than its start, at most one turn on, which may exceed
    // 2π.
    if (e <= start_) e += kTwoPi;
    c = ge::Curve::arc(center().convert2d(), radius(), start_, e, center().z);
    return true;
}

Acad::ErrorStatus AcDbArc::subTransformBy(const AcGeMatrix3d& m) {
    AcGePoint3d a, b;
    // Both end points must be taken before the circle is transformed, because they are computed
    // from its centre and radius.
    getStartPoint(a);
    getEndPoint(b);
    a.transformBy(m);
    b.transformBy(m);
    AcDbCircle::subTransformBy(m);
    AcGePoint3d c = center();
    // Angles are read back from the moved points around the new centre. Mirrored in the Y axis, an
    // arc from 0 to π/2 has images at π and π/2; swapped, it runs from π/2 to π.
    double sa = std::atan2(a.y - c.y, a.x - c.x), eb = std::atan2(b.y - c.y, b.x - c.x);
    // A mirror turns the arc round: it still runs counter-clockwise, from the image of its end.
    if (m.det() < 0) std::swap(sa, eb);
    start_ = normalized(sa);
    end_ = normalized(eb);
    return Acad::eOk;
}

const DxfClass& AcDbArc::dxfClass() const {
    // Built once, on the first call; the circle's section comes before the arc's own two angles.
    static const DxfClass c = DxfClass::derive(entityDxf(), "ARC",
        {circleSection(), DxfSection{"AcDbArc", {field<&AcDbArc::start_>(50, kAngle), field<&AcDbArc::end_>(51, kAngle)}}});
    return c;
}
