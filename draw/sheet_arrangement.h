// Arranging the tagged views of a rebar drawing or a general structure drawing onto one sheet at a
// common scale: the main views (elevations, then plans) at the top left, the other views packed
// beside and below them, 10 sheet units apart; separate sheets 45 sheet units apart when one sheet
// of up to 1.5 times the drawing area is not enough. The sheet's top-left corner is the origin.
// A scale r means one sheet unit spans r model units; the references keep their size.
#pragma once
#include "draw/drawing_arrange.h"
#include "platform/db/object_id.h"

// The sheets an arrangement fills. The drawing area of one sheet and the gap between sheets side by
// side are in sheet units. With a chosen scale (model units per sheet unit, 0 for none) the
// arrangement works in the area at that scale and never settles on a smaller one; it keeps it when
// everything fits one sheet, and rises above it only as the sheet grows (up to 1.5 times) to take
// every view or when the main views together or one other view alone are larger than a sheet.
struct SheetArea {
    double width = kDefaultSheetWidth;
    double height = kDefaultSheetHeight;
    double sheetGap = 45;
    double chosenScale = 0;
};

// Where the arranged views lie: sheet i (from 0) spans x from i * (width + sheetGap) * scale,
// width * scale wide, and y from 0 down to -height * scale. No sheet when the arrangement stopped.
struct ArrangedSheets {
    double scale = 0;
    int sheets = 0;
};

// The scale settled on, in the drawing's own area ("DrawingArea").
double ArrangeGraphGroups(const AcDbObjectIdArray& references);
ArrangedSheets ArrangeGraphGroups(const AcDbObjectIdArray& references, const SheetArea& area);
// The same for general structure drawings, which need an elevation or a plan: 0 (with the message
// "未获得所需要的主要图形组信息", nothing moved) without them. Shows "多张图纸" before filling
// several sheets.
double ArrangeGeneralSheet(const AcDbObjectIdArray& references);
ArrangedSheets ArrangeGeneralSheet(const AcDbObjectIdArray& references, const SheetArea& area);

// The drawing area of one sheet from the drawing, the defaults written when absent. A stored area
// that is not positive is not used.
void SheetDrawingArea(double* width, double* height);
