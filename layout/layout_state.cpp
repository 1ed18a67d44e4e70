// The one state object of the layout drawing and the names the code knows its members by.
#include "layout/layout_state.h"

#include "layout/auto_layout.h"
#include "layout/element_pattern.h"
#include "layout/sheet_arrangement.h"
#include "layout/support_room.h"

namespace {
LayoutState state;
}  // namespace

int& g_DrawProjectHalf = state.drawProjectHalf;
int& g_sectionOrdinal = state.sectionOrdinal;
bool& g_AutoLayoutRunning = state.autoLayoutRunning;
SupportRoomMemo*& g_SupportRoomMemo = state.supportRoomMemo;

void ResetLayoutState() { state = LayoutState(); }
