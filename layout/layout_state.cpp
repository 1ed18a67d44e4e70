// The one state object of the layout drawing and the names the code knows its members by.
#include "layout/layout_state.h"

#include "layout/auto_layout.h"
#include "layout/element_pattern.h"
#include "layout/sheet_arrangement.h"

namespace {
LayoutState state;
}  // namespace

int& g_DrawProjectHalf = state.drawProjectHalf;
int& g_sectionOrdinal = state.sectionOrdinal;
bool& g_AutoLayoutRunning = state.autoLayoutRunning;

void ResetLayoutState() { state = LayoutState(); }
