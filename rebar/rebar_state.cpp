#include "rebar/rebar_state.h"

namespace {
RebarState state;
}  // namespace

RebarState& RebarLibraryState() { return state; }

void ResetRebarState() { state = RebarState(); }
