// Emptying the drawing's rebar store before a rebar drawing that lists the whole store (the
// box-girder, diaphragm and solid-pier drawings), so that the new drawing's marks and schedule start
// empty.
#pragma once

// Removes, for every bar of the store, its basis record and its detail record of the same number.
// Detail records without a bar, label positions and everything else in the drawing stay.
void ClearRebarStore();
