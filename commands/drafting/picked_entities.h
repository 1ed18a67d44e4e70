// The entities a person selects for a text or line tool (an interactive selection without a filter),
// as object ids in selection order; the selection set itself is freed at once.
#pragma once
#include <vector>
#include "platform/db/object_id.h"

// The prompt (when one is given) printed, then the selection: RTNORM and the entities; otherwise the
// selection's status and no entities.
int SelectEntities(std::vector<AcDbObjectId>* ids, const char* prompt = nullptr);
// The selection of a tool that needs at least one entity: true with the entities; false when the
// selection was given up, or after printing nothingSelected when it is empty.
bool SelectEntitiesToChange(std::vector<AcDbObjectId>* ids, const char* nothingSelected);
