// AcDbObject: the root of everything the drawing database holds. It carries the id and owner, the
// open state (read / write / notify with the host's rules), erasure, extended data, the extension
// dictionary and persistent reactors (group membership), and its DXF attribute table.
//
// Ownership: once added to a database (appendAcDbEntity, add, setAt, addAcDbObject) an object
// belongs to the database and is never deleted by the caller; it comes back open for write and the
// caller closes it. An object that is in no database is the caller's: `delete` or close() frees it.
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "platform/db/acad_types.h"
#include "platform/db/dxf_attributes.h"
#include "platform/db/object_id.h"
#include "platform/db/resbuf.h"
#include "platform/db/rx_class.h"

class AcDbDatabase;
class AcGeMatrix3d;

namespace db {
// The extended data of one registered application: its items after the 1001 tag.
struct XdataApp {
    std::string app;
    TagList items;
};
}  // namespace db

class AcDbObject {
public:
    AcDbObject();
    AcDbObject(const AcDbObject& other);  // a copy in no database, not open, without reactors
    AcDbObject& operator=(const AcDbObject&) = delete;
    virtual ~AcDbObject();

    static AcRxClass* desc();
    virtual AcRxClass* isA() const { return desc(); }
    bool isKindOf(const AcRxClass* c) const { return isA()->isDerivedFrom(c); }
    static AcDbObject* cast(AcDbObject* o) { return o; }
    // A copy of the object in no database (the caller owns it); null for objects that cannot copy.
    virtual AcDbObject* clone() const { return nullptr; }

    AcDbObjectId objectId() const { return id_; }
    AcDbObjectId ownerId() const { return owner_; }
    Acad::ErrorStatus setOwnerId(AcDbObjectId owner) { owner_ = owner; return Acad::eOk; }
    AcDbDatabase* database() const { return id_.database(); }
    bool isDatabaseResident() const { return !id_.isNull(); }
    AcDbHandle handle() const { return id_.handle(); }
    void getAcDbHandle(AcDbHandle& h) const { h = id_.handle(); }

    // Open state.
    bool isReadEnabled() const { return !isDatabaseResident() || !opens_.empty(); }
    bool isWriteEnabled() const { return !isDatabaseResident() || writeOpen_; }
    bool isNotifyEnabled() const;
    Acad::ErrorStatus close();
    Acad::ErrorStatus cancel() { return close(); }
    Acad::ErrorStatus upgradeOpen();
    Acad::ErrorStatus downgradeOpen();
    bool isErased() const { return erased_; }
    // Erases (or with false, brings back) the object; it must be open for write.
    Acad::ErrorStatus erase(bool erasing = true);

    // Extended data: xData(app) gives a copy of that application's data (1001 first), xData()
    // all of it; null when there is none. setXData replaces the data of each application in the
    // chain and keeps the others'; an application with no items after its 1001 loses its data.
    resbuf* xData(const char* app = nullptr) const;
    Acad::ErrorStatus setXData(const resbuf* chain);
    const std::vector<db::XdataApp>& xdataApps() const { return xdata_; }

    // Extension dictionary.
    AcDbObjectId extensionDictionary() const { return extDict_; }
    Acad::ErrorStatus createExtensionDictionary();
    Acad::ErrorStatus releaseExtensionDictionary();

    // Persistent reactors (the groups an entity belongs to, in order of joining).
    void addPersistentReactor(AcDbObjectId id);
    Acad::ErrorStatus removePersistentReactor(AcDbObjectId id);
    const AcDbObjectIdArray& persistentReactors() const { return reactors_; }
    bool hasPersistentReactor(AcDbObjectId id) const { return reactors_.contains(id); }

    // The DXF attribute table of the class.
    virtual const db::DxfClass& dxfClass() const;
    // Objects written after this one in the same section (a polyline's vertices and SEQEND).
    virtual void dxfOutFollowers(db::TagSink&) const {}
    // The reader hands over an object that followed this one (a vertex, SEQEND); false: not taken.
    virtual bool dxfInFollower(AcDbObject*) { return false; }
    // The reader says no more followers come (the next object began, or the block or section
    // ended): a polyline whose SEQEND never came gets the handle of one, as a new polyline does.
    virtual void dxfInFollowersEnd(AcDbDatabase*) {}
    // Once read from a file: what the object cannot be without and the file did not give ("" when
    // whole). Such an object would be written back into a file no reader takes.
    virtual std::string dxfInMissing() const { return ""; }
    // Called once a file or a data list has set the object's groups: what the object computed from
    // them and keeps (a curve's samples) is stale.
    virtual void dxfInDone() {}
    // Once read from a file: what the file gave that the object holds but will not write back
    // ("" when nothing), for the reader to name.
    virtual std::string dxfInNotKept() const { return ""; }
    // Called once the object has its id and handle in a database.
    virtual void subAddedToDatabase(AcDbDatabase* db) {}
    // Called when the object is erased or brought back (groups drop the reactors they set).
    virtual void subErase(bool erasing) {}

    // Used by the database and the DXF reader.
    void attach(AcDbObjectId id) { id_ = id; }
    void setErasedFlag(bool e) { erased_ = e; }
    void setExtensionDictionaryId(AcDbObjectId id) { extDict_ = id; }
    void setXdataApps(std::vector<db::XdataApp> x) { xdata_ = std::move(x); }
    std::vector<db::XdataApp>& xdataAppsForUpdate() { return xdata_; }
    // Opens recorded for this object (the database checks the host's rules with these).
    Acad::ErrorStatus openFor(AcDb::OpenMode mode);
    int readers() const;

protected:
    // Moves the world-space items of the extended data (1011 position, 1012 displacement,
    // 1013 direction, 1041 distance, 1042 scale) with the object.
    void transformXdata(const AcGeMatrix3d& m);

private:
    AcDbObjectId id_;
    AcDbObjectId owner_;
    std::vector<AcDb::OpenMode> opens_;
    bool writeOpen_ = false;
    bool erased_ = false;
    std::vector<db::XdataApp> xdata_;
    AcDbObjectId extDict_;
    AcDbObjectIdArray reactors_;
};

// Adds clone() to a concrete class.
#define ACDB_CLONEABLE(CLS) \
    AcDbObject* clone() const override { return new CLS(*this); }

// Opening objects by id. The object comes back in obj; eWasErased for an erased object unless
// openErased; eWasOpenForWrite / eWasOpenForRead when the open conflicts with one already made.
Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false);
template <typename T>
Acad::ErrorStatus acdbOpenObject(T*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased = false) {
    AcDbObject* o = nullptr;
    obj = nullptr;
    Acad::ErrorStatus es = acdbOpenAcDbObject(o, id, mode, openErased);
    if (es != Acad::eOk) return es;
    if (!o->isKindOf(T::desc())) {
        o->close();
        return Acad::eNotThatKindOfClass;
    }
    obj = static_cast<T*>(o);
    return Acad::eOk;
}
