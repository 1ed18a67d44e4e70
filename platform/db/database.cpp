// The drawing database: object slots and handles, the default tables and records, header
// variables, and the working database of the host application services.
#include "platform/db/database.h"
#include <cmath>
#include <algorithm>
#include <map>
#include "platform/db/block_expansion.h"
#include "platform/db/block_reference.h"
#include "platform/db/dictionary.h"
#include "platform/db/entity.h"
#include "platform/db/kept_block_extents.h"
#include "platform/db/names.h"

namespace {
// Keeps a drawing's objects in stubs, the slots that object ids point to, with byHandle_ leading
// from a handle to its slot. Objects enter under a fresh handle through addAcDbObject or under a
// given one through addObjectWithHandle, and eraseInternal only flags them. ensureDefaults fills
// in whatever standard tables, records and current settings are lacking, and refreshDefaultIds
// caches the ids used most directly. The header setters accept only live records of the right
// table, and updateExt measures model space. Living databases are also listed by serial number.
std::map<long, AcDbDatabase*>& liveDatabases() {
    static std::map<long, AcDbDatabase*> m;
    return m;
}
// Only counts up, so the serial of a destroyed database does not come to name a later one.
long nextSerial = 1;
}  // namespace

AcDbHostApplicationServices* acdbHostApplicationServices() {
    static AcDbHostApplicationServices s;
    return &s;
}

// Without buildDefaultDrawing the database starts with no tables and is not made the working one
// here. The unnamed second flag has no effect.
AcDbDatabase::AcDbDatabase(bool buildDefaultDrawing, bool) : serial_(nextSerial++) {
    liveDatabases()[serial_] = this;
    if (buildDefaultDrawing) ensureDefaults();
    // The first drawing made becomes the one drawing code works on (the host opens one at start).
    if (buildDefaultDrawing && !acdbHostApplicationServices()->workingDatabase())
        acdbHostApplicationServices()->setWorkingDatabase(this);
}

// The default drawing is complete before the file is read. Since the delegated constructor has
// finished by then, the destructor still runs if reading throws, and takes the database out of the
// live list.
AcDbDatabase::AcDbDatabase(const std::string& dxfPath) : AcDbDatabase(true) {
    readDxfFile(dxfPath);
}

AcDbDatabase::~AcDbDatabase() {
    if (acdbHostApplicationServices()->workingDatabase() == this)
        acdbHostApplicationServices()->setWorkingDatabase(nullptr);
    // Done before the objects are destroyed, so fromSerial already answers null for this database
    // while their destructors run.
    liveDatabases().erase(serial_);
    // Objects go with their slots; nothing outside the database may hold them.
    for (AcDbStub& s : stubs_) s.object.reset();
}

AcDbDatabase* AcDbDatabase::fromSerial(long serial) {
    auto it = liveDatabases().find(serial);
    return it == liveDatabases().end() ? nullptr : it->second;
}

// Passes over handles already in byHandle_: with the seed at 20 and handles 20 and 21 taken, it
// returns 22 and leaves the seed at 23.
AcDbHandle AcDbDatabase::nextHandle() {
    while (byHandle_.count(handseed_.value())) ++handseed_;
    AcDbHandle h = handseed_;
    ++handseed_;
    return h;
}

AcDbStub* AcDbDatabase::newStub(AcDbHandle h) {
    stubs_.emplace_back();
    // byHandle_ and the object ids keep this address, so stubs_ has to be a container that does
    // not move its elements when it grows.
    AcDbStub* s = &stubs_.back();
    s->database = this;
    s->handle = h;
    byHandle_[h.value()] = s;
    // Keeps the seed above any handle given from outside: handle 50 with the seed at 30 moves it
    // to 51, while handle 10 leaves it alone.
    if (!(h < handseed_)) handseed_ = AcDbHandle(h.value() + 1);
    return s;
}

