// Block definitions from entities and groups, sheet references on layer 排图, and erasing and
// measuring what model space holds.
#include "draw/sheet_blocks.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include "draw/callout_spacing.h"
#include "draw/dimension_text_placement.h"
#include "draw/document_lock.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/sheet_tags.h"
#include "platform/db/block_reference.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/ename.h"
#include "platform/db/entity.h"
#include "platform/db/group.h"
#include "platform/db/names.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"

namespace {

constexpr const char* kSheetLayer = "排图";
constexpr const char* kHiddenLayer = "Travenna";
constexpr const char* kRebarLayer = "钢筋";

// Compares the exact class, so a class derived from the block reference, such as a multiple
// insert, does not count. A null object gives false.
bool IsExactlyBlockReference(const AcDbObject* obj) { return obj && obj->isA() == AcDbBlockReference::desc(); }

// The name is copied into a string before the record closes. A definition that cannot be opened
// gives an empty name.
std::string BlockNameOf(AcDbObjectId blockId) {
    OpenedObject<AcDbBlockTableRecord> rec(blockId, AcDb::kForRead);
    return rec ? rec->name() : std::string();
}

// Model-space entity ids of the working database (erased ones skipped); false with the host's
// messages when model space cannot be had.
bool ModelSpaceIds(std::vector<AcDbObjectId>& ids) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acutPrintf("\nCouldn't open the block table!");
        return false;
    }
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = table->getAt("*Model_Space", space, AcDb::kForRead);
    // Closed before the status is looked at, so that neither outcome leaves the block table open.
    table->close();
    if (es != Acad::eOk) {
        acutPrintf("\nCouldn't get Model Space! Drawing corrupt.\n");
        return false;
    }
    // The ids are copied and the space closed before returning, so a caller can erase entities
    // while it walks the list.
    ids = space->entityIds();
    space->close();
    return true;
}

// An entity that cannot be opened for writing is left as it is, without a message.
void EraseEntity(AcDbObjectId id) {
    if (OpenedObject<AcDbEntity> ent(id, AcDb::kForWrite); ent) ent->erase();
}

// What becomes of the originals in CopyGroupIntoBlock: the conversions of a group into its own
// block use SheetBlock, CollectGroupsIntoBlock uses Everything.
enum class LayerRule {
    SheetBlock,  // Travenna stays, 钢筋 moves to Travenna, the rest is erased
    Everything,  // every entity copied and erased
};

// A reference of the named block itself: a view an earlier sheet made into its block keeps it in
// its group.
bool IsReferenceOf(const AcDbEntity* entity, const char* blockName) {
    // The class test must come first, since the cast to a block reference is valid only after it.
    return IsExactlyBlockReference(entity) &&
           db::sameName(BlockNameOf(static_cast<const AcDbBlockReference*>(entity)->blockTableRecord()).c_str(),
                        blockName);
}

// InsertGroupBlocks asks this before it inserts, so that a second run does not put another
// reference into the group. Entities that cannot be opened are passed over.
bool HoldsReferenceOf(const std::string& group, const char* blockName) {
    for (const AcDbObjectId& id : GroupEntityIds(group.c_str()))
        if (OpenedObject<AcDbEntity> ent(id, AcDb::kForRead); ent && IsReferenceOf(ent.get(), blockName)) return true;
    return false;
}

