// AcDbBlockReference: transform, extents of the referenced block's contents, DXF form (INSERT).
#include "platform/db/block_reference.h"
#include <cmath>
#include "platform/db/database.h"
#include "platform/db/text.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbBlockReference, AcDbEntity, "INSERT")

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& s) {
    if (s.sx == 0 || s.sy == 0 || s.sz == 0) return Acad::eInvalidInput;
    sx_ = s.sx, sy_ = s.sy, sz_ = s.sz;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::setBlockTableRecord(AcDbObjectId id) {
    block_ = id;
    noteInBlock();
    return Acad::eOk;
}

void AcDbBlockReference::subAddedToDatabase(AcDbDatabase* db) {
    AcDbEntity::subAddedToDatabase(db);
    noteInBlock();
}

void AcDbBlockReference::dxfInDone() { noteInBlock(); }

void AcDbBlockReference::noteInBlock() const {
    if (!isDatabaseResident() || block_.isNull()) return;
    if (auto* b = AcDbBlockTableRecord::cast(block_.stub()->object.get())) b->noteReference(objectId());
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const {
    AcGePoint3d origin;
    if (auto* b = AcDbBlockTableRecord::cast(block_.isNull() ? nullptr : block_.stub()->object.get())) origin = b->origin();
    AcGeMatrix3d scale;
    scale.entry[0][0] = sx_, scale.entry[1][1] = sy_, scale.entry[2][2] = sz_;
    return AcGeMatrix3d::translation(position_.asVector()) * AcGeMatrix3d::rotation(rotation_, AcGeVector3d::kZAxis) *
           scale * AcGeMatrix3d::translation(-origin.asVector());
}

Acad::ErrorStatus AcDbBlockReference::getGeomExtents(AcDbExtents& ext) const {
    // Nested references deeper than this are a block that contains itself.
    static thread_local int depth = 0;
    ext.reset();
    auto* b = AcDbBlockTableRecord::cast(block_.isNull() ? nullptr : block_.stub()->object.get());
    if (!b || depth > 16) return Acad::eInvalidExtents;
    ++depth;
    AcGeMatrix3d m = blockTransform();
    for (AcDbObjectId id : b->entityIds()) {
        auto* e = static_cast<AcDbEntity*>(id.stub()->object.get());
        AcDbExtents one;
        if (e->getGeomExtents(one) != Acad::eOk) continue;
        one.transformBy(m);
        ext.addExt(one);
    }
    --depth;
    return ext.isEmpty() ? Acad::eInvalidExtents : Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& m) {
    AcGeVector3d x(std::cos(rotation_), std::sin(rotation_), 0);
    x.transformBy(m);
    double s = m.scale();
    position_.transformBy(m);
    rotation_ = std::atan2(x.y, x.x);
    if (rotation_ < 0) rotation_ += 6.283185307179586;
    sx_ *= s, sy_ *= s, sz_ *= s;
    if (m.det() < 0) sy_ = -sy_;  // a mirror flips the block across its own x axis
    return Acad::eOk;
}

const DxfClass& AcDbBlockReference::dxfClass() const {
    using B = AcDbBlockReference;
    static const DxfClass c = DxfClass::derive(entityDxf(), "INSERT",
        {DxfSection{"AcDbBlockReference",
                    {custom(2, [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                                s.text(code, recordNameOf(static_cast<const B&>(o).block_));
                            },
                            [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                                AcDbDatabase* db = in.database();
                                AcDbObjectId id = db->recordId(db->blockTableId(), t.s.c_str());
                                if (id.isNull()) return false;
                                static_cast<B&>(o).block_ = id;
                                return true;
                            }),
                     field<&B::position_>(10), field<&B::sx_>(41, kOmitOne), field<&B::sy_>(42, kOmitOne),
                     field<&B::sz_>(43, kOmitOne), field<&B::rotation_>(50, kAngle | kOmitZero),
                     field<&B::normal_>(210, kOmitZAxis)}}});
    return c;
}
