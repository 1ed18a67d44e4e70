// The one state object of the substructure and the names the code knows its members by.
#include "substructure/substructure_state.h"

#include "substructure/bodies/body_height_write_back.h"
#include "substructure/layout_pier_count.h"

namespace {
SubstructureState state;
}  // namespace

int& g_LayoutPierCount = state.layoutPierCount;
HeldBodyHeights*& g_HeldBodyHeights = state.heldBodyHeights;

void ResetSubstructureState() { state = SubstructureState(); }