// Copies the group's entities into the block. 1 when done (0 or the failing status otherwise, as
// the callers report it); `copied` tells whether the group had entities. A sheet block's own
// reference in its group (a drawing that keeps model space makes a second sheet over the views of
// the first) is the view already made: it stays as it is.
int CopyGroupIntoBlock(const std::string& group, const char* blockName, LayerRule rule, bool* copied) {
    AcDbObjectIdArray ids = GroupEntityIds(group.c_str());
    // Tells only that the group was not empty: it is true even if the loop below then skips the
    // entities it finds.
    if (copied) *copied = !ids.empty();
    for (const AcDbObjectId& id : ids) {
        OpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
        if (!ent) {
            acutPrintf("\n%s.", acadErrorStatusText(ent.status()));
            return ent.status();
        }
        std::string layer = ent->layer();
        // Rebar copied once has moved to this layer, so this test also keeps a repeated conversion
        // from copying it again: the first run copies an entity on 钢筋 and moves it to Travenna,
        // the second run passes it by.
        if (rule == LayerRule::SheetBlock && layer == kHiddenLayer) continue;
        if (rule == LayerRule::SheetBlock && IsReferenceOf(ent.get(), blockName)) continue;
        // A failure stops the loop without undoing anything: entities before this one are already
        // copied and erased or moved, while this one and those after it stay untouched.
        if (!AddEntityToBlock(blockName, ent.get(), false)) return 0;
        // The original is opened for reading while it is copied and raised to writing only once
        // the copy is in the block, so a failed copy never costs the original.
        if (Acad::ErrorStatus es = ent->upgradeOpen(); es != Acad::eOk) return es;
        if (rule == LayerRule::SheetBlock && layer == kRebarLayer) ent->setLayer(kHiddenLayer);
        else ent->erase();
    }
    return 1;
}

}  // namespace

// Finds or creates the block's record, closes the table, then appends the entity. An entity that
// belongs to no database yet is appended itself and becomes the database's. It is not closed here,
// so the caller still has to close it and must not delete it after success. Failures past the
// first check and the lock are told in an alert.
bool AddEntityToBlock(const char* blockName, AcDbEntity* entity, bool showIcon) {
    if (!blockName || !entity) return false;
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked()) return false;
    AcDbBlockTable* table = nullptr;
    if (!lock.database() || lock.database()->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) {
        acedAlert("获块表失败...");
        return false;
    }
    AcDbBlockTableRecord* block = nullptr;
    if (table->has(blockName)) {
        // Only a block that already exists can have references to it, so the self-reference test
        // is needed in this branch alone.
        if (IsExactlyBlockReference(entity)) {
            const AcDbObjectId referencedId = static_cast<AcDbBlockReference*>(entity)->blockTableRecord();
            OpenedObject<AcDbBlockTableRecord> referenced(referencedId, AcDb::kForRead);
            if (!referenced) {
                acedAlert("打开实体失败...");
                table->close();
                return false;
            }
            // Block names are one name whatever the letter case: a reference to the block itself
            // would make the block contain itself.
            bool self = db::sameName(referenced->name(), blockName);
            referenced.close();
            if (self) {
                acedAlert("块自我参照，添加被忽略...");
                table->close();
                return false;
            }
        }
        Acad::ErrorStatus es = table->getAt(blockName, block, AcDb::kForWrite);
        table->close();
        if (es != Acad::eOk) {
            acedAlert("获取块表记录失败...");
            return false;
        }
    } else {
        // The new record belongs to this function until the table takes it, hence the delete on
        // failure. After a successful add the database owns it and it may only be closed.
        block = new AcDbBlockTableRecord;
        Acad::ErrorStatus es = block->setName(blockName);
        if (es == Acad::eOk) es = table->add(block);
        table->close();
        if (es != Acad::eOk) {
            delete block;
            acedAlert("添加块表记录失败...");
            return false;
        }
    }
    Acad::ErrorStatus es = block->appendAcDbEntity(entity);
    // The append itself tells whether the entity already lives in a database. If so, a clone goes
    // in and the original stays where it is. The clone follows the same ownership rule as a new
    // record: closed once appended, deleted if refused.
    if (es == Acad::eAlreadyInDb) {
        auto* copy = static_cast<AcDbEntity*>(entity->clone());
        if (!copy) {
            acedAlert("创建实体副本失败...");
            block->close();
            return false;
        }
        es = block->appendAcDbEntity(copy);
        if (es == Acad::eOk) copy->close();
        else delete copy;
    }
    block->close();
    if (es != Acad::eOk) {
        acedAlert("添加实体失败...");
        return false;
    }
    // Comes after the record is closed, because the command works on the same block definition.
    if (showIcon) acedCommand(RTSTR, "_BLOCKICON", RTSTR, blockName, RTNONE);
    return true;
}

