// Entity names (ads_name) of the editor functions and result buffers, and the object ids they name.
// A name carries the object's handle and the serial of its database, so a stale or made-up name is
// looked up and refused, never followed as a pointer.
#pragma once
#include "platform/db/object_id.h"
#include "platform/db/resbuf.h"

namespace db {
void idToName(AcDbObjectId id, ads_name name);
// The null id when the name names no object of a live database.
AcDbObjectId nameToId(const ads_name name);
}  // namespace db

// The host's conversions, as the editor code calls them (Acad::eOk or an error status).
int acdbGetAdsName(ads_name name, AcDbObjectId id);
int acdbGetObjectId(AcDbObjectId& id, const ads_name name);
