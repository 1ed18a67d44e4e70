// AcDbObject: open state, erasure, extended data, extension dictionary and persistent reactors.
#include "platform/db/object.h"
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/kept_block_extents.h"
#include "platform/db/xdata.h"
#include "platform/ge/matrix.h"

// Tracks every open of an object in opens_: openFor adds an entry, close takes the last one off,
// and upgradeOpen and downgradeOpen rewrite one in place. writeOpen_ tells whether that list holds
// a write entry, so the two must change together. acdbOpenAcDbObject is the way in by id, and each
// successful open needs its own close. An object in no database counts as writable without being
// opened, and close() deletes it.
AcRxClass* AcDbObject::desc() {
    static AcRxClass c("AcDbObject", "", nullptr, nullptr);
    return &c;
}

AcDbObject::AcDbObject() = default;

// Only the extended data is copied. Id, owner, opens, erased flag, extension dictionary and
// reactors start at their defaults.
AcDbObject::AcDbObject(const AcDbObject& other) : xdata_(other.xdata_) {}

AcDbObject::~AcDbObject() = default;

const db::DxfClass& AcDbObject::dxfClass() const {
    static const db::DxfClass c{"", {}};
    return c;
}

bool AcDbObject::isNotifyEnabled() const {
    return std::find(opens_.begin(), opens_.end(), AcDb::kForNotify) != opens_.end();
}

int AcDbObject::readers() const {
    return static_cast<int>(std::count(opens_.begin(), opens_.end(), AcDb::kForRead));
}

// Read and write opens shut each other out, but a notify open passes both checks and can join
// either.
Acad::ErrorStatus AcDbObject::openFor(AcDb::OpenMode mode) {
    if (mode == AcDb::kForRead && writeOpen_) return Acad::eWasOpenForWrite;
    if (mode == AcDb::kForWrite) {
        if (writeOpen_) return Acad::eWasOpenForWrite;
        if (readers() > 0) return Acad::eWasOpenForRead;
        // Runs before writeOpen_ is set, so before the new writer can change anything.
        db::noteObjectChange(*this);
        writeOpen_ = true;
    }
    opens_.push_back(mode);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::close() {
    if (!isDatabaseResident()) {
        // An object in no database belongs to the caller; closing it is the end of it.
        delete this;
        return Acad::eOk;
    }
    if (opens_.empty()) return Acad::eNotOpenForRead;
    // The newest entry goes first: after a write open and then a notify open, the first close
    // leaves the writer in place.
    if (opens_.back() == AcDb::kForWrite) writeOpen_ = false;
    opens_.pop_back();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() {
    if (!isDatabaseResident()) return Acad::eOk;
    if (writeOpen_) return Acad::eWasOpenForWrite;
    if (readers() == 0) return Acad::eNotOpenForRead;
    // The one read allowed is the caller's own, which becomes the write entry, so the number of
    // closes owed stays the same.
    if (readers() > 1) return Acad::eWasOpenForRead;
    db::noteObjectChange(*this);
    *std::find(opens_.begin(), opens_.end(), AcDb::kForRead) = AcDb::kForWrite;
    writeOpen_ = true;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() {
    if (!isDatabaseResident()) return Acad::eOk;
    if (!writeOpen_) return Acad::eNotOpenForWrite;
    *std::find(opens_.begin(), opens_.end(), AcDb::kForWrite) = AcDb::kForRead;
    writeOpen_ = false;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::erase(bool erasing) {
    if (!isDatabaseResident()) return Acad::eNotInDatabase;
    if (!writeOpen_) return Acad::eNotOpenForWrite;
    if (erasing == erased_) return erasing ? Acad::eWasErased : Acad::eWasNotErased;
    // Set before subErase, so an override that asks isErased() gets the new state.
    erased_ = erasing;
    subErase(erasing);
    return Acad::eOk;
}

resbuf* AcDbObject::xData(const char* app) const {
    return db::xdataToChain(xdata_, app);
}

Acad::ErrorStatus AcDbObject::setXData(const resbuf* chain) {
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    AcDbDatabase* db = isDatabaseResident() ? database() : acdbHostApplicationServices()->workingDatabase();
    return db::mergeXdata(xdata_, chain, db);
}

void AcDbObject::transformXdata(const AcGeMatrix3d& m) {
    db::transformXdata(xdata_, m);
}

Acad::ErrorStatus AcDbObject::createExtensionDictionary() {
    if (!isDatabaseResident()) return Acad::eNotInDatabase;
    // An erased dictionary counts as none and is replaced by a new one.
    if (!extDict_.isNull() && !extDict_.isErased()) return Acad::eAlreadyInDb;
    auto* dict = new AcDbDictionary;
    AcDbObjectId dictId;
    Acad::ErrorStatus es = database()->addAcDbObject(dictId, dict);
    if (es != Acad::eOk) {
        // The add failed, so the dictionary still belongs to this method.
        delete dict;
        return es;
    }
    dict->setOwnerId(id_);
    dict->addPersistentReactor(id_);
    // Must follow the add: on an object in no database, close() would delete it.
    dict->close();
    extDict_ = dictId;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::releaseExtensionDictionary() {
    if (extDict_.isNull()) return Acad::eKeyNotFound;
    // Only the link is cut; the dictionary object is not erased here.
    extDict_ = AcDbObjectId();
    return Acad::eOk;
}

void AcDbObject::addPersistentReactor(AcDbObjectId id) {
    if (!reactors_.contains(id)) reactors_.append(id);
}

Acad::ErrorStatus AcDbObject::removePersistentReactor(AcDbObjectId id) {
    int i = 0;
    if (!reactors_.find(id, i)) return Acad::eKeyNotFound;
    reactors_.removeAt(i);
    return Acad::eOk;
}

Acad::ErrorStatus acdbOpenAcDbObject(AcDbObject*& obj, AcDbObjectId id, AcDb::OpenMode mode, bool openErased) {
    obj = nullptr;
    if (id.isNull()) return Acad::eNullObjectId;
    AcDbObject* o = id.stub()->object.get();
    if (!o) return Acad::eKeyNotFound;
    // Tested before openFor, so a refused object has no open recorded that would need closing.
    if (o->isErased() && !openErased) return Acad::eWasErased;
    Acad::ErrorStatus es = o->openFor(mode);
    if (es != Acad::eOk) return es;
    obj = o;
    return Acad::eOk;
}
