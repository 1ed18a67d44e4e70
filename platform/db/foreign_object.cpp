// AcDbForeignObject: the groups of an object kept as read, and written back as they came.
#include "platform/db/foreign_object.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbForeignObject, AcDbObject, "")

AcDbForeignObject::AcDbForeignObject() : cls_(&classOf("")) {}

AcDbForeignObject::AcDbForeignObject(const std::string& kind) : cls_(&classOf(kind)) {}

const DxfClass& KeptClasses::of(const std::string& kind, DxfSection (*make)()) {
    std::lock_guard<std::mutex> lock(guard_);
    auto [at, made] = classes_.try_emplace(kind);
    if (made) at->second = std::make_unique<DxfClass>(DxfClass{at->first.c_str(), {make()}});
    return *at->second;
}

const DxfClass& AcDbForeignObject::classOf(const std::string& kind) {
    static KeptClasses classes;
    return classes.of(kind, [] {
        DxfSection kept;
        kept.outExtra = &AcDbForeignObject::writeGroups;
        return kept;
    });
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
