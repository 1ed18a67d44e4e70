// What the host's own commands share: their messages, shown when command echo allows (not while a
// program drives them with CMDECHO 0); the entities a selection takes without those on locked
// layers; and adding an entity to model space.
#pragma once
#include <string>
#include <vector>
#include "platform/db/object_id.h"

class AcDbEntity;

namespace ed {

void hostSay(const std::string& line);
bool onLockedLayer(AcDbObjectId id);
// The entities the user selects, without those on locked layers (a message counts them); RTCAN
// when the selection was cancelled, RTNORM otherwise (also for an empty selection).
int selectUnlocked(std::vector<AcDbObjectId>& ids);
// Adds a new entity to model space of the working database; unset layer, colour and linetype
// become the current ones. The entity comes back closed; on failure it is deleted and the id is null.
AcDbObjectId appendToModelSpace(AcDbEntity* ent);

}  // namespace ed
