// Appending entities to model space: the one way every drawer puts a new entity into the drawing.
#pragma once
#include "platform/db/object_id.h"

class AcDbEntity;
class AcDbDatabase;

// The working database, where every creator draws.
AcDbDatabase* WorkingDatabase();

// Appends the entity to "*Model_Space" of the working database and closes it; its id goes into
// outId. When model space cannot be opened or refuses the entity, the entity (the caller's new
// object) is deleted and outId is the null id.
void AppendToModelSpace(AcDbObjectId& outId, AcDbEntity* entity);
void AppendToModelSpaceNoId(AcDbEntity* entity);
// Appends under a write lock of the current document to that document's model space. The entity
// stays open: the caller closes it (or, on false, deletes it). On failure alerts, outId null, false.
bool AppendToModelSpaceLocked(AcDbEntity* entity, AcDbObjectId* outId);