AcDbObjectId InsertSheetBlock(const char* blockName, AcGePoint3d position) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !blockName) return AcDbObjectId::kNull;
    AcDbBlockTable* table = nullptr;
    if (!lock.database() || lock.database()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acedAlert("获块表失败...");
        return AcDbObjectId::kNull;
    }
    // The reference is given no layer explicitly. It takes the current one, so this scope has to
    // last until the reference has been made and appended.
    ScopedCurrentLayer onSheetLayer(kSheetLayer);
    AcDbObjectId blockId;
    Acad::ErrorStatus es = table->getAt(blockName, blockId);
    table->close();
    if (es != Acad::eOk) {
        acedAlert("获取块表记录失败...");
        return AcDbObjectId::kNull;
    }
    auto* ref = new AcDbBlockReference(position, blockId);
    AcDbObjectId id;
    // Until model space accepts the reference it is owned here and deleted on failure; afterwards
    // it is only closed.
    if (!AppendToModelSpaceLocked(ref, &id)) {
        delete ref;
        return AcDbObjectId::kNull;
    }
    ref->close();
    return id;
}

// The base point is the place in the block's own coordinates that lands on a reference's position.
// With a base point of (100, 50), an entity at (120, 50) shows 20 to the right of the position of
// an unscaled, unrotated reference. The block must exist already; this does not create it.
bool SetBlockBasePoint(const char* blockName, AcGePoint3d basePoint) {
    DocumentLock lock(kLockFailedAlert);
    if (!lock.locked() || !blockName) return false;
    AcDbBlockTable* table = nullptr;
    if (!lock.database() || lock.database()->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acedAlert("获块表失败...");
        return false;
    }
    AcDbBlockTableRecord* block = nullptr;
    Acad::ErrorStatus es = table->getAt(blockName, block, AcDb::kForWrite);
    table->close();
    if (es != Acad::eOk) {
        acedAlert("获取块表记录失败...");
        return false;
    }
    es = block->setOrigin(basePoint);
    block->close();
    if (es != Acad::eOk) {
        acedAlert("块表记录基点设置失败...");
        return false;
    }
    return true;
}

int ConvertGroupsToBlocks() {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* dict = nullptr;
    Acad::ErrorStatus es = db ? db->getGroupDictionary(dict, AcDb::kForRead) : Acad::eNoDatabase;
    if (es != Acad::eOk) {
        acutPrintf("\n%s.", acadErrorStatusText(es));
        return es;
    }
    // The dictionary was opened only to learn whether it can be had. It is closed again before the
    // groups are listed and changed.
    dict->close();
    for (const std::string& name : GroupNames()) {
        SpreadGroupCallouts(name.c_str());
        ClearGroupDimensionTexts(name.c_str());
        // An empty group copies nothing and so gets no block, since the block is created by the
        // first entity added to it. The first group that does not copy ends the run, with the
        // groups before it already converted.
        int r = CopyGroupIntoBlock(name, name.c_str(), LayerRule::SheetBlock, nullptr);
        if (r != 1) return r;
    }
    return Acad::eOk;
}

// Converts one group without setting its number circles or dimension texts apart, which
// ConvertGroupsToBlocks does first. Gives 1 when done, and 0 for a null name or a group without
// entities.
int ConvertGroupToBlock(const char* group, AcGePoint3d basePoint) {
    if (!group) return 0;
    bool copied = false;
    int r = CopyGroupIntoBlock(group, group, LayerRule::SheetBlock, &copied);
    if (r != 1) return r;
    if (!copied) return 0;
    // Follows the copy because the block may come into being only with the first copied entity.
    SetBlockBasePoint(group, basePoint);
    return 1;
}

