// Layers, linetypes and colours of the working database and of the locked current document.
#include "draw/layers.h"
#include <cstdlib>
#include <cstring>
#include "draw/document_lock.h"
#include "draw/draw_state.h"
#include "draw/model_space.h"
#include "platform/db/database.h"
#include "platform/db/ename.h"
#include "platform/db/entity.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"

namespace {

// Loads the linetype and gives its id in the working database (null when the file lacks it too).
AcDbObjectId LoadedLinetypeId(const char* linetype) {
    // The lookup comes after the load, so one query covers both a linetype that was already there
    // and one just read from the file.
    LoadLinetype(linetype);
    AcDbDatabase* db = WorkingDatabase();
    return db && linetype ? db->recordId(db->linetypeTableId(), linetype) : AcDbObjectId::kNull;
}

// Creates or updates a layer in the table (open for write). The message is printed when the
// linetype cannot be had; the layer then keeps its linetype.
int PutLayer(AcDbLayerTable* table, const char* name, const char* linetype, int colorIndex,
             const char* missingLinetypeMessage) {
    AcDbLayerTableRecord* rec = nullptr;
    // A successful getAt leaves the existing record open for write, and the same steps below then
    // update it; any other status leads to a new record.
    bool isNew = table->getAt(name, rec, AcDb::kForWrite) != Acad::eOk;
    if (isNew) {
        rec = new AcDbLayerTableRecord;
        if (rec->setName(name) != Acad::eOk) {
            // The record does not belong to the database until add succeeds, so until then it is
            // deleted here rather than closed.
            delete rec;
            return 0;
        }
    }
    AcDbObjectId lt = LoadedLinetypeId(linetype);
    // A missing linetype is not a failure: the colour is still set, a new layer is still added and
    // the result is still 1.
    if (lt.isNull()) acutPrintf("%s", missingLinetypeMessage);
    else rec->setLinetypeObjectId(lt);
    rec->setColor(AcCmColor(static_cast<short>(colorIndex)));
    // Only a new record is added; an existing one is already in the table. After a successful add
    // the database owns the record, which must then be closed and no longer deleted.
    if (isNew && table->add(rec) != Acad::eOk) {
        delete rec;
        return 0;
    }
    rec->close();
    return 1;
}

// The copy comes from strdup, so it has to be released with free(), as ScopedCurrentLayer does,
// and not with delete.
char* CopyName(const char* name) { return name ? strdup(name) : nullptr; }

// The name of a layer record, as a new copy; null when the id names no layer.
char* LayerNameOf(AcDbObjectId id) {
    if (id.isNull()) return nullptr;
    AcDbLayerTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    // The name is copied while the record is still open, because the text belongs to the record.
    char* name = CopyName(rec->name());
    rec->close();
    return name;
}

}  // namespace

int CreateLayer(const char* name, const char* linetype, int colorIndex) {
    if (!name) return 0;
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !lock.database()) return 0;
    AcDbLayerTable* table = nullptr;
    if (lock.database()->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    // The table stays open for write during the call because PutLayer may add a record to it. The
    // result is held so that the table is closed on success and failure alike.
    int result = PutLayer(table, name, linetype, colorIndex, "\n所选线型名不存在！");
    table->close();
    return result;
}

int SetLayerLinetypeAndColor(const char* name, const char* linetype, int colorIndex) {
    AcDbDatabase* db = WorkingDatabase();
    if (!name || !db) return 0;
    AcDbLayerTable* table = nullptr;
    if (db->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return 0;
    int result = PutLayer(table, name, linetype, colorIndex, "\n 所选线型名不存在！");
    table->close();
    return result;
}

bool SetLayerState(const char* name, bool off, bool frozen, bool locked) {
    // The lock object lives to the end of the function, so the table and the record are both
    // opened and closed while the document is locked.
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !lock.database() || !name) return false;
    AcDbLayerTable* table = nullptr;
    if (lock.database()->getLayerTable(table, AcDb::kForWrite) != Acad::eOk) return false;
    AcDbLayerTableRecord* rec = nullptr;
    Acad::ErrorStatus es = table->getAt(name, rec, AcDb::kForWrite);
    // The status is kept in es so that the table is closed whether or not the layer was found. The
    // flags are set on the record alone, which stays open without the table.
    table->close();
    if (es != Acad::eOk) return false;
    rec->setIsOff(off);
    rec->setIsFrozen(frozen);
    rec->setIsLocked(locked);
    rec->close();
    return true;
}

void SetCurrentLayer(const char* name) {
    AcDbDatabase* db = WorkingDatabase();
    if (!db) return;
    AcDbObjectId id = name ? db->recordId(db->layerTableId(), name) : AcDbObjectId::kNull;
    if (id.isNull()) {
        // A drawing without its layers (Init never ran, or could not record the drawing) would say
        // so for every piece drawn: a command is told once, a call outside any command every time.
        const std::uint64_t run = ed::commandRunNumber();
        // Suppose run 12 asks for two missing layers: the first prints and stores 12, the second
        // finds 12 and stays silent, even for a different name. Run 13 prints again, and run 0
        // prints on each call.
        if (run == 0 || MissingLayerSaidIn() != run)
            acutPrintf("\n所指定的图层名不存在！当前图形没有本系统的图层：先打开项目并运行 Init 设置当前图形。");
        MissingLayerSaidIn() = run;
        return;
    }
    db->setClayer(id);
}

