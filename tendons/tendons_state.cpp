// The one state object of the tendon drawings.
#include "tendons/tendons_state.h"

namespace {
TendonsState state;
}  // namespace

TendonsState& g_TendonsState = state;

void ResetTendonsState() { state = TendonsState(); }
