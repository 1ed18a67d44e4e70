// Named groups of the working database's group dictionary.
#include "draw/named_groups.h"
#include <cstring>
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/dimension.h"
#include "platform/db/ename.h"
#include "platform/db/entity.h"
#include "platform/db/group.h"
#include "platform/ed/print.h"
#include "platform/ed/selection.h"

namespace {

// Holds the drawing's entities together under names in the working database's group dictionary,
// and finds, fills, erases, selects and relabels them by name. Work on a group's members goes
// through OpenGroup, which hands back an open group that its caller must close. Work on several
// groups first copies the names out and closes the dictionary, then takes one name at a time, so
// that an erase can open the dictionary for write. Nothing is remembered between calls; the
// dictionary is asked afresh.
bool Contains(const std::string& name, const char* part) { return name.find(part) != std::string::npos; }

// The group under that name in the group dictionary, opened; null when there is none. The lookup
// is the dictionary's own, which (as the host's) does not tell letter case apart.
AcDbGroup* OpenGroup(const char* group, AcDb::OpenMode mode) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* dict = nullptr;
    if (!group || !db || db->getGroupDictionary(dict, AcDb::kForRead) != Acad::eOk) return nullptr;
    AcDbObjectId id;
    dict->getAt(group, id);
    dict->close();
    AcDbGroup* g = nullptr;
    if (id.isNull() || acdbOpenObject(g, id, mode) != Acad::eOk) return nullptr;
    return g;
}

// The names of the groups whose name holds `part`, in the dictionary's order. The keys are read
// where they are, not copied: a drawing of a long bridge has thousands of groups, and its piers ask
// this for each of their views.
std::vector<std::string> GroupNamesContaining(const char* part) {
    std::vector<std::string> names;
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* dict = nullptr;
    if (!part || !db || db->getGroupDictionary(dict, AcDb::kForRead) != Acad::eOk) return names;
    dict->forEachEntry([&](const std::string& key, AcDbObjectId) {
        if (Contains(key, part)) names.push_back(key);
    });
    dict->close();
    return names;
}

// Opens every entity of the group for write in turn.
template <typename Fn>
void ForEachEntityForWrite(const char* group, Fn fn) {
    for (const AcDbObjectId& id : GroupEntityIds(group))
        if (OpenedObject<AcDbEntity> ent(id, AcDb::kForWrite); ent) fn(ent.get());
}

}  // namespace

std::vector<std::string> GroupNames() {
    std::vector<std::string> names;
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* dict = nullptr;
    if (!db || db->getGroupDictionary(dict, AcDb::kForRead) != Acad::eOk) return names;
    for (const auto& entry : dict->entries()) names.push_back(entry.first);
    dict->close();
    return names;
}

// The ids are copied out and the group is closed before returning, so a caller may open, change or
// erase the entities while walking the array. A null name gives an empty array too.
AcDbObjectIdArray GroupEntityIds(const char* group) {
    AcDbObjectIdArray ids;
    if (AcDbGroup* g = OpenGroup(group, AcDb::kForRead)) {
        ids = g->objectIds();
        g->close();
    }
    return ids;
}

int AddToNamedGroup(AcDbObjectId id, const char* group) {
    AcDbDatabase* db = WorkingDatabase();
    if (!group || id.isNull() || !db) return 0;
    AcDbGroup* g = OpenGroup(group, AcDb::kForWrite);
    // The first entity under a new name creates the group. setAt hands it to the dictionary and
    // leaves it open for write, so the append and close below serve a new and a found group alike.
    if (!g) {
        AcDbDictionary* dict = nullptr;
        if (db->getGroupDictionary(dict, AcDb::kForWrite) != Acad::eOk) return 0;
        g = new AcDbGroup;
        AcDbObjectId groupId;
        Acad::ErrorStatus es = dict->setAt(group, g, groupId);
        dict->close();
        // A group the dictionary refused belongs to no database, so it is deleted, not closed.
        if (es != Acad::eOk) {
            delete g;
            return 0;
        }
    }
    Acad::ErrorStatus es = g->append(id);
    g->setSelectable(false);
    g->close();
    // An entity that is already a member counts as added, so repeating a call still gives 1.
    return es == Acad::eOk || es == Acad::eAlreadyInGroup ? 1 : 0;
}

