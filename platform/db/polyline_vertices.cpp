// The vertex-object polylines (2D and 3D), their vertices, SEQEND, and their POLYLINE / VERTEX form.
#include "platform/db/polyline_vertices.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include "platform/db/database.h"

using namespace db;

// Builds, edits, measures and serialises polylines whose vertices are separate objects, in a 2D
// and a 3D form that share db::VertexList. While the polyline is in no database the list owns its
// vertices as pending pointers; subAddedToDatabase hands them to the database, and from then on
// the list holds only their ids. Geometry queries go through vertices(), which joins both states,
// whereas writing and iterating go through ids() and so see appended vertices only. The 3D form
// also carries a spline fit computed from its control vertices, held as loose points until the
// polyline is appended. When a file is read, vertices and the closing SEQEND arrive one at a time
// through takeFollower, and followersEnd then supplies a SEQEND id if none came.
ACDB_DEFINE_MEMBERS(AcDb2dVertex, AcDbEntity, "VERTEX")
ACDB_DEFINE_MEMBERS(AcDb3dPolylineVertex, AcDbEntity, "VERTEX")
ACDB_DEFINE_MEMBERS(AcDbSequenceEnd, AcDbEntity, "SEQEND")
ACDB_DEFINE_MEMBERS(AcDb2dPolyline, AcDbCurve, "POLYLINE")
ACDB_DEFINE_MEMBERS(AcDb3dPolyline, AcDbCurve, "POLYLINE")

AcDbEntity* AcDbObjectIterator::entity() const {
    // A finished iterator yields a null id, hence the test before the stub is touched. The object
    // is handed out without being opened, so a caller who wants to change it must open it by its
    // id.
    AcDbObjectId id = objectId();
    return id.isNull() ? nullptr : AcDbEntity::cast(id.stub()->object.get());
}

Acad::ErrorStatus AcDb2dVertex::subTransformBy(const AcGeMatrix3d& m) {
    position_.transformBy(m);
    // A mirroring matrix has a negative determinant and reverses the sense of every arc: a
    // counter-clockwise half circle with bulge 1 becomes a clockwise one with bulge -1. Scaling
    // leaves the bulge alone because it depends on the sweep angle only, while the widths are
    // lengths and must scale.
    if (m.det() < 0) bulge_ = -bulge_;
    startWidth_ *= m.scale();
    endWidth_ *= m.scale();
    return Acad::eOk;
}

const DxfClass& AcDb2dVertex::dxfClass() const {
    using V = AcDb2dVertex;
    // The widths and the bulge are left out when zero, which is also what a new vertex starts
    // with, so an absent tag reads back as the same value. The table is static and is built once,
    // on the first call.
    static const DxfClass c = DxfClass::derive(entityDxf(), "VERTEX",
        {DxfSection{"AcDbVertex", {}},
         DxfSection{"AcDb2dVertex", {field<&V::position_>(10), field<&V::startWidth_>(40, kOmitZero),
                                     field<&V::endWidth_>(41, kOmitZero), field<&V::bulge_>(42, kOmitZero),
                                     constant(70, 0)}}});
    return c;
}

const DxfClass& AcDb3dPolylineVertex::dxfClass() const {
    using V = AcDb3dPolylineVertex;
    // 32 a 3D vertex; 16 a spline's control vertex, 8 a vertex of its fit.
    static const DxfClass c = DxfClass::derive(entityDxf(), "VERTEX",
        {DxfSection{"AcDbVertex", {}},
         DxfSection{"AcDb3dPolylineVertex",
                    {field<&V::position_>(10),
                     custom(70,
                            [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                const AcDb::Vertex3dType t = static_cast<const V&>(o).type_;
                                // Gives 32 for a simple vertex, 48 for a control vertex and 40 for
                                // a fit vertex.
                                s.int16(code, 32 | (t == AcDb::k3dControlVertex ? 16 : 0) | (t == AcDb::k3dFitVertex ? 8 : 0));
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                // Bit 16 is tested before bit 8, so a value carrying both is taken
                                // as a control vertex. The 32 is not checked, because the class of
                                // the object is already settled here.
                                static_cast<V&>(o).type_ = (t.i & 16)  ? AcDb::k3dControlVertex
                                                           : (t.i & 8) ? AcDb::k3dFitVertex
                                                                       : AcDb::k3dSimpleVertex;
                                return true;
                            })}}});
    return c;
}

