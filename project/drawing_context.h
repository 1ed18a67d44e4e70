// What a drawing command works on, taken once when the command starts and handed down as const&:
// the project and the other half bridge's project, the drawing parameters as they stand then, the
// half of the bridge drawn, the drawing's name and type and its state table. The drawers below a
// command read these, not the globals, so "which scale, which project" is answered at the
// command's first line; a drawing that needs another scale (a section, a sheet) makes a copy of
// the context with its own parameters.
#pragma once
#include "platform/dao/dao.h"
#include "project/drawing_parameters.h"

struct DrawingContext {
    CDaoDatabase* project = nullptr;    // null when no project is open
    CDaoDatabase* otherHalf = nullptr;  // the other half bridge's project, when open
    DrawingParameters parameters;
    CString half;         // "全桥", "左半桥" or "右半桥" (the parameters' HalfBridge)
    CString drawingName;  // the current drawing of the settings
    CString drawingType;
    CString stateTable;   // the drawing's state table, DrawingStateTable(drawingName)
};

// The context of the command now starting: the open projects, the current drawing's parameters,
// its name and type from the settings.
DrawingContext CommandContext();
