// AcDbLeader: vertices, arrowhead and the LEADER form.
#include "platform/db/leader.h"
#include "platform/db/arrowhead.h"
#include "platform/db/database.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbLeader, AcDbCurve, "LEADER")

bool AcDbLeader::appendVertex(const AcGePoint3d& p) {
    if (!isWriteEnabled()) return false;
    vertices_.push_back(p);
    return true;
}

AcGePoint3d AcDbLeader::vertexAt(int i) const {
    return i >= 0 && i < numVertices() ? vertices_[i] : AcGePoint3d();
}

bool AcDbLeader::setVertexAt(int i, const AcGePoint3d& p) {
    if (i < 0 || i >= numVertices() || !isWriteEnabled()) return false;
    vertices_[i] = p;
    return true;
}

void AcDbLeader::subAddedToDatabase(AcDbDatabase* db) {
    AcDbCurve::subAddedToDatabase(db);
    if (style_.isNull() || style_.database() != db) style_ = db->dimstyle();
}

std::unique_ptr<AcDbEntity> AcDbLeader::arrowHead() const {
    if (!arrow_ || vertices_.size() < 2) return nullptr;
    AcDbDatabase* db = isDatabaseResident() ? database() : acdbHostApplicationServices()->workingDatabase();
    DimVars v = dimVarsOf(style_, db);
    double scale = v.dimscale > 0 ? v.dimscale : 1.0;
    std::unique_ptr<AcDbEntity> a(newArrowHead(db, v.dimldrblk, v.dimldrblkName, vertices_[0],
                                               vertices_[0] - vertices_[1], v.dimasz * scale));
    if (a) {
        if (db) {
            a->setLayer(db->layerZero());
            a->setLinetype(db->byBlockLinetype());
        }
        a->setColorIndex(v.dimclrd == 256 ? 0 : v.dimclrd);
    }
    return a;
}

Acad::ErrorStatus AcDbLeader::getGeomExtents(AcDbExtents& ext) const {
    ext.reset();
    for (const AcGePoint3d& p : vertices_) ext.addPoint(p);
    AcDbExtents head;
    if (auto a = arrowHead(); a && a->getGeomExtents(head) == Acad::eOk) ext.addExt(head);
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::getGripPoints(AcGePoint3dArray& pts, AcGeIntArray&, AcGeIntArray&) const {
    for (const AcGePoint3d& p : vertices_) pts.append(p);
    return Acad::eOk;
}

bool AcDbLeader::toGeCurve(ge::Curve& c) const {
    if (vertices_.size() < 2) return false;
    std::vector<AcGePoint2d> pts;
    for (const AcGePoint3d& p : vertices_) pts.push_back(p.convert2d());
    c = ge::Curve::polyline(std::move(pts), {}, false, vertices_[0].z);
    return true;
}

Acad::ErrorStatus AcDbLeader::checkGeometry() const {
    return vertices_.size() < 2 ? Acad::eDegenerateGeometry : Acad::eOk;
}

Acad::ErrorStatus AcDbLeader::subTransformBy(const AcGeMatrix3d& m) {
    for (AcGePoint3d& p : vertices_) p.transformBy(m);
    AcGeVector3d n = normal_;
    n.transformBy(m);
    if (!n.isZeroLength()) normal_ = n.normal();
    return Acad::eOk;
}

const DxfClass& AcDbLeader::dxfClass() const {
    using L = AcDbLeader;
    static const DxfClass c = DxfClass::derive(entityDxf(), "LEADER",
        {DxfSection{"AcDbLeader",
                    {dimStyleField<&L::style_>(3), field<&L::arrow_>(71), field<&L::splined_>(72),
                     constant(73, 3),  // made without an annotation
                     custom(76,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             auto& l = static_cast<const L&>(o);
                             s.int16(code, l.numVertices());
                             for (const AcGePoint3d& p : l.vertices_) s.point(10, p);
                         },
                         [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     field<&L::normal_>(210)},
                    nullptr,
                    [](AcDbObject& o, const Tag& t, DxfIn& in) {
                        auto& l = static_cast<L&>(o);
                        if (t.code != 10) return false;
                        if (in.extraCount == 0) l.vertices_.clear();
                        l.vertices_.push_back(t.point());
                        return true;
                    }}});
    return c;
}
