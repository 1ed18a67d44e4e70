// Each library that keeps state for the rest of a run owns it in one state object with its own reset.
// The resets are referenced weakly here: a test program that links a library (and so uses its state)
// has its reset, one that does not is not made to link the library for it, and finds the reset null.
#include "tests/common/linked_state.h"

#include <initializer_list>

void ResetTendonsState() __attribute__((weak));
void ResetSubrebarState() __attribute__((weak));
void ResetRebarToolsState() __attribute__((weak));
void ResetBoxRebarState() __attribute__((weak));
void ResetLayoutState() __attribute__((weak));
void ResetSuperstructureState() __attribute__((weak));
void ResetSubstructureState() __attribute__((weak));
void ResetFrameState() __attribute__((weak));
void ResetDraftingState() __attribute__((weak));
void ResetRouteState() __attribute__((weak));
void ResetRebarState() __attribute__((weak));
void ResetDrawState() __attribute__((weak));
void ResetProjectState() __attribute__((weak));

void ResetLinkedState() {
    for (void (*reset)() : {ResetTendonsState, ResetSubrebarState, ResetRebarToolsState, ResetBoxRebarState,
                            ResetLayoutState, ResetSuperstructureState, ResetSubstructureState, ResetFrameState,
                            ResetDraftingState, ResetRouteState, ResetRebarState, ResetDrawState, ResetProjectState})
        if (reset) reset();
}
