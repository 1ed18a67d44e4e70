// The bridge centre of [桥孔划分信息表], which the layout marks in its elevation (CenterStake_V) and
// draws across the plan (CenterStake_H): its stake on the route and the profile, its crossing angle
// across the route. The sheet is arranged only once both are drawn.
#pragma once
#include <optional>

#include "draw/refusal.h"
#include "platform/dao/dao.h"
#include "platform/mfc/cstring.h"

// Why the centre cannot be marked, in the one form naming the table, the field (CenterStake,
// CrossAngle), its value and what to change: a stake off the route or past the profile, an angle
// laying the centre line along the route. None where it can be (or where the row cannot be read: its
// reader says so).
std::optional<Refusal> BridgeCentreRefusal(CDaoDatabase* db);
