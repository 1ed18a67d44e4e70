// The shoulder is 0.7 of a text height per byte of the longer text, so it spans the text it carries.
#include "drafting/leader_note.h"

#include <cstdlib>
#include <cstring>
#include "shell/project/drawing_parameters.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/text_style_table.h"
#include "draw/text_styles.h"

namespace {

// The note style's height; a drawing without the style falls back to the table's height of
// "中文_6号" at the drawing's symbol scale, so the note keeps a size.
double NoteTextHeight() {
    double h = 0;
    if (GetTextStyleHeight(g_DrawingParameters.NoteTextStyle, &h) && h > 0) return h;
    return TextStyleTable[6].height * g_DrawingParameters.SymbolScale;
}

}  // namespace

void DrawLeaderNote(AcGePoint3d point, AcGePoint3d elbow, const char* upperText, const char* lowerText,
                    const char* group) {
    char* saved = nullptr;
    GetCurrentLayer(&saved);
    SetCurrentLayer("注释");
    size_t upperLength = upperText ? std::strlen(upperText) : 0;
    size_t lowerLength = lowerText ? std::strlen(lowerText) : 0;
    double n = static_cast<double>(upperLength > lowerLength ? upperLength : lowerLength);
    double h = NoteTextHeight();
    double w = 0.7 * n * h;
    double x3 = elbow.x > point.x ? elbow.x + w : elbow.x - w;
    AcGePoint3d pts[3] = {point, elbow, AcGePoint3d(x3, elbow.y, elbow.z)};
    AddPolylineRange(pts, 3, group, -1, 1);
    double mid = (elbow.x + x3) / 2;
    const char* style = g_DrawingParameters.NoteTextStyle;
    if (upperLength > 0) AddText(AcGePoint3d(mid, elbow.y + h, 0), upperText, style, group, -1, -1, -1, -1);
    if (lowerLength > 0) AddText(AcGePoint3d(mid, elbow.y - h, 0), lowerText, style, group, -1, -1, -1, -1);
    if (saved) {
        SetCurrentLayer(saved);
        free(saved);
    }
}
