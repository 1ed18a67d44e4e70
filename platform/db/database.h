// The drawing database (AcDbDatabase): every object lives here under an id and a handle; the
// database owns them all. It holds the symbol tables, the named-object dictionary (with the group
// dictionary "ACAD_GROUP"), the header variables, and reads and writes itself as a DXF file.
// acdbHostApplicationServices()->workingDatabase() is the database drawing code works on.
#pragma once
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include "platform/db/dimstyle.h"
#include "platform/db/header.h"
#include "platform/db/object.h"
#include "platform/db/symbol_tables.h"
#include "platform/win/file_bytes.h"
#include "platform/win/file_identity.h"
#include "platform/win/replacing.h"

class AcDbDictionary;

class AcDbDatabase {
public:
    // With buildDefaultDrawing, the tables and records every drawing has are made; without it the
    // database is empty (the DXF reader fills it).
    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    // Reads a DXF file; see readDxfFile for errors (lastError() after construction).
    explicit AcDbDatabase(const std::string& dxfPath);
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;
    ~AcDbDatabase();

    // ---- objects ----
    // Adds an object in no database; it gets its id and handle and comes back open for write.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* obj);
    Acad::ErrorStatus addAcDbObject(AcDbObject* obj) { AcDbObjectId id; return addAcDbObject(id, obj); }
    // The object of a handle; with createIfNotFound, an empty slot is made for it (the reader's
    // forward references). eKeyNotFound when there is none.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& h);
    AcDbHandle handseed() const { return handseed_; }
    // Never hands out a handle below h again (a file's $HANDSEED).
    void raiseHandseed(AcDbHandle h) { if (handseed_ < h) handseed_ = h; }
    // Every slot in order of handles (objects not read yet, or of a dangling reference, are empty).
    std::vector<AcDbObjectId> allObjectIds() const;
    // The same in no particular order (cheaper: no sort).
    std::vector<AcDbObjectId> objectIdsUnordered() const;
    long serial() const { return serial_; }
    static AcDbDatabase* fromSerial(long serial);

