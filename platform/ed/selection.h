// Selection sets (acedSSGet and company). A set is named by an ads_name and lives until
// acedSSFree; a name that was freed or made up is refused with RTERROR.
//
// acedSSGet modes:
//   null mode, no point   the user selects: "@pick", "@window", "@crossing" lines (and bare points,
//                         picked), ended by an empty line (see host/INPUT.md)
//   null mode, a point    the entity at that point (the pick box around it)
//   "W" / "C"             entities wholly inside / inside or crossing the window pt1–pt2
//   "WP" / "CP"           the same with a polygon: pt1 is a chain of RTPOINT / RT3DPOINT items
//   "F"                   entities a fence crosses (pt1 a chain of two points or more), in the
//                         order the fence meets them
//   "L"                   the last entity made
//   "A"                   every entity on a thawed layer, model and paper space
//   "X"                   every entity, model and paper space
// A leading "_" is allowed. The filter list (group code items, see db::entMatchesFilter) applies to
// every mode. An empty result is RTERROR and makes no set; a cancelled selection is RTCAN.
#pragma once
#include <cstdint>
#include <vector>
#include "platform/db/resbuf.h"
#include "platform/ed/entity_data.h"
#include "platform/ge/point.h"

int acedSSGet(const char* mode, const void* pt1, const void* pt2, const resbuf* filter, ads_name ss);
// acedSSAdd(null, null, ss): a new empty set; (ent, null, ss): a new set holding ent;
// (ent, ss, ss): ent added to ss (no change when it is there).
int acedSSAdd(const ads_name ent, const ads_name ss, ads_name result);
// RTERROR when ent is not in the set.
int acedSSDel(const ads_name ent, const ads_name ss);
int acedSSFree(const ads_name ss);
int acedSSLength(const ads_name ss, std::int32_t* length);
int acedSSLength(const ads_name ss, long* length);
int acedSSName(const ads_name ss, long i, ads_name ent);
// RTNORM when ent is in the set.
int acedSSMemb(const ads_name ent, const ads_name ss);
// How member i was selected, as a list: (method ent marker [(0 pickpoint)]) with method 1 for a
// pick (marker: a polyline's piece number from 1), 2 window, 3 crossing, 4 fence, 0 otherwise.
int acedSSNameX(resbuf** rbpp, const ads_name ss, long i);

namespace ed {
// Sets not yet freed (a leak shows here).
int openSelectionSets();
// The entities of model space (on layers that are on and thawed) that a fence crosses: an open
// chain of two points or more, leg by leg; in the order the fence meets them.
std::vector<AcDbObjectId> entitiesOnFence(const std::vector<AcGePoint2d>& fence);
}  // namespace ed
