// A curve beside the route drawn into the layout plan: the deck edges and the guard rails. The
// curve is the route's offset curve (route/route_offset_spline.h), a spline on layer "路线".
#pragma once
#include "platform/dao/dao.h"

// Draws the curve of db's alignment into the group (which it does not erase). 1 when drawn; 0
// when s0 >= s1, [平曲线资料表] cannot be read, or no curve can be made between the end lines (said
// on the command line). The current layer is kept.
int DrawAlignmentOffsetCurve(CDaoDatabase* db, const char* group, double s0, double s1, double off0, double ang0,
                             double off1, double ang1);
