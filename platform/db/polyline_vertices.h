// The older polylines whose vertices are objects of their own: AcDb2dPolyline (with AcDb2dVertex:
// position, bulge, widths) and AcDb3dPolyline (with AcDb3dPolylineVertex), their vertex iterator,
// and the SEQEND that closes a vertex list in the file. A polyline built in no database keeps its
// vertices itself; appended, its vertices become database objects it owns.
//
// A spline-fit 3D polyline (k3dCubicSplinePoly, k3dQuadSplinePoly) keeps its vertices as control
// vertices and carries the fit beside them as fit vertices: a clamped B-spline of degree 3 (2)
// through the first and the last control vertex, SPLINESEGS pieces per control span (the working
// drawing's header variable when the fit is made, 8 without a drawing). The fit is what the
// polyline is: vertexPositions(), length(), extents and the plan curve are the fit's. In the file it
// is a POLYLINE with the flags 8 and 4 and curve type 75 = 6 (5), control vertices flagged 16 and
// fit vertices 8 (both with 32), and it reads back as it was written.
#pragma once
#include <memory>
#include <vector>
#include "platform/db/curve.h"

class AcDbObjectIterator {
public:
    explicit AcDbObjectIterator(std::vector<AcDbObjectId> ids) : ids_(std::move(ids)) {}
    void start(bool atEnd = false) { pos_ = atEnd ? (ids_.empty() ? 0 : ids_.size() - 1) : 0; }
    bool done() const { return pos_ >= ids_.size(); }
    void step(bool backwards = false, bool = false) {
        if (backwards) pos_ = pos_ == 0 ? ids_.size() : pos_ - 1;
        else ++pos_;
    }
    AcDbObjectId objectId() const { return done() ? AcDbObjectId() : ids_[pos_]; }
    AcDbEntity* entity() const;
private:
    std::vector<AcDbObjectId> ids_;
    std::size_t pos_ = 0;
};

class AcDb2dVertex : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDb2dVertex)
    ACDB_CLONEABLE(AcDb2dVertex)
public:
    AcDb2dVertex() = default;
    explicit AcDb2dVertex(const AcGePoint3d& position, double bulge = 0, double startWidth = 0, double endWidth = 0)
        : position_(position), bulge_(bulge), startWidth_(startWidth), endWidth_(endWidth) {}
    AcDb::Vertex2dType vertexType() const { return AcDb::k2dVertex; }
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& p) { position_ = p; return Acad::eOk; }
    double bulge() const { return bulge_; }
    Acad::ErrorStatus setBulge(double b) { bulge_ = b; return Acad::eOk; }
    double startWidth() const { return startWidth_; }
    double endWidth() const { return endWidth_; }
    Acad::ErrorStatus setStartWidth(double w) { startWidth_ = w; return Acad::eOk; }
    Acad::ErrorStatus setEndWidth(double w) { endWidth_ = w; return Acad::eOk; }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override { ext.set(position_, position_); return Acad::eOk; }
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    AcGePoint3d position_;
    double bulge_ = 0, startWidth_ = 0, endWidth_ = 0;
};

class AcDb3dPolylineVertex : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDb3dPolylineVertex)
    ACDB_CLONEABLE(AcDb3dPolylineVertex)
public:
    AcDb3dPolylineVertex() = default;
    explicit AcDb3dPolylineVertex(const AcGePoint3d& position, AcDb::Vertex3dType type = AcDb::k3dSimpleVertex)
        : position_(position), type_(type) {}
    AcDb::Vertex3dType vertexType() const { return type_; }
    void setVertexType(AcDb::Vertex3dType type) { type_ = type; }
    AcGePoint3d position() const { return position_; }
    Acad::ErrorStatus setPosition(const AcGePoint3d& p) { position_ = p; return Acad::eOk; }
    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override { ext.set(position_, position_); return Acad::eOk; }
    const db::DxfClass& dxfClass() const override;
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override { position_.transformBy(m); return Acad::eOk; }
private:
    AcGePoint3d position_;
    AcDb::Vertex3dType type_ = AcDb::k3dSimpleVertex;
};

class AcDbSequenceEnd : public AcDbEntity {
    ACDB_DECLARE_MEMBERS(AcDbSequenceEnd)
    ACDB_CLONEABLE(AcDbSequenceEnd)
public:
    const db::DxfClass& dxfClass() const override;
};

namespace db {
// The vertex list both polylines share: vertices kept while in no database, ids once appended.
class VertexList {
public:
    VertexList() = default;
    VertexList(const VertexList& o);  // a copy holds copies of the vertices, in no database
    VertexList& operator=(const VertexList&) = delete;
    Acad::ErrorStatus append(AcDbObject* owner, AcDbEntity* vertex, AcDbObjectId& id);
    // No vertex, kept or appended, erased or not.
    bool empty() const { return pending_.empty() && ids_.empty(); }
    // Every vertex that is not erased, in order.
    std::vector<AcDbEntity*> vertices() const;
    std::vector<AcDbObjectId> ids() const;
    void addedToDatabase(AcDbObject* owner, AcDbDatabase* db);
    void erase(bool erasing);
    // Moves every vertex with the polyline (vertices in a database are opened for write for it).
    void transformBy(const AcGeMatrix3d& m);
    // Keeps a vertex to be added with the owner (the owner being in no database yet).
    void appendPending(AcDbEntity* vertex) { pending_.emplace_back(vertex); }
    // Drops the vertices `drop` picks: deleted while in no database, erased once appended.
    void removeIf(bool (*drop)(const AcDbEntity*));
    void writeFollowers(const AcDbEntity& owner, TagSink& s) const;
    bool takeFollower(AcDbObject* owner, AcDbObject* f, AcRxClass* vertexClass);
    void followersEnd(AcDbDatabase* db);
private:
    std::vector<std::unique_ptr<AcDbEntity>> pending_;
    std::vector<AcDbObjectId> ids_;
    AcDbObjectId seqend_;
};
}  // namespace db