const DxfClass& AcDbSequenceEnd::dxfClass() const {
    static const DxfClass c = DxfClass::derive(entityDxf(), "SEQEND", {});
    return c;
}

// ---- the shared vertex list ----

namespace db {

// Clones the live vertices in either state and makes them all pending, so erased ones are not
// carried over. seqend_ stays null, and the copy therefore gets a SEQEND handle of its own when it
// is appended.
VertexList::VertexList(const VertexList& o) {
    for (AcDbEntity* v : o.vertices()) pending_.emplace_back(static_cast<AcDbEntity*>(v->clone()));
}

// Adds one vertex in one of two ways, depending on whether the owner is in a database. For an
// owner in none, the list takes ownership and eOk comes back with a null id; for a resident owner,
// the vertex joins the owner's database at once and id is filled. The null, already-resident and
// not-open refusals come before ownership changes, so the caller still holds the vertex after
// them.
Acad::ErrorStatus VertexList::append(AcDbObject* owner, AcDbEntity* vertex, AcDbObjectId& id) {
    id = AcDbObjectId();
    if (!vertex) return Acad::eNullEntityPointer;
    if (vertex->isDatabaseResident()) return Acad::eAlreadyInDb;
    if (!owner->isDatabaseResident()) {
        pending_.emplace_back(vertex);
        return Acad::eOk;
    }
    if (!owner->isWriteEnabled()) return Acad::eNotOpenForWrite;
    vertex->setOwnerId(owner->objectId());
    Acad::ErrorStatus es = owner->database()->addAcDbObject(id, vertex);
    if (es == Acad::eOk) {
        // The vertex takes the polyline's layer only once the add has succeeded, and only then is
        // its id listed, so ids_ never receives the id of a failed add.
        vertex->setLayer(static_cast<AcDbEntity*>(owner)->layerId());
        ids_.push_back(id);
    }
    return es;
}

std::vector<AcDbEntity*> VertexList::vertices() const {
    std::vector<AcDbEntity*> out;
    for (const auto& p : pending_) out.push_back(p.get());
    // The ids stay listed when their objects are erased, so each one is checked here. Pending
    // vertices come first, then the appended ones in the order they were added.
    for (const AcDbObjectId& id : ids_) {
        AcDbObject* o = id.stub()->object.get();
        if (o && !o->isErased()) out.push_back(static_cast<AcDbEntity*>(o));
    }
    return out;
}

void VertexList::transformBy(const AcGeMatrix3d& m) {
    for (AcDbEntity* v : vertices()) {
        if (v->isWriteEnabled()) {
            v->transformBy(m);
            continue;
        }
        // A vertex in a database is closed: transformBy would refuse it and leave it behind.
        AcDbObject* o = nullptr;
        if (acdbOpenAcDbObject(o, v->objectId(), AcDb::kForWrite) != Acad::eOk) continue;
        static_cast<AcDbEntity*>(o)->transformBy(m);
        o->close();
    }
}

// Pending vertices have no ids and are missing from the result, so an iterator over a polyline in
// no database is finished from the start.
std::vector<AcDbObjectId> VertexList::ids() const {
    std::vector<AcDbObjectId> out;
    for (const AcDbObjectId& id : ids_)
        if (id.stub()->object && !id.isErased()) out.push_back(id);
    return out;
}

void VertexList::addedToDatabase(AcDbObject* owner, AcDbDatabase* db) {
    for (auto& p : pending_) {
        // The pointer is released before the add because the database owns the vertex once that
        // succeeds; keeping it in the unique_ptr would delete it a second time. If the add fails,
        // ownership is still here and the vertex is deleted.
        AcDbEntity* v = p.release();
        v->setOwnerId(owner->objectId());
        AcDbObjectId id;
        if (db->addAcDbObject(id, v) != Acad::eOk) {
            delete v;
            continue;
        }
        v->setLayer(static_cast<AcDbEntity*>(owner)->layerId());
        // Closed so that later code can open the vertex by its id.
        v->close();
        ids_.push_back(id);
    }
    pending_.clear();
    followersEnd(db);
}

void VertexList::followersEnd(AcDbDatabase* db) {
    // Reserves an id with a fresh handle for the SEQEND, without creating an object for it. A
    // SEQEND taken from a file has already set seqend_, and its handle is kept.
    if (seqend_.isNull()) db->getAcDbObjectId(seqend_, true, db->nextHandle());
}

void VertexList::removeIf(bool (*drop)(const AcDbEntity*)) {
    std::erase_if(pending_, [&](const std::unique_ptr<AcDbEntity>& v) { return drop(v.get()); });
    // An appended vertex is erased and its id also leaves the list, so a later erase(false) on the
    // polyline does not bring it back. An id without an object stays listed, since there is
    // nothing to show `drop`.
    std::erase_if(ids_, [&](const AcDbObjectId& id) {
        AcDbObject* o = id.stub()->object.get();
        if (!o || !drop(static_cast<AcDbEntity*>(o))) return false;
        o->setErasedFlag(true);
        return true;
    });
}

void VertexList::erase(bool erasing) {
    // Runs over the unfiltered ids_ rather than ids(), because with `erasing` false the vertices
    // to restore are the erased ones that ids() leaves out.
    for (const AcDbObjectId& id : ids_)
        if (AcDbObject* o = id.stub()->object.get()) o->setErasedFlag(erasing);
}

void VertexList::writeFollowers(const AcDbEntity& owner, TagSink& s) const {
    for (AcDbObjectId id : ids()) writeObject(*id.stub()->object, s);
    // SEQEND is written tag by tag from the reserved handle, as there may be no object behind it.
    // It names the polyline as owner and takes its layer, or "0" when the layer name is empty.
    s.text(0, "SEQEND");
    s.handle(5, seqend_.handle());
    s.ref(330, owner.objectId());
    s.text(100, "AcDbEntity");
    s.text(8, *owner.layerName() ? owner.layerName() : "0");
}

// Sorts one object read after the polyline: a vertex of the expected class is owned and listed in
// file order, and a SEQEND gives only its id. Anything else returns false and is left untouched.
// The class check is what makes the unchecked vertex casts elsewhere valid.
bool VertexList::takeFollower(AcDbObject* owner, AcDbObject* f, AcRxClass* vertexClass) {
    if (f->isKindOf(vertexClass)) {
        f->setOwnerId(owner->objectId());
        ids_.push_back(f->objectId());
        return true;
    }
    if (f->isKindOf(AcDbSequenceEnd::desc())) {
        seqend_ = f->objectId();
        return true;
    }
    return false;
}

}  // namespace db

