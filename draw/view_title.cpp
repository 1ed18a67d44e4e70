// Drawing a view title and its two underlines.
#include "draw/view_title.h"
#include <cstdlib>
#include "project/drawing_parameters.h"
#include "draw/entity_creators.h"
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/named_groups.h"
#include "draw/sheet_blocks.h"
#include "draw/text_styles.h"
#include "platform/db/database.h"
#include "platform/ge/extents.h"
#include "platform/db/symbol_tables.h"

double TextStyleHeightOrDefault(const char* style) {
    double h = 0;
    if (GetTextStyleHeight(style, &h) && h > 0) return h;
    AcDbDatabase* db = WorkingDatabase();
    if (!db) return 0;
    AcDbTextStyleTableRecord* current = nullptr;
    if (acdbOpenObject(current, db->textstyle(), AcDb::kForRead) == Acad::eOk) {
        h = current->textSize();
        current->close();
        if (h > 0) return h;
    }
    return db->textsize();
}

void DrawViewTitle(const DrawingParameters& dp, AcGePoint3d position, CString title, const char* group) {
    ScopedCurrentLayer layer("标题");

    AddText(position, title, dp.TitleTextStyle, group, -1, -1, -1, -1);
    // A missing title style would leave the underlines without a length; they then follow the
    // height the text itself was given.
    const double h = TextStyleHeightOrDefault(dp.TitleTextStyle);
    const double half = title.GetLength() * h * 0.25;
    const double x = position.x, y = position.y, s = dp.SymbolScale;
    AddLinePolyline(AcGePoint3d(x - half, y - h, 0), AcGePoint3d(x + half, y - h, 0), group, dp.ThinLineWidth);
    AddLinePolyline(AcGePoint3d(x - half, y - h - 0.5 * s, 0), AcGePoint3d(x + half, y - h - 0.5 * s, 0), group,
                    -1);
}

void DrawViewTitleOverView(const DrawingParameters& dp, AcGePoint3d position, CString title, const char* group) {
    AcDbExtents view;
    GetEntitiesExtents(&view, GroupEntityIds(group));
    if (!view.isEmpty()) {
        const double h = TextStyleHeightOrDefault(dp.TitleTextStyle);
        // The lower underline stands h + s/2 under the title's point.
        const double lowest = view.maxPoint().y + 0.5 * h + h + 0.5 * dp.SymbolScale;
        if (position.y < lowest) position.y = lowest;
    }
    DrawViewTitle(dp, position, title, group);
}
