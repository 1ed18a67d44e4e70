// What the layout drawing keeps for the rest of the run: the half of a two-project bridge its
// per-half elevation elements draw, and the ordinal of the last cross-section the layout sheet
// tagged, whether the automatic run is drawing and the room at the supports it has measured. One
// object owns them; g_DrawProjectHalf, g_sectionOrdinal, g_AutoLayoutRunning and g_SupportRoomMemo
// are its members.
#pragma once

struct SupportRoomMemo;

struct LayoutState {
    int drawProjectHalf = 1;  // g_DrawProjectHalf
    int sectionOrdinal = 0;   // g_sectionOrdinal
    bool autoLayoutRunning = false;  // g_AutoLayoutRunning
    // The open SupportRoomMemoScope's memo (layout/support_room.h), owned by the scope; none outside.
    SupportRoomMemo* supportRoomMemo = nullptr;  // g_SupportRoomMemo
};

// Gives everything the value it has when the program starts.
void ResetLayoutState();
