#include "boxgirder/section_frame.h"

#include "boxgirder/multi_box_section.h"
#include "boxgirder/multi_cell_section.h"
#include "boxgirder/section_drawing.h"
#include "boxgirder/single_cell_section.h"
#include "draw/dimension_builder.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/point_input.h"
#include "draw/view_title.h"
#include "project/drawing_parameters.h"

namespace {

struct SectionType {
    const char* transectType;
    void (*draw)(SectionDrawing& d);
};

const SectionType kSectionTypes[] = {
    {"单箱单室", DrawSingleCellSection},
    {"单箱多室", DrawMultiCellSection},
    {"多箱单室", DrawMultiBoxSection},
};

const SectionType* FindSectionType(const CString& transectType) {
    for (const SectionType& type : kSectionTypes)
        if (transectType == type.transectType) return &type;
    return nullptr;
}

constexpr const char* kBasePointPrompt = "\n请定位箱梁横断面图底缘中心点:";

}  // namespace

void DrawLayoutBoxSection(BoxSectionView& view, const char* group) {
    ScopedCurrentLayer kept;
    const SectionType* type = FindSectionType(view.TransectType);
    if (!type) return;
    SectionDrawing d(view, group, nullptr, 0);
    type->draw(d);
}

void DrawGeneralBoxSection(BoxSectionView& view, const char* group, AcGePoint3d basePoint) {
    ScopedCurrentLayer kept;
    DimensionBuilder dims;
    dims.SetOblique(0);
    // A drawing without the notes style still spaces its dimension lines by a text height.
    const double noteHeight = TextStyleHeightOrDefault(view.Parameters.NoteTextStyle);
    // Both ask nothing with the origin flag: the view is built at the origin, the sheet places it.
    if (basePoint == AcGePoint3d(0, 0, 0))
        GetPointOrOrigin(&view.SectionBasePoint, kBasePointPrompt, true);
    else
        GetPointFromBaseOrOrigin(basePoint, &view.SectionBasePoint, kBasePointPrompt, true);
    EraseNamedGroup(group);
    const SectionType* type = FindSectionType(view.TransectType);
    if (!type) return;
    SectionDrawing d(view, group, &dims, noteHeight);
    type->draw(d);
}
