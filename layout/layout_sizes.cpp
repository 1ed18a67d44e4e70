/*
 * Both sizes are looked up at each call, so a changed parameter shows at once.
 */
#include "layout/layout_sizes.h"

#include "draw/text_styles.h"
#include "shell/project/drawing_parameters.h"

double SymbolSize() { return g_DrawingParameters.SymbolScale; }

double NoteHeight() {
    double th = 0;
    GetTextStyleHeight(g_DrawingParameters.NoteTextStyle, &th);
    return th;
}