// With "Note_0" and "Note_1" present, "Note_%d" gives "Note_2"; a number freed by an erase is used
// again. The name is not reserved: until a group is created under it, a second call gives the same
// one.
std::string FirstFreeGroupName(const char* format) {
    const std::string pattern = format ? format : "%d";
    const size_t at = pattern.find("%d");
    // With no number to vary, the text comes back as it is, even when a group already has that
    // name.
    if (at == std::string::npos) return pattern;
    for (int n = 0;; ++n) {
        std::string name = pattern;
        name.replace(at, 2, std::to_string(n));
        if (!GroupExists(name.c_str())) return name;
    }
}

// The group decides everything here: when none has the name, the function returns early and a
// block definition of that name stays as well.
void EraseNamedGroup(const char* group) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbGroup* g = OpenGroup(group, AcDb::kForWrite);
    if (!g) return;
    // The loop walks a copy of the ids, so it does not depend on the group's own list while
    // members are being erased. A member that cannot be opened for write is passed over.
    AcDbObjectIdArray members = g->objectIds();
    for (const AcDbObjectId& id : members)
        if (OpenedObject<AcDbEntity> ent(id, AcDb::kForWrite); ent) ent->erase();
    AcDbDictionary* dict = nullptr;
    if (db->getGroupDictionary(dict, AcDb::kForWrite) == Acad::eOk) {
        dict->remove(g->objectId());
        dict->close();
    }
    // A group taken out of the dictionary belongs to nothing: erase it so no stray object is saved.
    g->erase();
    g->close();

    AcDbBlockTable* table = nullptr;
    if (db->getBlockTable(table, AcDb::kForWrite) != Acad::eOk) {
        acedAlert("获块表失败...");
        return;
    }
    AcDbBlockTableRecord* block = nullptr;
    if (table->getAt(group, block, AcDb::kForWrite) == Acad::eOk) {
        // The block of a layout is a whole drawing space, so it is kept even when a group shares
        // its name.
        if (!block->isLayout()) block->erase();
        block->close();
    }
    table->close();
}

// The part may stand anywhere in the name, so "Box_1" also takes "Box_10_2_V". The names are
// collected before the first erase, which changes the dictionary.
void EraseGroupsMatching(const char* part) {
    for (const std::string& name : GroupNamesContaining(part)) EraseNamedGroup(name.c_str());
}

// A missing group or a null name counts as empty and gives 1.
int IsNamedGroupEmpty(const char* group) {
    AcDbGroup* g = OpenGroup(group, AcDb::kForRead);
    if (!g) return 1;
    int empty = g->numEntities() == 0 ? 1 : 0;
    g->close();
    return empty;
}

// On 1 the caller owns the selection set and must free it, even when the group had no members; on
// 0 there is nothing to free.
int SelectNamedGroup(const char* group, ads_name ss) {
    if (!group) return 0;
    if (acedSSAdd(nullptr, nullptr, ss) != RTNORM) return 0;
    AcDbGroup* g = OpenGroup(group, AcDb::kForRead);
    if (!g) {
        acedSSFree(ss);
        return 0;
    }
    for (const AcDbObjectId& id : g->objectIds()) {
        ads_name ent;
        // Passing the same set as source and result adds the entity in place.
        if (acdbGetAdsName(ent, id) == Acad::eOk) acedSSAdd(ent, ss, ss);
    }
    g->close();
    return 1;
}

// The result and *outName are the same string, so it is freed once.
char* GetEntityGroupName(char** outName, ads_name entity) {
    *outName = nullptr;
    AcDbObjectId id;
    if (acdbGetObjectId(id, entity) != Acad::eOk) return nullptr;
    AcDbObject* obj = nullptr;
    if (acdbOpenAcDbObject(obj, id, AcDb::kForRead) != Acad::eOk) return nullptr;
    // The entity's first persistent reactor is the first 330 of its data list: its group when it
    // has one; without one the first 330 is the owner block, which no group dictionary holds.
    AcDbObjectId first = obj->persistentReactors().empty() ? obj->ownerId() : obj->persistentReactors()[0];
    obj->close();
    AcDbDictionary* dict = nullptr;
    if (WorkingDatabase()->getGroupDictionary(dict, AcDb::kForRead) != Acad::eOk) return nullptr;
    std::string name;
    if (dict->nameAt(first, name) == Acad::eOk) *outName = strdup(name.c_str());
    dict->close();
    return *outName;
}

