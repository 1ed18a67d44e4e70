// The connections' shared marks.
#include "substructure/connections/connection_support.h"

#include "draw/elevation_triangle.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "substructure/view_support.h"

void DrawConnectionAxis(AcGePoint3d E, double thickness, double S, const char* group) {
    ScopedCurrentLayer layer("点划线");
    AddLinePolyline(AcGePoint3d(E.x, E.y - thickness - 2 * S, 0), AcGePoint3d(E.x, E.y + 2 * S, 0), group, -1);
}

void DrawConnectionTopMark(const CSubstructureComponentDrawer& part, AcGePoint3d apex, const char* group) {
    const CString text = MarkText(part.DrawElevationTexts, part.ControlElevations.at(0), part.FirstMarkIndex);
    const double h = NoteTextHeight(part.Style);
    DrawMarkedPoint(apex, text, AcGePoint3d(apex.x + text.GetLength() * h / 2, apex.y + 2 * part.Style.SymbolScale, apex.z),
                    part.Style, group);
}

void DrawBottomElevationMark(const DrawingParameters& style, AcGePoint3d corner, double elevation,
                             const char* group) {
    ScopedCurrentLayer mark("标注");
    CString text;
    text.Format("%.3lf", elevation);
    const double h = NoteTextHeight(style), n = text.GetLength(), S = style.SymbolScale;
    const AcGePoint3d A1(corner.x + S, corner.y, corner.z);
    const AcGePoint3d A2(A1.x + S, A1.y, A1.z);
    const AcGePoint3d A3(A2.x + 0.7 * n * h + S, A2.y, A2.z);
    AddText(AcGePoint3d(A3.x - 0.35 * n * h, A3.y + (h + S) / 2, A3.z), text, style.NoteTextStyle, group, -1, -1, -1,
            -1);
    AddLinePolyline(A1, A3, group, -1);
    DrawElevationTriangle(A2, group, S, 1.0);
}
