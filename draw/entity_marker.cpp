// The marker of the last entity and the set of entities drawn after it.
#include "draw/entity_marker.h"
#include "draw/named_groups.h"
#include "platform/db/acad_types.h"
#include "platform/db/ename.h"
#include "platform/ed/entity_data.h"
#include "platform/ed/selection.h"

namespace {

// Collects the entities appended to the drawing after a marked one and adds them to a named group.
// MarkLastEntity fills g_EntityMarker before drawing starts; the collecting functions walk on from
// that marker into the set they are given. AddSelectionToGroup reads g_NewEntitySet, so that is
// the set to collect into. A name of two zeros stands for no entity.
bool IsZero(const ads_name n) { return n[0] == 0 && n[1] == 0; }

int CollectAfterMarker(ads_name set, bool withMarker) {
    acedSSAdd(nullptr, nullptr, set);
    if (withMarker && !IsZero(g_EntityMarker)) acedSSAdd(g_EntityMarker, set, set);
    ads_name next;
    // A zeroed marker (the drawing was empty when marked) starts from the first entity.
    while (acdbEntNext(IsZero(g_EntityMarker) ? nullptr : g_EntityMarker, next) == RTNORM) {
        acedSSAdd(next, set, set);
        g_EntityMarker[0] = next[0];
        g_EntityMarker[1] = next[1];
    }
    return 1;
}

}  // namespace

int MarkLastEntity(ads_name marker) {
    if (acdbEntLast(marker) == RTNORM) return 1;
    marker[0] = marker[1] = 0;
    return 0;
}

int SelectNewEntities(ads_name set) { return CollectAfterMarker(set, false); }
int SelectNewEntitiesInclusive(ads_name set) { return CollectAfterMarker(set, true); }

int AddSelectionToGroup(const char* group) {
    long length = 0;
    // A set whose length cannot be read counts as nothing to add, which is a success.
    if (acedSSLength(g_NewEntitySet, &length) != RTNORM) return 1;
    for (long i = 0; i < length; ++i) {
        ads_name ent;
        AcDbObjectId id;
        if (acedSSName(g_NewEntitySet, i, ent) != RTNORM || acdbGetObjectId(id, ent) != Acad::eOk) return 0;
        // Entities added before a failure stay in the group.
        if (AddToNamedGroup(id, group) != 1) return 0;
    }
    return 1;
}

// Once a collection has found something, the marker is the newest entity, so this groups that one
// and not the entity first marked.
int AddMarkedEntityToGroup(const char* group) {
    AcDbObjectId id;
    if (acdbGetObjectId(id, g_EntityMarker) != Acad::eOk) return 0;
    return AddToNamedGroup(id, group) == 1 ? 1 : 0;
}
