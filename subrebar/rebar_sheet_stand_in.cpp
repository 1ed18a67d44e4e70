/*
 * Clears model space before a rebar sheet is drawn and, once the views stand in their named
 * groups, turns them into a framed sheet. The group name is the thread through the closing steps:
 * it gives the kind, finds the block reference and picks out the elevation and the sections. Tags
 * must be set before alignment, which reads the elevation's graph id back from its reference.
 */
#include "subrebar/rebar_sheet_stand_in.h"

#include <string>
#include <vector>

#include "draw/drawing_frame.h"
#include "draw/graph_tags.h"
#include "draw/named_groups.h"
#include "draw/sheet_arrangement.h"
#include "draw/sheet_blocks.h"
#include "platform/db/object.h"
#include "platform/ed/command_line.h"
#include "platform/mfc/app.h"
#include "shell/sheet_frame.h"

namespace {

// Runs change on the view's reference opened in the mode; false when it has none.
template <class Change>
bool WithReference(const std::string& group, AcDb::OpenMode mode, Change&& change) {
    AcDbObjectId id;
    // The empty name is what FirstGroupWith returns for no match, so a view the sheet lacks just
    // skips its step.
    if (group.empty() || FindSheetReference(group.c_str(), &id) != 1) return false;
    AcDbObject* object = nullptr;
    if (acdbOpenAcDbObject(object, id, mode) != Acad::eOk) return false;
    change(object);
    // The object is closed here, so change must neither close it nor keep the pointer.
    object->close();
    return true;
}

std::string FirstGroupWith(const std::vector<std::string>& names, const char* word) {
    for (const std::string& name : names)
        if (name.find(word) != std::string::npos) return name;
    return "";
}

}  // namespace

bool EmptyModelSpaceForRebarSheet() {
    if (!EraseModelSpace()) {
        AfxMessageBox("删除模型空间的实体不成功", MB_OK);
        return false;
    }
    // Must follow the erasing, which is what leaves the groups empty.
    for (const std::string& group : GroupNames())
        if (IsNamedGroupEmpty(group.c_str())) EraseNamedGroup(group.c_str());
    return true;
}

SubstructureSheetEnd MakeSubstructureRebarSheet(const DrawingContext& context, std::map<int, int>& ordinals) {
    // Done before the names are collected, so that an earlier frame is not numbered as a view.
    EraseNamedGroup("Breadth");
    ConvertGroupsToBlocks();
    InsertGroupBlocks();
    const std::vector<std::string> names = GroupNames();
    for (const std::string& name : names) {
        const int kind = RebarGraphKind(name.c_str());
        // A kind not met before starts at 0 in the map, so its first view gets 1. With the same
        // map, the next sheet goes on from there.
        const int ordinal = ++ordinals[kind];
        WithReference(name, AcDb::kForWrite,
                      [&](AcDbObject* reference) { TagWithNextGraphId(reference, kind, ordinal); });
    }

    int elevation = 0;
    bool tagged = false;
    if (!WithReference(FirstGroupWith(names, "LM"), AcDb::kForRead, [&](AcDbObject* reference) {
            int kind = 0, ordinal = 0;
            tagged = GetGraphData(reference, &kind, &elevation, &ordinal);
        }))
        return SubstructureSheetEnd::NoReference;
    if (!tagged) {
        AfxMessageBox("请首先为选中的实体附加图形属性信息", MB_OK);
        return SubstructureSheetEnd::UntaggedReference;
    }
    // The result is ignored here and for "CM": a sheet without that section is still arranged and
    // framed.
    WithReference(FirstGroupWith(names, "DM"), AcDb::kForWrite,
                  [&](AcDbObject* reference) { SetAlignData(reference, elevation, AlignPointX); });
    WithReference(FirstGroupWith(names, "CM"), AcDb::kForWrite,
                  [&](AcDbObject* reference) { SetAlignData(reference, elevation, AlignPointY); });

    AcDbObjectIdArray references;
    CollectSheetReferenceIds(&references);
    ArrangeGraphGroups(references);
    // Measured after arranging, so that the frame fits the final positions.
    AcDbExtents extents;
    GetSheetReferencesExtents(&extents);
    const AcGePoint3d centre = extents.minPoint() + (extents.maxPoint() - extents.minPoint()) / 2;
    double corner[2] = {centre.x, centre.y};
    GetDrawingFrame(context, centre, corner);
    const AcGePoint3d framePoint(corner[0], corner[1], 0);
    DrawSheetFrame(context.project, framePoint, context.drawingName);
    // Base point and insertion point are the same, so the frame's reference lands where the frame
    // was drawn.
    if (ConvertGroupToBlock("Breadth", framePoint) == 1)
        AddToNamedGroup(InsertSheetBlock("Breadth", framePoint), "Breadth");
    acedCommand(RTSTR, "_zoom", RTSTR, "e", RTNONE);
    // Relative to the extents view just set: it shrinks it to nine tenths and leaves a margin.
    acedCommand(RTSTR, "_zoom", RTSTR, "0.9x", RTNONE);
    return SubstructureSheetEnd::Framed;
}
