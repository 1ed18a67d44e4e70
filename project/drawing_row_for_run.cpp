// The current drawing's row kept for the run.
#include "project/drawing_row_for_run.h"

DrawingLayoutRow* DrawingRowForRun(const char* name, const char* type) {
    if (!g_DrawingRowForRun || !name || g_DrawingRowForRun->DrawingName != name) return nullptr;
    if (type && g_DrawingRowForRun->DrawingType.Find(type) < 0) return nullptr;
    return &*g_DrawingRowForRun;
}
