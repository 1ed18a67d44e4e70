// AcDbCurve: every operation converts the entity to a kernel curve and asks the kernel.
#include "platform/db/curve.h"
#include <cmath>
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"

// Answers curve queries by letting the entity describe itself through toGeCurve and passing the
// result to the ge functions. Some queries call the kernel directly; others chain two of those
// through a parameter. Operations that yield curves come back through fromGeCurve, which makes new
// entities, or setFromGeCurve, which rewrites this one. Where a status is returned, a curve that
// cannot be expressed gives eNotApplicable and a kernel refusal gives eInvalidInput.
ACDB_DEFINE_ABSTRACT_MEMBERS(AcDbCurve, AcDbEntity)

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

// Lines and arcs answer false, and so does a curve the kernel cannot express. For a polyline the
// closed flag decides, not whether its end points meet.
bool AcDbCurve::isClosed() const {
    ge::Curve c;
    if (!toGeCurve(c)) return false;
    return c.kind == ge::Curve::Kind::Circle || (c.kind == ge::Curve::Kind::Polyline && c.closed);
}

Acad::ErrorStatus AcDbCurve::getStartParam(double& p) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    p = c.startParam();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getEndParam(double& p) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    p = c.endParam();
    return Acad::eOk;
}

// Goes through the virtual getStartParam and getPointAtParam, so a subclass that overrides either
// one changes this result too.
Acad::ErrorStatus AcDbCurve::getStartPoint(AcGePoint3d& p) const {
    double t = 0;
    Acad::ErrorStatus es = getStartParam(t);
    return es == Acad::eOk ? getPointAtParam(t, p) : es;
}

Acad::ErrorStatus AcDbCurve::getEndPoint(AcGePoint3d& p) const {
    double t = 0;
    Acad::ErrorStatus es = getEndParam(t);
    return es == Acad::eOk ? getPointAtParam(t, p) : es;
}

Acad::ErrorStatus AcDbCurve::getPointAtParam(double param, AcGePoint3d& p) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    auto r = ge::pointAtParam(c, param);
    // The kernel returns no value for a parameter it refuses; p then keeps what it held.
    if (!r) return Acad::eInvalidInput;
    p = *r;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getParamAtPoint(const AcGePoint3d& p, double& param) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    auto r = ge::paramAtPoint(c, p);
    if (!r) return Acad::eInvalidInput;
    param = *r;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getDistAtParam(double param, double& dist) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    auto r = ge::distAtParam(c, param);
    if (!r) return Acad::eInvalidInput;
    dist = *r;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getParamAtDist(double dist, double& param) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    auto r = ge::paramAtDist(c, dist);
    if (!r) return Acad::eInvalidInput;
    param = *r;
    return Acad::eOk;
}

// Works in two steps, point to parameter and parameter to distance. A point off the curve fails in
// the first step, and that status is returned with dist untouched.
Acad::ErrorStatus AcDbCurve::getDistAtPoint(const AcGePoint3d& p, double& dist) const {
    double t = 0;
    Acad::ErrorStatus es = getParamAtPoint(p, t);
    return es == Acad::eOk ? getDistAtParam(t, dist) : es;
}

Acad::ErrorStatus AcDbCurve::getPointAtDist(double dist, AcGePoint3d& p) const {
    double t = 0;
    Acad::ErrorStatus es = getParamAtDist(dist, t);
    return es == Acad::eOk ? getPointAtParam(t, p) : es;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(double param, AcGeVector3d& d) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    auto r = ge::firstDerivative(c, param);
    if (!r) return Acad::eInvalidInput;
    d = *r;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getFirstDeriv(const AcGePoint3d& p, AcGeVector3d& d) const {
    double t = 0;
    Acad::ErrorStatus es = getParamAtPoint(p, t);
    return es == Acad::eOk ? getFirstDeriv(t, d) : es;
}

Acad::ErrorStatus AcDbCurve::getClosestPointTo(const AcGePoint3d& p, AcGePoint3d& closest, bool extend) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    closest = ge::closestPoint(c, p, extend);
    return Acad::eOk;
}