// Merges the groups whose name contains `part`, in the same letter case, into one block: "A1"
// takes both "A1-2" and "BA1". Entities keep their coordinates, so the groups keep their places
// relative to each other. The result is 1 when at least one non-empty group matched and the
// copying succeeded, otherwise 0.
int CollectGroupsIntoBlock(const char* part, const char* blockName, AcGePoint3d basePoint) {
    if (!part || !blockName) return 0;
    int result = 0;
    for (const std::string& name : GroupNames()) {
        if (name.find(part) == std::string::npos || IsNamedGroupEmpty(name.c_str())) continue;
        result = 1;
        SpreadGroupCallouts(name.c_str());
        ClearGroupDimensionTexts(name.c_str());
        // Unlike the other conversions this takes entities on Travenna too and leaves no rebar
        // original behind in model space.
        if (CopyGroupIntoBlock(name, blockName, LayerRule::Everything, nullptr) != 1) return 0;
        // Set inside the loop, once the block has entities. Later groups set the same point again,
        // which changes nothing.
        SetBlockBasePoint(blockName, basePoint);
    }
    return result;
}

// Runs after the groups have become blocks, because InsertSheetBlock needs a block of the group's
// name. It works in two passes over the same names: the first inserts the missing references at
// the origin, the second sets the align point.
int InsertGroupBlocks() {
    ScopedCurrentLayer onSheetLayer(kSheetLayer);
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* dict = nullptr;
    Acad::ErrorStatus es = db ? db->getGroupDictionary(dict, AcDb::kForRead) : Acad::eNoDatabase;
    if (es != Acad::eOk) return es;
    dict->close();
    std::vector<std::string> names = GroupNames();
    for (const std::string& name : names) {
        // A view an earlier sheet made keeps its one reference.
        if (HoldsReferenceOf(name, name.c_str())) continue;
        AcDbObjectId id = InsertSheetBlock(name.c_str(), AcGePoint3d(0, 0, 0));
        // Joining the group is what lets HoldsReferenceOf find this reference on a later run.
        if (!id.isNull()) AddToNamedGroup(id, name.c_str());
    }
    // Looks the references up again instead of using the new ids, so that views kept from an
    // earlier sheet get their align point at the origin too.
    for (const std::string& name : names) {
        AcDbObjectId id;
        if (!FindSheetReference(name.c_str(), &id)) continue;
        if (OpenedObject<AcDbEntity> ref(id, AcDb::kForWrite); ref) SetAlignPoint(ref.get(), AcGePoint3d(0, 0, 0));
    }
    return Acad::eOk;
}

// The block's own references are asked, not model space walked: the layout drawing looks up three
// sheet blocks for every support of a long bridge. The name must be the block's exactly.
int FindSheetReference(const char* blockName, AcDbObjectId* outId) {
    *outId = AcDbObjectId::kNull;
    AcDbDatabase* db = WorkingDatabase();
    if (!blockName || !db) return 0;
    OpenedObject<AcDbBlockTableRecord> block(db->recordId(db->blockTableId(), blockName), AcDb::kForRead);
    // The table finds a name whatever its letter case, so "a1" would also find a block "A1"; this
    // comparison turns such a match down.
    if (!block || std::strcmp(block->name(), blockName) != 0) return 0;
    AcDbObjectIdArray refs;
    block->getBlockReferenceIds(refs);
    block.close();
    std::vector<AcDbObjectId> inModelSpace;
    for (const AcDbObjectId& id : refs) {
        OpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
        // References nested in other block definitions or placed in paper space have another owner
        // and are left out.
        if (ent && IsExactlyBlockReference(ent.get()) && ent->ownerId() == db->modelSpaceId()) inModelSpace.push_back(id);
    }
    if (inModelSpace.empty()) return 0;
    *outId = inModelSpace.front();
    // The order in which the block lists its references need not be that of model space, so only
    // with two or more is the costlier walk made to settle which comes first.
    if (inModelSpace.size() > 1) {
        // Several: the first in model space, as a walk of it finds.
        std::vector<AcDbObjectId> ids;
        if (!ModelSpaceIds(ids)) return 0;
        for (const AcDbObjectId& id : ids)
            if (std::find(inModelSpace.begin(), inModelSpace.end(), id) != inModelSpace.end()) {
                *outId = id;
                break;
            }
    }
    return 1;
}

// Removes one reference, the first in model space if there are several, and leaves the block
// definition in place. Gives 0 when there is none.
int EraseSheetReference(const char* blockName) {
    AcDbObjectId id;
    if (!FindSheetReference(blockName, &id)) return 0;
    EraseEntity(id);
    return 1;
}

