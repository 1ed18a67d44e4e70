// _BridgeLayoutArrange.
#include "layout/sheet_arrangement.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw/drawing_arrange.h"
#include "draw/drawing_frame.h"
#include "draw/graph_tags.h"
#include "draw/layout_arrangement.h"
#include "draw/named_groups.h"
#include "draw/opened_object.h"
#include "draw/placement_profile.h"
#include "draw/refusal.h"
#include "draw/sheet_blocks.h"
#include "draw/sheet_tags.h"
#include "layout/bridge_centre.h"
#include "layout/element_pattern.h"
#include "layout/layout_state_rows.h"
#include "layout/layout_views.h"
#include "platform/db/block_reference.h"
#include "platform/ed/command_line.h"
#include "platform/ed/print.h"
#include "platform/ge/matrix.h"
#include "platform/mfc/app.h"
#include "project/drawing_context.h"
#include "project/vocabulary.h"
#include "draw/group_base_points.h"
#include "project/project_database.h"
#include "project/registry_settings.h"
#include "shell/sheet_frame.h"
#include "project/refusals.h"

namespace {


// Tags the block's reference with the next graph id; its graph id, 0 when there is no reference or
// the tag could not be written.
int Tag(const char* block, int kind, int ordinal) {
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return 0;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk) return 0;
    const int graphId = TagWithNextGraphId(object, kind, ordinal);
    object->close();
    return graphId;
}

enum class Tagged { Yes, Untagged, Missing };

// The graph id the block's reference carries.
Tagged GraphIdOf(const char* block, int* graphId) {
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return Tagged::Missing;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForRead) != Acad::eOk) return Tagged::Missing;
    int kind = 0, ordinal = 0;
    const bool tagged = GetGraphData(object, &kind, graphId, &ordinal);
    object->close();
    return tagged ? Tagged::Yes : Tagged::Untagged;
}

// The view's model origin kept on its reference ("alignPoint"), as the general sheets keep it: it
// travels with the reference, so views aligned by it keep their model x however the sheet moves
// them (the factor table's columns under the elevation's stakes).
void KeepModelOrigin(const char* block) {
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return;
    if (OpenedObject<AcDbEntity> reference(id, AcDb::kForWrite); reference)
        SetAlignPoint(reference.get(), AcGePoint3d(0, 0, 0));
}

void Align(const char* block, int graphId, int code) {
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, AcDb::kForWrite) != Acad::eOk) return;
    SetAlignData(object, graphId, code);
    object->close();
}

// The position of the block's reference; false when it has none.
bool ReferencePosition(const char* block, AcGePoint3d* position) {
    AcDbObjectId id;
    if (!FindSheetReference(block, &id)) return false;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, id, AcDb::kForRead) != Acad::eOk) return false;
    *position = reference->position();
    reference->close();
    return true;
}

// Moves the block's reference by v and stores its new place under the row name.
void MoveBackAndStore(CDaoDatabase* project, const std::string& block, const char* row, AcGeVector3d v) {
    AcDbObjectId id;
    if (!FindSheetReference(block.c_str(), &id)) return;
    AcDbBlockReference* reference = nullptr;
    if (acdbOpenObject(reference, id, AcDb::kForWrite) != Acad::eOk) return;
    reference->transformBy(AcGeMatrix3d::translation(v));
    const AcGePoint3d position = reference->position();
    reference->close();
    SaveGroupBasePoint(project, row, position, kLayoutStateTable);
}

const char* StateRowOf(const std::string& block) {
    if (block == "Element") return "GROUNDLINE_V";
    if (block == "Plan") return "CenterLine_H";
    if (block == "Parameter") return "FactorTable";
    return block.c_str();
}

// The smallest scale (drawing units per paper centimetre) at which the frame, placed about the
// centre, holds the extents inside its drawing area (within the border, above the title block, below
// the count box); 0 when the frame cannot be placed or no scale holds them.
double ScaleHoldingViews(const DrawingContext& context, const AcDbExtents& extents, AcGePoint3d centre) {
    // The frame's corner moves from the centre in proportion to the scale: corner(s) = centre - s·a.
    const ChosenFrame frame = ChosenSheetFrame(context.project, context.drawingName);
    double corner[2] = {centre.x, centre.y};
    if (!PlaceDrawingFrame(centre, 1, frame.paper->name, frame.length, corner)) return 0;
    const double ax = centre.x - corner[0], ay = centre.y - corner[1];
    const FrameDrawingArea area = DrawingAreaOf(frame);
    const double halfWidth = (extents.maxPoint().x - extents.minPoint().x) / 2;
    const double halfHeight = (extents.maxPoint().y - extents.minPoint().y) / 2;
    // Each edge of the area, at scale s, lies s times its distance from the frame's anchor beyond the centre.
    const double reaches[4][2] = {{ax - area.left, halfWidth},
                                  {area.right - ax, halfWidth},
                                  {ay - area.bottom, halfHeight},
                                  {area.top - ay, halfHeight}};
    double scale = 0;
    for (const auto& [reach, half] : reaches) {
        if (!(reach > 0)) return 0;
        scale = std::max(scale, half / reach);
    }
    return std::isfinite(scale) ? scale : 0;
}

