/*
 * Holds the tool set's single state object, which other code reaches by reference through
 * RebarTools().
 */
#include "rebartools/rebartools_state.h"

#include "rebartools/cover_editing.h"
#include "rebartools/rebar_calculator_dialog.h"

namespace {
RebarToolsState state;
}  // namespace

RebarToolsState& RebarTools() { return state; }

void ResetRebarToolsState() {
    // Both dialogs go before the assignment, which sets their pointers to null.
    DestroyRebarCalculator();
    DestroyCoverEditDialog();
    state = RebarToolsState();
}