// ---- 2D ----

AcDb2dPolyline::AcDb2dPolyline(AcDb::Poly2dType, const AcGePoint3dArray& pts, double elevation, bool closed,
                               double defStartWidth, double defEndWidth, const AcGeDoubleArray* bulges)
    : closed_(closed), elevation_(elevation), startWidth_(defStartWidth), endWidth_(defEndWidth) {
    for (int i = 0; i < pts.length(); ++i) {
        // A bulge array shorter than the points is allowed: with 4 points and 2 bulges, the last
        // two vertices get 0. The z of each given point is replaced by the elevation.
        double b = bulges && i < bulges->length() ? bulges->at(i) : 0.0;
        AcDbObjectId id;
        vertices_.append(this, new AcDb2dVertex(AcGePoint3d(pts[i].x, pts[i].y, elevation), b, defStartWidth, defEndWidth), id);
    }
}

Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDbObjectId& id, AcDb2dVertex* v) { return vertices_.append(this, v, id); }
Acad::ErrorStatus AcDb2dPolyline::appendVertex(AcDb2dVertex* v) {
    AcDbObjectId id;
    return vertices_.append(this, v, id);
}

AcGePoint3dArray AcDb2dPolyline::vertexPositions() const {
    AcGePoint3dArray out;
    for (AcDbEntity* v : vertices_.vertices()) out.append(static_cast<AcDb2dVertex*>(v)->position());
    return out;
}

void AcDb2dPolyline::subAddedToDatabase(AcDbDatabase* db) {
    // The base class goes first, then the vertices, which need the polyline's object id for their
    // owner.
    AcDbCurve::subAddedToDatabase(db);
    vertices_.addedToDatabase(this, db);
}

Acad::ErrorStatus AcDb2dPolyline::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    // The elevation stands in for the vertex's own z, which setElevation does not update.
    for (const AcGePoint3d& p : vertexPositions()) ext.addPoint(AcGePoint3d(p.x, p.y, elevation_));
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

