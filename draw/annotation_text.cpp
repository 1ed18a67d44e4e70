/*
 * Resolves the notes style's name, then its height by that name, scaling a table height when the
 * lookup gives none above zero.
 */
#include "draw/annotation_text.h"

#include "draw/text_style_table.h"
#include "draw/text_styles.h"

const char* AnnotationTextStyle(const DrawingParameters& style) { return style.NoteTextStyle; }

double AnnotationTextHeight(const DrawingParameters& style) {
    double h = 0;
    if (GetTextStyleHeight(AnnotationTextStyle(style), &h) && h > 0) return h;
    return TextStyleTable[6].height * style.SymbolScale;
}
