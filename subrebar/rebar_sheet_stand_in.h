// The closing steps of a substructure rebar sheet, once its views, details and tables are drawn at
// the origin into their named groups: every group becomes a block with one reference, tagged with its
// kind by the rebar drawings' name rule (RebarGraphKind), the next graph id of the drawing and the
// command's next ordinal of that kind; the first "DM" section is lined up under the "LM" elevation
// and the first "CM" view beside it; everything is arranged at one scale, framed and zoomed.
//
// A stand-in: the box-girder rebar commands bring the shared road of every rebar sheet
// (shell/rebar_sheet.h, driven by each family's kind and alignment tables); once it is on main these
// two functions give way to it, the ordinals keeping their form.
#pragma once
#include <map>
#include "project/drawing_context.h"

// Erases model space before a sheet drawing; the groups left empty go with their blocks, so that
// the sheet never brings back a view of the member drawn before in the same drawing. False (said in
// a message box) when model space could not be emptied.
bool EmptyModelSpaceForRebarSheet();

enum class SubstructureSheetEnd {
    Framed,             // arranged, framed and zoomed
    NoReference,        // no elevation: ended without a word
    UntaggedReference,  // the elevation carries no graph data: said, ended
};

// ordinals: the command's counter of each kind, advanced before use, never reset by a command.
SubstructureSheetEnd MakeSubstructureRebarSheet(const DrawingContext& context, std::map<int, int>& ordinals);
