// LineWidth, TextHeight and CHTextStyle. Each entity is opened, changed and closed in one step; a
// replaced entity's polyline is drawn on the entity's own layer, and LineWidth makes the layer that
// was current current again.
#include "commands/drafting/width_height_commands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include "draw/layers.h"
#include "draw/model_space.h"
#include "draw/opened_object.h"
#include "draw/text_styles.h"
#include "commands/drafting/picked_entities.h"
#include "commands/drafting/width_height_dialogs.h"
#include "platform/db/arc.h"
#include "platform/db/circle.h"
#include "platform/db/ename.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/entity_data.h"
#include "platform/ed/print.h"
#include "platform/mfc/app.h"
#include "project/module_resources.h"

namespace {

// Half a unit in the third decimal is the most that "%.3lf" rounds away, so a value still matches
// its own entry in the list.
constexpr double kSameValue = 0.001;
constexpr double kTwoPi = 2 * 3.14159265358979323846;

// An old width of -1 stands for every width, because 0 is a real width here. For heights 0 can
// take that part.
bool WidthChosen(double width, double oldWidth) { return oldWidth == -1 || std::fabs(width - oldWidth) < kSameValue; }
bool HeightChosen(double height, double oldHeight) { return oldHeight == 0 || std::fabs(height - oldHeight) < kSameValue; }

// The caller owns the new polyline until it is added to the drawing. Only x and y of the points
// are used.
AcDbPolyline* Polyline(std::initializer_list<std::pair<AcGePoint3d, double>> vertices, double width) {
    auto* polyline = new AcDbPolyline;
    unsigned i = 0;
    for (const auto& [point, bulge] : vertices) polyline->addVertexAt(i++, AcGePoint2d(point.x, point.y), bulge, width, width);
    return polyline;
}

}  // namespace

// Group code 8 carries the layer name in the entity's data list.
CString GetSelectedEntityLayer(const ads_name entity) {
    CString layer;
    resbuf* list = acdbEntGet(entity);
    for (resbuf* rb = list; rb; rb = rb->rbnext) {
        if (rb->restype != 8) continue;
        layer = rb->resval.rstring;
        // Breaks out instead of returning, because the list still has to be released.
        break;
    }
    acutRelRb(list);
    return layer;
}

// Keeps the order in which the values first appear. After 2.5 is listed as "2.500", 2.5004 adds
// nothing, while 2.502 becomes a new entry.
void AppendDistinctValue(std::vector<std::string>* values, double value) {
    char text[64];
    std::snprintf(text, sizeof(text), "%.3lf", value);
    for (const std::string& listed : *values)
        if (std::fabs(std::strtod(listed.c_str(), nullptr) - value) < kSameValue) return;
    values->push_back(text);
}

// A line, arc or circle counts as having width 0, so an old width of 0.5 gives null for each of
// them. Null also comes back for other kinds of entity, and the caller then leaves the entity
// alone.
AcDbPolyline* WidePolylineFor(const AcDbEntity* entity, double oldWidth, double newWidth) {
    if (!WidthChosen(0, oldWidth)) return nullptr;
    if (const AcDbLine* line = AcDbLine::cast(entity))
        return Polyline({{line->startPoint(), 0}, {line->endPoint(), 0}}, newWidth);
    if (const AcDbArc* arc = AcDbArc::cast(entity)) {
        double sweep = arc->endAngle() - arc->startAngle();
        // An arc running through angle 0 ends at a smaller angle than it starts. From 270 to 90
        // degrees the difference is -180, which becomes 180.
        if (arc->endAngle() < arc->startAngle()) sweep += kTwoPi;
        AcGePoint3d start, end;
        arc->getStartPoint(start);
        arc->getEndPoint(end);
        // The bulge is the tangent of a quarter of the sweep, positive as arcs run
        // counterclockwise. A half circle gives tan(45°) = 1, the value used for the circle below.
        return Polyline({{start, std::tan(sweep / 4)}, {end, 0}}, newWidth);
    }
    if (const AcDbCircle* circle = AcDbCircle::cast(entity)) {
        const AcGePoint3d c = circle->center();
        const double r = circle->radius();
        const AcGePoint3d right(c.x + r, c.y, c.z), left(c.x - r, c.y, c.z);
        // Two half circles, the last vertex on the first: the polyline stays open.
        return Polyline({{right, 1}, {left, 1}, {right, 0}}, newWidth);
    }
    return nullptr;
}

