// Entities by name (ads_name): their data lists (acdbEntGet / acdbEntMod, with the DXF group codes
// of the drawing file), erasing, and walking the drawing's entities in creation order.
// Each returns RTNORM, or RTERROR for a name that names no live entity or a list that is refused.
#pragma once
#include "platform/db/ename.h"
#include "platform/db/resbuf.h"

// The entity's data list; the caller releases it with acutRelRb. Null when the name is bad.
resbuf* acdbEntGet(const ads_name ent);
// The same with the extended data of the applications named (RTSTR items, "*" for all).
resbuf* acdbEntGetX(const ads_name ent, const resbuf* apps);
// Writes a data list back to the entity its -1 item names.
int acdbEntMod(const resbuf* list);
// Redraws the entity (there is no screen: it only checks the name).
int acdbEntUpd(const ads_name ent);
// Erases a live entity, or brings back an erased one.
int acdbEntDel(const ads_name ent);
// The last entity of the drawing (model and paper space), and the one after ent (the first when
// ent is null), in the order they were made.
int acdbEntLast(ads_name result);
int acdbEntNext(const ads_name ent, ads_name result);
// The entity or object with that handle (hex text).
int acdbHandEnt(const char* handle, ads_name result);
