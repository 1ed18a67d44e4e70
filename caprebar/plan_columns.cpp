#include "caprebar/plan_columns.h"

#include "draw/entity_creators.h"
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
