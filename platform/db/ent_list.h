// Entity data lists (the host's acdbEntGet / acdbEntMod) and selection filters, built on the same
// attribute tables as the DXF file. A list starts (-1 . entity name) (0 . "LINE") (5 . handle); an
// entity in a group shows the group as its first 330 item, before its owner.
#pragma once
#include "platform/db/acad_types.h"
#include "platform/db/object_id.h"
#include "platform/db/resbuf.h"

namespace db {

// The data list of an object (the caller releases it with acutRelRb); null for a null, erased or
// unknown id. With apps (a chain of RTSTR application names, "*" for all), the extended data of
// those applications follows a -3 item.
resbuf* entGetList(AcDbObjectId id, const resbuf* apps = nullptr);
// Applies a data list to the entity its -1 item names: every group the list holds is set (names
// of layers are made when missing, as the host does; a text or dimension style must exist).
// Extended data after -3 replaces that of the applications it names. eOk, or the reason the
// list was refused (the entity is then unchanged).
Acad::ErrorStatus entModList(const resbuf* list);
// True when the entity matches a selection filter: (code . value) items, all of which must hold.
// Texts match with wildcards (case-insensitive); (0 . "DIMENSION") matches every dimension kind;
// -4 "<OR" ... "OR>", "<AND" ... "AND>", "<NOT" ... "NOT>" group items; -3 items name
// applications whose extended data the entity must carry.
bool entMatchesFilter(AcDbObjectId id, const resbuf* filter);

}  // namespace db