// On success the slot owns obj; on an error id is null and ownership does not change.
Acad::ErrorStatus AcDbDatabase::addAcDbObject(AcDbObjectId& id, AcDbObject* obj) {
    id = AcDbObjectId();
    if (!obj) return Acad::eNullObjectPointer;
    if (obj->isDatabaseResident()) return Acad::eAlreadyInDb;
    AcDbStub* s = newStub(nextHandle());
    s->object.reset(obj);
    id = AcDbObjectId(s);
    obj->attach(id);
    // The object stays open for writing after the return, so the caller must close it, as
    // ensureTable does.
    obj->openFor(AcDb::kForWrite);
    obj->subAddedToDatabase(this);
    return Acad::eOk;
}

// Fills the empty slot if the handle was already reserved through getAcDbObjectId, so ids handed
// out earlier now lead to this object. On eHandleExists nothing is taken over and id is not
// written. Unlike addAcDbObject, this neither opens the object nor calls subAddedToDatabase.
Acad::ErrorStatus AcDbDatabase::addObjectWithHandle(AcDbObject* obj, AcDbHandle h, AcDbObjectId& id) {
    auto it = byHandle_.find(h.value());
    AcDbStub* s = nullptr;
    if (it != byHandle_.end()) {
        s = it->second;
        if (s->object) return Acad::eHandleExists;
    } else {
        s = newStub(h);
    }
    s->object.reset(obj);
    id = AcDbObjectId(s);
    obj->attach(id);
    return Acad::eOk;
}

// The id and handle stay the same while the old object is deleted, so raw pointers to it become
// invalid. The change is noted first, because the old object is gone after reset. id must not be
// null.
void AcDbDatabase::replaceObject(AcDbObjectId id, AcDbObject* obj) {
    AcDbStub* s = id.stub();
    if (s->object) db::noteObjectChange(*s->object);
    s->object.reset(obj);
    obj->attach(id);
}

// The object and its slot remain, so ids stay valid and report the erased state. A null id, an
// empty slot or an object already erased is passed over, which keeps subErase from running twice.
void AcDbDatabase::eraseInternal(AcDbObjectId id) {
    if (id.isNull() || !id.stub()->object) return;
    AcDbObject* o = id.stub()->object.get();
    if (o->isErased()) return;
    db::noteObjectChange(*o);
    o->setErasedFlag(true);
    o->subErase(true);
}

// With createIfNotFound an unknown handle gets an empty slot, so a reference can be held before
// its object arrives; addObjectWithHandle fills it later. Without the flag, an empty slot counts
// as not found. An erased object is still found.
Acad::ErrorStatus AcDbDatabase::getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& h) {
    id = AcDbObjectId();
    if (h.isNull()) return Acad::eInvalidInput;
    auto it = byHandle_.find(h.value());
    if (it != byHandle_.end()) {
        if (!it->second->object && !createIfNotFound) return Acad::eKeyNotFound;
        id = AcDbObjectId(it->second);
        return Acad::eOk;
    }
    if (!createIfNotFound) return Acad::eKeyNotFound;
    id = AcDbObjectId(newStub(h));
    return Acad::eOk;
}

// Gives the ids in slot order and spares the sort of allObjectIds. Both lists include erased
// objects and empty slots, so a caller has to check before using the object.
std::vector<AcDbObjectId> AcDbDatabase::objectIdsUnordered() const {
    std::vector<AcDbObjectId> ids;
    ids.reserve(stubs_.size());
    for (const AcDbStub& s : stubs_) ids.emplace_back(const_cast<AcDbStub*>(&s));
    return ids;
}

std::vector<AcDbObjectId> AcDbDatabase::allObjectIds() const {
    std::vector<AcDbObjectId> ids;
    ids.reserve(stubs_.size());
    for (const AcDbStub& s : stubs_) ids.emplace_back(const_cast<AcDbStub*>(&s));
    std::sort(ids.begin(), ids.end());
    return ids;
}

// ---- default drawing ----

