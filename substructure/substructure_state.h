// What the substructure keeps for the rest of the run: the layout drawing's pier count. One object
// owns it; g_LayoutPierCount is its member.
#pragma once

struct SubstructureState {
    int layoutPierCount = -1;  // g_LayoutPierCount
};

// Gives everything the value it has when the program starts.
void ResetSubstructureState();
