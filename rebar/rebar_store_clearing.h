// Emptying the drawing's rebar store: with model space before every sheet (shell/rebar_sheet.h,
// EmptyModelSpaceForSheet), and before the box-girder and diaphragm views, which list the whole
// store, so that the new drawing's marks and schedule start empty.
#pragma once

// Removes, for every bar of the store, its basis record and its detail record of the same number.
// Detail records without a bar, label positions and everything else in the drawing stay.
void ClearRebarStore();
