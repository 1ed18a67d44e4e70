// The companion site library's deck elevation entry. The library proper fills the table of deck
// elevation calculation points [桥面高程计算点信息表] (field 0 the stake in metres, the further
// fields transverse offsets in metres, positive to the right) from its own site data; the suite
// calls it before computing the deck elevations.
//
// Here it is a stand-in that computes nothing: it accepts the calculation points the project
// already holds.
#pragma once
#include "platform/dao/dao.h"

namespace companion {

// 1 when [桥面高程计算点信息表] holds a stake field, at least one offset field and at least one
// row; 0 otherwise, with the reason on the command line.
int DeckElev(CDaoDatabase* project);

}  // namespace companion