void EraseBlockDefinition(const char* blockName) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) {
        acutPrintf("\nCouldn't open the block table!");
        return;
    }
    AcDbBlockTableRecord* block = nullptr;
    if (blockName && table->getAt(blockName, block, AcDb::kForWrite) == Acad::eOk) {
        // Model space and the paper spaces are block records as well; this test keeps them from
        // being erased by name.
        if (!block->isLayout()) block->erase();
        block->close();
    }
    table->close();
}

// An entity name that leads to no object gives false, as does one that cannot be opened.
bool IsBlockReference(ads_name entity) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return false;
    OpenedObject<AcDbObject> obj(id, AcDb::kForRead);
    return obj && IsExactlyBlockReference(obj.get());
}

// On failure the name is null and the position is left as the caller had it. The name is
// duplicated because BlockNameOf returns a temporary string; it is empty, with the result still 1,
// if the definition cannot be opened.
int GetBlockReferenceInfo(char** outName, AcGePoint3d* outPosition, ads_name entity) {
    *outName = nullptr;
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return 0;
    OpenedObject<AcDbObject> obj(id, AcDb::kForRead);
    if (!obj || !IsExactlyBlockReference(obj.get())) return 0;
    auto* ref = static_cast<AcDbBlockReference*>(obj.get());
    *outName = strdup(BlockNameOf(ref->blockTableRecord()).c_str());
    *outPosition = ref->position();
    return 1;
}

void CollectSheetReferenceIds(AcDbObjectIdArray* ids) {
    for (const std::string& name : GroupNames()) {
        AcDbObjectId id;
        // The result can be ignored: a group without a reference leaves the id null, and the null
        // is appended too, so the list gains one entry per group in the order of GroupNames.
        FindSheetReference(name.c_str(), &id);
        ids->append(id);
    }
}

void GetSheetReferencesExtents(AcDbExtents* extents) {
    AcDbObjectIdArray ids;
    CollectSheetReferenceIds(&ids);
    GetEntitiesExtents(extents, ids);
}

// Widens the extents it is given and never resets them, so a caller can gather several lists into
// one box but must start from fresh extents. Null ids, which CollectSheetReferenceIds may supply,
// and entities without extents are skipped; if nothing contributes, the box stays as it was.
void GetEntitiesExtents(AcDbExtents* extents, AcDbObjectIdArray ids) {
    for (const AcDbObjectId& id : ids) {
        if (id.isNull()) continue;
        OpenedObject<AcDbEntity> ent(id, AcDb::kForRead);
        AcDbExtents e;
        if (ent && ent->geometricExtents(e) == Acad::eOk) extents->addExt(e);
    }
}

// Gives 1 once the entities have been gone through, even if model space was empty or some could
// not be opened for erasing.
int EraseModelSpace() {
    AcDbDatabase* db = WorkingDatabase();
    AcDbBlockTable* table = nullptr;
    if (!db || db->getBlockTable(table, AcDb::kForRead) != Acad::eOk) {
        acedAlert("获块表失败...");
        return 0;
    }
    AcDbBlockTableRecord* space = nullptr;
    Acad::ErrorStatus es = table->getAt("*Model_Space", space, AcDb::kForWrite);
    table->close();
    if (es != Acad::eOk) {
        acedAlert("获块表记录失败...");
        return 0;
    }
    std::vector<AcDbObjectId> ids = space->entityIds();
    // The space is closed before its entities are opened and erased one by one from the copied
    // list.
    space->close();
    for (const AcDbObjectId& id : ids) EraseEntity(id);
    return 1;
}

void EraseLayerEntities(const char* layer) {
    AcDbDatabase* db = WorkingDatabase();
    // A layer missing from the layer table can hold no entities, so the walk through model space
    // is spared.
    if (!db || !layer || db->recordId(db->layerTableId(), layer).isNull()) return;
    std::vector<AcDbObjectId> ids;
    if (!ModelSpaceIds(ids)) return;
    for (const AcDbObjectId& id : ids) {
        OpenedObject<AcDbEntity> ent(id, AcDb::kForWrite);
        if (ent && ent->layer() == layer) ent->erase();
    }
}
