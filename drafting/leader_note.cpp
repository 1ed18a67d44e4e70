// The shoulder is 0.7 of a text height per byte of the longer text, so it spans the text it carries.
#include "drafting/leader_note.h"

#include <cstring>
#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"

void DrawLeaderNote(const DrawingParameters& style, AcGePoint3d point, AcGePoint3d elbow, const char* upperText,
                    const char* lowerText, const char* group) {
    ScopedCurrentLayer layer("注释");
    size_t upperLength = upperText ? std::strlen(upperText) : 0;
    size_t lowerLength = lowerText ? std::strlen(lowerText) : 0;
    double n = static_cast<double>(upperLength > lowerLength ? upperLength : lowerLength);
    double h = AnnotationTextHeight(style);
    double w = 0.7 * n * h;
    double x3 = elbow.x > point.x ? elbow.x + w : elbow.x - w;
    AcGePoint3d pts[3] = {point, elbow, AcGePoint3d(x3, elbow.y, elbow.z)};
    AddPolylineRange(pts, 3, group, -1, 1);
    double mid = (elbow.x + x3) / 2;
    const char* textStyle = AnnotationTextStyle(style);
    if (upperLength > 0) AddText(AcGePoint3d(mid, elbow.y + h, 0), upperText, textStyle, group, -1, -1, -1, -1);
    if (lowerLength > 0) AddText(AcGePoint3d(mid, elbow.y - h, 0), lowerText, textStyle, group, -1, -1, -1, -1);
}