class AcDb2dPolyline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDb2dPolyline)
    ACDB_CLONEABLE(AcDb2dPolyline)
public:
    AcDb2dPolyline() = default;
    AcDb2dPolyline(AcDb::Poly2dType type, const AcGePoint3dArray& vertices, double elevation = 0, bool closed = false,
                   double defStartWidth = 0, double defEndWidth = 0, const AcGeDoubleArray* bulges = nullptr);
    AcDb::Poly2dType polyType() const { return AcDb::k2dSimplePoly; }
    Acad::ErrorStatus appendVertex(AcDb2dVertex* v);
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb2dVertex* v);
    AcDbObjectIterator* vertexIterator() const { return new AcDbObjectIterator(vertices_.ids()); }
    bool isClosed() const override { return closed_; }
    Acad::ErrorStatus makeClosed() { closed_ = true; return Acad::eOk; }
    Acad::ErrorStatus makeOpen() { closed_ = false; return Acad::eOk; }
    double elevation() const { return elevation_; }
    Acad::ErrorStatus setElevation(double z) { elevation_ = z; return Acad::eOk; }
    double defaultStartWidth() const { return startWidth_; }
    double defaultEndWidth() const { return endWidth_; }
    // The vertex positions in order (also for a polyline in no database).
    AcGePoint3dArray vertexPositions() const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    bool toGeCurve(ge::Curve& c) const override;
    const db::DxfClass& dxfClass() const override;
    void dxfOutFollowers(db::TagSink& s) const override { vertices_.writeFollowers(*this, s); }
    bool dxfInFollower(AcDbObject* f) override { return vertices_.takeFollower(this, f, AcDb2dVertex::desc()); }
    void dxfInFollowersEnd(AcDbDatabase* db) override { vertices_.followersEnd(db); }
    void subAddedToDatabase(AcDbDatabase* db) override;
    void subErase(bool erasing) override { vertices_.erase(erasing); }
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    db::VertexList vertices_;
    bool closed_ = false;
    double elevation_ = 0, startWidth_ = 0, endWidth_ = 0;
    AcGeVector3d normal_{0, 0, 1};
};

class AcDb3dPolyline : public AcDbCurve {
    ACDB_DECLARE_MEMBERS(AcDb3dPolyline)
    ACDB_CLONEABLE(AcDb3dPolyline)
public:
    AcDb3dPolyline() = default;
    // The vertices as they are (k3dSimplePoly) or as the control vertices of a spline fit.
    AcDb3dPolyline(AcDb::Poly3dType type, const AcGePoint3dArray& vertices, bool closed = false);
    AcDb::Poly3dType polyType() const;
    // To a simple polyline: the fit is dropped and the control vertices become its vertices. To a
    // spline fit: the vertices become control vertices and the fit is made afresh. eOk.
    Acad::ErrorStatus convertToPolyType(AcDb::Poly3dType type);
    Acad::ErrorStatus appendVertex(AcDb3dPolylineVertex* v);
    Acad::ErrorStatus appendVertex(AcDbObjectId& id, AcDb3dPolylineVertex* v);
    AcDbObjectIterator* vertexIterator() const { return new AcDbObjectIterator(vertices_.ids()); }
    bool isClosed() const override { return closed_; }
    Acad::ErrorStatus makeClosed() { closed_ = true; return Acad::eOk; }
    Acad::ErrorStatus makeOpen() { closed_ = false; return Acad::eOk; }
    // The polyline's points in order: the fit vertices of a spline fit, else every vertex.
    AcGePoint3dArray vertexPositions() const;
    // The control vertices of a spline fit, the vertices of a simple polyline.
    AcGePoint3dArray controlPositions() const;
    // Length along vertexPositions() in space (z included).
    double length() const;

    Acad::ErrorStatus getGeomExtents(AcDbExtents& ext) const override;
    // In plan: the kernel sees the vertices' x and y at the first vertex's z.
    bool toGeCurve(ge::Curve& c) const override;
    const db::DxfClass& dxfClass() const override;
    void dxfOutFollowers(db::TagSink& s) const override { vertices_.writeFollowers(*this, s); }
    bool dxfInFollower(AcDbObject* f) override { return vertices_.takeFollower(this, f, AcDb3dPolylineVertex::desc()); }
    void dxfInFollowersEnd(AcDbDatabase* db) override { vertices_.followersEnd(db); }
    void subAddedToDatabase(AcDbDatabase* db) override;
    void subErase(bool erasing) override { vertices_.erase(erasing); }
protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& m) override;
private:
    void appendFit();
    AcGePoint3dArray positionsOf(bool fit) const;

    db::VertexList vertices_;
    // The fit of a polyline in no database, kept as points (a tendon's fit runs to tens of thousands
    // of vertices); it becomes fit vertices when the polyline is appended.
    std::vector<AcGePoint3d> looseFit_;
    bool closed_ = false;
    bool splineFit_ = false;  // the flag 4 of the file
    short curveType_ = 0;     // 5 quadratic, 6 cubic (75 of the file)
};

namespace db {
// The points of a clamped B-spline of the degree (lowered to the control points' count - 1) through
// the first and the last control point, `segments` pieces per control span: segments x (n - 1) + 1
// points for n control points; one point gives itself, none nothing.
AcGePoint3dArray BSplineFitPoints(const AcGePoint3dArray& control, int degree, int segments);
}  // namespace db
