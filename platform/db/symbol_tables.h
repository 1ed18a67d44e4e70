// Symbol tables and their records: blocks (with "*Model_Space" and "*Paper_Space"), layers (layer
// "0" always), text styles ("Standard" always), linetypes (ByBlock, ByLayer, Continuous always),
// registered applications ("ACAD" always), and the view, UCS and viewport tables a DXF file lists.
// Dimension styles are in dimstyle.h. Names are looked up without regard to case.
#pragma once
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>
#include "platform/db/color.h"
#include "platform/db/object.h"

class AcDbEntity;
class AcDbSymbolTableIterator;

class AcDbSymbolTableRecord : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbSymbolTableRecord)
public:
    AcDbSymbolTableRecord() = default;
    AcDbSymbolTableRecord(const AcDbSymbolTableRecord&) = default;
    const char* name() const { return name_.c_str(); }
    Acad::ErrorStatus getName(const char*& name) const { name = name_.c_str(); return Acad::eOk; }
    // A copy the caller frees with free().
    Acad::ErrorStatus getName(char*& name) const;
    Acad::ErrorStatus getName(std::string& name) const { name = name_; return Acad::eOk; }
    // Refuses an empty name and a name another record of the same table has.
    Acad::ErrorStatus setName(const char* name);
    const db::DxfClass& dxfClass() const override;
    void dxfInDone() override;  // a data list may have renamed the record
protected:
    static const db::DxfClass& recordDxf();
    static db::DxfField nameField();
    static db::DxfField flagsField();
    // The extra writer and reader of a record's section that keep what another program's file gives
    // a record beside what it holds (a layer's plot style and material, a block's layout, units and
    // preview), as read, written back after the record's own groups.
    static void writeKeptAsRead(const AcDbObject& o, db::TagSink& s);
    static bool readKeptAsRead(AcDbObject& o, const db::Tag& t, db::DxfIn& in);
    std::string name_;
    short flags_ = 0;
private:
    db::TagList keptAsRead_;
    friend class AcDbSymbolTable;
    bool inTable_ = false;  // put into its table (a name that changes now must reach the table's index)
};

class AcDbSymbolTable : public AcDbObject {
    ACDB_DECLARE_MEMBERS(AcDbSymbolTable)
public:
    explicit AcDbSymbolTable(const char* dxfTableName = "", AcRxClass* recordClass = nullptr)
        : tableName_(dxfTableName), recordClass_(recordClass) {}
    Acad::ErrorStatus getAt(const char* name, AcDbObjectId& id, bool getErased = false) const;
    Acad::ErrorStatus getAt(const char* name, AcDbSymbolTableRecord*& rec, AcDb::OpenMode mode, bool openErased = false) const;
    bool has(const char* name) const;
    bool has(AcDbObjectId id) const;
    // Adds the record (in no database yet, with a name no other record has); it comes back open for write.
    Acad::ErrorStatus add(AcDbSymbolTableRecord* rec);
    Acad::ErrorStatus add(AcDbObjectId& id, AcDbSymbolTableRecord* rec);
    Acad::ErrorStatus newIterator(AcDbSymbolTableIterator*& it, bool atBeginning = true, bool skipDeleted = true) const;
    // Live record ids in order of adding.
    std::vector<AcDbObjectId> recordIds(bool withErased = false) const;
    const char* tableName() const { return tableName_; }
    AcRxClass* recordClass() const { return recordClass_; }
    const db::DxfClass& dxfClass() const override;
    // Used by the database and the reader: puts an already resident record into the table.
    void attachRecord(AcDbObjectId id);
    const std::vector<AcDbObjectId>& allRecordIds() const { return records_; }
    // A record of the table took another name: lookups find it by the new one.
    void recordRenamed() { byName_.reset(); }
    // Where the search for a free anonymous name ("*D" followed by a number) starts, and where the
    // next one starts once a name is taken: numbers are given out once, so naming a thousand
    // dimension blocks does not try the thousand names before each.
    int anonymousNumberFrom(const std::string& prefix) const;
    void anonymousNumberTaken(const std::string& prefix, int n);
protected:
    template <typename R>
    Acad::ErrorStatus getAtT(const char* name, R*& rec, AcDb::OpenMode mode, bool openErased) const {
        rec = nullptr;
        AcDbObjectId id;
        Acad::ErrorStatus es = getAt(name, id, openErased);
        if (es != Acad::eOk) return es;
        return acdbOpenObject(rec, id, mode, openErased);
    }
private:
    const char* tableName_;
    AcRxClass* recordClass_;
    std::vector<AcDbObjectId> records_;
    // Record ids by folded name, in order of adding: built at the first lookup, kept as records
    // come, dropped when one is renamed. A lookup takes the same time however large the table.
    mutable std::unique_ptr<std::unordered_map<std::string, std::vector<AcDbObjectId>>> byName_;
    std::unordered_map<std::string, int> nextAnonymous_;
};