namespace {

// slot is a reference to the database's own member, so addAcDbObject writes the new id straight
// into it. A table that already exists is left as it is.
template <typename Table>
AcDbObjectId ensureTable(AcDbDatabase* db, AcDbObjectId& slot) {
    if (!slot.isNull() && slot.stub()->object) return slot;
    auto* t = new Table;
    db->addAcDbObject(slot, t);
    t->close();
    return slot;
}

// Returns the existing record if the name is found; otherwise names and prepares a new one before
// adding it. The table owns the record once add succeeds, and it is deleted here if add fails.
// init is a plain function pointer, so a lambda passed to it cannot capture and gets the database
// as an argument.
template <typename Record>
AcDbObjectId ensureRecord(AcDbDatabase* db, AcDbObjectId tableId, const char* name, void (*init)(Record*, AcDbDatabase*) = nullptr) {
    AcDbObjectId id = db->recordId(tableId, name);
    if (!id.isNull()) return id;
    AcDbSymbolTable* table = nullptr;
    if (acdbOpenObject(table, tableId, AcDb::kForWrite) != Acad::eOk) return {};
    auto* rec = new Record;
    rec->setName(name);
    if (init) init(rec, db);
    if (table->add(id, rec) == Acad::eOk) rec->close();
    else delete rec;
    table->close();
    return id;
}

}  // namespace

// Can be run on a filled database, since each step first looks for what it would add. The order
// matters: tables come before their records, and records before the cached ids and the current
// settings.
void AcDbDatabase::ensureDefaults(bool withDictionaries) {
    ensureTable<AcDbBlockTable>(this, blockTable_);
    ensureTable<AcDbLayerTable>(this, layerTable_);
    ensureTable<AcDbTextStyleTable>(this, styleTable_);
    ensureTable<AcDbLinetypeTable>(this, linetypeTable_);
    // This table and the next two share a class that needs its name in the constructor, so
    // ensureTable, which constructs without arguments, cannot make them.
    if (vportTable_.isNull() || !vportTable_.stub()->object) {
        auto* t = new AcDbListedTable("VPORT");
        addAcDbObject(vportTable_, t);
        t->close();
    }
    if (viewTable_.isNull() || !viewTable_.stub()->object) {
        auto* t = new AcDbListedTable("VIEW");
        addAcDbObject(viewTable_, t);
        t->close();
    }
    if (ucsTable_.isNull() || !ucsTable_.stub()->object) {
        auto* t = new AcDbListedTable("UCS");
        addAcDbObject(ucsTable_, t);
        t->close();
    }
    ensureTable<AcDbRegAppTable>(this, regAppTable_);
    ensureTable<AcDbDimStyleTable>(this, dimStyleTable_);
    if (withDictionaries && (nod_.isNull() || !nod_.stub()->object)) {
        auto* d = new AcDbDictionary;
        addAcDbObject(nod_, d);
        d->close();
    }
    // Also null when there is no named objects dictionary, but the step above has just seen to
    // that one.
    if (withDictionaries && groupDictionaryId().isNull()) {
        AcDbDictionary* nod = nullptr;
        if (acdbOpenObject(nod, nod_, AcDb::kForWrite) == Acad::eOk) {
            auto* g = new AcDbDictionary;
            AcDbObjectId gid;
            if (nod->setAt("ACAD_GROUP", g, gid) == Acad::eOk) g->close();
            else delete g;
            nod->close();
        }
    }
    ensureRecord<AcDbLinetypeTableRecord>(this, linetypeTable_, "ByBlock");
    ensureRecord<AcDbLinetypeTableRecord>(this, linetypeTable_, "ByLayer");
    ensureRecord<AcDbLinetypeTableRecord>(this, linetypeTable_, "Continuous",
        [](AcDbLinetypeTableRecord* r, AcDbDatabase*) { r->setComments("Solid line"); });
    // "Continuous" has to be in the linetype table by now, because the layer looks up its id while
    // being made.
    ensureRecord<AcDbLayerTableRecord>(this, layerTable_, "0",
        [](AcDbLayerTableRecord* r, AcDbDatabase* db) { r->setLinetypeObjectId(db->recordId(db->linetypeTableId(), "Continuous")); });
    ensureRecord<AcDbTextStyleTableRecord>(this, styleTable_, "Standard");
    ensureRecord<AcDbRegAppTableRecord>(this, regAppTable_, "ACAD");
    ensureRecord<AcDbDimStyleTableRecord>(this, dimStyleTable_, "Standard");
    ensureRecord<AcDbBlockTableRecord>(this, blockTable_, "*Model_Space");
    ensureRecord<AcDbBlockTableRecord>(this, blockTable_, "*Paper_Space");
    // Must come before the settings below, which take layerZero_ and ltByLayer_ from this refresh.
    refreshDefaultIds();
    // Only a null or erased setting is replaced; a current layer that is still valid stays.
    if (h_.clayer.isNull() || h_.clayer.isErased()) h_.clayer = layerZero_;
    if (h_.celtype.isNull() || h_.celtype.isErased()) h_.celtype = ltByLayer_;
    if (h_.textstyle.isNull() || h_.textstyle.isErased()) h_.textstyle = recordId(styleTable_, "Standard");
    if (h_.dimstyle.isNull() || h_.dimstyle.isErased()) h_.dimstyle = recordId(dimStyleTable_, "Standard");
}

