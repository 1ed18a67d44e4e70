#include "caprebar/plan_columns.h"

#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "platform/ge/short_pi.h"

void DrawPlanColumn(AcGePoint3d centre, const CString& shape, double along, double across, const char* group) {
    if (shape == "圆形") {
        AddRebarDot(centre, along / 2, group, -1);
    } else if (shape == "矩形") {
        AddCentredRectangle(centre, across, along, group, -1);
    } else if (shape == "圆端形") {
        const double reach = (across - along) / 2, y = centre.y;
        AddLinePolyline(AcGePoint3d(centre.x - reach, y + along / 2, 0), AcGePoint3d(centre.x + reach, y + along / 2, 0),
                        group, -1);
        AddLinePolyline(AcGePoint3d(centre.x - reach, y - along / 2, 0), AcGePoint3d(centre.x + reach, y - along / 2, 0),
                        group, -1);
        AddArcByCentre(AcGePoint3d(centre.x - reach, y, 0), along / 2, ge::kPiShort / 2, 3 * ge::kPiShort / 2, group, -1);
        AddArcByCentre(AcGePoint3d(centre.x + reach, y, 0), along / 2, -ge::kPiShort / 2, ge::kPiShort / 2, group, -1);
    }
}

void DrawDoubleColumnCapPlanOutline(double length, double topWidth, double bottomWidth, const double axes[2],
                                    const CString& shape, double along, double across, double h, const char* group) {
    const double xm = length / 2;
    SetCurrentLayer("结构");
    const AcGePoint3d top[4] = {{xm, topWidth / 2, 0}, {0, topWidth / 2, 0}, {0, -topWidth / 2, 0}, {xm, -topWidth / 2, 0}};
    const AcGePoint3d under[4] = {
        {xm, bottomWidth / 2, 0}, {length, bottomWidth / 2, 0}, {length, -bottomWidth / 2, 0}, {xm, -bottomWidth / 2, 0}};
    AddPolylineRange(top, 4, group, -1, 1);
    AddPolylineRange(under, 4, group, -1, 1);
    SetCurrentLayer("点划线");
    for (double x : {xm, axes[0], axes[1]})
        AddLinePolyline({x, topWidth / 2 + 2 * h, 0}, {x, -topWidth / 2 - 2 * h, 0}, group, -1);
    SetCurrentLayer("虚线");
    for (int k = 0; k < 2; ++k) DrawPlanColumn({axes[k], 0, 0}, shape, along, across, group);
}
