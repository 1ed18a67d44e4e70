// What the drafting tools keep for the rest of the run: the open symbol toolbox, the convex loops
// of the boundary a clip is working with, and the entities an outside clip erases at its end. One
// object owns them; g_SymbolToolboxDialog, g_ConvexLoops and g_OutsideSelection are its members.
#pragma once
#include <vector>
#include "drafting/clip_ring.h"
#include "platform/db/resbuf.h"

class CSymbolToolboxDialog;

struct DraftingState {
    CSymbolToolboxDialog* symbolToolbox = nullptr;  // g_SymbolToolboxDialog: the open toolbox, or none
    std::vector<ClipRing> convexLoops;              // g_ConvexLoops: empty while the boundary is convex
    ads_name outsideSelection = {0, 0};             // g_OutsideSelection: {0, 0} when no set is held
};

extern CSymbolToolboxDialog*& g_SymbolToolboxDialog;
extern std::vector<ClipRing>& g_ConvexLoops;
extern long (&g_OutsideSelection)[2];

// Frees the outside clip's selection set, when one is held.
void FreeOutsideSelection();
// Destroys the symbol toolbox's window and object, when one is open.
void DestroySymbolToolbox();
// Gives everything the value it has when the program starts: no toolbox, no loops, no set.
void ResetDraftingState();
