// The plan outline of the cap above as it sits on a pile cap, pile hat or thin-wall body, in the
// cap's own frame (origin on the pier axis, x along the cap): the lower part draws its edges
// hidden where they run under it. Each cap kind gives its own outline (caps/cap_values.h).
#pragma once
#include "substructure/caps/cap_values.h"
#include "substructure/component_drawer.h"

// 1 with the footprint of the cap; 0 after "耳墙类型错误！" when an abutment cap's ear-wall type is
// none of "左右有耳墙", "左有耳墙", "右有耳墙", or after the message on its angle when that is 0.
// Without a cap above (kind 0 or an unknown kind) all eight points lie at the origin, so nothing
// is hidden.
int BuildCapFootprint(const CapInterface& cap, CapFootprint* out);
// The same outline about the cap's seat on a spread footing: there the caps' rectangles are the
// cap's own length long, where the pile caps take twice it.
int BuildFootingCapOutline(const CapInterface& cap, CapFootprint* out);
// The footprint's full width across the cap; 0 without a cap.
double CapFootprintWidth(const CapInterface& cap);
