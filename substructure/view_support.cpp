// The shared steps of the member views.
#include "substructure/view_support.h"

#include "draw/elevation_triangle.h"
#include "draw/entity_creators.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "platform/db/dimension.h"
#include "platform/db/ename.h"
#include "platform/ed/entity_data.h"
#include "draw/view_title.h"
#include "project/registry_settings.h"
#include "project/vocabulary.h"

double NoteTextHeight(const DrawingParameters& style) { return TextStyleHeightOrDefault(style.NoteTextStyle); }

bool ViewTitlesShown() { return ReadRegistryString(kCurrentDrawing, kDrawingTypeValue) != kLayoutDrawingType; }

void DrawPartViewTitle(const DrawingParameters& style, AcGePoint3d at, const char* title, const char* group) {
    if (ViewTitlesShown()) DrawViewTitle(style, at, title, group);
}

CString DimensionText(double length, const DrawingParameters& style) {
    CString text;
    text.Format("%.1lf", length * style.DrawingUnitMm / style.DimensionUnitMm);
    return text;
}

CString MarkText(int drawElevationTexts, double elevation, int markNumber) {
    CString text;
    if (drawElevationTexts)
        text.Format("%.3lf", elevation);
    else
        text.Format("H%d", markNumber);
    return text;
}

void DrawMarkedPoint(AcGePoint3d apex, const CString& text, AcGePoint3d textAt, const DrawingParameters& style,
                     const char* group) {
    DrawElevationTriangle(apex, group, style.SymbolScale, 1.0);
    AddText(textAt, text, style.NoteTextStyle, group, -1, -1, -1, -1);
}

ViewDimensions::ViewDimensions(const DrawingParameters& style, const char* group) : style_(style), group_(group) {}

namespace {

// Tags the dimension just drawn (the drawing's last entity) with the size it shows.
void TagLastDimension(const char* size) {
    if (!size) return;
    ads_name last;
    AcDbObjectId id;
    if (acdbEntLast(last) != RTNORM || acdbGetObjectId(id, last) != Acad::eOk) return;
    if (OpenedObject<AcDbEntity> dimension(id, AcDb::kForWrite); dimension && dimension->isKindOf(AcDbDimension::desc()))
        TagDimensionSize(dimension.get(), size);
}

}  // namespace

void ViewDimensions::Horizontal(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, const CString& text,
                                const char* size) {
    DimensionBuilder builder;
    builder.SetAll(a, b, linePoint, text, style_.DimTextStyle, group_);
    builder.CreateHorizontal(1.0);
    TagLastDimension(size);
}

void ViewDimensions::Vertical(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, const CString& text,
                              const char* size) {
    DimensionBuilder builder;
    builder.SetAll(a, b, linePoint, text, style_.DimTextStyle, group_);
    builder.CreateVertical(1.0);
    TagLastDimension(size);
}

void ViewDimensions::Skewed(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, double oblique,
                            const CString& text) {
    Rotated(a, b, linePoint, 0.0, oblique, text);
}

void ViewDimensions::Rotated(AcGePoint3d a, AcGePoint3d b, AcGePoint3d linePoint, double rotation, double oblique,
                             const CString& text) {
    DimensionBuilder builder;
    builder.SetAllWithAngles(a, b, linePoint, rotation, oblique, 0.0, text, style_.DimTextStyle, group_);
    builder.CreateRotated();
}

void ViewDimensions::Diametric(AcGePoint3d centre, double diameter, double angle, const CString& text) {
    DimensionBuilder builder;
    builder.SetDimStyle(style_.DimTextStyle);
    builder.SetText(text);
    builder.SetGroupName(group_);
    builder.CreateDiametric(centre, diameter, angle, 1.0);
}

AcGePoint3d RotatedAbout(AcGePoint3d p, double angle, AcGePoint3d centre) {
    return p.rotateBy(angle, AcGeVector3d::kZAxis, centre);
}

AcGePoint3d ScaledAbout(AcGePoint3d p, double scale, AcGePoint3d centre) { return p.scaleBy(scale, centre); }