// These ids are copies of table lookups and do not follow later changes, so this has to run again
// once the tables are replaced.
void AcDbDatabase::refreshDefaultIds() {
    modelSpace_ = recordId(blockTable_, "*Model_Space");
    paperSpace_ = recordId(blockTable_, "*Paper_Space");
    layerZero_ = recordId(layerTable_, "0");
    ltByLayer_ = recordId(linetypeTable_, "ByLayer");
    ltByBlock_ = recordId(linetypeTable_, "ByBlock");
    ltContinuous_ = recordId(linetypeTable_, "Continuous");
}

// Sets the table ids only; the cached record ids stay as they were until refreshDefaultIds runs.
void AcDbDatabase::setTableIds(AcDbObjectId block, AcDbObjectId layer, AcDbObjectId style, AcDbObjectId linetype,
                               AcDbObjectId dimstyle, AcDbObjectId regapp, AcDbObjectId vport, AcDbObjectId view,
                               AcDbObjectId ucs) {
    blockTable_ = block, layerTable_ = layer, styleTable_ = style, linetypeTable_ = linetype;
    dimStyleTable_ = dimstyle, regAppTable_ = regapp, vportTable_ = vport, viewTable_ = view, ucsTable_ = ucs;
}

// Exchanges the contents while each database keeps its address and serial, so pointers to either
// one stay valid but show the other's drawing. A new member that belongs to the drawing has to be
// added here too.
void AcDbDatabase::swapContents(AcDbDatabase& o) {
    std::swap(stubs_, o.stubs_);
    std::swap(byHandle_, o.byHandle_);
    std::swap(handseed_, o.handseed_);
    std::swap(blockTable_, o.blockTable_), std::swap(layerTable_, o.layerTable_);
    std::swap(styleTable_, o.styleTable_), std::swap(linetypeTable_, o.linetypeTable_);
    std::swap(dimStyleTable_, o.dimStyleTable_), std::swap(regAppTable_, o.regAppTable_);
    std::swap(vportTable_, o.vportTable_), std::swap(viewTable_, o.viewTable_), std::swap(ucsTable_, o.ucsTable_);
    std::swap(nod_, o.nod_), std::swap(modelSpace_, o.modelSpace_), std::swap(paperSpace_, o.paperSpace_);
    std::swap(layerZero_, o.layerZero_), std::swap(ltByLayer_, o.ltByLayer_);
    std::swap(ltByBlock_, o.ltByBlock_), std::swap(ltContinuous_, o.ltContinuous_);
    std::swap(h_, o.h_);
    std::swap(notKept_, o.notKept_);
    std::swap(classRecords_, o.classRecords_);
    std::swap(keptSections_, o.keptSections_);
    // The slots changed sides, so their back pointers are set again; otherwise an id would still
    // name its former database.
    for (AcDbStub& s : stubs_) s.database = this;
    for (AcDbStub& s : o.stubs_) s.database = &o;
}

