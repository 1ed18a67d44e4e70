// What the host's own commands share: their messages, shown when command echo allows (not while a
// program drives them with CMDECHO 0); the entities a selection takes without those on locked
// layers; and adding an entity to model space.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "platform/db/object_id.h"

class AcDbEntity;

namespace ed {

void hostSay(const std::string& line);
bool onLockedLayer(AcDbObjectId id);
// Says how many of the selected entities a command could not change, by kind ("2 of the selected
// entities could not be moved and stay as they were: 1 DIMENSION, 1 MULTILEADER ..."); nothing when
// none.
void sayLeft(const std::map<std::string, int>& leftByKind, const char* how);
// The entities the user selects, without those on locked layers (a message counts them); RTCAN
// when the selection was cancelled, RTNORM otherwise (also for an empty selection).
int selectUnlocked(std::vector<AcDbObjectId>& ids);
// After a request was cancelled: whether what the command drew so far stays in the drawing. It does
// for Escape, Ctrl+C, the end of the input and a script line that did not fit, as at a CAD host, where
// LINE draws each segment, PLINE the polyline so far and TRIM each trim as it is made; it does not
// for an acedCommand argument the command could not take, the program's error, after which the
// command changes nothing (acedCommand returns RTERROR).
bool cancelKeepsWhatWasDrawn();
// Adds a new entity to model space of the working database; unset layer, colour and linetype
// become the current ones. The entity comes back closed; on failure it is deleted and the id is null.
AcDbObjectId appendToModelSpace(AcDbEntity* ent);

}  // namespace ed
