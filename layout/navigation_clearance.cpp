// The navigation clearance frame and its dimensions.
#include "layout/navigation_clearance.h"

#include <vector>

#include "draw/dimension_builder.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/plane_geometry.h"
#include "layout/element_pattern.h"
#include "draw/annotation_text.h"
#include "project/read_report.h"
#include "layout/site_rows.h"
#include "platform/ed/print.h"
#include "project/vocabulary.h"
#include "route/alignment.h"
#include "draw/group_base_points.h"
#include "project/drawing_coordinate_systems.h"
#include "project/drawing_context.h"
#include "project/project_database.h"

namespace {

constexpr const char* kGroup = "SeaRouteFrame_V";

bool AllZero(const HydrologyRow& v) {
    return v.HW == 0 && v.BM == 0 && v.HM == 0 && v.b == 0 && v.h == 0 && v.MainRouteStake == 0;
}

}  // namespace

bool NavigationClearanceBox(const HydrologyRow& v, ClearanceBox* box) {
    if (AllZero(v)) return false;
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double x0 = v.MainRouteStake * 100 + cs.SECSX, y0 = v.HW * 100 + cs.SECSY;
    *box = {x0 - v.BM * 50, y0, x0 + v.BM * 50, y0 + v.HM * 100};
    return true;
}

AcGePoint3d LevelTextBesideFrame(double f, double g, double along, int bytes, double th, double w,
                                 const ClearanceBox* frame) {
    if (!frame) return AcGePoint3d(f + along, g + th, 0);
    const double x = f < frame->left ? f - along : f + along;
    const double half = 0.25 * bytes * th, over = g + th;
    const bool inFrame = x + half > frame->left && x - half < frame->right && over + th / 2 > frame->bottom &&
                         over - th / 2 < frame->top;
    return AcGePoint3d(x, inFrame ? g - 2 * w - th : over, 0);
}

int DrawNavigationClearance(CDaoDatabase* db, const DrawingParameters& dp) {
    ScopedCurrentLayer keepLayer;
    const double th = AnnotationTextHeight(dp), w = dp.SymbolScale;
    std::vector<HydrologyRow> rows;
    if (!ReportRowRead(ReadAllRows(db, rows), kReadFailure)) return 0;
    EraseNamedGroup(kGroup);
    const HydrologyRow v = rows.empty() ? HydrologyRow{} : rows.back();
    if (AllZero(v)) {
        acutPrintf("\n水文资料表中没有通航净空，未绘制通航净空图框。");
        return 0;
    }

    SetCurrentLayer("水文");
    const DrawingCoordinateSystems& cs = g_DrawingCoordinateSystems;
    const double x0 = v.MainRouteStake * 100 + cs.SECSX, y0 = v.HW * 100 + cs.SECSY;
    const double B = v.BM * 100, H = v.HM * 100, cb = (v.BM / 2 - v.b) * 100, ch = (v.HM - v.h) * 100;
    const AcGePoint3d frame[7] = {{x0, y0, 0},          {x0 + B / 2, y0, 0},      {x0 + B / 2, y0 + ch, 0},
                                  {x0 + cb, y0 + H, 0}, {x0 - cb, y0 + H, 0},     {x0 - B / 2, y0 + ch, 0},
                                  {x0 - B / 2, y0, 0}};
    AddClosedPolyline(frame, 7, kGroup, 0);

    // The width over the frame, the height inside it along its right side: under the frame stand the
    // water levels, and the supports either side of the channel write their elevations beside them.
    const char* style = dp.DimTextStyle;
    {
        DimensionBuilder width;
        width.SetAllWithAngles(AcGePoint3d(x0 - B / 2, y0, 0), AcGePoint3d(x0 + B / 2, y0, 0),
                               AcGePoint3d(x0, y0 + H + th / 4, 0), 0, kHalfPi, B, nullptr, style, kGroup);
        width.CreateHorizontal(1.0);
    }
    {
        DimensionBuilder height;
        height.SetAllWithAngles(AcGePoint3d(x0 + B / 2, y0, 0), AcGePoint3d(x0 + cb, y0 + H, 0),
                                AcGePoint3d(x0 + B / 2 - 0.75 * th, y0 + H / 2, 0), 0, 0, H, nullptr, style, kGroup);
        height.CreateVertical(1.0);
    }

    SetCurrentLayer("注释");
    const double x1 = x0 - v.BM * 25, y1 = y0;
    const AcGePoint3d triangle[3] = {{x1, y1, 0}, {x1 - w, y1 + 2 * w, 0}, {x1 + w, y1 + 2 * w, 0}};
    AddClosedPolyline(triangle, 3, kGroup, 0);
    CString text;
    text.Format("HW %4.2f", v.HW);
    AddText(AcGePoint3d(x1 + 3 * th, y1 + th, 0), text, dp.NoteTextStyle, kGroup, -1, -1, -1, -1);
    return SaveGroupBasePoint(db, kGroup, AcGePoint3d(x1, y1, 0), kLayoutStateTable);
}

void Navigate() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawNavigationClearance(context.project, context.parameters);
}