// ---- lookups ----

AcDbObjectId AcDbDatabase::recordId(AcDbObjectId tableId, const char* name) const {
    // Reads the table in place without opening it. The cast below is unchecked, so tableId must
    // name a symbol table.
    if (tableId.isNull() || !name || !tableId.stub()->object) return {};
    auto* table = static_cast<AcDbSymbolTable*>(tableId.stub()->object.get());
    AcDbObjectId id;
    table->getAt(name, id);
    return id;
}

AcDbObjectId AcDbDatabase::groupDictionaryId() const {
    if (nod_.isNull() || !nod_.stub()->object) return {};
    AcDbObjectId id;
    static_cast<AcDbDictionary*>(nod_.stub()->object.get())->getAt("ACAD_GROUP", id);
    return id;
}

// A name already registered counts as success, so callers may repeat the call.
Acad::ErrorStatus AcDbDatabase::registerApp(const char* name) {
    if (!name || !*name) return Acad::eInvalidInput;
    if (hasRegApp(name)) return Acad::eOk;
    AcDbRegAppTable* t = nullptr;
    Acad::ErrorStatus es = getRegAppTable(t, AcDb::kForWrite);
    if (es != Acad::eOk) return es;
    auto* rec = new AcDbRegAppTableRecord;
    rec->setName(name);
    es = t->add(rec);
    if (es == Acad::eOk) rec->close();
    else delete rec;
    t->close();
    return es;
}

bool acdbRegApp(const char* appName) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return db && db->registerApp(appName) == Acad::eOk;
}

// Each expansion opens one table through its stored id in the caller's mode. After eOk the caller
// has to close it, as registerApp does.
#define DB_GET_TABLE(FN, TYPE, MEMBER)                                      \
    Acad::ErrorStatus AcDbDatabase::FN(TYPE*& t, AcDb::OpenMode mode) {     \
        return acdbOpenObject(t, MEMBER, mode);                             \
    }
DB_GET_TABLE(getBlockTable, AcDbBlockTable, blockTable_)
DB_GET_TABLE(getLayerTable, AcDbLayerTable, layerTable_)
DB_GET_TABLE(getTextStyleTable, AcDbTextStyleTable, styleTable_)
DB_GET_TABLE(getLinetypeTable, AcDbLinetypeTable, linetypeTable_)
DB_GET_TABLE(getDimStyleTable, AcDbDimStyleTable, dimStyleTable_)
DB_GET_TABLE(getRegAppTable, AcDbRegAppTable, regAppTable_)
#undef DB_GET_TABLE

Acad::ErrorStatus AcDbDatabase::getNamedObjectsDictionary(AcDbDictionary*& d, AcDb::OpenMode mode) {
    return acdbOpenObject(d, nod_, mode);
}

Acad::ErrorStatus AcDbDatabase::getGroupDictionary(AcDbDictionary*& d, AcDb::OpenMode mode) {
    // Cleared first, so the caller gets a null pointer along with eKeyNotFound.
    d = nullptr;
    AcDbObjectId id = groupDictionaryId();
    if (id.isNull()) return Acad::eKeyNotFound;
    return acdbOpenObject(d, id, mode);
}

// ---- header ----

Acad::ErrorStatus AcDbDatabase::setLtscale(double s) {
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(s > 0)) return Acad::eInvalidInput;
    h_.ltscale = s;
    return Acad::eOk;
}