bool AcDb2dPolyline::toGeCurve(ge::Curve& c) const {
    std::vector<AcGePoint2d> pts;
    std::vector<double> bulges;
    for (AcDbEntity* e : vertices_.vertices()) {
        auto* v = static_cast<AcDb2dVertex*>(e);
        pts.push_back(v->position().convert2d());
        bulges.push_back(v->bulge());
    }
    // A single point makes no curve; c is left as it was.
    if (pts.size() < 2) return false;
    c = ge::Curve::polyline(std::move(pts), std::move(bulges), closed_, elevation_);
    return true;
}

Acad::ErrorStatus AcDb2dPolyline::subTransformBy(const AcGeMatrix3d& m) {
    vertices_.transformBy(m);
    // The new elevation is the z of the transformed point (0, 0, elevation): with elevation 2, a
    // move by (5, 0, 3) gives 5.
    AcGePoint3d z(0, 0, elevation_);
    z.transformBy(m);
    elevation_ = z.z;
    return Acad::eOk;
}

const DxfClass& AcDb2dPolyline::dxfClass() const {
    using P = AcDb2dPolyline;
    // The 10 point carries only the elevation, in its z; x and y are written as zero and ignored
    // on reading. Of the 70 flags only bit 1, closed, is kept.
    static const DxfClass c = DxfClass::derive(entityDxf(), "POLYLINE",
        {DxfSection{"AcDb2dPolyline",
                    {constant(66, 1),
                     custom(10, [](const AcDbObject& o, TagSink& s, int code, unsigned) { s.point(code, AcGePoint3d(0, 0, static_cast<const P&>(o).elevation_)); },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) { static_cast<P&>(o).elevation_ = t.v[2]; return true; }),
                     custom(70, [](const AcDbObject& o, TagSink& s, int code, unsigned) { s.int16(code, static_cast<const P&>(o).closed_ ? 1 : 0); },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) { static_cast<P&>(o).closed_ = (t.i & 1) != 0; return true; }),
                     field<&P::startWidth_>(40, kOmitZero), field<&P::endWidth_>(41, kOmitZero),
                     field<&P::normal_>(210, kOmitZAxis)}}});
    return c;
}

// ---- 3D ----

namespace db {

AcGePoint3dArray BSplineFitPoints(const AcGePoint3dArray& control, int degree, int segments) {
    const int n = control.length();
    if (n < 2) return control;
    // The degree cannot exceed n - 1: three control points asked for a cubic give a quadratic.
    const int p = std::max(1, std::min(degree, n - 1));
    segments = std::max(1, segments);
    // Clamped uniform knots: p + 1 zeros, 1 ... n - p - 1, p + 1 times n - p.
    std::vector<double> knots(static_cast<std::size_t>(n + p + 1));
    // For n = 5 and p = 3 the knots are 0 0 0 0 1 2 2 2 2. The p + 1 equal knots at each end make
    // the curve start and finish on the end control points.
    for (int i = 0; i < n + p + 1; ++i) knots[i] = std::clamp(i - p, 0, n - p);
    const int pieces = segments * (n - 1);
    const double span = n - p;
    AcGePoint3dArray out;
    std::vector<AcGePoint3d> d(static_cast<std::size_t>(p + 1));
    int k = p;  // the knot interval [knots[k], knots[k + 1]) of t
    for (int i = 0; i <= pieces; ++i) {
        // t runs from 0 to span in equal steps; five cubic control points with 8 segments give 32
        // pieces of 2/32 each. The last t is set to span itself so that rounding cannot carry it
        // past the end, and k stops at n - 1, which lets the last interval include its right end.
        const double t = i == pieces ? span : span * i / pieces;
        while (k < n - 1 && t >= knots[k + 1]) ++k;
        // de Boor's evaluation in that interval.
        for (int j = 0; j <= p; ++j) d[j] = control[k - p + j];
        // Each round blends neighbouring points, and after p rounds d[p] is the point at t. j must
        // run downwards: d[j] needs d[j - 1] from the previous round, which an upward loop would
        // already have overwritten.
        for (int r = 1; r <= p; ++r)
            for (int j = p; j >= r; --j) {
                const double lo = knots[j + k - p], hi = knots[j + 1 + k - r];
                const double a = hi > lo ? (t - lo) / (hi - lo) : 0.0;
                d[j] = AcGePoint3d(d[j - 1].x + a * (d[j].x - d[j - 1].x), d[j - 1].y + a * (d[j].y - d[j - 1].y),
                                   d[j - 1].z + a * (d[j].z - d[j - 1].z));
            }
        out.append(d[p]);
    }
    // The ends are the end control points exactly, not within rounding.
    out[0] = control.first();
    out[out.length() - 1] = control.last();
    return out;
}

}  // namespace db