class AcDbSymbolTableIterator {
public:
    AcDbSymbolTableIterator(std::vector<AcDbObjectId> ids, bool atBeginning) : ids_(std::move(ids)) {
        pos_ = atBeginning ? 0 : ids_.size();
    }
    virtual ~AcDbSymbolTableIterator() = default;
    void start(bool atBeginning = true, bool = true) { pos_ = atBeginning ? 0 : (ids_.empty() ? 0 : ids_.size() - 1); }
    bool done() const { return pos_ >= ids_.size(); }
    void step(bool forward = true, bool = true) {
        if (forward) ++pos_;
        else pos_ = pos_ == 0 ? ids_.size() : pos_ - 1;
    }
    Acad::ErrorStatus getRecordId(AcDbObjectId& id) const {
        if (done()) return Acad::eInvalidIndex;
        id = ids_[pos_];
        return Acad::eOk;
    }
    template <typename R>
    Acad::ErrorStatus getRecord(R*& rec, AcDb::OpenMode mode, bool openErased = false) const {
        rec = nullptr;
        if (done()) return Acad::eInvalidIndex;
        return acdbOpenObject(rec, ids_[pos_], mode, openErased);
    }
private:
    std::vector<AcDbObjectId> ids_;
    std::size_t pos_ = 0;
};

// ---- blocks ----
class AcDbBlockTableRecordIterator;

class AcDbBlockTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbBlockTableRecord)
public:
    AcDbBlockTableRecord() = default;
    AcGePoint3d origin() const { return origin_; }
    Acad::ErrorStatus setOrigin(const AcGePoint3d& p) { origin_ = p; return Acad::eOk; }
    bool isAnonymous() const { return !name_.empty() && name_[0] == '*' && !isLayout(); }
    bool isLayout() const;
    // Appends an entity that is in no database; eAlreadyInDb for one that is (callers clone it).
    // The entity comes back open for write.
    Acad::ErrorStatus appendAcDbEntity(AcDbObjectId& id, AcDbEntity* ent);
    Acad::ErrorStatus appendAcDbEntity(AcDbEntity* ent) {
        AcDbObjectId id;
        return appendAcDbEntity(id, ent);
    }
    Acad::ErrorStatus newIterator(AcDbBlockTableRecordIterator*& it, bool atStart = true, bool skipErased = true) const;
    // Entity ids in order of appending.
    std::vector<AcDbObjectId> entityIds(bool withErased = false) const;
    bool hasEntities() const { return !entityIds().empty(); }
    // The block references that insert this block and are not erased, in the order they were made
    // to (found without walking the drawing).
    Acad::ErrorStatus getBlockReferenceIds(AcDbObjectIdArray& ids) const;
    // Used by block references: one of them now inserts this block.
    void noteReference(AcDbObjectId ref) const { references_.push_back(ref); }
    const db::DxfClass& dxfClass() const override;
    void subErase(bool erasing) override;
    void subAddedToDatabase(AcDbDatabase* db) override;

    // Used by the database, the reader and dimensions.
    void attachEntity(AcDbObjectId id) { entities_.push_back(id); }
    std::vector<AcDbObjectId>& entitiesForUpdate() { return entities_; }
    AcDbObjectId beginId, endId;  // the BLOCK and ENDBLK entities of the file
    void setAnonymousNameIfNeeded(AcDbDatabase* db);
private:
    AcGePoint3d origin_;
    std::vector<AcDbObjectId> entities_;
    // References as they were pointed at this block; some may since be erased or insert another
    // block: getBlockReferenceIds keeps the ones that still insert it.
    mutable std::vector<AcDbObjectId> references_;
};

