// Groups (AcDbGroup): named sets of entities kept in the group dictionary "ACAD_GROUP". Each member
// carries the group as a persistent reactor, so an entity's data list shows its group as the first
// 330 item, before its owner.
#pragma once
#include <string>
#include <unordered_set>
#include "platform/db/object.h"

class AcDbEntity;

class AcDbGroupIterator {
public:
    explicit AcDbGroupIterator(AcDbObjectIdArray ids) : ids_(std::move(ids)) {}
    bool done() const { return pos_ >= ids_.size(); }
    bool next() { ++pos_; return !done(); }
    AcDbObjectId objectId() const { return done() ? AcDbObjectId() : ids_[pos_]; }
    AcDbObjectId id() const { return objectId(); }
    Acad::ErrorStatus getObject(AcDbObject*& obj, AcDb::OpenMode mode) const {
        obj = nullptr;
        return done() ? Acad::eInvalidIndex : acdbOpenAcDbObject(obj, ids_[pos_], mode);
    }
private:
    AcDbObjectIdArray ids_;
    std::size_t pos_ = 0;
};

class AcDbGroup : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbGroup)
public:
    explicit AcDbGroup(const char* description = nullptr, bool selectable = true);
    // Appends an entity; an entity the group already holds leaves it unchanged.
    Acad::ErrorStatus append(AcDbObjectId id);
    Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus clear();
    bool has(const AcDbEntity* ent) const;
    bool has(AcDbObjectId id) const;
    // Members that are not erased, in order of appending.
    unsigned int numEntities() const;
    unsigned int allEntityIds(AcDbObjectIdArray& ids) const;
    AcDbObjectIdArray objectIds() const;
    Acad::ErrorStatus objectIds(AcDbObjectIdArray& ids) const { ids = objectIds(); return Acad::eOk; }
    AcDbGroupIterator* newIterator() const { return new AcDbGroupIterator(objectIds()); }
    bool isSelectable() const { return selectable_; }
    Acad::ErrorStatus setSelectable(bool v) { selectable_ = v; return Acad::eOk; }
    const char* description() const { return description_.c_str(); }
    Acad::ErrorStatus setDescription(const char* d) { description_ = d ? d : ""; return Acad::eOk; }
    // The key of the group in its dictionary.
    Acad::ErrorStatus getName(std::string& name) const;
    const char* name() const;
    bool isAnonymous() const { return false; }
    const db::DxfClass& dxfClass() const override;
    void subAddedToDatabase(AcDbDatabase* db) override;
    void subErase(bool erasing) override;
private:
    std::string description_;
    bool selectable_ = true;
    AcDbObjectIdArray members_;
    // The members again, so that appending to a large group does not walk it.
    std::unordered_set<AcDbObjectId> memberSet_;
    mutable std::string nameCache_;
};