bool LayerExists(const char* name) {
    AcDbDatabase* db = WorkingDatabase();
    return db && name && !db->recordId(db->layerTableId(), name).isNull();
}

namespace {

// The layer's record open for read, handed to `is`; false when the database holds no such layer.
template <class Is>
bool LayerHeldSo(const char* name, Is is) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbObjectId id = db && name ? db->recordId(db->layerTableId(), name) : AcDbObjectId::kNull;
    AcDbLayerTableRecord* rec = nullptr;
    if (id.isNull() || acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return false;
    const bool held = is(*db, *rec);
    rec->close();
    return held;
}

}  // namespace

bool LayerHeldOtherwise(const char* name, const char* linetype, int colorIndex) {
    return LayerHeldSo(name, [&](AcDbDatabase& db, const AcDbLayerTableRecord& rec) {
        // The linetype is only looked up here, not loaded, so the comparison leaves the drawing
        // unchanged.
        const AcDbObjectId wanted = linetype ? db.recordId(db.linetypeTableId(), linetype) : AcDbObjectId::kNull;
        // For a layer held with colour 1 and CONTINUOUS, asking for 1 and CONTINUOUS gives false,
        // and asking for 5 gives true. A null wanted id counts as a difference by itself, before
        // the ids are compared.
        return rec.color().colorIndex() != colorIndex || wanted.isNull() || rec.linetypeObjectId() != wanted;
    });
}

bool LayerStateHeldOtherwise(const char* name, bool off, bool frozen, bool locked) {
    return LayerHeldSo(name, [&](AcDbDatabase&, const AcDbLayerTableRecord& rec) {
        // One differing flag is enough for true.
        return rec.isOff() != off || rec.isFrozen() != frozen || rec.isLocked() != locked;
    });
}

// The pointer at outName is overwritten without being freed and is null on failure, so the caller
// must not pass one that still owns a name. ScopedCurrentLayer relies on that null to skip
// restoring.
int GetCurrentLayer(char** outName) {
    AcDbDatabase* db = WorkingDatabase();
    *outName = db ? LayerNameOf(db->clayer()) : nullptr;
    return *outName ? 1 : 0;
}

int GetEntityLayerName(AcDbEntity* entity, char** outName) {
    *outName = entity ? LayerNameOf(entity->layerId()) : nullptr;
    return *outName ? 1 : 0;
}

void GetLayerColorIndex(const char* name, short* outIndex) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbObjectId id = db && name ? db->recordId(db->layerTableId(), name) : AcDbObjectId::kNull;
    // The output keeps its old value here and also when the record cannot be opened, which happens
    // without a message, so callers should set outIndex beforehand.
    if (id.isNull()) {
        acutPrintf("\n 图层[%s]不存在！", name ? name : "");
        return;
    }
    AcDbLayerTableRecord* rec = nullptr;
    if (acdbOpenObject(rec, id, AcDb::kForRead) != Acad::eOk) return;
    *outIndex = rec->color().colorIndex();
    rec->close();
}

void LoadLinetype(const char* name) {
    AcDbDatabase* db = WorkingDatabase();
    // The file is read only when the database lacks the linetype. The outcome is not reported;
    // LoadedLinetypeId finds it out by looking the name up again.
    if (db && name && db->recordId(db->linetypeTableId(), name).isNull()) db->loadLineTypeFile(name, "acad.lin");
}

void SetCurrentLinetype(const char* name) {
    AcDbObjectId id = LoadedLinetypeId(name);
    // A non-null id can only come from an existing working database, so the pointer needs no
    // further test. An unknown linetype leaves the current one in place without a message.
    if (!id.isNull()) WorkingDatabase()->setCeltype(id);
}

void SetCurrentColor(int colorIndex) {
    if (AcDbDatabase* db = WorkingDatabase()) db->setCecolor(AcCmColor(static_cast<short>(colorIndex)));
}

// Success is 0 here, the opposite of the neighbouring getters that return 1. On a failing status
// outIndex is not written.
int GetEntityColorIndex(ads_name entity, int* outIndex) {
    AcDbObjectId id;
    Acad::ErrorStatus es = static_cast<Acad::ErrorStatus>(acdbGetObjectId(id, entity));
    if (es != Acad::eOk) return es;
    AcDbEntity* ent = nullptr;
    es = acdbOpenObject(ent, id, AcDb::kForRead, true);
    if (es != Acad::eOk) return es;
    *outIndex = ent->colorIndex();
    ent->close();
    return Acad::eOk;
}
