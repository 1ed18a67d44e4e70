// What the layout drawing keeps for the rest of the run: the half of a two-project bridge its
// per-half elevation elements draw, and the ordinal of the last cross-section the layout sheet
// tagged, and whether the automatic run is drawing. One object owns them; g_DrawProjectHalf,
// g_sectionOrdinal and g_AutoLayoutRunning are its members.
#pragma once

struct LayoutState {
    int drawProjectHalf = 1;  // g_DrawProjectHalf
    int sectionOrdinal = 0;   // g_sectionOrdinal
    bool autoLayoutRunning = false;  // g_AutoLayoutRunning
};

// Gives everything the value it has when the program starts.
void ResetLayoutState();
