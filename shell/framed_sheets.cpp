// The drawing area given to the arrangement is the frame's own: inside the drawing border, above the
// title block and below the count box, less a margin of 2.5 mm at the sides and 7.5 mm above and
// below (which gives the default 375 x 252 on an A3 sheet with the one-row title block). Sheets side
// by side are one frame length and 5 cm of paper apart.
#include "shell/framed_sheets.h"

#include <vector>
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "platform/db/kept_block_extents.h"
#include "platform/ge/extents.h"
#include "platform/ed/print.h"
#include "shell/sheet_frame.h"

namespace {

constexpr double kSideMargin = 5;      // sheet units, both sides together
constexpr double kHeightMargin = 15;   // sheet units, above and below together
constexpr double kFrameSpacing = 50;   // sheet units of paper between frames side by side

AcGePoint3d CentreOf(const AcDbExtents& e) { return e.minPoint() + (e.maxPoint() - e.minPoint()) / 2; }

}  // namespace

SheetArea ChosenSheetArea(const DrawingContext& context) {
    const ChosenFrame frame = ChosenSheetFrame(context.project, context.drawingName);
    const FrameDrawingArea free = DrawingAreaOf(frame);
    SheetArea area;
    area.width = kSheetUnitsPerPaperCm * (free.right - free.left) - kSideMargin;
    area.height = kSheetUnitsPerPaperCm * (free.top - free.bottom) - kHeightMargin;
    area.sheetGap = kSheetUnitsPerPaperCm * frame.length + kFrameSpacing - area.width;
    const double scale = context.parameters.TotalScale;
    area.chosenScale = scale > 0 ? scale / kSheetUnitsPerPaperCm : 0;
    return area;
}

double ArrangeOnFramedSheets(const DrawingContext& context, const AcDbObjectIdArray& references, bool general,
                             bool joinBreadth) {
    // The views' blocks stay as they are while they are arranged and measured for the frame.
    db::KeptBlockExtentsScope keptExtents;
    const SheetArea area = ChosenSheetArea(context);
    const ArrangedSheets arranged =
        general ? ArrangeGeneralSheet(references, area) : ArrangeGraphGroups(references, area);

    double scale = context.parameters.TotalScale;
    if (arranged.scale > area.chosenScale || scale <= 0) {
        scale = kSheetUnitsPerPaperCm * arranged.scale;
        if (scale > 0) acutPrintf("\n图形大于所选比例的图幅，图框按1:%g绘制。", scale);
    }
    if (scale <= 0) scale = context.parameters.TotalScale;

    // Each frame's drawing area centred on its sheet; one sheet's on the views themselves.
    const ChosenFrame frame = ChosenSheetFrame(context.project, context.drawingName);
    const FrameDrawingArea free = DrawingAreaOf(frame);
    const AcGeVector3d toCorner(-scale * (free.left + free.right) / 2, -scale * (free.bottom + free.top) / 2, 0);
    std::vector<AcGePoint3d> corners;
    if (arranged.sheets > 1) {
        const double r = arranged.scale, Ws = r * area.width, Hs = r * area.height;
        for (int i = 0; i < arranged.sheets; ++i)
            corners.push_back(AcGePoint3d(i * (Ws + area.sheetGap * r) + Ws / 2, -Hs / 2, 0) + toCorner);
    } else {
        AcDbExtents extents;
        GetSheetReferencesExtents(&extents);
        corners.push_back(CentreOf(extents) + toCorner);
    }
    DrawSheetFrames(context.project, corners, context.drawingName, scale, context.parameters, [&] {
        ConvertGroupToBlock("Breadth", corners.front());
        const AcDbObjectId reference = InsertSheetBlock("Breadth", corners.front());
        if (joinBreadth && !reference.isNull()) AddToNamedGroup(reference, "Breadth");
    });
    return scale;
}
