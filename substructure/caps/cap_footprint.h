// The plan outline of the cap above as it sits on a pile cap, pile hat or thin-wall body, in the
// cap's own frame (origin on the pier axis, x along the cap): the lower part draws its edges
// hidden where they run under it.
#pragma once
#include <array>
#include "platform/ge/point.h"
#include "substructure/component_drawer.h"

// Eight points; trailing points beyond the last corner repeat it. Without a cap above (kind 0 or
// an unknown kind) all eight lie at the origin, so nothing is hidden.
using CapFootprint = std::array<AcGePoint3d, 8>;

// 1 with the footprint of the cap; 0 after "耳墙类型错误！" when an abutment cap's ear-wall type is
// none of "左右有耳墙", "左有耳墙", "右有耳墙", or after the message on its angle when that is 0.
int BuildCapFootprint(const CapInterface& cap, CapFootprint* out);
// The same outline about the cap's seat on a spread footing: there the caps' rectangles are the
// cap's own length long, where the pile caps take twice it.
int BuildFootingCapOutline(const CapInterface& cap, CapFootprint* out);
// The footprint's full width across the cap (the abutment cap's width for kind 4); 0 without a cap.
double CapFootprintWidth(const CapInterface& cap);
