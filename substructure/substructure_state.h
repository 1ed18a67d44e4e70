// What the substructure keeps for the rest of the run: the layout drawing's pier count, and the
// holding of body heights open while a HeldBodyHeights lives. One object owns them; g_LayoutPierCount
// and g_HeldBodyHeights are its members.
#pragma once

class HeldBodyHeights;

struct SubstructureState {
    int layoutPierCount = -1;  // g_LayoutPierCount
    // The innermost open HeldBodyHeights (substructure/bodies/body_height_write_back.h), owned by its
    // scope; none outside one.
    HeldBodyHeights* heldBodyHeights = nullptr;  // g_HeldBodyHeights
};

// Gives everything the value it has when the program starts.
void ResetSubstructureState();
