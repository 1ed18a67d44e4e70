#include "subrebar/rebar_view_marks.h"

#include <cstdio>

#include "draw/annotation_text.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "drafting/annotation_symbols.h"
#include "project/drawing_parameters.h"

CString FormatNumber(const char* format, double value) {
    CString text;
    text.Format(format, value);
    return text;
}

std::string FormatGroupName(const char* format, int number) {
    char name[64];
    std::snprintf(name, sizeof name, format, number);
    return name;
}

CString RebarChainText(int spaces, double spacing) {
    CString text;
    text.Format("%d×%.1lf", spaces, spacing);
    return text;
}

void DimensionAcross(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineY, const char* text,
                     const char* group) {
    dimension.SetAll(a, b, AcGePoint3d(a.x, lineY, 0), text, g_DrawingParameters.DimTextStyle, group);
    dimension.CreateHorizontal(1.0);
}

void DimensionAlong(DimensionBuilder& dimension, AcGePoint3d a, AcGePoint3d b, double lineX, const char* text,
                    const char* group) {
    dimension.SetAll(a, b, AcGePoint3d(lineX, a.y, 0), text, g_DrawingParameters.DimTextStyle, group);
    dimension.CreateVertical(1.0);
}

void DrawMarkerLeader(AcGePoint3d from, AcGePoint3d elbow, const char* marker, const char* group) {
    ScopedCurrentLayer layer("注释");
    const double h = AnnotationTextHeight();
    const AcGePoint3d points[3] = {from, elbow, elbow + AcGeVector3d(2 * h, 0, 0)};
    AddPolylineRange(points, 3, group, -1, 1);
    DrawNumberCircle(points[2] + AcGeVector3d(h, 0, 0), marker, group, "注释");
}

std::vector<AcGePoint3d> SpiralZigzag(int count, double halfWidth, double start, int direction, double firstPoints,
                                      double firstPitch, double secondPitch) {
    std::vector<AcGePoint3d> points;
    const int m = static_cast<int>(firstPoints);
    for (int j = 0; j < count; ++j) {
        const double travel = j < firstPoints ? j * firstPitch / 2 : m * firstPitch / 2 + (j - m) * secondPitch / 2;
        points.emplace_back(j % 2 == 0 ? -halfWidth : halfWidth, start + direction * travel, 0);
    }
    return points;
}
