// The one state object of the drafting tools and the names the code knows its members by.
#include "drafting/drafting_state.h"

#include "drafting/symbol_toolbox.h"
#include "platform/ed/selection.h"

namespace {
DraftingState state;
}  // namespace

CSymbolToolboxDialog*& g_SymbolToolboxDialog = state.symbolToolbox;
std::vector<ClipRing>& g_ConvexLoops = state.convexLoops;
long (&g_OutsideSelection)[2] = state.outsideSelection;
int& g_AlignKindIndex = state.alignKindIndex;
int& g_AlignMethodIndex = state.alignMethodIndex;
CString& g_FindText = state.findText;
CString& g_ReplaceText = state.replaceText;
CRect& g_ReportFullRect = state.reportFullRect;
CRect& g_ReportCollapsedRect = state.reportCollapsedRect;
bool& g_ReportExpanded = state.reportExpanded;

void FreeOutsideSelection() {
    if (state.outsideSelection[0] == 0 && state.outsideSelection[1] == 0) return;
    acedSSFree(state.outsideSelection);
    state.outsideSelection[0] = state.outsideSelection[1] = 0;
}

void DestroySymbolToolbox() {
    CSymbolToolboxDialog* toolbox = state.symbolToolbox;
    state.symbolToolbox = nullptr;
    if (!toolbox) return;
    // The toolbox goes with its window; one that never got a window is deleted here.
    if (toolbox->GetSafeHwnd()) toolbox->DestroyWindow();
    else delete toolbox;
}

void ResetDraftingState() {
    DestroySymbolToolbox();
    FreeOutsideSelection();
    state.convexLoops.clear();
    state.alignKindIndex = 0;
    state.alignMethodIndex = 0;
    state.findText.Empty();
    state.replaceText.Empty();
    state.reportFullRect.SetRectEmpty();
    state.reportCollapsedRect.SetRectEmpty();
    state.reportExpanded = false;
}
