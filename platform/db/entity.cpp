// AcDbEntity: layer, colour, linetype and visibility, their DXF fields, and the transformation
// that carries world-space extended data along.
#include "platform/db/entity.h"
#include "platform/db/database.h"
#include "platform/db/names.h"

using namespace db;

ACDB_DEFINE_ABSTRACT_MEMBERS(AcDbEntity, AcDbObject)

AcDbDatabase* AcDbEntity::lookupDatabase() const {
    return isDatabaseResident() ? database() : acdbHostApplicationServices()->workingDatabase();
}

namespace {

const char* recordName(AcDbObjectId id) {
    if (id.isNull() || !id.stub()->object) return "";
    return static_cast<AcDbSymbolTableRecord*>(id.stub()->object.get())->name();
}

// The layer of that name, made (colour 7, Continuous) when asked and missing, as the host does
// for entity data lists and drawings that use a layer they never listed.
AcDbObjectId layerByName(AcDbDatabase* db, const std::string& name, bool create) {
    AcDbObjectId id = db->recordId(db->layerTableId(), name.c_str());
    if (!id.isNull() || !create || name.empty()) return id;
    AcDbLayerTable* t = nullptr;
    if (db->getLayerTable(t, AcDb::kForWrite) != Acad::eOk) return {};
    auto* rec = new AcDbLayerTableRecord;
    rec->setName(name.c_str());
    rec->setLinetypeObjectId(db->continuousLinetype());
    if (t->add(id, rec) == Acad::eOk) rec->close();
    else delete rec;
    t->close();
    return id;
}

}  // namespace

std::string AcDbEntity::layer() const { return recordName(layer_); }
const char* AcDbEntity::layerName() const { return recordName(layer_); }

Acad::ErrorStatus AcDbEntity::setLayer(const char* name, bool) {
    AcDbDatabase* db = lookupDatabase();
    if (!db) return Acad::eNoDatabase;
    if (!name) return Acad::eInvalidInput;
    AcDbObjectId id = db->recordId(db->layerTableId(), name);
    if (id.isNull()) return Acad::eKeyNotFound;
    layer_ = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLayer(AcDbObjectId id, bool) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.stub()->object || !id.stub()->object->isKindOf(AcDbLayerTableRecord::desc())) return Acad::eWrongObjectType;
    layer_ = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setColorIndex(short index, bool) {
    if (index < 0 || index > 257) return Acad::eOutOfRange;
    color_ = index;
    return Acad::eOk;
}

std::string AcDbEntity::linetype() const {
    return linetype_.isNull() ? std::string("ByLayer") : std::string(recordName(linetype_));
}

Acad::ErrorStatus AcDbEntity::setLinetype(const char* name, bool) {
    AcDbDatabase* db = lookupDatabase();
    if (!db) return Acad::eNoDatabase;
    if (!name) return Acad::eInvalidInput;
    AcDbObjectId id = db->recordId(db->linetypeTableId(), name);
    if (id.isNull()) return Acad::eKeyNotFound;
    linetype_ = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetype(AcDbObjectId id, bool) {
    if (id.isNull()) return Acad::eNullObjectId;
    if (!id.stub()->object || !id.stub()->object->isKindOf(AcDbLinetypeTableRecord::desc())) return Acad::eWrongObjectType;
    linetype_ = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setLinetypeScale(double s, bool) {
    if (!(s > 0)) return Acad::eInvalidInput;
    ltscale_ = s;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::setVisibility(AcDb::Visibility v, bool) {
    invisible_ = v == AcDb::kInvisible;
    return Acad::eOk;
}

void AcDbEntity::setDatabaseDefaults(AcDbDatabase* db) {
    if (!db) db = lookupDatabase();
    if (!db) return;
    if (layer_.isNull() || layer_.database() != db) layer_ = db->clayer();
    if (linetype_.isNull() || linetype_.database() != db) linetype_ = db->celtype();
    if (color_ < 0) color_ = db->cecolor().colorIndex();
}

void AcDbEntity::subAddedToDatabase(AcDbDatabase* db) { setDatabaseDefaults(db); }

Acad::ErrorStatus AcDbEntity::getGripPoints(AcGePoint3dArray& points, AcGeIntArray&, AcGeIntArray&) const {
    AcDbExtents e;
    if (getGeomExtents(e) != Acad::eOk) return Acad::eNotApplicable;
    points.append(e.minPoint());
    points.append(e.maxPoint());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbEntity::transformBy(const AcGeMatrix3d& m) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    Acad::ErrorStatus es = subTransformBy(m);
    if (es == Acad::eOk) transformXdata(m);
    return es;
}

Acad::ErrorStatus AcDbEntity::intersectWith(const AcDbEntity* other, AcDb::Intersect mode, AcGePoint3dArray& points,
                                            int, int) const {
    if (!other) return Acad::eNullEntityPointer;
    return subIntersectWith(other, mode, points);
}

const DxfClass& AcDbEntity::entityDxf() {
    static const DxfClass c{"",
        {DxfSection{"AcDbEntity",
                    {custom(67,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             AcDbDatabase* db = o.database();
                             if (db && o.ownerId() == db->paperSpaceId()) s.int16(code, 1);
                         },
                         [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     custom(8,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             const char* n = recordName(static_cast<const AcDbEntity&>(o).layer_);
                             s.text(code, *n ? n : "0");
                         },
                         [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                             AcDbObjectId id = layerByName(in.database(), t.s, true);
                             if (id.isNull()) return false;
                             static_cast<AcDbEntity&>(o).layer_ = id;
                             return true;
                         }),
                     custom(6,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             auto& e = static_cast<const AcDbEntity&>(o);
                             AcDbDatabase* db = o.database();
                             if (e.linetype_.isNull() || (db && e.linetype_ == db->byLayerLinetype())) return;
                             s.text(code, recordName(e.linetype_));
                         },
                         [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                             AcDbDatabase* db = in.database();
                             AcDbObjectId id = db->recordId(db->linetypeTableId(), t.s.c_str());
                             if (id.isNull()) {
                                 if (!in.fromFile) return false;
                                 id = db->byLayerLinetype();
                             }
                             static_cast<AcDbEntity&>(o).linetype_ = id;
                             return true;
                         }),
                     custom(62,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             short c = static_cast<const AcDbEntity&>(o).colorIndex();
                             if (c != 256) s.int16(code, c);
                         },
                         [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                             if (t.i < 0 || t.i > 257) return false;
                             static_cast<AcDbEntity&>(o).color_ = static_cast<short>(t.i);
                             return true;
                         }),
                     field<&AcDbEntity::ltscale_>(48, kOmitOne),
                     field<&AcDbEntity::invisible_>(60, kOmitZero)}}}};
    return c;
}

const DxfClass& AcDbEntity::dxfClass() const { return entityDxf(); }

Acad::ErrorStatus acdbOpenAcDbEntity(AcDbEntity*& ent, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    ent = nullptr;
    AcDbObject* obj = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(obj, id, mode, openErased);
    if (es != Acad::eOk) return es;
    ent = AcDbEntity::cast(obj);
    if (!ent) {
        obj->close();
        return Acad::eWrongObjectType;
    }
    return Acad::eOk;
}

std::string db::describe(const AcDbObject& o) {
    const AcDbEntity* entity = AcDbEntity::cast(&o);
    return (entity ? "entity " : "object ") + o.handle().ascii() + " (" + o.dxfClass().dxfName +
           (entity ? " on layer " + entity->layer() : std::string()) + ")";
}