// Returns an error status, so success is 0 here, unlike the 1 of the neighbouring functions. The
// names are added after whatever the array already holds.
int ListGroupNames(CStringArray* names) {
    AcDbDatabase* db = WorkingDatabase();
    AcDbDictionary* dict = nullptr;
    Acad::ErrorStatus es = db ? db->getGroupDictionary(dict, AcDb::kForRead) : Acad::eNoDatabase;
    if (es != Acad::eOk) return es;
    // This open only checks that the dictionary can be read; GroupNames opens it again itself.
    dict->close();
    for (const std::string& name : GroupNames()) names->Add(name.c_str());
    return Acad::eOk;
}

int HasEmptyGroup() {
    for (const std::string& name : GroupNames())
        if (IsNamedGroupEmpty(name.c_str())) return 1;
    return 0;
}

int HasGroupContaining(const char* part) { return GroupNamesContaining(part).empty() ? 0 : 1; }

// Members that are not dimensions are passed over, so a whole view can be given.
void SetGroupDimensionText(const char* group, const char* text) {
    ForEachEntityForWrite(group, [&](AcDbEntity* ent) {
        if (ent->isKindOf(AcDbDimension::desc()))
            static_cast<AcDbDimension*>(ent)->setDimensionText(text ? text : "");
    });
}

void TagDimensionSize(AcDbEntity* dimension, const char* size) {
    if (!dimension || !size) return;
    // Extended data can be attached only under an application name registered in the drawing.
    acdbRegApp("SizeField");
    resbuf* chain = acutBuildList(1001, "SizeField", 1000, size, RTNONE);
    if (chain) dimension->setXData(chain);
    // setXData keeps its own copy of the list, so the chain is released here.
    acutRelRb(chain);
}

void SetSizeDimensionsText(const char* size, const char* text) {
    if (!size || !text) return;
    for (const std::string& name : GroupNames())
        ForEachEntityForWrite(name.c_str(), [&](AcDbEntity* ent) {
            if (!ent->isKindOf(AcDbDimension::desc())) return;
            resbuf* chain = ent->xData("SizeField");
            bool tagged = false;
            // The first node carries the application name (1001), so the search for the size
            // starts at the second.
            for (const resbuf* rb = chain ? chain->rbnext : nullptr; rb; rb = rb->rbnext)
                if (rb->restype == 1000 && rb->resval.rstring && std::strcmp(rb->resval.rstring, size) == 0) tagged = true;
            acutRelRb(chain);
            if (tagged) static_cast<AcDbDimension*>(ent)->setDimensionText(text);
        });
}

// A null text leaves the dimensions as they are, whereas SetGroupDimensionText turns it into an
// empty one.
void SetGroupsDimensionText(const char* part, const char* text) {
    if (!text) return;
    for (const std::string& name : GroupNamesContaining(part)) SetGroupDimensionText(name.c_str(), text);
}

void SetNamedGroupColor(const char* group, int colorIndex) {
    AcCmColor colour(static_cast<short>(colorIndex));
    // The second argument passes the colour on to subentities as well.
    ForEachEntityForWrite(group, [&](AcDbEntity* ent) { ent->setColor(colour, true); });
}

// Only the key is looked up and the group is not opened, so a group without members still exists
// and FirstFreeGroupName skips its number.
int GroupExists(const char* group) {
    if (!group) return 0;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    AcDbDictionary* groups = nullptr;
    if (!db || db->getGroupDictionary(groups, AcDb::kForRead) != Acad::eOk) return 0;
    bool has = groups->has(group);
    groups->close();
    return has ? 1 : 0;
}
