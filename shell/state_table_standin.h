// The drawing-state tables now live in the route library (route/state_tables.h); this header only
// keeps the earlier names working for the code that still includes it. Include the route's header.
#pragma once
#include "route/state_tables.h"

namespace standin {
using ::GroupExists;
using ::LoadGroupBasePoint;
using ::PurgeMissingGroupRows;
using ::SaveGroupBasePoint;
}  // namespace standin
