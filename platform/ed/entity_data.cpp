// Entity data lists and the walk over the drawing's entities.
#include "platform/ed/entity_data.h"
#include <algorithm>
#include "platform/db/database.h"
#include "platform/db/ent_list.h"
#include "platform/db/entity.h"
#include "platform/ed/pick.h"

namespace {

// Folds a null id and an erased one into a null id, so callers need a single isNull test.
// acdbEntDel and acdbEntNext call db::nameToId instead, because an erased entity is valid input
// for them.
AcDbObjectId liveId(const ads_name ent) {
    AcDbObjectId id = db::nameToId(ent);
    if (id.isNull() || id.isErased()) return AcDbObjectId();
    return id;
}

}  // namespace

resbuf* acdbEntGet(const ads_name ent) { return acdbEntGetX(ent, nullptr); }

resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps) {
    AcDbObjectId id = liveId(ent);
    return id.isNull() ? nullptr : db::entGetList(id, apps);
}

int acdbEntMod(const resbuf* list) { return list && db::entModList(list) == Acad::eOk ? RTNORM : RTERROR; }

int acdbEntUpd(const ads_name ent) { return liveId(ent).isNull() ? RTERROR : RTNORM; }

// A toggle: the last argument of the open lets an erased entity be opened too, and erase is given
// the opposite of the present state, so a second call undoes the first.
int acdbEntDel(const ads_name ent) {
    AcDbObjectId id = db::nameToId(ent);
    AcDbEntity* e = nullptr;
    if (id.isNull() || acdbOpenObject(e, id, AcDb::kForWrite, true) != Acad::eOk) return RTERROR;
    Acad::ErrorStatus es = e->erase(!e->isErased());
    e->close();
    return es == Acad::eOk ? RTNORM : RTERROR;
}

int acdbEntLast(ads_name result) {
    if (!result) return RTERROR;
    std::vector<AcDbObjectId> ids = ed::entitiesIn(ed::Space::All);
    if (ids.empty()) return RTERROR;
    db::idToName(ids.back(), result);
    return RTNORM;
}

// RTERROR is also how a walk ends: the last entity has no successor.
int acdbEntNext(const ads_name ent, ads_name result) {
    if (!result) return RTERROR;
    std::vector<AcDbObjectId> ids = ed::entitiesIn(ed::Space::All);
    auto it = ids.begin();
    if (ent) {
        // An erased entity still marks its place in the order.
        AcDbObjectId from = db::nameToId(ent);
        if (from.isNull()) return RTERROR;
        // The search relies on the ids being sorted, but not on finding ent among them: with ids 5
        // and 9 in the list, starting from 7 gives 9.
        it = std::upper_bound(ids.begin(), ids.end(), from);
    }
    if (it == ids.end()) return RTERROR;
    db::idToName(*it, result);
    return RTNORM;
}

int acdbHandEnt(const char* handle, ads_name result) {
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!db || !handle || !result) return RTERROR;
    AcDbHandle h(handle);
    AcDbObjectId id;
    // The erased test comes last because id is only filled in once the lookup has succeeded.
    if (h.isNull() || db->getAcDbObjectId(id, false, h) != Acad::eOk || id.isErased()) return RTERROR;
    db::idToName(id, result);
    return RTNORM;
}
