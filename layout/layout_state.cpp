// The one state object of the layout drawing and the names the code knows its members by.
#include "layout/layout_state.h"

#include "layout/element_pattern.h"

namespace {
LayoutState state;
}  // namespace

int& g_DrawProjectHalf = state.drawProjectHalf;

void ResetLayoutState() { state = LayoutState(); }