class AcDbBlockTableRecordIterator {
public:
    AcDbBlockTableRecordIterator(std::vector<AcDbObjectId> ids, bool atStart) : ids_(std::move(ids)) {
        pos_ = atStart ? 0 : (ids_.empty() ? 0 : ids_.size() - 1);
    }
    void start(bool atBeginning = true, bool = true) { pos_ = atBeginning ? 0 : (ids_.empty() ? 0 : ids_.size() - 1); }
    bool done() const { return pos_ >= ids_.size(); }
    void step(bool forward = true, bool = true) {
        if (forward) ++pos_;
        else pos_ = pos_ == 0 ? ids_.size() : pos_ - 1;
    }
    Acad::ErrorStatus getEntityId(AcDbObjectId& id) const {
        if (done()) return Acad::eInvalidIndex;
        id = ids_[pos_];
        return Acad::eOk;
    }
    Acad::ErrorStatus getEntity(AcDbEntity*& ent, AcDb::OpenMode mode, bool openErased = false) const;
    Acad::ErrorStatus seek(AcDbObjectId id);
private:
    std::vector<AcDbObjectId> ids_;
    std::size_t pos_ = 0;
};

// ---- layers ----
class AcDbLayerTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbLayerTableRecord)
    ACDB_CLONEABLE(AcDbLayerTableRecord)
public:
    AcDbLayerTableRecord() = default;
    AcCmColor color() const { return AcCmColor(color_); }
    void setColor(const AcCmColor& c) { color_ = c.colorIndex(); }
    AcDbObjectId linetypeObjectId() const { return linetype_; }
    void setLinetypeObjectId(AcDbObjectId id) { linetype_ = id; }
    bool isOff() const { return off_; }
    void setIsOff(bool v) { off_ = v; }
    bool isFrozen() const { return (flags_ & 1) != 0; }
    Acad::ErrorStatus setIsFrozen(bool v) { flags_ = static_cast<short>(v ? (flags_ | 1) : (flags_ & ~1)); return Acad::eOk; }
    bool isLocked() const { return (flags_ & 4) != 0; }
    void setIsLocked(bool v) { flags_ = static_cast<short>(v ? (flags_ | 4) : (flags_ & ~4)); }
    bool isPlottable() const { return plot_; }
    Acad::ErrorStatus setIsPlottable(bool v) { plot_ = v; return Acad::eOk; }
    const db::DxfClass& dxfClass() const override;
private:
    short color_ = 7;
    short lineweight_ = -3;  // by default
    bool off_ = false;
    bool plot_ = true;
    AcDbObjectId linetype_;
};

// ---- text styles ----
class AcDbTextStyleTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbTextStyleTableRecord)
    ACDB_CLONEABLE(AcDbTextStyleTableRecord)
public:
    AcDbTextStyleTableRecord() = default;
    // A TrueType typeface (kept, as the host keeps it, in the record's ACAD extended data).
    Acad::ErrorStatus setFont(const char* typeface, bool bold, bool italic, int charset, int pitchAndFamily);
    Acad::ErrorStatus font(std::string& typeface, bool& bold, bool& italic, int& charset, int& pitchAndFamily) const;
    Acad::ErrorStatus fileName(const char*& name) const { name = file_.c_str(); return Acad::eOk; }
    Acad::ErrorStatus setFileName(const char* name) { file_ = name ? name : ""; return Acad::eOk; }
    Acad::ErrorStatus bigFontFileName(const char*& name) const { name = bigFont_.c_str(); return Acad::eOk; }
    Acad::ErrorStatus setBigFontFileName(const char* name) { bigFont_ = name ? name : ""; return Acad::eOk; }
    const std::string& fileNameText() const { return file_; }
    const std::string& bigFontFileNameText() const { return bigFont_; }
    double textSize() const { return size_; }
    Acad::ErrorStatus setTextSize(double h);
    double xScale() const { return xScale_; }
    Acad::ErrorStatus setXScale(double s);
    double obliquingAngle() const { return oblique_; }
    Acad::ErrorStatus setObliquingAngle(double a) { oblique_ = a; return Acad::eOk; }
    double priorSize() const { return priorSize_; }
    Acad::ErrorStatus setPriorSize(double s) { priorSize_ = s; return Acad::eOk; }
    bool isShapeFile() const { return (flags_ & 1) != 0; }
    bool isVertical() const { return (flags_ & 4) != 0; }
    short flagBits() const { return generation_; }
    void setFlagBits(short f) { generation_ = f; }
    const db::DxfClass& dxfClass() const override;
