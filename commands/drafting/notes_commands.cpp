// The notes commands. Both edit the text in the notes editor and draw it in the notes style on
// layer 附注; the layer and the module's resources are restored on every way out.
#include "commands/drafting/notes_commands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "draw/drawing_arrange.h"
#include "draw/graph_tags.h"
#include "draw/layers.h"
#include "draw/named_groups.h"
#include "draw/notes_text.h"
#include "draw/opened_object.h"
#include "draw/sheet_blocks.h"
#include "commands/drafting/notes_dialog.h"
#include "drafting/notes_text_pick.h"
#include "platform/db/entity.h"
#include "platform/ed/editor_input.h"
#include "project/drawing_context.h"
#include "project/module_resources.h"

namespace {

constexpr const char* kNotesLayer = "附注";

// The reference of the notes block, found by its name, tagged as notes for the sheet with the
// drawing's next graph id.
void TagNotesReference(const char* blockName) {
    int counter = 0;
    ReadGraphIdCounter(&counter);
    const int graphId = counter + 1;
    AcDbObjectId referenceId;
    if (!FindSheetReference(blockName, &referenceId)) return;
    OpenedObject<AcDbEntity> reference(referenceId, AcDb::kForWrite);
    if (!reference) return;
    SetGraphData(reference.get(), KindNotes, graphId, 1);
    WriteGraphIdCounter(graphId);
}

}  // namespace

NotesPlace NotesPlaceOf(AcGePoint3d first, AcGePoint3d second) {
    return {AcGePoint3d(std::min(first.x, second.x), first.y, 0), std::fabs(second.x - first.x)};
}

void Notes() {
    const DrawingContext context = CommandContext();
    ads_point first = {0, 0, 0}, second = {0, 0, 0};
    if (acedGetPoint(nullptr, "\n请定位附注所在矩形区域第一点:", first) != RTNORM) return;
    if (acedGetCorner(first, "\n请定位附注所在矩形区域第二点:", second) != RTNORM) return;
    const NotesPlace place =
        NotesPlaceOf(AcGePoint3d(first[0], first[1], first[2]), AcGePoint3d(second[0], second[1], second[2]));

    ScopedCurrentLayer layer(kNotesLayer);
    ModuleResourceScope resources;
    CNotesDialog dialog("");
    if (dialog.DoModal() != IDOK) return;
    const std::string contents = dialog.Contents();
    const std::string group = FirstFreeGroupName("Annotation_%d");
    DrawNotesMText(place.corner, contents.c_str(), context.parameters.RemarkTextStyle, place.width, group.c_str(), -1);
    ConvertGroupToBlock(group.c_str(), place.corner);
    InsertSheetBlock(group.c_str(), place.corner);
    TagNotesReference(group.c_str());
}

void EditNotes() {
    const DrawingContext context = CommandContext();
    ScopedCurrentLayer layer;
    AcGePoint3d point(0, 0, 0);
    double width = 0;
    CString contents, blockName;
    AcDbObjectId picked;
    if (!PickNotesText(&point, &width, &contents, &picked, &blockName)) return;

    SetCurrentLayer(kNotesLayer);
    ModuleResourceScope resources;
    CNotesDialog dialog(contents);
    if (dialog.DoModal() != IDOK) return;
    const std::string newContents = dialog.Contents();
    // An old text that cannot be opened stays; the edited one is drawn all the same.
    if (OpenedObject<AcDbEntity> old(picked, AcDb::kForWrite); old) old->erase();
    const char* group = blockName.IsEmpty() ? nullptr : static_cast<LPCTSTR>(blockName);
    DrawNotesMText(point, newContents.c_str(), context.parameters.RemarkTextStyle, width, group, -1);
    if (!group) return;
    ConvertGroupToBlock(group, point);
    const AcDbObjectId reference = InsertSheetBlock(group, point);
    AddToNamedGroup(reference, group);
}