    // ---- tables and dictionaries ----
    AcDbObjectId blockTableId() const { return blockTable_; }
    AcDbObjectId layerTableId() const { return layerTable_; }
    AcDbObjectId textStyleTableId() const { return styleTable_; }
    AcDbObjectId linetypeTableId() const { return linetypeTable_; }
    AcDbObjectId dimStyleTableId() const { return dimStyleTable_; }
    AcDbObjectId regAppTableId() const { return regAppTable_; }
    AcDbObjectId viewportTableId() const { return vportTable_; }
    AcDbObjectId viewTableId() const { return viewTable_; }
    AcDbObjectId UCSTableId() const { return ucsTable_; }
    AcDbObjectId namedObjectsDictionaryId() const { return nod_; }
    AcDbObjectId groupDictionaryId() const;
    AcDbObjectId modelSpaceId() const { return modelSpace_; }
    AcDbObjectId paperSpaceId() const { return paperSpace_; }
    AcDbObjectId layerZero() const { return layerZero_; }
    AcDbObjectId byLayerLinetype() const { return ltByLayer_; }
    AcDbObjectId byBlockLinetype() const { return ltByBlock_; }
    AcDbObjectId continuousLinetype() const { return ltContinuous_; }

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& t, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& t, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getTextStyleTable(AcDbTextStyleTable*& t, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& t, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getDimStyleTable(AcDbDimStyleTable*& t, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& t, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getSymbolTable(AcDbBlockTable*& t, AcDb::OpenMode mode) { return getBlockTable(t, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbLayerTable*& t, AcDb::OpenMode mode) { return getLayerTable(t, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbTextStyleTable*& t, AcDb::OpenMode mode) { return getTextStyleTable(t, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbLinetypeTable*& t, AcDb::OpenMode mode) { return getLinetypeTable(t, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbDimStyleTable*& t, AcDb::OpenMode mode) { return getDimStyleTable(t, mode); }
    Acad::ErrorStatus getSymbolTable(AcDbRegAppTable*& t, AcDb::OpenMode mode) { return getRegAppTable(t, mode); }
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& d, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& d, AcDb::OpenMode mode = AcDb::kForRead);

    // Lookups by name without opening (null id when absent or erased).
    AcDbObjectId recordId(AcDbObjectId tableId, const char* name) const;
    bool hasRegApp(const char* name) const { return !recordId(regAppTable_, name).isNull(); }
    // Registers an application name (no change when it is there).
    Acad::ErrorStatus registerApp(const char* name);

    // Loads linetype definitions from a .lin file ("acad.lin" is built in: ACAD_ISO02W100,
    // ACAD_ISO10W100, DASHED, CENTER, HIDDEN, DASHDOT and more). "*" loads all. A linetype that is
    // already there, or a name the file lacks, changes nothing (eOk); a file that cannot be read
    // gives eFileNotFound.
    Acad::ErrorStatus loadLineTypeFile(const char* name, const char* fileName);

    // ---- header variables ----
    double plinewid() const { return h_.plinewid; }
    Acad::ErrorStatus setPlinewid(double w) { h_.plinewid = w; return Acad::eOk; }
    short splinesegs() const { return h_.splinesegs; }
    Acad::ErrorStatus setSplinesegs(short n) { h_.splinesegs = n; return Acad::eOk; }
    double ltscale() const { return h_.ltscale; }
    Acad::ErrorStatus setLtscale(double s);
    double celtscale() const { return h_.celtscale; }
    Acad::ErrorStatus setCeltscale(double s) { h_.celtscale = s; return Acad::eOk; }
    double textsize() const { return h_.textsize; }
    Acad::ErrorStatus setTextsize(double s) { h_.textsize = s; return Acad::eOk; }
    bool orthomode() const { return h_.orthomode; }
    Acad::ErrorStatus setOrthomode(bool v) { h_.orthomode = v; return Acad::eOk; }
    AcDbObjectId textstyle() const { return h_.textstyle; }
    Acad::ErrorStatus setTextstyle(AcDbObjectId id);
    AcDbObjectId clayer() const { return h_.clayer; }
    Acad::ErrorStatus setClayer(AcDbObjectId id);
    AcDbObjectId celtype() const { return h_.celtype; }
    Acad::ErrorStatus setCeltype(AcDbObjectId id);
    AcCmColor cecolor() const { return AcCmColor(h_.cecolor); }
    Acad::ErrorStatus setCecolor(const AcCmColor& c) { h_.cecolor = c.colorIndex(); return Acad::eOk; }
    AcDbObjectId dimstyle() const { return h_.dimstyle; }
    Acad::ErrorStatus setDimstyle(AcDbObjectId id);
    // Copies the style's variables into the current dimension settings.
    Acad::ErrorStatus setDimstyleData(AcDbObjectId id);
    Acad::ErrorStatus getDimstyleData(db::DimVars& v) const { v = h_.dim; return Acad::eOk; }
    double dimlfac() const { return h_.dim.dimlfac; }
    Acad::ErrorStatus setDimlfac(double f) { h_.dim.dimlfac = f; return Acad::eOk; }
    double dimscale() const { return h_.dim.dimscale; }
    Acad::ErrorStatus setDimscale(double s) { h_.dim.dimscale = s; return Acad::eOk; }
    AcDb::UnitsValue insunits() const { return static_cast<AcDb::UnitsValue>(h_.insunits); }
    Acad::ErrorStatus setInsunits(AcDb::UnitsValue u) { h_.insunits = static_cast<short>(u); return Acad::eOk; }
    AcGePoint3d extmin() const { return h_.extmin; }
    AcGePoint3d extmax() const { return h_.extmax; }
    // Recomputes EXTMIN / EXTMAX from the model-space entities (done at every save). A reference
    // past the bounds of block expansion (platform/db/block_expansion.h) is not measured: the
    // report names its block ("" when every entity was measured).
    std::string updateExt();
    const db::Header& header() const { return h_; }
    db::Header& headerForUpdate() { return h_; }

    // ---- files ----
    // Writes DXF R2000 through the save gate (platform/win/save_gate.h): never over a project
    // database open in the run or a read-only file; an existing file other than the drawing's own
    // (filename()) replaced as `replacing` says; written to a temporary file beside path and
    // renamed over it, so a failed or refused save leaves the old file whole (lastError() says why).
    // Before writing, dimension blocks and EXTMIN/EXTMAX are brought up to date. An entity holding
    // a number that is not finite is left out (and erased) and the save succeeds: lastError() then
    // names what was left out. A path ending in ".dwg" is written as the same path ending in ".dxf"
    // (this host writes DXF only); filename() names the file written.
    Acad::ErrorStatus saveAs(const std::string& path, win::Replacing replacing = win::Replacing::Yes);
    // Saves to the drawing's own file.
    Acad::ErrorStatus save();
    // Replaces the contents of this database with a DXF file. On failure the database is left as
    // it was and lastError() names the line. Read, lastError() names what the reader did not keep
    // (an INSERT that would make its block hold itself), "" when nothing; every save names it again.
    // An entity of a kind this layer does not model is kept as read (platform/db/foreign_entity.h).
    Acad::ErrorStatus readDxfFile(const std::string& path);
    // The same of the bytes of the file at the path, read as `seen` (platform/win/file_opening.h's
    // whole read): the drawing's file is then that file as it was, holding those bytes.
    Acad::ErrorStatus readDxfBytes(const std::string& bytes, const std::string& path, const win::FileSeen& seen);
    // What the file read did not keep, each with its line ("" when nothing): a save names it again.
    const std::string& notKeptWhenRead() const { return notKept_; }
    void setNotKeptWhenRead(std::string report) { notKept_ = std::move(report); }
    // The CLASS records of the file read (each one's groups after its 0 group): the application
    // classes of what it keeps as read, written back as they came.
    const std::vector<db::TagList>& classRecords() const { return classRecords_; }
    void setClassRecords(std::vector<db::TagList> records) { classRecords_ = std::move(records); }
    // The sections of the file read that this layer does not read (a THUMBNAILIMAGE, an ACDSDATA),
    // each by its name with its groups between the name and its ENDSEC: written back after the
    // objects, in the order read.
    struct KeptSection {
        std::string name;
        db::TagList groups;
    };
    const std::vector<KeptSection>& keptSections() const { return keptSections_; }
    void keepSection(KeptSection section) { keptSections_.push_back(std::move(section)); }
    // The DXF text of the database (what saveAs writes).
    Acad::ErrorStatus writeDxf(std::string& out);
    // Whether the drawing differs from the one it was when marked unchanged (by the host, once the
    // drawing is read and set up) or last saved: the DXF it would write now against the DXF then. A
    // drawing never marked nor saved counts as changed.
    bool changedSinceSaved();
    void markUnchanged();
    const std::string& filename() const { return filename_; }
    void setFilename(const std::string& f) { filename_ = f; }
    // The file the drawing was read from or last saved to, as it was then (platform/win/file_identity.h):
    // a file another program put at its path since, or wrote into since, is not the drawing's own.
    // Not seen for a drawing never read or saved; a new drawing's is seen with nothing there.
    const win::FileSeen& fileSeen() const { return file_; }
    void setFileSeen(const win::FileSeen& seen) {
        file_ = seen;
        fileDigest_.reset();
    }
    // The digest of the bytes the drawing was read from or last saved as (platform/win/file_bytes.h):
    // a file whose times or mode moved since and that holds them still is the drawing's own as it
    // was. None for a drawing never read or saved.
    const std::optional<win::FileDigest>& fileDigest() const { return fileDigest_; }
    // The message of the last failed read or save ("line 12: bad number \"1.2.3\""), or of what the
    // last successful read did not keep or save left out ("" when nothing).
    const std::string& lastError() const { return lastError_; }
    void setLastError(std::string e) { lastError_ = std::move(e); }

    // ---- used inside the layer ----
    // Makes the default tables and records (layer "0", "Standard" styles, ...) that are missing,
    // and with withDictionaries the named-object and group dictionaries.
    void ensureDefaults(bool withDictionaries = true);
    // Ids of the table objects, set by the reader.
    void setTableIds(AcDbObjectId block, AcDbObjectId layer, AcDbObjectId style, AcDbObjectId linetype,
                     AcDbObjectId dimstyle, AcDbObjectId regapp, AcDbObjectId vport, AcDbObjectId view,
                     AcDbObjectId ucs);
    void setNamedObjectsDictionaryId(AcDbObjectId id) { nod_ = id; }
    // Takes over everything of another database (the reader builds into a fresh one first).
    void swapContents(AcDbDatabase& other);
    // Handle of a new object.
    AcDbHandle nextHandle();
    // Puts an object under a given handle (the reader); eHandleExists when taken.
    Acad::ErrorStatus addObjectWithHandle(AcDbObject* obj, AcDbHandle h, AcDbObjectId& id);
    // Replaces the object of a slot, keeping id and handle (dimension blocks rebuilt in place).
    void replaceObject(AcDbObjectId id, AcDbObject* obj);
    // Erases an object whatever its open state (used for internal objects such as dimension blocks).
    void eraseInternal(AcDbObjectId id);
    void refreshDefaultIds();

private:
    void buildDefaults();
    AcDbStub* newStub(AcDbHandle h);

    long serial_;
    std::deque<AcDbStub> stubs_;
    std::unordered_map<std::uint64_t, AcDbStub*> byHandle_;
    AcDbHandle handseed_{1};
    AcDbObjectId blockTable_, layerTable_, styleTable_, linetypeTable_, dimStyleTable_, regAppTable_;
    AcDbObjectId vportTable_, viewTable_, ucsTable_;
    AcDbObjectId nod_, modelSpace_, paperSpace_, layerZero_, ltByLayer_, ltByBlock_, ltContinuous_;
    db::Header h_;
    std::string filename_;
    win::FileSeen file_;
    std::optional<win::FileDigest> fileDigest_;
    std::string lastError_;
    std::string notKept_;
    std::vector<db::TagList> classRecords_;
    std::vector<KeptSection> keptSections_;
    std::optional<std::size_t> savedDigest_;  // of the DXF text when marked unchanged or saved
    bool savedToItsFile_ = false;              // saved since: the digest is its file's, taken when asked
    AcDbHandle seedWhenSaved_;                 // the next handle then: every object made since has one at least as large
    bool drawnSince(AcDbHandle seed) const;
};

class AcDbHostApplicationServices {
public:
    AcDbDatabase* workingDatabase() const { return working_; }
    void setWorkingDatabase(AcDbDatabase* db) { working_ = db; }
private:
    AcDbDatabase* working_ = nullptr;
};

AcDbHostApplicationServices* acdbHostApplicationServices();
