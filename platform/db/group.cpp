// Groups: members with the group as their persistent reactor; the name is the dictionary key.
#include "platform/db/group.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/entity.h"

using namespace db;

ACDB_DEFINE_MEMBERS(AcDbGroup, AcDbObject, "GROUP")

AcDbGroup::AcDbGroup(const char* description, bool selectable)
    : description_(description ? description : ""), selectable_(selectable) {}

namespace {
AcDbObject* objectOf(AcDbObjectId id) { return id.isNull() ? nullptr : id.stub()->object.get(); }
}  // namespace

Acad::ErrorStatus AcDbGroup::append(AcDbObjectId id) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbObject* o = objectOf(id);
    if (!o || !o->isKindOf(AcDbEntity::desc())) return Acad::eInvalidInput;
    if (isDatabaseResident() && id.database() != database()) return Acad::eWrongDatabase;
    if (!memberSet_.insert(id).second) return Acad::eOk;
    members_.append(id);
    if (isDatabaseResident()) o->addPersistentReactor(objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::append(const AcDbObjectIdArray& ids) {
    for (const AcDbObjectId& id : ids) {
        Acad::ErrorStatus es = append(id);
        if (es != Acad::eOk) return es;
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::remove(AcDbObjectId id) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    int i = 0;
    if (!memberSet_.count(id) || !members_.find(id, i)) return Acad::eNotInGroup;
    members_.removeAt(i);
    memberSet_.erase(id);
    if (AcDbObject* o = objectOf(id)) o->removePersistentReactor(objectId());
    return Acad::eOk;
}

Acad::ErrorStatus AcDbGroup::clear() {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    for (const AcDbObjectId& id : members_)
        if (AcDbObject* o = objectOf(id)) o->removePersistentReactor(objectId());
    members_.clear();
    memberSet_.clear();
    return Acad::eOk;
}

bool AcDbGroup::has(AcDbObjectId id) const { return memberSet_.count(id) && !id.isErased(); }
bool AcDbGroup::has(const AcDbEntity* ent) const { return ent && has(ent->objectId()); }

AcDbObjectIdArray AcDbGroup::objectIds() const {
    AcDbObjectIdArray out;
    for (const AcDbObjectId& id : members_)
        if (objectOf(id) && !id.isErased()) out.append(id);
    return out;
}

unsigned int AcDbGroup::numEntities() const { return static_cast<unsigned>(objectIds().size()); }

unsigned int AcDbGroup::allEntityIds(AcDbObjectIdArray& ids) const {
    ids = objectIds();
    return static_cast<unsigned>(ids.size());
}

Acad::ErrorStatus AcDbGroup::getName(std::string& name) const {
    name.clear();
    AcDbObject* owner = objectOf(ownerId());
    auto* dict = AcDbDictionary::cast(owner);
    return dict ? dict->nameAt(objectId(), name) : Acad::eKeyNotFound;
}

const char* AcDbGroup::name() const {
    getName(nameCache_);
    return nameCache_.c_str();
}

void AcDbGroup::subAddedToDatabase(AcDbDatabase*) {
    for (const AcDbObjectId& id : members_)
        if (AcDbObject* o = objectOf(id)) o->addPersistentReactor(objectId());
}

void AcDbGroup::subErase(bool erasing) {
    for (const AcDbObjectId& id : members_)
        if (AcDbObject* o = objectOf(id)) {
            if (erasing) o->removePersistentReactor(objectId());
            else o->addPersistentReactor(objectId());
        }
}

const DxfClass& AcDbGroup::dxfClass() const {
    static const DxfClass c{"GROUP",
        {DxfSection{"AcDbGroup",
                    {field<&AcDbGroup::description_>(300),
                     custom(70, [](const AcDbObject&, TagSink& s, int code, unsigned) { s.int16(code, 0); },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     field<&AcDbGroup::selectable_>(71)},
                    [](const AcDbObject& o, TagSink& s) {
                        for (const AcDbObjectId& id : static_cast<const AcDbGroup&>(o).members_)
                            if (objectOf(id) && !id.isErased()) s.ref(340, id);
                    },
                    [](AcDbObject& o, const Tag& t, DxfIn& in) {
                        if (t.code != 340) return false;
                        auto& g = static_cast<AcDbGroup&>(o);
                        if (in.extraCount == 0) {
                            g.members_.clear();
                            g.memberSet_.clear();
                        }
                        AcDbObjectId id = in.resolve(t);
                        if (!id.isNull() && g.memberSet_.insert(id).second) g.members_.append(id);
                        return true;
                    }}}};
    return c;
}
