// AcDbForeignObject: the groups of an object kept as read, and written back as they came.
#include "platform/db/foreign_object.h"
#include <map>
#include <memory>
#include <mutex>

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbForeignObject, AcDbObject, "")

AcDbForeignObject::AcDbForeignObject() : cls_(&classOf("")) {}

AcDbForeignObject::AcDbForeignObject(const std::string& kind) : cls_(&classOf(kind)) {}

const DxfClass& AcDbForeignObject::classOf(const std::string& kind) {
    // One class per DXF name, made when the name is first read and kept for the program's life.
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<DxfClass>> classes;
    std::lock_guard<std::mutex> lock(guard);
    auto [at, made] = classes.try_emplace(kind);
    if (made) {
        DxfSection kept;
        kept.outExtra = &AcDbForeignObject::writeGroups;
        at->second = std::make_unique<DxfClass>(DxfClass{at->first.c_str(), {kept}});
    }
    return *at->second;
}

void AcDbForeignObject::writeGroups(const AcDbObject& o, TagSink& s) {
    for (const Tag& t : static_cast<const AcDbForeignObject&>(o).groups_) writeTagAsRead(s, t);
}

void db::eraseOwnedWith(const AcDbObject& o, const TagList& groups, bool erasing) {
    for (const Tag& t : groups) {
        if (t.code < 360 || t.code > 369 || t.id.isNull()) continue;
        AcDbObject* owned = t.id.stub()->object.get();
        if (!owned || owned->ownerId() != o.objectId() || owned->isErased() == erasing) continue;
        owned->setErasedFlag(erasing);
        owned->subErase(erasing);
    }
}