// The result is in no database and belongs to the caller. like may be null; the new entity then
// keeps its default layer, colour and linetype.
AcDbCurve* AcDbCurve::fromGeCurve(const ge::Curve& c, const AcDbEntity* like) {
    AcDbCurve* out = nullptr;
    switch (c.kind) {
    case ge::Curve::Kind::Line:
        out = new AcDbLine(asPnt3d(c.points[0], c.elevation), asPnt3d(c.points[1], c.elevation));
        break;
    case ge::Curve::Kind::Arc:
        out = new AcDbArc(asPnt3d(c.center, c.elevation), c.radius, c.startAngle, c.endAngle);
        break;
    case ge::Curve::Kind::Circle:
        out = new AcDbCircle(asPnt3d(c.center, c.elevation), AcGeVector3d::kZAxis, c.radius);
        break;
    case ge::Curve::Kind::Polyline: {
        auto* pl = new AcDbPolyline;
        // The bulge list may be shorter than the point list: with four points and bulges {1},
        // vertex 0 gets 1 and vertices 1 to 3 get 0, which makes their pieces straight.
        for (std::size_t i = 0; i < c.points.size(); ++i)
            pl->addVertexAt(static_cast<unsigned>(i), c.points[i], i < c.bulges.size() ? c.bulges[i] : 0.0);
        pl->setClosed(c.closed);
        pl->setElevation(c.elevation);
        // Only a polyline can hand on a width, and only when it has a constant one.
        if (auto* src = AcDbPolyline::cast(like)) {
            double w = 0;
            if (src->getConstantWidth(w) == Acad::eOk) pl->setConstantWidth(w);
        }
        out = pl;
        break;
    }
    }
    if (like) {
        // A null layer or linetype id is not copied, so the new entity keeps its own default
        // there.
        if (!like->layerId().isNull()) out->setLayer(like->layerId());
        out->setColorIndex(like->colorIndex());
        if (!like->linetypeId().isNull()) out->setLinetype(like->linetypeId());
        out->setLinetypeScale(like->linetypeScale());
    }
    return out;
}

Acad::ErrorStatus AcDbCurve::getOffsetCurves(double dist, AcDbVoidPtrArray& curves) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    std::vector<ge::Curve> r = ge::offset(c, dist);
    if (r.empty()) return Acad::eInvalidInput;
    // Results are appended to whatever curves already holds. Each pointer is stored as void* made
    // from an AcDbCurve*, so the caller has to cast it back to AcDbCurve* before using or deleting
    // it.
    for (const ge::Curve& k : r) curves.append(fromGeCurve(k, this));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGeDoubleArray& params, AcDbVoidPtrArray& curves) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    std::vector<ge::Curve> r = ge::splitAtParams(c, std::vector<double>(params.begin(), params.end()));
    if (r.empty()) return Acad::eInvalidInput;
    for (const ge::Curve& k : r) curves.append(fromGeCurve(k, this));
    return Acad::eOk;
}

// Turns the points into parameters and leaves the cutting to the other overload. A point that
// cannot be placed even by its nearest point is skipped, and the parameters are passed on in the
// order of the points, unsorted.
Acad::ErrorStatus AcDbCurve::getSplitCurves(const AcGePoint3dArray& points, AcDbVoidPtrArray& curves) const {
    AcGeDoubleArray params;
    for (const AcGePoint3d& p : points) {
        double t = 0;
        // A point off the curve cuts it at its nearest point, as the host does.
        AcGePoint3d q = p;
        if (getParamAtPoint(q, t) != Acad::eOk) {
            if (getClosestPointTo(p, q) != Acad::eOk || getParamAtPoint(q, t) != Acad::eOk) continue;
        }
        params.append(t);
    }
    return getSplitCurves(params, curves);
}

Acad::ErrorStatus AcDbCurve::getArea(double& area) const {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    area = 0;
    if (c.kind == ge::Curve::Kind::Circle) {
        area = M_PI * c.radius * c.radius;
        return Acad::eOk;
    }
    // A line encloses nothing, so the area stays at the 0 set above.
    if (c.kind == ge::Curve::Kind::Line) return Acad::eOk;
    // Shoelace over the chords plus each piece's circular segment (signed by its bulge).
    double sum = 0;
    for (int i = 0; i < c.numPieces(); ++i) {
        ge::Piece pc = c.piece(i);
        sum += pc.start.x * pc.end.y - pc.end.x * pc.start.y;
        if (pc.bulge != 0) {
            // The bulge is the tangent of a quarter of the piece's angle. For a chord of 2 and a
            // bulge of 1, theta is pi, r is 2 / (2 * sin(pi/2)) = 1 and seg is pi/2, half the unit
            // disc. It is added twice because sum holds double the area.
            double chord = pc.start.distanceTo(pc.end);
            double theta = 4 * std::atan(pc.bulge);
            double r = chord / (2 * std::sin(std::abs(theta) / 2));
            double seg = 0.5 * r * r * (std::abs(theta) - std::sin(std::abs(theta)));
            sum += 2 * (theta > 0 ? seg : -seg);
        }
    }
    if (c.kind == ge::Curve::Kind::Arc) {
        // An arc closes along its chord.
        AcGePoint2d a = c.center + AcGeVector2d(std::cos(c.startAngle), std::sin(c.startAngle)) * c.radius;
        AcGePoint2d b = c.center + AcGeVector2d(std::cos(c.endAngle), std::sin(c.endAngle)) * c.radius;
        double sweep = c.endAngle - c.startAngle;
        // Brings an arc that passes angle 0 back to a positive sweep: from 3pi/2 to pi/2 the
        // difference is -pi, which becomes pi. With radius 2 the next line gives 4pi, so the area
        // is 2pi, half the disc. That assignment replaces whatever the loop above summed.
        if (sweep < 0) sweep += kTwoPi;
        sum = 2 * 0.5 * c.radius * c.radius * (sweep - std::sin(sweep));
        (void)a, (void)b;
    }
    // The sum is twice the signed area and is negative for a clockwise outline, hence the absolute
    // value.
    area = std::abs(sum) / 2;
    return Acad::eOk;
}

