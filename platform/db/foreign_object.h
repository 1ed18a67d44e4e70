// AcDbForeignObject: an object of the OBJECTS section of another program's file of a kind this host
// does not hold (a LAYOUT, an IMAGEDEF and its reactor, a multileader or table style, a material,
// plot settings, a kind it has never heard of): kept as its groups were read and written back as
// they came, as CAD programs keep what they do not know. Its handle, owner, reactors, extension
// dictionary and extended data are the database's, as every object's are; the references among its
// groups (330-369, 390-399, 480-481) point to objects by id, so they name the same objects however
// the file is written, and one to an object the drawing no longer holds is written as none.
#pragma once
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include "platform/db/object.h"

namespace db {
// The classes of the kinds kept as read: one per DXF name, made with the section `make` gives when
// the name is first read, and kept for the program's life.
class KeptClasses {
public:
    const DxfClass& of(const std::string& kind, DxfSection (*make)());

private:
    std::mutex guard_;
    std::map<std::string, std::unique_ptr<DxfClass>> classes_;
};

// The objects the kept groups own (hard-owner references, 360-369, to objects whose owner is o: an
// image's reactor) go and come back with o, as its other parts do.
void eraseOwnedWith(const AcDbObject& o, const TagList& groups, bool erasing);
}  // namespace db

class AcDbForeignObject : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbForeignObject)
    ACDB_CLONEABLE(AcDbForeignObject)
public:
    AcDbForeignObject();
    explicit AcDbForeignObject(const std::string& kind);
    // The DXF name it was read under ("LAYOUT").
    const char* kind() const { return cls_->dxfName; }
    // Keeps the groups that came after its 0 group (see db::groupsKeptAsRead). Called by the reader
    // once the object is in the database and its owner, reactors and extended data are read.
    void keepGroups(const db::TagList& tags, db::DxfIn& in) { groups_ = db::groupsKeptAsRead(tags, in); }
    const db::TagList& groups() const { return groups_; }
    const db::DxfClass& dxfClass() const override { return *cls_; }
    void subErase(bool erasing) override { db::eraseOwnedWith(*this, groups_, erasing); }

private:
    static const db::DxfClass& classOf(const std::string& kind);
    static void writeGroups(const AcDbObject& o, db::TagSink& s);
    const db::DxfClass* cls_;
    db::TagList groups_;
};