private:
    std::string file_ = "txt";
    std::string bigFont_;
    double size_ = 0, xScale_ = 1, oblique_ = 0, priorSize_ = 2.5;
    short generation_ = 0;
};

// ---- linetypes ----
class AcDbLinetypeTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbLinetypeTableRecord)
    ACDB_CLONEABLE(AcDbLinetypeTableRecord)
public:
    AcDbLinetypeTableRecord() = default;
    const char* comments() const { return comments_.c_str(); }
    Acad::ErrorStatus setComments(const char* c) { comments_ = c ? c : ""; return Acad::eOk; }
    double patternLength() const;
    int numDashes() const { return static_cast<int>(dashes_.size()); }
    double dashLengthAt(int i) const { return i >= 0 && i < numDashes() ? dashes_[i] : 0.0; }
    void setNumDashes(int n) { dashes_.resize(n < 0 ? 0 : n); }
    void setDashLengthAt(int i, double v) { if (i >= 0 && i < numDashes()) dashes_[i] = v; }
    const db::DxfClass& dxfClass() const override;
private:
    std::string comments_;
    std::vector<double> dashes_;
};

// ---- registered applications and the tables that are only listed ----
class AcDbRegAppTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbRegAppTableRecord)
    ACDB_CLONEABLE(AcDbRegAppTableRecord)
public:
    const db::DxfClass& dxfClass() const override;
};

// A record of the VPORT, VIEW or UCS table of another program's file (the views of its screen, its
// coordinate systems): its name and flags held, the rest kept as read and written back. Names may
// repeat (the viewports of a screen in tiles are all "*Active").
class AcDbListedTableRecord : public AcDbSymbolTableRecord {
    ACDB_DECLARE_MEMBERS(AcDbListedTableRecord)
    ACDB_CLONEABLE(AcDbListedTableRecord)
public:
    AcDbListedTableRecord() = default;
    // kind: VPORT, VIEW or UCS.
    explicit AcDbListedTableRecord(const std::string& kind) : kind_(kind) {}
    const std::string& kind() const { return kind_; }
    const db::DxfClass& dxfClass() const override;
private:
    std::string kind_ = "VIEW";
};

#define DB_DECLARE_TABLE(TABLE, RECORD, ITER)                                                   \
    class ITER : public AcDbSymbolTableIterator {                                               \
    public:                                                                                     \
        using AcDbSymbolTableIterator::AcDbSymbolTableIterator;                                 \
    };                                                                                          \
    class TABLE : public AcDbSymbolTable {                                                      \
        ACDB_DECLARE_MEMBERS(TABLE)                                                             \
    public:                                                                                     \
        TABLE();                                                                                \
        using AcDbSymbolTable::getAt;                                                           \
        using AcDbSymbolTable::newIterator;                                                     \
        Acad::ErrorStatus getAt(const char* name, RECORD*& rec, AcDb::OpenMode mode, bool openErased = false) const { \
            return getAtT(name, rec, mode, openErased);                                         \
        }                                                                                       \
        Acad::ErrorStatus newIterator(ITER*& it, bool atBeginning = true, bool skipDeleted = true) const { \
            it = new ITER(recordIds(!skipDeleted), atBeginning);                                \
            return Acad::eOk;                                                                   \
        }                                                                                       \
    };

DB_DECLARE_TABLE(AcDbBlockTable, AcDbBlockTableRecord, AcDbBlockTableIterator)
DB_DECLARE_TABLE(AcDbLayerTable, AcDbLayerTableRecord, AcDbLayerTableIterator)
DB_DECLARE_TABLE(AcDbTextStyleTable, AcDbTextStyleTableRecord, AcDbTextStyleTableIterator)
DB_DECLARE_TABLE(AcDbLinetypeTable, AcDbLinetypeTableRecord, AcDbLinetypeTableIterator)
DB_DECLARE_TABLE(AcDbRegAppTable, AcDbRegAppTableRecord, AcDbRegAppTableIterator)

// VPORT, VIEW and UCS: written (empty) so that every reader finds the tables it expects.
class AcDbListedTable : public AcDbSymbolTable {
    ACDB_DECLARE_MEMBERS(AcDbListedTable)
public:
    explicit AcDbListedTable(const char* name = "VIEW") : AcDbSymbolTable(name, nullptr) {}
};

// Registers an application name in the working database (true when it is, or was already, there).
bool acdbRegApp(const char* appName);
