#include "draw/annotation_text.h"

#include "draw/text_style_table.h"
#include "draw/text_styles.h"
#include "project/drawing_parameters.h"

const char* AnnotationTextStyle() { return g_DrawingParameters.NoteTextStyle; }

double AnnotationTextHeight() {
    double h = 0;
    if (GetTextStyleHeight(AnnotationTextStyle(), &h) && h > 0) return h;
    return TextStyleTable[6].height * g_DrawingParameters.SymbolScale;
}
