// What the layout drawing keeps for the rest of the run: the half of a two-project bridge its
// per-half elevation elements draw. One object owns it; g_DrawProjectHalf is its member.
#pragma once

struct LayoutState {
    int drawProjectHalf = 1;  // g_DrawProjectHalf
};

// Gives everything the value it has when the program starts.
void ResetLayoutState();
