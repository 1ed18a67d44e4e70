// Symbol tables and their records: lookup by name, adding, iteration, block contents, and the DXF
// attribute tables of the records.
#include "platform/db/symbol_tables.h"
#include <cstdlib>
#include <cstring>
#include <unordered_set>
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/entity.h"
#include "platform/db/names.h"
#include "platform/db/xdata.h"

using namespace db;

// Keeps named records in tables, finds them without regard to case, and describes how each kind is
// read from and written to DXF. A table holds record ids in order of adding, beside an index by
// folded name that is built at the first lookup and dropped when a record is renamed. Adding a
// record checks it, passes it to the database, then sets its owner and attaches it to the table.
// Block records hold their entities in the same way and also remember the references that point at
// them. Each record class builds its DXF description once, on top of a shared base section, and
// most keep groups they do not model.
ACDB_DEFINE_ABSTRACT_MEMBERS(AcDbSymbolTableRecord, AcDbObject)
ACDB_DEFINE_ABSTRACT_MEMBERS(AcDbSymbolTable, AcDbObject)
ACDB_DEFINE_MEMBERS(AcDbBlockTableRecord, AcDbSymbolTableRecord, "BLOCK_RECORD")
ACDB_DEFINE_MEMBERS(AcDbLayerTableRecord, AcDbSymbolTableRecord, "LAYER")
ACDB_DEFINE_MEMBERS(AcDbTextStyleTableRecord, AcDbSymbolTableRecord, "STYLE")
ACDB_DEFINE_MEMBERS(AcDbLinetypeTableRecord, AcDbSymbolTableRecord, "LTYPE")
ACDB_DEFINE_MEMBERS(AcDbRegAppTableRecord, AcDbSymbolTableRecord, "APPID")
ACDB_DEFINE_MEMBERS(AcDbListedTableRecord, AcDbSymbolTableRecord, "")
ACDB_DEFINE_MEMBERS(AcDbListedTable, AcDbSymbolTable, "TABLE")

#define DB_DEFINE_TABLE(TABLE, RECORD, DXF)                  \
    ACDB_DEFINE_MEMBERS(TABLE, AcDbSymbolTable, "TABLE")     \
    TABLE::TABLE() : AcDbSymbolTable(DXF, RECORD::desc()) {}
DB_DEFINE_TABLE(AcDbBlockTable, AcDbBlockTableRecord, "BLOCK_RECORD")
DB_DEFINE_TABLE(AcDbLayerTable, AcDbLayerTableRecord, "LAYER")
DB_DEFINE_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord, "STYLE")
DB_DEFINE_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord, "LTYPE")
DB_DEFINE_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord, "APPID")

// ---- tables ----

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbObjectId& id, bool getErased) const {
    // Cleared before any check, so a failed lookup leaves a null id and not an old one.
    id = AcDbObjectId();
    if (!name) return Acad::eInvalidInput;
    if (!byName_) {
        byName_ = std::make_unique<std::unordered_map<std::string, std::vector<AcDbObjectId>>>();
        // Erased records are indexed too, because erasing does not touch the index. The lookup
        // below filters them by their state at that moment.
        for (const AcDbObjectId& r : records_)
            if (auto* o = AcDbSymbolTableRecord::cast(r.stub()->object.get())) (*byName_)[foldName(o->name())].push_back(r);
    }
    auto found = byName_->find(foldName(name));
    if (found == byName_->end()) return Acad::eKeyNotFound;
    // One folded name can lead to several records, for example an erased "A" and a later "a". They
    // are tried in order of adding, and the first that may be returned wins.
    for (const AcDbObjectId& r : found->second) {
        auto* o = AcDbSymbolTableRecord::cast(r.stub()->object.get());
        if (!o || (o->isErased() && !getErased)) continue;
        // The folded key only picks the candidates; the record's current name still has to match.
        if (sameName(o->name(), name)) {
            id = r;
            return Acad::eOk;
        }
    }
    return Acad::eKeyNotFound;
}

void AcDbSymbolTable::attachRecord(AcDbObjectId id) {
    // The id goes into the list even when the index does not exist yet, since the first lookup
    // builds the index from this list.
    records_.push_back(id);
    auto* o = AcDbSymbolTableRecord::cast(id.stub()->object.get());
    if (!o) return;
    // From here on dxfInDone tells the table when a data list may have changed the name.
    o->inTable_ = true;
    if (byName_) (*byName_)[foldName(o->name())].push_back(id);
}

