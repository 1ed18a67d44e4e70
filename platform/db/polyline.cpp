// AcDbPolyline: vertices, widths, pieces, and the LWPOLYLINE form.
#include "platform/db/polyline.h"
#include <cmath>
#include "platform/db/database.h"

using namespace db;

// Stores a polyline as a list of flat vertices at one shared elevation, where each vertex holds
// the bulge and widths of the piece that starts at it. segType decides what a piece is, and the
// line, arc and extents code asks it before computing anything. arcOf turns two points and a bulge
// into a circle for all arc users. A width of -1 means not yet set: it becomes the database's
// default when the polyline is added, and is written as 0 until then.
ACDB_DEFINE_MEMBERS(AcDbPolyline, AcDbCurve, "LWPOLYLINE")

Acad::ErrorStatus AcDbPolyline::addVertexAt(unsigned int index, const AcGePoint2d& pt, double bulge, double sw, double ew) {
    // An index equal to the size is allowed and appends; removal and the accessors need an index
    // below it.
    if (index > v_.size()) return Acad::eInvalidIndex;
    v_.insert(v_.begin() + index, Vertex{pt, bulge, sw, ew});
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::removeVertexAt(unsigned int index) {
    if (index >= v_.size()) return Acad::eInvalidIndex;
    v_.erase(v_.begin() + index);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::reset(bool reuse, unsigned int n) {
    // Without reuse all vertices go and n is ignored. With reuse the list is only ever cut: 5
    // vertices with n = 3 leave 3, while n = 8 leaves 5.
    if (!reuse) v_.clear();
    else if (n < v_.size()) v_.resize(n);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int i, AcGePoint2d& pt) const {
    if (i >= v_.size()) return Acad::eInvalidIndex;
    pt = v_[i].pt;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getPointAt(unsigned int i, AcGePoint3d& pt) const {
    if (i >= v_.size()) return Acad::eInvalidIndex;
    pt = asPnt3d(v_[i].pt, elevation_);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setPointAt(unsigned int i, const AcGePoint2d& pt) {
    if (i >= v_.size()) return Acad::eInvalidIndex;
    v_[i].pt = pt;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getBulgeAt(unsigned int i, double& b) const {
    if (i >= v_.size()) return Acad::eInvalidIndex;
    b = v_[i].bulge;
    return Acad::eOk;
}

// Gives 0 for a bad index, the same as for a straight piece; the overload with a status tells the
// two apart.
double AcDbPolyline::getBulgeAt(unsigned int i) const { return i < v_.size() ? v_[i].bulge : 0.0; }

Acad::ErrorStatus AcDbPolyline::setBulgeAt(unsigned int i, double b) {
    if (i >= v_.size()) return Acad::eInvalidIndex;
    v_[i].bulge = b;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getWidthsAt(unsigned int i, double& sw, double& ew) const {
    if (i >= v_.size()) return Acad::eInvalidIndex;
    sw = v_[i].startWidth;
    ew = v_[i].endWidth;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setWidthsAt(unsigned int i, double sw, double ew) {
    if (i >= v_.size()) return Acad::eInvalidIndex;
    v_[i].startWidth = sw;
    v_[i].endWidth = ew;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::setConstantWidth(double w) {
    // Written as a negated test so that NaN is refused along with negative widths.
    if (!(w >= 0)) return Acad::eInvalidInput;
    for (Vertex& v : v_) v.startWidth = v.endWidth = w;
    // Kept for a polyline without vertices, where getConstantWidth has nothing else to report, and
    // for vertices the DXF reader adds later.
    readWidth_ = w;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getConstantWidth(double& w) const {
    if (v_.empty()) {
        w = readWidth_;
        return Acad::eOk;
    }
    // On eNotApplicable w has already been overwritten with the first start width, so callers must
    // look at the status.
    w = v_[0].startWidth;
    for (const Vertex& v : v_)
        if (v.startWidth != w || v.endWidth != w) return Acad::eNotApplicable;
    return Acad::eOk;
}

bool AcDbPolyline::hasBulges() const {
    for (const Vertex& v : v_)
        if (v.bulge != 0) return true;
    return false;
}

bool AcDbPolyline::hasWidth() const {
    for (const Vertex& v : v_)
        if (v.startWidth > 0 || v.endWidth > 0) return true;
    return false;
}

void AcDbPolyline::subAddedToDatabase(AcDbDatabase* db) {
    AcDbCurve::subAddedToDatabase(db);
    for (Vertex& v : v_) {
        if (v.startWidth == -1) v.startWidth = db->plinewid();
        if (v.endWidth == -1) v.endWidth = db->plinewid();
    }
}

AcDbPolyline::SegType AcDbPolyline::segType(unsigned int i) const {
    if (v_.empty()) return kEmpty;
    if (v_.size() == 1) return kPoint;
    // The last vertex starts a piece only when the polyline is closed: with 4 vertices, index 3 is
    // empty when open and runs back to vertex 0 when closed.
    if (i >= v_.size() || (i == v_.size() - 1 && !closed_)) return kEmpty;
    const Vertex& a = v_[i];
    const Vertex& b = v_[(i + 1) % v_.size()];
    // Tested before the bulge, so a piece reported as kArc has two distinct ends and a non-zero
    // bulge, which arcOf relies on.
    if (a.pt.isEqualTo(b.pt)) return kCoincident;
    return a.bulge != 0 ? kArc : kLine;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int i, AcGeLineSeg2d& seg) const {
    SegType t = segType(i);
    // Coincident ends are accepted too and give a segment of no length.
    if (t != kLine && t != kCoincident) return Acad::eInvalidIndex;
    seg.set(v_[i].pt, v_[(i + 1) % v_.size()].pt);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getLineSegAt(unsigned int i, AcGeLineSeg3d& seg) const {
    AcGeLineSeg2d s;
    Acad::ErrorStatus es = getLineSegAt(i, s);
    if (es == Acad::eOk) seg.set(asPnt3d(s.startPoint(), elevation_), asPnt3d(s.endPoint(), elevation_));
    return es;
}

namespace {
// Centre, radius and the angles of the piece's start and end seen from the centre.
void arcOf(const AcGePoint2d& a, const AcGePoint2d& b, double bulge, AcGePoint2d& c, double& r, double& sa, double& ea) {
    // Divides by the chord and by the bulge, so callers must first check that segType gives kArc.
    // For a = (0,0), b = (2,0) and bulge 0.5 the chord is 2, the offset is 1 · 0.75 / 1 = 0.75,
    // the centre is (1, 0.75) and the radius 1.25. With bulge 1 the offset is 0 and the piece is a
    // half circle.
    double chord = a.distanceTo(b);
    AcGeVector2d dir = (b - a) / chord;
    AcGeVector2d left(-dir.y, dir.x);
    // The centre lies off the chord's middle by chord/2 · (1 - b²) / (2b), to the left for b > 0.
    c = AcGePoint2d((a.x + b.x) / 2, (a.y + b.y) / 2) + left * (chord / 2 * (1 - bulge * bulge) / (2 * bulge));
    r = c.distanceTo(a);
    sa = std::atan2(a.y - c.y, a.x - c.x);
    ea = std::atan2(b.y - c.y, b.x - c.x);
}
}  // namespace

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int i, AcGeCircArc2d& arc) const {
    if (segType(i) != kArc) return Acad::eInvalidIndex;
    const Vertex& a = v_[i];
    const Vertex& b = v_[(i + 1) % v_.size()];
    AcGePoint2d c;
    double r, sa, ea;
    arcOf(a.pt, b.pt, a.bulge, c, r, sa, ea);
    if (a.bulge > 0) {
        // atan2 gives angles from -π to π, so an arc that crosses that seam needs a full turn
        // added. From (0,0) to (2,0) with bulge 1, sa is π and ea is 0, which becomes 2π: the arc
        // runs through the bottom of the circle.
        if (ea < sa) ea += 6.283185307179586;
        arc = AcGeCircArc2d(c, r, sa, ea, false);
    } else {
        // Clockwise: angles measured the other way round, as the host reports them.
        double s = -sa, e = -ea;
        // Negating turns the clockwise sweep into a rising one. The same ends with bulge -1 give s
        // = -π and e = 0, so no turn is added.
        if (e < s) e += 6.283185307179586;
        arc = AcGeCircArc2d(c, r, s, e, true);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getArcSegAt(unsigned int i, AcGeCircArc3d& arc) const {
    if (segType(i) != kArc) return Acad::eInvalidIndex;
    const Vertex& a = v_[i];
    const Vertex& b = v_[(i + 1) % v_.size()];
    AcGePoint2d c;
    double r, sa, ea;
    arcOf(a.pt, b.pt, a.bulge, c, r, sa, ea);
    // Uses the same angles as the 2D version, but the direction is carried by the normal: (0,0,-1)
    // for a clockwise arc.
    double s = a.bulge > 0 ? sa : -sa, e = a.bulge > 0 ? ea : -ea;
    if (e < s) e += 6.283185307179586;
    arc = AcGeCircArc3d(asPnt3d(c, elevation_), AcGeVector3d(0, 0, a.bulge > 0 ? 1 : -1), r, s, e);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    // Also keeps numVerts() - 1 below from being taken of an empty list.
    if (v_.empty()) return Acad::eInvalidExtents;
    for (const Vertex& v : v_) ext.addPoint(asPnt3d(v.pt, elevation_));
    unsigned n = closed_ ? numVerts() : numVerts() - 1;
    for (unsigned i = 0; i < n; ++i) {
        if (segType(i) != kArc) continue;
        AcGePoint2d c;
        double r, sa, ea;
        const Vertex& a = v_[i];
        const Vertex& b = v_[(i + 1) % v_.size()];
        arcOf(a.pt, b.pt, a.bulge, c, r, sa, ea);
        // The ends swap for a clockwise arc, so from and to always bound a counterclockwise sweep.
        double from = a.bulge > 0 ? sa : ea, to = a.bulge > 0 ? ea : sa;
        if (to < from) to += 6.283185307179586;
        // An arc can reach past its ends only at the quarter points of its circle. from is at
        // least -π and to at most 3π, and q covers -2π to 3.5π. For the half circle from (0,0) to
        // (2,0) with bulge 1, only 3π/2 lies strictly inside and adds (1,-1).
        for (int q = -4; q < 8; ++q) {
            double ang = q * 1.5707963267948966;
            if (ang > from && ang < to) ext.addPoint(AcGePoint3d(c.x + r * std::cos(ang), c.y + r * std::sin(ang), elevation_));
        }
    }
    // Wide polylines reach half their width beyond the centre line.
    double w = 0;
    // Starts at 0, so unset widths of -1 have no effect. The widest value pads the whole box: a
    // width of 4 adds 2 on each side in x and y.
    for (const Vertex& v : v_) w = std::max({w, v.startWidth, v.endWidth});
    if (w > 0) {
        AcGeVector3d d(w / 2, w / 2, 0);
        ext.addPoint(ext.minPoint() - d);
        ext.addPoint(ext.maxPoint() + d);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbPolyline::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    for (const Vertex& v : v_) pts.append(asPnt3d(v.pt, elevation_));
    return Acad::eOk;
}

bool AcDbPolyline::toGeCurve(ge::Curve& c) const {
    std::vector<AcGePoint2d> pts;
    std::vector<double> bulges;
    for (const Vertex& v : v_) {
        pts.push_back(v.pt);
        bulges.push_back(v.bulge);
    }
    // The curve follows the centre line; widths are not passed on.
    c = ge::Curve::polyline(std::move(pts), std::move(bulges), closed_, elevation_);
    return true;
}

Acad::ErrorStatus AcDbPolyline::subTransformBy(const AcGeMatrix3d& m) {
    bool mirror = m.det() < 0;
    double s = m.scale();
    for (Vertex& v : v_) {
        AcGePoint3d p = asPnt3d(v.pt, elevation_);
        p.transformBy(m);
        v.pt = p.convert2d();
        // A mirror reverses the turning direction of every arc, and the sign of the bulge holds
        // that direction.
        if (mirror) v.bulge = -v.bulge;
        // Only positive widths scale, so the -1 marker survives until the polyline is added to a
        // database.
        if (v.startWidth > 0) v.startWidth *= s;
        if (v.endWidth > 0) v.endWidth *= s;
    }
    // Must come after the loop, which still lifts each vertex by the old elevation.
    AcGePoint3d z(0, 0, elevation_);
    z.transformBy(m);
    elevation_ = z.z;
    return Acad::eOk;
}

const DxfClass& AcDbPolyline::dxfClass() const {
    using P = AcDbPolyline;
    static const DxfClass c = DxfClass::derive(entityDxf(), "LWPOLYLINE",
        {DxfSection{"AcDbPolyline",
                    {custom(90, [](const AcDbObject& o, TagSink& s, int code, unsigned) { s.int32(code, static_cast<const P&>(o).numVerts()); },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     custom(70, [](const AcDbObject& o, TagSink& s, int code, unsigned) { s.int16(code, static_cast<const P&>(o).closed_ ? 1 : 0); },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) { static_cast<P&>(o).closed_ = (t.i & 1) != 0; return true; }),
                     custom(43,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             double w = 0;
                             // Group 43 is written only when every width is the same; otherwise
                             // the vertices carry their own 40 and 41 groups.
                             if (static_cast<const P&>(o).getConstantWidth(w) == Acad::eOk) s.real(code, w < 0 ? 0.0 : w);
                         },
                         [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                             auto& p = static_cast<P&>(o);
                             // Remembered for the vertices still to come, while the loop below
                             // covers those already there.
                             p.readWidth_ = t.v[0];
                             for (Vertex& v : p.v_) v.startWidth = v.endWidth = t.v[0];
                             return true;
                         }),
                     field<&P::elevation_>(38, kOmitZero), field<&P::thickness_>(39, kOmitZero)},
                    [](const AcDbObject& o, TagSink& s) {
                        auto& p = static_cast<const P&>(o);
                        double w = 0;
                        bool constant = p.getConstantWidth(w) == Acad::eOk;
                        for (const Vertex& v : p.v_) {
                            s.point(10, AcGePoint3d(v.pt.x, v.pt.y, 0), true);
                            if (!constant) {
                                s.real(40, v.startWidth < 0 ? 0.0 : v.startWidth);
                                s.real(41, v.endWidth < 0 ? 0.0 : v.endWidth);
                            }
                            if (v.bulge != 0) s.real(42, v.bulge);
                        }
                        if (!(p.normal_.x == 0 && p.normal_.y == 0 && p.normal_.z == 1))
                            s.point(210, AcGePoint3d(p.normal_.x, p.normal_.y, p.normal_.z));
                    },
                    [](AcDbObject& o, const Tag& t, DxfIn& in) {
                        auto& p = static_cast<P&>(o);
                        if (t.code == 10) {
                            // The first vertex read replaces the old list; later ones append. The
                            // count in group 90 is ignored on reading.
                            if (in.extraCount == 0) p.v_.clear();
                            p.v_.push_back(Vertex{AcGePoint2d(t.v[0], t.v[1]), 0, p.readWidth_, p.readWidth_});
                            return true;
                        }
                        if (t.code == 210) {
                            p.normal_.set(t.v[0], t.v[1], t.v[2]);
                            return true;
                        }
                        // Groups 40, 41 and 42 belong to the latest vertex, so before any group 10
                        // they are not taken.
                        if (p.v_.empty()) return false;
                        if (t.code == 40) p.v_.back().startWidth = t.v[0];
                        else if (t.code == 41) p.v_.back().endWidth = t.v[0];
                        else if (t.code == 42) p.v_.back().bulge = t.v[0];
                        else return false;
                        return true;
                    }}});
    return c;
}
