// The navigation clearance frame and its dimensions.
#include "layout/navigation_clearance.h"

#include <vector>

#include "draw/dimension_builder.h"
#include "draw/dimension_text_placement.h"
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

    SetCurrentLayer("注释");
    const double x1 = x0 - v.BM * 25, y1 = y0;
    const AcGePoint3d triangle[3] = {{x1, y1, 0}, {x1 - w, y1 + 2 * w, 0}, {x1 + w, y1 + 2 * w, 0}};
    AddClosedPolyline(triangle, 3, kGroup, 0);
    CString text;
    text.Format("HW %4.2f", v.HW);
    const AcDbObjectId hw = AddText(AcGePoint3d(x1 + 3 * th, y1 + th, 0), text, dp.NoteTextStyle, kGroup, -1, -1, -1, -1);

    // The width under the frame and the height right of it, where they meet nothing drawn; where
    // they do, the width over the frame and the height left of it, then inside it; where every place
    // meets something, the first. What stands round the frame: the drawing but the frame's own
    // outline, which only the texts keep clear of, and the HW label.
    SetCurrentLayer("水文");
    const char* style = dp.DimTextStyle;
    const DimensionTextMetrics metrics = DimensionTextMetricsOf(dp, style);
    DrawingClutter clutter =
        ClutterWithin({x0 - B / 2 - 4 * th, y0 - 4 * th, x0 + B / 2 + 4 * th, y0 + H + 4 * th}, kGroup);
    AddToClutter(hw, &clutter);
    std::vector<DrawingClutter::Segment> own;
    for (int i = 0; i < 7; ++i) own.emplace_back(frame[i], frame[(i + 1) % 7]);
    const auto place = [&](const std::vector<DimensionPlace>& places, bool vertical, double length, double oblique) {
        DimensionTextSpot spot;
        std::size_t r = FirstClearDimensionPlace(places, vertical, ShownDimensionText(length, nullptr), metrics,
                                                 clutter, own, &spot);
        if (r == places.size()) {
            r = 0;
            spot = {};
        }
        const DimensionPlace& at = places[r];
        const AcGePoint3d linePoint = vertical ? AcGePoint3d(at.line, (at.from1.y + at.from2.y) / 2, 0)
                                               : AcGePoint3d((at.from1.x + at.from2.x) / 2, at.line, 0);
        DimensionBuilder dim;
        dim.SetAllWithAngles(at.from1, at.from2, linePoint, 0, oblique, length, nullptr, style, kGroup);
        if (spot.moved) dim.SetTextPosition(spot.textPoint);
        if (vertical)
            dim.CreateVertical(1.0);
        else
            dim.CreateHorizontal(1.0);
        // The height then keeps clear of the width as drawn.
        const AcDbObjectIdArray ids = GroupEntityIds(kGroup);
        if (ids.length() > 0) AddToClutter(ids[ids.length() - 1], &clutter);
    };
    const AcGePoint3d bottomLeft(x0 - B / 2, y0, 0), bottomRight(x0 + B / 2, y0, 0);
    const AcGePoint3d sideTopLeft(x0 - B / 2, y0 + ch, 0), sideTopRight(x0 + B / 2, y0 + ch, 0);
    place({{bottomLeft, bottomRight, y0 - 2 * th}, {sideTopLeft, sideTopRight, y0 + H}}, false, B, kHalfPi);
    place({{bottomRight, AcGePoint3d(x0 + cb, y0 + H, 0), x0 + B / 2 + 2 * th},
           {bottomLeft, AcGePoint3d(x0 - cb, y0 + H, 0), x0 - B / 2 - 2 * th},
           {bottomRight, AcGePoint3d(x0 + cb, y0 + H, 0), x0 + B / 2 - 0.75 * th}},
          true, H, 0);

    return SaveGroupBasePoint(db, kGroup, AcGePoint3d(x1, y1, 0), kLayoutStateTable);
}

void Navigate() {
    AlignmentCacheScope cache;
    const DrawingContext context = CommandContext();
    if (!LayoutDrawingReady(context.project)) return;
    DrawNavigationClearance(context.project, context.parameters);
}
