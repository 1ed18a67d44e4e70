// What the drafting tools keep for the rest of the run: the open symbol toolbox, the convex loops
// of the boundary a clip is working with, the entities an outside clip erases at its end, the last
// choices of the text-alignment dialog, the last texts of the find-and-replace dialog, and the project
// report's full and collapsed window rectangles (recorded at its first collapse) and whether it is
// expanded. One object owns them; g_SymbolToolboxDialog, g_ConvexLoops, g_OutsideSelection,
// g_AlignKindIndex, g_AlignMethodIndex, g_FindText, g_ReplaceText, g_ReportFullRect,
// g_ReportCollapsedRect and g_ReportExpanded are its members.
#pragma once
#include <vector>
#include "platform/mfc/cstring.h"
#include "platform/mfc/geometry.h"
#include "drafting/clip_ring.h"
#include "platform/db/resbuf.h"

class CSymbolToolboxDialog;

struct DraftingState {
    CSymbolToolboxDialog* symbolToolbox = nullptr;  // g_SymbolToolboxDialog: the open toolbox, or none
    std::vector<ClipRing> convexLoops;              // g_ConvexLoops: empty while the boundary is convex
    ads_name outsideSelection = {0, 0};             // g_OutsideSelection: {0, 0} when no set is held
    int alignKindIndex = 0;                         // g_AlignKindIndex: 0 a row of texts, 1 a column
    int alignMethodIndex = 0;                       // g_AlignMethodIndex: the method within the kind
    CString findText;                               // g_FindText: the last target of Replace
    CString replaceText;                            // g_ReplaceText: the last replacement of Replace
    CRect reportFullRect;                           // g_ReportFullRect: empty until the first collapse
    CRect reportCollapsedRect;                      // g_ReportCollapsedRect: likewise
    bool reportExpanded = false;                    // g_ReportExpanded
};

extern CSymbolToolboxDialog*& g_SymbolToolboxDialog;
extern std::vector<ClipRing>& g_ConvexLoops;
extern long (&g_OutsideSelection)[2];
extern int& g_AlignKindIndex;
extern int& g_AlignMethodIndex;
extern CString& g_FindText;
extern CString& g_ReplaceText;
extern CRect& g_ReportFullRect;
extern CRect& g_ReportCollapsedRect;
extern bool& g_ReportExpanded;

// Frees the outside clip's selection set, when one is held.
void FreeOutsideSelection();
// Destroys the symbol toolbox's window and object, when one is open.
void DestroySymbolToolbox();
// Gives everything the value it has when the program starts: no toolbox, no loops, no set, the
// first alignment choices, no find or replacement text, no report rectangles, the report collapsed.
void ResetDraftingState();