// Returns 0, with nothing changed, only when the style name is unknown. Otherwise it returns 1,
// even if no text was among the entities.
int ChangeTextStyle(const std::vector<AcDbObjectId>& entities, const char* styleName, bool useStyleHeight) {
    AcDbObjectId styleId;
    if (!GetTextStyleId(styleName, &styleId)) {
        AfxMessageBox("文本风格名不存在！", MB_OK);
        return 0;
    }
    double size = 0;
    GetTextStyleHeight(styleName, &size);
    for (AcDbObjectId id : entities) {
        OpenedObject<AcDbEntity> entity(id, AcDb::kForWrite);
        if (!entity) continue;
        if (AcDbText* text = AcDbText::cast(entity.get())) {
            text->setTextStyle(styleId);
            if (useStyleHeight) text->setHeight(size);
        } else if (AcDbMText* mtext = AcDbMText::cast(entity.get())) {
            mtext->setTextStyle(styleId);
            if (useStyleHeight) mtext->setTextHeight(size);
        }
    }
    return 1;
}

void LineWidth() {
    // Declared first, because the loop below changes the current layer for each entity.
    ScopedCurrentLayer savedLayer;
    std::vector<AcDbObjectId> entities;
    if (!SelectEntitiesToChange(&entities, "\n没有选中可修改线宽的实体。")) return;
    std::vector<std::string> widths;
    for (AcDbObjectId id : entities) {
        // Stays 0 for anything that does not open as a polyline, which agrees with the width
        // WidePolylineFor assumes.
        double width = 0;
        if (OpenedObject<AcDbPolyline> polyline(id, AcDb::kForRead); polyline) polyline->getConstantWidth(width);
        AppendDistinctValue(&widths, width);
    }
    ModuleResourceScope resources;
    CLineWidthEditDialog dialog(widths);
    if (dialog.DoModal() != IDOK) return;
    const double oldWidth = dialog.m_oldValue, newWidth = dialog.m_newValue;
    for (AcDbObjectId id : entities) {
        ads_name name = {0, 0};
        acdbGetAdsName(name, id);
        // Set before the replacement is added, which takes the current layer. The layer is read
        // through the entity's name before the entity is opened for writing.
        SetCurrentLayer(GetSelectedEntityLayer(name));
        OpenedObject<AcDbEntity> entity(id, AcDb::kForWrite);
        if (!entity) continue;
        if (AcDbPolyline* polyline = AcDbPolyline::cast(entity.get())) {
            double width = 0;
            polyline->getConstantWidth(width);
            // A polyline is changed in place and remains the same entity; lines, arcs and circles
            // are replaced by new ones.
            if (WidthChosen(width, oldWidth)) polyline->setConstantWidth(newWidth);
            continue;
        }
        AcDbPolyline* replacement = WidePolylineFor(entity.get(), oldWidth, newWidth);
        if (!replacement) continue;
        // Linetype and colour are carried over from the old entity, so they are read before it is
        // erased.
        replacement->setLinetype(entity->linetype().c_str());
        replacement->setColorIndex(entity->colorIndex());
        AppendToModelSpaceNoId(replacement);
        // Comes last, once the replacement is in the drawing.
        entity->erase();
    }
}

// Goes through the selection twice: first to list the distinct heights for the dialog, then to
// change the texts that match the chosen one.
void TextHeight() {
    std::vector<AcDbObjectId> entities;
    if (!SelectEntitiesToChange(&entities, "\n没有选中可修改字高的文本实体。")) return;
    std::vector<std::string> heights;
    for (AcDbObjectId id : entities) {
        OpenedObject<AcDbEntity> entity(id, AcDb::kForRead);
        if (const AcDbText* text = AcDbText::cast(entity.get())) AppendDistinctValue(&heights, text->height());
        else if (const AcDbMText* mtext = AcDbMText::cast(entity.get())) AppendDistinctValue(&heights, mtext->textHeight());
    }
    ModuleResourceScope resources;
    CTextHeightEditDialog dialog(heights);
    if (dialog.DoModal() != IDOK) return;
    const double oldHeight = dialog.m_oldValue, newHeight = dialog.m_newValue;
    for (AcDbObjectId id : entities) {
        OpenedObject<AcDbEntity> entity(id, AcDb::kForWrite);
        if (AcDbText* text = AcDbText::cast(entity.get())) {
            // With an old height of 2.5 a text of 2.5004 is changed and one of 3 is left; with 0
            // both are changed.
            if (HeightChosen(text->height(), oldHeight)) text->setHeight(newHeight);
        } else if (AcDbMText* mtext = AcDbMText::cast(entity.get())) {
            if (HeightChosen(mtext->textHeight(), oldHeight)) mtext->setTextHeight(newHeight);
        }
    }
}

void CHTextStyle() {
    std::vector<AcDbObjectId> entities;
    if (!SelectEntitiesToChange(&entities, "\n没有选中文本实体。")) return;
    ModuleResourceScope resources;
    CTextStyleDialog dialog;
    if (dialog.DoModal() != IDOK) return;
    // The result is not needed here, since an unknown style has already been reported by a
    // message.
    ChangeTextStyle(entities, dialog.m_styleName, dialog.m_useStyleHeight != 0);
}
