// What the status-bar progress meter showed, for tests: there is no screen.
#pragma once
#include <vector>

namespace ed {
// The positions the meter was set to (acedSetStatusBarProgressMeterPos), oldest first.
const std::vector<int>& meterLog();
// A meter is on the status bar (not restored yet).
bool meterShown();
}  // namespace ed
