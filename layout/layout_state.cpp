// The one state object of the layout drawing and the names the code knows its members by.
#include "layout/layout_state.h"

#include "layout/element_pattern.h"
#include "layout/sheet_arrangement.h"

namespace {
LayoutState state;
}  // namespace

int& g_DrawProjectHalf = state.drawProjectHalf;
int& g_sectionOrdinal = state.sectionOrdinal;

void ResetLayoutState() { state = LayoutState(); }