namespace {

// SPLINESEGS of the working drawing when the fit is made; 8 without one. Its size counts (a
// negative value asks the host for arcs, which a 3D fit does not make).
int FitSegments() {
    const AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    const int segs = db ? std::abs(static_cast<int>(db->splinesegs())) : 8;
    // A setting of 0 would give no usable subdivision, so it too falls back to 8.
    return segs > 0 ? segs : 8;
}

bool IsFitVertex(const AcDbEntity* v) {
    // The cast is unchecked, so this may only be given vertices of a 3D polyline.
    return static_cast<const AcDb3dPolylineVertex*>(v)->vertexType() == AcDb::k3dFitVertex;
}

}  // namespace

AcDb3dPolyline::AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& pts, bool closed) : closed_(closed) {
    const bool fit = type != AcDb::k3dSimplePoly;
    for (const AcGePoint3d& p : pts) {
        AcDbObjectId id;
        vertices_.append(this, new AcDb3dPolylineVertex(p, fit ? AcDb::k3dControlVertex : AcDb::k3dSimpleVertex), id);
    }
    if (fit) {
        splineFit_ = true;
        // Must be set before appendFit, which chooses the degree from it.
        curveType_ = type == AcDb::k3dQuadSplinePoly ? 5 : 6;
        appendFit();
    }
}

AcDb::Poly3dType AcDb3dPolyline::polyType() const {
    if (!splineFit_) return AcDb::k3dSimplePoly;
    // Any curve type other than 5 counts as cubic, including the 0 left when a file sets the fit
    // flag without a 75.
    return curveType_ == 5 ? AcDb::k3dQuadSplinePoly : AcDb::k3dCubicSplinePoly;
}

// Makes the fit from the current control vertices and adds it without removing an earlier one, so
// the old fit must be gone before the call. For a resident polyline the fit vertices follow the
// control vertices in the list; otherwise only points are stored. Four control points at 8
// segments give 25 fit points.
void AcDb3dPolyline::appendFit() {
    const AcGePoint3dArray fit = db::BSplineFitPoints(controlPositions(), curveType_ == 5 ? 2 : 3, FitSegments());
    if (!isDatabaseResident()) {
        looseFit_.assign(fit.begin(), fit.end());
        return;
    }
    for (const AcGePoint3d& p : fit) {
        AcDbObjectId id;
        vertices_.append(this, new AcDb3dPolylineVertex(p, AcDb::k3dFitVertex), id);
    }
}

Acad::ErrorStatus AcDb3dPolyline::convertToPolyType(AcDb::Poly3dType type) {
    if (isDatabaseResident() && !isWriteEnabled()) return Acad::eNotOpenForWrite;
    // The old fit goes first, in both of its forms, so that the loop below meets control or simple
    // vertices only and none of the old points survives beside the new fit.
    vertices_.removeIf(IsFitVertex);
    looseFit_.clear();
    const bool fit = type != AcDb::k3dSimplePoly;
    for (AcDbEntity* v : vertices_.vertices()) {
        AcDbObject* o = v;
        // Remembers whether this loop opened the vertex, so that one the caller already had open
        // for write is not closed under it.
        const bool opened = v->isDatabaseResident() && !v->isWriteEnabled() &&
                            acdbOpenAcDbObject(o, v->objectId(), AcDb::kForWrite) == Acad::eOk;
        static_cast<AcDb3dPolylineVertex*>(v)->setVertexType(fit ? AcDb::k3dControlVertex : AcDb::k3dSimpleVertex);
        if (opened) o->close();
    }
    // Both fields are set before appendFit reads curveType_; a simple polyline gets 0.
    splineFit_ = fit;
    curveType_ = fit ? (type == AcDb::k3dQuadSplinePoly ? 5 : 6) : 0;
    if (fit) appendFit();
    return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* v) { return vertices_.append(this, v, id); }
Acad::ErrorStatus AcDb3dPolyline::appendVertex(AcDb3dPolylineVertex* v) {
    AcDbObjectId id;
    return vertices_.append(this, v, id);
}