int AcDbSymbolTable::anonymousNumberFrom(const std::string& prefix) const {
    auto it = nextAnonymous_.find(prefix);
    // A prefix not used before starts at 1.
    return it == nextAnonymous_.end() ? 1 : it->second;
}

// The next search starts after the number just taken: taking 3 stores 4.
void AcDbSymbolTable::anonymousNumberTaken(const std::string& prefix, int n) { nextAnonymous_[prefix] = n + 1; }

Acad::ErrorStatus AcDbSymbolTable::getAt(const char* name, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode,
                                         bool openErased) const {
    return getAtT(name, rec, mode, openErased);
}

bool AcDbSymbolTable::has(const char* name) const {
    AcDbObjectId id;
    return getAt(name, id) == Acad::eOk;
}

bool AcDbSymbolTable::has(AcDbObjectId id) const {
    // Walks the whole list, as the index is by name only. An erased record counts as not in the
    // table.
    for (const AcDbObjectId& r : records_)
        if (r == id) return !id.isErased();
    return false;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbObjectId& id, AcDbSymbolTableRecord* rec) {
    id = AcDbObjectId();
    if (!rec) return Acad::eNullObjectPointer;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    if (rec->isDatabaseResident()) return Acad::eAlreadyInDb;
    // A table made without a record class takes a record of any class.
    if (recordClass_ && !rec->isKindOf(recordClass_)) return Acad::eWrongObjectType;
    auto* block = AcDbBlockTableRecord::cast(rec);
    // Must come before the two name checks: a bare "*D" gets its number here, so two new blocks
    // both called "*D" do not collide.
    if (block) block->setAnonymousNameIfNeeded(database());
    if (!*rec->name()) return Acad::eInvalidSymbolTableName;
    // Erased records do not count, so their names can be used again.
    if (has(rec->name())) return Acad::eDuplicateRecordName;
    // The checks above come first because from here the record belongs to the database. The table
    // lists it only if this succeeds.
    Acad::ErrorStatus es = database()->addAcDbObject(id, rec);
    if (es != Acad::eOk) return es;
    // The owner is what setName later uses to find the table and look for duplicates.
    rec->setOwnerId(objectId());
    attachRecord(id);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTable::add(AcDbSymbolTableRecord* rec) {
    AcDbObjectId id;
    return add(id, rec);
}

std::vector<AcDbObjectId> AcDbSymbolTable::recordIds(bool withErased) const {
    std::vector<AcDbObjectId> out;
    for (const AcDbObjectId& r : records_) {
        AcDbObject* o = r.stub()->object.get();
        // Ids whose object is not there are left out even when erased records are asked for.
        if (o && (withErased || !o->isErased())) out.push_back(r);
    }
    return out;
}

Acad::ErrorStatus AcDbSymbolTable::newIterator(AcDbSymbolTableIterator*& it, bool atBeginning, bool skipDeleted) const {
    // The iterator gets its own copy of the ids, so records added during a walk are not visited.
    // The caller owns the iterator.
    it = new AcDbSymbolTableIterator(recordIds(!skipDeleted), atBeginning);
    return Acad::eOk;
}

const DxfClass& AcDbSymbolTable::dxfClass() const {
    // The TABLE head; the writer adds the name (2) and the count (70) itself.
    static const DxfClass c{"TABLE", {}};
    return c;
}

// ---- records ----

Acad::ErrorStatus AcDbSymbolTableRecord::getName(char*& name) const {
    // One byte more than the length, for the closing zero that memcpy brings along.
    name = static_cast<char*>(std::malloc(name_.size() + 1));
    std::memcpy(name, name_.c_str(), name_.size() + 1);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const char* name) {
    if (!name || !*name) return Acad::eInvalidInput;
    // Only a record with a reachable owner can be compared with its neighbours. Otherwise the name
    // is simply stored, and add checks for duplicates when the record enters a table.
    if (isDatabaseResident() && !ownerId().isNull() && ownerId().stub()->object) {
        auto* table = static_cast<AcDbSymbolTable*>(ownerId().stub()->object.get());
        AcDbObjectId other;
        // Finding the record itself is allowed, so "walls" can become "Walls". The lookup runs
        // before the name changes, while the index still agrees with the names.
        if (table->getAt(name, other) == Acad::eOk && other != objectId()) return Acad::eDuplicateRecordName;
        name_ = name;
        // The index still has this record under its old key, so it is dropped and rebuilt at the
        // next lookup.
        table->recordRenamed();
        return Acad::eOk;
    }
    name_ = name;
    return Acad::eOk;
}

void AcDbSymbolTableRecord::dxfInDone() {
    // A record not yet attached needs nothing here: attachRecord will index it under the name it
    // has by then.
    if (inTable_ && isDatabaseResident() && !ownerId().isNull() && ownerId().stub()->object)
        if (auto* table = AcDbSymbolTable::cast(ownerId().stub()->object.get())) table->recordRenamed();
}

const DxfClass& AcDbSymbolTableRecord::recordDxf() {
    // The DXF name is empty here because each concrete record gives its own when it derives from
    // this description.
    static const DxfClass c{"", {DxfSection{"AcDbSymbolTableRecord", {}}}};
    return c;
}

const DxfClass& AcDbSymbolTableRecord::dxfClass() const { return recordDxf(); }

void AcDbSymbolTableRecord::writeKeptAsRead(const AcDbObject& o, TagSink& s) {
    for (const Tag& t : static_cast<const AcDbSymbolTableRecord&>(o).keptAsRead_) writeTagAsRead(s, t);
}

bool AcDbSymbolTableRecord::readKeptAsRead(AcDbObject& o, const Tag& t, DxfIn& in) {
    auto& r = static_cast<AcDbSymbolTableRecord&>(o);
    // Unknown groups are kept only when a file is being read; from any other source they are
    // refused.
    if (!in.fromFile) return false;
    // The first extra group empties the list, so a second reading replaces the kept groups and
    // does not add to them.
    if (in.extraCount == 0) r.keptAsRead_.clear();
    r.keptAsRead_.push_back(t);
    // A group that names another object also gets the id it resolves to, stored beside the text as
    // read.
    if (dxfValueKind(t.code) == ValueKind::Name) r.keptAsRead_.back().id = in.resolve(t);
    return true;
}

DxfField AcDbSymbolTableRecord::nameField() { return field<&AcDbSymbolTableRecord::name_>(2); }
DxfField AcDbSymbolTableRecord::flagsField() { return field<&AcDbSymbolTableRecord::flags_>(70); }

// Every record's name (2) and flags (70) head its own section.
#define DB_NAME_FLAGS nameField(), flagsField()

// ---- blocks ----

bool AcDbBlockTableRecord::isLayout() const {
    // These two start with "*" as well, and isAnonymous relies on this test to leave them out.
    return sameName(name_, "*Model_Space") || sameName(name_, "*Paper_Space");
}

void AcDbBlockTableRecord::setAnonymousNameIfNeeded(AcDbDatabase* db) {
    // Only the bare prefixes ask for a number. A name such as "*D5" is already complete and stays
    // as it is.
    if (name_ != "*D" && name_ != "*U" && name_ != "*T" && name_ != "*X") return;
    AcDbBlockTable* t = nullptr;
    // Without a database or its block table there is nothing to number against, so the bare prefix
    // stays.
    if (!db || db->blockTableId().isNull()) return;
    t = static_cast<AcDbBlockTable*>(db->blockTableId().stub()->object.get());
    // The remembered number is only a starting point, since blocks that came in with their full
    // names may hold later ones. Starting at 1 with "*D1" and "*D2" present, the result is "*D3"
    // and the next search starts at 4.
    for (int n = t->anonymousNumberFrom(name_);; ++n) {
        std::string candidate = name_ + std::to_string(n);
        if (!t->has(candidate.c_str())) {
            // Recorded before name_ changes, because name_ is still the prefix that serves as the
            // key.
            t->anonymousNumberTaken(name_, n);
            name_ = candidate;
            flags_ |= 1;
            return;
        }
    }
}

Acad::ErrorStatus AcDbBlockTableRecord::appendAcDbEntity(AcDbObjectId& id, AcDbEntity* ent) {
    id = AcDbObjectId();
    if (!ent) return Acad::eNullEntityPointer;
    if (ent->isDatabaseResident()) return Acad::eAlreadyInDb;
    if (!isDatabaseResident()) return Acad::eNotInDatabase;
    if (!isWriteEnabled()) return Acad::eNotOpenForWrite;
    // Checked before the owner is set, so an entity refused for its geometry is left unchanged.
    if (Acad::ErrorStatus es = ent->checkGeometry(); es != Acad::eOk) return es;
    // Unlike a table record, an entity has its owner in place while addAcDbObject runs.
    ent->setOwnerId(objectId());
    Acad::ErrorStatus es = database()->addAcDbObject(id, ent);
    if (es != Acad::eOk) return es;
    // Listed only once the database has accepted it; this order is the one entityIds returns.
    entities_.push_back(id);
    return Acad::eOk;
}

std::vector<AcDbObjectId> AcDbBlockTableRecord::entityIds(bool withErased) const {
    std::vector<AcDbObjectId> out;
    out.reserve(entities_.size());
    for (const AcDbObjectId& e : entities_) {
        AcDbObject* o = e.stub()->object.get();
        // The block keeps the ids of erased entities, so they can be listed on request and
        // restored by subErase.
        if (o && (withErased || !o->isErased())) out.push_back(e);
    }
    return out;
}

Acad::ErrorStatus AcDbBlockTableRecord::getBlockReferenceIds(AcDbObjectIdArray& ids) const {
    ids.clear();
    // noteReference only appends, so the list may hold repeats and references that have moved on.
    // With r1, r2, r1 noted and r2 now inserting another block, only one r1 is kept.
    std::unordered_set<AcDbObjectId> seen;
    std::vector<AcDbObjectId> kept;
    for (const AcDbObjectId& r : references_) {
        auto* ref = AcDbBlockReference::cast(r.isNull() ? nullptr : r.stub()->object.get());
        if (!ref || ref->blockTableRecord() != objectId() || !seen.insert(r).second) continue;
        kept.push_back(r);  // an erased one may come back
        if (!ref->isErased()) ids.append(r);
    }
    // The shortened list replaces the old one even though the method is const, so later calls do
    // not walk the dropped entries again. A reference that returns to this block has to be noted
    // anew.
    references_ = std::move(kept);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::newIterator(AcDbBlockTableRecordIterator*& it, bool atStart, bool skipErased) const {
    // As with tables, the iterator walks a copy of the ids, and the caller owns it.
    it = new AcDbBlockTableRecordIterator(entityIds(!skipErased), atStart);
    return Acad::eOk;
}

void AcDbBlockTableRecord::subAddedToDatabase(AcDbDatabase* db) {
    // The BLOCK and ENDBLK entities of the file keep handles of their own.
    if (beginId.isNull()) db->getAcDbObjectId(beginId, true, db->nextHandle());
    // A handle is drawn only while the id is null, so ids set earlier, for instance by a reader,
    // stay.
    if (endId.isNull()) db->getAcDbObjectId(endId, true, db->nextHandle());
}

void AcDbBlockTableRecord::subErase(bool erasing) {
    // A block's entities go and come back with it.
    for (const AcDbObjectId& e : entities_) {
        // Entities already in the wanted state are passed over. For the others the flag is set
        // first and then their own subErase runs, so an entity that holds further objects can pass
        // the change on.
        AcDbObject* o = e.stub()->object.get();
        if (o && o->isErased() != erasing) {
            o->setErasedFlag(erasing);
            o->subErase(erasing);
        }
    }
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::getEntity(AcDbEntity*& ent, AcDb::OpenMode mode, bool openErased) const {
    ent = nullptr;
    if (done()) return Acad::eInvalidIndex;
    return acdbOpenObject(ent, ids_[pos_], mode, openErased);
}

Acad::ErrorStatus AcDbBlockTableRecordIterator::seek(AcDbObjectId id) {
    // Compares every id in turn; when none matches, the position does not move.
    for (std::size_t i = 0; i < ids_.size(); ++i)
        if (ids_[i] == id) {
            pos_ = i;
            return Acad::eOk;
        }
    return Acad::eKeyNotFound;
}

const DxfClass& AcDbBlockTableRecord::dxfClass() const {
    // Built at the first call and shared by all block records. Unlike the other records it lists
    // the name without the flags.
    static const DxfClass c = DxfClass::derive(recordDxf(), "BLOCK_RECORD",
        {DxfSection{"AcDbBlockTableRecord", {nameField()}, writeKeptAsRead, readKeptAsRead}});
    return c;
}

// ---- layers ----

const DxfClass& AcDbLayerTableRecord::dxfClass() const {
    static const DxfClass c = DxfClass::derive(recordDxf(), "LAYER",
        {DxfSection{"AcDbLayerTableRecord",
                    {DB_NAME_FLAGS,
                     // An off layer writes its colour negative.
                     custom(62,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             auto& r = static_cast<const AcDbLayerTableRecord&>(o);
                             // Taking the absolute value both ways leaves the sign to mean only on
                             // or off: colour 7 is written as 7 when on and -7 when off.
                             s.int16(code, r.off_ ? -std::abs(r.color_) : std::abs(r.color_));
                         },
                         [](AcDbObject& o, const Tag& t, DxfIn&, unsigned) {
                             auto& r = static_cast<AcDbLayerTableRecord&>(o);
                             // The reverse: -7 turns the layer off and stores colour 7. The sign
                             // has to be read before it is dropped.
                             r.off_ = t.i < 0;
                             r.color_ = static_cast<short>(std::abs(t.i));
                             return true;
                         }),
                     custom(6,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             // The layer holds its linetype as an id while the group carries a
                             // name. A null id, or one without an object, is written as
                             // Continuous.
                             AcDbObjectId lt = static_cast<const AcDbLayerTableRecord&>(o).linetype_;
                             auto* rec = lt.isNull() || !lt.stub()->object ? nullptr
                                         : static_cast<AcDbSymbolTableRecord*>(lt.stub()->object.get());
                             s.text(code, rec ? rec->name() : "Continuous");
                         },
                         [](AcDbObject& o, const Tag& t, DxfIn& in, unsigned) {
                             AcDbDatabase* db = in.database();
                             AcDbObjectId id = db->recordId(db->linetypeTableId(), t.s.c_str());
                             // A file may name a linetype that is not in the table; the layer then
                             // falls back to Continuous. From any other source an unknown name is
                             // refused and the layer keeps what it had.
                             if (id.isNull() && in.fromFile) id = db->continuousLinetype();
                             if (id.isNull()) return false;
                             static_cast<AcDbLayerTableRecord&>(o).linetype_ = id;
                             return true;
                         }),
                     field<&AcDbLayerTableRecord::plot_>(290), field<&AcDbLayerTableRecord::lineweight_>(370)},
                    writeKeptAsRead, readKeptAsRead}});
    return c;
}

// ---- text styles ----

Acad::ErrorStatus AcDbTextStyleTableRecord::setTextSize(double h) {
    // Written as a negated test so that NaN is refused along with negative values. Zero is
    // accepted.
    if (!(h >= 0)) return Acad::eInvalidInput;
    size_ = h;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setXScale(double s) {
    // Here zero is refused too, and so is NaN.
    if (!(s > 0)) return Acad::eInvalidInput;
    xScale_ = s;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::setFont(const char* typeface, bool bold, bool italic, int charset,
                                                    int pitchAndFamily) {
    if (!typeface) return Acad::eInvalidInput;
    auto& apps = xdataAppsForUpdate();
    // The old entry goes first, so there is at most one ACAD entry afterwards. Entries of other
    // applications stay. With an empty typeface this removal is all that happens.
    std::erase_if(apps, [](const XdataApp& a) { return sameName(a.app, "ACAD"); });
    if (*typeface) {
        XdataApp a{"ACAD", {}};
        Tag name;
        name.code = 1000;
        name.s = typeface;
        Tag flags;
        flags.code = 1071;
        // Everything but the typeface is packed into one number: italic and bold as single high
        // bits, charset in the second byte, pitch and family in the lowest. Bold with charset 1
        // and pitch 34 gives 0x2000122. The masks keep a larger charset or pitch from spilling
        // into its neighbours.
        flags.i = (italic ? 0x1000000 : 0) | (bold ? 0x2000000 : 0) | ((charset & 0xFF) << 8) | (pitchAndFamily & 0xFF);
        a.items = {name, flags};
        apps.push_back(a);
        // A typeface takes the place of the font file, so only one of the two is set after this
        // call.
        file_.clear();
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbTextStyleTableRecord::font(std::string& typeface, bool& bold, bool& italic, int& charset,
                                                 int& pitchAndFamily) const {
    // All results are reset first, so a style without ACAD data reports an empty typeface and
    // still returns eOk. Callers have to test the typeface, not the status.
    typeface.clear();
    bold = italic = false;
    charset = pitchAndFamily = 0;
    for (const XdataApp& a : xdataApps()) {
        if (!sameName(a.app, "ACAD")) continue;
        for (const Tag& t : a.items) {
            if (t.code == 1000) typeface = t.s;
            if (t.code == 1071) {
                // Undoes the packing in setFont with the same masks, so the two must change
                // together. 0x2000122 gives bold, charset 1 and pitch 34.
                italic = (t.i & 0x1000000) != 0;
                bold = (t.i & 0x2000000) != 0;
                charset = static_cast<int>((t.i >> 8) & 0xFF);
                pitchAndFamily = static_cast<int>(t.i & 0xFF);
            }
        }
    }
    return Acad::eOk;
}

const DxfClass& AcDbTextStyleTableRecord::dxfClass() const {
    using R = AcDbTextStyleTableRecord;
    static const DxfClass c = DxfClass::derive(recordDxf(), "STYLE",
        {DxfSection{"AcDbTextStyleTableRecord",
                    {DB_NAME_FLAGS, field<&R::size_>(40), field<&R::xScale_>(41), field<&R::oblique_>(50, kAngle),
                     field<&R::generation_>(71), field<&R::priorSize_>(42), field<&R::file_>(3), field<&R::bigFont_>(4)},
                    writeKeptAsRead, readKeptAsRead}});
    return c;
}

// ---- linetypes ----

double AcDbLinetypeTableRecord::patternLength() const {
    double sum = 0;
    // Gaps are stored as negative lengths and count in full: 0.5 and -0.25 make 0.75.
    for (double d : dashes_) sum += std::abs(d);
    return sum;
}

const DxfClass& AcDbLinetypeTableRecord::dxfClass() const {
    using R = AcDbLinetypeTableRecord;
    static const DxfClass c = DxfClass::derive(recordDxf(), "LTYPE",
        {DxfSection{"AcDbLinetypeTableRecord",
                    {DB_NAME_FLAGS, field<&R::comments_>(3),
                     custom(72, [](const AcDbObject&, TagSink& s, int code, unsigned) { s.int16(code, 65); },
                            [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     custom(73,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             // Count and total length are worked out from the dashes when writing.
                             // Their readers accept the group and drop it, so a file whose count
                             // disagrees with its dashes cannot upset the record.
                             s.int16(code, static_cast<const R&>(o).numDashes());
                         },
                         [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; }),
                     custom(40,
                         [](const AcDbObject& o, TagSink& s, int code, unsigned) {
                             s.real(code, static_cast<const R&>(o).patternLength());
                         },
                         [](AcDbObject&, const Tag&, DxfIn&, unsigned) { return true; })},
                    // Each dash: 49 length and 74 (no shape or text in it).
                    [](const AcDbObject& o, TagSink& s) {
                        // Order matters: every 49 is followed by its own 74, and the dashes go out
                        // in pattern order.
                        for (double d : static_cast<const R&>(o).dashes_) {
                            s.real(49, d);
                            s.int16(74, 0);
                        }
                    },
                    // A dash carrying a shape or a text (74 not 0, and its groups) is not held.
                    [](AcDbObject& o, const Tag& t, DxfIn& in) {
                        auto& r = static_cast<R&>(o);
                        // Apart from dash lengths only a 74 of zero is accepted; false reports any
                        // other group as not taken.
                        if (t.code != 49) return t.code == 74 && t.i == 0;
                        // A dash that comes as the first extra group empties the list, so the
                        // pattern read replaces the one held before.
                        if (in.extraCount == 0) r.dashes_.clear();
                        r.dashes_.push_back(t.v[0]);
                        return true;
                    }}});
    return c;
}

// ---- registered applications ----

const DxfClass& AcDbRegAppTableRecord::dxfClass() const {
    // Nothing beyond name and flags is modelled here; other groups from a file go through the kept
    // list.
    static const DxfClass c = DxfClass::derive(recordDxf(), "APPID",
        {DxfSection{"AcDbRegAppTableRecord", {DB_NAME_FLAGS}, writeKeptAsRead, readKeptAsRead}});
    return c;
}

const DxfClass& AcDbListedTableRecord::dxfClass() const {
    // One class serves three tables, so there are three descriptions, each with its own DXF name
    // and section name.
    static const DxfClass viewport = DxfClass::derive(recordDxf(), "VPORT",
        {DxfSection{"AcDbViewportTableRecord", {DB_NAME_FLAGS}, writeKeptAsRead, readKeptAsRead}});
    static const DxfClass ucs = DxfClass::derive(recordDxf(), "UCS",
        {DxfSection{"AcDbUCSTableRecord", {DB_NAME_FLAGS}, writeKeptAsRead, readKeptAsRead}});
    static const DxfClass view = DxfClass::derive(recordDxf(), "VIEW",
        {DxfSection{"AcDbViewTableRecord", {DB_NAME_FLAGS}, writeKeptAsRead, readKeptAsRead}});
    // Any kind other than VPORT or UCS is treated as a view, so a new kind needs its own
    // description and a branch here.
    return kind_ == "VPORT" ? viewport : kind_ == "UCS" ? ucs : view;
}
