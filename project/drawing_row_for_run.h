// The current drawing's row of [图形布置信息表] kept for the run when the project file cannot take it
// (a project the user may only read, one in a folder that cannot be written, one gone since it was
// opened): Init sets the drawing up all the same, and its sheet, scales, frame corner and origins
// stand in this row until the run ends or Init writes the drawing's row into the project. The
// readers and writers of the current drawing's row take this one first.
#pragma once
#include <optional>
#include "project/general_rows.h"

// A member of the base's state object (project_state.h).
extern std::optional<DrawingLayoutRow>& g_DrawingRowForRun;

// The row kept for the run when it is the drawing of that name whose type contains `type` (any
// type when null); null otherwise.
DrawingLayoutRow* DrawingRowForRun(const char* name, const char* type = nullptr);