// The frame about the arranged views at the drawing's scale, or, when the views do not fit its
// drawing area there (sections drawn large beside the elevation, a long bridge), at the scale that
// holds them, said on the command line as the other whole-sheet drawings say it.
void FrameTheSheet(const DrawingContext& context, const AcDbObjectIdArray& ids) {
    AcDbExtents extents;
    GetEntitiesExtents(&extents, ids);
    const AcGePoint3d centre = extents.minPoint() + (extents.maxPoint() - extents.minPoint()) * 0.5;
    DrawingContext framed = context;
    const double holding = RoundScaleUp(ScaleHoldingViews(context, extents, centre), 1);
    if (holding > framed.parameters.TotalScale) {
        framed.parameters.TotalScale = holding;
        acutPrintf("\n图形大于所选比例的图幅，图框按1:%g绘制。", holding);
    }
    double corner[2] = {0, 0};
    GetDrawingFrame(framed, centre, corner);
    const AcGePoint3d F(corner[0], corner[1], 0);
    DrawSheetFrame(context.project, F, context.drawingName, framed.parameters);
    ConvertGroupToBlock("Breadth", F);
    AddToNamedGroup(InsertSheetBlock("Breadth", F), "Breadth");
}

}  // namespace

void BridgeLayoutArrange() {
    const DrawingContext context = CommandContext();
    CDaoDatabase* const project = context.project;
    if (!LayoutDrawingReady(project)) return;
    if (IsNamedGroupEmpty("CenterStake_V") || IsNamedGroupEmpty("CenterStake_H")) {
        // Said with why where the row cannot be marked (layout/bridge_centre.h).
        const std::optional<Refusal> refusal = BridgeCentreRefusal(project);
        RefuseInMessageBox(refusal ? WordedRefusal("绘图尚未完成！", refusal->said) : CString("绘图尚未完成"));
        return;
    }
    if (HasEmptyGroup() &&
        AfxMessageBox("桥型图中图形元素不完整\n是否继续生成最后图形?", MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;
    int n = 0;
    if (!ReadLastSupportNumber(project, &n)) return;

    // The sections first, so that their groups go into their own blocks even when their names
    // hold "_V" or "_H" too.
    std::vector<std::string> arranged;
    for (int a = 1; a <= n; ++a)
        for (const char* pattern : {"_%d_-1_", "_%d_0_", "_%d_1_"}) {
            CString name;
            name.Format(pattern, a);
            if (!HasGroupContaining(name)) continue;
            AcGePoint3d B(0, 0, 0);
            ReadGroupBasePoint(project, name, kLayoutStateTable, &B);
            if (CollectGroupsIntoBlock(name, name, B) != 1) continue;
            InsertSheetBlock(name, B);
            arranged.push_back(static_cast<LPCTSTR>(name));
        }
    const size_t sections = arranged.size();

    std::vector<GroupBasePointRow> rows;
    if (!ReadLayoutStateRows(project, &rows)) return;
    AcGePoint3d G(0, 0, 0);
    double yPlan = 0, yFactors = 0;
    if (const GroupBasePointRow* row = FindLayoutStateRow(rows, "GROUNDLINE_V")) G.set(*row->BasePointX, *row->BasePointY, 0);
    if (const GroupBasePointRow* row = FindLayoutStateRow(rows, "CenterLine_H")) yPlan = *row->BasePointY;
    if (const GroupBasePointRow* row = FindLayoutStateRow(rows, "FactorTable")) yFactors = *row->BasePointY;
    const struct {
        const char* part;
        const char* block;
        AcGePoint3d base;
    } mains[] = {{"_V", "Element", G}, {"_H", "Plan", AcGePoint3d(G.x, yPlan, 0)},
                 {"FactorTable", "Parameter", AcGePoint3d(0, yFactors, 0)}};
    for (const auto& main : mains)
        if (CollectGroupsIntoBlock(main.part, main.block, main.base) == 1) {
            InsertSheetBlock(main.block, main.base);
            KeepModelOrigin(main.block);
            arranged.push_back(main.block);
        }

    AcGePoint3d before;
    if (!ReferencePosition("Plan", &before)) {
        RefuseInMessageBox("平面排图前基点位置未记录");
        return;
    }
    Tag("Element", 1, 1);
    Tag("Plan", 2, 1);
    Tag("Parameter", 3, 1);
    for (size_t i = 0; i < sections; ++i) Tag(arranged[i].c_str(), 4, ++g_sectionOrdinal);

    int elevationId = 0, planId = 0;
    const Tagged elevation = GraphIdOf("Element", &elevationId);
    if (elevation == Tagged::Untagged) {
        AfxMessageBox("请首先为选中的实体附加图形属性信息", MB_OK);
        return;
    }
    if (elevation == Tagged::Yes) Align("Plan", elevationId, 10);
    const Tagged plan = GraphIdOf("Plan", &planId);
    if (plan == Tagged::Untagged) {
        AfxMessageBox("请首先为选中的实体附加图形属性信息", MB_OK);
        return;
    }
    // Each column of the design-factor table stands under its stake in the elevation: the table
    // keeps the elevation's x (its align point, the model origin, on the elevation's), never centred
    // under the plan, whose width has nothing to do with the stakes.
    if (elevation == Tagged::Yes) Align("Parameter", elevationId, 10);

    AcDbObjectIdArray ids;
    for (const std::string& block : arranged) {
        AcDbObjectId id;
        if (FindSheetReference(block.c_str(), &id)) ids.append(id);
    }
    ArrangeLayoutSheet(ids);

    AcGePoint3d after;
    if (!ReferencePosition("Plan", &after)) {
        RefuseInMessageBox("平面排图后基点位置未记录");
        return;
    }
    const AcGeVector3d v = before - after;
    for (const std::string& block : arranged) MoveBackAndStore(project, block, StateRowOf(block), v);
    FrameTheSheet(context, ids);
    acedCommand(RTSTR, "_zoom", RTSTR, "e", RTNONE);
    acedCommand(RTSTR, "_zoom", RTSTR, "0.9x", RTNONE);
}