// Picks either the fit or everything else. The fit can sit in two places: as loose points when it
// was made outside a database, or as fit vertices when it was appended, read from a file or copied
// from such a list. Both are gathered here.
AcGePoint3dArray AcDb3dPolyline::positionsOf(bool fit) const {
    AcGePoint3dArray out;
    for (AcDbEntity* v : vertices_.vertices())
        if (IsFitVertex(v) == fit) out.append(static_cast<AcDb3dPolylineVertex*>(v)->position());
    if (fit) out.insert(out.end(), looseFit_.begin(), looseFit_.end());
    return out;
}

AcGePoint3dArray AcDb3dPolyline::vertexPositions() const { return positionsOf(splineFit_); }
AcGePoint3dArray AcDb3dPolyline::controlPositions() const { return positionsOf(false); }

double AcDb3dPolyline::length() const {
    AcGePoint3dArray p = vertexPositions();
    double sum = 0;
    for (int i = 1; i < p.length(); ++i) sum += p[i].distanceTo(p[i - 1]);
    // The closing piece is not among the points and is added separately: (0,0,0), (3,0,0), (3,4,0)
    // measures 7 open and 12 closed.
    if (closed_ && p.length() > 1) sum += p.last().distanceTo(p.first());
    return sum;
}

void AcDb3dPolyline::subAddedToDatabase(AcDbDatabase* db) {
    AcDbCurve::subAddedToDatabase(db);
    // The loose points become pending vertices before addedToDatabase runs, so one pass appends
    // control vertices and fit together, controls first. After that pass the pending list is empty
    // and they would be left out.
    for (const AcGePoint3d& p : looseFit_) vertices_.appendPending(new AcDb3dPolylineVertex(p, AcDb::k3dFitVertex));
    looseFit_.clear();
    vertices_.addedToDatabase(this, db);
}

Acad::ErrorStatus AcDb3dPolyline::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    for (const AcGePoint3d& p : vertexPositions()) ext.addPoint(p);
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

bool AcDb3dPolyline::toGeCurve(ge::Curve& c) const {
    AcGePoint3dArray p = vertexPositions();
    if (p.length() < 2) return false;
    std::vector<AcGePoint2d> pts;
    for (const AcGePoint3d& q : p) pts.push_back(q.convert2d());
    // The empty bulge list stands for straight pieces throughout.
    c = ge::Curve::polyline(std::move(pts), {}, closed_, p.first().z);
    return true;
}

Acad::ErrorStatus AcDb3dPolyline::subTransformBy(const AcGeMatrix3d& m) {
    vertices_.transformBy(m);
    // Loose fit points are outside the vertex list and have to be moved here, or the fit would
    // part from its control vertices. Moving the fit instead of remaking it keeps its point count
    // even if SPLINESEGS has changed since; an affine map of a B-spline's points lies on the
    // B-spline of the mapped control points.
    for (AcGePoint3d& p : looseFit_) p.transformBy(m);
    return Acad::eOk;
}

const DxfClass& AcDb3dPolyline::dxfClass() const {
    using P = AcDb3dPolyline;
    static const DxfClass c = DxfClass::derive(entityDxf(), "POLYLINE",
        {DxfSection{"AcDb3dPolyline",
                    {constant(66, 1),
                     custom(10, [](const AcDbObject&, TagSink& s, int code, unsigned) { s.point(code, AcGePoint3d(0, 0, 0)); },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     custom(70,
                            [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                const P& p = static_cast<const P&>(o);
                                // An open simple polyline gives 8, a closed one 9, an open fit 12
                                // and a closed fit 13.
                                s.int16(code, 8 | (p.closed_ ? 1 : 0) | (p.splineFit_ ? 4 : 0));
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                P& p = static_cast<P&>(o);
                                p.closed_ = (t.i & 1) != 0;
                                // Only the flag is restored; the fit is not recomputed, as its
                                // vertices follow in the file and arrive through dxfInFollower.
                                p.splineFit_ = (t.i & 4) != 0;
                                return true;
                            }),
                     custom(75,
                            [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                const P& p = static_cast<const P&>(o);
                                // The curve type is written for a fit only; a simple polyline has
                                // no 75 tag and keeps the default 0 on reading.
                                if (p.splineFit_) s.int16(code, p.curveType_);
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                                static_cast<P&>(o).curveType_ = static_cast<short>(t.i);
                                return true;
                            })}}});
    return c;
}