// Only another curve can be intersected here; any other entity gives eNotApplicable. Finding no
// intersection is still eOk, with nothing appended to points.
Acad::ErrorStatus AcDbCurve::subIntersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points) const {
    auto* oc = AcDbCurve::cast(other);
    if (!oc) return Acad::eNotApplicable;
    ge::Curve a, b;
    if (!toGeCurve(a) || !oc->toGeCurve(b)) return Acad::eNotApplicable;
    // Indexed by the numeric value of mode, so the order of the entries must follow
    // AcDb::Intersect; the mask keeps the index within the four. This curve is passed first, so
    // kExtendThis refers to it and kExtendArg to other.
    static const ge::Extend modes[4] = {ge::Extend::kOnBothOperands, ge::Extend::kExtendThis, ge::Extend::kExtendArg,
                                        ge::Extend::kExtendBoth};
    for (const AcGePoint3d& p : ge::intersect(a, b, modes[mode & 3])) points.append(p);
    return Acad::eOk;
}

// Each branch compares the kinds before it calls a setter, which is what leaves the entity
// unchanged when false is returned.
bool AcDbCurve::setFromGeCurve(const ge::Curve& c) {
    using K = ge::Curve::Kind;
    if (auto* line = AcDbLine::cast(this)) {
        if (c.kind != K::Line) return false;
        line->setStartPoint(asPnt3d(c.points[0], c.elevation));
        line->setEndPoint(asPnt3d(c.points[1], c.elevation));
        return true;
    }
    if (auto* arc = AcDbArc::cast(this)) {
        if (c.kind != K::Arc) return false;
        arc->setCenter(asPnt3d(c.center, c.elevation));
        arc->setRadius(c.radius);
        arc->setStartAngle(c.startAngle);
        arc->setEndAngle(c.endAngle);
        return true;
    }
    if (auto* circle = AcDbCircle::cast(this)) {
        if (c.kind != K::Circle) return false;
        circle->setCenter(asPnt3d(c.center, c.elevation));
        circle->setRadius(c.radius);
        return true;
    }
    if (auto* pl = AcDbPolyline::cast(this)) {
        if (c.kind != K::Polyline) return false;
        // The width must be read before reset clears the polyline, and is then given to each new
        // vertex at both ends. A polyline without a constant width is rebuilt with width 0.
        double w = 0;
        if (pl->getConstantWidth(w) != Acad::eOk) w = 0;
        pl->reset(false, 0);
        for (std::size_t i = 0; i < c.points.size(); ++i)
            pl->addVertexAt(static_cast<unsigned>(i), c.points[i], i < c.bulges.size() ? c.bulges[i] : 0.0, w, w);
        pl->setClosed(c.closed);
        pl->setElevation(c.elevation);
        return true;
    }
    return false;
}

Acad::ErrorStatus AcDbCurve::extend(Adesk::Boolean extendStart, const AcGePoint3d& toPoint) {
    ge::Curve c;
    if (!toGeCurve(c)) return Acad::eNotApplicable;
    if (c.kind == ge::Curve::Kind::Circle || (c.kind == ge::Curve::Kind::Polyline && c.closed))
        return Acad::eNotApplicable;
    // The kernel works on the copy in c, so a refused point leaves the entity as it was; it is
    // rewritten only once a longer curve exists.
    std::optional<ge::Curve> longer = ge::extendTo(c, toPoint, static_cast<bool>(extendStart));
    if (!longer || !setFromGeCurve(*longer)) return Acad::eInvalidInput;
    return Acad::eOk;
}