namespace {
// The owner test turns away records of another table or another database: a layer's id given to
// setCeltype fails because its owner is the layer table. The null test must come first, as the
// rest goes through the stub.
bool recordIn(AcDbObjectId id, AcDbObjectId tableId) {
    return !id.isNull() && id.stub()->object && !id.isErased() && id.stub()->object->ownerId() == tableId;
}
}  // namespace

Acad::ErrorStatus AcDbDatabase::setTextstyle(AcDbObjectId id) {
    if (!recordIn(id, styleTable_)) return Acad::eInvalidInput;
    h_.textstyle = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setClayer(AcDbObjectId id) {
    if (!recordIn(id, layerTable_)) return Acad::eInvalidInput;
    h_.clayer = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setCeltype(AcDbObjectId id) {
    if (!recordIn(id, linetypeTable_)) return Acad::eInvalidInput;
    h_.celtype = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setDimstyle(AcDbObjectId id) {
    if (!recordIn(id, dimStyleTable_)) return Acad::eInvalidInput;
    h_.dimstyle = id;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDatabase::setDimstyleData(AcDbObjectId id) {
    if (!recordIn(id, dimStyleTable_)) return Acad::eInvalidInput;
    // recordIn has shown that the object is owned by the dimension style table, which the cast
    // relies on. Only the values in h_.dim change; the current style in h_.dimstyle stays.
    h_.dim = static_cast<AcDbDimStyleTableRecord*>(id.stub()->object.get())->vars();
    return Acad::eOk;
}

namespace {
bool finiteExtents(const AcDbExtents& e) {
    const AcGePoint3d& a = e.minPoint();
    const AcGePoint3d& b = e.maxPoint();
    return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z) && std::isfinite(b.x) &&
           std::isfinite(b.y) && std::isfinite(b.z);
}
}  // namespace

// Sets the header extents from the entities of model space that can be measured, and returns a
// text naming the blocks that were refused, empty if there were none.
std::string AcDbDatabase::updateExt() {
    AcDbExtents ext;
    std::vector<std::string> notMeasured;
    if (!modelSpace_.isNull() && modelSpace_.stub()->object) {
        auto* ms = static_cast<AcDbBlockTableRecord*>(modelSpace_.stub()->object.get());
        // One expansion object serves the whole pass, so all references are admitted by the same
        // one.
        db::BlockExpansion expansion;
        for (AcDbObjectId id : ms->entityIds()) {
            AcDbExtents e;
            auto* ent = static_cast<AcDbEntity*>(id.stub()->object.get());
            if (!ent || ent->isErased()) continue;
            // A reference past the bounds of block expansion is not measured; each block said once.
            if (auto* ref = AcDbBlockReference::cast(ent)) {
                // Asked before getGeomExtents, so a refused reference is not measured at all.
                if (const db::ExpansionRefusal refused = expansion.admit(ref->blockTableRecord())) {
                    const std::string why = refused.text();
                    if (std::find(notMeasured.begin(), notMeasured.end(), why) == notMeasured.end())
                        notMeasured.push_back(why);
                    continue;
                }
            }
            // An entity whose geometry is not finite is left out of the file; it holds no extents.
            if (ent->getGeomExtents(e) == Acad::eOk && finiteExtents(e)) ext.addExt(e);
        }
    }
    if (ext.isEmpty()) {
        // With nothing measured there are no corners to take, so both are set to the origin.
        h_.extmin.set(0, 0, 0);
        h_.extmax.set(0, 0, 0);
    } else {
        h_.extmin = ext.minPoint();
        h_.extmax = ext.maxPoint();
    }
    std::string report;
    for (const std::string& why : notMeasured) report += (report.empty() ? "" : "; ") + why;
    // The ending follows the number of distinct reasons: one gives "A: its references are...", two
    // give "A; B: their references are...".
    if (!report.empty()) report += notMeasured.size() == 1 ? ": its references are not measured for the drawing's extents"
                                                            : ": their references are not measured for the drawing's extents";
    return report;
}
