#include "rebartools/rebartools_state.h"

namespace {
RebarToolsState state;
}  // namespace

RebarToolsState& RebarTools() { return state; }

void ResetRebarToolsState() { state = RebarToolsState(); }
