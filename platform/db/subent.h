// Sub-entities: one piece of an entity named by its kind and the graphics marker a selection gives
// (acedSSNameX). Here only edges are named: the pieces of a lightweight polyline, counted from 1
// (the closing piece of a closed polyline is the last), and a line, arc or circle as its own single
// edge. AcDbEntity::getSubentPathsAtGsMarker finds the path of a picked edge, subentPtr makes a new
// entity for it (a line or an arc, in no database).
#pragma once
#include "platform/db/object_id.h"

namespace AcDb {
enum SubentType { kNullSubentType = 0, kFaceSubentType = 1, kEdgeSubentType = 2, kVertexSubentType = 3 };
}  // namespace AcDb

class AcDbSubentId {
public:
    AcDbSubentId() = default;
    AcDbSubentId(AcDb::SubentType type, int index) : type_(type), index_(index) {}
    AcDb::SubentType type() const { return type_; }
    void setType(AcDb::SubentType type) { type_ = type; }
    int index() const { return index_; }
    void setIndex(int index) { index_ = index; }
    bool operator==(const AcDbSubentId& o) const { return type_ == o.type_ && index_ == o.index_; }

private:
    AcDb::SubentType type_ = AcDb::kNullSubentType;
    int index_ = 0;
};

// The entity (last of the ids: block references first, outermost first) and its sub-entity.
class AcDbFullSubentPath {
public:
    AcDbFullSubentPath() = default;
    AcDbFullSubentPath(AcDbObjectId entity, AcDbSubentId sub) : sub_(sub) { ids_.append(entity); }
    AcDbFullSubentPath(AcDb::SubentType type, int index) : sub_(type, index) {}
    AcDbObjectIdArray& objectIds() { return ids_; }
    const AcDbObjectIdArray& objectIds() const { return ids_; }
    void objectIds(AcDbObjectIdArray& out) const { out = ids_; }
    AcDbSubentId& subentId() { return sub_; }
    const AcDbSubentId& subentId() const { return sub_; }
    bool operator==(const AcDbFullSubentPath& o) const { return sub_ == o.sub_ && ids_ == o.ids_; }

private:
    AcDbObjectIdArray ids_;
    AcDbSubentId sub_;
};
